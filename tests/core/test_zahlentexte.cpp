// Number texts: rounding, the general and pattern formats and reading
// numbers, under the separators of several locales.
#include "Notation.h"

#include "calculation/Zahlentexte.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>

namespace {

// ---------------------------------------------------------------------------
// Rounding to a decimal exponent

struct TRundFall {
    long double Wert;
    int Stelle;
    long double Erwartet;
};

void PrintTo(const TRundFall& Fall, std::ostream* Aus) {
    *Aus << static_cast<double>(Fall.Wert) << " @ " << Fall.Stelle;
}

class ZahlRundenTest : public ::testing::TestWithParam<TRundFall> {};

TEST_P(ZahlRundenTest, RundetHalbeZurGeradenNachbarzahl) {
    const TRundFall& Fall = GetParam();
    const long double Ergebnis = ZahlRunden(Fall.Wert, Fall.Stelle);
    EXPECT_EQ(Ergebnis, Fall.Erwartet) << "got " << static_cast<double>(Ergebnis);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZahlRundenTest,
    ::testing::Values(
        // 12.5 -> 12, 37.5 -> 38: exact halves go to the even neighbour.
        TRundFall{0.125L, -2, 0.12L}, TRundFall{0.375L, -2, 0.38L}, TRundFall{-0.125L, -2, -0.12L},
        TRundFall{-0.375L, -2, -0.38L}, TRundFall{0.25L, -1, 0.2L}, TRundFall{0.75L, -1, 0.8L},
        TRundFall{2.5L, 0, 2.0L}, TRundFall{3.5L, 0, 4.0L}, TRundFall{0.5L, 0, 0.0L},
        TRundFall{1.5L, 0, 2.0L}, TRundFall{-2.5L, 0, -2.0L}, TRundFall{-3.5L, 0, -4.0L},
        TRundFall{2.4999L, 0, 2.0L}, TRundFall{2.5001L, 0, 3.0L}, TRundFall{1234.5678L, -2, 1234.57L},
        TRundFall{-1234.5678L, -1, -1234.6L}, TRundFall{1234.5678L, 0, 1235.0L},
        // 2.675 as a double lies just below the half: no rounding up.
        TRundFall{static_cast<long double>(2.675), -2, 2.67L},
        TRundFall{0.12345678901234L, -10, 0.123456789L}, TRundFall{1.0L / 3.0L, -10, 0.3333333333L},
        // Positive exponents round to tens, hundreds, thousands.
        TRundFall{1250.0L, 2, 1200.0L}, TRundFall{1350.0L, 2, 1400.0L}, TRundFall{123456.0L, 3, 123000.0L},
        TRundFall{-15.0L, 1, -20.0L}, TRundFall{25.0L, 1, 20.0L}, TRundFall{7.0L, 1, 10.0L},
        // The coarsest step is 10^20.
        TRundFall{1.5e20L, 20, 2e20L}, TRundFall{2.5e20L, 25, 2e20L},
        // Whole numbers beyond 2^63 stay exactly as they are.
        TRundFall{12345678901234567890.0L, -10, 12345678901234567890.0L},
        // Scaling this one by 10^20 and back would be off in the last bit.
        TRundFall{13619654948258387285.0L, -20, 13619654948258387285.0L}, TRundFall{-1.5e30L, -2, -1.5e30L},
        TRundFall{0.0L, -20, 0.0L},
        // Long doubles near 1e12 lie 6e-8 apart, more than the ten decimals
        // kept: the value is its own rounding (scaled by 1e10 and back it
        // moved by an ulp).
        TRundFall{1e12L + 0x1p-24L, -10, 1e12L + 0x1p-24L},
        TRundFall{-(1e12L + 0x1p-24L), -10, -(1e12L + 0x1p-24L)},
        // Rounding the largest long double to tens or more must not overflow
        // to infinity (the product of the formula rounds past it).
        TRundFall{std::numeric_limits<long double>::max(), 2, std::numeric_limits<long double>::max()},
        TRundFall{-std::numeric_limits<long double>::max(), 20, -std::numeric_limits<long double>::max()}));

// Where neighbouring long doubles lie farther apart than the decimals kept,
// every value is its own rounding, whatever its sign.
TEST(ZahlRunden, GroberAlsDieStellenBleibtDerWert) {
    std::mt19937 Zufall(20261213u);
    std::uniform_int_distribution<unsigned long long> Mantisse(1ULL << 63, ~0ULL);
    struct Bereich {
        int Stelle;
        int KleinsterExponent; // from 2^KleinsterExponent on the spacing exceeds 10^Stelle
    };
    for (const Bereich B : {Bereich{-10, 30}, Bereich{-2, 57}, Bereich{-20, -3}}) {
        std::uniform_int_distribution<int> Exponent(B.KleinsterExponent, B.KleinsterExponent + 40);
        for (int i = 0; i < 500; ++i) {
            const long double Wert =
                std::ldexp(static_cast<long double>(Mantisse(Zufall)), Exponent(Zufall) - 63);
            EXPECT_EQ(ZahlRunden(Wert, B.Stelle), Wert) << static_cast<double>(Wert) << " @ " << B.Stelle;
            EXPECT_EQ(ZahlRunden(-Wert, B.Stelle), -Wert) << static_cast<double>(Wert) << " @ " << B.Stelle;
        }
    }
}

std::string Hexadezimal(long double Wert) {
    std::ostringstream Text;
    Text << std::hexfloat << Wert;
    return Text.str();
}

// Just below that spacing the value scaled to whole steps of 10^Stelle has
// more digits than a long double holds. The result must still be the long
// double nearest to the decimal rounding of Wert, halves to even: here it
// is worked out in 128-bit integers from the exact binary value.
TEST(ZahlRunden, KnappUnterDemAbstandDerNachbarnStimmtDieLetzteStelle) {
    std::mt19937 Zufall(20261213u);
    std::uniform_int_distribution<unsigned long long> Mantisse(1ULL << 63, ~0ULL);
    std::uniform_int_distribution<int> Unterhalb(0, 16);
    for (const int Stelle : {-2, -5, -6, -10, -12, -15}) {
        unsigned __int128 Zehnerpotenz = 1;
        for (int i = 0; i < -Stelle; ++i) {
            Zehnerpotenz *= 10;
        }
        const long double Faktor = static_cast<long double>(static_cast<unsigned long long>(Zehnerpotenz));
        // The largest exponent at which long doubles lie at most 10^Stelle apart.
        int Grenze = 0;
        while (std::ldexp(Faktor, Grenze + 1 - 63) <= 1.0L) {
            ++Grenze;
        }
        while (std::ldexp(Faktor, Grenze - 63) > 1.0L) {
            --Grenze;
        }
        for (int i = 0; i < 4000; ++i) {
            const unsigned long long M = Mantisse(Zufall);
            const int Verschiebung = 63 - (Grenze - Unterhalb(Zufall)); // Wert = M / 2^Verschiebung
            ASSERT_GT(Verschiebung, 0);
            const long double Wert = std::ldexp(static_cast<long double>(M), -Verschiebung);
            const unsigned __int128 Skaliert = static_cast<unsigned __int128>(M) * Zehnerpotenz;
            unsigned __int128 Schritte = Skaliert >> Verschiebung;
            const unsigned __int128 Rest = Skaliert - (Schritte << Verschiebung);
            const unsigned __int128 Haelfte = static_cast<unsigned __int128>(1) << (Verschiebung - 1);
            if (Rest > Haelfte || (Rest == Haelfte && (Schritte & 1) != 0)) {
                ++Schritte;
            }
            ASSERT_LE(Schritte, static_cast<unsigned __int128>(1) << 64);
            const long double Erwartet = static_cast<long double>(Schritte) / Faktor;
            EXPECT_EQ(ZahlRunden(Wert, Stelle), Erwartet) << Hexadezimal(Wert) << " @ " << Stelle;
            EXPECT_EQ(ZahlRunden(-Wert, Stelle), -Erwartet) << Hexadezimal(Wert) << " @ " << Stelle;
        }
    }
}

// A decimal half as typed is stored a few 1e-19 above or below it; the
// product rounds back onto the half, which goes to the even neighbour as
// the text meant it, not to the side its last binary digit falls on.
TEST(ZahlRunden, GetippteHaelftenGehenZurGeradenNachbarzahl) {
    const TRundFall Faelle[] = {
        {20.015L, -2, 20.02L},  {20.035L, -2, 20.04L},  {20.045L, -2, 20.04L},   {12.345L, -2, 12.34L},
        {0.165L, -2, 0.16L},    {0.175L, -2, 0.18L},    {0.185L, -2, 0.18L},     {0.095L, -2, 0.1L},
        {2.675L, -2, 2.68L},    {-20.015L, -2, -20.02L}, {-12.345L, -2, -12.34L}, {1.25e-11L, -12, 1.2e-11L},
        {53.587785L, -5, 53.58778L},
    };
    for (const TRundFall& Fall : Faelle) {
        EXPECT_EQ(ZahlRunden(Fall.Wert, Fall.Stelle), Fall.Erwartet)
            << static_cast<double>(Fall.Wert) << " @ " << Fall.Stelle;
    }
}

TEST(ZahlRunden, NichtEndlicheWerteBleiben) {
    EXPECT_TRUE(std::isnan(ZahlRunden(std::numeric_limits<long double>::quiet_NaN(), -2)));
    EXPECT_EQ(ZahlRunden(std::numeric_limits<long double>::infinity(), -2),
              std::numeric_limits<long double>::infinity());
}

// ---------------------------------------------------------------------------
// General format

struct TTextFall {
    long double Wert;
    std::string Erwartet; // '.' decimal, ',' thousands
};

void PrintTo(const TTextFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Erwartet;
}

using ZahlAllgemeinTest = NotationTest<TTextFall>;

TEST_P(ZahlAllgemeinTest, HoechstensFuenfzehnStellen) {
    EXPECT_EQ(ZahlAllgemein(Fall().Wert), InNotation(Fall().Erwartet, Notation()));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZahlAllgemeinTest,
    ::testing::Combine(
        ::testing::Values(TTextFall{0.0L, "0"}, TTextFall{-0.0L, "0"}, TTextFall{1.0L, "1"},
                          TTextFall{-1.0L, "-1"}, TTextFall{0.5L, "0.5"}, TTextFall{100.0L, "100"},
                          // No thousands separators.
                          TTextFall{1234.5L, "1234.5"}, TTextFall{-98765.4321L, "-98765.4321"},
                          TTextFall{1.0L / 3.0L, "0.333333333333333"},
                          TTextFall{2.0L / 3.0L, "0.666666666666667"},
                          TTextFall{static_cast<long double>(0.1 + 0.2), "0.3"},
                          TTextFall{0.1L + 0.2L, "0.3"}, TTextFall{12345.678901234567L, "12345.6789012346"},
                          // Fixed notation down to 0.00001, scientific below.
                          TTextFall{0.00001L, "0.00001"}, TTextFall{-0.00001L, "-0.00001"},
                          TTextFall{0.000012345L, "0.000012345"}, TTextFall{0.000009L, "9E-6"},
                          TTextFall{0.0000015L, "1.5E-6"}, TTextFall{-0.0000015L, "-1.5E-6"},
                          TTextFall{1e-300L, "1E-300"},
                          // Fifteen integer digits in fixed notation, sixteen in scientific.
                          TTextFall{123456789012345.0L, "123456789012345"},
                          TTextFall{999999999999999.0L, "999999999999999"},
                          TTextFall{1234567890123456.0L, "1.23456789012346E15"}, TTextFall{1e15L, "1E15"},
                          TTextFall{999999999999999.9L, "1E15"}, TTextFall{1e20L, "1E20"},
                          TTextFall{-2.5e16L, "-2.5E16"}, TTextFall{1e4000L, "1E4000"},
                          // The sixteenth digit is an exact half: ties go to the even digit.
                          TTextFall{100000000000002.5L, "100000000000002"},
                          TTextFall{100000000000003.5L, "100000000000004"},
                          // Not a number at all: shown as 0.
                          TTextFall{std::numeric_limits<long double>::quiet_NaN(), "0"},
                          TTextFall{-std::numeric_limits<long double>::infinity(), "0"}),
        ::testing::Values(Punkt, Komma, Schmal, Schweiz, Arabisch)));

// ---------------------------------------------------------------------------
// Pattern format

struct TMusterFall {
    std::string Muster;
    long double Wert;
    std::string Erwartet; // '.' decimal, ',' thousands
};

void PrintTo(const TMusterFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Muster << " -> " << Fall.Erwartet;
}

using ZahlMusterTest = NotationTest<TMusterFall>;

TEST_P(ZahlMusterTest, FormatiertNachMuster) {
    EXPECT_EQ(ZahlMuster(Fall().Muster, Fall().Wert), InNotation(Fall().Erwartet, Notation()));
}

const std::string Standardmuster = "#,##0.##########";

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZahlMusterTest,
    ::testing::Combine(
        ::testing::Values(
            TMusterFall{Standardmuster, 0.0L, "0"}, TMusterFall{Standardmuster, 0.5L, "0.5"},
            TMusterFall{Standardmuster, 999.0L, "999"}, TMusterFall{Standardmuster, 1000.0L, "1,000"},
            TMusterFall{Standardmuster, 123456.0L, "123,456"},
            TMusterFall{Standardmuster, 1234567.891L, "1,234,567.891"},
            TMusterFall{Standardmuster, -1234.5L, "-1,234.5"}, TMusterFall{Standardmuster, -0.25L, "-0.25"},
            // More than ten decimals are rounded away, trailing zeros dropped.
            TMusterFall{Standardmuster, 0.12345678901234L, "0.123456789"},
            TMusterFall{Standardmuster, 1.0L / 3.0L, "0.3333333333"},
            TMusterFall{Standardmuster, 0.99999999999L, "1"},
            // 2^-11 and 3 * 2^-11 have an exact half at the eleventh decimal.
            TMusterFall{Standardmuster, 0.00048828125L, "0.0004882812"},
            TMusterFall{Standardmuster, 0.00146484375L, "0.0014648438"},
            // Small negative values keep their sign unless they round to zero.
            TMusterFall{Standardmuster, -0.000001L, "-0.000001"}, TMusterFall{Standardmuster, -4e-11L, "0"},
            TMusterFall{Standardmuster, -0.0L, "0"},
            // Large values show every integer digit.
            TMusterFall{Standardmuster, 1e20L, "100,000,000,000,000,000,000"},
            TMusterFall{Standardmuster, -1.5e20L, "-150,000,000,000,000,000,000"},
            TMusterFall{Standardmuster, 1208925819614629174706176.0L, "1,208,925,819,614,629,174,706,176"},
            TMusterFall{Standardmuster, 1000000000.5L, "1,000,000,000.5"},
            // Whole-number patterns.
            TMusterFall{"0", 12.5L, "12"}, TMusterFall{"0", 13.5L, "14"}, TMusterFall{"0", 0.4L, "0"},
            TMusterFall{"0", -0.4L, "0"}, TMusterFall{"0", -7.6L, "-8"}, TMusterFall{"0", 1234.0L, "1234"},
            TMusterFall{"00", 5.0L, "05"}, TMusterFall{"00", 0.0L, "00"}, TMusterFall{"00", 123.0L, "123"},
            TMusterFall{"00", -5.0L, "-05"}, TMusterFall{"000", 7.0L, "007"},
            TMusterFall{"000", 45.5L, "046"}, TMusterFall{"000", 44.5L, "044"},
            TMusterFall{"000", 359.9L, "360"}, TMusterFall{"0000", 12.0L, "0012"},
            TMusterFall{"0000", 12345.0L, "12345"},
            // Fixed decimals.
            TMusterFall{"00.00", 5.5L, "05.50"}, TMusterFall{"00.00", 0.125L, "00.12"},
            TMusterFall{"00.00", 0.375L, "00.38"}, TMusterFall{"00.00", 123.456L, "123.46"},
            TMusterFall{"00.00", -0.001L, "00.00"}, TMusterFall{"00.00", -1.5L, "-01.50"},
            TMusterFall{"00.00000", 1.5L, "01.50000"}, TMusterFall{"00.00000", 12.345678L, "12.34568"},
            TMusterFall{"0.0", 0.25L, "0.2"}, TMusterFall{"0.0", 0.75L, "0.8"},
            TMusterFall{"0.000", 1.0625L, "1.062"}, TMusterFall{"0.00", -0.000001L, "0.00"},
            TMusterFall{"0.0000000000", 1.0L, "1.0000000000"},
            // Not a number at all: shown as 0.
            TMusterFall{Standardmuster, std::numeric_limits<long double>::quiet_NaN(), "0"},
            TMusterFall{"00.00", std::numeric_limits<long double>::infinity(), "0"}),
        ::testing::Values(Punkt, Komma, Schmal, Schweiz, Arabisch)));

// ---------------------------------------------------------------------------
// Reading numbers

struct TLeseFall {
    std::string Text; // '.' decimal, ',' thousands
    bool Gueltig;
    long double Erwartet;
};

void PrintTo(const TLeseFall& Fall, std::ostream* Aus) {
    *Aus << '"' << Fall.Text << '"';
}

using ZahlLesenTest = NotationTest<TLeseFall>;

TEST_P(ZahlLesenTest, LiestNurZahlen) {
    long double Wert = 42.0L;
    const bool Gelesen = ZahlLesen(InNotation(Fall().Text, Notation()), Wert);
    EXPECT_EQ(Gelesen, Fall().Gueltig);
    if (Fall().Gueltig) {
        EXPECT_EQ(Wert, Fall().Erwartet) << "got " << static_cast<double>(Wert);
    } else {
        EXPECT_EQ(Wert, 42.0L) << "a failed read must leave the value alone";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZahlLesenTest,
    ::testing::Combine(
        ::testing::Values(
            TLeseFall{"1", true, 1.0L}, TLeseFall{"-1", true, -1.0L}, TLeseFall{"+1.5", true, 1.5L},
            TLeseFall{"007", true, 7.0L}, TLeseFall{"0", true, 0.0L}, TLeseFall{"-0", true, 0.0L},
            TLeseFall{"  2.5  ", true, 2.5L}, TLeseFall{"\t3\t", true, 3.0L},
            TLeseFall{" -12.75", true, -12.75L}, TLeseFall{".5", true, 0.5L}, TLeseFall{"5.", true, 5.0L},
            TLeseFall{"-.5", true, -0.5L},
            // Correctly rounded, not accumulated digit by digit.
            TLeseFall{"0.1", true, 0.1L}, TLeseFall{"1234.5678", true, 1234.5678L},
            TLeseFall{"123456789012345678901234567890", true, 123456789012345678901234567890.0L},
            TLeseFall{"0.000000000000000000000000000001", true, 1e-30L},
            // Exponents.
            TLeseFall{"1e3", true, 1000.0L}, TLeseFall{"1E3", true, 1000.0L},
            TLeseFall{"1e+3", true, 1000.0L}, TLeseFall{"1.5e-3", true, 0.0015L},
            TLeseFall{"-.5E1", true, -5.0L}, TLeseFall{"5.e2", true, 500.0L},
            TLeseFall{" 2.5E-2 ", true, 0.025L}, TLeseFall{"1e4900", true, 1e4900L},
            TLeseFall{"-1e4900", true, -1e4900L}, TLeseFall{"1e-5000", true, 0.0L},
            // Up to the largest long double: every number the program writes
            // reads back, whatever its size.
            TLeseFall{"1e4901", true, 1e4901L}, TLeseFall{"-1.1e4932", true, -1.1e4932L},
            TLeseFall{"1.18973149535723176502e4932", true, std::numeric_limits<long double>::max()},
            // Beyond it.
            TLeseFall{"1.2e4932", false, 0}, TLeseFall{"1e5000", false, 0}, TLeseFall{"-1e5000", false, 0},
            TLeseFall{"1e99999999999999999999", false, 0},
            // Not numbers.
            TLeseFall{"", false, 0}, TLeseFall{" ", false, 0}, TLeseFall{".", false, 0},
            TLeseFall{"-", false, 0}, TLeseFall{"+", false, 0}, TLeseFall{"-.", false, 0},
            TLeseFall{"e5", false, 0}, TLeseFall{".e5", false, 0}, TLeseFall{"1e", false, 0},
            TLeseFall{"1e+", false, 0}, TLeseFall{"1e5.5", false, 0}, TLeseFall{"1.2.3", false, 0},
            TLeseFall{"1..2", false, 0}, TLeseFall{"++1", false, 0}, TLeseFall{"+-1", false, 0},
            TLeseFall{"- 1", false, 0}, TLeseFall{"1-", false, 0}, TLeseFall{"1 2", false, 0},
            TLeseFall{"abc", false, 0}, TLeseFall{"1a", false, 0}, TLeseFall{"0x10", false, 0},
            TLeseFall{"inf", false, 0}, TLeseFall{"nan", false, 0}, TLeseFall{"\n1", false, 0},
            TLeseFall{"1 e5", false, 0},
            // The typographic minus (U+2212) as a web page writes it is a
            // minus, in front and in the exponent; a sign next to it, a
            // blank after it, a cut-off one or the minus-or-plus sign are not.
            TLeseFall{"\xE2\x88\x92"
                      "5",
                      true, -5.0L},
            TLeseFall{" "
                      "\xE2\x88\x92"
                      "2.5 ",
                      true, -2.5L},
            TLeseFall{"\xE2\x88\x92"
                      ".5",
                      true, -0.5L},
            TLeseFall{"1e"
                      "\xE2\x88\x92"
                      "3",
                      true, 0.001L},
            TLeseFall{"\xE2\x88\x92"
                      "1.5E"
                      "\xE2\x88\x92"
                      "2",
                      true, -0.015L},
            TLeseFall{"\xE2\x88\x92", false, 0},
            TLeseFall{"\xE2\x88\x92"
                      "\xE2\x88\x92"
                      "1",
                      false, 0},
            TLeseFall{"-"
                      "\xE2\x88\x92"
                      "1",
                      false, 0},
            TLeseFall{"1"
                      "\xE2\x88\x92",
                      false, 0},
            TLeseFall{"\xE2\x88\x92"
                      " 1",
                      false, 0},
            TLeseFall{"\xE2\x88"
                      "5",
                      false, 0},
            TLeseFall{"\xE2\x88\x93"
                      "5",
                      false, 0},
            // Thousands separators are not accepted.
            TLeseFall{"1,000", false, 0}, TLeseFall{"1,000.5", false, 0}, TLeseFall{",5", false, 0}),
        ::testing::Values(Punkt, Komma, Schmal, Schweiz, Arabisch)));

TEST(ZahlLesen, NurDerEigeneDezimaltrenner) {
    ZahlenformatSchutz Schutz;
    long double Wert = 0;
    Schutz.Setzen(Komma);
    EXPECT_FALSE(ZahlLesen("1.5", Wert));
    EXPECT_TRUE(ZahlLesen("1,5", Wert));
    EXPECT_EQ(Wert, 1.5L);
    Schutz.Setzen(Punkt);
    EXPECT_FALSE(ZahlLesen("1,5", Wert));
    EXPECT_TRUE(ZahlLesen("1.5", Wert));
    EXPECT_EQ(Wert, 1.5L);
}

// A separator of more than one byte (U+066B ARABIC DECIMAL SEPARATOR and
// U+066C ARABIC THOUSANDS SEPARATOR).
TEST(Zahlentexte, MehrbyteTrenner) {
    ZahlenformatSchutz Schutz;
    Schutz.Setzen(Arabisch);

    EXPECT_EQ(ZahlAllgemein(0.25L), "0\xD9\xAB"
                                    "25");
    EXPECT_EQ(ZahlAllgemein(1.5e-6L), "1\xD9\xAB"
                                      "5E-6");
    EXPECT_EQ(ZahlMuster(Standardmuster, 1234.5L), "1\xD9\xAC"
                                                   "234\xD9\xAB"
                                                   "5");
    EXPECT_EQ(ZahlMuster("00.00", 5.5L), "05\xD9\xAB"
                                         "50");

    long double Wert = 0;
    EXPECT_TRUE(ZahlLesen(" 1\xD9\xAB"
                          "5 ",
                          Wert));
    EXPECT_EQ(Wert, 1.5L);
    EXPECT_TRUE(ZahlLesen("\xD9\xAB"
                          "5",
                          Wert));
    EXPECT_EQ(Wert, 0.5L);
    EXPECT_TRUE(ZahlLesen("5\xD9\xAB", Wert));
    EXPECT_EQ(Wert, 5.0L);
    Wert = 7;
    EXPECT_FALSE(ZahlLesen("1.5", Wert));
    // Only part of the separator, at the end and in the middle.
    EXPECT_FALSE(ZahlLesen("1\xD9", Wert));
    EXPECT_FALSE(ZahlLesen("1\xD9"
                           "5",
                           Wert));
    EXPECT_FALSE(ZahlLesen("1\xD9\xAC"
                           "5",
                           Wert));
    EXPECT_EQ(Wert, 7.0L);
}

// A number the program writes reads back as the value written, up to the
// largest long double, in both notations: the written texts of huge values
// hold thousands of digits with their separators.
TEST(Zahlentexte, GeschriebeneRiesenzahlenLesenSichZurueck) {
    const long double Groesste = std::numeric_limits<long double>::max();
    for (const TNotation& Notation : {Punkt, Komma}) {
        ZahlenformatSchutz Schutz;
        Schutz.Setzen(Notation);
        for (const long double Wert : {1e4900L, 1.852e4903L, -3.7e4920L, Groesste, -Groesste}) {
            for (const std::string& Muster : {Standardmuster, std::string("0.00")}) {
                const std::string Geschrieben = ZahlMuster(Muster, Wert);
                long double Gelesen = 0;
                ASSERT_TRUE(ZahlLesenMitTausendern(Geschrieben, Gelesen))
                    << Notation.Name << " " << Muster << " " << Geschrieben.substr(0, 30);
                EXPECT_EQ(Gelesen, Wert) << Notation.Name << " " << Muster;
            }
        }
    }
}

// The C library's own conversions follow the process locale; the number
// texts must not.
TEST(Zahlentexte, UnabhaengigVomProzessLocale) {
    const std::string Vorher = std::setlocale(LC_NUMERIC, nullptr);
    const char* Gesetzt = nullptr;
    for (const char* Name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        Gesetzt = std::setlocale(LC_NUMERIC, Name);
        if (Gesetzt != nullptr) {
            break;
        }
    }
    if (Gesetzt == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    ZahlenformatSchutz Schutz;
    Schutz.Setzen(Punkt);
    const std::string Allgemein = ZahlAllgemein(1.25L);
    const std::string Muster = ZahlMuster(Standardmuster, 1234.5L);
    long double Wert = 0;
    const bool Gelesen = ZahlLesen("2.75", Wert);
    std::setlocale(LC_NUMERIC, Vorher.c_str());
    EXPECT_EQ(Allgemein, "1.25");
    EXPECT_EQ(Muster, "1,234.5");
    EXPECT_TRUE(Gelesen);
    EXPECT_EQ(Wert, 2.75L);
}

} // namespace

// ---------------------------------------------------------------------------
// Reading back what the program wrote, thousands separators included

using ZahlLesenMitTausendernTest = NotationTest<TLeseFall>;

TEST_P(ZahlLesenMitTausendernTest, UeberliestTausendertrenner) {
    long double Wert = 42.0L;
    const bool Gelesen = ZahlLesenMitTausendern(InNotation(Fall().Text, Notation()), Wert);
    EXPECT_EQ(Gelesen, Fall().Gueltig);
    EXPECT_EQ(Wert, Fall().Gueltig ? Fall().Erwartet : 42.0L) << "got " << static_cast<double>(Wert);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZahlLesenMitTausendernTest,
    ::testing::Combine(::testing::Values(
                           // What "#,##0.##########" writes, and shorter edits of it.
                           TLeseFall{"5,468.0664916885", true, 5468.0664916885L},
                           TLeseFall{"5,468.066491688", true, 5468.066491688L},
                           TLeseFall{"1,000", true, 1000.0L}, TLeseFall{"-1,234,567.25", true, -1234567.25L},
                           TLeseFall{" 12,345 ", true, 12345.0L}, TLeseFall{"1,000e3", true, 1000000.0L},
                           // Without separators it reads as ZahlLesen does.
                           TLeseFall{"1234.5", true, 1234.5L}, TLeseFall{"-.5", true, -0.5L},
                           TLeseFall{"1e3", true, 1000.0L},
                           // Edits of such a text stay numbers: the separators are ignored.
                           TLeseFall{"1,83", true, 183.0L}, TLeseFall{"12,34,567", true, 1234567.0L},
                           TLeseFall{"1,", true, 1.0L}, TLeseFall{"1,.5", true, 1.5L},
                           // A separator before any digit, doubled, or after the decimal separator.
                           TLeseFall{",123", false, 0}, TLeseFall{"1,,000", false, 0},
                           TLeseFall{"1,000.000,5", false, 0}, TLeseFall{"1.5,000", false, 0},
                           TLeseFall{"-,5", false, 0}, TLeseFall{",", false, 0},
                           TLeseFall{"1,000x", false, 0},
                           // The typographic minus in front of such a text.
                           TLeseFall{"\xE2\x88\x92"
                                     "1,234.5",
                                     true, -1234.5L},
                           TLeseFall{"\xE2\x88\x92"
                                     ",5",
                                     false, 0}),
                       ::testing::Values(Punkt, Komma, Schmal, Schweiz, Arabisch)));

// A thousands separator that has no key is typed as the character that
// looks like it: a blank for the spaces of French and Swedish, an
// apostrophe for the Swiss sign. Where the separator has a key they are no
// separators.
struct TErsatzFall {
    TNotation Notation;
    const char* Text;
    bool Gueltig;
    long double Erwartet;
};

void PrintTo(const TErsatzFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Notation.Name << " \"" << Fall.Text << '"';
}

class ZahlLesenMitTausenderErsatzTest : public ::testing::TestWithParam<TErsatzFall> {};

TEST_P(ZahlLesenMitTausenderErsatzTest, LiestDenGetipptenTrenner) {
    ZahlenformatSchutz Schutz;
    Schutz.Setzen(GetParam().Notation);
    long double Wert = 42.0L;
    EXPECT_EQ(ZahlLesenMitTausendern(GetParam().Text, Wert), GetParam().Gueltig);
    EXPECT_EQ(Wert, GetParam().Gueltig ? GetParam().Erwartet : 42.0L) << "got " << static_cast<double>(Wert);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZahlLesenMitTausenderErsatzTest,
    ::testing::Values(
        TErsatzFall{Schmal, "12 000", true, 12000.0L},
        TErsatzFall{Schmal, " -1 234 567,5\t", true, -1234567.5L},
        TErsatzFall{Schmal, "12 000 ", true, 12000.0L},
        // Typed blanks and the separator written by the program, mixed.
        TErsatzFall{Schmal, "1 000\xE2\x80\xAF" "000", true, 1e6L},
        TErsatzFall{Geschuetzt, "12 000", true, 12000.0L},
        TErsatzFall{Geschuetzt, "1 000,25", true, 1000.25L},
        TErsatzFall{Schweiz, "12'000", true, 12000.0L}, TErsatzFall{Schweiz, "-1'234.5", true, -1234.5L},
        // Between digits only, once, and never after the decimal separator.
        TErsatzFall{Schmal, "1  000", false, 0}, TErsatzFall{Schmal, "- 5", false, 0},
        TErsatzFall{Schmal, "1 000,5 5", false, 0}, TErsatzFall{Schweiz, "'5", false, 0},
        TErsatzFall{Schweiz, "1''000", false, 0},
        // The other locales' look-alikes, and those of locales whose
        // separator has a key, are no separators.
        TErsatzFall{Schmal, "12'000", false, 0}, TErsatzFall{Schweiz, "12 000", false, 0},
        TErsatzFall{Punkt, "12 000", false, 0}, TErsatzFall{Komma, "12 000", false, 0},
        TErsatzFall{Punkt, "12'000", false, 0}, TErsatzFall{Arabisch, "12 000", false, 0}));

// ---------------------------------------------------------------------------
// Texts on the way to a number

struct TAnfangFall {
    const char* Text;
    bool Anfang;
};

void PrintTo(const TAnfangFall& Fall, std::ostream* Aus) {
    *Aus << '"' << Fall.Text << '"';
}

using ZahlAnfangTest = NotationTest<TAnfangFall>;

TEST_P(ZahlAnfangTest, ErkenntTexteAufDemWegZurZahl) {
    EXPECT_EQ(ZahlAnfang(InNotation(Fall().Text, Notation())), Fall().Anfang);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZahlAnfangTest,
    ::testing::Combine(::testing::Values(
                           // Still to be completed.
                           TAnfangFall{"", true}, TAnfangFall{" ", true}, TAnfangFall{"-", true},
                           TAnfangFall{"+", true}, TAnfangFall{".", true}, TAnfangFall{"-.", true},
                           TAnfangFall{" -", true}, TAnfangFall{"1e", true}, TAnfangFall{"1e-", true},
                           TAnfangFall{"1.5E+", true}, TAnfangFall{".5e", true},
                           TAnfangFall{"\xE2\x88\x92", true},
                           TAnfangFall{"\xE2\x88\x92"
                                       "1e"
                                       "\xE2\x88\x92",
                                       true},
                           // Complete numbers.
                           TAnfangFall{"12", true}, TAnfangFall{"5.", true}, TAnfangFall{"1e5", true},
                           TAnfangFall{" 2.5 ", true},
                           // Nothing can make these a number.
                           TAnfangFall{"e5", false}, TAnfangFall{".e", false}, TAnfangFall{"1e5e", false},
                           TAnfangFall{"--", false}, TAnfangFall{"1 2", false}, TAnfangFall{"- ", false},
                           TAnfangFall{"\xE2\x88\x92"
                                       "\xE2\x88\x92",
                                       false},
                           TAnfangFall{"1-", false}, TAnfangFall{"x", false}, TAnfangFall{"1.2.", false},
                           TAnfangFall{"1e5000", false}, TAnfangFall{"1,000", false}),
                       ::testing::Values(Punkt, Komma, Schmal, Schweiz, Arabisch)));

// What a field that keeps only digits and the decimal separator (and, in a
// temperature, the minus) makes of a pasted text: the same number, or none
// from a text that was none, passes; another number, or none from a number,
// does not.
struct TFilterFall {
    const char* Text;      // as pasted, '.' decimal, ',' thousands
    const char* Gefiltert; // what the field keeps of it
    bool Behaelt;
};

void PrintTo(const TFilterFall& Fall, std::ostream* Aus) {
    *Aus << '"' << Fall.Text << "\" kept as \"" << Fall.Gefiltert << '"';
}

using FilterBehaeltZahlTest = NotationTest<TFilterFall>;

TEST_P(FilterBehaeltZahlTest, NurDieselbeZahlGehtDurch) {
    EXPECT_EQ(
        FilterBehaeltZahl(InNotation(Fall().Text, Notation()), InNotation(Fall().Gefiltert, Notation())),
        Fall().Behaelt);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, FilterBehaeltZahlTest,
    ::testing::Combine(::testing::Values(
                           // The same number.
                           TFilterFall{"12.5", "12.5", true}, TFilterFall{" 12.5 ", "12.5", true},
                           TFilterFall{"1,234.5", "1234.5", true}, TFilterFall{"+5", "5", true},
                           TFilterFall{"-0", "0", true},
                           TFilterFall{"\xE2\x88\x92"
                                       "40",
                                       "-40", true},
                           // Another number, or none, from a number.
                           TFilterFall{"1e5", "15", false}, TFilterFall{"2.5E-3", "2.53", false},
                           TFilterFall{"-5", "5", false}, TFilterFall{"1e-3", "1-3", false},
                           TFilterFall{"\xE2\x88\x92"
                                       "40",
                                       "40", false},
                           TFilterFall{"-.5", ".5", false},
                           // A number with a unit after it: the number counts.
                           TFilterFall{"120 kt", "120", true}, TFilterFall{" 1,234.5 km", "1234.5", true},
                           TFilterFall{"-40 \xC2\xB0"
                                       "C",
                                       "-40", true},
                           TFilterFall{"1e5 m", "15", false}, TFilterFall{"-5 km", "5", false},
                           TFilterFall{"2.5e3ft", "2.53", false},
                           TFilterFall{"\xE2\x88\x92"
                                       "5 km",
                                       "5", false},
                           // A field that takes any text keeps it whole.
                           TFilterFall{"120 kt", "120 kt", true}, TFilterFall{"1e5 m", "1e5 m", true},
                           // No number to begin with, or digits after the word:
                           // what the field keeps is taken as before.
                           TFilterFall{"kt 120", "120", true}, TFilterFall{"abc", "", true},
                           TFilterFall{"", "", true}, TFilterFall{"3 e 5", "35", true},
                           TFilterFall{"1e5 m 2", "152", true}),
                       ::testing::Values(Punkt, Komma, Schmal, Schweiz, Arabisch)));
