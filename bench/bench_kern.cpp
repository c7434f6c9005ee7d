// The computations under load: the WGS84 geodesics (Vincenty in long double)
// against GeographicLib's Geodesic::WGS84() on the same seeded inputs, and
// the METAR composer and parser on seeded random records.
//
// Every benchmark takes one input per iteration, cycling through a fixed
// set, so that the per-call time covers the spread of the inputs.

#include "Zufallsdaten.h"

#include "calculation/Geodaesie.h"
#include "calculation/METARErzeugen.h"
#include "calculation/METARZerlegen.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"

#include <GeographicLib/Geodesic.hpp>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Times the WGS84 inverse and direct solutions against GeographicLib, and METAR composing and
// parsing, each on one fixed input set built from a seed. Every set is built once, on the first
// call of its accessor, and kept for the run, so the library peer and our routine read exactly the
// same inputs. The inverse benchmark first checks its distances against GeographicLib, and the
// parse benchmark first checks that every composed line parses; either one is skipped when its
// check fails, and no check is timed. Every timed loop picks its input with i++ & Maske, so after
// 4096 calls it starts over at the first input.
constexpr std::size_t Anzahl = 4096; // a power of two: the index wraps with a mask
// With Anzahl 4096 the mask is 4095, so i = 4096 maps to 0 and i = 4100 to 4; this holds only
// while Anzahl stays a power of two.
constexpr std::size_t Maske = Anzahl - 1;
// Our routines work in nautical miles and GeographicLib in metres; this factor converts our
// distances for the comparison and for GeographicLib's direct input.
constexpr double MeterJeSeemeile = 1852.0;

// Each set has its own seed, so the random pairs, the antipodal pairs and the direct tasks are
// independent of each other.
const std::vector<Bench::TPaar>& Zufallspaare() {
    static const auto Paare = Bench::Positionspaare(Anzahl, 20240917);
    return Paare;
}

const std::vector<Bench::TPaar>& Antipodenpaare() {
    static const auto Paare = Bench::FastAntipodischePaare(Anzahl, 20240918);
    return Paare;
}

const std::vector<Bench::TAufgabe>& Aufgaben() {
    static const auto A = Bench::Direktaufgaben(Anzahl, 20240919);
    return A;
}

// The largest distance difference between our inverse solution and
// GeographicLib's over a set, in metres: a benchmark of a routine that gives
// wrong answers would measure nothing.
double GroessteAbweichung(const std::vector<Bench::TPaar>& Paare) {
    // Only the distance is compared, not the courses, and each pair is solved once by each side.
    const GeographicLib::Geodesic& G = GeographicLib::Geodesic::WGS84();
    double Groesste = 0;
    for (const Bench::TPaar& P : Paare) {
        double s12 = 0, azi1 = 0, azi2 = 0;
        G.Inverse(P.Breite1, P.Laenge1, P.Breite2, P.Laenge2, s12, azi1, azi2);
        const TEntfernungKurs E = EntfernungKursWGS84(P.Breite1, P.Laenge1, P.Breite2, P.Laenge2);
        Groesste = std::max(Groesste, std::fabs(static_cast<double>(E.Entfernung) * MeterJeSeemeile - s12));
    }
    return Groesste;
}

void InversQuillon(benchmark::State& state, const std::vector<Bench::TPaar>& Paare) {
    // The check runs before the timed loop, so its cost is not in the figure; the largest
    // deviation is also reported as a counter.
    const double Abweichung = GroessteAbweichung(Paare);
    if (Abweichung > 1.0) {
        state.SkipWithError("the distances differ from GeographicLib's by more than a metre");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const Bench::TPaar& P = Paare[i++ & Maske];
        benchmark::DoNotOptimize(EntfernungKursWGS84(P.Breite1, P.Laenge1, P.Breite2, P.Laenge2));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["max_diff_m"] = Abweichung;
}

void InversGeographicLib(benchmark::State& state, const std::vector<Bench::TPaar>& Paare) {
    const GeographicLib::Geodesic& G = GeographicLib::Geodesic::WGS84();
    std::size_t i = 0;
    for (auto _ : state) {
        const Bench::TPaar& P = Paare[i++ & Maske];
        double s12 = 0, azi1 = 0, azi2 = 0;
        G.Inverse(P.Breite1, P.Laenge1, P.Breite2, P.Laenge2, s12, azi1, azi2);
        // Only s12 and azi1 are kept alive; that is enough to keep the call from being dropped.
        benchmark::DoNotOptimize(s12);
        benchmark::DoNotOptimize(azi1);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Invers_Quillon(benchmark::State& state) {
    InversQuillon(state, Zufallspaare());
}
void BM_Invers_GeographicLib(benchmark::State& state) {
    InversGeographicLib(state, Zufallspaare());
}
void BM_InversAntipodisch_Quillon(benchmark::State& state) {
    InversQuillon(state, Antipodenpaare());
}
void BM_InversAntipodisch_GeographicLib(benchmark::State& state) {
    InversGeographicLib(state, Antipodenpaare());
}

void BM_Direkt_Quillon(benchmark::State& state) {
    const auto& A = Aufgaben();
    std::size_t i = 0;
    for (auto _ : state) {
        const Bench::TAufgabe& X = A[i++ & Maske];
        // Our direct routine takes the distance before the course, while GeographicLib's Direct
        // takes the azimuth first and the distance in metres.
        benchmark::DoNotOptimize(PositionWGS84(X.Breite, X.Laenge, X.Seemeilen, X.Kurs));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Direkt_GeographicLib(benchmark::State& state) {
    const GeographicLib::Geodesic& G = GeographicLib::Geodesic::WGS84();
    const auto& A = Aufgaben();
    std::size_t i = 0;
    for (auto _ : state) {
        const Bench::TAufgabe& X = A[i++ & Maske];
        double lat2 = 0, lon2 = 0;
        G.Direct(X.Breite, X.Laenge, X.Kurs, X.Seemeilen * MeterJeSeemeile, lat2, lon2);
        benchmark::DoNotOptimize(lat2);
        benchmark::DoNotOptimize(lon2);
    }
    state.SetItemsProcessed(state.iterations());
}

// ---- METAR

const std::vector<TMetarDaten>& Datensaetze() {
    static const auto D = Bench::METARDatensaetze(Anzahl, 20240917);
    return D;
}

void BM_METAR_Erzeugen(benchmark::State& state) {
    const auto& D = Datensaetze();
    std::size_t i = 0;
    std::size_t Zeichen = 0;
    for (auto _ : state) {
        // The returned string is built inside the timed loop, so its allocation counts as part of
        // composing; the summed length gives the bytes per second.
        const std::string Zeile = METARStringErzeugen(D[i++ & Maske]);
        Zeichen += Zeile.size();
        benchmark::DoNotOptimize(Zeile.data());
    }
    state.SetItemsProcessed(state.iterations()); // lines
    state.SetBytesProcessed(static_cast<std::int64_t>(Zeichen));
}

void BM_METAR_Zerlegen(benchmark::State& state) {
    std::vector<std::string> Zeilen;
    std::size_t Unvollstaendig = 0;
    // The lines are composed before timing, one per record, so Zeilen has Anzahl entries and the
    // mask stays within it.
    for (const TMetarDaten& D : Datensaetze()) {
        Zeilen.push_back(METARStringErzeugen(D));
        TMetarDaten Probe;
        std::string Meldung;
        if (!METARStringZerlegen(Zeilen.back(), 1, Probe, Meldung)) {
            ++Unvollstaendig;
        }
    }
    if (Unvollstaendig != 0) {
        state.SkipWithError("a composed line did not parse completely");
        return;
    }
    // Gelesen and Meldung are initialised once and reused by every timed parse.
    TMetarDaten Gelesen;
    METARDatenInitialisieren(Gelesen, 1);
    std::string Meldung;
    std::size_t i = 0;
    std::size_t Zeichen = 0;
    for (auto _ : state) {
        const std::string& Zeile = Zeilen[i++ & Maske];
        benchmark::DoNotOptimize(METARStringZerlegen(Zeile, 1, Gelesen, Meldung));
        Zeichen += Zeile.size();
    }
    state.SetItemsProcessed(state.iterations()); // lines
    state.SetBytesProcessed(static_cast<std::int64_t>(Zeichen));
}

} // namespace

// Registration order is run order: each routine runs next to its GeographicLib peer.
BENCHMARK(BM_Invers_Quillon);
BENCHMARK(BM_Invers_GeographicLib);
BENCHMARK(BM_InversAntipodisch_Quillon);
BENCHMARK(BM_InversAntipodisch_GeographicLib);
BENCHMARK(BM_Direkt_Quillon);
BENCHMARK(BM_Direkt_GeographicLib);
BENCHMARK(BM_METAR_Erzeugen);
BENCHMARK(BM_METAR_Zerlegen);

// The separators and the messages are set before any benchmark runs, since composing and parsing
// use them; leftover unknown arguments end the run with 1.
int main(int argc, char** argv) {
    Zahlenformat.Dezimaltrenner = ".";
    Zahlenformat.Tausendertrenner = ",";
    FehlermeldungenDefinieren();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
