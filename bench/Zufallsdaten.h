// Seeded inputs of the computation benchmarks: position pairs, courses and
// distances for the geodesics, and valid METAR records. The same seed gives
// the same inputs on every machine, so two runs measure the same work.
#pragma once

#include "Zufallsmeldung.h"

#include "definitions/METARDaten.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Bench {

// The generator of the seeded records, SplitMix64.
using Zufallsmeldung::TZufall;
using Zufallsmeldung::Zahl;

inline double Gleitzahl(TZufall& Zufall, double Von, double Bis) {
    return std::uniform_real_distribution<double>(Von, Bis)(Zufall);
}

// ---- Geodesics

// Two positions in degrees. The values are doubles, so that GeographicLib
// and our long double routines get exactly the same numbers.
struct TPaar {
    double Breite1, Laenge1, Breite2, Laenge2;
};

// Positions anywhere on the earth.
inline std::vector<TPaar> Positionspaare(std::size_t Anzahl, std::uint64_t Saat) {
    TZufall Zufall(Saat);
    std::vector<TPaar> Paare(Anzahl);
    for (TPaar& P : Paare) {
        P.Breite1 = Gleitzahl(Zufall, -90, 90);
        P.Laenge1 = Gleitzahl(Zufall, -180, 180);
        P.Breite2 = Gleitzahl(Zufall, -90, 90);
        P.Laenge2 = Gleitzahl(Zufall, -180, 180);
    }
    return Paare;
}

// The second position within about a degree of the antipode of the first,
// where Vincenty's inverse iteration converges slowly or not at all.
inline std::vector<TPaar> FastAntipodischePaare(std::size_t Anzahl, std::uint64_t Saat) {
    TZufall Zufall(Saat);
    std::vector<TPaar> Paare(Anzahl);
    for (TPaar& P : Paare) {
        P.Breite1 = Gleitzahl(Zufall, -60, 60);
        P.Laenge1 = Gleitzahl(Zufall, -180, 180);
        P.Breite2 = -P.Breite1 + Gleitzahl(Zufall, -1, 1);
        double Laenge2 = P.Laenge1 + 180.0 - Gleitzahl(Zufall, 0, 1);
        if (Laenge2 > 180.0) {
            Laenge2 -= 360.0;
        }
        P.Laenge2 = Laenge2;
    }
    return Paare;
}

// A start position, a true course in degrees and a distance in nautical
// miles (up to half the circumference).
struct TAufgabe {
    double Breite, Laenge, Kurs, Seemeilen;
};

inline std::vector<TAufgabe> Direktaufgaben(std::size_t Anzahl, std::uint64_t Saat) {
    TZufall Zufall(Saat);
    std::vector<TAufgabe> Aufgaben(Anzahl);
    for (TAufgabe& A : Aufgaben) {
        A.Breite = Gleitzahl(Zufall, -90, 90);
        A.Laenge = Gleitzahl(Zufall, -180, 180);
        A.Kurs = Gleitzahl(Zufall, 0, 360);
        A.Seemeilen = Gleitzahl(Zufall, 0, 10800);
    }
    return Aufgaben;
}

// ---- METAR records: valid ones within what the parser reads back (as in
// the round-trip test of the core).

inline std::vector<TMetarDaten> METARDatensaetze(std::size_t Anzahl, std::uint64_t Saat) {
    std::vector<TMetarDaten> Daten;
    Daten.reserve(Anzahl);
    for (std::size_t i = 0; i < Anzahl; ++i) {
        Zufallsmeldung::TZufall Zufall(Saat + i);
        Daten.push_back(Zufallsmeldung::ZufallsDaten(Zufall));
    }
    return Daten;
}

} // namespace Bench
