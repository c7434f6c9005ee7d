// The info dialog (InfoUnit.h): its controls, the style of each showing and
// its place centred on the main window.
#include "dialogs/InfoUnit.h"

#include "shell/GUIAusgabenSteuerung.h"
#include "shell/Plattform.h"
#include "shell/widgets/CaptionPanel.h"
#include "shell/widgets/DialogAccessible.h"
#include "shell/widgets/DialogPlacement.h"
#include "shell/widgets/Styler.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocumentFragment>

namespace {

// Written into the version label at each showing, replacing the text the constructor gives it.
const QString Version = QStringLiteral("1.1a");

// The dark blue of names and title.
const char* const Namensfarbe = "#004080";

// The label belongs to Eltern, which deletes it. It is placed at Links/Oben and sized to its hint;
// callers that need a fixed box call setGeometry afterwards.
QLabel* Beschriftung(QWidget* Eltern, const char* Name, const QString& Text, int Links, int Oben) {
    auto* Label = new QLabel(Text, Eltern);
    Label->setObjectName(QString::fromLatin1(Name));
    Label->setTextFormat(Qt::RichText);
    Label->move(Links, Oben);
    Label->resize(Label->sizeHint());
    return Label;
}

QString Name(const char* Text) {
    // Wraps the UTF-8 text in bold with the name colour; the accessible description strips this
    // markup again.
    return QStringLiteral("<b><font color=\"%1\">%2</font></b>")
        .arg(QLatin1String(Namensfarbe), QString::fromUtf8(Text));
}

} // namespace

TFormInfo::TFormInfo(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FormInfo"));
    setWindowTitle(QStringLiteral("Info"));
    reportModality(this);
    // Fixed before the panel takes rect() below, so the panel covers the whole 264×306 dialog.
    setFixedSize(264, 306);
    QFont Schrift(Plattform::SchriftenRegistrieren());
    Schrift.setPixelSize(11);
    setFont(Schrift);

    AdvPanelStyler = new PanelStyler(this);
    // This style applies only until the first showing, where FormShow sets GUIStyle instead.
    PanelStylerStyleSetzen(*AdvPanelStyler, Office2010Silver);

    AdvPanelInfo = new CaptionPanel(this);
    AdvPanelInfo->setObjectName(QStringLiteral("AdvPanelInfo"));
    // A caption height of 0 makes the panel a plain styled background.
    AdvPanelInfo->setCaptionHeight(0);
    AdvPanelInfo->setGeometry(rect());
    AdvPanelInfo->setStyler(AdvPanelStyler);

    HTMLForm = new QWidget(AdvPanelInfo);
    HTMLForm->setObjectName(QStringLiteral("HTMLForm"));
    // The labels below are positioned relative to this 252×245 area, not to the dialog.
    HTMLForm->setGeometry(5, 13, 252, 245);
    HTMLForm->setAutoFillBackground(true);

    HTMLabelUberschrift = Beschriftung(
        HTMLForm, "HTMLabelUberschrift",
        QStringLiteral("<p align=\"center\" style=\"margin:0\"><b><span style=\"font-size:12pt; color:%1\">"
                       "Quillon</span></b></p><hr><br><br>")
            .arg(QLatin1String(Namensfarbe)),
        0, 5);
    // Overrides the hint size with a width of 250, so the centred heading centres across the form.
    HTMLabelUberschrift->setGeometry(0, 5, 250, 54);
    HTMLabelUberschrift->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    HTMLabelAuthor = Beschriftung(HTMLForm, "HTMLabelAuthor", QStringLiteral("Author"), 24, 60);
    HTMLabelAuthorName =
        Beschriftung(HTMLForm, "HTMLabelAuthorName", Name("The Quillon developers"), 110, 60);
    HTMLabelTester = Beschriftung(HTMLForm, "HTMLabelTester", QStringLiteral("Tester"), 24, 89);
    HTMLabelTesterNamen =
        Beschriftung(HTMLForm, "HTMLabelTesterNamen", Name("The Quillon test team"), 110, 89);
    HTMLabelVersion = Beschriftung(HTMLForm, "HTMLabelVersion", QStringLiteral("Version"), 24, 115);
    HTMLabelVersionnumber =
        Beschriftung(HTMLForm, "HTMLabelVersionnumber", QStringLiteral("0.000"), 110, 115);
    // Room for the longest version text, whatever the stored one is.
    HTMLabelVersionnumber->resize(HTMLForm->width() - 110, HTMLabelVersionnumber->height());

    HTMLabelDisclaimer = Beschriftung(
        HTMLForm, "HTMLabelDisclaimer",
        // Tahoma's own line spacing lets wrapped lines touch.
        QStringLiteral(
            "<p style=\"margin:0; line-height:120%\">Quillon is a study and planning aid and not "
            "for real navigation. Check every result against approved charts and publications. The "
            "program comes without any warranty; you use it at your own risk.</p>"),
        4, 152);
    // Wrapping needs the fixed width of 250 given below; without it the label would keep its
    // single-line hint width.
    HTMLabelDisclaimer->setWordWrap(true);
    HTMLabelDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    HTMLabelDisclaimer->setGeometry(4, 152, 250, 85);

    // "&Close" gives Alt+C as the shortcut, and setDefault lets Enter close the dialog too.
    AdvGlowButtonInfo = new QPushButton(QStringLiteral("&Close"), AdvPanelInfo);
    AdvGlowButtonInfo->setObjectName(QStringLiteral("AdvGlowButtonInfo"));
    AdvGlowButtonInfo->setGeometry(161, 269, 100, 30);
    AdvGlowButtonInfo->setDefault(true);
    GlowButtonStyleSetzen(AdvGlowButtonInfo, Office2010Silver);
    connect(AdvGlowButtonInfo, &QPushButton::clicked, this, &TFormInfo::AdvGlowButtonInfoClick);
}

void TFormInfo::FormShow() {
    // Applied again on every showing, so a style change made in the main window reaches the dialog
    // the next time it opens.
    PanelStylerStyleSetzen(*AdvPanelStyler, GUIStyle);
    GlowButtonStyleSetzen(AdvGlowButtonInfo, GUIStyle);
    QPalette Farben = HTMLForm->palette();
    // Only paints because setAutoFillBackground was switched on for HTMLForm in the constructor.
    Farben.setColor(QPalette::Window, Qt::white);
    HTMLForm->setPalette(Farben);
    HTMLabelVersionnumber->setText(Version);
    // A screen reader says the dialog's title and its Close button, which
    // has the focus; the description lets it read what the dialog shows,
    // the words on navigation included.
    const auto Klartext = [](const QLabel* Label) {
        // Turns the label's HTML into plain text with whitespace collapsed, so the name labels
        // yield only the names.
        return QTextDocumentFragment::fromHtml(Label->text()).toPlainText().simplified();
    };
    // Pairs each caption with its value, e.g. "Author: The Quillon developers", and joins the
    // parts with ". ".
    setAccessibleDescription(
        QStringList{Klartext(HTMLabelUberschrift),
                    Klartext(HTMLabelAuthor) + QStringLiteral(": ") + Klartext(HTMLabelAuthorName),
                    Klartext(HTMLabelTester) + QStringLiteral(": ") + Klartext(HTMLabelTesterNamen),
                    Klartext(HTMLabelVersion) + QStringLiteral(": ") + Klartext(HTMLabelVersionnumber),
                    Klartext(HTMLabelDisclaimer)}
            .join(QStringLiteral(". ")));
}

void TFormInfo::AdvGlowButtonInfoClick() {
    close();
}

void TFormInfo::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when the dialog is
    // restored. Only a show the program itself requests recentres and restyles, so a dialog the
    // user has moved is not pulled back.
    if (!event->spontaneous()) {
        Zentrieren();
        FormShow();
    }
    QDialog::showEvent(event);
}

void TFormInfo::Zentrieren() {
    // With no parent the dialog keeps Qt's own placement; window() takes the parent's top-level
    // window, so the dialog centres on the whole main window.
    if (QWidget* Hauptfenster = parentWidget()) {
        centerOnWindow(this, Hauptfenster->window());
    }
}
