// Unit conversion: the number formatter of the calculators, the output family
// that turns a value in its quantity's base unit (metre, kilogram, metre per
// second, degree Celsius, hectopascal) into the text of a target unit, the
// Beaufort classification and the minus key of the signed temperature fields.
// The shell writes the returned texts into its fields.
#pragma once

#include <string>

// Pattern format "#,##0.##########" of Value rounded to the decimal exponent
// Digits (-20 to 20); values above 1e9 are formatted unrounded.
std::string ZahlFormatieren(signed char Digits, long double Value);

// Length, base metre.
std::string AusgabeKilometer(signed char Digits, long double Value);
std::string AusgabeMeter(signed char Digits, long double Value);
std::string AusgabeCentimeter(signed char Digits, long double Value);
std::string AusgabeMillimeter(signed char Digits, long double Value);
std::string AusgabeNauticalMiles(signed char Digits, long double Value);
std::string AusgabeMilesInternational(signed char Digits, long double Value);
std::string AusgabeYard(signed char Digits, long double Value);
std::string AusgabeFoot(signed char Digits, long double Value);
std::string AusgabeInch(signed char Digits, long double Value);
// Weight, base kilogram.
std::string AusgabeTonsMetric(signed char Digits, long double Value);
std::string AusgabeKilogram(signed char Digits, long double Value);
std::string AusgabeGram(signed char Digits, long double Value);
std::string AusgabeTonsImperial(signed char Digits, long double Value);
std::string AusgabePound(signed char Digits, long double Value);
std::string AusgabeOunce(signed char Digits, long double Value);
// Speed, base metre per second. Here and for Fahrenheit, a value whose first
// product overflows on the way to a result within range is divided first.
std::string AusgabeKMperHour(signed char Digits, long double Value);
std::string AusgabeMeterPerSecond(signed char Digits, long double Value);
std::string AusgabeKTS(signed char Digits, long double Value);
std::string AusgabeFeetPerSecond(signed char Digits, long double Value);
std::string AusgabeFeetPerMinute(signed char Digits, long double Value);
// Temperature, base degree Celsius.
std::string AusgabeCelsius(signed char Digits, long double Value);
std::string AusgabeFahrenheit(signed char Digits, long double Value);
std::string AusgabeKelvin(signed char Digits, long double Value);
// Air pressure, base hectopascal.
std::string AusgabehPA(signed char Digits, long double Value);
std::string AusgabemmHG(signed char Digits, long double Value);
std::string AusgabeinHG(signed char Digits, long double Value);

// The Beaufort number ("0" to "12") of a wind speed in m/s.
std::string AusgabeBeaufort(long double Value);

// The minus key of a signed field: when Key is '-', Text gets one minus sign
// at its front ("-0" when empty after trimming; unchanged when it already
// starts with '-') and Key is cleared (set to 0). Any other key passes
// unchanged and leaves Text alone.
void MinusZeichenSetzen(char32_t& Key, std::string& Text);
