// The dead-reckoning record and the wind triangle: defaults, true and
// indicated air speed, wind correction angle, heading, ground speed and wind
// components, flight time, the texts of the panel, the rules by which typed
// values enter the record, and records of any content.

#include "calculation/UmrechnungAusgabe.h"
#include "calculation/Winddreieck.h"
#include "calculation/Zahlentexte.h"
#include "definitions/KoppelnavigationDaten.h"

#include "Extremwerte.h"
#include "Notation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>

namespace {

// ------------------------------------------------------------------ helpers

// A record as the panel leaves it after the user typed these values in
// imperial units: wind from WindDirection at WindKt knots, course TrueCourse,
// true air speed TASKt knots.
TDRDaten Flugdaten(std::int32_t WindDirection, long double WindKt, std::int32_t TrueCourse, long double TASKt) {
    TDRDaten d;
    DRDatenInitialisieren(d);
    d.WindDirection = WindDirection;
    d.TrueCourse = TrueCourse;
    WindLargeEintragen(d, WindKt);
    TASEintragen(d, TASKt);
    return d;
}

std::string Kurz(const std::string& Text) {
    return Text.size() > 60 ? Text.substr(0, 60) + "..." : Text;
}

// ------------------------------------------------------------------ the record

static_assert(std::is_same_v<decltype(TDRDaten::WindDirection), std::int32_t>);
static_assert(std::is_same_v<decltype(TDRDaten::Beaufort), std::int32_t>);
static_assert(std::is_same_v<decltype(TDRDaten::TrueCourse), std::int32_t>);
static_assert(std::is_same_v<decltype(TDRDaten::WindSpeedSmall), long double>);
static_assert(std::is_same_v<decltype(TDRDaten::FlightTime), long double>);
static_assert(std::is_same_v<decltype(TDRDaten::Imperial), bool>);
static_assert(std::is_standard_layout_v<TDRDaten> && std::is_trivially_copyable_v<TDRDaten>);
// The fields in the order of the record's table.
static_assert(offsetof(TDRDaten, WindDirection) < offsetof(TDRDaten, WindSpeedSmall) &&
              offsetof(TDRDaten, WindSpeedSmall) < offsetof(TDRDaten, WindSpeedLarge) &&
              offsetof(TDRDaten, WindSpeedLarge) < offsetof(TDRDaten, Beaufort) &&
              offsetof(TDRDaten, Beaufort) < offsetof(TDRDaten, Altitude) &&
              offsetof(TDRDaten, Altitude) < offsetof(TDRDaten, TrueCourse) &&
              offsetof(TDRDaten, TrueCourse) < offsetof(TDRDaten, IAS) &&
              offsetof(TDRDaten, IAS) < offsetof(TDRDaten, Distance) &&
              offsetof(TDRDaten, Distance) < offsetof(TDRDaten, WCA) &&
              offsetof(TDRDaten, WCA) < offsetof(TDRDaten, Heading) &&
              offsetof(TDRDaten, Heading) < offsetof(TDRDaten, TAS) &&
              offsetof(TDRDaten, TAS) < offsetof(TDRDaten, GS) && offsetof(TDRDaten, GS) < offsetof(TDRDaten, HWC) &&
              offsetof(TDRDaten, HWC) < offsetof(TDRDaten, XWC) &&
              offsetof(TDRDaten, XWC) < offsetof(TDRDaten, FlightTime) &&
              offsetof(TDRDaten, FlightTime) < offsetof(TDRDaten, Imperial));

using Kommazahlfeld = long double TDRDaten::*;
constexpr Kommazahlfeld Kommazahlfelder[] = {
    &TDRDaten::WindSpeedSmall, &TDRDaten::WindSpeedLarge, &TDRDaten::Altitude, &TDRDaten::IAS,
    &TDRDaten::Distance,       &TDRDaten::WCA,            &TDRDaten::Heading,  &TDRDaten::TAS,
    &TDRDaten::GS,             &TDRDaten::HWC,            &TDRDaten::XWC,      &TDRDaten::FlightTime,
};

TEST(DRDatenInitialisieren, SetztJedesFeldAufSeinenVorgabewert) {
    TDRDaten d;
    d.WindDirection = 7;
    d.Beaufort = 9;
    d.TrueCourse = -3;
    d.Imperial = false;
    for (const Kommazahlfeld Feld : Kommazahlfelder)
        d.*Feld = 123.25L;
    DRDatenInitialisieren(d);
    EXPECT_EQ(d.WindDirection, 360);
    EXPECT_EQ(d.TrueCourse, 360);
    EXPECT_EQ(d.Beaufort, 0);
    EXPECT_TRUE(d.Imperial);
    for (const Kommazahlfeld Feld : Kommazahlfelder)
        EXPECT_EQ(d.*Feld, 0.0L);
}

// What the panel shows right after the start: no wind triangle with TAS 0.
TEST(DRDatenInitialisieren, VorgabenZeigenNullenUndKeinenFehler) {
    TDRDaten d;
    DRDatenInitialisieren(d);
    EXPECT_TRUE(WCABerechnen(d));
    EXPECT_TRUE(GroundSpeedBerechnen(d));
    FlugzeitBerechnen(d);
    EXPECT_EQ(DRWinkelText(d.WCA), "000");
    EXPECT_EQ(DRWinkelText(d.Heading), "000");
    EXPECT_EQ(DRWinkelText(d.WindDirection), "360");
    EXPECT_EQ(DRWinkelText(d.TrueCourse), "360");
    for (const long double Wert : {d.GS, d.HWC, d.XWC, d.TAS})
        EXPECT_EQ(DRGeschwindigkeitText(Wert, d.Imperial), "0");
    EXPECT_EQ(FlugzeitText(d.FlightTime), "00:00:00");
}

// A speed typed with a half of its second decimal and written back by the
// unit switch goes to the even neighbour, as the README's 20.005 kt as 20.
TEST(DRGeschwindigkeitText, GetippteHaelfteZurGeradenNachbarzahl) {
    const struct {
        const char* Getippt;
        const char* Geschrieben;
    } Faelle[] = {{"20.005", "20"},    {"20.015", "20.02"}, {"20.035", "20.04"},
                  {"20.045", "20.04"}, {"12.345", "12.34"}, {"0.175", "0.18"}};
    for (const auto& Fall : Faelle) {
        long double Knoten = 0;
        ASSERT_TRUE(ZahlLesen(Fall.Getippt, Knoten));
        TDRDaten d;
        DRDatenInitialisieren(d);
        d.Imperial = true;
        TASEintragen(d, Knoten);
        EXPECT_EQ(DRGeschwindigkeitText(d.TAS, true), Fall.Geschrieben) << Fall.Getippt;
    }
}

// ------------------------------------------------------------------ true and indicated air speed

struct LuftFall {
    long double IASKt;
    long double AltitudeFt;
    const char* TASText; // knots
};

void PrintTo(const LuftFall& f, std::ostream* os) {
    *os << static_cast<double>(f.IASKt) << " kt at " << static_cast<double>(f.AltitudeFt) << " ft";
}

class LuftgeschwindigkeitTest : public ::testing::TestWithParam<LuftFall> {};

// Two per cent per 1000 ft, both ways.
TEST_P(LuftgeschwindigkeitTest, TASUndZurueck) {
    const LuftFall& f = GetParam();
    TDRDaten d;
    IASEintragen(d, f.IASKt);
    AltitudeEintragen(d, f.AltitudeFt);
    TASBerechnen(d);
    EXPECT_EQ(DRGeschwindigkeitText(d.TAS, true), f.TASText);

    // The TAS typed in gives the IAS back.
    TDRDaten r;
    AltitudeEintragen(r, f.AltitudeFt);
    long double TASKt = 0;
    ASSERT_TRUE(ZahlLesen(f.TASText, TASKt));
    TASEintragen(r, TASKt);
    IASBerechnen(r);
    EXPECT_EQ(DRGeschwindigkeitText(r.IAS, true), DRGeschwindigkeitText(f.IASKt * 1.852L, true));
}

INSTANTIATE_TEST_SUITE_P(Faelle, LuftgeschwindigkeitTest,
                         ::testing::Values(LuftFall{100, 10000, "120"}, // the rule of thumb's own example
                                           LuftFall{100, 0, "100"}, LuftFall{150, 5000, "165"},
                                           LuftFall{120, 25000, "180"}, LuftFall{0, 10000, "0"},
                                           LuftFall{90, -1000, "88.2"}, LuftFall{87.5L, 3000, "92.75"}));

// IAS -> TAS -> IAS comes back to within a few units in the last place.
TEST(Luftgeschwindigkeit, HinUndZurueckUnveraendert) {
    for (const long double IAS : {1.0L, 185.2L, 333.333L, 999.9L}) {
        for (const long double Altitude : {0.0L, 304.8L, 3048.0L, 12345.6L}) {
            TDRDaten d;
            d.IAS = IAS;
            d.Altitude = Altitude;
            TASBerechnen(d);
            EXPECT_NEAR(static_cast<double>(d.TAS),
                        static_cast<double>(IAS * (1.0L + Altitude / 0.3048L * 0.00002L)),
                        1e-13 * static_cast<double>(d.TAS));
            d.IAS = 0;
            IASBerechnen(d);
            EXPECT_NEAR(static_cast<double>(d.IAS), static_cast<double>(IAS), 1e-13 * static_cast<double>(IAS))
                << static_cast<double>(IAS) << " " << static_cast<double>(Altitude);
        }
    }
}

// Both formulas are evaluated exactly as written, left to right; a regrouped
// TAS formula ends a bit apart for at least one of these values.
TEST(Luftgeschwindigkeit, FormelnInIhrerReihenfolge) {
    bool UmgestelltAnders = false;
    for (const long double IAS : {185.2L, 123.456789L, 777.77L, 1.0L / 3.0L}) {
        for (const long double Altitude : {3048.0L, 1234.5678L, 10.1L}) {
            TDRDaten d;
            d.IAS = IAS;
            d.Altitude = Altitude;
            TASBerechnen(d);
            const long double IASkt = IAS / 1.852L;
            const long double AltFt = Altitude / 0.3048L;
            EXPECT_EQ(d.TAS, (IASkt + AltFt * (IASkt * 0.02L) / 1000.0L) * 1.852L);
            UmgestelltAnders |= d.TAS != IASkt * (1.0L + AltFt * 0.02L / 1000.0L) * 1.852L;

            d.TAS = IAS;
            IASBerechnen(d);
            EXPECT_EQ(d.IAS, (IAS / 1.852L) / (AltFt * 0.02L / 1000.0L + 1.0L) * 1.852L);
        }
    }
    EXPECT_TRUE(UmgestelltAnders);
}

// ------------------------------------------------------------------ the wind triangle

struct WindFall {
    const char* Name;
    std::int32_t WindDirection;
    long double WindKt;
    std::int32_t TrueCourse;
    long double TASKt;
    bool WCAOk, GSOk;
    const char* WCA;
    const char* Heading;
    const char* GS;
    const char* HWC;
    const char* XWC;
    long double WCAGrad; // unrounded, to a thousandth of a degree
};

void PrintTo(const WindFall& f, std::ostream* os) {
    *os << f.Name;
}

class WinddreieckTest : public ::testing::TestWithParam<WindFall> {};

TEST_P(WinddreieckTest, WinkelGeschwindigkeitenUndTexte) {
    const WindFall& f = GetParam();
    TDRDaten d = Flugdaten(f.WindDirection, f.WindKt, f.TrueCourse, f.TASKt);
    EXPECT_EQ(WCABerechnen(d), f.WCAOk);
    EXPECT_EQ(GroundSpeedBerechnen(d), f.GSOk);
    EXPECT_EQ(DRWinkelText(d.WCA), f.WCA);
    EXPECT_EQ(DRWinkelText(d.Heading), f.Heading);
    EXPECT_EQ(DRGeschwindigkeitText(d.GS, true), f.GS);
    EXPECT_EQ(DRGeschwindigkeitText(d.HWC, true), f.HWC);
    EXPECT_EQ(DRGeschwindigkeitText(d.XWC, true), f.XWC);
    EXPECT_NEAR(static_cast<double>(d.WCA), static_cast<double>(f.WCAGrad), 1e-3);
    EXPECT_GE(d.Heading, 0.0L);
    EXPECT_LE(d.Heading, 360.0L);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WinddreieckTest,
    ::testing::Values(
        // Wind from the left, s = -0.2.
        WindFall{"links", 360, 20, 90, 100, true, true, "-012", "078", "97.98", "0", "-20", -11.537L},
        // A heading below 0 is brought into 0 to 360.
        WindFall{"unterNull", 300, 30, 10, 100, true, true, "-016", "354", "85.68", "10.26", "-28.19", -16.374L},
        WindFall{"schraeg", 60, 10, 90, 100, true, true, "-003", "087", "91.21", "8.66", "-5", -2.866L},
        // A heading above 360 comes back over north.
        WindFall{"ueber360", 60, 30, 355, 100, true, true, "016", "011", "83.55", "12.68", "27.19", 15.777L},
        // Exactly 360 stays 360.
        WindFall{"genau360", 360, 0, 360, 100, true, true, "000", "360", "100", "0", "0", 0.0L},
        // ... and exactly 0 stays 0: a cross wind as strong as the TAS turns
        // the heading a full 90 degrees, from 090 to 000.
        WindFall{"genau0", 360, 100, 90, 100, true, true, "-090", "000", "0", "0", "-100", -90.0L},
        WindFall{"Rueckenwind", 270, 20, 90, 100, true, true, "000", "090", "120", "-20", "0", 0.0L},
        // The cross wind exceeds the TAS: zeros, both false, the components stay.
        WindFall{"zuStark", 360, 150, 90, 100, false, false, "000", "000", "0", "0", "-150", 0.0L},
        // A head wind above the TAS is no failure: the ground speed goes negative.
        WindFall{"Gegenwind", 90, 120, 90, 100, true, true, "000", "090", "-20", "120", "0", 0.0L},
        // No TAS: no triangle, and no failure.
        WindFall{"ohneTAS", 360, 20, 90, 0, true, true, "000", "000", "0", "0", "0", 0.0L},
        // Course 0: no ground speed or components, yet the heading is computed.
        WindFall{"Kurs0", 90, 20, 0, 100, true, true, "012", "012", "0", "0", "0", 11.537L}));

// In metric units the same triangle shows km/h.
TEST(Winddreieck, MetrischInKmh) {
    TDRDaten d;
    d.Imperial = false;
    d.WindDirection = 360;
    d.TrueCourse = 90;
    WindLargeEintragen(d, 37.04L);
    TASEintragen(d, 185.2L);
    ASSERT_TRUE(WCABerechnen(d));
    ASSERT_TRUE(GroundSpeedBerechnen(d));
    EXPECT_EQ(DRWinkelText(d.WCA), "-012");
    EXPECT_EQ(DRGeschwindigkeitText(d.XWC, false), "-37.04");
    EXPECT_EQ(DRGeschwindigkeitText(d.GS, false), "181.46");
    EXPECT_EQ(DRGeschwindigkeitText(d.GS, true), "97.98");
}

// Both computations fail under the one condition |wind * sin| > TAS, so
// their warnings come and go together.
TEST(Winddreieck, BeideScheiternGemeinsam) {
    for (std::int32_t Wind = 0; Wind <= 360; Wind += 15) {
        for (const long double Kt : {0.0L, 50.0L, 99.0L, 100.0L, 101.0L, 150.0L, 400.0L}) {
            TDRDaten d = Flugdaten(Wind, Kt, 90, 100);
            EXPECT_EQ(WCABerechnen(d), GroundSpeedBerechnen(d)) << Wind << " " << static_cast<double>(Kt);
        }
    }
}

// ------------------------------------------------------------------ flight time

struct FlugzeitFall {
    long double Stunden;
    const char* Text;
};

void PrintTo(const FlugzeitFall& f, std::ostream* os) {
    char Puffer[64];
    std::snprintf(Puffer, sizeof Puffer, "%.21Lg h", f.Stunden);
    *os << Puffer;
}

class FlugzeitTextTest : public ::testing::TestWithParam<FlugzeitFall> {};

TEST_P(FlugzeitTextTest, GerundetAufGanzeSekundenMitUebertrag) {
    EXPECT_EQ(FlugzeitText(GetParam().Stunden), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FlugzeitTextTest,
    ::testing::Values(FlugzeitFall{3.0L, "03:00:00"}, FlugzeitFall{26.5L, "1T 02:30:00"},
                      FlugzeitFall{30.0L, "1T 06:00:00"}, FlugzeitFall{48.0L, "2T 00:00:00"},
                      FlugzeitFall{23.5L, "23:30:00"}, FlugzeitFall{1.0L / 3.0L, "00:20:00"},
                      // Half seconds go to the even second, and a full minute,
                      // hour or day carries (no ":60").
                      FlugzeitFall{59.4L / 3600.0L, "00:00:59"}, FlugzeitFall{59.5L / 3600.0L, "00:01:00"},
                      FlugzeitFall{58.5L / 3600.0L, "00:00:58"}, FlugzeitFall{60.5L / 3600.0L, "00:01:00"},
                      FlugzeitFall{61.5L / 3600.0L, "00:01:02"}, FlugzeitFall{59.9L / 3600.0L, "00:01:00"},
                      FlugzeitFall{(59.0L * 60.0L + 59.5L) / 3600.0L, "01:00:00"},
                      FlugzeitFall{(23.0L * 3600.0L + 59.0L * 60.0L + 59.5L) / 3600.0L, "1T 00:00:00"},
                      FlugzeitFall{(47.0L * 3600.0L + 59.0L * 60.0L + 59.5L) / 3600.0L, "2T 00:00:00"},
                      FlugzeitFall{(2.0L * 3600.0L + 14.0L * 60.0L + 7.25L) / 3600.0L, "02:14:07"},
                      // 1/32 h is exactly 112.5 s, 3/32 h exactly 337.5 s.
                      FlugzeitFall{1.0L / 32.0L, "00:01:52"}, FlugzeitFall{3.0L / 32.0L, "00:05:38"},
                      // Nothing to show.
                      FlugzeitFall{0.0L, "00:00:00"}, FlugzeitFall{-0.0L, "00:00:00"},
                      FlugzeitFall{-1.0L, "00:00:00"}, FlugzeitFall{1e-12L, "00:00:00"},
                      FlugzeitFall{LDBL_TRUE_MIN, "00:00:00"}, FlugzeitFall{Extremwerte::NaN, "00:00:00"},
                      FlugzeitFall{-Extremwerte::Unendlich, "00:00:00"}, FlugzeitFall{-LDBL_MAX, "00:00:00"},
                      // Beyond 2^64 hours every digit of the days is kept: 2^64 + 2050 hours.
                      FlugzeitFall{18446744073709553666.0L, "768614336404564736T 02:00:00"},
                      // 24 * 2^100 hours are exactly 2^100 days.
                      FlugzeitFall{24.0L * 1267650600228229401496703205376.0L,
                                   "1267650600228229401496703205376T 00:00:00"}));

// Days times 24 plus the hours of the day, in decimal digits.
std::string TageMal24Plus(const std::string& Tage, int Stunden) {
    std::string Ergebnis(Tage.size() + 2, '0');
    int Uebertrag = Stunden;
    for (std::size_t i = Tage.size(); i-- > 0;) {
        const int Wert = (Tage[i] - '0') * 24 + Uebertrag;
        Ergebnis[i + 2] = static_cast<char>('0' + Wert % 10);
        Uebertrag = Wert / 10;
    }
    Ergebnis[1] = static_cast<char>('0' + Uebertrag % 10);
    Ergebnis[0] = static_cast<char>('0' + Uebertrag / 10);
    const std::size_t Erste = Ergebnis.find_first_not_of('0');
    return Erste == std::string::npos ? "0" : Ergebnis.substr(Erste);
}

// The largest flight time, and an infinite one, give every day of it: days
// times 24 plus the hours are the digits of LDBL_MAX.
TEST(FlugzeitText, GroessteZeitMitAllenTagen) {
    std::string Ziffern(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.0Lf", LDBL_MAX)), '\0');
    std::snprintf(Ziffern.data(), Ziffern.size() + 1, "%.0Lf", LDBL_MAX);
    for (const long double Stunden : {LDBL_MAX, Extremwerte::Unendlich}) {
        const std::string Text = FlugzeitText(Stunden);
        const std::size_t T = Text.find("T ");
        ASSERT_NE(T, std::string::npos) << Kurz(Text);
        ASSERT_EQ(Text.size(), T + 10) << Kurz(Text);
        EXPECT_EQ(Text.substr(T + 4), ":00:00");
        const std::string Tage = Text.substr(0, T);
        EXPECT_EQ(Tage.find_first_not_of("0123456789"), std::string::npos);
        const int Stunde = std::stoi(Text.substr(T + 2, 2));
        EXPECT_LT(Stunde, 24);
        EXPECT_EQ(TageMal24Plus(Tage, Stunde), Ziffern);
    }
}

// Every whole second of three days written as hours comes back as its own
// text, and every half second goes to the even neighbour.
TEST(FlugzeitText, JedeSekundeUndHalbeSekunde) {
    char Erwartet[32];
    for (long Sekunde = 0; Sekunde < 3L * 86400L; Sekunde += 7) {
        for (const long double Bruch : {0.0L, 0.5L}) {
            const long Gerundet = Bruch == 0.5L && Sekunde % 2 == 1 ? Sekunde + 1 : Sekunde;
            const long Tage = Gerundet / 86400;
            const long Rest = Gerundet % 86400;
            if (Tage > 0)
                std::snprintf(Erwartet, sizeof Erwartet, "%ldT %02ld:%02ld:%02ld", Tage, Rest / 3600, Rest / 60 % 60,
                              Rest % 60);
            else
                std::snprintf(Erwartet, sizeof Erwartet, "%02ld:%02ld:%02ld", Rest / 3600, Rest / 60 % 60, Rest % 60);
            ASSERT_EQ(FlugzeitText((Sekunde + Bruch) / 3600.0L), Erwartet) << Sekunde << " + " << static_cast<double>(Bruch);
        }
    }
}

// A number of whole seconds as the flight time field writes it.
std::string ZeitText(long long Sekunden) {
    char Text[48];
    const long long Tage = Sekunden / 86400;
    const long long Rest = Sekunden % 86400;
    if (Tage > 0)
        std::snprintf(Text, sizeof Text, "%lldT %02lld:%02lld:%02lld", Tage, Rest / 3600, Rest / 60 % 60,
                      Rest % 60);
    else
        std::snprintf(Text, sizeof Text, "%02lld:%02lld:%02lld", Rest / 3600, Rest / 60 % 60, Rest % 60);
    return Text;
}

// A time that lies beside a half second, by a third of a microsecond or by a
// nanosecond, is no tie: it goes to its nearer second, whichever is even.
TEST(FlugzeitText, NebenDerHalbenSekundeZurNaeherenSekunde) {
    for (long long Sekunde = 0; Sekunde < 3LL * 86400LL; Sekunde += 7) {
        for (const long double Abstand : {-3e-7L, 3e-7L, -1e-9L, 1e-9L}) {
            const long double Stunden = (static_cast<long double>(Sekunde) + 0.5L + Abstand) / 3600.0L;
            ASSERT_EQ(FlugzeitText(Stunden), ZeitText(Abstand < 0 ? Sekunde : Sekunde + 1))
                << Sekunde << " + 0.5 + " << static_cast<double>(Abstand);
        }
    }
}

// Typed values whose flight time lies a fraction of a microsecond beside a
// half second, without wind: the TAS is IAS * (50000 + altitude) / 50000, so
// the time in seconds is the fraction below, rounded to the nearer second.
struct BeinaheHalbeFall {
    int AltitudeFt;
    int IASKt;
    int DistanceNM;
};

void PrintTo(const BeinaheHalbeFall& f, std::ostream* os) {
    *os << f.DistanceNM << " NM at " << f.IASKt << " kt IAS, " << f.AltitudeFt << " ft";
}

class FlugzeitBeinaheHalbeTest : public ::testing::TestWithParam<BeinaheHalbeFall> {};

TEST_P(FlugzeitBeinaheHalbeTest, NaechsteSekunde) {
    const BeinaheHalbeFall& f = GetParam();
    TDRDaten d;
    DRDatenInitialisieren(d);
    AltitudeEintragen(d, f.AltitudeFt);
    IASEintragen(d, f.IASKt);
    TASBerechnen(d);
    ASSERT_TRUE(WCABerechnen(d));
    ASSERT_TRUE(GroundSpeedBerechnen(d));
    DistanceEintragen(d, f.DistanceNM);
    FlugzeitBerechnen(d);

    const long long Zaehler = static_cast<long long>(f.DistanceNM) * 3600LL * 50000LL;
    const long long Nenner = static_cast<long long>(f.IASKt) * (50000LL + f.AltitudeFt);
    const long long Rest = Zaehler % Nenner;
    ASSERT_NE(2 * Rest, Nenner); // no tie
    const long long Sekunden = Zaehler / Nenner + (2 * Rest > Nenner ? 1 : 0);
    EXPECT_EQ(FlugzeitText(d.FlightTime), ZeitText(Sekunden));
}

INSTANTIATE_TEST_SUITE_P(Faelle, FlugzeitBeinaheHalbeTest,
                         ::testing::Values(BeinaheHalbeFall{253, 113, 1058},   // 33536.50000026 s
                                           BeinaheHalbeFall{1068, 97, 2774},   // 100799.4999996 s
                                           BeinaheHalbeFall{1766, 97, 514},    // 18425.4999998 s
                                           BeinaheHalbeFall{1332, 127, 266})); // 7344.5000003 s

struct StreckeFall {
    long double DistanceNM;
    long double GSKt;
    const char* Text;
};

void PrintTo(const StreckeFall& f, std::ostream* os) {
    *os << static_cast<double>(f.DistanceNM) << " NM at " << static_cast<double>(f.GSKt) << " kt";
}

class FlugzeitBerechnenTest : public ::testing::TestWithParam<StreckeFall> {};

TEST_P(FlugzeitBerechnenTest, StreckeDurchGrundgeschwindigkeit) {
    const StreckeFall& f = GetParam();
    TDRDaten d;
    DistanceEintragen(d, f.DistanceNM);
    d.GS = f.GSKt * 1.852L;
    FlugzeitBerechnen(d);
    EXPECT_EQ(FlugzeitText(d.FlightTime), f.Text);
    EXPECT_GE(d.FlightTime, 0.0L);
}

INSTANTIATE_TEST_SUITE_P(Faelle, FlugzeitBerechnenTest,
                         ::testing::Values(StreckeFall{360, 120, "03:00:00"}, StreckeFall{3000, 100, "1T 06:00:00"},
                                           StreckeFall{100, 0, "00:00:00"},   // no division by zero
                                           StreckeFall{100, -20, "00:00:00"}, // flying backwards
                                           StreckeFall{0, 100, "00:00:00"}, StreckeFall{-50, 100, "00:00:00"},
                                           StreckeFall{1, 3600, "00:00:01"}, StreckeFall{250, 91.21L, "02:44:27"}));

// The head wind above the TAS from the end to end: negative ground speed and
// no flight time.
TEST(Flugzeit, GegenwindUeberTASGibtKeineFlugzeit) {
    TDRDaten d = Flugdaten(90, 120, 90, 100);
    DistanceEintragen(d, 100);
    ASSERT_TRUE(GroundSpeedBerechnen(d));
    FlugzeitBerechnen(d);
    EXPECT_EQ(DRGeschwindigkeitText(d.GS, true), "-20");
    EXPECT_EQ(FlugzeitText(d.FlightTime), "00:00:00");
}

// ------------------------------------------------------------------ texts

struct WinkelTextFall {
    long double Grad;
    const char* Text;
};

void PrintTo(const WinkelTextFall& f, std::ostream* os) {
    *os << static_cast<double>(f.Grad);
}

class DRWinkelTextTest : public ::testing::TestWithParam<WinkelTextFall> {};

TEST_P(DRWinkelTextTest, DreiStellenOhneMinusNull) {
    EXPECT_EQ(DRWinkelText(GetParam().Grad), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Faelle, DRWinkelTextTest,
                         ::testing::Values(WinkelTextFall{7, "007"}, WinkelTextFall{-12, "-012"},
                                           WinkelTextFall{-0.4L, "000"}, WinkelTextFall{-0.5L, "000"},
                                           WinkelTextFall{0.5L, "000"}, WinkelTextFall{1.5L, "002"},
                                           WinkelTextFall{-0.0L, "000"}, WinkelTextFall{359.5L, "360"},
                                           WinkelTextFall{-11.537L, "-012"}, WinkelTextFall{78.46L, "078"},
                                           WinkelTextFall{1234.4L, "1234"}, WinkelTextFall{LDBL_TRUE_MIN, "000"},
                                           WinkelTextFall{Extremwerte::NaN, "000"}));

struct ZahlTextFall {
    std::string (*Routine)(long double);
    long double Wert;
    std::string Text; // '.' decimal, ',' thousands
    const char* Name;
};

void PrintTo(const ZahlTextFall& f, std::ostream* os) {
    *os << f.Name;
}

using DRZahlTextTest = NotationTest<ZahlTextFall>;

TEST_P(DRZahlTextTest, TextInDerNotation) {
    EXPECT_EQ(Fall().Routine(Fall().Wert), InNotation(Fall().Text, Notation()));
}

std::string Knoten(long double Kmh) {
    return DRGeschwindigkeitText(Kmh, true);
}
std::string Kmh(long double Wert) {
    return DRGeschwindigkeitText(Wert, false);
}
std::string FussGanz(long double Meter) {
    return AltitudeText(0, true, Meter);
}
std::string MeterGanz(long double Meter) {
    return AltitudeText(0, false, Meter);
}
std::string FussZweiStellen(long double Meter) {
    return AltitudeText(-2, true, Meter);
}
std::string IASKnoten(long double Wert) {
    return IASText(-2, true, Wert);
}
std::string IASKmh(long double Wert) {
    return IASText(-10, false, Wert);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DRZahlTextTest,
    ::testing::Combine(
        ::testing::Values(
            // Speeds: two decimals, general format, no thousands separators.
            ZahlTextFall{Knoten, 20 * 1.852L, "20", "20 kt"}, ZahlTextFall{Kmh, 185.2L, "185.2", "185.2 km/h"},
            ZahlTextFall{Kmh, 1234.5678L, "1234.57", "no separators"},
            ZahlTextFall{Knoten, 0.004L * 1.852L, "0", "rounds to 0"},
            ZahlTextFall{Kmh, -0.001L, "0", "no minus zero"}, ZahlTextFall{Kmh, -12.346L, "-12.35", "negative"},
            ZahlTextFall{Kmh, 0.125L, "0.12", "ties to even"}, ZahlTextFall{Kmh, 0.375L, "0.38", "ties to even up"},
            ZahlTextFall{Kmh, Extremwerte::NaN, "0", "no number"},
            // Altitudes: whole units, then the pattern with thousands separators.
            ZahlTextFall{FussGanz, 3048, "10,000", "3048 m in ft"}, ZahlTextFall{MeterGanz, 3048, "3,048", "3048 m"},
            ZahlTextFall{FussZweiStellen, 1.0L, "3", "whole feet before the pattern"},
            ZahlTextFall{MeterGanz, 0.5L, "0", "0.5 m to even 0"}, ZahlTextFall{MeterGanz, 2.5L, "2", "2.5 m to even 2"},
            ZahlTextFall{MeterGanz, 1.5L, "2", "1.5 m to even 2"},
            ZahlTextFall{MeterGanz, -0.4L, "0", "no minus zero"},
            ZahlTextFall{MeterGanz, -1234.5L, "-1,234", "negative to even"},
            // IAS: the pattern alone, no prior rounding.
            ZahlTextFall{IASKnoten, 185.2L, "100", "100 kt"},
            ZahlTextFall{IASKnoten, 1234.567L * 1.852L, "1,234.57", "separators"},
            ZahlTextFall{IASKmh, 100.0L / 3.0L, "33.3333333333", "ten decimals"},
            ZahlTextFall{IASKmh, -1e-12L, "0", "no minus zero"}),
        ::testing::Values(Punkt, Komma)));

// Every text of every record field is finite, whatever the field holds.
TEST(DRTexte, ExtremeWerteGebenTexteOhneNaNUndInf) {
    for (const long double w : Extremwerte::Werte) {
        for (const bool Imperial : {true, false}) {
            for (const std::string& Text :
                 {DRGeschwindigkeitText(w, Imperial), AltitudeText(0, Imperial, w), AltitudeText(-2, Imperial, w),
                  IASText(-2, Imperial, w), IASText(-10, Imperial, w), DRWinkelText(w), FlugzeitText(w)}) {
                EXPECT_TRUE(Extremwerte::TextEndlich(Text)) << static_cast<double>(w) << " " << Kurz(Text);
                EXPECT_NE(Text, "-0");
            }
        }
    }
}

// ------------------------------------------------------------------ input rules

TEST(WindEintragen, GrosseUndKleineEinheitWieGeschrieben) {
    TDRDaten d;
    WindLargeEintragen(d, 20);
    EXPECT_EQ(d.WindSpeedLarge, 20 * 1.852L);
    EXPECT_EQ(d.WindSpeedSmall, 20 * 0.5144444444444444L);
    WindSmallEintragen(d, 10);
    EXPECT_EQ(d.WindSpeedSmall, 10 * 0.3048L);
    EXPECT_EQ(d.WindSpeedLarge, 10 * 0.3048L / 0.2777777778L);

    d.Imperial = false;
    WindLargeEintragen(d, 36);
    EXPECT_EQ(d.WindSpeedLarge, 36.0L);
    EXPECT_EQ(d.WindSpeedSmall, 36 * 0.2777777778L);
    WindSmallEintragen(d, 10);
    EXPECT_EQ(d.WindSpeedSmall, 10.0L);
    EXPECT_EQ(d.WindSpeedLarge, 10 / 0.2777777778L);
}

// What the panel then shows in the other wind field and the Beaufort field.
struct WindAnzeigeFall {
    bool Imperial;
    bool Gross; // typed into the large field
    long double Wert;
    const char* Anderes; // the other wind field, two decimals
    const char* Beaufort;
};

void PrintTo(const WindAnzeigeFall& f, std::ostream* os) {
    *os << (f.Imperial ? "imperial " : "metric ") << (f.Gross ? "large " : "small ") << static_cast<double>(f.Wert);
}

class WindAnzeigeTest : public ::testing::TestWithParam<WindAnzeigeFall> {};

TEST_P(WindAnzeigeTest, AnderesFeldUndBeaufort) {
    const WindAnzeigeFall& f = GetParam();
    TDRDaten d;
    d.Imperial = f.Imperial;
    std::string Anderes;
    if (f.Gross) {
        WindLargeEintragen(d, f.Wert);
        Anderes = f.Imperial ? AusgabeFeetPerSecond(-2, d.WindSpeedSmall) : AusgabeMeterPerSecond(-2, d.WindSpeedSmall);
    } else {
        WindSmallEintragen(d, f.Wert);
        Anderes = f.Imperial ? AusgabeKTS(-2, d.WindSpeedSmall) : AusgabeKMperHour(-2, d.WindSpeedSmall);
    }
    EXPECT_EQ(Anderes, f.Anderes);
    EXPECT_EQ(AusgabeBeaufort(d.WindSpeedSmall), f.Beaufort);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WindAnzeigeTest,
                         ::testing::Values(WindAnzeigeFall{true, true, 20, "33.76", "5"},
                                           WindAnzeigeFall{false, true, 20 * 1.852L, "10.29", "5"},
                                           WindAnzeigeFall{false, false, 10, "36", "5"},
                                           WindAnzeigeFall{false, false, 0.2L, "0.72", "0"},
                                           WindAnzeigeFall{false, false, 0.5L, "1.8", "1"},
                                           WindAnzeigeFall{false, false, 33, "118.8", "12"},
                                           WindAnzeigeFall{true, false, 33.76L, "20", "5"}));

// The remaining fields: times the imperial factor, or as typed.
TEST(DREintragen, EinheitenDerUebrigenFelder) {
    using Eintragung = void (*)(TDRDaten&, long double);
    const struct {
        const char* Name;
        Eintragung Routine;
        long double TDRDaten::*Feld;
        long double Faktor;
    } Felder[] = {
        {"Altitude", AltitudeEintragen, &TDRDaten::Altitude, 0.3048L},
        {"IAS", IASEintragen, &TDRDaten::IAS, 1.852L},
        {"TAS", TASEintragen, &TDRDaten::TAS, 1.852L},
        {"Distance", DistanceEintragen, &TDRDaten::Distance, 1.852L},
    };
    for (const auto& F : Felder) {
        for (const long double v : {0.0L, 1.0L, 123.456L, -7.5L, 1e4900L}) {
            TDRDaten d;
            F.Routine(d, v);
            EXPECT_EQ(d.*F.Feld, v * F.Faktor) << F.Name << " " << static_cast<double>(v);
            d.Imperial = false;
            F.Routine(d, v);
            EXPECT_EQ(d.*F.Feld, v) << F.Name << " " << static_cast<double>(v);
        }
        // Not a number, or too large for the conversion: the record keeps its value.
        for (const long double v : {Extremwerte::NaN, Extremwerte::Unendlich, -Extremwerte::Unendlich,
                                    F.Faktor > 1.0L ? LDBL_MAX : Extremwerte::NaN}) {
            TDRDaten d;
            d.*F.Feld = 42;
            F.Routine(d, v);
            EXPECT_EQ(d.*F.Feld, 42.0L) << F.Name << " " << static_cast<double>(v);
        }
    }
    for (const long double v : {Extremwerte::NaN, Extremwerte::Unendlich, LDBL_MAX}) {
        TDRDaten d;
        d.WindSpeedSmall = 1;
        d.WindSpeedLarge = 3.6L;
        WindLargeEintragen(d, v);
        WindSmallEintragen(d, v);
        EXPECT_EQ(d.WindSpeedSmall, 1.0L);
        EXPECT_EQ(d.WindSpeedLarge, 3.6L);
    }
}

struct WinkelLeseFall {
    const char* Text;
    std::int32_t Wert;
};

void PrintTo(const WinkelLeseFall& f, std::ostream* os) {
    *os << '"' << f.Text << '"';
}

class WinkelLesenTest : public ::testing::TestWithParam<WinkelLeseFall> {};

TEST_P(WinkelLesenTest, ZiffernBisZumErstenAnderenZeichen) {
    EXPECT_EQ(WinkelLesen(GetParam().Text), GetParam().Wert);
}

constexpr std::int32_t Groesster = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Faelle, WinkelLesenTest,
    ::testing::Values(WinkelLeseFall{"", 0}, WinkelLeseFall{"090", 90}, WinkelLeseFall{"360", 360},
                      WinkelLeseFall{"0", 0}, WinkelLeseFall{"12a5", 12}, WinkelLeseFall{"1.5", 1},
                      WinkelLeseFall{"a12", 0}, WinkelLeseFall{" 12", 0}, WinkelLeseFall{"-5", 0},
                      WinkelLeseFall{"2147483647", Groesster}, WinkelLeseFall{"2147483646", Groesster - 1},
                      WinkelLeseFall{"2147483648", Groesster}, WinkelLeseFall{"99999999999", Groesster},
                      WinkelLeseFall{"0000000000000000000000000000000007", 7},
                      WinkelLeseFall{"9999999999999999999999999999999999999999999999999999999999999999999999999999"
                                     "999999999999999999999999",
                                     Groesster}));

TEST(DRWinkelGueltig, EinsBisDreihundertsechzig) {
    EXPECT_FALSE(DRWinkelGueltig(0));
    EXPECT_TRUE(DRWinkelGueltig(1));
    EXPECT_TRUE(DRWinkelGueltig(360));
    EXPECT_FALSE(DRWinkelGueltig(361));
    EXPECT_FALSE(DRWinkelGueltig(-1));
    EXPECT_FALSE(DRWinkelGueltig(std::numeric_limits<std::int32_t>::min()));
    EXPECT_FALSE(DRWinkelGueltig(Groesster));
}

struct DRLeseFall {
    std::string Text; // '.' decimal, ',' thousands
    bool Gueltig;
    long double Wert;
};

void PrintTo(const DRLeseFall& f, std::ostream* os) {
    *os << '"' << f.Text << '"';
}

using ZahlLesenMitTausendernDRTest = NotationTest<DRLeseFall>;

TEST_P(ZahlLesenMitTausendernDRTest, ZahlMitOderOhneTausendertrenner) {
    long double Wert = 42;
    EXPECT_EQ(ZahlLesenMitTausendern(InNotation(Fall().Text, Notation()), Wert), Fall().Gueltig);
    EXPECT_EQ(Wert, Fall().Gueltig ? Fall().Wert : 42.0L) << static_cast<double>(Wert);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZahlLesenMitTausendernDRTest,
    ::testing::Combine(
        ::testing::Values(DRLeseFall{"10,000", true, 10000}, DRLeseFall{"10,000.5", true, 10000.5L},
                          DRLeseFall{"1,234,567.5", true, 1234567.5L}, DRLeseFall{"-1,234", true, -1234},
                          DRLeseFall{" 1,234 ", true, 1234}, DRLeseFall{"1234", true, 1234},
                          DRLeseFall{"12.5", true, 12.5L}, DRLeseFall{"1e3", true, 1000}, DRLeseFall{"", false, 0},
                          DRLeseFall{",500", false, 0}, DRLeseFall{"1,,000", false, 0},
                          DRLeseFall{"-,5", false, 0}, DRLeseFall{"1.500,000", false, 0},
                          DRLeseFall{"abc", false, 0}, DRLeseFall{"1,000x", false, 0}),
        ::testing::Values(Punkt, Komma)));

// Values the unit switch writes with thousands separators read back to what
// the record holds.
TEST(ZahlLesenMitTausendern, GeschriebeneHoeheLiestSichZurueck) {
    ZahlenformatSchutz Schutz;
    for (const TNotation& n : {Punkt, Komma}) {
        Schutz.Setzen(n);
        TDRDaten d;
        AltitudeEintragen(d, 10000);
        long double Gelesen = 0;
        ASSERT_TRUE(ZahlLesenMitTausendern(AltitudeText(0, true, d.Altitude), Gelesen)) << AltitudeText(0, true, d.Altitude);
        EXPECT_EQ(Gelesen, 10000.0L);
    }
}

// ------------------------------------------------------------------ records of any content

class DRExtremTest : public ::testing::TestWithParam<int> {};

// One field of the record holds an extreme value, the others a normal
// flight; every computation leaves every field finite and every text free of
// non-numbers.
TEST_P(DRExtremTest, ErgebnisseUndTexteEndlich) {
    const Kommazahlfeld Feld = Kommazahlfelder[GetParam()];
    for (const long double w : Extremwerte::Werte) {
        for (const bool Imperial : {true, false}) {
            TDRDaten d = Flugdaten(300, 30, 10, 100);
            d.Imperial = Imperial;
            d.Altitude = 3048;
            d.IAS = 185.2L;
            d.Distance = 500;
            d.*Feld = w;
            TASBerechnen(d);
            d.*Feld = w;
            IASBerechnen(d);
            d.*Feld = w;
            WCABerechnen(d);
            GroundSpeedBerechnen(d);
            FlugzeitBerechnen(d);
            // Every result but the extreme input itself, which no computation
            // after the last one writes.
            for (const Kommazahlfeld Ergebnis : {&TDRDaten::TAS, &TDRDaten::IAS, &TDRDaten::WCA, &TDRDaten::Heading,
                                                 &TDRDaten::GS, &TDRDaten::HWC, &TDRDaten::XWC, &TDRDaten::FlightTime}) {
                if (Ergebnis != Feld) {
                    EXPECT_TRUE(std::isfinite(d.*Ergebnis)) << GetParam() << " " << static_cast<double>(w);
                }
            }
            EXPECT_GE(d.FlightTime, 0.0L);
            for (const std::string& Text :
                 {DRGeschwindigkeitText(d.TAS, Imperial), DRGeschwindigkeitText(d.IAS, Imperial),
                  DRGeschwindigkeitText(d.GS, Imperial), DRGeschwindigkeitText(d.HWC, Imperial),
                  DRGeschwindigkeitText(d.XWC, Imperial), DRWinkelText(d.WCA), DRWinkelText(d.Heading),
                  FlugzeitText(d.FlightTime), AltitudeText(0, Imperial, d.Altitude), IASText(-2, Imperial, d.IAS)})
                EXPECT_TRUE(Extremwerte::TextEndlich(Text)) << GetParam() << " " << static_cast<double>(w) << " "
                                                            << Kurz(Text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Feld, DRExtremTest, ::testing::Range(0, static_cast<int>(std::size(Kommazahlfelder))));

// The whole-degree fields at the ends of their range.
TEST(DRExtrem, WinkelfelderAnDenGrenzen) {
    for (const std::int32_t WD : {std::numeric_limits<std::int32_t>::min(), -1, 0, 361, Groesster}) {
        for (const std::int32_t TC : {std::numeric_limits<std::int32_t>::min(), -1, 0, 361, Groesster}) {
            TDRDaten d = Flugdaten(WD, 30, TC, 100);
            const bool a = WCABerechnen(d);
            const bool b = GroundSpeedBerechnen(d);
            FlugzeitBerechnen(d);
            EXPECT_TRUE(std::isfinite(d.WCA) && std::isfinite(d.Heading) && std::isfinite(d.GS) &&
                        std::isfinite(d.HWC) && std::isfinite(d.XWC))
                << WD << " " << TC;
            EXPECT_TRUE(Extremwerte::TextEndlich(DRWinkelText(d.Heading)));
            if (TC > 0) {
                EXPECT_EQ(a, b) << WD << " " << TC;
            }
        }
    }
}

// An IAS near the top of the range whose TAS is still in range: the
// increase for the altitude comes out right although IAS times altitude in
// feet exceeds the range on the way.
TEST(DRExtrem, GrosseFahrtGrosseHoehe) {
    struct Fall {
        long double IASKt;
        long double AltitudeFt;
        const char* TASText; // knots
    };
    for (const Fall& f : {Fall{1e4930L, 10000, "1.2E4930"}, Fall{9e4930L, 20000, "1.26E4931"},
                          Fall{-1e4930L, 10000, "-1.2E4930"}, Fall{2e4930L, 99999, "5.99996E4930"}}) {
        TDRDaten d;
        IASEintragen(d, f.IASKt);
        AltitudeEintragen(d, f.AltitudeFt);
        TASBerechnen(d);
        EXPECT_EQ(DRGeschwindigkeitText(d.TAS, true), f.TASText) << static_cast<double>(f.AltitudeFt);
        // and back
        d.IAS = 0;
        IASBerechnen(d);
        EXPECT_NEAR(static_cast<double>(d.IAS / 1.852L / f.IASKt), 1.0, 1e-15);
    }
}

// Values at the top of the range saturate rather than overflow: an absurd
// IAS at an absurd altitude gives the largest TAS, a vanishing ground speed
// the largest flight time.
TEST(DRExtrem, UeberlaufWirdZumGroesstenWert) {
    TDRDaten d;
    d.IAS = 1e4900L;
    d.Altitude = 1e4900L;
    TASBerechnen(d);
    EXPECT_EQ(d.TAS, LDBL_MAX);
    d.Distance = 1e4900L;
    d.GS = 1e-4900L;
    FlugzeitBerechnen(d);
    EXPECT_EQ(d.FlightTime, LDBL_MAX);
    d.IAS = 0;
    d.Altitude = LDBL_MAX;
    TASBerechnen(d); // no IAS: 0 times an infinite altitude factor is no TAS
    EXPECT_EQ(d.TAS, 0.0L);
}

} // namespace
