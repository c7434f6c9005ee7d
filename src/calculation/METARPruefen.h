// The checks of the METAR editor's fields: which values are sensible, how a
// field text is normalised (three-digit fill, large angles wrapped, empty
// values filled), which error flag of the record a failure sets and which
// catalogue message it shows. Pure functions: they touch no control.
//
// Two levels:
//  - the single checks (BeobachtungstagPruefen ... WolkenbasisPruefen) answer
//    valid or not; those that take the text by non-const reference may
//    rewrite it (normalise in place);
//  - METARFeldAendern and METARFeldVerlassen run the checks of one field the
//    way the editor's change and exit handlers need them, so that the editor
//    can hold one table row per field (edit, TMetarFeld) and one routine that
//    applies the result:
//
//      auto Pruefung = METARFeldAendern(METARDaten, TMetarFeld::WindSpeed, Edit->text(), SprachID);
//      METARDaten = Pruefung.Daten;
//      if (Pruefung.Gueltig) { normal colour; clear the status line; compose the line; }
//      else { red; "Error" (TMeldung::METARFehler) into the result field; status line :=
//      Pruefung.Meldungstext; }
//
//    After a valid change of one of the three wind-direction fields, the
//    other two get the normal colour unless their own flag (ErrorWindDir,
//    ErrorWindVarFrom, ErrorWindVarTo) is set; in the error state only the
//    edited field turns red.
#pragma once

#include "definitions/METARDaten.h"
#include "definitions/TextDefinitionen.h"

#include <cstdint>
#include <string>

// Observation day: the read of the trimmed characters 1-2 of Observed
// ("DD HH:MM (UTC)") lies from 1 to 31. A failed reading counts with its
// value, so an empty day (0) is invalid.
bool BeobachtungstagPruefen(const std::string& Observed);

// Observation time: hour (characters 4-5) from 0 to 23 and minute (7-8) from
// 0 to 59, each the read of its trimmed characters; empty positions read as 0
// and pass.
bool BeobachtungszeitPruefen(const std::string& Observed);

// Main wind direction in degrees, in place. The text is trimmed; empty becomes
// "360" (valid); 0 becomes "000" (valid); 1 to 360 is written with three
// digits (valid); above 360 it is wrapped into 1 to 360 and written with
// three digits but reported invalid (400 gives "040"); a text that is not a
// whole number, or a negative one, stays trimmed and is invalid.
bool WindrichtungPruefen(std::string& Richtung);

// A bound of the variable sector in degrees, in place. Trimmed; empty is
// valid (no bound); 0 becomes empty and is invalid; 1 to 360 is written with
// three digits (valid); above 360 it is wrapped and written with three
// digits but invalid; not a whole number, or negative: invalid.
bool WindVariationPruefen(std::string& Grenze);

// Whether the main direction lies in the sector from Von to Bis (all in
// degrees, the texts trimmed and read). Valid when any of the three is empty;
// a sector whose first bound is greater than its second passes north
// (300 to 040 holds 350, 300 to 240 does not hold 270).
bool WindrichtungImBereichPruefen(const std::string& Richtung, const std::string& Von,
                                  const std::string& Bis);

// Wind or gust speed in knots, in place. Trimmed; empty or 0 becomes "000";
// 0 to 999 is valid; anything else (not a whole number, negative, above 999)
// is invalid.
bool WindgeschwindigkeitPruefen(std::string& Geschwindigkeit);

// A whole number from Unten to Oben (both included), in place: the text is
// trimmed and must read completely.
bool GanzzahlBereichPruefen(std::string& Text, std::int64_t Unten, std::int64_t Oben);

// Station pressure in hectopascal from 800 to 1200, both included.
bool LuftdruckPruefen(long double Hektopascal);

// Temperature or dew point in whole degrees Celsius from -99 to 99, in place
// (trimmed).
bool TemperaturPruefen(std::string& Temperatur);

// Cloud base in feet from 0 to 50000, in place (trimmed); a text of blanks
// only is valid (no base) and left as it is.
bool WolkenbasisPruefen(std::string& Basis);

// Ground visibility in metres: the trimmed text reads completely as 0 to
// 9999. The text itself is not changed.
bool SichtweitePruefen(const std::string& Sichtweite);

// Whether no field of the record is flagged invalid: none of the twelve
// error flags is set. The editor shows a line only then; the composer itself
// stops at six of them.
bool METARFelderGueltig(const TMetarDaten& Daten);

// The pressure as the editor shows it in the record's unit: hectopascal
// rounded to whole numbers, inches of mercury (AirPressure times 0.02953)
// rounded to hundredths, exact halves to the even neighbour.
long double LuftdruckAnzeigewert(const TMetarDaten& Daten);

// The editor's fields that have checks (the station and the combo boxes have
// none).
enum class TMetarFeld : std::uint8_t {
    Observed,
    WindDirection,
    WindVariationFrom,
    WindVariationTo,
    WindSpeed,
    StrongWind,
    VisibilityGround,
    CloudBase1,
    CloudBase2,
    Temperature,
    DewPoint,
    AirPressure,
};

// The outcome of checking one field.
struct TMetarFeldPruefung {
    TMetarDaten Daten;                        // the record with the field stored and the flags updated
    bool Gueltig = true;                      // every check of the field passed
    TMeldung Meldung = TMeldung::METARFehler; // the failing check's entry; METARFehler when valid
    std::string Meldungstext;                 // its text in the language, empty when valid
};

// A change of the edit of Feld to the text Eingabe. The text is stored in the
// field (normalised as the field's checks do; the visibility untrimmed), then
// the checks run in order and stop at the first failure:
//   Observed          day (14), time (15)             ErrorObserved
//   WindDirection     direction (10), sector (18)     ErrorWindDir, ErrorWindVarRange
//   WindVariationFrom bound (17), sector (18)         ErrorWindVarFrom, ErrorWindVarRange
//   WindVariationTo   bound (17), sector (18)         ErrorWindVarTo, ErrorWindVarRange
//   WindSpeed         speed (13)                      ErrorWindSpeed
//   StrongWind        speed (13)                      ErrorStrongWind
//   VisibilityGround  visibility (16)                 ErrorVisiGround
//   CloudBase1, 2     cloud base (11)                 ErrorCloudBase (shared)
//   Temperature       temperature (12)                ErrorTemperature
//   DewPoint          temperature (12)                ErrorDewPoint
//   AirPressure       number (7), 800-1200 hPa (7)    ErrorAirPressure
// A failing check sets its flag; a passing own check clears the field's own
// flag, and passing all checks clears the sector flag as well. The two cloud
// bases share their flag: a valid base clears it only when the other base
// passes its check too, so that a base still red keeps the record flagged.
// For the pressure Eingabe is the number in the record's unit with the locale's
// decimal separator (inches of mercury are divided by 0.02953); a text that is
// no number leaves AirPressure as it was. SprachID selects the message
// language (1 English).
TMetarFeldPruefung METARFeldAendern(const TMetarDaten& Daten, TMetarFeld Feld, const std::string& Eingabe,
                                    int SprachID);

// Leaving the edit of Feld: Gueltig tells the colour the edit gets; no flag
// changes and no message is given (Meldung stays METARFehler, Meldungstext
// empty). Observed, StrongWind (normalised), VisibilityGround, Temperature,
// DewPoint and AirPressure store Eingabe again and colour by their check
// (Observed also passes as the empty mask text "     :   (UTC)", and
// VisibilityGround under a CloudCode1 of CAVOK unless ErrorVisiGround is set;
// a pressure
// text that reads as LuftdruckAnzeigewert keeps the stored value, which it
// only shows rounded); the three
// wind-direction fields and WindSpeed colour by their flags (a direction or
// bound also by ErrorWindVarRange) and ignore Eingabe; the cloud bases check
// (and normalise) the stored base and ignore Eingabe.
TMetarFeldPruefung METARFeldVerlassen(const TMetarDaten& Daten, TMetarFeld Feld, const std::string& Eingabe);
