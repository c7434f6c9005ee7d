// The METAR import: the dialog opened from the panel's import button and
// answered as a user does (keys into its line, a click on Import or Cancel,
// Escape, the close box), and what the panel shows afterwards, under both
// locale notations.

#include "support/Modal.h"
#include "support/Testumgebung.h"

#include "calculation/Zahlentexte.h"
#include "definitions/METARDaten.h"
#include "dialogs/METARImport.h"
#include "shell/Farbschemata.h"
#include "shell/Quillon.h"
#include "shell/Textumwandlung.h"
#include "shell/widgets/AttachedLabel.h"
#include "shell/widgets/ColumnComboBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <random>

namespace {

// "##" in an expected line stands for today's day, "|" for the locale's
// decimal separator.
QString Erwartet(QString Zeile) {
    Zeile.replace(QStringLiteral("##"), QStringLiteral("%1").arg(HeutigerTag(), 2, 10, QLatin1Char('0')));
    return Zeile.replace(QLatin1Char('|'), Text(Zahlenformat.Dezimaltrenner));
}

// Control (objectName) to what it shows.
using TFelder = QMap<QString, QString>;

// How the dialog is closed without importing.
enum class TAbbruch { Knopf, Escape, Schliessfeld };

} // namespace

Q_DECLARE_METATYPE(TAbbruch)

class TestMetarImport : public TPanelTest {
    Q_OBJECT

public:
    TestMetarImport() : TPanelTest(&TFormBasis::W7TaskItemMETARActive) {}

private:
    QString Zeile() const { return Fenster->AdvMaskEditMetar->text(); }

    // Opens the dialog with the import button (by Space when Tastatur) and
    // answers it; the answer must close it.
    void Importieren(const std::function<void(TFormMETARImport&)>& Antwort, bool Tastatur = false) {
        ModalBeantworten Beantworter([&Antwort](QWidget* Dialog) {
            auto* Import = qobject_cast<TFormMETARImport*>(Dialog);
            QVERIFY(Import != nullptr);
            Antwort(*Import);
        });
        if (Tastatur) {
            QVERIFY(FokusSetzen(Fenster->AdvGlowButtonImport));
            QTest::keyClick(Fenster->AdvGlowButtonImport, Qt::Key_Space);
        } else {
            Klicken(Fenster->AdvGlowButtonImport);
        }
        QVERIFY(Beantworter.Beantwortet());
        QVERIFY(!Beantworter.ErzwungenGeschlossen());
        QVERIFY(!Fenster->FormMETARImport->isVisible());
        QVERIFY(!METARImportAktiv);
        // What the window manager does when the dialog has gone.
        Fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    }

    // Types the line into the dialog (whose line has the focus) and clicks
    // Import.
    void ZeileImportieren(const QString& Text, bool Tastatur = false) {
        Importieren(
            [&Text](TFormMETARImport& D) {
                QVERIFY(D.AdvMaskEditMetar->hasFocus());
                QTest::keyClicks(D.AdvMaskEditMetar, Text);
                Klicken(D.AdvGlowButtonMetarImport);
            },
            Tastatur);
    }

    // The enter event of a control under the pointer, as the window system
    // sends it when the pointer reaches it or a window above it goes away.
    static void Betreten(QWidget* Steuerelement) {
        const QPointF Mitte = QRectF(Steuerelement->rect()).center();
        const QPointF Global = Steuerelement->mapToGlobal(Mitte);
        QEnterEvent Eintritt(Mitte, Steuerelement->window()->mapFromGlobal(Global), Global);
        QApplication::sendEvent(Steuerelement, &Eintritt);
    }

    // What a control shows: a template field its text, a combo its code, a
    // check box or radio button "x" when set.
    QString Zeigt(const QString& Name) const {
        QWidget* Steuerelement = Fenster->findChild<QWidget*>(Name);
        if (auto* Feld = qobject_cast<TemplateEdit*>(Steuerelement)) {
            return Feld->templateText();
        }
        if (auto* Combo = qobject_cast<ColumnComboBox*>(Steuerelement)) {
            return Combo->code();
        }
        if (auto* Knopf = qobject_cast<QAbstractButton*>(Steuerelement)) {
            return Knopf->isChecked() ? QStringLiteral("x") : QString();
        }
        return QStringLiteral("<%1 missing>").arg(Name);
    }

private slots:
    void cleanup() { Schliessen(); }

    void dialog_data() {
        Trennerzeilen();
    }
    // The dialog: its caption and size, centred on the main window, the
    // focus in its line, its buttons in the style of the main window.
    void dialog() {
        Oeffnen();
        Fenster->MenuItemOffice2007Obsidian->trigger();
        Importieren([this](TFormMETARImport& D) {
            QCOMPARE(D.windowTitle(), QStringLiteral("METAR Import"));
            QCOMPARE(D.size(), QSize(670, 93));
            // Centred on the window as far as the screen allows: a window
            // wider than the test's screen of 800 pixels runs off it at the
            // right, and the dialog, centred, would too.
            const QRect B = QGuiApplication::primaryScreen()->availableGeometry();
            const QRect R = D.frameGeometry();
            QVERIFY(B.contains(R));
            const QPoint Mitte = Fenster->frameGeometry().center();
            const int MitteX = qBound(B.left() + R.width() / 2, Mitte.x(), B.right() - R.width() / 2);
            const QPoint Abstand = R.center() - QPoint(MitteX, Mitte.y());
            QVERIFY2(Abstand.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1 %2").arg(Abstand.x()).arg(Abstand.y())));
            QVERIFY(D.isModal());
            QVERIFY(D.AdvMaskEditMetar->hasFocus());
            QCOMPARE(attachedLabel(D.AdvMaskEditMetar)->text(), QStringLiteral("METAR"));
            QCOMPARE(D.AdvGlowButtonMetarImport->text(), QStringLiteral("Import"));
            QCOMPARE(D.AdvGlowButtonCancel->text(), QStringLiteral("Cancel"));
            const GlowButtonFaces Stil = KnopfFlaechen(*Farbschema(Office2007Obsidian));
            QVERIFY(glowButtonFaces(D.AdvGlowButtonMetarImport) == Stil);
            QVERIFY(glowButtonFaces(D.AdvGlowButtonCancel) == Stil);
            Klicken(D.AdvGlowButtonCancel);
        });
        QCOMPARE(Fenster->FormMETARImport->parentWidget(), static_cast<QWidget*>(Fenster.get()));
    }

    // A whole line, typed into the dialog, fills every field without a
    // check or a colour, clears the status line and is composed anew.
    void ganzeZeile_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<TFelder>("Felder");
        QTest::addColumn<QString>("Ergebnis");
        struct TFall {
            const char* Name;
            const char* Eingabe;
            TFelder Felder;
            const char* Ergebnis;
        };
        const TFall Faelle[] = {
            {"Beispiel",
             "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG",
             {{"AdvMaskEditICAO", "ABCD"},
              {"AdvMaskEditObserved", "15 12:20 (UTC)"},
              {"AdvMaskEditWindDirection", "270"},
              {"AdvMaskEditWindVariationFrom", "   "},
              {"AdvMaskEditWindSpeed", "10 "},
              {"AdvMaskEditGusts", "0  "},
              {"AdvMaskEditVisibilityGround", "9999"},
              {"ColumnComboBoxMetarCloudCode1", "FEW"},
              {"AdvMaskEditCloudBase1", "3000 "},
              {"AdvMaskEditTemerature", "15 "},
              {"AdvMaskEditDewPoint", "10 "},
              {"AdvMaskEditAirPressure", "1013"},
              {"AdvOfficeRadioButtonAPhPa", "x"},
              {"ColumnComboBoxMetarTrend", "NOSIG"}},
             "ABCD  151220Z  27010KT  9999  FEW030  15/10  Q1013  NOSIG"},
            {"alle Gruppen",
             "eddf 151220Z 27010G25KT 200V300 8000 FEW030 BKN250CB 15/10 Q1008 NOSIG -SHRA",
             {{"AdvMaskEditICAO", "EDDF"},
              {"AdvMaskEditWindVariationFrom", "200"},
              {"AdvMaskEditWindVariationTo", "300"},
              {"AdvMaskEditGusts", "25 "},
              {"AdvMaskEditVisibilityGround", "8000"},
              {"ColumnComboBoxMetarCloudCode2", "BKN"},
              {"AdvMaskEditCloudBase2", "25000"},
              {"ColumnComboBoxMetarCloudType2", "CB"},
              {"AdvMaskEditAirPressure", "1008"},
              {"ColumnComboBoxMetarIntensity", "-"},
              {"ColumnComboBoxMetarDescriptor", "SH"},
              {"ColumnComboBoxMetarPrecipitiation", "RA"},
              {"ColumnComboBoxObscuration", ""},
              {"AdvOfficeCheckBoxRotatingWind", ""}},
             "EDDF  151220Z  27010G25KT  200V300  8000  FEW030  BKN250CB  15/10  Q1008  NOSIG  -SHRA"},
            {"CAVOK, VRB, Minusgrade und inHg",
             "KJFK  010000Z  VRB03KT  CAVOK  M03/M07  A2992  TEMPO",
             {{"AdvMaskEditWindDirection", "000"},
              {"AdvOfficeCheckBoxRotatingWind", "x"},
              {"AdvMaskEditVisibilityGround", "    "},
              {"ColumnComboBoxMetarCloudCode1", "CAVOK"},
              {"AdvMaskEditTemerature", "-3 "},
              {"AdvMaskEditDewPoint", "-7 "},
              {"AdvOfficeRadioButtonAPinHG", "x"},
              {"AdvMaskEditAirPressure", "29|92"},
              {"ColumnComboBoxMetarTrend", "TEMPO"}},
             "KJFK  010000Z  VRB03KT  CAVOK  M03/M07  A2992  TEMPO"},
            // Values the checks would refuse come in uncoloured: the
            // direction outside the sector, a base above 50000 ft.
            {"ungeprueft",
             "EDDF 151220Z 36010KT 200V300 9999 BKN600 15/10 Q1013 NOSIG",
             {{"AdvMaskEditWindDirection", "360"},
              {"AdvMaskEditWindVariationTo", "300"},
              {"AdvMaskEditCloudBase1", "60000"}},
             "EDDF  151220Z  36010KT  200V300  9999  BKN600  15/10  Q1013  NOSIG"},
            {"dritte Wolkenschicht",
             "LOWW 310930Z 30003KT 0400 FEW005 SCT010TCU OVC020 02/02 Q0995 BECMG FM1200",
             {{"ColumnComboBoxMetarCloudCode1", "FEW"},
              {"ColumnComboBoxMetarCloudCode2", "SCT"},
              {"ColumnComboBoxMetarCloudType2", "TCU"},
              {"AdvMaskEditCloudBase2", "1000 "},
              {"AdvMaskEditAirPressure", "995 "},
              {"ColumnComboBoxMetarTrend", "BECMG"},
              {"ColumnComboBoxMetarIntensity", ""}},
             "LOWW  310930Z  30003KT  0400  FEW005  SCT010TCU  02/02  Q0995  BECMG"},
        };
        for (const auto& T : Trenner) {
            for (const TFall& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name)
                    << T[1] << T[2] << Fall.Eingabe << Fall.Felder << Fall.Ergebnis;
            }
        }
    }
    void ganzeZeile() {
        QFETCH(QString, Eingabe);
        QFETCH(TFelder, Felder);
        QFETCH(QString, Ergebnis);
        Oeffnen();
        Fenster->MeldungStatusZeile(QStringLiteral("an older message"));
        ZeileImportieren(Eingabe);
        for (auto It = Felder.cbegin(); It != Felder.cend(); ++It) {
            QCOMPARE(Zeigt(It.key()), Erwartet(It.value()));
        }
        const QList<TemplateEdit*> Vorlagenfelder =
            Fenster->AdvOfficePagerMetarGeneral->findChildren<TemplateEdit*>();
        QVERIFY(!Vorlagenfelder.isEmpty());
        for (TemplateEdit* Feld : Vorlagenfelder) {
            QVERIFY2(!IstRot(Feld), qPrintable(Feld->objectName()));
        }
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), Erwartet(Ergebnis));
        QCOMPARE(Fenster->FormMETARImport->METARImportDaten, Eingabe.trimmed());
        // The imported texts are the record's: nothing was checked.
        QCOMPARE(Fenster->METARDaten.ErrorWindSpeed, false);
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // A report typed into the panel, its line imported again through the
    // dialog: the same line, no message, the same speeds in the fields.
    // Speeds and gusts of 100 kt and more go into the line with three
    // digits, and the import reads them so.
    void getippteZeileZurueck_data() {
        Trennerspalten();
        QTest::addColumn<QStringList>("Schritte");
        QTest::addColumn<QString>("Ergebnis");
        const struct {
            const char* Name;
            const char* Schritte; // control=keys, separated by ";"
            const char* Ergebnis;
        } Faelle[] = {
            {"Schauer mit Boeen",
             "AdvMaskEditICAO=EGLL;AdvMaskEditObserved=030950;AdvMaskEditWindDirection=240;"
             "AdvMaskEditWindSpeed=15;AdvMaskEditGusts=28;ColumnComboBoxMetarCloudCode1=F;"
             "AdvMaskEditCloudBase1=2000;AdvMaskEditTemerature=12;AdvMaskEditDewPoint=8",
             "EGLL  030950Z  24015G28KT  9999  FEW020  12/08  Q1013  NOSIG"},
            {"Orkan",
             "AdvMaskEditICAO=RJTT;AdvMaskEditObserved=150300;AdvMaskEditWindDirection=280;"
             "AdvMaskEditWindSpeed=100;AdvMaskEditGusts=120;AdvMaskEditVisibilityGround=800;"
             "AdvMaskEditTemerature=24;AdvMaskEditDewPoint=23",
             "RJTT  150300Z  280100G120KT  0800  24/23  Q1013  NOSIG"},
            {"Boeen ueber 100",
             "AdvMaskEditICAO=KDEN;AdvMaskEditObserved=152353;AdvMaskEditWindDirection=270;"
             "AdvMaskEditWindSpeed=65;AdvMaskEditGusts=105;AdvMaskEditTemerature=M10;AdvMaskEditDewPoint=M15",
             "KDEN  152353Z  27065G105KT  9999  M10/M15  Q1013  NOSIG"},
            {"Typ ohne Basis",
             "AdvMaskEditICAO=EDDM;AdvMaskEditObserved=121420;ColumnComboBoxMetarCloudCode1=F;"
             "ColumnComboBoxMetarCloudType1=T",
             "EDDM  121420Z  00000KT  9999  FEWTCU  00/00  Q1013  NOSIG"},
            {"drehend, 100 kt",
             "AdvMaskEditICAO=VHHH;AdvMaskEditObserved=010000;AdvMaskEditWindSpeed=100;"
             "AdvOfficeCheckBoxRotatingWind=",
             "VHHH  010000Z  VRB100KT  9999  00/00  Q1013  NOSIG"},
        };
        for (const auto& T : Trenner) {
            for (const auto& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name)
                    << T[1] << T[2] << QString::fromLatin1(Fall.Schritte).split(QLatin1Char(';'))
                    << QString::fromLatin1(Fall.Ergebnis);
            }
        }
    }
    void getippteZeileZurueck() {
        QFETCH(QStringList, Schritte);
        QFETCH(QString, Ergebnis);
        Oeffnen();
        for (const QString& Schritt : Schritte) {
            const QString Name = Schritt.section(QLatin1Char('='), 0, 0);
            const QString Tasten = Schritt.section(QLatin1Char('='), 1);
            QWidget* Ziel = Fenster->findChild<QWidget*>(Name);
            QVERIFY2(Ziel != nullptr, qPrintable(Name));
            if (auto* Feld = qobject_cast<TemplateEdit*>(Ziel)) {
                QVERIFY(Ueberschreiben(Feld, Tasten));
                Weitertabben();
            } else if (auto* Combo = qobject_cast<QComboBox*>(Ziel)) {
                QVERIFY(ComboTippen(Combo, Tasten));
            } else {
                Klicken(Ziel);
            }
        }
        QCOMPARE(Zeile(), Ergebnis);
        // The speeds as numbers: the import writes "10" where "010" was typed.
        auto Knoten = [this] {
            return QPair<int, int>(Fenster->AdvMaskEditWindSpeed->templateText().trimmed().toInt(),
                                   Fenster->AdvMaskEditGusts->templateText().trimmed().toInt());
        };
        const QPair<int, int> Getippt = Knoten();

        ZeileImportieren(Ergebnis);
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), Ergebnis);
        QCOMPARE(Knoten(), Getippt);
        const QList<TemplateEdit*> Vorlagenfelder =
            Fenster->AdvOfficePagerMetarGeneral->findChildren<TemplateEdit*>();
        QVERIFY(!Vorlagenfelder.isEmpty());
        for (TemplateEdit* Feld : Vorlagenfelder) {
            QVERIFY2(!IstRot(Feld), qPrintable(Feld->objectName()));
        }
    }

    // An imported CAVOK leaves the visibility empty. Another first cloud
    // code needs it back: the field turns red with its message and the
    // result shows "Error", not a visibility of 0000, until one is typed.
    void cavokZurueckgenommen_data() {
        Trennerspalten();
        QTest::addColumn<int>("Taste");
        QTest::addColumn<QString>("Ergebnis");
        // A key on the closed list: the first letter of a code, or Home for
        // the empty row.
        const struct {
            const char* Name;
            Qt::Key Taste;
            const char* Ergebnis;
        } Faelle[] = {
            {"FEW", Qt::Key_F, "EDDF  151220Z  24008KT  0800  FEW  21/09  Q1019  NOSIG"},
            {"NSC", Qt::Key_N, "EDDF  151220Z  24008KT  0800  NSC  21/09  Q1019  NOSIG"},
            {"leere Zeile", Qt::Key_Home, "EDDF  151220Z  24008KT  0800  21/09  Q1019  NOSIG"},
        };
        for (const auto& T : Trenner) {
            for (const auto& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name) << T[1] << T[2] << int(Fall.Taste) << Fall.Ergebnis;
            }
        }
    }
    void cavokZurueckgenommen() {
        QFETCH(int, Taste);
        QFETCH(QString, Ergebnis);
        Oeffnen();
        TFormBasis& F = *Fenster;
        ZeileImportieren(QStringLiteral("EDDF 151220Z 24008KT CAVOK 21/09 Q1019 NOSIG"));
        QCOMPARE(Zeile(), QStringLiteral("EDDF  151220Z  24008KT  CAVOK  21/09  Q1019  NOSIG"));
        QVERIFY(!IstRot(F.AdvMaskEditVisibilityGround));

        QVERIFY(FokusSetzen(F.ColumnComboBoxMetarCloudCode1));
        QTest::keyClick(F.ColumnComboBoxMetarCloudCode1, static_cast<Qt::Key>(Taste));
        QVERIFY(F.METARDaten.CloudCode1 != "CAVOK");
        QCOMPARE(Zeile(), QStringLiteral("Error"));
        QVERIFY(IstRot(F.AdvMaskEditVisibilityGround));
        QCOMPARE(Status(), Meldung(16));
        // Going on through the fields does not bring a line back.
        Weitertabben();
        QVERIFY(Ueberschreiben(F.AdvMaskEditTemerature, QStringLiteral("22")));
        QCOMPARE(Zeile(), QStringLiteral("Error!"));
        QVERIFY(IstRot(F.AdvMaskEditVisibilityGround));

        QVERIFY(Ueberschreiben(F.AdvMaskEditTemerature, QStringLiteral("21")));
        QVERIFY(Ueberschreiben(F.AdvMaskEditVisibilityGround, QStringLiteral("0800")));
        QVERIFY(!IstRot(F.AdvMaskEditVisibilityGround));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), Ergebnis);
    }

    // CAVOK chosen (again) as the first cloud code leaves the visibility out
    // of the line: an empty one, red since another code was chosen or since
    // an import without visibility, is no error any more, and the line comes
    // back, also after a change of another field.
    void cavokWiedergewaehlt_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Metar");
        QTest::addColumn<int>("Taste"); // pressed on the closed list before CAVOK is chosen; 0 none
        QTest::addColumn<QString>("Ergebnis");
        const struct {
            const char* Name;
            const char* Metar;
            Qt::Key Taste;
            const char* Ergebnis; // once the temperature is typed 22
        } Faelle[] = {
            {"CAVOK zurueck", "EDDF 151220Z 24008KT CAVOK 21/09 Q1019 NOSIG", Qt::Key_F,
             "EDDF  151220Z  24008KT  CAVOK  22/09  Q1019  NOSIG"},
            {"leere Zeile, dann CAVOK", "EDDF 151220Z 24008KT CAVOK 21/09 Q1019 NOSIG", Qt::Key_Home,
             "EDDF  151220Z  24008KT  CAVOK  22/09  Q1019  NOSIG"},
            {"ohne Sicht importiert", "EDDF 151220Z 24008KT NSC 21/09 Q1019 NOSIG", Qt::Key(0),
             "EDDF  151220Z  24008KT  CAVOK  22/09  Q1019  NOSIG"},
        };
        for (const auto& T : Trenner) {
            for (const auto& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name)
                    << T[1] << T[2] << QString::fromLatin1(Fall.Metar) << int(Fall.Taste) << Fall.Ergebnis;
            }
        }
    }
    void cavokWiedergewaehlt() {
        QFETCH(QString, Metar);
        QFETCH(int, Taste);
        QFETCH(QString, Ergebnis);
        Oeffnen();
        TFormBasis& F = *Fenster;
        ZeileImportieren(Metar);
        QVERIFY(FokusSetzen(F.ColumnComboBoxMetarCloudCode1));
        if (Taste != 0) {
            QTest::keyClick(F.ColumnComboBoxMetarCloudCode1, static_cast<Qt::Key>(Taste));
        }
        QVERIFY(F.METARDaten.CloudCode1 != "CAVOK");
        QVERIFY(IstRot(F.AdvMaskEditVisibilityGround));
        QCOMPARE(Zeile(), QStringLiteral("Error"));

        QTest::keyClick(F.ColumnComboBoxMetarCloudCode1, Qt::Key_Home);
        QTest::keyClick(F.ColumnComboBoxMetarCloudCode1, Qt::Key_Down);
        QCOMPARE(F.METARDaten.CloudCode1, std::string("CAVOK"));
        QVERIFY(!IstRot(F.AdvMaskEditVisibilityGround));
        QVERIFY(Status().isEmpty());
        QVERIFY2(Zeile().contains(QStringLiteral("  CAVOK")), qPrintable(Zeile()));

        QVERIFY(Ueberschreiben(F.AdvMaskEditTemerature, QStringLiteral("22")));
        QCOMPARE(Zeile(), Ergebnis);
        const QList<TemplateEdit*> Vorlagenfelder =
            F.AdvOfficePagerMetarGeneral->findChildren<TemplateEdit*>();
        QVERIFY(!Vorlagenfelder.isEmpty());
        for (TemplateEdit* Feld : Vorlagenfelder) {
            QVERIFY2(!IstRot(Feld), qPrintable(Feld->objectName()));
        }

        // Another code needs the visibility again.
        QVERIFY(FokusSetzen(F.ColumnComboBoxMetarCloudCode1));
        QTest::keyClick(F.ColumnComboBoxMetarCloudCode1, Qt::Key_F);
        QVERIFY(IstRot(F.AdvMaskEditVisibilityGround));
        QCOMPARE(Zeile(), QStringLiteral("Error"));
    }
    // Tab through the empty visibility that CAVOK leaves, imported or
    // chosen: the field stays in its normal colour and the line stays.
    void cavokSichtDurchlaufen_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Metar");
        QTest::addColumn<bool>("Waehlen"); // CAVOK chosen after the import
        for (const auto& T : Trenner) {
            QTest::addRow("%s importiert", T[0])
                << T[1] << T[2] << QStringLiteral("EDDF 151220Z 24008KT CAVOK 21/09 Q1019 NOSIG") << false;
            QTest::addRow("%s gewaehlt", T[0])
                << T[1] << T[2] << QStringLiteral("EDDF 151220Z 24008KT NSC 21/09 Q1019 NOSIG") << true;
        }
    }
    void cavokSichtDurchlaufen() {
        QFETCH(QString, Metar);
        QFETCH(bool, Waehlen);
        Oeffnen();
        TFormBasis& F = *Fenster;
        ZeileImportieren(Metar);
        if (Waehlen) {
            QVERIFY(FokusSetzen(F.ColumnComboBoxMetarCloudCode1));
            QTest::keyClick(F.ColumnComboBoxMetarCloudCode1, Qt::Key_Home);
            QTest::keyClick(F.ColumnComboBoxMetarCloudCode1, Qt::Key_Down);
        }
        QCOMPARE(F.METARDaten.CloudCode1, std::string("CAVOK"));
        const QString Vorher = QStringLiteral("EDDF  151220Z  24008KT  CAVOK  21/09  Q1019  NOSIG");
        QCOMPARE(Zeile(), Vorher);
        QVERIFY(FokusSetzen(F.AdvMaskEditGusts));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvMaskEditVisibilityGround));
        Weitertabben();
        QVERIFY(!F.AdvMaskEditVisibilityGround->hasFocus());
        QVERIFY(!IstRot(F.AdvMaskEditVisibilityGround));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), Vorher);

        // Emptied by typing, it is wrong as any other field and stays red
        // when left.
        QVERIFY(Ueberschreiben(F.AdvMaskEditVisibilityGround, QStringLiteral("5")));
        QTest::keyClick(F.AdvMaskEditVisibilityGround, Qt::Key_Backspace);
        QVERIFY(IstRot(F.AdvMaskEditVisibilityGround));
        QCOMPARE(Status(), Meldung(16));
        Weitertabben();
        QVERIFY(IstRot(F.AdvMaskEditVisibilityGround));
    }

    // An imported cloud base above 50000 ft is shown as it came. Once the
    // other base has been red and is typed sound again, the shared flag
    // stays for the imported one: that base turns red with its message
    // rather than leaving "Error!" with nothing marked, and corrected, it
    // brings the line back.
    void wolkenbasisNebenImportierter_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Metar");
        QTest::addColumn<QString>("Importiert");
        QTest::addColumn<QString>("Getippt");
        QTest::addColumn<QString>("Ergebnis");
        const struct {
            const char* Name;
            const char* Metar;
            const char* Importiert; // the base out of range
            const char* Getippt;    // the base typed 60000, then 2500
            const char* Ergebnis;   // after the imported one is typed 6000
        } Faelle[] = {
            {"erste Schicht", "EDDF 151220Z 24008KT 9999 BKN600 21/09 Q1019 NOSIG", "AdvMaskEditCloudBase1",
             "AdvMaskEditCloudBase2", "EDDF  151220Z  24008KT  9999  BKN060  21/09  Q1019  NOSIG"},
            {"zweite Schicht", "EDDF 151220Z 24008KT 9999 FEW020 OVC700 21/09 Q1019 NOSIG",
             "AdvMaskEditCloudBase2", "AdvMaskEditCloudBase1",
             "EDDF  151220Z  24008KT  9999  FEW025  OVC060  21/09  Q1019  NOSIG"},
        };
        for (const auto& T : Trenner) {
            for (const auto& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name) << T[1] << T[2] << Fall.Metar << Fall.Importiert
                                                        << Fall.Getippt << Fall.Ergebnis;
            }
        }
    }
    void wolkenbasisNebenImportierter() {
        QFETCH(QString, Metar);
        QFETCH(QString, Importiert);
        QFETCH(QString, Getippt);
        QFETCH(QString, Ergebnis);
        Oeffnen();
        auto* Hoch = Fenster->findChild<TemplateEdit*>(Importiert);
        auto* Anderes = Fenster->findChild<TemplateEdit*>(Getippt);
        QVERIFY(Hoch != nullptr && Anderes != nullptr);
        ZeileImportieren(Metar);
        QVERIFY(Status().isEmpty());
        QVERIFY(!IstRot(Hoch));

        QVERIFY(Ueberschreiben(Anderes, QStringLiteral("60000")));
        QCOMPARE(Zeile(), QStringLiteral("Error"));
        QVERIFY(IstRot(Anderes));
        QVERIFY(Ueberschreiben(Anderes, QStringLiteral("2500")));
        QVERIFY(!IstRot(Anderes));
        QCOMPARE(Zeile(), QStringLiteral("Error!"));
        QVERIFY(IstRot(Hoch));
        QCOMPARE(Status(), Meldung(11));

        QVERIFY(Ueberschreiben(Hoch, QStringLiteral("6000")));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), Ergebnis);
        const QList<TemplateEdit*> Vorlagenfelder =
            Fenster->AdvOfficePagerMetarGeneral->findChildren<TemplateEdit*>();
        QVERIFY(!Vorlagenfelder.isEmpty());
        for (TemplateEdit* Feld : Vorlagenfelder) {
            QVERIFY2(!IstRot(Feld), qPrintable(Feld->objectName()));
        }
    }

    // A line that cannot be read to its end: the parser's message, the
    // groups read before in the fields, the defaults behind them.
    void fehlerhafteZeile_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<QString>("Meldungstext");
        QTest::addColumn<QString>("Ergebnis");
        QTest::addColumn<QString>("ICAO");
        struct TFall {
            const char* Name;
            const char* Eingabe;
            QString Meldungstext;
            const char* Ergebnis;
            const char* ICAO;
        };
        const TFall Faelle[] = {
            {"Wetter vor den Wolken", "EDDF 151220Z 27010KT 9999 -RA FEW030 15/10 Q1013 NOSIG",
             Meldung(32) + QStringLiteral("-RA") + Meldung(27),
             "EDDF  151220Z  27010KT  9999  00/00  Q1013  NOSIG", "EDDF"},
            {"drei Zeichen Station", "ABC 151220Z 27010KT 9999 15/10 Q1013 NOSIG", Meldung(35),
             "____  ##1200Z  00000KT  9999  00/00  Q1013  NOSIG", "    "},
            {"kurze Zeitgruppe", "EDDF 1512Z 27010KT", Meldung(19),
             "EDDF  ##1200Z  00000KT  9999  00/00  Q1013  NOSIG", "EDDF"},
            {"Tag 32", "EDDF 321220Z 27010KT", Meldung(20),
             "EDDF  ##1200Z  00000KT  9999  00/00  Q1013  NOSIG", "EDDF"},
            {"Einheit KM", "EDDF 151220Z 27010KM 9999", Meldung(29) + QStringLiteral("KM") + Meldung(30),
             "EDDF  151220Z  00000KT  9999  00/00  Q1013  NOSIG", "EDDF"},
            {"Sektor 2X0V330", "EDDF 151220Z 27010KT 2X0V330 9999 15/10 Q1013 NOSIG", QString(),
             "EDDF  151220Z  27010KT  9999  00/00  Q1013  NOSIG", "EDDF"},
            {"Trend unbekannt", "EDDF 151220Z 27010KT 9999 15/10 Q1013 NOSIGX", Meldung(34),
             "EDDF  151220Z  27010KT  9999  15/10  Q1013  NOSIG", "EDDF"},
            // Not 0 degrees: a missing dew point, or a runway visual range
            // where the temperature is due, is named and ends the import.
            {"Taupunkt fehlt", "EDDF 151220Z 27010KT 9999 FEW030 15/ Q1013 NOSIG",
             Meldung(32) + QStringLiteral("15/") + Meldung(27),
             "EDDF  151220Z  27010KT  9999  FEW030  00/00  Q1013  NOSIG", "EDDF"},
            {"Landebahnsicht", "EDDF 151220Z 27010KT 0600 R27/0600U FG VV002 05/05 Q1020 NOSIG",
             Meldung(32) + QStringLiteral("R27/0600U") + Meldung(27),
             "EDDF  151220Z  27010KT  0600  00/00  Q1013  NOSIG", "EDDF"},
        };
        for (const auto& T : Trenner) {
            for (const TFall& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name)
                    << T[1] << T[2] << Fall.Eingabe << Fall.Meldungstext << Fall.Ergebnis << Fall.ICAO;
            }
        }
    }
    void fehlerhafteZeile() {
        QFETCH(QString, Eingabe);
        QFETCH(QString, Meldungstext);
        QFETCH(QString, Ergebnis);
        QFETCH(QString, ICAO);
        Oeffnen();
        // What the user had before is gone: the import starts from the defaults.
        QVERIFY(Ueberschreiben(Fenster->AdvMaskEditTemerature, QStringLiteral("25")));
        QVERIFY(Ueberschreiben(Fenster->AdvMaskEditICAO, QStringLiteral("LOWW")));
        ZeileImportieren(Eingabe);
        QCOMPARE(Status(), Meldungstext);
        QCOMPARE(Zeile(), Erwartet(Ergebnis));
        QCOMPARE(Fenster->AdvMaskEditICAO->templateText(), ICAO);
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // A visibility group that cannot be read, or none before the clouds, is
    // not composed as 0000: the field is empty and red, the status line names the visibility, the
    // result shows "Error"; the rest of the line is read. Typing a
    // visibility brings the line back.
    void unlesbareSicht_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<QString>("Ergebnis");
        for (const auto& T : Trenner) {
            QTest::addRow("%s statute miles", T[0])
                << T[1] << T[2] << QStringLiteral("KJFK 251851Z 31008KT 10SM FEW250 28/14 A2992 NOSIG")
                << QStringLiteral("KJFK  251851Z  31008KT  9999  FEW250  28/14  A2992  NOSIG");
            QTest::addRow("%s five digits", T[0])
                << T[1] << T[2] << QStringLiteral("EDDF 121250Z 24012KT 12345 SCT045CB 08/03 Q1009 TEMPO -SHRA")
                << QStringLiteral("EDDF  121250Z  24012KT  9999  SCT045CB  08/03  Q1009  TEMPO  -SHRA");
            QTest::addRow("%s whole and fractional statute miles", T[0])
                << T[1] << T[2] << QStringLiteral("KORD 251851Z 31012G22KT 1 1/2SM OVC005 08/03 A2992 NOSIG")
                << QStringLiteral("KORD  251851Z  31012G22KT  9999  OVC005  08/03  A2992  NOSIG");
            QTest::addRow("%s none before the clouds", T[0])
                << T[1] << T[2] << QStringLiteral("EDDF 121250Z 24012KT FEW030 08/03 Q1009 NOSIG")
                << QStringLiteral("EDDF  121250Z  24012KT  9999  FEW030  08/03  Q1009  NOSIG");
        }
    }
    void unlesbareSicht() {
        QFETCH(QString, Eingabe);
        QFETCH(QString, Ergebnis);
        Oeffnen();
        ZeileImportieren(Eingabe);
        QCOMPARE(Fenster->AdvMaskEditVisibilityGround->templateText(), QStringLiteral("    "));
        QVERIFY(IstRot(Fenster->AdvMaskEditVisibilityGround));
        QCOMPARE(Status(), Meldung(16));
        QCOMPARE(Zeile(), Meldung(0));
        QCOMPARE(Fenster->AdvMaskEditDewPoint->templateText(), Ergebnis.contains(QStringLiteral("/14"))
                                                                   ? QStringLiteral("14 ")
                                                                   : QStringLiteral("3  "));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditVisibilityGround, QStringLiteral("9999")));
        QVERIFY(!IstRot(Fenster->AdvMaskEditVisibilityGround));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), Ergebnis);
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // Each combo takes the first row with the imported code: an empty code
    // the empty first row, a code no row has (a cloud type "XYZ") no row at
    // all, while the record keeps that code and the line carries it.
    void comboNachCode_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<QString>("Combo");
        QTest::addColumn<int>("Reihe");
        struct TFall {
            const char* Name;
            const char* Combo;
            int Reihe;
        };
        const TFall Faelle[] = {
            {"Code der ersten Schicht", "ColumnComboBoxMetarCloudCode1", 5},
            {"unbekannter Typ", "ColumnComboBoxMetarCloudType1", -1},
            {"leere zweite Schicht", "ColumnComboBoxMetarCloudCode2", 0},
            {"leerer zweiter Typ", "ColumnComboBoxMetarCloudType2", 0},
            {"Trend", "ColumnComboBoxMetarTrend", 2},
            {"Intensitaet", "ColumnComboBoxMetarIntensity", 4},
            {"leerer Deskriptor", "ColumnComboBoxMetarDescriptor", 0},
            {"leerer Niederschlag", "ColumnComboBoxMetarPrecipitiation", 0},
            {"Truebung", "ColumnComboBoxObscuration", 2},
            {"leeres Anderes", "ColumnComboBoxMetarOther", 0},
        };
        const QString Eingabe = QStringLiteral("EDDF 151220Z 27010KT 9999 FEW030XYZ 15/10 Q1013 TEMPO VCFG");
        for (const auto& T : Trenner) {
            for (const TFall& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name)
                    << T[1] << T[2] << Eingabe << QString::fromLatin1(Fall.Combo) << Fall.Reihe;
            }
        }
    }
    void comboNachCode() {
        QFETCH(QString, Eingabe);
        QFETCH(QString, Combo);
        QFETCH(int, Reihe);
        Oeffnen();
        ZeileImportieren(Eingabe);
        auto* Auswahl = Fenster->findChild<ColumnComboBox*>(Combo);
        QVERIFY(Auswahl != nullptr);
        QCOMPARE(Auswahl->currentIndex(), Reihe);
        QCOMPARE(Fenster->METARDaten.CloudType1, std::string("XYZ"));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), QStringLiteral("EDDF  151220Z  27010KT  9999  FEW030XYZ  15/10  Q1013  TEMPO  VCFG"));
    }

    // A list left on no row by an imported code opens at its first row; the
    // arrow keys moved away and back to that row, Tab takes it as Enter
    // does, in place of the imported code.
    void listeZurueckZurErstenZeile_data() {
        Trennerspalten();
        QTest::addColumn<int>("Taste");
        for (const auto& T : Trenner) {
            QTest::addRow("%s Enter", T[0]) << T[1] << T[2] << int(Qt::Key_Return);
            QTest::addRow("%s Tab", T[0]) << T[1] << T[2] << int(Qt::Key_Tab);
        }
    }
    void listeZurueckZurErstenZeile() {
        QFETCH(int, Taste);
        Oeffnen();
        ZeileImportieren(QStringLiteral("EDDF 151220Z 27010KT 9999 FEW030XYZ 15/10 Q1013 TEMPO"));
        auto* Combo = Fenster->ColumnComboBoxMetarCloudType1;
        QCOMPARE(Combo->currentIndex(), -1);
        QVERIFY(FokusSetzen(Combo));
        QTest::keyClick(Combo, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(Combo->isPopupVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Taste));
        QTRY_VERIFY(!Combo->isPopupVisible());
        QCOMPARE(Combo->currentIndex(), 0);
        QCOMPARE(Fenster->METARDaten.CloudType1, std::string());
        QCOMPARE(Zeile(), QStringLiteral("EDDF  151220Z  27010KT  9999  FEW030  15/10  Q1013  TEMPO"));
    }

    // A value its field cannot hold (a three-digit temperature) is not shown
    // cut off: the field stays empty and red; the line carries the value.
    void wertPasstNichtInsFeld_data() { dialog_data(); }
    void wertPasstNichtInsFeld() {
        Oeffnen();
        ZeileImportieren(QStringLiteral("EDDF 151220Z 27010KT 9999 M100/M05 Q1013 NOSIG"));
        QCOMPARE(Fenster->AdvMaskEditTemerature->templateText(), QStringLiteral("   "));
        QVERIFY(IstRot(Fenster->AdvMaskEditTemerature));
        QCOMPARE(Fenster->AdvMaskEditDewPoint->templateText(), QStringLiteral("-5 "));
        QVERIFY(!IstRot(Fenster->AdvMaskEditDewPoint));
        QCOMPARE(Zeile(), QStringLiteral("EDDF  151220Z  27010KT  9999  M100/M05  Q1013  NOSIG"));
    }

    // An inHg group below 10.00 (A0886, A0800, A0050) shows in the pressure
    // field as a number that reads back to the group's value, with a blank
    // before a single integer digit and without trailing zero decimals (A2990
    // shows 29.9), both after the import and after a unit switch there and
    // back; leaving the field reads the same pressure back and keeps the line
    // as imported, until a unit switch finds it below 800 hPa.
    void kleinerLuftdruckInHg_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Gruppe");
        QTest::addColumn<double>("Zoll");
        QTest::addColumn<QString>("Feldtext");
        struct TFall {
            const char* Gruppe;
            double Zoll;
            const char* Feldtext; // "|" for the decimal separator
        };
        const TFall Faelle[] = {{"A0886", 8.86, " 8|86"},
                                {"A0800", 8.0, " 8|  "},
                                {"A0050", 0.5, " 0|5 "},
                                {"A2992", 29.92, "29|92"},
                                {"A2990", 29.9, "29|9 "}};
        for (const auto& T : Trenner) {
            for (const TFall& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Gruppe)
                    << T[1] << T[2] << QString::fromLatin1(Fall.Gruppe) << Fall.Zoll << Fall.Feldtext;
            }
        }
    }
    void kleinerLuftdruckInHg() {
        QFETCH(QString, Gruppe);
        QFETCH(double, Zoll);
        QFETCH(QString, Feldtext);
        Oeffnen();
        TFormBasis& F = *Fenster;
        const QString Erwartete = QStringLiteral("EDDF  151220Z  27010KT  9999  15/10  %1  NOSIG").arg(Gruppe);
        ZeileImportieren(QStringLiteral("EDDF 151220Z 27010KT 9999 15/10 %1 NOSIG").arg(Gruppe));
        QCOMPARE(Zeile(), Erwartete);
        QVERIFY(F.AdvOfficeRadioButtonAPinHG->isChecked());
        auto FeldZoll = [&F]() {
            long double Wert = -1;
            return ZahlLesen(Text(F.AdvMaskEditAirPressure->templateText()), Wert) ? double(Wert) : -1.0;
        };
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), Erwartet(Feldtext));
        QCOMPARE(FeldZoll(), Zoll);
        QVERIFY(!IstRot(F.AdvMaskEditAirPressure));

        // Leaving the field reads its text: the same pressure, only checked
        // (below 800 hPa it turns red).
        const long double Hektopascal = F.METARDaten.AirPressure;
        QVERIFY(FokusSetzen(F.AdvMaskEditAirPressure));
        QVERIFY(FokusSetzen(F.AdvMaskEditICAO));
        QCOMPARE(double(F.METARDaten.AirPressure), double(Hektopascal));
        QCOMPARE(IstRot(F.AdvMaskEditAirPressure), Zoll < 800 * InHgJeHektopascal);
        QCOMPARE(Zeile(), Erwartete);

        // A unit switch checks the pressure it shows: below 800 hPa the
        // field is red and names itself in the status line, and a red field
        // shows no line.
        Klicken(F.AdvOfficeRadioButtonAPhPa);
        Klicken(F.AdvOfficeRadioButtonAPinHG);
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), Erwartet(Feldtext));
        QCOMPARE(FeldZoll(), Zoll);
        if (Zoll < 800 * InHgJeHektopascal) {
            QVERIFY(IstRot(F.AdvMaskEditAirPressure));
            QCOMPARE(Status(), Meldung(7));
            QCOMPARE(Zeile(), QStringLiteral("Error!"));
        } else {
            QVERIFY(Zeile().contains(QStringLiteral("  %1  ").arg(Gruppe)));
        }
    }

    // The unit an import chooses is where Tab enters the unit box, so that
    // Space there keeps it: inHg after an A group, hPa again after a Q
    // group.
    void importierteEinheitIstTabstopp_data() { dialog_data(); }
    void importierteEinheitIstTabstopp() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        const struct {
            const char* Gruppe;
            QRadioButton* Knopf;
        } Faelle[] = {{"A2992", F.AdvOfficeRadioButtonAPinHG}, {"Q1013", F.AdvOfficeRadioButtonAPhPa}};
        for (const auto& Fall : Faelle) {
            ZeileImportieren(QStringLiteral("EDDF 151220Z 27010KT 9999 15/10 %1 NOSIG").arg(Fall.Gruppe));
            QVERIFY(Fall.Knopf->isChecked());
            QVERIFY(FokusSetzen(F.AdvMaskEditAirPressure));
            QCOMPARE(Weitertabben(), static_cast<QWidget*>(Fall.Knopf));
            QTest::keyClick(Fall.Knopf, Qt::Key_Space);
            QVERIFY(Fall.Knopf->isChecked());
            QVERIFY(Zeile().contains(QStringLiteral("  %1  ").arg(Fall.Gruppe)));
            QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.ColumnComboBoxMetarTrend));
        }
    }

    // Cancel, Escape and the close box import nothing: what the user changed
    // after an earlier import stays, and the line is not read again.
    void abbrechenAendertNichts_data() {
        Trennerspalten();
        QTest::addColumn<TAbbruch>("Wie");
        for (const auto& T : Trenner) {
            QTest::addRow("%s Cancel", T[0]) << T[1] << T[2] << TAbbruch::Knopf;
            QTest::addRow("%s Escape", T[0]) << T[1] << T[2] << TAbbruch::Escape;
            QTest::addRow("%s Schliessfeld", T[0]) << T[1] << T[2] << TAbbruch::Schliessfeld;
        }
    }
    void abbrechenAendertNichts() {
        QFETCH(TAbbruch, Wie);
        Oeffnen();
        // Before any import, and after one.
        for (int Runde = 0; Runde < 2; ++Runde) {
            if (Runde == 1) {
                ZeileImportieren(QStringLiteral("EDDF 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG"));
            }
            QVERIFY(Ueberschreiben(Fenster->AdvMaskEditICAO, QStringLiteral("LOWW")));
            QVERIFY(Ueberschreiben(Fenster->AdvMaskEditWindSpeed, QStringLiteral("35")));
            const QString Vorher = Zeile();
            const TMetarDaten Daten = Fenster->METARDaten;
            Importieren([Wie](TFormMETARImport& D) {
                QTest::keyClicks(D.AdvMaskEditMetar, QStringLiteral(" KJFK"));
                switch (Wie) {
                case TAbbruch::Knopf:
                    Klicken(D.AdvGlowButtonCancel);
                    break;
                case TAbbruch::Escape:
                    QTest::keyClick(D.AdvMaskEditMetar, Qt::Key_Escape);
                    break;
                case TAbbruch::Schliessfeld:
                    // What the window manager sends for the close box.
                    D.close();
                    break;
                }
            });
            QVERIFY(Fenster->FormMETARImport->METARImportDaten.isEmpty());
            QCOMPARE(Zeile(), Vorher);
            QVERIFY(Fenster->METARDaten == Daten);
            QCOMPARE(Fenster->AdvMaskEditICAO->templateText(), QStringLiteral("LOWW"));
        }
    }

    // Import clicked with the mouse: the dialog closing puts a control back
    // under a pointer that has not moved, which is no move onto a control.
    // The message naming the group that could not be read stays in the
    // status line until the pointer moves on.
    void meldungBleibtUnterStillemZeiger_data() { dialog_data(); }
    void meldungBleibtUnterStillemZeiger() {
        Oeffnen();
        QPushButton* Knopf = Fenster->AdvGlowButtonImport;
        QTest::mouseMove(Knopf, Knopf->rect().center());
        QTRY_COMPARE(Status(), Knopf->toolTip());

        ZeileImportieren(QStringLiteral("EDDF 151220Z 27010KT 10SM FEW030 15/10 Q1013 NOSIG"));
        // What the window system sends when the dialog has gone from under
        // the pointer: the control there is entered again.
        Betreten(Knopf);
        QTest::qWait(50);
        QCOMPARE(Status(), Meldung(16));
        QCOMPARE(Zeile(), QStringLiteral("Error"));

        // The pointer moves on: the hint of the control it reaches.
        QPushButton* Reset = Fenster->AdvGlowButtonMetarReset;
        QTest::mouseMove(Reset, Reset->rect().center());
        Betreten(Reset);
        QTRY_COMPARE(Status(), Reset->toolTip());
        QTest::mouseMove(Knopf, Knopf->rect().center());
        Betreten(Knopf);
        QTRY_COMPARE(Status(), Knopf->toolTip());
    }

    // The dialog offers the last text again, selected, so a paste replaces
    // it; Enter imports.
    void aufDemBildschirm_data() {
        // Where the user has pushed the window, from the screen's top left
        // corner.
        Trennerspalten();
        QTest::addColumn<QPoint>("Versatz");
        const QRect B = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("100 pixels showing at the right") << "." << "," << QPoint(B.width() - 100, 50);
        QTest::newRow("100 pixels showing at the left") << "." << "," << QPoint(100 - 934, 50);
        QTest::newRow("the title bar showing at the bottom") << "." << "," << QPoint(50, B.height() - 30);
        QTest::newRow("the status bar showing at the top") << "." << "," << QPoint(50, 30 - 550);
    }
    // The dialog opens on the screen, also over a window pushed mostly off
    // it, where centred on the window it would be out of sight while the
    // window takes no input; its line still has the focus and imports.
    void aufDemBildschirm() {
        QFETCH(QPoint, Versatz);
        Oeffnen();
        const QRect B = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(Fenster->size(), QSize(934, 550));
        Fenster->move(B.topLeft() + Versatz);
        Importieren([&B](TFormMETARImport& D) {
            const QRect R = D.frameGeometry();
            QVERIFY2(B.contains(R), qPrintable(QStringLiteral("%1,%2 %3x%4 off the screen")
                                                   .arg(R.x())
                                                   .arg(R.y())
                                                   .arg(R.width())
                                                   .arg(R.height())));
            QVERIFY(D.AdvMaskEditMetar->hasFocus());
            QTest::keyClicks(D.AdvMaskEditMetar, QStringLiteral("EDDF 151220Z 27010KT"));
            QTest::keyClick(D.AdvMaskEditMetar, Qt::Key_Return);
        });
        QVERIFY(Zeile().startsWith(QStringLiteral("EDDF  151220Z  27010KT")));
    }

    void letzterTextWieder_data() { dialog_data(); }
    void letzterTextWieder() {
        Oeffnen();
        const QString Erste = QStringLiteral("EDDF 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG");
        ZeileImportieren(Erste, true);
        QVERIFY(Zeile().startsWith(QStringLiteral("EDDF  ")));
        QString Angeboten;
        QString Markiert;
        const QString Zweite = QStringLiteral("LOWW 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG");
        Importieren([&](TFormMETARImport& D) {
            Angeboten = D.AdvMaskEditMetar->text();
            Markiert = D.AdvMaskEditMetar->selectedText();
            QGuiApplication::clipboard()->setText(Zweite);
            QTest::keyClick(D.AdvMaskEditMetar, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(D.AdvMaskEditMetar, Qt::Key_Return);
        });
        QCOMPARE(Angeboten, Erste);
        QCOMPARE(Markiert, Erste);
        QVERIFY(Zeile().startsWith(QStringLiteral("LOWW  ")));
    }

    // A line composed on the panel, copied from the result field and pasted
    // into the dialog, comes back the same.
    void rundreise_data() { dialog_data(); }
    void rundreise() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        QVERIFY(Ueberschreiben(F.AdvMaskEditICAO, QStringLiteral("ab")));
        QVERIFY(Ueberschreiben(F.AdvMaskEditWindDirection, QStringLiteral("90")));
        QVERIFY(Ueberschreiben(F.AdvMaskEditWindSpeed, QStringLiteral("12")));
        QVERIFY(Ueberschreiben(F.AdvMaskEditGusts, QStringLiteral("22")));
        QVERIFY(ComboTippen(F.ColumnComboBoxMetarCloudCode1, QStringLiteral("SCT")));
        QVERIFY(Ueberschreiben(F.AdvMaskEditCloudBase1, QStringLiteral("4500")));
        QVERIFY(Ueberschreiben(F.AdvMaskEditTemerature, QStringLiteral("-4")));
        Klicken(F.AdvOfficeRadioButtonAPinHG);
        QVERIFY(Ueberschreiben(F.AdvMaskEditAirPressure, QStringLiteral("2965")));
        const QString Gesendet = Zeile();
        QCOMPARE(Gesendet,
                 Erwartet(QStringLiteral("__AB  ##1200Z  09012G22KT  9999  SCT045  M04/00  A2965  NOSIG")));

        QVERIFY(FokusSetzen(F.AdvMaskEditMetar));
        QTest::keyClick(F.AdvMaskEditMetar, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(F.AdvMaskEditMetar, Qt::Key_C, Qt::ControlModifier);
        Klicken(F.AdvGlowButtonMetarReset);
        Klicken(F.AdvOfficeRadioButtonAPhPa);
        QVERIFY(Zeile() != Gesendet);

        Importieren([](TFormMETARImport& D) {
            QTest::keyClick(D.AdvMaskEditMetar, Qt::Key_V, Qt::ControlModifier);
            Klicken(D.AdvGlowButtonMetarImport);
        });
        QCOMPARE(Zeile(), Gesendet);
        QVERIFY(Status().isEmpty());
        QCOMPARE(F.AdvMaskEditICAO->templateText(), QStringLiteral("  AB"));
        QCOMPARE(F.AdvMaskEditAirPressure->templateText(), Erwartet(QStringLiteral("29|65")));
        QVERIFY(F.AdvOfficeRadioButtonAPinHG->isChecked());
    }

    // Several reports pasted at once: the first is imported, and the
    // station of the second, after the trend, is not taken for its weather
    // (EDDS would be a dust storm, VCBI "in the vicinity", VABB volcanic
    // ash).
    void mehrereZeilen_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Zweite");
        for (const auto& T : Trenner) {
            for (const char* Station : {"EDDS", "VCBI", "VABB"}) {
                QTest::addRow("%s %s", T[0], Station) << T[1] << T[2] << QString::fromLatin1(Station);
            }
        }
    }
    void mehrereZeilen() {
        QFETCH(QString, Zweite);
        Oeffnen();
        const QString Zeilen = QStringLiteral("EDDF 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG\n") + Zweite +
                               QStringLiteral(" 151220Z 24008KT 9999 FEW040 16/09 Q1014 NOSIG\n");
        Importieren([&Zeilen](TFormMETARImport& D) {
            QGuiApplication::clipboard()->setText(Zeilen);
            QTest::keyClick(D.AdvMaskEditMetar, Qt::Key_V, Qt::ControlModifier);
            Klicken(D.AdvGlowButtonMetarImport);
        });
        for (const char* Combo : {"ColumnComboBoxMetarIntensity", "ColumnComboBoxMetarDescriptor",
                                  "ColumnComboBoxMetarPrecipitiation", "ColumnComboBoxObscuration",
                                  "ColumnComboBoxMetarOther"}) {
            QCOMPARE(Zeigt(QString::fromLatin1(Combo)), QString());
        }
        QVERIFY(Status().isEmpty());
        QCOMPARE(Zeile(), QStringLiteral("EDDF  151220Z  27010KT  9999  FEW030  15/10  Q1013  NOSIG"));
    }

    // A line copied from a web page or a document: its groups split by
    // no-break spaces, invisible characters in or around them. The import
    // reads the line as it shows.
    void kopieVonWebseite_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Kopie");
        const struct {
            const char* Name;
            const char16_t* Kopie;
        } Faelle[] = {
            {"geschuetzte Leerzeichen",
             u"EDDF\u00A0151220Z\u00A027010KT\u00A09999\u00A0FEW030\u00A015/10\u00A0Q1013\u00A0NOSIG"},
            {"schmale Leerzeichen und Zeilenende",
             u"EDDF\u202F151220Z\u2009\u200927010KT 9999\u2002FEW030 15/10 Q1013 NOSIG\r\n"},
            {"Byte-Order-Mark vorn", u"\uFEFFEDDF 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG"},
            {"Leerzeichen ohne Breite",
             u"EDDF\u200B 151220Z\u200B 27010KT 9999 FEW\u200B030 15/10 Q1013 NOSIG"},
        };
        for (const auto& T : Trenner) {
            for (const auto& Fall : Faelle) {
                QTest::addRow("%s %s", T[0], Fall.Name) << T[1] << T[2] << QString::fromUtf16(Fall.Kopie);
            }
        }
    }
    void kopieVonWebseite() {
        QFETCH(QString, Kopie);
        Oeffnen();
        Importieren([&Kopie](TFormMETARImport& D) {
            QGuiApplication::clipboard()->setText(Kopie);
            QTest::keyClick(D.AdvMaskEditMetar, Qt::Key_V, Qt::ControlModifier);
            Klicken(D.AdvGlowButtonMetarImport);
        });
        QVERIFY2(Status().isEmpty(), qPrintable(Status()));
        QCOMPARE(Zeigt(QStringLiteral("AdvMaskEditICAO")), QStringLiteral("EDDF"));
        QCOMPARE(Zeigt(QStringLiteral("AdvMaskEditCloudBase1")), QStringLiteral("3000 "));
        QCOMPARE(Zeile(), QStringLiteral("EDDF  151220Z  27010KT  9999  FEW030  15/10  Q1013  NOSIG"));
    }

    // Whatever is pasted, cut, doubled or garbled, the import ends: the
    // fields keep their shapes, the flag is down, the result field holds a
    // line of groups or a refusal, and the status line a catalogue message.
    void beliebigeZeilen_data() { dialog_data(); }
    void beliebigeZeilen() {
        Oeffnen();
        const QString Vorlage =
            QStringLiteral("EDDF 151220Z 27010G25KT 200V300 8000 FEW030 BKN250CB M05/M12 A2992 TEMPO -SHRA");
        const QString Zeichen = QStringLiteral("0123456789 /MVGKTQAZ_-+.,\t\u00e4\u00b0\u20ac\U0001F600");
        std::mt19937 Zufall(20261212u);
        auto Wahl = [&Zufall](int n) { return int(Zufall() % unsigned(n)); };
        for (int Runde = 0; Runde < 60; ++Runde) {
            QString Zeile = Vorlage;
            for (int i = 0, n = 1 + Wahl(6); i < n; ++i) {
                const int Stelle = Wahl(int(Zeile.size()) + 1);
                switch (Wahl(3)) {
                case 0:
                    Zeile.insert(Stelle, Zeichen.at(Wahl(int(Zeichen.size()))));
                    break;
                case 1:
                    Zeile.remove(Stelle, 1 + Wahl(4));
                    break;
                default:
                    Zeile = Zeile.left(Stelle) + Zeile.mid(Wahl(int(Zeile.size()) + 1));
                    break;
                }
            }
            const QString Kontext = QStringLiteral("round %1: '%2'").arg(Runde).arg(Zeile);
            Importieren([&Zeile](TFormMETARImport& D) {
                QGuiApplication::clipboard()->setText(Zeile);
                QTest::keyClick(D.AdvMaskEditMetar, Qt::Key_V, Qt::ControlModifier);
                Klicken(D.AdvGlowButtonMetarImport);
            });
            for (TemplateEdit* Feld : Fenster->AdvOfficePagerMetarGeneral->findChildren<TemplateEdit*>()) {
                QVERIFY2(Feld->fitsTemplate(Feld->templateText()), qPrintable(Kontext + Feld->objectName()));
            }
            const QString Ergebnis = this->Zeile();
            QVERIFY2(!Ergebnis.isEmpty() && !Ergebnis.contains(QLatin1Char('\n')), qPrintable(Kontext));
            // The parser's messages, or the visibility's for a visibility
            // group it could not read.
            bool AusDemKatalog = Status().isEmpty() || Status() == Meldung(16);
            for (int Eintrag = 19; Eintrag <= 35 && !AusDemKatalog; ++Eintrag) {
                AusDemKatalog = Status().startsWith(Meldung(Eintrag));
            }
            QVERIFY2(AusDemKatalog, qPrintable(Kontext + QStringLiteral(" -> ") + Status()));
        }
    }
};

QTEST_MAIN(TestMetarImport)
#include "test_metarimport.moc"
