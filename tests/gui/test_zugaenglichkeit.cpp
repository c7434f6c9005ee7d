// What assistive tools (screen readers) learn of the main window and its
// dialogs, read the way they read it: through the accessibility tree. Every
// control a reader lands on has a name; a field's name is the caption and the
// unit the window shows beside it, and follows a unit switch; a hint is the
// control's description; a task item is a page tab that controls its panel
// and announces the panel it brings forward.
//
// The offscreen platform has no assistive tool listening, and Qt 6.4 hands
// its own events (a changed name, a shown widget) to nobody then, not even to
// an installed update handler: the names are therefore checked as a tool
// would query them, and the task items' announcements, which the window
// sends through Plattform, are heard by replacing that routine.

#include "support/Modal.h"
#include "support/Testumgebung.h"
#include "support/Vorlesen.h"

#include "definitions/TextDefinitionen.h"
#include "dialogs/METARImport.h"
#include "shell/Plattform.h"
#include "shell/Quillon.h"
#include "shell/widgets/ColumnComboBox.h"
#include "shell/widgets/OfficePager.h"
#include "shell/widgets/TemplateEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

namespace {

// The walk of a list, beside the overloads of this file.
using ::Zellen;

QAccessibleInterface* Schnittstelle(QObject* Objekt) {
    return QAccessible::queryAccessibleInterface(Objekt);
}

QString Name(QObject* Objekt) {
    QAccessibleInterface* I = Schnittstelle(Objekt);
    return I != nullptr ? I->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QString Beschreibung(QObject* Objekt) {
    QAccessibleInterface* I = Schnittstelle(Objekt);
    return I != nullptr ? I->text(QAccessible::Description) : QStringLiteral("<no interface>");
}

// The part of the tree a reader can reach: interfaces not invisible, from
// Wurzel down.
void Sammeln(QAccessibleInterface* Wurzel, QList<QAccessibleInterface*>& Gefunden) {
    if (Wurzel == nullptr || !Wurzel->isValid() || Wurzel->state().invisible) {
        return;
    }
    Gefunden << Wurzel;
    for (int i = 0; i < Wurzel->childCount(); ++i) {
        Sammeln(Wurzel->child(i), Gefunden);
    }
}

QList<QAccessibleInterface*> Sichtbar(QWidget* Wurzel) {
    QList<QAccessibleInterface*> Gefunden;
    Sammeln(Schnittstelle(Wurzel), Gefunden);
    return Gefunden;
}

// Controls a reader lands on: each must say what it is.
bool Bedienelement(QAccessible::Role Rolle) {
    switch (Rolle) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Table:
    case QAccessible::Slider:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::PushButton: // the same value as QAccessible::Button
    case QAccessible::ButtonMenu:
    case QAccessible::PageTab:
    // the open list of a combo box, which has the focus
    case QAccessible::List:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

// Fields: the controls whose name is made of caption and unit.
bool Feld(QAccessible::Role Rolle) {
    return Rolle == QAccessible::EditableText || Rolle == QAccessible::ComboBox ||
           Rolle == QAccessible::Table;
}

QString Objektname(QAccessibleInterface* I) {
    return I->object() != nullptr ? I->object()->objectName() : I->text(QAccessible::Name);
}

// The label beside a field that names it (its buddy), as the window shows it.
QLabel* SichtbareBeschriftung(QWidget* Feld) {
    if (Feld->parentWidget() == nullptr) {
        return nullptr;
    }
    for (QLabel* Label : Feld->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (Label->buddy() == Feld && Label->isVisible()) {
            return Label;
        }
    }
    return nullptr;
}

// A caption's unit is what stands in its square brackets: "Alt. [ft]".
const QRegularExpression CaptionMitEinheit(QStringLiteral(R"(^(.*\S)\s*\[(.+)\]$)"));

// The rows of a combo box as it holds them.
QStringList Zellen(const ColumnComboBox* Combo) {
    QStringList Texte;
    for (int Zeile = 0; Zeile < Combo->count(); ++Zeile) {
        Texte << Combo->codeAt(Zeile) << Combo->textAt(Zeile);
    }
    return Texte;
}

// The METAR combo boxes of the combo box tests: the two of the second cloud
// layer, which have no caption beside them, and one that has. The row name
// is the name a reader hears.
void Comboboxzeilen() {
    QTest::addColumn<QString>("Steuerelement");
    QTest::addColumn<bool>("Beschriftet");
    QTest::newRow("Cloud Code, second layer") << "ColumnComboBoxMetarCloudCode2" << false;
    QTest::newRow("Type, second layer") << "ColumnComboBoxMetarCloudType2" << false;
    QTest::newRow("Cloud Code, first layer") << "ColumnComboBoxMetarCloudCode1" << true;
}

// What the window announces, heard through Plattform.
struct TAnsage {
    QPointer<QObject> Objekt;
    QAccessible::Event Typ;
    bool Ausgewaehlt; // the selected state is among the changed states
};

class TZuhoerer {
public:
    TZuhoerer() {
        Plattform::ZugaenglichkeitsereignisErsetzen([this](QAccessibleEvent& Ereignis) {
            bool Ausgewaehlt = false;
            if (Ereignis.type() == QAccessible::StateChanged) {
                Ausgewaehlt = static_cast<QAccessibleStateChangeEvent&>(Ereignis).changedStates().selected;
            }
            Gehoert.append({Ereignis.object(), Ereignis.type(), Ausgewaehlt});
        });
    }
    ~TZuhoerer() { Plattform::ZugaenglichkeitsereignisErsetzen({}); }
    TZuhoerer(const TZuhoerer&) = delete;
    TZuhoerer& operator=(const TZuhoerer&) = delete;

    QList<TAnsage> Gehoert;
};

// The rows of the panel tests: each panel through its task item (index in
// TFormBasis::Aufgaben), the METAR panel on both of its pages.
void Panelzeilen() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<int>("Seite");
    QTest::newRow("Unit Conversion") << 0 << 0;
    QTest::newRow("Course and Distance") << 1 << 0;
    QTest::newRow("Latitude and Longitude") << 2 << 0;
    QTest::newRow("Dead Reckoning") << 3 << 0;
    QTest::newRow("METAR General Data") << 4 << 0;
    QTest::newRow("METAR Additional Aspects") << 4 << 1;
    QTest::newRow("Beaufort Scala") << 5 << 0;
}

// Brings the panel of the row forward by a click on its task item, and the
// METAR page of the row by a click on its tab. Returns the panel.
CaptionPanel* PanelNachVorne(TFormBasis& F, int Aufgabe, int Seite) {
    const auto [Item, Panel] = F.Aufgaben()[static_cast<std::size_t>(Aufgabe)];
    Klicken(Item);
    if (Seite > 0) {
        QTabBar* Reiter = F.AdvOfficePagerMetar->tabBar();
        QTest::mouseClick(Reiter, Qt::LeftButton, {}, Reiter->tabRect(Seite).center());
    }
    return Panel;
}

// How a task item is activated: a click, Tab onto it, the press action of an
// assistive tool, Space or Return while it has the focus (its panel having
// been brought back by the tool's press action on another item).
enum class TWeg { Klick, Tabulator, Aktion, Leertaste, Eingabe };

// What the window shows: every field's text and name, every button's
// checked state and whether Tab stops on it. (The status line is left out:
// it shows the hint of the control under the mouse pointer.)
QStringList Anblick(const TFormBasis& F) {
    QStringList Zeilen;
    for (QLineEdit* Feld : F.findChildren<QLineEdit*>()) {
        Zeilen << Feld->objectName() + QLatin1Char('|') + Feld->text() + QLatin1Char('|') + Name(Feld);
    }
    for (QAbstractButton* Knopf : F.findChildren<QAbstractButton*>()) {
        Zeilen << Knopf->objectName() + QLatin1Char('|') + QString::number(Knopf->isChecked()) +
                      QLatin1Char('|') + QString::number((Knopf->focusPolicy() & Qt::TabFocus) != 0);
    }
    return Zeilen;
}

// A line edit of the main window by name (the METAR import dialog has a
// line of the same name as the METAR panel's result).
QLineEdit* Fensterfeld(TFormBasis& F, const QString& Name) {
    for (QLineEdit* Feld : F.findChildren<QLineEdit*>(Name)) {
        if (Feld->window() == &F) {
            return Feld;
        }
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(TWeg)

class TestZugaenglichkeit : public QObject {
    Q_OBJECT
private slots:
    void jedesBedienelementHatNamen_data() { Panelzeilen(); }
    void jedesBedienelementHatNamen();
    void feldnamenAusBeschriftungUndEinheit_data() { Panelzeilen(); }
    void feldnamenAusBeschriftungUndEinheit();
    void namen_data();
    void namen();
    void nameFolgtEinheit_data();
    void nameFolgtEinheit();
    void ergebnisnameMitHemisphaere_data();
    void ergebnisnameMitHemisphaere();
    void hinweisIstBeschreibung_data() { Panelzeilen(); }
    void hinweisIstBeschreibung();
    void jederHinweisDerTabelle();
    void taskItemKuendigtPanelAn_data();
    void taskItemKuendigtPanelAn();
    void taskItemDrueckenAusFeld_data();
    void taskItemDrueckenAusFeld();
    void taskItemFokusKehrtZurueck_data();
    void taskItemFokusKehrtZurueck();
    void dialogeBenannt_data();
    void dialogeBenannt();
    void comboboxName_data() { Comboboxzeilen(); }
    void comboboxName();
    void comboboxAufklappen_data() { Comboboxzeilen(); }
    void comboboxAufklappen();
    void comboboxListenBegehbar();
    void knopfAktionWieKlick_data();
    void knopfAktionWieKlick();
    void feldtextWieGetippt_data();
    void feldtextWieGetippt();
    void ergebnisfeldNurLesbar_data();
    void ergebnisfeldNurLesbar();
    void zeichensatzWieEingefuegt_data();
    void zeichensatzWieEingefuegt();
    void vorlagenfeldTeilweiseGeschrieben();
    void zeichenlageUndZeichenAmPunkt_data();
    void zeichenlageUndZeichenAmPunkt();
    void zeichenlageVorDemZeichnen();
    void zeichenlageVerdeckt();
    void feldzustandUndBeziehungen_data();
    void feldzustandUndBeziehungen();
    void statusleisteErreichbar_data();
    void statusleisteErreichbar();
    void comboboxZeileWaehlen_data();
    void comboboxZeileWaehlen();
};

// Walking the tree of the window with one panel in front: every control a
// reader reaches has a name, every visible control of the panel is reached,
// no two fields of the panel share a name, and the panel is named by its
// caption. The list a combo box opens, made only when it is first needed,
// is walked open: it and every control in it have a name, the list its
// box's.
void TestZugaenglichkeit::jedesBedienelementHatNamen() {
    QFETCH(int, Aufgabe);
    QFETCH(int, Seite);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    CaptionPanel* Panel = PanelNachVorne(*F, Aufgabe, Seite);

    const QList<QAccessibleInterface*> Baum = Sichtbar(F.get());
    QSet<QObject*> Erreicht;
    int Bedienelemente = 0;
    for (QAccessibleInterface* I : Baum) {
        Erreicht.insert(I->object());
        if (Bedienelement(I->role())) {
            ++Bedienelemente;
            QVERIFY2(!I->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(Objektname(I)));
        }
        // Radio buttons and check boxes are named by the text beside them.
        if (I->role() == QAccessible::RadioButton || I->role() == QAccessible::CheckBox) {
            auto* Knopf = qobject_cast<QAbstractButton*>(I->object());
            QVERIFY(Knopf != nullptr);
            QCOMPARE(I->text(QAccessible::Name), Knopf->text());
        }
    }
    // The six task items and the info button at least, besides the panel.
    QVERIFY(Bedienelemente > 7);

    QStringList Feldnamen;
    for (QWidget* W : Panel->findChildren<QWidget*>()) {
        const bool Steuerelement =
            qobject_cast<QLineEdit*>(W) != nullptr || qobject_cast<QComboBox*>(W) != nullptr ||
            qobject_cast<QAbstractButton*>(W) != nullptr || qobject_cast<QTableWidget*>(W) != nullptr;
        if (!Steuerelement || !W->isVisible()) {
            continue;
        }
        QVERIFY2(Erreicht.contains(W), qPrintable(W->objectName()));
        if (qobject_cast<QAbstractButton*>(W) == nullptr) {
            Feldnamen << Name(W);
        }
    }
    QVERIFY(!Feldnamen.isEmpty());
    for (const QString& N : Feldnamen) {
        QVERIFY2(Feldnamen.count(N) == 1, qPrintable(N));
    }

    QVERIFY(!Panel->caption().isEmpty());
    QCOMPARE(Name(Panel), Panel->caption());

    for (ColumnComboBox* Combo : Panel->findChildren<ColumnComboBox*>()) {
        if (!Combo->isVisible()) {
            continue;
        }
        Schnittstelle(Combo)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(Combo->isPopupVisible());
        QAccessibleInterface* Liste = Schnittstelle(Combo->builtListView());
        const QList<QAccessibleInterface*> Offen = Sichtbar(F.get());
        QVERIFY2(Offen.contains(Liste), qPrintable(Combo->objectName()));
        for (QAccessibleInterface* I : Offen) {
            if (Bedienelement(I->role())) {
                QVERIFY2(!I->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(Combo->objectName() + QLatin1Char('/') + Objektname(I)));
            }
        }
        QCOMPARE(Liste->text(QAccessible::Name), Name(Combo));
        Combo->hidePopup();
        QTRY_VERIFY(!Combo->isPopupVisible());
    }
}

// The names read against the window: a field with a caption beside it
// carries that caption and the unit in the caption's brackets; a combo box
// is also labelled by its caption through the label relation.
void TestZugaenglichkeit::feldnamenAusBeschriftungUndEinheit() {
    QFETCH(int, Aufgabe);
    QFETCH(int, Seite);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, Aufgabe, Seite);

    int Beschriftet = 0;
    for (QAccessibleInterface* I : Sichtbar(F.get())) {
        auto* W = qobject_cast<QWidget*>(I->object());
        if (W == nullptr || !Feld(I->role())) {
            continue;
        }
        QLabel* Label = SichtbareBeschriftung(W);
        if (Label == nullptr) {
            continue;
        }
        ++Beschriftet;
        const QString Gezeigt = Label->text();
        const QString Benannt = Name(W);
        const QRegularExpressionMatch Teile = CaptionMitEinheit.match(Gezeigt);
        if (Teile.hasMatch()) {
            QVERIFY2(Benannt.contains(Teile.captured(1)), qPrintable(Benannt + " / " + Gezeigt));
            QVERIFY2(Benannt.endsWith(QStringLiteral(", ") + Teile.captured(2)),
                     qPrintable(Benannt + " / " + Gezeigt));
        } else {
            QVERIFY2(Benannt.contains(Gezeigt), qPrintable(Benannt + " / " + Gezeigt));
        }
        if (I->role() == QAccessible::ComboBox) {
            bool Gefunden = false;
            for (const auto& [Andere, Beziehung] : I->relations(QAccessible::Label)) {
                Gefunden = Gefunden || Andere->object() == Label;
            }
            QVERIFY2(Gefunden, qPrintable(W->objectName()));
        }
    }
    // The Beaufort panel is one table without a caption beside it.
    QCOMPARE(Beschriftet > 0, Aufgabe != 5);
}

// A few names as a reader hears them, written out: a caption paired with the
// wrong field, a missing unit or a lost box title shows here.
void TestZugaenglichkeit::namen_data() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<QString>("Steuerelement");
    QTest::newRow("Speed, km/h") << 0 << "AdvEditConvKMperHour";
    QTest::newRow("Length, Feet") << 0 << "AdvEditConvFoot";
    QTest::newRow("Temperature, ° Celsius") << 0 << "AdvEditConvCelsius";
    QTest::newRow("Air Pressure, inHG") << 0 << "AdvEditConvinHG";
    QTest::newRow("Coordinate, Degree, degrees minutes seconds") << 0 << "AdvMaskEditConvCoorDegree";
    QTest::newRow("Coordinate, Degree, degrees decimal minutes") << 0 << "AdvMaskEditConvCoorDegDec";
    QTest::newRow("Position 2, Latitude, degrees minutes seconds") << 1 << "AdvMaskEditLatitudeP2CD";
    QTest::newRow("Position 1, Longitude, degrees minutes seconds") << 1 << "AdvMaskEditLongitudeP1CD";
    QTest::newRow("Course, °") << 1 << "AdvEditCourseCD";
    QTest::newRow("Distance, NM") << 1 << "AdvEditDistanceCD";
    QTest::newRow("Result, Longitude, degrees minutes seconds, W") << 2 << "AdvEditLongitudeLL";
    QTest::newRow("Position 1, Latitude, degrees minutes seconds") << 2 << "AdvMaskEditLatitudeP1LL";
    QTest::newRow("WS, ft/s") << 3 << "AdvEditDRWindspeedSmall";
    QTest::newRow("Alt., ft") << 3 << "AdvEditDRAltitude";
    QTest::newRow("HWC, Kts") << 3 << "AdvEditDRHWC";
    QTest::newRow("Bft") << 3 << "AdvEditDRBeaufort";
    QTest::newRow("Flight Time") << 3 << "AdvEditDRFlightTime";
    QTest::newRow("Units") << 3 << "AdvGroupBoxDROptionsUnits";
    QTest::newRow("Observed (DD HH:MM), UTC") << 4 << "AdvMaskEditObserved";
    QTest::newRow("Winddirection, to, °") << 4 << "AdvMaskEditWindVariationTo";
    QTest::newRow("Base, first layer, ft") << 4 << "AdvMaskEditCloudBase1";
    QTest::newRow("Base, second layer, ft") << 4 << "AdvMaskEditCloudBase2";
    QTest::newRow("Type, second layer") << 4 << "ColumnComboBoxMetarCloudType2";
    QTest::newRow("Air Pressure, hPa") << 4 << "AdvMaskEditAirPressure";
    QTest::newRow("Descriptor") << 4 << "ColumnComboBoxMetarDescriptor";
    QTest::newRow("METAR") << 4 << "AdvMaskEditMetar";
    QTest::newRow("Import") << 4 << "AdvGlowButtonImport";
    QTest::newRow("Beaufort Scala") << 5 << "AdvColumnGridBeaufortScala";
    QTest::newRow("Info") << 5 << "AdvGlowButtonAbout";
}

void TestZugaenglichkeit::namen() {
    QFETCH(int, Aufgabe);
    QFETCH(QString, Steuerelement);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, Aufgabe, 0);
    auto* W = F->findChild<QWidget*>(Steuerelement);
    QVERIFY(W != nullptr);
    QCOMPARE(Name(W), QString::fromUtf8(QTest::currentDataTag()));
}

// A unit switch retitles the captions, and the names with them; switching
// back restores both.
void TestZugaenglichkeit::nameFolgtEinheit_data() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<QString>("Umschalten");
    QTest::addColumn<QString>("Zurueck");
    QTest::addColumn<QString>("Steuerelement");
    QTest::addColumn<QString>("Vorher");
    QTest::addColumn<QString>("Nachher");
    QTest::newRow("dead reckoning altitude") << 3 << "AdvOfficeRadioButtonDRMetric"
                                             << "AdvOfficeRadioButtonDRImperial"
                                             << "AdvEditDRAltitude"
                                             << "Alt., ft"
                                             << "Alt., m";
    QTest::newRow("dead reckoning wind speed") << 3 << "AdvOfficeRadioButtonDRMetric"
                                               << "AdvOfficeRadioButtonDRImperial"
                                               << "AdvEditDRWindspeedLarge"
                                               << "WS, Kts"
                                               << "WS, km/h";
    QTest::newRow("dead reckoning ground speed") << 3 << "AdvOfficeRadioButtonDRMetric"
                                                 << "AdvOfficeRadioButtonDRImperial"
                                                 << "AdvEditDRGS"
                                                 << "GS, Kts"
                                                 << "GS, km/h";
    QTest::newRow("course and distance") << 1 << "AdvOfficeRadioButtonMetricCD"
                                         << "AdvOfficeRadioButtonImperialCD"
                                         << "AdvEditDistanceCD"
                                         << "Distance, NM"
                                         << "Distance, km";
    QTest::newRow("latitude and longitude") << 2 << "AdvOfficeRadioButtonMetricLL"
                                            << "AdvOfficeRadioButtonImperialLL"
                                            << "AdvEditDistanceLL"
                                            << "Distance, NM"
                                            << "Distance, km";
    QTest::newRow("METAR air pressure") << 4 << "AdvOfficeRadioButtonAPinHG"
                                        << "AdvOfficeRadioButtonAPhPa"
                                        << "AdvMaskEditAirPressure"
                                        << "Air Pressure, hPa"
                                        << "Air Pressure, inHG";
}

void TestZugaenglichkeit::nameFolgtEinheit() {
    QFETCH(int, Aufgabe);
    QFETCH(QString, Umschalten);
    QFETCH(QString, Zurueck);
    QFETCH(QString, Steuerelement);
    QFETCH(QString, Vorher);
    QFETCH(QString, Nachher);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, Aufgabe, 0);
    auto* Feld = F->findChild<QWidget*>(Steuerelement);
    auto* Hin = F->findChild<QAbstractButton*>(Umschalten);
    auto* Her = F->findChild<QAbstractButton*>(Zurueck);
    QVERIFY(Feld != nullptr && Hin != nullptr && Her != nullptr);
    QLabel* Label = SichtbareBeschriftung(Feld);
    QVERIFY(Label != nullptr);

    // The unit of the name is the one the caption shows.
    auto EinheitGezeigt = [Label](const QString& Name) {
        const QString Einheit = Name.section(QStringLiteral(", "), -1);
        return Label->text().endsWith(QLatin1Char('[') + Einheit + QLatin1Char(']'));
    };
    QCOMPARE(Name(Feld), Vorher);
    QVERIFY(EinheitGezeigt(Vorher));
    Klicken(Hin);
    QVERIFY(Hin->isChecked());
    QCOMPARE(Name(Feld), Nachher);
    QVERIFY2(EinheitGezeigt(Nachher), qPrintable(Label->text()));
    Klicken(Her);
    QCOMPARE(Name(Feld), Vorher);
    QVERIFY2(EinheitGezeigt(Vorher), qPrintable(Label->text()));
}

// The hemisphere of a computed position stands on a display-only button
// beside each result field, which Tab does not reach: the field's name ends
// with it, so a reader tabbing through the results hears which side of the
// equator and of the meridian they lie on.
void TestZugaenglichkeit::ergebnisnameMitHemisphaere_data() {
    QTest::addColumn<QString>("Kurs");
    QTest::addColumn<QString>("Breite");
    QTest::addColumn<QString>("Laenge");
    const char* const Zeilen[][4] = {
        {"north-east", "45", "N", "E"},
        {"south-west", "225", "S", "W"},
        {"south-east", "135", "S", "E"},
        {"north-west", "315", "N", "W"},
    };
    for (const auto& Z : Zeilen) {
        QTest::newRow(Z[0]) << QString::fromLatin1(Z[1]) << QString::fromLatin1(Z[2])
                            << QString::fromLatin1(Z[3]);
    }
}

void TestZugaenglichkeit::ergebnisnameMitHemisphaere() {
    QFETCH(QString, Kurs);
    QFETCH(QString, Breite);
    QFETCH(QString, Laenge);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, 2, 0);
    QVERIFY(Ueberschreiben(F->AdvEditDistanceLL, QStringLiteral("60")));
    QVERIFY(Ueberschreiben(F->AdvEditCourseLL, Kurs));
    QCOMPARE(F->AdvGlowButtonLatitudeLLOrientation->text(), Breite);
    QCOMPARE(F->AdvGlowButtonLongtitudeLLOrientation->text(), Laenge);
    QCOMPARE(Name(F->AdvEditLatitudeLL),
             QStringLiteral("Result, Latitude, degrees minutes seconds, ") + Breite);
    QCOMPARE(Name(F->AdvEditLongitudeLL),
             QStringLiteral("Result, Longitude, degrees minutes seconds, ") + Laenge);
    // Tabbing from the course to the results: the fields the reader meets.
    QVERIFY(FokusSetzen(F->AdvEditCourseLL));
    Weitertabben();
    QCOMPARE(Weitertabben(), static_cast<QWidget*>(F->AdvEditLatitudeLL));
    QCOMPARE(Weitertabben(), static_cast<QWidget*>(F->AdvEditLongitudeLL));
}

// Every control of the panel that shows a hint has it as its description;
// every button of the panel has one, and the hint of a button is not its
// name (which says what it is, the hint what it does).
void TestZugaenglichkeit::hinweisIstBeschreibung() {
    QFETCH(int, Aufgabe);
    QFETCH(int, Seite);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    CaptionPanel* Panel = PanelNachVorne(*F, Aufgabe, Seite);

    int MitHinweis = 0;
    for (QAccessibleInterface* I : Sichtbar(Panel)) {
        auto* W = qobject_cast<QWidget*>(I->object());
        if (W == nullptr) {
            continue;
        }
        if (!W->toolTip().isEmpty()) {
            ++MitHinweis;
            QCOMPARE(I->text(QAccessible::Description), W->toolTip());
        }
        if (qobject_cast<QPushButton*>(W) != nullptr) {
            QVERIFY2(!I->text(QAccessible::Description).isEmpty(), qPrintable(W->objectName()));
            QVERIFY(I->text(QAccessible::Description) != I->text(QAccessible::Name));
        }
    }
    // The Beaufort table carries no hint.
    QCOMPARE(MitHinweis > 0, Aufgabe != 5);
}

// The whole table of hints, whichever panel is in front: description and
// hint are the catalogue's text.
void TestZugaenglichkeit::jederHinweisDerTabelle() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    for (const THilfetextZuordnung& Zuordnung : HilfetextZuordnungen) {
        auto* W = F->findChild<QWidget*>(QString::fromLatin1(Zuordnung.Steuerelement));
        QVERIFY2(W != nullptr, Zuordnung.Steuerelement);
        const QString Hinweis = QString::fromStdString(Hilfetexte[1][Zuordnung.Eintrag]);
        QVERIFY(!Hinweis.isEmpty());
        QCOMPARE(Beschreibung(W), Hinweis);
        QCOMPARE(W->toolTip(), Hinweis);
        // Set as the description itself, not left to Qt's fallback to the
        // tooltip, which not every kind of control has (tables lack it).
        QCOMPARE(W->accessibleDescription(), Hinweis);
    }
}

// A task item brought forward its panel: the reader hears the selected
// state of the item change (and of the item before it), the item is the
// selected page tab controlling the panel, and the panel is named by the
// caption it shows. Bringing the same panel forward again, by click, Space
// or Return, says nothing.
void TestZugaenglichkeit::taskItemKuendigtPanelAn_data() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<TWeg>("Weg");
    QTest::addColumn<QString>("Titel");
    const char* const Titel[] = {
        "Unit Conversion", "Course and Distance", "Latitude and Longitude", "Dead Reckoning",
        "METAR",           "Beaufort Scala"};
    const std::pair<TWeg, const char*> Wege[] = {{TWeg::Klick, "click"},
                                                 {TWeg::Tabulator, "Tab"},
                                                 {TWeg::Aktion, "press action"},
                                                 {TWeg::Leertaste, "Space"},
                                                 {TWeg::Eingabe, "Return"}};
    for (int Aufgabe = 0; Aufgabe < 6; ++Aufgabe) {
        for (const auto& [Weg, Wegname] : Wege) {
            QTest::addRow("%s by %s", Titel[Aufgabe], Wegname)
                << Aufgabe << Weg << QString::fromUtf8(Titel[Aufgabe]);
        }
    }
}

void TestZugaenglichkeit::taskItemKuendigtPanelAn() {
    QFETCH(int, Aufgabe);
    QFETCH(TWeg, Weg);
    QFETCH(QString, Titel);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    const auto Aufgaben = F->Aufgaben();
    const auto [Item, Panel] = Aufgaben[static_cast<std::size_t>(Aufgabe)];
    // Another panel in front first: the first task item's own panel is in
    // front at the start.
    const auto [Vorher, VorherPanel] = Aufgaben[Aufgabe == 0 ? 5 : 0];
    Klicken(Vorher);
    QCOMPARE(F->PanelImVordergrund(), VorherPanel);
    QAccessibleInterface* I = Schnittstelle(Item);
    QVERIFY(I != nullptr && I->actionInterface() != nullptr);
    const QString Druecken = QAccessibleActionInterface::pressAction();
    QVERIFY(I->actionInterface()->actionNames().contains(Druecken));
    if (Weg == TWeg::Leertaste || Weg == TWeg::Eingabe) {
        QVERIFY(FokusSetzen(Item));
        Schnittstelle(Vorher)->actionInterface()->doAction(Druecken);
        QCOMPARE(F->PanelImVordergrund(), VorherPanel);
        QVERIFY(Item->hasFocus());
    }

    TZuhoerer Zuhoerer;
    switch (Weg) {
    case TWeg::Klick:
        Klicken(Item);
        break;
    case TWeg::Tabulator:
        for (int i = 0; i < 200 && !Item->hasFocus(); ++i) {
            Weitertabben();
        }
        QVERIFY(Item->hasFocus());
        break;
    case TWeg::Aktion:
        I->actionInterface()->doAction(Druecken);
        break;
    case TWeg::Leertaste:
        QTest::keyClick(Item, Qt::Key_Space);
        break;
    case TWeg::Eingabe:
        QTest::keyClick(Item, Qt::Key_Return);
        break;
    }
    QCOMPARE(F->PanelImVordergrund(), Panel);

    // Heard: the selected state of task items changes, in pairs (one item
    // left, one chosen), the last pair ending on this item; but for Tab,
    // which passes the items between, exactly the item before and this one.
    const QList<TAnsage> Gehoert = Zuhoerer.Gehoert;
    QVERIFY(!Gehoert.isEmpty());
    QCOMPARE(Gehoert.size() % 2, 0);
    for (const TAnsage& A : Gehoert) {
        QCOMPARE(A.Typ, QAccessible::StateChanged);
        QVERIFY(A.Ausgewaehlt);
        QVERIFY(qobject_cast<TaskItem*>(A.Objekt.data()) != nullptr);
    }
    const QList<QObject*> LetztesPaar = {Gehoert[Gehoert.size() - 2].Objekt, Gehoert.last().Objekt};
    QVERIFY(LetztesPaar.contains(Item));
    if (Weg != TWeg::Tabulator) {
        QCOMPARE(Gehoert.size(), 2);
        QVERIFY(LetztesPaar.contains(Vorher));
    }

    // What the reader finds when it asks: the item a selected page tab, the
    // only one, controlling the panel named by its caption.
    QCOMPARE(I->role(), QAccessible::PageTab);
    QCOMPARE(I->text(QAccessible::Name), Titel);
    for (const auto& [Andere, Seite] : Aufgaben) {
        QCOMPARE(Schnittstelle(Andere)->state().selected, Andere == Item);
    }
    QAccessibleInterface* Gesteuert = nullptr;
    for (const auto& [Andere, Beziehung] : I->relations(QAccessible::Controlled)) {
        if (Andere->object() == Panel) {
            Gesteuert = Andere;
        }
    }
    QVERIFY(Gesteuert != nullptr);
    QCOMPARE(Gesteuert->text(QAccessible::Name), Titel);
    QVERIFY(!Gesteuert->state().invisible);

    // Again: nothing new to say.
    Zuhoerer.Gehoert.clear();
    Klicken(Item);
    QVERIFY(FokusSetzen(Item));
    QTest::keyClick(Item, Qt::Key_Space);
    QTest::keyClick(Item, Qt::Key_Return);
    QCOMPARE(F->PanelImVordergrund(), Panel);
    QVERIFY(Zuhoerer.Gehoert.isEmpty());
}

// A press brings a panel forward while the focus stays on another task
// item. The focus coming back to that item, when the window is activated
// again or a menu closes, is no move onto it: the pressed panel stays.
void TestZugaenglichkeit::taskItemFokusKehrtZurueck_data() {
    QTest::addColumn<bool>("Menue");
    QTest::newRow("window activated again") << false;
    QTest::newRow("style menu closed") << true;
}

void TestZugaenglichkeit::taskItemFokusKehrtZurueck() {
    QFETCH(bool, Menue);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    const auto Aufgaben = F->Aufgaben();
    const auto [Fokussiert, FokusPanel] = Aufgaben[0];
    const auto [Gedrueckt, Panel] = Aufgaben[3];
    QVERIFY(FokusSetzen(Fokussiert));
    Schnittstelle(Gedrueckt)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(F->PanelImVordergrund(), Panel);
    QVERIFY(Fokussiert->hasFocus());

    if (Menue) {
        QTest::keyClick(Fokussiert, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    } else {
        QWidget Anderes;
        Anderes.show();
        QVERIFY(QTest::qWaitForWindowActive(&Anderes));
        F->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(F.get()));
    }
    QTRY_VERIFY(Fokussiert->hasFocus());
    QCOMPARE(F->PanelImVordergrund(), Panel);

    // Moving the focus onto a task item still brings its panel forward.
    Weitertabben();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Aufgaben[1].first));
    QCOMPARE(F->PanelImVordergrund(), Aufgaben[1].second);
}

// The dialogs, opened as a user does and read while they show: a modal
// dialog named by its title, every control named, the fields and buttons by
// what they show, the default button (the first) reported as such.
void TestZugaenglichkeit::dialogeBenannt_data() {
    QTest::addColumn<QString>("Oeffner");
    QTest::addColumn<QStringList>("Felder");
    QTest::addColumn<QStringList>("Knoepfe");
    QTest::addColumn<QString>("Titel");
    QTest::newRow("Info") << "AdvGlowButtonAbout" << QStringList() << QStringList{QStringLiteral("Close")}
                          << "Info";
    QTest::newRow("METAR Import") << "AdvGlowButtonImport" << QStringList{QStringLiteral("METAR")}
                                  << QStringList{QStringLiteral("Import"), QStringLiteral("Cancel")}
                                  << "METAR Import";
}

void TestZugaenglichkeit::dialogeBenannt() {
    QFETCH(QString, Oeffner);
    QFETCH(QStringList, Felder);
    QFETCH(QStringList, Knoepfe);
    QFETCH(QString, Titel);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    Klicken(F->W7TaskItemMETAR);
    auto* Knopf = F->findChild<QAbstractButton*>(Oeffner);
    QVERIFY(Knopf != nullptr);

    QStringList GefundeneFelder;
    QStringList GefundeneKnoepfe;
    QStringList Unbenannt;
    QString DialogName;
    QAccessible::Role DialogRolle = QAccessible::NoRole;
    bool Modal = false;
    QStringList Vorgabeknoepfe;
    ModalBeantworten Antwort([&](QWidget* Dialog) {
        QAccessibleInterface* D = Schnittstelle(Dialog);
        DialogName = D->text(QAccessible::Name);
        DialogRolle = D->role();
        Modal = D->state().modal;
        QAbstractButton* Schliessen = nullptr;
        for (QAccessibleInterface* I : Sichtbar(Dialog)) {
            const QString N = I->text(QAccessible::Name);
            if (Bedienelement(I->role()) && N.trimmed().isEmpty()) {
                Unbenannt << Objektname(I);
            }
            if (I->role() == QAccessible::EditableText) {
                GefundeneFelder << N;
            } else if (I->role() == QAccessible::PushButton) {
                GefundeneKnoepfe << N;
                if (I->state().defaultButton) {
                    Vorgabeknoepfe << N;
                }
                // The last button closes the dialog without doing anything.
                Schliessen = qobject_cast<QAbstractButton*>(I->object());
            }
        }
        if (Schliessen != nullptr) {
            Klicken(Schliessen);
        }
    });
    Klicken(Knopf);
    QVERIFY(Antwort.Beantwortet());
    QVERIFY(!Antwort.ErzwungenGeschlossen());
    QCOMPARE(Unbenannt, QStringList());
    QCOMPARE(GefundeneFelder, Felder);
    QCOMPARE(GefundeneKnoepfe, Knoepfe);
    QCOMPARE(DialogName, Titel);
    QCOMPARE(DialogRolle, QAccessible::Dialog);
    QVERIFY(Modal);
    QCOMPARE(Vorgabeknoepfe, QStringList{Knoepfe.first()});
}

// A combo box is named by its caption and unit, with or without a chosen
// row, whether a caption stands beside it or not; its value is the chosen
// row, code and text, as the box shows it. The caption beside it labels it.
void TestZugaenglichkeit::comboboxName() {
    QFETCH(QString, Steuerelement);
    QFETCH(bool, Beschriftet);
    const QString Erwartet = QString::fromUtf8(QTest::currentDataTag());
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, 4, 0);
    auto* Combo = F->findChild<ColumnComboBox*>(Steuerelement);
    QVERIFY(Combo != nullptr);
    QLabel* Label = SichtbareBeschriftung(Combo);
    QCOMPARE(Label != nullptr, Beschriftet);
    QAccessibleInterface* I = Schnittstelle(Combo);
    QVERIFY(I != nullptr);
    QCOMPARE(I->role(), QAccessible::ComboBox);

    // The window starts without a cloud layer.
    QCOMPARE(Combo->currentIndex(), -1);
    QCOMPARE(I->text(QAccessible::Name), Erwartet);
    QCOMPARE(I->text(QAccessible::Value), QString());

    // The last row, chosen with the keys.
    QVERIFY(FokusSetzen(Combo));
    QTest::keyClick(Combo, Qt::Key_End);
    const int Zeile = Combo->count() - 1;
    QCOMPARE(Combo->currentIndex(), Zeile);
    QVERIFY(!Combo->codeAt(Zeile).isEmpty());
    QCOMPARE(I->text(QAccessible::Name), Erwartet);
    const QString Wert = I->text(QAccessible::Value);
    QCOMPARE(Wert, Combo->codeAt(Zeile) + QLatin1Char(' ') + Combo->textAt(Zeile));
    QVERIFY(!I->text(QAccessible::Name).contains(Combo->codeAt(Zeile)));

    QList<QObject*> Beschriftungen;
    for (const auto& [Andere, Beziehung] : I->relations(QAccessible::Label)) {
        Beschriftungen << Andere->object();
    }
    QCOMPARE(Beschriftungen, Beschriftet ? QList<QObject*>{Label} : QList<QObject*>());
}

// The show menu action opens a combo box's list: the box is expanded and
// its rows are reached in the window's tree; the window closing the list
// collapses it, and the rows are out of reach again.
void TestZugaenglichkeit::comboboxAufklappen() {
    QFETCH(QString, Steuerelement);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, 4, 0);
    auto* Combo = F->findChild<ColumnComboBox*>(Steuerelement);
    QVERIFY(Combo != nullptr);
    QAccessibleInterface* I = Schnittstelle(Combo);
    QVERIFY(I->state().collapsed);
    QVERIFY(!I->state().expanded);
    QVERIFY(I->state().expandable);

    I->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTreeView* Liste = Combo->builtListView();
    QVERIFY(Liste != nullptr);
    QTRY_VERIFY(Liste->isVisible());
    QVERIFY(I->state().expanded);
    QVERIFY(!I->state().collapsed);
    QAccessibleInterface* Kind = I->child(0);
    QVERIFY(Kind != nullptr);
    QCOMPARE(Kind->object(), static_cast<QObject*>(Liste));
    QVERIFY(Sichtbar(F.get()).contains(Kind));
    QCOMPARE(Zellen(Kind), Zellen(Combo));

    Combo->hidePopup();
    QTRY_VERIFY(!Liste->isVisible());
    QVERIFY(I->state().collapsed);
    QVERIFY(!I->state().expanded);
    QVERIFY(!Sichtbar(F.get()).contains(Kind));
    QCOMPARE(Combo->currentIndex(), -1);
}

// A reader presses a task item while the focus is in a field of the panel in
// front: the item's panel comes forward and the focus goes where a click puts
// it, onto that item (not onto the next item of the list, whose panel is
// behind), so Tab enters the panel now in front.
void TestZugaenglichkeit::taskItemDrueckenAusFeld_data() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<bool>("Inaktiv");
    const char* const Titel[] = {"Course and Distance", "Latitude and Longitude", "Dead Reckoning", "METAR",
                                 "Beaufort Scala"};
    for (const bool Inaktiv : {false, true}) {
        for (int Aufgabe = 1; Aufgabe < 6; ++Aufgabe) {
            QTest::addRow("%s%s", Titel[Aufgabe - 1], Inaktiv ? ", window inactive" : "") << Aufgabe << Inaktiv;
        }
    }
}

void TestZugaenglichkeit::taskItemDrueckenAusFeld() {
    QFETCH(int, Aufgabe);
    QFETCH(bool, Inaktiv);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    QVERIFY(FokusSetzen(F->AdvEditConvKMperHour));
    const auto [Item, Panel] = F->Aufgaben()[static_cast<std::size_t>(Aufgabe)];
    // A tool may press while another window is active: the field keeps the
    // window's focus until the window is active again.
    QWidget Anderes;
    if (Inaktiv) {
        Anderes.show();
        QVERIFY(QTest::qWaitForWindowActive(&Anderes));
    }
    Schnittstelle(Item)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(F->PanelImVordergrund(), Panel);
    if (Inaktiv) {
        F->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(F.get()));
        QCOMPARE(F->PanelImVordergrund(), Panel);
    }
    QVERIFY(!F->AdvPanelConversions->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Item));
    for (const auto& [Andere, Seite] : F->Aufgaben()) {
        QCOMPARE(Andere->isCurrent(), Andere == Item);
        QCOMPARE(Seite->isVisible(), Seite == Panel);
    }
    QWidget* Danach = Weitertabben();
    QVERIFY(Danach != nullptr);
    QVERIFY2(Panel->isAncestorOf(Danach), qPrintable(Danach->objectName()));
    QCOMPARE(F->PanelImVordergrund(), Panel);
}

// An assistive tool starting while the window shows: every combo box of the
// METAR panel builds its list, its one child, and a reader walks the rows of
// the closed list.
void TestZugaenglichkeit::comboboxListenBegehbar() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    const auto Abschalten = qScopeGuard([] { QAccessible::setActive(false); });
    QAccessible::setActive(true);
    const QList<ColumnComboBox*> Combos = F->findChildren<ColumnComboBox*>();
    QVERIFY(!Combos.isEmpty());
    for (ColumnComboBox* Combo : Combos) {
        QTreeView* Liste = Combo->builtListView();
        QVERIFY2(Liste != nullptr, qPrintable(Combo->objectName()));
        QAccessibleInterface* I = Schnittstelle(Combo);
        QCOMPARE(I->childCount(), 1);
        QAccessibleInterface* Kind = I->child(0);
        QVERIFY(Kind != nullptr);
        QCOMPARE(Kind->object(), static_cast<QObject*>(Liste));
        QCOMPARE(I->indexOfChild(Kind), 0);
        QVERIFY2(Combo->count() > 1, qPrintable(Combo->objectName()));
        QCOMPARE(Zellen(Kind), Zellen(Combo));
    }
}

// The toggle and press actions of a radio button or check box do what a
// click does: the choice changes and everything that follows a click
// follows (units, captions, names, results, the METAR line, the Tab stop).
// Compared with a click on the same button in a second window.
void TestZugaenglichkeit::knopfAktionWieKlick_data() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<QString>("Knopf");
    QTest::addColumn<QString>("Aktion");
    const QString Umschalten = QAccessibleActionInterface::toggleAction();
    const QString Druecken = QAccessibleActionInterface::pressAction();
    const std::tuple<const char*, int, const char*> Knoepfe[] = {
        {"dead reckoning metric", 3, "AdvOfficeRadioButtonDRMetric"},
        {"course and distance km", 1, "AdvOfficeRadioButtonMetricCD"},
        {"course and distance sphere", 1, "AdvOfficeRadioButtonSphericalCD"},
        {"latitude and longitude km", 2, "AdvOfficeRadioButtonMetricLL"},
        {"METAR inHg", 4, "AdvOfficeRadioButtonAPinHG"},
        {"METAR rotating wind", 4, "AdvOfficeCheckBoxRotatingWind"}};
    for (const auto& [Zeile, Aufgabe, Knopf] : Knoepfe) {
        for (const QString& Aktion : {Umschalten, Druecken}) {
            QTest::addRow("%s by %s", Zeile, qPrintable(Aktion)) << Aufgabe << QString::fromLatin1(Knopf) << Aktion;
        }
    }
}

void TestZugaenglichkeit::knopfAktionWieKlick() {
    QFETCH(int, Aufgabe);
    QFETCH(QString, Knopf);
    QFETCH(QString, Aktion);
    Testumgebung Umgebung;
    // Values that every switch changes (a position 1 apart and a distance,
    // an altitude, a METAR wind), typed; then the focus on the panel's task
    // item, where a click on the button takes it from without leaving a
    // field.
    auto Vorbereiten = [&](TFormBasis& F) {
        PanelNachVorne(F, Aufgabe, 0);
        bool Getippt = true;
        if (Aufgabe == 1) {
            Getippt = FeldTippen(F.AdvMaskEditLatitudeP2CD, QStringLiteral("01"));
        } else if (Aufgabe == 2) {
            Getippt = Ueberschreiben(F.AdvEditDistanceLL, QStringLiteral("100"));
        } else if (Aufgabe == 3) {
            Getippt = Ueberschreiben(F.findChild<QLineEdit*>(QStringLiteral("AdvEditDRAltitude")),
                                     QStringLiteral("1000"));
        } else if (Aufgabe == 4) {
            Getippt = FeldTippen(F.AdvMaskEditWindSpeed, QStringLiteral("12"));
        }
        return Getippt && FokusSetzen(F.Aufgaben()[static_cast<std::size_t>(Aufgabe)].first);
    };
    auto Geklickt = FensterZeigen();
    QVERIFY(Vorbereiten(*Geklickt));
    auto* Vorbild = Geklickt->findChild<QAbstractButton*>(Knopf);
    QVERIFY(Vorbild != nullptr);
    const QStringList Vorher = Anblick(*Geklickt);
    Klicken(Vorbild);
    const QStringList Erwartet = Anblick(*Geklickt);
    QVERIFY(Erwartet != Vorher);
    Geklickt.reset();

    auto F = FensterZeigen();
    QVERIFY(Vorbereiten(*F));
    auto* Gedrueckt = F->findChild<QAbstractButton*>(Knopf);
    QCOMPARE(Anblick(*F), Vorher);
    QAccessibleInterface* I = Schnittstelle(Gedrueckt);
    QVERIFY(I != nullptr && I->actionInterface() != nullptr);
    QVERIFY(I->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    QVERIFY(!I->state().checked);
    I->actionInterface()->doAction(Aktion);
    QTRY_VERIFY(Gedrueckt->isChecked());
    QVERIFY(I->state().checked);
    QCOMPARE(Anblick(*F), Erwartet);
}

// A tool writes a template field's text through its editable text
// interface (the whole text, as a tool sets a field's text): the
// field takes it and everything follows as if the same digits had been
// typed and the field left. Compared with typing in a second window.
void TestZugaenglichkeit::feldtextWieGetippt_data() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<QString>("Steuerelement");
    QTest::addColumn<QString>("Tasten");
    QTest::newRow("course and distance, position 2 latitude") << 1 << "AdvMaskEditLatitudeP2CD" << "01";
    QTest::newRow("course and distance, position 1 longitude") << 1 << "AdvMaskEditLongitudeP1CD" << "0123";
    QTest::newRow("course and distance, out of range") << 1 << "AdvMaskEditLatitudeP1CD" << "95";
    QTest::newRow("latitude and longitude, position 1 latitude") << 2 << "AdvMaskEditLatitudeP1LL" << "12";
    QTest::newRow("latitude and longitude, position 1 longitude") << 2 << "AdvMaskEditLongitudeP1LL" << "12345";
    QTest::newRow("unit conversion, coordinate") << 0 << "AdvMaskEditConvCoorDegree" << "12";
    QTest::newRow("METAR, wind speed") << 4 << "AdvMaskEditWindSpeed" << "15";
}

void TestZugaenglichkeit::feldtextWieGetippt() {
    QFETCH(int, Aufgabe);
    QFETCH(QString, Steuerelement);
    QFETCH(QString, Tasten);
    Testumgebung Umgebung;
    auto Getippt = FensterZeigen();
    PanelNachVorne(*Getippt, Aufgabe, 0);
    auto* Vorbild = Getippt->findChild<TemplateEdit*>(Steuerelement);
    QVERIFY(Vorbild != nullptr);
    const QStringList Vorher = Anblick(*Getippt);
    QVERIFY(FeldTippen(Vorbild, Tasten));
    QVERIFY(FokusSetzen(Getippt->Aufgaben()[static_cast<std::size_t>(Aufgabe)].first));
    const QString Text = Vorbild->templateText();
    const QStringList Erwartet = Anblick(*Getippt);
    QVERIFY(Erwartet != Vorher);
    const QString Meldung = Getippt->AdvOfficeStatusBarPanel1->text();
    Getippt.reset();

    auto F = FensterZeigen();
    PanelNachVorne(*F, Aufgabe, 0);
    QVERIFY(FokusSetzen(F->Aufgaben()[static_cast<std::size_t>(Aufgabe)].first));
    auto* Feld = F->findChild<TemplateEdit*>(Steuerelement);
    QAccessibleInterface* I = Schnittstelle(Feld);
    QVERIFY(I != nullptr && I->editableTextInterface() != nullptr && I->textInterface() != nullptr);
    QVERIFY(!I->state().readOnly);
    const int Laenge = I->textInterface()->characterCount();
    QCOMPARE(Laenge, Text.size());
    I->editableTextInterface()->replaceText(0, Laenge, Text);
    QCOMPARE(Feld->templateText(), Text);
    QCOMPARE(I->textInterface()->text(0, I->textInterface()->characterCount()), Text);
    QCOMPARE(Anblick(*F), Erwartet);
    QCOMPARE(F->AdvOfficeStatusBarPanel1->text(), Meldung);
}

// A result field is read-only to a tool as to the user: it says so, offers
// no editable text, and neither setText of its value nor the editable text
// interface a tool kept from a moment it was editable changes it. A reader
// still reads it whole, character by character and word by word, and moves
// its caret and selection.
void TestZugaenglichkeit::ergebnisfeldNurLesbar_data() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<QString>("Steuerelement");
    QTest::newRow("METAR line") << 4 << "AdvMaskEditMetar";
    QTest::newRow("course and distance, course") << 1 << "AdvEditCourseCD";
    QTest::newRow("latitude and longitude, latitude") << 2 << "AdvEditLatitudeLL";
    QTest::newRow("dead reckoning, heading (digits only)") << 3 << "AdvEditDRHeading";
    QTest::newRow("dead reckoning, flight time") << 3 << "AdvEditDRFlightTime";
}

void TestZugaenglichkeit::ergebnisfeldNurLesbar() {
    QFETCH(int, Aufgabe);
    QFETCH(QString, Steuerelement);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, Aufgabe, 0);
    QVERIFY(FokusSetzen(F->Aufgaben()[static_cast<std::size_t>(Aufgabe)].first));
    auto* Feld = Fensterfeld(*F, Steuerelement);
    QVERIFY(Feld != nullptr && Feld->isReadOnly());
    const QString Text = Feld->text();
    QVERIFY(Text.size() >= 3);
    const QStringList Vorher = Anblick(*F);

    QAccessibleInterface* I = Schnittstelle(Feld);
    QVERIFY(I != nullptr && I->textInterface() != nullptr);
    QCOMPARE(I->role(), QAccessible::EditableText);
    QVERIFY(I->state().readOnly);
    QVERIFY(!I->state().editable);
    QVERIFY(I->editableTextInterface() == nullptr);

    QAccessibleTextInterface* T = I->textInterface();
    QCOMPARE(I->text(QAccessible::Value), Text);
    QCOMPARE(T->characterCount(), Text.size());
    QCOMPARE(T->text(0, T->characterCount()), Text);
    int Anfang = -1;
    int Ende = -1;
    for (int i = 0; i < Text.size(); ++i) {
        QCOMPARE(T->textAtOffset(i, QAccessible::CharBoundary, &Anfang, &Ende), Text.mid(i, 1));
        QCOMPARE(Anfang, i);
        QCOMPARE(Ende, i + 1);
    }
    const QString Wort = T->textAtOffset(1, QAccessible::WordBoundary, &Anfang, &Ende);
    QVERIFY(!Wort.isEmpty() && Anfang <= 1 && 1 < Ende);
    QCOMPARE(Wort, Text.mid(Anfang, Ende - Anfang));
    T->setCursorPosition(2);
    QCOMPARE(Feld->cursorPosition(), 2);
    QCOMPARE(T->cursorPosition(), 2);
    QCOMPARE(T->textAtOffset(-2, QAccessible::CharBoundary, &Anfang, &Ende), Text.mid(2, 1));
    T->setSelection(0, 1, 3);
    QCOMPARE(Feld->selectedText(), Text.mid(1, 2));
    QCOMPARE(T->selectionCount(), 1);
    T->selection(0, &Anfang, &Ende);
    QCOMPARE(Anfang, 1);
    QCOMPARE(Ende, 3);

    I->setText(QAccessible::Value, QStringLiteral("123"));
    QCOMPARE(Feld->text(), Text);
    Feld->setReadOnly(false);
    QAccessibleEditableTextInterface* Behalten = I->editableTextInterface();
    QVERIFY(Behalten != nullptr);
    QVERIFY(I->state().editable);
    Feld->setReadOnly(true);
    Behalten->insertText(0, QStringLiteral("9"));
    Behalten->deleteText(0, 1);
    Behalten->replaceText(0, static_cast<int>(Text.size()), QStringLiteral("9"));
    QCOMPARE(Feld->text(), Text);
    QCOMPARE(Anblick(*F), Vorher);
}

// A tool's write into a field that takes only some characters is taken as
// a paste of the same text over the whole field: filtered to the field's
// characters (the locale's decimal separator among them) and cut to its
// typing limit; a text without one character the field takes changes
// nothing; a field that takes any text drops the line breaks around it.
// The results follow as for the paste. Compared with a paste (Ctrl+A,
// Ctrl+V) in a second window.
void TestZugaenglichkeit::zeichensatzWieEingefuegt_data() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<QString>("Steuerelement");
    QTest::addColumn<QString>("Dezimal");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<bool>("Ersetzen"); // replaceText, else setText of the value
    const std::tuple<const char*, int, const char*, const char*, const char*> Zeilen[] = {
        {"Celsius, letters dropped", 0, "AdvEditConvCelsius", ".", "1a2.5"},
        {"Celsius, comma locale", 0, "AdvEditConvCelsius", ",", "-12,5"},
        {"Celsius, comma locale, point dropped", 0, "AdvEditConvCelsius", ",", "12.5"},
        {"Kelvin, blanks dropped", 0, "AdvEditConvKelvin", ".", " 300 "},
        {"hPa, nothing the field takes", 0, "AdvEditConvhPA", ".", "abc"},
        {"inHg, a number", 0, "AdvEditConvinHG", ".", "29.92"},
        {"dead reckoning altitude, digits beyond the limit", 3, "AdvEditDRAltitude", ".", "12a345678"},
        {"dead reckoning altitude, digits up to the limit", 3, "AdvEditDRAltitude", ".", "12a345"},
        {"latitude and longitude, distance, line breaks", 2, "AdvEditDistanceLL", ".", "\n250\n"},
        {"latitude and longitude, distance, plain", 2, "AdvEditDistanceLL", ".", "250"},
        {"km/h, a number", 0, "AdvEditConvKMperHour", ".", "100"},
    };
    for (const auto& [Zeile, Aufgabe, Feld, Dezimal, Text] : Zeilen) {
        const QString Geschrieben = QString::fromUtf8(Text);
        for (const bool Ersetzen : {false, true}) {
            QTest::addRow("%s, %s", Zeile, Ersetzen ? "replaceText" : "setText")
                << Aufgabe << QString::fromLatin1(Feld) << QString::fromLatin1(Dezimal) << Geschrieben
                << Ersetzen;
        }
    }
}

void TestZugaenglichkeit::zeichensatzWieEingefuegt() {
    QFETCH(int, Aufgabe);
    QFETCH(QString, Steuerelement);
    QFETCH(QString, Dezimal);
    QFETCH(QString, Text);
    QFETCH(bool, Ersetzen);
    const QByteArray Trenner = Dezimal.toLatin1();
    Testumgebung Umgebung(Trenner.constData(), Trenner == "," ? "." : ",");
    auto Eingefuegt = FensterZeigen();
    PanelNachVorne(*Eingefuegt, Aufgabe, 0);
    auto* Vorbild = Fensterfeld(*Eingefuegt, Steuerelement);
    QVERIFY(Vorbild != nullptr);
    QVERIFY(Einfuegen(Vorbild, Text));
    QVERIFY(FokusSetzen(Eingefuegt->Aufgaben()[static_cast<std::size_t>(Aufgabe)].first));
    const QStringList Erwartet = Anblick(*Eingefuegt);
    const QString Meldung = Eingefuegt->AdvOfficeStatusBarPanel1->text();
    Eingefuegt.reset();

    auto F = FensterZeigen();
    PanelNachVorne(*F, Aufgabe, 0);
    QVERIFY(FokusSetzen(F->Aufgaben()[static_cast<std::size_t>(Aufgabe)].first));
    auto* Feld = Fensterfeld(*F, Steuerelement);
    QAccessibleInterface* I = Schnittstelle(Feld);
    QVERIFY(I != nullptr && I->textInterface() != nullptr);
    QVERIFY(I->state().editable);
    QVERIFY(!I->state().readOnly);
    if (Ersetzen) {
        QVERIFY(I->editableTextInterface() != nullptr);
        I->editableTextInterface()->replaceText(0, I->textInterface()->characterCount(), Text);
    } else {
        I->setText(QAccessible::Value, Text);
    }
    QCOMPARE(Anblick(*F), Erwartet);
    QCOMPARE(F->AdvOfficeStatusBarPanel1->text(), Meldung);
    QCOMPARE(I->text(QAccessible::Value), Feld->text());
}

// Text a tool inserts into a template field, or deletes from it, is taken
// as a paste over the range: the characters go into the positions from the
// start of the range on (as typing them there does), the positions of a
// deleted range are emptied, and a text without a character the positions
// take changes nothing. Each change counts as the user's.
void TestZugaenglichkeit::vorlagenfeldTeilweiseGeschrieben() {
    Testumgebung Umgebung;
    auto Getippt = FensterZeigen();
    PanelNachVorne(*Getippt, 1, 0);
    QVERIFY(FeldTippen(Getippt->AdvMaskEditLatitudeP2CD, QStringLiteral("47")));
    QVERIFY(FokusSetzen(Getippt->W7TaskItemCourseDistance));
    const QStringList Erwartet = Anblick(*Getippt);
    Getippt.reset();

    auto F = FensterZeigen();
    PanelNachVorne(*F, 1, 0);
    QVERIFY(FokusSetzen(F->W7TaskItemCourseDistance));
    TemplateEdit* Feld = F->AdvMaskEditLatitudeP2CD;
    const QStringList Vorher = Anblick(*F);
    QVERIFY(Vorher != Erwartet);
    QSignalSpy Geaendert(Feld, &TemplateEdit::changedWithoutKey);
    QAccessibleInterface* I = Schnittstelle(Feld);
    QVERIFY(I != nullptr && I->editableTextInterface() != nullptr);
    QAccessibleEditableTextInterface* E = I->editableTextInterface();
    const int Erste = Feld->inputPositions().at(0);
    const int Zweite = Feld->inputPositions().at(1);
    const QString Leer = Feld->templateText();

    E->insertText(Erste, QStringLiteral("xy"));
    QCOMPARE(Feld->templateText(), Leer);
    QCOMPARE(Geaendert.count(), 0);

    E->insertText(Erste, QStringLiteral("47"));
    QCOMPARE(Feld->templateText().size(), Leer.size());
    QCOMPARE(Feld->templateText().at(Erste), QLatin1Char('4'));
    QCOMPARE(Feld->templateText().at(Zweite), QLatin1Char('7'));
    QCOMPARE(Geaendert.count(), 1);
    QCOMPARE(Anblick(*F), Erwartet);

    E->deleteText(Erste, Zweite + 1);
    QCOMPARE(Feld->templateText().at(Erste), QLatin1Char(' '));
    QCOMPARE(Feld->templateText().at(Zweite), QLatin1Char(' '));
    QCOMPARE(Feld->templateText().size(), Leer.size());
    QCOMPARE(Geaendert.count(), 2);
}

// Where a reader finds a character on the screen (to show it magnified or
// framed) and which character lies at a point agree: a quarter into each
// character's box lies that character, the boxes run left to right inside
// the field, a box past the text is empty. In a read-only result field and
// in an editable one, also while the caret sits in the middle of the text.
void TestZugaenglichkeit::zeichenlageUndZeichenAmPunkt_data() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<QString>("Steuerelement");
    QTest::addColumn<QString>("Tasten"); // typed into an editable field
    QTest::addColumn<int>("Caret");
    QTest::newRow("METAR line, caret at the start") << 4 << "AdvMaskEditMetar" << QString() << 0;
    QTest::newRow("METAR line, caret within") << 4 << "AdvMaskEditMetar" << QString() << 10;
    QTest::newRow("km/h, caret at the end") << 0 << "AdvEditConvKMperHour" << "12345" << -1;
    QTest::newRow("km/h, caret within") << 0 << "AdvEditConvKMperHour" << "12345" << 3;
    QTest::newRow("decimal coordinate, narrow characters and blanks")
        << 0 << "AdvEditConvCoorDecimal" << "1.1 1.1 11  " << 2;
    QTest::newRow("latitude result, narrow characters") << 2 << "AdvEditLatitudeLL" << QString() << 0;
}

void TestZugaenglichkeit::zeichenlageUndZeichenAmPunkt() {
    QFETCH(int, Aufgabe);
    QFETCH(QString, Steuerelement);
    QFETCH(QString, Tasten);
    QFETCH(int, Caret);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, Aufgabe, 0);
    auto* Feld = Fensterfeld(*F, Steuerelement);
    QVERIFY(Feld != nullptr);
    if (!Tasten.isEmpty()) {
        QVERIFY(Ueberschreiben(Feld, Tasten));
    }
    const QString Text = Feld->text();
    QVERIFY(Text.size() >= 4);
    Feld->setCursorPosition(Caret < 0 ? static_cast<int>(Text.size()) : Caret);
    // The field places its text when it draws it; a reader asks about what
    // it sees on the screen.
    Feld->repaint();
    QAccessibleTextInterface* T = Schnittstelle(Feld)->textInterface();
    QVERIFY(T != nullptr);
    const QRect Feldrechteck(Feld->mapToGlobal(QPoint(0, 0)), Feld->size());
    int Rechts = Feldrechteck.left();
    for (int i = 0; i < Text.size(); ++i) {
        const QRect Zeichen = T->characterRect(i);
        const QString Wo = QStringLiteral("'%1' at %2").arg(Text.at(i)).arg(i);
        QVERIFY2(Zeichen.isValid() && Feldrechteck.contains(Zeichen), qPrintable(Wo));
        QVERIFY2(Zeichen.left() >= Rechts - 1, qPrintable(Wo));
        Rechts = Zeichen.right();
        // The first and the last pixel of a box of two or more, and its
        // middle, lie on the character.
        for (const int x : {Zeichen.left(), Zeichen.left() + Zeichen.width() / 2, Zeichen.right()}) {
            if (Zeichen.width() >= 2 || x == Zeichen.left()) {
                QVERIFY2(T->offsetAtPoint(QPoint(x, Zeichen.center().y())) == i,
                         qPrintable(Wo + QStringLiteral(", x %1 in the box").arg(x - Zeichen.left())));
            }
        }
    }
    QVERIFY(T->characterRect(static_cast<int>(Text.size())).isNull());
}

// A reader may ask where characters stand before the field has drawn a
// text just written (scrolled to the caret at its end): the box of each
// character and the character at a point still agree.
void TestZugaenglichkeit::zeichenlageVorDemZeichnen() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, 0, 0);
    QLineEdit* Feld = F->AdvEditConvKMperHour;
    QVERIFY(FokusSetzen(Feld));
    Feld->repaint();
    const QString Text = QStringLiteral("1234567890").repeated(8);
    QAccessibleInterface* I = Schnittstelle(Feld);
    I->setText(QAccessible::Value, Text);
    QCOMPARE(Feld->text(), Text);
    QCOMPARE(Feld->cursorPosition(), Text.size());
    QAccessibleTextInterface* T = I->textInterface();
    for (int i = 0; i < Text.size(); ++i) {
        const QRect Zeichen = T->characterRect(i);
        QVERIFY(Zeichen.isValid());
        QVERIFY2(T->offsetAtPoint(Zeichen.center()) == i, qPrintable(QString::number(i)));
    }
}

// A field of a panel behind the one in front is not on the screen: no
// character of it has a place there.
void TestZugaenglichkeit::zeichenlageVerdeckt() {
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, 0, 0);
    QLineEdit* Feld = F->AdvEditConvKMperHour;
    QVERIFY(Ueberschreiben(Feld, QStringLiteral("12345")));
    QAccessibleTextInterface* T = Schnittstelle(Feld)->textInterface();
    QVERIFY(T->characterRect(0).isValid());
    PanelNachVorne(*F, 1, 0);
    QVERIFY(!Feld->isVisible());
    for (int i = 0; i < Feld->text().size(); ++i) {
        QVERIFY(T->characterRect(i).isNull());
    }
}

// A field's state says what a reader may do with it, as for any line edit:
// its text can be selected, while the field itself is neither a selectable
// item nor a popup opener (a reader would announce every field with
// selected text as "selected", every field with a context menu as having a
// popup). The objects that follow its text are the ones it controls.
void TestZugaenglichkeit::feldzustandUndBeziehungen_data() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<QString>("Steuerelement");
    QTest::addColumn<bool>("Window"); // the window follows its text
    QTest::newRow("METAR line, read-only") << 4 << "AdvMaskEditMetar" << false;
    QTest::newRow("course, read-only") << 1 << "AdvEditCourseCD" << false;
    QTest::newRow("Celsius, characters of a set") << 0 << "AdvEditConvCelsius" << true;
    QTest::newRow("decimal coordinate, any text") << 0 << "AdvEditConvCoorDecimal" << true;
    QTest::newRow("latitude, template") << 1 << "AdvMaskEditLatitudeP1CD" << false;
}

void TestZugaenglichkeit::feldzustandUndBeziehungen() {
    QFETCH(int, Aufgabe);
    QFETCH(QString, Steuerelement);
    QFETCH(bool, Window);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, Aufgabe, 0);
    auto* Feld = Fensterfeld(*F, Steuerelement);
    QVERIFY(Feld != nullptr);
    QVERIFY(FokusSetzen(Feld));
    Feld->selectAll();
    QVERIFY(Feld->hasSelectedText());
    QAccessibleInterface* I = Schnittstelle(Feld);
    QVERIFY(I != nullptr);
    const QAccessible::State Zustand = I->state();
    QVERIFY(Zustand.selectableText);
    QVERIFY(!Zustand.selectable);
    QVERIFY(!Zustand.selected);
    QVERIFY(!Zustand.hasPopup);
    QVERIFY(Zustand.focusable);
    QVERIFY(Zustand.focused);
    QVERIFY(!Zustand.multiLine);

    bool Gesteuert = false;
    for (const auto& [Ziel, Beziehung] : I->relations(QAccessible::Controlled)) {
        QCOMPARE(Beziehung, QAccessible::Controlled);
        Gesteuert = Gesteuert || Ziel->object() == F.get();
    }
    QCOMPARE(Gesteuert, Window);
}

// Invalid input turns its field red and explains itself in the status line.
// A reader, whose focus stays in the field, asks for the status bar (screen
// readers have a key for it): the window has one, and it holds the message.
void TestZugaenglichkeit::statusleisteErreichbar_data() {
    QTest::addColumn<int>("Aufgabe");
    QTest::addColumn<QString>("Steuerelement");
    QTest::addColumn<QString>("Tasten");
    QTest::newRow("course and distance, latitude 95") << 1 << "AdvMaskEditLatitudeP1CD" << "95";
    QTest::newRow("latitude and longitude, longitude 190") << 2 << "AdvMaskEditLongitudeP1LL" << "190";
}

void TestZugaenglichkeit::statusleisteErreichbar() {
    QFETCH(int, Aufgabe);
    QFETCH(QString, Steuerelement);
    QFETCH(QString, Tasten);
    Testumgebung Umgebung;
    auto F = FensterZeigen();
    PanelNachVorne(*F, Aufgabe, 0);
    auto* Feld = F->findChild<TemplateEdit*>(Steuerelement);
    QVERIFY(Feld != nullptr);
    QVERIFY(FeldTippen(Feld, Tasten));
    QVERIFY(IstRot(Feld));
    const QString Meldung = F->AdvOfficeStatusBarPanel1->text();
    QVERIFY(!Meldung.isEmpty());

    QList<QAccessibleInterface*> Statusleisten;
    for (QAccessibleInterface* I : Sichtbar(F.get())) {
        if (I->role() == QAccessible::StatusBar) {
            Statusleisten << I;
        }
    }
    QCOMPARE(Statusleisten.size(), 1);
    QStringList Gelesen;
    for (QAccessibleInterface* I : Sichtbar(qobject_cast<QWidget*>(Statusleisten.first()->object()))) {
        Gelesen << I->text(QAccessible::Name);
    }
    QVERIFY2(Gelesen.contains(Meldung), qPrintable(Gelesen.join(QLatin1String(" / "))));
    QVERIFY(Gelesen.contains(QStringLiteral("Not for real navigation!")));
    QVERIFY(Feld->hasFocus());
}

// A tool chooses a row of a METAR list by selecting it, through the toggle
// action of one of its cells or the list's table interface, in the open
// list or in the closed one a reader walks: the row is chosen and the line
// composed as when End chooses the same (last) row in the closed box, and
// the list closes.
void TestZugaenglichkeit::comboboxZeileWaehlen_data() {
    QTest::addColumn<QString>("Steuerelement");
    QTest::addColumn<bool>("Offen");
    QTest::addColumn<int>("Weg"); // 0, 1: toggle of the code or text cell; 2: selectRow
    for (const char* Combo : {"ColumnComboBoxMetarCloudCode1", "ColumnComboBoxMetarCloudCode2"}) {
        for (const bool Offen : {true, false}) {
            for (int Weg = 0; Weg < 3; ++Weg) {
                const char* const Wege[] = {"toggle of the code", "toggle of the text", "selectRow"};
                QTest::addRow("%s, %s, %s", Combo, Offen ? "open" : "closed", Wege[Weg])
                    << QString::fromLatin1(Combo) << Offen << Weg;
            }
        }
    }
}

void TestZugaenglichkeit::comboboxZeileWaehlen() {
    QFETCH(QString, Steuerelement);
    QFETCH(bool, Offen);
    QFETCH(int, Weg);
    Testumgebung Umgebung;
    auto Getippt = FensterZeigen();
    PanelNachVorne(*Getippt, 4, 0);
    const QStringList Vorher = Anblick(*Getippt);
    auto* Vorbild = Getippt->findChild<ColumnComboBox*>(Steuerelement);
    QVERIFY(Vorbild != nullptr);
    QVERIFY(ComboTippen(Vorbild, QString()));
    QTest::keyClick(Vorbild, Qt::Key_End);
    QVERIFY(FokusSetzen(Getippt->W7TaskItemMETAR));
    const QStringList Erwartet = Anblick(*Getippt);
    QVERIFY(Erwartet != Vorher);
    const int Zeile = Vorbild->count() - 1;
    QCOMPARE(Vorbild->currentIndex(), Zeile);
    Getippt.reset();

    auto F = FensterZeigen();
    // A tool starting builds the lists, so that a reader walks the closed
    // ones.
    const auto Abschalten = qScopeGuard([] { QAccessible::setActive(false); });
    QAccessible::setActive(true);
    PanelNachVorne(*F, 4, 0);
    QVERIFY(FokusSetzen(F->W7TaskItemMETAR));
    auto* Combo = F->findChild<ColumnComboBox*>(Steuerelement);
    QAccessibleInterface* I = Schnittstelle(Combo);
    if (Offen) {
        I->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(Combo->isPopupVisible());
    }
    QAccessibleInterface* Liste = I->child(0);
    QVERIFY(Liste != nullptr && Liste->tableInterface() != nullptr);
    if (Weg < 2) {
        QAccessibleInterface* Zelle = Liste->tableInterface()->cellAt(Zeile, Weg);
        QVERIFY(Zelle != nullptr && Zelle->actionInterface() != nullptr);
        QCOMPARE(Zelle->text(QAccessible::Name), Weg == 0 ? Combo->codeAt(Zeile) : Combo->textAt(Zeile));
        Zelle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    } else {
        QVERIFY(Liste->tableInterface()->selectRow(Zeile));
    }
    QTRY_COMPARE(Combo->currentIndex(), Zeile);
    QTRY_VERIFY(!Combo->isPopupVisible());
    QCOMPARE(I->text(QAccessible::Value), Combo->codeAt(Zeile) + QLatin1Char(' ') + Combo->textAt(Zeile));
    QCOMPARE(Anblick(*F), Erwartet);
}

QTEST_MAIN(TestZugaenglichkeit)
#include "test_zugaenglichkeit.moc"
