// "Dead Reckoning": the wind triangle. The user types wind direction and
// speed, true course, altitude, indicated or true air speed and distance;
// every change recomputes wind correction angle, heading, ground speed, the
// wind components and the flight time. Values live in DRDaten in metric
// units; the fields show them in the chosen unit system.
//
// The whole panel is one linked group: a handler works only while no other
// field of the panel (nor a unit radio button) has the focus, unless the
// user changed its own field (a drop), and never while the program itself
// is writing into the panel.

#include "shell/Quillon.h"

#include "calculation/UmrechnungAusgabe.h"
#include "calculation/Winddreieck.h"
#include "calculation/Winkel.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"
#include "shell/Feldfarben.h"
#include "shell/Koppelnavigation.h"
#include "shell/Plattform.h"
#include "shell/Textumwandlung.h"
#include "shell/widgets/AttachedLabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <cmath>

namespace {

// Results written by the handlers carry two decimals.
constexpr signed char ZweiStellen = -2;

// ---- Layout (panel coordinates; the caption bar takes the top 30 pixels)
constexpr int Aussenrand = 8;
constexpr int ErsteFeldzeile = 26;
constexpr int Zeilenraster = 26;
constexpr int Feldhoehe = 20;
constexpr int Feldbreite = 130;
constexpr int Beschriftungsabstand = 92; // caption starts this far left of its field
constexpr int LinkeFelder = 112;         // within "Flight Data"
constexpr int RechteFelder = 392;
constexpr int EinheitenLinks = 560;

int Zeile(int Index) {
    return ErsteFeldzeile + Index * Zeilenraster;
}

// ---- The fields

enum class TEingabe { Ziffern, Frei, ZiffernUndBuchstaben };

// One text field of the panel, in tab order: its control, caption, input
// kind, typing limit, whether it is a result only, and its place.
struct TDRFeld {
    CharsetEdit* TFormBasis::*Feld;
    const char* Name;
    const char* Beschriftung; // imperial
    TEingabe Eingabe;
    int Laenge;
    bool NurErgebnis;
    int Spalte; // field's left edge within the group box
    int Zeilennummer;
};

const TDRFeld DRFelder[] = {
    {&TFormBasis::AdvEditDRWinddirection, "AdvEditDRWinddirection", "WD [°]", TEingabe::Ziffern, 3, false,
     LinkeFelder, 0},
    {&TFormBasis::AdvEditDRWindspeedSmall, "AdvEditDRWindspeedSmall", "WS [ft/s]", TEingabe::Frei, 6, false,
     LinkeFelder, 1},
    {&TFormBasis::AdvEditDRWindspeedLarge, "AdvEditDRWindspeedLarge", "WS [Kts]", TEingabe::Frei, 6, false,
     LinkeFelder, 2},
    {&TFormBasis::AdvEditDRBeaufort, "AdvEditDRBeaufort", "Bft", TEingabe::Ziffern, 5, true, LinkeFelder, 3},
    {&TFormBasis::AdvEditDRTrueCourse, "AdvEditDRTrueCourse", "TC [°]", TEingabe::Ziffern, 3, false, LinkeFelder,
     4},
    {&TFormBasis::AdvEditDRAltitude, "AdvEditDRAltitude", "Alt. [ft]", TEingabe::Ziffern, 5, false, LinkeFelder,
     5},
    {&TFormBasis::AdvEditDRIAS, "AdvEditDRIAS", "IAS [Kts]", TEingabe::Frei, 6, false, LinkeFelder, 6},
    {&TFormBasis::AdvEditDRDistance, "AdvEditDRDistance", "Dist. [NM]", TEingabe::Frei, 6, false, LinkeFelder, 7},
    {&TFormBasis::AdvEditDRWCA, "AdvEditDRWCA", "WCA [°]", TEingabe::Frei, 4, true, RechteFelder, 0},
    {&TFormBasis::AdvEditDRHeading, "AdvEditDRHeading", "HDG [°]", TEingabe::Ziffern, 3, true, RechteFelder, 1},
    {&TFormBasis::AdvEditDRTAS, "AdvEditDRTAS", "TAS [Kts]", TEingabe::Frei, 6, false, RechteFelder, 2},
    {&TFormBasis::AdvEditDRGS, "AdvEditDRGS", "GS [Kts]", TEingabe::Frei, 6, true, RechteFelder, 3},
    {&TFormBasis::AdvEditDRHWC, "AdvEditDRHWC", "HWC [Kts]", TEingabe::Frei, 5, true, RechteFelder, 4},
    {&TFormBasis::AdvEditDRXWC, "AdvEditDRXWC", "XWC [Kts]", TEingabe::Frei, 5, true, RechteFelder, 5},
    {&TFormBasis::AdvEditDRFlightTime, "AdvEditDRFlightTime", "Flight Time", TEingabe::ZiffernUndBuchstaben, 5,
     true, RechteFelder, 6},
};

// The captions that follow the unit system, in the order they are set.
struct TEinheitenbeschriftung {
    CharsetEdit* TFormBasis::*Feld;
    const char* Imperial;
    const char* Metrisch;
};

const TEinheitenbeschriftung Einheitenbeschriftungen[] = {
    {&TFormBasis::AdvEditDRWindspeedSmall, "WS [ft/s]", "WS [m/s]"},
    {&TFormBasis::AdvEditDRWindspeedLarge, "WS [Kts]", "WS [km/h]"},
    {&TFormBasis::AdvEditDRAltitude, "Alt. [ft]", "Alt. [m]"},
    {&TFormBasis::AdvEditDRIAS, "IAS [Kts]", "IAS [km/h]"},
    {&TFormBasis::AdvEditDRDistance, "Dist. [NM]", "Dist. [km]"},
    {&TFormBasis::AdvEditDRTAS, "TAS [Kts]", "TAS [km/h]"},
    {&TFormBasis::AdvEditDRGS, "GS [Kts]", "GS [km/h]"},
    {&TFormBasis::AdvEditDRHWC, "HWC [Kts]", "HWC [km/h]"},
    {&TFormBasis::AdvEditDRXWC, "XWC [Kts]", "XWC [km/h]"},
};

// ---- The handlers' rules

// The whole-degree fields: the record field they set, their message and
// whether an out-of-range value beeps.
struct TDRWinkelfeld {
    CharsetEdit* TFormBasis::*Feld;
    std::int32_t TDRDaten::*Wert;
    TMeldung Meldung;
    bool Signalton;
};

const TDRWinkelfeld Windrichtung{&TFormBasis::AdvEditDRWinddirection, &TDRDaten::WindDirection,
                                 TMeldung::Windrichtung, false};
const TDRWinkelfeld Kurs{&TFormBasis::AdvEditDRTrueCourse, &TDRDaten::TrueCourse, TMeldung::Kurs, true};

// What a new value of a number field changes after it is stored.
enum class TFolge { TASSchreiben, IASSchreiben, NurFlugzeit };

// The number fields: how a value typed in the panel's unit enters the
// record, and what follows.
struct TDRWertfeld {
    CharsetEdit* TFormBasis::*Feld;
    void (*Eintragen)(TDRDaten&, long double);
    TFolge Folge;
};

const TDRWertfeld Hoehe{&TFormBasis::AdvEditDRAltitude, AltitudeEintragen, TFolge::TASSchreiben};
const TDRWertfeld Fahrt{&TFormBasis::AdvEditDRIAS, IASEintragen, TFolge::TASSchreiben};
const TDRWertfeld WahreFahrt{&TFormBasis::AdvEditDRTAS, TASEintragen, TFolge::IASSchreiben};
const TDRWertfeld Strecke{&TFormBasis::AdvEditDRDistance, DistanceEintragen, TFolge::NurFlugzeit};

// The focus guard: true while a control of the panel other than Feld (the
// Beaufort field aside) has the focus, so only the field the user works in
// drives the update. The re-entry guard: true while the program writes into
// the panel. A change the user made in Feld itself always counts, focus or
// not: a text dropped onto the field while another one has the focus must
// not stand there unread beside results of the old value. QLineEdit marks
// such a change as modified; every write of the program (setText) clears
// the mark, so the focus guard still silences those.
bool Gesperrt(TFormBasis& Form, CharsetEdit* Feld) {
    if (Form.Gruppensperre.Gesperrt(&Form.DRDaten)) {
        return true;
    }
    if (Feld->isModified()) {
        return false;
    }
    for (const TDRFeld& Eintrag : DRFelder) {
        CharsetEdit* Anderes = Form.*Eintrag.Feld;
        if (Anderes != Feld && Anderes != Form.AdvEditDRBeaufort && Anderes->hasFocus()) {
            return true;
        }
    }
    return Form.AdvOfficeRadioButtonDRMetric->hasFocus() || Form.AdvOfficeRadioButtonDRImperial->hasFocus();
}

void Neuberechnen(TFormBasis& Form) {
    Form.WinkelGroundSpeedBerechnen();
    FlugzeitBerechnungAusgabe(Form.AdvEditDRFlightTime, Form.DRDaten);
}

void WinkelfeldGeaendert(TFormBasis& Form, const TDRWinkelfeld& Regel) {
    CharsetEdit* Feld = Form.*Regel.Feld;
    if (Gesperrt(Form, Feld)) {
        return;
    }
    const TGruppensperre::TSchreiben Schreiben(Form.Gruppensperre, &Form.DRDaten);
    const std::int32_t Wert = WinkelLesen(Text(Feld->text()));
    Form.DRDaten.*Regel.Wert = Wert;
    const bool Gueltig = DRWinkelGueltig(Wert);
    if (Gueltig) {
        SchriftfarbeSetzen(Feld, false);
        Form.MeldungStatusZeile(QString());
    }
    // An out-of-range value is still used by the computation.
    Neuberechnen(Form);
    if (!Gueltig) {
        SchriftfarbeSetzen(Feld, true);
        Form.MeldungStatusZeile(Text(Fehlermeldung(Form.IniDaten.SprachID, Regel.Meldung)));
        if (Regel.Signalton) {
            Plattform::Signalton();
        }
    }
}

// A text that is not a number keeps the record's value in force; the
// results are recomputed from the record all the same.
void WertfeldGeaendert(TFormBasis& Form, const TDRWertfeld& Regel) {
    CharsetEdit* Feld = Form.*Regel.Feld;
    if (Gesperrt(Form, Feld)) {
        return;
    }
    const TGruppensperre::TSchreiben Schreiben(Form.Gruppensperre, &Form.DRDaten);
    TDRDaten& Daten = Form.DRDaten;
    long double Wert = 0;
    if (ZahlLesenMitTausendern(Text(Feld->text()), Wert)) {
        Regel.Eintragen(Daten, Wert);
    }
    switch (Regel.Folge) {
    case TFolge::TASSchreiben:
        TASBerechnungAusgabe(Form.AdvEditDRTAS, Daten);
        Neuberechnen(Form);
        break;
    case TFolge::IASSchreiben:
        IASBerechnungAusgabe(Form.AdvEditDRIAS, Daten);
        Neuberechnen(Form);
        break;
    case TFolge::NurFlugzeit:
        // The wind triangle does not depend on the distance.
        FlugzeitBerechnungAusgabe(Form.AdvEditDRFlightTime, Daten);
        break;
    }
}

// The wind speed in both speed fields, from the record; Ausser is the field
// the user typed in, which keeps its text. The Beaufort field is left to the
// caller (a unit switch does not change it).
void WindSchreiben(TFormBasis& Form, CharsetEdit* Ausser) {
    const TDRDaten& Daten = Form.DRDaten;
    if (Ausser != Form.AdvEditDRWindspeedSmall) {
        Form.AdvEditDRWindspeedSmall->setText(Text(Daten.Imperial
                                                       ? AusgabeFeetPerSecond(ZweiStellen, Daten.WindSpeedSmall)
                                                       : AusgabeMeterPerSecond(ZweiStellen, Daten.WindSpeedSmall)));
    }
    if (Ausser != Form.AdvEditDRWindspeedLarge) {
        Form.AdvEditDRWindspeedLarge->setText(Text(Daten.Imperial
                                                       ? AusgabeKTS(ZweiStellen, Daten.WindSpeedSmall)
                                                       : AusgabeKMperHour(ZweiStellen, Daten.WindSpeedSmall)));
    }
}

void WindfeldGeaendert(TFormBasis& Form, CharsetEdit* Feld, void (*Eintragen)(TDRDaten&, long double)) {
    if (Gesperrt(Form, Feld)) {
        return;
    }
    const TGruppensperre::TSchreiben Schreiben(Form.Gruppensperre, &Form.DRDaten);
    long double Wert = 0;
    if (ZahlLesenMitTausendern(Text(Feld->text()), Wert)) {
        Eintragen(Form.DRDaten, Wert);
    }
    WindSchreiben(Form, Feld);
    Form.AdvEditDRBeaufort->setText(Text(AusgabeBeaufort(Form.DRDaten.WindSpeedSmall)));
    Neuberechnen(Form);
}

// The length outputs take metres: the record holds kilometres (and km/h for
// the wind components, which come out in knots or km/h by the same factors).
// Kilometres beyond a thousandth of the largest long double have no metres;
// they are written in their unit directly, so that a distance typed that
// large comes back as typed after a switch there and back, not as the
// largest number.
std::string StreckeText(bool Imperial, long double Kilometer) {
    const long double Meter = Kilometer * 1000.0L;
    if (std::isinf(Meter) && std::isfinite(Kilometer)) {
        return ZahlFormatieren(ZweiStellen, Imperial ? Kilometer / KilometerJeSeemeile : Kilometer);
    }
    return Imperial ? AusgabeNauticalMiles(ZweiStellen, Meter) : AusgabeKilometer(ZweiStellen, Meter);
}

} // namespace

// ---------------------------------------------------------------------------
// Building the panel

void TFormBasis::PanelDeadReckoningAufbauen() {
    QWidget* Panel = AdvPanelDeadReckoning;
    const int Oben = AdvPanelDeadReckoning->captionHeight() + Aussenrand;
    AdvGroupBoxDeadReckoningData = new QGroupBox(QStringLiteral("Flight Data"), Panel);
    AdvGroupBoxDeadReckoningData->setObjectName(QStringLiteral("AdvGroupBoxDeadReckoningData"));
    AdvGroupBoxDeadReckoningData->setGeometry(Aussenrand, Oben, Panel->width() - 2 * Aussenrand,
                                              Zeile(7) + Feldhoehe + Aussenrand + 4);

    std::vector<QWidget*> Folge;
    for (const TDRFeld& Eintrag : DRFelder) {
        auto* Feld = new CharsetEdit(AdvGroupBoxDeadReckoningData);
        Feld->setObjectName(QString::fromLatin1(Eintrag.Name));
        Feld->setGeometry(Eintrag.Spalte, Zeile(Eintrag.Zeilennummer), Feldbreite, Feldhoehe);
        Feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        switch (Eintrag.Eingabe) {
        case TEingabe::Ziffern:
            Feld->setValidCharacters(QStringLiteral("0123456789"));
            break;
        case TEingabe::ZiffernUndBuchstaben:
            Feld->setValidCharacters(QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
            break;
        case TEingabe::Frei:
            break;
        }
        Feld->setTypingLimit(Eintrag.Laenge);
        // A number the panel writes with thousands separators ("10,000" ft)
        // stays editable: its separators do not count against the limit.
        Feld->setUncountedCharacters(Text(Zahlenformat.Tausendertrenner));
        if (Eintrag.NurErgebnis) {
            ErgebnisfeldEinrichten(Feld);
        }
        attachLabel(Feld, QString::fromUtf8(Eintrag.Beschriftung), Beschriftungsabstand);
        this->*Eintrag.Feld = Feld;
        Folge.push_back(Feld);
    }

    AdvGroupBoxDROptionsUnits = new QGroupBox(QStringLiteral("Units"), AdvGroupBoxDeadReckoningData);
    AdvGroupBoxDROptionsUnits->setObjectName(QStringLiteral("AdvGroupBoxDROptionsUnits"));
    AdvGroupBoxDROptionsUnits->setGeometry(EinheitenLinks, Zeile(0) - 6, 120, 76);
    // Qt names a box within a box after the outer one ("Flight Data").
    AdvGroupBoxDROptionsUnits->setAccessibleName(AdvGroupBoxDROptionsUnits->title());
    AdvOfficeRadioButtonDRMetric = new QRadioButton(QStringLiteral("Metric"), AdvGroupBoxDROptionsUnits);
    AdvOfficeRadioButtonDRMetric->setObjectName(QStringLiteral("AdvOfficeRadioButtonDRMetric"));
    AdvOfficeRadioButtonDRMetric->setGeometry(12, 22, 100, 20);
    AdvOfficeRadioButtonDRImperial = new QRadioButton(QStringLiteral("Imperial"), AdvGroupBoxDROptionsUnits);
    AdvOfficeRadioButtonDRImperial->setObjectName(QStringLiteral("AdvOfficeRadioButtonDRImperial"));
    AdvOfficeRadioButtonDRImperial->setGeometry(12, 46, 100, 20);
    AdvOfficeRadioButtonDRImperial->setChecked(true);
    Folge.push_back(AdvOfficeRadioButtonDRMetric);
    Folge.push_back(AdvOfficeRadioButtonDRImperial);
    Tabfolgen[AdvPanelDeadReckoning] = Folge;

    const std::pair<CharsetEdit*, void (TFormBasis::*)()> Aenderungen[] = {
        {AdvEditDRWinddirection, &TFormBasis::AdvEditDRWinddirectionChange},
        {AdvEditDRWindspeedSmall, &TFormBasis::AdvEditDRWindspeedSmallChange},
        {AdvEditDRWindspeedLarge, &TFormBasis::AdvEditDRWindspeedLargeChange},
        {AdvEditDRTrueCourse, &TFormBasis::AdvEditDRTrueCourseChange},
        {AdvEditDRAltitude, &TFormBasis::AdvEditDRAltitudeChange},
        {AdvEditDRIAS, &TFormBasis::AdvEditDRIASChange},
        {AdvEditDRDistance, &TFormBasis::AdvEditDRDistanceChange},
        {AdvEditDRTAS, &TFormBasis::AdvEditDRTASChange},
    };
    for (const auto& [Feld, Handler] : Aenderungen) {
        connect(Feld, &QLineEdit::textChanged, this, Handler);
    }
    // A click on the button already checked runs the handler as well.
    connect(AdvOfficeRadioButtonDRMetric, &QRadioButton::clicked, this,
            &TFormBasis::AdvOfficeRadioButtonDRUnitClick);
    connect(AdvOfficeRadioButtonDRImperial, &QRadioButton::clicked, this,
            &TFormBasis::AdvOfficeRadioButtonDRUnitClick);
}

// ---------------------------------------------------------------------------
// Handlers

void TFormBasis::AdvEditDRWinddirectionChange() {
    WinkelfeldGeaendert(*this, Windrichtung);
}

void TFormBasis::AdvEditDRTrueCourseChange() {
    WinkelfeldGeaendert(*this, Kurs);
}

void TFormBasis::AdvEditDRWindspeedLargeChange() {
    WindfeldGeaendert(*this, AdvEditDRWindspeedLarge, WindLargeEintragen);
}

void TFormBasis::AdvEditDRWindspeedSmallChange() {
    WindfeldGeaendert(*this, AdvEditDRWindspeedSmall, WindSmallEintragen);
}

void TFormBasis::AdvEditDRAltitudeChange() {
    WertfeldGeaendert(*this, Hoehe);
}

void TFormBasis::AdvEditDRIASChange() {
    WertfeldGeaendert(*this, Fahrt);
}

void TFormBasis::AdvEditDRTASChange() {
    WertfeldGeaendert(*this, WahreFahrt);
}

void TFormBasis::AdvEditDRDistanceChange() {
    WertfeldGeaendert(*this, Strecke);
}

// Rewrites every field in the chosen unit system from the record; the
// record itself keeps its metric values, so switching back and forth does
// not drift.
void TFormBasis::AdvOfficeRadioButtonDRUnitClick() {
    const TGruppensperre::TSchreiben Schreiben(Gruppensperre, &DRDaten);
    DRDaten.Imperial = AdvOfficeRadioButtonDRImperial->isChecked();
    EinheitenSetzenKoppelNavigation();
    WindSchreiben(*this, nullptr);
    AdvEditDRDistance->setText(Text(StreckeText(DRDaten.Imperial, DRDaten.Distance)));
    AdvEditDRHWC->setText(Text(StreckeText(DRDaten.Imperial, DRDaten.HWC)));
    AdvEditDRXWC->setText(Text(StreckeText(DRDaten.Imperial, DRDaten.XWC)));
    AltitudeAusgabe(AdvEditDRAltitude, 0, DRDaten.Imperial, DRDaten.Altitude);
    IASAusgabe(AdvEditDRIAS, ZweiStellen, DRDaten.Imperial, DRDaten.IAS);
    TASBerechnungAusgabe(AdvEditDRTAS, DRDaten);
    Neuberechnen(*this);
}

void TFormBasis::EinheitenSetzenKoppelNavigation() {
    const bool Imperial = AdvOfficeRadioButtonDRImperial->isChecked();
    bool Umbenannt = false;
    for (const TEinheitenbeschriftung& Eintrag : Einheitenbeschriftungen) {
        QWidget* Feld = this->*Eintrag.Feld;
        if (QLabel* Label = attachedLabel(Feld)) {
            const QString Beschriftung = QString::fromUtf8(Imperial ? Eintrag.Imperial : Eintrag.Metrisch);
            Umbenannt = Umbenannt || Label->text() != Beschriftung;
            Label->setText(Beschriftung);
            placeAttachedLabel(Feld, Label, Beschriftungsabstand);
        }
    }
    // The accessible names are made from the captions: captions as they
    // were (the panel filled in the unit it shows) leave them as they are.
    if (Umbenannt) {
        ZugaenglichkeitSetzen();
    }
}

void TFormBasis::WinkelGroundSpeedBerechnen() {
    const bool WinkelMoeglich = WCABerechnungAusgabe(AdvEditDRWCA, AdvEditDRHeading, DRDaten);
    // Runs whatever the angle computation gave: the components are shown
    // even for an impossible triangle.
    const bool FahrtMoeglich = GroundSpeedBerechnungAusgabe(AdvEditDRGS, AdvEditDRHWC, AdvEditDRXWC, DRDaten);
    MeldungStatusZeile(WinkelMoeglich && FahrtMoeglich
                           ? QString()
                           : Text(Fehlermeldung(IniDaten.SprachID, TMeldung::WindZuStark)));
}

// Fills the panel from the record as it is (right after the reset: the
// defaults), without unit conversion.
void TFormBasis::DRDatenEintragen() {
    AdvOfficeRadioButtonDRImperial->setChecked(DRDaten.Imperial);
    AdvOfficeRadioButtonDRMetric->setChecked(!DRDaten.Imperial);
    AdvEditDRWinddirection->setText(Text(DRWinkelText(DRDaten.WindDirection)));
    AdvEditDRWindspeedSmall->setText(Text(ZahlAllgemein(DRDaten.WindSpeedSmall)));
    AdvEditDRWindspeedLarge->setText(Text(ZahlAllgemein(DRDaten.WindSpeedLarge)));
    AdvEditDRBeaufort->setText(QString::number(DRDaten.Beaufort));
    AdvEditDRTrueCourse->setText(Text(DRWinkelText(DRDaten.TrueCourse)));
    AdvEditDRAltitude->setText(Text(ZahlAllgemein(DRDaten.Altitude)));
    AdvEditDRIAS->setText(Text(ZahlAllgemein(DRDaten.IAS)));
    AdvEditDRDistance->setText(Text(ZahlAllgemein(DRDaten.Distance)));
    AdvEditDRWCA->setText(Text(DRWinkelText(DRDaten.WCA)));
    AdvEditDRHeading->setText(Text(DRWinkelText(DRDaten.Heading)));
    AdvEditDRTAS->setText(Text(ZahlAllgemein(DRDaten.TAS)));
    AdvEditDRGS->setText(Text(ZahlAllgemein(DRDaten.GS)));
    AdvEditDRFlightTime->setText(Text(FlugzeitText(DRDaten.FlightTime)));
    EinheitenSetzenKoppelNavigation();
}
