// Seeded random METAR records, valid and within what the parser reads back,
// for the round-trip test and the benchmarks: the same seed gives the same
// record on every machine.
#pragma once

#include "calculation/Zahlentexte.h"
#include "definitions/METARDaten.h"

#include <cstdint>
#include <random>
#include <string>

namespace Zufallsmeldung {

// SplitMix64: cheap enough to seed once per record or input, so that each
// has a seed of its own to report.
class TZufall {
public:
    using result_type = std::uint64_t;
    explicit TZufall(std::uint64_t Saat) : Zustand(Saat) {}
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }
    result_type operator()() {
        std::uint64_t z = (Zustand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t Zustand;
};

inline int Zahl(TZufall& Zufall, int Von, int Bis) {
    return std::uniform_int_distribution<int>(Von, Bis)(Zufall);
}

template <std::size_t Zeilen, std::size_t Spalten>
std::string Code(TZufall& Zufall, const TVokabular<Zeilen, Spalten>& Tabelle, std::size_t Ab = 0) {
    return std::string(Tabelle[static_cast<std::size_t>(Zahl(Zufall, static_cast<int>(Ab), Zeilen - 1))][0]);
}

// A whole number as the editor or the parser may store it: plain or with
// leading zeros.
inline std::string Ganzzahltext(TZufall& Zufall, int Wert, int Stellen) {
    return Zahl(Zufall, 0, 1) == 0 ? std::to_string(Wert) : ZahlMuster(std::string(Stellen, '0'), Wert);
}

// A layer the parser can read back: a code, and a type only after a base.
inline void Wolkenschicht(TZufall& Zufall, std::string& Code_, std::string& Basis, std::string& Typ) {
    Code_ = Code(Zufall, MetarCloudCode, 1);
    Basis = Zahl(Zufall, 0, 2) == 0 ? std::string()
                                    : std::to_string(Zahl(Zufall, 0, 999) * 100 + Zahl(Zufall, 0, 99));
    Typ = Basis.empty() ? std::string() : Code(Zufall, MetarCloudType);
}

// A valid record within what the parser reads: two-digit speeds and gusts,
// a trend, cloud layers with a code.
inline TMetarDaten ZufallsDaten(TZufall& Zufall) {
    TMetarDaten D;
    METARDatenInitialisieren(D, Zahl(Zufall, 1, 31));
    for (int i = 0; i < 4; ++i) {
        D.ICAO +=
            static_cast<char>(Zahl(Zufall, 0, 3) == 0 ? '0' + Zahl(Zufall, 0, 9) : 'A' + Zahl(Zufall, 0, 25));
    }
    D.Observed = ZahlMuster("00", Zahl(Zufall, 1, 31)) + " " + ZahlMuster("00", Zahl(Zufall, 0, 23)) + ":" +
                 ZahlMuster("00", Zahl(Zufall, 0, 59)) + " (UTC)";
    D.RotationWind = Zahl(Zufall, 0, 5) == 0;
    D.WindDirection = Ganzzahltext(Zufall, Zahl(Zufall, 0, 360), 3);
    if (Zahl(Zufall, 0, 1) == 0) {
        D.WindVariationFrom = Ganzzahltext(Zufall, Zahl(Zufall, 1, 360), 3);
        D.WindVariationTo = Ganzzahltext(Zufall, Zahl(Zufall, 1, 360), 3);
    }
    D.WindSpeed = Ganzzahltext(Zufall, Zahl(Zufall, 0, 99), 3);
    switch (Zahl(Zufall, 0, 3)) {
    case 0:
        D.StrongWind.clear();
        break;
    case 1:
        D.StrongWind = Zahl(Zufall, 0, 1) == 0 ? "0" : "000";
        break;
    default:
        D.StrongWind = Ganzzahltext(Zufall, Zahl(Zufall, 1, 99), 3);
        break;
    }
    D.VisibilityGround = Ganzzahltext(Zufall, Zahl(Zufall, 0, 9999), 4);
    if (Zahl(Zufall, 0, 3) != 0) {
        Wolkenschicht(Zufall, D.CloudCode1, D.CloudBase1, D.CloudType1);
    }
    if (Zahl(Zufall, 0, 2) == 0) {
        Wolkenschicht(Zufall, D.CloudCode2, D.CloudBase2, D.CloudType2);
        // A lone second layer of CAVOK comes back as the first, which then
        // drops the visibility: a different line, not a fault.
        if (D.CloudCode1.empty() && D.CloudCode2 == "CAVOK") {
            D.CloudCode2 = "OVC";
        }
    }
    D.Temperature = std::to_string(Zahl(Zufall, -99, 99));
    D.DewPoint = std::to_string(Zahl(Zufall, -99, 99));
    D.AirPressureUnit = Zahl(Zufall, 0, 1) == 0 ? TAirPressureUnit::hPa : TAirPressureUnit::inHg;
    D.AirPressure = std::uniform_real_distribution<long double>(800.0L, 1200.0L)(Zufall);
    D.Trend = Code(Zufall, MetarTrend);
    D.Intensity = Code(Zufall, MetarIntensity);
    D.Descriptor = Code(Zufall, MetarDescriptor);
    D.Presipitation = Code(Zufall, MetarPrecipitation);
    D.Obscuration = Code(Zufall, MetarObscuration);
    D.Other = Code(Zufall, MetarOther);
    return D;
}

} // namespace Zufallsmeldung
