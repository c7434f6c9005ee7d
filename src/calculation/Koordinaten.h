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

TKoordinateGelesen KoordinateLesen(TKoordinatenFormat Format, const std::string& Text, int SprachID);
TKoordinateGeprueft KoordinatePruefen(TKoordinatenFormat Format, int SprachID, int Grad, long double Minuten,
                                      long double Sekunden, long double Winkel);
long double KoordinateBerechnen(int Grad, long double Minuten, long double Sekunden);
TKoordinateFormatiert KoordinateFormatieren(TKoordinatenFormat Format, long double Winkel);
std::string KoordinateZusammensetzen(const std::string& Grad, const std::string& Minuten,
                                     const std::string& Sekunden, TKoordinatenFormat Format,
                                     const std::string& Nachkomma);
std::string GradDezimalminutenFormatieren(long long Grad, long double Minuten);
std::string KoordinateNormalisieren(TKoordinatenFormat Format, const std::string& Text);
std::string NachkommaFormat(int Nachkommastellen);
