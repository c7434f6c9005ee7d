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
    Konvergiert,      // the lambda test was met within 99 passes
    NichtKonvergiert, // the hundredth pass was reached, or the passes came round to a
                      // lambda seen before and would go on in that cycle up to the
                      // hundredth without meeting the test (nearly antipodal points)
};

struct TVincentyInvers {
    TEntfernungKurs Ergebnis; // 0 and 0 unless the iteration converged
    TVincentyAusgang Ausgang = TVincentyAusgang::Zusammenfallend;
    int Durchlaeufe = 0; // lambda passes up to the test (up to 100); the few after it
                         // that let lambda settle are not counted
};

// Vincenty's inverse solution alone, without the fallback for points where it
// does not converge. ZyklusErkennen false runs a cycle on to the hundredth
// pass: the same outcome, later (the tests compare the two).
TVincentyInvers VincentyInvers(long double Breite1, long double Laenge1, long double Breite2,
                               long double Laenge2, bool ZyklusErkennen = true);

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
