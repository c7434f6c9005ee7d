// The "Dead Reckoning" panel driven through its controls: real key events in
// the focused fields, real clicks on the unit radio buttons, under both
// locale notations. Expected texts come from the wind-triangle routines of
// the core where they are computed, and from worked examples where a
// rounded figure is known.

#include "support/Testumgebung.h"

#include "calculation/UmrechnungAusgabe.h"
#include "calculation/Winddreieck.h"
#include "calculation/Zahlentexte.h"
#include "shell/Feldfarben.h"
#include "shell/GUIStyle.h"
#include "shell/Quillon.h"
#include "shell/Textumwandlung.h"
#include "shell/widgets/AttachedLabel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>

namespace {

// "|" in a table text stands for the locale's decimal separator, "~" for its
// thousands separator.
QString Lokal(QString Zahl) {
    Zahl.replace(QLatin1Char('|'), Text(Zahlenformat.Dezimaltrenner));
    return Zahl.replace(QLatin1Char('~'), Text(Zahlenformat.Tausendertrenner));
}

// The input fields of the panel and the results they drive.
const char* const Ergebnisfelder[] = {"AdvEditDRWCA", "AdvEditDRHeading", "AdvEditDRGS",
                                      "AdvEditDRHWC", "AdvEditDRXWC",     "AdvEditDRFlightTime"};

} // namespace

class TestDeadReckoning : public TPanelTest {
    Q_OBJECT

public:
    TestDeadReckoning() : TPanelTest(&TFormBasis::W7TaskItemDeadReckoningActive) {}

private:
    QLineEdit* Feld(const char* Name) const { return Fenster->findChild<QLineEdit*>(QString::fromLatin1(Name)); }
    QString Beschriftung(QLineEdit* Zeile) const { return attachedLabel(Zeile)->text(); }
    // Every field of the panel with its text (but for Ohne, whose text is
    // left out).
    QStringList Alles(const QLineEdit* Ohne = nullptr) const {
        QStringList Texte;
        for (QLineEdit* Zeile : Fenster->AdvGroupBoxDeadReckoningData->findChildren<QLineEdit*>()) {
            Texte << Zeile->objectName() + QStringLiteral(": ") + (Zeile == Ohne ? QString() : Zeile->text());
        }
        return Texte;
    }

    // Rows of a text pasted into each free number field, in both locales.
    static void FreieFelderZeilen(std::initializer_list<const char*> Texte) {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Text");
        for (const auto& T : Trenner) {
            for (const char* Name : {"AdvEditDRWindspeedSmall", "AdvEditDRWindspeedLarge", "AdvEditDRIAS",
                                     "AdvEditDRTAS", "AdvEditDRDistance"}) {
                for (const char* Text : Texte) {
                    QTest::addRow("%s %s %s", T[0], Name, Text) << T[1] << T[2] << Name << Text;
                }
            }
        }
    }

    // The panel's wind triangle: wind from Richtung at Wind knots, course,
    // TAS in knots (typed into the TAS field, altitude 0).
    void Dreieck(const char* Richtung, const char* Wind, const char* Kurs, const char* TAS) {
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRWinddirection, QString::fromLatin1(Richtung)));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRWindspeedLarge, QString::fromLatin1(Wind)));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRTrueCourse, QString::fromLatin1(Kurs)));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRTAS, QString::fromLatin1(TAS)));
    }


    // The panel's fields by the short names of the leg tables.
    QLineEdit* Kurzfeld(const QString& Kurz) const {
        const std::map<QString, QLineEdit*> Felder = {
            {"WD", Fenster->AdvEditDRWinddirection}, {"WSs", Fenster->AdvEditDRWindspeedSmall},
            {"WSl", Fenster->AdvEditDRWindspeedLarge}, {"TC", Fenster->AdvEditDRTrueCourse},
            {"Alt", Fenster->AdvEditDRAltitude},     {"IAS", Fenster->AdvEditDRIAS},
            {"TAS", Fenster->AdvEditDRTAS},          {"Dist", Fenster->AdvEditDRDistance},
            {"WCA", Fenster->AdvEditDRWCA},          {"GS", Fenster->AdvEditDRGS},
            {"HWC", Fenster->AdvEditDRHWC},          {"XWC", Fenster->AdvEditDRXWC},
        };
        const auto Gefunden = Felder.find(Kurz);
        return Gefunden == Felder.end() ? nullptr : Gefunden->second;
    }

    // One step of a leg as a user takes it: "IAS=95" types over the field
    // ("IAS=" empties it), "IAS+5" types a key at its end, "IAS<" deletes
    // its last character, "TAS<GS" pastes the text of GS over TAS, "Metric"
    // and "Imperial" click a unit, "Panel" goes to another panel and back,
    // "Stil" chooses the next visual style.
    bool Schritt(const QString& Befehl) {
        TFormBasis& F = *Fenster;
        if (Befehl == QStringLiteral("Metric") || Befehl == QStringLiteral("Imperial")) {
            Klicken(Befehl == QStringLiteral("Metric") ? F.AdvOfficeRadioButtonDRMetric
                                                       : F.AdvOfficeRadioButtonDRImperial);
            return true;
        }
        if (Befehl == QStringLiteral("Panel")) {
            F.W7TaskItemUnitConversionActive();
            F.W7TaskItemDeadReckoningActive();
            return F.AdvPanelDeadReckoning->isVisible();
        }
        if (Befehl == QStringLiteral("Stil")) {
            F.IniDaten.GUIStyle = TGUIStyle((int(F.IniDaten.GUIStyle) + 1) % GUIStyleAnzahl);
            F.StyleSetzen();
            return true;
        }
        const qsizetype Zeichen = Befehl.indexOf(QRegularExpression(QStringLiteral("[=+<]")));
        QLineEdit* Zeile = Kurzfeld(Befehl.left(Zeichen));
        if (Zeichen < 0 || Zeile == nullptr) {
            return false;
        }
        const QString Rest = Lokal(Befehl.mid(Zeichen + 1));
        switch (Befehl.at(Zeichen).unicode()) {
        case '=':
            if (!Rest.isEmpty()) {
                return Ueberschreiben(Zeile, Rest);
            }
            if (!FokusSetzen(Zeile)) {
                return false;
            }
            QTest::keyClick(Zeile, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Zeile, Qt::Key_Delete);
            return Zeile->text().isEmpty();
        case '+':
        case '<':
            if (!FokusSetzen(Zeile)) {
                return false;
            }
            QTest::keyClick(Zeile, Qt::Key_End);
            if (Befehl.at(Zeichen) == QLatin1Char('+')) {
                Tippen(Rest);
            } else if (Rest.isEmpty()) {
                QTest::keyClick(Zeile, Qt::Key_Backspace);
            } else {
                QLineEdit* Quelle = Kurzfeld(Rest);
                return Quelle != nullptr && Einfuegen(Zeile, Quelle->text());
            }
            return true;
        }
        return false;
    }

    // Where the panel does not follow its inputs: every number shown in an
    // input field agrees with the record to the last digit it shows (a text
    // that is no number keeps the record's value), the true air speed is the
    // one of the indicated air speed and altitude, every result and the
    // Beaufort number are those of the record, red marks exactly the wrong
    // inputs and the impossible triangle, and the status line speaks only
    // while something is wrong.
    QStringList Abweichungen() const {
        TFormBasis& F = *Fenster;
        TDRDaten D = F.DRDaten;
        QStringList Liste;
        if (D.Imperial != F.AdvOfficeRadioButtonDRImperial->isChecked()) {
            Liste << QStringLiteral("unit system");
        }
        const QString Dezimal = Text(Zahlenformat.Dezimaltrenner);
        auto Eingabe = [&](QLineEdit* Zeile, long double Gespeichert, long double Faktor) {
            long double Wert = 0;
            if (!ZahlLesenMitTausendern(Text(Zeile->text()), Wert)) {
                return;
            }
            const QString Gezeigt = Zeile->text();
            const qsizetype Trenner = Gezeigt.indexOf(Dezimal);
            const bool Exponent = Gezeigt.contains(QLatin1Char('e'), Qt::CaseInsensitive);
            const long double Stelle =
                Trenner < 0 || Exponent ? 1.0L : std::pow(10.0L, -(Gezeigt.size() - Trenner - 1));
            const long double Soll = D.Imperial ? Gespeichert / Faktor : Gespeichert;
            if (std::fabs(Wert - Soll) > Stelle / 2 + std::fabs(Soll) * 1e-10L) {
                Liste << QStringLiteral("%1 '%2' holds %3").arg(Zeile->objectName(), Gezeigt).arg(double(Soll));
            }
        };
        Eingabe(F.AdvEditDRWindspeedSmall, D.WindSpeedSmall, 0.3048L);
        Eingabe(F.AdvEditDRWindspeedLarge, D.WindSpeedLarge, 1.852L);
        Eingabe(F.AdvEditDRAltitude, D.Altitude, 0.3048L);
        Eingabe(F.AdvEditDRIAS, D.IAS, 1.852L);
        Eingabe(F.AdvEditDRTAS, D.TAS, 1.852L);
        Eingabe(F.AdvEditDRDistance, D.Distance, 1.852L);
        for (auto [Zeile, Grad] : {std::pair{F.AdvEditDRWinddirection, D.WindDirection},
                                   std::pair{F.AdvEditDRTrueCourse, D.TrueCourse}}) {
            if (WinkelLesen(Text(Zeile->text())) != Grad) {
                Liste << QStringLiteral("%1 '%2' holds %3").arg(Zeile->objectName(), Zeile->text()).arg(Grad);
            }
            if (IstRot(Zeile) == DRWinkelGueltig(Grad)) {
                Liste << QStringLiteral("%1 colour").arg(Zeile->objectName());
            }
        }
        TDRDaten Aus = D;
        TASBerechnen(Aus);
        if (std::fabs(Aus.TAS - D.TAS) > std::fabs(D.TAS) * 1e-12L) {
            Liste << QStringLiteral("TAS %1 is not that of the IAS, %2").arg(double(D.TAS)).arg(double(Aus.TAS));
        }
        const bool Winkel = WCABerechnen(D);
        const bool Fahrt = GroundSpeedBerechnen(D);
        FlugzeitBerechnen(D);
        const std::pair<QLineEdit*, std::string> Ergebnisse[] = {
            {F.AdvEditDRBeaufort, AusgabeBeaufort(D.WindSpeedSmall)},
            {F.AdvEditDRWCA, DRWinkelText(D.WCA)},
            {F.AdvEditDRHeading, DRWinkelText(D.Heading)},
            {F.AdvEditDRGS, DRGeschwindigkeitText(D.GS, D.Imperial)},
            {F.AdvEditDRHWC, DRGeschwindigkeitText(D.HWC, D.Imperial)},
            {F.AdvEditDRXWC, DRGeschwindigkeitText(D.XWC, D.Imperial)},
            {F.AdvEditDRFlightTime, FlugzeitText(D.FlightTime)},
        };
        for (const auto& [Zeile, Soll] : Ergebnisse) {
            if (Zeile->text() != Text(Soll)) {
                Liste << QStringLiteral("%1 '%2', not '%3'").arg(Zeile->objectName(), Zeile->text(), Text(Soll));
            }
        }
        for (QLineEdit* Zeile : F.AdvGroupBoxDeadReckoningData->findChildren<QLineEdit*>()) {
            bool Rot = false;
            if (Zeile == F.AdvEditDRWCA || Zeile == F.AdvEditDRHeading) {
                Rot = !Winkel;
            } else if (Zeile == F.AdvEditDRGS) {
                Rot = !Fahrt;
            } else if (Zeile == F.AdvEditDRWinddirection || Zeile == F.AdvEditDRTrueCourse) {
                continue;
            }
            if (IstRot(Zeile) != Rot) {
                Liste << QStringLiteral("%1 colour").arg(Zeile->objectName());
            }
        }
        const bool Falsch = !Winkel || !Fahrt || !DRWinkelGueltig(D.WindDirection) ||
                            !DRWinkelGueltig(D.TrueCourse);
        if (!Falsch && !Status().isEmpty()) {
            Liste << QStringLiteral("status '%1' with nothing wrong").arg(Status());
        }
        if ((!Winkel || !Fahrt) && Status().isEmpty()) {
            Liste << QStringLiteral("no warning for the impossible triangle");
        }
        return Liste;
    }

private slots:
    void cleanup() { Schliessen(); }

    void startZustand_data() {
        Trennerzeilen();
    }
    // The defaults after the show sequence: wind and course 360, angles 000,
    // flight time 00:00:00, zero elsewhere, imperial labels, nothing red.
    void startZustand() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        const std::map<QString, QString> Erwartet = {
            {"AdvEditDRWinddirection", "360"}, {"AdvEditDRWindspeedSmall", "0"}, {"AdvEditDRWindspeedLarge", "0"},
            {"AdvEditDRBeaufort", "0"},        {"AdvEditDRTrueCourse", "360"},   {"AdvEditDRAltitude", "0"},
            {"AdvEditDRIAS", "0"},             {"AdvEditDRDistance", "0"},       {"AdvEditDRWCA", "000"},
            {"AdvEditDRHeading", "000"},       {"AdvEditDRTAS", "0"},            {"AdvEditDRGS", "0"},
            {"AdvEditDRHWC", "0"},             {"AdvEditDRXWC", "0"},            {"AdvEditDRFlightTime", "00:00:00"},
        };
        for (const auto& [Name, Text] : Erwartet) {
            QLineEdit* Zeile = F.findChild<QLineEdit*>(Name);
            QVERIFY2(Zeile != nullptr, qPrintable(Name));
            QCOMPARE(Zeile->text(), Text);
            QVERIFY(!IstRot(Zeile));
            QVERIFY(Zeile->alignment() & Qt::AlignRight);
        }
        for (const char* Name : {"AdvEditDRBeaufort", "AdvEditDRWCA", "AdvEditDRHeading", "AdvEditDRGS",
                                 "AdvEditDRHWC", "AdvEditDRXWC", "AdvEditDRFlightTime"}) {
            QVERIFY(Feld(Name)->isReadOnly());
            QCOMPARE(Feld(Name)->palette().color(QPalette::Base), FarbeErgebnisHintergrund);
        }
        // The inputs, the true air speed among them, have the window colour.
        for (const char* Name : {"AdvEditDRWinddirection", "AdvEditDRWindspeedSmall", "AdvEditDRWindspeedLarge",
                                 "AdvEditDRTrueCourse", "AdvEditDRAltitude", "AdvEditDRIAS", "AdvEditDRDistance",
                                 "AdvEditDRTAS"}) {
            QVERIFY2(!Feld(Name)->isReadOnly(), Name);
            QCOMPARE(Feld(Name)->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        }
        QVERIFY(F.AdvOfficeRadioButtonDRImperial->isChecked());
        QVERIFY(!F.AdvOfficeRadioButtonDRMetric->isChecked());
        QVERIFY(F.DRDaten.Imperial);
        QCOMPARE(Beschriftung(F.AdvEditDRWindspeedSmall), QStringLiteral("WS [ft/s]"));
        QCOMPARE(Beschriftung(F.AdvEditDRDistance), QStringLiteral("Dist. [NM]"));
        QCOMPARE(Beschriftung(F.AdvEditDRFlightTime), QStringLiteral("Flight Time"));
        QCOMPARE(F.AdvGroupBoxDeadReckoningData->title(), QStringLiteral("Flight Data"));
        QCOMPARE(F.AdvGroupBoxDROptionsUnits->title(), QStringLiteral("Units"));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Umgebung->Signaltoene, 0);
    }


    // Legs planned as a student does, step by step through the window: fields
    // in different orders, values corrected, cleared and half typed, the
    // units switched in the middle, results pasted into inputs, other panels
    // and styles visited. After every step the panel follows its inputs.
    void strecken_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Schritte");
        const char* const Faelle[][2] = {
            {"ias, then altitude", "Alt=4500;IAS=95;WD=270;WSl=15;TC=355;Dist=55|5"},
            {"tas, then altitude", "TAS=110;Alt=3500;WD=240;WSl=20;TC=90;Dist=120;Alt<"},
            {"ias corrected", "IAS=1000;WD=300;WSl=30;TC=10;Dist=250;IAS<;IAS<;IAS+5;Dist=25;Dist+0"},
            {"wind in ft/s", "WSs=33|8;WD=45;TC=180;IAS=120;Dist=80;WSs<;WSs+2"},
            {"wind cleared", "WSl=25;WD=90;TC=90;IAS=100;WSl=;Dist=40;WSs=;TC=45"},
            {"half numbers", "IAS=-;IAS=|;IAS=1e;IAS=1e2;WSl=1e;WSl=1e1;Dist=-;Dist=3000;TAS=|;TAS=-5"},
            {"angles corrected", "WD=0;TC=361;IAS=100;WSl=20;WD=270;TC=36;TC+0;WD=;WD=27;WD+0"},
            {"wind too strong", "TAS=100;WSl=150;WD=360;TC=90;WSl<;WSl<;WSl=150;TC=360"},
            {"units switched mid leg",
             "Alt=10000;IAS=100;WD=60;WSl=10;TC=90;Metric;Dist=185|2;IAS=200;Imperial;WSs=20;Metric;Imperial"},
            {"planned in metric", "Metric;Alt=1500;IAS=180;WD=200;WSl=40;TC=135;Dist=250;WSs=12;Imperial;Metric"},
            {"results pasted", "IAS=100;WD=330;WSl=25;TC=20;Dist=60;IAS<GS;TAS<IAS;Dist<GS;Alt<TAS;TC<WCA;WSl<XWC"},
            {"panels and styles", "IAS=120;WD=250;WSl=18;TC=300;Panel;Stil;Metric;Panel;Stil;IAS<;Imperial;Stil"},
            {"written thousands edited", "Alt=10000;Metric;Imperial;Alt<;Metric;Dist=1~5;Imperial;Alt=;Metric"},
            {"head wind beyond tas", "TAS=100;WSl=120;WD=90;TC=90;Dist=100;WSl=80;WSl+0"},
            {"a day in the air", "TAS=60;WSl=10;WD=180;TC=360;Dist=3000;Metric;Dist<;Imperial"},
        };
        for (const auto& T : Trenner) {
            for (const auto& F : Faelle) {
                QTest::addRow("%s %s", T[0], F[0]) << T[1] << T[2] << QString::fromUtf8(F[1]);
            }
        }
    }
    void strecken() {
        QFETCH(QString, Schritte);
        Oeffnen();
        for (const QString& Befehl : Schritte.split(QLatin1Char(';'))) {
            QVERIFY2(Schritt(Befehl), qPrintable(Befehl));
            const QStringList Liste = Abweichungen();
            QVERIFY2(Liste.isEmpty(), qPrintable(Befehl + QStringLiteral(": ") + Liste.join(QStringLiteral("; "))));
        }
    }

    // Every field's caption in both unit systems; the unit buttons switch
    // them back and forth.
    void beschriftungen_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Imperial");
        QTest::addColumn<QString>("Metrisch");
        const char* const Faelle[][3] = {
            {"AdvEditDRWinddirection", "WD [°]", "WD [°]"},
            {"AdvEditDRWindspeedSmall", "WS [ft/s]", "WS [m/s]"},
            {"AdvEditDRWindspeedLarge", "WS [Kts]", "WS [km/h]"},
            {"AdvEditDRBeaufort", "Bft", "Bft"},
            {"AdvEditDRTrueCourse", "TC [°]", "TC [°]"},
            {"AdvEditDRAltitude", "Alt. [ft]", "Alt. [m]"},
            {"AdvEditDRIAS", "IAS [Kts]", "IAS [km/h]"},
            {"AdvEditDRDistance", "Dist. [NM]", "Dist. [km]"},
            {"AdvEditDRWCA", "WCA [°]", "WCA [°]"},
            {"AdvEditDRHeading", "HDG [°]", "HDG [°]"},
            {"AdvEditDRTAS", "TAS [Kts]", "TAS [km/h]"},
            {"AdvEditDRGS", "GS [Kts]", "GS [km/h]"},
            {"AdvEditDRHWC", "HWC [Kts]", "HWC [km/h]"},
            {"AdvEditDRXWC", "XWC [Kts]", "XWC [km/h]"},
            {"AdvEditDRFlightTime", "Flight Time", "Flight Time"},
        };
        for (const auto& F : Faelle) {
            // The captions do not depend on the separators.
            QTest::newRow(F[0]) << Trenner[0][1] << Trenner[0][2] << F[0] << QString::fromUtf8(F[1])
                                << QString::fromUtf8(F[2]);
        }
    }
    void beschriftungen() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Imperial);
        QFETCH(QString, Metrisch);
        Oeffnen();
        QCOMPARE(Fenster->AdvPanelDeadReckoning->caption(), QStringLiteral("Dead Reckoning"));
        QCOMPARE(Fenster->AdvOfficeRadioButtonDRImperial->text(), QStringLiteral("Imperial"));
        QCOMPARE(Fenster->AdvOfficeRadioButtonDRMetric->text(), QStringLiteral("Metric"));
        QLineEdit* Zeile = Feld(Feldname.toLatin1().constData());
        QVERIFY(Zeile != nullptr);
        QCOMPARE(Beschriftung(Zeile), Imperial);
        Klicken(Fenster->AdvOfficeRadioButtonDRMetric);
        QCOMPARE(Beschriftung(Zeile), Metrisch);
        Klicken(Fenster->AdvOfficeRadioButtonDRImperial);
        QCOMPARE(Beschriftung(Zeile), Imperial);
    }

    // The tab order follows the fields top to bottom, left column first,
    // then the unit box, entered at the button that is checked.
    void tabulatorReihenfolge_data() { startZustand_data(); }
    void tabulatorReihenfolge() {
        Oeffnen();
        QVERIFY(FokusSetzen(Fenster->W7TaskItemDeadReckoning));
        const QStringList Reihenfolge = {
            "AdvEditDRWinddirection", "AdvEditDRWindspeedSmall", "AdvEditDRWindspeedLarge", "AdvEditDRBeaufort",
            "AdvEditDRTrueCourse",    "AdvEditDRAltitude",       "AdvEditDRIAS",            "AdvEditDRDistance",
            "AdvEditDRWCA",           "AdvEditDRHeading",        "AdvEditDRTAS",            "AdvEditDRGS",
            "AdvEditDRHWC",           "AdvEditDRXWC",            "AdvEditDRFlightTime",
            "AdvOfficeRadioButtonDRImperial"};
        for (const QString& Name : Reihenfolge) {
            QCOMPARE(Weitertabben()->objectName(), Name);
        }
        // The unit system from the keyboard: the arrow key up chooses
        // metric, down imperial again; Tab then leaves the panel for the
        // next task.
        QTest::keyClick(Fenster->AdvOfficeRadioButtonDRImperial, Qt::Key_Up);
        QVERIFY(Fenster->AdvOfficeRadioButtonDRMetric->isChecked());
        QVERIFY(!Fenster->DRDaten.Imperial);
        QCOMPARE(Beschriftung(Fenster->AdvEditDRIAS), QStringLiteral("IAS [km/h]"));
        QTest::keyClick(Fenster->AdvOfficeRadioButtonDRMetric, Qt::Key_Down);
        QVERIFY(Fenster->AdvOfficeRadioButtonDRImperial->isChecked());
        QVERIFY(Fenster->DRDaten.Imperial);
        QCOMPARE(Beschriftung(Fenster->AdvEditDRIAS), QStringLiteral("IAS [Kts]"));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Fenster->W7TaskItemMETAR));
    }

    // Whichever unit system is chosen, and however, Tab from the last field
    // lands on its button, and Space there keeps it.
    void tabulatorZumGewaehltenKnopf_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Gewaehlt");
        QTest::addColumn<bool>("MitMaus");
        for (const auto& T : Trenner) {
            QTest::addRow("%s imperial", T[0]) << T[1] << T[2] << "AdvOfficeRadioButtonDRImperial" << false;
            QTest::addRow("%s metric by mouse", T[0]) << T[1] << T[2] << "AdvOfficeRadioButtonDRMetric" << true;
            QTest::addRow("%s metric by keys", T[0]) << T[1] << T[2] << "AdvOfficeRadioButtonDRMetric" << false;
        }
    }
    void tabulatorZumGewaehltenKnopf() {
        QFETCH(QString, Gewaehlt);
        QFETCH(bool, MitMaus);
        Oeffnen();
        auto* Knopf = Fenster->findChild<QRadioButton*>(Gewaehlt);
        QVERIFY(Knopf != nullptr);
        if (Knopf == Fenster->AdvOfficeRadioButtonDRMetric) {
            if (MitMaus) {
                Klicken(Knopf);
            } else {
                QVERIFY(FokusSetzen(Fenster->AdvEditDRFlightTime));
                QCOMPARE(Weitertabben(), static_cast<QWidget*>(Fenster->AdvOfficeRadioButtonDRImperial));
                QTest::keyClick(Fenster->AdvOfficeRadioButtonDRImperial, Qt::Key_Up);
            }
            QVERIFY(!Fenster->DRDaten.Imperial);
        }
        QVERIFY(FokusSetzen(Fenster->AdvEditDRFlightTime));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Knopf));
        QVERIFY(Knopf->isChecked());
        QTest::keyClick(Knopf, Qt::Key_Space);
        QVERIFY(Knopf->isChecked());
        QCOMPARE(Fenster->DRDaten.Imperial, Knopf == Fenster->AdvOfficeRadioButtonDRImperial);
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Fenster->W7TaskItemMETAR));
    }

    // A press on the other unit let go outside it chooses nothing, though
    // the button takes the focus; once the focus has left it, Tab enters
    // the box at the checked button again.
    void tabulatorNachAbgebrochenemKlick_data() { startZustand_data(); }
    void tabulatorNachAbgebrochenemKlick() {
        Oeffnen();
        auto* Metrisch = Fenster->AdvOfficeRadioButtonDRMetric;
        auto* Imperial = Fenster->AdvOfficeRadioButtonDRImperial;
        QVERIFY(Imperial->isChecked());
        const QPoint Weg(Metrisch->width() + 200, Metrisch->height() / 2);
        QTest::mousePress(Metrisch, Qt::LeftButton, {}, QPoint(5, Metrisch->height() / 2));
        QTest::mouseMove(Metrisch, Weg);
        QTest::mouseRelease(Metrisch, Qt::LeftButton, {}, Weg);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Metrisch));
        QVERIFY(Imperial->isChecked());
        QVERIFY(Fenster->DRDaten.Imperial);
        QVERIFY(FokusSetzen(Fenster->AdvEditDRFlightTime));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Imperial));
        QCOMPARE(Weitertabben(true), static_cast<QWidget*>(Fenster->AdvEditDRFlightTime));
    }

    // Either wind-speed field drives the other and the Beaufort number.
    void windGekoppelt_data() {
        Trennerspalten();
        QTest::addColumn<bool>("Metrisch");
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<QString>("Anderes"); // the other field, "|" for the decimal separator
        QTest::addColumn<QString>("Beaufort");
        struct TFall {
            const char* Name;
            bool Metrisch;
            const char* Feld;
            const char* Tasten;
            const char* Anderes;
            const char* Beaufort;
        };
        const TFall Faelle[] = {
            {"20 kt", false, "AdvEditDRWindspeedLarge", "20", "33|76", "5"},
            {"10 m/s", true, "AdvEditDRWindspeedSmall", "10", "36", "5"},
            {"0,2 m/s", true, "AdvEditDRWindspeedSmall", "0|2", "0|72", "0"},
            {"0,5 m/s", true, "AdvEditDRWindspeedSmall", "0|5", "1|8", "1"},
            {"33 m/s", true, "AdvEditDRWindspeedSmall", "33", "118|8", "12"},
            {"36 km/h", true, "AdvEditDRWindspeedLarge", "36", "10", "5"},
            {"10 ft/s", false, "AdvEditDRWindspeedSmall", "10", "5|92", "2"},
        };
        for (const auto& T : Trenner) {
            for (const TFall& F : Faelle) {
                QTest::addRow("%s %s", T[0], F.Name)
                    << T[1] << T[2] << F.Metrisch << F.Feld << F.Tasten << F.Anderes << F.Beaufort;
            }
        }
    }
    void windGekoppelt() {
        QFETCH(bool, Metrisch);
        QFETCH(QString, Feldname);
        QFETCH(QString, Tasten);
        QFETCH(QString, Anderes);
        QFETCH(QString, Beaufort);
        Oeffnen();
        if (Metrisch) {
            Klicken(Fenster->AdvOfficeRadioButtonDRMetric);
            QCOMPARE(Beschriftung(Fenster->AdvEditDRWindspeedLarge), QStringLiteral("WS [km/h]"));
        }
        QLineEdit* Getippt = Feld(Feldname.toLatin1().constData());
        QLineEdit* Gegenstueck = Getippt == Fenster->AdvEditDRWindspeedLarge ? Fenster->AdvEditDRWindspeedSmall
                                                                            : Fenster->AdvEditDRWindspeedLarge;
        QVERIFY(Ueberschreiben(Getippt, Lokal(Tasten)));
        QCOMPARE(Getippt->text(), Lokal(Tasten));
        QCOMPARE(Gegenstueck->text(), Lokal(Anderes));
        QCOMPARE(Fenster->AdvEditDRBeaufort->text(), Beaufort);
    }

    // 20 kt typed: 33.76 ft/s and Beaufort 5; in metric the same wind shows
    // as 10.29 m/s and 37.04 km/h; back in imperial as before.
    void windEinheitenwechsel_data() { startZustand_data(); }
    void windEinheitenwechsel() {
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRWindspeedLarge, QStringLiteral("20")));
        QCOMPARE(Fenster->AdvEditDRWindspeedSmall->text(), Lokal(QStringLiteral("33|76")));
        Klicken(Fenster->AdvOfficeRadioButtonDRMetric);
        QCOMPARE(Fenster->AdvEditDRWindspeedSmall->text(), Lokal(QStringLiteral("10|29")));
        QCOMPARE(Fenster->AdvEditDRWindspeedLarge->text(), Lokal(QStringLiteral("37|04")));
        QCOMPARE(Fenster->AdvEditDRBeaufort->text(), QStringLiteral("5"));
        Klicken(Fenster->AdvOfficeRadioButtonDRImperial);
        QCOMPARE(Fenster->AdvEditDRWindspeedSmall->text(), Lokal(QStringLiteral("33|76")));
        QCOMPARE(Fenster->AdvEditDRWindspeedLarge->text(), QStringLiteral("20"));
    }

    // Course and wind direction outside 1 to 360: red, the message after the
    // recomputation, a beep for the course only; a valid value recovers.
    void winkelBereich_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<int>("Eintrag");
        QTest::addColumn<int>("Toene");
        for (const auto& T : Trenner) {
            for (const char* Tasten : {"0", "361", "999"}) {
                QTest::addRow("%s Kurs %s", T[0], Tasten)
                    << T[1] << T[2] << "AdvEditDRTrueCourse" << Tasten << 9 << 1;
                QTest::addRow("%s Wind %s", T[0], Tasten)
                    << T[1] << T[2] << "AdvEditDRWinddirection" << Tasten << 10 << 0;
            }
        }
    }
    void winkelBereich() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Tasten);
        QFETCH(int, Eintrag);
        QFETCH(int, Toene);
        Oeffnen();
        QLineEdit* Zeile = Feld(Feldname.toLatin1().constData());
        QVERIFY(FokusSetzen(Zeile));
        Leeren(Zeile); // empty reads as 0: out of range already
        QCOMPARE(Status(), Meldung(Eintrag));
        QVERIFY(IstRot(Zeile));
        const int NachLeeren = Umgebung->Signaltoene;
        QCOMPARE(NachLeeren, Toene);
        Tippen(Tasten);
        QVERIFY(IstRot(Zeile));
        QCOMPARE(Status(), Meldung(Eintrag));
        // "0" keeps the text at 0; "361" passes 3 and 36 on the way.
        QVERIFY(Umgebung->Signaltoene >= NachLeeren + Toene);
        QVERIFY(Umgebung->Signaltoene <= NachLeeren + Toene * Tasten.size());

        QVERIFY(Ueberschreiben(Zeile, QStringLiteral("360")));
        QVERIFY(!IstRot(Zeile));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Fenster->AdvEditDRWCA->text(), QStringLiteral("000"));
    }

    // A wind too strong for the course, then the course or wind direction
    // out of range: the range message takes the place of the warning, the
    // value is still computed with, and a valid value brings the warning
    // back. A course of 0 fails the angles only: its ground speed and
    // components are 0, the ground speed not red.
    void winkelBereichBeiZuStarkemWind_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Richtung"); // the wind triangle before, 150 kt, TAS 100
        QTest::addColumn<QString>("Kurs");
        QTest::addColumn<int>("Eintrag");
        QTest::addColumn<int>("Toene");
        QTest::addColumn<bool>("GSRot"); // while the value is out of range
        QTest::addColumn<QString>("XWC");
        for (const auto& T : Trenner) {
            QTest::addRow("%s Kurs 0", T[0])
                << T[1] << T[2] << "AdvEditDRTrueCourse" << "90" << "180" << 9 << 1 << false << "0";
            QTest::addRow("%s Wind 0", T[0])
                << T[1] << T[2] << "AdvEditDRWinddirection" << "360" << "90" << 10 << 0 << true << "-150";
        }
    }
    void winkelBereichBeiZuStarkemWind() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Richtung);
        QFETCH(QString, Kurs);
        QFETCH(int, Eintrag);
        QFETCH(int, Toene);
        QFETCH(bool, GSRot);
        QFETCH(QString, XWC);
        Oeffnen();
        Dreieck(Richtung.toLatin1().constData(), "150", Kurs.toLatin1().constData(), "100");
        QCOMPARE(Status(), Meldung(8));
        QCOMPARE(Fenster->AdvEditDRXWC->text(), QStringLiteral("-150"));
        const int Vorher = Umgebung->Signaltoene;

        QLineEdit* Zeile = Feld(Feldname.toLatin1().constData());
        const QString Gueltig = Zeile->text();
        QVERIFY(Ueberschreiben(Zeile, QStringLiteral("0")));
        QVERIFY(IstRot(Zeile));
        QCOMPARE(Status(), Meldung(Eintrag));
        QCOMPARE(Umgebung->Signaltoene, Vorher + Toene);
        QCOMPARE(Fenster->AdvEditDRWCA->text(), QStringLiteral("000"));
        QCOMPARE(Fenster->AdvEditDRHeading->text(), QStringLiteral("000"));
        QVERIFY(IstRot(Fenster->AdvEditDRWCA));
        QVERIFY(IstRot(Fenster->AdvEditDRHeading));
        QCOMPARE(Fenster->AdvEditDRGS->text(), QStringLiteral("0"));
        QCOMPARE(IstRot(Fenster->AdvEditDRGS), GSRot);
        QCOMPARE(Fenster->AdvEditDRXWC->text(), XWC);

        QVERIFY(Ueberschreiben(Zeile, Gueltig));
        QVERIFY(!IstRot(Zeile));
        QCOMPARE(Status(), Meldung(8));
        for (QLineEdit* Rot : {Fenster->AdvEditDRWCA, Fenster->AdvEditDRHeading, Fenster->AdvEditDRGS}) {
            QVERIFY(IstRot(Rot));
        }
        QCOMPARE(Fenster->AdvEditDRXWC->text(), QStringLiteral("-150"));
        QCOMPARE(Umgebung->Signaltoene, Vorher + Toene);
    }

    // The worked examples of the wind triangle, typed in knots.
    void dreieck_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Richtung");
        QTest::addColumn<QString>("Wind");
        QTest::addColumn<QString>("Kurs");
        QTest::addColumn<QString>("TAS");
        QTest::addColumn<QString>("WCA");
        QTest::addColumn<QString>("HDG");
        QTest::addColumn<QString>("XWC");
        QTest::addColumn<bool>("Moeglich");
        struct TFall {
            const char* Name;
            const char* Richtung;
            const char* Wind;
            const char* Kurs;
            const char* TAS;
            const char* WCA;
            const char* HDG;
            const char* XWC;
            bool Moeglich;
        };
        const TFall Faelle[] = {
            {"Nordwind auf Ostkurs", "360", "20", "90", "100", "-012", "078", "-20", true},
            {"Heading unter null", "300", "30", "10", "100", "-016", "354", "-28|19", true},
            {"Wind von vorn links", "60", "10", "90", "100", "-003", "087", "-5", true},
            {"Wind zu stark", "360", "150", "90", "100", "000", "000", "-150", false},
        };
        for (const auto& T : Trenner) {
            for (const TFall& F : Faelle) {
                QTest::addRow("%s %s", T[0], F.Name) << T[1] << T[2] << F.Richtung << F.Wind << F.Kurs << F.TAS
                                                     << F.WCA << F.HDG << F.XWC << F.Moeglich;
            }
        }
    }
    void dreieck() {
        QFETCH(QString, Richtung);
        QFETCH(QString, Wind);
        QFETCH(QString, Kurs);
        QFETCH(QString, TAS);
        QFETCH(QString, WCA);
        QFETCH(QString, HDG);
        QFETCH(QString, XWC);
        QFETCH(bool, Moeglich);
        Oeffnen();
        Dreieck(Richtung.toLatin1().constData(), Wind.toLatin1().constData(), Kurs.toLatin1().constData(),
                TAS.toLatin1().constData());
        QCOMPARE(Fenster->AdvEditDRWCA->text(), WCA);
        QCOMPARE(Fenster->AdvEditDRHeading->text(), HDG);
        QCOMPARE(Fenster->AdvEditDRXWC->text(), Lokal(XWC));

        // The same record through the core gives the same texts.
        TDRDaten D;
        DRDatenInitialisieren(D);
        D.WindDirection = Richtung.toInt();
        WindLargeEintragen(D, Wind.toInt());
        D.TrueCourse = Kurs.toInt();
        TASEintragen(D, TAS.toInt());
        QCOMPARE(WCABerechnen(D), Moeglich);
        QCOMPARE(GroundSpeedBerechnen(D), Moeglich);
        QCOMPARE(Fenster->AdvEditDRGS->text(), Text(DRGeschwindigkeitText(D.GS, true)));
        QCOMPARE(Fenster->AdvEditDRHWC->text(), Text(DRGeschwindigkeitText(D.HWC, true)));

        for (QLineEdit* Zeile : {Fenster->AdvEditDRWCA, Fenster->AdvEditDRHeading, Fenster->AdvEditDRGS}) {
            QCOMPARE(IstRot(Zeile), !Moeglich);
        }
        QVERIFY(!IstRot(Fenster->AdvEditDRXWC));
        QCOMPARE(Status(), Moeglich ? QString() : Meldung(8));
        if (!Moeglich) {
            QCOMPARE(Fenster->AdvEditDRGS->text(), QStringLiteral("0"));
        }
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // The flight time as the panel shows it: hours, minutes and seconds,
    // days in front from 24 hours on, and 00:00:00 when the ground speed is
    // not positive (a head wind above the TAS is no failure).
    void flugzeit_data() {
        Trennerspalten();
        QTest::addColumn<bool>("Metrisch");
        QTest::addColumn<QString>("Richtung");
        QTest::addColumn<QString>("Wind");
        QTest::addColumn<QString>("TAS");
        QTest::addColumn<QString>("Strecke");
        QTest::addColumn<QString>("GS");
        QTest::addColumn<QString>("Flugzeit");
        struct TFall {
            const char* Name;
            bool Metrisch;
            const char* Richtung;
            const char* Wind;
            const char* TAS;
            const char* Strecke;
            const char* GS;
            const char* Flugzeit;
        };
        const TFall Faelle[] = {
            {"360 NM bei 120 kt", false, "360", "0", "120", "360", "120", "03:00:00"},
            {"3000 NM bei 100 kt", false, "360", "0", "100", "3000", "100", "1T 06:00:00"},
            {"360 km bei 120 km/h", true, "360", "0", "120", "360", "120", "03:00:00"},
            {"Gegenwind ueber TAS", false, "90", "120", "100", "100", "-20", "00:00:00"},
            {"Grundgeschwindigkeit 0", false, "90", "100", "100", "100", "0", "00:00:00"},
        };
        for (const auto& T : Trenner) {
            for (const TFall& F : Faelle) {
                QTest::addRow("%s %s", T[0], F.Name) << T[1] << T[2] << F.Metrisch << F.Richtung << F.Wind
                                                     << F.TAS << F.Strecke << F.GS << F.Flugzeit;
            }
        }
    }
    void flugzeit() {
        QFETCH(bool, Metrisch);
        QFETCH(QString, Richtung);
        QFETCH(QString, Wind);
        QFETCH(QString, TAS);
        QFETCH(QString, Strecke);
        QFETCH(QString, GS);
        QFETCH(QString, Flugzeit);
        Oeffnen();
        if (Metrisch) {
            Klicken(Fenster->AdvOfficeRadioButtonDRMetric);
        }
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRDistance, Strecke));
        Dreieck(Richtung.toLatin1().constData(), Wind.toLatin1().constData(), "90", TAS.toLatin1().constData());
        QCOMPARE(Fenster->AdvEditDRGS->text(), GS);
        QCOMPARE(Fenster->AdvEditDRFlightTime->text(), Flugzeit);
        QVERIFY(!IstRot(Fenster->AdvEditDRGS));
        QVERIFY(Status().isEmpty());
    }

    // Typed values whose flight time lies a fraction of a microsecond beside
    // a half second (no wind, so the TAS is IAS * (50000 + altitude in ft) /
    // 50000): the field shows the nearer second, worked out here from the
    // fraction of the typed numbers.
    void flugzeitNebenDerHalbenSekunde_data() {
        Trennerspalten();
        QTest::addColumn<int>("Hoehe");
        QTest::addColumn<int>("Fahrt");
        QTest::addColumn<int>("Strecke");
        const int Faelle[][3] = {{253, 113, 1058}, {1068, 97, 2774}, {1766, 97, 514}};
        for (const auto& T : Trenner) {
            for (const auto& F : Faelle) {
                QTest::addRow("%s %d NM at %d kt, %d ft", T[0], F[2], F[1], F[0])
                    << T[1] << T[2] << F[0] << F[1] << F[2];
            }
        }
    }
    void flugzeitNebenDerHalbenSekunde() {
        QFETCH(int, Hoehe);
        QFETCH(int, Fahrt);
        QFETCH(int, Strecke);
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRAltitude, QString::number(Hoehe)));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRIAS, QString::number(Fahrt)));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRDistance, QString::number(Strecke)));

        const long long Zaehler = static_cast<long long>(Strecke) * 3600LL * 50000LL;
        const long long Nenner = static_cast<long long>(Fahrt) * (50000LL + Hoehe);
        const long long Rest = Zaehler % Nenner;
        QVERIFY(2 * Rest != Nenner);
        const long long Sekunden = Zaehler / Nenner + (2 * Rest > Nenner ? 1 : 0);
        const long long Tage = Sekunden / 86400;
        const QString Uhrzeit = QStringLiteral("%1:%2:%3")
                                    .arg(Sekunden % 86400 / 3600, 2, 10, QLatin1Char('0'))
                                    .arg(Sekunden % 3600 / 60, 2, 10, QLatin1Char('0'))
                                    .arg(Sekunden % 60, 2, 10, QLatin1Char('0'));
        QCOMPARE(Fenster->AdvEditDRFlightTime->text(),
                 Tage > 0 ? QStringLiteral("%1T %2").arg(Tage).arg(Uhrzeit) : Uhrzeit);
    }

    // Emptying the IAS field digit by digit: the results follow 10 kt, then
    // 1 kt, and stay those of 1 kt once the field is empty.
    void iasLeeren_data() {
        Trennerspalten();
        QTest::addColumn<bool>("Metrisch");
        for (const auto& T : Trenner) {
            QTest::addRow("%s imperial", T[0]) << T[1] << T[2] << false;
            QTest::addRow("%s metrisch", T[0]) << T[1] << T[2] << true;
        }
    }
    void iasLeeren() {
        QFETCH(bool, Metrisch);
        Oeffnen();
        if (Metrisch) {
            Klicken(Fenster->AdvOfficeRadioButtonDRMetric);
        }
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRAltitude, QStringLiteral("10000")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRIAS, QStringLiteral("100")));
        QTest::keyClick(Fenster->AdvEditDRIAS, Qt::Key_End);
        auto TASBei = [Metrisch](long double IAS) {
            TDRDaten D;
            DRDatenInitialisieren(D);
            D.Imperial = !Metrisch;
            AltitudeEintragen(D, 10000);
            IASEintragen(D, IAS);
            TASBerechnen(D);
            return Text(DRGeschwindigkeitText(D.TAS, D.Imperial));
        };
        QCOMPARE(Fenster->AdvEditDRTAS->text(), TASBei(100));
        QTest::keyClick(Fenster->AdvEditDRIAS, Qt::Key_Backspace);
        QCOMPARE(Fenster->AdvEditDRTAS->text(), TASBei(10));
        QTest::keyClick(Fenster->AdvEditDRIAS, Qt::Key_Backspace);
        QCOMPARE(Fenster->AdvEditDRTAS->text(), TASBei(1));
        QTest::keyClick(Fenster->AdvEditDRIAS, Qt::Key_Backspace);
        QCOMPARE(Fenster->AdvEditDRIAS->text(), QString());
        QCOMPARE(Fenster->AdvEditDRTAS->text(), TASBei(1));
        QVERIFY(Status().isEmpty());
    }

    // TAS typed writes IAS backwards (120 kt at 10000 ft gives 100 kt), IAS
    // typed writes TAS again; neither write runs the other field's handler.
    void tasRueckwaerts_data() { startZustand_data(); }
    void tasRueckwaerts() {
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRAltitude, QStringLiteral("10000")));
        QSignalSpy IASGeschrieben(Fenster->AdvEditDRIAS, &QLineEdit::textChanged);
        QSignalSpy TASGeschrieben(Fenster->AdvEditDRTAS, &QLineEdit::textChanged);
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRTAS, QStringLiteral("120")));
        QCOMPARE(Fenster->AdvEditDRIAS->text(), QStringLiteral("100"));
        QCOMPARE(Fenster->AdvEditDRTAS->text(), QStringLiteral("120"));
        QCOMPARE(TASGeschrieben.count(), 3); // the three keys, nothing written back
        QVERIFY(IASGeschrieben.count() <= 3);

        TASGeschrieben.clear();
        IASGeschrieben.clear();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRIAS, QStringLiteral("110")));
        QCOMPARE(Fenster->AdvEditDRIAS->text(), QStringLiteral("110"));
        QCOMPARE(Fenster->AdvEditDRTAS->text(), QStringLiteral("132"));
        QCOMPARE(IASGeschrieben.count(), 3);
    }

    // Imperial to metric and back shows the same texts; the metric texts
    // carry the thousands separator, and editing such a text reads it.
    void einheitenRundreise_data() { startZustand_data(); }
    void einheitenRundreise() {
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRAltitude, QStringLiteral("10000")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRIAS, QStringLiteral("100")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRDistance, QStringLiteral("1000")));
        Dreieck("60", "10", "90", "120");
        std::map<QString, QString> Vorher;
        for (QLineEdit* Zeile : Fenster->AdvGroupBoxDeadReckoningData->findChildren<QLineEdit*>()) {
            Vorher[Zeile->objectName()] = Zeile->text();
        }

        Klicken(Fenster->AdvOfficeRadioButtonDRMetric);
        QVERIFY(!Fenster->DRDaten.Imperial);
        QCOMPARE(Fenster->AdvEditDRAltitude->text(), Lokal(QStringLiteral("3~048")));
        QCOMPARE(Fenster->AdvEditDRDistance->text(), Lokal(QStringLiteral("1~852")));
        QCOMPARE(Beschriftung(Fenster->AdvEditDRAltitude), QStringLiteral("Alt. [m]"));
        QCOMPARE(Beschriftung(Fenster->AdvEditDRTAS), QStringLiteral("TAS [km/h]"));
        QCOMPARE(Beschriftung(Fenster->AdvEditDRXWC), QStringLiteral("XWC [km/h]"));
        QCOMPARE(Fenster->AdvEditDRWCA->text(), Vorher["AdvEditDRWCA"]);
        QCOMPARE(Fenster->AdvEditDRFlightTime->text(), Vorher["AdvEditDRFlightTime"]);

        Klicken(Fenster->AdvOfficeRadioButtonDRImperial);
        for (const auto& [Name, Gesehen] : Vorher) {
            QString Jetzt = Feld(Name.toLatin1().constData())->text();
            if (Name == QStringLiteral("AdvEditDRAltitude") || Name == QStringLiteral("AdvEditDRDistance")) {
                Jetzt.remove(Text(Zahlenformat.Tausendertrenner)); // typed without, written with separators
            }
            QCOMPARE(Jetzt, Gesehen);
        }
        QCOMPARE(Beschriftung(Fenster->AdvEditDRAltitude), QStringLiteral("Alt. [ft]"));

        // "10,000" ft edited to "10,00" reads as 1000 ft.
        QCOMPARE(Fenster->AdvEditDRAltitude->text(), Lokal(QStringLiteral("10~000")));
        QVERIFY(FokusSetzen(Fenster->AdvEditDRAltitude));
        QTest::keyClick(Fenster->AdvEditDRAltitude, Qt::Key_End);
        QTest::keyClick(Fenster->AdvEditDRAltitude, Qt::Key_Backspace);
        QCOMPARE(double(Fenster->DRDaten.Altitude), double(1000 * 0.3048L));
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // A number the unit switch writes with thousands separators may be
    // longer than the field lets the user type ("10,000" in the altitude's
    // five places); a digit deleted from it can be typed again, and reads
    // back to the value it had.
    void geschriebeneZahlWiederTippen_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Getippt");
        QTest::addColumn<QString>("Geschrieben");
        const char* const Faelle[][3] = {
            {"AdvEditDRAltitude", "10000", "10~000"},
            {"AdvEditDRIAS", "1000|5", "1~000|5"},
            {"AdvEditDRDistance", "1234|5", "1~234|5"},
        };
        for (const auto& T : Trenner) {
            for (const auto& F : Faelle) {
                QTest::addRow("%s %s", T[0], F[0]) << T[1] << T[2] << F[0] << F[1] << F[2];
            }
        }
    }
    void geschriebeneZahlWiederTippen() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Getippt);
        QFETCH(QString, Geschrieben);
        Oeffnen();
        QLineEdit* Zeile = Feld(Feldname.toLatin1().constData());
        QVERIFY(Ueberschreiben(Zeile, Lokal(Getippt)));
        Klicken(Fenster->AdvOfficeRadioButtonDRMetric);
        Klicken(Fenster->AdvOfficeRadioButtonDRImperial);
        QCOMPARE(Zeile->text(), Lokal(Geschrieben));
        const QStringList Vorher = Alles();
        const QString Letztes = Zeile->text().right(1);

        QVERIFY(FokusSetzen(Zeile));
        QTest::keyClick(Zeile, Qt::Key_End);
        QTest::keyClick(Zeile, Qt::Key_Backspace);
        QVERIFY(Alles() != Vorher);
        Tippen(Letztes);
        QCOMPARE(Zeile->text(), Lokal(Geschrieben));
        QCOMPARE(Alles(), Vorher);
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // The unit switch writes the altitude in whole units (with thousands
    // separators) and the speeds and distance with two decimals; the record
    // keeps the value typed, so switching back shows it again.
    void einheitenwechselRundet_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Imperial");
        QTest::addColumn<QString>("Metrisch");
        QTest::addColumn<QString>("Zurueck");
        const char* const Faelle[][4] = {
            {"AdvEditDRAltitude", "1000", "305", "1~000"}, // 304.8 m
            {"AdvEditDRAltitude", "1", "0", "1"},          // 0.3048 m
            {"AdvEditDRIAS", "33", "61|12", "33"},         // 61.116 km/h
            {"AdvEditDRDistance", "100", "185|2", "100"},
            {"AdvEditDRWindspeedLarge", "33", "61|12", "33"},
            {"AdvEditDRWindspeedSmall", "10", "3|05", "10"}, // 3.048 m/s
            {"AdvEditDRWindspeedLarge", "20|005", "37|05", "20"}, // comes back with two decimals
            {"AdvEditDRDistance", "1e2", "185|2", "100"},
        };
        for (const auto& T : Trenner) {
            for (const auto& F : Faelle) {
                QTest::addRow("%s %s %s", T[0], F[0], F[1]) << T[1] << T[2] << F[0] << F[1] << F[2] << F[3];
            }
        }
    }
    void einheitenwechselRundet() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Imperial);
        QFETCH(QString, Metrisch);
        QFETCH(QString, Zurueck);
        Oeffnen();
        QLineEdit* Zeile = Feld(Feldname.toLatin1().constData());
        QVERIFY(Ueberschreiben(Zeile, Lokal(Imperial)));
        Klicken(Fenster->AdvOfficeRadioButtonDRMetric);
        QCOMPARE(Zeile->text(), Lokal(Metrisch));
        Klicken(Fenster->AdvOfficeRadioButtonDRImperial);
        QCOMPARE(Zeile->text(), Lokal(Zurueck));
    }

    // A distance change touches only the flight time.
    void entfernungNurFlugzeit_data() { startZustand_data(); }
    void entfernungNurFlugzeit() {
        Oeffnen();
        Dreieck("360", "20", "90", "120");
        std::map<QString, std::unique_ptr<QSignalSpy>> Spione;
        for (const char* Name : Ergebnisfelder) {
            Spione[Name] = std::make_unique<QSignalSpy>(Feld(Name), &QLineEdit::textChanged);
        }
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRDistance, QStringLiteral("360")));
        for (const auto& [Name, Spion] : Spione) {
            if (Name == QStringLiteral("AdvEditDRFlightTime")) {
                QVERIFY(Spion->count() > 0);
            } else {
                QCOMPARE(Spion->count(), 0);
            }
        }
        TDRDaten D;
        DRDatenInitialisieren(D);
        D.WindDirection = 360;
        WindLargeEintragen(D, 20);
        D.TrueCourse = 90;
        TASEintragen(D, 120);
        DistanceEintragen(D, 360);
        WCABerechnen(D);
        GroundSpeedBerechnen(D);
        FlugzeitBerechnen(D);
        QCOMPARE(Fenster->AdvEditDRFlightTime->text(), Text(FlugzeitText(D.FlightTime)));

        // Nor does it write the air speeds back: a TAS typed with more
        // decimals than the panel writes stays as typed.
        const QString Fahrt =
            QStringLiteral("99") + Text(Zahlenformat.Dezimaltrenner) + QStringLiteral("999");
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRTAS, Fahrt));
        QSignalSpy TAS(Fenster->AdvEditDRTAS, &QLineEdit::textChanged);
        QSignalSpy IAS(Fenster->AdvEditDRIAS, &QLineEdit::textChanged);
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRDistance, QStringLiteral("180")));
        QCOMPARE(Fenster->AdvEditDRTAS->text(), Fahrt);
        QCOMPARE(TAS.count(), 0);
        QCOMPARE(IAS.count(), 0);
    }

    // Texts that are no numbers, huge numbers and exponents: the previous
    // value stays in force, and no field ever shows "nan" or "inf".
    void keineZahl_data() { FreieFelderZeilen({"abc", "1e4900", "-1e4900", "1e-4900", "9e99999", "--5"}); }
    void keineZahl() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Text);
        Oeffnen();
        Dreieck("300", "30", "10", "100");
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRDistance, QStringLiteral("50")));
        QVERIFY(Einfuegen(Feld(Feldname.toLatin1().constData()), Text));
        for (QLineEdit* Zeile : Fenster->AdvGroupBoxDeadReckoningData->findChildren<QLineEdit*>()) {
            QVERIFY2(!Zeile->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(Zeile->text()));
            QVERIFY2(!Zeile->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive), qPrintable(Zeile->text()));
            QVERIFY(!Zeile->text().isEmpty() || Zeile->objectName() == Feldname);
        }
    }

    // A negative number as a web page writes it, with the typographic minus
    // (U+2212), reads as with the keyboard's minus: every field of the panel
    // shows the same as after that.
    void typografischesMinus_data() { FreieFelderZeilen({"-12", "-2e1"}); }
    void typografischesMinus() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Text);
        Oeffnen();
        Dreieck("300", "30", "10", "100");
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRDistance, QStringLiteral("50")));
        QLineEdit* Zeile = Feld(Feldname.toLatin1().constData());
        QVERIFY(Einfuegen(Zeile, Text));
        const QStringList Erwartet = Alles(Zeile);
        QVERIFY(Einfuegen(Zeile, QStringLiteral("7")));
        QVERIFY(Alles(Zeile) != Erwartet);
        QString Typografisch = Text;
        Typografisch.replace(QLatin1Char('-'), QChar(0x2212));
        QVERIFY(Einfuegen(Zeile, Typografisch));
        QCOMPARE(Zeile->text(), Typografisch);
        QCOMPARE(Alles(Zeile), Erwartet);
    }

    // A TAS beyond 1e4900 (from the largest IAS the field takes, at 10000 ft:
    // "1.2E4900") stays editable: the field is full, but deleting its
    // decimal separator gives 1.2E4901, read as such, with the IAS that
    // belongs to it.
    void riesigeTASBearbeiten_data() { startZustand_data(); }
    void riesigeTASBearbeiten() {
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRAltitude, QStringLiteral("10000")));
        QVERIFY(Einfuegen(Fenster->AdvEditDRIAS, QStringLiteral("1E4900")));
        QCOMPARE(Fenster->AdvEditDRTAS->text(), Lokal(QStringLiteral("1|2E4900")));
        QVERIFY(FokusSetzen(Fenster->AdvEditDRTAS));
        QTest::keyClick(Fenster->AdvEditDRTAS, Qt::Key_Home);
        QTest::keyClick(Fenster->AdvEditDRTAS, Qt::Key_Right);
        QTest::keyClick(Fenster->AdvEditDRTAS, Qt::Key_Delete);
        QCOMPARE(Fenster->AdvEditDRTAS->text(), QStringLiteral("12E4900"));
        QVERIFY(!IstRot(Fenster->AdvEditDRTAS));
        long double IAS = 0;
        QVERIFY(ZahlLesenMitTausendern(Text(Fenster->AdvEditDRIAS->text()), IAS));
        QVERIFY2(fabsl(IAS / 1e4901L - 1.0L) < 1e-12L, qPrintable(Fenster->AdvEditDRIAS->text()));
    }

    // A distance typed near the top of the range, whose metres no long
    // double holds: switching units there and back writes it in kilometres
    // and nautical miles as it is, never as the largest number.
    void riesigeStreckeEinheitenwechsel_data() { startZustand_data(); }
    void riesigeStreckeEinheitenwechsel() {
        Oeffnen();
        Klicken(Fenster->AdvOfficeRadioButtonDRMetric);
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRDistance, QStringLiteral("9e4931")));
        const long double Kilometer = Fenster->DRDaten.Distance;
        QVERIFY(fabsl(Kilometer / 9e4931L - 1.0L) < 1e-15L);
        for (int Runde = 0; Runde < 2; ++Runde) {
            for (QRadioButton* Knopf :
                 {Fenster->AdvOfficeRadioButtonDRImperial, Fenster->AdvOfficeRadioButtonDRMetric}) {
                Klicken(Knopf);
                const long double Soll = Fenster->DRDaten.Imperial ? Kilometer / 1.852L : Kilometer;
                long double Gezeigt = 0;
                QVERIFY(ZahlLesenMitTausendern(Text(Fenster->AdvEditDRDistance->text()), Gezeigt));
                QVERIFY2(fabsl(Gezeigt / Soll - 1.0L) < 1e-15L,
                         qPrintable(Fenster->AdvEditDRDistance->text().left(24)));
            }
        }
        QVERIFY(Fenster->DRDaten.Distance == Kilometer);
    }

    // An IAS near the top of the range at altitude: the TAS written is the
    // IAS plus two per cent per 1000 ft, not the largest value a field holds,
    // and so is the ground speed in calm air.
    void grosseFahrt_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Hoehe");
        QTest::addColumn<QString>("IAS");
        QTest::addColumn<QString>("TAS");
        for (const auto& T : Trenner) {
            QTest::addRow("%s 1e4930 kt, 10000 ft", T[0]) << T[1] << T[2] << "10000" << "1e4930" << "1|2E4930";
            QTest::addRow("%s 9e4930 kt, 20000 ft", T[0]) << T[1] << T[2] << "20000" << "9e4930" << "1|26E4931";
        }
    }
    void grosseFahrt() {
        QFETCH(QString, Hoehe);
        QFETCH(QString, IAS);
        QFETCH(QString, TAS);
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRTrueCourse, QStringLiteral("90")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRAltitude, Hoehe));
        QVERIFY(Einfuegen(Fenster->AdvEditDRIAS, IAS));
        QCOMPARE(Fenster->AdvEditDRTAS->text(), Lokal(TAS));
        QCOMPARE(Fenster->AdvEditDRGS->text(), Lokal(TAS));
    }

    // A thousands separator no key types is typed as its look-alike: a
    // blank for the spaces of French and Swedish, an apostrophe for the
    // Swiss sign. Under a locale whose separator has a key they are no
    // separators: the record keeps the 12 read before the blank.
    void getippterTausendertrenner_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Getippt");
        QTest::addColumn<double>("Gelesen");
        QTest::addColumn<QString>("TAS"); // with altitude 0, the IAS
        const QString Schmal(QChar(0x202F));
        const QString Geschuetzt(QChar(0x00A0));
        const QString Schweiz(QChar(0x2019));
        for (const char* Name : {"AdvEditDRDistance", "AdvEditDRIAS"}) {
            QTest::addRow("narrow no-break space, blank %s", Name)
                << "," << Schmal << Name << "12 000" << 12000.0 << "12000";
            QTest::addRow("no-break space, blank %s", Name)
                << "," << Geschuetzt << Name << "1 200" << 1200.0 << "1200";
            QTest::addRow("Swiss sign, apostrophe %s", Name)
                << "." << Schweiz << Name << "12'000" << 12000.0 << "12000";
            QTest::addRow("narrow no-break space itself %s", Name)
                << "," << Schmal << Name << QStringLiteral("12") + Schmal + "000" << 12000.0 << "12000";
            QTest::addRow("comma, blank %s", Name) << "." << "," << Name << "12 000" << 12.0 << "12";
            QTest::addRow("point, apostrophe %s", Name) << "," << "." << Name << "12'000" << 12.0 << "12";
            QTest::addRow("narrow no-break space, apostrophe %s", Name)
                << "," << Schmal << Name << "12'000" << 12.0 << "12";
        }
    }
    void getippterTausendertrenner() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Getippt);
        QFETCH(double, Gelesen);
        QFETCH(QString, TAS);
        Oeffnen();
        QLineEdit* Zeile = Feld(Feldname.toLatin1().constData());
        QVERIFY(Ueberschreiben(Zeile, QStringLiteral("5")));
        QVERIFY(Ueberschreiben(Zeile, Getippt));
        QCOMPARE(Zeile->text(), Getippt);
        TDRDaten Erwartet;
        DRDatenInitialisieren(Erwartet);
        if (Zeile == Fenster->AdvEditDRDistance) {
            DistanceEintragen(Erwartet, Gelesen);
            QCOMPARE(double(Fenster->DRDaten.Distance), double(Erwartet.Distance));
        } else {
            IASEintragen(Erwartet, Gelesen);
            QCOMPARE(double(Fenster->DRDaten.IAS), double(Erwartet.IAS));
            QCOMPARE(Fenster->AdvEditDRTAS->text(), TAS);
        }
    }

    // The number pad's decimal key types the locale's decimal separator,
    // whether the layout puts a point or a comma on it: the layout's other
    // mark would be read as a thousands separator, 1.5 as 15.
    void ziffernblock_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Layout"); // what the layout puts on the pad's decimal key
        for (const auto& T : Trenner) {
            for (const char* Layout : {".", ","}) {
                for (const char* Name : {"AdvEditDRWindspeedLarge", "AdvEditDRWindspeedSmall", "AdvEditDRIAS",
                                         "AdvEditDRDistance"}) {
                    QTest::addRow("%s %s, key %s", Name, T[0], Layout) << T[1] << T[2] << Name << Layout;
                }
            }
        }
    }
    void ziffernblock() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Layout);
        Oeffnen();
        QLineEdit* Zeile = Feld(Feldname.toLatin1().constData());
        QVERIFY(Ueberschreiben(Zeile, QStringLiteral("7")));
        Leeren(Zeile);
        ZiffernblockTippen(QStringLiteral("1") + Layout + QStringLiteral("5"));
        QCOMPARE(Zeile->text(), Lokal(QStringLiteral("1|5")));
        TDRDaten Erwartet;
        DRDatenInitialisieren(Erwartet);
        const TDRDaten& Gelesen = Fenster->DRDaten;
        if (Zeile == Fenster->AdvEditDRWindspeedLarge) {
            WindLargeEintragen(Erwartet, 1.5L);
        } else if (Zeile == Fenster->AdvEditDRWindspeedSmall) {
            WindSmallEintragen(Erwartet, 1.5L);
        } else if (Zeile == Fenster->AdvEditDRIAS) {
            IASEintragen(Erwartet, 1.5L);
        } else {
            DistanceEintragen(Erwartet, 1.5L);
        }
        QCOMPARE(double(Gelesen.WindSpeedLarge), double(Erwartet.WindSpeedLarge));
        QCOMPARE(double(Gelesen.WindSpeedSmall), double(Erwartet.WindSpeedSmall));
        QCOMPARE(double(Gelesen.IAS), double(Erwartet.IAS));
        QCOMPARE(double(Gelesen.Distance), double(Erwartet.Distance));
    }

    // What typing leaves in each input field: the angle and altitude fields
    // take digits only, the others any character; each stops at its length.
    void eingabeGrenzen_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<QString>("Text");
        const char* const Faelle[][3] = {
            {"AdvEditDRWinddirection", "1x2", "12"},   {"AdvEditDRTrueCourse", "1-2", "12"},
            {"AdvEditDRAltitude", "1234567", "12345"}, {"AdvEditDRAltitude", "1a-2", "12"},
            {"AdvEditDRWindspeedSmall", "1234567", "123456"}, {"AdvEditDRWindspeedLarge", "1e", "1e"},
            {"AdvEditDRIAS", "1234567", "123456"},     {"AdvEditDRDistance", "1234567", "123456"},
            {"AdvEditDRTAS", "1234567", "123456"},     {"AdvEditDRTAS", "-x", "-x"},
        };
        for (const auto& T : Trenner) {
            for (const auto& F : Faelle) {
                QTest::addRow("%s %s %s", T[0], F[0], F[1]) << T[1] << T[2] << F[0] << F[1] << F[2];
            }
        }
    }
    void eingabeGrenzen() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Tasten);
        QFETCH(QString, Text);
        Oeffnen();
        QLineEdit* Zeile = Feld(Feldname.toLatin1().constData());
        QVERIFY(Ueberschreiben(Zeile, Tasten));
        QCOMPARE(Zeile->text(), Text);
    }

    // A pasted number longer than the field's limit is refused with the
    // beep, as a paste into a template field is: cut to the limit it would
    // be another number (1,234.5 as 1,234.). So is one the field's
    // characters would make another number of. One that fits goes in whole.
    void eingefuegtUeberDieGrenze_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<bool>("Abgewiesen");
        const char* const Faelle[][3] = {
            {"AdvEditDRIAS", "1~234|5", "ja"},
            {"AdvEditDRIAS", "1234|5", "nein"},
            {"AdvEditDRDistance", "1234567", "ja"},
            {"AdvEditDRTAS", "120 kt", "nein"},
            {"AdvEditDRAltitude", "123456", "ja"},
            {"AdvEditDRAltitude", "12~345", "nein"},
            {"AdvEditDRWinddirection", "3600", "ja"},
            // A number the field would keep as another is refused as well.
            {"AdvEditDRWinddirection", "-10", "ja"},
            {"AdvEditDRAltitude", "1e3", "ja"},
        };
        for (const auto& T : Trenner) {
            for (const auto& F : Faelle) {
                QTest::addRow("%s %s %s", T[0], F[0], F[1])
                    << T[1] << T[2] << F[0] << QString::fromLatin1(F[1]) << (QByteArray(F[2]) == "ja");
            }
        }
    }
    void eingefuegtUeberDieGrenze() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Text);
        QFETCH(bool, Abgewiesen);
        Oeffnen();
        Text = Lokal(Text);
        Dreieck("300", "30", "10", "100");
        QLineEdit* Zeile = Feld(Feldname.toLatin1().constData());
        const QString Vorher = Zeile->text();
        const int Signaltoene = Umgebung->Signaltoene;
        QVERIFY(Einfuegen(Zeile, Text));
        if (Abgewiesen) {
            QCOMPARE(Zeile->text(), Vorher);
            QCOMPARE(Umgebung->Signaltoene, Signaltoene + 1);
        } else {
            QString Genommen = Text;
            if (qobject_cast<CharsetEdit*>(Zeile)->validCharacters() == QStringLiteral("0123456789")) {
                Genommen.remove(::Text(Zahlenformat.Tausendertrenner));
            }
            QCOMPARE(Zeile->text(), Genommen);
            QCOMPARE(Umgebung->Signaltoene, Signaltoene);
        }
    }

    // A drop onto a wind field while the focus is elsewhere converts once;
    // the program's writes do not run the panel's handlers again.
    void fallenLassenOhneFokus_data() { startZustand_data(); }
    void fallenLassenOhneFokus() {
        Oeffnen();
        QVERIFY(FokusSetzen(Fenster->W7TaskItemDeadReckoning));
        QSignalSpy Klein(Fenster->AdvEditDRWindspeedSmall, &QLineEdit::textChanged);
        QSignalSpy Gross(Fenster->AdvEditDRWindspeedLarge, &QLineEdit::textChanged);
        QVERIFY(FallenLassen(Fenster->AdvEditDRWindspeedLarge, QStringLiteral("25")));
        const QString Fallengelassen = Fenster->AdvEditDRWindspeedLarge->text();
        QVERIFY2(Fallengelassen.contains(QStringLiteral("25")), qPrintable(Fallengelassen));
        QCOMPARE(Gross.count(), 1);
        QCOMPARE(Klein.count(), 1);
        TDRDaten D;
        DRDatenInitialisieren(D);
        WindLargeEintragen(D, Fallengelassen.toInt());
        QCOMPARE(Fenster->AdvEditDRWindspeedSmall->text(), Text(AusgabeFeetPerSecond(-2, D.WindSpeedSmall)));
        QCOMPARE(Fenster->AdvEditDRBeaufort->text(), Text(AusgabeBeaufort(D.WindSpeedSmall)));
        QVERIFY(Fenster->W7TaskItemDeadReckoning->hasFocus());
    }

    // A text dropped onto an input field while another control of the panel
    // has the focus (dragged from a neighbouring field, say) is a change of
    // the user's: it is read and drives its results, and the focus stays.
    // Calm air, course 090, TAS 120 kt at 10000 ft, distance 100 NM before.
    void fallenLassenMitFokusImPanel_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Fokus");
        QTest::addColumn<QString>("Ziel"); // emptied first: the record keeps its value
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Ergebnisfeld");
        QTest::addColumn<QString>("Ergebnis"); // "|" for the decimal separator
        const char* const Faelle[][5] = {
            {"AdvEditDRIAS", "AdvEditDRDistance", "360", "AdvEditDRFlightTime", "03:00:00"},
            {"AdvEditDRWCA", "AdvEditDRDistance", "3000", "AdvEditDRFlightTime", "1T 01:00:00"},
            {"AdvOfficeRadioButtonDRImperial", "AdvEditDRDistance", "360", "AdvEditDRFlightTime", "03:00:00"},
            {"AdvEditDRTAS", "AdvEditDRWindspeedLarge", "20", "AdvEditDRWindspeedSmall", "33|76"},
            {"AdvEditDRDistance", "AdvEditDRWindspeedSmall", "10", "AdvEditDRBeaufort", "2"},
            {"AdvEditDRDistance", "AdvEditDRIAS", "150", "AdvEditDRTAS", "180"},
            {"AdvEditDRWinddirection", "AdvEditDRTAS", "240", "AdvEditDRIAS", "200"},
            {"AdvEditDRIAS", "AdvEditDRAltitude", "0", "AdvEditDRTAS", "100"},
        };
        for (const auto& T : Trenner) {
            for (const auto& F : Faelle) {
                QTest::addRow("%s %s auf %s, Fokus %s", T[0], F[2], F[1], F[0])
                    << T[1] << T[2] << F[0] << F[1] << F[2] << F[3] << F[4];
            }
        }
    }
    void fallenLassenMitFokusImPanel() {
        QFETCH(QString, Fokus);
        QFETCH(QString, Ziel);
        QFETCH(QString, Text);
        QFETCH(QString, Ergebnisfeld);
        QFETCH(QString, Ergebnis);
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRAltitude, QStringLiteral("10000")));
        Dreieck("360", "0", "90", "120");
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRDistance, QStringLiteral("100")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRIAS, QStringLiteral("100")));
        QCOMPARE(Fenster->AdvEditDRFlightTime->text(), QStringLiteral("00:50:00"));

        QLineEdit* Zielfeld = Feld(Ziel.toLatin1().constData());
        QVERIFY(FokusSetzen(Zielfeld));
        Leeren(Zielfeld);
        QWidget* Fokusfeld = Fenster->findChild<QWidget*>(Fokus);
        QVERIFY(Fokusfeld != nullptr);
        QVERIFY(FokusSetzen(Fokusfeld));
        QVERIFY(FallenLassen(Zielfeld, Text));
        QCOMPARE(Zielfeld->text(), Text);
        QCOMPARE(Feld(Ergebnisfeld.toLatin1().constData())->text(), Lokal(Ergebnis));
        QVERIFY(Fokusfeld->hasFocus());
        QVERIFY(Fenster->DRDaten.Imperial);
    }

    // Typing stops at each field's length; texts the program writes may be
    // longer and can still be shortened.
    void laengen_data() { startZustand_data(); }
    void laengen() {
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRTrueCourse, QStringLiteral("12345")));
        QCOMPARE(Fenster->AdvEditDRTrueCourse->text(), QStringLiteral("123"));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRWindspeedLarge, QStringLiteral("12345678")));
        QCOMPARE(Fenster->AdvEditDRWindspeedLarge->text(), QStringLiteral("123456"));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDRWinddirection, QStringLiteral("0a9")));
        QCOMPARE(Fenster->AdvEditDRWinddirection->text(), QStringLiteral("09"));
        // 123456 kt in ft/s has more than six characters.
        QVERIFY(Fenster->AdvEditDRWindspeedSmall->text().size() > 6);
    }
};

QTEST_MAIN(TestDeadReckoning)
#include "test_deadreckoning.moc"
