// The METAR composer: turns a METAR record into the one-line report the
// editor shows and the parser (METARZerlegen.h) reads back. Pure functions of
// their arguments; no state.
#pragma once

#include "definitions/METARDaten.h"

#include <cstdint>
#include <string>

// Separator between the groups of a line: two blanks.
inline constexpr const char* METARTrenner = "  ";

// The composer's refusal (the field checks write the catalogue's "Error").
inline constexpr const char* METARVerweigert = "Error!";

// The line for a record, or "Error!" while one of ErrorObserved,
// ErrorWindDir, ErrorWindVarFrom, ErrorWindVarTo, ErrorWindSpeed or
// ErrorStrongWind is set (the other six flags do not stop it). Groups, joined
// by two blanks: station (ICAO, "_" in front up to 4 characters), time
// (DDHHMMZ), wind (direction or VRB, speed "#00", optional G and gusts "#00",
// KT), the sector (fffVttt) when it reaches 60 degrees or more to one side of
// the main direction, visibility "0000" unless the first cloud code is
// CAVOK, the cloud layers (code, base in hundreds of feet "000", type; a
// layer without a code writes nothing),
// temperature/dew point (M for minus), Qpppp in whole hectopascal or Appdd in
// hundredths of inches of mercury without separator (both rounded ties to
// even), the trend as stored, and the weather codes last. Speeds in knots,
// directions in degrees, visibility in metres, cloud bases in feet,
// temperatures in whole degrees Celsius, the pressure in hectopascal (kept
// finite by Endlich: NaN counts as 0). Uses the locale's decimal separator
// only to take it out again.
std::string METARStringErzeugen(const TMetarDaten& Daten);

// Whether a variable sector from Von to Bis (whole degrees) around the main
// direction Richtung (whole degrees) is wide enough to be reported: true when
// the sector reaches at least 60 degrees to one side, counting across north
// (240V300 around 270 is not reported, 200V300 around 270 is). Any values are
// accepted; none can overflow within +-GanzzahlGrenze.
bool WindVariationAusgeben(std::int64_t Richtung, std::int64_t Von, std::int64_t Bis);
