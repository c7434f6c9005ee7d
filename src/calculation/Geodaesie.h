// Geodesics: course and distance between two positions and the position
// reached from a course and distance, on the WGS84 ellipsoid (Vincenty) and on
// a sphere where one minute of arc is one nautical mile. Angles in signed
// decimal degrees (north and east positive), distances in nautical miles,
// courses in degrees clockwise from true north. Every routine takes any long
// double in every argument and gives finite results in the ranges below; the
// four geodesic routines give 0 and 0 for inputs that are not finite.
#pragma once

struct TEntfernungKurs {
    long double Entfernung = 0; // nautical miles
    long double Kurs = 0;       // degrees, [0, 360)
};

struct TPosition {
    long double Breite = 0; // degrees
    long double Laenge = 0; // degrees, (-180, 180]
};

// Direction of the vector (x, y), counter-clockwise from the positive x axis,
// in [0, 2*pi); 0 for (0, 0) and for values that are not numbers.
long double ArcTanVollkreis(long double y, long double x);

// WGS84 (GeodaesieWGS84.cpp).
TEntfernungKurs EntfernungKursWGS84(long double Breite1, long double Laenge1, long double Breite2,
                                    long double Laenge2);
TPosition PositionWGS84(long double Breite1, long double Laenge1, long double Entfernung, long double Kurs);

// Sphere (GeodaesieKugel.cpp). EntfernungKursKugel returns false, leaving
// Ergebnis untouched, when the two positions are antipodal: latitudes of
// opposite sign and longitudes 180 degrees apart (to within 1e-12 degree, the
// rounding of longitudes summed from degrees, minutes and seconds).
bool EntfernungKursKugel(long double Breite1, long double Laenge1, long double Breite2, long double Laenge2,
                         TEntfernungKurs& Ergebnis);
// From a pole the course counts from the meridian of the start longitude, as
// on the ellipsoid: from the north pole the track runs down longitude
// Laenge1 + 180 - Kurs, from the south pole up Laenge1 + Kurs.
TPosition PositionKugel(long double Breite1, long double Laenge1, long double Entfernung, long double Kurs);
// True when the two positions are one point written two ways or alike: the
// same latitude, and either a pole (any longitudes) or longitudes a whole
// number of turns apart (180 E and 180 W). Rounding keeps the computed
// distance of such a pair a hair above 0, with an arbitrary course.
bool DerselbePunkt(long double Breite1, long double Laenge1, long double Breite2, long double Laenge2);
// y - x * trunc(y / x): the remainder with the sign of y. Where that is not
// finite (x = 0 or infinite, y infinite, a quotient that overflows) the exact
// truncated remainder, or 0 where there is none.
long double GleitkommaRest(long double y, long double x);
