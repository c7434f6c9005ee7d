// "Latitude and Longitude": the position reached from a start position with a
// given initial true course and distance, on the WGS84 ellipsoid or on the
// sphere, the distance typed in nautical miles or kilometres. Every key
// release in a coordinate field, every change of the course or distance text
// and every click on a hemisphere or earth-model button recomputes.
//
// The course and distance fields rely on their change event firing also when
// the program writes their text: a handler that rewrites its own text runs
// once more, nested, before it goes on.

#include "shell/Quillon.h"

#include "calculation/Endlich.h"
#include "calculation/Geodaesie.h"
#include "calculation/Koordinaten.h"
#include "calculation/Zahlentexte.h"
#include "shell/Feldfarben.h"
#include "shell/Plattform.h"
#include "shell/Textumwandlung.h"
#include "calculation/Winkel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// A result angle that is not a finite number (no geodesic should ever give
// one) is shown as 0 rather than as a text no one can read.
long double Anzeigbar(long double Winkel) {
    return std::isfinite(Winkel) ? Winkel : 0;
}

// A course above 360 degrees brought back to one turn by whole turns. For
// courses so large that 360 × trunc(course / 360) no longer meets the course
// in extended precision the difference can leave [0, 360]; the remainder of
// the division by 360 is then taken, so that the rewritten text is at most
// 360 and the handler does not call itself without end.
long double KursEineUmdrehung(long double Kurs) {
    const long double Rest = Kurs - 360.0L * truncl(Kurs / 360.0L);
    if (Rest >= 0 && Rest <= 360) {
        return Rest;
    }
    return fmodl(Kurs, 360.0L);
}

} // namespace

void TFormBasis::PanelLatitudeLongitudeAufbauen() {
    QWidget* Panel = AdvPanelLatitudeLongitude;

    AdvGroupBoxP1LL = PositionsgruppeAufbauen(Panel, "AdvGroupBoxP1LL", "Position 1", 75, 105, 274, 89);
    AdvMaskEditLatitudeP1LL =
        KoordinatenfeldAufbauen(AdvGroupBoxP1LL, "AdvMaskEditLatitudeP1LL", "Latitude", 76, 30, 135);
    AdvGlowButtonLatitudeP1LL =
        HemisphaerenknopfAufbauen(AdvGroupBoxP1LL, "AdvGlowButtonLatitudeP1LL", "N", 217, 30, 39);
    AdvMaskEditLongitudeP1LL =
        KoordinatenfeldAufbauen(AdvGroupBoxP1LL, "AdvMaskEditLongitudeP1LL", "Longitude", 76, 55, 135);
    AdvGlowButtonLongitudeP1LL =
        HemisphaerenknopfAufbauen(AdvGroupBoxP1LL, "AdvGlowButtonLongitudeP1LL", "E", 217, 55, 39);
    HemisphaereBeimEinfuegenPruefen(AdvMaskEditLatitudeP1LL, AdvGlowButtonLatitudeP1LL, false);
    HemisphaereBeimEinfuegenPruefen(AdvMaskEditLongitudeP1LL, AdvGlowButtonLongitudeP1LL, true);

    AdvGroupBoxEathModelLL =
        PositionsgruppeAufbauen(Panel, "AdvGroupBoxEathModelLL", "Earth Model", 359, 105, 134, 91);
    AdvOfficeRadioButtonWGS84LL =
        AuswahlknopfAufbauen(AdvGroupBoxEathModelLL, "AdvOfficeRadioButtonWGS84LL", "WGS84", 28);
    AdvOfficeRadioButtonSphericalLL =
        AuswahlknopfAufbauen(AdvGroupBoxEathModelLL, "AdvOfficeRadioButtonSphericalLL", "Spherical", 52);
    AdvOfficeRadioButtonWGS84LL->setChecked(true);

    AdvGroupBoxDistanceUnitsLL =
        PositionsgruppeAufbauen(Panel, "AdvGroupBoxDistanceUnitsLL", "Distance Units", 503, 105, 127, 91);
    AdvOfficeRadioButtonImperialLL =
        AuswahlknopfAufbauen(AdvGroupBoxDistanceUnitsLL, "AdvOfficeRadioButtonImperialLL", "Imperial", 28);
    AdvOfficeRadioButtonMetricLL =
        AuswahlknopfAufbauen(AdvGroupBoxDistanceUnitsLL, "AdvOfficeRadioButtonMetricLL", "Metric", 52);
    AdvOfficeRadioButtonImperialLL->setChecked(true);

    AdvGroupBoxCDLL =
        PositionsgruppeAufbauen(Panel, "AdvGroupBoxCDLL", "Course and Distance", 75, 202, 274, 89);
    AdvEditCourseLL =
        ZahlenfeldAufbauen(AdvGroupBoxCDLL, "AdvEditCourseLL", "Course [°]", MargeZahl, 104, 28, 135);
    AdvEditDistanceLL =
        ZahlenfeldAufbauen(AdvGroupBoxCDLL, "AdvEditDistanceLL", "Distance [NM]", MargeZahl, 104, 53, 135);
    // Set before the change events are connected: the start sequence's
    // rewrite to the locale's separator is the first change they see.
    AdvEditCourseLL->setText(QStringLiteral("0,0000000000"));
    AdvEditDistanceLL->setText(QStringLiteral("0,0000000000"));

    AdvGroupBoxResultLL = PositionsgruppeAufbauen(Panel, "AdvGroupBoxResultLL", "Result", 359, 202, 271, 89);
    AdvEditLatitudeLL = ZahlenfeldAufbauen(AdvGroupBoxResultLL, "AdvEditLatitudeLL", "Latitude",
                                           MargeKoordinate, 76, 28, 135);
    AdvGlowButtonLatitudeLLOrientation = HemisphaerenknopfAufbauen(
        AdvGroupBoxResultLL, "AdvGlowButtonLatitudeLLOrientation", "N", 218, 28, 29);
    AdvEditLongitudeLL = ZahlenfeldAufbauen(AdvGroupBoxResultLL, "AdvEditLongitudeLL", "Longitude",
                                            MargeKoordinate, 76, 53, 135);
    AdvGlowButtonLongtitudeLLOrientation = HemisphaerenknopfAufbauen(
        AdvGroupBoxResultLL, "AdvGlowButtonLongtitudeLLOrientation", "E", 218, 53, 29);
    ErgebnisfeldEinrichten(AdvEditLatitudeLL);
    ErgebnisfeldEinrichten(AdvEditLongitudeLL);
    // The two result buttons only show the hemisphere: no click, no focus.
    AdvGlowButtonLatitudeLLOrientation->setFocusPolicy(Qt::NoFocus);
    AdvGlowButtonLongtitudeLLOrientation->setFocusPolicy(Qt::NoFocus);

    // Position 1, earth model, distance units, course and distance, result;
    // within position 1: latitude, its button, longitude, its button.
    TabfolgeFestlegen(AdvPanelLatitudeLongitude, {AdvMaskEditLatitudeP1LL,
                              AdvGlowButtonLatitudeP1LL,
                              AdvMaskEditLongitudeP1LL,
                              AdvGlowButtonLongitudeP1LL,
                              AdvOfficeRadioButtonWGS84LL,
                              AdvOfficeRadioButtonSphericalLL,
                              AdvOfficeRadioButtonImperialLL,
                              AdvOfficeRadioButtonMetricLL,
                              AdvEditCourseLL,
                              AdvEditDistanceLL,
                              AdvEditLatitudeLL,
                              AdvEditLongitudeLL});

    connect(AdvMaskEditLatitudeP1LL, &TemplateEdit::keyReleased, this,
            &TFormBasis::AdvMaskEditLatitudeP1LLKeyUp);
    connect(AdvMaskEditLongitudeP1LL, &TemplateEdit::keyReleased, this,
            &TFormBasis::AdvMaskEditLongitudeP1LLKeyUp);
    // A change without a key (a paste by mouse) reads the field as a key release does.
    connect(AdvMaskEditLatitudeP1LL, &TemplateEdit::changedWithoutKey, this,
            &TFormBasis::AdvMaskEditLatitudeP1LLKeyUp);
    connect(AdvMaskEditLongitudeP1LL, &TemplateEdit::changedWithoutKey, this,
            &TFormBasis::AdvMaskEditLongitudeP1LLKeyUp);
    connect(AdvMaskEditLatitudeP1LL, &TemplateEdit::exited, this, &TFormBasis::AdvMaskEditLatitudeP1LLExit);
    connect(AdvMaskEditLongitudeP1LL, &TemplateEdit::exited, this, &TFormBasis::AdvMaskEditLongitudeP1LLExit);
    connect(AdvGlowButtonLatitudeP1LL, &QPushButton::clicked, this,
            &TFormBasis::AdvGlowButtonLatitudeP1LLClick);
    connect(AdvGlowButtonLongitudeP1LL, &QPushButton::clicked, this,
            &TFormBasis::AdvGlowButtonLongitudeP1LLClick);
    connect(AdvOfficeRadioButtonWGS84LL, &QRadioButton::clicked, this, &TFormBasis::EarthModelChangeLL);
    connect(AdvOfficeRadioButtonSphericalLL, &QRadioButton::clicked, this, &TFormBasis::EarthModelChangeLL);
    connect(AdvOfficeRadioButtonImperialLL, &QRadioButton::clicked, this,
            &TFormBasis::AdvOfficeRadioButtonLLClick);
    connect(AdvOfficeRadioButtonMetricLL, &QRadioButton::clicked, this,
            &TFormBasis::AdvOfficeRadioButtonLLClick);
    // Fires on every real change of the text, typed or written by the program.
    connect(AdvEditCourseLL, &QLineEdit::textChanged, this, &TFormBasis::AdvEditCourseLLChange);
    connect(AdvEditDistanceLL, &QLineEdit::textChanged, this, &TFormBasis::AdvEditDistanceLLChange);
}

// ---------------------------------------------------------------------------
// Handlers

void TFormBasis::AdvMaskEditLatitudeP1LLKeyUp() {
    DatenBerechnungAusgabeLL(KoordinatenfeldLesen(AdvMaskEditLatitudeP1LL, false, IniDaten.SprachID, LatitudeP1LL));
}

void TFormBasis::AdvMaskEditLongitudeP1LLKeyUp() {
    DatenBerechnungAusgabeLL(KoordinatenfeldLesen(AdvMaskEditLongitudeP1LL, true, IniDaten.SprachID, LongitudeP1LL));
}

void TFormBasis::AdvMaskEditLatitudeP1LLExit() {
    KoordinatenfeldVerlassen(AdvMaskEditLatitudeP1LL, false, LatitudeP1LL);
}

void TFormBasis::AdvMaskEditLongitudeP1LLExit() {
    KoordinatenfeldVerlassen(AdvMaskEditLongitudeP1LL, true, LongitudeP1LL);
}

void TFormBasis::AdvGlowButtonLatitudeP1LLClick() {
    HemisphaereWechseln(AdvGlowButtonLatitudeP1LL, false, LatitudeP1LL);
    DatenBerechnungAusgabeLL(QString());
}

void TFormBasis::AdvGlowButtonLongitudeP1LLClick() {
    HemisphaereWechseln(AdvGlowButtonLongitudeP1LL, true, LongitudeP1LL);
    DatenBerechnungAusgabeLL(QString());
}

void TFormBasis::EarthModelChangeLL() {
    DatenBerechnungAusgabeLL(QString());
}

// A text the user is still typing towards a number ("-", ".", "1e") counts
// as 0 and stays as typed; only a text that can never become a number is
// replaced by "0".
void TFormBasis::AdvEditCourseLLChange() {
    long double Wert = 0;
    const std::string Eingabe = Text(AdvEditCourseLL->text());
    if (ZahlLesen(Eingabe, Wert)) {
        KursLL = Wert;
    } else if (ZahlAnfang(Eingabe)) {
        KursLL = 0;
    } else {
        // Runs this handler again, which sets the course to 0.
        AdvEditCourseLL->setText(QStringLiteral("0"));
    }
    if (KursLL > 360) {
        // A course of exactly 360 stays; a negative one is used as typed.
        KursLL = KursEineUmdrehung(KursLL);
        AdvEditCourseLL->setText(Text(ZahlAllgemein(KursLL)));
    }
    DatenBerechnungAusgabeLL(QString());
}

void TFormBasis::AdvEditDistanceLLChange() {
    long double Wert = 0;
    const std::string Eingabe = Text(AdvEditDistanceLL->text());
    if (ZahlLesen(Eingabe, Wert)) {
        EntfernungLL = Wert;
    } else if (ZahlAnfang(Eingabe)) {
        EntfernungLL = 0;
    } else {
        AdvEditDistanceLL->setText(QStringLiteral("0"));
    }
    // The distance is held in nautical miles.
    if (!AdvOfficeRadioButtonImperialLL->isChecked()) {
        EntfernungLL = EntfernungLL / KilometerJeSeemeile;
    }
    DatenBerechnungAusgabeLL(QString());
}

// Rewrites the distance in the chosen unit. When the text changes, its change
// handler reads it back in the new unit and recomputes; the stored distance
// so takes the rounding to ten decimals of the unit shown. Nautical miles
// near the largest number overflow in kilometres: they are shown as the
// largest number of their sign, never as 0.
void TFormBasis::AdvOfficeRadioButtonLLClick() {
    const bool Imperial = AdvOfficeRadioButtonImperialLL->isChecked();
    EntfernungsbeschriftungSetzen(AdvEditDistanceLL, Imperial);
    ZugaenglichkeitSetzen();
    const long double Wert = Endlich(Imperial ? EntfernungLL : EntfernungLL * KilometerJeSeemeile);
    AdvEditDistanceLL->setText(Text(ZahlMuster(NachkommaFormat(10), Wert)));
}

// Feldmeldung is the range message of the field just read (empty when it
// is valid, or for any other change). While a position field holds an
// out-of-range value nothing is computed: the results stay zero and red and
// the field's message stays in the status line.
void TFormBasis::DatenBerechnungAusgabeLL(const QString& Feldmeldung) {
    const QString Meldung =
        Feldmeldung.isEmpty() ? UngueltigePosition({&LatitudeP1LL, &LongitudeP1LL}) : Feldmeldung;
    if (!Meldung.isEmpty()) {
        ErgebnisBreiteLL = 0;
        ErgebnisLaengeLL = 0;
        SchriftfarbeSetzen(AdvEditLatitudeLL, true);
        SchriftfarbeSetzen(AdvEditLongitudeLL, true);
        MeldungStatusZeile(Meldung);
        if (!Feldmeldung.isEmpty()) {
            Plattform::Signalton();
        }
    } else {
        if (AdvOfficeRadioButtonWGS84LL->isChecked()) {
            const TPosition Ziel =
                PositionWGS84(LatitudeP1LL.Winkel, LongitudeP1LL.Winkel, EntfernungLL, KursLL);
            ErgebnisBreiteLL = Anzeigbar(Ziel.Breite);
            ErgebnisLaengeLL = Anzeigbar(Ziel.Laenge);
        } else if (AdvOfficeRadioButtonSphericalLL->isChecked()) {
            const TPosition Ziel =
                PositionKugel(LatitudeP1LL.Winkel, LongitudeP1LL.Winkel, EntfernungLL, KursLL);
            ErgebnisBreiteLL = Anzeigbar(Ziel.Breite);
            ErgebnisLaengeLL = Anzeigbar(Ziel.Laenge);
        }
        SchriftfarbeSetzen(AdvEditLatitudeLL, false);
        SchriftfarbeSetzen(AdvEditLongitudeLL, false);
        MeldungStatusZeile(QString());
    }
    // A result of 0 (or within 1e-10 of it) counts as south or west.
    const TKoordinateFormatiert Breite = KoordinateFormatieren(Breitengrad, ErgebnisBreiteLL);
    const TKoordinateFormatiert Laenge = KoordinateFormatieren(Laengengrad, ErgebnisLaengeLL);
    AdvEditLatitudeLL->setText(Text(Breite.Text));
    AdvEditLongitudeLL->setText(Text(Laenge.Text));
    const QString Nord = Breite.NegativeHemisphaere ? QStringLiteral("S") : QStringLiteral("N");
    const QString Ost = Laenge.NegativeHemisphaere ? QStringLiteral("W") : QStringLiteral("E");
    // The names of the result fields end with the hemisphere shown beside
    // them; they change only when it does.
    const bool Gewechselt = AdvGlowButtonLatitudeLLOrientation->text() != Nord ||
                            AdvGlowButtonLongtitudeLLOrientation->text() != Ost;
    AdvGlowButtonLatitudeLLOrientation->setText(Nord);
    AdvGlowButtonLongtitudeLLOrientation->setText(Ost);
    if (Gewechselt) {
        ZugaenglichkeitSetzenLL();
    }
}
