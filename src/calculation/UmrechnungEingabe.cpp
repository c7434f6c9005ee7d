// Unit conversion, input direction: the number typed into a field turned into
// its quantity's base unit, each step in extended precision, left to right.
// A result that leaves the finite range (only for inputs near the largest
// long double, or not numbers at all) is brought back by Endlich.
#include "calculation/UmrechnungEingabe.h"

#include "calculation/Endlich.h"
#include "calculation/Winkel.h"

#include <cmath>

// Speed, to metre per second.
long double BasisKMperHour(long double x) {
    // Near the largest long double the product overflows on the way to a
    // result that is smaller than x: then x is divided first.
    const long double Produkt = x * 1000.0L;
    return Endlich(std::isinf(Produkt) ? x / 3600.0L * 1000.0L : Produkt / 3600.0L);
}
long double BasisKTS(long double x) {
    return Endlich(x * 0.5144444444444444L);
}
long double BasisMeterPerSecond(long double x) {
    return Endlich(x);
}
long double BasisFeetPerSecond(long double x) {
    return Endlich(x * 0.3048L);
}
long double BasisFeetPerMinute(long double x) {
    return Endlich(x * 0.3048L / 60.0L);
}

long double BasisBeaufort(long double x) {
    // Representative speeds (m/s) of Beaufort 0 to 11; 12, anything above,
    // negative numbers and non-numbers stand for 40 m/s.
    static constexpr long double Geschwindigkeiten[] = {0.2L,  0.9L,   2.5L,  4.4L,   6.75L, 9.4L,
                                                        12.2L, 15.55L, 19.0L, 22.65L, 26.5L, 30.6L};
    const long double Stufe = std::trunc(x);
    // The comparison is false for NaN, so only 0 to 11 reach the conversion.
    if (!(Stufe >= 0.0L && Stufe <= 11.0L)) {
        return 40.0L;
    }
    return Geschwindigkeiten[static_cast<int>(Stufe)];
}

// Weight, to kilogram.
long double BasisTonsMetric(long double x) {
    return Endlich(x * 1000.0L);
}
long double BasisTonsImperial(long double x) {
    return Endlich(x * 0.90718474L * 1000.0L);
}
long double BasisKilogram(long double x) {
    return Endlich(x);
}
long double BasisPound(long double x) {
    return Endlich(x * 0.45359237L);
}
long double BasisGram(long double x) {
    return Endlich(x / 1000.0L);
}
long double BasisOunce(long double x) {
    return Endlich(x * 0.028349523125L);
}

// Length, to metre.
long double BasisKilometer(long double x) {
    return Endlich(x * 1000.0L);
}
long double BasisNauticalMiles(long double x) {
    return Endlich(x * KilometerJeSeemeile * 1000.0L);
}
long double BasisMilesInternational(long double x) {
    return Endlich(x * 1.609344L * 1000.0L);
}
long double BasisMeter(long double x) {
    return Endlich(x);
}
long double BasisYard(long double x) {
    return Endlich(x * 0.9144L);
}
long double BasisCentimeter(long double x) {
    return Endlich(x / 100.0L);
}
long double BasisFoot(long double x) {
    return Endlich(x * 0.3048L);
}
long double BasisMillimeter(long double x) {
    return Endlich(x / 1000.0L);
}
long double BasisInch(long double x) {
    return Endlich(x * 0.3048L / 12.0L);
}

// Temperature, to degree Celsius.
long double BasisCelsius(long double x) {
    return Endlich(x);
}
long double BasisFahrenheit(long double x) {
    // As for km/h: a product that overflows on the way to a smaller result
    // is divided first.
    const long double Differenz = x - 32.0L;
    const long double Produkt = Differenz * 5.0L;
    return Endlich(std::isinf(Produkt) && std::isfinite(Differenz) ? Differenz / 9.0L * 5.0L
                                                                   : Produkt / 9.0L);
}
long double BasisKelvin(long double x) {
    return Endlich(x - 273.15L);
}

// Air pressure, to hectopascal.
long double BasishPA(long double x) {
    return Endlich(x);
}
long double BasismmHG(long double x) {
    return Endlich(x / 0.75006L);
}
long double BasisinHG(long double x) {
    return Endlich(x / 0.02953L);
}
