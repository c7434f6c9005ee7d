// The METAR composer: one row per rule of the line (refusal, station, time,
// wind, sector, visibility, clouds, temperatures, pressure, trend, weather),
// each starting from one complete record, and the sector-width rule.
#include "calculation/METARErzeugen.h"
#include "calculation/METARPruefen.h"
#include "calculation/Zahlentexte.h"

#include "Extremwerte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

// The record every row starts from, and its line.
TMetarDaten Grunddaten() {
    // Starts from the reset for day 15 and sets only the fields the base line shows. The pressure
    // stays at the reset's 1013 and the trend at NOSIG, which gives Q1013 and NOSIG in Grundzeile.
    TMetarDaten Daten;
    METARDatenInitialisieren(Daten, 15);
    Daten.ICAO = "EDDF";
    // Day, hour and minute are taken from this text to form the 151230Z group.
    Daten.Observed = "15 12:30 (UTC)";
    Daten.WindDirection = "270";
    Daten.WindSpeed = "10";
    Daten.Temperature = "15";
    Daten.DewPoint = "10";
    return Daten;
}
// Groups are separated by two blanks. Every case compares the whole line, so a change to the
// separators shows up in every row.
constexpr const char* Grundzeile = "EDDF  151230Z  27010KT  9999  15/10  Q1013  NOSIG";

struct TErzeugFall {
    const char* Name;
    // Applied to a copy of the base record before composing; each case changes only what its rule
    // needs.
    void (*Aendern)(TMetarDaten&);
    const char* Zeile;
    // Decimal separator put into Zahlenformat for the case; the point unless a case gives a comma.
    const char* Dezimaltrenner = ".";
};

void PrintTo(const TErzeugFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

const TErzeugFall ErzeugFaelle[] = {
    {"unchanged record", [](TMetarDaten&) {}, Grundzeile},

    {"ErrorObserved refuses", [](TMetarDaten& D) { D.ErrorObserved = true; }, "Error!"},
    {"ErrorWindDir refuses", [](TMetarDaten& D) { D.ErrorWindDir = true; }, "Error!"},
    {"ErrorWindVarFrom refuses", [](TMetarDaten& D) { D.ErrorWindVarFrom = true; }, "Error!"},
    {"ErrorWindVarTo refuses", [](TMetarDaten& D) { D.ErrorWindVarTo = true; }, "Error!"},
    {"ErrorWindSpeed refuses", [](TMetarDaten& D) { D.ErrorWindSpeed = true; }, "Error!"},
    {"ErrorStrongWind refuses", [](TMetarDaten& D) { D.ErrorStrongWind = true; }, "Error!"},
    {"ErrorAirPressure alone writes the stored pressure",
     [](TMetarDaten& D) {
         D.ErrorAirPressure = true;
         // 799 is written with a zero in front as Q0799, so setting the flag neither replaces nor
         // clamps the stored value.
         D.AirPressure = 799;
     },
     "EDDF  151230Z  27010KT  9999  15/10  Q0799  NOSIG"},
    {"the six other flags together do not refuse",
     [](TMetarDaten& D) {
         // The chained assignment sets three flags, and the next line sets the other three, so all
         // six flags that do not refuse are on together.
         D.ErrorVisiGround = D.ErrorWindVarRange = D.ErrorAirPressure = true;
         D.ErrorTemperature = D.ErrorDewPoint = D.ErrorCloudBase = true;
     },
     Grundzeile},

    {"empty station gives four underscores", [](TMetarDaten& D) { D.ICAO.clear(); },
     "____  151230Z  27010KT  9999  15/10  Q1013  NOSIG"},
    {"two-letter station gets two underscores", [](TMetarDaten& D) { D.ICAO = "AB"; },
     "__AB  151230Z  27010KT  9999  15/10  Q1013  NOSIG"},
    {"station padding counts characters", [](TMetarDaten& D) { D.ICAO = "\xC3\x84X"; },
     "__\xC3\x84X  151230Z  27010KT  9999  15/10  Q1013  NOSIG"},
    {"long station is kept", [](TMetarDaten& D) { D.ICAO = "ABCDE"; },
     "ABCDE  151230Z  27010KT  9999  15/10  Q1013  NOSIG"},

    {"day only: hour and minute read as 0", [](TMetarDaten& D) { D.Observed = "5"; },
     "EDDF  050000Z  27010KT  9999  15/10  Q1013  NOSIG"},
    {"empty observation", [](TMetarDaten& D) { D.Observed.clear(); },
     "EDDF  000000Z  27010KT  9999  15/10  Q1013  NOSIG"},

    {"direction 0 with speed 0",
     [](TMetarDaten& D) {
         // Zero direction and zero speed are filled to 000 and 00, giving 00000KT.
         D.WindDirection = "0";
         D.WindSpeed = "0";
     },
     "EDDF  151230Z  00000KT  9999  15/10  Q1013  NOSIG"},
    {"direction trimmed and filled", [](TMetarDaten& D) { D.WindDirection = " 30 "; },
     "EDDF  151230Z  03010KT  9999  15/10  Q1013  NOSIG"},
    {"three-digit speed", [](TMetarDaten& D) { D.WindSpeed = "120"; },
     "EDDF  151230Z  270120KT  9999  15/10  Q1013  NOSIG"},
    {"gusts 000 give no G", [](TMetarDaten& D) { D.StrongWind = "000"; }, Grundzeile},
    {"gusts 0 give no G", [](TMetarDaten& D) { D.StrongWind = "0"; }, Grundzeile},
    {"gusts written with two digits", [](TMetarDaten& D) { D.StrongWind = "5"; },
     "EDDF  151230Z  27010G05KT  9999  15/10  Q1013  NOSIG"},
    {"gusts 25", [](TMetarDaten& D) { D.StrongWind = "25"; },
     "EDDF  151230Z  27010G25KT  9999  15/10  Q1013  NOSIG"},
    {"rotating wind",
     [](TMetarDaten& D) {
         // VRB takes the place of the direction, and speed 3 is filled to two digits as 03.
         D.RotationWind = true;
         D.WindSpeed = "3";
     },
     "EDDF  151230Z  VRB03KT  9999  15/10  Q1013  NOSIG"},

    {"sector 200V300 around 270 is written",
     [](TMetarDaten& D) {
         // From 200 up to 270 is 70 degrees, more than the 60 needed, so 200V300 is written. The
         // 240 to 300 case below is 30 degrees on each side and is left out.
         D.WindVariationFrom = "200";
         D.WindVariationTo = "300";
     },
     "EDDF  151230Z  27010KT  200V300  9999  15/10  Q1013  NOSIG"},
    {"sector 240V300 around 270 is not written",
     [](TMetarDaten& D) {
         D.WindVariationFrom = "240";
         D.WindVariationTo = "300";
     },
     Grundzeile},
    {"bounds 30 and 030 compose to equal texts",
     [](TMetarDaten& D) {
         // Both bounds read as 30 and compose to 030. The sector is not written.
         D.WindVariationFrom = "30";
         D.WindVariationTo = "030";
     },
     Grundzeile},
    {"short bounds are filled to three digits",
     [](TMetarDaten& D) {
         // The bound 90 is filled to 090 when the sector is written.
         D.WindVariationFrom = "90";
         D.WindVariationTo = "300";
     },
     "EDDF  151230Z  27010KT  090V300  9999  15/10  Q1013  NOSIG"},
    {"rotating wind suppresses the sector",
     [](TMetarDaten& D) {
         D.RotationWind = true;
         D.WindVariationFrom = "200";
         D.WindVariationTo = "300";
     },
     "EDDF  151230Z  VRB10KT  9999  15/10  Q1013  NOSIG"},
    {"one empty bound: no sector", [](TMetarDaten& D) { D.WindVariationFrom = "200"; }, Grundzeile},
    {"a bound that does not read: no sector",
     [](TMetarDaten& D) {
         // The trailing blank makes the whole-number reading of this bound fail, so no sector is
         // written, even though its digits alone would read as 200.
         D.WindVariationFrom = "200 ";
         D.WindVariationTo = "300";
     },
     Grundzeile},
    {"sector across north",
     [](TMetarDaten& D) {
         // The sector wraps through north. From 300 up to 10 is 70 degrees, and from 10 up to 80
         // is also 70, so 300V080 is written.
         D.WindDirection = "010";
         D.WindVariationFrom = "300";
         D.WindVariationTo = "080";
     },
     "EDDF  151230Z  01010KT  300V080  9999  15/10  Q1013  NOSIG"},

    {"CAVOK drops the visibility", [](TMetarDaten& D) { D.CloudCode1 = "CAVOK"; },
     "EDDF  151230Z  27010KT  CAVOK  15/10  Q1013  NOSIG"},
    {"CAVOK as second code keeps the visibility",
     [](TMetarDaten& D) {
         // CAVOK replaces the visibility only as the first code. As the second code it is written
         // as that layer's text after FEW030, and 9999 stays.
         D.CloudCode1 = "FEW";
         D.CloudBase1 = "3000";
         D.CloudCode2 = "CAVOK";
     },
     "EDDF  151230Z  27010KT  9999  FEW030  CAVOK  15/10  Q1013  NOSIG"},
    {"visibility read untrimmed keeps its digits", [](TMetarDaten& D) { D.VisibilityGround = "80 "; },
     "EDDF  151230Z  27010KT  0080  15/10  Q1013  NOSIG"},
    {"empty visibility", [](TMetarDaten& D) { D.VisibilityGround.clear(); },
     "EDDF  151230Z  27010KT  0000  15/10  Q1013  NOSIG"},

    {"two layers",
     [](TMetarDaten& D) {
         // Bases in feet are written as three-digit hundreds: 3000 gives 030 and 10000 gives 100.
         // The type CB is appended to its own layer.
         D.CloudCode1 = "FEW";
         D.CloudBase1 = "3000";
         D.CloudCode2 = "BKN";
         D.CloudBase2 = "10000";
         D.CloudType2 = "CB";
     },
     "EDDF  151230Z  27010KT  9999  FEW030  BKN100CB  15/10  Q1013  NOSIG"},
    {"base without code writes no layer", [](TMetarDaten& D) { D.CloudBase1 = "2550"; }, Grundzeile},
    {"type without code writes no layer", [](TMetarDaten& D) { D.CloudType1 = "CB"; }, Grundzeile},
    {"second layer without code leaves the first alone",
     [](TMetarDaten& D) {
         // A layer is written only when it has a code. A base or type without a code is dropped
         // without touching the other layer.
         D.CloudCode1 = "BKN";
         D.CloudBase1 = "1200";
         D.CloudBase2 = "3000";
         D.CloudType2 = "TCU";
     },
     "EDDF  151230Z  27010KT  9999  BKN012  15/10  Q1013  NOSIG"},
    {"first layer without code leaves the second alone",
     [](TMetarDaten& D) {
         D.CloudBase1 = "1200";
         D.CloudCode2 = "OVC";
         D.CloudBase2 = "3000";
     },
     "EDDF  151230Z  27010KT  9999  OVC030  15/10  Q1013  NOSIG"},
    {"base below 100 ft",
     [](TMetarDaten& D) {
         // A base under 100 ft gives 000 hundreds.
         D.CloudCode1 = "OVC";
         D.CloudBase1 = "50";
     },
     "EDDF  151230Z  27010KT  9999  OVC000  15/10  Q1013  NOSIG"},
    {"base 50000 ft",
     [](TMetarDaten& D) {
         // 50000 ft fits the three digits exactly as 500.
         D.CloudCode1 = "OVC";
         D.CloudBase1 = "50000";
     },
     "EDDF  151230Z  27010KT  9999  OVC500  15/10  Q1013  NOSIG"},
    {"blank base gives code and type",
     [](TMetarDaten& D) {
         // A base of blanks writes no height digits, so the code and the type join as SCTTCU.
         D.CloudCode1 = "SCT";
         D.CloudBase1 = "     ";
         D.CloudType1 = "TCU";
     },
     "EDDF  151230Z  27010KT  9999  SCTTCU  15/10  Q1013  NOSIG"},
    {"empty first layer leaves no leading separator",
     [](TMetarDaten& D) {
         // Only the second layer has a code. It follows the visibility after the usual two blanks,
         // with no empty group before it.
         D.CloudCode2 = "SCT";
         D.CloudBase2 = "4000";
         D.CloudType2 = "TCU";
     },
     "EDDF  151230Z  27010KT  9999  SCT040TCU  15/10  Q1013  NOSIG"},

    {"M05/00",
     [](TMetarDaten& D) {
         // Below zero is written with M instead of a minus sign, and every value is filled to two
         // digits: -5 gives M05 and 0 gives 00.
         D.Temperature = "-5";
         D.DewPoint = "0";
     },
     "EDDF  151230Z  27010KT  9999  M05/00  Q1013  NOSIG"},
    {"M05/M12",
     [](TMetarDaten& D) {
         D.Temperature = "-5";
         D.DewPoint = "-12";
     },
     "EDDF  151230Z  27010KT  9999  M05/M12  Q1013  NOSIG"},
    {"03/M01",
     [](TMetarDaten& D) {
         D.Temperature = "3";
         D.DewPoint = "-1";
     },
     "EDDF  151230Z  27010KT  9999  03/M01  Q1013  NOSIG"},
    {"a trailing blank ends the reading and loses the sign", [](TMetarDaten& D) { D.Temperature = "-5 "; },
     "EDDF  151230Z  27010KT  9999  05/10  Q1013  NOSIG"},

    {"pressure below 1000 hPa", [](TMetarDaten& D) { D.AirPressure = 995; },
     "EDDF  151230Z  27010KT  9999  15/10  Q0995  NOSIG"},
    {"half hPa tie rounds down to even", [](TMetarDaten& D) { D.AirPressure = 1012.5L; },
     "EDDF  151230Z  27010KT  9999  15/10  Q1012  NOSIG"},
    {"half hPa tie rounds up to even", [](TMetarDaten& D) { D.AirPressure = 1013.5L; },
     "EDDF  151230Z  27010KT  9999  15/10  Q1014  NOSIG"},
    {"just above a half rounds up", [](TMetarDaten& D) { D.AirPressure = 1012.5000001L; },
     "EDDF  151230Z  27010KT  9999  15/10  Q1013  NOSIG"},
    {"pressure that is not finite is written as 0",
     [](TMetarDaten& D) { D.AirPressure = std::numeric_limits<long double>::quiet_NaN(); },
     "EDDF  151230Z  27010KT  9999  15/10  Q0000  NOSIG"},
    {"A2991 under a point locale", [](TMetarDaten& D) { D.AirPressureUnit = TAirPressureUnit::inHg; },
     "EDDF  151230Z  27010KT  9999  15/10  A2991  NOSIG", "."},
    {"A2991 under a comma locale", [](TMetarDaten& D) { D.AirPressureUnit = TAirPressureUnit::inHg; },
     "EDDF  151230Z  27010KT  9999  15/10  A2991  NOSIG", ","},
    {"inHg below ten inches keeps four digits",
     [](TMetarDaten& D) {
         // 300 hPa is about 8.86 inHg, which is written without the point as A0886, so the group
         // keeps four digits under a comma locale too.
         D.AirPressureUnit = TAirPressureUnit::inHg;
         D.AirPressure = 300;
     },
     "EDDF  151230Z  27010KT  9999  15/10  A0886  NOSIG", ","},

    {"empty trend ends in the separator", [](TMetarDaten& D) { D.Trend.clear(); },
     "EDDF  151230Z  27010KT  9999  15/10  Q1013  "},
    {"weather group last",
     [](TMetarDaten& D) {
         // The weather group comes after the trend. Intensity, descriptor and precipitation are
         // joined without blanks as -SHRA.
         D.Trend = "TEMPO";
         D.Intensity = "-";
         D.Descriptor = "SH";
         D.Presipitation = "RA";
     },
     "EDDF  151230Z  27010KT  9999  15/10  Q1013  TEMPO  -SHRA"},
    {"heavy thunderstorm with rain",
     [](TMetarDaten& D) {
         D.Intensity = "+";
         D.Descriptor = "TS";
         D.Presipitation = "RA";
     },
     "EDDF  151230Z  27010KT  9999  15/10  Q1013  NOSIG  +TSRA"},
    {"empty codes between two leave no gap",
     [](TMetarDaten& D) {
         // The empty descriptor, precipitation and other codes between VC and FG add nothing.
         D.Intensity = "VC";
         D.Obscuration = "FG";
     },
     "EDDF  151230Z  27010KT  9999  15/10  Q1013  NOSIG  VCFG"},
    {"all five weather codes in order",
     [](TMetarDaten& D) {
         // The fixed order is intensity, descriptor, precipitation, obscuration, other, whatever
         // order the fields are set in.
         D.Intensity = "VC";
         D.Descriptor = "TS";
         D.Presipitation = "GR";
         D.Obscuration = "FG";
         D.Other = "SQ";
     },
     "EDDF  151230Z  27010KT  9999  15/10  Q1013  NOSIG  VCTSGRFGSQ"},
};

class METARErzeugen : public ::testing::TestWithParam<TErzeugFall> {
protected:
    // Zahlenformat is global and the cases change its separators, so it is saved before each case
    // and restored after it. Otherwise a comma case would leak into later tests.
    void SetUp() override { Gesichert = Zahlenformat; }
    void TearDown() override { Zahlenformat = Gesichert; }

private:
    TZahlenformat Gesichert;
};

TEST_P(METARErzeugen, Line) {
    const TErzeugFall& Fall = GetParam();
    // The thousands separator is set to the other symbol so the two never coincide. The A2991
    // cases then show that the pressure group carries neither separator.
    Zahlenformat.Dezimaltrenner = Fall.Dezimaltrenner;
    Zahlenformat.Tausendertrenner = std::string(Fall.Dezimaltrenner) == "," ? "." : ",";
    TMetarDaten Daten = Grunddaten();
    Fall.Aendern(Daten);
    EXPECT_EQ(METARStringErzeugen(Daten), Fall.Zeile);
}

INSTANTIATE_TEST_SUITE_P(Regeln, METARErzeugen, ::testing::ValuesIn(ErzeugFaelle));

TEST(METARErzeugenExtremwerte, PressureLinesStayFiniteInBothUnits) {
    // For every value in Extremwerte::Werte and both units, the line must pass TextEndlich and
    // keep the fixed groups before the pressure unchanged.
    for (const long double Wert : Extremwerte::Werte) {
        for (const TAirPressureUnit Einheit : {TAirPressureUnit::hPa, TAirPressureUnit::inHg}) {
            TMetarDaten Daten = Grunddaten();
            Daten.AirPressure = Wert;
            Daten.AirPressureUnit = Einheit;
            const std::string Zeile = METARStringErzeugen(Daten);
            EXPECT_TRUE(Extremwerte::TextEndlich(Zeile)) << static_cast<double>(Wert);
            EXPECT_EQ(Zeile.rfind("EDDF  151230Z  27010KT  9999  15/10  ", 0), 0u)
                << static_cast<double>(Wert);
            // The last seven characters must be two blanks and NOSIG, so an extreme pressure group
            // cannot run into the trend.
            EXPECT_EQ(Zeile.substr(Zeile.size() - 7), "  NOSIG") << static_cast<double>(Wert);
        }
    }
}

// The pressure group holds the pressure as the panel shows it, rounded once
// to the unit's digits: in inHg to two decimals, not first to three (29.9149
// would go to 29.915 and then to 29.92).
TEST(METARErzeugenLuftdruck, GroupIsTheShownValue) {
    // Covers 800.0 to 1200.0 hPa in tenths, which is 4001 values for each unit.
    for (int Zehntel = 8000; Zehntel <= 12000; ++Zehntel) {
        for (const TAirPressureUnit Einheit : {TAirPressureUnit::hPa, TAirPressureUnit::inHg}) {
            TMetarDaten Daten = Grunddaten();
            Daten.AirPressure = Zehntel / 10.0L;
            Daten.AirPressureUnit = Einheit;
            const bool InHg = Einheit == TAirPressureUnit::inHg;
            // LuftdruckAnzeigewert gives the value the panel shows in the chosen unit. Formatting
            // it with the unit's pattern and removing the point builds the expected group; for
            // example, 1013 hPa in inHg shows 29.91 and becomes 2991.
            std::string Angezeigt = ZahlMuster(InHg ? "00.00" : "0000", LuftdruckAnzeigewert(Daten));
            Angezeigt.erase(std::remove(Angezeigt.begin(), Angezeigt.end(), '.'), Angezeigt.end());
            // The blanks on both sides make find match the whole group rather than digits inside
            // another group.
            const std::string Gruppe = (InHg ? "  A" : "  Q") + Angezeigt + "  ";
            EXPECT_NE(METARStringErzeugen(Daten).find(Gruppe), std::string::npos)
                << static_cast<double>(Daten.AirPressure) << (InHg ? " hPa in inHg" : " hPa");
        }
    }
}

struct TVariationFall {
    const char* Name;
    // Wind direction in degrees.
    std::int64_t Richtung;
    // Lower bound of the sector; it may lie above the direction when the sector crosses north.
    std::int64_t Von;
    std::int64_t Bis;
    // Whether the sector group must be written.
    bool Ausgeben;
};

void PrintTo(const TVariationFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

// The sector is written when at least one side reaches 60 degrees from the direction. With 211 to
// 330 around 270, the upper side is exactly 60, so it is written; with 211 to 329 both sides are
// 59, so it is not. With 0 and 300 to 60, both sides are exactly 60. The huge values must be
// compared without signed overflow.
const TVariationFall VariationFaelle[] = {
    {"30 degrees each side", 270, 240, 300, false},
    {"70 degrees to one side", 270, 200, 300, true},
    {"exactly 60 below", 270, 210, 300, true},
    {"exactly 60 above", 270, 211, 330, true},
    {"59 on both sides", 270, 211, 329, false},
    {"across north, 50 each side", 350, 300, 40, false},
    {"across north, from above the direction", 10, 300, 80, true},
    {"across north, exactly 60", 0, 300, 60, true},
    // A bound on the direction itself is no variation to that side.
    {"from bound on the direction, 30 above", 270, 270, 300, false},
    {"to bound on the direction, 30 below", 300, 270, 300, false},
    {"huge values do not overflow", 999999999999999999, -999999999999999999, 999999999999999999, true},
};

class METARWindVariationAusgeben : public ::testing::TestWithParam<TVariationFall> {};

TEST_P(METARWindVariationAusgeben, SixtyDegreesToOneSide) {
    const TVariationFall& Fall = GetParam();
    // WindVariationAusgeben takes numbers that have already been read, so these cases test the
    // width rule apart from text parsing.
    EXPECT_EQ(WindVariationAusgeben(Fall.Richtung, Fall.Von, Fall.Bis), Fall.Ausgeben);
}

INSTANTIATE_TEST_SUITE_P(Faelle, METARWindVariationAusgeben, ::testing::ValuesIn(VariationFaelle));

} // namespace
