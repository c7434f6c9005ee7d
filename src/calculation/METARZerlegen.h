// The METAR parser: reads a line in the composer's group order (METARErzeugen.h;
// the weather group comes last, after the trend) back into a METAR record,
// group by group, and stops at the first group it cannot read with the
// catalogue's message for it, leaving the groups read so far in the record.
// Any byte string of any length is a valid input: the parser never reads
// outside its text, never throws, and takes every substring the forgiving
// way (a position beyond the end gives an empty or shorter text).
//
// Texts are handled as UTF-8 and counted in characters (code points). Before
// reading, every control character becomes a blank and every byte that is no
// valid UTF-8 becomes U+FFFD, so tabs and line breaks separate groups like
// blanks do and every text the parser stores is valid single-line UTF-8.
#pragma once

#include "definitions/METARDaten.h"

#include <string>
#include <string_view>

// Reads Text into Daten and sets Meldung (message language SprachID, 1 =
// English). Meldung is cleared first and stays empty when every group up to
// the trend was read. An empty Text sets Daten to the defaults of today
// (METARDatenInitialisieren). Otherwise only the fields of the groups read
// are written; the import sets the record to the defaults before. Groups,
// separated by any run of blanks:
//   station (exactly 4 characters, upper-cased; else message 35),
//   time DDHHMMZ (19, 20, or the hour or minute message with the value),
//   wind dddssKT or dddssGggKT with two-digit speeds (24, the direction,
//     speed or unit message with the value, 28),
//   an optional sector fffVttt (a failure ends the parse without message),
//   visibility vvvv (skipped when the group holds a cloud code; never ends
//     the parse, but a group it cannot read, "10SM", "1 1/2SM" (both
//     words) or "12345", or none before clouds other than CAVOK, is left
//     empty with ErrorVisiGround set, so that it is not composed as 0000
//     or 0001 unnoticed),
//   any number of cloud layers (only the first two are kept),
//   temperature tt/dd with M for minus, both parts whole numbers (the
//     temperature message with the whole group),
//   pressure Qpppp in hectopascal or Apppp in hundredths of inches of mercury
//     (33; not range-tested),
//   trend NOSIG, BECMG or TEMPO (34),
//   and a weather group that never fails (a word that does not open with a
//     weather code, or one a time group follows, such as the next report's
//     station, leaves the weather empty); anything after it is ignored.
// Returns true when the parse read every group up to the trend (or Text was
// empty); false when it stopped early, with or without a message.
bool METARStringZerlegen(const std::string& Text, int SprachID, TMetarDaten& Daten, std::string& Meldung);

// Splits the word before the first occurrence of Trenner off Rest: Wort gets
// the text before it and Rest loses everything up to and including it. When
// Trenner does not occur (or is empty), Wort gets all of Rest and Rest
// becomes empty. With Trimmen, leading and trailing blanks and control
// characters are removed from Wort. Rest views the caller's text.
void WortAbtrennen(std::string_view Trenner, std::string_view& Rest, std::string& Wort, bool Trimmen);

// The group readers, each given the current word. Those with SprachID and
// Meldung set the message (composite ones with the offending characters) on
// failure and leave it alone on success.

// DDHHMMZ: exactly 7 characters, day 1-31, hour 0-23, minute 0-59 (each
// reading completely, in digits: no sign); sets Observed to
// "DD HH:MM (UTC)" from the characters as found. The 7th character is not
// examined.
bool ZeitgruppeLesen(const std::string& Wort, int SprachID, TMetarDaten& Daten, std::string& Meldung);

// dddssKT (7 characters) or dddssGggKT (9 to 11; an 11th is not examined):
// direction VRB or digits, two-digit speed and gusts in knots, unit
// exactly KT. A group these places refuse is read once more with a speed
// and gusts of two or three digits each (270100KT, 280100G120KT, as the
// composer writes 100 kt and more); when that fails too, the message of the
// fixed places stands. Sets WindSpeed (as found), StrongWind (the gust value,
// "0" without gusts), RotationWind and WindDirection ("000" for VRB).
bool WindgruppeLesen(const std::string& Wort, int SprachID, TMetarDaten& Daten, std::string& Meldung);

// fffVttt: both bounds digits (degrees, no sign), stored with three digits;
// otherwise both bounds become empty and the answer is false.
bool VariationsgruppeLesen(const std::string& Wort, TMetarDaten& Daten);

// vvvv: digits, 0 to 9999 (metres), are stored with four digits,
// anything else empties VisibilityGround. True when a value was stored.
bool SichtgruppeLesen(const std::string& Wort, TMetarDaten& Daten);

// A cloud layer such as BKN025CB: the code of MetarCloudCode the word opens
// with (a word with a code further inside, XFEW030, is no layer); the up to
// 3 characters after it as the base in hundreds of feet (Basis in feet, from the digits they open with, past a
// sign, or 0; empty without base characters); the rest after the base
// characters as the type. A type code right after the code (FEWCB) is a
// layer without base. A word holding "/" is no layer.
bool WolkengruppeLesen(const std::string& Wort, std::string& Code, std::string& Basis, std::string& Typ);

// tt/dd with M or m for minus: Temperature and DewPoint (whole degrees
// Celsius) as plain signed numbers. Fails, writing neither, without "/" or
// when either part is no whole number ("15/", "R27/0600U").
bool TemperaturgruppeLesen(const std::string& Wort, int SprachID, TMetarDaten& Daten, std::string& Meldung);

// Qpppp (hectopascal) or Apppp (hundredths of inches of mercury, converted to
// hectopascal), pppp digits without sign: sets AirPressure and
// AirPressureUnit. No range test.
bool LuftdruckgruppeLesen(const std::string& Wort, int SprachID, TMetarDaten& Daten, std::string& Meldung);

// One of the codes of MetarTrend, upper-cased.
bool TrendgruppeLesen(const std::string& Wort, int SprachID, TMetarDaten& Daten, std::string& Meldung);

// Intensity (+, - or VC) and then pairs of characters, each taken into the
// first of Descriptor, Presipitation, Obscuration and Other that is still
// empty and has it as a code; other pairs are dropped. A word whose first
// pair after the intensity is none of these codes (EDDS, RERA) leaves all
// five fields empty. Never fails.
void WettergruppeLesen(const std::string& Wort, TMetarDaten& Daten);
