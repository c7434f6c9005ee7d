// Number texts: the one place that holds the locale's separators, rounding to
// a decimal exponent, the general format, digit patterns and reading a number
// from a text. Every computed quantity is a long double (80-bit extended).
#pragma once

#include <string>

// The decimal and thousands separators of the user's locale, captured once at
// start by the shell (tests set them directly). Each holds one character,
// UTF-8 encoded.
struct TZahlenformat {
    std::string Dezimaltrenner = ".";
    std::string Tausendertrenner = ",";
};
extern TZahlenformat Zahlenformat;

// Rounds Wert to the decimal exponent Stelle (-20 to 20): multiplies by
// 10^-Stelle, takes the nearest integer with exact halves going to the even
// neighbour, and divides again, all in extended precision. Stelle = -2 keeps
// two decimals, 0 gives whole numbers.
long double ZahlRunden(long double Wert, int Stelle);

// General format: the shortest text with up to 15 significant digits, no
// thousands separators, trailing zeros and a trailing separator dropped;
// scientific notation ("1.5E-6", "1E20") only below 0.00001 in magnitude or
// with more than 15 integer digits.
std::string ZahlAllgemein(long double Wert);

// Pattern format. Understands the patterns the program uses:
//   "#,##0.##########"  thousands separators, at most ten optional decimals
//   "0", "00", "000", "0000", "00000"  at least that many integer digits
//   "00.00", "00.00000", "0." followed by n zeros  fixed decimals
// '#' after the point marks an optional decimal, '0' a required one; a ','
// in the integer part asks for thousands separators. The value is rounded to
// the pattern's decimals on its exact binary value, ties to even. The point
// and the comma stand for the locale's separators in the output.
std::string ZahlMuster(const std::string& Muster, long double Wert);

// Reads a decimal number in the locale's notation: blanks around it allowed,
// an optional sign, digits with at most one decimal separator, an optional
// exponent ("e" or "E", optional sign, digits). No thousands separators. The
// minus sign of web pages and word processors (U+2212) is a minus as '-' is.
// Returns false (and leaves Wert untouched) for anything else and for a value
// beyond the largest long double, and never throws. Every number the program
// writes is within that range (the computations end in Endlich), so every
// one reads back.
bool ZahlLesen(const std::string& Text, long double& Wert);

// Reads a number as ZahlLesen does, and also as the program writes it with
// the pattern "#,##0.##########": the locale's thousands separator may follow
// any digit of the integer part and is ignored there ("12,345.5",
// "1.234.567,25" under a German locale), so that a number the program wrote
// stays a number while the user edits it ("1,83" after a Backspace on
// "1,832"). Where the locale's separator is a no-break, narrow no-break or
// thin space (U+00A0, U+202F, U+2009), a blank between digits counts as
// one, and where it is U+2019 an apostrophe does: the characters a keyboard
// types for them ("12 000" and "12'000" read as 12000). A separator before
// any digit, twice in a row or after the decimal separator makes the text
// not a number.
bool ZahlLesenMitTausendern(const std::string& Text, long double& Wert);

// Whether a field that keeps only some characters of a pasted text still
// gets the number the text holds: false when Text reads as a number (as
// ZahlLesenMitTausendern reads it), or starts with one that only words
// follow ("1e5 m", "-5 km"), and Gefiltert, what the field keeps of it,
// reads or starts as none or as another ("1e5" kept as "15", "-5" as "5";
// "120 kt" kept whole by a field that takes any text is 120); true for
// every other pair, a text that is no number included ("kt 120", "12 345"
// where the blank separates no thousands).
bool FilterBehaeltZahl(const std::string& Text, const std::string& Gefiltert);

// True when Text is the beginning of a number ZahlLesen would read, so that
// typing on can still make it one: "", "-", ".", "-.", "1e", "1e-", " 2."
// (and every complete number). False for a text no continuation can save
// ("e5", "1e5e", "--", "1 2", "- ") and for a complete number out of the
// readable range ("1e5000").
bool ZahlAnfang(const std::string& Text);
