// The text rules the METAR composer, field checks and parser share: the one
// whole-number reading, forgiving substrings counted in characters (UTF-8
// code points), upper-casing and filling with leading zeros. None of them
// reads outside its text or throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Result of reading a field text as a whole number.
struct TGanzzahl {
    bool Gelesen = false;  // the whole text was a number
    std::int64_t Wert = 0; // the value, used by callers whether or not Gelesen
};

// Reading a field as a whole number: leading blanks are skipped, an optional
// "+" or "-" may follow, then decimal digits. When the text ends right after
// at least one digit, the reading succeeds with the signed value. When any
// other character follows (a trailing blank included), or no digit comes,
// the reading fails and the value is the number formed by the digits read so
// far, without the sign (0 when no digit was read). A digit that would take
// the magnitude beyond GanzzahlGrenze ends the reading there, as any other
// character does, so the value always lies within +-GanzzahlGrenze.
constexpr std::int64_t GanzzahlGrenze = 999'999'999'999'999'999; // 18 nines
TGanzzahl GanzzahlLesen(std::string_view Text);

// Number of characters (code points) of a UTF-8 text. A byte that cannot
// start a character counts with the character before it.
std::size_t Zeichenanzahl(std::string_view Text);

// Up to Anzahl characters of Text from character Von on (1 = the first), the
// way the platform's copy works: a start beyond the end gives an empty text,
// a count beyond the end a shorter one; Von 0 counts as 1.
std::string Zeichenteil(std::string_view Text, std::size_t Von, std::size_t Anzahl);

// Text with the letters a-z turned into A-Z; every other byte unchanged.
std::string Grossbuchstaben(std::string_view Text);

// A whole number with at least Stellen digits (leading zeros), a minus sign in
// front of negative values: the digit patterns "00" (Stellen 2), "#00" (2),
// "000" (3) and "0000" (4) of ZahlMuster for whole numbers, without going
// through the floating-point formatter (5 gives 05, 123 gives 123, -5 gives
// -05).
std::string GanzzahlMuster(std::int64_t Wert, std::size_t Stellen);

// Text with "0" put in front until it has at least Laenge characters.
std::string NullenVoran(std::string_view Text, std::size_t Laenge);

// A valid UTF-8 copy of Text in which every control character (U+0000 to
// U+001F, U+007F to U+009F, the line and paragraph separators U+2028 and
// U+2029) and every other blank (the no-break space U+00A0, U+1680, U+2000 to
// U+200A, U+202F, U+205F, U+3000) has become a blank, the characters that show
// nothing (the soft hyphen U+00AD, U+200B to U+200F, U+2060, the byte order
// mark U+FEFF) are left out, and every byte that is no valid UTF-8 has become
// U+FFFD: the line as the user sees it, its groups split by plain blanks.
std::string EinzeiligesUtf8(std::string_view Text);
