// The "Latitude and Longitude" panel driven through its controls: real key
// events in the focused fields, real clicks on the buttons, under both locale
// notations. The expected positions come from the geodesic routines and the
// coordinate texts of the core.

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
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <GeographicLib/Geodesic.hpp>

#include <cmath>
#include <limits>

namespace {

// "|" in a table text stands for the locale's decimal separator.
QString Lokal(QString Zahl) {
    return Zahl.replace(QLatin1Char('|'), Text(Zahlenformat.Dezimaltrenner));
}

long double Zahl(const QString& Text) {
    long double Wert = 0;
    if (!ZahlLesen(Text.toStdString(), Wert)) {
        qWarning("not a number: %s", qPrintable(Text));
    }
    return Wert;
}

QByteArray Zeilenname(const char* Locale, const char* Fall) {
    return QByteArray(Locale) + ' ' + QByteArray(Fall);
}

struct TAnzeige {
    QString Breite;
    QString Laenge;
    QString BreiteHemisphaere;
    QString LaengeHemisphaere;
};

TAnzeige Anzeige(long double Breite, long double Laenge) {
    const TKoordinateFormatiert B = KoordinateFormatieren(Breitengrad, Breite);
    const TKoordinateFormatiert L = KoordinateFormatieren(Laengengrad, Laenge);
    return {Text(B.Text), Text(L.Text), B.NegativeHemisphaere ? QStringLiteral("S") : QStringLiteral("N"),
            L.NegativeHemisphaere ? QStringLiteral("W") : QStringLiteral("E")};
}

TAnzeige Ziel(bool Kugel, long double Breite, long double Laenge, long double Entfernung, long double Kurs) {
    const TPosition P = Kugel ? PositionKugel(Breite, Laenge, Entfernung, Kurs)
                              : PositionWGS84(Breite, Laenge, Entfernung, Kurs);
    return Anzeige(P.Breite, P.Laenge);
}

} // namespace

class TestLatitudeLongitude : public TPanelTest {
    Q_OBJECT

public:
    TestLatitudeLongitude() : TPanelTest(&TFormBasis::W7TaskItemLatitudeLongitudeActive) {}

private:
    TAnzeige Angezeigt() const {
        return {Fenster->AdvEditLatitudeLL->text(), Fenster->AdvEditLongitudeLL->text(),
                Fenster->AdvGlowButtonLatitudeLLOrientation->text(),
                Fenster->AdvGlowButtonLongtitudeLLOrientation->text()};
    }

    // Compares the four result texts; reports the first that differs.
    bool ZeigtAn(const TAnzeige& Erwartet) const {
        const TAnzeige Ist = Angezeigt();
        const QString Paare[4][2] = {{Ist.Breite, Erwartet.Breite},
                                     {Ist.Laenge, Erwartet.Laenge},
                                     {Ist.BreiteHemisphaere, Erwartet.BreiteHemisphaere},
                                     {Ist.LaengeHemisphaere, Erwartet.LaengeHemisphaere}};
        for (const auto& Paar : Paare) {
            if (Paar[0] != Paar[1]) {
                qWarning("shown \"%s\", expected \"%s\"", qPrintable(Paar[0]), qPrintable(Paar[1]));
                return false;
            }
        }
        return true;
    }

    bool OhneNanInf() const {
        for (const QLineEdit* E : {Fenster->AdvEditLatitudeLL, Fenster->AdvEditLongitudeLL,
                                   Fenster->AdvEditCourseLL, Fenster->AdvEditDistanceLL}) {
            if (E->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                E->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive)) {
                return false;
            }
        }
        return true;
    }

    // Opens the panel on the chosen earth model with course 33 and the
    // distance text pasted.
    bool KursUndEntfernung(bool Kugel, const QString& Entfernung) {
        Oeffnen();
        if (Kugel) {
            Klicken(Fenster->AdvOfficeRadioButtonSphericalLL);
        }
        return Ueberschreiben(Fenster->AdvEditCourseLL, QStringLiteral("33")) &&
               Einfuegen(Fenster->AdvEditDistanceLL, Entfernung);
    }

    // Rows of distance texts, each on both earth models, in both notations.
    static void entfernungZeilen(std::initializer_list<const char*> Werte) {
        Trennerspalten();
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<bool>("Kugel");
        for (const auto& T : Trenner) {
            for (const char* Wert : Werte) {
                QTest::newRow(Zeilenname(T[0], Wert).constData())
                    << T[1] << T[2] << QString::fromLatin1(Wert) << false;
                QTest::newRow((Zeilenname(T[0], Wert) + " Kugel").constData())
                    << T[1] << T[2] << QString::fromLatin1(Wert) << true;
            }
        }
    }

private slots:
    void cleanup() { Schliessen(); }

    // The start sequence rewrites the stored "0,0000000000" to the locale's
    // notation. With a point that is a change: the course and distance
    // handlers run and the zero position shows, a zero counting as south and
    // west. With a comma nothing changes, and the result stays empty.
    void startZustand_data() {
        Trennerspalten();
        QTest::addColumn<bool>("Berechnet");
        QTest::newRow("Punkt") << "."
                               << "," << true;
        QTest::newRow("Komma") << ","
                               << "." << false;
    }
    void startZustand() {
        QFETCH(bool, Berechnet);
        Oeffnen();
        TFormBasis& F = *Fenster;
        const QString NullText = Lokal(QStringLiteral("0|0000000000"));
        QCOMPARE(F.AdvEditCourseLL->text(), NullText);
        QCOMPARE(F.AdvEditDistanceLL->text(), NullText);
        QCOMPARE(F.AdvMaskEditLatitudeP1LL->templateText(),
                 Text(KoordinateZusammensetzen("00", "00", "00", Breitengrad, "00000")));
        QCOMPARE(F.AdvMaskEditLongitudeP1LL->templateText(),
                 Text(KoordinateZusammensetzen("000", "00", "00", Laengengrad, "00000")));
        QVERIFY(F.AdvOfficeRadioButtonWGS84LL->isChecked());
        QVERIFY(!F.AdvOfficeRadioButtonSphericalLL->isChecked());
        QVERIFY(F.AdvOfficeRadioButtonImperialLL->isChecked());
        QVERIFY(!F.AdvOfficeRadioButtonMetricLL->isChecked());
        QCOMPARE(F.AdvGlowButtonLatitudeP1LL->text(), QStringLiteral("N"));
        QCOMPARE(F.AdvGlowButtonLongitudeP1LL->text(), QStringLiteral("E"));
        QCOMPARE(attachedLabel(F.AdvEditDistanceLL)->text(), QStringLiteral("Distance [NM]"));
        QCOMPARE(double(F.KursLL), 0.0);
        QCOMPARE(double(F.EntfernungLL), 0.0);
        if (Berechnet) {
            QVERIFY(ZeigtAn(Anzeige(0, 0)));
            QCOMPARE(F.AdvGlowButtonLatitudeLLOrientation->text(), QStringLiteral("S"));
            QCOMPARE(F.AdvGlowButtonLongtitudeLLOrientation->text(), QStringLiteral("W"));
            QCOMPARE(F.AdvEditLatitudeLL->text(),
                     Text(KoordinateZusammensetzen("00", "00", "00", Breitengrad, "00000")));
        } else {
            QVERIFY(F.AdvEditLatitudeLL->text().isEmpty());
            QVERIFY(F.AdvEditLongitudeLL->text().isEmpty());
            QCOMPARE(F.AdvGlowButtonLatitudeLLOrientation->text(), QStringLiteral("N"));
            QCOMPARE(F.AdvGlowButtonLongtitudeLLOrientation->text(), QStringLiteral("E"));
        }
        for (QLineEdit* E : {F.AdvEditLatitudeLL, F.AdvEditLongitudeLL}) {
            QVERIFY(E->isReadOnly());
            QVERIFY(E->alignment() & Qt::AlignRight);
            QCOMPARE(E->palette().color(QPalette::Base), FarbeErgebnisHintergrund);
            QCOMPARE(Schriftfarbe(E), FarbeFenstertext());
        }
        for (QLineEdit* E : {F.AdvEditCourseLL, F.AdvEditDistanceLL}) {
            QVERIFY(!E->isReadOnly());
            QVERIFY(E->alignment() & Qt::AlignRight);
        }
        QVERIFY(Status().isEmpty());
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    void aufbau_data() {
        Trennerspalten();
        QTest::newRow("Komma") << ","
                               << ".";
    }
    void aufbau() {
        Oeffnen();
        struct TPlatz {
            const char* Name;
            const char* Eltern;
            QRect Rechteck;
            const char* Beschriftung;
            int Marge = 0; // label margin of a field
        };
        const TPlatz Plaetze[] = {
            {"AdvGroupBoxP1LL", "AdvPanelLatitudeLongitude", {75, 105, 274, 89}, "Position 1"},
            {"AdvMaskEditLatitudeP1LL", "AdvGroupBoxP1LL", {76, 30, 135, 19}, "Latitude", 60},
            {"AdvGlowButtonLatitudeP1LL", "AdvGroupBoxP1LL", {217, 30, 39, 19}, "N"},
            {"AdvMaskEditLongitudeP1LL", "AdvGroupBoxP1LL", {76, 55, 135, 19}, "Longitude", 60},
            {"AdvGlowButtonLongitudeP1LL", "AdvGroupBoxP1LL", {217, 55, 39, 19}, "E"},
            {"AdvGroupBoxEathModelLL", "AdvPanelLatitudeLongitude", {359, 105, 134, 91}, "Earth Model"},
            {"AdvOfficeRadioButtonWGS84LL", "AdvGroupBoxEathModelLL", {15, 28, 93, 20}, "WGS84"},
            {"AdvOfficeRadioButtonSphericalLL", "AdvGroupBoxEathModelLL", {15, 52, 93, 20}, "Spherical"},
            {"AdvGroupBoxDistanceUnitsLL",
             "AdvPanelLatitudeLongitude",
             {503, 105, 127, 91},
             "Distance Units"},
            {"AdvOfficeRadioButtonImperialLL", "AdvGroupBoxDistanceUnitsLL", {15, 28, 93, 20}, "Imperial"},
            {"AdvOfficeRadioButtonMetricLL", "AdvGroupBoxDistanceUnitsLL", {15, 52, 93, 20}, "Metric"},
            {"AdvGroupBoxCDLL", "AdvPanelLatitudeLongitude", {75, 202, 274, 89}, "Course and Distance"},
            {"AdvEditCourseLL", "AdvGroupBoxCDLL", {104, 28, 135, 19}, "Course [°]", 85},
            {"AdvEditDistanceLL", "AdvGroupBoxCDLL", {104, 53, 135, 19}, "Distance [NM]", 85},
            {"AdvGroupBoxResultLL", "AdvPanelLatitudeLongitude", {359, 202, 271, 89}, "Result"},
            {"AdvEditLatitudeLL", "AdvGroupBoxResultLL", {76, 28, 135, 19}, "Latitude", 60},
            {"AdvEditLongitudeLL", "AdvGroupBoxResultLL", {76, 53, 135, 19}, "Longitude", 60},
            {"AdvGlowButtonLatitudeLLOrientation", "AdvGroupBoxResultLL", {218, 28, 29, 19}, nullptr},
            {"AdvGlowButtonLongtitudeLLOrientation", "AdvGroupBoxResultLL", {218, 53, 29, 19}, nullptr},
        };
        const QColor Hervorgehoben = QApplication::palette().color(QPalette::Link);
        const QColor Normal = QApplication::palette().color(QPalette::WindowText);
        for (const TPlatz& P : Plaetze) {
            auto* W = Fenster->findChild<QWidget*>(QString::fromLatin1(P.Name));
            QVERIFY2(W != nullptr, P.Name);
            QCOMPARE(W->parentWidget()->objectName(), QString::fromLatin1(P.Eltern));
            QCOMPARE(W->geometry(), P.Rechteck);
            QVERIFY2(W->font().bold(), P.Name);
            if (P.Beschriftung == nullptr) {
                continue; // the result hemisphere buttons: their text is the result
            }
            const QString Beschriftung = QString::fromUtf8(P.Beschriftung);
            if (auto* Gruppe = qobject_cast<QGroupBox*>(W)) {
                QCOMPARE(Gruppe->title(), Beschriftung);
                QCOMPARE(Gruppe->palette().color(QPalette::WindowText), Hervorgehoben);
            } else if (auto* Knopf = qobject_cast<QAbstractButton*>(W)) {
                QCOMPARE(Knopf->text(), Beschriftung);
                QCOMPARE(Knopf->palette().color(QPalette::WindowText),
                         qobject_cast<QPushButton*>(Knopf) != nullptr ? glowButtonFaces(Knopf).normal.text : Normal);
            } else {
                QLabel* Label = attachedLabel(W);
                QVERIFY2(Label != nullptr, P.Name);
                QCOMPARE(Label->text(), Beschriftung);
                QVERIFY(Label->font().bold());
                QCOMPARE(Label->palette().color(QPalette::WindowText), Normal);
                QVERIFY2(Label->width() >= Label->sizeHint().width(), P.Name);
                QVERIFY2(Label->x() >= 0, P.Name);
                // The left edge the margin away from the field (further when
                // the text is wider than the margin).
                QVERIFY2(Label->x() <= W->x() - P.Marge, P.Name);
                if (Label->sizeHint().width() < P.Marge - 8) {
                    QCOMPARE(Label->x(), W->x() - P.Marge);
                }
                QVERIFY2(Label->geometry().right() < W->x(), P.Name);
                QCOMPARE(Label->geometry().center().y(), W->geometry().center().y());
            }
        }
        QVERIFY(Fenster->AdvMaskEditLatitudeP1LL->alignment() & Qt::AlignRight);
        // The result buttons only show the hemisphere.
        QCOMPARE(Fenster->AdvGlowButtonLatitudeLLOrientation->focusPolicy(), Qt::NoFocus);
        Klicken(Fenster->AdvGlowButtonLatitudeLLOrientation);
        QCOMPARE(Fenster->AdvGlowButtonLatitudeLLOrientation->text(), QStringLiteral("N"));
        QVERIFY(Fenster->AdvEditLatitudeLL->text().isEmpty());
    }

    // Inside position 1: latitude, its button, longitude, its button; then
    // on to the earth model, the units and the course and distance box.
    void tabulatorReihenfolge_data() { aufbau_data(); }
    void tabulatorReihenfolge() {
        Oeffnen();
        QVERIFY(FokusSetzen(Fenster->AdvMaskEditLatitudeP1LL));
        // Of each pair of radio buttons the tab key visits the selected one.
        const QStringList Reihenfolge = {"AdvGlowButtonLatitudeP1LL",
                                         "AdvMaskEditLongitudeP1LL",
                                         "AdvGlowButtonLongitudeP1LL",
                                         "AdvOfficeRadioButtonWGS84LL",
                                         "AdvOfficeRadioButtonImperialLL",
                                         "AdvEditCourseLL",
                                         "AdvEditDistanceLL"};
        for (const QString& Name : Reihenfolge) {
            QWidget* Neu = Weitertabben();
            QVERIFY(Neu != nullptr);
            QCOMPARE(Neu->objectName(), Name);
        }
        // The tab key released in a coordinate field reads it, as any key
        // does: the zero position shows; no message, no beep.
        QCOMPARE(Fenster->AdvEditCourseLL->text(), Lokal(QStringLiteral("0|0000000000")));
        QVERIFY(ZeigtAn(Anzeige(0, 0)));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // Start, course and distance typed; the result against the geodesic.
    void position_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Breite"); // degree digits typed
        QTest::addColumn<bool>("Sued");
        QTest::addColumn<QString>("Laenge");
        QTest::addColumn<bool>("West");
        QTest::addColumn<QString>("Kurs");
        QTest::addColumn<QString>("Entfernung");
        QTest::addColumn<bool>("Kugel");
        QTest::addColumn<QString>("Hemisphaeren"); // expected result letters
        struct TFall {
            const char* Name;
            const char* Breite;
            bool Sued;
            const char* Laenge;
            bool West;
            const char* Kurs;
            const char* Entfernung;
            bool Kugel;
            const char* Hemisphaeren;
        };
        const TFall Faelle[] = {
            {"42N 41E 45 100", "42", false, "041", false, "45", "100", false, "NE"},
            {"10N 170E 90 1200", "10", false, "170", false, "90", "1200", false, "NW"},
            {"Kugel 10N 170E 90 1200", "10", false, "170", false, "90", "1200", true, "NW"},
            {"Kugel 0 270 60", "00", false, "000", false, "270", "60", true, "SW"},
            {"30S 60W 180 60|5", "30", true, "060", true, "180", "60|5", false, "SW"},
            {"Entfernung 0", "4230", false, "04115", false, "45", "0", false, "NE"},
            {"Kurs 359|5", "42", false, "041", false, "359|5", "100", false, "NE"},
        };
        for (const auto& T : Trenner) {
            for (const TFall& F : Faelle) {
                QTest::newRow(Zeilenname(T[0], F.Name).constData())
                    << T[1] << T[2] << F.Breite << F.Sued << F.Laenge << F.West << F.Kurs << F.Entfernung
                    << F.Kugel << F.Hemisphaeren;
            }
        }
    }
    void position() {
        QFETCH(QString, Breite);
        QFETCH(bool, Sued);
        QFETCH(QString, Laenge);
        QFETCH(bool, West);
        QFETCH(QString, Kurs);
        QFETCH(QString, Entfernung);
        QFETCH(bool, Kugel);
        QFETCH(QString, Hemisphaeren);
        Oeffnen();
        if (Kugel) {
            Klicken(Fenster->AdvOfficeRadioButtonSphericalLL);
        }
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1LL, Breite));
        if (Sued) {
            Klicken(Fenster->AdvGlowButtonLatitudeP1LL);
        }
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1LL, Laenge));
        if (West) {
            Klicken(Fenster->AdvGlowButtonLongitudeP1LL);
        }
        QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, Lokal(Kurs)));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, Lokal(Entfernung)));
        QCOMPARE(Fenster->AdvEditCourseLL->text(), Lokal(Kurs));
        QCOMPARE(Fenster->AdvEditDistanceLL->text(), Lokal(Entfernung));

        const long double B =
            KoordinateLesen(Breitengrad, Fenster->AdvMaskEditLatitudeP1LL->templateText().toStdString(), 1)
                .Winkel *
            (Sued ? -1 : 1);
        const long double L =
            KoordinateLesen(Laengengrad, Fenster->AdvMaskEditLongitudeP1LL->templateText().toStdString(), 1)
                .Winkel *
            (West ? -1 : 1);
        const long double K = Zahl(Lokal(Kurs));
        const long double D = Zahl(Lokal(Entfernung));
        QCOMPARE(double(Fenster->KursLL), double(K));
        QCOMPARE(double(Fenster->EntfernungLL), double(D));
        QVERIFY(ZeigtAn(Ziel(Kugel, B, L, D, K)));
        QCOMPARE(Fenster->AdvGlowButtonLatitudeLLOrientation->text(), Hemisphaeren.left(1));
        QCOMPARE(Fenster->AdvGlowButtonLongtitudeLLOrientation->text(), Hemisphaeren.mid(1, 1));
        QCOMPARE(Schriftfarbe(Fenster->AdvEditLatitudeLL), FarbeFenstertext());
        QVERIFY(Status().isEmpty());
        QCOMPARE(Umgebung->Signaltoene, 0);
        QVERIFY(OhneNanInf());
    }

    // 42N 41E, course 45, 100 NM: north-east of the start, and the inverse
    // problem from the start to the result gives back course and distance.
    void rueckrechnung_data() {
        Trennerzeilen();
    }
    void rueckrechnung() {
        Oeffnen();
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1LL, QStringLiteral("42")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1LL, QStringLiteral("041")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, QStringLiteral("45")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, QStringLiteral("100")));
        QVERIFY(Fenster->ErgebnisBreiteLL > 42);
        QVERIFY(Fenster->ErgebnisLaengeLL > 41);
        QCOMPARE(Fenster->AdvGlowButtonLatitudeLLOrientation->text(), QStringLiteral("N"));
        QCOMPARE(Fenster->AdvGlowButtonLongtitudeLLOrientation->text(), QStringLiteral("E"));
        const TEntfernungKurs Zurueck =
            EntfernungKursWGS84(42, 41, Fenster->ErgebnisBreiteLL, Fenster->ErgebnisLaengeLL);
        QVERIFY(std::fabs(double(Zurueck.Kurs - 45)) < 1e-9);
        QVERIFY(std::fabs(double(Zurueck.Entfernung - 100)) < 1e-9);
    }

    // 0N 0E, course 90, one degree of the WGS84 equator: latitude 0 shows
    // "S", longitude exactly 001 00 00 "E".
    void aequatorgrad_data() { rueckrechnung_data(); }
    void aequatorgrad() {
        Oeffnen();
        const long double Grad = 6378137.0L * 3.14159265358979323846264338327950288L / 180.0L / 1852.0L;
        QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, QStringLiteral("90")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, Text(ZahlAllgemein(Grad))));
        QCOMPARE(Fenster->AdvEditLatitudeLL->text(),
                 Text(KoordinateZusammensetzen("00", "00", "00", Breitengrad, "00000")));
        QCOMPARE(Fenster->AdvEditLongitudeLL->text(),
                 Text(KoordinateZusammensetzen("001", "00", "00", Laengengrad, "00000")));
        QCOMPARE(Fenster->AdvGlowButtonLatitudeLLOrientation->text(), QStringLiteral("S"));
        QCOMPARE(Fenster->AdvGlowButtonLongtitudeLLOrientation->text(), QStringLiteral("E"));
    }

    // The course text: not a number becomes "0", above 360 it is brought
    // back by whole turns and rewritten; each rewrite runs the handler again.
    void kurs_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<bool>("AufEinmal"); // in one change instead of key by key
        QTest::addColumn<QString>("Text");   // what the field shows afterwards
        QTest::addColumn<double>("Kurs");
        struct TFall {
            const char* Name;
            const char* Eingabe;
            bool Einfuegen;
            const char* Text;
            double Kurs;
        };
        const TFall Faelle[] = {
            {"370", "370", false, "10", 10},
            {"720", "720", false, "0", 0},
            {"360 bleibt", "360", false, "360", 360},
            {"Buchstabe", "45a", false, "0", 0},
            {"nur Buchstabe", "x", false, "0", 0},
            {"negativ", "-90", true, "-90", -90},
            // On the way to a number the text stays as typed and counts as 0.
            {"Minus zuerst", "-90", false, "-90", -90},
            {"nur Minus", "-", false, "-", 0},
            {"Punkt zuerst", "|5", false, "|5", 0.5},
            {"Minus Punkt", "-|", false, "-|", 0},
            {"Exponent offen", "1e", false, "1e", 0},
            {"Exponent mit Vorzeichen", "2e-", false, "2e-", 0},
            {"Dezimal", "12|5", false, "12|5", 12.5},
            {"370 dann Dezimal", "370|5", false, "10|5", 10.5},
            {"eingefuegt 370|25", "370|25", true, "10|25", 10.25},
            {"eingefuegt 1e5000", "1e5000", true, "0", 0},
            {"eingefuegt Tausender", "1,000", true, "0", 0},
        };
        for (const auto& T : Trenner) {
            for (const TFall& F : Faelle) {
                QString Eingabe = QString::fromLatin1(F.Eingabe);
                if (Eingabe == QStringLiteral("1,000")) {
                    Eingabe = QStringLiteral("1") + QString::fromLatin1(T[2]) + QStringLiteral("000");
                }
                QTest::newRow(Zeilenname(T[0], F.Name).constData())
                    << T[1] << T[2] << Eingabe << F.Einfuegen << F.Text << F.Kurs;
            }
        }
    }
    void kurs() {
        QFETCH(QString, Eingabe);
        QFETCH(bool, AufEinmal);
        QFETCH(QString, Text);
        QFETCH(double, Kurs);
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, QStringLiteral("100")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1LL, QStringLiteral("42")));
        if (AufEinmal) {
            QVERIFY(Einfuegen(Fenster->AdvEditCourseLL, Lokal(Eingabe)));
        } else {
            QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, Lokal(Eingabe)));
        }
        QCOMPARE(Fenster->AdvEditCourseLL->text(), Lokal(Text));
        QCOMPARE(double(Fenster->KursLL), Kurs);
        QVERIFY(ZeigtAn(Ziel(false, 42, 0, 100, Fenster->KursLL)));
        QVERIFY(Status().isEmpty());
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // Courses too large for 360 × trunc(course / 360) to meet them in
    // extended precision: the text ends within one turn, the handler nests
    // only once, and nothing shows "nan" or "inf".
    void kursRiesig_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<QString>("Rest"); // the text expected, "fmod" for the remainder of the value read
        struct TFall {
            const char* Eingabe;
            const char* Rest;
        };
        // 1e21, 1e19 and 1e25 are exact in extended precision: there the
        // whole-turn formula stays within one turn and is kept (for 1e21 it
        // gives 256 where the remainder would be 280). For 1e4000 it gives a
        // huge negative number, and the remainder is taken.
        const TFall Faelle[] = {{"1e21", "256"},    {"1e19", "280"},     {"1e25", "0"},
                                {"1e4000", "fmod"}, {"1e4900", nullptr}, {"123456789e30", nullptr}};
        for (const auto& T : Trenner) {
            for (const TFall& F : Faelle) {
                QTest::newRow(Zeilenname(T[0], F.Eingabe).constData())
                    << T[1] << T[2] << QString::fromLatin1(F.Eingabe) << QString::fromLatin1(F.Rest);
            }
        }
    }
    void kursRiesig() {
        QFETCH(QString, Eingabe);
        QFETCH(QString, Rest);
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, QStringLiteral("100")));
        QVERIFY(Einfuegen(Fenster->AdvEditCourseLL, Eingabe));
        if (Rest == QStringLiteral("fmod")) {
            const long double Wert = Zahl(Eingabe);
            QVERIFY(!(Wert - 360.0L * truncl(Wert / 360.0L) >= 0)); // the formula leaves the turn
            QCOMPARE(Fenster->AdvEditCourseLL->text(), Text(ZahlAllgemein(fmodl(Wert, 360.0L))));
        } else if (!Rest.isEmpty()) {
            QCOMPARE(Fenster->AdvEditCourseLL->text(), Rest);
        }
        long double Gelesen = -1;
        QVERIFY(ZahlLesen(Fenster->AdvEditCourseLL->text().toStdString(), Gelesen));
        QVERIFY(Gelesen >= 0 && Gelesen <= 360);
        QCOMPARE(double(Fenster->KursLL), double(Gelesen));
        QVERIFY(ZeigtAn(Ziel(false, 0, 0, 100, Fenster->KursLL)));
        QVERIFY(Status().isEmpty());
        QVERIFY(OhneNanInf());
    }

    // Absurd distances: no hang, no "nan" or "inf".
    void entfernungRiesig_data() { entfernungZeilen({"1e4900", "-1e4000", "1e300", "1e25"}); }
    void entfernungRiesig() {
        QFETCH(QString, Eingabe);
        QFETCH(bool, Kugel);
        QVERIFY(KursUndEntfernung(Kugel, Eingabe));
        QCOMPARE(Fenster->AdvEditDistanceLL->text(), Eingabe);
        QVERIFY(ZeigtAn(Ziel(Kugel, 0, 0, Zahl(Eingabe), 33)));
        QVERIFY(OhneNanInf());
        // In kilometres the same distance again.
        Klicken(Fenster->AdvOfficeRadioButtonMetricLL);
        QVERIFY(OhneNanInf());
        QVERIFY(Status().isEmpty());
    }

    // Nautical miles so large that their kilometres pass the largest number:
    // Metric shows the largest number of the distance's sign and computes
    // with it read back, rather than turning the distance into 0.
    void entfernungUeberGroessteZahl_data() { entfernungZeilen({"1e4932", "-1e4932", "7e4931"}); }
    void entfernungUeberGroessteZahl() {
        QFETCH(QString, Eingabe);
        QFETCH(bool, Kugel);
        QVERIFY(KursUndEntfernung(Kugel, Eingabe));
        const long double Seemeilen = Zahl(Eingabe);
        QVERIFY(std::isinf(Seemeilen * 1.852L));

        Klicken(Fenster->AdvOfficeRadioButtonMetricLL);
        const long double Groesste = std::copysign(std::numeric_limits<long double>::max(), Seemeilen);
        QCOMPARE(Fenster->AdvEditDistanceLL->text(), Text(ZahlMuster(NachkommaFormat(10), Groesste)));
        const long double Gelesen = Zahl(Fenster->AdvEditDistanceLL->text());
        QVERIFY(Gelesen == Groesste);
        QVERIFY(Fenster->EntfernungLL == Gelesen / 1.852L);
        QVERIFY(ZeigtAn(Ziel(Kugel, 0, 0, Gelesen / 1.852L, 33)));
        QVERIFY(OhneNanInf());
        QVERIFY(Status().isEmpty());
    }

    // Typing a distance key by key: texts on the way to a number stay as
    // typed and count as 0 until they are one.
    void entfernungTippen_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<double>("Entfernung");
        const char* const Faelle[][4] = {
            {"halbe Meile", "|5", "|5", "0.5"},
            {"Punkt allein", "|", "|", "0"},
            {"Exponent", "1e2", "1e2", "100"},
            {"Buchstabe", "5x", "0", "0"},
            // The minus sign as a web page writes it (U+2212).
            {"typografisches Minus", "\u2212|5", "\u2212|5", "-0.5"},
            {"typografisches Minus allein", "\u2212", "\u2212", "0"},
        };
        for (const auto& T : Trenner) {
            for (const auto& F : Faelle) {
                QTest::newRow(Zeilenname(T[0], F[0]).constData())
                    << T[1] << T[2] << F[1] << F[2] << QString::fromLatin1(F[3]).toDouble();
            }
        }
    }
    void entfernungTippen() {
        QFETCH(QString, Tasten);
        QFETCH(QString, Text);
        QFETCH(double, Entfernung);
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, QStringLiteral("90")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, Lokal(Tasten)));
        QCOMPARE(Fenster->AdvEditDistanceLL->text(), Lokal(Text));
        QCOMPARE(double(Fenster->EntfernungLL), Entfernung);
        QVERIFY(ZeigtAn(Ziel(false, 0, 0, Fenster->EntfernungLL, 90)));
    }

    // The number pad's decimal key types the locale's separator, whichever
    // mark the layout puts on it: the other mark would be no number, and the
    // field would fall back to "0" with the digits typed before it.
    void ziffernblock_data() {
        Trennerspalten();
        QTest::addColumn<QString>("Layout"); // what the layout puts on the pad's decimal key
        QTest::addColumn<bool>("Kurs");      // the course field, or the distance field
        for (const auto& T : Trenner) {
            for (const char* Layout : {".", ","}) {
                for (const bool Kurs : {true, false}) {
                    QTest::addRow("%s %s, key %s", Kurs ? "Kurs" : "Entfernung", T[0], Layout)
                        << T[1] << T[2] << Layout << Kurs;
                }
            }
        }
    }
    void ziffernblock() {
        QFETCH(QString, Layout);
        QFETCH(bool, Kurs);
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, QStringLiteral("90")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, QStringLiteral("60")));
        QLineEdit* Zeile = Kurs ? Fenster->AdvEditCourseLL : Fenster->AdvEditDistanceLL;
        QVERIFY(FokusSetzen(Zeile));
        Leeren(Zeile);
        ZiffernblockTippen(QStringLiteral("12") + Layout + QStringLiteral("5"));
        QCOMPARE(Zeile->text(), Lokal(QStringLiteral("12|5")));
        QCOMPARE(double(Kurs ? Fenster->KursLL : Fenster->EntfernungLL), 12.5);
        QVERIFY(ZeigtAn(Ziel(false, 0, 0, Fenster->EntfernungLL, Fenster->KursLL)));
    }

    // A distance text that is not a number becomes "0": the start position.
    void entfernungKeineZahl_data() { rueckrechnung_data(); }
    void entfernungKeineZahl() {
        Oeffnen();
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1LL, QStringLiteral("4230")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, QStringLiteral("45")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, QStringLiteral("10")));
        QVERIFY(Fenster->ErgebnisBreiteLL > 42.5);
        QTest::keyClicks(Fenster->AdvEditDistanceLL, QStringLiteral("x"));
        QCOMPARE(Fenster->AdvEditDistanceLL->text(), QStringLiteral("0"));
        QCOMPARE(double(Fenster->EntfernungLL), 0.0);
        QVERIFY(ZeigtAn(Anzeige(42.5L, 0)));
        QCOMPARE(Fenster->AdvGlowButtonLatitudeLLOrientation->text(), QStringLiteral("N"));
    }

    // Metric: the typed kilometres are held as nautical miles; switching the
    // unit rewrites the text with ten decimals, which is read back, and the
    // result does not move.
    void einheit_data() { rueckrechnung_data(); }
    void einheit() {
        Oeffnen();
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1LL, QStringLiteral("42")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1LL, QStringLiteral("041")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, QStringLiteral("45")));
        const QString NullText = Lokal(QStringLiteral("0|0000000000"));
        QCOMPARE(Fenster->AdvEditDistanceLL->text(), NullText);
        Klicken(Fenster->AdvOfficeRadioButtonMetricLL);
        QCOMPARE(attachedLabel(Fenster->AdvEditDistanceLL)->text(), QStringLiteral("Distance [km]"));
        QCOMPARE(Fenster->AdvEditDistanceLL->text(), NullText);

        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, QStringLiteral("100")));
        QCOMPARE(double(Fenster->EntfernungLL), double(100.0L / 1.852L));
        const TAnzeige Metrisch = Ziel(false, 42, 41, 100.0L / 1.852L, 45);
        QVERIFY(ZeigtAn(Metrisch));

        Klicken(Fenster->AdvOfficeRadioButtonImperialLL);
        QCOMPARE(attachedLabel(Fenster->AdvEditDistanceLL)->text(), QStringLiteral("Distance [NM]"));
        QCOMPARE(Fenster->AdvEditDistanceLL->text(), Text(ZahlMuster(NachkommaFormat(10), 100.0L / 1.852L)));
        QCOMPARE(Fenster->AdvEditDistanceLL->text(), Lokal(QStringLiteral("53|9956803456")));
        // The stored distance took the rounding of the text.
        QCOMPARE(double(Fenster->EntfernungLL), double(Zahl(Lokal(QStringLiteral("53|9956803456")))));
        QVERIFY(ZeigtAn(Metrisch));

        Klicken(Fenster->AdvOfficeRadioButtonMetricLL);
        // 53.9956803456 NM are 100.0000000000512 km: the rounding shows.
        QCOMPARE(Fenster->AdvEditDistanceLL->text(),
                 Text(ZahlMuster(NachkommaFormat(10), Zahl(Lokal(QStringLiteral("53|9956803456"))) * 1.852L)));
        QCOMPARE(Fenster->AdvEditDistanceLL->text(), Lokal(QStringLiteral("100|0000000001")));
        QVERIFY(ZeigtAn(Metrisch));
        // The button already selected: the same text, no change.
        Klicken(Fenster->AdvOfficeRadioButtonMetricLL);
        QCOMPARE(Fenster->AdvEditDistanceLL->text(), Lokal(QStringLiteral("100|0000000001")));
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // An invalid start latitude: the zero position in red with S and W, the
    // message, a beep. Other changes compute from the stored 91 degrees
    // without any message.
    void ungueltigerStart_data() { rueckrechnung_data(); }
    void ungueltigerStart() {
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, QStringLiteral("45")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, QStringLiteral("100")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1LL, QStringLiteral("91")));
        QCOMPARE(Schriftfarbe(Fenster->AdvMaskEditLatitudeP1LL), FarbeFehler);
        QVERIFY(ZeigtAn(Anzeige(0, 0)));
        QCOMPARE(Fenster->AdvGlowButtonLatitudeLLOrientation->text(), QStringLiteral("S"));
        QCOMPARE(Fenster->AdvGlowButtonLongtitudeLLOrientation->text(), QStringLiteral("W"));
        QCOMPARE(Schriftfarbe(Fenster->AdvEditLatitudeLL), FarbeFehler);
        QCOMPARE(Schriftfarbe(Fenster->AdvEditLongitudeLL), FarbeFehler);
        QCOMPARE(Status(), Meldung(36));
        QCOMPARE(Umgebung->Signaltoene, 1);

        // Neither a click nor a course computes from the invalid start: the
        // zero position stays red with its message, without another beep.
        Klicken(Fenster->AdvOfficeRadioButtonSphericalLL);
        QVERIFY(ZeigtAn(Anzeige(0, 0)));
        QCOMPARE(Schriftfarbe(Fenster->AdvEditLatitudeLL), FarbeFehler);
        QCOMPARE(Status(), Meldung(36));
        Klicken(Fenster->AdvOfficeRadioButtonMetricLL);
        QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, QStringLiteral("90")));
        QVERIFY(ZeigtAn(Anzeige(0, 0)));
        QCOMPARE(Schriftfarbe(Fenster->AdvEditLongitudeLL), FarbeFehler);
        QCOMPARE(Status(), Meldung(36));
        QCOMPARE(Umgebung->Signaltoene, 1);
        QVERIFY(OhneNanInf());

        // Longitude 181 on a key release in that field: its own message.
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1LL, QStringLiteral("181")));
        QCOMPARE(Status(), Meldung(37));
        QCOMPARE(Umgebung->Signaltoene, 2);
        QVERIFY(ZeigtAn(Anzeige(0, 0)));

        // Both fields corrected: the position computes again, both results
        // in the window-text colour, the message gone.
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1LL, QStringLiteral("020")));
        QCOMPARE(Status(), Meldung(36));
        QCOMPARE(Schriftfarbe(Fenster->AdvEditLongitudeLL), FarbeFehler);
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1LL, QStringLiteral("10")));
        QCOMPARE(Status(), QString());
        QCOMPARE(Schriftfarbe(Fenster->AdvEditLatitudeLL), FarbeFenstertext());
        QCOMPARE(Schriftfarbe(Fenster->AdvEditLongitudeLL), FarbeFenstertext());
        QCOMPARE(Fenster->AdvGlowButtonLatitudeLLOrientation->text(), QStringLiteral("N"));
    }

    // The hemisphere buttons of the start negate the stored angle and
    // recompute without reading the field.
    void hemisphaere_data() { rueckrechnung_data(); }
    void hemisphaere() {
        Oeffnen();
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1LL, QStringLiteral("10")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1LL, QStringLiteral("020")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, QStringLiteral("30")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, QStringLiteral("60")));
        const TAnzeige Nordost = Ziel(false, 10, 20, 60, 30);
        QVERIFY(ZeigtAn(Nordost));

        Klicken(Fenster->AdvGlowButtonLatitudeP1LL);
        QCOMPARE(Fenster->AdvGlowButtonLatitudeP1LL->text(), QStringLiteral("S"));
        QVERIFY(ZeigtAn(Ziel(false, -10, 20, 60, 30)));
        QCOMPARE(Fenster->AdvGlowButtonLatitudeLLOrientation->text(), QStringLiteral("S"));

        Klicken(Fenster->AdvGlowButtonLongitudeP1LL);
        QCOMPARE(Fenster->AdvGlowButtonLongitudeP1LL->text(), QStringLiteral("W"));
        QVERIFY(ZeigtAn(Ziel(false, -10, -20, 60, 30)));
        QCOMPARE(Fenster->AdvGlowButtonLongtitudeLLOrientation->text(), QStringLiteral("W"));

        // A key release reads the magnitude and keeps the hemisphere.
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1LL, QStringLiteral("10")));
        QVERIFY(ZeigtAn(Ziel(false, -10, -20, 60, 30)));

        Klicken(Fenster->AdvGlowButtonLatitudeP1LL);
        Klicken(Fenster->AdvGlowButtonLongitudeP1LL);
        QVERIFY(ZeigtAn(Nordost));
        QCOMPARE(Umgebung->Signaltoene, 0);
    }

    // A pasted start position that names its hemisphere goes in only while
    // the button shows that hemisphere; otherwise the paste is refused with
    // the beep and the position reached stays as it was.
    void eingefuegteHemisphaere_data() { rueckrechnung_data(); }
    void eingefuegteHemisphaere() {
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditCourseLL, QStringLiteral("30")));
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, QStringLiteral("60")));
        const TAnzeige Start = Ziel(false, 0, 0, 60, 30);
        QVERIFY(ZeigtAn(Start));

        QVERIFY(Einfuegen(Fenster->AdvMaskEditLatitudeP1LL, QStringLiteral("33°56'46\"S")));
        QVERIFY(Einfuegen(Fenster->AdvMaskEditLongitudeP1LL, QStringLiteral("18°25'24\"W")));
        QCOMPARE(Umgebung->Signaltoene, 2);
        QVERIFY(ZeigtAn(Start));

        Klicken(Fenster->AdvGlowButtonLatitudeP1LL);
        Klicken(Fenster->AdvGlowButtonLongitudeP1LL);
        QVERIFY(Einfuegen(Fenster->AdvMaskEditLatitudeP1LL, QStringLiteral("33°56'46\"S")));
        QVERIFY(Einfuegen(Fenster->AdvMaskEditLongitudeP1LL, QStringLiteral("18°25'24\"W")));
        QCOMPARE(Umgebung->Signaltoene, 2);
        QVERIFY(
            ZeigtAn(Ziel(false, -KoordinateBerechnen(33, 56, 46), -KoordinateBerechnen(18, 25, 24), 60, 30)));
    }

    // Leaving a coordinate field fills in its text and recomputes nothing.
    void verlassen_data() { rueckrechnung_data(); }
    void verlassen() {
        Oeffnen();
        QVERIFY(Ueberschreiben(Fenster->AdvEditDistanceLL, QStringLiteral("60")));
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLongitudeP1LL, QStringLiteral("9 ")));
        const TAnzeige Vorher = Angezeigt();
        QVERIFY(ZeigtAn(Ziel(false, 0, 9, 60, 0)));
        QVERIFY(FokusSetzen(Fenster->AdvGlowButtonLongitudeP1LL));
        QCOMPARE(Fenster->AdvMaskEditLongitudeP1LL->templateText(),
                 Text(KoordinateZusammensetzen("009", "00", "00", Laengengrad, "00000")));
        QVERIFY(ZeigtAn(Vorher));

        // An invalid field stays red when left, and its red result stays.
        QVERIFY(FeldTippen(Fenster->AdvMaskEditLatitudeP1LL, QStringLiteral("0060 ")));
        QCOMPARE(Status(), Meldung(38));
        QVERIFY(FokusSetzen(Fenster->AdvGlowButtonLatitudeP1LL));
        QCOMPARE(Fenster->AdvMaskEditLatitudeP1LL->templateText(),
                 Text(KoordinateZusammensetzen("00", "60", "00", Breitengrad, "00000")));
        QCOMPARE(Schriftfarbe(Fenster->AdvMaskEditLatitudeP1LL), FarbeFehler);
        QCOMPARE(Schriftfarbe(Fenster->AdvEditLatitudeLL), FarbeFehler);
        QCOMPARE(Status(), Meldung(38));
    }
    // A route worked through with the keyboard alone: the course and
    // distance typed key by key with a correction, the unit, the hemisphere
    // and the model changed on the way. After every step the position shown
    // is the one reached from the start, course and distance shown (on
    // WGS84 GeographicLib's, to the shown digits).
    void tastaturWeg_data() { Trennerzeilen(); }
    void tastaturWeg() {
        Oeffnen();
        TFormBasis& F = *Fenster;
        const auto Folgt = [&F, this](const QString& Schritt) {
            const TKoordinateGelesen B =
                KoordinateLesen(Breitengrad, Text(F.AdvMaskEditLatitudeP1LL->templateText()), 0);
            const TKoordinateGelesen L =
                KoordinateLesen(Laengengrad, Text(F.AdvMaskEditLongitudeP1LL->templateText()), 0);
            const long double Breite =
                F.AdvGlowButtonLatitudeP1LL->text() == QStringLiteral("S") ? -B.Winkel : B.Winkel;
            const long double Laenge =
                F.AdvGlowButtonLongitudeP1LL->text() == QStringLiteral("W") ? -L.Winkel : L.Winkel;
            long double Kurs = 0;
            long double Entfernung = 0;
            ZahlLesen(Text(F.AdvEditCourseLL->text()), Kurs);
            ZahlLesen(Text(F.AdvEditDistanceLL->text()), Entfernung);
            if (F.AdvOfficeRadioButtonMetricLL->isChecked()) {
                Entfernung /= 1.852L;
            }
            TAnzeige Erwartet;
            if (F.AdvOfficeRadioButtonSphericalLL->isChecked()) {
                Erwartet = Ziel(true, Breite, Laenge, Entfernung, Kurs);
            } else {
                double Breite2 = 0, Laenge2 = 0;
                GeographicLib::Geodesic::WGS84().Direct(double(Breite), double(Laenge), double(Kurs),
                                                        double(Entfernung * 1852), Breite2, Laenge2);
                Erwartet = Anzeige(Breite2, Laenge2);
            }
            const bool Gleich = ZeigtAn(Erwartet);
            return Gleich && !IstRot(F.AdvEditLatitudeLL) && Status().isEmpty() ? QString() : Schritt;
        };
        const QString Sep = Text(Zahlenformat.Dezimaltrenner);

        // Frankfurt to New York.
        QVERIFY(FeldTippen(F.AdvMaskEditLatitudeP1LL, QStringLiteral("50020000000")));
        QCOMPARE(Folgt(QStringLiteral("latitude")), QString());
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvGlowButtonLatitudeP1LL));
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvMaskEditLongitudeP1LL));
        Tippen(QStringLiteral("008341400000"));
        QCOMPARE(Folgt(QStringLiteral("longitude")), QString());
        for (QWidget* Naechstes :
             std::initializer_list<QWidget*>{F.AdvGlowButtonLongitudeP1LL, F.AdvOfficeRadioButtonWGS84LL,
                                             F.AdvOfficeRadioButtonImperialLL, F.AdvEditCourseLL}) {
            QCOMPARE(Weitertabben(), Naechstes);
        }
        // Tab selected the course; each key of the new one recomputes.
        const QString Kurstasten = QStringLiteral("294|4204055403").replace(QLatin1Char('|'), Sep);
        for (const QChar Zeichen : Kurstasten) {
            Tippen(QString(Zeichen));
            QCOMPARE(Folgt(QStringLiteral("course ") + F.AdvEditCourseLL->text()), QString());
        }
        QCOMPARE(Weitertabben(), static_cast<QWidget*>(F.AdvEditDistanceLL));
        for (const QString& Taste : {QStringLiteral("33"), QStringLiteral("6"), QString(),
                                     QStringLiteral("51"), Sep + QStringLiteral("0623929155")}) {
            if (Taste.isEmpty()) {
                QTest::keyClick(F.AdvEditDistanceLL, Qt::Key_Backspace);
            } else {
                Tippen(Taste);
            }
            QCOMPARE(Folgt(QStringLiteral("distance ") + F.AdvEditDistanceLL->text()), QString());
        }
        QCOMPARE(F.AdvEditDistanceLL->text(), QStringLiteral("3351") + Sep + QStringLiteral("0623929155"));

        // Kilometres by the arrow key: the distance is rewritten, the
        // position stays.
        const TAnzeige InSeemeilen = Angezeigt();
        Weitertabben(true);
        Weitertabben(true);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(F.AdvOfficeRadioButtonImperialLL));
        QTest::keyClick(F.AdvOfficeRadioButtonImperialLL, Qt::Key_Down);
        QVERIFY(F.AdvOfficeRadioButtonMetricLL->isChecked());
        QCOMPARE(attachedLabel(F.AdvEditDistanceLL)->text(), QStringLiteral("Distance [km]"));
        QCOMPARE(Folgt(QStringLiteral("kilometres")), QString());
        QVERIFY(ZeigtAn(InSeemeilen));

        // The sphere, then the start moved south by Space and back.
        Weitertabben(true);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(F.AdvOfficeRadioButtonWGS84LL));
        QTest::keyClick(F.AdvOfficeRadioButtonWGS84LL, Qt::Key_Down);
        QVERIFY(F.AdvOfficeRadioButtonSphericalLL->isChecked());
        QCOMPARE(Folgt(QStringLiteral("sphere")), QString());
        for (int i = 0; i < 3; ++i) {
            Weitertabben(true);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(F.AdvGlowButtonLatitudeP1LL));
        QTest::keyClick(F.AdvGlowButtonLatitudeP1LL, Qt::Key_Space);
        QCOMPARE(F.AdvGlowButtonLatitudeP1LL->text(), QStringLiteral("S"));
        QCOMPARE(Folgt(QStringLiteral("south")), QString());
        QTest::keyClick(F.AdvGlowButtonLatitudeP1LL, Qt::Key_Space);
        QCOMPARE(Folgt(QStringLiteral("north again")), QString());
        QCOMPARE(Umgebung->Signaltoene, 0);
    }
};

QTEST_MAIN(TestLatitudeLongitude)
#include "test_latitudelongitude.moc"
