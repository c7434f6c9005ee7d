// The info dialog: built the first time the main window is asked for it,
// opened modally by the info button (mouse or keyboard) in the current style,
// centred on the window, always showing the version "1.1a", and closed by its
// button, Alt+C, Enter or Escape. Every showing is answered by the test.

#include "support/Modal.h"
#include "support/Testumgebung.h"

#include "dialogs/InfoUnit.h"
#include "shell/Farbschemata.h"
#include "shell/Quillon.h"
#include "shell/widgets/DialogPlacement.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// What the dialog showed while it was open.
struct TGesehen {
    bool IstInfo = false;
    bool Modal = false;
    bool Aktiv = false;
    QString Version;
    QString Beschreibung; // what a screen reader is told besides the title
    QPoint Mitte;
    QRect Rahmen;
    int Stil = -1;
    PanelAppearance Panel;
    GlowButtonFaces Knopf;
    QColor Formfarbe;
    QColor Koerper;
    QFont Knopfschrift;
};

TGesehen Ansehen(QWidget* Dialog) {
    TGesehen Gesehen;
    auto* Info = qobject_cast<TFormInfo*>(Dialog);
    Gesehen.IstInfo = Info != nullptr;
    if (Info == nullptr) {
        return Gesehen;
    }
    Gesehen.Modal = Info->isModal() && QApplication::activeModalWidget() == Info;
    Gesehen.Aktiv = Info->isActiveWindow();
    Gesehen.Version = Info->HTMLabelVersionnumber->text();
    if (QAccessibleInterface* Schnittstelle = QAccessible::queryAccessibleInterface(Info)) {
        Gesehen.Beschreibung = Schnittstelle->text(QAccessible::Description);
    }
    Gesehen.Mitte = Info->frameGeometry().center();
    Gesehen.Rahmen = Info->frameGeometry();
    Gesehen.Stil = Info->GUIStyle;
    Gesehen.Panel = Info->AdvPanelStyler->appearance();
    Gesehen.Knopf = glowButtonFaces(Info->AdvGlowButtonInfo);
    Gesehen.Knopfschrift = Info->AdvGlowButtonInfo->font();
    Gesehen.Formfarbe = Info->HTMLForm->palette().color(QPalette::Window);
    // The panel body below the label area, left of the button.
    Gesehen.Koerper = Info->grab().toImage().pixelColor(20, 285);
    return Gesehen;
}

enum class TSchliessen { Knopf, AltC, Enter, Escape };

void Schliessen(TFormInfo* Info, TSchliessen Wie) {
    switch (Wie) {
    case TSchliessen::Knopf:
        QTest::mouseClick(Info->AdvGlowButtonInfo, Qt::LeftButton);
        break;
    case TSchliessen::AltC:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        break;
    case TSchliessen::Enter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case TSchliessen::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    }
}

// A click on the info button, as a user opens the dialog; the answer looks at
// it and closes it. Returns what it showed.
TGesehen Oeffnen(TFormBasis& F, TSchliessen Wie, bool& Beantwortet, bool& Erzwungen) {
    TGesehen Gesehen;
    ModalBeantworten Antwort([&Gesehen, Wie](QWidget* Dialog) {
        Gesehen = Ansehen(Dialog);
        if (Gesehen.IstInfo) {
            Schliessen(static_cast<TFormInfo*>(Dialog), Wie);
        }
    });
    QTest::mouseClick(F.AdvGlowButtonAbout, Qt::LeftButton);
    Beantwortet = Antwort.Beantwortet();
    Erzwungen = Antwort.ErzwungenGeschlossen();
    return Gesehen;
}

bool StilWaehlen(TFormBasis& F, QAction* Eintrag) {
    // Through the window, as the window system delivers a right click.
    QTest::mouseClick(F.windowHandle(), Qt::RightButton, {}, QPoint(20, 15));
    if (!QTest::qWaitFor([&F] { return F.AdvPopupMenu->isVisible(); }, 2000)) {
        return false;
    }
    QTest::mouseClick(F.AdvPopupMenu, Qt::LeftButton, {}, F.AdvPopupMenu->actionGeometry(Eintrag).center());
    return QTest::qWaitFor([&F] { return !F.AdvPopupMenu->isVisible(); }, 2000);
}

// The style menu's items in the order of the styles.
const char* const Namen[GUIStyleAnzahl] = {
    "MenuItemWindows2010Black", "MenuItemWindows2010Blue",    "MenuItemWindows2010Silver",
    "MenuItemOffice2007Luna",   "MenuItemOffice2007Obsidian", "MenuItemOffice2007Silver",
    "MenuItemWindows7"};

bool Nahe(const QColor& A, const QColor& B, int Toleranz) {
    return qAbs(A.red() - B.red()) <= Toleranz && qAbs(A.green() - B.green()) <= Toleranz &&
           qAbs(A.blue() - B.blue()) <= Toleranz;
}

} // namespace

class TestInfo : public QObject {
    Q_OBJECT
private slots:
    void erstBeimErstenAufrufGebaut();
    void aufbau();
    void texteHabenPlatz();
    void schliessen_data();
    void schliessen();
    void uebernimmtStil_data();
    void uebernimmtStil();
    void knopfschriftBleibtBeiJedemStil();
    void versionBeiJedemZeigen();
    void beschreibungFuerVorleser();
    void unbekannterStilLaesstAussehen();
    void perTastaturOeffnen();
    void aufDemBildschirm_data();
    void aufDemBildschirm();
    void rahmenVorDemErstenZeigen();
};

// The window opens without the dialog; the first call builds it as a child
// window of the main window, every later call (and the info button) gets
// the same one.
void TestInfo::erstBeimErstenAufrufGebaut() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QCOMPARE(F->findChild<TFormInfo*>(), nullptr);
    TFormInfo* Info = F->Infodialog();
    QVERIFY(Info != nullptr);
    QCOMPARE(Info->parentWidget(), static_cast<QWidget*>(F.get()));
    QCOMPARE(F->Infodialog(), Info);
    bool Beantwortet = false;
    bool Erzwungen = false;
    QPointer<QWidget> Gezeigt;
    {
        ModalBeantworten Antwort([&Gezeigt](QWidget* Dialog) {
            Gezeigt = Dialog;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QTest::mouseClick(F->AdvGlowButtonAbout, Qt::LeftButton);
        Beantwortet = Antwort.Beantwortet();
        Erzwungen = Antwort.ErzwungenGeschlossen();
    }
    QVERIFY(Beantwortet);
    QVERIFY(!Erzwungen);
    QCOMPARE(Gezeigt.data(), static_cast<QWidget*>(Info));
    QCOMPARE(F->findChildren<TFormInfo*>().size(), 1);
}

void TestInfo::aufbau() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    TFormInfo* Info = F->Infodialog();
    QVERIFY(Info != nullptr);
    QCOMPARE(Info->parentWidget(), static_cast<QWidget*>(F.get()));
    QVERIFY(!Info->isVisible());
    QCOMPARE(Info->windowTitle(), QStringLiteral("Info"));
    QCOMPARE(Info->size(), QSize(264, 306));
    QCOMPARE(Info->minimumSize(), Info->maximumSize());
    // Tool-window border without close box or system menu.
    QCOMPARE(Info->windowType(), Qt::Tool);
    QVERIFY(Info->windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(!(Info->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(Info->windowFlags() & Qt::WindowSystemMenuHint));
    QCOMPARE(Info->font().pixelSize(), 11);

    QCOMPARE(Info->AdvPanelInfo->geometry(), QRect(0, 0, 264, 306));
    QCOMPARE(Info->HTMLForm->geometry(), QRect(5, 13, 252, 245));
    QCOMPARE(Info->AdvGlowButtonInfo->geometry(), QRect(161, 269, 100, 30));
    QCOMPARE(Info->AdvGlowButtonInfo->text(), QStringLiteral("&Close"));
    const QList<QPair<QLabel*, QPoint>> Labels = {
        {Info->HTMLabelUberschrift, {0, 5}},       {Info->HTMLabelAuthor, {24, 60}},
        {Info->HTMLabelAuthorName, {110, 60}},     {Info->HTMLabelTester, {24, 89}},
        {Info->HTMLabelTesterNamen, {110, 89}},    {Info->HTMLabelVersion, {24, 115}},
        {Info->HTMLabelVersionnumber, {110, 115}}, {Info->HTMLabelDisclaimer, {4, 152}},
    };
    for (const auto& [Label, Ort] : Labels) {
        QCOMPARE(Label->parentWidget(), Info->HTMLForm);
        QCOMPARE(Label->pos(), Ort);
        QCOMPARE(Label->textFormat(), Qt::RichText);
    }
    QCOMPARE(Info->HTMLabelUberschrift->size(), QSize(250, 54));
    QCOMPARE(Info->HTMLabelDisclaimer->size(), QSize(250, 85));
    QCOMPARE(Info->HTMLabelAuthor->text(), QStringLiteral("Author"));
    QCOMPARE(Info->HTMLabelTester->text(), QStringLiteral("Tester"));
    QCOMPARE(Info->HTMLabelVersion->text(), QStringLiteral("Version"));
    QVERIFY(Info->HTMLabelUberschrift->text().contains(QStringLiteral(">Quillon<")));
    QVERIFY(Info->HTMLabelAuthorName->text().contains(QStringLiteral("The Quillon developers")));
    QVERIFY(Info->HTMLabelTesterNamen->text().contains(QStringLiteral("The Quillon test team")));
    QVERIFY(Info->HTMLabelDisclaimer->text().contains(QStringLiteral("not for real navigation")));
    // Not shown yet: the stored text.
    QCOMPARE(Info->HTMLabelVersionnumber->text(), QStringLiteral("0.000"));
}

// Names, title and disclaimer fit their labels in the font the dialog has,
// and the dark blue of the names reads well on the white label area.
void TestInfo::texteHabenPlatz() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    TFormInfo* Info = F->Infodialog();
    for (QLabel* Name : {Info->HTMLabelAuthorName, Info->HTMLabelTesterNamen}) {
        QVERIFY2(Name->x() + Name->sizeHint().width() <= Info->HTMLForm->width(), qPrintable(Name->text()));
    }
    // The rule under the title lies inside the title label (its empty lines
    // below may be cut off): at the left end, where only the rule reaches.
    const QImage Titel = Info->HTMLabelUberschrift->grab().toImage();
    int Regel = -1;
    for (int y = 0; y < Titel.height() && Regel < 0; ++y) {
        if (Titel.pixelColor(4, y).lightness() < 200) {
            Regel = y;
        }
    }
    QVERIFY2(Regel > 16 && Regel < 54, qPrintable(QString::number(Regel)));
    QVERIFY(Info->HTMLabelDisclaimer->heightForWidth(250) <= 85);
    QVERIFY(Kontrastverhaeltnis(QColor(0x00, 0x40, 0x80), Qt::white) >= 4.5);
}

void TestInfo::schliessen_data() {
    QTest::addColumn<int>("Wie");
    QTest::newRow("Close button") << int(TSchliessen::Knopf);
    QTest::newRow("Alt+C") << int(TSchliessen::AltC);
    QTest::newRow("Enter") << int(TSchliessen::Enter);
    QTest::newRow("Escape") << int(TSchliessen::Escape);
}

// The info button opens the dialog modally over the centre of the main
// window with "1.1a"; each way of closing ends the modal showing.
void TestInfo::schliessen() {
    QFETCH(int, Wie);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    bool Beantwortet = false;
    bool Erzwungen = false;
    const TGesehen Gesehen = Oeffnen(*F, TSchliessen(Wie), Beantwortet, Erzwungen);
    QVERIFY(Beantwortet);
    QVERIFY(Gesehen.IstInfo);
    QVERIFY(Gesehen.Modal);
    QVERIFY(Gesehen.Aktiv);
    QCOMPARE(Gesehen.Version, QStringLiteral("1.1a"));
    QVERIFY2((Gesehen.Mitte - F->frameGeometry().center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(Gesehen.Mitte.x()).arg(Gesehen.Mitte.y())));
    QVERIFY2(!Erzwungen, "the dialog did not close");
    QVERIFY(!F->Infodialog()->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestInfo::uebernimmtStil_data() {
    QTest::addColumn<int>("Stil");
    for (int Stil = 0; Stil < GUIStyleAnzahl; ++Stil) {
        QTest::newRow(Namen[Stil]) << Stil;
    }
}

// After a style is chosen in the main window, the next showing draws the
// panel (its own colours, not whitened) and the Close button in that style,
// on a white label area.
void TestInfo::uebernimmtStil() {
    QFETCH(int, Stil);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(StilWaehlen(*F, F->findChild<QAction*>(QString::fromLatin1(Namen[Stil]))));
    bool Beantwortet = false;
    bool Erzwungen = false;
    const TGesehen Gesehen = Oeffnen(*F, TSchliessen::AltC, Beantwortet, Erzwungen);
    QVERIFY(Beantwortet);
    QVERIFY(!Erzwungen);
    const TFarbschema& Schema = *Farbschema(TGUIStyle(Stil));
    QCOMPARE(Gesehen.Stil, Stil);
    QCOMPARE(Gesehen.Panel, PanelAussehen(Schema));
    QVERIFY(Gesehen.Knopf == KnopfFlaechen(Schema));
    QCOMPARE(Gesehen.Formfarbe, QColor(Qt::white));
    const QColor Koerper = Fuellung(Schema.Panel).at(285.0 / 306);
    QVERIFY2(Nahe(Gesehen.Koerper, Koerper, 4),
             qPrintable(Gesehen.Koerper.name() + QStringLiteral(" drawn, ") + Koerper.name() + " wanted"));
}

// Each showing restyles the Close button for the style of the moment; its
// text stays in the window's font, the third showing as the first.
void TestInfo::knopfschriftBleibtBeiJedemStil() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    for (const int Stil : {0, 3, 6}) {
        QVERIFY(StilWaehlen(*F, F->findChild<QAction*>(QString::fromLatin1(Namen[Stil]))));
        bool Beantwortet = false;
        bool Erzwungen = false;
        const TGesehen Gesehen = Oeffnen(*F, TSchliessen::Knopf, Beantwortet, Erzwungen);
        QVERIFY(Beantwortet);
        QCOMPARE(Gesehen.Knopfschrift.family(), F->font().family());
        QCOMPARE(Gesehen.Knopfschrift.pixelSize(), F->font().pixelSize());
    }
}

// The version line shows "1.1a" at every showing, whatever the label held.
void TestInfo::versionBeiJedemZeigen() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    bool Beantwortet = false;
    bool Erzwungen = false;
    QCOMPARE(Oeffnen(*F, TSchliessen::Knopf, Beantwortet, Erzwungen).Version, QStringLiteral("1.1a"));
    F->Infodialog()->HTMLabelVersionnumber->setText(QStringLiteral("0.000"));
    QCOMPARE(Oeffnen(*F, TSchliessen::Knopf, Beantwortet, Erzwungen).Version, QStringLiteral("1.1a"));
    QVERIFY(Beantwortet);
    QVERIFY(!Erzwungen);
}

// A screen reader learns what the dialog shows, not only its title: the
// names, the version shown and the words on navigation, as plain text.
void TestInfo::beschreibungFuerVorleser() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    bool Beantwortet = false;
    bool Erzwungen = false;
    const QString Beschreibung = Oeffnen(*F, TSchliessen::Escape, Beantwortet, Erzwungen).Beschreibung;
    QVERIFY(Beantwortet);
    QCOMPARE(Beschreibung,
             QStringLiteral("Quillon. Author: The Quillon developers. Tester: The Quillon test team. "
                            "Version: 1.1a. Quillon is a study and planning aid and not for real navigation. "
                            "Check every result against approved charts and publications. The program comes "
                            "without any warranty; you use it at your own risk."));
}

// A style number outside 0 to 6 reaches the dialog too; it keeps the look it
// has (the stored Office 2010 Silver, or the last style it was shown in).
void TestInfo::unbekannterStilLaesstAussehen() {
    Testumgebung Umgebung;
    QFile Datei(Umgebung.IniPfad());
    QVERIFY(Datei.open(QIODevice::WriteOnly));
    Datei.write("[GUI]\nStyle=9\n");
    Datei.close();
    auto F = FensterZeigen();
    bool Beantwortet = false;
    bool Erzwungen = false;
    TGesehen Gesehen = Oeffnen(*F, TSchliessen::Knopf, Beantwortet, Erzwungen);
    QCOMPARE(Gesehen.Stil, 9);
    QCOMPARE(Gesehen.Panel, PanelAussehen(*Farbschema(Office2010Silver)));
    QVERIFY(Gesehen.Knopf == KnopfFlaechen(*Farbschema(Office2010Silver)));

    QVERIFY(StilWaehlen(*F, F->MenuItemOffice2007Obsidian));
    Gesehen = Oeffnen(*F, TSchliessen::Knopf, Beantwortet, Erzwungen);
    QCOMPARE(Gesehen.Panel, PanelAussehen(*Farbschema(Office2007Obsidian)));
    F->IniDaten.GUIStyle = TGUIStyle(9);
    Gesehen = Oeffnen(*F, TSchliessen::Knopf, Beantwortet, Erzwungen);
    QCOMPARE(Gesehen.Stil, 9);
    QCOMPARE(Gesehen.Panel, PanelAussehen(*Farbschema(Office2007Obsidian)));
    QVERIFY(Gesehen.Knopf == KnopfFlaechen(*Farbschema(Office2007Obsidian)));
    QCOMPARE(Gesehen.Version, QStringLiteral("1.1a"));
}

// The info button is the last stop of the Tab chain: Space on it opens the
// dialog, and the focus comes back to it when the dialog closes.
void TestInfo::perTastaturOeffnen() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(FokusSetzen(F->W7TaskItemBeaufort));
    QCOMPARE(Weitertabben(), static_cast<QWidget*>(F->AdvColumnGridBeaufortScala));
    QCOMPARE(Weitertabben(), static_cast<QWidget*>(F->AdvGlowButtonAbout));

    TGesehen Gesehen;
    ModalBeantworten Antwort([&Gesehen](QWidget* Dialog) {
        Gesehen = Ansehen(Dialog);
        if (Gesehen.IstInfo) {
            // The Close button has the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        }
    });
    QTest::keyClick(F->AdvGlowButtonAbout, Qt::Key_Space);
    QVERIFY(Antwort.Beantwortet());
    QVERIFY(!Antwort.ErzwungenGeschlossen());
    QVERIFY(Gesehen.IstInfo);
    QCOMPARE(Gesehen.Version, QStringLiteral("1.1a"));
    // The window comes back with the focus where it was; Tab goes on round
    // to the first task item.
    F->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(F.get()));
    QTRY_VERIFY(F->AdvGlowButtonAbout->hasFocus());
    QCOMPARE(Weitertabben(), static_cast<QWidget*>(F->W7TaskItemUnitConversion));
}

void TestInfo::aufDemBildschirm_data() {
    // Where the user has pushed the window, from the screen's top left
    // corner, and in which directions the dialog still fits centred on it.
    QTest::addColumn<QPoint>("Versatz");
    QTest::addColumn<bool>("WaagrechtMittig");
    QTest::addColumn<bool>("SenkrechtMittig");
    const QRect B = QGuiApplication::primaryScreen()->availableGeometry();
    int Breite = 0;
    int Hoehe = 0;
    {
        Testumgebung Umgebung;
        const TFormBasis F;
        Breite = F.width();
        Hoehe = F.height();
    }
    QTest::newRow("at its place") << QPoint(50, 50) << true << true;
    QTest::newRow("100 pixels showing at the right") << QPoint(B.width() - 100, 50) << false << true;
    QTest::newRow("100 pixels showing at the left") << QPoint(100 - Breite, 50) << false << true;
    QTest::newRow("the title bar showing at the bottom") << QPoint(50, B.height() - 30) << true << false;
    QTest::newRow("the status bar showing at the top") << QPoint(50, 30 - Hoehe) << true << false;
    QTest::newRow("a corner showing at the bottom right")
        << QPoint(B.width() - 100, B.height() - 30) << false << false;
}

// The dialog opens over the window, but never off the screen: a window
// pushed mostly off it would otherwise hide its own modal dialog while it
// takes no input itself. Where it fits, the dialog stays centred on the
// window.
void TestInfo::aufDemBildschirm() {
    QFETCH(QPoint, Versatz);
    QFETCH(bool, WaagrechtMittig);
    QFETCH(bool, SenkrechtMittig);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    const QRect B = QGuiApplication::primaryScreen()->availableGeometry();
    F->move(B.topLeft() + Versatz);
    QCOMPARE(F->pos(), B.topLeft() + Versatz);
    // Twice: the second showing is placed as the first.
    for (int Mal = 0; Mal < 2; ++Mal) {
        bool Beantwortet = false;
        bool Erzwungen = false;
        const TGesehen Gesehen = Oeffnen(*F, TSchliessen::Escape, Beantwortet, Erzwungen);
        QVERIFY(Beantwortet);
        QVERIFY(!Erzwungen);
        QVERIFY(Gesehen.IstInfo);
        const QRect& R = Gesehen.Rahmen;
        QVERIFY2(B.contains(R), qPrintable(QStringLiteral("%1,%2 %3x%4 off the screen")
                                               .arg(R.x())
                                               .arg(R.y())
                                               .arg(R.width())
                                               .arg(R.height())));
        const QPoint Mitte = F->frameGeometry().center();
        if (WaagrechtMittig) {
            QVERIFY(qAbs(Gesehen.Mitte.x() - Mitte.x()) <= 1);
        }
        if (SenkrechtMittig) {
            QVERIFY(qAbs(Gesehen.Mitte.y() - Mitte.y()) <= 1);
        }
    }
}

// Before its first showing the window manager has not told the dialog's
// frame yet: the window's frame stands in for it, so that the dialog pressed
// against the screen's bottom right corner keeps its frame on the screen.
void TestInfo::rahmenVorDemErstenZeigen() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    const QRect B = QGuiApplication::primaryScreen()->availableGeometry();
    F->move(B.bottomRight() - QPoint(100, 30));
    const QRect Aussen = F->frameGeometry();
    const QRect Innen = F->geometry();
    const QMargins Rahmen(Innen.left() - Aussen.left(), Innen.top() - Aussen.top(),
                          Aussen.right() - Innen.right(), Aussen.bottom() - Innen.bottom());
    QVERIFY(!Rahmen.isNull());
    TFormInfo* Info = F->Infodialog();
    QVERIFY(!Info->isVisible());
    QCOMPARE(Info->frameGeometry(), Info->geometry());
    centerOnWindow(Info, F.get());
    const QRect Erwartet(Info->pos(), Info->size().grownBy(Rahmen));
    QVERIFY2(B.contains(Erwartet), qPrintable(QStringLiteral("%1,%2 %3x%4 off the screen")
                                                  .arg(Erwartet.x())
                                                  .arg(Erwartet.y())
                                                  .arg(Erwartet.width())
                                                  .arg(Erwartet.height())));
}

QTEST_MAIN(TestInfo)
#include "test_info.moc"
