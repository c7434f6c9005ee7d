// The "METAR" panel driven through its controls: keys typed into the focused
// fields, entries chosen in the combo boxes with the keyboard or the mouse,
// clicks and arrow keys on the unit buttons, the pages switched from the
// keyboard, under both locale notations. Expected lines are written out as
// the composer's rules give them.

#include "support/Testumgebung.h"

#include "calculation/Zahlentexte.h"
#include "definitions/METARDaten.h"
#include "shell/Quillon.h"
#include "shell/Textumwandlung.h"
#include "shell/widgets/AttachedLabel.h"
#include "shell/widgets/ColumnComboBox.h"
#include "shell/widgets/OfficePager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

#include <algorithm>

namespace {

// One step of a user's input: the control (objectName) and the keys. A
// template field is typed over as a whole, a combo box gets the keys in its
// closed box, the check box and radio buttons take Space; "^" switches to
// the other page first with Ctrl+Page Down.
struct TSchritt {
    const char* Steuerelement;
    const char* Tasten;
};

// Today's day as the default observation time writes it.
QString Heute() {
    return QStringLiteral("%1").arg(HeutigerTag(), 2, 10, QLatin1Char('0'));
}

// "##" in an expected line stands for today's day, "|" for the locale's
// decimal separator.
QString Erwartet(QString Zeile) {
    Zeile.replace(QStringLiteral("##"), Heute());
    return Zeile.replace(QLatin1Char('|'), Text(Zahlenformat.Dezimaltrenner));
}

} // namespace

Q_DECLARE_METATYPE(TSchritt)
Q_DECLARE_METATYPE(QList<TSchritt>)

class TestMetar : public TPanelTest {
    Q_OBJECT

public:
    TestMetar() : TPanelTest(&TFormBasis::W7TaskItemMETARActive) {}

private:
    QString Zeile() const { return Fenster->AdvMaskEditMetar->text(); }
    template <typename T> T* Suchen(const QString& Name) const { return Fenster->findChild<T*>(Name); }

    // The keys of one step, as a user gives them.
    void Schritt(const QString& Name, const QString& Tasten) {
        QWidget* Ziel = Suchen<QWidget>(Name);
        QVERIFY2(Ziel != nullptr, qPrintable(Name));
        if (!Ziel->isVisible()) {
            QVERIFY(FokusSetzen(Fenster->AdvOfficePagerMetar->tabBar()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
            QVERIFY2(Ziel->isVisible(), qPrintable(Name));
        }
        if (auto* Feld = qobject_cast<TemplateEdit*>(Ziel)) {
            QVERIFY2(Ueberschreiben(Feld, Tasten), qPrintable(Name));
        } else if (auto* Combo = qobject_cast<QComboBox*>(Ziel)) {
            QVERIFY2(ComboTippen(Combo, Tasten), qPrintable(Name));
        } else {
            QVERIFY(FokusSetzen(Ziel));
            QTest::keyClick(Ziel, Qt::Key_Space);
        }
    }

    void Schritte(const QList<TSchritt>& Folge) {
        for (const TSchritt& S : Folge) {
            Schritt(QString::fromLatin1(S.Steuerelement), QString::fromUtf8(S.Tasten));
        }
    }

    // The pressure's two radio buttons: that of the unit named and the other.
    struct TDruckknoepfe {
        QRadioButton* Eigene;
        QRadioButton* Andere;
    };
    TDruckknoepfe Druckknoepfe(bool InHg) const {
        TFormBasis& F = *Fenster;
        return InHg ? TDruckknoepfe{F.AdvOfficeRadioButtonAPinHG, F.AdvOfficeRadioButtonAPhPa}
                    : TDruckknoepfe{F.AdvOfficeRadioButtonAPhPa, F.AdvOfficeRadioButtonAPinHG};
    }

    // Picks the unit and types the pressure in it.
    bool DruckEingeben(bool InHg, const QString& Tasten) {
        Klicken(Druckknoepfe(InHg).Eigene);
        return Ueberschreiben(Fenster->AdvMaskEditAirPressure, Tasten);
    }

    // Nothing of the panel is red.
    void NichtsRot() {
        const QList<TemplateEdit*> Vorlagenfelder =
            Fenster->AdvOfficePagerMetarGeneral->findChildren<TemplateEdit*>();
        QVERIFY(!Vorlagenfelder.isEmpty());
        for (TemplateEdit* Feld : Vorlagenfelder) {
            QVERIFY2(!IstRot(Feld), qPrintable(Feld->objectName()));
        }
    }

private slots:
    void cleanup() { Schliessen(); }

    void startZustand_data() {
        Trennerzeilen();
    }
    // The defaults after the show sequence: the first page, the default
    // record in every field, the trend chosen, the line composed.
    void startZustand() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        // The combos build their lists when first needed: none at the start.
        for (ColumnComboBox* Combo : F.AdvPanelCreateMetar->findChildren<ColumnComboBox*>()) {
            QVERIFY2(Combo->findChild<QTreeView*>() == nullptr, qPrintable(Combo->objectName()));
        }
        QCOMPARE(F.AdvOfficePagerMetar->currentIndex(), 0);
        QCOMPARE(F.AdvOfficePagerMetar->tabText(0), QStringLiteral("General Data"));
        QCOMPARE(F.AdvOfficePagerMetar->tabText(1), QStringLiteral("Additional Aspects"));
        QCOMPARE(F.AdvMaskEditICAO->templateText(), QStringLiteral("    "));
        QCOMPARE(F.AdvMaskEditObserved->templateText(), Heute() + QStringLiteral(" 12:00 (UTC)"));
        QCOMPARE(F.AdvMaskEditWindDirection->templateText(), QStringLiteral("000"));
        QCOMPARE(F.AdvMaskEditWindSpeed->templateText(), QStringLiteral("000"));
        QCOMPARE(F.AdvMaskEditGusts->templateText(), QStringLiteral("   "));
        QCOMPARE(F.AdvMaskEditVisibilityGround->templateText(), QStringLiteral("9999"));
        QCOMPARE(F.AdvMaskEditTemerature->templateText(), QStringLiteral("00 "));
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), QStringLiteral("1013"));
        QCOMPARE(attachedLabel(F.AdvMaskEditAirPressure)->text(), QStringLiteral("Air Pressure [hPa]"));
        QVERIFY(F.AdvOfficeRadioButtonAPhPa->isChecked());
        QCOMPARE(F.ColumnComboBoxMetarTrend->code(), QStringLiteral("NOSIG"));
        for (ColumnComboBox* Combo : F.AdvPanelCreateMetar->findChildren<ColumnComboBox*>()) {
            if (Combo != F.ColumnComboBoxMetarTrend) {
                QVERIFY2(Combo->currentIndex() == -1, qPrintable(Combo->objectName()));
            }
        }
        QCOMPARE(F.ColumnComboBoxMetarCloudCode1->count(), 9);
        QCOMPARE(F.ColumnComboBoxMetarCloudCode1->textAt(6), QStringLiteral("Scattered (3-4 eighth)"));
        QCOMPARE(F.ColumnComboBoxMetarPrecipitiation->count(), 10);
        QCOMPARE(F.ColumnComboBoxMetarOther->codeAt(3), QStringLiteral("FC"));
        QCOMPARE(Zeile(), Erwartet(QStringLiteral("____  ##1200Z  00000KT  9999  00/00  Q1013  NOSIG")));
        QVERIFY(F.AdvMaskEditMetar->isReadOnly());
        QVERIFY(Status().isEmpty());
        NichtsRot();
        // Every control in its place and with its caption.
        QCOMPARE(attachedLabel(F.AdvMaskEditObserved)->text(), QStringLiteral("Observed (DD HH:MM)"));
        QCOMPARE(attachedLabel(F.AdvMaskEditTemerature)->text(), QStringLiteral("Temperature [°C]"));
        QCOMPARE(F.AdvOfficeCheckBoxRotatingWind->text(), QStringLiteral("Rotating Wind"));
        QCOMPARE(F.AdvGroupBoxMetarResult->title(), QStringLiteral("Result"));
        QCOMPARE(F.AdvGroupBoxQualifier->title(), QStringLiteral("Qualifier"));
        QCOMPARE(F.AdvGroupBoxWeatherPhenomena->title(), QStringLiteral("Weather Phenomena"));
        QCOMPARE(F.LabelMetarPrecipitation->text(), QStringLiteral("Precipitation"));
        QCOMPARE(F.AdvGlowButtonMetarReset->text(), QStringLiteral("Reset"));
        QCOMPARE(F.AdvGlowButtonImport->parentWidget(), static_cast<QWidget*>(F.AdvOfficePagerMetar));
        QVERIFY(F.AdvMaskEditICAO->font().bold());
        QVERIFY(!F.AdvMaskEditWindSpeed->font().bold());
        // No label or control of the first page overlaps another.
        const QList<QWidget*> Kinder =
            F.AdvOfficePagerMetarGeneral->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* A : Kinder) {
            for (QWidget* B : Kinder) {
                if (A != B && A->isVisible() && B->isVisible()) {
                    QVERIFY2(!A->geometry().intersects(B->geometry()),
                             qPrintable(A->objectName() + QStringLiteral(" / ") + B->objectName()));
                }
            }
        }
    }

    // A whole report typed and chosen with keys gives its line.
    void ganzeMeldung_data() {
        Trennerspalten();
        QTest::addColumn<QList<TSchritt>>("Folge");
        QTest::addColumn<QString>("Ergebnis");
        struct TFall {
            const char* Name;
            QList<TSchritt> Folge;
            const char* Ergebnis;
        };
        const TFall Faelle[] = {
            {"Schauer",
             {{"AdvMaskEditICAO", "eddf"},
              {"AdvMaskEditObserved", "151220"},
              {"AdvMaskEditWindDirection", "270"},
              {"AdvMaskEditWindSpeed", "10"},
              {"AdvMaskEditGusts", "25"},
              {"AdvMaskEditVisibilityGround", "8000"},
              {"ColumnComboBoxMetarCloudCode1", "FEW"},
              {"AdvMaskEditCloudBase1", "3000"},
              {"ColumnComboBoxMetarCloudCode2", "BKN"},
              {"AdvMaskEditCloudBase2", "25000"},
              {"ColumnComboBoxMetarCloudType2", "CB"},
              {"AdvMaskEditTemerature", "15"},
              {"AdvMaskEditDewPoint", "10"},
              {"AdvMaskEditAirPressure", "1008"},
              {"ColumnComboBoxMetarIntensity", "-"},
              {"ColumnComboBoxMetarDescriptor", "SH"},
              {"ColumnComboBoxMetarPrecipitiation", "RA"}},
             "EDDF  151220Z  27010G25KT  8000  FEW030  BKN250CB  15/10  Q1008  NOSIG  -SHRA"},
            {"CAVOK mit Sektor und inHg",
             {{"AdvMaskEditICAO", "KJFK"},
              {"AdvMaskEditObserved", "010000"},
              {"AdvMaskEditWindDirection", "270"},
              {"AdvMaskEditWindVariationFrom", "200"},
              {"AdvMaskEditWindVariationTo", "300"},
              {"AdvMaskEditWindSpeed", "5"},
              {"ColumnComboBoxMetarCloudCode1", "CAVOK"},
              {"AdvMaskEditTemerature", "M05"},
              {"AdvMaskEditDewPoint", "-12"},
              {"AdvOfficeRadioButtonAPinHG", ""},
              {"AdvMaskEditAirPressure", "2992"},
              {"ColumnComboBoxMetarTrend", "T"}},
             "KJFK  010000Z  27005KT  200V300  CAVOK  M05/M12  A2992  TEMPO"},
            {"drehender Wind und Nebel",
             {{"AdvMaskEditICAO", "LOWW"},
              {"AdvMaskEditObserved", "310930"},
              {"AdvMaskEditWindDirection", "300"},
              {"AdvMaskEditWindVariationFrom", "240"},
              {"AdvMaskEditWindVariationTo", "330"},
              {"AdvMaskEditWindSpeed", "3"},
              {"AdvOfficeCheckBoxRotatingWind", ""},
              {"AdvMaskEditVisibilityGround", "400"},
              {"ColumnComboBoxMetarCloudCode1", "OVC"},
              {"AdvMaskEditCloudBase1", "200"},
              {"AdvMaskEditTemerature", "2"},
              {"AdvMaskEditDewPoint", "2"},
              {"ColumnComboBoxMetarTrend", "B"},
              {"ColumnComboBoxMetarIntensity", "V"},
              {"ColumnComboBoxObscuration", "FG"}},
             "LOWW  310930Z  VRB03KT  0400  OVC002  02/02  Q1013  BECMG  VCFG"},
        };
        for (const auto& T : Trenner) {
            for (const TFall& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name) << T[1] << T[2] << Fall.Folge << Fall.Ergebnis;
            }
        }
    }
    void ganzeMeldung() {
        QFETCH(QList<TSchritt>, Folge);
        QFETCH(QString, Ergebnis);
        Oeffnen();
        Schritte(Folge);
        QCOMPARE(Zeile(), Erwartet(Ergebnis));
        QVERIFY(Status().isEmpty());
        NichtsRot();
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // A temperature copied from a web page carries the typographic minus
    // (U+2212): it is a minus sign as "-" and "M" are, pasted or typed.
    void typografischesMinus_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Temperatur");
        QTest::addColumn<QString>("Taupunkt");
        QTest::addColumn<bool>("Einfuegen");
        QTest::addColumn<QString>("Ergebnis");
        for (const auto& T : Trenner) {
            QTest::addRow("%s eingefuegt", T[0])
                << T[1] << T[2] << QStringLiteral("\u22125") << QStringLiteral("\u221212") << true
                << QStringLiteral("M05/M12");
            QTest::addRow("%s getippt", T[0]) << T[1] << T[2] << QStringLiteral("\u221299")
                                              << QStringLiteral("3") << false << QStringLiteral("M99/03");
        }
    }
    void typografischesMinus() {
        QFETCH(QString, Temperatur);
        QFETCH(QString, Taupunkt);
        QFETCH(bool, Einfuegen);
        QFETCH(QString, Ergebnis);
        Oeffnen();
        for (const auto& [Feld, Text] : {std::pair{Fenster->AdvMaskEditTemerature, Temperatur},
                                         std::pair{Fenster->AdvMaskEditDewPoint, Taupunkt}}) {
            if (Einfuegen) {
                QVERIFY(::Einfuegen(Feld, Text));
            } else {
                QVERIFY(Ueberschreiben(Feld, Text));
            }
            QVERIFY2(!IstRot(Feld), qPrintable(Feld->objectName()));
            Weitertabben();
            QVERIFY2(!IstRot(Feld), qPrintable(Feld->objectName()));
        }
        QVERIFY(Status().isEmpty());
        QVERIFY2(Zeile().contains(QStringLiteral("  ") + Ergebnis + QStringLiteral("  ")),
                 qPrintable(Zeile()));
    }

    // A pasted number longer than its field would read as another one
    // ("10000" as a visibility of 1000 m): the paste beeps, and the field and
    // the line keep what they showed.
    void zuLangeZahlEingefuegt_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Eingabe");
        const char* const Faelle[][3] = {
            {"Sicht", "AdvMaskEditVisibilityGround", "10000"},
            {"Windgeschwindigkeit", "AdvMaskEditWindSpeed", "1200"},
            {"Wolkenbasis", "AdvMaskEditCloudBase1", "100000"},
            {"Temperatur", "AdvMaskEditTemerature", "-100"},
        };
        for (const auto& T : Trenner) {
            for (const auto& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall[0])
                    << T[1] << T[2] << QString::fromLatin1(Fall[1]) << QString::fromLatin1(Fall[2]);
            }
        }
    }
    void zuLangeZahlEingefuegt() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Eingabe);
        Oeffnen();
        auto* Feld = Fenster->findChild<TemplateEdit*>(Feldname);
        QVERIFY(Feld != nullptr);
        const QString Vorher = Feld->templateText();
        const QString LinieVorher = Zeile();
        QVERIFY(Einfuegen(Feld, Eingabe));
        QCOMPARE(Feld->templateText(), Vorher);
        QCOMPARE(Umgebung->Signaltoene, 1);
        QCOMPARE(Zeile(), LinieVorher);
        QVERIFY(!IstRot(Feld));
    }

    // A cloud layer or flight level copied from a line counts its height in
    // hundreds of feet (FEW030 is 3000 ft): pasted into a cloud base, whose
    // digits alone would be 30 ft, it is refused with a beep, the field and
    // the line keeping what they showed. A height with its unit after it is
    // taken.
    void wolkengruppeInBasisEingefuegt_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<QString>("Feld"); // empty: refused
        const char* const Faelle[][4] = {
            {"Schicht", "AdvMaskEditCloudBase1", "FEW030", ""},
            {"Schicht mit Typ", "AdvMaskEditCloudBase2", "BKN250CB", ""},
            {"klein geschrieben", "AdvMaskEditCloudBase1", "ovc005", ""},
            {"Flugflaeche", "AdvMaskEditCloudBase2", "FL030", ""},
            {"mit Einheit", "AdvMaskEditCloudBase1", "3000 ft", "3000 "},
        };
        for (const auto& T : Trenner) {
            for (const auto& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall[0])
                    << T[1] << T[2] << QString::fromLatin1(Fall[1]) << QString::fromLatin1(Fall[2])
                    << QString::fromLatin1(Fall[3]);
            }
        }
    }
    void wolkengruppeInBasisEingefuegt() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Eingabe);
        QFETCH(QString, Feld);
        Oeffnen();
        auto* Basis = Fenster->findChild<TemplateEdit*>(Feldname);
        QVERIFY(Basis != nullptr);
        QVERIFY(ComboTippen(Fenster->ColumnComboBoxMetarCloudCode1, QStringLiteral("F")));
        QVERIFY(ComboTippen(Fenster->ColumnComboBoxMetarCloudCode2, QStringLiteral("B")));
        const QString Vorher = Basis->templateText();
        const QString LinieVorher = Zeile();
        QVERIFY(Einfuegen(Basis, Eingabe));
        QVERIFY(!IstRot(Basis));
        if (Feld.isEmpty()) {
            QCOMPARE(Basis->templateText(), Vorher);
            QCOMPARE(Umgebung->Signaltoene, 1);
            QCOMPARE(Zeile(), LinieVorher);
        } else {
            QCOMPARE(Basis->templateText(), Feld);
            QCOMPARE(Umgebung->Signaltoene, 0);
            QVERIFY2(Zeile().contains(QStringLiteral("  FEW030  BKN  ")), qPrintable(Zeile()));
        }
    }

    // An invalid field turns red, "Error" replaces the line and its message
    // shows; typing a valid value shows the line at once.
    void ungueltigesFeld_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Falsch");
        QTest::addColumn<int>("Eintrag");
        QTest::addColumn<QString>("Richtig");
        QTest::addColumn<QString>("Ergebnis");
        struct TFall {
            const char* Name;
            const char* Feld;
            const char* Falsch;
            int Eintrag;
            const char* Richtig;
            const char* Ergebnis;
        };
        const TFall Faelle[] = {
            {"Tag 32", "AdvMaskEditObserved", "321200", 14, "151200",
             "____  151200Z  00000KT  9999  00/00  Q1013  NOSIG"},
            {"Stunde 24", "AdvMaskEditObserved", "152400", 15, "152359",
             "____  152359Z  00000KT  9999  00/00  Q1013  NOSIG"},
            {"Richtung 400", "AdvMaskEditWindDirection", "400", 10, "270",
             "____  ##1200Z  27000KT  9999  00/00  Q1013  NOSIG"},
            {"Sektorgrenze 0", "AdvMaskEditWindVariationFrom", "0", 17, "200",
             "____  ##1200Z  00000KT  9999  00/00  Q1013  NOSIG"},
            {"Geschwindigkeit mit Leerstelle", "AdvMaskEditWindSpeed", "1 2", 13, "12",
             "____  ##1200Z  00012KT  9999  00/00  Q1013  NOSIG"},
            {"Boeen mit Leerstelle", "AdvMaskEditGusts", "1 2", 13, "30",
             "____  ##1200Z  00000G30KT  9999  00/00  Q1013  NOSIG"},
            {"Sicht leer", "AdvMaskEditVisibilityGround", " ", 16, "1500",
             "____  ##1200Z  00000KT  1500  00/00  Q1013  NOSIG"},
            {"Wolkenbasis 60000", "AdvMaskEditCloudBase1", "60000", 11, "50000",
             "____  ##1200Z  00000KT  9999  00/00  Q1013  NOSIG"},
            {"Wolkenbasis 2 50001", "AdvMaskEditCloudBase2", "50001", 11, "1200",
             "____  ##1200Z  00000KT  9999  00/00  Q1013  NOSIG"},
            {"Temperatur x5", "AdvMaskEditTemerature", "x5", 12, "-99",
             "____  ##1200Z  00000KT  9999  M99/00  Q1013  NOSIG"},
            {"Taupunkt Minus allein", "AdvMaskEditDewPoint", "-", 12, "m7",
             "____  ##1200Z  00000KT  9999  00/M07  Q1013  NOSIG"},
            {"Luftdruck 799", "AdvMaskEditAirPressure", "799", 7, "800",
             "____  ##1200Z  00000KT  9999  00/00  Q0800  NOSIG"},
            {"Luftdruck 1201", "AdvMaskEditAirPressure", "1201", 7, "1200",
             "____  ##1200Z  00000KT  9999  00/00  Q1200  NOSIG"},
        };
        for (const auto& T : Trenner) {
            for (const TFall& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name) << T[1] << T[2] << Fall.Feld << Fall.Falsch
                                                        << Fall.Eintrag << Fall.Richtig << Fall.Ergebnis;
            }
        }
    }
    void ungueltigesFeld() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Falsch);
        QFETCH(int, Eintrag);
        QFETCH(QString, Richtig);
        QFETCH(QString, Ergebnis);
        Oeffnen();
        auto* Feld = Suchen<TemplateEdit>(Feldname);
        QVERIFY(Feld != nullptr);
        QVERIFY(Ueberschreiben(Feld, Falsch));
        // The field typed into is the one that turns red, and no other.
        for (TemplateEdit* Anderes : Fenster->AdvOfficePagerMetarGeneral->findChildren<TemplateEdit*>()) {
            QVERIFY2(IstRot(Anderes) == (Anderes == Feld), qPrintable(Anderes->objectName()));
        }
        QVERIFY(RotGezeichnet(Feld));
        QCOMPARE(Zeile(), QStringLiteral("Error"));
        QCOMPARE(Status(), Meldung(Eintrag));
        // Leaving the field keeps it red.
        Weitertabben();
        QVERIFY(!Feld->hasFocus());
        QVERIFY(IstRot(Feld));

        QVERIFY(Ueberschreiben(Feld, Richtig));
        QVERIFY(!IstRot(Feld));
        QVERIFY(!RotGezeichnet(Feld));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), Erwartet(Ergebnis));
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // A valid direction is normalised for the line only: the field keeps what
    // was typed, the line has three digits (an empty direction is 360).
    void richtungNormalisiert_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<QString>("Feld");
        QTest::addColumn<QString>("Gruppe");
        for (const auto& T : Trenner) {
            QTest::addRow("%s leer", T[0]) << T[1] << T[2] << " "
                                           << "   "
                                           << "36000KT";
            QTest::addRow("%s 0", T[0]) << T[1] << T[2] << "0"
                                        << "0  "
                                        << "00000KT";
            QTest::addRow("%s 30", T[0]) << T[1] << T[2] << "30"
                                         << "30 "
                                         << "03000KT";
        }
    }
    void richtungNormalisiert() {
        QFETCH(QString, Tasten);
        QFETCH(QString, Feld);
        QFETCH(QString, Gruppe);
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvMaskEditWindDirection, Tasten));
        QCOMPARE(Fenster->AdvMaskEditWindDirection->templateText(), Feld);
        QVERIFY(!IstRot(Fenster->AdvMaskEditWindDirection));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), Erwartet(QStringLiteral("____  ##1200Z  %1  9999  00/00  Q1013  NOSIG").arg(Gruppe)));
        // Leaving the field changes neither.
        Weitertabben();
        QCOMPARE(Fenster->AdvMaskEditWindDirection->templateText(), Feld);
        QVERIFY(!IstRot(Fenster->AdvMaskEditWindDirection));
    }

    // Leaving a field only recolours it: by its check or its flag; an
    // observation time emptied entirely counts as untouched.
    void verlassen_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<bool>("RotDanach");
        struct TFall {
            const char* Name;
            const char* Feld;
            const char* Tasten;
            bool RotDanach;
        };
        const TFall Faelle[] = {
            {"Beobachtung leer", "AdvMaskEditObserved", " ", false},
            {"Beobachtung Tag 32", "AdvMaskEditObserved", "32", true},
            {"Geschwindigkeit", "AdvMaskEditWindSpeed", "1 2", true},
            {"Boeen", "AdvMaskEditGusts", "1 2", true},
            {"Sicht", "AdvMaskEditVisibilityGround", " ", true},
            {"Temperatur", "AdvMaskEditTemerature", "-", true},
            {"Luftdruck", "AdvMaskEditAirPressure", "799", true},
            {"Wolkenbasis", "AdvMaskEditCloudBase1", "50001", true},
        };
        for (const auto& T : Trenner) {
            for (const TFall& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name)
                    << T[1] << T[2] << Fall.Feld << Fall.Tasten << Fall.RotDanach;
            }
        }
    }
    void verlassen() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Tasten);
        QFETCH(bool, RotDanach);
        Oeffnen();
        auto* Feld = Suchen<TemplateEdit>(Feldname);
        QVERIFY(Ueberschreiben(Feld, Tasten));
        QVERIFY(IstRot(Feld));
        const QString Meldungstext = Status();
        QVERIFY(!Meldungstext.isEmpty());
        Weitertabben();
        QVERIFY(!Feld->hasFocus());
        QCOMPARE(IstRot(Feld), RotDanach);
        // Leaving shows no message of its own and composes nothing.
        QCOMPARE(Status(), Meldungstext);
        QCOMPARE(Zeile(), QStringLiteral("Error"));
    }

    // While any field is red, a valid change elsewhere shows the refusal
    // "Error!", not a line made of the red field's leftovers (0000 for a
    // cleared visibility, 00 for "x5", OVC600, Q1300, a direction outside
    // its sector); the red field keeps its colour. Corrected, the field
    // brings the whole line back. The two cloud bases share a flag: the
    // second one typed sound leaves the first one's error standing.
    void verweigerung_data() {
        Trennerspalten();
        QTest::addColumn<QList<TSchritt>>("Vorher");
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Falsch");
        QTest::addColumn<TSchritt>("Anderes");
        QTest::addColumn<QString>("Richtig");
        QTest::addColumn<QString>("Ergebnis");
        struct TFall {
            const char* Name;
            QList<TSchritt> Vorher;
            const char* Feld;
            const char* Falsch;
            TSchritt Anderes;
            const char* Richtig;
            const char* Ergebnis;
        };
        const TFall Faelle[] = {
            {"Geschwindigkeit", {}, "AdvMaskEditWindSpeed", "1 2", {"AdvMaskEditTemerature", "15"}, "12",
             "____  ##1200Z  00012KT  9999  15/00  Q1013  NOSIG"},
            {"Luftdruck 1300", {}, "AdvMaskEditAirPressure", "1300", {"AdvMaskEditDewPoint", "5"}, "1010",
             "____  ##1200Z  00000KT  9999  00/05  Q1010  NOSIG"},
            {"Sicht geleert", {}, "AdvMaskEditVisibilityGround", " ", {"AdvMaskEditTemerature", "15"}, "0800",
             "____  ##1200Z  00000KT  0800  15/00  Q1013  NOSIG"},
            {"Temperatur x5", {}, "AdvMaskEditTemerature", "x5", {"AdvMaskEditAirPressure", "1010"}, "5",
             "____  ##1200Z  00000KT  9999  05/00  Q1010  NOSIG"},
            {"Taupunkt Minus allein", {}, "AdvMaskEditDewPoint", "M", {"ColumnComboBoxMetarTrend", "T"}, "M3",
             "____  ##1200Z  00000KT  9999  00/M03  Q1013  TEMPO"},
            {"Wolkenbasis neben zweiter Basis",
             {{"ColumnComboBoxMetarCloudCode1", "OVC"}, {"ColumnComboBoxMetarCloudCode2", "BKN"}},
             "AdvMaskEditCloudBase1", "60000", {"AdvMaskEditCloudBase2", "1200"}, "800",
             "____  ##1200Z  00000KT  9999  OVC008  BKN012  00/00  Q1013  NOSIG"},
            {"Richtung ausserhalb des Sektors",
             {{"AdvMaskEditWindDirection", "270"}, {"AdvMaskEditWindVariationTo", "300"}},
             "AdvMaskEditWindVariationFrom", "280", {"AdvMaskEditWindSpeed", "10"}, "200",
             "____  ##1200Z  27010KT  200V300  9999  00/00  Q1013  NOSIG"},
        };
        for (const auto& T : Trenner) {
            for (const TFall& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name) << T[1] << T[2] << Fall.Vorher << Fall.Feld << Fall.Falsch
                                                        << Fall.Anderes << Fall.Richtig << Fall.Ergebnis;
            }
        }
    }
    void verweigerung() {
        QFETCH(QList<TSchritt>, Vorher);
        QFETCH(QString, Feldname);
        QFETCH(QString, Falsch);
        QFETCH(TSchritt, Anderes);
        QFETCH(QString, Richtig);
        QFETCH(QString, Ergebnis);
        Oeffnen();
        Schritte(Vorher);
        auto* Feld = Suchen<TemplateEdit>(Feldname);
        QVERIFY(Feld != nullptr);
        QVERIFY(Ueberschreiben(Feld, Falsch));
        QCOMPARE(Zeile(), QStringLiteral("Error"));
        QVERIFY(IstRot(Feld));
        Weitertabben();

        Schritt(QString::fromLatin1(Anderes.Steuerelement), QString::fromUtf8(Anderes.Tasten));
        QCOMPARE(Zeile(), QStringLiteral("Error!"));
        QVERIFY(IstRot(Feld));
        Weitertabben();
        QCOMPARE(Zeile(), QStringLiteral("Error!"));
        QVERIFY(IstRot(Feld));

        QVERIFY(Ueberschreiben(Feld, Richtig));
        QCOMPARE(Zeile(), Erwartet(Ergebnis));
        QVERIFY(Status().isEmpty());
        NichtsRot();
    }

    // The three wind-direction fields check each other: a sector that does
    // not hold the direction reddens the field just typed; a valid change of
    // any of the three clears the others.
    void windSektor_data() { startZustand_data(); }
    void windSektor() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        QVERIFY(Ueberschreiben(F.AdvMaskEditWindDirection, QStringLiteral("270")));
        QVERIFY(Ueberschreiben(F.AdvMaskEditWindVariationFrom, QStringLiteral("300")));
        QVERIFY(Ueberschreiben(F.AdvMaskEditWindVariationTo, QStringLiteral("240")));
        QVERIFY(IstRot(F.AdvMaskEditWindVariationTo));
        QVERIFY(!IstRot(F.AdvMaskEditWindDirection));
        QCOMPARE(Status(), Meldung(18));
        QCOMPARE(Zeile(), QStringLiteral("Error"));
        // Leaving the direction field: red while the sector is wrong.
        QVERIFY(FokusSetzen(F.AdvMaskEditWindDirection));
        QVERIFY(FokusSetzen(F.AdvMaskEditICAO));
        QVERIFY(IstRot(F.AdvMaskEditWindDirection));

        QVERIFY(Ueberschreiben(F.AdvMaskEditWindDirection, QStringLiteral("350")));
        for (TemplateEdit* Feld :
             {F.AdvMaskEditWindDirection, F.AdvMaskEditWindVariationFrom, F.AdvMaskEditWindVariationTo}) {
            QVERIFY2(!IstRot(Feld), qPrintable(Feld->objectName()));
        }
        QCOMPARE(Zeile(),
                 Erwartet(QStringLiteral("____  ##1200Z  35000KT  300V240  9999  00/00  Q1013  NOSIG")));

        // A bound wrong in itself stays red when another wind field is fixed.
        QVERIFY(Ueberschreiben(F.AdvMaskEditWindVariationFrom, QStringLiteral("0")));
        QVERIFY(Ueberschreiben(F.AdvMaskEditWindDirection, QStringLiteral("10")));
        QVERIFY(IstRot(F.AdvMaskEditWindVariationFrom));
        QCOMPARE(Zeile(), QStringLiteral("Error!"));
    }

    // hPa to inHg and back: the field shows the stored pressure in the
    // other unit without reading it as input, so the record keeps exactly
    // its hectopascal; by mouse and by arrow keys.
    void einheitenwechsel_data() {
        Trennerspalten();
        QTest::addColumn<bool>("Tastatur");
        for (const auto& T : Trenner) {
            QTest::addRow("%s Maus", T[0]) << T[1] << T[2] << false;
            QTest::addRow("%s Tastatur", T[0]) << T[1] << T[2] << true;
        }
    }
    void einheitenwechsel() {
        QFETCH(bool, Tastatur);
        Oeffnen();
        TFormBasis& F = *Fenster;
        QSignalSpy Geschrieben(F.AdvMaskEditAirPressure, &TemplateEdit::templateTextChanged);
        if (Tastatur) {
            QVERIFY(FokusSetzen(F.AdvOfficeRadioButtonAPhPa));
            QTest::keyClick(F.AdvOfficeRadioButtonAPhPa, Qt::Key_Left);
        } else {
            Klicken(F.AdvOfficeRadioButtonAPinHG);
        }
        QVERIFY(F.AdvOfficeRadioButtonAPinHG->isChecked());
        QVERIFY(Geschrieben.count() > 0);
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), Erwartet(QStringLiteral("29|91")));
        QCOMPARE(attachedLabel(F.AdvMaskEditAirPressure)->text(), QStringLiteral("Air Pressure [inHG]"));
        QVERIFY(Zeile().endsWith(QStringLiteral("  A2991  NOSIG")));
        QCOMPARE(F.METARDaten.AirPressure, 1013.0L);
        QVERIFY(F.METARDaten.AirPressureUnit == TAirPressureUnit::inHg);
        QVERIFY(!IstRot(F.AdvMaskEditAirPressure));

        if (Tastatur) {
            QTest::keyClick(F.AdvOfficeRadioButtonAPinHG, Qt::Key_Right);
        } else {
            Klicken(F.AdvOfficeRadioButtonAPhPa);
        }
        QVERIFY(F.AdvOfficeRadioButtonAPhPa->isChecked());
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), QStringLiteral("1013"));
        QCOMPARE(attachedLabel(F.AdvMaskEditAirPressure)->text(), QStringLiteral("Air Pressure [hPa]"));
        QVERIFY(Zeile().endsWith(QStringLiteral("  Q1013  NOSIG")));
        QCOMPARE(F.METARDaten.AirPressure, 1013.0L);
        QVERIFY(Status().isEmpty());
    }

    // Tabbing through the pressure field in the other unit changes nothing:
    // the text there is the stored pressure rounded to the unit's places, and
    // reading it back on leaving would move the value by that rounding (800 hPa
    // shown as 23.62 inHg is 799.86 hPa, 29.92 inHg shown as 1013 hPa comes
    // back as 29.91).
    void druckDurchlaufen_data() {
        Trennerspalten();
        QTest::addColumn<bool>("InHg");
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<QString>("Feld");
        QTest::addColumn<QString>("Gruppe");
        QTest::addColumn<double>("Hektopascal");
        for (const auto& T : Trenner) {
            QTest::addRow("%s 800 hPa", T[0]) << T[1] << T[2] << false << "800" << "800 " << "Q0800" << 800.0;
            QTest::addRow("%s 1200 hPa", T[0]) << T[1] << T[2] << false << "1200" << "1200" << "Q1200" << 1200.0;
            QTest::addRow("%s 29.92 inHg", T[0]) << T[1] << T[2] << true << "2992" << "29|92" << "A2992"
                                                 << static_cast<double>(29.92L / InHgJeHektopascal);
        }
    }
    void druckDurchlaufen() {
        QFETCH(bool, InHg);
        QFETCH(QString, Tasten);
        QFETCH(QString, Feld);
        QFETCH(QString, Gruppe);
        QFETCH(double, Hektopascal);
        Oeffnen();
        TFormBasis& F = *Fenster;
        const auto [Eigene, Andere] = Druckknoepfe(InHg);
        QVERIFY(DruckEingeben(InHg, Tasten));
        const long double Gespeichert = F.METARDaten.AirPressure;
        QCOMPARE(static_cast<double>(Gespeichert), Hektopascal);

        Klicken(Andere);
        QVERIFY(FokusSetzen(F.AdvMaskEditAirPressure));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(Andere));
        QVERIFY(!IstRot(F.AdvMaskEditAirPressure));
        QCOMPARE(F.METARDaten.AirPressure, Gespeichert);

        Klicken(Eigene);
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), Erwartet(Feld));
        QVERIFY(!IstRot(F.AdvMaskEditAirPressure));
        QVERIFY(Zeile().endsWith(QStringLiteral("  %1  NOSIG").arg(Gruppe)));
    }

    // Typed in inHg, the value is read in inHg; pasted through the context
    // menu (no key, no focus) it is read as well.
    void luftdruckEingabe_data() { startZustand_data(); }
    void luftdruckEingabe() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        Klicken(F.AdvOfficeRadioButtonAPinHG);
        QVERIFY(Ueberschreiben(F.AdvMaskEditAirPressure, QStringLiteral("3005")));
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), Erwartet(QStringLiteral("30|05")));
        QVERIFY(Zeile().endsWith(QStringLiteral("  A3005  NOSIG")));
        QCOMPARE(double(F.METARDaten.AirPressure), double(30.05L / InHgJeHektopascal));
        Klicken(F.AdvOfficeRadioButtonAPhPa);
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), QStringLiteral("1018"));

        QVERIFY(FokusSetzen(F.AdvMaskEditICAO));
        F.AdvMaskEditAirPressure->setCursorPosition(0);
        F.AdvMaskEditAirPressure->selectAll();
        QVERIFY(KontextmenuEinfuegen(F.AdvMaskEditAirPressure, QStringLiteral("995")));
        QCOMPARE(F.METARDaten.AirPressure, 995.0L);
        QVERIFY(Zeile().endsWith(QStringLiteral("  Q0995  NOSIG")));

        // Just as with a unit button holding the focus after a switch from
        // the keyboard: the pasted text is the user's, not the switch's.
        QVERIFY(FokusSetzen(F.AdvOfficeRadioButtonAPinHG));
        QTest::keyClick(F.AdvOfficeRadioButtonAPinHG, Qt::Key_Space);
        QVERIFY(F.AdvOfficeRadioButtonAPinHG->hasFocus());
        F.AdvMaskEditAirPressure->selectAll();
        QVERIFY(KontextmenuEinfuegen(F.AdvMaskEditAirPressure, QStringLiteral("2800")));
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), Erwartet(QStringLiteral("28|00")));
        QCOMPARE(double(F.METARDaten.AirPressure), double(28.0L / InHgJeHektopascal));
        QVERIFY(Zeile().endsWith(QStringLiteral("  A2800  NOSIG")));
    }

    // A pressure the other unit's template cannot hold is never shown
    // mangled: the field stays empty and red, the record keeps its value.
    void luftdruckPasstNicht_data() { startZustand_data(); }
    void luftdruckPasstNicht() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        QVERIFY(Ueberschreiben(F.AdvMaskEditAirPressure, QStringLiteral("9999")));
        QVERIFY(IstRot(F.AdvMaskEditAirPressure));
        Klicken(F.AdvOfficeRadioButtonAPinHG);
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), Erwartet(QStringLiteral("  |  ")));
        QVERIFY(IstRot(F.AdvMaskEditAirPressure));
        QCOMPARE(F.METARDaten.AirPressure, 9999.0L);
        Klicken(F.AdvOfficeRadioButtonAPhPa);
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), QStringLiteral("9999"));
        QVERIFY(IstRot(F.AdvMaskEditAirPressure));
    }

    // A pressure out of range stays red after another field's message has
    // replaced its own; a unit switch shows it in the other unit, still out
    // of range, and names it again in the status line, by mouse or by arrow
    // key.
    void einheitenwechselNenntFalschenDruck_data() {
        Trennerspalten();
        QTest::addColumn<bool>("InHg");
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<bool>("Tastatur");
        QTest::addColumn<QString>("Feld");
        for (const auto& T : Trenner) {
            QTest::addRow("%s 700 hPa zu inHg, Maus", T[0])
                << T[1] << T[2] << false << "700" << false << "20|67";
            QTest::addRow("%s 1300 hPa zu inHg, Pfeil", T[0])
                << T[1] << T[2] << false << "1300" << true << "38|39";
            QTest::addRow("%s 35.50 inHg zu hPa, Maus", T[0])
                << T[1] << T[2] << true << "3550" << false << "1202";
        }
    }
    void einheitenwechselNenntFalschenDruck() {
        QFETCH(bool, InHg);
        QFETCH(QString, Tasten);
        QFETCH(bool, Tastatur);
        QFETCH(QString, Feld);
        Oeffnen();
        TFormBasis& F = *Fenster;
        const auto [Eigene, Andere] = Druckknoepfe(InHg);
        QVERIFY(DruckEingeben(InHg, Tasten));
        QVERIFY(IstRot(F.AdvMaskEditAirPressure));
        QCOMPARE(Status(), Meldung(7));
        const long double Gespeichert = F.METARDaten.AirPressure;
        QVERIFY(Ueberschreiben(F.AdvMaskEditTemerature, QStringLiteral("15")));
        QVERIFY(Status().isEmpty());
        QVERIFY(IstRot(F.AdvMaskEditAirPressure));

        if (Tastatur) {
            QVERIFY(FokusSetzen(Eigene));
            QTest::keyClick(Eigene, InHg ? Qt::Key_Right : Qt::Key_Left);
        } else {
            Klicken(Andere);
        }
        QVERIFY(Andere->isChecked());
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), Erwartet(Feld));
        QCOMPARE(F.METARDaten.AirPressure, Gespeichert);
        QVERIFY(IstRot(F.AdvMaskEditAirPressure));
        QCOMPARE(Status(), Meldung(7));
        QCOMPARE(Zeile(), QStringLiteral("Error!"));
    }

    // No pressure is negative: a pasted one is refused with a beep in either
    // unit, the field and the line keeping what they showed. The inHg field
    // places a number by its decimal separator and would drop the minus
    // ("-29.92" as 29.92).
    void negativerDruckEingefuegt_data() {
        Trennerspalten();
        QTest::addColumn<bool>("InHg");
        QTest::addColumn<QString>("Eingabe");
        for (const auto& T : Trenner) {
            QTest::addRow("%s inHg mit Punkt", T[0]) << T[1] << T[2] << true << QStringLiteral("-29.92");
            QTest::addRow("%s inHg mit Komma", T[0]) << T[1] << T[2] << true << QStringLiteral("-29,92");
            QTest::addRow("%s inHg typografisch", T[0])
                << T[1] << T[2] << true << QStringLiteral("\u221230.05");
            QTest::addRow("%s inHg ohne Ganzzahl", T[0]) << T[1] << T[2] << true << QStringLiteral("-.5");
            QTest::addRow("%s hPa", T[0]) << T[1] << T[2] << false << QStringLiteral("-1013");
        }
    }
    void negativerDruckEingefuegt() {
        QFETCH(bool, InHg);
        QFETCH(QString, Eingabe);
        Oeffnen();
        TFormBasis& F = *Fenster;
        if (InHg) {
            Klicken(F.AdvOfficeRadioButtonAPinHG);
        }
        const QString Vorher = F.AdvMaskEditAirPressure->templateText();
        const QString LinieVorher = Zeile();
        QVERIFY(Einfuegen(F.AdvMaskEditAirPressure, Eingabe));
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), Vorher);
        QCOMPARE(Umgebung->Signaltoene, 1);
        QCOMPARE(Zeile(), LinieVorher);
        QCOMPARE(F.METARDaten.AirPressure, 1013.0L);
        QVERIFY(!IstRot(F.AdvMaskEditAirPressure));
    }

    // A pressure text that is no number leaves the stored value; a unit
    // switch shows that value again, and with the red its message goes.
    // Another field's message stays.
    void einheitenwechselNachUnlesbaremDruck_data() {
        Trennerspalten();
        QTest::addColumn<int>("Taste");
        QTest::addColumn<QString>("Gruppe");
        for (const auto& T : Trenner) {
            QTest::addRow("%s Pfeil zu inHg", T[0]) << T[1] << T[2] << int(Qt::Key_Left) << "A2991";
            QTest::addRow("%s Leertaste auf hPa", T[0]) << T[1] << T[2] << int(Qt::Key_Space) << "Q1013";
        }
    }
    void einheitenwechselNachUnlesbaremDruck() {
        QFETCH(int, Taste);
        QFETCH(QString, Gruppe);
        Oeffnen();
        TFormBasis& F = *Fenster;
        // "1013" becomes "1 13": no number, the record keeps 1013.
        QVERIFY(FokusSetzen(F.AdvMaskEditAirPressure));
        QTest::keyClick(F.AdvMaskEditAirPressure, Qt::Key_Home);
        QTest::keyClick(F.AdvMaskEditAirPressure, Qt::Key_Right);
        QTest::keyClick(F.AdvMaskEditAirPressure, Qt::Key_Space);
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), QStringLiteral("1 13"));
        QVERIFY(IstRot(F.AdvMaskEditAirPressure));
        QCOMPARE(Status(), Meldung(7));
        QCOMPARE(Zeile(), QStringLiteral("Error"));

        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvOfficeRadioButtonAPhPa));
        QTest::keyClick(F.AdvOfficeRadioButtonAPhPa, Qt::Key(Taste));
        QCOMPARE(F.METARDaten.AirPressure, 1013.0L);
        QVERIFY(!IstRot(F.AdvMaskEditAirPressure));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), Erwartet(QStringLiteral("____  ##1200Z  00000KT  9999  00/00  ") + Gruppe +
                                   QStringLiteral("  NOSIG")));

        // The pressure unreadable again, its stored value still sound (typed
        // over key by key, "1 1" would store the 1 hPa of its first key,
        // which a switch names as out of range), then a wrong temperature:
        // its message is the one shown, and a switch keeps it.
        QVERIFY(FokusSetzen(F.AdvMaskEditAirPressure));
        QTest::keyClick(F.AdvMaskEditAirPressure, Qt::Key_Home);
        QTest::keyClick(F.AdvMaskEditAirPressure, Qt::Key_Right);
        QTest::keyClick(F.AdvMaskEditAirPressure, Qt::Key_Space);
        QVERIFY(IstRot(F.AdvMaskEditAirPressure));
        QCOMPARE(F.METARDaten.AirPressure, 1013.0L);
        QVERIFY(Ueberschreiben(F.AdvMaskEditTemerature, QStringLiteral("x5")));
        QCOMPARE(Status(), Meldung(12));
        QVERIFY(FokusSetzen(F.AdvOfficeRadioButtonAPinHG->isChecked() ? F.AdvOfficeRadioButtonAPinHG
                                                                       : F.AdvOfficeRadioButtonAPhPa));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Status(), Meldung(12));
        QVERIFY(IstRot(F.AdvMaskEditTemerature));
    }

    // Reset: the defaults everywhere, the combos empty but the trend, and the
    // unit kept with exactly 1013 hPa behind it.
    void reset_data() { startZustand_data(); }
    void reset() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        Klicken(F.AdvOfficeRadioButtonAPinHG);
        Schritte({{"AdvMaskEditICAO", "EDDF"},
                  {"AdvMaskEditObserved", "030945"},
                  {"AdvMaskEditWindDirection", "270"},
                  {"AdvMaskEditWindVariationFrom", "200"},
                  {"AdvMaskEditWindVariationTo", "300"},
                  {"AdvMaskEditGusts", "25"},
                  {"AdvMaskEditVisibilityGround", "800"},
                  {"AdvMaskEditCloudBase1", "2500"},
                  {"AdvMaskEditTemerature", "-5"},
                  {"AdvMaskEditDewPoint", "-9"},
                  {"AdvMaskEditWindSpeed", "1 2"},
                  {"AdvMaskEditAirPressure", "3010"},
                  {"AdvMaskEditCloudBase2", "60000"},
                  {"ColumnComboBoxMetarCloudCode1", "SCT"},
                  {"ColumnComboBoxMetarTrend", "T"},
                  {"AdvOfficeCheckBoxRotatingWind", ""},
                  {"ColumnComboBoxMetarOther", "SQ"}});
        QCOMPARE(F.AdvOfficePagerMetar->currentIndex(), 1);
        QVERIFY(FokusSetzen(F.AdvOfficePagerMetar->tabBar()));
        QTest::keyClick(F.AdvOfficePagerMetar->tabBar(), Qt::Key_Left);
        QCOMPARE(F.AdvOfficePagerMetar->currentIndex(), 0);
        QVERIFY(IstRot(F.AdvMaskEditCloudBase2));

        Klicken(F.AdvGlowButtonMetarReset);
        QVERIFY(F.AdvOfficeRadioButtonAPinHG->isChecked());
        QVERIFY(F.METARDaten.AirPressureUnit == TAirPressureUnit::inHg);
        QCOMPARE(F.METARDaten.AirPressure, 1013.0L);
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), Erwartet(QStringLiteral("29|91")));
        QCOMPARE(attachedLabel(F.AdvMaskEditAirPressure)->text(), QStringLiteral("Air Pressure [inHG]"));
        QCOMPARE(F.AdvMaskEditICAO->templateText(), QStringLiteral("    "));
        QCOMPARE(F.AdvMaskEditObserved->templateText(), Heute() + QStringLiteral(" 12:00 (UTC)"));
        QCOMPARE(F.AdvMaskEditWindDirection->templateText(), QStringLiteral("000"));
        QCOMPARE(F.AdvMaskEditWindVariationFrom->templateText(), QStringLiteral("   "));
        QCOMPARE(F.AdvMaskEditWindVariationTo->templateText(), QStringLiteral("   "));
        QCOMPARE(F.AdvMaskEditWindSpeed->templateText(), QStringLiteral("000"));
        QCOMPARE(F.AdvMaskEditGusts->templateText(), QStringLiteral("   "));
        QCOMPARE(F.AdvMaskEditVisibilityGround->templateText(), QStringLiteral("9999"));
        QCOMPARE(F.AdvMaskEditCloudBase1->templateText(), QStringLiteral("     "));
        QCOMPARE(F.AdvMaskEditCloudBase2->templateText(), QStringLiteral("     "));
        QCOMPARE(F.AdvMaskEditTemerature->templateText(), QStringLiteral("00 "));
        QCOMPARE(F.AdvMaskEditDewPoint->templateText(), QStringLiteral("00 "));
        QVERIFY(!F.AdvOfficeCheckBoxRotatingWind->isChecked());
        QCOMPARE(F.ColumnComboBoxMetarTrend->code(), QStringLiteral("NOSIG"));
        QCOMPARE(F.ColumnComboBoxMetarCloudCode1->currentIndex(), -1);
        QCOMPARE(F.ColumnComboBoxMetarOther->currentIndex(), -1);
        QCOMPARE(Zeile(), Erwartet(QStringLiteral("____  ##1200Z  00000KT  9999  00/00  A2991  NOSIG")));
        NichtsRot();
        QVERIFY(Status().isEmpty());

        // Back to hPa: the default shows again, with no drift.
        Klicken(F.AdvOfficeRadioButtonAPhPa);
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), QStringLiteral("1013"));
    }

    // The air pressure is the one field the reset writes without reading
    // it back: its message goes with the reset all the same, though no
    // other field changes and clears the status line on the way.
    void resetNimmtLuftdruckmeldung_data() { startZustand_data(); }
    void resetNimmtLuftdruckmeldung() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        QVERIFY(Ueberschreiben(F.AdvMaskEditAirPressure, QStringLiteral("799")));
        QVERIFY(IstRot(F.AdvMaskEditAirPressure));
        QCOMPARE(Status(), Meldung(7));

        Klicken(F.AdvGlowButtonMetarReset);
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), QStringLiteral("1013"));
        NichtsRot();
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), Erwartet(QStringLiteral("____  ##1200Z  00000KT  9999  00/00  Q1013  NOSIG")));
    }

    // The empty first row of a cloud-code combo takes the layer out of the
    // line, base and type with it, so that no bare group the import would
    // refuse is left; chosen with the Home key or with the mouse in the open
    // list. The base and type wait in their fields for the code to come back.
    void leereZeileEntferntCode_data() {
        Trennerspalten();
        QTest::addColumn<bool>("Maus");
        for (const auto& T : Trenner) {
            QTest::addRow("%s Taste", T[0]) << T[1] << T[2] << false;
            QTest::addRow("%s Maus", T[0]) << T[1] << T[2] << true;
        }
    }
    void leereZeileEntferntCode() {
        QFETCH(bool, Maus);
        Oeffnen();
        TFormBasis& F = *Fenster;
        ColumnComboBox* Combo = F.ColumnComboBoxMetarCloudCode2;
        QVERIFY(ComboTippen(Combo, QStringLiteral("B")));
        QCOMPARE(Combo->code(), QStringLiteral("BKN"));
        QVERIFY(Ueberschreiben(F.AdvMaskEditCloudBase2, QStringLiteral("3000")));
        QVERIFY(ComboTippen(F.ColumnComboBoxMetarCloudType2, QStringLiteral("T")));
        QCOMPARE(Zeile(),
                 Erwartet(QStringLiteral("____  ##1200Z  00000KT  9999  BKN030TCU  00/00  Q1013  NOSIG")));
        if (Maus) {
            QTest::keyClick(Combo, Qt::Key_F4);
            QTreeView* Liste = Combo->listView();
            QTRY_VERIFY(Liste->isVisible());
            const QRect Leer = Liste->visualRect(Liste->model()->index(0, 1));
            QTest::mouseClick(Liste->viewport(), Qt::LeftButton, {}, Leer.center());
            QTRY_VERIFY(!Liste->isVisible());
        } else {
            QTest::keyClick(Combo, Qt::Key_Home);
        }
        QCOMPARE(Combo->currentIndex(), 0);
        QVERIFY(F.METARDaten.CloudCode2.empty());
        const QString OhneSchicht = Erwartet(QStringLiteral("____  ##1200Z  00000KT  9999  00/00  Q1013  NOSIG"));
        QCOMPARE(Zeile(), OhneSchicht);
        QVERIFY(Status().isEmpty());
        NichtsRot();
        // Base and type wait in their fields; the code brings them back.
        QCOMPARE(F.AdvMaskEditCloudBase2->templateText(), QStringLiteral("3000 "));
        QVERIFY(Ueberschreiben(F.AdvMaskEditCloudBase2, QStringLiteral("3500")));
        QCOMPARE(Zeile(), OhneSchicht);
        QVERIFY(FokusSetzen(Combo));
        QTest::keyClick(Combo, Qt::Key_End);
        QCOMPARE(Combo->code(), QStringLiteral("OVC"));
        QCOMPARE(Zeile(),
                 Erwartet(QStringLiteral("____  ##1200Z  00000KT  9999  OVC035TCU  00/00  Q1013  NOSIG")));
    }

    // "moderate" is the intensity without a code: chosen after "heavy", it
    // takes the sign out of the weather group and leaves the rest.
    void maessigOhneCode_data() { startZustand_data(); }
    void maessigOhneCode() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        Schritte({{"ColumnComboBoxMetarIntensity", "+"}, {"ColumnComboBoxMetarPrecipitiation", "RA"}});
        QVERIFY(Zeile().endsWith(QStringLiteral("  NOSIG  +RA")));
        ColumnComboBox* Combo = F.ColumnComboBoxMetarIntensity;
        QVERIFY(FokusSetzen(Combo));
        QTest::keyClick(Combo, Qt::Key_Up);
        QCOMPARE(Combo->currentIndex(), 2);
        QCOMPARE(Combo->textAt(2), QStringLiteral("moderate"));
        QVERIFY(F.METARDaten.Intensity.empty());
        QCOMPARE(Zeile(), Erwartet(QStringLiteral("____  ##1200Z  00000KT  9999  00/00  Q1013  NOSIG  RA")));
    }

    // A station typed with blanks or in lower case is one group of capitals;
    // a short one is padded as the line wants it.
    void station_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<QString>("Feld");
        QTest::addColumn<QString>("Gruppe");
        for (const auto& T : Trenner) {
            QTest::addRow("%s klein", T[0]) << T[1] << T[2] << "lowi"
                                            << "LOWI"
                                            << "LOWI";
            QTest::addRow("%s zwei Buchstaben", T[0]) << T[1] << T[2] << "ab"
                                                      << "AB  "
                                                      << "__AB";
            QTest::addRow("%s Leerstelle innen", T[0]) << T[1] << T[2] << "e df"
                                                       << "E DF"
                                                       << "_EDF";
            QTest::addRow("%s geschuetztes Leerzeichen innen", T[0])
                << T[1] << T[2] << QStringLiteral("e\u00a0df") << QStringLiteral("E\u00a0DF") << "_EDF";
        }
    }
    void station() {
        QFETCH(QString, Tasten);
        QFETCH(QString, Feld);
        QFETCH(QString, Gruppe);
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvMaskEditICAO, Tasten));
        QCOMPARE(Fenster->AdvMaskEditICAO->templateText(), Feld);
        QVERIFY(Zeile().startsWith(Gruppe + QStringLiteral("  ")));
    }

    // Rotating wind writes VRB and leaves the sector out; unchecked again the
    // sector is back.
    void drehenderWind_data() { startZustand_data(); }
    void drehenderWind() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        Schritte({{"AdvMaskEditWindDirection", "270"},
                  {"AdvMaskEditWindVariationFrom", "200"},
                  {"AdvMaskEditWindVariationTo", "300"}});
        QVERIFY(Zeile().contains(QStringLiteral("  27000KT  200V300  ")));
        Klicken(F.AdvOfficeCheckBoxRotatingWind);
        QVERIFY(Zeile().contains(QStringLiteral("  VRB00KT  9999  ")));
        QVERIFY(FokusSetzen(F.AdvOfficeCheckBoxRotatingWind));
        QTest::keyClick(F.AdvOfficeCheckBoxRotatingWind, Qt::Key_Space);
        QVERIFY(!F.METARDaten.RotationWind);
        QVERIFY(Zeile().contains(QStringLiteral("  27000KT  200V300  ")));
    }

    // A paste through the context menu counts as a change, wherever the
    // focus is.
    void kontextmenuEinfuegen_data() { startZustand_data(); }
    void kontextmenuEinfuegen() {
        Oeffnen();
        QVERIFY(FokusSetzen(Fenster->W7TaskItemMETAR));
        // What a drag with the mouse over the field selects.
        Fenster->AdvMaskEditICAO->selectAll();
        QVERIFY(KontextmenuEinfuegen(Fenster->AdvMaskEditICAO, QStringLiteral(" lfpg ")));
        QCOMPARE(Fenster->AdvMaskEditICAO->templateText(), QStringLiteral("LFPG"));
        QVERIFY(Zeile().startsWith(QStringLiteral("LFPG  ")));
        Fenster->AdvMaskEditTemerature->selectAll();
        QVERIFY(KontextmenuEinfuegen(Fenster->AdvMaskEditTemerature, QStringLiteral("M12")));
        QVERIFY(Zeile().contains(QStringLiteral("  M12/00  ")));
    }

    // With the keyboard alone: Tab from the task item reaches the tab strip
    // and every control of the first page in the order of the fields; the
    // arrow key on the strip shows the second page, whose controls follow;
    // Ctrl+Page Down / Up switch pages from inside a page and take the focus
    // along.
    void tastaturDurchBeideSeiten_data() { startZustand_data(); }
    void tastaturDurchBeideSeiten() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        QVERIFY(FokusSetzen(F.W7TaskItemMETAR));
        const QList<QWidget*> Seite1 = {
            F.AdvOfficePagerMetar->tabBar(),
            F.AdvMaskEditICAO,
            F.AdvMaskEditObserved,
            F.AdvMaskEditWindDirection,
            F.AdvMaskEditWindVariationFrom,
            F.AdvMaskEditWindVariationTo,
            F.AdvMaskEditWindSpeed,
            F.AdvMaskEditGusts,
            F.AdvMaskEditVisibilityGround,
            F.ColumnComboBoxMetarCloudCode1,
            F.AdvMaskEditCloudBase1,
            F.ColumnComboBoxMetarCloudType1,
            F.ColumnComboBoxMetarCloudCode2,
            F.AdvMaskEditCloudBase2,
            F.ColumnComboBoxMetarCloudType2,
            F.AdvMaskEditTemerature,
            F.AdvMaskEditDewPoint,
            F.AdvMaskEditAirPressure,
            F.AdvOfficeRadioButtonAPhPa,
            F.ColumnComboBoxMetarTrend,
            F.AdvOfficeCheckBoxRotatingWind,
            F.AdvGlowButtonImport,
            F.AdvMaskEditMetar,
            F.AdvGlowButtonMetarReset,
            F.W7TaskItemBeaufort,
        };
        for (QWidget* Erwartet : Seite1) {
            QCOMPARE(Weitertabben(), Erwartet);
        }
        QVERIFY(FokusSetzen(F.W7TaskItemMETAR));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvOfficePagerMetar->tabBar()));
        QTest::keyClick(F.AdvOfficePagerMetar->tabBar(), Qt::Key_Right);
        QCOMPARE(F.AdvOfficePagerMetar->currentIndex(), 1);
        QVERIFY(F.AdvGlowButtonImport->isVisible());
        const QList<QWidget*> Seite2 = {
            F.ColumnComboBoxMetarIntensity,
            F.ColumnComboBoxMetarDescriptor,
            F.ColumnComboBoxMetarPrecipitiation,
            F.ColumnComboBoxObscuration,
            F.ColumnComboBoxMetarOther,
            F.AdvGlowButtonImport,
            F.AdvMaskEditMetar,
            F.AdvGlowButtonMetarReset,
        };
        for (QWidget* Erwartet : Seite2) {
            QCOMPARE(Weitertabben(), Erwartet);
        }
        // Back through page 2 to the strip and the task item.
        for (int i = Seite2.size() - 2; i >= 0; --i) {
            QCOMPARE(Weitertabben(true), Seite2.at(i));
        }
        QCOMPARE(Weitertabben(true), static_cast<QWidget*>(F.AdvOfficePagerMetar->tabBar()));
        QCOMPARE(Weitertabben(true), static_cast<QWidget*>(F.W7TaskItemMETAR));

        // A combo on page 2 chosen with the arrow key composes at once.
        QVERIFY(FokusSetzen(F.ColumnComboBoxMetarOther));
        QTest::keyClick(F.ColumnComboBoxMetarOther, Qt::Key_Down);
        QTest::keyClick(F.ColumnComboBoxMetarOther, Qt::Key_Down);
        QCOMPARE(F.ColumnComboBoxMetarOther->code(), QStringLiteral("PO"));
        QVERIFY(Zeile().endsWith(QStringLiteral("  NOSIG  PO")));

        // Ctrl+Page Up from the combo (which takes Page Up for itself
        // otherwise) goes back to page 1 and into its last focused field.
        QTest::keyClick(F.ColumnComboBoxMetarOther, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(F.AdvOfficePagerMetar->currentIndex(), 0);
        QCOMPARE(F.ColumnComboBoxMetarOther->code(), QStringLiteral("PO"));
        QVERIFY(F.AdvOfficePagerMetarGeneral->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(FokusSetzen(F.AdvMaskEditGusts));
        // Each page keeps the control last used on it.
        QTest::keyClick(F.AdvMaskEditGusts, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(F.AdvOfficePagerMetar->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(F.ColumnComboBoxMetarOther));
        QTest::keyClick(F.ColumnComboBoxMetarOther, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(F.AdvOfficePagerMetar->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(F.AdvMaskEditGusts));

        // The rest from the keyboard: Space on Reset.
        QVERIFY(FokusSetzen(F.AdvGlowButtonMetarReset));
        QTest::keyClick(F.AdvGlowButtonMetarReset, Qt::Key_Space);
        QCOMPARE(F.ColumnComboBoxMetarOther->currentIndex(), -1);
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // The import button floats over both pages and takes the style like
    // every glow button, as does the pager; a page change keeps the button
    // in front.
    // Tab and Shift+Tab in an open code list take the row the arrow keys
    // moved to, as Enter does, close the list and go on along the Tab
    // chain; a list left where it opened keeps its choice.
    void tabInOffenerListe_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Liste");
        QTest::addColumn<int>("Runter");
        QTest::addColumn<bool>("Rueckwaerts");
        QTest::addColumn<int>("Auswahl");
        QTest::addColumn<QString>("Weiter");
        QTest::addColumn<QString>("ImText");
        const struct {
            const char* Zeile;
            const char* Liste;
            int Runter;
            bool Rueckwaerts;
            int Auswahl;
            const char* Weiter;
            const char* ImText;
        } Zeilen[] = {
            {"cloud code, two down, Tab", "ColumnComboBoxMetarCloudCode1", 2, false, 2, "AdvMaskEditCloudBase1",
             "  CLR  "},
            {"cloud code, one down, Shift+Tab", "ColumnComboBoxMetarCloudCode1", 1, true, 1,
             "AdvMaskEditVisibilityGround", "  CAVOK  "},
            {"cloud type, no move, Tab", "ColumnComboBoxMetarCloudType2", 0, false, -1, "AdvMaskEditTemerature", ""},
            {"trend, no move, Tab", "ColumnComboBoxMetarTrend", 0, false, 0, "AdvOfficeCheckBoxRotatingWind", ""},
            {"trend, two down, Shift+Tab", "ColumnComboBoxMetarTrend", 2, true, 2, "AdvOfficeRadioButtonAPhPa",
             "  TEMPO"},
            {"second page, one down, Tab", "ColumnComboBoxMetarPrecipitiation", 1, false, 1,
             "ColumnComboBoxObscuration", "  DZ"},
        };
        for (const auto& Z : Zeilen) {
            for (const auto& T : Trenner) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(Z.Zeile), QLatin1String(T[0]))))
                    << QString::fromLatin1(T[1]) << QString::fromLatin1(T[2]) << QString::fromLatin1(Z.Liste)
                    << Z.Runter << Z.Rueckwaerts << Z.Auswahl << QString::fromLatin1(Z.Weiter)
                    << QString::fromLatin1(Z.ImText);
            }
        }
    }
    void tabInOffenerListe() {
        QFETCH(QString, Liste);
        QFETCH(int, Runter);
        QFETCH(bool, Rueckwaerts);
        QFETCH(int, Auswahl);
        QFETCH(QString, Weiter);
        QFETCH(QString, ImText);
        Oeffnen();
        auto* Combo = Suchen<ColumnComboBox>(Liste);
        QVERIFY(Combo != nullptr);
        if (!Combo->isVisible()) {
            QVERIFY(FokusSetzen(Fenster->AdvOfficePagerMetar->tabBar()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        }
        QVERIFY(FokusSetzen(Combo));
        const QString Vorher = Zeile();
        QTest::keyClick(Combo, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(Combo->isPopupVisible());
        for (int i = 0; i < Runter; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        }
        QCOMPARE(Weitertabben(Rueckwaerts), Suchen<QWidget>(Weiter));
        QVERIFY(!Combo->isPopupVisible());
        QCOMPARE(Combo->currentIndex(), Auswahl);
        if (ImText.isEmpty()) {
            QCOMPARE(Zeile(), Vorher);
        } else {
            QVERIFY2(Zeile().contains(ImText), qPrintable(Zeile()));
        }
    }

    void importKnopfVorn_data() { startZustand_data(); }
    void importKnopfVorn() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        for (int Seite : {1, 0, 1}) {
            F.AdvOfficePagerMetar->setCurrentIndex(Seite);
            QVERIFY(F.AdvGlowButtonImport->isVisible());
            QCOMPARE(F.AdvOfficePagerMetar->children().last(), static_cast<QObject*>(F.AdvGlowButtonImport));
            const QPoint Mitte = F.AdvGlowButtonImport->geometry().center();
            QCOMPARE(F.AdvOfficePagerMetar->childAt(Mitte), static_cast<QWidget*>(F.AdvGlowButtonImport));
        }
        QVERIFY(!F.AdvGlowButtonImport->icon().isNull());
        const std::vector<QAbstractButton*> Knoepfe = F.GlowButtons();
        QVERIFY(std::find(Knoepfe.begin(), Knoepfe.end(), F.AdvGlowButtonImport) != Knoepfe.end());
        QVERIFY(std::find(Knoepfe.begin(), Knoepfe.end(), F.AdvGlowButtonMetarReset) != Knoepfe.end());
        // The pager follows the style as well.
        F.MenuItemWindows2010Black->trigger();
        const QString Schwarz = F.AdvOfficePagerMetar->styleSheet();
        F.MenuItemWindows2010Blue->trigger();
        QVERIFY(!Schwarz.isEmpty());
        QVERIFY(F.AdvOfficePagerMetar->styleSheet() != Schwarz);
    }
};

QTEST_MAIN(TestMetar)
#include "test_metar.moc"
