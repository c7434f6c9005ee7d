// The METAR parser: one row per line that shows a rule, each comparing the
// whole record (so that no group writes where it should not) and the message
// verbatim, composite messages included; then the word splitter and the
// group readers where the line cannot reach them.
#include "calculation/METARZerlegen.h"
#include "definitions/TextDefinitionen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Passed to METARDatenInitialisieren for both the parsed and the expected record, so fields no
// group writes compare equal.
constexpr int Tag = 20;

// Fresh initialised record; each row starts its parse and its expectation from one of these.
TMetarDaten Grunddaten() {
    TMetarDaten Daten;
    METARDatenInitialisieren(Daten, Tag);
    return Daten;
}

// What the first three groups of "ABCD 151220Z 27010KT" leave.
void Kopf(TMetarDaten& D) {
    // The time group 151220Z is stored as day, time and "(UTC)". A wind group without gusts stores
    // gusts "0".
    D.ICAO = "ABCD";
    D.Observed = "15 12:20 (UTC)";
    D.WindDirection = "270";
    D.WindSpeed = "10";
    D.StrongWind = "0";
}

// ... and the rest of "9999 FEW030 15/10 Q1013 NOSIG".
void Ganz(TMetarDaten& D) {
    Kopf(D);
    // The cloud base 030 is stored as "3000" (hundreds, times 100), and Q1013 as the number 1013.
    D.VisibilityGround = "9999";
    D.CloudCode1 = "FEW";
    D.CloudBase1 = "3000";
    D.Temperature = "15";
    D.DewPoint = "10";
    D.AirPressure = 1013;
    D.Trend = "NOSIG";
}

// ... and "9999 FEW030", the groups before the temperature.
void VorDerTemperatur(TMetarDaten& D) {
    // Expectation for rows that fail at the temperature group: everything before it is written,
    // nothing after it.
    Kopf(D);
    D.VisibilityGround = "9999";
    D.CloudCode1 = "FEW";
    D.CloudBase1 = "3000";
}

// Erwartung turns a fresh Grunddaten record into the expected one, and Vollstaendig is the
// expected return of the parse.
struct TZerlegFall {
    const char* Name;
    const char* Zeile;
    const char* Meldung;
    bool Vollstaendig;
    void (*Erwartung)(TMetarDaten&);
};

// gtest prints a parameter through this overload, so a failing row is named by its Name rather
// than dumped as bytes.
void PrintTo(const TZerlegFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

// Each row compares the whole record, so an expectation lambda must set every field the line
// writes and nothing else.
const TZerlegFall ZerlegFaelle[] = {
    {"full line reads every group", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG", "", true, Ganz},
    {"the composer's double blanks", "ABCD  151220Z  27010KT  9999  FEW030  15/10  Q1013  NOSIG", "", true,
     Ganz},
    {"blanks around the line", "   ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG   ", "", true, Ganz},
    {"tabs and line breaks separate like blanks", "ABCD\t151220Z\r\n27010KT 9999\nFEW030 15/10 Q1013 NOSIG",
     "", true, Ganz},
    // What a copy from a web page or a word processor brings.
    {"no-break and other blanks separate like blanks",
     "ABCD\u00A0151220Z\u00A0\u00A027010KT\u202F9999\u2009FEW030\u3000"
     "15/10\u2007Q1013\u00A0NOSIG\u00A0",
     "", true, Ganz},
    {"byte order mark, zero-width spaces, soft hyphens and direction marks are nothing",
     "\uFEFFABCD\u200B 151220Z \u200E27010KT\u200F 99\u00AD99 FEW\u2060030 15/10\u200C Q1013 NO\u200DSIG",
     "", true, Ganz},
    {"lower case except the clouds", "abcd 151220z 27010kt 9999 FEW030 15/10 q1013 nosig", "", true, Ganz},

    {"weather before clouds stops at the temperature",
     "ABCD 151220Z 27010KT 9999 -RA FEW030 15/10 Q1013 NOSIG", "The temperature format \"-RA\" is not valid",
     false,
     [](TMetarDaten& D) {
         // "-RA" is taken as the temperature group, so neither the clouds nor anything later is
         // written, even though the clouds follow it.
         Kopf(D);
         D.VisibilityGround = "9999";
     }},
    // A line cut off before its temperature names the empty group.
    {"line ending after the visibility", "ABCD 151220Z 27010KT 9999", "The temperature format \"\" is not valid",
     false,
     [](TMetarDaten& D) {
         // The empty word at the end of the line is read as the temperature, hence the empty
         // quotes in the message.
         Kopf(D);
         D.VisibilityGround = "9999";
     }},
    {"three-letter station", "ABC 151220Z 27010KT 9999 15/10 Q1013 NOSIG",
     "The length of the ICAO value has to be 4 digits!", false, [](TMetarDaten&) {}},
    {"five-letter station", "ABCDE 151220Z 27010KT 9999 15/10 Q1013 NOSIG",
     "The length of the ICAO value has to be 4 digits!", false, [](TMetarDaten&) {}},
    {"only blanks", "     ", "The length of the ICAO value has to be 4 digits!", false, [](TMetarDaten&) {}},
    {"station only", "EDDF", "The length of observed timestamp has to be 7 digits!", false,
     [](TMetarDaten& D) { D.ICAO = "EDDF"; }},
    {"short time group", "ABCD 1512Z 27010KT", "The length of observed timestamp has to be 7 digits!", false,
     [](TMetarDaten& D) { D.ICAO = "ABCD"; }},
    {"day 32", "ABCD 321220Z 27010KT", "The day of the observed timestamp is not valid!", false,
     [](TMetarDaten& D) { D.ICAO = "ABCD"; }},
    {"hour 25", "ABCD 152520Z 27010KT", "The hour value \"25\" of the observed timestamp is not valid!",
     false, [](TMetarDaten& D) { D.ICAO = "ABCD"; }},
    {"hour 24", "ABCD 152420Z 27010KT", "The hour value \"24\" of the observed timestamp is not valid!",
     false, [](TMetarDaten& D) { D.ICAO = "ABCD"; }},
    {"minute 6X", "ABCD 15126XZ 27010KT", "The minute value \"6X\" of the observed timestamp is not valid!",
     false, [](TMetarDaten& D) { D.ICAO = "ABCD"; }},
    {"seventh time character not examined", "ABCD 151220Q 27010KT 9999 FEW030 15/10 Q1013 NOSIG", "", true,
     Ganz},

    {"eight-character wind group", "ABCD 151220Z 27010MPS 9999",
     "The length of wind direction, speed and unit has to be 7 digits or max 11 digits if gusts are "
     "included!",
     false,
     [](TMetarDaten& D) {
         // The station and time are written before the wind group fails; nothing of the wind is
         // kept.
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    {"three-digit speed", "ABCD 151220Z 270100KT 9999 FEW030 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // A three-digit speed fits the same group as "270" plus "100" plus "KT", with eight
         // characters.
         D.WindSpeed = "100";
     }},
    {"three-digit gusts", "ABCD 151220Z 27010G105KT 9999 FEW030 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.StrongWind = "105";
     }},
    {"three-digit speed and gusts, lower case", "ABCD 151220Z 280100g120kt 9999 FEW030 15/10 Q1013 NOSIG", "",
     true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.WindDirection = "280";
         D.WindSpeed = "100";
         D.StrongWind = "120";
     }},
    {"rotating with three-digit speed and two-digit gusts",
     "ABCD 151220Z VRB100G99KT 9999 FEW030 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // VRB stores the direction "000" and sets RotationWind instead of storing the letters.
         D.WindDirection = "000";
         D.RotationWind = true;
         D.WindSpeed = "100";
         D.StrongWind = "99";
     }},
    {"four-digit speed keeps the message of the fixed places", "ABCD 151220Z 2701000KT 9999",
     "The gusts format is not correct!", false,
     [](TMetarDaten& D) {
         // The message names the gusts although the group has none, because the check goes by
         // fixed character places.
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    {"one-digit gusts after a three-digit speed keep the message of the fixed places",
     "ABCD 151220Z 270100G5KT 9999", "The gusts format is not correct!", false,
     [](TMetarDaten& D) {
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    {"three-digit speed in another unit keeps the message of the fixed places", "ABCD 151220Z 270100MPS 9999",
     "The gusts format is not correct!", false,
     [](TMetarDaten& D) {
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    {"wind unit KM", "ABCD 151220Z 27010KM 9999", "The wind unit \"KM\" is not valid, only value \"KT\"!",
     false,
     [](TMetarDaten& D) {
         // Only "KT" is a valid unit; the message quotes what stood in the unit's place.
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    {"wind direction 2X0", "ABCD 151220Z 2X010KT 9999", "The wind direction \"2X0\" is not valid", false,
     [](TMetarDaten& D) {
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    {"wind speed 1O", "ABCD 151220Z 2701OKT 9999", "The wind speed \"1O\" is not valid", false,
     [](TMetarDaten& D) {
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    {"gusts without G", "ABCD 151220Z 27010X25KT 9999", "The gusts format is not correct!", false,
     [](TMetarDaten& D) {
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    {"nine characters fail at the unit", "ABCD 151220Z 27010G25K 9999",
     "The wind unit \"K\" is not valid, only value \"KT\"!", false,
     [](TMetarDaten& D) {
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    // The numbers of a group are digits: a sign, which no field of the panel
    // takes, makes the group unreadable (the temperature writes minus as M).
    {"signed day", "ABCD +51220Z 27010KT", "The day of the observed timestamp is not valid!", false,
     [](TMetarDaten& D) { D.ICAO = "ABCD"; }},
    {"signed wind direction", "ABCD 151220Z -1010KT 9999", "The wind direction \"-10\" is not valid", false,
     [](TMetarDaten& D) {
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    {"signed wind speed", "ABCD 151220Z 270-5KT 9999", "The wind speed \"-5\" is not valid", false,
     [](TMetarDaten& D) {
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    {"signed gusts", "ABCD 151220Z 27010G+5KT 9999", "The gusts format is not correct!", false,
     [](TMetarDaten& D) {
         D.ICAO = "ABCD";
         D.Observed = "15 12:20 (UTC)";
     }},
    {"rotating wind", "ABCD 151220Z VRB03KT 9999 FEW030 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.RotationWind = true;
         D.WindDirection = "000";
         D.WindSpeed = "03";
     }},
    {"gusts", "ABCD 151220Z 27010G05KT 9999 FEW030 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // The gust text "05" is stored as "5", while the speed keeps its leading zero ("10", or
         // "03" above).
         D.StrongWind = "5";
     }},
    {"eleventh wind character not examined", "ABCD 151220Z 27010G25KTX 9999 FEW030 15/10 Q1013 NOSIG", "",
     true,
     [](TMetarDaten& D) {
         Ganz(D);
         // Characters past the wind group's last examined place (here the X) are ignored, and the
         // line still reads completely.
         D.StrongWind = "25";
     }},

    {"sector 270V330", "ABCD 151220Z 27010KT 270V330 9999 FEW030 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // A sector group after the wind stores its two bounds as written.
         D.WindVariationFrom = "270";
         D.WindVariationTo = "330";
     }},
    {"sector 2X0V330 ends without a message", "ABCD 151220Z 27010KT 2X0V330 9999 FEW030 15/10 Q1013 NOSIG",
     "", false, Kopf},
    {"signed sector bound ends without a message",
     "ABCD 151220Z 27010KT 001V-23 9999 FEW030 15/10 Q1013 NOSIG", "", false, Kopf},
    {"lower-case sector", "ABCD 151220Z 27010KT 090v120 9999 FEW030 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.WindVariationFrom = "090";
         D.WindVariationTo = "120";
     }},

    {"CAVOK in the visibility position", "ABCD 151220Z 27010KT CAVOK 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // CAVOK leaves the visibility empty and is stored as the first layer's code with no base.
         D.VisibilityGround.clear();
         D.CloudCode1 = "CAVOK";
         D.CloudBase1.clear();
     }},
    {"visibility beyond four digits is emptied and marked", "ABCD 151220Z 27010KT 12345 FEW030 15/10 Q1013 NOSIG",
     "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.VisibilityGround.clear();
         // An unreadable visibility is cleared and marked through ErrorVisiGround rather than
         // stopping the parse.
         D.ErrorVisiGround = true;
     }},
    {"visibility in statute miles is emptied and marked", "ABCD 151220Z 27010KT 10SM FEW030 15/10 Q1013 NOSIG",
     "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.VisibilityGround.clear();
         D.ErrorVisiGround = true;
     }},
    {"no visibility before the clouds is marked", "ABCD 151220Z 27010KT FEW030 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.VisibilityGround.clear();
         D.ErrorVisiGround = true;
     }},
    {"an unreadable visibility before CAVOK is not missed", "ABCD 151220Z 27010KT 10SM CAVOK 15/10 Q1013 NOSIG",
     "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // When CAVOK follows an unreadable visibility, the record shows CAVOK and the error mark
         // stays unset.
         D.VisibilityGround.clear();
         D.CloudCode1 = "CAVOK";
         D.CloudBase1.clear();
     }},
    {"visibility in whole and fractional statute miles is emptied and marked",
     "ABCD 151220Z 27010KT 1 1/2SM FEW030 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.VisibilityGround.clear();
         D.ErrorVisiGround = true;
     }},
    {"lower-case statute-mile fraction", "ABCD 151220Z 27010KT 2 3/16sm FEW030 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // A whole number and a fraction of statute miles are two words, and both are consumed as
         // one unreadable visibility before the clouds.
         D.VisibilityGround.clear();
         D.ErrorVisiGround = true;
     }},
    {"signed visibility is emptied and marked", "ABCD 151220Z 27010KT +800 FEW030 15/10 Q1013 NOSIG", "",
     true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.VisibilityGround.clear();
         D.ErrorVisiGround = true;
     }},
    {"visibility filled to four digits", "ABCD 151220Z 27010KT 800 FEW030 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // A three-digit visibility is left-filled with zeros to four digits.
         D.VisibilityGround = "0800";
     }},
    {"no clouds", "ABCD 151220Z 27010KT 9999 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.CloudCode1.clear();
         D.CloudBase1.clear();
     }},
    {"third cloud layer read but not kept",
     "ABCD 151220Z 27010KT 9999 FEW030 SCT040TCU BKN100CB 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // Only two layers fit the record. The third is read so the temperature is found, then
         // dropped.
         D.CloudCode2 = "SCT";
         D.CloudBase2 = "4000";
         D.CloudType2 = "TCU";
     }},
    {"NSC without base", "ABCD 151220Z 27010KT 9999 NSC 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.CloudCode1 = "NSC";
         D.CloudBase1.clear();
     }},
    {"layers with a type and no base, as composed",
     "ABCD 151220Z 27010KT 9999 FEWCB SCTTCU 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // A type straight after the code leaves the base empty, the form the composer writes for
         // a layer without base.
         D.CloudBase1.clear();
         D.CloudType1 = "CB";
         D.CloudCode2 = "SCT";
         D.CloudType2 = "TCU";
     }},
    {"signed base counts its digits", "ABCD 151220Z 27010KT 9999 OVC-56 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.CloudCode1 = "OVC";
         // The base is the digits after the sign times 100: "-56" gives "5600", and "OVC5" below
         // gives "500".
         D.CloudBase1 = "5600";
     }},
    {"a code inside the word is no layer", "ABCD 151220Z 27010KT 9999 XFEW030 15/10 Q1013 NOSIG",
     "The temperature format \"XFEW030\" is not valid", false,
     [](TMetarDaten& D) {
         // A code that does not open the word makes no layer, so the word is taken as the
         // temperature.
         Kopf(D);
         D.VisibilityGround = "9999";
     }},
    {"layer with a short base", "ABCD 151220Z 27010KT 9999 OVC5 15/10 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.CloudCode1 = "OVC";
         D.CloudBase1 = "500";
     }},

    {"M03/M07", "ABCD 151220Z 27010KT 9999 FEW030 M03/M07 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // M, in either case, is stored as a minus sign.
         D.Temperature = "-3";
         D.DewPoint = "-7";
     }},
    {"lower-case m for minus", "ABCD 151220Z 27010KT 9999 FEW030 m03/7 Q1013 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.Temperature = "-3";
         D.DewPoint = "7";
     }},
    {"temperature without slash", "ABCD 151220Z 27010KT 9999 FEW030 1510 Q1013 NOSIG",
     "The temperature format \"1510\" is not valid", false,
     [](TMetarDaten& D) {
         // "1510" is rejected, yet the record holds "00" for both temperatures, and the pressure
         // and trend after it are still read, while the return is false.
         Ganz(D);
         D.Temperature = "00";
         D.DewPoint = "00";
         D.AirPressure = 1013;
         D.Trend = "NOSIG";
     }},
    {"dew point missing", "ABCD 151220Z 27010KT 9999 FEW030 15/ Q1013 NOSIG",
     "The temperature format \"15/\" is not valid", false, VorDerTemperatur},
    {"dew point given as missing", "ABCD 151220Z 27010KT 9999 FEW030 M01/// Q1013 NOSIG",
     "The temperature format \"M01///\" is not valid", false, VorDerTemperatur},
    {"temperature and dew point missing", "ABCD 151220Z 27010KT 9999 FEW030 ///// Q1013 NOSIG",
     "The temperature format \"/////\" is not valid", false, VorDerTemperatur},
    {"minus sign without digits", "ABCD 151220Z 27010KT 9999 FEW030 15/M Q1013 NOSIG",
     "The temperature format \"15/M\" is not valid", false, VorDerTemperatur},
    {"runway visual range in the temperature's place",
     "ABCD 151220Z 27010KT 9999 R27/0600U 15/10 Q1013 NOSIG",
     "The temperature format \"R27/0600U\" is not valid", false,
     [](TMetarDaten& D) {
         // A runway visual range group is not skipped; it fails as the temperature.
         Kopf(D);
         D.VisibilityGround = "9999";
     }},
    {"cloud layer without base in the temperature's place",
     "ABCD 151220Z 27010KT 9999 FEW030 OVC/// 15/10 Q1013 NOSIG",
     "The temperature format \"OVC///\" is not valid", false, VorDerTemperatur},

    {"A2992", "ABCD 151220Z 27010KT 9999 FEW030 15/10 A2992 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         D.AirPressureUnit = TAirPressureUnit::inHg;
         // A2992 sets the unit to inHg and stores the value converted to hPa, 2992 / 100 /
         // 0.02953.
         D.AirPressure = 2992.0L / 100.0L / 0.02953L;
     }},
    {"pressure not range-tested", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q0500 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // Any four digits after Q are taken, with no range test.
         D.AirPressure = 500;
     }},
    {"pressure group of another kind", "ABCD 151220Z 27010KT 9999 FEW030 15/10 X1013 NOSIG",
     "The air pressure format is not valid!", false,
     [](TMetarDaten& D) {
         // The pressure group fails with a message, yet the trend after it is still read.
         Ganz(D);
         D.Trend = "NOSIG";
     }},
    {"signed pressure", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q-777 NOSIG",
     "The air pressure format is not valid!", false, Ganz},
    {"signed pressure in inHg", "ABCD 151220Z 27010KT 9999 FEW030 15/10 A+123 NOSIG",
     "The air pressure format is not valid!", false, Ganz},
    {"pressure group too short", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q10 NOSIG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // Two digits are enough: "Q10" stores 10.
         D.AirPressure = 10;
     }},
    {"missing pressure", "ABCD 151220Z 27010KT 9999 FEW030 15/10", "The air pressure format is not valid!",
     false, Ganz},

    {"unknown trend", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 FM1200", "The trend value is not valid!",
     false, Ganz},
    {"missing trend", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013", "The trend value is not valid!", false,
     Ganz},
    {"TEMPO", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 TEMPO", "", true,
     [](TMetarDaten& D) {
         // TEMPO is a known trend. An unknown or missing trend fails with the full record
         // otherwise written.
         Ganz(D);
         D.Trend = "TEMPO";
     }},
    {"BECMG then FM1200 as weather", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 becmg FM1200", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // The trend is matched without regard to case. FM1200 then stands where the weather is
         // read and yields none.
         D.Trend = "BECMG";
     }},

    {"weather -SHRA", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG -shra", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // The weather is split into intensity, descriptor and precipitation, each stored in upper
         // case.
         D.Intensity = "-";
         D.Descriptor = "SH";
         D.Presipitation = "RA";
     }},
    {"weather VCFG", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG VCFG", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // VC is stored in Intensity.
         D.Intensity = "VC";
         D.Obscuration = "FG";
     }},
    {"weather with every category and a second descriptor",
     "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG +TSMIGRHZSSXX", "", true,
     [](TMetarDaten& D) {
         // The word is read in two-letter pairs after the intensity. A second descriptor (MI) does
         // not replace the first, and the unknown pair XX is ignored.
         Ganz(D);
         D.Intensity = "+";
         D.Descriptor = "TS";
         D.Presipitation = "GR";
         D.Obscuration = "HZ";
         D.Other = "SS";
     }},
    {"weather pairs counted from the start", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG XRA", "",
     true, Ganz},
    {"the next pasted report's station is no weather",
     "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG\nEDDS 151220Z 27010KT 9999 NSC 15/10 Q1013 NOSIG",
     "", true, Ganz},
    {"a station opening with VC is no weather", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG VCBI", "",
     true, Ganz},
    {"recent rain is no rain now", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG RERA", "", true, Ganz},
    {"a station opening with volcanic ash is no weather",
     "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG\nVABB 151220Z 27010KT 9999 NSC 15/10 Q1013 NOSIG", "",
     true, Ganz},
    {"a station opening with sand is no weather",
     "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG SAEZ 151220z 27010KT", "", true, Ganz},
    {"weather before the next pasted report is kept",
     "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG -SHRA\nSAEZ 151220Z 27010KT", "", true,
     [](TMetarDaten& D) {
         Ganz(D);
         // Weather written before a line break is kept even when another report follows.
         D.Intensity = "-";
         D.Descriptor = "SH";
         D.Presipitation = "RA";
     }},
    {"weather before the end-of-report sign", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG +SHRA=", "",
     true,
     [](TMetarDaten& D) {
         // The trailing "=" does not stop the weather from being read.
         Ganz(D);
         D.Intensity = "+";
         D.Descriptor = "SH";
         D.Presipitation = "RA";
     }},
    {"anything after the weather is ignored", "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 NOSIG RA ABC DEF",
     "", true,
     [](TMetarDaten& D) {
         // Only the first word after the trend is read as weather.
         Ganz(D);
         D.Presipitation = "RA";
     }},
};

class METARZerlegen : public ::testing::TestWithParam<TZerlegFall> {
protected:
    // Fills the message catalogue before any row runs, since the rows compare messages verbatim.
    static void SetUpTestSuite() { FehlermeldungenDefinieren(); }
};

// The preset message proves the parser overwrites it, even with "" on success.
TEST_P(METARZerlegen, RecordAndMessage) {
    const TZerlegFall& Fall = GetParam();
    TMetarDaten Daten = Grunddaten();
    std::string Meldung = "from before";
    const bool Vollstaendig = METARStringZerlegen(Fall.Zeile, 1, Daten, Meldung);

    TMetarDaten Erwartet = Grunddaten();
    Fall.Erwartung(Erwartet);
    EXPECT_EQ(Meldung, Fall.Meldung);
    EXPECT_EQ(Vollstaendig, Fall.Vollstaendig);
    EXPECT_EQ(Daten, Erwartet);
}

// One test instance per row of ZerlegFaelle.
INSTANTIATE_TEST_SUITE_P(Zeilen, METARZerlegen, ::testing::ValuesIn(ZerlegFaelle));

class METARZerlegenEinzeln : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FehlermeldungenDefinieren(); }
};

// An empty text resets the record to the defaults of METARDatenInitialisieren without its second
// argument, while the pressure unit set before survives (the expected record sets inHg before
// initialising).
TEST_F(METARZerlegenEinzeln, EmptyTextGivesTodaysDefaults) {
    TMetarDaten Daten = Grunddaten();
    Daten.ICAO = "EDDF";
    Daten.AirPressureUnit = TAirPressureUnit::inHg;
    std::string Meldung = "from before";
    EXPECT_TRUE(METARStringZerlegen("", 1, Daten, Meldung));
    EXPECT_EQ(Meldung, "");

    TMetarDaten Erwartet;
    Erwartet.AirPressureUnit = TAirPressureUnit::inHg;
    METARDatenInitialisieren(Erwartet);
    // Midnight may pass between the two: compare without the day.
    Erwartet.Observed = Daten.Observed;
    EXPECT_EQ(Daten, Erwartet);
    // The day takes two characters and the default time is noon.
    EXPECT_EQ(Daten.Observed.substr(2), " 12:00 (UTC)");
}

// The trend XX fails the parse, but the first layer read earlier stays written, and the second
// layer, which this line does not have, keeps its old code.
TEST_F(METARZerlegenEinzeln, FailedParseKeepsWhatCameBefore) {
    TMetarDaten Daten = Grunddaten();
    Daten.CloudCode2 = "OVC";
    std::string Meldung;
    EXPECT_FALSE(METARStringZerlegen("ABCD 151220Z 27010KT 9999 FEW030 15/10 Q1013 XX", 1, Daten, Meldung));
    EXPECT_EQ(Daten.CloudCode2, "OVC");
    EXPECT_EQ(Daten.CloudCode1, "FEW");
}

TEST_F(METARZerlegenEinzeln, MessagesFollowTheLanguage) {
    TMetarDaten Daten = Grunddaten();
    std::string Meldung;
    // No German texts: the composite message is only the offending value.
    EXPECT_FALSE(METARStringZerlegen("ABCD 152520Z", 2, Daten, Meldung));
    EXPECT_EQ(Meldung, "25");
    // In this language the ICAO message, a plain catalogue entry, is empty, yet the return is
    // still false.
    EXPECT_FALSE(METARStringZerlegen("ABC", 2, Daten, Meldung));
    EXPECT_EQ(Meldung, "");
}

// Each invalid byte becomes the three-byte UTF-8 replacement character, both in the stored ICAO
// and in the quoted value of the message. The valid two-byte sequence is kept as it is.
TEST_F(METARZerlegenEinzeln, InvalidBytesBecomeReplacementCharacters) {
    TMetarDaten Daten = Grunddaten();
    std::string Meldung;
    EXPECT_FALSE(
        METARStringZerlegen("AB\xFF\xC3\xA4 151220Z 27010KT 9999 FEW030 \xC3 Q1013", 1, Daten, Meldung));
    EXPECT_EQ(Daten.ICAO, "AB\xEF\xBF\xBD\xC3\xA4");
    EXPECT_EQ(Meldung, "The temperature format \"\xEF\xBF\xBD\" is not valid");
}

// ---------------------------------------------------------------------------
// Word splitting

struct TWortFall {
    // Trenner is the separator, Rest the text before the split, Trimmen whether control characters
    // are removed, and Wort and RestDanach the expected word and remainder.
    const char* Name;
    const char* Trenner;
    const char* Rest;
    bool Trimmen;
    const char* Wort;
    const char* RestDanach;
};

void PrintTo(const TWortFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

// Only the first occurrence of the separator is removed, and an empty separator takes the whole
// text as the word.
const TWortFall WortFaelle[] = {
    {"first word", " ", "ABCD 151220Z", true, "ABCD", "151220Z"},
    {"only the first separator goes", " ", "A  B", true, "A", " B"},
    {"no separator takes everything", " ", "ABCD", true, "ABCD", ""},
    {"empty separator takes everything", "", "AB CD", false, "AB CD", ""},
    {"empty text", " ", "", true, "", ""},
    {"trim removes control characters", " ",
     "\x01"
     "AB\x02 CD",
     true, "AB", "CD"},
    {"without trim", " ",
     "\x01"
     "AB\x02 CD",
     false,
     "\x01"
     "AB\x02",
     "CD"},
    {"longer separator", "--", "A-B--C", false, "A-B", "C"},
    {"separator at the end", " ", "AB ", true, "AB", ""},
};

class METARWortAbtrennen : public ::testing::TestWithParam<TWortFall> {};

// Rest is a view into Text, which must outlive it. Wort starts as "old" to prove it is replaced,
// even by an empty word.
TEST_P(METARWortAbtrennen, Splits) {
    const TWortFall& Fall = GetParam();
    const std::string Text = Fall.Rest;
    std::string_view Rest = Text;
    std::string Wort = "old";
    WortAbtrennen(Fall.Trenner, Rest, Wort, Fall.Trimmen);
    EXPECT_EQ(Wort, Fall.Wort);
    EXPECT_EQ(Rest, Fall.RestDanach);
}

INSTANTIATE_TEST_SUITE_P(Faelle, METARWortAbtrennen, ::testing::ValuesIn(WortFaelle));

// ---------------------------------------------------------------------------
// Cloud layers, where the line cannot show them

struct TWolkenFall {
    // Schicht is the expected return of WolkengruppeLesen; Code, Basis and Typ are the expected
    // outputs.
    const char* Name;
    const char* Wort;
    bool Schicht;
    const char* Code;
    const char* Basis;
    const char* Typ;
};

void PrintTo(const TWolkenFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

// The code must open the word; a multi-byte character before it is enough to make the word no
// layer. Multi-byte characters after the code may end the base or form the type.
const TWolkenFall WolkenFaelle[] = {
    {"FEW030", "FEW030", true, "FEW", "3000", ""},
    {"SCT040TCU", "SCT040TCU", true, "SCT", "4000", "TCU"},
    {"CAVOK", "CAVOK", true, "CAVOK", "", ""},
    {"base 000", "BKN000", true, "BKN", "0", ""},
    {"slash ends the layers", "FEW030/", false, "", "", ""},
    {"no code", "XYZ030", false, "", "", ""},
    {"code inside the word is no layer", "XFEW030", false, "", "", ""},
    {"the code opening the word counts, not one inside", "FEWCAVOK", true, "FEW", "0", "OK"},
    {"base text found inside the code", "BKNBKN", true, "BKN", "0", "BKN"},
    {"type without base", "FEWCB", true, "FEW", "", "CB"},
    {"towering cumulus without base", "SCTTCU", true, "SCT", "", "TCU"},
    {"lower-case type is no type", "FEWcb", true, "FEW", "0", ""},
    {"type and more is no type", "FEWCBX", true, "FEW", "0", ""},
    {"multi-byte character before the code", "\xC3\x84OVC100", false, "", "", ""},
    {"multi-byte characters in the base", "OVC1\xC3\xA4", true, "OVC", "100", ""},
    {"multi-byte type", "SCT040\xC3\x84", true, "SCT", "4000", "\xC3\x84"},
};

class METARWolkengruppeLesen : public ::testing::TestWithParam<TWolkenFall> {};

TEST_P(METARWolkengruppeLesen, Layer) {
    const TWolkenFall& Fall = GetParam();
    // The outputs start empty, so a false result must leave all three empty.
    std::string Code, Basis, Typ;
    EXPECT_EQ(WolkengruppeLesen(Fall.Wort, Code, Basis, Typ), Fall.Schicht);
    EXPECT_EQ(Code, Fall.Code);
    EXPECT_EQ(Basis, Fall.Basis);
    EXPECT_EQ(Typ, Fall.Typ);
}

INSTANTIATE_TEST_SUITE_P(Faelle, METARWolkengruppeLesen, ::testing::ValuesIn(WolkenFaelle));

} // namespace
