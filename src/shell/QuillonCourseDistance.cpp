// "Course and Distance": the initial true course from position 1 to position 2
// and the distance between them, on the WGS84 ellipsoid or on the sphere, in
// nautical miles or kilometres. Every key release in a coordinate field and
// every click on a hemisphere or earth-model button recomputes.
//
// The building blocks and the coordinate field behaviour shared with the
// "Latitude and Longitude" panel live here as well.

#include "shell/Quillon.h"

#include "calculation/Geodaesie.h"
#include "calculation/Koordinaten.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"
#include "shell/Feldfarben.h"
#include "shell/Plattform.h"
#include "shell/widgets/AttachedLabel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// Label margins: coordinate fields and the course, distance and result fields.
constexpr int MargeKoordinate = 60;
constexpr int MargeZahl = 85;

// Kilometres per nautical mile.
constexpr long double KilometerJeSeemeile = 1.852L;

QString Text(const std::string& Utf8) {
    return QString::fromStdString(Utf8);
}

// A number with exactly ten decimals in the locale's notation. A value that
// is not a finite number (no geodesic should ever give one) shows as 0.
QString ZehnNachkommastellen(long double Wert) {
    if (!std::isfinite(Wert)) {
        Wert = 0;
    }
    return Text(ZahlMuster(NachkommaFormat(10), ZahlRunden(Wert, -10)));
}

// The texts inside a group box keep the normal colours: the box itself
// carries the caption colour, which its children would otherwise inherit.
void NormaleTextfarben(QWidget* Steuerelement) {
    const QPalette Anwendung = QApplication::palette();
    QPalette Farben = Steuerelement->palette();
    for (const auto Gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        Farben.setColor(Gruppe, QPalette::WindowText, Anwendung.color(Gruppe, QPalette::WindowText));
        Farben.setColor(Gruppe, QPalette::Text, Anwendung.color(Gruppe, QPalette::Text));
    }
    Steuerelement->setPalette(Farben);
}

QLabel* Beschriften(QWidget* Feld, const char* Beschriftung, int Marge) {
    QLabel* Label = attachLabel(Feld, QString::fromUtf8(Beschriftung), Marge);
    NormaleTextfarben(Label);
    return Label;
}

// The distance label follows the unit.
void EntfernungsbeschriftungSetzen(QLineEdit* Feld, bool Imperial) {
    if (QLabel* Label = attachedLabel(Feld)) {
        Label->setText(Imperial ? QStringLiteral("Distance [NM]") : QStringLiteral("Distance [km]"));
        placeAttachedLabel(Feld, Label, MargeZahl);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Building blocks of both position panels

QGroupBox* TFormBasis::PositionsgruppeAufbauen(QWidget* Panel, const char* Name, const char* Titel, int Links,
                                               int Oben, int Breite, int Hoehe) {
    auto* Gruppe = new QGroupBox(QString::fromUtf8(Titel), Panel);
    Gruppe->setObjectName(QString::fromLatin1(Name));
    Gruppe->setGeometry(Links, Oben, Breite, Hoehe);

    // Every text of the panel is bold; the caption takes the hot-light colour.
    QFont Schrift = Gruppe->font();
    Schrift.setBold(true);
    Gruppe->setFont(Schrift);
    QPalette Farben = Gruppe->palette();
    const QColor Hervorgehoben = QApplication::palette().color(QPalette::Link);
    for (const auto Farbgruppe : {QPalette::Active, QPalette::Inactive}) {
        Farben.setColor(Farbgruppe, QPalette::WindowText, Hervorgehoben);
        Farben.setColor(Farbgruppe, QPalette::Text, Hervorgehoben);
    }
    Gruppe->setPalette(Farben);
    return Gruppe;
}

TemplateEdit* TFormBasis::KoordinatenfeldAufbauen(QGroupBox* Gruppe, const char* Name,
                                                  const char* Beschriftung, int Links, int Oben, int Breite) {
    auto* Feld = new TemplateEdit(Gruppe);
    Feld->setObjectName(QString::fromLatin1(Name));
    Feld->setGeometry(Links, Oben, Breite, 19);
    Feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NormaleTextfarben(Feld);
    SchriftfarbeSetzen(Feld, false);
    Beschriften(Feld, Beschriftung, MargeKoordinate);
    return Feld;
}

QPushButton* TFormBasis::HemisphaerenknopfAufbauen(QGroupBox* Gruppe, const char* Name,
                                                   const char* Beschriftung, int Links, int Oben,
                                                   int Breite) {
    auto* Knopf = new QPushButton(QString::fromLatin1(Beschriftung), Gruppe);
    Knopf->setObjectName(QString::fromLatin1(Name));
    Knopf->setGeometry(Links, Oben, Breite, 19);
    Knopf->setAutoDefault(false);
    NormaleTextfarben(Knopf);
    return Knopf;
}

QRadioButton* TFormBasis::AuswahlknopfAufbauen(QGroupBox* Gruppe, const char* Name, const char* Beschriftung,
                                               int Oben) {
    // The two buttons of a group box exclude each other (same parent).
    auto* Knopf = new QRadioButton(QString::fromLatin1(Beschriftung), Gruppe);
    Knopf->setObjectName(QString::fromLatin1(Name));
    Knopf->setGeometry(15, Oben, 93, 20);
    NormaleTextfarben(Knopf);
    return Knopf;
}

QLineEdit* TFormBasis::ZahlenfeldAufbauen(QGroupBox* Gruppe, const char* Name, const char* Beschriftung,
                                          int Marge, int Links, int Oben, int Breite) {
    auto* Feld = new QLineEdit(Gruppe);
    Feld->setObjectName(QString::fromLatin1(Name));
    Feld->setGeometry(Links, Oben, Breite, 19);
    Feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NormaleTextfarben(Feld);
    SchriftfarbeSetzen(Feld, false);
    Beschriften(Feld, Beschriftung, Marge);
    return Feld;
}

// ---------------------------------------------------------------------------
// Coordinate field behaviour of both position panels

QString TFormBasis::KoordinatenfeldLesen(TemplateEdit* Feld, bool Laengenfeld, TKoordinatenfeld& Zustand) {
    const TKoordinateGelesen Gelesen = KoordinateLesen(Laengenfeld ? Laengengrad : Breitengrad,
                                                       Feld->templateText().toStdString(), IniDaten.SprachID);
    // The angle is kept also when it is out of range: a hemisphere or
    // earth-model click later computes with it.
    Zustand.Winkel = Gelesen.Winkel;
    Zustand.Gueltig = Gelesen.Gueltig;
    SchriftfarbeSetzen(Feld, !Gelesen.Gueltig);
    if (!Zustand.NordOderOst) {
        Zustand.Winkel = -Zustand.Winkel;
    }
    return Text(Gelesen.Meldung);
}

void TFormBasis::KoordinatenfeldVerlassen(TemplateEdit* Feld, bool Laengenfeld,
                                          const TKoordinatenfeld& Zustand) {
    // Fills in the empty positions; the value itself is not read again.
    Feld->setTemplateText(Text(KoordinateNormalisieren(Laengenfeld ? Laengengrad : Breitengrad,
                                                       Feld->templateText().toStdString())));
    SchriftfarbeSetzen(Feld, !Zustand.Gueltig);
}

void TFormBasis::HemisphaereWechseln(QPushButton* Knopf, bool Laengenfeld, TKoordinatenfeld& Zustand) {
    if (Laengenfeld) {
        Knopf->setText(Knopf->text() == QStringLiteral("E") ? QStringLiteral("W") : QStringLiteral("E"));
    } else {
        Knopf->setText(Knopf->text() == QStringLiteral("N") ? QStringLiteral("S") : QStringLiteral("N"));
    }
    Zustand.NordOderOst = !Zustand.NordOderOst;
    Zustand.Winkel = -Zustand.Winkel;
}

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

    // Within each position: latitude, its button, longitude, its button.
    setTabOrder(AdvMaskEditLatitudeP1CD, AdvGlowButtonLatitudeP1CD);
    setTabOrder(AdvGlowButtonLatitudeP1CD, AdvMaskEditLongitudeP1CD);
    setTabOrder(AdvMaskEditLongitudeP1CD, AdvGlowButtonLongitudeP1CD);
    setTabOrder(AdvMaskEditLatitudeP2CD, AdvGlowButtonLatitudeP2CD);
    setTabOrder(AdvGlowButtonLatitudeP2CD, AdvMaskEditLongitudeP2CD);
    setTabOrder(AdvMaskEditLongitudeP2CD, AdvGlowButtonLongitudeP2CD);

    connect(AdvMaskEditLatitudeP1CD, &TemplateEdit::keyReleased, this,
            &TFormBasis::AdvMaskEditLatitudeP1CDKeyUp);
    connect(AdvMaskEditLongitudeP1CD, &TemplateEdit::keyReleased, this,
            &TFormBasis::AdvMaskEditLongitudeP1CDKeyUp);
    connect(AdvMaskEditLatitudeP2CD, &TemplateEdit::keyReleased, this,
            &TFormBasis::AdvMaskEditLatitudeP2CDKeyUp);
    connect(AdvMaskEditLongitudeP2CD, &TemplateEdit::keyReleased, this,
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
    DatenBerechnungAusgabeCD(KoordinatenfeldLesen(AdvMaskEditLatitudeP1CD, false, LatitudeP1CD));
}

void TFormBasis::AdvMaskEditLongitudeP1CDKeyUp() {
    DatenBerechnungAusgabeCD(KoordinatenfeldLesen(AdvMaskEditLongitudeP1CD, true, LongitudeP1CD));
}

void TFormBasis::AdvMaskEditLatitudeP2CDKeyUp() {
    DatenBerechnungAusgabeCD(KoordinatenfeldLesen(AdvMaskEditLatitudeP2CD, false, LatitudeP2CD));
}

void TFormBasis::AdvMaskEditLongitudeP2CDKeyUp() {
    DatenBerechnungAusgabeCD(KoordinatenfeldLesen(AdvMaskEditLongitudeP2CD, true, LongitudeP2CD));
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

// A hemisphere click neither reads the field nor looks at its valid flag: an
// out-of-range value is computed with as it stands.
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
    long double Wert = Imperial ? EntfernungCD : EntfernungCD * KilometerJeSeemeile;
    KilometerCD = !Imperial;
    if (!std::isfinite(Wert)) {
        Wert = 0;
    }
    AdvEditDistanceCD->setText(Text(ZahlMuster(NachkommaFormat(10), Wert)));
}

void TFormBasis::DatenBerechnungAusgabeCD(const QString& Fehlermeldung) {
    if (!Fehlermeldung.isEmpty()) {
        EntfernungCD = 0;
        KursCD = 0;
        SchriftfarbeSetzen(AdvEditCourseCD, true);
        SchriftfarbeSetzen(AdvEditDistanceCD, true);
        MeldungStatusZeile(Fehlermeldung);
        Plattform::Signalton();
    } else {
        if (AdvOfficeRadioButtonWGS84CD->isChecked()) {
            const TEntfernungKurs Ergebnis = EntfernungKursWGS84(LatitudeP1CD.Winkel, LongitudeP1CD.Winkel,
                                                                 LatitudeP2CD.Winkel, LongitudeP2CD.Winkel);
            EntfernungCD = Ergebnis.Entfernung;
            KursCD = Ergebnis.Kurs;
        } else if (AdvOfficeRadioButtonSphericalCD->isChecked()) {
            TEntfernungKurs Ergebnis;
            if (EntfernungKursKugel(LatitudeP1CD.Winkel, LongitudeP1CD.Winkel, LatitudeP2CD.Winkel,
                                    LongitudeP2CD.Winkel, Ergebnis)) {
                EntfernungCD = Ergebnis.Entfernung;
                KursCD = Ergebnis.Kurs;
            } else {
                // Antipodal points: the course is undefined; the previous
                // results stay.
                Plattform::Fehlerbox(this, Text(Fehlermeldungen[IniDaten.SprachID][40]));
            }
        }
        SchriftfarbeSetzen(AdvEditCourseCD, false);
        SchriftfarbeSetzen(AdvEditDistanceCD, false);
        MeldungStatusZeile(QString());
    }
    AdvEditCourseCD->setText(ZehnNachkommastellen(KursCD));
    AdvEditDistanceCD->setText(
        ZehnNachkommastellen(KilometerCD ? EntfernungCD * KilometerJeSeemeile : EntfernungCD));
}
