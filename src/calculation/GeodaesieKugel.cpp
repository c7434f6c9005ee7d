// Great-circle geodesics on a sphere on which one minute of arc is one
// nautical mile, in extended precision. The direct problem works with
// west-positive longitudes internally and converts at both ends.

#include "calculation/Geodaesie.h"
#include "calculation/Winkel.h"

#include <cmath>

namespace {

// 10800 / pi: nautical miles per radian.
constexpr long double Erdradius = 3437.7467707849392526L;

// The angle in degrees that is converted to radians. Beyond about 3.8e4931
// degrees the product with pi overflows; such an angle is first taken modulo
// a full turn, which fmodl does exactly, so it still has a sine and a cosine.
long double Umrechenbar(long double Grad) {
    if (std::isfinite(GradZuBogen(Grad)) || !std::isfinite(Grad))
        return Grad;
    return fmodl(Grad, 360.0L);
}

// Degrees to radians, of any angle.
long double InBogenmass(long double Grad) {
    return GradZuBogen(Umrechenbar(Grad));
}

// Lambda1 - lambda2 in degrees; when the difference of two huge longitudes
// overflows, the difference of their remainders modulo a full turn, which is
// the same angle.
long double Laengendifferenz(long double Laenge1, long double Laenge2) {
    const long double Differenz = Laenge1 - Laenge2;
    if (std::isfinite(Differenz))
        return Differenz;
    return fmodl(Laenge1, 360.0L) - fmodl(Laenge2, 360.0L);
}

// A longitude in degrees into (-180, 180]. Only astronomically large inputs
// leave the remainder of the direct problem inexact enough to need it.
long double LaengeInBereich(long double Laenge) {
    if (Laenge > -180.0L && Laenge <= 180.0L)
        return Laenge;
    Laenge = fmodl(Laenge, 360.0L);
    if (Laenge > 180.0L)
        Laenge -= 360.0L;
    else if (Laenge <= -180.0L)
        Laenge += 360.0L;
    return Laenge + 0.0L;
}

// The cosine of a latitude in degrees. From 45 to 90 degrees either way it
// is the sine of the distance from the pole, which is exact in degrees: the
// cosine of the angle in radians carries the rounding of the conversion, some
// 1e-19, which 1e-8 degrees from a pole is a relative 6e-10 of the cosine.
long double KosinusBreite(long double Breite, long double phi) {
    const long double Betrag = fabsl(Umrechenbar(Breite));
    if (Betrag >= 45.0L && Betrag <= 90.0L)
        return sinl(GradZuBogen(90.0L - Betrag));
    return cosl(phi);
}

// Degrees by which two longitudes may miss 180 apart and still be antipodal.
constexpr long double AntipodenToleranz = 1e-12L;

bool AlleEndlich(long double w, long double x, long double y, long double z) {
    return std::isfinite(w) && std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

} // namespace

bool DerselbePunkt(long double Breite1, long double Laenge1, long double Breite2, long double Laenge2) {
    if (Breite1 != Breite2)
        return false;
    return fabsl(Breite1) == 90.0L || fmodl(Laengendifferenz(Laenge1, Laenge2), 360.0L) == 0.0L;
}

long double GleitkommaRest(long double y, long double x) {
    const long double Rest = y - x * truncl(y / x);
    if (std::isfinite(Rest))
        return Rest;
    // The quotient overflowed, or x is 0 or infinite: the exact truncated
    // remainder where there is one (y itself for an infinite x), else 0.
    const long double Exakt = fmodl(y, x);
    return std::isfinite(Exakt) ? Exakt : 0.0L;
}

bool EntfernungKursKugel(long double Breite1, long double Laenge1, long double Breite2, long double Laenge2,
                         TEntfernungKurs& Ergebnis) {
    if (!AlleEndlich(Breite1, Laenge1, Breite2, Laenge2)) {
        Ergebnis = TEntfernungKurs{};
        return true;
    }

    // Exactly antipodal points (other than the two poles) have no defined
    // initial course. Two typed longitudes x east and 180 - x west are each
    // summed from degrees, minutes and seconds and can miss 180 apart by the
    // last bit, which would give an arbitrary course of 90 or 270; anything
    // within AntipodenToleranz of 180 is that rounding, since the fields
    // step by a ten-thousandth of a second (some 3e-8 degrees).
    if (Breite1 + Breite2 == 0.0L && fabsl(fabsl(Laenge1 - Laenge2) - 180.0L) <= AntipodenToleranz &&
        fabsl(Breite1) != 90.0L)
        return false;

    const long double phi1 = InBogenmass(Breite1);
    const long double phi2 = InBogenmass(Breite2);
    const long double Delta = InBogenmass(Laengendifferenz(Laenge1, Laenge2));
    const long double cosPhi1 = KosinusBreite(Breite1, phi1);
    const long double cosPhi2 = KosinusBreite(Breite2, phi2);

    // The east and north components of the great circle at position 1 and
    // the cosine of the central angle. The angle is taken from all three:
    // the arc cosine of the cosine alone loses half its digits on short
    // hops (0.0324" of latitude, 0.00054 NM, came out as 0.0005400005).
    // The north component, cos phi1 sin phi2 - sin phi1 cos phi2 cos Delta,
    // is written as the sine of the difference of the latitudes, taken in
    // degrees, plus what the longitude difference adds: the textbook
    // difference cancels to its last bits on a hop of a few millimetres,
    // which turned its course by up to 5e-7 degrees.
    const long double Breitendifferenz = InBogenmass(Umrechenbar(Breite2) - Umrechenbar(Breite1));
    const long double HalbeDelta = sinl(Delta / 2.0L);
    const long double Ost = -cosPhi2 * sinl(Delta);
    const long double Nord = sinl(Breitendifferenz) + 2.0L * sinl(phi1) * cosPhi2 * HalbeDelta * HalbeDelta;
    const long double Kosinus = sinl(phi1) * sinl(phi2) + cosPhi1 * cosPhi2 * cosl(Delta);

    // For identical positions the central angle is 0, but its rounding can
    // come out a hair above and give a few millimetres with an arbitrary
    // course; they are taken as no distance, and so is one point written
    // two ways.
    const bool Identisch = DerselbePunkt(Breite1, Laenge1, Breite2, Laenge2);
    const long double d = Identisch ? 0.0L : atan2l(hypotl(Ost, Nord), Kosinus);

    long double Kurs = 0.0L;
    if (d == 0.0L || phi1 == -Pi / 2.0L) {
        Kurs = 0.0L; // no distance, or leaving the south pole: due north
    } else if (phi1 == Pi / 2.0L) {
        Kurs = Pi; // leaving the north pole: due south
    } else if (Breite2 == 90.0L) {
        // Bound for a pole: due north or south. The components below would
        // carry the rounding of cos 90 degrees, which is not 0, and from near
        // the pole give a course just west of north that shows as 360.
        Kurs = 0.0L;
    } else if (Breite2 == -90.0L) {
        Kurs = Pi;
    } else {
        // The course as the direction of the east and north components of
        // the great circle at position 1. The textbook arc cosine of
        // (sin phi2 - sin phi1 cos d) / (sin d cos phi1) loses half its digits
        // near north and south: a hop of 300 m due south came out as
        // 179.9997 degrees, one of 1 m as 0.14 degrees off north.
        Kurs = ArcTanVollkreis(Ost, Nord);
    }

    Ergebnis.Entfernung = BogenZuGrad(d) * 60.0L;
    long double KursGrad = BogenZuGrad(Kurs);
    if (KursGrad >= 360.0L)
        KursGrad -= 360.0L; // a full turn west of north is north
    Ergebnis.Kurs = KursGrad + 0.0L;
    return true;
}

TPosition PositionKugel(long double Breite1, long double Laenge1, long double Entfernung, long double Kurs) {
    TPosition Ergebnis;
    if (!AlleEndlich(Breite1, Laenge1, Entfernung, Kurs))
        return Ergebnis;

    const long double phi1 = InBogenmass(Breite1);
    const long double w1 = InBogenmass(-Laenge1); // west positive
    const long double d = Entfernung / Erdradius;
    const long double tc = InBogenmass(Kurs);
    const long double cosPhi1 = KosinusBreite(Breite1, phi1);

    // The end point's components seen from the start meridian: east, and
    // horizontal in the plane of that meridian, away from the axis. The
    // latitude reached comes from the sine of its angle and the length of
    // its horizontal component: the arc sine of the sine alone cannot tell
    // the last 1.9e-8 degrees before a pole: there the sine rounds to 1 or
    // to the long double just below it, and a distance typed to end at the
    // pole showed 89 59' 59.99993".
    const long double Ost = sinl(d) * sinl(tc);
    const long double Meridian = cosPhi1 * cosl(d) - sinl(phi1) * sinl(d) * cosl(tc);
    const long double Sinus = sinl(phi1) * cosl(d) + cosPhi1 * sinl(d) * cosl(tc);
    const long double phi2 = atan2l(Sinus, hypotl(Meridian, Ost));

    long double w2 = 0.0L;
    if (!(fabsl(cosl(phi2)) < 5e-11L)) {
        // The longitude difference is the direction of those two components.
        // The textbook form, sin tc sin d cos phi1 over cos d - sin phi1 sin
        // phi2, is the same angle with both multiplied by cos phi1, but its
        // difference cancels near a pole: from 89 59' 59.99998" a hop of
        // 3.7 mm came out 16 degrees off in longitude, one of 25 NM 0.003"
        // off. Beyond a pole (a latitude over 90, which the core takes)
        // cos phi1 is negative and turns the direction round, as in the
        // textbook form.
        long double Delta = 0.0L;
        if (fabsl(cosPhi1) < 5e-11L) {
            // Within 5e-11 of a pole the start counts as the pole itself,
            // where the components hold with cos phi1 = 0 (with the rounding
            // noise of cos 90 degrees a course of 180 from the north pole had
            // come out as 90 degrees east): the course counts from the
            // meridian of the start longitude, so from the north pole the
            // track runs down longitude lon1 + 180 - course, from the south
            // pole up lon1 + course, and beyond the far pole on the opposite
            // meridian.
            const long double sinPhi1 = phi1 > 0.0L ? 1.0L : -1.0L;
            Delta = ArcTanVollkreis(Ost, -sinPhi1 * sinl(d) * cosl(tc));
        } else if (cosPhi1 > 0.0L) {
            Delta = ArcTanVollkreis(Ost, Meridian);
        } else {
            Delta = ArcTanVollkreis(-Ost, -Meridian);
        }
        w2 = GleitkommaRest(w1 - Delta + Pi, ZweiPi) - Pi;
    }

    Ergebnis.Breite = BogenZuGrad(phi2) + 0.0L;
    long double w2Grad = BogenZuGrad(w2);
    if (w2Grad < -180.0L)
        w2Grad += 360.0L;
    Ergebnis.Laenge = LaengeInBereich(-w2Grad + 0.0L); // back to east positive
    return Ergebnis;
}
