// The "Course and Distance" panel driven through its controls: real key
// events in the focused template fields, real clicks on the hemisphere,
// earth-model and unit buttons, under both locale notations.

#include "support/Testumgebung.h"

#include "calculation/Geodaesie.h"
#include "calculation/Koordinaten.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"
#include "shell/Feldfarben.h"
#include "shell/Quillon.h"
#include "shell/Textumwandlung.h"
#include "shell/widgets/AttachedLabel.h"
#include "shell/widgets/Styler.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <GeographicLib/Geodesic.hpp>

#include <cmath>

namespace {

// The text a result field shows for a value: ten decimals, locale notation.
QString Zehn(long double Wert) {
    return Text(ZahlMuster(NachkommaFormat(10), ZahlRunden(Wert, -10)));
}

QString Null() {
    return Text("0" + Zahlenformat.Dezimaltrenner + "0000000000");
}

QString BreiteText(const char* Grad, const char* Minuten, const char* Sekunden, const char* Bruch) {
    return Text(KoordinateZusammensetzen(Grad, Minuten, Sekunden, Breitengrad, Bruch));
}

QString LaengeText(const char* Grad, const char* Minuten, const char* Sekunden, const char* Bruch) {
    return Text(KoordinateZusammensetzen(Grad, Minuten, Sekunden, Laengengrad, Bruch));
}

struct TErgebnis {
    QString Kurs;
    QString Entfernung;
};

TErgebnis WGS84(long double B1, long double L1, long double B2, long double L2) {
    const TEntfernungKurs E = EntfernungKursWGS84(B1, L1, B2, L2);
    return {Zehn(E.Kurs), Zehn(E.Entfernung)};
}

TErgebnis Kugel(long double B1, long double L1, long double B2, long double L2) {
    TEntfernungKurs E;
    if (!EntfernungKursKugel(B1, L1, B2, L2, E)) {
        qWarning("unexpected antipodal points");
    }
    return {Zehn(E.Kurs), Zehn(E.Entfernung)};
}

long double Zahl(const QString& Text) {
    long double Wert = 0;
    if (!ZahlLesen(Text.toStdString(), Wert)) {
        qWarning("not a number: %s", qPrintable(Text));
    }
    return Wert;
}

// The signed angle of typed digits: degrees, minutes, whole seconds and
// four fraction digits of the second, as a field reads them.
long double Gradzahl(const QString& Ziffern, int Gradstellen, bool Negativ) {
    const long double Grad = Ziffern.left(Gradstellen).toInt();
    const long double Minuten = Ziffern.mid(Gradstellen, 2).toInt();
    const long double Sekunden =
        Ziffern.mid(Gradstellen + 2, 2).toInt() + Ziffern.mid(Gradstellen + 4, 4).toInt() / 10000.0L;
    const long double Winkel = (Grad + Minuten / 60) + Sekunden / 3600;
    return Negativ ? -Winkel : Winkel;
}

// The two positions of the current row of a table with the columns of
// PositionsSpalten: the digits of latitude and longitude of position 1, then
// of position 2, and whether each is turned to south or west.
struct TZweiPositionen {
    QString Ziffern[4];
    bool Negativ[4];

    // The signed angle field i reads.
    long double Winkel(int i) const { return Gradzahl(Ziffern[i], i % 2 == 0 ? 2 : 3, Negativ[i]); }
};

TZweiPositionen ZweiPositionenDerZeile() {
    QFETCH(QString, Breite1);
    QFETCH(bool, Sued1);
    QFETCH(QString, Laenge1);
    QFETCH(bool, West1);
    QFETCH(QString, Breite2);
    QFETCH(bool, Sued2);
    QFETCH(QString, Laenge2);
    QFETCH(bool, West2);
    return {{Breite1, Laenge1, Breite2, Laenge2}, {Sued1, West1, Sued2, West2}};
}

} // namespace

class TestCourseDistance : public TPanelTest {
    Q_OBJECT

public:
    TestCourseDistance() : TPanelTest(&TFormBasis::W7TaskItemCourseDistanceActive) {}

private:
    TemplateEdit* Feld(const QString& Name) const { return Fenster->findChild<TemplateEdit*>(Name); }

    // The columns of a table of two positions typed under a locale's
    // separators: the digits of each field and whether its hemisphere is
    // turned to south or west.
    static void PositionsSpalten() {
        QTest::addColumn<QString>("Dezimal");
        QTest::addColumn<QString>("Tausender");
        QTest::addColumn<QString>("Breite1");
        QTest::addColumn<bool>("Sued1");
        QTest::addColumn<QString>("Laenge1");
        QTest::addColumn<bool>("West1");
        QTest::addColumn<QString>("Breite2");
        QTest::addColumn<bool>("Sued2");
        QTest::addColumn<QString>("Laenge2");
        QTest::addColumn<bool>("West2");
    }

    // Types the digits of the two positions and turns the hemispheres of
    // those flagged south or west.
    bool PositionenEingeben(const TZweiPositionen& P) {
        const std::pair<TemplateEdit*, QPushButton*> Felder[] = {
            {Fenster->AdvMaskEditLatitudeP1CD, Fenster->AdvGlowButtonLatitudeP1CD},
            {Fenster->AdvMaskEditLongitudeP1CD, Fenster->AdvGlowButtonLongitudeP1CD},
            {Fenster->AdvMaskEditLatitudeP2CD, Fenster->AdvGlowButtonLatitudeP2CD},
            {Fenster->AdvMaskEditLongitudeP2CD, Fenster->AdvGlowButtonLongitudeP2CD}};
        for (int i = 0; i < 4; ++i) {
            if (!FeldTippen(Felder[i].first, P.Ziffern[i]))
                return false;
        }
        for (int i = 0; i < 4; ++i) {
            if (P.Negativ[i])
                Klicken(Felder[i].second);
        }
        return true;
    }

private slots:
    void cleanup() { Schliessen(); }

    void startZustand_data() {
        Trennerzeilen();
    }
    void startZustand() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        const QString Breite0 = BreiteText("00", "00", "00", "00000");
        const QString Laenge0 = LaengeText("000", "00", "00", "00000");
        QCOMPARE(F.AdvMaskEditLatitudeP1CD->templateText(), Breite0);
        QCOMPARE(F.AdvMaskEditLatitudeP2CD->templateText(), Breite0);
        QCOMPARE(F.AdvMaskEditLongitudeP1CD->templateText(), Laenge0);
        QCOMPARE(F.AdvMaskEditLongitudeP2CD->templateText(), Laenge0);
        // The separator of the locale sits in the template.
        QCOMPARE(Breite0.mid(15, 1), Text(Zahlenformat.Dezimaltrenner));

        const QString NullText =
            QStringLiteral("0") + Text(Zahlenformat.Dezimaltrenner) + QStringLiteral("0000000000");
        QCOMPARE(F.AdvEditCourseCD->text(), NullText);
        QCOMPARE(F.AdvEditDistanceCD->text(), NullText);

        QVERIFY(F.AdvOfficeRadioButtonWGS84CD->isChecked());
        QVERIFY(!F.AdvOfficeRadioButtonSphericalCD->isChecked());
        QVERIFY(F.AdvOfficeRadioButtonImperialCD->isChecked());
        QVERIFY(!F.AdvOfficeRadioButtonMetricCD->isChecked());
        QCOMPARE(F.AdvGlowButtonLatitudeP1CD->text(), QStringLiteral("N"));
        QCOMPARE(F.AdvGlowButtonLongitudeP1CD->text(), QStringLiteral("E"));
        QCOMPARE(F.AdvGlowButtonLatitudeP2CD->text(), QStringLiteral("N"));
        QCOMPARE(F.AdvGlowButtonLongitudeP2CD->text(), QStringLiteral("E"));
        QCOMPARE(attachedLabel(F.AdvEditDistanceCD)->text(), QStringLiteral("Distance [NM]"));
        QCOMPARE(attachedLabel(F.AdvEditCourseCD)->text(), QStringLiteral("Course [°]"));

        for (const TKoordinatenfeld* Z :
             {&F.LatitudeP1CD, &F.LongitudeP1CD, &F.LatitudeP2CD, &F.LongitudeP2CD}) {
            QCOMPARE(double(Z->Winkel), 0.0);
            QVERIFY(Z->Gueltig);
            QVERIFY(Z->NordOderOst);
        }
        QVERIFY(!F.KilometerCD);
        for (QLineEdit* E : {F.AdvEditCourseCD, F.AdvEditDistanceCD}) {
            QVERIFY(E->isReadOnly());
            QVERIFY(E->alignment() & Qt::AlignRight);
            QCOMPARE(E->palette().color(QPalette::Base), FarbeErgebnisHintergrund);
            QCOMPARE(Schriftfarbe(E), FarbeFenstertext());
        }
        QVERIFY(Status().isEmpty());
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // Every control in its group box at its place, named, bold, labelled.
    void aufbau_data() {
        Trennerspalten();
        QTest::newRow("Punkt") << "."
                               << ",";
    }
    void aufbau() {
        Oeffnen();
        struct TPlatz {
            const char* Name;
            const char* Eltern;
            QRect Rechteck;
            const char* Beschriftung; // caption, or the attached label's text
            int Marge = 0;            // label margin of a field
        };
        const TPlatz Plaetze[] = {
            {"AdvGroupBoxP1CD", "AdvPanelCourseDistance", {75, 105, 274, 89}, "Position 1"},
            {"AdvMaskEditLatitudeP1CD", "AdvGroupBoxP1CD", {76, 30, 135, 19}, "Latitude", 60},
            {"AdvGlowButtonLatitudeP1CD", "AdvGroupBoxP1CD", {217, 30, 39, 19}, "N"},
            {"AdvMaskEditLongitudeP1CD", "AdvGroupBoxP1CD", {76, 55, 135, 19}, "Longitude", 60},
            {"AdvGlowButtonLongitudeP1CD", "AdvGroupBoxP1CD", {217, 55, 39, 19}, "E"},
            {"AdvGroupBoxP2CD", "AdvPanelCourseDistance", {75, 202, 274, 89}, "Position 2"},
            {"AdvMaskEditLatitudeP2CD", "AdvGroupBoxP2CD", {77, 29, 134, 19}, "Latitude", 60},
            {"AdvGlowButtonLatitudeP2CD", "AdvGroupBoxP2CD", {217, 29, 39, 19}, "N"},
            {"AdvMaskEditLongitudeP2CD", "AdvGroupBoxP2CD", {77, 55, 134, 19}, "Longitude", 60},
            {"AdvGlowButtonLongitudeP2CD", "AdvGroupBoxP2CD", {217, 54, 39, 19}, "E"},
            {"AdvGroupBoxEarthModelCD", "AdvPanelCourseDistance", {359, 105, 134, 91}, "Earth Model"},
            {"AdvOfficeRadioButtonWGS84CD", "AdvGroupBoxEarthModelCD", {15, 28, 93, 20}, "WGS84"},
            {"AdvOfficeRadioButtonSphericalCD", "AdvGroupBoxEarthModelCD", {15, 52, 93, 20}, "Spherical"},
            {"AdvGroupBoxDistanceUnitsCD", "AdvPanelCourseDistance", {503, 105, 127, 91}, "Distance Units"},
            {"AdvOfficeRadioButtonImperialCD", "AdvGroupBoxDistanceUnitsCD", {15, 28, 93, 20}, "Imperial"},
            {"AdvOfficeRadioButtonMetricCD", "AdvGroupBoxDistanceUnitsCD", {15, 52, 93, 20}, "Metric"},
            {"AdvGroupBoxResultCD", "AdvPanelCourseDistance", {359, 202, 271, 89}, "Result"},
            {"AdvEditCourseCD", "AdvGroupBoxResultCD", {100, 29, 136, 19}, "Course [°]", 85},
            {"AdvEditDistanceCD", "AdvGroupBoxResultCD", {100, 55, 136, 19}, "Distance [NM]", 85},
        };
        const QColor Hervorgehoben = QApplication::palette().color(QPalette::Link);
        for (const TPlatz& P : Plaetze) {
            const QString Name = QString::fromLatin1(P.Name);
            auto* W = Fenster->findChild<QWidget*>(Name);
            QVERIFY2(W != nullptr, P.Name);
            QCOMPARE(W->parentWidget()->objectName(), QString::fromLatin1(P.Eltern));
            QCOMPARE(W->geometry(), P.Rechteck);
            QVERIFY2(W->font().bold(), P.Name);
            const QString Beschriftung = QString::fromUtf8(P.Beschriftung);
            if (auto* Gruppe = qobject_cast<QGroupBox*>(W)) {
                QCOMPARE(Gruppe->title(), Beschriftung);
                QCOMPARE(Gruppe->palette().color(QPalette::WindowText), Hervorgehoben);
                // Also while the window is not the active one.
                QCOMPARE(Gruppe->palette().color(QPalette::Inactive, QPalette::WindowText), Hervorgehoben);
            } else if (auto* Knopf = qobject_cast<QAbstractButton*>(W)) {
                QCOMPARE(Knopf->text(), Beschriftung);
                // Tab stops at a push button, and at a radio button only while
                // it is the checked one of its box.
                const bool Radio = qobject_cast<QRadioButton*>(Knopf) != nullptr;
                QVERIFY2(bool(Knopf->focusPolicy() & Qt::TabFocus) == (!Radio || Knopf->isChecked()), P.Name);
                // The texts inside keep their own colour, not the caption's:
                // the window text for radio buttons, the style's button text
                // for the hemisphere buttons.
                QCOMPARE(Knopf->palette().color(QPalette::WindowText),
                         qobject_cast<QPushButton*>(Knopf) != nullptr
                             ? glowButtonFaces(Knopf).normal.text
                             : QApplication::palette().color(QPalette::WindowText));
            } else {
                QLabel* Label = attachedLabel(W);
                QVERIFY2(Label != nullptr, P.Name);
                QCOMPARE(Label->text(), Beschriftung);
                QVERIFY(Label->font().bold());
                QCOMPARE(Label->palette().color(QPalette::WindowText),
                         QApplication::palette().color(QPalette::WindowText));
                // Left of the field, centred on it, not clipped; its left edge
                // the margin away from the field (further when the text is
                // wider than the margin).
                QVERIFY2(Label->width() >= Label->sizeHint().width(), P.Name);
                QVERIFY2(Label->x() >= 0, P.Name);
                QVERIFY2(Label->x() <= W->x() - P.Marge, P.Name);
                if (Label->sizeHint().width() < P.Marge - 8) {
                    QCOMPARE(Label->x(), W->x() - P.Marge);
                }
                QVERIFY2(Label->geometry().right() < W->x(), P.Name);
                QCOMPARE(Label->geometry().center().y(), W->geometry().center().y());
                auto* Zeile = qobject_cast<QLineEdit*>(W);
                QVERIFY(Zeile != nullptr);
                QVERIFY(Zeile->alignment() & Qt::AlignRight);
            }
        }
        // The distance label follows the unit and stays unclipped.
        Klicken(Fenster->AdvOfficeRadioButtonMetricCD);
        QLabel* Entfernung = attachedLabel(Fenster->AdvEditDistanceCD);
        QCOMPARE(Entfernung->text(), QStringLiteral("Distance [km]"));
        QVERIFY(Entfernung->width() >= Entfernung->sizeHint().width());
        QVERIFY(Entfernung->geometry().right() < Fenster->AdvEditDistanceCD->x());
        // Each pair of radio buttons is exclusive within its own box.
        QVERIFY(!Fenster->AdvOfficeRadioButtonImperialCD->isChecked());
        QVERIFY(Fenster->AdvOfficeRadioButtonWGS84CD->isChecked());
        Klicken(Fenster->AdvOfficeRadioButtonSphericalCD);
        QVERIFY(!Fenster->AdvOfficeRadioButtonWGS84CD->isChecked());
        QVERIFY(Fenster->AdvOfficeRadioButtonMetricCD->isChecked());
    }

    void tabulatorReihenfolge_data() {
        QTest::addColumn<QString>("Dezimal");
        QTest::addColumn<QString>("Tausender");
        QTest::addColumn<QStringList>("Reihenfolge");
        QTest::newRow("Position 1") << "."
                                    << ","
                                    << QStringList{"AdvMaskEditLatitudeP1CD", "AdvGlowButtonLatitudeP1CD",
                                                   "AdvMaskEditLongitudeP1CD", "AdvGlowButtonLongitudeP1CD"};
        QTest::newRow("Position 2") << ","
                                    << "."
                                    << QStringList{"AdvMaskEditLatitudeP2CD", "AdvGlowButtonLatitudeP2CD",
                                                   "AdvMaskEditLongitudeP2CD", "AdvGlowButtonLongitudeP2CD"};
    }
    void tabulatorReihenfolge() {
        QFETCH(QStringList, Reihenfolge);
        Oeffnen();
        QVERIFY(FokusSetzen(Fenster->findChild<QWidget*>(Reihenfolge.first())));
        for (int i = 1; i < Reihenfolge.size(); ++i) {
            QWidget* Neu = Weitertabben();
            QVERIFY(Neu != nullptr);
            QCOMPARE(Neu->objectName(), Reihenfolge.at(i));
        }
        // Tabbing through changes no result and sounds nothing.
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Null());
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // 0N 0E to 0N 1E: course 90 and one degree of the WGS84 equator; the
    // unit buttons only rewrite the distance.
    void aequatorgrad_data() { startZustand_data(); }
    void aequatorgrad() {
        Oeffnen();
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, QStringLiteral("001")));
        const QString Sep = Text(Zahlenformat.Dezimaltrenner);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), QStringLiteral("90") + Sep + QStringLiteral("0000000000"));
        const TErgebnis Erwartet = WGS84(0, 0, 0, 1);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Erwartet.Entfernung);
        // One degree of the equator: a * pi / 180 metres in nautical miles.
        const long double Grad = 6378137.0L * 3.14159265358979323846264338327950288L / 180.0L / 1852.0L;
        long double Angezeigt = 0;
        QVERIFY(ZahlLesen(Fenster->AdvEditDistanceCD->text().toStdString(), Angezeigt));
        QVERIFY(std::fabs(double(Angezeigt - Grad)) < 1e-9);
        QVERIFY(Fenster->AdvEditDistanceCD->text().startsWith(QStringLiteral("60") + Sep +
                                                              QStringLiteral("10771")));
        QCOMPARE(Schriftfarbe(Fenster->AdvEditDistanceCD), FarbeFenstertext());
        QVERIFY(Status().isEmpty());

        Klicken(Fenster->AdvOfficeRadioButtonMetricCD);
        QVERIFY(Fenster->KilometerCD);
        QCOMPARE(attachedLabel(Fenster->AdvEditDistanceCD)->text(), QStringLiteral("Distance [km]"));
        QCOMPARE(Fenster->AdvEditDistanceCD->text(),
                 Text(ZahlMuster(NachkommaFormat(10), Fenster->EntfernungCD * 1.852L)));
        QVERIFY(Fenster->AdvEditDistanceCD->text().startsWith(QStringLiteral("111") + Sep +
                                                              QStringLiteral("31949")));
        QCOMPARE(Fenster->AdvEditCourseCD->text(), QStringLiteral("90") + Sep + QStringLiteral("0000000000"));

        Klicken(Fenster->AdvOfficeRadioButtonImperialCD);
        QVERIFY(!Fenster->KilometerCD);
        QCOMPARE(attachedLabel(Fenster->AdvEditDistanceCD)->text(), QStringLiteral("Distance [NM]"));
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Erwartet.Entfernung);

        // With kilometres chosen, a new computation shows kilometres too.
        Klicken(Fenster->AdvOfficeRadioButtonMetricCD);
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, QStringLiteral("002")));
        QCOMPARE(Fenster->AdvEditDistanceCD->text(),
                 Zehn(EntfernungKursWGS84(0, 0, 0, 2).Entfernung * 1.852L));
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // An out-of-range value: red field, red zero results, the message, a
    // beep per key release that reads it; a correction clears it all.
    void ungueltigeEingabe_data() {
        QTest::addColumn<QString>("Dezimal");
        QTest::addColumn<QString>("Tausender");
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<int>("Eintrag");
        QTest::addColumn<int>("Signaltoene");
        QTest::addColumn<QString>("Korrektur");
        QTest::addColumn<int>("Korrekturtoene");   // key releases that still read the bad value
        QTest::addColumn<QList<double>>("Winkel"); // after the correction
        struct TFall {
            const char* Name;
            const char* Feld;
            const char* Tasten;
            int Eintrag;
            int Signaltoene;
            const char* Korrektur;
            int Korrekturtoene;
            QList<double> Winkel;
        };
        const TFall Faelle[] = {
            {"Breite 91", "AdvMaskEditLatitudeP1CD", "91", 36, 1, "45", 1, {45, 0, 0, 0}},
            {"Laenge 181", "AdvMaskEditLongitudeP2CD", "181", 37, 1, "179", 2, {0, 0, 0, 179}},
            {"Minuten 60", "AdvMaskEditLongitudeP1CD", "00060", 38, 2, "00030", 4, {0, 0.5, 0, 0}},
            {"Sekunden 60", "AdvMaskEditLatitudeP2CD", "000060", 39, 2, "001500", 5, {0, 0, 0.25, 0}},
        };
        for (const auto& T : Trenner) {
            for (const TFall& F : Faelle) {
                QTest::newRow(
                    qPrintable(QString::fromLatin1(T[0]) + QLatin1Char(' ') + QString::fromLatin1(F.Name)))
                    << T[1] << T[2] << F.Feld << F.Tasten << F.Eintrag << F.Signaltoene << F.Korrektur
                    << F.Korrekturtoene << F.Winkel;
            }
        }
    }
    void ungueltigeEingabe() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Tasten);
        QFETCH(int, Eintrag);
        QFETCH(int, Signaltoene);
        QFETCH(QString, Korrektur);
        QFETCH(int, Korrekturtoene);
        QFETCH(QList<double>, Winkel);
        Oeffnen();
        TemplateEdit* Eingabe = Feld(Feldname);
        QVERIFY(Eingabe != nullptr);
        // Some result first, so that zeroing shows.
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD == Eingabe ? Fenster->AdvMaskEditLatitudeP2CD
                                                                        : Fenster->AdvMaskEditLongitudeP2CD,
                           QStringLiteral("01")));
        QVERIFY(Fenster->AdvEditDistanceCD->text() != Null());

        QVERIFY(FeldTippen(Eingabe, Tasten));
        QCOMPARE(Schriftfarbe(Eingabe), FarbeFehler);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Null());
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Null());
        QCOMPARE(Schriftfarbe(Fenster->AdvEditCourseCD), FarbeFehler);
        QCOMPARE(Schriftfarbe(Fenster->AdvEditDistanceCD), FarbeFehler);
        QCOMPARE(Status(), Meldung(Eintrag));
        QCOMPARE(Umgebung->Signaltoene, Signaltoene);
        QVERIFY(Umgebung->Fehlerboxen.isEmpty());

        // Correct the field: every earlier key release is forgotten.
        if (Feldname.contains(QStringLiteral("P2")) && Feldname.contains(QStringLiteral("Longitude"))) {
            QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP2CD, QStringLiteral("00")));
        } else {
            QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, QStringLiteral("000")));
        }
        QCOMPARE(Umgebung->Signaltoene, Signaltoene);
        // While this field is still red nothing is computed from it: the
        // other field's keys leave its message and the zero results.
        QCOMPARE(Status(), Meldung(Eintrag));
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Null());
        QCOMPARE(Schriftfarbe(Fenster->AdvEditDistanceCD), FarbeFehler);
        QCOMPARE(Schriftfarbe(Eingabe), FarbeFehler);
        // Every key release reads the field again: the caret key and the
        // digits typed before the value is back in range beep once more each.
        QVERIFY(FeldTippen(Eingabe, Korrektur));
        QCOMPARE(Schriftfarbe(Eingabe), FarbeFenstertext());
        QCOMPARE(Schriftfarbe(Fenster->AdvEditCourseCD), FarbeFenstertext());
        QCOMPARE(Schriftfarbe(Fenster->AdvEditDistanceCD), FarbeFenstertext());
        QVERIFY(Status().isEmpty());
        QCOMPARE(Umgebung->Signaltoene, Signaltoene + Korrekturtoene);
        const TErgebnis Erwartet = WGS84(Winkel[0], Winkel[1], Winkel[2], Winkel[3]);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Erwartet.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Erwartet.Entfernung);
    }

    // Each hemisphere button negates its angle and recomputes; a second click
    // brings back the first result.
    void hemisphaere_data() {
        QTest::addColumn<QString>("Dezimal");
        QTest::addColumn<QString>("Tausender");
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Knopfname");
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<int>("Index");
        QTest::addColumn<QString>("Vorher");
        QTest::addColumn<QString>("Nachher");
        struct TFall {
            const char* Name;
            const char* Feld;
            const char* Knopf;
            const char* Tasten;
            int Index;
            const char* Vorher;
            const char* Nachher;
        };
        const TFall Faelle[] = {
            {"P1 Breite", "AdvMaskEditLatitudeP1CD", "AdvGlowButtonLatitudeP1CD", "1030", 0, "N", "S"},
            {"P1 Laenge", "AdvMaskEditLongitudeP1CD", "AdvGlowButtonLongitudeP1CD", "01015", 1, "E", "W"},
            {"P2 Breite", "AdvMaskEditLatitudeP2CD", "AdvGlowButtonLatitudeP2CD", "20", 2, "N", "S"},
            {"P2 Laenge", "AdvMaskEditLongitudeP2CD", "AdvGlowButtonLongitudeP2CD", "020", 3, "E", "W"},
        };
        for (const auto& T : Trenner) {
            for (const TFall& F : Faelle) {
                QTest::newRow(
                    qPrintable(QString::fromLatin1(T[0]) + QLatin1Char(' ') + QString::fromLatin1(F.Name)))
                    << T[1] << T[2] << F.Feld << F.Knopf << F.Tasten << F.Index << F.Vorher << F.Nachher;
            }
        }
    }
    void hemisphaere() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Knopfname);
        QFETCH(QString, Tasten);
        QFETCH(int, Index);
        QFETCH(QString, Vorher);
        QFETCH(QString, Nachher);
        Oeffnen();
        // A second position away from the first, so every sign counts.
        QVERIFY(FeldTippen(Index < 2 ? Fenster->AdvMaskEditLatitudeP2CD : Fenster->AdvMaskEditLatitudeP1CD,
                           QStringLiteral("05")));
        QVERIFY(FeldTippen(Feld(Feldname), Tasten));
        auto* Knopf = Fenster->findChild<QPushButton*>(Knopfname);
        QVERIFY(Knopf != nullptr);
        QCOMPARE(Knopf->text(), Vorher);

        long double Winkel[4] = {Fenster->LatitudeP1CD.Winkel, Fenster->LongitudeP1CD.Winkel,
                                 Fenster->LatitudeP2CD.Winkel, Fenster->LongitudeP2CD.Winkel};
        QVERIFY(Winkel[Index] > 0);
        const TErgebnis Erst = WGS84(Winkel[0], Winkel[1], Winkel[2], Winkel[3]);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Erst.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Erst.Entfernung);

        Klicken(Knopf);
        QCOMPARE(Knopf->text(), Nachher);
        Winkel[Index] = -Winkel[Index];
        const TErgebnis Gespiegelt = WGS84(Winkel[0], Winkel[1], Winkel[2], Winkel[3]);
        QVERIFY(Gespiegelt.Kurs != Erst.Kurs);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Gespiegelt.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Gespiegelt.Entfernung);

        // A key release in the field now reads the magnitude and keeps the
        // hemisphere of the button.
        QVERIFY(FeldTippen(Feld(Feldname), QString()));
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Gespiegelt.Kurs);

        Klicken(Knopf);
        QCOMPARE(Knopf->text(), Vorher);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Erst.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Erst.Entfernung);
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // While a position field holds an out-of-range value, no click computes
    // from it: hemisphere, earth-model and unit buttons leave the zero
    // results red and the message in place. Correcting the field computes
    // with the hemisphere chosen meanwhile.
    void klickRechnetNichtMitUngueltigerPosition_data() { startZustand_data(); }
    void klickRechnetNichtMitUngueltigerPosition() {
        Oeffnen();
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1CD, QStringLiteral("91")));
        QCOMPARE(Umgebung->Signaltoene, 1);
        QCOMPARE(Status(), Meldung(36));

        for (QWidget* Knopf : std::initializer_list<QWidget*>{
                 Fenster->AdvGlowButtonLatitudeP1CD, Fenster->AdvOfficeRadioButtonSphericalCD,
                 Fenster->AdvGlowButtonLongitudeP2CD, Fenster->AdvOfficeRadioButtonMetricCD,
                 Fenster->AdvOfficeRadioButtonImperialCD}) {
            Klicken(Knopf);
            QCOMPARE(Fenster->AdvEditCourseCD->text(), Null());
            QCOMPARE(Fenster->AdvEditDistanceCD->text(), Null());
            QVERIFY(IstRot(Fenster->AdvEditCourseCD));
            QVERIFY(IstRot(Fenster->AdvEditDistanceCD));
            QCOMPARE(Status(), Meldung(36));
        }
        QCOMPARE(Fenster->AdvGlowButtonLatitudeP1CD->text(), QStringLiteral("S"));
        QCOMPARE(Umgebung->Signaltoene, 1);

        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1CD, QStringLiteral("45")));
        const TErgebnis Ergebnis = Kugel(-45, 0, 0, -0.0L);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Ergebnis.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Ergebnis.Entfernung);
        QVERIFY(!IstRot(Fenster->AdvEditCourseCD));
        QVERIFY(Status().isEmpty());
    }

    // A paste by mouse changes a field without any key: it reads the field
    // and recomputes as a key release does, for a valid and an invalid text.
    void mausEinfuegenRechnet_data() { startZustand_data(); }
    void mausEinfuegenRechnet() {
        Oeffnen();
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP2CD, QStringLiteral("10")));
        const TErgebnis Vorher = WGS84(0, 0, 10, 0);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Vorher.Entfernung);

        // Caret on the first digit of position 1's latitude, then paste "20".
        QVERIFY(FokusSetzen(Fenster->AdvMaskEditLatitudeP1CD));
        QTest::keyClick(Fenster->AdvMaskEditLatitudeP1CD, Qt::Key_Home);
        QVERIFY(KontextmenuEinfuegen(Fenster->AdvMaskEditLatitudeP1CD, QStringLiteral("20")));
        QCOMPARE(double(Fenster->LatitudeP1CD.Winkel), 20.0);
        const TErgebnis Nachher = WGS84(20, 0, 10, 0);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Nachher.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Nachher.Entfernung);

        QTest::keyClick(Fenster->AdvMaskEditLatitudeP1CD, Qt::Key_Home);
        QVERIFY(KontextmenuEinfuegen(Fenster->AdvMaskEditLatitudeP1CD, QStringLiteral("95")));
        QCOMPARE(Status(), Meldung(36));
        QVERIFY(IstRot(Fenster->AdvMaskEditLatitudeP1CD));
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Null());
        QVERIFY(IstRot(Fenster->AdvEditDistanceCD));
    }

    // A coordinate converted on the conversion panel (three degree digits)
    // and copied goes into a latitude (two) and a longitude with its value.
    void umgerechneteKoordinateEinfuegen_data() { startZustand_data(); }
    void umgerechneteKoordinateEinfuegen() {
        Oeffnen();
        Fenster->W7TaskItemUnitConversionActive();
        QVERIFY(
            Ueberschreiben(Fenster->AdvEditConvCoorDecimal,
                           QStringLiteral("52") + Text(Zahlenformat.Dezimaltrenner) + QStringLiteral("5")));
        QVERIFY(FokusSetzen(Fenster->AdvMaskEditConvCoorDegree));
        QTest::keyClick(Fenster->AdvMaskEditConvCoorDegree, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Fenster->AdvMaskEditConvCoorDegree, Qt::Key_C, Qt::ControlModifier);
        const QString Kopiert = QGuiApplication::clipboard()->text();
        QVERIFY2(Kopiert.startsWith(QStringLiteral("052°   30'")), qPrintable(Kopiert));

        Fenster->W7TaskItemCourseDistanceActive();
        for (TemplateEdit* Feld : {Fenster->AdvMaskEditLatitudeP2CD, Fenster->AdvMaskEditLongitudeP2CD}) {
            QVERIFY(FokusSetzen(Feld));
            QTest::keyClick(Feld, Qt::Key_A, Qt::ControlModifier);
            QVERIFY(KontextmenuEinfuegen(Feld, Kopiert));
        }
        QCOMPARE(double(Fenster->LatitudeP2CD.Winkel), 52.5);
        QCOMPARE(double(Fenster->LongitudeP2CD.Winkel), 52.5);
        const TErgebnis Ergebnis = WGS84(0, 0, 52.5L, 52.5L);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Ergebnis.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Ergebnis.Entfernung);
        QVERIFY(Status().isEmpty());
    }

    // A pasted coordinate goes in only as written: one that names the other
    // hemisphere than its button shows (by letter or minus sign) or the
    // other axis, a pair and decimal degrees would each compute from a
    // position the user did not mean, and are refused with the beep.
    void eingefuegteHemisphaere_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<bool>("Wechseln"); // the hemisphere button clicked first (S or W)
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<bool>("Genommen");
        QTest::addColumn<QList<int>>("Gruppen"); // degrees, minutes, seconds taken
        struct TFall {
            const char* Name;
            const char* Feld;
            bool Wechseln;
            const char* Eingabe;
            bool Genommen;
            QList<int> Gruppen;
        };
        const char* const Breite = "AdvMaskEditLatitudeP1CD";
        const char* const Laenge = "AdvMaskEditLongitudeP2CD";
        const TFall Faelle[] = {
            {"S bei N", Breite, false, "33°56'46\"S", false, {}},
            {"S bei S", Breite, true, "33°56'46\"S", true, {33, 56, 46}},
            {"Minus bei N", Breite, false, "-33°56'46\"", false, {}},
            {"Minus bei S", Breite, true, "-33°56'46\"", true, {33, 56, 46}},
            {"n bei N", Breite, false, "n52 21 48", true, {52, 21, 48}},
            {"N bei S", Breite, true, "N52°21'48\"", false, {}},
            {"Laenge in Breite", Breite, false, "0045412E", false, {}},
            {"Paar", Breite, false, "52°21'48\"N 4°54'12\"E", false, {}},
            {"Dezimalgrad", Breite, false, "52.3657", false, {}},
            // Degrees wider than the field's, numbers between colons that do
            // not fill their groups and decimal minutes as the conversion
            // panel writes them (under either locale) would each land in
            // other groups than written: 18°, 123° 45', 05° 22' 18".
            {"Laenge in Breite mit Zeichen", Breite, false, "180°00'00\"", false, {}},
            {"Doppelpunkte", Laenge, false, "1:23:45", false, {}},
            {"Doppelpunkte, volle Gruppen", Laenge, false, "001:23:45", true, {1, 23, 45}},
            {"Dezimalminuten mit Punkt", Breite, false, "052°   21 . 80000'", false, {}},
            {"Dezimalminuten mit Komma", Breite, false, "052°   21 , 80000'", false, {}},
            {"Breite in Laenge", Laenge, false, "52°21'48\"N", false, {}},
            {"W bei E", Laenge, false, "004°54'12\"W", false, {}},
            {"W bei W", Laenge, true, "W 004°54'12\"", true, {4, 54, 12}},
            {"Strich zwischen Zahlen", Laenge, false, "004-54-12E", true, {4, 54, 12}},
            // Units written as letters: the s of the seconds names no hemisphere.
            {"Einheiten bei N", Breite, false, "52d 21m 48s", true, {52, 21, 48}},
            {"Einheiten und N bei N", Breite, false, "52d21m48s N", true, {52, 21, 48}},
            {"Einheiten und S bei N", Breite, false, "52d 21m 48s S", false, {}},
            {"Einheiten in Laenge", Laenge, false, "004d 54m 12s", true, {4, 54, 12}},
            {"S ohne Minuteneinheit bei N", Breite, false, "52 21 48s", false, {}},
            {"Minuten als min bei N", Breite, false, "52d 21min 48s", true, {52, 21, 48}},
            {"Einheiten mit Abstand bei N", Breite, false, "52 d 21 min 48 s", true, {52, 21, 48}},
            {"Einheiten mit Abstand und S bei N", Breite, false, "52 d 21 m 48 s S", false, {}},
            {"Einheiten mit Abstand und S bei S", Breite, true, "52 d 21 m 48 s S", true, {52, 21, 48}},
            {"Grosses S nach Minuteneinheit bei N", Breite, false, "52d 21m 48S", false, {}},
            // The minus sign of typesetting counts as the hyphen does.
            {"Minuszeichen bei N", Breite, false, "\u221233°56'46\"", false, {}},
            {"Minuszeichen bei S", Breite, true, "\u221233°56'46\"", true, {33, 56, 46}},
            // A number in scientific notation would lose the letter of its
            // exponent: 130° 8', 51°.
            {"Exponent in Laenge", Laenge, false, "1e308", false, {}},
            {"Exponent in Breite", Breite, false, "5E1", false, {}},
        };
        for (const auto& T : Trenner) {
            for (const auto& F : Faelle) {
                QTest::addRow("%s %s", T[0], F.Name)
                    << T[1] << T[2] << QString::fromLatin1(F.Feld) << F.Wechseln
                    << QString::fromUtf8(F.Eingabe) << F.Genommen << F.Gruppen;
            }
        }
    }
    void eingefuegteHemisphaere() {
        QFETCH(QString, Feldname);
        QFETCH(bool, Wechseln);
        QFETCH(QString, Eingabe);
        QFETCH(bool, Genommen);
        QFETCH(QList<int>, Gruppen);
        Oeffnen();
        TemplateEdit* Ziel = Feld(Feldname);
        QVERIFY(Ziel);
        const bool Breite = Ziel == Fenster->AdvMaskEditLatitudeP1CD;
        if (Wechseln) {
            Klicken(Breite ? Fenster->AdvGlowButtonLatitudeP1CD : Fenster->AdvGlowButtonLongitudeP2CD);
        }
        const QString Vorher = Ziel->templateText();
        const int Toene = Umgebung->Signaltoene;
        QVERIFY(Einfuegen(Ziel, Eingabe));
        const TKoordinatenfeld& Zustand = Breite ? Fenster->LatitudeP1CD : Fenster->LongitudeP2CD;
        if (!Genommen) {
            QCOMPARE(Ziel->templateText(), Vorher);
            QCOMPARE(double(Zustand.Winkel), 0.0);
            QCOMPARE(Umgebung->Signaltoene, Toene + 1);
            QCOMPARE(Fenster->AdvEditDistanceCD->text(), Null());
            return;
        }
        const long double Betrag = KoordinateBerechnen(Gruppen.at(0), Gruppen.at(1), Gruppen.at(2));
        const long double Winkel = Wechseln ? -Betrag : Betrag;
        QCOMPARE(double(Zustand.Winkel), double(Winkel));
        QVERIFY(Zustand.Gueltig);
        QCOMPARE(Umgebung->Signaltoene, Toene);
        const TErgebnis Ergebnis = Breite ? WGS84(Winkel, 0, 0, 0) : WGS84(0, 0, 0, Winkel);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Ergebnis.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Ergebnis.Entfernung);
    }

    // The unit buttons do not recompute: a red zero result stays red with
    // its message; only the label and the distance text follow the unit.
    void einheitRechnetNichtNeu_data() { startZustand_data(); }
    void einheitRechnetNichtNeu() {
        Oeffnen();
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1CD, QStringLiteral("190")));
        QCOMPARE(Status(), Meldung(37));
        Klicken(Fenster->AdvOfficeRadioButtonMetricCD);
        QCOMPARE(attachedLabel(Fenster->AdvEditDistanceCD)->text(), QStringLiteral("Distance [km]"));
        QCOMPARE(Status(), Meldung(37));
        QCOMPARE(Schriftfarbe(Fenster->AdvEditCourseCD), FarbeFehler);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Null());
        // A click on the button already selected runs the handler again and
        // changes nothing.
        Klicken(Fenster->AdvOfficeRadioButtonMetricCD);
        QVERIFY(Fenster->AdvOfficeRadioButtonMetricCD->isChecked());
        QVERIFY(Fenster->KilometerCD);
        QCOMPARE(Status(), Meldung(37));
    }

    void erdmodell_data() { startZustand_data(); }
    void erdmodell() {
        Oeffnen();
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1CD, QStringLiteral("42")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1CD, QStringLiteral("041")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP2CD, QStringLiteral("43")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, QStringLiteral("044")));
        const TErgebnis Ellipsoid = WGS84(42, 41, 43, 44);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Ellipsoid.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Ellipsoid.Entfernung);

        Klicken(Fenster->AdvOfficeRadioButtonSphericalCD);
        const TErgebnis Sphaere = Kugel(42, 41, 43, 44);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Sphaere.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Sphaere.Entfernung);
        QVERIFY(Fenster->KursCD < EntfernungKursWGS84(42, 41, 43, 44).Kurs);
        QVERIFY(Fenster->EntfernungCD < EntfernungKursWGS84(42, 41, 43, 44).Entfernung);

        Klicken(Fenster->AdvOfficeRadioButtonWGS84CD);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Ellipsoid.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Ellipsoid.Entfernung);
        QVERIFY(Umgebung->Fehlerboxen.isEmpty());
    }

    // A hop of 0.0324 seconds due north on the sphere is 0.00054 NM, or
    // 0.00100008 km, to the last of the ten decimals shown.
    void kurzeStreckeKugel_data() { startZustand_data(); }
    void kurzeStreckeKugel() {
        Oeffnen();
        Klicken(Fenster->AdvOfficeRadioButtonSphericalCD);
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1CD, QStringLiteral("523000")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1CD, QStringLiteral("0132000")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP2CD, QStringLiteral("5230000324")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, QStringLiteral("0132000")));
        QCOMPARE(Fenster->AdvMaskEditLatitudeP2CD->templateText(), BreiteText("52", "30", "00", "03240"));
        const QString Trenner = Text(Zahlenformat.Dezimaltrenner);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Null());
        QCOMPARE(Fenster->AdvEditDistanceCD->text(),
                 QStringLiteral("0") + Trenner + QStringLiteral("0005400000"));
        Klicken(Fenster->AdvOfficeRadioButtonMetricCD);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(),
                 QStringLiteral("0") + Trenner + QStringLiteral("0010000800"));
    }

    // 45N 10E and 45S 170W on the sphere: the error box once per change
    // into the antipodal state, then the sphere's antipodal distance (half a
    // great circle, 10800 NM) and an empty course, in black.
    void antipodeKugel_data() { startZustand_data(); }
    void antipodeKugel() {
        Oeffnen();
        Klicken(Fenster->AdvOfficeRadioButtonSphericalCD);
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1CD, QStringLiteral("45")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1CD, QStringLiteral("010")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP2CD, QStringLiteral("45")));
        Klicken(Fenster->AdvGlowButtonLatitudeP2CD);
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, QStringLiteral("170")));
        const TErgebnis Vorher = Kugel(45, 10, -45, 170);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Vorher.Kurs);
        QVERIFY(Umgebung->Fehlerboxen.isEmpty());

        int Antworten = 0;
        Umgebung->BeiFehlerbox = [&](const QString& Text) {
            ++Antworten;
            QCOMPARE(Text, Meldung(40));
            // The box comes over the results it explains.
            QVERIFY(Fenster->AdvEditCourseCD->text().isEmpty());
        };
        Klicken(Fenster->AdvGlowButtonLongitudeP2CD);
        QCOMPARE(Fenster->AdvGlowButtonLongitudeP2CD->text(), QStringLiteral("W"));
        QCOMPARE(Antworten, 1);
        QCOMPARE(Umgebung->Fehlerboxen, QStringList{Meldung(40)});
        QVERIFY(Fenster->AdvEditCourseCD->text().isEmpty());
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Zehn(10800));
        QVERIFY(!IstRot(Fenster->AdvEditDistanceCD));
        QVERIFY(Status().isEmpty());

        // The Return that dismisses the box is released over the field: it
        // reads the same antipodal points and raises nothing.
        QVERIFY(FokusSetzen(Fenster->AdvMaskEditLongitudeP2CD));
        QTest::keyRelease(Fenster->AdvMaskEditLongitudeP2CD, Qt::Key_Return);
        QCOMPARE(Umgebung->Fehlerboxen.size(), 1);

        // In kilometres the distance follows; the course stays empty.
        Klicken(Fenster->AdvOfficeRadioButtonMetricCD);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Zehn(10800 * 1.852L));
        QVERIFY(Fenster->AdvEditCourseCD->text().isEmpty());
        Klicken(Fenster->AdvOfficeRadioButtonImperialCD);

        // Keys on the way to 169W read 170W again: still the same state, no box.
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, QStringLiteral("169")));
        const TErgebnis Danach = Kugel(45, 10, -45, -169);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Danach.Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Danach.Entfernung);
        QCOMPARE(Umgebung->Fehlerboxen.size(), 1);

        // Back to 170W is a new change into the state; WGS84 gives a course.
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, QStringLiteral("170")));
        QCOMPARE(Umgebung->Fehlerboxen.size(), 2);
        Klicken(Fenster->AdvOfficeRadioButtonWGS84CD);
        QCOMPARE(Umgebung->Fehlerboxen.size(), 2);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), WGS84(45, 10, -45, -170).Kurs);
        Klicken(Fenster->AdvOfficeRadioButtonSphericalCD);
        QCOMPARE(Umgebung->Fehlerboxen.size(), 3);
        QCOMPARE(Antworten, 3);
    }

    // Antipodal longitudes typed to the second or its fraction, whose sums
    // miss 180 degrees apart by the last bit of the arithmetic: the same box,
    // empty course and half a great circle as for whole degrees.
    void antipodeKugelSekunden_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Ost");  // digits typed into the longitude of position 1
        QTest::addColumn<QString>("West"); // ... of position 2, then W
        const char* const Faelle[][3] = {
            {"3 Sekunden", "0000003", "1795957"},
            {"7 35 42,1994", "00735421994", "17224178006"},
        };
        for (const auto& T : Trenner) {
            for (const auto& F : Faelle) {
                QTest::addRow("%s %s", T[0], F[0]) << T[1] << T[2] << F[1] << F[2];
            }
        }
    }
    void antipodeKugelSekunden() {
        QFETCH(QString, Ost);
        QFETCH(QString, West);
        Oeffnen();
        Klicken(Fenster->AdvOfficeRadioButtonSphericalCD);
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1CD, QStringLiteral("45")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1CD, Ost));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP2CD, QStringLiteral("45")));
        Klicken(Fenster->AdvGlowButtonLatitudeP2CD);
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, West));
        QVERIFY(Umgebung->Fehlerboxen.isEmpty());
        Klicken(Fenster->AdvGlowButtonLongitudeP2CD);
        QCOMPARE(Umgebung->Fehlerboxen, QStringList{Meldung(40)});
        QVERIFY(Fenster->AdvEditCourseCD->text().isEmpty());
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Zehn(10800));
        QVERIFY(Status().isEmpty());
    }

    // Leaving a field fills in its empty positions and recolours it from its
    // valid flag; nothing is read or computed.
    void verlassen_data() {
        QTest::addColumn<QString>("Dezimal");
        QTest::addColumn<QString>("Tausender");
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<bool>("Gueltig");
        QTest::addColumn<QStringList>("Gruppen"); // degrees, minutes, seconds, fraction
        struct TFall {
            const char* Name;
            const char* Feld;
            const char* Tasten;
            bool Gueltig;
            QStringList Gruppen;
        };
        const TFall Faelle[] = {
            {"Grad 5_", "AdvMaskEditLatitudeP1CD", "5 ", true, {"05", "00", "00", "00000"}},
            {"Laenge 12_", "AdvMaskEditLongitudeP2CD", "12 ", true, {"012", "00", "00", "00000"}},
            {"Laenge P1 7_", "AdvMaskEditLongitudeP1CD", "7 ", true, {"007", "00", "00", "00000"}},
            {"alle Gruppen", "AdvMaskEditLatitudeP2CD", "5  7  05   ", true, {"05", "07", "00", "05000"}},
            {"ungueltig", "AdvMaskEditLatitudeP1CD", "916 ", false, {"91", "06", "00", "00000"}},
        };
        for (const auto& T : Trenner) {
            for (const TFall& F : Faelle) {
                QTest::newRow(
                    qPrintable(QString::fromLatin1(T[0]) + QLatin1Char(' ') + QString::fromLatin1(F.Name)))
                    << T[1] << T[2] << F.Feld << F.Tasten << F.Gueltig << F.Gruppen;
            }
        }
    }
    void verlassen() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Tasten);
        QFETCH(bool, Gueltig);
        QFETCH(QStringList, Gruppen);
        Oeffnen();
        TemplateEdit* Eingabe = Feld(Feldname);
        QVERIFY(FeldTippen(Eingabe, Tasten));
        const bool Laenge = Feldname.contains(QStringLiteral("Longitude"));
        const QString Getippt = Eingabe->templateText();

        const QString Kurs = Fenster->AdvEditCourseCD->text();
        const QString Entfernung = Fenster->AdvEditDistanceCD->text();
        const QColor Ergebnisfarbe = Schriftfarbe(Fenster->AdvEditCourseCD);
        const QString Zeile = Status();
        const int Toene = Umgebung->Signaltoene;
        QCOMPARE(Zeile.isEmpty(), Gueltig);

        // Leave to the hemisphere button beside the field (no handler there).
        QVERIFY(
            FokusSetzen(Laenge ? Fenster->AdvGlowButtonLongitudeP1CD : Fenster->AdvGlowButtonLatitudeP1CD));
        const std::string G[4] = {Gruppen[0].toStdString(), Gruppen[1].toStdString(),
                                  Gruppen[2].toStdString(), Gruppen[3].toStdString()};
        QCOMPARE(Eingabe->templateText(),
                 Text(KoordinateZusammensetzen(G[0], G[1], G[2], Laenge ? Laengengrad : Breitengrad, G[3])));
        QVERIFY(Eingabe->templateText() != Getippt);
        QCOMPARE(Schriftfarbe(Eingabe), Gueltig ? FarbeFenstertext() : FarbeFehler);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Kurs);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Entfernung);
        QCOMPARE(Schriftfarbe(Fenster->AdvEditCourseCD), Ergebnisfarbe);
        QCOMPARE(Status(), Zeile);
        QCOMPARE(Umgebung->Signaltoene, Toene);
    }

    // Once left, a field shows the position the results were computed for:
    // fraction digits typed after a blank move to the front of their group,
    // and were read that way from the start.
    void verlassenZeigtGerechnetePosition_data() {
        QTest::addColumn<QString>("Dezimal");
        QTest::addColumn<QString>("Tausender");
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<QString>("Bruch"); // the fraction group after leaving
        const struct {
            const char* Name;
            const char* Tasten;
            const char* Bruch;
        } Faelle[] = {
            {"letzte Stelle", "0010000    9", "90000"},
            {"nach einer Luecke", "0010000 1234", "12340"},
            {"mit Luecken", "00100001 2 3", "12300"},
        };
        for (const auto& T : Trenner) {
            for (const auto& F : Faelle) {
                QTest::newRow(
                    qPrintable(QString::fromLatin1(T[0]) + QLatin1Char(' ') + QString::fromLatin1(F.Name)))
                    << T[1] << T[2] << F.Tasten << F.Bruch;
            }
        }
    }
    void verlassenZeigtGerechnetePosition() {
        QFETCH(QString, Tasten);
        QFETCH(QString, Bruch);
        Oeffnen();
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, Tasten));
        QVERIFY(FokusSetzen(Fenster->AdvGlowButtonLongitudeP2CD));
        const QString Gezeigt = Fenster->AdvMaskEditLongitudeP2CD->templateText();
        QCOMPARE(Gezeigt, LaengeText("001", "00", "00", qPrintable(Bruch)));

        const long double Laenge = KoordinateLesen(Laengengrad, Text(Gezeigt), 1).Winkel;
        QVERIFY(Laenge > 1.0L);
        const TErgebnis Erwartet = WGS84(0, 0, 0, Laenge);
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Erwartet.Entfernung);
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Erwartet.Kurs);
        QCOMPARE(double(Fenster->LongitudeP2CD.Winkel), double(Laenge));
    }

    // A digit (or Ctrl+V) whose key is still down when Tab or Shift+Tab moves
    // on, as a fast typist's often is: the X server sends the key's release
    // to the next control, and the results follow what the field shows all
    // the same, also once more positions are typed.
    void tasteNochUnten_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Vorher"); // typed before, key by key
        QTest::addColumn<int>("Taste");
        QTest::addColumn<bool>("Rueckwaerts");
        struct TFall {
            const char* Name;
            const char* Feld;
            const char* Vorher;
            int Taste;
            bool Rueckwaerts;
        };
        const TFall Faelle[] = {
            {"Breite P1, Tab", "AdvMaskEditLatitudeP1CD", "", Qt::Key_5, false},
            {"Laenge P1, Umschalt+Tab", "AdvMaskEditLongitudeP1CD", "00", Qt::Key_7, true},
            {"Breite P2, Strg+V, Tab", "AdvMaskEditLatitudeP2CD", "", Qt::Key_V, false},
        };
        for (const auto& T : Trenner) {
            for (const TFall& F : Faelle) {
                QTest::newRow(
                    qPrintable(QString::fromLatin1(T[0]) + QLatin1Char(' ') + QString::fromLatin1(F.Name)))
                    << T[1] << T[2] << F.Feld << F.Vorher << F.Taste << F.Rueckwaerts;
            }
        }
    }
    void tasteNochUnten() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Vorher);
        QFETCH(int, Taste);
        QFETCH(bool, Rueckwaerts);
        Oeffnen();
        QApplication::clipboard()->setText(QStringLiteral("12"));
        TemplateEdit* Eingabe = Feld(Feldname);
        QVERIFY(FeldTippen(Eingabe, Vorher));
        const Qt::KeyboardModifiers Strg = Taste == Qt::Key_V ? Qt::ControlModifier : Qt::NoModifier;
        QTest::keyPress(Eingabe, Qt::Key(Taste), Strg);
        const Qt::Key Tab = Rueckwaerts ? Qt::Key_Backtab : Qt::Key_Tab;
        const Qt::KeyboardModifiers Umschalt = Rueckwaerts ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyPress(Eingabe, Tab, Umschalt);
        QWidget* Danach = QApplication::focusWidget();
        QVERIFY(Danach != Eingabe);
        QTest::keyRelease(Danach, Qt::Key(Taste));
        QTest::keyRelease(Danach, Tab, Umschalt);

        auto Gezeigt = [](TemplateEdit* F, bool Laenge) {
            return KoordinateLesen(Laenge ? Laengengrad : Breitengrad, Text(F->templateText()), 1).Winkel;
        };
        auto Vergleichen = [&] {
            const TErgebnis Erwartet = WGS84(Gezeigt(Fenster->AdvMaskEditLatitudeP1CD, false),
                                             Gezeigt(Fenster->AdvMaskEditLongitudeP1CD, true),
                                             Gezeigt(Fenster->AdvMaskEditLatitudeP2CD, false),
                                             Gezeigt(Fenster->AdvMaskEditLongitudeP2CD, true));
            QVERIFY(Erwartet.Entfernung != Null());
            QCOMPARE(Fenster->AdvEditDistanceCD->text(), Erwartet.Entfernung);
            QCOMPARE(Fenster->AdvEditCourseCD->text(), Erwartet.Kurs);
        };
        Vergleichen();
        if (QTest::currentTestFailed()) {
            return;
        }
        // The next position typed computes with this one, not with the 0 before.
        TemplateEdit* Weiter = Eingabe == Fenster->AdvMaskEditLongitudeP2CD
                                   ? Fenster->AdvMaskEditLatitudeP1CD
                                   : Fenster->AdvMaskEditLongitudeP2CD;
        QVERIFY(FeldTippen(Weiter, QStringLiteral("03")));
        Vergleichen();
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    void identischePositionen_data() {
        QTest::addColumn<QString>("Dezimal");
        QTest::addColumn<QString>("Tausender");
        QTest::addColumn<bool>("Kugel");
        for (const auto& T : Trenner) {
            QTest::newRow(qPrintable(QString::fromLatin1(T[0]) + QStringLiteral(" WGS84")))
                << T[1] << T[2] << false;
            QTest::newRow(qPrintable(QString::fromLatin1(T[0]) + QStringLiteral(" Kugel")))
                << T[1] << T[2] << true;
        }
    }
    void identischePositionen() {
        QFETCH(bool, Kugel);
        Oeffnen();
        if (Kugel) {
            Klicken(Fenster->AdvOfficeRadioButtonSphericalCD);
        }
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1CD, QStringLiteral("473015")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1CD, QStringLiteral("008")));
        QVERIFY(Fenster->AdvEditDistanceCD->text() != Null());
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP2CD, QStringLiteral("473015")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, QStringLiteral("008")));
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Null());
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Null());
        QCOMPARE(Schriftfarbe(Fenster->AdvEditCourseCD), FarbeFenstertext());
        QCOMPARE(Schriftfarbe(Fenster->AdvEditDistanceCD), FarbeFenstertext());
        QVERIFY(Status().isEmpty());
        QCOMPARE(Umgebung->Signaltoene, 0);
        QVERIFY(Umgebung->Fehlerboxen.isEmpty());
    }

    // On the sphere the course to a pole is due north or due south to every
    // shown decimal, from one second of arc short of it: not 360.0000000000.
    void kursZumPolKugel_data() {
        QTest::addColumn<QString>("Dezimal");
        QTest::addColumn<QString>("Tausender");
        QTest::addColumn<bool>("Sued");
        for (const auto& T : Trenner) {
            QTest::newRow(qPrintable(QString::fromLatin1(T[0]) + QStringLiteral(" north pole")))
                << T[1] << T[2] << false;
            QTest::newRow(qPrintable(QString::fromLatin1(T[0]) + QStringLiteral(" south pole")))
                << T[1] << T[2] << true;
        }
    }
    void kursZumPolKugel() {
        QFETCH(bool, Sued);
        Oeffnen();
        Klicken(Fenster->AdvOfficeRadioButtonSphericalCD);
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1CD, QStringLiteral("895959")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1CD, QStringLiteral("010")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP2CD, QStringLiteral("90")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, QStringLiteral("020")));
        if (Sued) {
            Klicken(Fenster->AdvGlowButtonLatitudeP1CD);
            Klicken(Fenster->AdvGlowButtonLatitudeP2CD);
        }
        QCOMPARE(Fenster->AdvEditCourseCD->text(), Sued ? Zehn(180) : Null());
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Zehn(1.0L / 60));
        QVERIFY(Status().isEmpty());
        QVERIFY(Umgebung->Fehlerboxen.isEmpty());
    }

    // A course a hair west of north rounds to 360 at ten decimals; it is
    // north and shows as 0, on either earth model. The cases: a point a
    // ten-thousandth of a second west of a meridian next to the pole (a
    // course 7e-13 degrees west of north), and the north pole from near the
    // south pole, which is due north exactly on WGS84 too (its reduced
    // latitude once had a cosine of some 1e-20 for 0, and the course came
    // out a last bit or two west of north).
    void kursKnappWestlichVonNord_data() {
        QTest::addColumn<QString>("Dezimal");
        QTest::addColumn<QString>("Tausender");
        QTest::addColumn<bool>("Kugel");
        QTest::addColumn<QString>("Breite1");
        QTest::addColumn<bool>("Sued1");
        QTest::addColumn<QString>("Laenge1");
        QTest::addColumn<bool>("West1");
        QTest::addColumn<QString>("Breite2");
        QTest::addColumn<QString>("Laenge2");
        QTest::addColumn<bool>("GenauNord");
        for (const auto& T : Trenner) {
            const QString Notation = QString::fromLatin1(T[0]);
            QTest::newRow(qPrintable(Notation + QStringLiteral(" WGS84, pole from the far south")))
                << T[1] << T[2] << false << QStringLiteral("8930") << true << QStringLiteral("150")
                << true << QStringLiteral("90") << QStringLiteral("000") << true;
            for (const bool AufKugel : {false, true}) {
                QTest::newRow(qPrintable(Notation + (AufKugel ? QStringLiteral(" sphere") : QStringLiteral(" WGS84")) +
                                         QStringLiteral(", next to the meridian")))
                    << T[1] << T[2] << AufKugel << QStringLiteral("45") << false << QStringLiteral("020")
                    << false << QStringLiteral("8959564") << QStringLiteral("01959599999") << false;
            }
        }
    }
    void kursKnappWestlichVonNord() {
        QFETCH(bool, Kugel);
        QFETCH(QString, Breite1);
        QFETCH(bool, Sued1);
        QFETCH(QString, Laenge1);
        QFETCH(bool, West1);
        QFETCH(QString, Breite2);
        QFETCH(QString, Laenge2);
        QFETCH(bool, GenauNord);
        Oeffnen();
        if (Kugel) {
            Klicken(Fenster->AdvOfficeRadioButtonSphericalCD);
        }
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1CD, Breite1));
        if (Sued1) {
            Klicken(Fenster->AdvGlowButtonLatitudeP1CD);
        }
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1CD, Laenge1));
        if (West1) {
            Klicken(Fenster->AdvGlowButtonLongitudeP1CD);
        }
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP2CD, Breite2));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP2CD, Laenge2));
        // The course really lies a hair west of north, or is north exactly.
        const long double B1 = Fenster->LatitudeP1CD.Winkel;
        const long double L1 = Fenster->LongitudeP1CD.Winkel;
        const long double B2 = Fenster->LatitudeP2CD.Winkel;
        const long double L2 = Fenster->LongitudeP2CD.Winkel;
        QCOMPARE(B1 < 0, Sued1);
        QCOMPARE(L1 < 0, West1);
        TEntfernungKurs Ergebnis = EntfernungKursWGS84(B1, L1, B2, L2);
        if (Kugel) {
            QVERIFY(EntfernungKursKugel(B1, L1, B2, L2, Ergebnis));
        }
        if (GenauNord)
            QCOMPARE(Ergebnis.Kurs, 0.0L);
        else
            QVERIFY(Ergebnis.Kurs > 359.99999999995L && Ergebnis.Kurs < 360.0L);

        QCOMPARE(Fenster->AdvEditCourseCD->text(), Null());
        QCOMPARE(Fenster->AdvEditDistanceCD->text(), Zehn(Ergebnis.Entfernung));
        QVERIFY(Status().isEmpty());
    }
    // Hops of a second or so, as between two points of one airfield: the
    // course shown is GeographicLib's to 1e-8 degrees and the distance to
    // 1e-10 nautical miles, as on long routes. The hemispheres are clicked
    // after the digits are typed.
    void kurzerSprungWieGeographicLib_data() {
        PositionsSpalten();
        for (const auto& T : Trenner) {
            const QString Notation = QString::fromLatin1(T[0]);
            QTest::newRow(qPrintable(Notation + QStringLiteral(" EDDF, a second north-east")))
                << T[1] << T[2] << QStringLiteral("50020000000") << false << QStringLiteral("008341400000")
                << false << QStringLiteral("50020100000") << false << QStringLiteral("008341500000") << false;
            QTest::newRow(qPrintable(Notation + QStringLiteral(" across the equator")))
                << T[1] << T[2] << QStringLiteral("00000100000") << true << QStringLiteral("010000000000")
                << false << QStringLiteral("00000100000") << false << QStringLiteral("010000100000") << false;
            QTest::newRow(qPrintable(Notation + QStringLiteral(" across 180 degrees")))
                << T[1] << T[2] << QStringLiteral("10000000000") << false << QStringLiteral("179595900000")
                << false << QStringLiteral("10000100000") << false << QStringLiteral("179595900000") << true;
            QTest::newRow(qPrintable(Notation + QStringLiteral(" YSSY, south-west")))
                << T[1] << T[2] << QStringLiteral("33564600000") << true << QStringLiteral("151103800000")
                << false << QStringLiteral("33564700000") << true << QStringLiteral("151103700000") << false;
            QTest::newRow(qPrintable(Notation + QStringLiteral(" KJFK, half a second west")))
                << T[1] << T[2] << QStringLiteral("40382328000") << false << QStringLiteral("073464404000")
                << true << QStringLiteral("40382328000") << false << QStringLiteral("073464454000") << true;
        }
    }
    void kurzerSprungWieGeographicLib() {
        const TZweiPositionen P = ZweiPositionenDerZeile();
        Oeffnen();
        QVERIFY(PositionenEingeben(P));

        double s12 = 0, azi1 = 0, azi2 = 0;
        GeographicLib::Geodesic::WGS84().Inverse(double(P.Winkel(0)), double(P.Winkel(1)),
                                                 double(P.Winkel(2)), double(P.Winkel(3)), s12, azi1, azi2);
        const long double Kurs = Zahl(Fenster->AdvEditCourseCD->text());
        const long double Entfernung = Zahl(Fenster->AdvEditDistanceCD->text());
        long double Abweichung = fabsl(Kurs - (azi1 < 0 ? azi1 + 360 : azi1));
        Abweichung = std::min(Abweichung, 360 - Abweichung);
        QVERIFY2(Abweichung < 1e-8L,
                 qPrintable(Fenster->AdvEditCourseCD->text() + QStringLiteral(" against ") +
                            QString::number(azi1, 'f', 12)));
        QVERIFY2(fabsl(Entfernung - s12 / 1852) < 1e-10L,
                 qPrintable(Fenster->AdvEditDistanceCD->text() + QStringLiteral(" against ") +
                            QString::number(s12 / 1852, 'f', 12)));
        QVERIFY(Status().isEmpty());
    }
    // Hops of a few millimetres to a few centimetres: the course shown is
    // the one Vincenty's formulas give for the positions as read, to its last
    // decimal. The courses were worked out from the same formulas in 50-digit
    // arithmetic; the north component of the course had cancelled to its
    // rounding and shown up to 14 units of the tenth decimal off. The fifth
    // fraction digit is typed but not read.
    void zentimeterSprungKurs_data() {
        PositionsSpalten();
        QTest::addColumn<QString>("Kurs"); // "|" for the decimal separator
        struct TFall {
            const char* Name;
            const char* Breite1;
            bool Sued1;
            const char* Laenge1;
            bool West1;
            const char* Breite2;
            bool Sued2;
            const char* Laenge2;
            bool West2;
            const char* Kurs;
        };
        const TFall Faelle[] = {
            {"1.4 mm west at 77 N", "76482073775", false, "060414858293", true, "76482073775", false,
             "060414858313", true, "270|0000000270"},
            {"5 mm east at 36 S", "36181356395", true, "005472501856", false, "36181356395", true,
             "005472501876", false, "90|0000000164"},
            {"4 cm north-east at 55 S", "55112593922", true, "150522060068", false, "55112593872", true,
             "150522060288", false, "68|3341287740"},
            {"4 cm south-west at 51 N", "50322619980", false, "142080766669", false, "50322619890", false,
             "142080766519", false, "226|7249868830"},
            {"1.5 cm south-east at 23 N", "23021869310", false, "009153386031", false, "23021869270", false,
             "009153386081", false, "130|8402404614"},
        };
        for (const auto& T : Trenner) {
            for (const TFall& F : Faelle) {
                QTest::newRow(
                    qPrintable(QString::fromLatin1(T[0]) + QLatin1Char(' ') + QString::fromLatin1(F.Name)))
                    << T[1] << T[2] << F.Breite1 << F.Sued1 << F.Laenge1 << F.West1 << F.Breite2 << F.Sued2
                    << F.Laenge2 << F.West2 << F.Kurs;
            }
        }
    }
    void zentimeterSprungKurs() {
        QFETCH(QString, Kurs);
        Oeffnen();
        QVERIFY(PositionenEingeben(ZweiPositionenDerZeile()));
        QCOMPARE(Fenster->AdvEditCourseCD->text(),
                 Kurs.replace(QLatin1Char('|'), Text(Zahlenformat.Dezimaltrenner)));
        QVERIFY(Status().isEmpty());
    }
    // A route entered with the keyboard alone, as a user corrects and
    // changes it: after every step the course and distance are those of the
    // positions, hemispheres, model and unit shown at that moment.
    void tastaturWeg_data() { startZustand_data(); }
    void tastaturWeg() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        const auto Folgt = [&F, this](const char* Schritt) {
            const TemplateEdit* Felder[] = {F.AdvMaskEditLatitudeP1CD, F.AdvMaskEditLongitudeP1CD,
                                            F.AdvMaskEditLatitudeP2CD, F.AdvMaskEditLongitudeP2CD};
            const QPushButton* Knoepfe[] = {F.AdvGlowButtonLatitudeP1CD, F.AdvGlowButtonLongitudeP1CD,
                                            F.AdvGlowButtonLatitudeP2CD, F.AdvGlowButtonLongitudeP2CD};
            long double Winkel[4];
            for (int i = 0; i < 4; ++i) {
                const TKoordinateGelesen G =
                    KoordinateLesen(i % 2 ? Laengengrad : Breitengrad, Text(Felder[i]->templateText()), 0);
                if (!G.Gueltig) {
                    return QStringLiteral("%1: field %2 out of range").arg(QLatin1String(Schritt)).arg(i);
                }
                const bool Negativ =
                    Knoepfe[i]->text() == (i % 2 ? QStringLiteral("W") : QStringLiteral("S"));
                Winkel[i] = Negativ ? -G.Winkel : G.Winkel;
            }
            long double Kurs = 0;
            long double Entfernung = 0;
            if (F.AdvOfficeRadioButtonSphericalCD->isChecked()) {
                TEntfernungKurs E;
                EntfernungKursKugel(Winkel[0], Winkel[1], Winkel[2], Winkel[3], E);
                Kurs = E.Kurs;
                Entfernung = E.Entfernung;
            } else {
                double s12 = 0, azi1 = 0, azi2 = 0;
                GeographicLib::Geodesic::WGS84().Inverse(double(Winkel[0]), double(Winkel[1]),
                                                         double(Winkel[2]), double(Winkel[3]), s12, azi1,
                                                         azi2);
                Kurs = azi1 < 0 ? azi1 + 360 : azi1;
                Entfernung = s12 / 1852;
            }
            if (F.AdvOfficeRadioButtonMetricCD->isChecked()) {
                Entfernung *= 1.852L;
            }
            long double Abweichung = fabsl(Zahl(F.AdvEditCourseCD->text()) - Kurs);
            Abweichung = std::min(Abweichung, 360 - Abweichung);
            // Vincenty's series leave the distance within some 50 micrometres
            // of GeographicLib's on long routes: 1e-7 nautical miles.
            const long double Streckentoleranz = F.AdvOfficeRadioButtonMetricCD->isChecked() ? 2e-7L : 1e-7L;
            if (Abweichung > 1e-8L ||
                fabsl(Zahl(F.AdvEditDistanceCD->text()) - Entfernung) > Streckentoleranz) {
                return QStringLiteral("%1: shown %2, %3 against %4, %5")
                    .arg(QLatin1String(Schritt), F.AdvEditCourseCD->text(), F.AdvEditDistanceCD->text())
                    .arg(double(Kurs), 0, 'f', 10)
                    .arg(double(Entfernung), 0, 'f', 10);
            }
            if (IstRot(F.AdvEditCourseCD) || !Status().isEmpty()) {
                return QStringLiteral("%1: red or a message").arg(QLatin1String(Schritt));
            }
            return QString();
        };
#define FOLGT(Schritt)                                                                                       \
    do {                                                                                                     \
        const QString Fehler = Folgt(Schritt);                                                               \
        QVERIFY2(Fehler.isEmpty(), qPrintable(Fehler));                                                      \
    } while (false)

        // Sydney to Auckland. A wrong digit taken back, the hemisphere by Space.
        QVERIFY(FeldTippen(F.AdvMaskEditLatitudeP1CD, QStringLiteral("335")));
        FOLGT("degrees and a minute digit");
        Tippen(QStringLiteral("7"));
        FOLGT("a wrong digit");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        FOLGT("taken back");
        Tippen(QStringLiteral("64600000"));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvGlowButtonLatitudeP1CD));
        QTest::keyClick(F.AdvGlowButtonLatitudeP1CD, Qt::Key_Space);
        QCOMPARE(F.AdvGlowButtonLatitudeP1CD->text(), QStringLiteral("S"));
        FOLGT("south by Space");
        // Tab selects the whole field; the digits typed fill it from the start.
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvMaskEditLongitudeP1CD));
        Tippen(QStringLiteral("151103800000"));
        QCOMPARE(F.AdvMaskEditLongitudeP1CD->templateText(), LaengeText("151", "10", "38", "00000"));
        FOLGT("longitude 1");
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvGlowButtonLongitudeP1CD));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvMaskEditLatitudeP2CD));
        Tippen(QStringLiteral("37002952000"));
        FOLGT("latitude 2 before its hemisphere");
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvGlowButtonLatitudeP2CD));
        QTest::keyClick(F.AdvGlowButtonLatitudeP2CD, Qt::Key_Return);
        QCOMPARE(F.AdvGlowButtonLatitudeP2CD->text(), QStringLiteral("S"));
        FOLGT("south by Enter");
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvMaskEditLongitudeP2CD));
        Tippen(QStringLiteral("174470600000"));
        FOLGT("longitude 2");

        // The model and the unit by the arrow keys.
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvGlowButtonLongitudeP2CD));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvOfficeRadioButtonWGS84CD));
        QTest::keyClick(F.AdvOfficeRadioButtonWGS84CD, Qt::Key_Down);
        QVERIFY(F.AdvOfficeRadioButtonSphericalCD->isChecked());
        FOLGT("sphere");
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvOfficeRadioButtonImperialCD));
        QTest::keyClick(F.AdvOfficeRadioButtonImperialCD, Qt::Key_Down);
        QVERIFY(F.AdvOfficeRadioButtonMetricCD->isChecked());
        FOLGT("kilometres");

        // Back to the second longitude: cleared, then a new one to the east
        // of 180 degrees; then the first latitude to the north again.
        for (int i = 0; i < 3; ++i) {
            Weitertabben(true);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(F.AdvMaskEditLongitudeP2CD));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        FOLGT("longitude 2 cleared");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        Tippen(QStringLiteral("17959"));
        Weitertabben();
        QTest::keyClick(F.AdvGlowButtonLongitudeP2CD, Qt::Key_Space);
        QCOMPARE(F.AdvGlowButtonLongitudeP2CD->text(), QStringLiteral("W"));
        FOLGT("west of 180");
        for (int i = 0; i < 6; ++i) {
            Weitertabben(true);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(F.AdvGlowButtonLatitudeP1CD));
        QTest::keyClick(F.AdvGlowButtonLatitudeP1CD, Qt::Key_Space);
        FOLGT("north again");
        QCOMPARE(Umgebung->Signaltoene, 0);
#undef FOLGT
    }
};

QTEST_MAIN(TestCourseDistance)
#include "test_coursedistance.moc"
