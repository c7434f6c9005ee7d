// The output operations of the wind triangle: each runs its computation on
// the dead-reckoning record and writes the result text (and, where a result
// can be impossible, the font colour) into the given fields. The texts come
// from the core (Winddreieck.h); these routines only touch the fields.
#pragma once

#include "definitions/KoppelnavigationDaten.h"

class QLineEdit;

// True air speed from IAS and altitude, written in the panel's speed unit.
void TASBerechnungAusgabe(QLineEdit* TAS, TDRDaten& Daten);
// Indicated air speed from TAS and altitude, written in the panel's speed unit.
void IASBerechnungAusgabe(QLineEdit* IAS, TDRDaten& Daten);
// Wind correction angle and heading; both fields red when the wind is too
// strong for the course. Returns the computation's result.
bool WCABerechnungAusgabe(QLineEdit* WCA, QLineEdit* Heading, TDRDaten& Daten);
// Ground speed and the head- and cross-wind components; the ground-speed
// field red when the wind is too strong. Returns the computation's result.
bool GroundSpeedBerechnungAusgabe(QLineEdit* GS, QLineEdit* HWC, QLineEdit* XWC, TDRDaten& Daten);
// The flight time of the distance at the ground speed.
void FlugzeitBerechnungAusgabe(QLineEdit* Flugzeit, TDRDaten& Daten);
// A given altitude (metres) or speed (km/h) in the panel's unit, with Digits
// as a decimal exponent (0 whole numbers, -2 two decimals).
void AltitudeAusgabe(QLineEdit* Feld, signed char Digits, bool Imperial, long double Meter);
void IASAusgabe(QLineEdit* Feld, signed char Digits, bool Imperial, long double Kmh);
