// What every fuzz harness shares: typed values read from the bytes libFuzzer
// hands in (so that a mutation of a few bytes changes one value, not all of
// them), the interesting long doubles, and the check that ends the run with
// a readable account of the broken invariant.
//
// A failed check prints what failed and the values involved, then aborts;
// libFuzzer stores the input as crash-<hash> and prints the command that
// replays it (the harness with that file as its only argument). The replay
// build (no libFuzzer) runs the committed corpus the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The harness entry point libFuzzer calls (and the replay program).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

class TFuzzDaten {
public:
    TFuzzDaten(const std::uint8_t* Daten, std::size_t Groesse) : Zeiger(Daten), Uebrig(Groesse) {}

    bool Leer() const { return Uebrig == 0; }
    // The next byte; 0 once the input is used up.
    std::uint8_t Byte();
    bool Bool() { return (Byte() & 1u) != 0; }
    // A whole number from Von to Bis (both included).
    std::int64_t Ganzzahl(std::int64_t Von, std::int64_t Bis);
    // Any long double: one of the values that break routines most often
    // (zeros, the smallest denormal, the largest finite value, +-1e4932's
    // neighbours, infinities, NaN, the edges of angles and ranges) or ten raw
    // bytes as the 80-bit number they spell (every valid encoding: normal,
    // denormal, infinite or not a number).
    long double Zahl();
    // A text of at most Hoechstens bytes (its length comes first).
    std::string Text(std::size_t Hoechstens);
    // Everything that is left.
    std::string Rest();

private:
    const std::uint8_t* Zeiger;
    std::size_t Uebrig;
};

// The check. Details is built only when the check fails.
[[noreturn]] void Verletzt(const char* Datei, int Zeile, const char* Bedingung, const std::string& Details);
#define FUZZ_PRUEFEN(Bedingung, Details)                                                                     \
    do {                                                                                                     \
        if (!(Bedingung))                                                                                    \
            Verletzt(__FILE__, __LINE__, #Bedingung, (Details));                                             \
    } while (false)

// A text as a C string literal (non-printable bytes as \xNN), for messages.
std::string Zeigen(std::string_view Text);
// A long double with all its digits and its bits ("%.21Lg = %La").
std::string Zeigen(long double Wert);

// True when Text holds "nan" or "inf" in any case.
bool ZeigtNichtZahl(std::string_view Text);

// True when Text is valid UTF-8 (no overlong forms, no surrogates).
bool IstUtf8(std::string_view Text);
