// "Course and Distance": the initial true course from position 1 to position 2
// and the distance between them, on the WGS84 ellipsoid or on the sphere, in
// nautical miles or kilometres. Every key release in a coordinate field (and
// a change without a key, a paste by mouse) and every click on a hemisphere
// or earth-model button recomputes; a unit button only shows the stored
// distance in its unit.

#include "shell/Quillon.h"

#include "calculation/Geodaesie.h"
#include "calculation/Koordinaten.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"
#include "shell/Feldfarben.h"
#include "shell/Plattform.h"
#include "shell/Textumwandlung.h"
#include "calculation/Winkel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// A number with exactly ten decimals in the locale's notation. A value that
// is not a finite number (no geodesic should ever give one) shows as 0.
QString ZehnNachkommastellen(long double Wert) {
    if (!std::isfinite(Wert)) {
        Wert = 0;
    }
    return Text(ZahlMuster(NachkommaFormat(10), ZahlRunden(Wert, -10)));
}

// A course with ten decimals. Courses lie in [0, 360), but one a hair west
// of north (359.99999999995 or more, as towards a point next to the pole)
// rounds to 360 at ten decimals: that is north, and shows as 0.
QString KursZehnNachkommastellen(long double Kurs) {
    const long double Gerundet = std::isfinite(Kurs) ? ZahlRunden(Kurs, -10) : 0.0L;
    return ZehnNachkommastellen(Gerundet >= 360.0L ? 0.0L : Gerundet);
}

// Antipodal points on the sphere lie half a great circle apart: 180 degrees
// of arc, 60 nautical miles each.
constexpr long double AntipodenEntfernungKugel = 180.0L * 60.0L;

} // namespace

// ---------------------------------------------------------------------------
// The panel

void TFormBasis::PanelCourseDistanceAufbauen() {
    QWidget* Panel = AdvPanelCourseDistance;

    AdvGroupBoxP1CD = PositionsgruppeAufbauen(Panel, "AdvGroupBoxP1CD", "Position 1", 75, 105, 274, 89);
    AdvMaskEditLatitudeP1CD =
        KoordinatenfeldAufbauen(AdvGroupBoxP1CD, "AdvMaskEditLatitudeP1CD", "Latitude", 76, 30, 135);
    AdvGlowButtonLatitudeP1CD =
        HemisphaerenknopfAufbauen(AdvGroupBoxP1CD, "AdvGlowButtonLatitudeP1CD", "N", 217, 30, 39);
    AdvMaskEditLongitudeP1CD =
        KoordinatenfeldAufbauen(AdvGroupBoxP1CD, "AdvMaskEditLongitudeP1CD", "Longitude", 76, 55, 135);
    AdvGlowButtonLongitudeP1CD =
        HemisphaerenknopfAufbauen(AdvGroupBoxP1CD, "AdvGlowButtonLongitudeP1CD", "E", 217, 55, 39);

    AdvGroupBoxP2CD = PositionsgruppeAufbauen(Panel, "AdvGroupBoxP2CD", "Position 2", 75, 202, 274, 89);
    AdvMaskEditLatitudeP2CD =
        KoordinatenfeldAufbauen(AdvGroupBoxP2CD, "AdvMaskEditLatitudeP2CD", "Latitude", 77, 29, 134);
    AdvGlowButtonLatitudeP2CD =
        HemisphaerenknopfAufbauen(AdvGroupBoxP2CD, "AdvGlowButtonLatitudeP2CD", "N", 217, 29, 39);
    AdvMaskEditLongitudeP2CD =
        KoordinatenfeldAufbauen(AdvGroupBoxP2CD, "AdvMaskEditLongitudeP2CD", "Longitude", 77, 55, 134);
    AdvGlowButtonLongitudeP2CD =
        HemisphaerenknopfAufbauen(AdvGroupBoxP2CD, "AdvGlowButtonLongitudeP2CD", "E", 217, 54, 39);

    HemisphaereBeimEinfuegenPruefen(AdvMaskEditLatitudeP1CD, AdvGlowButtonLatitudeP1CD, false);
    HemisphaereBeimEinfuegenPruefen(AdvMaskEditLongitudeP1CD, AdvGlowButtonLongitudeP1CD, true);
    HemisphaereBeimEinfuegenPruefen(AdvMaskEditLatitudeP2CD, AdvGlowButtonLatitudeP2CD, false);
    HemisphaereBeimEinfuegenPruefen(AdvMaskEditLongitudeP2CD, AdvGlowButtonLongitudeP2CD, true);

    AdvGroupBoxEarthModelCD =
        PositionsgruppeAufbauen(Panel, "AdvGroupBoxEarthModelCD", "Earth Model", 359, 105, 134, 91);
    AdvOfficeRadioButtonWGS84CD =
        AuswahlknopfAufbauen(AdvGroupBoxEarthModelCD, "AdvOfficeRadioButtonWGS84CD", "WGS84", 28);
    AdvOfficeRadioButtonSphericalCD =
        AuswahlknopfAufbauen(AdvGroupBoxEarthModelCD, "AdvOfficeRadioButtonSphericalCD", "Spherical", 52);
    AdvOfficeRadioButtonWGS84CD->setChecked(true);

    AdvGroupBoxDistanceUnitsCD =
        PositionsgruppeAufbauen(Panel, "AdvGroupBoxDistanceUnitsCD", "Distance Units", 503, 105, 127, 91);
    AdvOfficeRadioButtonImperialCD =
        AuswahlknopfAufbauen(AdvGroupBoxDistanceUnitsCD, "AdvOfficeRadioButtonImperialCD", "Imperial", 28);
    AdvOfficeRadioButtonMetricCD =
        AuswahlknopfAufbauen(AdvGroupBoxDistanceUnitsCD, "AdvOfficeRadioButtonMetricCD", "Metric", 52);
    AdvOfficeRadioButtonImperialCD->setChecked(true);

    AdvGroupBoxResultCD = PositionsgruppeAufbauen(Panel, "AdvGroupBoxResultCD", "Result", 359, 202, 271, 89);
    AdvEditCourseCD =
        ZahlenfeldAufbauen(AdvGroupBoxResultCD, "AdvEditCourseCD", "Course [°]", MargeZahl, 100, 29, 136);
    AdvEditDistanceCD = ZahlenfeldAufbauen(AdvGroupBoxResultCD, "AdvEditDistanceCD", "Distance [NM]",
                                           MargeZahl, 100, 55, 136);
    for (QLineEdit* Feld : {AdvEditCourseCD, AdvEditDistanceCD}) {
        // The start sequence puts the locale's separator in place of the comma.
        Feld->setText(QStringLiteral("0,0000000000"));
        ErgebnisfeldEinrichten(Feld);
    }

    // Position 1, position 2, earth model, distance units, result; within
    // each position: latitude, its button, longitude, its button.
    TabfolgeFestlegen(AdvPanelCourseDistance,
                      {AdvMaskEditLatitudeP1CD, AdvGlowButtonLatitudeP1CD, AdvMaskEditLongitudeP1CD,
                       AdvGlowButtonLongitudeP1CD, AdvMaskEditLatitudeP2CD, AdvGlowButtonLatitudeP2CD,
                       AdvMaskEditLongitudeP2CD, AdvGlowButtonLongitudeP2CD, AdvOfficeRadioButtonWGS84CD,
                       AdvOfficeRadioButtonSphericalCD, AdvOfficeRadioButtonImperialCD,
                       AdvOfficeRadioButtonMetricCD, AdvEditCourseCD, AdvEditDistanceCD});

    connect(AdvMaskEditLatitudeP1CD, &TemplateEdit::keyReleased, this,
            &TFormBasis::AdvMaskEditLatitudeP1CDKeyUp);
    connect(AdvMaskEditLongitudeP1CD, &TemplateEdit::keyReleased, this,
            &TFormBasis::AdvMaskEditLongitudeP1CDKeyUp);
    connect(AdvMaskEditLatitudeP2CD, &TemplateEdit::keyReleased, this,
            &TFormBasis::AdvMaskEditLatitudeP2CDKeyUp);
    connect(AdvMaskEditLongitudeP2CD, &TemplateEdit::keyReleased, this,
            &TFormBasis::AdvMaskEditLongitudeP2CDKeyUp);
    // A change without a key (a paste by mouse) reads the field as a key release does.
    connect(AdvMaskEditLatitudeP1CD, &TemplateEdit::changedWithoutKey, this,
            &TFormBasis::AdvMaskEditLatitudeP1CDKeyUp);
    connect(AdvMaskEditLongitudeP1CD, &TemplateEdit::changedWithoutKey, this,
            &TFormBasis::AdvMaskEditLongitudeP1CDKeyUp);
    connect(AdvMaskEditLatitudeP2CD, &TemplateEdit::changedWithoutKey, this,
            &TFormBasis::AdvMaskEditLatitudeP2CDKeyUp);
    connect(AdvMaskEditLongitudeP2CD, &TemplateEdit::changedWithoutKey, this,
            &TFormBasis::AdvMaskEditLongitudeP2CDKeyUp);
    connect(AdvMaskEditLatitudeP1CD, &TemplateEdit::exited, this, &TFormBasis::AdvMaskEditLatitudeP1CDExit);
    connect(AdvMaskEditLongitudeP1CD, &TemplateEdit::exited, this, &TFormBasis::AdvMaskEditLongitudeP1CDExit);
    connect(AdvMaskEditLatitudeP2CD, &TemplateEdit::exited, this, &TFormBasis::AdvMaskEditLatitudeP2CDExit);
    connect(AdvMaskEditLongitudeP2CD, &TemplateEdit::exited, this, &TFormBasis::AdvMaskEditLongitudeP2CDExit);
    connect(AdvGlowButtonLatitudeP1CD, &QPushButton::clicked, this,
            &TFormBasis::AdvGlowButtonLatitudeP1CDClick);
    connect(AdvGlowButtonLongitudeP1CD, &QPushButton::clicked, this,
            &TFormBasis::AdvGlowButtonLongitudeP1CDClick);
    connect(AdvGlowButtonLatitudeP2CD, &QPushButton::clicked, this,
            &TFormBasis::AdvGlowButtonLatitudeP2CDClick);
    connect(AdvGlowButtonLongitudeP2CD, &QPushButton::clicked, this,
            &TFormBasis::AdvGlowButtonLongitudeP2CDClick);
    // A click on the button already selected runs the handler as well.
    connect(AdvOfficeRadioButtonWGS84CD, &QRadioButton::clicked, this, &TFormBasis::EarthModelChangeCD);
    connect(AdvOfficeRadioButtonSphericalCD, &QRadioButton::clicked, this, &TFormBasis::EarthModelChangeCD);
    connect(AdvOfficeRadioButtonImperialCD, &QRadioButton::clicked, this,
            &TFormBasis::AdvOfficeRadioButtonCDClick);
    connect(AdvOfficeRadioButtonMetricCD, &QRadioButton::clicked, this,
            &TFormBasis::AdvOfficeRadioButtonCDClick);
}

// ---------------------------------------------------------------------------
// Handlers

void TFormBasis::AdvMaskEditLatitudeP1CDKeyUp() {
    DatenBerechnungAusgabeCD(KoordinatenfeldLesen(AdvMaskEditLatitudeP1CD, false, IniDaten.SprachID, LatitudeP1CD));
}

void TFormBasis::AdvMaskEditLongitudeP1CDKeyUp() {
    DatenBerechnungAusgabeCD(KoordinatenfeldLesen(AdvMaskEditLongitudeP1CD, true, IniDaten.SprachID, LongitudeP1CD));
}

void TFormBasis::AdvMaskEditLatitudeP2CDKeyUp() {
    DatenBerechnungAusgabeCD(KoordinatenfeldLesen(AdvMaskEditLatitudeP2CD, false, IniDaten.SprachID, LatitudeP2CD));
}

void TFormBasis::AdvMaskEditLongitudeP2CDKeyUp() {
    DatenBerechnungAusgabeCD(KoordinatenfeldLesen(AdvMaskEditLongitudeP2CD, true, IniDaten.SprachID, LongitudeP2CD));
}

void TFormBasis::AdvMaskEditLatitudeP1CDExit() {
    KoordinatenfeldVerlassen(AdvMaskEditLatitudeP1CD, false, LatitudeP1CD);
}

void TFormBasis::AdvMaskEditLongitudeP1CDExit() {
    KoordinatenfeldVerlassen(AdvMaskEditLongitudeP1CD, true, LongitudeP1CD);
}

void TFormBasis::AdvMaskEditLatitudeP2CDExit() {
    KoordinatenfeldVerlassen(AdvMaskEditLatitudeP2CD, false, LatitudeP2CD);
}

void TFormBasis::AdvMaskEditLongitudeP2CDExit() {
    KoordinatenfeldVerlassen(AdvMaskEditLongitudeP2CD, true, LongitudeP2CD);
}

void TFormBasis::AdvGlowButtonLatitudeP1CDClick() {
    HemisphaereWechseln(AdvGlowButtonLatitudeP1CD, false, LatitudeP1CD);
    DatenBerechnungAusgabeCD(QString());
}

void TFormBasis::AdvGlowButtonLongitudeP1CDClick() {
    HemisphaereWechseln(AdvGlowButtonLongitudeP1CD, true, LongitudeP1CD);
    DatenBerechnungAusgabeCD(QString());
}

void TFormBasis::AdvGlowButtonLatitudeP2CDClick() {
    HemisphaereWechseln(AdvGlowButtonLatitudeP2CD, false, LatitudeP2CD);
    DatenBerechnungAusgabeCD(QString());
}

void TFormBasis::AdvGlowButtonLongitudeP2CDClick() {
    HemisphaereWechseln(AdvGlowButtonLongitudeP2CD, true, LongitudeP2CD);
    DatenBerechnungAusgabeCD(QString());
}

void TFormBasis::EarthModelChangeCD() {
    DatenBerechnungAusgabeCD(QString());
}

// Shows the stored distance in the chosen unit; nothing is recomputed and the
// course stays as it is.
void TFormBasis::AdvOfficeRadioButtonCDClick() {
    const bool Imperial = AdvOfficeRadioButtonImperialCD->isChecked();
    EntfernungsbeschriftungSetzen(AdvEditDistanceCD, Imperial);
    ZugaenglichkeitSetzen();
    long double Wert = Imperial ? EntfernungCD : EntfernungCD * KilometerJeSeemeile;
    KilometerCD = !Imperial;
    if (!std::isfinite(Wert)) {
        Wert = 0;
    }
    AdvEditDistanceCD->setText(Text(ZahlMuster(NachkommaFormat(10), Wert)));
}

// Feldmeldung is the range message of the field just read (empty when it
// is valid, or when a button was clicked). While any position field holds an
// out-of-range value nothing is computed: the results stay zero and red and
// the field's message stays in the status line.
void TFormBasis::DatenBerechnungAusgabeCD(const QString& Feldmeldung) {
    const QString Meldung =
        Feldmeldung.isEmpty()
            ? UngueltigePosition({&LatitudeP1CD, &LongitudeP1CD, &LatitudeP2CD, &LongitudeP2CD})
            : Feldmeldung;
    bool Antipoden = false;
    if (!Meldung.isEmpty()) {
        EntfernungCD = 0;
        KursCD = 0;
        SchriftfarbeSetzen(AdvEditCourseCD, true);
        SchriftfarbeSetzen(AdvEditDistanceCD, true);
        MeldungStatusZeile(Meldung);
        if (!Feldmeldung.isEmpty()) {
            Plattform::Signalton();
        }
    } else {
        TEntfernungKurs Ergebnis;
        if (AdvOfficeRadioButtonSphericalCD->isChecked()) {
            Antipoden = !EntfernungKursKugel(LatitudeP1CD.Winkel, LongitudeP1CD.Winkel, LatitudeP2CD.Winkel,
                                             LongitudeP2CD.Winkel, Ergebnis);
            if (Antipoden) {
                // Every great circle through the two points has the same
                // length; only the course is undefined.
                Ergebnis.Entfernung = AntipodenEntfernungKugel;
                Ergebnis.Kurs = 0;
            }
        } else {
            Ergebnis = EntfernungKursWGS84(LatitudeP1CD.Winkel, LongitudeP1CD.Winkel, LatitudeP2CD.Winkel,
                                           LongitudeP2CD.Winkel);
        }
        EntfernungCD = Ergebnis.Entfernung;
        KursCD = Ergebnis.Kurs;
        SchriftfarbeSetzen(AdvEditCourseCD, false);
        SchriftfarbeSetzen(AdvEditDistanceCD, false);
        MeldungStatusZeile(QString());
    }
    AdvEditCourseCD->setText(Antipoden ? QString() : KursZehnNachkommastellen(KursCD));
    AdvEditDistanceCD->setText(
        ZehnNachkommastellen(KilometerCD ? EntfernungCD * KilometerJeSeemeile : EntfernungCD));

    // The box comes once per change into the antipodal state: the key that
    // dismisses it reaches the field again and must not raise it anew.
    const bool NeuAntipodal = Antipoden && !AntipodenCD;
    AntipodenCD = Antipoden;
    if (NeuAntipodal) {
        Plattform::Fehlerbox(this, Text(Fehlermeldung(IniDaten.SprachID, TMeldung::AntipodenKurs)));
    }
}
