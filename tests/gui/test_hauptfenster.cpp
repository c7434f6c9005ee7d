// The main window: start without settings, switching panels, hints in the
// status line, the settings written on close and read on the next start.

#include "support/Modal.h"
#include "support/Testumgebung.h"

#include "definitions/TextDefinitionen.h"
#include "shell/Plattform.h"
#include "shell/Quillon.h"
#include "dialogs/METARImport.h"
#include "shell/widgets/CharsetEdit.h"
#include "shell/widgets/OfficePager.h"
#include "shell/widgets/TemplateEdit.h"
#include "shell/widgets/UnshapedText.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTableWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <limits>

namespace {

void IniSchreiben(const QString& Pfad, const QByteArray& Inhalt) {
    QFile Datei(Pfad);
    QVERIFY(Datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Datei.write(Inhalt);
}

QByteArray IniLesen(const QString& Pfad) {
    QFile Datei(Pfad);
    if (!Datei.open(QIODevice::ReadOnly)) {
        return {};
    }
    return Datei.readAll();
}

QList<CaptionPanel*> Rechnerpanels(const TFormBasis& F) {
    return {F.AdvPanelConversions,   F.AdvPanelCourseDistance, F.AdvPanelLatitudeLongitude,
            F.AdvPanelDeadReckoning, F.AdvPanelCreateMetar,    F.AdvPanelBeaufort};
}

// Exactly one calculator panel is visible: the one in front.
void NurDiesesPanelSichtbar(const TFormBasis& F, CaptionPanel* Erwartet) {
    QCOMPARE(F.PanelImVordergrund(), Erwartet);
    for (CaptionPanel* Panel : Rechnerpanels(F)) {
        QCOMPARE(Panel->isVisible(), Panel == Erwartet);
    }
}

} // namespace

class TestHauptfenster : public QObject {
    Q_OBJECT
private slots:
    void startOhneEinstellungen();
    void startGibtTrennzeichenWeiter_data();
    void startGibtTrennzeichenWeiter();
    void aufgabenliste_data();
    void aufgabenliste();
    void panelWechselPerKlick();
    void panelWechselErstBeimLoslassen_data();
    void panelWechselErstBeimLoslassen();
    void panelWechselPerTabulator();
    void tabulatorErreichtJedesFeld();
    void tabulatorZurueckZumTaskItem();
    void tabulatorVerlaesstBeaufortTabelle();
    void aufgabenlistePerPfeiltasten_data();
    void aufgabenlistePerPfeiltasten();
    void eingabeDruecktKnopf_data();
    void eingabeDruecktKnopf();
    void pfeiltastenImRadiopaar_data();
    void pfeiltastenImRadiopaar();
    void eingabeGehaltenOeffnetDialogEinmal_data();
    void eingabeGehaltenOeffnetDialogEinmal();
    void wechselSetztNichtsZurueck();
    void hinweisAlsTooltipUndInStatuszeile();
    void jedesSteuerelementTraegtSeinenHinweis();
    void ersterNameUndErsteBeschriftungGelten();
    void meldungStatusZeileBeruehrtPanel0Nicht();
    void schliessenSchreibtPositionUndNaechsterStartLiestSie();
    void schliessenBehaeltFremdeZeilen();
    void unschreibbareEinstellungenSchliessenTrotzdem();
    void startAusGeloeschtemArbeitsverzeichnis();
    void fehlerboxNenntDenPfadWieEr_data();
    void fehlerboxNenntDenPfadWieEr();
    void positionAufKeinemBildschirmWirdZurueckgesetzt_data();
    void positionAufKeinemBildschirmWirdZurueckgesetzt();
    void stilDerCaptions();
    void feldtexteOhneShaping();
    void feldschriftFolgtDerGruppe();
    void schriftenMitShaping_data();
    void schriftenMitShaping();
    void fremdeSchriftWirdGeformt();
    void vorschautextWirdGeformt_data();
    void vorschautextWirdGeformt();
    void taskItemTexteNichtAbgeschnitten_data();
    void taskItemTexteNichtAbgeschnitten();
    void taskItemZeilenabstand_data();
    void taskItemZeilenabstand();
};

void TestHauptfenster::startOhneEinstellungen() {
    Testumgebung Umgebung;
    QVERIFY(!QFile::exists(Umgebung.IniPfad()));
    auto F = FensterZeigen();

    QCOMPARE(F->windowTitle(), QStringLiteral("Quillon  1.1a"));
    QCOMPARE(F->size(), QSize(934, 550));
    // 50, 50 from the primary screen's corner (the origin of the desktop,
    // unless a layout of screens leaves that uncovered).
    const QPoint Standard = QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(50, 50);
    QCOMPARE(F->pos(), Standard);
    QCOMPARE(F->IniDaten.Left, Standard.x());
    QCOMPARE(F->IniDaten.Top, Standard.y());
    QCOMPARE(int(F->IniDaten.GUIStyle), 2);
    QCOMPARE(F->IniDaten.SprachID, 1);
    QCOMPARE(QDir(QString::fromStdString(F->IniDaten.EXEVerzeichnis)).canonicalPath(),
             QDir(Umgebung.Verzeichnis()).canonicalPath());

    NurDiesesPanelSichtbar(*F, F->AdvPanelConversions);
    QVERIFY(F->W7TaskItemUnitConversion->hasFocus());
    QCOMPARE(F->AdvOfficeStatusBarPanel0->text(), QStringLiteral("Not for real navigation!"));
    QVERIFY(F->AdvOfficeStatusBarPanel1->text().isEmpty());

    // The parts of the window at their places.
    QCOMPARE(F->AdvPanelCalculators->geometry(), QRect(0, 0, 210, 529));
    for (CaptionPanel* Panel : Rechnerpanels(*F)) {
        QCOMPARE(Panel->geometry(), QRect(210, 0, 724, 529));
    }
    QCOMPARE(F->AdvOfficeStatusBar->geometry(), QRect(0, 529, 934, 21));
    QCOMPARE(F->AdvOfficeStatusBarPanel0->width(), 209);
    // The info glyph at the right end of the first status panel.
    QCOMPARE(F->AdvGlowButtonAbout->parentWidget(), static_cast<QWidget*>(F->AdvOfficeStatusBarPanel0));
    QCOMPARE(F->AdvGlowButtonAbout->geometry(), QRect(187, 3, 16, 17));
    QVERIFY(F->AdvGlowButtonAbout->text().isEmpty());
    // Eight-point Tahoma (or its stand-in): eleven pixels.
    QCOMPARE(F->font().pixelSize(), 11);
    QCOMPARE(F->AdvPanelBeaufort->caption(), QStringLiteral("Beaufort Scala"));
    QCOMPARE(F->W7TaskItemLatitudeLongitude->geometry(), QRect(4, 223, 200, 90));
    QCOMPARE(F->W7TaskItemMETAR->description(), QStringLiteral("Creating a METAR String"));

    // No maximise button, and the user cannot resize.
    QVERIFY(!(F->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(F->minimumSize(), F->maximumSize());
}

void TestHauptfenster::startGibtTrennzeichenWeiter_data() {
    QTest::addColumn<QString>("Dezimal");
    QTest::addColumn<QString>("Tausender");
    QTest::addColumn<QString>("Null");
    QTest::newRow("point") << "."
                           << ","
                           << "0.0000000000";
    QTest::newRow("comma") << ","
                           << "."
                           << "0,0000000000";
}

void TestHauptfenster::startGibtTrennzeichenWeiter() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Null);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto F = FensterZeigen();

    QCOMPARE(F->AdvEditCourseCD->text(), Null);
    QCOMPARE(F->AdvEditDistanceCD->text(), Null);
    QCOMPARE(F->AdvEditCourseLL->text(), Null);
    QCOMPARE(F->AdvEditDistanceLL->text(), Null);
    const QString Zeichensatz = QStringLiteral("01234567890-") + Dezimal;
    for (CharsetEdit* Feld : {F->AdvEditConvCelsius, F->AdvEditConvFahrenheit, F->AdvEditConvKelvin,
                              F->AdvEditConvhPA, F->AdvEditConvmmHG, F->AdvEditConvinHG}) {
        QCOMPARE(Feld->validCharacters(), Zeichensatz);
    }
    QCOMPARE(F->AdvMaskEditLatitudeP1CD->templateText(),
             QStringLiteral("00°   00'   00 %1 00000\"").arg(Dezimal));
    QCOMPARE(F->AdvMaskEditLongitudeP1LL->templateText(),
             QStringLiteral("000°   00'   00 %1 00000\"").arg(Dezimal));
    QCOMPARE(F->AdvMaskEditConvCoorDegDec->templateText(),
             QStringLiteral("000°   00 %1 00000'").arg(Dezimal));
}

void TestHauptfenster::aufgabenliste_data() {
    QTest::addColumn<QString>("Item");
    QTest::addColumn<QString>("Caption");
    QTest::addColumn<QString>("Beschreibung");
    QTest::addColumn<QRect>("Ort");
    QTest::addColumn<QString>("Panel");
    QTest::newRow("Unit Conversion")
        << "W7TaskItemUnitConversion" << "Unit Conversion"
        << "Speed, Weight, Length, Temperature, Air Pressure and Coordinate conversion" << QRect(4, 38, 200, 88)
        << "AdvPanelConversions";
    QTest::newRow("Course and Distance")
        << "W7TaskItemCourseDistance" << "Course and Distance"
        << "Course and distance calculation between two latitude/longitude points" << QRect(4, 130, 200, 88)
        << "AdvPanelCourseDistance";
    QTest::newRow("Latitude and Longitude")
        << "W7TaskItemLatitudeLongitude" << "Latitude and Longitude"
        << "Latitude and longitude calculation from latitude/longitude point and given course/distance"
        << QRect(4, 223, 200, 90) << "AdvPanelLatitudeLongitude";
    QTest::newRow("Dead Reckoning") << "W7TaskItemDeadReckoning" << "Dead Reckoning"
                                    << "Dead Reckoning data calculation" << QRect(4, 318, 200, 63)
                                    << "AdvPanelDeadReckoning";
    QTest::newRow("METAR") << "W7TaskItemMETAR" << "METAR" << "Creating a METAR String" << QRect(4, 386, 200, 63)
                           << "AdvPanelCreateMetar";
    QTest::newRow("Beaufort Scala") << "W7TaskItemBeaufort" << "Beaufort Scala"
                                    << "Overview of the beaufort levels" << QRect(4, 454, 200, 63)
                                    << "AdvPanelBeaufort";
}

// Each task item with its two lines, their fonts and colours, and its place
// in the list; its panel carries the same caption, and the list itself is
// captioned "Calculators".
void TestHauptfenster::aufgabenliste() {
    QFETCH(QString, Item);
    QFETCH(QString, Caption);
    QFETCH(QString, Beschreibung);
    QFETCH(QRect, Ort);
    QFETCH(QString, Panel);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QCOMPARE(F->AdvPanelCalculators->caption(), QStringLiteral("Calculators"));
    auto* Aufgabe = F->findChild<TaskItem*>(Item);
    QVERIFY(Aufgabe != nullptr);
    QCOMPARE(Aufgabe->parentWidget(), static_cast<QWidget*>(F->AdvPanelCalculators));
    QCOMPARE(Aufgabe->caption(), Caption);
    QCOMPARE(Aufgabe->description(), Beschreibung);
    QCOMPARE(Aufgabe->geometry(), Ort);
    // Colour values are blue-green-red integers: 1207808 is a dark green,
    // 13395456 a mid blue.
    const auto Farbwert = [](int Wert) { return QColor(Wert & 0xff, (Wert >> 8) & 0xff, (Wert >> 16) & 0xff); };
    QCOMPARE(Aufgabe->captionColor(), Farbwert(1207808));
    QCOMPARE(Aufgabe->descriptionColor(), Farbwert(13395456));
    QCOMPARE(Aufgabe->captionFont().pixelSize(), 16);
    QCOMPARE(Aufgabe->descriptionFont().pixelSize(), 12);
    auto* Rechner = F->findChild<CaptionPanel*>(Panel);
    QVERIFY(Rechner != nullptr);
    QCOMPARE(Rechner->caption(), Caption);
    QTest::mouseClick(Aufgabe, Qt::LeftButton, {}, Aufgabe->rect().center());
    NurDiesesPanelSichtbar(*F, Rechner);
}

void TestHauptfenster::panelWechselPerKlick() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    const QList<QPair<TaskItem*, CaptionPanel*>> Paare = {
        {F->W7TaskItemBeaufort, F->AdvPanelBeaufort},
        {F->W7TaskItemCourseDistance, F->AdvPanelCourseDistance},
        {F->W7TaskItemDeadReckoning, F->AdvPanelDeadReckoning},
        {F->W7TaskItemMETAR, F->AdvPanelCreateMetar},
        {F->W7TaskItemLatitudeLongitude, F->AdvPanelLatitudeLongitude},
        {F->W7TaskItemUnitConversion, F->AdvPanelConversions},
    };
    for (const auto& [Item, Panel] : Paare) {
        QTest::mouseClick(Item, Qt::LeftButton, {}, Item->rect().center());
        NurDiesesPanelSichtbar(*F, Panel);
    }
}

// A press on a tile changes nothing yet: the click is made when the button
// is let go on the tile, and a press let go beside it chooses nothing, as
// with any button. The field in use keeps the focus meanwhile.
void TestHauptfenster::panelWechselErstBeimLoslassen_data() {
    QTest::addColumn<bool>("AufDerKachel");
    QTest::newRow("let go on the tile") << true;
    QTest::newRow("let go beside it") << false;
}

void TestHauptfenster::panelWechselErstBeimLoslassen() {
    QFETCH(bool, AufDerKachel);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(FokusSetzen(F->AdvEditConvMeter));
    TaskItem* Kachel = F->W7TaskItemCourseDistance;

    QTest::mousePress(Kachel, Qt::LeftButton, {}, Kachel->rect().center());
    NurDiesesPanelSichtbar(*F, F->AdvPanelConversions);
    QVERIFY(F->AdvEditConvMeter->hasFocus());

    const QPoint Loslassen =
        AufDerKachel ? Kachel->rect().center() : QPoint(Kachel->width() + 40, Kachel->height() / 2);
    QTest::mouseMove(Kachel, Loslassen);
    QTest::mouseRelease(Kachel, Qt::LeftButton, {}, Loslassen);
    NurDiesesPanelSichtbar(*F, AufDerKachel ? F->AdvPanelCourseDistance : F->AdvPanelConversions);
    QCOMPARE(Kachel->hasFocus(), AufDerKachel);
    QCOMPARE(F->AdvEditConvMeter->hasFocus(), !AufDerKachel);
}

void TestHauptfenster::panelWechselPerTabulator() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(F->W7TaskItemUnitConversion->hasFocus());

    // Tabbing from the last control of a panel reaches the next task item,
    // which brings its panel forward as a click does; Shift+Tab from a task
    // item goes back to the previous task item (the panel behind it is
    // hidden, its controls are skipped).
    const QList<QPair<TaskItem*, CaptionPanel*>> Folge = {
        {F->W7TaskItemCourseDistance, F->AdvPanelCourseDistance},
        {F->W7TaskItemLatitudeLongitude, F->AdvPanelLatitudeLongitude},
        {F->W7TaskItemDeadReckoning, F->AdvPanelDeadReckoning},
        {F->W7TaskItemMETAR, F->AdvPanelCreateMetar},
        {F->W7TaskItemBeaufort, F->AdvPanelBeaufort},
    };
    for (const auto& [Item, Panel] : Folge) {
        for (int i = 0; i < 100 && !Item->hasFocus(); ++i) {
            Weitertabben();
        }
        QVERIFY2(Item->hasFocus(), qPrintable(Item->objectName()));
        NurDiesesPanelSichtbar(*F, Panel);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(F->W7TaskItemMETAR->hasFocus());
    NurDiesesPanelSichtbar(*F, F->AdvPanelCreateMetar);
}

// With the keyboard alone: from each task item, Tab enters the panel it
// brought forward, and walking on reaches every field of every panel before
// coming back round to the first task item.
void TestHauptfenster::tabulatorErreichtJedesFeld() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(F->W7TaskItemUnitConversion->hasFocus());

    QList<QWidget*> Besucht;
    for (int i = 0; i < 500; ++i) {
        QWidget* Neu = Weitertabben();
        QVERIFY(Neu != nullptr);
        if (Neu == F->W7TaskItemUnitConversion) {
            break;
        }
        // A control of a panel has the focus only while its panel is in front.
        for (CaptionPanel* Panel : {F->AdvPanelConversions, F->AdvPanelCourseDistance,
                                    F->AdvPanelLatitudeLongitude, F->AdvPanelDeadReckoning,
                                    F->AdvPanelCreateMetar, F->AdvPanelBeaufort}) {
            if (Panel->isAncestorOf(Neu)) {
                QCOMPARE(F->PanelImVordergrund(), Panel);
            }
        }
        Besucht << Neu;
    }
    QVERIFY(F->W7TaskItemUnitConversion->hasFocus());

    const QList<QPair<QWidget*, QWidget*>> Eintritte = {
        {F->W7TaskItemUnitConversion, F->AdvEditConvKMperHour},
        {F->W7TaskItemCourseDistance, F->AdvMaskEditLatitudeP1CD},
        {F->W7TaskItemLatitudeLongitude, F->AdvMaskEditLatitudeP1LL},
        {F->W7TaskItemDeadReckoning, F->AdvEditDRWinddirection},
        {F->W7TaskItemMETAR, F->AdvOfficePagerMetar->tabBar()},
        {F->W7TaskItemBeaufort, F->AdvColumnGridBeaufortScala},
    };
    Besucht.prepend(F->W7TaskItemUnitConversion);
    int Vorher = -1;
    for (const auto& [Item, Erstes] : Eintritte) {
        const int Stelle = static_cast<int>(Besucht.indexOf(Item));
        QVERIFY2(Stelle > Vorher, qPrintable(Item->objectName()));
        QCOMPARE(Besucht.value(Stelle + 1, F->W7TaskItemUnitConversion), Erstes);
        Vorher = Stelle;
    }
    // The METAR panel's second page is reached from its tab strip (its own
    // test walks it); the first page, the import, the result and Reset here.
    for (CaptionPanel* Panel : {F->AdvPanelConversions, F->AdvPanelCourseDistance, F->AdvPanelLatitudeLongitude,
                                F->AdvPanelDeadReckoning, F->AdvPanelCreateMetar}) {
        for (QLineEdit* Feld : Panel->findChildren<QLineEdit*>()) {
            QVERIFY2(Besucht.contains(Feld), qPrintable(Feld->objectName()));
        }
        for (QPushButton* Knopf : Panel->findChildren<QPushButton*>()) {
            if (Knopf->focusPolicy() != Qt::NoFocus) {
                QVERIFY2(Besucht.contains(Knopf), qPrintable(Knopf->objectName()));
            }
        }
    }
    QCOMPARE(Umgebung.Signaltoene, 0);
}

// Shift+Tab from the first field of a panel returns to its task item and
// keeps that panel in front.
void TestHauptfenster::tabulatorZurueckZumTaskItem() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    const QList<QPair<TaskItem*, QWidget*>> Paare = {
        {F->W7TaskItemCourseDistance, F->AdvMaskEditLatitudeP1CD},
        {F->W7TaskItemUnitConversion, F->AdvEditConvKMperHour},
        {F->W7TaskItemDeadReckoning, F->AdvEditDRWinddirection},
        {F->W7TaskItemLatitudeLongitude, F->AdvMaskEditLatitudeP1LL},
        {F->W7TaskItemMETAR, F->AdvOfficePagerMetar->tabBar()},
    };
    for (const auto& [Item, Erstes] : Paare) {
        QVERIFY(FokusSetzen(Item));
        QCOMPARE(Weitertabben(), Erstes);
        QCOMPARE(Weitertabben(true), static_cast<QWidget*>(Item));
        QVERIFY(Erstes->isVisible());
    }
}

// Tab and Shift+Tab leave the Beaufort grid; the arrow keys move the row
// selection inside it.
void TestHauptfenster::tabulatorVerlaesstBeaufortTabelle() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(FokusSetzen(F->W7TaskItemBeaufort));
    QTableWidget* Tabelle = F->AdvColumnGridBeaufortScala;
    QCOMPARE(Weitertabben(), static_cast<QWidget*>(Tabelle));
    QTest::keyClick(Tabelle, Qt::Key_Down);
    QTest::keyClick(Tabelle, Qt::Key_Down);
    QCOMPARE(Tabelle->currentRow(), 2);
    QVERIFY(Weitertabben() != Tabelle);
    QVERIFY(FokusSetzen(Tabelle));
    QCOMPARE(Weitertabben(true), static_cast<QWidget*>(F->W7TaskItemBeaufort));
}

// In the task list the arrow keys move the focus from tile to tile, and
// Home and End to the first and last, bringing each panel forward on the
// way (Page Up and Page Down too: the list is one page); they stop at
// the ends. Left and Right leave the focus where it is.
void TestHauptfenster::aufgabenlistePerPfeiltasten_data() {
    QTest::addColumn<QString>("Start");
    QTest::addColumn<int>("Taste");
    QTest::addColumn<int>("Umschalter");
    QTest::addColumn<QString>("Ziel");
    const struct {
        const char* Zeile;
        const char* Start;
        Qt::Key Taste;
        const char* Ziel;
        Qt::KeyboardModifiers Umschalter = Qt::NoModifier;
    } Zeilen[] = {
        {"Down from the first", "W7TaskItemUnitConversion", Qt::Key_Down, "W7TaskItemCourseDistance"},
        {"Down in the middle", "W7TaskItemDeadReckoning", Qt::Key_Down, "W7TaskItemMETAR"},
        {"Up in the middle", "W7TaskItemLatitudeLongitude", Qt::Key_Up, "W7TaskItemCourseDistance"},
        {"Up from the last", "W7TaskItemBeaufort", Qt::Key_Up, "W7TaskItemMETAR"},
        {"Up from the first stays", "W7TaskItemUnitConversion", Qt::Key_Up, "W7TaskItemUnitConversion"},
        {"Down from the last stays", "W7TaskItemBeaufort", Qt::Key_Down, "W7TaskItemBeaufort"},
        {"Home", "W7TaskItemMETAR", Qt::Key_Home, "W7TaskItemUnitConversion"},
        {"End", "W7TaskItemCourseDistance", Qt::Key_End, "W7TaskItemBeaufort"},
        {"Page Up", "W7TaskItemDeadReckoning", Qt::Key_PageUp, "W7TaskItemUnitConversion"},
        {"Page Down", "W7TaskItemCourseDistance", Qt::Key_PageDown, "W7TaskItemBeaufort"},
        {"Page Down from the last stays", "W7TaskItemBeaufort", Qt::Key_PageDown, "W7TaskItemBeaufort"},
        {"Right does nothing", "W7TaskItemDeadReckoning", Qt::Key_Right, "W7TaskItemDeadReckoning"},
        // The number pad's arrows (Num Lock off) are arrows too.
        {"Down on the number pad", "W7TaskItemCourseDistance", Qt::Key_Down, "W7TaskItemLatitudeLongitude",
         Qt::KeypadModifier},
        {"End on the number pad", "W7TaskItemUnitConversion", Qt::Key_End, "W7TaskItemBeaufort",
         Qt::KeypadModifier},
    };
    for (const auto& Z : Zeilen) {
        QTest::newRow(Z.Zeile) << QString::fromLatin1(Z.Start) << int(Z.Taste) << int(Z.Umschalter)
                               << QString::fromLatin1(Z.Ziel);
    }
}

void TestHauptfenster::aufgabenlistePerPfeiltasten() {
    QFETCH(QString, Start);
    QFETCH(int, Taste);
    QFETCH(int, Umschalter);
    QFETCH(QString, Ziel);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QList<TaskItem*> Items;
    QList<CaptionPanel*> Panels;
    for (const auto& [Item, Panel] : F->Aufgaben()) {
        Items << Item;
        Panels << Panel;
    }
    auto* Von = F->findChild<TaskItem*>(Start);
    auto* Nach = F->findChild<TaskItem*>(Ziel);
    QVERIFY(Von != nullptr && Nach != nullptr);
    QVERIFY(FokusSetzen(Von));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(Taste), Qt::KeyboardModifiers(Umschalter));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Nach));
    NurDiesesPanelSichtbar(*F, Panels[Items.indexOf(Nach)]);
    // Tab goes on into the panel now in front.
    QVERIFY(Panels[Items.indexOf(Nach)]->isAncestorOf(Weitertabben()));
}

// Enter presses the button that has the focus, as Space does: the
// hemisphere buttons, Import, Reset and the info button. A held key
// presses once.
void TestHauptfenster::eingabeDruecktKnopf_data() {
    QTest::addColumn<QString>("Aufgabe");
    QTest::addColumn<QString>("Knopf");
    QTest::addColumn<int>("Taste");
    QTest::addColumn<int>("Umschalter");
    QTest::addColumn<bool>("Dialog");
    const struct {
        const char* Zeile;
        const char* Aufgabe;
        const char* Knopf;
        Qt::Key Taste;
        Qt::KeyboardModifiers Umschalter;
        bool Dialog;
    } Zeilen[] = {
        {"hemisphere, course and distance", "W7TaskItemCourseDistance", "AdvGlowButtonLatitudeP1CD", Qt::Key_Return,
         Qt::NoModifier, false},
        {"hemisphere, keypad Enter", "W7TaskItemLatitudeLongitude", "AdvGlowButtonLongitudeP1LL", Qt::Key_Enter,
         Qt::KeypadModifier, false},
        {"Reset", "W7TaskItemMETAR", "AdvGlowButtonMetarReset", Qt::Key_Return, Qt::NoModifier, false},
        {"Import", "W7TaskItemMETAR", "AdvGlowButtonImport", Qt::Key_Return, Qt::NoModifier, true},
        {"info", "W7TaskItemBeaufort", "AdvGlowButtonAbout", Qt::Key_Return, Qt::NoModifier, true},
    };
    for (const auto& Z : Zeilen) {
        QTest::newRow(Z.Zeile) << QString::fromLatin1(Z.Aufgabe) << QString::fromLatin1(Z.Knopf) << int(Z.Taste)
                               << int(Z.Umschalter) << Z.Dialog;
    }
}

void TestHauptfenster::eingabeDruecktKnopf() {
    QFETCH(QString, Aufgabe);
    QFETCH(QString, Knopf);
    QFETCH(int, Taste);
    QFETCH(int, Umschalter);
    QFETCH(bool, Dialog);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(FokusSetzen(F->findChild<QWidget*>(Aufgabe)));
    auto* Ziel = F->findChild<QAbstractButton*>(Knopf);
    QVERIFY(Ziel != nullptr);
    // Reached with Tab, as a keyboard user reaches it.
    for (int i = 0; i < 40 && QApplication::focusWidget() != Ziel; ++i) {
        Weitertabben();
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Ziel));
    const QString Vorher = Ziel->text();
    QSignalSpy Geklickt(Ziel, &QAbstractButton::clicked);

    int Dialoge = 0;
    auto Druecken = [&](bool Wiederholt) {
        ModalBeantworten Antwort([&Dialoge](QWidget* Offen) {
            ++Dialoge;
            QTest::keyClick(Offen->focusWidget(), Qt::Key_Escape);
        });
        QKeyEvent Druck(QEvent::KeyPress, Taste, Qt::KeyboardModifiers(Umschalter), QStringLiteral("\r"),
                        Wiederholt);
        QApplication::sendEvent(QApplication::focusWidget(), &Druck);
        // The release goes where the focus is now (nowhere while the
        // window waits to be activated again after a dialog).
        if (QWidget* Jetzt = QApplication::focusWidget()) {
            QKeyEvent Los(QEvent::KeyRelease, Taste, Qt::KeyboardModifiers(Umschalter), QStringLiteral("\r"));
            QApplication::sendEvent(Jetzt, &Los);
        }
        QVERIFY(!Antwort.ErzwungenGeschlossen());
        if (Dialog) {
            F->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(F.get()));
        }
    };
    Druecken(false);
    QCOMPARE(Geklickt.count(), 1);
    QCOMPARE(Dialoge, Dialog ? 1 : 0);
    if (Knopf.startsWith(QStringLiteral("AdvGlowButtonL"))) {
        QVERIFY(Ziel->text() != Vorher);
    }
    // The focus stays on the button.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Ziel));
    // A key held down repeats its press: the button is not pressed again.
    Druecken(true);
    QCOMPARE(Geklickt.count(), 1);
    QCOMPARE(Dialoge, Dialog ? 1 : 0);
}

// In a pair of radio buttons every arrow key moves the choice to the other
// button, as a click, and the focus with it: Left and Up go back, Right and
// Down on, round the ends, in a pair that stands one above the other as in
// one that stands side by side.
void TestHauptfenster::pfeiltastenImRadiopaar_data() {
    QTest::addColumn<QString>("Aufgabe");
    QTest::addColumn<QString>("Start");
    QTest::addColumn<int>("Taste");
    QTest::addColumn<int>("Umschalter");
    QTest::addColumn<QString>("Ziel");
    const struct {
        const char* Zeile;
        const char* Aufgabe;
        const char* Start;
        Qt::Key Taste;
        const char* Ziel;
        Qt::KeyboardModifiers Umschalter = Qt::NoModifier;
    } Zeilen[] = {
        {"units one above the other, Right", "W7TaskItemCourseDistance", "AdvOfficeRadioButtonImperialCD",
         Qt::Key_Right, "AdvOfficeRadioButtonMetricCD"},
        {"units one above the other, Left round the top", "W7TaskItemLatitudeLongitude",
         "AdvOfficeRadioButtonImperialLL", Qt::Key_Left, "AdvOfficeRadioButtonMetricLL"},
        {"units one above the other, Down", "W7TaskItemLatitudeLongitude", "AdvOfficeRadioButtonImperialLL",
         Qt::Key_Down, "AdvOfficeRadioButtonMetricLL"},
        {"earth model, Right", "W7TaskItemCourseDistance", "AdvOfficeRadioButtonWGS84CD", Qt::Key_Right,
         "AdvOfficeRadioButtonSphericalCD"},
        {"dead reckoning, Down round the bottom", "W7TaskItemDeadReckoning", "AdvOfficeRadioButtonDRImperial",
         Qt::Key_Down, "AdvOfficeRadioButtonDRMetric"},
        {"dead reckoning, Right on the number pad", "W7TaskItemDeadReckoning",
         "AdvOfficeRadioButtonDRImperial", Qt::Key_Right, "AdvOfficeRadioButtonDRMetric", Qt::KeypadModifier},
        {"side by side, Left", "W7TaskItemMETAR", "AdvOfficeRadioButtonAPhPa", Qt::Key_Left,
         "AdvOfficeRadioButtonAPinHG"},
        {"side by side, Right round the end", "W7TaskItemMETAR", "AdvOfficeRadioButtonAPhPa", Qt::Key_Right,
         "AdvOfficeRadioButtonAPinHG"},
        {"side by side, Up", "W7TaskItemMETAR", "AdvOfficeRadioButtonAPhPa", Qt::Key_Up,
         "AdvOfficeRadioButtonAPinHG"},
    };
    for (const auto& Z : Zeilen) {
        QTest::newRow(Z.Zeile) << QString::fromLatin1(Z.Aufgabe) << QString::fromLatin1(Z.Start)
                               << int(Z.Taste) << int(Z.Umschalter) << QString::fromLatin1(Z.Ziel);
    }
}

void TestHauptfenster::pfeiltastenImRadiopaar() {
    QFETCH(QString, Aufgabe);
    QFETCH(QString, Start);
    QFETCH(int, Taste);
    QFETCH(int, Umschalter);
    QFETCH(QString, Ziel);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(FokusSetzen(F->findChild<QWidget*>(Aufgabe)));
    auto* Von = F->findChild<QRadioButton*>(Start);
    auto* Nach = F->findChild<QRadioButton*>(Ziel);
    QVERIFY(Von != nullptr && Nach != nullptr);
    // Reached with Tab, as a keyboard user reaches it.
    for (int i = 0; i < 40 && QApplication::focusWidget() != Von; ++i) {
        Weitertabben();
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Von));
    QVERIFY(Von->isChecked());
    QSignalSpy Geklickt(Nach, &QAbstractButton::clicked);
    QTest::keyClick(Von, Qt::Key(Taste), Qt::KeyboardModifiers(Umschalter));
    QVERIFY(Nach->isChecked());
    QVERIFY(!Von->isChecked());
    QCOMPARE(Geklickt.count(), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Nach));
    // The same key again comes back round to the first.
    QTest::keyClick(Nach, Qt::Key(Taste), Qt::KeyboardModifiers(Umschalter));
    QVERIFY(Von->isChecked());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Von));
}

// Enter held down on a button that opens a dialog: the key's repeats do
// not reach the dialog and answer it. The import dialog still holds the
// line imported before; a repeat taken by it would import that line again
// over what the fields show now.
void TestHauptfenster::eingabeGehaltenOeffnetDialogEinmal_data() {
    QTest::addColumn<QString>("Aufgabe");
    QTest::addColumn<QString>("Knopf");
    QTest::newRow("Import") << "W7TaskItemMETAR" << "AdvGlowButtonImport";
    QTest::newRow("info") << "W7TaskItemBeaufort" << "AdvGlowButtonAbout";
}

void TestHauptfenster::eingabeGehaltenOeffnetDialogEinmal() {
    QFETCH(QString, Aufgabe);
    QFETCH(QString, Knopf);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(FokusSetzen(F->findChild<QWidget*>(Aufgabe)));
    static_cast<QWidget*>(F->FormMETARImport)
        ->findChild<QLineEdit*>(QStringLiteral("AdvMaskEditMetar"))
        ->setText(QStringLiteral("EDDF 151220Z 27010KT 8000 FEW030 15/10 Q1008"));
    auto* Ziel = F->findChild<QAbstractButton*>(Knopf);
    QVERIFY(Ziel != nullptr);
    QVERIFY(FokusSetzen(Ziel));
    const QString Zeile = F->AdvMaskEditMetar->text();

    // The key as the window system delivers it held down: the first press,
    // repeated releases and presses, the last release, each to the control
    // that has the focus at that moment, in a dialog once one is open.
    bool Gehalten = true;
    const auto Loslassen = [&Gehalten](QWidget* Empfaenger) {
        for (int i = 0; i < 3; ++i) {
            QKeyEvent Los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(Empfaenger, &Los);
            QKeyEvent Druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(Empfaenger, &Druck);
        }
        Gehalten = false;
        QKeyEvent Los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(Empfaenger, &Los);
    };
    int Dialoge = 0;
    bool OffenNachDemLoslassen = false;
    ModalBeantworten Antwort([&](QWidget* Offen) {
        ++Dialoge;
        if (Gehalten) {
            Loslassen(Offen->focusWidget());
        }
        OffenNachDemLoslassen = Offen->isVisible();
        if (OffenNachDemLoslassen) {
            QTest::keyClick(Offen->focusWidget(), Qt::Key_Escape);
        }
    });
    QKeyEvent Druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(Ziel, &Druck);
    if (Gehalten) {
        Loslassen(QApplication::focusWidget());
    }
    QVERIFY(!Antwort.ErzwungenGeschlossen());
    QCOMPARE(Dialoge, 1);
    QCOMPARE(F->AdvMaskEditMetar->text(), Zeile);
    QVERIFY(OffenNachDemLoslassen);
}

void TestHauptfenster::wechselSetztNichtsZurueck() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(FokusSetzen(F->AdvEditConvMeter));
    F->AdvEditConvMeter->selectAll();
    Tippen(QStringLiteral("12"));
    const QString Yards = F->AdvEditConvYard->text();
    QVERIFY(Yards != QStringLiteral("0"));

    QTest::mouseClick(F->W7TaskItemBeaufort, Qt::LeftButton);
    QTest::mouseClick(F->W7TaskItemUnitConversion, Qt::LeftButton);
    QCOMPARE(F->AdvEditConvMeter->text(), QStringLiteral("12"));
    QCOMPARE(F->AdvEditConvYard->text(), Yards);
}

void TestHauptfenster::hinweisAlsTooltipUndInStatuszeile() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QTest::mouseClick(F->W7TaskItemCourseDistance, Qt::LeftButton);

    // The mouse moves onto a field with a hint, then onto a task item
    // without one.
    QTest::mouseMove(F->AdvMaskEditLatitudeP2CD, F->AdvMaskEditLatitudeP2CD->rect().center());
    QTRY_COMPARE(F->AdvOfficeStatusBarPanel1->text(), QStringLiteral("Enter latitude of position 2"));
    QCOMPARE(F->AdvMaskEditLatitudeP2CD->toolTip(), QStringLiteral("Enter latitude of position 2"));

    QTest::mouseMove(F->AdvOfficeRadioButtonSphericalCD, F->AdvOfficeRadioButtonSphericalCD->rect().center());
    QTRY_COMPARE(F->AdvOfficeStatusBarPanel1->text(),
                 QStringLiteral("Spherical earth model for calculation"));

    QTest::mouseMove(F->W7TaskItemMETAR, F->W7TaskItemMETAR->rect().center());
    QTRY_VERIFY(F->AdvOfficeStatusBarPanel1->text().isEmpty());
    QVERIFY(F->AktuellerHinweis().isEmpty());

    // A message stays until the mouse moves onto another control.
    F->MeldungStatusZeile(QStringLiteral("message"));
    QCOMPARE(F->AdvOfficeStatusBarPanel1->text(), QStringLiteral("message"));
    QTest::mouseMove(F->AdvGlowButtonLatitudeP1CD, F->AdvGlowButtonLatitudeP1CD->rect().center());
    QTRY_COMPARE(F->AdvOfficeStatusBarPanel1->text(), QStringLiteral("Change hemisphere"));

    // Moving onto another control with the same hint is no change of the
    // hint: a message shown meanwhile stays.
    // The pointer is over the second button once it has entered it; the
    // hint is looked at in a queued call, which the posted events run.
    F->MeldungStatusZeile(QStringLiteral("message"));
    QTest::mouseMove(F->AdvGlowButtonLatitudeP2CD, F->AdvGlowButtonLatitudeP2CD->rect().center());
    QTRY_VERIFY(F->AdvGlowButtonLatitudeP2CD->underMouse());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(F->AdvOfficeStatusBarPanel1->text(), QStringLiteral("message"));
    QTest::mouseMove(F->AdvMaskEditLongitudeP2CD, F->AdvMaskEditLongitudeP2CD->rect().center());
    QTRY_COMPARE(F->AdvOfficeStatusBarPanel1->text(), QStringLiteral("Enter longitude of position 2"));
}

// A name given to a second control, and a second caption beside a field,
// change nothing: the hint goes to the control that had the name first, and
// the field's accessible name comes from its first caption; a caption in
// another box naming the field as its buddy is no caption of it.
void TestHauptfenster::ersterNameUndErsteBeschriftungGelten() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QLineEdit* Feld = F->AdvEditConvKTS;
    const QString Hinweis = Feld->toolTip();
    QVERIFY(!Hinweis.isEmpty());
    QCOMPARE(Feld->accessibleName(), QStringLiteral("Speed, kts"));

    auto* Zweites = new QLineEdit(F->AdvGroupBoxConvWeight);
    Zweites->setObjectName(Feld->objectName());
    auto* Fremde = new QLabel(QStringLiteral("Elsewhere [mph]"), F->AdvPanelConversions);
    Fremde->setBuddy(Feld);
    auto* Spaetere = new QLabel(QStringLiteral("Later [mph]"), Feld->parentWidget());
    Spaetere->setBuddy(Feld);
    Feld->setToolTip(QString());
    F->HilfetexteSetzen(F->IniDaten.SprachID);
    F->ZugaenglichkeitSetzen();
    QCOMPARE(Feld->toolTip(), Hinweis);
    QVERIFY(Zweites->toolTip().isEmpty());
    QCOMPARE(Feld->accessibleName(), QStringLiteral("Speed, kts"));
    QVERIFY(Zweites->accessibleName().isEmpty());
}

void TestHauptfenster::jedesSteuerelementTraegtSeinenHinweis() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    int Vorhanden = 0;
    for (const THilfetextZuordnung& Zuordnung : HilfetextZuordnungen) {
        const QString Name = QString::fromLatin1(Zuordnung.Steuerelement);
        auto* Steuerelement = F->findChild<QWidget*>(Name);
        QVERIFY2(Steuerelement != nullptr, qPrintable(Name + QStringLiteral(" is missing")));
        QCOMPARE(Steuerelement->toolTip(), QString::fromStdString(Hilfetexte[1][Zuordnung.Eintrag]));
        ++Vorhanden;
    }
    QVERIFY(Vorhanden > 0);
    // Containers carry no hint of their own.
    for (QWidget* OhneHinweis :
         {static_cast<QWidget*>(F->AdvPanelConversions), static_cast<QWidget*>(F->W7TaskItemBeaufort),
          static_cast<QWidget*>(F->AdvGlowButtonAbout)}) {
        QVERIFY(OhneHinweis->toolTip().isEmpty());
    }
}

void TestHauptfenster::meldungStatusZeileBeruehrtPanel0Nicht() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    F->MeldungStatusZeile(QStringLiteral("Please enter a valid air pressure!"));
    QCOMPARE(F->AdvOfficeStatusBarPanel1->text(), QStringLiteral("Please enter a valid air pressure!"));
    QCOMPARE(F->AdvOfficeStatusBarPanel0->text(), QStringLiteral("Not for real navigation!"));
    F->MeldungStatusZeile(QString());
    QVERIFY(F->AdvOfficeStatusBarPanel1->text().isEmpty());
}

void TestHauptfenster::schliessenSchreibtPositionUndNaechsterStartLiestSie() {
    Testumgebung Umgebung;
    {
        auto F = FensterZeigen();
        F->move(120, 80);
        QTRY_COMPARE(F->pos(), QPoint(120, 80));
        QVERIFY(F->close());
        QVERIFY(Umgebung.Fehlerboxen.isEmpty());
    }
    const QByteArray Inhalt = IniLesen(Umgebung.IniPfad());
    QVERIFY(Inhalt.contains("[GUI]"));
    QVERIFY(Inhalt.contains("Left=120"));
    QVERIFY(Inhalt.contains("Top=80"));
    QVERIFY(Inhalt.contains("Style=2"));

    auto Zweiter = FensterZeigen();
    QCOMPARE(Zweiter->pos(), QPoint(120, 80));
    QCOMPARE(Zweiter->IniDaten.Left, 120);
    QCOMPARE(Zweiter->IniDaten.Top, 80);
}

void TestHauptfenster::schliessenBehaeltFremdeZeilen() {
    Testumgebung Umgebung;
    IniSchreiben(Umgebung.IniPfad(),
                 "; my notes\r\n[Other]\r\nKey=Value\r\n\r\n[GUI]\r\nTop=70\r\nStyle=258\r\n");
    {
        auto F = FensterZeigen();
        QCOMPARE(F->pos(), QPoint(50, 70));
        QCOMPARE(int(F->IniDaten.GUIStyle), 2);
        QVERIFY(F->close());
    }
    const QByteArray Inhalt = IniLesen(Umgebung.IniPfad());
    QVERIFY(Inhalt.startsWith("; my notes\r\n[Other]\r\nKey=Value\r\n\r\n[GUI]\r\n"));
    QVERIFY(Inhalt.contains("Top=70"));
    QVERIFY(Inhalt.contains("Left=50"));
    QVERIFY(Inhalt.contains("Style=2"));
}

void TestHauptfenster::unschreibbareEinstellungenSchliessenTrotzdem() {
    Testumgebung Umgebung;
    // A directory in place of the settings file cannot be replaced by a file,
    // whoever runs the test.
    QVERIFY(QDir(Umgebung.Verzeichnis()).mkpath(QStringLiteral("QuillonStart.ini/inside")));
    auto F = FensterZeigen();
    QVERIFY(F->close());
    QCOMPARE(Umgebung.Fehlerboxen.size(), 1);
    QVERIFY2(Umgebung.Fehlerboxen.first().contains(QStringLiteral("QuillonStart.ini")),
             qPrintable(Umgebung.Fehlerboxen.first()));
    QVERIFY(!F->isVisible());
}

void TestHauptfenster::fehlerboxNenntDenPfadWieEr_data() {
    QTest::addColumn<QString>("Ordner");
    QTest::newRow("plain") << QStringLiteral("Einstellungen");
    QTest::newRow("a bold tag") << QStringLiteral("<b>fett</b>");
    QTest::newRow("a line break tag") << QStringLiteral("a<br>b");
    QTest::newRow("an entity") << QStringLiteral("&lt;x&gt;");
}

// The error box of a settings file that cannot be written names the file as
// it is: a folder whose name looks like markup is shown as written, not as
// formatted text that names another path. Read from the box's text as a
// screen reader reads it, which is the text drawn.
void TestHauptfenster::fehlerboxNenntDenPfadWieEr() {
    QFETCH(QString, Ordner);
    Testumgebung Umgebung;
    const QString Pfad = QDir(Umgebung.Verzeichnis()).filePath(Ordner);
    QVERIFY(QDir().mkpath(Pfad + QStringLiteral("/QuillonStart.ini/inside")));
    QVERIFY(QDir::setCurrent(Pfad));
    auto F = FensterZeigen();
    // The box itself, not the test environment's stand-in.
    Plattform::FehlerboxErsetzen({});
    QString Gezeigt;
    ModalBeantworten Antwort([&Gezeigt](QWidget* Dialog) {
        auto* Box = qobject_cast<QMessageBox*>(Dialog);
        QVERIFY(Box != nullptr);
        auto* Text = Box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(Text != nullptr);
        Gezeigt = QAccessible::queryAccessibleInterface(Text)->text(QAccessible::Name);
        QTest::keyClick(Box, Qt::Key_Return);
    });
    QVERIFY(F->close());
    QVERIFY(Antwort.Beantwortet());
    QVERIFY(!Antwort.ErzwungenGeschlossen());
    QCOMPARE(Gezeigt, QStringLiteral("Unable to write to ") +
                          QDir::current().absoluteFilePath(QStringLiteral("QuillonStart.ini")));
    QVERIFY(!F->isVisible());
}

// Started from a working directory that no longer exists, the program opens
// with the default settings; closing it reports the settings it could not
// write and still closes.
void TestHauptfenster::startAusGeloeschtemArbeitsverzeichnis() {
    Testumgebung Umgebung;
    const QString Weg = QDir(Umgebung.Verzeichnis()).filePath(QStringLiteral("weg"));
    QVERIFY(QDir().mkpath(Weg));
    QVERIFY(QDir::setCurrent(Weg));
    QVERIFY(QDir(Weg).removeRecursively());
    auto F = FensterZeigen();
    QCOMPARE(F->IniDaten.Left, 50);
    QCOMPARE(F->IniDaten.Top, 50);
    QCOMPARE(int(F->IniDaten.GUIStyle), 2);
    QVERIFY(F->close());
    QCOMPARE(Umgebung.Fehlerboxen.size(), 1);
    QVERIFY2(Umgebung.Fehlerboxen.first().contains(QStringLiteral("QuillonStart.ini")),
             qPrintable(Umgebung.Fehlerboxen.first()));
    QVERIFY(!F->isVisible());
    QVERIFY(!QFile::exists(QDir(Weg).filePath(QStringLiteral("QuillonStart.ini"))));
}

void TestHauptfenster::positionAufKeinemBildschirmWirdZurueckgesetzt_data() {
    // Positions relative to the primary screen's top left corner, or taken as
    // they stand where the row says so.
    QTest::addColumn<qint64>("Links");
    QTest::addColumn<qint64>("Oben");
    QTest::addColumn<bool>("Absolut");
    QTest::addColumn<bool>("Behalten");
    const QRect B = QGuiApplication::primaryScreen()->geometry();
    const qint64 Breite = B.width();
    const qint64 Hoehe = B.height();
    qint64 Fensterbreite = 0;
    {
        Testumgebung Umgebung;
        Fensterbreite = TFormBasis().width();
    }
    const qint64 Gross = std::numeric_limits<qint32>::max();
    const qint64 Klein = std::numeric_limits<qint32>::min();
    QTest::newRow("on the screen") << qint64(10) << qint64(20) << false << true;
    QTest::newRow("far off") << qint64(-20000) << qint64(-20000) << false << false;
    QTest::newRow("100 pixels of the title bar at the right") << Breite - 100 << qint64(20) << false << true;
    QTest::newRow("100 pixels of the title bar at the left")
        << 100 - Fensterbreite << qint64(20) << false << true;
    QTest::newRow("one pixel at the bottom right") << Breite - 1 << Hoehe - 1 << false << false;
    QTest::newRow("five pixels of the title bar at the bottom") << qint64(10) << Hoehe - 5 << false << false;
    QTest::newRow("left near the 32-bit limit") << Gross - 647 << qint64(100) << true << false;
    QTest::newRow("top near the 32-bit limit") << qint64(100) << Gross - 7 << true << false;
    QTest::newRow("top at the 32-bit minimum") << qint64(100) << Klein << true << false;
    QTest::newRow("both at the limits") << Gross << Klein << true << false;
    // The default position itself, read as it stands: on a desktop whose
    // screens leave its origin uncovered it shows nothing either.
    QTest::newRow("50, 50 of the desktop")
        << qint64(50) << qint64(50) << true << (B.contains(QPoint(50, 50)) && B.contains(QPoint(90, 60)));
}

// A stored position is applied when enough of the title bar shows on a
// screen to grab it; otherwise, and for positions whose title bar would run
// past the 32-bit range, the window opens at the default position, 50, 50
// from the primary screen's corner, which is also what the next close
// stores. ctest runs this once more on a desktop whose only screen lies
// right of its origin (gui/support/BildschirmRechts.json).
void TestHauptfenster::positionAufKeinemBildschirmWirdZurueckgesetzt() {
    QFETCH(qint64, Links);
    QFETCH(qint64, Oben);
    QFETCH(bool, Absolut);
    QFETCH(bool, Behalten);
    Testumgebung Umgebung;
    const QPoint Ecke = Absolut ? QPoint() : QGuiApplication::primaryScreen()->geometry().topLeft();
    const qint64 X = Links + Ecke.x();
    const qint64 Y = Oben + Ecke.y();
    IniSchreiben(Umgebung.IniPfad(), QStringLiteral("[GUI]\nLeft=%1\nTop=%2\n").arg(X).arg(Y).toLatin1());
    auto F = FensterZeigen();
    const QPoint Standard = QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(50, 50);
    const QPoint Erwartet = Behalten ? QPoint(int(X), int(Y)) : Standard;
    QCOMPARE(QPoint(F->IniDaten.Left, F->IniDaten.Top), Erwartet);
    QCOMPARE(F->pos(), Erwartet);
    QVERIFY(F->close());
    QVERIFY(IniLesen(Umgebung.IniPfad()).contains(QStringLiteral("Left=%1").arg(Erwartet.x()).toLatin1()));
}

void TestHauptfenster::stilDerCaptions() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QList<CaptionPanel*> Panels = Rechnerpanels(*F);
    Panels.append(F->AdvPanelCalculators);
    for (CaptionPanel* Panel : Panels) {
        QVERIFY(Panel->captionFont().bold());
        QCOMPARE(Panel->captionFont().pointSize(), 12);
        QCOMPARE(Panel->captionHeight(), 30);
        QCOMPARE(Panel->raisedBevel(), Panel != F->AdvPanelBeaufort);
        QCOMPARE(Panel->captionColor(), QApplication::palette().color(QPalette::Link));
    }
}

// Every edit field, of the window and of the import dialog, lays its text out
// without the shaper, and still draws it in the window's family and size,
// bold where its group or its row is bold.
void TestHauptfenster::feldtexteOhneShaping() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    TFormMETARImport Import(F.get());
    QList<QLineEdit*> Felder = F->findChildren<QLineEdit*>();
    Felder.append(Import.AdvMaskEditMetar);
    QVERIFY(Felder.contains(F->AdvMaskEditMetar));
    for (QLineEdit* Feld : Felder) {
        const QFont Schrift = Feld->font();
        QVERIFY2(Schrift.styleStrategy() & QFont::PreferNoShaping, qPrintable(Feld->objectName()));
        QCOMPARE(Schrift.family(), F->font().family());
        QCOMPARE(Schrift.pixelSize(), F->font().pixelSize());
    }
    QVERIFY(F->AdvEditCourseCD->font().bold());
    QVERIFY(F->AdvMaskEditICAO->font().bold());
    QVERIFY(F->AdvMaskEditObserved->font().bold());
    QVERIFY(!F->AdvMaskEditWindDirection->font().bold());
    QVERIFY(!F->AdvEditConvKilometer->font().bold());
}

// Only the layout strategy is the field's own: a new font of its group
// reaches it, and the strategy stays.
void TestHauptfenster::feldschriftFolgtDerGruppe() {
    QWidget Gruppe;
    QFont Klein(QStringLiteral("DejaVu Sans"));
    Klein.setPixelSize(11);
    Gruppe.setFont(Klein);
    const QList<QLineEdit*> Felder = {new CharsetEdit(&Gruppe), new TemplateEdit(&Gruppe)};
    QFont Gross(QStringLiteral("DejaVu Serif"));
    Gross.setPixelSize(20);
    Gross.setBold(true);
    Gruppe.setFont(Gross);
    for (QLineEdit* Feld : Felder) {
        QCOMPARE(Feld->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(Feld->font().pixelSize(), 20);
        QVERIFY(Feld->font().bold());
        QVERIFY(Feld->font().styleStrategy() & QFont::PreferNoShaping);
    }
}

void TestHauptfenster::schriftenMitShaping_data() {
    QTest::addColumn<QString>("Text");
    QTest::addColumn<bool>("Geformt");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("number") << QStringLiteral("-1,234.5678901234e-12") << false;
    QTest::newRow("coordinate") << QStringLiteral("052\u00b0 21' 45.12345\"") << false;
    QTest::newRow("narrow no-break space") << QStringLiteral("1\u202f234,5") << false;
    QTest::newRow("METAR") << QStringLiteral("EDDF 151220Z 27010KT 9999 BKN030 15/09 Q1013") << false;
    QTest::newRow("Latin accents") << QStringLiteral("\u00c5ngstr\u00f6m \u0141\u00f3d\u017a") << false;
    QTest::newRow("Arabic") << QStringLiteral("\u0633\u0644\u0627\u0645") << true;
    QTest::newRow("Arabic decimal separator") << QStringLiteral("1\u066b5") << true;
    QTest::newRow("Devanagari digits") << QStringLiteral("\u0967\u0968") << true;
    QTest::newRow("combining accent") << QStringLiteral("e\u0301") << true;
    QTest::newRow("emoji") << QStringLiteral("12 \U0001F600") << true;
    QTest::newRow("flag") << QStringLiteral("EDDF \U0001F1E9\U0001F1EA") << true;
    QTest::newRow("skin tone") << QStringLiteral("OK \U0001F44D\U0001F3FD") << true;
    QTest::newRow("Old Italic, outside the BMP") << QStringLiteral("\U00010300") << true;
    QTest::newRow("lone surrogate") << QString(QChar(0xd800)) << true;
}

// Which texts need the shaper: Latin, digits and signs do not.
void TestHauptfenster::schriftenMitShaping() {
    QFETCH(QString, Text);
    QFETCH(bool, Geformt);
    QCOMPARE(needsShaping(Text), Geformt);
}

// Arabic pasted into a field is drawn joined, exactly as a field with the
// shaper draws it, and the field keeps its weight; Latin text afterwards
// goes without the shaper again.
void TestHauptfenster::fremdeSchriftWirdGeformt() {
    QWidget Fenster;
    Fenster.resize(320, 100);
    QFont Schrift(QStringLiteral("DejaVu Sans"));
    Schrift.setPixelSize(14);
    Fenster.setFont(Schrift);
    // Bold as the field's own, as the METAR panel sets it.
    auto* Feld = new QLineEdit(&Fenster);
    Feld->setGeometry(0, 0, 300, 24);
    setUnshapedText(Feld);
    QFont Fett = Feld->font();
    Fett.setBold(true);
    Feld->setFont(Fett);
    auto* Vergleich = new QLineEdit(&Fenster);
    Vergleich->setGeometry(0, 30, 300, 24);
    Fett.setStyleStrategy(QFont::PreferDefault);
    Vergleich->setFont(Fett);
    auto* Anderswo = new QLineEdit(&Fenster);
    Anderswo->setGeometry(0, 60, 300, 24);
    Fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&Fenster));

    const QString Arabisch = QStringLiteral("\u0633\u0644\u0627\u0645 \u0639\u0644\u064a\u0643\u0645");
    Feld->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([Feld] { return Feld->hasFocus(); }));
    QApplication::clipboard()->setText(Arabisch);
    QTest::keyClick(Feld, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Feld->text(), Arabisch);
    QVERIFY(!(Feld->font().styleStrategy() & QFont::PreferNoShaping));
    QVERIFY(Feld->font().bold());
    Vergleich->setText(Arabisch);
    Anderswo->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([Anderswo] { return Anderswo->hasFocus(); }));
    Feld->setCursorPosition(0);
    Vergleich->setCursorPosition(0);
    QCOMPARE(Feld->grab().toImage(), Vergleich->grab().toImage());

    Feld->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([Feld] { return Feld->hasFocus(); }));
    QTest::keyClick(Feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Feld, QStringLiteral("EDDF"));
    QCOMPARE(Feld->text(), QStringLiteral("EDDF"));
    QVERIFY(Feld->font().styleStrategy() & QFont::PreferNoShaping);
    QVERIFY(Feld->font().bold());
    QCOMPARE(Feld->font().pixelSize(), 14);
}

void TestHauptfenster::vorschautextWirdGeformt_data() {
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Vorschau");
    QTest::addColumn<bool>("Geformt");
    const QString Arabisch = QStringLiteral("\u0633\u0644\u0627\u0645");
    QTest::newRow("Arabic") << QString() << Arabisch << true;
    QTest::newRow("Arabic after a code") << QStringLiteral("EDDF ") << Arabisch << true;
    QTest::newRow("combining accent") << QStringLiteral("12 ") << QStringLiteral("e\u0301") << true;
    QTest::newRow("Latin") << QStringLiteral("EDDF ") << QStringLiteral("AVWA") << false;
}

// Text an input method is still composing is drawn as a field with the
// shaper draws it; when the composition ends, Latin text goes without the
// shaper again.
void TestHauptfenster::vorschautextWirdGeformt() {
    QFETCH(QString, Text);
    QFETCH(QString, Vorschau);
    QFETCH(bool, Geformt);
    const int Blinken = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    QWidget Fenster;
    Fenster.resize(320, 70);
    QFont Schrift(QStringLiteral("DejaVu Sans"));
    Schrift.setPixelSize(14);
    Fenster.setFont(Schrift);
    auto* Feld = new QLineEdit(&Fenster);
    setUnshapedText(Feld);
    // Drawn the way the field should draw: with the shaper or without.
    auto* Vergleich = new QLineEdit(&Fenster);
    QFont Erwartet;
    Erwartet.setStyleStrategy(Geformt ? QFont::PreferDefault : QFont::PreferNoShaping);
    Vergleich->setFont(Erwartet);
    Fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&Fenster));
    QImage Bilder[2];
    int i = 0;
    for (QLineEdit* Eingabe : {Feld, Vergleich}) {
        Eingabe->setGeometry(0, 35 * i, 300, 24);
        Eingabe->setText(Text);
        // Not by Tab, which would select the text for the composition to replace.
        Eingabe->setFocus(Qt::OtherFocusReason);
        QVERIFY(QTest::qWaitFor([Eingabe] { return Eingabe->hasFocus(); }));
        QInputMethodEvent Komposition(Vorschau, {});
        QApplication::sendEvent(Eingabe, &Komposition);
        Bilder[i++] = Eingabe->grab().toImage();
    }
    QApplication::setCursorFlashTime(Blinken);
    QCOMPARE(Bilder[0], Bilder[1]);

    Feld->setFocus(Qt::OtherFocusReason);
    QVERIFY(QTest::qWaitFor([Feld] { return Feld->hasFocus(); }));
    QInputMethodEvent Ende;
    Ende.setCommitString(QString());
    QApplication::sendEvent(Feld, &Ende);
    QCOMPARE(Feld->text(), Text);
    QVERIFY(Feld->font().styleStrategy() & QFont::PreferNoShaping);
}

void TestHauptfenster::taskItemTexteNichtAbgeschnitten_data() {
    QTest::addColumn<QString>("Familie");
    QTest::newRow("Tahoma") << "Tahoma";
    QTest::newRow("DejaVu Sans") << "DejaVu Sans";
}

// The caption line and the wrapped description of every task item fit into
// its tile in both fonts the program may run with.
void TestHauptfenster::taskItemTexteNichtAbgeschnitten() {
    QFETCH(QString, Familie);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QFont Caption(Familie);
    Caption.setPixelSize(16);
    // Without the family the font engine measures a stand-in, which the
    // other row measures already.
    if (QFontInfo(Caption).family() != Familie) {
        QSKIP("font not installed");
    }
    QFont Beschreibung(Familie);
    Beschreibung.setPixelSize(12);
    const QFontMetrics CaptionMass(Caption);
    const QFontMetrics BeschreibungMass(Beschreibung);
    const QList<TaskItem*> Items = F->AdvPanelCalculators->findChildren<TaskItem*>();
    QCOMPARE(Items.size(), 6);
    for (TaskItem* Item : Items) {
        const int Innen = Item->width() - 12;
        QVERIFY2(CaptionMass.horizontalAdvance(Item->caption()) <= Innen, qPrintable(Item->caption()));
        const int Hoehe =
            CaptionMass.height() + 3 +
            BeschreibungMass.boundingRect(QRect(0, 0, Innen, 1000), Qt::TextWordWrap, Item->description())
                .height();
        QVERIFY2(Hoehe <= Item->height() - 6, qPrintable(Item->caption()));
    }
}

void TestHauptfenster::taskItemZeilenabstand_data() {
    taskItemTexteNichtAbgeschnitten_data();
}

// The description lines of a task item stand the font's line spacing apart,
// so descenders and commas keep clear of the next line, and all of them
// stay inside the tile.
void TestHauptfenster::taskItemZeilenabstand() {
    QFETCH(QString, Familie);
    Testumgebung Umgebung;
    if (QFontInfo(QFont(Familie)).family() != Familie) {
        QSKIP("font not installed");
    }
    auto F = FensterZeigen();
    int Mehrzeilig = 0;
    for (TaskItem* Item : F->AdvPanelCalculators->findChildren<TaskItem*>()) {
        QFont Schrift(Familie);
        Schrift.setPixelSize(12);
        Item->setDescriptionFont(Schrift, Qt::black);
        const QFontMetricsF Mass(Schrift);
        const QVector<QRectF> Zeilen = Item->descriptionLines();
        QVERIFY(!Zeilen.isEmpty());
        for (int i = 1; i < Zeilen.size(); ++i) {
            QVERIFY2(Zeilen[i].top() - Zeilen[i - 1].top() >= Mass.lineSpacing(), qPrintable(Item->caption()));
            QVERIFY2(Zeilen[i].top() >= Zeilen[i - 1].bottom(), qPrintable(Item->caption()));
        }
        QVERIFY2(Zeilen.last().bottom() <= Item->height(), qPrintable(Item->caption()));
        Mehrzeilig += Zeilen.size() > 1 ? 1 : 0;
    }
    QVERIFY(Mehrzeilig >= 3);
}

QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
