// The input direction of the unit conversion panel: the value a field holds,
// turned into its quantity's base unit (metre, kilogram, metre per second,
// degree Celsius, hectopascal). Constants stored as written; the output
// direction (UmrechnungAusgabe.h) uses the reverse factors. Every function
// takes any long double and returns a finite one: NaN gives 0, an infinity or
// an overflow the largest finite value of its sign. Where the first product
// of a formula overflows but its result would not (km/h, Fahrenheit), the
// division comes first.
#pragma once

// Speed, to metre per second.
long double BasisKMperHour(long double x);      // x * 1000 / 3600
long double BasisKTS(long double x);            // x * 0.5144444444444444
long double BasisMeterPerSecond(long double x); // x
long double BasisFeetPerSecond(long double x);  // x * 0.3048
long double BasisFeetPerMinute(long double x);  // x * 0.3048 / 60
// The representative speed of a Beaufort number; x is truncated toward zero
// first, and 12, anything above and every negative number give 40.0.
long double BasisBeaufort(long double x);
// Weight, to kilogram.
long double BasisTonsMetric(long double x);   // x * 1000
long double BasisTonsImperial(long double x); // x * 0.90718474 * 1000
long double BasisKilogram(long double x);     // x
long double BasisPound(long double x);        // x * 0.45359237
long double BasisGram(long double x);         // x / 1000
long double BasisOunce(long double x);        // x * 0.028349523125
// Length, to metre.
long double BasisKilometer(long double x);          // x * 1000
long double BasisNauticalMiles(long double x);      // x * 1.852 * 1000
long double BasisMilesInternational(long double x); // x * 1.609344 * 1000
long double BasisMeter(long double x);              // x
long double BasisYard(long double x);               // x * 0.9144
long double BasisCentimeter(long double x);         // x / 100
long double BasisFoot(long double x);               // x * 0.3048
long double BasisMillimeter(long double x);         // x / 1000
long double BasisInch(long double x);               // x * 0.3048 / 12
// Temperature, to degree Celsius.
long double BasisCelsius(long double x);    // x
long double BasisFahrenheit(long double x); // (x - 32) * 5 / 9
long double BasisKelvin(long double x);     // x - 273.15
// Air pressure, to hectopascal.
long double BasishPA(long double x);  // x
long double BasismmHG(long double x); // x / 0.75006
long double BasisinHG(long double x); // x / 0.02953
