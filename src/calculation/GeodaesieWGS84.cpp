// Geodesics on the WGS84 ellipsoid with Vincenty's iterative formulas, in
// extended precision. Where Vincenty's iteration fails (nearly antipodal
// points for the inverse problem, a sigma iteration that never settles for an
// absurd distance in the direct problem) the answer comes from GeographicLib,
// built on the same ellipsoid.

#include "calculation/Geodaesie.h"
#include "calculation/GeodaesieWGS84Detail.h"
#include "calculation/Winkel.h"

#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace GeodaesieWGS84Detail;

namespace {

// The trigonometric functions of the geodesics. glibc reduces every long
// double argument beyond pi/4 with the Payne-Hanek method, which costs
// several times the function itself; for the angles the geodesics take (up
// to some thousand turns) a reduction by pi/2 in three parts (Cody-Waite)
// gives the reduced angle as exactly, and sinl, cosl and tanl then take
// their direct path. Angles up to pi/4 are passed on unchanged, and any
// argument beyond the range (or not finite) goes to the library as it is.
//
// sinl and cosl are called from functions of their own: the compiler would
// otherwise join the two calls into one sincosl, which in glibc costs more
// than both together.
[[gnu::noinline]] long double Sinus(long double x) {
    return sinl(x);
}

[[gnu::noinline]] long double Kosinus(long double x) {
    return cosl(x);
}

// x = n * pi/2 + r with |r| about pi/4 at most; false (leaving n and r
// alone) for arguments beyond the range.
bool Reduzieren(long double x, long long& n, long double& r) {
    constexpr long double ZweiDurchPi = 0x1.45f306dc9c882a54p-1L;
    // pi/2 = P1 + P2 + P3, where P1 (31 bits) and P2 (28 bits) are short
    // enough that k * P1 and k * P2 are exact for every |k| below 2^31.
    constexpr long double P1 = 0x1.921fb544p+0L;
    constexpr long double P2 = 0x1.0b4611ap-34L;
    constexpr long double P3 = 0x1.898cc51701b839a2p-64L;
    if (!(fabsl(x) <= 1.0e9L)) {
        return false;
    }
    // Rounded to nearest: the program never changes the rounding mode.
    const long double k = rintl(x * ZweiDurchPi);
    r = ((x - k * P1) - k * P2) - k * P3;
    n = static_cast<long long>(k);
    return true;
}

struct TSinCos {
    long double s;
    long double c;
};

TSinCos SinCos(long double x) {
    long long n = 0;
    long double r = 0.0L;
    if (!Reduzieren(x, n, r)) {
        return {Sinus(x), Kosinus(x)};
    }
    const long double s = Sinus(r);
    const long double c = Kosinus(r);
    switch (n & 3) {
    case 0:
        return {s, c};
    case 1:
        return {c, -s};
    case 2:
        return {-s, -c};
    default:
        return {-c, s};
    }
}

long double Tangens(long double x) {
    long long n = 0;
    long double r = 0.0L;
    if (!Reduzieren(x, n, r)) {
        return tanl(x);
    }
    // tan(r + pi/2) = -1 / tan(r)
    return (n & 1) == 0 ? tanl(r) : -1.0L / tanl(r);
}

// The sine and cosine of twice the angle whose sine and cosine are y and x
// up to a common positive factor (the angle ArcTanVollkreis(y, x) gives; 0
// for y = x = 0).
TSinCos DoppelterWinkel(long double y, long double x) {
    const long double h = sqrtl(y * y + x * x);
    if (!(h > 0.0L) || !std::isfinite(h))
        return {0.0L, 1.0L};
    const long double s = y / h;
    const long double c = x / h;
    return {2.0L * s * c, (c - s) * (c + s)};
}

// sin and cos of the sum of two angles from theirs.
TSinCos Summe(TSinCos x, TSinCos y) {
    return {x.s * y.c + x.c * y.s, x.c * y.c - x.s * y.s};
}

// Steps up to this size (radians) turn a sine and cosine by their series.
constexpr long double KleinerSchritt = 1.0L / 64.0L;

// sin and cos of x + d from those of x, for |d| <= KleinerSchritt: sin d and
// cos d - 1 by their Taylor series, which up to d^10 leave less than 1e-25
// of d out; the small corrections are added last, so that the result is as
// exact as the sine and cosine it starts from but for the rounding of that
// sum. The one rounding more stays below the tenth decimal of the course,
// also on a hop of a few millimetres due east or west (NordKomponente).
TSinCos Drehen(TSinCos x, long double d) {
    constexpr long double S3 = -1.0L / 6.0L;
    constexpr long double S5 = 1.0L / 120.0L;
    constexpr long double S7 = -1.0L / 5040.0L;
    constexpr long double S9 = 1.0L / 362880.0L;
    constexpr long double C2 = -1.0L / 2.0L;
    constexpr long double C4 = 1.0L / 24.0L;
    constexpr long double C6 = -1.0L / 720.0L;
    constexpr long double C8 = 1.0L / 40320.0L;
    constexpr long double C10 = -1.0L / 3628800.0L;
    const long double d2 = d * d;
    const long double sinD = d + d * d2 * (S3 + d2 * (S5 + d2 * (S7 + d2 * S9)));
    const long double cosDMinus1 = d2 * (C2 + d2 * (C4 + d2 * (C6 + d2 * (C8 + d2 * C10))));
    return {x.s + (x.s * cosDMinus1 + x.c * sinD), x.c + (x.c * cosDMinus1 - x.s * sinD)};
}

// The arc tangent of z for |z| <= KleinerSchritt by its series, which up
// to z^13 leaves less than 1e-23 of z out.
long double ArcTanKlein(long double z) {
    const long double z2 = z * z;
    return z +
           z * z2 *
               (-1.0L / 3.0L +
                z2 * (1.0L / 5.0L +
                      z2 * (-1.0L / 7.0L + z2 * (1.0L / 9.0L + z2 * (-1.0L / 11.0L + z2 * (1.0L / 13.0L))))));
}

// A direction near a known one: its angle, sine and cosine up to a common
// positive factor.
struct TRichtung {
    long double Winkel;
    long double s;
    long double c;
};

// The angle of the direction (x, y), which ArcTanVollkreis gives, found from
// a known direction near it by the arc tangent of the small angle between
// the two. The cross and dot products lose nothing the long doubles of y
// and x hold, so the angle is as exact as ArcTanVollkreis's; a direction
// more than KleinerSchritt away goes to ArcTanVollkreis.
long double WinkelNahe(const TRichtung& Nahe, long double y, long double x) {
    const long double Kreuz = y * Nahe.c - x * Nahe.s;
    const long double Punkt = x * Nahe.c + y * Nahe.s;
    if (Punkt > 0.0L && fabsl(Kreuz) <= KleinerSchritt * Punkt) {
        const long double Winkel = Nahe.Winkel + ArcTanKlein(Kreuz / Punkt);
        if (Winkel >= 0.0L && Winkel < ZweiPi)
            return Winkel + 0.0L;
    }
    return ArcTanVollkreis(y, x);
}

bool AlleEndlich(long double w, long double x, long double y, long double z) {
    return std::isfinite(w) && std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

const GeographicLib::Geodesic& WGS84Geodaete() {
    static const GeographicLib::Geodesic Geodaete(static_cast<double>(a), static_cast<double>(f));
    return Geodaete;
}

// A course in degrees into [0, 360); a rounding to exactly 360 becomes 0.
long double KursNormalisieren(long double Kurs) {
    if (Kurs < 0.0L)
        Kurs += 360.0L;
    if (Kurs >= 360.0L)
        Kurs -= 360.0L;
    return Kurs + 0.0L; // no negative zero
}

// Any angle in degrees into (-180, 180] by whole turns.
long double LaengeNormalisieren(long double Laenge) {
    Laenge = fmodl(Laenge, 360.0L);
    if (Laenge > 180.0L)
        Laenge -= 360.0L;
    else if (Laenge <= -180.0L)
        Laenge += 360.0L;
    return Laenge + 0.0L;
}

// A result angle of the direct problem in degrees into range in two steps:
// first by a full turn when beyond +/-360, then by a full turn when beyond
// +/-180. Over many turns of the earth (distances of millions of miles) the
// longitude drift of the geodesic leaves more than one turn; that rest is
// taken off by whole turns as well.
long double WinkelNormalisieren(long double Winkel) {
    if (Winkel > 360.0L)
        Winkel -= 360.0L;
    else if (Winkel < -360.0L)
        Winkel += 360.0L;
    // -180 itself is written as 180: longitudes lie in (-180, 180] (latitudes
    // never come near it).
    if (Winkel > 180.0L)
        Winkel -= 360.0L;
    else if (Winkel <= -180.0L)
        Winkel += 360.0L;
    if (Winkel > 180.0L || Winkel <= -180.0L)
        Winkel = LaengeNormalisieren(Winkel);
    return Winkel + 0.0L;
}

// tan of a latitude given in degrees. 90 degrees in radians rounds to a value
// a hair above pi/2, whose tangent is a huge negative number: the north pole
// would turn into the south pole (and -90 into +90). Within [-90, 90] the
// tangent therefore takes the sign of the latitude; everywhere else it is the
// plain tangent.
long double TangensBreite(long double Breite) {
    const long double t = Tangens(GradZuBogen(Breite));
    if (fabsl(Breite) <= 90.0L && Breite != 0.0L)
        return copysignl(fabsl(t), Breite);
    return t;
}

// sin and cos of the reduced latitude U = arctan((1 - f) tan phi) for a
// latitude in degrees, from the direction ((1 - f) sin phi, cos phi). Within
// [-90, 90] the sine and cosine of the latitude are taken in degrees from
// the nearer of the equator and the pole: 90 - |phi| is exact from 45 up, so
// that a pole has a cosine of exactly 0 and a point near it the cosine of
// its true distance from it. The cosine of pi/2 as a long double is not 0
// but some 1e-20, and a course from a pole to a point within 1e-8 degrees
// of the far pole came out up to 0.08 degrees off (109.92 for 110). Beyond
// [-90, 90], which no panel lets through, the plain tangent as ever.
TSinCos ReduzierteBreite(long double Breite) {
    if (!(fabsl(Breite) <= 90.0L))
        return SinCos(atanl((1.0L - f) * TangensBreite(Breite)));
    const long double Betrag = fabsl(Breite);
    TSinCos Phi{0.0L, 1.0L};
    if (Betrag <= 45.0L) {
        Phi = SinCos(GradZuBogen(Betrag));
    } else {
        const TSinCos ZumPol = SinCos(GradZuBogen(90.0L - Betrag));
        Phi = {ZumPol.c, ZumPol.s};
    }
    const long double y = (1.0L - f) * Phi.s;
    const long double h = sqrtl(y * y + Phi.c * Phi.c);
    return {copysignl(y / h, Breite), Phi.c / h};
}

// The series terms shared by both directions: A and B from u^2.
struct TReihe {
    long double A;
    long double B;
};

TReihe Reihe(long double cos2Alpha) {
    const long double u2 = cos2Alpha * (a * a - b * b) / (b * b);
    TReihe r;
    r.A = 1.0L + u2 / 16384.0L * (4096.0L + u2 * (-768.0L + u2 * (320.0L - 175.0L * u2)));
    r.B = u2 / 1024.0L * (256.0L + u2 * (-128.0L + u2 * (74.0L - 47.0L * u2)));
    return r;
}

long double DeltaSigma(long double B, long double sinSigma, long double cosSigma, long double cos2SigmaM) {
    return B * sinSigma *
           (cos2SigmaM + B / 4.0L *
                             (cosSigma * (2.0L * cos2SigmaM * cos2SigmaM - 1.0L) -
                              B / 6.0L * cos2SigmaM * (4.0L * sinSigma * sinSigma - 3.0L) *
                                  (4.0L * cos2SigmaM * cos2SigmaM - 3.0L)));
}

// Nearly antipodal, the inverse iteration often swings for good between two
// lambdas, now and then four; longer cycles were not seen.
constexpr int ZyklusHoechstlaenge = 4;

// Whether lambda equals one of the Anzahl lambdas in Vorige (newest first,
// at most ZyklusHoechstlaenge - 1 of them are looked at).
bool ImZyklus(long double lambda, const long double* Vorige, int Anzahl) {
    for (int i = 0; i < std::min(Anzahl, ZyklusHoechstlaenge - 1); ++i) {
        if (lambda == Vorige[i])
            return true;
    }
    return false;
}

// ---- The inverse problem, phase by phase
//
// VincentyInvers below reads as the method does: the reduced latitudes and
// the longitude difference, the passes of lambda up to the test
// (Annaehern), a few passes more that let a settled lambda come to rest
// (Nachlaufen, Extrapolieren), and the distance and course from the last
// pass (InversErgebnis). Pole to pole has a branch of its own (PolZuPol).

// The quantities of the line for one lambda, and the lambda they lead to.
struct TInversDurchlauf {
    long double sinLambda = 0.0L;
    long double cosLambda = 0.0L;
    long double sinSigma = 0.0L;
    long double cosSigma = 0.0L;
    long double sigma = 0.0L;
    long double cos2Alpha = 0.0L;
    long double cos2SigmaM = 0.0L;
    long double lambdaNeu = 0.0L;
};

// The passes of one line, given by the reduced latitudes of its ends and
// their longitude difference L; it keeps the last pass made.
//
// The library's extended sine, cosine and arc tangent are most of a pass's
// cost (a nearly antipodal line that settles takes thirty passes on
// average). They are taken once, in the first pass, for lambda = L; every
// pass after it finds sin and cos of lambda by turning those of L by
// lambda - L, and sigma from the sigma of the first pass by the small angle
// between the two. Both stay small: lambda - L is (1 - C) f sin alpha
// times a little more than sigma, under 0.011 radians, and sigma moves by at
// most as much as lambda does (a larger step goes to the library). Each pass
// remains a function of lambda alone, as the cycle test needs.
class TInversLinie {
public:
    TInversLinie(TSinCos U1, TSinCos U2, long double Laengenunterschied)
        : sinU1(U1.s), cosU1(U1.c), sinU2(U2.s), cosU2(U2.c), L(Laengenunterschied), SinCosL(SinCos(L)) {}

    // One pass for Lambda. False when sin sigma comes out 0 (or not a
    // number): coincident points; the pass is then left half done.
    bool Durchlauf(long double Lambda) {
        const long double VonL = Lambda - L;
        const TSinCos SinCosLambda = fabsl(VonL) <= KleinerSchritt ? Drehen(SinCosL, VonL) : SinCos(Lambda);
        D.sinLambda = SinCosLambda.s;
        D.cosLambda = SinCosLambda.c;
        const long double t1 = cosU2 * D.sinLambda;
        const long double t2 = cosU1 * sinU2 - sinU1 * cosU2 * D.cosLambda;
        D.sinSigma = sqrtl(t1 * t1 + t2 * t2);
        if (D.sinSigma == 0.0L || std::isnan(D.sinSigma))
            return false;
        D.cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * D.cosLambda;
        if (ErsterDurchlauf) {
            D.sigma = ArcTanVollkreis(D.sinSigma, D.cosSigma);
            SigmaErsterDurchlauf = {D.sigma, D.sinSigma, D.cosSigma};
            ErsterDurchlauf = false;
        } else {
            D.sigma = WinkelNahe(SigmaErsterDurchlauf, D.sinSigma, D.cosSigma);
        }
        const long double sinAlpha = cosU1 * cosU2 * D.sinLambda / D.sinSigma;
        D.cos2Alpha = 1.0L - sinAlpha * sinAlpha;
        if (D.cos2Alpha != 0.0L)
            D.cos2SigmaM = D.cosSigma - 2.0L * sinU1 * sinU2 / D.cos2Alpha;
        else
            D.cos2SigmaM = 0.0L;
        if (std::isnan(D.cos2SigmaM))
            D.cos2SigmaM = 0.0L;
        const long double C = f / 16.0L * D.cos2Alpha * (4.0L + f * (4.0L - 3.0L * D.cos2Alpha));
        D.lambdaNeu =
            L +
            (1.0L - C) * f * sinAlpha *
                (D.sigma + C * D.sinSigma *
                               (D.cos2SigmaM + C * D.cosSigma * (2.0L * D.cos2SigmaM * D.cos2SigmaM - 1.0L)));
        return true;
    }

    // The last pass made, and the lambda it leads to.
    const TInversDurchlauf& Letzter() const { return D; }
    long double Neu() const { return D.lambdaNeu; }

private:
    long double sinU1;
    long double cosU1;
    long double sinU2;
    long double cosU2;
    long double L;
    TSinCos SinCosL;
    TRichtung SigmaErsterDurchlauf{0.0L, 0.0L, 0.0L};
    bool ErsterDurchlauf = true;
    TInversDurchlauf D;
};

// Where the passes up to the test ended.
struct TAnnaeherung {
    TVincentyAusgang Ausgang = TVincentyAusgang::NichtKonvergiert;
    int Durchlaeufe = 0;
    long double lambda = 0.0L;     // the lambda of the last pass
    long double Vorschritt = 0.0L; // the step that led to it, with its sign (0 while lambda is L)
    bool Vorhergesagt = false;     // the steps told the outcome before the test was met
};

// What the steps of the passes so far tell of the outcome of the full run.
//
// Nearly antipodal, where the passes take long, lambda soon moves as a
// linear map moves a point near its fixed point: each step is the last one
// times a ratio q that hardly changes from pass to pass (-0.6, say, or
// -0.98). Once three ratios in a row agree to 0.3 per cent, the step after
// k more passes is the last one times |q|^k, and so the pass at which it
// falls below 1e-12: a line told to meet the test by the 97th pass settles,
// one told to meet it at the 102nd or later does not, and the passes in
// between are left to the passes themselves.
//
// Where the ratios still swing (the steps turn round and shrink by turns
// more and less, or grow towards a swing between two lambdas for good),
// their products over two passes, the shrink of a step from one pass to
// the next but one, are looked at. A line does not settle
// - while those products grow from pass to pass, if even the last would not
//   bring the steps below 1e-12 by the 102nd pass;
// - if even the fourth power of the strongest of the last three would not.
//
// Over three million lines from 3 degrees to a hundredth of a degree from
// the antipode and a million others (latitudes up to 89.99, any
// longitudes), the outcome told was the outcome of the full run every time,
// and the distance and course moved by at most 6e-13 NM and 1e-13 degrees.
// The passes start with lambda = L, whose first steps say little: nothing
// is told before the sixth pass, by which most ordinary lines have met the
// test.
//
// Schritte holds the steps of the last passes, newest first; Durchlauf is
// the pass that made the newest.
constexpr int VorhersageSchritte = 5;
constexpr int VorhersageAb = 6;
static_assert(VorhersageAb >= VorhersageSchritte, "every step looked at has been made");

enum class TVorhersage { Offen, Konvergiert, NichtKonvergiert };

// The pass at which steps from Schritt on, shrinking by the factor Faktor
// every Durchlaeufe passes, fall below the test's 1e-12.
long double TestErreichtBei(int Durchlauf, long double Schritt, long double Faktor, int Durchlaeufe) {
    return Durchlauf + Durchlaeufe * logl(1e-12L / fabsl(Schritt)) / logl(Faktor);
}

TVorhersage Vorhersagen(const long double (&Schritte)[VorhersageSchritte], int Durchlauf) {
    constexpr int SicherKonvergiert = 97;
    constexpr int SicherNicht = 102;
    if (Durchlauf < VorhersageAb || !std::isfinite(Schritte[0]))
        return TVorhersage::Offen; // a step that is no number ends the passes as the full run ends them

    const long double q1 = Schritte[0] / Schritte[1];
    const long double q2 = Schritte[1] / Schritte[2];
    const long double q3 = Schritte[2] / Schritte[3];
    if (fabsl(q1 - q2) <= 3e-3L * fabsl(q1) && fabsl(q2 - q3) <= 3e-3L * fabsl(q1) && fabsl(q1) < 1.0L) {
        // Steps that shrink fifty times and more a pass meet the test within a
        // pass or two by themselves; the extrapolation leaves them alone.
        const long double Bei = TestErreichtBei(Durchlauf, Schritte[0], fabsl(q1), 1);
        if (Bei <= SicherKonvergiert && fabsl(q1) > 0.02L)
            return TVorhersage::Konvergiert;
        if (Bei >= SicherNicht)
            return TVorhersage::NichtKonvergiert;
    }

    const long double r1 = fabsl(Schritte[0] / Schritte[2]);
    const long double r2 = fabsl(Schritte[1] / Schritte[3]);
    const long double r3 = fabsl(Schritte[2] / Schritte[4]);
    if (r1 >= r2 && r2 >= r3 && (r1 >= 1.0L || TestErreichtBei(Durchlauf, Schritte[0], r1, 2) >= SicherNicht))
        return TVorhersage::NichtKonvergiert;
    const long double Staerkste = std::min({r1, r2, r3});
    const long double Hoch4 = (Staerkste * Staerkste) * (Staerkste * Staerkste);
    if (Hoch4 >= 1.0L || TestErreichtBei(Durchlauf, Schritte[0], Hoch4, 2) >= SicherNicht)
        return TVorhersage::NichtKonvergiert;
    return TVorhersage::Offen;
}

// The passes from lambda = L until a step of lambda is below 1e-12, at
// most a hundred; a result needs the test met within 99. With
// TAbkuerzung::Zyklus a lambda that comes back ends the passes at once: each
// pass is a function of lambda alone, so the passes would go round that
// cycle up to the hundredth, and every step of it has already failed the
// test. With TAbkuerzung::Vorhersage the steps may tell the outcome sooner
// (Vorhersagen); a line told to settle is then brought to rest by
// extrapolation (Springen).
TAnnaeherung Annaehern(TInversLinie& Linie, long double L, TAbkuerzung Abkuerzung) {
    TAnnaeherung A;
    A.lambda = L;
    long double Vorige[ZyklusHoechstlaenge - 1] = {}; // the lambdas before A.lambda, newest first
    long double Schritte[VorhersageSchritte] = {};    // the steps up to A.lambda's, newest first
    for (;;) {
        ++A.Durchlaeufe;
        if (!Linie.Durchlauf(A.lambda)) {
            A.Ausgang = TVincentyAusgang::Zusammenfallend;
            return A;
        }
        const long double lambdaNeu = Linie.Neu();
        if (fabsl(lambdaNeu - A.lambda) < 1e-12L) {
            if (A.Durchlaeufe < 100)
                A.Ausgang = TVincentyAusgang::Konvergiert;
            return A;
        }
        if (A.Durchlaeufe == 100)
            return A;
        if (Abkuerzung != TAbkuerzung::Keine && ImZyklus(lambdaNeu, Vorige, A.Durchlaeufe - 1))
            return A;
        if (Abkuerzung == TAbkuerzung::Vorhersage) {
            for (int i = VorhersageSchritte - 1; i > 0; --i)
                Schritte[i] = Schritte[i - 1];
            Schritte[0] = lambdaNeu - A.lambda;
            switch (Vorhersagen(Schritte, A.Durchlaeufe)) {
            case TVorhersage::NichtKonvergiert:
                A.Vorhergesagt = true;
                return A;
            case TVorhersage::Konvergiert:
                A.Vorhergesagt = true;
                A.Ausgang = TVincentyAusgang::Konvergiert;
                return A;
            case TVorhersage::Offen:
                break;
            }
        }
        for (int i = ZyklusHoechstlaenge - 2; i > 0; --i)
            Vorige[i] = Vorige[i - 1];
        Vorige[0] = A.lambda;
        A.Vorschritt = lambdaNeu - A.lambda;
        A.lambda = lambdaNeu;
    }
}

// The test bounds the step of lambda, not the course it gives: on a line of
// a few metres, sigma a millionth of a radian, a lambda 1e-12 short of where
// the passes settle turns the course by a thousandth of a degree (a hop of
// one second showed 0.0003 degrees off). Each pass shrinks the step some
// three hundred times, so a few more passes bring lambda to where extended
// precision stops moving it; the course and distance are taken there. A
// lambda whose step is below 1e-15 of sin sigma is as good as settled: it
// turns the course by less than 1e-15 radian and moves the distance by less
// than 1e-8 m, far below their tenth decimals (and below the method's own
// accuracy), so most long lines need one pass more, not three.
//
// lambda and Vorschritt come in as Annaehern left them and go out as the
// lambda of the last pass kept and the step that led to it; the line's last
// pass is the one at lambda.
void Nachlaufen(TInversLinie& Linie, long double& lambda, long double& Vorschritt) {
    long double Schritt = fabsl(Linie.Neu() - lambda);
    for (int Nachlauf = 0; Nachlauf < 6 && Schritt > 1e-15L * Linie.Letzter().sinSigma; ++Nachlauf) {
        const long double Weiter = Linie.Neu();
        if (!Linie.Durchlauf(Weiter)) {
            Linie.Durchlauf(lambda); // the pass that met the test stands
            break;
        }
        const long double NeuerSchritt = fabsl(Linie.Neu() - Weiter);
        Vorschritt = Weiter - lambda;
        lambda = Weiter;
        if (!(NeuerSchritt < Schritt))
            break; // only rounding moves lambda now, or the passes move away
        Schritt = NeuerSchritt;
    }
}

// Nearly antipodal, a pass takes only a few per cent off the step, or turns
// it round with almost its whole size: six passes leave lambda up to 1e-10
// from where the passes settle, which moved the tenth decimal of the
// distance in a third of such lines. The steps there shrink by a steady
// ratio q, and lambda + step / (1 - q) (Aitken's extrapolation) is the point
// they approach. It is taken when the pass there moves lambda less than the
// last step did (otherwise lambda stays where it was), and a plain pass from
// it gives the next ratio. Which lines settle is decided before and does not
// change.
//
// The same holds where the passes move away from that point, |q| > 1: two
// longitudes typed 180 degrees apart put lambda within a few 1e-19 of the
// meridian over the pole, the test is met at once, and each pass after it
// multiplies the step by up to a hundred. The pass kept by Nachlaufen then
// showed the course 10 N 20 E to 10.0001 S 160 W as 180.0000000095 rather
// than 180 (lines of this kind up to 1.6e-6 degrees off); the extrapolation
// leads back to the point itself.
//
// A jump whose target is already at rest (its step below 1e-15 of sin
// sigma) ends there, without the plain pass after it.
//
// lambda and Vorschritt come in as Nachlaufen left them and go out as the
// lambda of the line's last pass, whose quantities give the result, and the
// step that led to it; at most Spruenge extrapolations are made.
void Extrapolieren(TInversLinie& Linie, long double& lambda, long double& Vorschritt, int Spruenge) {
    for (int Sprung = 0; Sprung < Spruenge; ++Sprung) {
        const long double d = Linie.Neu() - lambda;
        const long double q = d / Vorschritt;
        if (!(fabsl(d) > 1e-15L * Linie.Letzter().sinSigma) ||
            !(fabsl(q) > 0.02L && (fabsl(q) < 0.9999L || fabsl(q) > 1.0001L)))
            break;
        const long double Ziel = lambda + d / (1.0L - q);
        if (!Linie.Durchlauf(Ziel) || !(fabsl(Linie.Neu() - Ziel) < fabsl(d))) {
            Linie.Durchlauf(lambda);
            break;
        }
        const long double SchrittAmZiel = fabsl(Linie.Neu() - Ziel);
        if (!(SchrittAmZiel > 1e-15L * Linie.Letzter().sinSigma)) {
            Vorschritt = Ziel - lambda;
            lambda = Ziel; // at rest there
            break;
        }
        const long double Weiter = Linie.Neu();
        if (!Linie.Durchlauf(Weiter) || !(fabsl(Linie.Neu() - Weiter) < SchrittAmZiel)) {
            Linie.Durchlauf(Ziel);
            Vorschritt = Ziel - lambda;
            lambda = Ziel;
            break;
        }
        Vorschritt = Weiter - Ziel;
        lambda = Weiter;
    }
}

// A line whose steps told that it settles is brought to the point its
// passes approach by the same extrapolation, from where the steps told it:
// from a step of some 1e-5 each jump about squares the distance, and two or
// three reach the point. True when the lambda of the last pass then meets
// the test; lambda and Vorschritt as Extrapolieren leaves them.
bool Springen(TInversLinie& Linie, long double& lambda, long double& Vorschritt) {
    Extrapolieren(Linie, lambda, Vorschritt, 8);
    return fabsl(Linie.Neu() - lambda) < 1e-12L;
}

// The north component of the initial course, cos U1 sin U2 - sin U1 cos U2
// cos lambda, for latitudes in degrees. On a short line the textbook form
// cancels to the rounding of its products, some 1e-19, which on a hop of a
// centimetre or two (sigma some 2e-9) turned the course by up to 1.4e-9
// degrees, the tenth decimal shown. There it is taken as sin(U2 - U1) + sin
// U1 cos U2 (1 - cos lambda), with 1 - cos lambda = sin^2 lambda / (1 + cos
// lambda), and, with h = sqrt(1 - f (2 - f) sin^2 phi), sin U = (1 - f) sin
// phi / h and cos U = cos phi / h, sin(U2 - U1) = (1 - f) sin(phi2 - phi1) /
// (h1 h2), whose latitude difference is exact in degrees. The rounding of
// the textbook form turns the course by some 1e-19 / sin sigma radians: on
// lines of more than some 600 metres (sigma above 1e-4) that is far below
// the tenth decimal, and they keep it, as do lines whose lambda is beyond a
// quarter turn (close to a pole, on opposite sides of it).
long double NordKomponente(long double Breite1, long double Breite2, TSinCos U1, TSinCos U2,
                           const TInversDurchlauf& D) {
    if (!(D.sinSigma < 1e-4L && D.cosSigma > 0.0L && D.cosLambda > 0.0L && fabsl(Breite1) <= 90.0L &&
          fabsl(Breite2) <= 90.0L))
        return U1.c * U2.s - U1.s * U2.c * D.cosLambda;
    const auto h = [](long double Breite) {
        const long double s = SinCos(GradZuBogen(Breite)).s;
        return sqrtl(1.0L - f * (2.0L - f) * s * s);
    };
    const long double SinUDifferenz =
        (1.0L - f) * SinCos(GradZuBogen(Breite2 - Breite1)).s / (h(Breite1) * h(Breite2));
    return SinUDifferenz + U1.s * U2.c * (D.sinLambda * D.sinLambda / (1.0L + D.cosLambda));
}

// The distance and initial course from the quantities of the last pass.
TEntfernungKurs InversErgebnis(const TInversDurchlauf& D, TSinCos U1, TSinCos U2, long double Breite1,
                               long double Breite2) {
    const TReihe r = Reihe(D.cos2Alpha);
    const long double dSigma = DeltaSigma(r.B, D.sinSigma, D.cosSigma, D.cos2SigmaM);
    const long double s = b * r.A * (D.sigma - dSigma);
    TEntfernungKurs Ergebnis;
    Ergebnis.Entfernung = s / 1000.0L / KilometerJeSeemeile;
    Ergebnis.Kurs = KursNormalisieren(
        BogenZuGrad(ArcTanVollkreis(U2.c * D.sinLambda, NordKomponente(Breite1, Breite2, U1, U2, D))));
    return Ergebnis;
}

// From one pole to the other every meridian is a shortest line, and sin
// sigma comes out 0 in every pass, as for coincident points. The line is
// taken down the meridian of the second longitude, as from a pole to any
// other point: sigma is pi and alpha 0, and the course counts from the
// meridian of the first longitude (pi - L from the north pole, L from the
// south pole).
TEntfernungKurs PolZuPol(long double sinU1, long double L) {
    const TReihe r = Reihe(1.0L);
    const TSinCos SinCosL = SinCos(L);
    TEntfernungKurs Ergebnis;
    Ergebnis.Entfernung = b * r.A * Pi / 1000.0L / KilometerJeSeemeile;
    Ergebnis.Kurs = KursNormalisieren(BogenZuGrad(ArcTanVollkreis(SinCosL.s, -sinU1 * SinCosL.c)));
    return Ergebnis;
}

TEntfernungKurs EntfernungKursGeographicLib(long double Breite1, long double Laenge1, long double Breite2,
                                            long double Laenge2) {
    double s12 = 0.0;
    double azi1 = 0.0;
    double azi2 = 0.0;
    WGS84Geodaete().Inverse(static_cast<double>(Breite1), static_cast<double>(Laenge1),
                            static_cast<double>(Breite2), static_cast<double>(Laenge2), s12, azi1, azi2);
    TEntfernungKurs Ergebnis;
    const long double s = s12;
    const long double Kurs = azi1;
    if (std::isfinite(s) && std::isfinite(Kurs)) {
        Ergebnis.Entfernung = s / 1000.0L / KilometerJeSeemeile;
        Ergebnis.Kurs = KursNormalisieren(Kurs);
    }
    return Ergebnis;
}

TPosition PositionGeographicLib(long double Breite1, long double Laenge1, long double Entfernung,
                                long double Kurs) {
    TPosition Ergebnis;
    const long double s = Entfernung * 1000.0L * KilometerJeSeemeile;
    if (!(fabsl(s) <= static_cast<long double>(std::numeric_limits<double>::max())))
        return Ergebnis; // beyond what GeographicLib's double can take
    double lat2 = 0.0;
    double lon2 = 0.0;
    WGS84Geodaete().Direct(static_cast<double>(Breite1), static_cast<double>(Laenge1),
                           static_cast<double>(Kurs), static_cast<double>(s), lat2, lon2);
    if (std::isfinite(lat2) && std::isfinite(lon2)) {
        Ergebnis.Breite = static_cast<long double>(lat2) + 0.0L;
        Ergebnis.Laenge = LaengeNormalisieren(lon2);
    }
    return Ergebnis;
}

} // namespace

long double ArcTanVollkreis(long double y, long double x) {
    long double Winkel = 0.0L;
    if (x < 0.0L)
        Winkel = atanl(y / x) + Pi;
    else if (x > 0.0L && y >= 0.0L)
        Winkel = atanl(y / x);
    else if (x > 0.0L && y < 0.0L)
        Winkel = atanl(y / x) + ZweiPi;
    else if (x == 0.0L && y > 0.0L)
        Winkel = Pi / 2.0L;
    else if (x == 0.0L && y < 0.0L)
        Winkel = 3.0L * Pi / 2.0L;
    // A direction a hair below the positive x axis can round up to a whole
    // turn; it is the same direction as 0. Infinite components give no
    // number and, like any other non-number, 0.
    if (!(Winkel < ZweiPi))
        Winkel = 0.0L;
    return Winkel + 0.0L; // no negative zero
}

namespace GeodaesieWGS84Detail {

TVincentyInvers VincentyInvers(long double Breite1, long double Laenge1, long double Breite2,
                               long double Laenge2, TAbkuerzung Abkuerzung) {
    TVincentyInvers Ausgabe;
    if (DerselbePunkt(Breite1, Laenge1, Breite2, Laenge2))
        return Ausgabe; // coincident: distance 0, course 0

    const TSinCos U1 = ReduzierteBreite(Breite1);
    const TSinCos U2 = ReduzierteBreite(Breite2);
    const long double L = GradZuBogen(Laenge2 - Laenge1);

    if (U1.c == 0.0L && U2.c == 0.0L) {
        Ausgabe.Ergebnis = PolZuPol(U1.s, L);
        Ausgabe.Durchlaeufe = 1;
        Ausgabe.Ausgang = TVincentyAusgang::Konvergiert;
        return Ausgabe;
    }

    TInversLinie Linie(U1, U2, L);
    TAnnaeherung Annaeherung = Annaehern(Linie, L, Abkuerzung);
    if (Annaeherung.Vorhergesagt && Annaeherung.Ausgang == TVincentyAusgang::Konvergiert &&
        !Springen(Linie, Annaeherung.lambda, Annaeherung.Vorschritt)) {
        // The jumps did not bring lambda to rest: the passes themselves decide.
        Annaeherung = Annaehern(Linie, L, TAbkuerzung::Zyklus);
    }
    Ausgabe.Durchlaeufe = Annaeherung.Durchlaeufe;
    Ausgabe.Ausgang = Annaeherung.Ausgang;
    if (Annaeherung.Ausgang != TVincentyAusgang::Konvergiert)
        return Ausgabe;

    Nachlaufen(Linie, Annaeherung.lambda, Annaeherung.Vorschritt);
    Extrapolieren(Linie, Annaeherung.lambda, Annaeherung.Vorschritt, 4);
    Ausgabe.Ergebnis = InversErgebnis(Linie.Letzter(), U1, U2, Breite1, Breite2);
    return Ausgabe;
}

TVincentyDirekt VincentyDirekt(long double Breite1, long double Laenge1, long double Entfernung,
                               long double Kurs) {
    TVincentyDirekt Ausgabe;

    const long double s = Entfernung * 1000.0L * KilometerJeSeemeile;
    const long double alpha1 = GradZuBogen(Kurs);
    const TSinCos SinCosAlpha1 = SinCos(alpha1);
    const long double sinAlpha1 = SinCosAlpha1.s;
    const long double cosAlpha1 = SinCosAlpha1.c;

    const long double tanU1 = (1.0L - f) * TangensBreite(Breite1);
    const long double cosU1 = 1.0L / sqrtl(tanU1 * tanU1 + 1.0L);
    const long double sinU1 = tanU1 * cosU1;

    // sigma1 enters only as 2 sigma1 + sigma; its sine and cosine come from
    // its tangent, tan U1 / cos alpha1, without the angle itself.
    const TSinCos ZweiSigma1 = DoppelterWinkel(tanU1, cosAlpha1);

    const long double sinAlpha = cosU1 * sinAlpha1;
    const long double cos2Alpha = 1.0L - sinAlpha * sinAlpha;

    const TReihe r = Reihe(cos2Alpha);

    long double sigma = s / (b * r.A);
    long double sigmaVorher = ZweiPi;
    // sin and cos of the sigma of the pass and of 2 sigma_m = 2 sigma1 + sigma.
    TSinCos Sigma{0.0L, 0.0L};
    TSinCos ZweiSigmaM{0.0L, 0.0L};

    // At least one pass: sin sigma, cos sigma and cos 2sigma_m come only from
    // a pass, and a distance of one full circuit puts the first sigma within
    // the test's reach of the start value 2 pi. The first pass takes the sine
    // and cosine of sigma from the library; each pass after it moves sigma by
    // less than a few thousandths of a radian, and turns the sines and
    // cosines of the last pass by that step instead.
    int Durchlaeufe = 0;
    do {
        if (Durchlaeufe == PositionMaxDurchlaeufe)
            return Ausgabe;
        const long double Schritt = sigma - sigmaVorher;
        if (Durchlaeufe > 0 && fabsl(Schritt) <= KleinerSchritt) {
            Sigma = Drehen(Sigma, Schritt);
            ZweiSigmaM = Drehen(ZweiSigmaM, Schritt);
        } else {
            Sigma = SinCos(sigma);
            ZweiSigmaM = Summe(ZweiSigma1, Sigma);
        }
        ++Durchlaeufe;
        const long double dSigma = DeltaSigma(r.B, Sigma.s, Sigma.c, ZweiSigmaM.c);
        sigmaVorher = sigma;
        sigma = s / (b * r.A) + dSigma;
    } while (fabsl(sigma - sigmaVorher) > 1e-12L);

    const long double sinSigma = Sigma.s;
    const long double cosSigma = Sigma.c;
    const long double cos2SigmaM = ZweiSigmaM.c;
    const long double t = sinU1 * sinSigma - cosU1 * cosSigma * cosAlpha1;
    const long double phi2 = ArcTanVollkreis(sinU1 * cosSigma + cosU1 * sinSigma * cosAlpha1,
                                             (1.0L - f) * sqrtl(sinAlpha * sinAlpha + t * t));
    const long double lambda =
        ArcTanVollkreis(sinSigma * sinAlpha1, cosU1 * cosSigma - sinU1 * sinSigma * cosAlpha1);
    const long double C = f / 16.0L * cos2Alpha * (4.0L + f * (4.0L - 3.0L * cos2Alpha));
    const long double L =
        lambda -
        (1.0L - C) * f * sinAlpha *
            (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (2.0L * cos2SigmaM * cos2SigmaM - 1.0L)));

    const long double Breite2 = WinkelNormalisieren(BogenZuGrad(phi2));
    const long double Laenge2 = WinkelNormalisieren(BogenZuGrad(GradZuBogen(Laenge1) + L));
    // A distance or angle near the largest long double overflows on the way
    // (the sigma test is then never even made); that is no answer either.
    if (!std::isfinite(Breite2) || !std::isfinite(Laenge2))
        return Ausgabe;
    Ausgabe.Ergebnis.Breite = Breite2;
    Ausgabe.Ergebnis.Laenge = Laenge2;
    Ausgabe.Konvergiert = true;
    return Ausgabe;
}

} // namespace GeodaesieWGS84Detail

TEntfernungKurs EntfernungKursWGS84(long double Breite1, long double Laenge1, long double Breite2,
                                    long double Laenge2) {
    if (!AlleEndlich(Breite1, Laenge1, Breite2, Laenge2))
        return TEntfernungKurs{};
    const TVincentyInvers Vincenty = VincentyInvers(Breite1, Laenge1, Breite2, Laenge2);
    if (Vincenty.Ausgang == TVincentyAusgang::NichtKonvergiert)
        return EntfernungKursGeographicLib(Breite1, Laenge1, Breite2, Laenge2);
    if (!std::isfinite(Vincenty.Ergebnis.Entfernung) || !std::isfinite(Vincenty.Ergebnis.Kurs))
        return EntfernungKursGeographicLib(Breite1, Laenge1, Breite2, Laenge2);
    return Vincenty.Ergebnis;
}

TPosition PositionWGS84(long double Breite1, long double Laenge1, long double Entfernung, long double Kurs) {
    if (!AlleEndlich(Breite1, Laenge1, Entfernung, Kurs))
        return TPosition{};
    if (!std::isfinite(Entfernung * 1000.0L * KilometerJeSeemeile))
        return TPosition{};
    const TVincentyDirekt Vincenty = VincentyDirekt(Breite1, Laenge1, Entfernung, Kurs);
    if (Vincenty.Konvergiert && std::isfinite(Vincenty.Ergebnis.Breite) &&
        std::isfinite(Vincenty.Ergebnis.Laenge))
        return Vincenty.Ergebnis;
    return PositionGeographicLib(Breite1, Laenge1, Entfernung, Kurs);
}
