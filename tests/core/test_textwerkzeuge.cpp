// The text helpers: trimming, replacing, the digits of whole numbers and the
// UTF-8 <-> code point conversions, invalid UTF-8 included.
#include "calculation/Textwerkzeuge.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

// One row of the trimming table: the raw input and the text expected once both ends are stripped.
struct TTrimmFall {
    std::string Text;
    std::string Erwartet;
};

// gtest finds this overload by argument-dependent lookup in this namespace. It names a failing row
// by its quoted input rather than by the raw bytes of the struct.
void PrintTo(const TTrimmFall& f, std::ostream* os) {
    *os << ::testing::PrintToString(f.Text);
}

class TextTrimmenTest : public ::testing::TestWithParam<TTrimmFall> {};

TEST_P(TextTrimmenTest, EntferntFuellzeichenAnBeidenEnden) {
    EXPECT_EQ(TextTrimmen(GetParam().Text), GetParam().Erwartet);
}

// The rows strip control bytes such as 0x01 as well as tab, CR, LF and space, but keep 0x7F and
// every byte of a multi-byte character. A text made only of filler, and the empty text, both give
// the empty string.
INSTANTIATE_TEST_SUITE_P(Tabelle, TextTrimmenTest,
                         ::testing::Values(TTrimmFall{"  a b  ", "a b"}, TTrimmFall{"\t\r\nabc\n\x01", "abc"},
                                           TTrimmFall{"", ""}, TTrimmFall{" \t ", ""}, TTrimmFall{"x", "x"},
                                           // Bytes of multi-byte characters are not blanks.
                                           TTrimmFall{" \xC3\xA4 ", "\xC3\xA4"},
                                           TTrimmFall{"\xC2\xA0"
                                                      "a",
                                                      "\xC2\xA0"
                                                      "a"},
                                           // DEL (0x7F) lies above the space character.
                                           TTrimmFall{"\x7F"
                                                      "a ",
                                                      "\x7F"
                                                      "a"}));

// One replacement row: the text, the piece searched for, its replacement and the expected result.
struct TErsetzFall {
    std::string Text;
    std::string Alt;
    std::string Neu;
    std::string Erwartet;
};

void PrintTo(const TErsetzFall& f, std::ostream* os) {
    *os << ::testing::PrintToString(f.Text) << " " << ::testing::PrintToString(f.Alt) << " -> "
        << ::testing::PrintToString(f.Neu);
}

class TextErsetzenTest : public ::testing::TestWithParam<TErsetzFall> {};

TEST_P(TextErsetzenTest, ErsetztJedesVorkommen) {
    const TErsetzFall& Fall = GetParam();
    EXPECT_EQ(TextErsetzen(Fall.Text, Fall.Alt, Fall.Neu), Fall.Erwartet);
}

// The "aaa"/"aa" row shows that matches do not overlap and the search resumes after the replaced
// piece. The "aa" at offset 0 becomes "b", and the single "a" left cannot match, giving "ba". An
// empty search piece leaves the text unchanged, an empty replacement deletes each match, and
// multi-byte pieces are matched as plain bytes.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TextErsetzenTest,
    ::testing::Values(TErsetzFall{"1.234.5", ".", ",", "1,234,5"}, TErsetzFall{"aaa", "aa", "b", "ba"},
                      TErsetzFall{"abc", "", "x", "abc"}, TErsetzFall{"abcb", "b", "", "ac"},
                      // The replacement is not searched again.
                      TErsetzFall{"aXa", "a", "aa", "aaXaa"}, TErsetzFall{"", "a", "b", ""},
                      TErsetzFall{"12\xC2\xB0"
                                  "30",
                                  "\xC2\xB0", " deg ", "12 deg 30"}));

// Every digit of a whole number, on both sides of 2^63 where a long long
// no longer holds it, up to the largest long double.
TEST(GanzzahlZiffernTest, SchreibtJedeZiffer) {
    // Each row pairs a long double with its full decimal expansion. There is no exponent and no
    // point, and negative zero is written without a sign. 2^100 shows that digits continue past
    // any integer type.
    const struct {
        long double Wert;
        const char* Erwartet;
    } Faelle[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {7.0L, "7"},
        {9223372036854775807.0L, "9223372036854775807"},
        {9223372036854775808.0L, "9223372036854775808"},
        {18446744073709551616.0L, "18446744073709551616"},
        {1e25L, "10000000000000000000000000"},
        {0x1p100L, "1267650600228229401496703205376"},
    };
    // Streaming the expected text labels the row that failed, because the long double itself
    // prints poorly.
    for (const auto& Fall : Faelle) {
        EXPECT_EQ(GanzzahlZiffern(Fall.Wert), Fall.Erwartet) << Fall.Erwartet;
    }
    // The length and the 21-digit prefix pin the expansion of the largest long double. The last
    // check proves that no sign, point or exponent appears anywhere in its digits.
    const std::string Groesste = GanzzahlZiffern(std::numeric_limits<long double>::max());
    EXPECT_EQ(Groesste.size(), 4933u);
    EXPECT_EQ(Groesste.substr(0, 21), "118973149535723176502");
    EXPECT_EQ(Groesste.find_first_not_of("0123456789"), std::string::npos);
}

// Six code points take 16 bytes here, one of each encoding length plus the last code point, so a
// byte count and a character count differ.
TEST(Utf8Test, ZaehltZeichenStattBytes) {
    // A ° ü € 𝄞 and the last code point, U+10FFFF.
    const std::string Text = "A\xC2\xB0\xC3\xBC\xE2\x82\xAC\xF0\x9D\x84\x9E\xF4\x8F\xBF\xBF";
    // Decoding yields one char32_t per character, and encoding it again must reproduce the
    // original bytes exactly.
    const std::u32string Zeichen = Utf8ZuZeichen(Text);
    EXPECT_EQ(Zeichen, std::u32string({U'A', 0xB0, 0xFC, 0x20AC, 0x1D11E, 0x10FFFF}));
    EXPECT_EQ(ZeichenZuUtf8(Zeichen), Text);
}

// The rows sit in pairs on the boundaries between encoding lengths: 0x7F/0x80 (one to two bytes),
// 0x7FF/0x800 (two to three), 0xFFFF/0x10000 (three to four). 0x10FFFF is the last value that is
// encoded.
TEST(Utf8Test, EinzelneZeichenKodieren) {
    EXPECT_EQ(ZeichenZuUtf8(U'7'), "7");
    EXPECT_EQ(ZeichenZuUtf8(char32_t{0x7F}), "\x7F");
    EXPECT_EQ(ZeichenZuUtf8(char32_t{0x80}), "\xC2\x80");
    EXPECT_EQ(ZeichenZuUtf8(char32_t{0x7FF}), "\xDF\xBF");
    EXPECT_EQ(ZeichenZuUtf8(char32_t{0x800}), "\xE0\xA0\x80");
    EXPECT_EQ(ZeichenZuUtf8(char32_t{0xFFFF}), "\xEF\xBF\xBF");
    EXPECT_EQ(ZeichenZuUtf8(char32_t{0x10000}), "\xF0\x90\x80\x80");
    EXPECT_EQ(ZeichenZuUtf8(char32_t{0x10FFFF}), "\xF4\x8F\xBF\xBF");
    // Surrogates and values beyond Unicode are no characters.
    EXPECT_EQ(ZeichenZuUtf8(char32_t{0xD800}), "\xEF\xBF\xBD");
    // One past the last code point falls back to the same replacement bytes as the surrogate.
    EXPECT_EQ(ZeichenZuUtf8(char32_t{0x110000}), "\xEF\xBF\xBD");
}

// One invalid-input row: the bytes and the code points expected after decoding.
struct TUngueltigFall {
    std::string Text;
    std::u32string Erwartet;
};

void PrintTo(const TUngueltigFall& f, std::ostream* os) {
    *os << ::testing::PrintToString(f.Text);
}

class Utf8UngueltigTest : public ::testing::TestWithParam<TUngueltigFall> {};

TEST_P(Utf8UngueltigTest, UngueltigeBytesWerdenErsatzzeichen) {
    EXPECT_EQ(Utf8ZuZeichen(GetParam().Text), GetParam().Erwartet);
}

// Recovery works byte by byte. An overlong, surrogate or out-of-range sequence yields one U+FFFD
// per byte, not one per sequence. A lead byte followed by an ordinary character yields one U+FFFD
// and keeps that character, so one bad byte never swallows valid text after it.
INSTANTIATE_TEST_SUITE_P(Tabelle, Utf8UngueltigTest,
                         ::testing::Values(TUngueltigFall{"\xFF", U"\uFFFD"},
                                           // A sequence cut off at the end of the text.
                                           TUngueltigFall{"a\xE2\x82", U"a\uFFFD\uFFFD"},
                                           // A lead byte followed by an ordinary character.
                                           TUngueltigFall{"\xC3"
                                                          "A",
                                                          U"\uFFFD"
                                                          "A"},
                                           // A continuation byte on its own.
                                           TUngueltigFall{"\x80x", U"\uFFFDx"},
                                           // Overlong form of '/'.
                                           TUngueltigFall{"\xC0\xAF", U"\uFFFD\uFFFD"},
                                           TUngueltigFall{"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
                                           // Encoded surrogate and a code point beyond U+10FFFF.
                                           TUngueltigFall{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                                           TUngueltigFall{"\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
                                           TUngueltigFall{"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}));

} // namespace
