// Small text helpers shared by the calculation routines: trimming, replacing
// and moving between UTF-8 and code points, so that template positions can be
// counted in characters rather than bytes.
#pragma once

#include <string>

// Removes leading and trailing blanks and control characters (as the
// platform's trim does: everything up to and including the space character).
std::string TextTrimmen(const std::string& Text);

// Replaces every occurrence of Alt in Text by Neu.
std::string TextErsetzen(const std::string& Text, const std::string& Alt, const std::string& Neu);

// From 2^63 on every long double is a whole number, and none fits into a
// long long any more.
constexpr long double GanzzahligAb = 9223372036854775808.0L;

// The decimal digits of a whole, non-negative number, all of them however
// large the number is, without sign or separator whatever the process
// locale.
std::string GanzzahlZiffern(long double Ganzzahl);

// UTF-8 <-> code points. Invalid UTF-8 bytes decode to U+FFFD.
std::u32string Utf8ZuZeichen(const std::string& Text);
std::string ZeichenZuUtf8(const std::u32string& Zeichen);
std::string ZeichenZuUtf8(char32_t Zeichen);
