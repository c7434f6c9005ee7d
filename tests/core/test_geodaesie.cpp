// Geodesics on WGS84 (Vincenty with GeographicLib where Vincenty fails) and on
// the sphere, and the quadrant arc tangent.

#include "calculation/Geodaesie.h"
#include "calculation/GeodaesieWGS84Detail.h"
#include "calculation/Koordinaten.h"
#include "calculation/Winkel.h"
#include "calculation/Zahlentexte.h"

#include "Extremwerte.h"

#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double Unendlich = std::numeric_limits<long double>::infinity();

const GeographicLib::Geodesic& Referenz() {
    static const GeographicLib::Geodesic g(static_cast<double>(GeodaesieWGS84Detail::a),
                                           static_cast<double>(GeodaesieWGS84Detail::f));
    return g;
}

// GeographicLib's distance in nautical miles and initial course in degrees
// from position 1 to position 2, taken as the doubles the library reads.
struct TReferenzLinie {
    double Seemeilen;
    double Kurs;
};

TReferenzLinie ReferenzInvers(long double Breite1, long double Laenge1, long double Breite2,
                              long double Laenge2) {
    double s12 = 0, azi1 = 0, azi2 = 0;
    Referenz().Inverse(static_cast<double>(Breite1), static_cast<double>(Laenge1),
                       static_cast<double>(Breite2), static_cast<double>(Laenge2), s12, azi1, azi2);
    return {s12 / 1852.0, azi1};
}

// Difference of two angles in degrees, taken the short way round.
long double WinkelAbstand(long double x, long double y) {
    long double d = fmodl(x - y, 360.0L);
    if (d > 180.0L)
        d -= 360.0L;
    if (d < -180.0L)
        d += 360.0L;
    return fabsl(d);
}

// ---------------------------------------------------------------- ArcTanVollkreis

struct ArcTanFall {
    long double y;
    long double x;
    long double Erwartet;
};

void PrintTo(const ArcTanFall& f, std::ostream* os) {
    *os << "y " << static_cast<double>(f.y) << ", x " << static_cast<double>(f.x);
}

class ArcTanVollkreisTest : public ::testing::TestWithParam<ArcTanFall> {};

TEST_P(ArcTanVollkreisTest, GibtRichtungImVollkreis) {
    const ArcTanFall& Fall = GetParam();
    const long double w = ArcTanVollkreis(Fall.y, Fall.x);
    EXPECT_NEAR(static_cast<double>(w), static_cast<double>(Fall.Erwartet), 1e-18);
    EXPECT_GE(w, 0.0L);
    EXPECT_LT(w, 2.0L * Pi);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ArcTanVollkreisTest,
                         ::testing::Values(ArcTanFall{1.0L, 1.0L, Pi / 4.0L},          // first quadrant
                                           ArcTanFall{0.0L, 1.0L, 0.0L},               // positive x axis
                                           ArcTanFall{1.0L, -1.0L, 3.0L * Pi / 4.0L},  // second quadrant
                                           ArcTanFall{-1.0L, -1.0L, 5.0L * Pi / 4.0L}, // third quadrant
                                           ArcTanFall{0.0L, -1.0L, Pi},                // negative x axis
                                           ArcTanFall{-1.0L, 1.0L, 7.0L * Pi / 4.0L},  // fourth quadrant
                                           ArcTanFall{2.0L, 0.0L, Pi / 2.0L},          // positive y axis
                                           ArcTanFall{-2.0L, 0.0L, 3.0L * Pi / 2.0L},  // negative y axis
                                           ArcTanFall{0.0L, 0.0L, 0.0L},               // origin
                                           ArcTanFall{NaN, 1.0L, 0.0L},                // not a number
                                           ArcTanFall{1.0L, NaN, 0.0L},                // not a number
                                           ArcTanFall{-1e-30L, 1.0L, 0.0L},          // rounds to a whole turn
                                           ArcTanFall{Unendlich, Unendlich, 0.0L})); // no number from inf/inf

// ---------------------------------------------------------------- WGS84 inverse

TEST(EntfernungKursWGS84, IdentischePositionenGebenNull) {
    for (const long double Breite : {0.0L, 47.5L, -89.9L, 90.0L}) {
        const TEntfernungKurs e = EntfernungKursWGS84(Breite, 11.25L, Breite, 11.25L);
        EXPECT_EQ(e.Entfernung, 0.0L) << Breite;
        EXPECT_EQ(e.Kurs, 0.0L) << Breite;
    }
}

// The same point written with different numbers is coincident as well: a
// pole whatever the longitudes, and longitudes a whole turn apart.
TEST(EntfernungKursWGS84, DerselbePunktAndersGeschriebenGibtNull) {
    struct Fall {
        long double Breite1, Laenge1, Breite2, Laenge2;
    };
    for (const Fall& p : {Fall{0, 180, 0, -180}, Fall{45, -180, 45, 180}, Fall{-33.5L, 180, -33.5L, -180},
                          Fall{90, 0, 90, 50}, Fall{90, -180, 90, 180}, Fall{-90, 0, -90, 120},
                          Fall{-90, 17.25L, -90, -3}, Fall{10, 0, 10, 360}}) {
        const TEntfernungKurs e = EntfernungKursWGS84(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
        EXPECT_EQ(e.Entfernung, 0.0L) << static_cast<double>(p.Breite1) << " " << static_cast<double>(p.Laenge1)
                                      << " " << static_cast<double>(p.Laenge2);
        EXPECT_EQ(e.Kurs, 0.0L) << static_cast<double>(p.Breite1) << " " << static_cast<double>(p.Laenge1)
                                << " " << static_cast<double>(p.Laenge2);
    }
    // A hair apart they are two points again, with the course between them.
    EXPECT_LT(WinkelAbstand(EntfernungKursWGS84(0, 180, 0, -179.9999L).Kurs, 90), 1e-9L);
    EXPECT_LT(WinkelAbstand(EntfernungKursWGS84(89.9999L, 0, 90, 50).Kurs, 0), 1e-9L);
}

TEST(EntfernungKursWGS84, EinGradAmAequator) {
    const TEntfernungKurs e = EntfernungKursWGS84(0, 0, 0, 1);
    const long double Erwartet = GeodaesieWGS84Detail::a * Pi / 180.0L / 1000.0L / 1.852L;
    EXPECT_NEAR(static_cast<double>(e.Entfernung), static_cast<double>(Erwartet), 1e-7);
    EXPECT_NEAR(static_cast<double>(e.Kurs), 90.0, 1e-12);
}

// Along the equator cos^2 alpha is 0, so A = 1 and B = 0, and lambda settles
// where lambda = L + f * lambda: the distance is b * L / (1 - f) in closed
// form (with b as stored 4e-10 NM short of a * L), to the tenth decimal the
// panel shows, as long as the equator is the shortest way (L below
// 180 (1 - f), some 179.4 degrees).
TEST(EntfernungKursWGS84, AequatorInGeschlossenerForm) {
    struct Fall {
        long double Laenge1, Laenge2, Kurs;
    };
    for (const Fall& p : {Fall{0, 1, 90}, Fall{0, 90, 90}, Fall{0, 179, 90}, Fall{10, -35, 270},
                          Fall{-170, 175, 270}, Fall{179.5L, -179.5L, 90}}) {
        const TEntfernungKurs e = EntfernungKursWGS84(0, p.Laenge1, 0, p.Laenge2);
        long double L = fabsl(p.Laenge2 - p.Laenge1);
        if (L > 180)
            L = 360 - L;
        const long double Erwartet =
            GeodaesieWGS84Detail::b * (L * Pi / 180) / (1 - GeodaesieWGS84Detail::f) / 1000 / 1.852L;
        EXPECT_NEAR(static_cast<double>(e.Entfernung), static_cast<double>(Erwartet), 1e-11)
            << static_cast<double>(p.Laenge1) << " " << static_cast<double>(p.Laenge2);
        EXPECT_EQ(e.Kurs, p.Kurs) << static_cast<double>(p.Laenge1) << " " << static_cast<double>(p.Laenge2);
    }
}

struct KursFall {
    long double Breite2;
    long double Laenge2;
    long double Kurs;
    long double EntfernungMin;
    long double EntfernungMax;
};

void PrintTo(const KursFall& f, std::ostream* os) {
    *os << "to " << static_cast<double>(f.Breite2) << " " << static_cast<double>(f.Laenge2);
}

class WGS84KursTest : public ::testing::TestWithParam<KursFall> {};

TEST_P(WGS84KursTest, KursUndEntfernungVomNullpunkt) {
    const KursFall& Fall = GetParam();
    const TEntfernungKurs e = EntfernungKursWGS84(0, 0, Fall.Breite2, Fall.Laenge2);
    EXPECT_NEAR(static_cast<double>(e.Kurs), static_cast<double>(Fall.Kurs), 1e-9);
    EXPECT_GE(e.Entfernung, Fall.EntfernungMin);
    EXPECT_LE(e.Entfernung, Fall.EntfernungMax);
    EXPECT_GE(e.Kurs, 0.0L);
    EXPECT_LT(e.Kurs, 360.0L);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WGS84KursTest,
                         ::testing::Values(KursFall{1, 0, 0, 59.70L, 59.71L},    // north, meridian degree
                                           KursFall{-1, 0, 180, 59.70L, 59.71L}, // south
                                           KursFall{0, -1, 270, 60.10L, 60.11L}, // west: 270, not -90
                                           KursFall{0, 1, 90, 60.10L, 60.11L})); // east

// 90 degrees in radians lies a hair beyond pi/2, where the tangent is a huge
// negative number; the poles must not swap.
TEST(EntfernungKursWGS84, PoleVertauschenSichNicht) {
    struct Fall {
        long double Breite1, Laenge1, Breite2, Laenge2;
    };
    for (const Fall& p : {Fall{90, 0, 10, 20}, Fall{-90, 0, 10, 20}, Fall{10, 20, 90, 0},
                          Fall{10, 20, -90, 0}, Fall{90, 0, -90, 0}, Fall{89.999999L, 0, -45, 100}}) {
        const TReferenzLinie Referenzlinie = ReferenzInvers(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
        const TEntfernungKurs e = EntfernungKursWGS84(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
        EXPECT_NEAR(static_cast<double>(e.Entfernung), Referenzlinie.Seemeilen, 1e-3 / 1852.0)
            << static_cast<double>(p.Breite1) << " -> " << static_cast<double>(p.Breite2);
    }
    // Towards a pole the course is due north or due south.
    EXPECT_NEAR(static_cast<double>(EntfernungKursWGS84(10, 20, 90, 0).Kurs), 0.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(EntfernungKursWGS84(10, 20, -90, 0).Kurs), 180.0, 1e-9);
    // Meridian distance from pole to pole, a little under 10800 miles.
    const TEntfernungKurs PolZuPol = EntfernungKursWGS84(90, 0, -90, 0);
    EXPECT_NEAR(static_cast<double>(PolZuPol.Entfernung), 20003931.4586 / 1852.0, 1e-3);
}

TEST(PositionWGS84, PoleVertauschenSichNicht) {
    // 600 NM from a pole along a meridian: a little over ten degrees of it
    // (80.05 degrees, as GeographicLib has it), on the side of the pole left.
    for (const long double Pol : {90.0L, -90.0L}) {
        const TPosition p = PositionWGS84(Pol, 0, 600, Pol > 0 ? 180 : 0);
        double lat2 = 0, lon2 = 0;
        Referenz().Direct(static_cast<double>(Pol), 0.0, Pol > 0 ? 180.0 : 0.0, 600 * 1852.0, lat2, lon2);
        EXPECT_NEAR(static_cast<double>(p.Breite), Pol > 0 ? 80.0 : -80.0, 0.1);
        EXPECT_NEAR(static_cast<double>(p.Breite), lat2, 1e-9) << static_cast<double>(Pol);
    }
    const TPosition ZumNordpol = PositionWGS84(80, 0, EntfernungKursWGS84(80, 0, 90, 0).Entfernung, 0);
    EXPECT_NEAR(static_cast<double>(ZumNordpol.Breite), 90.0, 1e-9);
}

TEST(EntfernungKursWGS84, KursNachNordwestenIstPositiv) {
    const TEntfernungKurs e = EntfernungKursWGS84(48, 11, 49, 9);
    EXPECT_GT(e.Kurs, 270.0L);
    EXPECT_LT(e.Kurs, 360.0L);
}

TEST(EntfernungKursWGS84, VincentyKonvergiertNichtFastAntipodal) {
    // Vincenty's iteration does not settle here; the plain solution knows it.
    const auto v = GeodaesieWGS84Detail::VincentyInvers(0, 0, 0.5L, 179.7L);
    EXPECT_EQ(v.Ausgang, GeodaesieWGS84Detail::TVincentyAusgang::NichtKonvergiert);
    EXPECT_EQ(v.Ergebnis.Entfernung, 0.0L);
}

// Nearly antipodal, the passes often come round to a lambda seen before; the
// iteration then stops at once instead of running on to the hundredth pass.
// The outcome must be the one of the full run, bit for bit: converged or not,
// and the same distance and course.
TEST(EntfernungKursWGS84, ZyklusEndetWieDerHundertsteDurchlauf) {
    std::mt19937 Zufall(20261213u);
    std::uniform_real_distribution<double> Breite(-60.0, 60.0);
    std::uniform_real_distribution<double> Laenge(-180.0, 180.0);
    std::uniform_real_distribution<double> Abweichung(-1.0, 1.0);
    int Frueher = 0;
    int NichtKonvergiert = 0;
    for (int i = 0; i < 20000; ++i) {
        const double b1 = Breite(Zufall), l1 = Laenge(Zufall);
        const double b2 = -b1 + Abweichung(Zufall);
        double l2 = l1 + 180.0 - std::fabs(Abweichung(Zufall));
        if (l2 > 180.0)
            l2 -= 360.0;
        const auto Mit =
            GeodaesieWGS84Detail::VincentyInvers(b1, l1, b2, l2, GeodaesieWGS84Detail::TAbkuerzung::Zyklus);
        const auto Ohne =
            GeodaesieWGS84Detail::VincentyInvers(b1, l1, b2, l2, GeodaesieWGS84Detail::TAbkuerzung::Keine);
        ASSERT_EQ(Mit.Ausgang, Ohne.Ausgang) << b1 << " " << l1 << " " << b2 << " " << l2;
        ASSERT_EQ(Mit.Ergebnis.Entfernung, Ohne.Ergebnis.Entfernung);
        ASSERT_EQ(Mit.Ergebnis.Kurs, Ohne.Ergebnis.Kurs);
        ASSERT_LE(Mit.Durchlaeufe, Ohne.Durchlaeufe);
        if (Ohne.Ausgang == GeodaesieWGS84Detail::TVincentyAusgang::NichtKonvergiert) {
            ++NichtKonvergiert;
            EXPECT_EQ(Ohne.Durchlaeufe, 100);
            Frueher += Mit.Durchlaeufe < 100;
        } else {
            EXPECT_EQ(Mit.Durchlaeufe, Ohne.Durchlaeufe);
            EXPECT_LT(Ohne.Durchlaeufe, 100);
        }
    }
    // A good share of the pairs that never settle is told early.
    EXPECT_GT(NichtKonvergiert, 1000);
    EXPECT_GT(Frueher, NichtKonvergiert / 4);
}

// Nearly antipodal, the steps of lambda soon shrink or grow by a steady
// ratio, and the iteration tells from them whether the test will be met
// within 99 passes, instead of making the passes. A line told to settle is
// brought to rest by extrapolation. One row per kind of line; the full run
// of the passes (TAbkuerzung::Keine) is what the told outcome must match.
struct VorhersageFall {
    long double Breite1, Laenge1, Breite2, Laenge2;
    GeodaesieWGS84Detail::TVincentyAusgang Ausgang; // of the full run
    int VolleDurchlaeufe;                           // of the full run
    int HoechstensDurchlaeufe;                      // with the outcome told
};

void PrintTo(const VorhersageFall& f, std::ostream* os) {
    *os << static_cast<double>(f.Breite1) << " " << static_cast<double>(f.Laenge1) << " to "
        << static_cast<double>(f.Breite2) << " " << static_cast<double>(f.Laenge2);
}

class WGS84VorhersageTest : public ::testing::TestWithParam<VorhersageFall> {};

TEST_P(WGS84VorhersageTest, SagtDenAusgangDerVollenDurchlaeufe) {
    using namespace GeodaesieWGS84Detail;
    const VorhersageFall& p = GetParam();
    const TVincentyInvers Voll =
        VincentyInvers(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2, TAbkuerzung::Keine);
    ASSERT_EQ(Voll.Ausgang, p.Ausgang);
    ASSERT_EQ(Voll.Durchlaeufe, p.VolleDurchlaeufe);

    const TVincentyInvers Gesagt = VincentyInvers(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
    EXPECT_EQ(Gesagt.Ausgang, p.Ausgang);
    EXPECT_LE(Gesagt.Durchlaeufe, p.HoechstensDurchlaeufe);
    const TEntfernungKurs e = EntfernungKursWGS84(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
    if (p.Ausgang == TVincentyAusgang::Konvergiert) {
        EXPECT_LT(fabsl(Gesagt.Ergebnis.Entfernung - Voll.Ergebnis.Entfernung), 1e-12L);
        EXPECT_LT(WinkelAbstand(Gesagt.Ergebnis.Kurs, Voll.Ergebnis.Kurs), 1e-12L);
        EXPECT_EQ(e.Entfernung, Gesagt.Ergebnis.Entfernung);
        EXPECT_EQ(e.Kurs, Gesagt.Ergebnis.Kurs);
    } else {
        EXPECT_EQ(Gesagt.Ergebnis.Entfernung, 0.0L); // and GeographicLib answers
        const TReferenzLinie Referenzlinie = ReferenzInvers(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
        EXPECT_NEAR(static_cast<double>(e.Entfernung), Referenzlinie.Seemeilen, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WGS84VorhersageTest,
    ::testing::Values(
        // steps shrink by about -0.76 a pass: told to settle long before the test
        VorhersageFall{17.24L, -131.67L, -17.89L, 48.01L, GeodaesieWGS84Detail::TVincentyAusgang::Konvergiert,
                       84, 20},
        // the test met at the 97th pass, the last that is told
        VorhersageFall{41.11L, -31.55L, -40.74L, 148.14L, GeodaesieWGS84Detail::TVincentyAusgang::Konvergiert,
                       97, 20},
        // at the 99th, too close to the limit to be told: the passes decide
        VorhersageFall{-1.91L, 49.12L, 1.40L, -131.45L, GeodaesieWGS84Detail::TVincentyAusgang::Konvergiert,
                       99, 99},
        // would meet the test after the hundredth: the passes decide as well
        VorhersageFall{9.60L, 176.17L, -8.96L, -4.21L,
                       GeodaesieWGS84Detail::TVincentyAusgang::NichtKonvergiert, 100, 100},
        // steps shrink by -0.87 a pass, far too slowly for 99 passes
        VorhersageFall{-19.02L, 39.13L, 18.41L, -140.99L,
                       GeodaesieWGS84Detail::TVincentyAusgang::NichtKonvergiert, 100, 6},
        // steps grow until lambda swings between two values for good
        VorhersageFall{41.21L, 41.80L, -41.08L, -138.57L,
                       GeodaesieWGS84Detail::TVincentyAusgang::NichtKonvergiert, 100, 6},
        VorhersageFall{52.16L, -68.05L, -52.21L, 111.89L,
                       GeodaesieWGS84Detail::TVincentyAusgang::NichtKonvergiert, 100, 6}));

// Nearly antipodal lines that settle within 99 passes, but slowly: each pass
// turns the step of lambda round and takes only 20 to 45 per cent off it.
// Distance and course must be those of the point the passes settle on, as
// far as extended precision reaches; six passes beyond the test had left
// them up to 7e-10 NM and 1.4e-9 degrees away, in the tenth decimal shown.
// The expected values come from the same passes run to 1e-40 in 50-digit
// arithmetic (mpmath), 143 to 434 of them.
struct LangsamFall {
    long double Breite1, Laenge1, Breite2, Laenge2;
    const char* Entfernung; // nautical miles
    const char* Kurs;       // degrees
};

void PrintTo(const LangsamFall& p, std::ostream* os) {
    *os << static_cast<double>(p.Breite1) << " " << static_cast<double>(p.Laenge1) << " to "
        << static_cast<double>(p.Breite2) << " " << static_cast<double>(p.Laenge2);
}

class WGS84LangsamTest : public ::testing::TestWithParam<LangsamFall> {};

TEST_P(WGS84LangsamTest, GibtDenPunktAufDemDieDurchlaeufeRuhen) {
    const LangsamFall& p = GetParam();
    const auto v = GeodaesieWGS84Detail::VincentyInvers(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2,
                                                        GeodaesieWGS84Detail::TAbkuerzung::Zyklus);
    ASSERT_EQ(v.Ausgang, GeodaesieWGS84Detail::TVincentyAusgang::Konvergiert);
    EXPECT_GT(v.Durchlaeufe, 30); // slow indeed
    const TEntfernungKurs e = EntfernungKursWGS84(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
    EXPECT_NEAR(static_cast<double>(e.Entfernung - std::stold(p.Entfernung)), 0.0, 5e-12);
    EXPECT_NEAR(static_cast<double>(e.Kurs - std::stold(p.Kurs)), 0.0, 5e-12);
    // and so the ten decimals the course and distance fields show
    const auto Gezeigt = [](long double x) { return ZahlMuster(NachkommaFormat(10), ZahlRunden(x, -10)); };
    EXPECT_EQ(Gezeigt(e.Entfernung), Gezeigt(std::stold(p.Entfernung)));
    EXPECT_EQ(Gezeigt(e.Kurs), Gezeigt(std::stold(p.Kurs)));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WGS84LangsamTest,
    ::testing::Values(
        LangsamFall{52, 62, -52.01L, -118.41L, "10792.852754503154186", "106.79678143340089291"},
        LangsamFall{-25, 118, 24.99L, -62.58L, "10784.473451494871088", "103.11070448437453803"},
        LangsamFall{9, 92, -9.04L, -88.65L, "10779.788107773133157", "112.25562573721280172"},
        LangsamFall{55, 60, -55.24L, -120.01L, "10786.829971925390426", "179.2526762063441745"},
        LangsamFall{1, -173, -0.27L, 6.99L, "10757.671671782772857", "0.43143793428688011983"}, // 99 passes
        LangsamFall{-55, -84, 55.31L, 95.99L, "10782.622400562668858", "0.64366872249578594134"},
        LangsamFall{7, -139, -6.99L, 40.37L, "10781.458463367609437", "77.509495075082510424"}));

// Nearly antipodal points whose longitudes lie 180 degrees apart (or that
// plus whole turns), as typed: the line runs along the meridian over the
// pole on the side where the latitudes miss their opposites, due north or
// due south. Lambda starts within a few 1e-19 of that meridian and meets the
// test at the first pass, but every pass after it moves lambda away, by up
// to a hundred times the step before; the course must still be the
// meridian's to the tenth decimal (10 N 20 E to 10.0001 S 160 W had shown
// 180.0000000095).
struct MeridianFall {
    long double Breite1, Laenge1, Breite2, Laenge2;
};

void PrintTo(const MeridianFall& p, std::ostream* os) {
    *os << static_cast<double>(p.Breite1) << " " << static_cast<double>(p.Laenge1) << " to "
        << static_cast<double>(p.Breite2) << " " << static_cast<double>(p.Laenge2);
}

class WGS84MeridianUeberDenPolTest : public ::testing::TestWithParam<MeridianFall> {};

TEST_P(WGS84MeridianUeberDenPolTest, KursDesMeridians) {
    const MeridianFall& p = GetParam();
    const auto v = GeodaesieWGS84Detail::VincentyInvers(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
    ASSERT_EQ(v.Ausgang, GeodaesieWGS84Detail::TVincentyAusgang::Konvergiert);
    const long double Meridian = p.Breite1 + p.Breite2 > 0 ? 0.0L : 180.0L;
    const TEntfernungKurs e = EntfernungKursWGS84(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
    EXPECT_LT(WinkelAbstand(e.Kurs, Meridian), 5e-12L) << static_cast<double>(e.Kurs);
    // A course a hair west of north is 0, not 360.
    EXPECT_GE(e.Kurs, 0.0L);
    EXPECT_LT(e.Kurs, 360.0L);
    // The distance stays within the method's accuracy of GeographicLib's.
    const TReferenzLinie Referenzlinie = ReferenzInvers(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
    EXPECT_NEAR(static_cast<double>(e.Entfernung), Referenzlinie.Seemeilen, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WGS84MeridianUeberDenPolTest,
                         ::testing::Values(MeridianFall{10, 20, -10.0001L, -160},
                                           MeridianFall{0, 20, 0.001L, 200}, // over the north pole
                                           MeridianFall{3.77L, 10, -3.771L, -170},
                                           MeridianFall{-0.0000125L, 68.97L, 0.0013L, 968.97L},
                                           MeridianFall{40, -75, -40.0002L, 105},
                                           MeridianFall{19, -180, -9, 0}, MeridianFall{-17, -57, 23, 123}));

// From a pole the course counts from the meridian of the first longitude:
// from the north pole the line runs down longitude lon1 + 180 - course, from
// the south pole up lon1 + course; towards a pole it is due north or south.
// The cosine of 90 degrees taken in radians is some 1e-20, not 0, and had
// turned the course from a pole to a point within 1e-8 degrees of the far
// pole by up to 0.08 degrees (109.92 for 110), and the course from pole to
// pole into noise (325 for 110).
struct PolKursFall {
    long double Breite1, Laenge1, Breite2, Laenge2;
    long double Kurs;
};

void PrintTo(const PolKursFall& p, std::ostream* os) {
    *os << std::setprecision(20) << static_cast<double>(p.Breite1) << " " << static_cast<double>(p.Laenge1)
        << " to " << static_cast<double>(p.Breite2) << " " << static_cast<double>(p.Laenge2);
}

class WGS84PolKursTest : public ::testing::TestWithParam<PolKursFall> {};

TEST_P(WGS84PolKursTest, KursVomMeridianDerStartlaenge) {
    const PolKursFall& p = GetParam();
    const TEntfernungKurs e = EntfernungKursWGS84(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
    EXPECT_LT(WinkelAbstand(e.Kurs, p.Kurs), 5e-12L) << static_cast<double>(e.Kurs);
    EXPECT_GE(e.Kurs, 0.0L);
    EXPECT_LT(e.Kurs, 360.0L);
    // The distance along the meridian, within the method's accuracy of
    // GeographicLib's (which takes its latitudes as doubles: the cases keep
    // to latitudes a double holds).
    const TReferenzLinie Referenzlinie = ReferenzInvers(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
    EXPECT_NEAR(static_cast<double>(e.Entfernung), Referenzlinie.Seemeilen, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WGS84PolKursTest,
    ::testing::Values(
        PolKursFall{90, 30, -89.999999999999L, 100, 110}, PolKursFall{90, 0, -89.9999999999L, 10, 170},
        PolKursFall{90, 0, -89.99999999L, 170, 10}, PolKursFall{90, 0, -89.99999999L, -100, 280},
        PolKursFall{-90, 0, 89.999999999999L, 10, 10}, PolKursFall{-90, 40, 89.9999999L, -100, 220},
        PolKursFall{90, 30, -90, 100, 110}, // pole to pole
        PolKursFall{-90, 0, 90, -100, 260}, PolKursFall{90, 0, -90, 0, 180},
        PolKursFall{89.999999999999L, 0, -90, 10, 180}, // to a pole: due south
        PolKursFall{-89.99999999L, 0, 90, -100, 0}, PolKursFall{90, 0, -45, 100, 80}));

struct AntipodalFall {
    long double Breite1, Laenge1, Breite2, Laenge2;
};

void PrintTo(const AntipodalFall& f, std::ostream* os) {
    *os << static_cast<double>(f.Breite1) << " " << static_cast<double>(f.Laenge1) << " to "
        << static_cast<double>(f.Breite2) << " " << static_cast<double>(f.Laenge2);
}

class WGS84FastAntipodalTest : public ::testing::TestWithParam<AntipodalFall> {};

TEST_P(WGS84FastAntipodalTest, GibtDieLoesungVonGeographicLib) {
    const AntipodalFall& p = GetParam();
    const auto v = GeodaesieWGS84Detail::VincentyInvers(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
    ASSERT_EQ(v.Ausgang, GeodaesieWGS84Detail::TVincentyAusgang::NichtKonvergiert);

    const TEntfernungKurs e = EntfernungKursWGS84(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
    const TReferenzLinie Referenzlinie = ReferenzInvers(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2);
    EXPECT_GT(e.Entfernung, 10000.0L);
    EXPECT_NEAR(static_cast<double>(e.Entfernung), Referenzlinie.Seemeilen, 1e-9);
    EXPECT_NEAR(static_cast<double>(WinkelAbstand(e.Kurs, Referenzlinie.Kurs)), 0.0, 1e-9);
    EXPECT_GE(e.Kurs, 0.0L);
    EXPECT_LT(e.Kurs, 360.0L);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WGS84FastAntipodalTest,
                         ::testing::Values(AntipodalFall{0, 0, 0.5L, 179.7L},
                                           AntipodalFall{0, 0, -0.5L, -179.7L}, // course into the west
                                           AntipodalFall{0, 0, 0, 179.9L},      // along the equator
                                           AntipodalFall{10, 20, -10.1L, -160.2L}));

TEST(EntfernungKursWGS84, NichtEndlicheEingabenGebenNullSofort) {
    const long double Werte[] = {NaN, Unendlich, -Unendlich};
    for (const long double w : Werte) {
        for (int Stelle = 0; Stelle < 4; ++Stelle) {
            long double p[4] = {10, 20, 30, 40};
            p[Stelle] = w;
            const TEntfernungKurs e = EntfernungKursWGS84(p[0], p[1], p[2], p[3]);
            EXPECT_EQ(e.Entfernung, 0.0L);
            EXPECT_EQ(e.Kurs, 0.0L);
        }
    }
}

// Vincenty against GeographicLib on seeded random pairs, and the direct
// problem undoing the inverse one.
TEST(EntfernungKursWGS84, ZufallspaareStimmenMitGeographicLibUeberein) {
    std::mt19937 Zufall(20240611u);
    std::uniform_real_distribution<double> Breite(-90.0, 90.0);
    std::uniform_real_distribution<double> Laenge(-180.0, 180.0);
    int Konvergiert = 0;
    int Rueckfall = 0;
    long double MaxStrecke = 0, MaxKurs = 0, MaxPosition = 0;
    for (int i = 0; i < 4000; ++i) {
        const double b1 = Breite(Zufall), l1 = Laenge(Zufall);
        double b2 = Breite(Zufall), l2 = Laenge(Zufall);
        if (i % 8 == 0) { // a share of nearly antipodal pairs
            b2 = std::clamp(-b1 + (Breite(Zufall) / 90.0), -90.0, 90.0);
            l2 = l1 + 180.0 + (Laenge(Zufall) / 180.0);
            if (l2 > 180.0)
                l2 -= 360.0;
        }
        double s12 = 0, azi1 = 0, azi2 = 0;
        Referenz().Inverse(b1, l1, b2, l2, s12, azi1, azi2);
        const auto v = GeodaesieWGS84Detail::VincentyInvers(b1, l1, b2, l2);
        const TEntfernungKurs e = EntfernungKursWGS84(b1, l1, b2, l2);
        ASSERT_TRUE(std::isfinite(e.Entfernung) && std::isfinite(e.Kurs))
            << b1 << " " << l1 << " " << b2 << " " << l2;
        ASSERT_GE(e.Kurs, 0.0L);
        ASSERT_LT(e.Kurs, 360.0L);
        if (v.Ausgang == GeodaesieWGS84Detail::TVincentyAusgang::Konvergiert) {
            ++Konvergiert;
            EXPECT_EQ(e.Entfernung, v.Ergebnis.Entfernung);
            EXPECT_EQ(e.Kurs, v.Ergebnis.Kurs);
            const long double Strecke = fabsl(e.Entfernung * 1852.0L - s12);
            const long double Kurs = WinkelAbstand(e.Kurs, azi1);
            MaxStrecke = std::max(MaxStrecke, Strecke);
            MaxKurs = std::max(MaxKurs, Kurs);
            EXPECT_LT(Strecke, 1e-3L) << b1 << " " << l1 << " " << b2 << " " << l2;
            EXPECT_LT(Kurs, 1e-6L) << b1 << " " << l1 << " " << b2 << " " << l2;
        } else {
            ASSERT_EQ(v.Ausgang, GeodaesieWGS84Detail::TVincentyAusgang::NichtKonvergiert);
            ++Rueckfall;
            EXPECT_NEAR(static_cast<double>(e.Entfernung), s12 / 1852.0, 1e-9);
            EXPECT_LT(WinkelAbstand(e.Kurs, azi1), 1e-9L);
        }

        // The direct problem brings the course and distance back to position 2.
        const TPosition p = PositionWGS84(b1, l1, e.Entfernung, e.Kurs);
        const long double Fehler =
            std::max(fabsl(p.Breite - b2), WinkelAbstand(p.Laenge, l2) * cosl(b2 * Pi / 180.0L)) * 3600.0L;
        MaxPosition = std::max(MaxPosition, Fehler);
        EXPECT_LT(Fehler, 1e-3L) << b1 << " " << l1 << " " << b2 << " " << l2;
        EXPECT_GT(p.Laenge, -180.0L);
        EXPECT_LE(p.Laenge, 180.0L);
    }
    EXPECT_GT(Konvergiert, 3000);
    EXPECT_GT(Rueckfall, 0);
    RecordProperty("MaxStreckeMeter", std::to_string(static_cast<double>(MaxStrecke)));
    RecordProperty("MaxKursGrad", std::to_string(static_cast<double>(MaxKurs)));
    RecordProperty("MaxPositionBogensekunden", std::to_string(static_cast<double>(MaxPosition)));
}

// Lines of a few metres to a few dozen: sigma is some millionths of a
// radian, and a lambda the iteration leaves a hair short turns the course by
// far more than on a long line. The course and distance still agree with
// GeographicLib as on long routes.
struct KurzeStrecke {
    const char* Name;
    long double Breite1, Laenge1, Breite2, Laenge2;
};

long double Sekunden(int Grad, int Minuten, long double Sek) {
    return (Grad + Minuten / 60.0L) + Sek / 3600.0L;
}

TEST(EntfernungKursWGS84, KurzeStreckenWieGeographicLib) {
    const KurzeStrecke Faelle[] = {
        {"a second north-east at 50 N", Sekunden(50, 2, 0), Sekunden(8, 34, 14), Sekunden(50, 2, 1),
         Sekunden(8, 34, 15)},
        {"across the equator", -Sekunden(0, 0, 1), 10, Sekunden(0, 0, 1), Sekunden(10, 0, 1)},
        {"across 180 degrees", 10, Sekunden(179, 59, 59), Sekunden(10, 0, 1), -Sekunden(179, 59, 59)},
        {"south-west at 34 S", -Sekunden(33, 56, 46), Sekunden(151, 10, 38), -Sekunden(33, 56, 47),
         Sekunden(151, 10, 37)},
        {"a ten-thousandth of a second west", Sekunden(40, 38, 23.28L), -Sekunden(73, 46, 44.04L),
         Sekunden(40, 38, 23.28L), -Sekunden(73, 46, 44.0401L)},
    };
    for (const KurzeStrecke& f : Faelle) {
        const TEntfernungKurs e = EntfernungKursWGS84(f.Breite1, f.Laenge1, f.Breite2, f.Laenge2);
        const TReferenzLinie Referenzlinie = ReferenzInvers(f.Breite1, f.Laenge1, f.Breite2, f.Laenge2);
        EXPECT_LT(WinkelAbstand(e.Kurs, Referenzlinie.Kurs), 1e-8L) << f.Name;
        EXPECT_NEAR(static_cast<double>(e.Entfernung), Referenzlinie.Seemeilen, 1e-11) << f.Name;
    }
}

// Hops of a few millimetres to a few centimetres, the positions as the
// fields read them (four decimals of the second): the course is the one
// Vincenty's formulas give for them, worked out in 50-digit arithmetic, to
// far better than the tenth decimal shown. The north component of the
// course had cancelled to the rounding of its products and turned such
// courses by up to 1.4e-9 degrees.
struct ZentimeterSprung {
    const char* Name;
    long double Breite1, Laenge1, Breite2, Laenge2;
    long double Kurs; // degrees, 50-digit reference rounded to 20 digits
};

TEST(EntfernungKursWGS84, ZentimeterSpruengeMitDemKursDerFormeln) {
    const ZentimeterSprung Faelle[] = {
        {"1.4 mm west at 77 N", Sekunden(76, 48, 20.7377L), -Sekunden(60, 41, 48.5829L),
         Sekunden(76, 48, 20.7377L), -Sekunden(60, 41, 48.5831L), 270.00000002704449600L},
        {"5 mm east at 36 S", -Sekunden(36, 18, 13.5639L), Sekunden(5, 47, 25.0185L),
         -Sekunden(36, 18, 13.5639L), Sekunden(5, 47, 25.0187L), 90.000000016446282641L},
        {"4 cm north-east at 55 S", -Sekunden(55, 11, 25.9392L), Sekunden(150, 52, 20.6006L),
         -Sekunden(55, 11, 25.9387L), Sekunden(150, 52, 20.6028L), 68.334128773954145910L},
        {"4 cm south-west at 51 N", Sekunden(50, 32, 26.1998L), Sekunden(142, 8, 7.6666L),
         Sekunden(50, 32, 26.1989L), Sekunden(142, 8, 7.6651L), 226.72498688295388674L},
        {"1.5 cm south-east at 23 N", Sekunden(23, 2, 18.6931L), Sekunden(9, 15, 33.8603L),
         Sekunden(23, 2, 18.6927L), Sekunden(9, 15, 33.8608L), 130.84024046144099706L},
        {"2 cm due east at 71 S", -Sekunden(71, 36, 4.8288L), -Sekunden(17, 7, 15.6654L),
         -Sekunden(71, 36, 4.8288L), -Sekunden(17, 7, 15.6637L), 90.000000224041914111L},
    };
    for (const ZentimeterSprung& f : Faelle) {
        const TEntfernungKurs e = EntfernungKursWGS84(f.Breite1, f.Laenge1, f.Breite2, f.Laenge2);
        EXPECT_LT(WinkelAbstand(e.Kurs, f.Kurs), 1e-12L) << f.Name << ": " << static_cast<double>(e.Kurs);
    }
}

// Vincenty's steps as designed, each in extended precision with the library's
// plain sine, cosine, tangent and arc tangent, and the ellipsoid as stored:
// a = 6378137 m, b = 6356752.3142 m, f = 0.00335281066474748072, a nautical
// mile of 1.852 km. GeographicLib agrees with Vincenty to a millimetre or so;
// the panels show ten decimals of a nautical mile, a fifth of a micrometre,
// and a rounded b or a regrouped term moves those digits.
namespace Vincenty {

constexpr long double a = 6378137.0L;
constexpr long double b = 6356752.3142L;
constexpr long double f = 0.00335281066474748072L;
constexpr long double pi = 3.1415926535897932385L;

long double Vollkreis(long double y, long double x) {
    if (x < 0)
        return atanl(y / x) + pi;
    if (x > 0 && y >= 0)
        return atanl(y / x);
    if (x > 0 && y < 0)
        return atanl(y / x) + 2 * pi;
    if (x == 0 && y > 0)
        return pi / 2;
    if (x == 0 && y < 0)
        return 3 * pi / 2;
    return 0;
}

long double DeltaSigma(long double B, long double sinSigma, long double cosSigma, long double cos2SigmaM) {
    return B * sinSigma *
           (cos2SigmaM + B / 4 *
                             (cosSigma * (2 * cos2SigmaM * cos2SigmaM - 1) -
                              B / 6 * cos2SigmaM * (4 * sinSigma * sinSigma - 3) * (4 * cos2SigmaM * cos2SigmaM - 3)));
}

struct Invers {
    long double Entfernung = 0;
    long double Kurs = 0;
    int Durchlaeufe = 0;
};

Invers Inverse(long double Breite1, long double Laenge1, long double Breite2, long double Laenge2) {
    Invers Ergebnis;
    const long double U1 = atanl((1 - f) * tanl(Breite1 * pi / 180));
    const long double U2 = atanl((1 - f) * tanl(Breite2 * pi / 180));
    const long double sinU1 = sinl(U1), cosU1 = cosl(U1), sinU2 = sinl(U2), cosU2 = cosl(U2);
    const long double L = (Laenge2 - Laenge1) * pi / 180;
    long double lambda = L;
    long double sinLambda = 0, cosLambda = 0, sinSigma = 0, cosSigma = 0, sigma = 0, cos2Alpha = 0, cos2SigmaM = 0;
    const auto Durchlauf = [&](long double Lambda) {
        sinLambda = sinl(Lambda);
        cosLambda = cosl(Lambda);
        sinSigma = sqrtl((cosU2 * sinLambda) * (cosU2 * sinLambda) +
                         (cosU1 * sinU2 - sinU1 * cosU2 * cosLambda) * (cosU1 * sinU2 - sinU1 * cosU2 * cosLambda));
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = Vollkreis(sinSigma, cosSigma);
        const long double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cos2Alpha = 1 - sinAlpha * sinAlpha;
        cos2SigmaM = cos2Alpha != 0 ? cosSigma - 2 * sinU1 * sinU2 / cos2Alpha : 0;
        const long double C = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
        return L +
               (1 - C) * f * sinAlpha *
                   (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (2 * cos2SigmaM * cos2SigmaM - 1)));
    };
    long double lambdaNeu = 0;
    for (;;) {
        lambdaNeu = Durchlauf(lambda);
        ++Ergebnis.Durchlaeufe;
        if (fabsl(lambdaNeu - lambda) < 1e-12L || Ergebnis.Durchlaeufe == 100)
            break;
        lambda = lambdaNeu;
    }
    // Past the test the passes go on while lambda still settles (its step
    // shrinks), however many that takes, until the step is below 1e-15 of
    // sin sigma.
    if (Ergebnis.Durchlaeufe < 100) {
        for (;;) {
            const long double Schritt = fabsl(lambdaNeu - lambda);
            if (Schritt == 0 || Schritt <= 1e-15L * sinSigma)
                break;
            const long double Weiter = lambdaNeu;
            const long double Danach = Durchlauf(Weiter);
            if (!(fabsl(Danach - Weiter) < Schritt)) {
                lambdaNeu = Durchlauf(lambda); // the pass before stands
                break;
            }
            lambda = Weiter;
            lambdaNeu = Danach;
        }
    }
    const long double u2 = cos2Alpha * (a * a - b * b) / (b * b);
    const long double A = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)));
    const long double B = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)));
    const long double s = b * A * (sigma - DeltaSigma(B, sinSigma, cosSigma, cos2SigmaM));
    Ergebnis.Entfernung = s / 1000 / 1.852L;
    Ergebnis.Kurs = Vollkreis(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda) * 180 / pi;
    return Ergebnis;
}

long double InBereich(long double Winkel) {
    if (Winkel > 360)
        Winkel -= 360;
    else if (Winkel < -360)
        Winkel += 360;
    if (Winkel > 180)
        Winkel -= 360;
    else if (Winkel < -180)
        Winkel += 360;
    return Winkel;
}

TPosition Direkt(long double Breite1, long double Laenge1, long double Entfernung, long double Kurs) {
    const long double s = Entfernung * 1000 * 1.852L;
    const long double alpha1 = Kurs * pi / 180;
    const long double sinAlpha1 = sinl(alpha1), cosAlpha1 = cosl(alpha1);
    const long double tanU1 = (1 - f) * tanl(Breite1 * pi / 180);
    const long double cosU1 = 1 / sqrtl(tanU1 * tanU1 + 1);
    const long double sinU1 = tanU1 * cosU1;
    const long double sigma1 = Vollkreis(tanU1, cosAlpha1);
    const long double sinAlpha = cosU1 * sinAlpha1;
    const long double cos2Alpha = 1 - sinAlpha * sinAlpha;
    const long double u2 = cos2Alpha * (a * a - b * b) / (b * b);
    const long double A = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)));
    const long double B = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)));
    long double sigma = s / (b * A), sigmaVorher = 2 * pi, sinSigma = 0, cosSigma = 0, cos2SigmaM = 0;
    while (fabsl(sigma - sigmaVorher) > 1e-12L) {
        cos2SigmaM = cosl(2 * sigma1 + sigma);
        sinSigma = sinl(sigma);
        cosSigma = cosl(sigma);
        const long double dSigma = DeltaSigma(B, sinSigma, cosSigma, cos2SigmaM);
        sigmaVorher = sigma;
        sigma = s / (b * A) + dSigma;
    }
    const long double t = sinU1 * sinSigma - cosU1 * cosSigma * cosAlpha1;
    const long double phi2 =
        Vollkreis(sinU1 * cosSigma + cosU1 * sinSigma * cosAlpha1, (1 - f) * sqrtl(sinAlpha * sinAlpha + t * t));
    const long double lambda = Vollkreis(sinSigma * sinAlpha1, cosU1 * cosSigma - sinU1 * sinSigma * cosAlpha1);
    const long double C = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
    const long double L =
        lambda - (1 - C) * f * sinAlpha *
                     (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (2 * cos2SigmaM * cos2SigmaM - 1)));
    TPosition Ergebnis;
    Ergebnis.Breite = InBereich(phi2 * 180 / pi);
    Ergebnis.Laenge = InBereich((Laenge1 * pi / 180 + L) * 180 / pi);
    return Ergebnis;
}

} // namespace Vincenty

namespace {

// Seeded random positions, courses and distances for the comparisons with
// the model: latitudes short of the poles, longitudes all round.
class Zufallswerte {
  public:
    explicit Zufallswerte(unsigned Saat) : Zufall(Saat) {}
    long double Breite() { return Gleichmaessig(-89.9, 89.9); }
    long double Laenge() { return Gleichmaessig(-180.0, 180.0); }
    long double Kurs() { return Gleichmaessig(0.0, 360.0); }
    long double Gleichmaessig(double Von, double Bis) { return std::uniform_real_distribution<double>(Von, Bis)(Zufall); }

  private:
    std::mt19937 Zufall;
};

} // namespace

TEST(EntfernungKursWGS84, SchritteUndKonstantenWieEntworfen) {
    Zufallswerte Zufall(20261213u);
    int Verglichen = 0;
    for (int i = 0; i < 5000; ++i) {
        const long double b1 = Zufall.Breite(), l1 = Zufall.Laenge(), b2 = Zufall.Breite(), l2 = Zufall.Laenge();
        const Vincenty::Invers Modell = Vincenty::Inverse(b1, l1, b2, l2);
        if (Modell.Durchlaeufe >= 100)
            continue; // not settled: GeographicLib answers (tested above)
        ++Verglichen;
        const TEntfernungKurs e = EntfernungKursWGS84(b1, l1, b2, l2);
        EXPECT_LT(fabsl(e.Entfernung - Modell.Entfernung), 1e-12L)
            << static_cast<double>(b1) << " " << static_cast<double>(l1) << " " << static_cast<double>(b2)
            << " " << static_cast<double>(l2);
        EXPECT_LT(WinkelAbstand(e.Kurs, Modell.Kurs), 1e-12L)
            << static_cast<double>(b1) << " " << static_cast<double>(l1) << " " << static_cast<double>(b2) << " "
            << static_cast<double>(l2);
    }
    EXPECT_GT(Verglichen, 4900);
}

// Only the first lambda pass of the inverse solution asks the library for
// the sine and cosine of lambda and the arc tangent of sigma; the later
// passes turn the first pass's sines by lambda - L and find sigma from the
// first pass's sigma. On ordinary, short and nearly antipodal lines the
// passes keep the model's count, which asks the library in every pass, and
// the results agree with it to 1e-13 NM and, on lines of a mile and more,
// 1e-13 degrees, a thousandth of the tenth decimal shown. The course of a
// hop is only as sharp as the last bits of its north and east components,
// some 2e-14 degrees divided by its length in NM, in the model as here
// (6 m at 79 degrees N: 1.3e-12 apart, this code 3e-13 from the course of
// the passes run to 1e-45 in 50 digits).
TEST(EntfernungKursWGS84, GedrehteSinusWerteWieAusDerBibliothek) {
    Zufallswerte Zufall(20261216u);
    int FastAntipodal = 0;
    for (int i = 0; i < 20000; ++i) {
        const long double b1 = Zufall.Breite(), l1 = Zufall.Laenge();
        long double b2 = Zufall.Breite(), l2 = Zufall.Laenge();
        if (i % 4 == 0) { // a hop of up to some hundred metres
            b2 = b1 + Zufall.Gleichmaessig(-0.001, 0.001);
            l2 = l1 + Zufall.Gleichmaessig(-0.001, 0.001);
        } else if (i % 4 == 1) { // within a degree of the antipode
            b2 = -b1 + Zufall.Gleichmaessig(-1.0, 1.0);
            l2 = l1 + 180 - Zufall.Gleichmaessig(0.0, 1.0);
        }
        const Vincenty::Invers Modell = Vincenty::Inverse(b1, l1, b2, l2);
        if (Modell.Durchlaeufe >= 100)
            continue; // not settled: GeographicLib answers
        const auto v =
            GeodaesieWGS84Detail::VincentyInvers(b1, l1, b2, l2, GeodaesieWGS84Detail::TAbkuerzung::Zyklus);
        const std::string Linie =
            std::to_string(static_cast<double>(b1)) + " " + std::to_string(static_cast<double>(l1)) + " to " +
            std::to_string(static_cast<double>(b2)) + " " + std::to_string(static_cast<double>(l2));
        ASSERT_EQ(v.Ausgang, GeodaesieWGS84Detail::TVincentyAusgang::Konvergiert) << Linie;
        EXPECT_EQ(v.Durchlaeufe, Modell.Durchlaeufe) << Linie;
        EXPECT_LT(fabsl(v.Ergebnis.Entfernung - Modell.Entfernung), 1e-13L) << Linie;
        EXPECT_LT(WinkelAbstand(v.Ergebnis.Kurs, Modell.Kurs), 1e-13L + 1e-13L / Modell.Entfernung) << Linie;
        if (Modell.Durchlaeufe > 20)
            ++FastAntipodal;
    }
    // The nearly antipodal lines that settle slowly are the ones where sigma
    // and lambda move furthest from their first pass.
    EXPECT_GT(FastAntipodal, 1000);
}

// The outcome told must be the outcome of the full run on every line, and
// the distance and course those of the point the full run settles on: from
// within 3 degrees of the antipode to within a thousandth, up to 89.99
// degrees of latitude, and on ordinary lines, which have met the test before
// anything is told.
TEST(EntfernungKursWGS84, VorhersageWieDieVollenDurchlaeufe) {
    using namespace GeodaesieWGS84Detail;
    Zufallswerte Zufall(20261214u);
    const double Abstaende[] = {3.0, 1.0, 0.3, 0.001};
    long VolleDurchlaeufe = 0;
    long GesagteDurchlaeufe = 0;
    int Konvergiert = 0;
    int Nicht = 0;
    for (int i = 0; i < 20000; ++i) {
        const long double b1 = Zufall.Gleichmaessig(-89.99, 89.99), l1 = Zufall.Laenge();
        long double b2 = Zufall.Breite(), l2 = Zufall.Laenge();
        if (i % 5 != 4) {
            const double Abstand = Abstaende[i % 5];
            b2 = std::clamp<long double>(-b1 + Zufall.Gleichmaessig(-Abstand, Abstand), -90, 90);
            l2 = l1 + 180 - Zufall.Gleichmaessig(0.0, Abstand);
        }
        const TVincentyInvers Voll = VincentyInvers(b1, l1, b2, l2, TAbkuerzung::Keine);
        const TVincentyInvers Gesagt = VincentyInvers(b1, l1, b2, l2);
        const std::string Linie =
            std::to_string(static_cast<double>(b1)) + " " + std::to_string(static_cast<double>(l1)) + " to " +
            std::to_string(static_cast<double>(b2)) + " " + std::to_string(static_cast<double>(l2));
        ASSERT_EQ(Gesagt.Ausgang, Voll.Ausgang) << Linie;
        ASSERT_LE(Gesagt.Durchlaeufe, Voll.Durchlaeufe) << Linie;
        EXPECT_LT(fabsl(Gesagt.Ergebnis.Entfernung - Voll.Ergebnis.Entfernung), 1e-12L) << Linie;
        EXPECT_LT(WinkelAbstand(Gesagt.Ergebnis.Kurs, Voll.Ergebnis.Kurs), 1e-12L) << Linie;
        VolleDurchlaeufe += Voll.Durchlaeufe;
        GesagteDurchlaeufe += Gesagt.Durchlaeufe;
        Konvergiert += Voll.Ausgang == TVincentyAusgang::Konvergiert;
        Nicht += Voll.Ausgang == TVincentyAusgang::NichtKonvergiert;
    }
    // Both outcomes are well represented, and the passes are cut to well
    // under half.
    EXPECT_GT(Konvergiert, 5000);
    EXPECT_GT(Nicht, 3000);
    EXPECT_LT(GesagteDurchlaeufe * 5, VolleDurchlaeufe * 2);
}

TEST(PositionWGS84, SchritteUndKonstantenWieEntworfen) {
    Zufallswerte Zufall(20261214u);
    for (int i = 0; i < 5000; ++i) {
        const long double b1 = Zufall.Breite(), l1 = Zufall.Laenge(), d = Zufall.Gleichmaessig(0.0, 10800.0),
                          k = Zufall.Kurs();
        const TPosition Modell = Vincenty::Direkt(b1, l1, d, k);
        const TPosition p = PositionWGS84(b1, l1, d, k);
        EXPECT_NEAR(static_cast<double>(p.Breite), static_cast<double>(Modell.Breite), 1e-12)
            << static_cast<double>(b1) << " " << static_cast<double>(l1) << " " << static_cast<double>(d) << " "
            << static_cast<double>(k);
        EXPECT_LT(WinkelAbstand(p.Laenge, Modell.Laenge), 1e-12L)
            << static_cast<double>(b1) << " " << static_cast<double>(l1) << " " << static_cast<double>(d) << " "
            << static_cast<double>(k);
    }
}

// Only the first sigma pass of the direct solution asks the library for the
// sine and cosine of sigma; the later passes turn them by sigma's step. Over
// lines from a few metres to half the earth the positions agree with the
// model, which asks the library in every pass, to 5e-15 degrees (half a
// millionth of a millimetre; the largest difference seen over a million
// lines was 1.2e-15), far below the tenth decimal the panels show.
TEST(PositionWGS84, GedrehteSinusWerteWieAusDerBibliothek) {
    Zufallswerte Zufall(20261215u);
    for (int i = 0; i < 20000; ++i) {
        const long double b1 = Zufall.Breite(), l1 = Zufall.Laenge(), k = Zufall.Kurs();
        const long double d = i % 4 == 0 ? Zufall.Gleichmaessig(0.0, 0.01) : Zufall.Gleichmaessig(0.0, 10800.0);
        const TPosition Modell = Vincenty::Direkt(b1, l1, d, k);
        const TPosition p = PositionWGS84(b1, l1, d, k);
        const long double Abstand = std::max(fabsl(p.Breite - Modell.Breite), WinkelAbstand(p.Laenge, Modell.Laenge));
        EXPECT_LT(Abstand, 5e-15L) << static_cast<double>(b1) << " " << static_cast<double>(l1) << " "
                                   << static_cast<double>(d) << " " << static_cast<double>(k);
    }
}

// ---------------------------------------------------------------- WGS84 direct

TEST(PositionWGS84, EntfernungNullGibtStartposition) {
    struct Fall {
        long double Breite, Laenge, ErwarteteLaenge;
    };
    for (const Fall& f : {Fall{47.5L, 11.25L, 11.25L}, Fall{-33.9L, -70.6L, -70.6L}, Fall{10, 190, -170},
                          Fall{-10, -200, 160}, Fall{0, 180, 180},
                          // 180 degrees west is written as 180 east: the range is (-180, 180].
                          Fall{0, -180, 180}, Fall{1e-10L, -180, 180}, Fall{-45, 540, 180}}) {
        const TPosition p = PositionWGS84(f.Breite, f.Laenge, 0, 37);
        EXPECT_NEAR(static_cast<double>(p.Breite), static_cast<double>(f.Breite), 1e-12) << f.Laenge;
        EXPECT_NEAR(static_cast<double>(p.Laenge), static_cast<double>(f.ErwarteteLaenge), 1e-12) << f.Laenge;
    }
}

TEST(PositionWGS84, UeberquertDieDatumsgrenze) {
    const TPosition p = PositionWGS84(10, 170, 1200, 90);
    EXPECT_LT(p.Laenge, 0.0L);
    EXPECT_GT(p.Laenge, -180.0L);
    double lat2 = 0, lon2 = 0;
    Referenz().Direct(10, 170, 90, 1200 * 1852.0, lat2, lon2);
    EXPECT_NEAR(static_cast<double>(p.Breite), lat2, 1e-9);
    EXPECT_NEAR(static_cast<double>(p.Laenge), lon2, 1e-9);
}

TEST(PositionWGS84, SuedlicheBreiteWirdNegativ) {
    // 1800 NM due south from 10 N: some thirty degrees of the meridian, to
    // about 19.9 S.
    const TPosition p = PositionWGS84(10, 20, 1800, 180);
    double lat2 = 0, lon2 = 0;
    Referenz().Direct(10, 20, 180, 1800 * 1852.0, lat2, lon2);
    EXPECT_LT(p.Breite, -19.0L);
    EXPECT_NEAR(static_cast<double>(p.Breite), lat2, 1e-9);
    EXPECT_NEAR(static_cast<double>(p.Laenge), 20.0, 1e-12);
}

// Along a meridian one full circuit of the auxiliary sphere is sigma = 2 pi
// exactly, the value the iteration starts its comparison from: the way
// round ends where it began, on the start latitude.
TEST(PositionWGS84, EinVollerUmlaufFuehrtZurueckZumStart) {
    const long double a = GeodaesieWGS84Detail::a;
    const long double b = GeodaesieWGS84Detail::b;
    const long double u2 = (a * a - b * b) / (b * b); // cos^2 alpha = 1 on a meridian
    const long double A = 1.0L + u2 / 16384.0L * (4096.0L + u2 * (-768.0L + u2 * (320.0L - 175.0L * u2)));
    const long double Umlauf = ZweiPi * b * A / 1000.0L / 1.852L;
    for (const long double Breite : {30.0L, -45.0L, 60.0L, 1.5L}) {
        for (const long double Kurs : {0.0L, 180.0L, 360.0L}) {
            const TPosition p = PositionWGS84(Breite, 11, Umlauf, Kurs);
            EXPECT_NEAR(static_cast<double>(p.Breite), static_cast<double>(Breite), 1e-9)
                << static_cast<double>(Breite) << " " << static_cast<double>(Kurs);
            EXPECT_LT(WinkelAbstand(p.Laenge, 11), 1e-9L)
                << static_cast<double>(Breite) << " " << static_cast<double>(Kurs);
        }
    }
}

TEST(PositionWGS84, AbsurdeEntfernungGibtSchnellEndlicheWerte) {
    for (const long double d : {1e300L, -1e300L, 1e20L, 3.3e17L, 1e4900L, 1e4931L}) {
        for (const long double Kurs : {0.0L, 45.0L, 90.0L, 233.0L}) {
            const TPosition p = PositionWGS84(47, 11, d, Kurs);
            EXPECT_TRUE(std::isfinite(p.Breite)) << static_cast<double>(d);
            EXPECT_TRUE(std::isfinite(p.Laenge)) << static_cast<double>(d);
            EXPECT_GE(p.Breite, -90.0L);
            EXPECT_LE(p.Breite, 90.0L);
            EXPECT_GT(p.Laenge, -180.0L);
            EXPECT_LE(p.Laenge, 180.0L);
        }
    }
}

// For distances of many millions of miles sigma can swing between two
// neighbouring values for ever; after the pass limit the answer is
// GeographicLib's direct solution.
TEST(PositionWGS84, OhneKonvergenzGibtDieLoesungVonGeographicLib) {
    std::mt19937 Zufall(1u);
    std::uniform_real_distribution<double> Exponent(3.0, 30.0);
    std::uniform_real_distribution<double> Kurs(0.0, 360.0);
    std::uniform_real_distribution<double> Breite(-90.0, 90.0);
    int Gefunden = 0;
    for (int i = 0; i < 100000 && Gefunden < 5; ++i) {
        const long double d = powl(10.0L, Exponent(Zufall));
        const long double k = Kurs(Zufall);
        const long double b = Breite(Zufall);
        if (GeodaesieWGS84Detail::VincentyDirekt(b, 0, d, k).Konvergiert)
            continue;
        ++Gefunden;
        double lat2 = 0, lon2 = 0;
        Referenz().Direct(static_cast<double>(b), 0.0, static_cast<double>(k),
                          static_cast<double>(d * 1000.0L * 1.852L), lat2, lon2);
        const TPosition p = PositionWGS84(b, 0, d, k);
        EXPECT_EQ(p.Breite, static_cast<long double>(lat2));
        EXPECT_NEAR(static_cast<double>(WinkelAbstand(p.Laenge, lon2)), 0.0, 1e-12);
        EXPECT_GT(p.Laenge, -180.0L);
        EXPECT_LE(p.Laenge, 180.0L);
    }
    EXPECT_EQ(Gefunden, 5);
}

TEST(PositionWGS84, NichtEndlicheEingabenGebenNullSofort) {
    for (const long double w : {NaN, Unendlich, -Unendlich}) {
        for (int Stelle = 0; Stelle < 4; ++Stelle) {
            long double p[4] = {10, 20, 300, 40};
            p[Stelle] = w;
            const TPosition e = PositionWGS84(p[0], p[1], p[2], p[3]);
            EXPECT_EQ(e.Breite, 0.0L);
            EXPECT_EQ(e.Laenge, 0.0L);
        }
    }
}

// ---------------------------------------------------------------- sphere

TEST(GleitkommaRest, HatDasVorzeichenDesDividenden) {
    EXPECT_EQ(GleitkommaRest(-7.0L, 2.0L * Pi), -7.0L + 2.0L * Pi);
    EXPECT_LT(GleitkommaRest(-7.0L, 2.0L * Pi), 0.0L);
    EXPECT_EQ(GleitkommaRest(7.0L, 2.0L * Pi), 7.0L - 2.0L * Pi);
    EXPECT_EQ(GleitkommaRest(7.5L, 2.0L), 1.5L);
    EXPECT_EQ(GleitkommaRest(-7.5L, 2.0L), -1.5L);
    EXPECT_EQ(GleitkommaRest(1.0L, 2.0L), 1.0L);
}

struct KugelFall {
    long double Breite1, Laenge1, Breite2, Laenge2;
    long double Entfernung, Kurs;
};

void PrintTo(const KugelFall& f, std::ostream* os) {
    *os << static_cast<double>(f.Breite1) << " " << static_cast<double>(f.Laenge1) << " to "
        << static_cast<double>(f.Breite2) << " " << static_cast<double>(f.Laenge2);
}

class EntfernungKursKugelTest : public ::testing::TestWithParam<KugelFall> {};

TEST_P(EntfernungKursKugelTest, EntfernungUndKurs) {
    const KugelFall& f = GetParam();
    TEntfernungKurs e;
    ASSERT_TRUE(EntfernungKursKugel(f.Breite1, f.Laenge1, f.Breite2, f.Laenge2, e));
    EXPECT_NEAR(static_cast<double>(e.Entfernung), static_cast<double>(f.Entfernung), 1e-9);
    EXPECT_NEAR(static_cast<double>(e.Kurs), static_cast<double>(f.Kurs), 1e-9);
    EXPECT_GE(e.Kurs, 0.0L);
    EXPECT_LT(e.Kurs, 360.0L);
}

INSTANTIATE_TEST_SUITE_P(Faelle, EntfernungKursKugelTest,
                         ::testing::Values(KugelFall{0, 0, 0, 1, 60, 90},        // east
                                           KugelFall{0, 0, 1, 0, 60, 0},         // north
                                           KugelFall{0, 0, -1, 0, 60, 180},      // south
                                           KugelFall{0, 0, 0, -1, 60, 270},      // west
                                           KugelFall{90, 0, 10, 20, 4800, 180},  // from the north pole
                                           KugelFall{-90, 0, 10, 20, 6000, 0},   // from the south pole
                                           KugelFall{90, 0, -90, 0, 10800, 180}, // pole to pole
                                           // pole to pole with longitudes 180 apart
                                           KugelFall{90, 0, -90, 180, 10800, 180},
                                           KugelFall{-90, 10, 90, -170, 10800, 0},
                                           KugelFall{47.5L, 11.25L, 47.5L, 11.25L, 0, 0}, // identical
                                           KugelFall{0, 0, 0, 179, 10740, 90}));          // along the equator

// Short hops on the sphere to the last of the ten decimals shown, in
// nautical miles and in kilometres; positions as typed in degrees, minutes
// and seconds.
struct KurzeKugelFall {
    long double Breite1, Laenge1, Breite2, Laenge2;
    const char* Seemeilen;
    const char* Kilometer;
};

void PrintTo(const KurzeKugelFall& f, std::ostream* Aus) {
    *Aus << f.Seemeilen << " NM";
}

class KurzeStreckeKugelTest : public ::testing::TestWithParam<KurzeKugelFall> {
protected:
    void SetUp() override {
        Vorher = Zahlenformat;
        Zahlenformat = TZahlenformat{}; // "." and ","
    }
    void TearDown() override { Zahlenformat = Vorher; }

private:
    TZahlenformat Vorher;
};

TEST_P(KurzeStreckeKugelTest, ZehnNachkommastellenStimmen) {
    const KurzeKugelFall& f = GetParam();
    TEntfernungKurs e;
    ASSERT_TRUE(EntfernungKursKugel(f.Breite1, f.Laenge1, f.Breite2, f.Laenge2, e));
    EXPECT_EQ(ZahlMuster(NachkommaFormat(10), ZahlRunden(e.Entfernung, -10)), f.Seemeilen);
    EXPECT_EQ(ZahlMuster(NachkommaFormat(10), ZahlRunden(e.Entfernung * KilometerJeSeemeile, -10)),
              f.Kilometer);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KurzeStreckeKugelTest,
    ::testing::Values(
        // 0.0324" north of 52 30 N: 0.00054 NM exactly (the arc cosine gave 0.0005400005).
        KurzeKugelFall{KoordinateBerechnen(52, 30, 0), KoordinateBerechnen(13, 20, 0),
                       KoordinateBerechnen(52, 30, 0.0324L), KoordinateBerechnen(13, 20, 0), "0.0005400000",
                       "0.0010000800"},
        // 0.0324" east along the equator.
        KurzeKugelFall{0, 0, 0, KoordinateBerechnen(0, 0, 0.0324L), "0.0005400000", "0.0010000800"},
        // Half a second south and east of 33 54 S 151 12 E: 0.01082986890509 NM.
        KurzeKugelFall{-KoordinateBerechnen(33, 54, 0), KoordinateBerechnen(151, 12, 0),
                       -KoordinateBerechnen(33, 54, 0.5L), KoordinateBerechnen(151, 12, 0.5L), "0.0108298689",
                       "0.0200569172"},
        // A tenth of a second west along 60 N: 0.00083333333333333 NM.
        KurzeKugelFall{60, -20, 60, -KoordinateBerechnen(20, 0, 0.1L), "0.0008333333", "0.0015433333"},
        // The smallest step of a seconds field: 0.0001" of latitude.
        KurzeKugelFall{KoordinateBerechnen(47, 15, 0), KoordinateBerechnen(8, 30, 0),
                       KoordinateBerechnen(47, 15, 0.0001L), KoordinateBerechnen(8, 30, 0), "0.0000016667",
                       "0.0000030867"}));

// One point written two ways is no distance and course 0 on the sphere as
// well: 180 E and 180 W at every whole minute of latitude, a pole with any
// longitudes, longitudes a whole turn apart.
TEST(EntfernungKursKugel, DerselbePunktAndersGeschriebenGibtNull) {
    struct Fall {
        long double Breite1, Laenge1, Breite2, Laenge2;
    };
    std::vector<Fall> Faelle{{90, 0, 90, 50}, {90, -180, 90, 180}, {-90, 0, -90, 120}, {-90, 17.25L, -90, -3},
                             {10, 0, 10, 360}, {-33.5L, 11.25L, -33.5L, -348.75L}};
    for (int Minute = -90 * 60; Minute <= 90 * 60; ++Minute) {
        const long double Breite = Minute / 60.0L;
        Faelle.push_back({Breite, 180, Breite, -180});
        Faelle.push_back({Breite, -180, Breite, 180});
    }
    std::vector<std::string> Abweichend;
    for (const Fall& p : Faelle) {
        TEntfernungKurs e;
        e.Entfernung = 123;
        e.Kurs = 45;
        ASSERT_TRUE(EntfernungKursKugel(p.Breite1, p.Laenge1, p.Breite2, p.Laenge2, e));
        if (e.Entfernung != 0.0L || e.Kurs != 0.0L) {
            Abweichend.push_back(std::to_string(static_cast<double>(p.Breite1)) + " " +
                                 std::to_string(static_cast<double>(p.Laenge1)) + " " +
                                 std::to_string(static_cast<double>(p.Laenge2)) + ": " +
                                 std::to_string(static_cast<double>(e.Entfernung)) + " NM, course " +
                                 std::to_string(static_cast<double>(e.Kurs)));
        }
    }
    EXPECT_TRUE(Abweichend.empty()) << Abweichend.size() << " of " << Faelle.size() << ", the first "
                                    << Abweichend.front();
    // A hair apart they are two points again.
    TEntfernungKurs e;
    ASSERT_TRUE(EntfernungKursKugel(-33.5L, 180, -33.5L, -179.9999L, e));
    EXPECT_GT(e.Entfernung, 0.0L);
    EXPECT_LT(WinkelAbstand(e.Kurs, 90), 1e-3L);
}

TEST(EntfernungKursKugel, FastAntipodalGibtEinErgebnis) {
    TEntfernungKurs e;
    ASSERT_TRUE(EntfernungKursKugel(45, 10, -45, -169, e));
    EXPECT_GT(e.Entfernung, 10700.0L);
    EXPECT_LT(e.Entfernung, 10800.0L);
    EXPECT_TRUE(std::isfinite(e.Kurs));
}

TEST(EntfernungKursKugel, AntipodalGibtKeinErgebnis) {
    TEntfernungKurs e;
    e.Entfernung = 123;
    e.Kurs = 45;
    EXPECT_FALSE(EntfernungKursKugel(45, 10, -45, -170, e));
    EXPECT_FALSE(EntfernungKursKugel(-30, -100, 30, 80, e));
    EXPECT_FALSE(EntfernungKursKugel(0, 0, 0, 180, e));
    EXPECT_FALSE(EntfernungKursKugel(10, 170, -10, -10, e));
    EXPECT_EQ(e.Entfernung, 123.0L); // left untouched
    EXPECT_EQ(e.Kurs, 45.0L);
}

// Antipodal longitudes as the fields give them: degrees, minutes and seconds
// of x east and of 180 - x west, each summed on its own. The two sums can
// miss 180 apart by the last bit; they are antipodal all the same, and so
// are the longitudes of every whole second of one degree.
TEST(EntfernungKursKugel, GetippteAntipodenTrotzRundung) {
    struct Fall {
        int Grad1, Minuten1;
        long double Sekunden1;
        int Grad2, Minuten2;
        long double Sekunden2;
    };
    for (const Fall& f : {Fall{0, 0, 3, 179, 59, 57}, Fall{7, 35, 42.1994L, 172, 24, 17.8006L},
                          Fall{49, 35, 6.4985L, 130, 24, 53.5015L}, Fall{175, 21, 6.4985L, 4, 38, 53.5015L}}) {
        const long double Ost = KoordinateBerechnen(f.Grad1, f.Minuten1, f.Sekunden1);
        const long double West = -KoordinateBerechnen(f.Grad2, f.Minuten2, f.Sekunden2);
        for (const long double Breite : {45.0L, 0.0L, -12.5L}) {
            TEntfernungKurs e;
            e.Kurs = 45;
            EXPECT_FALSE(EntfernungKursKugel(Breite, Ost, -Breite, West, e))
                << f.Grad1 << " " << f.Minuten1 << " " << static_cast<double>(f.Sekunden1);
            EXPECT_FALSE(EntfernungKursKugel(-Breite, West, Breite, Ost, e));
            EXPECT_EQ(e.Kurs, 45.0L);
        }
    }
    for (int Sekunde = 0; Sekunde < 3600; ++Sekunde) {
        const long double Ost = KoordinateBerechnen(0, Sekunde / 60, Sekunde % 60);
        const int Rest = 180 * 3600 - Sekunde;
        const long double West = -KoordinateBerechnen(Rest / 3600, Rest / 60 % 60, Rest % 60);
        TEntfernungKurs e;
        EXPECT_FALSE(EntfernungKursKugel(30, Ost, -30, West, e)) << Sekunde;
    }
    // A ten-thousandth of a second off, the least the fields can hold, is
    // no antipode.
    TEntfernungKurs e;
    EXPECT_TRUE(EntfernungKursKugel(45, KoordinateBerechnen(0, 0, 3.0001L), -45,
                                    -KoordinateBerechnen(179, 59, 57), e));
    EXPECT_TRUE(EntfernungKursKugel(45, 10, -45.0L + 0.0001L / 3600.0L, -170, e));
}

TEST(EntfernungKursKugel, IdentischeOderFastIdentischePositionenGebenNieNaN) {
    std::mt19937 Zufall(7u);
    std::uniform_real_distribution<double> Breite(-90.0, 90.0);
    std::uniform_real_distribution<double> Laenge(-180.0, 180.0);
    for (int i = 0; i < 2000; ++i) {
        const long double b = Breite(Zufall), l = Laenge(Zufall);
        TEntfernungKurs e;
        ASSERT_TRUE(EntfernungKursKugel(b, l, b, l, e));
        EXPECT_EQ(e.Entfernung, 0.0L) << static_cast<double>(b) << " " << static_cast<double>(l);
        EXPECT_EQ(e.Kurs, 0.0L);
        ASSERT_TRUE(EntfernungKursKugel(b, l, b + 1e-15L, l - 1e-15L, e));
        EXPECT_TRUE(std::isfinite(e.Entfernung) && std::isfinite(e.Kurs));
        EXPECT_GE(e.Kurs, 0.0L);
        EXPECT_LT(e.Kurs, 360.0L);
    }
}

// Distance (nautical miles) and course (degrees) on the sphere by plain
// vector arithmetic: the angle between the two unit vectors, and the
// direction of position 2 in the north and east of position 1.
TEntfernungKurs Vektorrechnung(long double b1, long double l1, long double b2, long double l2) {
    const long double p1 = b1 * Pi / 180, q1 = l1 * Pi / 180, p2 = b2 * Pi / 180, q2 = l2 * Pi / 180;
    const long double x1 = cosl(p1) * cosl(q1), y1 = cosl(p1) * sinl(q1), z1 = sinl(p1);
    const long double x2 = cosl(p2) * cosl(q2), y2 = cosl(p2) * sinl(q2), z2 = sinl(p2);
    const long double cx = y1 * z2 - z1 * y2, cy = z1 * x2 - x1 * z2, cz = x1 * y2 - y1 * x2;
    const long double Winkel = atan2l(sqrtl(cx * cx + cy * cy + cz * cz), x1 * x2 + y1 * y2 + z1 * z2);
    const long double Nord = -sinl(p1) * cosl(q1) * x2 - sinl(p1) * sinl(q1) * y2 + cosl(p1) * z2;
    const long double Ost = -sinl(q1) * x2 + cosl(q1) * y2;
    TEntfernungKurs Ergebnis;
    Ergebnis.Entfernung = Winkel * 10800 / Pi;
    Ergebnis.Kurs = atan2l(Ost, Nord) * 180 / Pi;
    if (Ergebnis.Kurs < 0)
        Ergebnis.Kurs += 360;
    return Ergebnis;
}

// The sphere against a plain vector computation on random pairs.
TEST(EntfernungKursKugel, StimmtMitVektorrechnungUeberein) {
    std::mt19937 Zufall(12345u);
    std::uniform_real_distribution<double> Breite(-90.0, 90.0);
    std::uniform_real_distribution<double> Laenge(-180.0, 180.0);
    for (int i = 0; i < 2000; ++i) {
        const long double b1 = Breite(Zufall), l1 = Laenge(Zufall), b2 = Breite(Zufall), l2 = Laenge(Zufall);
        const TEntfernungKurs Vektor = Vektorrechnung(b1, l1, b2, l2);
        TEntfernungKurs e;
        ASSERT_TRUE(EntfernungKursKugel(b1, l1, b2, l2, e));
        EXPECT_NEAR(static_cast<double>(e.Entfernung), static_cast<double>(Vektor.Entfernung), 1e-8);
        EXPECT_LT(WinkelAbstand(e.Kurs, Vektor.Kurs), 1e-9L) << b1 << " " << l1 << " " << b2 << " " << l2;
    }
}

// Short hops and meridian courses keep every shown decimal of the course:
// a 309 m hop due north is 0, one due south 180, and a hop of a few hundred
// metres off the meridian has the course of the vector computation to far
// below the ten decimals the panel shows.
TEST(EntfernungKursKugel, KurzeStreckenUndMeridianeHabenDenGenauenKurs) {
    struct Fall {
        const char* Name;
        long double Breite1, Laenge1, Breite2, Laenge2;
        long double Kurs;
    };
    const Fall Faelle[] = {
        {"309 m due north", 50.0L, 8.0L, 50.0L + 10.0L / 3600, 8.0L, 0},
        {"309 m due south", -59.5L, -36.5L, -59.5L - 10.0L / 3600, -36.5L, 180},
        {"1 m due south", -37.5L, 117.5L, -37.5L - 0.0324L / 3600, 117.5L, 180},
        {"1200 NM due south across the equator", 10, 20, -10, 20, 180},
        {"due north across the north pole", 80, 20, 80, -160, 0},
        {"due south across the south pole", -80, 20, -80, -160, 180},
    };
    for (const Fall& f : Faelle) {
        TEntfernungKurs e;
        ASSERT_TRUE(EntfernungKursKugel(f.Breite1, f.Laenge1, f.Breite2, f.Laenge2, e)) << f.Name;
        EXPECT_LT(WinkelAbstand(e.Kurs, f.Kurs), 1e-11L) << f.Name << ": " << static_cast<double>(e.Kurs);
    }

    std::mt19937 Zufall(4711u);
    std::uniform_real_distribution<double> Breite(-85.0, 85.0);
    std::uniform_real_distribution<double> Laenge(-180.0, 180.0);
    std::uniform_real_distribution<double> Versatz(-0.01, 0.01); // up to about 1 km
    for (int i = 0; i < 4000; ++i) {
        const long double b1 = Breite(Zufall), l1 = Laenge(Zufall);
        const long double b2 = b1 + Versatz(Zufall), l2 = i % 2 == 0 ? l1 : l1 + Versatz(Zufall) / 1000;
        const long double Kurs = Vektorrechnung(b1, l1, b2, l2).Kurs;
        TEntfernungKurs e;
        ASSERT_TRUE(EntfernungKursKugel(b1, l1, b2, l2, e));
        EXPECT_LT(WinkelAbstand(e.Kurs, Kurs), 1e-9L)
            << static_cast<double>(b1) << " " << static_cast<double>(l1) << " " << static_cast<double>(b2) << " "
            << static_cast<double>(l2) << ": " << static_cast<double>(e.Kurs) << " against "
            << static_cast<double>(Kurs);
    }
}

// The course to a pole is due north or due south exactly, from any start,
// however close to the pole: a few centimetres short of the north pole the
// course must not come out a hair west of north, which ten decimals show as
// 360.0000000000.
TEST(EntfernungKursKugel, KursZumPolIstGenauNordOderSued) {
    struct Fall {
        long double Breite1, Laenge1, Breite2, Laenge2;
        long double Kurs;
    };
    const long double FastPol = 89.0L + 59.0L / 60 + 59.9999L / 3600;
    const Fall Faelle[] = {
        {89.99999L, 10, 90, 20, 0},   {89.99999L, 20, 90, 10, 0},  {FastPol, 10, 90, 20, 0},
        {FastPol, -170, 90, 170, 0},  {45, 20, 90, 10, 0},         {-60, 30, 90, -150, 0},
        {-89.99999L, 10, -90, 20, 180}, {-FastPol, 20, -90, 10, 180}, {30, -100, -90, 80, 180},
    };
    for (const Fall& f : Faelle) {
        TEntfernungKurs e;
        ASSERT_TRUE(EntfernungKursKugel(f.Breite1, f.Laenge1, f.Breite2, f.Laenge2, e));
        EXPECT_EQ(e.Kurs, f.Kurs) << static_cast<double>(f.Breite1) << " " << static_cast<double>(f.Laenge1)
                                  << " to " << static_cast<double>(f.Breite2) << " " << static_cast<double>(f.Laenge2)
                                  << ": " << static_cast<double>(e.Kurs);
        EXPECT_FALSE(std::signbit(e.Kurs));
        EXPECT_NEAR(static_cast<double>(e.Entfernung), static_cast<double>(fabsl(f.Breite2 - f.Breite1) * 60), 1e-6);
    }
}

// Hops of millimetres and centimetres, near a pole and elsewhere, to the
// last of the ten decimals shown: course and distance against a 50-digit
// computation of the same great circle from the positions as typed. The
// north component of the course, written as the textbook difference, kept
// only its last bits on such hops; the smallest step of both fields (0.0001"
// north and east) showed a course 1.7e-9 degrees off.
struct NahKugelFall {
    const char* Name;
    long double Breite1, Laenge1, Breite2, Laenge2;
    long double Entfernung, Kurs; // reference, nautical miles and degrees
};

void PrintTo(const NahKugelFall& f, std::ostream* Aus) {
    *Aus << f.Name;
}

class NahKugelTest : public ::testing::TestWithParam<NahKugelFall> {};

TEST_P(NahKugelTest, KursUndEntfernungAufZehnStellen) {
    const NahKugelFall& f = GetParam();
    TEntfernungKurs e;
    ASSERT_TRUE(EntfernungKursKugel(f.Breite1, f.Laenge1, f.Breite2, f.Laenge2, e));
    // A tenth of the last decimal shown.
    EXPECT_LT(fabsl(e.Entfernung - f.Entfernung), 1e-11L) << static_cast<double>(e.Entfernung);
    EXPECT_LT(WinkelAbstand(e.Kurs, f.Kurs), 1e-11L) << static_cast<double>(e.Kurs);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, NahKugelTest,
    ::testing::Values(
        NahKugelFall{"the smallest step of both fields", KoordinateBerechnen(47, 15, 0),
                     KoordinateBerechnen(8, 30, 0), KoordinateBerechnen(47, 15, 0.0001L),
                     KoordinateBerechnen(8, 30, 0.0001L), 0.000002014372284361921388863671L,
                     34.16868998136532166707822L},
        NahKugelFall{"a hop of 1 cm", -KoordinateBerechnen(33, 54, 0), KoordinateBerechnen(151, 12, 0),
                     -KoordinateBerechnen(33, 54, 0.0003L), KoordinateBerechnen(151, 11, 59.9998L),
                     0.000005714426570707525608341264L, 208.9575768301635442760854L},
        NahKugelFall{"the smallest step of the shown position", KoordinateBerechnen(10, 0, 0),
                     KoordinateBerechnen(20, 0, 0), KoordinateBerechnen(10, 0, 0.00002L),
                     KoordinateBerechnen(20, 0, 0.00001L), 0.0000003715525352013199697801066L,
                     26.21581370184943750932707L},
        NahKugelFall{"3.7 mm across the south pole", -KoordinateBerechnen(89, 59, 59.99998L), -60,
                     -KoordinateBerechnen(89, 59, 59.99997L), 125, 0.0000008325719253612157115235056L,
                     183.0003048356348436859477L},
        NahKugelFall{"19 cm a few millimetres from the north pole", KoordinateBerechnen(89, 59, 59.9999L), 10,
                     KoordinateBerechnen(89, 59, 59.9998L), KoordinateBerechnen(10, 0, 0.0001L),
                     0.000001666666666760852067278141L, 179.9999999444444444447744L},
        NahKugelFall{"30 seconds of longitude 3 cm from the pole", KoordinateBerechnen(89, 59, 59.999L), 0,
                     KoordinateBerechnen(89, 59, 59.999L), KoordinateBerechnen(0, 0, 30),
                     2.424068403426947496053494e-9L, 89.9958333333333333333821L},
        NahKugelFall{"from beside the pole far away", KoordinateBerechnen(89, 59, 59.99998L), 10,
                     KoordinateBerechnen(45, 0, 0), -150, 2700.000000313230873693139L,
                     340.0000000019001119076872L},
        NahKugelFall{"ordinary", KoordinateBerechnen(52, 30, 15.12345L), KoordinateBerechnen(13, 24, 0),
                     KoordinateBerechnen(40, 38, 23), -KoordinateBerechnen(73, 46, 44),
                     3441.12980965347017606485L, 295.8265884072650593726831L}));

TEST(EntfernungKursKugel, KleinerAlsAufWGS84) {
    TEntfernungKurs Kugel;
    ASSERT_TRUE(EntfernungKursKugel(42, 41, 43, 44, Kugel));
    const TEntfernungKurs Ellipsoid = EntfernungKursWGS84(42, 41, 43, 44);
    EXPECT_LT(Kugel.Entfernung, Ellipsoid.Entfernung);
    EXPECT_LT(Kugel.Kurs, Ellipsoid.Kurs);
    EXPECT_GT(Kugel.Entfernung, Ellipsoid.Entfernung - 1.0L);
    EXPECT_GT(Kugel.Kurs, Ellipsoid.Kurs - 1.0L);
}

TEST(EntfernungKursKugel, NichtEndlicheEingabenGebenNull) {
    TEntfernungKurs e;
    EXPECT_TRUE(EntfernungKursKugel(NaN, 0, 1, 1, e));
    EXPECT_EQ(e.Entfernung, 0.0L);
    EXPECT_EQ(e.Kurs, 0.0L);
    EXPECT_TRUE(EntfernungKursKugel(0, 0, 1, Unendlich, e));
    EXPECT_EQ(e.Entfernung, 0.0L);
    EXPECT_EQ(e.Kurs, 0.0L);
}

struct PositionFall {
    long double Breite1, Laenge1, Entfernung, Kurs;
    long double Breite2, Laenge2;
};

void PrintTo(const PositionFall& f, std::ostream* os) {
    *os << static_cast<double>(f.Breite1) << " " << static_cast<double>(f.Laenge1) << ", "
        << static_cast<double>(f.Entfernung) << " NM course " << static_cast<double>(f.Kurs);
}

class PositionKugelTest : public ::testing::TestWithParam<PositionFall> {};

TEST_P(PositionKugelTest, ErreichtePosition) {
    const PositionFall& f = GetParam();
    const TPosition p = PositionKugel(f.Breite1, f.Laenge1, f.Entfernung, f.Kurs);
    EXPECT_NEAR(static_cast<double>(p.Breite), static_cast<double>(f.Breite2), 1e-9);
    EXPECT_NEAR(static_cast<double>(p.Laenge), static_cast<double>(f.Laenge2), 1e-9);
    EXPECT_GT(p.Laenge, -180.0L);
    EXPECT_LE(p.Laenge, 180.0L);
}

INSTANTIATE_TEST_SUITE_P(Faelle, PositionKugelTest,
                         ::testing::Values(PositionFall{0, 0, 60, 90, 0, 1},            // east, positive
                                           PositionFall{0, 0, 60, 270, 0, -1},          // west
                                           PositionFall{0, 0, 60, 0, 1, 0},             // north
                                           PositionFall{0, 0, 0, 123, 0, 0},            // no distance
                                           PositionFall{0, 179.5L, 60, 90, 0, -179.5L}, // over the date line
                                           PositionFall{0, 0, 5400, 0, 90, 0},          // exactly to the pole
                                           PositionFall{89, 33, 60, 0, 90, 0}, // to the pole from near
                                           // shown as the pole, 3e-12 rad short
                                           PositionFall{0, 30, 5400 - 1e-8L, 0, 90, 0},
                                           // the arc sine argument rounds a hair beyond 1 and -1
                                           PositionFall{0.34L, 0, 5379.6L, 0, 90, 0},
                                           PositionFall{-0.34L, 0, 5379.6L, 180, -90, 0},
                                           PositionFall{0, 0, 10800, 90, 0, 180})); // half round the equator

// A start at latitude -0 (0 typed with S) that stays where it is gives no
// negative zero, in either coordinate.
TEST(PositionKugel, KeineNegativeNull) {
    for (const long double Kurs : {0.0L, 90.0L, 180.0L, 270.0L}) {
        const TPosition p = PositionKugel(-0.0L, -0.0L, 0, Kurs);
        EXPECT_EQ(p.Breite, 0.0L);
        EXPECT_EQ(p.Laenge, 0.0L);
        EXPECT_FALSE(std::signbit(p.Breite)) << static_cast<double>(Kurs);
        EXPECT_FALSE(std::signbit(p.Laenge)) << static_cast<double>(Kurs);
    }
}

TEST(PositionKugel, UeberquertDieDatumsgrenze) {
    const TPosition p = PositionKugel(10, 170, 1200, 90);
    EXPECT_LT(p.Laenge, 0.0L);
    EXPECT_GT(p.Laenge, -180.0L);
    EXPECT_GT(p.Breite, 0.0L);
    EXPECT_LT(p.Breite, 10.0L);
    // The way back agrees with the way out.
    TEntfernungKurs e;
    ASSERT_TRUE(EntfernungKursKugel(10, 170, p.Breite, p.Laenge, e));
    EXPECT_NEAR(static_cast<double>(e.Entfernung), 1200.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(e.Kurs), 90.0, 1e-9);
}

TEST(PositionKugel, UmkehrungDerEntfernungKursBerechnung) {
    std::mt19937 Zufall(99u);
    std::uniform_real_distribution<double> Breite(-89.0, 89.0);
    std::uniform_real_distribution<double> Laenge(-180.0, 180.0);
    for (int i = 0; i < 2000; ++i) {
        const long double b1 = Breite(Zufall), l1 = Laenge(Zufall), b2 = Breite(Zufall), l2 = Laenge(Zufall);
        TEntfernungKurs e;
        ASSERT_TRUE(EntfernungKursKugel(b1, l1, b2, l2, e));
        const TPosition p = PositionKugel(b1, l1, e.Entfernung, e.Kurs);
        EXPECT_NEAR(static_cast<double>(p.Breite), static_cast<double>(b2), 1e-9);
        EXPECT_LT(WinkelAbstand(p.Laenge, l2) * cosl(b2 * Pi / 180.0L), 1e-9L);
    }
}

TEST(PositionKugel, GrenzfaelleGebenNieNaN) {
    for (const long double Breite : {90.0L, -90.0L, 0.0L, 45.0L}) {
        for (const long double d : {0.0L, 5400.0L, 10800.0L, 1e300L, -1e300L, 1e4900L}) {
            for (const long double Kurs : {0.0L, 90.0L, 180.0L, 270.0L}) {
                const TPosition p = PositionKugel(Breite, 0, d, Kurs);
                EXPECT_TRUE(std::isfinite(p.Breite) && std::isfinite(p.Laenge));
                EXPECT_GT(p.Laenge, -180.0L);
                EXPECT_LE(p.Laenge, 180.0L);
            }
        }
    }
    const TPosition n = PositionKugel(NaN, 0, 60, 90);
    EXPECT_EQ(n.Breite, 0.0L);
    EXPECT_EQ(n.Laenge, 0.0L);
}

// Due north or south along a meridian the latitude reached is the start
// latitude plus the distance in minutes of arc, also where the distance ends
// at the pole or a hair before or beyond it. Start latitudes as typed to the
// fifth decimal of a second, distances as typed to ten decimals: a distance
// that ends a few 1e-11 NM short of the pole used to give an arc sine
// argument one last bit below 1, whose angle is 1.9e-8 degrees short of 90,
// shown as 89 59' 59.99993" instead of 90 00' 00.00000".
TEST(PositionKugel, AufDemMeridianBisZumPolGenau) {
    struct Fall {
        int Grad, Minuten;
        long double Sekunden;
        long double Entfernung; // nautical miles, as typed
    };
    const Fall Faelle[] = {
        {76, 8, 54.71737L, 831.0880438333L}, {80, 44, 23.17356L, 555.613774L},
        {84, 34, 38.5517L, 325.3574716667L}, {74, 25, 43.23861L, 934.2793565L},
        {9, 18, 33.11723L, 4841.4480461667L}, {80, 0, 0, 600},
        {52, 30, 15.12345L, 2249.7479425L},  {52, 30, 15.12345L, 2249.7479424L},
        {89, 59, 59.99999L, 0.0000001666L}, {45, 0, 0, 2699.9999999999L},
    };
    for (const Fall& f : Faelle) {
        const long double Start = KoordinateBerechnen(f.Grad, f.Minuten, f.Sekunden);
        // A distance typed a hair too long passes the pole and comes down
        // the far side.
        const long double Bis = Start + f.Entfernung / 60.0L;
        const long double Erwartet = Bis > 90.0L ? 180.0L - Bis : Bis;
        const TPosition Nord = PositionKugel(Start, 10, f.Entfernung, 0);
        EXPECT_NEAR(static_cast<double>(Nord.Breite), static_cast<double>(Erwartet), 1e-12)
            << f.Grad << " " << f.Minuten << " " << static_cast<double>(f.Sekunden) << " N, "
            << static_cast<double>(f.Entfernung) << " NM";
        const TPosition Sued = PositionKugel(-Start, 10, f.Entfernung, 180);
        EXPECT_NEAR(static_cast<double>(Sued.Breite), static_cast<double>(-Erwartet), 1e-12)
            << f.Grad << " " << f.Minuten << " " << static_cast<double>(f.Sekunden) << " S, "
            << static_cast<double>(f.Entfernung) << " NM";
    }
}

// Leaving a pole the course counts from the meridian of the start longitude,
// as on the ellipsoid: from the north pole down lon1 + 180 - course, from the
// south pole up lon1 + course, beyond the far pole on the opposite meridian.
// (From 90 N with course 180 the longitude used to come out as rounding
// noise, 90 E.)
struct PolFall {
    long double Breite1, Laenge1, Entfernung, Kurs;
    long double Breite2, Laenge2;
    bool WieWGS84; // the ellipsoid agrees on the longitude
};

void PrintTo(const PolFall& f, std::ostream* os) {
    *os << static_cast<double>(f.Breite1) << " " << static_cast<double>(f.Laenge1) << " "
        << static_cast<double>(f.Entfernung) << " NM course " << static_cast<double>(f.Kurs);
}

class PositionKugelVomPolTest : public ::testing::TestWithParam<PolFall> {};

TEST_P(PositionKugelVomPolTest, KursVomMeridianDerStartlaenge) {
    const PolFall& f = GetParam();
    const TPosition p = PositionKugel(f.Breite1, f.Laenge1, f.Entfernung, f.Kurs);
    EXPECT_NEAR(static_cast<double>(p.Breite), static_cast<double>(f.Breite2), 1e-9);
    EXPECT_NEAR(static_cast<double>(p.Laenge), static_cast<double>(f.Laenge2), 1e-9);
    EXPECT_GT(p.Laenge, -180.0L);
    EXPECT_LE(p.Laenge, 180.0L);
    if (f.WieWGS84) {
        const TPosition w = PositionWGS84(f.Breite1, f.Laenge1, f.Entfernung, f.Kurs);
        EXPECT_LT(WinkelAbstand(p.Laenge, w.Laenge), 1e-9L) << static_cast<double>(w.Laenge);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PositionKugelVomPolTest,
    ::testing::Values(PolFall{90, 0, 100, 180, 90 - 100 / 60.0L, 0, true}, // the reported fault
                      PolFall{90, 0, 100, 90, 90 - 100 / 60.0L, 90, true},
                      PolFall{90, 0, 100, 0, 90 - 100 / 60.0L, 180, true}, // lands on +180, never -180
                      PolFall{90, 30, 100, 0, 90 - 100 / 60.0L, -150, true},
                      PolFall{90, 30, 100, 270, 90 - 100 / 60.0L, -60, true},
                      PolFall{90, 170, 100, 0, 90 - 100 / 60.0L, -10, true},
                      PolFall{90, -45, 600, 180, 80, -45, true},
                      PolFall{-90, 30, 100, 0, -90 + 100 / 60.0L, 30, true},
                      PolFall{-90, 30, 100, 200, -90 + 100 / 60.0L, -130, true},
                      PolFall{-90, -170, 100, 20, -90 + 100 / 60.0L, -150, true},
                      PolFall{-90, 0, 100, 180, -90 + 100 / 60.0L, 180, true},
                      // Over the south pole and up the opposite meridian.
                      PolFall{90, 0, 12000, 180, -70, 180, false},
                      PolFall{90, 40, 12000, 90, -70, -50, false},
                      // A negative distance runs the other way round.
                      PolFall{90, 0, -100, 90, 90 - 100 / 60.0L, -90, false}));

// The reported fault, directly: 90 N 0 E, course 180, 100 NM is on the
// meridian of Greenwich.
TEST(PositionKugel, VomNordpolNachSuedenBleibtAufDemMeridian) {
    const TPosition p = PositionKugel(90, 0, 100, 180);
    EXPECT_LT(fabsl(p.Laenge), 1e-12L);
    EXPECT_NEAR(static_cast<double>(p.Breite), static_cast<double>(90 - 100 / 60.0L), 1e-12);
}

// Near a pole, but outside the band of 5e-11 radians (some 3e-9 degrees) that
// counts as the pole itself, the longitude reached to a tenth of the last
// digit shown (0.00001"), against a 50-digit computation of the same great
// circle from the start as typed. The textbook form of the longitude
// difference cancels there: a hop of 3.7 mm from 89 59' 59.99998" came out
// 16 degrees off in longitude, one of 25 NM 0.003" off, one of 3000 NM
// 0.00004" off.
struct NahPolFall {
    const char* Name;
    long double Breite1, Laenge1, Entfernung, Kurs;
    long double Breite2, Laenge2; // reference
};

void PrintTo(const NahPolFall& f, std::ostream* Aus) {
    *Aus << f.Name;
}

class PositionKugelNahPolTest : public ::testing::TestWithParam<NahPolFall> {};

TEST_P(PositionKugelNahPolTest, LaengeAufDieLetzteStelle) {
    const NahPolFall& f = GetParam();
    const TPosition p = PositionKugel(f.Breite1, f.Laenge1, f.Entfernung, f.Kurs);
    EXPECT_LT(fabsl(p.Breite - f.Breite2) * 3600, 1e-6L) << static_cast<double>(p.Breite);
    EXPECT_LT(WinkelAbstand(p.Laenge, f.Laenge2) * 3600, 1e-6L) << static_cast<double>(p.Laenge);
    EXPECT_GT(p.Laenge, -180.0L);
    EXPECT_LE(p.Laenge, 180.0L);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PositionKugelNahPolTest,
    ::testing::Values(
        NahPolFall{"3.7 mm from 89 59' 59.99998\" N", KoordinateBerechnen(89, 59, 59.99998L), 10, 0.000002L,
                   45, 89.99999997033379181389706L, 137.390597775644754421519L},
        NahPolFall{"a millimetre beside the pole", KoordinateBerechnen(89, 59, 59.99998L), -75.5L, 0.0000005L,
                   300, 89.99999999265069080227676L, -154.6066053378413369545884L},
        NahPolFall{"2 cm from 89 59' 59.99995\" S", -KoordinateBerechnen(89, 59, 59.99995L), -120, 0.00001L,
                   200, -89.99999984631119035142309L, 81.77120466445624056590251L},
        NahPolFall{"5.6 cm from 1e-8 degrees off the pole", 90 - 1e-8L, 33, 0.00003L, 135,
                   89.99999949287963182979564L, 77.20106645859667860678818L},
        NahPolFall{"19 cm", KoordinateBerechnen(89, 59, 59.9999L), 0, 0.0001L, 300,
                   89.99999834704716146611611L, -119.1661160155549217103621L},
        NahPolFall{"1.9 m", KoordinateBerechnen(89, 59, 59.999L), 170, 0.001L, 100,
                   89.99998328285934232374468L, -110.9376245677792877906285L},
        NahPolFall{"93 m", -KoordinateBerechnen(89, 59, 59.99L), -45, 0.05L, 170,
                   -89.99916940210369819393521L, 124.9667264177899127549219L},
        NahPolFall{"half a kilometre", KoordinateBerechnen(89, 59, 59.7L), 5, 0.3L, 23,
                   89.99507660106566970575437L, 161.6210712688952233493769L},
        NahPolFall{"25 NM", KoordinateBerechnen(89, 59, 59.99998L), 10, 25, 90, 89.58333333333333329629695L,
                   99.99999923606974001907989L},
        NahPolFall{"3000 NM", KoordinateBerechnen(89, 59, 59.99998L), 10, 3000, 250.5L,
                   39.9999999981455174479324L, -60.49999999560572151270337L},
        NahPolFall{"two minutes from the south pole", -KoordinateBerechnen(89, 58, 0), 100, 2.5L, 355,
                   -89.92507050170037396811793L, 97.22204743731908682651714L},
        NahPolFall{"ordinary", KoordinateBerechnen(52, 30, 15.12345L), KoordinateBerechnen(13, 24, 0), 250,
                   77, 53.249625178955470877698L, 20.19528651995829544373455L},
        NahPolFall{"ordinary, long", -KoordinateBerechnen(33, 54, 0), KoordinateBerechnen(151, 12, 0),
                   4000.5L, 123.4567L, -39.86874944734005486044872L, -122.2570621754104622463127L}));

// ---------------------------------------------------------------- extreme inputs

// Every routine gives finite results in range for any long double in any
// argument: huge latitudes used to give no number on the sphere once the
// degrees times pi overflowed.
class GeodaesieExtremTest : public ::testing::TestWithParam<int> {};

TEST_P(GeodaesieExtremTest, EndlicheErgebnisseImBereich) {
    const int Stelle = GetParam();
    for (const long double w : Extremwerte::Werte) {
        long double p[4] = {10, 20, 300, 40};
        p[Stelle] = w;
        const TEntfernungKurs e = EntfernungKursWGS84(p[0], p[1], p[2], p[3]);
        EXPECT_TRUE(std::isfinite(e.Entfernung) && std::isfinite(e.Kurs)) << Stelle << " " << static_cast<double>(w);
        EXPECT_GE(e.Kurs, 0.0L);
        EXPECT_LT(e.Kurs, 360.0L);

        TEntfernungKurs k;
        EntfernungKursKugel(p[0], p[1], p[2], p[3], k);
        EXPECT_TRUE(std::isfinite(k.Entfernung) && std::isfinite(k.Kurs)) << Stelle << " " << static_cast<double>(w);
        EXPECT_GE(k.Kurs, 0.0L);
        EXPECT_LT(k.Kurs, 360.0L);

        for (const TPosition& q : {PositionWGS84(p[0], p[1], p[2], p[3]), PositionKugel(p[0], p[1], p[2], p[3])}) {
            EXPECT_TRUE(std::isfinite(q.Breite) && std::isfinite(q.Laenge)) << Stelle << " " << static_cast<double>(w);
            EXPECT_GE(q.Breite, -90.0L);
            EXPECT_LE(q.Breite, 90.0L);
            EXPECT_GT(q.Laenge, -180.0L);
            EXPECT_LE(q.Laenge, 180.0L);
        }

        const auto v = GeodaesieWGS84Detail::VincentyDirekt(p[0], p[1], p[2], p[3]);
        if (v.Konvergiert) {
            EXPECT_TRUE(std::isfinite(v.Ergebnis.Breite) && std::isfinite(v.Ergebnis.Laenge));
        }
        const auto i = GeodaesieWGS84Detail::VincentyInvers(p[0], p[1], p[2], p[3]);
        EXPECT_TRUE(std::isfinite(i.Ergebnis.Entfernung) && std::isfinite(i.Ergebnis.Kurs));
    }
}

INSTANTIATE_TEST_SUITE_P(Argument, GeodaesieExtremTest, ::testing::Values(0, 1, 2, 3));

// All four arguments extreme at once, in every combination of the table.
TEST(GeodaesieExtrem, AlleArgumenteZugleich) {
    for (const long double a : Extremwerte::Werte) {
        for (const long double b : Extremwerte::Werte) {
            const TEntfernungKurs e = EntfernungKursWGS84(a, b, b, a);
            TEntfernungKurs k;
            EntfernungKursKugel(a, b, a, b, k);
            const TPosition w = PositionWGS84(a, b, a, b);
            const TPosition s = PositionKugel(a, b, b, a);
            EXPECT_TRUE(std::isfinite(e.Entfernung) && std::isfinite(e.Kurs) && std::isfinite(k.Entfernung) &&
                        std::isfinite(k.Kurs) && std::isfinite(w.Breite) && std::isfinite(w.Laenge) &&
                        std::isfinite(s.Breite) && std::isfinite(s.Laenge))
                << static_cast<double>(a) << " " << static_cast<double>(b);
            EXPECT_GT(s.Laenge, -180.0L);
            EXPECT_LE(s.Laenge, 180.0L);
        }
    }
}

// Latitudes of 1e4931 degrees and more: the sphere now reduces them by whole
// turns before the conversion to radians and gives the same as the reduced
// angle.
TEST(GeodaesieExtrem, RiesigeBreiteAufDerKugelWieIhrRestInEinerUmdrehung) {
    for (const long double Breite : {LDBL_MAX, -LDBL_MAX, 1e4932L, -4e4931L}) {
        const long double Rest = fmodl(Breite, 360.0L);
        const TPosition Riesig = PositionKugel(Breite, 20, 300, 40);
        const TPosition Reduziert = PositionKugel(Rest, 20, 300, 40);
        EXPECT_EQ(Riesig.Breite, Reduziert.Breite) << static_cast<double>(Breite);
        EXPECT_EQ(Riesig.Laenge, Reduziert.Laenge) << static_cast<double>(Breite);
        TEntfernungKurs a, b;
        ASSERT_TRUE(EntfernungKursKugel(Breite, 20, 30, 40, a));
        ASSERT_TRUE(EntfernungKursKugel(Rest, 20, 30, 40, b));
        EXPECT_EQ(a.Entfernung, b.Entfernung);
        EXPECT_EQ(a.Kurs, b.Kurs);
    }
}

struct RestFall {
    long double y, x, Erwartet;
};

void PrintTo(const RestFall& f, std::ostream* os) {
    *os << static_cast<double>(f.y) << " rem " << static_cast<double>(f.x);
}

class GleitkommaRestExtremTest : public ::testing::TestWithParam<RestFall> {};

TEST_P(GleitkommaRestExtremTest, EndlichUndMitVorzeichenDesDividenden) {
    const RestFall& f = GetParam();
    EXPECT_EQ(GleitkommaRest(f.y, f.x), f.Erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GleitkommaRestExtremTest,
    ::testing::Values(RestFall{7.5L, 0.0L, 0.0L},                               // no remainder by 0
                      RestFall{Extremwerte::Unendlich, 2.0L, 0.0L},            // nor of infinity
                      RestFall{Extremwerte::NaN, 2.0L, 0.0L},                  // nor of no number
                      RestFall{7.5L, Extremwerte::NaN, 0.0L},                  //
                      RestFall{-7.5L, Extremwerte::Unendlich, -7.5L},          // y itself
                      RestFall{LDBL_MAX, LDBL_TRUE_MIN, 0.0L},                 // quotient overflows: exact
                      RestFall{-7.0L, 2.0L * Pi, -7.0L + 2.0L * Pi}));         // unchanged where finite

TEST(ArcTanVollkreisExtrem, ImmerImVollkreis) {
    for (const long double y : Extremwerte::Werte) {
        for (const long double x : Extremwerte::Werte) {
            const long double w = ArcTanVollkreis(y, x);
            EXPECT_GE(w, 0.0L) << static_cast<double>(y) << " " << static_cast<double>(x);
            EXPECT_LT(w, ZweiPi) << static_cast<double>(y) << " " << static_cast<double>(x);
        }
    }
}

} // namespace
