// Unit conversion, output direction: a value in its quantity's base unit is
// turned into a target unit and formatted with ten or fewer decimals. Every
// step runs in extended precision, left to right, with the constants as
// written below.
#include "calculation/UmrechnungAusgabe.h"

#include "calculation/Endlich.h"
#include "calculation/Textwerkzeuge.h"
#include "calculation/Winkel.h"
#include "calculation/Zahlentexte.h"

#include <cmath>

namespace {
const std::string ZahlFormatMuster = "#,##0.##########";
}

std::string ZahlFormatieren(signed char Digits, long double Value) {
    // A target value that overflowed on the way (near the largest long
    // double, a factor above one) is the largest finite value of its sign,
    // as the input direction does it, not "0".
    Value = Endlich(Value);
    // Beyond a billion the value is shown as it is: the pattern keeps at most
    // ten decimals anyway, and rounding such values would only cost precision.
    if (Value > 1000000000.0L) {
        return ZahlMuster(ZahlFormatMuster, Value);
    }
    return ZahlMuster(ZahlFormatMuster, ZahlRunden(Value, Digits));
}

// Length, base metre.
std::string AusgabeKilometer(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 1000.0L);
}
std::string AusgabeMeter(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value);
}
std::string AusgabeCentimeter(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value * 100.0L);
}
std::string AusgabeMillimeter(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value * 1000.0L);
}
std::string AusgabeNauticalMiles(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 1000.0L / KilometerJeSeemeile);
}
std::string AusgabeMilesInternational(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 1000.0L / 1.609344L);
}
std::string AusgabeYard(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 0.9144L);
}
std::string AusgabeFoot(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 0.3048L);
}
std::string AusgabeInch(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 0.0254L);
}

// Weight, base kilogram. The "imperial" ton is the 2000-pound ton.
std::string AusgabeTonsMetric(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 1000.0L);
}
std::string AusgabeKilogram(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value);
}
std::string AusgabeGram(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value * 1000.0L);
}
std::string AusgabeTonsImperial(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 1000.0L / 0.90718474L);
}
std::string AusgabePound(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 0.45359237L);
}
std::string AusgabeOunce(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 0.028349523125L);
}

// Speed, base metre per second. The knot uses the 16-decimal factor, not the
// exact 1852/3600.
std::string AusgabeKMperHour(signed char Digits, long double Value) {
    // A product that overflows on the way to a result within range (a
    // value above a 3600th of the largest long double) is divided first.
    const long double Produkt = Value * 3600.0L;
    return ZahlFormatieren(Digits, std::isinf(Produkt) && std::isfinite(Value) ? Value / 1000.0L * 3600.0L
                                                                               : Produkt / 1000.0L);
}
std::string AusgabeMeterPerSecond(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value);
}
std::string AusgabeKTS(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 0.5144444444444444L);
}
std::string AusgabeFeetPerSecond(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 0.3048L);
}
std::string AusgabeFeetPerMinute(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value / 0.3048L * 60.0L);
}

// Temperature, base degree Celsius.
std::string AusgabeCelsius(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value);
}
std::string AusgabeFahrenheit(signed char Digits, long double Value) {
    // As for km/h: a product that overflows on the way is divided first.
    const long double Produkt = Value * 9.0L;
    return ZahlFormatieren(
        Digits, (std::isinf(Produkt) && std::isfinite(Value) ? Value / 5.0L * 9.0L : Produkt / 5.0L) + 32.0L);
}
std::string AusgabeKelvin(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value + 273.15L);
}

// Air pressure, base hectopascal.
std::string AusgabehPA(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value);
}
std::string AusgabemmHG(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value * 0.75006L);
}
std::string AusgabeinHG(signed char Digits, long double Value) {
    return ZahlFormatieren(Digits, Value * 0.02953L);
}

std::string AusgabeBeaufort(long double Value) {
    // Upper bounds (exclusive) of Beaufort 0 to 11 in m/s; a speed below none
    // of them (including NaN) is Beaufort 12.
    static constexpr long double Obergrenzen[] = {0.3L,  1.6L,  3.4L,  5.5L,  8.0L,  10.8L,
                                                  13.9L, 17.2L, 20.8L, 24.5L, 28.5L, 32.7L};
    int Beaufort = 0;
    for (long double Grenze : Obergrenzen) {
        if (Value < Grenze) {
            return std::to_string(Beaufort);
        }
        ++Beaufort;
    }
    return std::to_string(Beaufort);
}

void MinusZeichenSetzen(char32_t& Key, std::string& Text) {
    if (Key != U'-') {
        return;
    }
    if (TextTrimmen(Text).empty()) {
        Text = "-0";
    } else if (Text.front() != '-') {
        Text.insert(Text.begin(), '-');
    }
    Key = 0;
}
