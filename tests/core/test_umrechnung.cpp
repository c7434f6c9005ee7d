// Unit conversion: the number formatter, the output family, the base-value
// functions of the input direction, the Beaufort classification in both
// directions and the minus key of the signed temperature fields.
#include "calculation/UmrechnungAusgabe.h"
#include "calculation/UmrechnungEingabe.h"
#include "calculation/Zahlentexte.h"

#include "Extremwerte.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

// Every test starts in the "." decimal / "," thousands locale and leaves the
// separators as it found them.
class UmrechnungTest : public ::testing::Test {
protected:
    // Zahlenformat is a shared global, so it is saved before the switch to the point locale.
    // TearDown restores it, and a test that ends in Kommaformat leaves nothing behind for the next
    // one.
    void SetUp() override {
        Gesichert = Zahlenformat;
        Punktformat();
    }
    void TearDown() override { Zahlenformat = Gesichert; }
    // The helpers are static so test bodies can flip the locale inside their loops. Both
    // separators always change together.
    static void Punktformat() {
        Zahlenformat.Dezimaltrenner = ".";
        Zahlenformat.Tausendertrenner = ",";
    }
    static void Kommaformat() {
        Zahlenformat.Dezimaltrenner = ",";
        Zahlenformat.Tausendertrenner = ".";
    }

private:
    // The format as it was when SetUp ran.
    TZahlenformat Gesichert;
};

using Ausgabe = std::string (*)(signed char, long double);
using Basis = long double (*)(long double);

// One member of the conversion family: its output function, its input (base-value) function and
// the size of one target unit.
struct EinheitFall {
    const char* Name;
    Ausgabe Aus;
    Basis Ein;
    long double EineEinheit; // one target unit, expressed in the base unit
};

// For the offset and inverse units, the base value of one unit is not a plain factor. One degree
// Fahrenheit is (1 - 32) * 5 / 9 ≈ -17.78 base degrees, one kelvin is -272.15, and one mmHG is 1 /
// 0.75006 ≈ 1.3332 hPa.
const EinheitFall Einheiten[] = {
    {"Kilometer", AusgabeKilometer, BasisKilometer, 1000.0L},
    {"Meter", AusgabeMeter, BasisMeter, 1.0L},
    {"Centimeter", AusgabeCentimeter, BasisCentimeter, 0.01L},
    {"Millimeter", AusgabeMillimeter, BasisMillimeter, 0.001L},
    {"NauticalMiles", AusgabeNauticalMiles, BasisNauticalMiles, 1852.0L},
    {"MilesInternational", AusgabeMilesInternational, BasisMilesInternational, 1609.344L},
    {"Yard", AusgabeYard, BasisYard, 0.9144L},
    {"Foot", AusgabeFoot, BasisFoot, 0.3048L},
    {"Inch", AusgabeInch, BasisInch, 0.0254L},
    {"TonsMetric", AusgabeTonsMetric, BasisTonsMetric, 1000.0L},
    {"Kilogram", AusgabeKilogram, BasisKilogram, 1.0L},
    {"Gram", AusgabeGram, BasisGram, 0.001L},
    {"TonsImperial", AusgabeTonsImperial, BasisTonsImperial, 907.18474L},
    {"Pound", AusgabePound, BasisPound, 0.45359237L},
    {"Ounce", AusgabeOunce, BasisOunce, 0.028349523125L},
    {"KMperHour", AusgabeKMperHour, BasisKMperHour, 1000.0L / 3600.0L},
    {"MeterPerSecond", AusgabeMeterPerSecond, BasisMeterPerSecond, 1.0L},
    {"KTS", AusgabeKTS, BasisKTS, 0.5144444444444444L},
    {"FeetPerSecond", AusgabeFeetPerSecond, BasisFeetPerSecond, 0.3048L},
    {"FeetPerMinute", AusgabeFeetPerMinute, BasisFeetPerMinute, 0.3048L / 60.0L},
    {"Celsius", AusgabeCelsius, BasisCelsius, 1.0L},
    {"Fahrenheit", AusgabeFahrenheit, BasisFahrenheit, (1.0L - 32.0L) * 5.0L / 9.0L},
    {"Kelvin", AusgabeKelvin, BasisKelvin, 1.0L - 273.15L},
    {"hPA", AusgabehPA, BasishPA, 1.0L},
    {"mmHG", AusgabemmHG, BasismmHG, 1.0L / 0.75006L},
    {"inHG", AusgabeinHG, BasisinHG, 1.0L / 0.02953L},
};

// The output function rounds to ten decimals at -10, so a base value a few bits away from an exact
// unit still prints exactly "1".
TEST_F(UmrechnungTest, OneTargetUnitInBaseUnitWritesOne) {
    for (const auto& E : Einheiten) {
        EXPECT_EQ(E.Aus(-10, E.EineEinheit), "1") << E.Name;
    }
}

// The tolerance is relative to the unit size, which ranges from 0.001 to 1852. fabs keeps it
// positive for Fahrenheit and Kelvin, whose unit values are negative.
TEST_F(UmrechnungTest, BaseValueOfOneUnitIsOneTargetUnit) {
    for (const auto& E : Einheiten) {
        EXPECT_NEAR(static_cast<double>(E.Ein(1.0L)), static_cast<double>(E.EineEinheit),
                    1e-15 * std::fabs(static_cast<double>(E.EineEinheit)))
            << E.Name;
    }
}

// Both directions compute exactly the written formula: left to right, every
// step and every constant in extended precision. A constant taken as a double,
// or a factor folded into another, moves the last bit for some of these
// values; above 1e9 the text shows the unrounded value down to 1e-10, where
// such a bit is visible.
struct FormelFall {
    const char* Name;
    Basis Ein;
    // The reference input formula, with its steps in the order the real function must apply them.
    Basis EinFormel;
    Ausgabe Aus;
    // The reference output formula, held to the same step order.
    Basis AusFormel;
};

// Captureless lambdas convert to the Basis pointer type. The two directions need not be exact
// inverses. Inch goes in through feet (x * 0.3048 / 12) but comes out as x / 0.0254, and each
// direction is held to its own order.
const FormelFall Formeln[] = {
    {"Kilometer", BasisKilometer, [](long double x) { return x * 1000.0L; }, AusgabeKilometer,
     [](long double x) { return x / 1000.0L; }},
    {"Meter", BasisMeter, [](long double x) { return x; }, AusgabeMeter, [](long double x) { return x; }},
    {"Centimeter", BasisCentimeter, [](long double x) { return x / 100.0L; }, AusgabeCentimeter,
     [](long double x) { return x * 100.0L; }},
    {"Millimeter", BasisMillimeter, [](long double x) { return x / 1000.0L; }, AusgabeMillimeter,
     [](long double x) { return x * 1000.0L; }},
    {"NauticalMiles", BasisNauticalMiles, [](long double x) { return x * 1.852L * 1000.0L; },
     AusgabeNauticalMiles, [](long double x) { return x / 1000.0L / 1.852L; }},
    {"MilesInternational", BasisMilesInternational, [](long double x) { return x * 1.609344L * 1000.0L; },
     AusgabeMilesInternational, [](long double x) { return x / 1000.0L / 1.609344L; }},
    {"Yard", BasisYard, [](long double x) { return x * 0.9144L; }, AusgabeYard,
     [](long double x) { return x / 0.9144L; }},
    {"Foot", BasisFoot, [](long double x) { return x * 0.3048L; }, AusgabeFoot,
     [](long double x) { return x / 0.3048L; }},
    {"Inch", BasisInch, [](long double x) { return x * 0.3048L / 12.0L; }, AusgabeInch,
     [](long double x) { return x / 0.0254L; }},
    {"TonsMetric", BasisTonsMetric, [](long double x) { return x * 1000.0L; }, AusgabeTonsMetric,
     [](long double x) { return x / 1000.0L; }},
    {"Kilogram", BasisKilogram, [](long double x) { return x; }, AusgabeKilogram,
     [](long double x) { return x; }},
    {"Gram", BasisGram, [](long double x) { return x / 1000.0L; }, AusgabeGram,
     [](long double x) { return x * 1000.0L; }},
    {"TonsImperial", BasisTonsImperial, [](long double x) { return x * 0.90718474L * 1000.0L; },
     AusgabeTonsImperial, [](long double x) { return x / 1000.0L / 0.90718474L; }},
    {"Pound", BasisPound, [](long double x) { return x * 0.45359237L; }, AusgabePound,
     [](long double x) { return x / 0.45359237L; }},
    {"Ounce", BasisOunce, [](long double x) { return x * 0.028349523125L; }, AusgabeOunce,
     [](long double x) { return x / 0.028349523125L; }},
    {"KMperHour", BasisKMperHour, [](long double x) { return x * 1000.0L / 3600.0L; }, AusgabeKMperHour,
     [](long double x) { return x * 3600.0L / 1000.0L; }},
    {"MeterPerSecond", BasisMeterPerSecond, [](long double x) { return x; }, AusgabeMeterPerSecond,
     [](long double x) { return x; }},
    {"KTS", BasisKTS, [](long double x) { return x * 0.5144444444444444L; }, AusgabeKTS,
     [](long double x) { return x / 0.5144444444444444L; }},
    {"FeetPerSecond", BasisFeetPerSecond, [](long double x) { return x * 0.3048L; }, AusgabeFeetPerSecond,
     [](long double x) { return x / 0.3048L; }},
    {"FeetPerMinute", BasisFeetPerMinute, [](long double x) { return x * 0.3048L / 60.0L; },
     AusgabeFeetPerMinute, [](long double x) { return x / 0.3048L * 60.0L; }},
    {"Celsius", BasisCelsius, [](long double x) { return x; }, AusgabeCelsius,
     [](long double x) { return x; }},
    {"Fahrenheit", BasisFahrenheit, [](long double x) { return (x - 32.0L) * 5.0L / 9.0L; },
     AusgabeFahrenheit, [](long double x) { return x * 9.0L / 5.0L + 32.0L; }},
    {"Kelvin", BasisKelvin, [](long double x) { return x - 273.15L; }, AusgabeKelvin,
     [](long double x) { return x + 273.15L; }},
    {"hPA", BasishPA, [](long double x) { return x; }, AusgabehPA, [](long double x) { return x; }},
    {"mmHG", BasismmHG, [](long double x) { return x / 0.75006L; }, AusgabemmHG,
     [](long double x) { return x * 0.75006L; }},
    {"inHG", BasisinHG, [](long double x) { return x / 0.02953L; }, AusgabeinHG,
     [](long double x) { return x * 0.02953L; }},
};

// EXPECT_EQ compares bits, not a tolerance. Inputs such as 0.1 and 7.3 are not exact in binary,
// and 3.3e17 is large, so the rounding of every intermediate step shows in the result.
TEST_F(UmrechnungTest, BaseValuesFollowTheFormulaToTheLastBit) {
    const long double Werte[] = {1.0L, 0.1L, 7.3L, 123.456L, 98765.4321L, -2.54L, 1e-7L, 3.3e17L};
    for (const auto& F : Formeln) {
        for (const long double x : Werte) {
            EXPECT_EQ(F.Ein(x), F.EinFormel(x)) << F.Name << " " << static_cast<double>(x);
        }
    }
}

// The values are around 1e14, chosen so that every target stays above 1e10 for all units. That
// includes km (divided by 1000) and inHG (multiplied by 0.02953).
TEST_F(UmrechnungTest, OutputFollowsTheFormulaToTheLastBit) {
    const long double Werte[] = {123456789012345.67L, 987654321098765.4321L, 314159265358979.323L,
                                 161803398874989.4848L, 223606797749978.9696L};
    for (const auto& F : Formeln) {
        for (const long double x : Werte) {
            const long double Ziel = F.AusFormel(x);
            ASSERT_GT(Ziel, 1e10L) << F.Name; // unrounded, and the last bit shows in ten decimals
            // The expected text comes from ZahlFormatieren applied to the reference result. The
            // output function must therefore hand the formatter exactly that value and add no
            // rounding of its own.
            EXPECT_EQ(F.Aus(-10, x), ZahlFormatieren(-10, Ziel)) << F.Name << " " << static_cast<double>(x);
        }
    }
}

// Beyond a billion a value shows every decimal of its binary value; a
// negative one is rounded to ten decimals first, which must leave it as it
// is, so that it shows the digits of its magnitude.
TEST_F(UmrechnungTest, NegativeValuesShowTheDigitsOfTheirMagnitude) {
    // Every value lies above 1e9 and keeps a fraction that a long double can hold, for example
    // 1e12 + 2^-24 ≈ 1e12 + 6e-8.
    const long double Werte[] = {
        1e12L + 0x1p-24L,          1234567890.12345L,     77777777777.7777777L,
        4050419587019.1929132938L, 1119981150413990.556L, 98765432109.87654321L,
    };
    for (const auto& F : Formeln) {
        const std::string Name = F.Name;
        if (Name == "Fahrenheit" || Name == "Kelvin")
            continue; // an offset: -x is not the negative of x
        for (const long double x : Werte) {
            const std::string Positiv = F.Aus(-10, x);
            // Negative values go through the ten-decimal rounding that positive ones above 1e9
            // skip. Comparing the output of -x with "-" plus the output of x proves that this
            // rounding changed no digit.
            EXPECT_EQ(F.Aus(-10, -x), "-" + Positiv) << F.Name << " " << Positiv;
        }
    }
}

// Each value goes into a unit's base value and back out of the same unit. Ten-decimal rounding
// must absorb the drift of the two conversions, and thousands separators appear only from
// 98765.4321 on.
TEST_F(UmrechnungTest, RoundTripGivesBackTheTypedValue) {
    struct Wert {
        long double Zahl;
        const char* Punkt;
        const char* Komma;
    };
    const Wert Werte[] = {
        {0.0L, "0", "0"},
        {1.0L, "1", "1"},
        {123.456L, "123.456", "123,456"},
        {-7.25L, "-7.25", "-7,25"},
        {98765.4321L, "98,765.4321", "98.765,4321"},
        {0.0000000001L, "0.0000000001", "0,0000000001"},
    };
    for (const auto& E : Einheiten) {
        for (const auto& W : Werte) {
            // The locale is set before each expectation because both expectations read the same
            // global format.
            Punktformat();
            EXPECT_EQ(E.Aus(-10, E.Ein(W.Zahl)), W.Punkt) << E.Name;
            Kommaformat();
            EXPECT_EQ(E.Aus(-10, E.Ein(W.Zahl)), W.Komma) << E.Name;
        }
    }
}

// One conversion row with its text already rendered. That text is built when the array is
// initialised, after SetUp, so it always uses point separators.
struct UmrechnungFall {
    const char* Name;
    std::string Text;
    const char* Erwartet;
};

TEST_F(UmrechnungTest, ConversionsBetweenUnits) {
    // Worked examples: 10 m/s * 3600 / 1000 = 36, which prints as "36" with two decimals because
    // trailing zeros are dropped. Beaufort 5 is 9.4 m/s, and 9.4 * 3.6 = 33.84. 1013.25 * 0.75006
    // = 759.998…, which rounds to 760.00 and prints as "760".
    const UmrechnungFall Faelle[] = {
        {"10 m/s in km/h, 2 decimals", AusgabeKMperHour(-2, 10.0L), "36"},
        {"100 C in F", AusgabeFahrenheit(-10, 100.0L), "212"},
        {"0 C in K", AusgabeKelvin(-10, 0.0L), "273.15"},
        {"-40 C in F", AusgabeFahrenheit(-10, -40.0L), "-40"},
        {"1 yard in inches", AusgabeInch(-10, BasisYard(1.0L)), "36"},
        {"1 yard in km", AusgabeKilometer(-10, BasisYard(1.0L)), "0.0009144"},
        {"1 imperial ton in lb", AusgabePound(-10, BasisTonsImperial(1.0L)), "2,000"},
        {"1 lb in ounces", AusgabeOunce(-10, BasisPound(1.0L)), "16"},
        {"1 NM in m", AusgabeMeter(-10, BasisNauticalMiles(1.0L)), "1,852"},
        {"100 km/h in m/s", AusgabeMeterPerSecond(-10, BasisKMperHour(100.0L)), "27.7777777778"},
        {"100 km/h in kts", AusgabeKTS(-10, BasisKMperHour(100.0L)), "53.9956803456"},
        {"100 km/h in ft/min", AusgabeFeetPerMinute(-10, BasisKMperHour(100.0L)), "5,468.0664916885"},
        {"100 F in C", AusgabeCelsius(-10, BasisFahrenheit(100.0L)), "37.7777777778"},
        {"100 F in K", AusgabeKelvin(-10, BasisFahrenheit(100.0L)), "310.9277777778"},
        {"Beaufort 5 in km/h", AusgabeKMperHour(-10, BasisBeaufort(5.0L)), "33.84"},
        {"1013.25 hPa in mmHG", AusgabemmHG(-2, 1013.25L), "760"},
        {"1013.25 hPa in inHG", AusgabeinHG(-2, 1013.25L), "29.92"},
    };
    for (const auto& Fall : Faelle) {
        EXPECT_EQ(Fall.Text, Fall.Erwartet) << Fall.Name;
    }
}

// One formatter row. A negative Digits value gives the number of decimals kept (-2 keeps two, -10
// keeps ten) and 0 rounds to a whole number. Each row holds the expected text for both locales.
struct FormatFall {
    signed char Digits;
    long double Wert;
    const char* Punkt;
    const char* Komma;
};

// Trailing zeros are removed after rounding. 0.123456789012 at ten decimals becomes 0.1234567890,
// then "0.123456789". 0.125 is exact in binary, so it is a true half and goes to the even 0.12.
// 1e9 itself still counts as "up to 1e9" and is rounded.
TEST_F(UmrechnungTest, ZahlFormatierenBothLocales) {
    const FormatFall Faelle[] = {
        {-2, 1234.5678L, "1,234.57", "1.234,57"},
        {-2, 1234.0L, "1,234", "1.234"},
        {-2, -1234.5678L, "-1,234.57", "-1.234,57"},
        {0, 0.4L, "0", "0"},
        {-2, 0.05L, "0.05", "0,05"},
        {-10, 1234567.891L, "1,234,567.891", "1.234.567,891"},
        {-10, 999.0L, "999", "999"},
        {-10, 0.123456789012L, "0.123456789", "0,123456789"},
        // Exact halves go to the even neighbour.
        {0, 2.5L, "2", "2"},
        {0, 3.5L, "4", "4"},
        {-2, 0.125L, "0.12", "0,12"},
        // Up to 1e9 (and every negative value) the value is rounded first ...
        {0, 1000000000.0L, "1,000,000,000", "1.000.000.000"},
        {0, 999999999.4L, "999,999,999", "999.999.999"},
        {0, -1000000000.5L, "-1,000,000,000", "-1.000.000.000"},
        // ... above it the pattern alone decides, so decimals survive.
        {0, 1000000000.5L, "1,000,000,000.5", "1.000.000.000,5"},
        {0, 2000000000.25L, "2,000,000,000.25", "2.000.000.000,25"},
        {-2, 1000000000.125L, "1,000,000,000.125", "1.000.000.000,125"},
        // Long doubles here lie 6e-8 apart: ten decimals keep the value.
        {-10, 1e12L + 0x1p-24L, "1,000,000,000,000.0000000596", "1.000.000.000.000,0000000596"},
        {-10, -(1e12L + 0x1p-24L), "-1,000,000,000,000.0000000596", "-1.000.000.000.000,0000000596"},
    };
    for (const auto& Fall : Faelle) {
        Punktformat();
        EXPECT_EQ(ZahlFormatieren(Fall.Digits, Fall.Wert), Fall.Punkt) << Fall.Punkt;
        Kommaformat();
        EXPECT_EQ(ZahlFormatieren(Fall.Digits, Fall.Wert), Fall.Komma) << Fall.Komma;
    }
}

// The same outputs as in ConversionsBetweenUnits, now with the separators swapped. This proves
// that the output family reads Zahlenformat at call time.
TEST_F(UmrechnungTest, OutputFamilyUsesLocaleSeparators) {
    Kommaformat();
    EXPECT_EQ(AusgabeFeetPerMinute(-10, BasisKMperHour(100.0L)), "5.468,0664916885");
    EXPECT_EQ(AusgabeKelvin(-10, 0.0L), "273,15");
    EXPECT_EQ(AusgabePound(-10, BasisTonsImperial(1.0L)), "2.000");
}

// Twelve bounds in m/s separate levels 0 to 12. nextafterl toward 0 gives the largest long double
// below each bound. The check works only if AusgabeBeaufort compares against these same long
// double values with >=.
TEST_F(UmrechnungTest, AusgabeBeaufortBounds) {
    const long double Grenzen[] = {0.3L,  1.6L,  3.4L,  5.5L,  8.0L,  10.8L,
                                   13.9L, 17.2L, 20.8L, 24.5L, 28.5L, 32.7L};
    for (int i = 0; i < 12; ++i) {
        const long double Grenze = Grenzen[i];
        // The bound itself opens the next band; the value just below stays in
        // the lower one.
        EXPECT_EQ(AusgabeBeaufort(Grenze), std::to_string(i + 1)) << "bound " << i;
        EXPECT_EQ(AusgabeBeaufort(std::nextafterl(Grenze, 0.0L)), std::to_string(i)) << "bound " << i;
    }
}

// Values below the first band, including -inf, give level 0, and anything above the last bound,
// including +inf, gives 12. 100 km/h is 27.78 m/s, which lies between 24.5 and 28.5 and so gives
// level 10.
TEST_F(UmrechnungTest, AusgabeBeaufortValues) {
    const struct {
        long double Wert;
        const char* Erwartet;
    } Faelle[] = {
        {0.0L, "0"},
        {0.29L, "0"},
        {0.31L, "1"},
        {10.79L, "5"},
        {10.8L, "6"},
        {40.0L, "12"},
        {-5.0L, "0"},
        {-std::numeric_limits<long double>::infinity(), "0"},
        {std::numeric_limits<long double>::infinity(), "12"},
        {1e30L, "12"},
        {BasisKMperHour(100.0L), "10"},
    };
    for (const auto& Fall : Faelle) {
        EXPECT_EQ(AusgabeBeaufort(Fall.Wert), Fall.Erwartet) << static_cast<double>(Fall.Wert);
    }
}

// The level is first truncated toward zero: 5.9 becomes 5 (9.4) and -0.5 becomes 0 (0.2). After
// truncation, any level outside 0 to 12 gives 40, the speed of level 12. That covers -1, 13, 99,
// ±1e30, the infinities and NaN.
TEST_F(UmrechnungTest, BasisBeaufortRepresentativeSpeeds) {
    const struct {
        long double Zahl;
        long double Geschwindigkeit;
    } Faelle[] = {
        {0.0L, 0.2L},
        {0.99L, 0.2L},
        {1.0L, 0.9L},
        {2.0L, 2.5L},
        {3.0L, 4.4L},
        {4.0L, 6.75L},
        {5.0L, 9.4L},
        {5.9L, 9.4L},
        {6.0L, 12.2L},
        {7.0L, 15.55L},
        {8.0L, 19.0L},
        {9.0L, 22.65L},
        {10.0L, 26.5L},
        {11.0L, 30.6L},
        {11.99L, 30.6L},
        {12.0L, 40.0L},
        {13.0L, 40.0L},
        {99.0L, 40.0L},
        {-1.0L, 40.0L},
        {-12.0L, 40.0L},
        // Truncation toward zero comes first, so a fraction below zero is 0.
        {-0.5L, 0.2L},
        {1e30L, 40.0L},
        {-1e30L, 40.0L},
        {std::numeric_limits<long double>::infinity(), 40.0L},
        {-std::numeric_limits<long double>::infinity(), 40.0L},
        {std::numeric_limits<long double>::quiet_NaN(), 40.0L},
    };
    for (const auto& Fall : Faelle) {
        EXPECT_EQ(BasisBeaufort(Fall.Zahl), Fall.Geschwindigkeit) << static_cast<double>(Fall.Zahl);
    }
}

// Every representative speed must fall back into its own level, so the two functions agree on the
// bands. Level 12's speed of 40 lies above the last bound of 32.7.
TEST_F(UmrechnungTest, BeaufortRepresentativeSpeedLiesInItsOwnBand) {
    for (int Stufe = 0; Stufe <= 12; ++Stufe) {
        EXPECT_EQ(AusgabeBeaufort(BasisBeaufort(Stufe)), std::to_string(Stufe));
    }
}

// The minus key puts "-" in front unless the text already starts with one, and sets Key to 0 to
// mark the key as used. A blank or empty text becomes "-0" so that it stays a readable number. Any
// other key, including "+" on an empty text, leaves both Text and Key untouched.
TEST_F(UmrechnungTest, MinusZeichenSetzen) {
    const struct {
        char32_t Key;
        const char* Text;
        const char* ErwarteterText;
        char32_t ErwarteterKey;
    } Faelle[] = {
        {U'-', "", "-0", 0},
        {U'-', "  ", "-0", 0},
        {U'-', "15", "-15", 0},
        {U'-', "1.5", "-1.5", 0},
        {U'-', "-15", "-15", 0},
        {U'-', "-0", "-0", 0},
        // The untrimmed text gets the sign in front.
        {U'-', " 15", "- 15", 0},
        {U'5', "15", "15", U'5'},
        {U'+', "", "", U'+'},
        {U'5', "", "", U'5'},
    };
    for (const auto& Fall : Faelle) {
        char32_t Key = Fall.Key;
        std::string Text = Fall.Text;
        MinusZeichenSetzen(Key, Text);
        EXPECT_EQ(Text, Fall.ErwarteterText) << "text '" << Fall.Text << "'";
        EXPECT_EQ(Key, Fall.ErwarteterKey) << "text '" << Fall.Text << "'";
    }
}

// Celsius starts at 1 so the test proves that ZahlLesen overwrote it. "-0" reads as 0 °C, which is
// 32 °F and 273.15 K.
TEST_F(UmrechnungTest, MinusKeyOnEmptyCelsiusFieldGivesFreezingPoint) {
    char32_t Key = U'-';
    std::string Text;
    MinusZeichenSetzen(Key, Text);
    long double Celsius = 1.0L;
    ASSERT_TRUE(ZahlLesen(Text, Celsius));
    EXPECT_EQ(AusgabeFahrenheit(-10, BasisCelsius(Celsius)), "32");
    EXPECT_EQ(AusgabeKelvin(-10, BasisCelsius(Celsius)), "273.15");
}

// Any long double into any conversion: the base values stay finite (a
// non-number is 0, an overflow the largest value of its sign) and no text
// shows a non-number.
TEST_F(UmrechnungTest, ExtremeWerteBleibenEndlich) {
    // Every extreme value goes through every unit in both directions. The output is tried with
    // four digit settings, including the signed char limits -128 and 127.
    for (const auto& E : Einheiten) {
        for (const long double w : Extremwerte::Werte) {
            const long double Basiswert = E.Ein(w);
            EXPECT_TRUE(std::isfinite(Basiswert)) << E.Name << " " << static_cast<double>(w);
            for (const signed char Digits : {static_cast<signed char>(-10), static_cast<signed char>(0),
                                             static_cast<signed char>(-128), static_cast<signed char>(127)}) {
                EXPECT_TRUE(Extremwerte::TextEndlich(E.Aus(Digits, w))) << E.Name << " " << static_cast<double>(w);
                EXPECT_TRUE(Extremwerte::TextEndlich(E.Aus(Digits, Basiswert))) << E.Name;
            }
        }
    }
    // The formatter and both Beaufort functions face the same extreme values.
    for (const long double w : Extremwerte::Werte) {
        EXPECT_TRUE(Extremwerte::TextEndlich(ZahlFormatieren(-2, w))) << static_cast<double>(w);
        EXPECT_TRUE(Extremwerte::TextEndlich(AusgabeBeaufort(w))) << static_cast<double>(w);
        EXPECT_TRUE(std::isfinite(BasisBeaufort(w))) << static_cast<double>(w);
    }
}

// A base value near the largest long double (a number of 4932 digits typed
// into a field) is converted by every member; where the target value leaves
// the range on the way (km/h, ft/min, cm, mm, g, °F), the field shows the
// largest value of its sign, as the input direction clamps, never 0.
TEST_F(UmrechnungTest, UeberlaufImZielZeigtGroesstenWert) {
    // 0.9 * LDBL_MAX stays just inside the range. Units with a factor above 1 overflow on the way
    // out, yet the text must read back with the right sign and a magnitude above 1e4900. Both
    // locales are tried because the thousands separators swap.
    for (const auto& E : Einheiten) {
        for (const long double Basiswert : {LDBL_MAX * 0.9L, -LDBL_MAX * 0.9L}) {
            for (const bool Komma : {false, true}) {
                Komma ? Kommaformat() : Punktformat();
                const std::string Text = E.Aus(-10, Basiswert);
                long double Gelesen = 0;
                ASSERT_TRUE(ZahlLesenMitTausendern(Text, Gelesen)) << E.Name << ": " << Text.substr(0, 20);
                EXPECT_EQ(Gelesen < 0, Basiswert < 0) << E.Name;
                EXPECT_GT(std::fabs(Gelesen), 1e4900L) << E.Name << ": " << Text.substr(0, 20);
            }
        }
    }
    Punktformat();
    // On overflow the text is exactly that of the largest value of the input's sign.
    EXPECT_EQ(AusgabeKMperHour(-10, LDBL_MAX * 0.9L), ZahlFormatieren(-10, LDBL_MAX));
    EXPECT_EQ(AusgabeFahrenheit(-10, -LDBL_MAX * 0.9L), ZahlFormatieren(-10, -LDBL_MAX));
}

// Where the formula's first product overflows but the result lies within
// range (km/h to m/s and back, °F to °C and back, near the largest long
// double), the field shows that result, not the largest value.
TEST_F(UmrechnungTest, UeberlaufNurUnterwegsGibtDasErgebnis) {
    // Following the reference formula, km/h first multiplies 0.9 * LDBL_MAX by 1000, which
    // overflows, although dividing by 3600 gives 0.25 * LDBL_MAX. Fahrenheit's (x - 32) * 5
    // overflows too, although /9 gives 0.5 * LDBL_MAX. The in-range result must come out within 4
    // epsilon.
    const struct {
        const char* Name;
        long double Ergebnis;
        long double Erwartet; // the exact result, rounded once
    } Basiswerte[] = {
        {"km/h", BasisKMperHour(LDBL_MAX * 0.9L), LDBL_MAX * 0.25L},
        {"-km/h", BasisKMperHour(-LDBL_MAX), -LDBL_MAX / 3.6L},
        {"F", BasisFahrenheit(LDBL_MAX * 0.9L), LDBL_MAX * 0.5L},
        {"-F", BasisFahrenheit(-LDBL_MAX), -LDBL_MAX / 1.8L},
    };
    for (const auto& Fall : Basiswerte) {
        EXPECT_LE(std::fabs(Fall.Ergebnis / Fall.Erwartet - 1.0L), 4 * LDBL_EPSILON) << Fall.Name;
    }

    // The output direction is the mirror case. 0.25 * LDBL_MAX * 3600 overflows before the
    // division by 1000, which would give 0.9 * LDBL_MAX. 0.5 * LDBL_MAX * 9 overflows before the
    // division by 5, and adding 32 is lost at that magnitude.
    const struct {
        const char* Name;
        std::string Text;
        long double Erwartet;
    } Ausgaben[] = {
        {"km/h", AusgabeKMperHour(-10, LDBL_MAX * 0.25L), LDBL_MAX * 0.9L},
        {"-km/h", AusgabeKMperHour(-10, -LDBL_MAX / 3.6L), -LDBL_MAX},
        {"F", AusgabeFahrenheit(-10, LDBL_MAX * 0.5L), LDBL_MAX * 0.9L},
        {"-F", AusgabeFahrenheit(-10, -LDBL_MAX / 2.0L), -LDBL_MAX * 0.9L},
    };
    for (const auto& Fall : Ausgaben) {
        long double Gelesen = 0;
        ASSERT_TRUE(ZahlLesenMitTausendern(Fall.Text, Gelesen)) << Fall.Name;
        EXPECT_LE(std::fabs(Gelesen / Fall.Erwartet - 1.0L), 4 * LDBL_EPSILON)
            << Fall.Name << ": " << Fall.Text.substr(0, 20);
    }
}

// A non-number gives 0, and an infinity or overflowing product gives the largest value of its
// sign. Millimetres divide, so LDBL_MAX stays in range. 1e4900 NM does not overflow and must equal
// the formula bit for bit.
TEST_F(UmrechnungTest, BasiswerteOhneZahlSindNullUndUeberlaufBegrenzt) {
    const struct {
        const char* Name;
        long double Ergebnis;
        long double Erwartet;
    } Faelle[] = {
        {"NaN m", BasisMeter(Extremwerte::NaN), 0.0L},
        {"NaN F", BasisFahrenheit(Extremwerte::NaN), 0.0L},
        {"inf km", BasisKilometer(Extremwerte::Unendlich), LDBL_MAX},
        {"-inf kn", BasisKTS(-Extremwerte::Unendlich), -LDBL_MAX},
        {"max km overflows", BasisKilometer(LDBL_MAX), LDBL_MAX},
        {"-max NM overflows", BasisNauticalMiles(-LDBL_MAX), -LDBL_MAX},
        {"-inf F", BasisFahrenheit(-Extremwerte::Unendlich), -LDBL_MAX},
        {"max mm stays", BasisMillimeter(LDBL_MAX), LDBL_MAX / 1000.0L},
        {"1e4900 NM", BasisNauticalMiles(1e4900L), 1e4900L * 1.852L * 1000.0L},
    };
    for (const auto& Fall : Faelle) {
        EXPECT_EQ(Fall.Ergebnis, Fall.Erwartet) << Fall.Name;
    }
}

} // namespace
