// Internals of the WGS84 geodesic, visible to the tests: the plain Vincenty
// inverse solution together with how its iteration ended, the plain direct
// solution with its pass limit, and the ellipsoid constants.
#pragma once

#include "calculation/Geodaesie.h"

namespace GeodaesieWGS84Detail {

constexpr long double a = 6378137.0L;              // semi-major axis, metres
constexpr long double b = 6356752.3142L;           // semi-minor axis, metres
constexpr long double f = 0.00335281066474748072L; // flattening, 1/298.257223563

// How the Vincenty iteration of the inverse problem ended.
enum class TVincentyAusgang {
    Zusammenfallend,  // sin sigma came out 0 (or not a number): distance 0, course 0
    Konvergiert,      // the lambda test was met within 99 passes, or the steps
                      // told that it would be
    NichtKonvergiert, // the hundredth pass was reached, or the passes came round to a
                      // lambda seen before and would go on in that cycle up to the
                      // hundredth without meeting the test, or the steps told that
                      // they would not meet it (nearly antipodal points)
};

struct TVincentyInvers {
    TEntfernungKurs Ergebnis; // 0 and 0 unless the iteration converged
    TVincentyAusgang Ausgang = TVincentyAusgang::Zusammenfallend;
    int Durchlaeufe = 0; // lambda passes up to the test (up to 100) or up to the pass
                         // that told the outcome; the few after it that let
                         // lambda settle are not counted
};

// How far the inverse iteration may cut its hundred passes short. Each way
// gives the outcome of the full run, converged or not, and the distance and
// course of the point the passes settle on (the tests compare them).
enum class TAbkuerzung {
    Keine,      // every pass up to the test, or up to the hundredth
    Zyklus,     // a lambda that comes back ends the passes at once
    Vorhersage, // as Zyklus, and steps that shrink by a steady ratio tell
                // the pass at which the test would be met
};

// Vincenty's inverse solution alone, without the fallback for points where it
// does not converge.
TVincentyInvers VincentyInvers(long double Breite1, long double Laenge1, long double Breite2,
                               long double Laenge2, TAbkuerzung Abkuerzung = TAbkuerzung::Vorhersage);

// Number of sigma passes after which the direct problem gives up its own
// iteration and takes the direct solution of GeographicLib instead.
constexpr int PositionMaxDurchlaeufe = 1000;

struct TVincentyDirekt {
    TPosition Ergebnis;       // 0 and 0 unless the iteration converged
    bool Konvergiert = false; // the sigma test was met within PositionMaxDurchlaeufe passes
                              // and a finite position came out
};

// Vincenty's direct solution alone, with the pass limit but without the
// fallback. Any inputs; for inputs that are not finite, or so large that the
// computation overflows, Konvergiert is false.
TVincentyDirekt VincentyDirekt(long double Breite1, long double Laenge1, long double Entfernung,
                               long double Kurs);

} // namespace GeodaesieWGS84Detail
