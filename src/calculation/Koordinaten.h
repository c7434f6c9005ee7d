// Coordinate texts: the three templates, reading a template text into a signed
// angle with its range check, writing an angle back, filling in a field's text
// and the number pattern of the results.
#pragma once

#include <string>

enum TKoordinatenFormat : int {
    Breitengrad = 0,        // latitude, degrees minutes seconds, two degree digits
    Laengengrad = 1,        // longitude, degrees minutes seconds, three degree digits
    GradDezimalminuten = 2, // degrees and decimal minutes, three degree digits
};

struct TKoordinateGelesen {
    long double Winkel = 0; // decimal degrees, the magnitude the text holds
    bool Gueltig = true;
    std::string Meldung; // empty when valid
};

struct TKoordinateGeprueft {
    bool Gueltig = true;
    std::string Meldung;
};

struct TKoordinateFormatiert {
    std::string Text;
    bool NegativeHemisphaere = false; // south or west; only for Breitengrad and Laengengrad
};

// The template patterns with the current decimal separator: '#' marks a digit
// position, every other character is a fixed literal. Latitude 23 characters,
// longitude 24, degrees-and-decimal-minutes 18.
std::string KoordinatenVorlage(TKoordinatenFormat Format);

// Reads a template text (blanks at empty digit positions) into its angle in
// decimal degrees, >= 0, with the range check of KoordinatePruefen. The angle
// is returned also when the check fails; an unknown Format reads as 0, valid.
// Of the fraction of the seconds, the first four digits count, blanks
// between them dropped, so a text reads as KoordinateNormalisieren fills it
// in; the fifth digit is shown but not read.
// (The decimal minutes of GradDezimalminuten have no range check: a text with
// a minus sign in them, which no template field holds, reads as a negative
// angle and passes.)
// The message comes from the catalogue in the language SprachID (Fehlermeldung).
TKoordinateGelesen KoordinateLesen(TKoordinatenFormat Format, const std::string& Text, int SprachID);
// The first failing rule decides: Grad < 0 or Winkel beyond 90 (latitude) or
// 180 degrees; Minuten outside 0 to 59; Sekunden outside 0 to 59.9999. A
// value that is not a number fails its rule.
TKoordinateGeprueft KoordinatePruefen(TKoordinatenFormat Format, int SprachID, int Grad, long double Minuten,
                                      long double Sekunden, long double Winkel);
// (Grad + Minuten / 60) + Sekunden / 3600 in decimal degrees, any inputs. A
// sum that is not finite follows Endlich (NaN gives 0, an infinity the
// largest finite value of its sign).
long double KoordinateBerechnen(int Grad, long double Minuten, long double Sekunden);
// Writes an angle in decimal degrees (any sign, any magnitude; non-numbers
// and |Winkel| <= 1e-10 as 0) into its template text. Every digit of huge
// degrees is kept, so such a text is longer than its template.
TKoordinateFormatiert KoordinateFormatieren(TKoordinatenFormat Format, long double Winkel);
// The template text from its digit groups: degrees padded to 2 (latitude) or
// 3 (longitude) digits, minutes and seconds to 2, the fraction on the right
// to 5. Nothing is ever shortened.
std::string KoordinateZusammensetzen(const std::string& Grad, const std::string& Minuten,
                                     const std::string& Sekunden, TKoordinatenFormat Format,
                                     const std::string& Nachkomma);
// The degrees-and-decimal-minutes text of whole degrees (any long long; a
// negative one is written with a minus sign) and minutes rounded to five
// decimals; minutes that round to 60 carry into the degrees, minutes that are
// not a number show as 0.
std::string GradDezimalminutenFormatieren(long long Grad, long double Minuten);
// Fills in a degrees-minutes-seconds field's text when the field is left;
// other notations come back unchanged.
std::string KoordinateNormalisieren(TKoordinatenFormat Format, const std::string& Text);
// "0." and Nachkommastellen zeros (clamped to 0 to 15).
std::string NachkommaFormat(int Nachkommastellen);

// True when both KoordinateFormatieren(Laengengrad, DezimalGrad) and
// KoordinateFormatieren(GradDezimalminuten, DezimalGrad) show at most three
// degree digits, that is when |DezimalGrad| in decimal degrees stays below
// 1000 after the rounded seconds or minutes carry. A value that is not finite
// does not fit (its text would show 0, which is not its value).
bool GradPassenInVorlage(long double DezimalGrad);
