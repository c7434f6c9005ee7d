// The dead-reckoning record: every input and result of the dead-reckoning
// panel, always in metric internal units whatever the panel shows. The flag
// Imperial only says how the panel converts on input and output.
#pragma once

#include <cstdint>

struct TDRDaten {
    std::int32_t WindDirection = 360; // degrees true the wind blows from; valid 1 to 360
    long double WindSpeedSmall = 0;   // m/s, the same wind as WindSpeedLarge
    long double WindSpeedLarge = 0;   // km/h; the one the wind triangle uses
    std::int32_t Beaufort = 0;        // Beaufort number shown when the record is entered into the panel
    long double Altitude = 0;         // metres
    std::int32_t TrueCourse = 360;    // degrees true over ground; valid 1 to 360
    long double IAS = 0;              // indicated air speed, km/h
    long double Distance = 0;         // km
    long double WCA = 0;              // wind correction angle, degrees; positive turns the heading right
    long double Heading = 0;          // true heading to steer, degrees, [0, 360]
    long double TAS = 0;              // true air speed, km/h
    long double GS = 0;               // ground speed, km/h; negative when the head wind exceeds the TAS
    long double HWC = 0;              // head-wind component, km/h; negative for a tail wind
    long double XWC = 0;              // cross-wind component, km/h; positive for wind from the right
    long double FlightTime = 0;       // hours, >= 0
    bool Imperial = true;             // panel in knots, feet, nautical miles and ft/s
};

// Sets every field of Daten to its default above: wind from 360 and course
// 360, everything else 0, imperial units.
void DRDatenInitialisieren(TDRDaten& Daten);
