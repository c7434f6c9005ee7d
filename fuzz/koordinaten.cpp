// Coordinate texts: reading and filling in any text of any length in each
// notation (and in notations that do not exist), texts as the template field
// holds them, and writing any long double.
//
// Invariants:
//  - KoordinateLesen gives a finite angle; valid exactly when there is no
//    message, then within 0 and 90 (latitude) or 180 degrees (below 0 only
//    for decimal minutes with a sign, which have no range check); a message
//    is one of the four of the range check.
//  - KoordinateNormalisieren of a latitude or longitude text has the
//    template's shape with a digit at every digit position, is its own
//    normal form, and for a text the template field can hold keeps the
//    angle, the flag and the message.
//  - KoordinateFormatieren writes, for any value, a text without "nan" or
//    "inf" whose degree digits are followed by the template's rest; while
//    the degrees fit the template the text is exactly template-shaped, is
//    its own normal form and reads back within the rounding of its last
//    read digit; the hemisphere flag tells the sign.
#include "Fuzzdaten.h"

#include "calculation/Koordinaten.h"
#include "calculation/Textwerkzeuge.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"

#include <cmath>
#include <string>

namespace {

const char* const Dezimaltrenner[] = {".", ",", "\u066B"};

bool IstMeldung(const std::string& Meldung, std::initializer_list<TMeldung> Erlaubt) {
    for (const TMeldung Eintrag : Erlaubt) {
        if (Meldung == Fehlermeldung(1, Eintrag)) {
            return true;
        }
    }
    return false;
}

std::u32string Vorlage(TKoordinatenFormat Format) {
    return Utf8ZuZeichen(KoordinatenVorlage(Format));
}

std::size_t Gradstellen(TKoordinatenFormat Format) {
    return Format == Breitengrad ? 2 : 3;
}

// Text has the template's shape: every literal in place, every digit
// position a digit (or, with Leer, also a blank).
bool Geformt(TKoordinatenFormat Format, const std::string& Text, bool Leer) {
    const std::u32string Muster = Vorlage(Format);
    const std::u32string Zeichen = Utf8ZuZeichen(Text);
    if (Zeichen.size() != Muster.size()) {
        return false;
    }
    for (std::size_t i = 0; i < Muster.size(); ++i) {
        const bool Ziffer = Zeichen[i] >= U'0' && Zeichen[i] <= U'9';
        if (Muster[i] == U'#' ? !(Ziffer || (Leer && Zeichen[i] == U' ')) : Zeichen[i] != Muster[i]) {
            return false;
        }
    }
    return true;
}

// Text has the degree digits (however many) followed by the template's
// rest, which has a digit at each of its digit positions.
bool GeformtMitLangenGraden(TKoordinatenFormat Format, const std::string& Text) {
    const std::u32string Muster = Vorlage(Format);
    const std::u32string Zeichen = Utf8ZuZeichen(Text);
    const std::size_t Schwanz = Muster.size() - Gradstellen(Format);
    if (Zeichen.size() < Muster.size()) {
        return false;
    }
    const std::size_t Grade = Zeichen.size() - Schwanz;
    for (std::size_t i = 0; i < Grade; ++i) {
        if (Zeichen[i] < U'0' || Zeichen[i] > U'9') {
            return false;
        }
    }
    for (std::size_t i = 0; i < Schwanz; ++i) {
        const char32_t Soll = Muster[Gradstellen(Format) + i];
        const char32_t Ist = Zeichen[Grade + i];
        if (Soll == U'#' ? !(Ist >= U'0' && Ist <= U'9') : Ist != Soll) {
            return false;
        }
    }
    return true;
}

void LesenPruefen(TKoordinatenFormat Format, const std::string& Text) {
    const TKoordinateGelesen Gelesen = KoordinateLesen(Format, Text, 1);
    const std::string Fall = "KoordinateLesen(" + std::to_string(static_cast<int>(Format)) + ", " + Zeigen(Text) + ")";
    FUZZ_PRUEFEN(std::isfinite(Gelesen.Winkel), Fall + " = " + Zeigen(Gelesen.Winkel));
    FUZZ_PRUEFEN(Gelesen.Gueltig == Gelesen.Meldung.empty(), Fall + ": valid flag and message disagree");
    if (Format != Breitengrad && Format != Laengengrad && Format != GradDezimalminuten) {
        FUZZ_PRUEFEN(Gelesen.Gueltig && Gelesen.Winkel == 0, Fall + ": an unknown notation reads as 0, valid");
        return;
    }
    const long double Grenze = Format == Breitengrad ? 90.0L : 180.0L;
    if (Gelesen.Gueltig) {
        // Decimal minutes have no range check: only a sign typed into them
        // (no template field takes one), the ASCII minus or the typographic
        // one, makes the angle negative.
        const bool Vorzeichen = Format == GradDezimalminuten && (Text.find('-') != std::string::npos ||
                                                                 Text.find("\u2212") != std::string::npos);
        FUZZ_PRUEFEN((Gelesen.Winkel >= 0 || Vorzeichen) && Gelesen.Winkel <= Grenze,
                     Fall + " is valid with " + Zeigen(Gelesen.Winkel));
    } else {
        FUZZ_PRUEFEN(IstMeldung(Gelesen.Meldung, {Format == Breitengrad ? TMeldung::BreiteBereich
                                                                          : TMeldung::LaengeBereich,
                                                  TMeldung::MinutenBereich, TMeldung::SekundenBereich}),
                     Fall + " gives the message " + Zeigen(Gelesen.Meldung));
    }
}

void NormalisierenPruefen(TKoordinatenFormat Format, const std::string& Text, bool AusDemFeld) {
    const std::string Normal = KoordinateNormalisieren(Format, Text);
    const std::string Fall =
        "KoordinateNormalisieren(" + std::to_string(static_cast<int>(Format)) + ", " + Zeigen(Text) + ")";
    if (Format != Breitengrad && Format != Laengengrad) {
        FUZZ_PRUEFEN(Normal == Text, Fall + " changed a text it must leave alone: " + Zeigen(Normal));
        return;
    }
    FUZZ_PRUEFEN(Geformt(Format, Normal, false) || !AusDemFeld, Fall + " = " + Zeigen(Normal) + " lost the template's shape");
    if (Geformt(Format, Normal, false)) {
        FUZZ_PRUEFEN(KoordinateNormalisieren(Format, Normal) == Normal,
                     Fall + " = " + Zeigen(Normal) + " is not its own normal form");
    }
    if (!AusDemFeld) {
        return;
    }
    // Every group keeps its number, the fraction digits theirs in their
    // order: the angle must not change on leaving the field.
    const TKoordinateGelesen Vorher = KoordinateLesen(Format, Text, 1);
    const TKoordinateGelesen Nachher = KoordinateLesen(Format, Normal, 1);
    FUZZ_PRUEFEN(Vorher.Winkel == Nachher.Winkel && Vorher.Gueltig == Nachher.Gueltig &&
                     Vorher.Meldung == Nachher.Meldung,
                 Fall + " = " + Zeigen(Normal) + " reads as " + Zeigen(Nachher.Winkel) + " instead of " +
                     Zeigen(Vorher.Winkel));
}

// A text the template field can hold: the literals in place, a digit or a
// blank at each digit position.
std::string FeldText(TFuzzDaten& Eingabe, TKoordinatenFormat Format) {
    std::u32string Zeichen = Vorlage(Format);
    for (char32_t& Einzel : Zeichen) {
        if (Einzel == U'#') {
            const int Wahl = Eingabe.Byte() % 12;
            Einzel = Wahl < 10 ? static_cast<char32_t>(U'0' + Wahl) : U' ';
        }
    }
    return ZeichenZuUtf8(Zeichen);
}

void FormatierenPruefen(TKoordinatenFormat Format, long double Wert) {
    const TKoordinateFormatiert Formatiert = KoordinateFormatieren(Format, Wert);
    const std::string& Text = Formatiert.Text;
    const std::string Fall =
        "KoordinateFormatieren(" + std::to_string(static_cast<int>(Format)) + ", " + Zeigen(Wert) + ")";
    FUZZ_PRUEFEN(!ZeigtNichtZahl(Text), Fall + " = " + Zeigen(Text));
    FUZZ_PRUEFEN(GeformtMitLangenGraden(Format, Text), Fall + " = " + Zeigen(Text) + " is not shaped as its template");
    const long double x = std::isfinite(Wert) && fabsl(Wert) > 1e-10L ? Wert : 0.0L;
    if (Format != GradDezimalminuten) {
        FUZZ_PRUEFEN(Formatiert.NegativeHemisphaere == !(x > 0), Fall + ": wrong hemisphere flag");
    }
    const bool Passt = Format == Breitengrad ? GeformtMitLangenGraden(Format, Text) &&
                                                   Utf8ZuZeichen(Text).size() == Vorlage(Format).size()
                                             : GradPassenInVorlage(x);
    if (Format != Breitengrad) {
        // Everything well below 1000 degrees fits, and what fits is shaped.
        FUZZ_PRUEFEN(fabsl(x) > 999.9L || Passt, Fall + ": the degrees should fit the template");
        FUZZ_PRUEFEN(!Passt || Geformt(Format, Text, false),
                     Fall + " = " + Zeigen(Text) + " fits by GradPassenInVorlage but is not template-shaped");
    }
    if (!Passt) {
        return;
    }
    if (Format != GradDezimalminuten) {
        FUZZ_PRUEFEN(KoordinateNormalisieren(Format, Text) == Text,
                     Fall + " = " + Zeigen(Text) + " is changed by leaving the field");
    }
    const long double Grenze = Format == Breitengrad ? 90.0L : 180.0L;
    if (fabsl(x) <= Grenze) {
        const TKoordinateGelesen Gelesen = KoordinateLesen(Format, Text, 1);
        // Four fraction digits are read of a fraction rounded to five: the
        // seconds (or minutes) are off by at most 1.05e-4 of their unit.
        const long double Toleranz = (Format == GradDezimalminuten ? 1.05e-4L / 60.0L : 1.05e-4L / 3600.0L) +
                                     1e-12L;
        FUZZ_PRUEFEN(Gelesen.Gueltig, Fall + " = " + Zeigen(Text) + " reads as invalid: " + Gelesen.Meldung);
        FUZZ_PRUEFEN(fabsl(Gelesen.Winkel - fabsl(x)) <= Toleranz,
                     Fall + " = " + Zeigen(Text) + " reads back as " + Zeigen(Gelesen.Winkel));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FehlermeldungenDefinieren();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    TFuzzDaten Eingabe(Daten, Groesse);
    Zahlenformat.Dezimaltrenner = Dezimaltrenner[Eingabe.Byte() % 3];
    Zahlenformat.Tausendertrenner = Zahlenformat.Dezimaltrenner == "." ? "," : ".";
    const std::uint8_t Art = Eingabe.Byte();
    const std::uint8_t FormatByte = Eingabe.Byte();
    // Mostly the three notations, sometimes a value that names none.
    const TKoordinatenFormat Format =
        static_cast<TKoordinatenFormat>(FormatByte < 250 ? FormatByte % 3 : static_cast<int>(FormatByte) - 252);
    switch (Art % 4) {
    case 0: {
        // Any text of any length.
        const std::string Text = Eingabe.Rest();
        LesenPruefen(Format, Text);
        NormalisierenPruefen(Format, Text, false);
        break;
    }
    case 1: {
        // A text of the template field.
        const TKoordinatenFormat Notation = static_cast<TKoordinatenFormat>(FormatByte % 3);
        const std::string Text = FeldText(Eingabe, Notation);
        LesenPruefen(Notation, Text);
        NormalisierenPruefen(Notation, Text, true);
        break;
    }
    case 2: {
        const long double Wert = Eingabe.Zahl();
        FormatierenPruefen(Breitengrad, Wert);
        FormatierenPruefen(Laengengrad, Wert);
        FormatierenPruefen(GradDezimalminuten, Wert);
        break;
    }
    default: {
        // The smaller routines with any arguments.
        const long long Grad = static_cast<long long>(Eingabe.Ganzzahl(INT64_MIN, INT64_MAX));
        const long double Minuten = Eingabe.Zahl();
        const std::string Dezimalminuten = GradDezimalminutenFormatieren(Grad, Minuten);
        FUZZ_PRUEFEN(!ZeigtNichtZahl(Dezimalminuten) && Dezimalminuten.size() >= 18,
                     "GradDezimalminutenFormatieren(" + std::to_string(Grad) + ", " + Zeigen(Minuten) +
                         ") = " + Zeigen(Dezimalminuten));
        const int Ganz = static_cast<int>(Eingabe.Ganzzahl(INT32_MIN, INT32_MAX));
        const long double Sekunden = Eingabe.Zahl();
        const long double Winkel = KoordinateBerechnen(Ganz, Minuten, Sekunden);
        FUZZ_PRUEFEN(std::isfinite(Winkel), "KoordinateBerechnen(" + std::to_string(Ganz) + ", " +
                                                Zeigen(Minuten) + ", " + Zeigen(Sekunden) + ") = " + Zeigen(Winkel));
        const TKoordinateGeprueft Geprueft = KoordinatePruefen(Format, 1, Ganz, Minuten, Sekunden, Eingabe.Zahl());
        FUZZ_PRUEFEN(Geprueft.Gueltig == Geprueft.Meldung.empty(), "KoordinatePruefen: flag and message disagree");
        const int Stellen = static_cast<int>(Eingabe.Ganzzahl(INT32_MIN, INT32_MAX));
        const std::string Muster = NachkommaFormat(Stellen);
        const int Erwartet = Stellen < 0 ? 0 : (Stellen > 15 ? 15 : Stellen);
        FUZZ_PRUEFEN(Muster == "0." + std::string(static_cast<std::size_t>(Erwartet), '0'),
                     "NachkommaFormat(" + std::to_string(Stellen) + ") = " + Zeigen(Muster));
        const std::string Zusammen = KoordinateZusammensetzen(Eingabe.Text(40), Eingabe.Text(40), Eingabe.Text(40),
                                                              Format, Eingabe.Text(40));
        FUZZ_PRUEFEN(!Zusammen.empty(), "KoordinateZusammensetzen gave an empty text");
        break;
    }
    }
    return 0;
}
