// The METAR import dialog (METARImport.h): its controls, the Import and
// Cancel buttons, the style of each showing and its place centred on the
// main window.
#include "dialogs/METARImport.h"

#include "shell/GUIAusgabenSteuerung.h"
#include "shell/Plattform.h"
#include "shell/Zugaenglichkeit.h"
#include "shell/widgets/AttachedLabel.h"
#include "shell/widgets/CaptionPanel.h"
#include "shell/widgets/DialogAccessible.h"
#include "shell/widgets/DialogPlacement.h"
#include "shell/widgets/LineEditAccessible.h"
#include "shell/widgets/UnshapedText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TFormMETARImport::TFormMETARImport(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormMETARImport"));
    setWindowTitle(QStringLiteral("METAR Import"));
    reportModality(this);
    installLineEditAccessible();
    // AdvPanel takes rect() just below, so the fixed size must come first. The line's right edge,
    // 67 + 590 = 657, and the buttons' bottom, 54 + 28 = 82, fit inside 670 by 93.
    setFixedSize(670, 93);
    QFont Schrift(Plattform::SchriftenRegistrieren());
    Schrift.setPixelSize(11);
    setFont(Schrift);

    AdvPanel = new CaptionPanel(this);
    AdvPanel->setObjectName(QStringLiteral("AdvPanel"));
    AdvPanel->setCaptionHeight(0);
    AdvPanel->setGeometry(rect());

    AdvMaskEditMetar = new QLineEdit(AdvPanel);
    AdvMaskEditMetar->setObjectName(QStringLiteral("AdvMaskEditMetar"));
    setUnshapedText(AdvMaskEditMetar);
    AdvMaskEditMetar->setGeometry(67, 18, 590, 21);
    attachLabel(AdvMaskEditMetar, QStringLiteral("METAR"), 60);
    NameAusBeschriftungSetzen(AdvMaskEditMetar);

    AdvGlowButtonMetarImport = new QPushButton(QStringLiteral("Import"), AdvPanel);
    AdvGlowButtonMetarImport->setObjectName(QStringLiteral("AdvGlowButtonMetarImport"));
    AdvGlowButtonMetarImport->setGeometry(250, 54, 86, 28);
    // Enter in the line imports it.
    AdvGlowButtonMetarImport->setDefault(true);
    AdvGlowButtonCancel = new QPushButton(QStringLiteral("Cancel"), AdvPanel);
    AdvGlowButtonCancel->setObjectName(QStringLiteral("AdvGlowButtonCancel"));
    AdvGlowButtonCancel->setGeometry(342, 54, 86, 28);
    // At this point GUIStyle still holds its default Office2010Silver. FormShow styles the buttons
    // again with whatever value the caller sets before each showing.
    for (QPushButton* Knopf : {AdvGlowButtonMetarImport, AdvGlowButtonCancel}) {
        GlowButtonStyleSetzen(Knopf, GUIStyle);
    }
    // Keyboard order runs from the METAR line to Import to Cancel, so Tab after typing reaches
    // Import first.
    setTabOrder(AdvMaskEditMetar, AdvGlowButtonMetarImport);
    setTabOrder(AdvGlowButtonMetarImport, AdvGlowButtonCancel);

    connect(AdvGlowButtonMetarImport, &QPushButton::clicked, this,
            &TFormMETARImport::AdvGlowButtonMetarImportClick);
    connect(AdvGlowButtonCancel, &QPushButton::clicked, this, &TFormMETARImport::AdvGlowButtonCancelClick);
}

void TFormMETARImport::FormShow() {
    for (QPushButton* Knopf : {AdvGlowButtonMetarImport, AdvGlowButtonCancel}) {
        GlowButtonStyleSetzen(Knopf, GUIStyle);
    }
    AdvMaskEditMetar->setFocus(Qt::OtherFocusReason);
    AdvMaskEditMetar->selectAll();
}

// The text is trimmed before accept, so "  abc " is stored as "abc". A line of only blanks becomes
// empty, which tells the caller there is nothing to import.
void TFormMETARImport::AdvGlowButtonMetarImportClick() {
    METARImportDaten = AdvMaskEditMetar->text().trimmed();
    accept();
}

// This goes through the overridden reject, so Cancel clears METARImportDaten just as Escape and
// the close box do.
void TFormMETARImport::AdvGlowButtonCancelClick() {
    reject();
}

void TFormMETARImport::reject() {
    // The clear comes before QDialog::reject, so a caller that reads METARImportDaten after exec
    // returns already sees it empty.
    METARImportDaten.clear();
    QDialog::reject();
}

void TFormMETARImport::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as restoring a minimised window.
    // Skipping them keeps the dialog where the user moved it and leaves the selection untouched.
    if (!event->spontaneous()) {
        Zentrieren();
        FormShow();
    }
    QDialog::showEvent(event);
}

void TFormMETARImport::Zentrieren() {
    // Without a parent the dialog stays where it is. With one, it is centred on the parent's
    // top-level window, even when the parent is a child widget.
    if (QWidget* Hauptfenster = parentWidget()) {
        centerOnWindow(this, Hauptfenster->window());
    }
}
