// The locale notations the core tests run under, a table-case text in
// any of them, and the fixture that sets the separators for one test and
// restores them afterwards.
#pragma once

#include "calculation/Zahlentexte.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

struct TNotation {
    const char* Name;
    const char* Dezimaltrenner;
    const char* Tausendertrenner;
};

inline const TNotation Punkt{"Punkt", ".", ","};
inline const TNotation Komma{"Komma", ",", "."};
// Separators of more than one byte: the narrow no-break space (U+202F) of
// French, the no-break space (U+00A0) of Swedish, the right single quotation
// mark (U+2019) of Swiss German, and the Arabic signs U+066B and U+066C.
inline const TNotation Schmal{"Schmal", ",", "\xE2\x80\xAF"};
inline const TNotation Geschuetzt{"Geschuetzt", ",", "\xC2\xA0"};
inline const TNotation Schweiz{"Schweiz", ".", "\xE2\x80\x99"};
inline const TNotation Arabisch{"Arabisch", "\xD9\xAB", "\xD9\xAC"};

inline void PrintTo(const TNotation& Notation, std::ostream* Aus) {
    *Aus << Notation.Name;
}

// Cases are written with '.' as decimal and ',' as thousands separator; this
// turns them into the notation under test.
inline std::string InNotation(const std::string& Text, const TNotation& Notation) {
    std::string Ergebnis;
    for (const char Zeichen : Text) {
        if (Zeichen == '.') {
            Ergebnis += Notation.Dezimaltrenner;
        } else if (Zeichen == ',') {
            Ergebnis += Notation.Tausendertrenner;
        } else {
            Ergebnis += Zeichen;
        }
    }
    return Ergebnis;
}

// Sets the separators for one test and restores them afterwards.
class ZahlenformatSchutz {
public:
    ZahlenformatSchutz() : Gesichert(Zahlenformat) {}
    ~ZahlenformatSchutz() { Zahlenformat = Gesichert; }
    ZahlenformatSchutz(const ZahlenformatSchutz&) = delete;
    ZahlenformatSchutz& operator=(const ZahlenformatSchutz&) = delete;
    void Setzen(const TNotation& Notation) {
        Zahlenformat.Dezimaltrenner = Notation.Dezimaltrenner;
        Zahlenformat.Tausendertrenner = Notation.Tausendertrenner;
    }

private:
    TZahlenformat Gesichert;
};

// A table of cases, each run under the notation of its parameter.
template <typename TFall> class NotationTest : public ::testing::TestWithParam<std::tuple<TFall, TNotation>> {
protected:
    void SetUp() override { Schutz.Setzen(Notation()); }
    const TFall& Fall() const { return std::get<0>(this->GetParam()); }
    const TNotation& Notation() const { return std::get<1>(this->GetParam()); }

private:
    ZahlenformatSchutz Schutz;
};
