// The wind triangle of the dead-reckoning panel: true and indicated air speed,
// wind correction angle and heading, ground speed with the head- and
// cross-wind components, and flight time, all on the record TDRDaten in its
// metric internal units (km/h, metres, km, hours, whole degrees). Also the
// texts the panel shows for them and the rules by which a typed value enters
// the record. Nothing here touches a control; the shell writes the texts and
// the colours.
//
// Every routine takes any content of the record and any argument: values
// that are not numbers count as 0, infinities as the largest finite value,
// and no result or text is ever a NaN, an infinity, "nan" or "inf".
#pragma once

#include "definitions/KoppelnavigationDaten.h"

#include <cstdint>
#include <string>

// ------------------------------------------------------------ computations

// TAS (km/h) from IAS (km/h) and Altitude (m) by the rule of thumb of two per
// cent per 1000 ft: TASkt = IASkt + AltFt * (IASkt * 0.02) / 1000.
void TASBerechnen(TDRDaten& Daten);

// IAS (km/h) from TAS (km/h) and Altitude (m), the inverse of TASBerechnen.
void IASBerechnen(TDRDaten& Daten);

// WCA (degrees, signed, positive to the right) and Heading (degrees, [0, 360])
// from TrueCourse, WindDirection (whole degrees), WindSpeedLarge and TAS
// (km/h). With TAS <= 0 both are 0 and the result is true. False, with both
// 0, when the cross wind exceeds the TAS (the wind is too strong for the
// course).
bool WCABerechnen(TDRDaten& Daten);

// GS, HWC and XWC (km/h) from the same inputs. With TAS <= 0 or TrueCourse
// <= 0 all three are 0 and the result is true. False, with GS 0 and the two
// components still set, under the same condition as WCABerechnen. GS may be
// negative (a head wind stronger than the TAS).
bool GroundSpeedBerechnen(TDRDaten& Daten);

// FlightTime (hours) = Distance (km) / GS (km/h) when both are positive,
// otherwise 0.
void FlugzeitBerechnen(TDRDaten& Daten);

// ------------------------------------------------------------ texts

// A speed given in km/h, in knots when Imperial, rounded to two decimals in
// the general format (TAS, IAS, GS, HWC and XWC fields).
std::string DRGeschwindigkeitText(long double WertKmh, bool Imperial);

// An angle in degrees rounded to whole degrees in the pattern "000": 7 gives
// "007", -12 gives "-012", and anything that rounds to 0 gives "000".
std::string DRWinkelText(long double Grad);

// A flight time in hours as "hh:mm:ss", with "<days>T " in front from 24
// hours on ("1T 02:30:00" for 26.5). The time is rounded to whole seconds,
// ties to even; a half second within the binary error of the hour value
// (some 500 units of its last place, as 59.5 / 3600 has) counts as a tie
// rather than letting that error decide it; a full minute,
// hour or day carries. The days are written with all their decimal digits,
// however many. Zero, negative values and non-numbers give "00:00:00".
std::string FlugzeitText(long double Stunden);

// An altitude given in metres, in feet when Imperial, rounded to whole units
// and then written by ZahlFormatieren with Digits (-20 to 20; thousands
// separators included).
std::string AltitudeText(signed char Digits, bool Imperial, long double Meter);

// An indicated air speed given in km/h, in knots when Imperial, written by
// ZahlFormatieren with Digits (-20 to 20) without a rounding of its own.
std::string IASText(signed char Digits, bool Imperial, long double Kmh);

// ------------------------------------------------------------ input rules

// Each stores a value v typed into its field, in the panel's unit (Imperial
// or metric as the record says), in the record's internal units. A v that is
// not finite, or a conversion that overflows, leaves the record as it was,
// as a text that is not a number does.

// Large wind-speed field, v in knots or km/h: sets WindSpeedLarge (km/h) and
// WindSpeedSmall (m/s).
void WindLargeEintragen(TDRDaten& Daten, long double v);
// Small wind-speed field, v in ft/s or m/s: sets WindSpeedSmall (m/s) and
// WindSpeedLarge (km/h).
void WindSmallEintragen(TDRDaten& Daten, long double v);
// Altitude field, v in feet or metres: sets Altitude (m).
void AltitudeEintragen(TDRDaten& Daten, long double v);
// IAS field, v in knots or km/h: sets IAS (km/h).
void IASEintragen(TDRDaten& Daten, long double v);
// TAS field, v in knots or km/h: sets TAS (km/h).
void TASEintragen(TDRDaten& Daten, long double v);
// Distance field, v in nautical miles or km: sets Distance (km).
void DistanceEintragen(TDRDaten& Daten, long double v);

// A whole-degree field (wind direction, course): the decimal digits from the
// start of Text up to the first other character; no digits give 0. Values
// beyond the int32_t range stay at its maximum.
std::int32_t WinkelLesen(const std::string& Text);

// True for a wind direction or course in 1 to 360 degrees.
bool DRWinkelGueltig(std::int32_t Grad);

