// The output operations of the wind triangle (Koppelnavigation.h).
#include "shell/Koppelnavigation.h"

#include "calculation/Winddreieck.h"
#include "shell/Feldfarben.h"
#include "shell/Textumwandlung.h"

#include <QLineEdit>

// TASBerechnen takes Daten by reference and is run first, so the field shows the freshly computed
// Daten.TAS; the text is in knots or km/h as Daten.Imperial says.
void TASBerechnungAusgabe(QLineEdit* TAS, TDRDaten& Daten) {
    TASBerechnen(Daten);
    TAS->setText(Text(DRGeschwindigkeitText(Daten.TAS, Daten.Imperial)));
}

void IASBerechnungAusgabe(QLineEdit* IAS, TDRDaten& Daten) {
    IASBerechnen(Daten);
    IAS->setText(Text(DRGeschwindigkeitText(Daten.IAS, Daten.Imperial)));
}

// When WCABerechnen fails, both fields are coloured as errors, but their texts are still written
// from whatever the record then holds. The colour is reset on the next successful call, since
// SchriftfarbeSetzen gets the negated result each time.
bool WCABerechnungAusgabe(QLineEdit* WCA, QLineEdit* Heading, TDRDaten& Daten) {
    const bool Moeglich = WCABerechnen(Daten);
    SchriftfarbeSetzen(WCA, !Moeglich);
    SchriftfarbeSetzen(Heading, !Moeglich);
    WCA->setText(Text(DRWinkelText(Daten.WCA)));
    Heading->setText(Text(DRWinkelText(Daten.Heading)));
    return Moeglich;
}

// Only the ground-speed field takes the error colour. The head- and cross-wind fields keep theirs
// and are rewritten with the record's values whatever the result.
bool GroundSpeedBerechnungAusgabe(QLineEdit* GS, QLineEdit* HWC, QLineEdit* XWC, TDRDaten& Daten) {
    const bool Moeglich = GroundSpeedBerechnen(Daten);
    SchriftfarbeSetzen(GS, !Moeglich);
    GS->setText(Text(DRGeschwindigkeitText(Daten.GS, Daten.Imperial)));
    HWC->setText(Text(DRGeschwindigkeitText(Daten.HWC, Daten.Imperial)));
    XWC->setText(Text(DRGeschwindigkeitText(Daten.XWC, Daten.Imperial)));
    return Moeglich;
}

void FlugzeitBerechnungAusgabe(QLineEdit* Flugzeit, TDRDaten& Daten) {
    FlugzeitBerechnen(Daten);
    Flugzeit->setText(Text(FlugzeitText(Daten.FlightTime)));
}

// No computation here: the value passed in is only formatted, with Digits choosing the decimals.
void AltitudeAusgabe(QLineEdit* Feld, signed char Digits, bool Imperial, long double Meter) {
    Feld->setText(Text(AltitudeText(Digits, Imperial, Meter)));
}

void IASAusgabe(QLineEdit* Feld, signed char Digits, bool Imperial, long double Kmh) {
    Feld->setText(Text(IASText(Digits, Imperial, Kmh)));
}
