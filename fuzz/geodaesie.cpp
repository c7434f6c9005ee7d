// The geodesics with any four angles and any distance (NaN, infinities,
// denormals, +-1e4932 included).
//
// Invariants, on the WGS84 ellipsoid and on the sphere:
//  - every result is finite; a course lies in [0, 360), a latitude in
//    [-90, 90], a longitude in (-180, 180], a distance in [0, half the
//    circumference] for positions within range;
//  - the distance from P1 to P2 is the distance from P2 to P1;
//  - for positions within range that are neither too close to a pole nor
//    nearly antipodal, the position reached from P1 with the course and
//    distance to P2 is P2 again (the direct problem undoes the inverse);
//  - the inverse iteration that tells its outcome from the steps of lambda
//    ends as the full hundred passes end: converged or not, and at the same
//    distance and course to 1e-12;
//  - GleitkommaRest and ArcTanVollkreis give finite results in their ranges.
#include "Fuzzdaten.h"

#include "calculation/Geodaesie.h"
#include "calculation/GeodaesieWGS84Detail.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Half the circumference: on the sphere 180 degrees of 60 NM; on WGS84 the
// meridian from pole to pole, 20,003,931.459 m, is the longest geodesic.
constexpr long double HalbKugel = 10800.0L;
constexpr long double HalbWGS84 = 20003931.4586254L / 1852.0L;

std::string Punkte(long double B1, long double L1, long double B2, long double L2) {
    return "(" + Zeigen(B1) + ", " + Zeigen(L1) + ") -> (" + Zeigen(B2) + ", " + Zeigen(L2) + ")";
}

void PositionImBereich(const TPosition& P, const std::string& Fall) {
    FUZZ_PRUEFEN(std::isfinite(P.Breite) && std::isfinite(P.Laenge), Fall + " gave a position that is not finite");
    FUZZ_PRUEFEN(P.Breite >= -90.0L && P.Breite <= 90.0L,
                 Fall + " gave the latitude " + Zeigen(P.Breite));
    FUZZ_PRUEFEN(P.Laenge > -180.0L && P.Laenge <= 180.0L,
                 Fall + " gave the longitude " + Zeigen(P.Laenge));
}

void ErgebnisImBereich(const TEntfernungKurs& E, const std::string& Fall) {
    FUZZ_PRUEFEN(std::isfinite(E.Entfernung) && std::isfinite(E.Kurs), Fall + " is not finite");
    FUZZ_PRUEFEN(E.Kurs >= 0.0L && E.Kurs < 360.0L, Fall + " gave the course " + Zeigen(E.Kurs));
    FUZZ_PRUEFEN(E.Entfernung >= 0.0L, Fall + " gave the distance " + Zeigen(E.Entfernung));
}

// The angle between two positions as seen from the earth's centre, in
// nautical miles on the sphere, computed independently (haversine).
long double Abstand(long double B1, long double L1, long double B2, long double L2) {
    const long double Grad = 3.14159265358979323846264338327950288L / 180.0L;
    const long double s1 = sinl((B2 - B1) * Grad / 2.0L);
    const long double s2 = sinl((L2 - L1) * Grad / 2.0L);
    const long double h = s1 * s1 + cosl(B1 * Grad) * cosl(B2 * Grad) * s2 * s2;
    return 2.0L * asinl(sqrtl(h < 1.0L ? h : 1.0L)) / Grad * 60.0L;
}

void Pruefen(long double B1, long double L1, long double B2, long double L2, long double Entfernung,
             long double Kurs) {
    const bool Erlaubt = std::isfinite(B1) && std::isfinite(L1) && std::isfinite(B2) && std::isfinite(L2) &&
                         fabsl(B1) <= 90.0L && fabsl(B2) <= 90.0L && fabsl(L1) <= 180.0L && fabsl(L2) <= 180.0L;
    const std::string Strecke = Punkte(B1, L1, B2, L2);

    // Inverse problem.
    const TEntfernungKurs W = EntfernungKursWGS84(B1, L1, B2, L2);
    ErgebnisImBereich(W, "EntfernungKursWGS84" + Strecke);
    TEntfernungKurs K;
    const bool KugelDefiniert = EntfernungKursKugel(B1, L1, B2, L2, K);
    if (KugelDefiniert) {
        ErgebnisImBereich(K, "EntfernungKursKugel" + Strecke);
    }
    if (Erlaubt) {
        FUZZ_PRUEFEN(W.Entfernung <= HalbWGS84 * (1.0L + 1e-12L),
                     "EntfernungKursWGS84" + Strecke + " = " + Zeigen(W.Entfernung) + " NM, beyond half the earth");
        using namespace GeodaesieWGS84Detail;
        const TVincentyInvers Gesagt = VincentyInvers(B1, L1, B2, L2);
        const TVincentyInvers Voll = VincentyInvers(B1, L1, B2, L2, TAbkuerzung::Keine);
        FUZZ_PRUEFEN(Gesagt.Ausgang == Voll.Ausgang,
                     "VincentyInvers" + Strecke + " told another outcome than the full passes give");
        const long double Kursabstand = fabsl(Gesagt.Ergebnis.Kurs - Voll.Ergebnis.Kurs);
        FUZZ_PRUEFEN(fabsl(Gesagt.Ergebnis.Entfernung - Voll.Ergebnis.Entfernung) <= 1e-12L &&
                         std::min(Kursabstand, 360.0L - Kursabstand) <= 1e-12L,
                     "VincentyInvers" + Strecke + " = " + Zeigen(Gesagt.Ergebnis.Entfernung) + " NM, " +
                         Zeigen(Gesagt.Ergebnis.Kurs) + " degrees, but the full passes give " +
                         Zeigen(Voll.Ergebnis.Entfernung) + " NM, " + Zeigen(Voll.Ergebnis.Kurs) +
                         " degrees");
        const TEntfernungKurs Zurueck = EntfernungKursWGS84(B2, L2, B1, L1);
        FUZZ_PRUEFEN(fabsl(Zurueck.Entfernung - W.Entfernung) <= 1e-6L,
                     "EntfernungKursWGS84" + Strecke + " = " + Zeigen(W.Entfernung) + " NM but back " +
                         Zeigen(Zurueck.Entfernung));
        if (KugelDefiniert) {
            FUZZ_PRUEFEN(K.Entfernung <= HalbKugel * (1.0L + 1e-15L),
                         "EntfernungKursKugel" + Strecke + " = " + Zeigen(K.Entfernung) + " NM");
            // Independent haversine; the cosine formula of the program loses
            // digits for short distances (a few metres), hence the bound.
            const long double Haversine = Abstand(B1, L1, B2, L2);
            FUZZ_PRUEFEN(fabsl(K.Entfernung - Haversine) <= 1e-4L,
                         "EntfernungKursKugel" + Strecke + " = " + Zeigen(K.Entfernung) + " NM, haversine " +
                             Zeigen(Haversine));
        }
    }

    // Direct problem with any course and distance.
    const TPosition PW = PositionWGS84(B1, L1, Entfernung, Kurs);
    PositionImBereich(PW, "PositionWGS84(" + Zeigen(B1) + ", " + Zeigen(L1) + ", " + Zeigen(Entfernung) + ", " +
                              Zeigen(Kurs) + ")");
    const TPosition PK = PositionKugel(B1, L1, Entfernung, Kurs);
    PositionImBereich(PK, "PositionKugel(" + Zeigen(B1) + ", " + Zeigen(L1) + ", " + Zeigen(Entfernung) + ", " +
                              Zeigen(Kurs) + ")");
    if (Erlaubt && fabsl(Entfernung) <= 1e6L && std::isfinite(Kurs) && fabsl(Kurs) <= 1e6L) {
        // On the sphere the track of length Entfernung ends Entfernung away
        // (modulo whole great circles).
        const long double Umlauf = fmodl(fabsl(Entfernung), 2.0L * HalbKugel);
        const long double Soll = Umlauf <= HalbKugel ? Umlauf : 2.0L * HalbKugel - Umlauf;
        const long double Ist = Abstand(B1, L1, PK.Breite, PK.Laenge);
        FUZZ_PRUEFEN(fabsl(Ist - Soll) <= 1e-4L, "PositionKugel(" + Zeigen(B1) + ", " + Zeigen(L1) + ", " +
                                                      Zeigen(Entfernung) + ", " + Zeigen(Kurs) + ") lies " +
                                                      Zeigen(Ist) + " NM away instead of " + Zeigen(Soll));
    }

    // The direct problem undoes the inverse one, away from the poles (where
    // the course is taken from the meridian of the start longitude) and from
    // nearly antipodal points (where a tiny change of the course moves the
    // end point far).
    if (Erlaubt && fabsl(B1) < 89.0L && fabsl(B2) < 89.0L) {
        if (KugelDefiniert && K.Entfernung < 10000.0L) {
            const TPosition Ziel = PositionKugel(B1, L1, K.Entfernung, K.Kurs);
            const long double Fehler = Abstand(Ziel.Breite, Ziel.Laenge, B2, L2);
            FUZZ_PRUEFEN(Fehler <= 1e-4L, "PositionKugel with the course and distance of EntfernungKursKugel" +
                                              Strecke + " ends " + Zeigen(Fehler) + " NM from P2");
        }
        if (W.Entfernung < 10000.0L) {
            const TPosition Ziel = PositionWGS84(B1, L1, W.Entfernung, W.Kurs);
            const long double Fehler = Abstand(Ziel.Breite, Ziel.Laenge, B2, L2);
            FUZZ_PRUEFEN(Fehler <= 1e-4L, "PositionWGS84 with the course and distance of EntfernungKursWGS84" +
                                              Strecke + " ends " + Zeigen(Fehler) + " NM from P2");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    TFuzzDaten Eingabe(Daten, Groesse);
    const long double B1 = Eingabe.Zahl();
    const long double L1 = Eingabe.Zahl();
    const long double B2 = Eingabe.Zahl();
    const long double L2 = Eingabe.Zahl();
    const long double Entfernung = Eingabe.Zahl();
    const long double Kurs = Eingabe.Zahl();
    Pruefen(B1, L1, B2, L2, Entfernung, Kurs);

    const long double Rest = GleitkommaRest(B1, L1);
    FUZZ_PRUEFEN(std::isfinite(Rest), "GleitkommaRest(" + Zeigen(B1) + ", " + Zeigen(L1) + ") = " + Zeigen(Rest));
    // The remainder is the formula y - x * trunc(y / x), exact only while
    // the quotient is small; there it lies within |x| (its sign may flip for
    // a quotient that rounds up to a whole number).
    if (std::isfinite(B1) && std::isfinite(L1) && L1 != 0 && fabsl(B1) <= 1048576.0L * fabsl(L1)) {
        FUZZ_PRUEFEN(fabsl(Rest) <= fabsl(L1) * (1.0L + 1e-12L),
                     "GleitkommaRest(" + Zeigen(B1) + ", " + Zeigen(L1) + ") = " + Zeigen(Rest));
    }
    const long double Richtung = ArcTanVollkreis(B2, L2);
    FUZZ_PRUEFEN(Richtung >= 0.0L && Richtung < 2.0L * 3.14159265358979323846264338327950288L,
                 "ArcTanVollkreis(" + Zeigen(B2) + ", " + Zeigen(L2) + ") = " + Zeigen(Richtung));
    return 0;
}
