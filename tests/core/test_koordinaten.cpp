// Coordinate texts: templates, reading with the range check, writing an angle
// back, composing, filling in a field's text and the number pattern. Every
// text test runs under both separator settings; in the texts below '|' stands
// for the decimal separator.

#include "calculation/Koordinaten.h"

#include "calculation/Textwerkzeuge.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"

#include "Extremwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <tuple>

namespace {

constexpr int Englisch = 1;
constexpr int KeineMeldung = -1;

struct TTrenner {
    const char* Dezimal;
    const char* Tausender;
};
const TTrenner Punkt{".", ","};
const TTrenner Komma{",", "."};

std::string TrennerName(const TTrenner& t) {
    return std::string(t.Dezimal) == "." ? "Punkt" : "Komma";
}

void PrintTo(const TTrenner& t, std::ostream* os) {
    *os << "Trenner '" << t.Dezimal << "'";
}

// '|' becomes the current decimal separator.
std::string T(const std::string& Muster) {
    return TextErsetzen(Muster, "|", Zahlenformat.Dezimaltrenner);
}

std::string Erwartete(int Eintrag) {
    return Eintrag == KeineMeldung ? std::string() : Fehlermeldungen[Englisch][Eintrag];
}

// Sets the separators of the parameter and restores the previous ones.
template <typename Fall> class MitTrennerTest : public ::testing::TestWithParam<std::tuple<TTrenner, Fall>> {
protected:
    void SetUp() override {
        Vorher = Zahlenformat;
        FehlermeldungenDefinieren();
        const TTrenner& Trenner = std::get<0>(this->GetParam());
        Zahlenformat.Dezimaltrenner = Trenner.Dezimal;
        Zahlenformat.Tausendertrenner = Trenner.Tausender;
    }
    void TearDown() override { Zahlenformat = Vorher; }
    const Fall& F() const { return std::get<1>(this->GetParam()); }

private:
    TZahlenformat Vorher;
};

class KoordinatenTest : public ::testing::TestWithParam<TTrenner> {
protected:
    void SetUp() override {
        Vorher = Zahlenformat;
        FehlermeldungenDefinieren();
        Zahlenformat.Dezimaltrenner = GetParam().Dezimal;
        Zahlenformat.Tausendertrenner = GetParam().Tausender;
    }
    void TearDown() override { Zahlenformat = Vorher; }

private:
    TZahlenformat Vorher;
};

template <typename Fall>
std::string FallName(const ::testing::TestParamInfo<std::tuple<TTrenner, Fall>>& Info) {
    return TrennerName(std::get<0>(Info.param)) + "_" + std::to_string(Info.index);
}

// ------------------------------------------------------------------ templates

TEST_P(KoordinatenTest, VorlagenHabenDenTrennerAnSeinerStelle) {
    const std::string S = Zahlenformat.Dezimaltrenner;
    struct Fall {
        TKoordinatenFormat Format;
        std::string Erwartet;
        std::size_t Laenge;
        std::size_t TrennerPosition;
    };
    for (const Fall& f : {Fall{Breitengrad, T("##°   ##'   ## | #####\""), 23, 16},
                          Fall{Laengengrad, T("###°   ##'   ## | #####\""), 24, 17},
                          Fall{GradDezimalminuten, T("###°   ## | #####'"), 18, 11}}) {
        const std::string Vorlage = KoordinatenVorlage(f.Format);
        EXPECT_EQ(Vorlage, f.Erwartet);
        const std::u32string Zeichen = Utf8ZuZeichen(Vorlage);
        ASSERT_EQ(Zeichen.size(), f.Laenge);
        EXPECT_EQ(ZeichenZuUtf8(Zeichen[f.TrennerPosition - 1]), S);
    }
    EXPECT_EQ(KoordinatenVorlage(static_cast<TKoordinatenFormat>(7)), "");
}

// The zero texts of the fields match their templates: a digit at every '#',
// the literals everywhere else.
TEST_P(KoordinatenTest, NulltexteFolgenDenVorlagen) {
    struct Fall {
        TKoordinatenFormat Format;
        std::string Text;
    };
    for (const Fall& f :
         {Fall{Breitengrad, KoordinateZusammensetzen("00", "00", "00", Breitengrad, "00000")},
          Fall{Laengengrad, KoordinateZusammensetzen("000", "00", "00", Laengengrad, "00000")},
          Fall{GradDezimalminuten, GradDezimalminutenFormatieren(0, 0)}}) {
        const std::u32string Vorlage = Utf8ZuZeichen(KoordinatenVorlage(f.Format));
        const std::u32string Text = Utf8ZuZeichen(f.Text);
        ASSERT_EQ(Text.size(), Vorlage.size()) << f.Text;
        for (std::size_t i = 0; i < Text.size(); ++i)
            EXPECT_EQ(Text[i], Vorlage[i] == U'#' ? U'0' : Vorlage[i]) << f.Text << " position " << i + 1;
    }
}

// ------------------------------------------------------------------ reading

struct LeseFall {
    TKoordinatenFormat Format;
    const char* Text;
    long double Winkel;
    bool Gueltig;
    int Meldung;
};

const LeseFall LeseFaelle[] = {
    // Latitude limits: the fourth fraction digit is read, the fifth is not.
    {Breitengrad, "90°   00'   00 | 00000\"", 90.0L, true, KeineMeldung},
    {Breitengrad, "90°   00'   00 | 00010\"", (90.0L + 0 / 60.0L) + 0.0001L / 3600.0L, false, 36},
    {Breitengrad, "90°   00'   00 | 00001\"", 90.0L, true, KeineMeldung},
    {Breitengrad, "91°   75'   00 | 00000\"", 91.0L + 75.0L / 60.0L, false, 36}, // only the latitude message
    {Breitengrad, "45°   60'   00 | 00000\"", 46.0L, false, 38},
    {Breitengrad, "45°   59'   59 | 99999\"", (45.0L + 59.0L / 60.0L) + 59.9999L / 3600.0L, true,
     KeineMeldung},
    {Breitengrad, "45°   00'   60 | 00000\"", 45.0L + 60.0L / 3600.0L, false, 39},
    {Breitengrad, "47°   30'   12 | 34567\"", (47.0L + 30.0L / 60.0L) + 12.3456L / 3600.0L, true,
     KeineMeldung},
    {Breitengrad, "  °     '      |      \"", 0.0L, true, KeineMeldung}, // every position empty
    {Breitengrad, "5 °    7'      | 05   \"", (5.0L + 7.0L / 60.0L) + 0.05L / 3600.0L, true, KeineMeldung},
    {Breitengrad, " 1°   3 '   4  | 5    \"", (1.0L + 3.0L / 60.0L) + 4.5L / 3600.0L, true, KeineMeldung},
    // Blanks between the fraction digits do not count: the first four
    // digits typed are read, as the field shows them once it is left.
    {Breitengrad, "00°   00'   00 |  1234\"", 0.1234L / 3600.0L, true, KeineMeldung},
    {Breitengrad, "00°   00'   00 |     9\"", 0.9L / 3600.0L, true, KeineMeldung},
    {Breitengrad, "10°   20'   30 | 1 2 3\"", (10.0L + 20.0L / 60.0L) + 30.123L / 3600.0L, true, KeineMeldung},
    {Breitengrad, "90°   00'   00 |     1\"", 90.0L + 0.1L / 3600.0L, false, 36},
    {Breitengrad, "", 0.0L, true, KeineMeldung},                        // shorter than the template
    {Breitengrad, "47°   3", 47.0L + 3.0L / 60.0L, true, KeineMeldung}, // cut off in the minutes
    // Longitude.
    {Laengengrad, "180°   00'   00 | 00000\"", 180.0L, true, KeineMeldung},
    {Laengengrad, "180°   00'   01 | 00000\"", 180.0L + 1.0L / 3600.0L, false, 37},
    {Laengengrad, "181°   00'   00 | 00000\"", 181.0L, false, 37},
    {Laengengrad, "1 2°   00'   00 | 00000\"", 1.0L, true, KeineMeldung}, // digits before the blank
    {Laengengrad, "012°   30'   00 | 00000\"", 12.5L, true, KeineMeldung},
    {Laengengrad, "012°   30'   00 |    56\"", 12.5L + 0.56L / 3600.0L, true, KeineMeldung},
    {Laengengrad, "179°   59'   59 | 99990\"", (179.0L + 59.0L / 60.0L) + 59.9999L / 3600.0L, true,
     KeineMeldung},
    {Laengengrad, "010°   61'   70 | 00000\"", (10.0L + 61.0L / 60.0L) + 70.0L / 3600.0L, false, 38},
    // Degrees and decimal minutes: the minutes themselves are not range checked.
    {GradDezimalminuten, "010°   30 | 00000'", 10.5L, true, KeineMeldung},
    {GradDezimalminuten, "010°   30 | 50009'", 10.0L + 30.5L / 60.0L, true, KeineMeldung},
    {GradDezimalminuten, "180°   00 | 00000'", 180.0L, true, KeineMeldung},
    {GradDezimalminuten, "180°   00 | 00010'", 180.0L + 0.0001L / 60.0L, false, 37},
    {GradDezimalminuten, "010°   75 | 00000'", 11.25L, true, KeineMeldung},
    {GradDezimalminuten, "200°   00 | 00000'", 200.0L, false, 37},
    {GradDezimalminuten, "   °      |      '", 0.0L, true, KeineMeldung},
    // An unknown notation reads as 0, valid, whatever the text.
    {static_cast<TKoordinatenFormat>(3), "95°   70'   70 | 00000\"", 0.0L, true, KeineMeldung},
    {static_cast<TKoordinatenFormat>(-1), "95°   70'   70 | 00000\"", 0.0L, true, KeineMeldung},
};

void PrintTo(const LeseFall& f, std::ostream* os) {
    *os << "Format " << f.Format << " \"" << f.Text << "\"";
}

using KoordinateLesenTest = MitTrennerTest<LeseFall>;

TEST_P(KoordinateLesenTest, WinkelGueltigkeitUndMeldung) {
    const LeseFall& f = F();
    const TKoordinateGelesen g = KoordinateLesen(f.Format, T(f.Text), Englisch);
    EXPECT_EQ(g.Winkel, f.Winkel) << T(f.Text);
    EXPECT_EQ(g.Gueltig, f.Gueltig) << T(f.Text);
    EXPECT_EQ(g.Meldung, Erwartete(f.Meldung)) << T(f.Text);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KoordinateLesenTest,
                         ::testing::Combine(::testing::Values(Punkt, Komma), ::testing::ValuesIn(LeseFaelle)),
                         FallName<LeseFall>);

TEST_P(KoordinatenTest, MeldungenSindDieDesKatalogs) {
    EXPECT_EQ(KoordinateLesen(Breitengrad, T("91°   00'   00 | 00000\""), Englisch).Meldung,
              "The latitude value is only valid between 0° and 90°!");
    EXPECT_EQ(KoordinateLesen(Laengengrad, T("181°   00'   00 | 00000\""), Englisch).Meldung,
              "The longitude value is only valid between 0° and 180°!");
    EXPECT_EQ(KoordinateLesen(Laengengrad, T("010°   60'   00 | 00000\""), Englisch).Meldung,
              "The value for minutes ist only allowed between 0 an 59!");
    EXPECT_EQ(KoordinateLesen(Breitengrad, T("10°   00'   60 | 00000\""), Englisch).Meldung,
              "The value for seconds ist only allowed between 0 an 59,9999!");
}

// A text is read under the separator it was written with; a separator that
// does not match leaves the seconds group unreadable, which reads as 0.
TEST(KoordinateLesen, FremderTrennerLiestSekundenAlsNull) {
    const TZahlenformat Vorher = Zahlenformat;
    FehlermeldungenDefinieren();
    Zahlenformat.Dezimaltrenner = ",";
    Zahlenformat.Tausendertrenner = ".";
    const TKoordinateGelesen g = KoordinateLesen(Breitengrad, "47°   30'   12 . 34567\"", Englisch);
    EXPECT_EQ(g.Winkel, 47.5L);
    EXPECT_TRUE(g.Gueltig);
    Zahlenformat = Vorher;
}

// ------------------------------------------------------------------ checking

struct PruefFall {
    TKoordinatenFormat Format;
    int Grad;
    long double Minuten;
    long double Sekunden;
    long double Winkel;
    int Meldung; // KeineMeldung: valid
};

const PruefFall PruefFaelle[] = {
    {Breitengrad, 90, 0, 0, 90.0L, KeineMeldung},
    {Breitengrad, 0, 0, 0, 0.0L, KeineMeldung},
    {Breitengrad, -1, 0, 0, -1.0L, 36},
    {Breitengrad, 89, 59, 59.9999L, 90.0000001L, 36}, // total above the limit
    {Breitengrad, 91, 75, 70, 93.27L, 36},            // the first failing rule decides
    {Breitengrad, 10, 75, 70, 11.27L, 38},            // minutes before seconds
    {Breitengrad, 10, -1, 0, 9.98L, 38},
    {Breitengrad, 10, 59, 0, 10.98L, KeineMeldung},
    {Breitengrad, 10, 59.5L, 0, 10.99L, 38},
    {Breitengrad, 10, 0, 59.9999L, 10.01L, KeineMeldung},
    {Breitengrad, 10, 0, 59.99991L, 10.01L, 39},
    {Breitengrad, 10, 0, -0.5L, 9.99L, 39},
    {Laengengrad, 180, 0, 0, 180.0L, KeineMeldung},
    {Laengengrad, 180, 0, 1, 180.0003L, 37},
    {Laengengrad, -1, 0, 0, -1.0L, 37},
    {Laengengrad, 95, 0, 0, 95.0L, KeineMeldung}, // above 90 is fine for a longitude
    {GradDezimalminuten, 10, 0, 0, 11.25L, KeineMeldung},
    {GradDezimalminuten, 180, 0, 0, 180.5L, 37},
    {static_cast<TKoordinatenFormat>(5), 100, 0, 0, 100.0L, KeineMeldung}, // limit 180, longitude message
    {static_cast<TKoordinatenFormat>(5), 181, 0, 0, 181.0L, 37},
    // A value that is not a number fails its rule instead of passing every
    // comparison.
    {Breitengrad, 10, 0, 0, std::numeric_limits<long double>::quiet_NaN(), 36},
    {Laengengrad, 10, 0, 0, std::numeric_limits<long double>::infinity(), 37},
    {Breitengrad, 10, std::numeric_limits<long double>::quiet_NaN(), 0, 10.0L, 38},
    {Breitengrad, 10, 0, std::numeric_limits<long double>::quiet_NaN(), 10.0L, 39},
    {Breitengrad, 10, 0, -std::numeric_limits<long double>::infinity(), 10.0L, 39},
};

void PrintTo(const PruefFall& f, std::ostream* os) {
    *os << "Format " << f.Format << " " << f.Grad << " " << static_cast<double>(f.Minuten) << " "
        << static_cast<double>(f.Sekunden) << " " << static_cast<double>(f.Winkel);
}

using KoordinatePruefenTest = MitTrennerTest<PruefFall>;

TEST_P(KoordinatePruefenTest, ErsteVerletzteRegelEntscheidet) {
    const PruefFall& f = F();
    const TKoordinateGeprueft p =
        KoordinatePruefen(f.Format, Englisch, f.Grad, f.Minuten, f.Sekunden, f.Winkel);
    EXPECT_EQ(p.Gueltig, f.Meldung == KeineMeldung);
    EXPECT_EQ(p.Meldung, Erwartete(f.Meldung));
}

INSTANTIATE_TEST_SUITE_P(Faelle, KoordinatePruefenTest,
                         ::testing::Combine(::testing::Values(Punkt), ::testing::ValuesIn(PruefFaelle)),
                         FallName<PruefFall>);

// The range message comes through the catalogue lookup: a language outside
// the catalogue gives an empty message (an empty status line), while the
// value is still marked invalid.
TEST(KoordinatePruefen, UnbekannteSpracheGibtLeereMeldung) {
    FehlermeldungenDefinieren();
    EXPECT_EQ(KoordinatePruefen(Breitengrad, Englisch, 91, 0, 0, 91).Meldung, Fehlermeldungen[Englisch][36]);
    for (const int Sprache : {0, -1, 4, 99}) {
        const auto Ergebnis = KoordinatePruefen(Breitengrad, Sprache, 91, 0, 0, 91);
        EXPECT_FALSE(Ergebnis.Gueltig);
        EXPECT_EQ(Ergebnis.Meldung, "");
    }
}

TEST(KoordinateBerechnen, GradMinutenSekunden) {
    EXPECT_EQ(KoordinateBerechnen(47, 30, 0), 47.5L);
    EXPECT_EQ(KoordinateBerechnen(10, 0, 36), 10.0L + 36.0L / 3600.0L);
    EXPECT_EQ(KoordinateBerechnen(1, 2, 3), (1.0L + 2.0L / 60.0L) + 3.0L / 3600.0L);
    EXPECT_EQ(KoordinateBerechnen(0, 0, 0), 0.0L);
}

// Degrees and minutes are added first, then the seconds. For these values
// the other groupings end one bit apart.
TEST(KoordinateBerechnen, ErstGradUndMinutenDannSekunden) {
    const long double Erwartet = (7.0L + 7.0L / 60.0L) + 7.1234L / 3600.0L;
    ASSERT_NE(Erwartet, 7.0L + (7.0L / 60.0L + 7.1234L / 3600.0L));
    ASSERT_NE(Erwartet, (7.0L * 3600.0L + 7.0L * 60.0L + 7.1234L) / 3600.0L);
    EXPECT_EQ(KoordinateBerechnen(7, 7, 7.1234L), Erwartet);
}

// ------------------------------------------------------------------ formatting

struct FormatFall {
    TKoordinatenFormat Format;
    long double Winkel;
    const char* Text;
    bool Negativ;
};

const FormatFall FormatFaelle[] = {
    {Breitengrad, 47.5L, "47°   30'   00 | 00000\"", false},
    {Laengengrad, -12.5L, "012°   30'   00 | 00000\"", true},
    {Breitengrad, 0.0L, "00°   00'   00 | 00000\"", true}, // 0 counts as south
    {Breitengrad, 1e-10L, "00°   00'   00 | 00000\"", true},
    {Breitengrad, -1e-10L, "00°   00'   00 | 00000\"", true},
    {Laengengrad, 1e-11L, "000°   00'   00 | 00000\"", true},
    {Breitengrad, 1.1e-10L, "00°   00'   00 | 00000\"", false}, // not zero: north
    {Breitengrad, (47.0L + 30.0L / 60.0L) + 12.34567L / 3600.0L, "47°   30'   12 | 34567\"", false},
    {Laengengrad, 8.123456789L, "008°   07'   24 | 44444\"", false},
    {Laengengrad, -179.5L, "179°   30'   00 | 00000\"", true},
    // Seconds that round up to a whole second, minute or degree carry.
    {Breitengrad, 10.0L + 12.999996L / 3600.0L, "10°   00'   13 | 00000\"", false},
    {Breitengrad, 10.0L + 12.999994L / 3600.0L, "10°   00'   12 | 99999\"", false},
    {Breitengrad, (10.0L + 5.0L / 60.0L) + 12.999996L / 3600.0L, "10°   05'   13 | 00000\"", false},
    {Breitengrad, (10.0L + 59.0L / 60.0L) + 59.999996L / 3600.0L, "11°   00'   00 | 00000\"", false},
    {Breitengrad, -((89.0L + 59.0L / 60.0L) + 59.999996L / 3600.0L), "90°   00'   00 | 00000\"", true},
    {Laengengrad, -((179.0L + 59.0L / 60.0L) + 59.999999L / 3600.0L), "180°   00'   00 | 00000\"", true},
    {Laengengrad, (1.0L + 7.0L / 60.0L) + 59.999997L / 3600.0L, "001°   08'   00 | 00000\"", false},
    // 0.000045 seconds, an exact half of the last digit, goes to the even one.
    {Breitengrad, 10.0000000125L, "10°   00'   00 | 00004\"", false},
    // Degrees and decimal minutes: the same text for both signs, no indicator.
    {GradDezimalminuten, 10.5L, "010°   30 | 00000'", false},
    {GradDezimalminuten, -10.5L, "010°   30 | 00000'", false},
    {GradDezimalminuten, 0.0L, "000°   00 | 00000'", false},
    {GradDezimalminuten, 5e-11L, "000°   00 | 00000'", false},
    {GradDezimalminuten, 179.25L, "179°   15 | 00000'", false},
    {GradDezimalminuten, 10.999999999L, "011°   00 | 00000'", false}, // minutes round to 60
    {GradDezimalminuten, 10.0L + 59.999994L / 60.0L, "010°   59 | 99999'", false},
};

void PrintTo(const FormatFall& f, std::ostream* os) {
    *os << "Format " << f.Format << " " << static_cast<double>(f.Winkel) << " \"" << f.Text << "\"";
}

using KoordinateFormatierenTest = MitTrennerTest<FormatFall>;

TEST_P(KoordinateFormatierenTest, TextUndHemisphaere) {
    const FormatFall& f = F();
    const TKoordinateFormatiert k = KoordinateFormatieren(f.Format, f.Winkel);
    EXPECT_EQ(k.Text, T(f.Text)) << static_cast<double>(f.Winkel);
    EXPECT_EQ(k.NegativeHemisphaere, f.Negativ) << static_cast<double>(f.Winkel);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KoordinateFormatierenTest,
                         ::testing::Combine(::testing::Values(Punkt, Komma),
                                            ::testing::ValuesIn(FormatFaelle)),
                         FallName<FormatFall>);

// Every value with whole degrees, minutes, seconds and five fraction digits
// comes out with exactly those digits (truncating the scaled fraction would
// lose one in the last digit for about half of them), and reads back to the
// value within the four fraction digits that are read.
TEST_P(KoordinatenTest, FormatierenGibtDieStellenUndLiestZurueck) {
    std::mt19937 Zufall(4711u);
    std::uniform_int_distribution<int> Grad(0, 179), Minuten(0, 59), Sekunden(0, 59), Bruch(0, 99999);
    char Puffer[64];
    for (int i = 0; i < 3000; ++i) {
        const TKoordinatenFormat Format = i % 2 == 0 ? Breitengrad : Laengengrad;
        const int g = Format == Breitengrad ? Grad(Zufall) % 90 : Grad(Zufall);
        const int m = Minuten(Zufall), s = Sekunden(Zufall), b = Bruch(Zufall);
        const long double Betrag = (g + m / 60.0L) + (s + b / 100000.0L) / 3600.0L;
        if (Betrag == 0)
            continue;
        const long double Winkel = i % 4 < 2 ? Betrag : -Betrag;
        std::snprintf(Puffer, sizeof Puffer,
                      Format == Breitengrad ? "%02d°   %02d'   %02d | %05d\""
                                            : "%03d°   %02d'   %02d | %05d\"",
                      g, m, s, b);
        const TKoordinateFormatiert k = KoordinateFormatieren(Format, Winkel);
        ASSERT_EQ(k.Text, T(Puffer)) << static_cast<double>(Winkel);
        EXPECT_EQ(k.NegativeHemisphaere, Winkel < 0);

        const TKoordinateGelesen Gelesen = KoordinateLesen(Format, k.Text, Englisch);
        EXPECT_TRUE(Gelesen.Gueltig);
        EXPECT_NEAR(static_cast<double>(Gelesen.Winkel), static_cast<double>(Betrag),
                    1e-4 / 3600.0); // the fifth fraction digit is not read
        EXPECT_LE(Gelesen.Winkel, Betrag + 1e-15L);
    }
}

// A decimal value typed far beyond any coordinate still shows every digit of
// its whole degrees, in both notations (no cut after some dozens of digits, no
// ceiling at the largest long long).
TEST_P(KoordinatenTest, RiesigeWerteBehaltenAlleGradziffern) {
    const struct {
        long double Winkel;
        const char* Minuten; // minutes of the degrees-and-decimal-minutes text
    } Faelle[] = {
        {4611686018427387904.5L, "30 | 00000'"}, // 2^62 + 0.5: still half a degree over
        {9223372036854775808.0L, "00 | 00000'"}, // 2^63
        {1e19L, "00 | 00000'"},
        {-1.5e19L, "00 | 00000'"},
        {1e70L, "00 | 00000'"},
        {1e300L, "00 | 00000'"},
    };
    for (const auto& f : Faelle) {
        // The digits of the whole degrees as the C library writes them.
        const long double Ganz = truncl(fabsl(f.Winkel));
        std::string GradZiffern(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.0Lf", Ganz)), '\0');
        std::snprintf(GradZiffern.data(), GradZiffern.size() + 1, "%.0Lf", Ganz);
        ASSERT_GT(GradZiffern.size(), 18u);

        EXPECT_EQ(KoordinateFormatieren(GradDezimalminuten, f.Winkel).Text,
                  GradZiffern + "°   " + T(f.Minuten))
            << static_cast<double>(f.Winkel);
        const std::string Text = KoordinateFormatieren(Laengengrad, f.Winkel).Text;
        EXPECT_EQ(Text.substr(0, Text.find("°")), GradZiffern) << static_cast<double>(f.Winkel);
    }
}

TEST_P(KoordinatenTest, DezimalminutenLesenZurueck) {
    std::mt19937 Zufall(815u);
    std::uniform_int_distribution<int> Grad(0, 180), Minuten(0, 59), Bruch(0, 99999);
    char Puffer[64];
    for (int i = 0; i < 2000; ++i) {
        const int g = Grad(Zufall), m = Minuten(Zufall), b = Bruch(Zufall);
        const long double Winkel = g + (m + b / 100000.0L) / 60.0L;
        std::snprintf(Puffer, sizeof Puffer, "%03d°   %02d | %05d'", g, m, b);
        const TKoordinateFormatiert k = KoordinateFormatieren(GradDezimalminuten, Winkel);
        ASSERT_EQ(k.Text, T(Puffer)) << static_cast<double>(Winkel);
        const TKoordinateGelesen Gelesen = KoordinateLesen(GradDezimalminuten, k.Text, Englisch);
        EXPECT_NEAR(static_cast<double>(Gelesen.Winkel), static_cast<double>(Winkel), 1e-4 / 60.0);
    }
}

struct DezimalminutenFall {
    long long Grad;
    long double Minuten;
    const char* Text;
};

const DezimalminutenFall DezimalminutenFaelle[] = {
    {0, 0.0L, "000°   00 | 00000'"},
    {5, 7.5L, "005°   07 | 50000'"},
    {12, 59.999994L, "012°   59 | 99999'"},
    {179, 59.999996L, "180°   00 | 00000'"}, // carried into the degrees
    {9, 60.0L, "010°   00 | 00000'"},
    {1234, 1.5L, "1234°   01 | 50000'"},
    {47, 0.000004L, "047°   00 | 00000'"},
    // The carry past the largest long long (it used to overflow the degrees).
    {std::numeric_limits<long long>::max(), 59.999996L, "9223372036854775808°   00 | 00000'"},
    {std::numeric_limits<long long>::max(), 1.5L, "9223372036854775807°   01 | 50000'"},
    // Negative degrees keep their sign in front of the padded digits.
    {-5, 7.5L, "-005°   07 | 50000'"},
    {std::numeric_limits<long long>::min(), 0.0L, "-9223372036854775808°   00 | 00000'"},
    {std::numeric_limits<long long>::min(), 59.999996L, "-9223372036854775809°   00 | 00000'"},
    // Minutes that are not a number show as none.
    {5, std::numeric_limits<long double>::quiet_NaN(), "005°   00 | 00000'"},
    {5, std::numeric_limits<long double>::infinity(), "005°   00 | 00000'"},
    {5, -std::numeric_limits<long double>::infinity(), "005°   00 | 00000'"},
};

void PrintTo(const DezimalminutenFall& f, std::ostream* os) {
    *os << f.Grad << " " << static_cast<double>(f.Minuten) << " \"" << f.Text << "\"";
}

using GradDezimalminutenFormatierenTest = MitTrennerTest<DezimalminutenFall>;

TEST_P(GradDezimalminutenFormatierenTest, Text) {
    EXPECT_EQ(GradDezimalminutenFormatieren(F().Grad, F().Minuten), T(F().Text));
}

INSTANTIATE_TEST_SUITE_P(Faelle, GradDezimalminutenFormatierenTest,
                         ::testing::Combine(::testing::Values(Punkt, Komma),
                                            ::testing::ValuesIn(DezimalminutenFaelle)),
                         FallName<DezimalminutenFall>);

// ------------------------------------------------------------------ composing

struct ZusammensetzenFall {
    const char* Grad;
    const char* Minuten;
    const char* Sekunden;
    TKoordinatenFormat Format;
    const char* Nachkomma;
    const char* Text;
};

const ZusammensetzenFall ZusammensetzenFaelle[] = {
    {"00", "00", "00", Breitengrad, "00000", "00°   00'   00 | 00000\""},
    {"000", "00", "00", Laengengrad, "00000", "000°   00'   00 | 00000\""},
    {"5", "7", "", Breitengrad, "05", "05°   07'   00 | 05000\""},
    {"5", "7", "3", Laengengrad, "1", "005°   07'   03 | 10000\""},
    {"5", "7", "3", GradDezimalminuten, "1", "5°   07'   03 | 10000\""}, // degrees stay as they are
    {"123", "456", "789", Breitengrad, "1234567", "123°   456'   789 | 1234567\""}, // never shortened
    {"", "", "", Laengengrad, "", "000°   00'   00 | 00000\""},
};

void PrintTo(const ZusammensetzenFall& f, std::ostream* os) {
    *os << "\"" << f.Text << "\"";
}

using KoordinateZusammensetzenTest = MitTrennerTest<ZusammensetzenFall>;

TEST_P(KoordinateZusammensetzenTest, Text) {
    const ZusammensetzenFall& f = F();
    EXPECT_EQ(KoordinateZusammensetzen(f.Grad, f.Minuten, f.Sekunden, f.Format, f.Nachkomma), T(f.Text));
}

INSTANTIATE_TEST_SUITE_P(Faelle, KoordinateZusammensetzenTest,
                         ::testing::Combine(::testing::Values(Punkt, Komma),
                                            ::testing::ValuesIn(ZusammensetzenFaelle)),
                         FallName<ZusammensetzenFall>);

// ------------------------------------------------------------------ filling in

struct NormalisierenFall {
    TKoordinatenFormat Format;
    const char* Eingabe;
    const char* Ergebnis;
};

const NormalisierenFall NormalisierenFaelle[] = {
    {Breitengrad, "5 °    7'      | 05   \"", "05°   07'   00 | 05000\""},
    {Breitengrad, "  °     '      |  5   \"", "00°   00'   00 | 50000\""},
    {Breitengrad, "47°   30'   12 | 34567\"", "47°   30'   12 | 34567\""},
    {Breitengrad, "", "00°   00'   00 | 00000\""}, // shorter than the template
    {Breitengrad, "4 °   3", "04°   03'   00 | 00000\""},
    {Laengengrad, "  1°   1 '   2  | 1 2 3\"", "001°   01'   02 | 12300\""},
    {Laengengrad, "180°   00'   00 | 00000\"", "180°   00'   00 | 00000\""},
    {Laengengrad, "1 2°     '    9 |     7\"", "001°   00'   09 | 70000\""},
    {GradDezimalminuten, "010°   3  | 5    '", "010°   3  | 5    '"}, // not a seconds field: unchanged
};

void PrintTo(const NormalisierenFall& f, std::ostream* os) {
    *os << "Format " << f.Format << " \"" << f.Eingabe << "\"";
}

using KoordinateNormalisierenTest = MitTrennerTest<NormalisierenFall>;

TEST_P(KoordinateNormalisierenTest, FuelltLeereStellenAuf) {
    const NormalisierenFall& f = F();
    EXPECT_EQ(KoordinateNormalisieren(f.Format, T(f.Eingabe)), T(f.Ergebnis));
}

INSTANTIATE_TEST_SUITE_P(Faelle, KoordinateNormalisierenTest,
                         ::testing::Combine(::testing::Values(Punkt, Komma),
                                            ::testing::ValuesIn(NormalisierenFaelle)),
                         FallName<NormalisierenFall>);

// Filling in does not change the value that is read, nor its check, also
// where the fraction digits do not start at the left of their group.
TEST_P(KoordinatenTest, NormalisierenAendertDenWertNicht) {
    const struct {
        TKoordinatenFormat Format;
        const char* Muster;
    } Faelle[] = {
        {Breitengrad, "5 °    7'      | 05   \""},
        {Breitengrad, " 1°   3 '   4  | 5    \""},
        {Breitengrad, "  °     '      |  5   \""},
        {Breitengrad, "00°   00'   00 |  1234\""},
        {Breitengrad, "00°   00'   00 |     9\""},
        {Breitengrad, "12°   34'   56 | 1 2 3\""},
        {Breitengrad, "90°   00'   00 |     1\""},
        {Breitengrad, "89°   59'   59 |  9999\""},
        {Laengengrad, "  1°   1 '   2  | 1 2 3\""},
        {Laengengrad, "180°   00'   00 |    01\""},
        {Laengengrad, "1 2°     '    9 |     7\""},
    };
    for (const auto& f : Faelle) {
        const std::string Text = T(f.Muster);
        const TKoordinateGelesen Vorher = KoordinateLesen(f.Format, Text, Englisch);
        const TKoordinateGelesen Nachher =
            KoordinateLesen(f.Format, KoordinateNormalisieren(f.Format, Text), Englisch);
        EXPECT_EQ(Vorher.Winkel, Nachher.Winkel) << Text;
        EXPECT_EQ(Vorher.Gueltig, Nachher.Gueltig) << Text;
        EXPECT_EQ(Vorher.Meldung, Nachher.Meldung) << Text;
    }
}

// ------------------------------------------------------------------ number pattern

TEST(NachkommaFormat, NullPunktUndNStellen) {
    EXPECT_EQ(NachkommaFormat(0), "0.");
    EXPECT_EQ(NachkommaFormat(1), "0.0");
    EXPECT_EQ(NachkommaFormat(10), "0.0000000000");
    EXPECT_EQ(NachkommaFormat(15), "0.000000000000000");
    EXPECT_EQ(NachkommaFormat(-3), "0.");
    EXPECT_EQ(NachkommaFormat(20), "0.000000000000000");
}

// ------------------------------------------------------------------ fitting the template

struct VorlageFall {
    long double Grad;
    bool Passt;
};

void PrintTo(const VorlageFall& f, std::ostream* os) {
    char Puffer[64];
    std::snprintf(Puffer, sizeof Puffer, "%.12Lg", f.Grad);
    *os << Puffer;
}

const VorlageFall VorlageFaelle[] = {
    {0.0L, true},
    {180.0L, true},
    {-180.0L, true},
    {999.0L, true},
    {999.99999L, true},        // minutes 59.9994: no carry in either notation
    {-999.99999L, true},       // the sign is not a digit
    {999.999999999L, false},   // carries to 1000 in both notations
    {999.99999999L, false},    // carries only in degrees and decimal minutes
    {999.9999999L, true},      // minutes 59.999994 still round to 59.99999
    {999.999999L, true},       // minutes 59.99994: no carry
    {1000.0L, false},
    {-1000.0L, false},
    {1234.5L, false},
    {1e4930L, false},
    {LDBL_TRUE_MIN, true},
    {-LDBL_MIN / 3.0L, true},
    {Extremwerte::Unendlich, false},
    {-Extremwerte::Unendlich, false},
    {Extremwerte::NaN, false},
};

using GradPassenInVorlageTest = MitTrennerTest<VorlageFall>;

TEST_P(GradPassenInVorlageTest, HoechstensDreiGradziffern) {
    const VorlageFall& f = F();
    EXPECT_EQ(GradPassenInVorlage(f.Grad), f.Passt);
    // For every finite value the answer is what the two texts show.
    if (std::isfinite(f.Grad)) {
        const std::string Laenge = KoordinateFormatieren(Laengengrad, f.Grad).Text;
        const std::string Minuten = KoordinateFormatieren(GradDezimalminuten, f.Grad).Text;
        EXPECT_EQ(f.Passt, Laenge.find("°") <= 3 && Minuten.find("°") <= 3) << Laenge << " / " << Minuten;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, GradPassenInVorlageTest,
                         ::testing::Combine(::testing::Values(Punkt, Komma), ::testing::ValuesIn(VorlageFaelle)),
                         FallName<VorlageFall>);

// ------------------------------------------------------------------ extreme inputs

TEST_P(KoordinatenTest, ExtremeWinkelGebenTexteOhneNaNUndInf) {
    for (const long double w : Extremwerte::Werte) {
        for (const TKoordinatenFormat Format : {Breitengrad, Laengengrad, GradDezimalminuten}) {
            const std::string Text = KoordinateFormatieren(Format, w).Text;
            EXPECT_TRUE(Extremwerte::TextEndlich(Text)) << Text;
            EXPECT_NE(Text.find("°"), std::string::npos) << Text;
            // Whatever was written reads back without a non-number.
            EXPECT_TRUE(std::isfinite(KoordinateLesen(Format, Text, Englisch).Winkel)) << Text;
        }
    }
    // Non-numbers show as 0; the rest of the table keeps its magnitude.
    EXPECT_EQ(KoordinateFormatieren(Laengengrad, Extremwerte::NaN).Text, T("000°   00'   00 | 00000\""));
    EXPECT_EQ(KoordinateFormatieren(GradDezimalminuten, -Extremwerte::Unendlich).Text, T("000°   00 | 00000'"));
}

TEST_P(KoordinatenTest, GradDezimalminutenExtremGibtTexteOhneNaNUndInf) {
    for (const long long Grad :
         {std::numeric_limits<long long>::min(), -1LL, 0LL, 999LL, std::numeric_limits<long long>::max()}) {
        for (const long double Minuten : Extremwerte::Werte) {
            const std::string Text = GradDezimalminutenFormatieren(Grad, Minuten);
            EXPECT_TRUE(Extremwerte::TextEndlich(Text)) << Grad << " " << static_cast<double>(Minuten);
        }
    }
}

TEST(KoordinateBerechnen, ExtremeEingabenGebenEndlicheWinkel) {
    for (const int Grad : {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()}) {
        for (const long double Minuten : Extremwerte::Werte) {
            for (const long double Sekunden : Extremwerte::Werte) {
                const long double w = KoordinateBerechnen(Grad, Minuten, Sekunden);
                EXPECT_TRUE(std::isfinite(w))
                    << Grad << " " << static_cast<double>(Minuten) << " " << static_cast<double>(Sekunden);
            }
        }
    }
    EXPECT_EQ(KoordinateBerechnen(1, Extremwerte::NaN, 0), 0.0L);
    EXPECT_EQ(KoordinateBerechnen(1, Extremwerte::Unendlich, 0), LDBL_MAX);
    EXPECT_EQ(KoordinateBerechnen(1, 0, -Extremwerte::Unendlich), -LDBL_MAX);
    // Finite sums are untouched, even at the top of the range.
    EXPECT_EQ(KoordinateBerechnen(0, LDBL_MAX, 0), LDBL_MAX / 60.0L);
}

TEST(KoordinatePruefen, ExtremeEingabenSindUngueltigOderGueltigAberDefiniert) {
    FehlermeldungenDefinieren();
    for (const long double w : Extremwerte::Werte) {
        const TKoordinateGeprueft p = KoordinatePruefen(Laengengrad, Englisch, 1, w, w, w);
        // Only the zeros and denormals are coordinates at all.
        const bool Klein = std::isfinite(w) && fabsl(w) < 1.0L && w >= 0.0L;
        EXPECT_EQ(p.Gueltig, Klein) << static_cast<double>(w);
        EXPECT_EQ(p.Meldung.empty(), Klein) << static_cast<double>(w);
    }
}

INSTANTIATE_TEST_SUITE_P(Trenner, KoordinatenTest, ::testing::Values(Punkt, Komma),
                         [](const ::testing::TestParamInfo<TTrenner>& Info) {
                             return TrennerName(Info.param);
                         });

} // namespace
