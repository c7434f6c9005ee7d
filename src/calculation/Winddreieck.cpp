// The wind triangle in extended precision, each formula evaluated in the
// order written, with the constants as stored: 1.852 km per nautical mile,
// 0.3048 m per foot, two per cent per 1000 ft and pi.

#include "calculation/Winddreieck.h"

#include "calculation/Endlich.h"
#include "calculation/Textwerkzeuge.h"
#include "calculation/UmrechnungAusgabe.h"
#include "calculation/Winkel.h"
#include "calculation/Zahlentexte.h"

#include <cmath>
#include <limits>

// The wind triangle was validated with pi written to 20 digits; it is the
// same extended value as the shared one.
static_assert(Pi == 3.1415926535897932385L);

namespace {

constexpr long double MeterJeFuss = 0.3048L;
constexpr long double ZweiProzentJeTausendFuss = 0.02L;
constexpr long double KnotenInMeterJeSekunde = 0.5144444444444444L;
constexpr long double KmhInMeterJeSekunde = 0.2777777778L;

// A whole-degree angle to radians: the integer becomes a long double first,
// then times pi, then divided by 180.
long double Bogenmass(std::int32_t Grad) {
    return GradZuBogen(static_cast<long double>(Grad));
}

std::string ZweiStellen(int Wert) {
    return std::string(1, static_cast<char>('0' + Wert / 10)) + static_cast<char>('0' + Wert % 10);
}

} // namespace

// ------------------------------------------------------------ computations

void TASBerechnen(TDRDaten& Daten) {
    const long double IASkt = Daten.IAS / KilometerJeSeemeile;
    const long double AltFt = Daten.Altitude / MeterJeFuss;
    long double Zuwachs = AltFt * (IASkt * ZweiProzentJeTausendFuss) / 1000.0L;
    // A very large IAS times the altitude in feet can overflow before the
    // division by 1000 brings the increase back into range: then the
    // altitude is divided first, so the TAS is the true one, not the
    // largest value.
    if (std::isinf(Zuwachs))
        Zuwachs = AltFt / 1000.0L * (IASkt * ZweiProzentJeTausendFuss);
    const long double TASkt = IASkt + Zuwachs;
    Daten.TAS = Endlich(TASkt * KilometerJeSeemeile);
}

void IASBerechnen(TDRDaten& Daten) {
    const long double AltFt = Daten.Altitude / MeterJeFuss;
    Daten.IAS = Endlich((Daten.TAS / KilometerJeSeemeile) / (AltFt * ZweiProzentJeTausendFuss / 1000.0L + 1.0L) *
                        KilometerJeSeemeile);
}

bool WCABerechnen(TDRDaten& Daten) {
    const long double TAS = Endlich(Daten.TAS);
    const long double Wind = Endlich(Daten.WindSpeedLarge);
    if (TAS <= 0.0L) {
        Daten.Heading = 0;
        Daten.WCA = 0;
        return true;
    }
    const long double TCr = Bogenmass(Daten.TrueCourse);
    const long double WDr = Bogenmass(Daten.WindDirection);
    const long double s = sinl(WDr - TCr) * (Wind / TAS);
    // Written as "not within" so that a ratio that overflowed to no number
    // counts as too strong a wind, as it does for the ground speed.
    if (!(s >= -1.0L && s <= 1.0L)) {
        Daten.Heading = 0;
        Daten.WCA = 0;
        return false;
    }
    long double Heading = BogenZuGrad(asinl(s) + TCr);
    Daten.WCA = Heading - static_cast<long double>(Daten.TrueCourse);
    if (Heading > 360.0L)
        Heading -= 360.0L;
    if (Heading < 0.0L)
        Heading += 360.0L;
    Daten.Heading = Heading;
    return true;
}

bool GroundSpeedBerechnen(TDRDaten& Daten) {
    const long double TAS = Endlich(Daten.TAS);
    const long double Wind = Endlich(Daten.WindSpeedLarge);
    if (TAS <= 0.0L || Daten.TrueCourse <= 0) {
        Daten.HWC = 0;
        Daten.XWC = 0;
        Daten.GS = 0;
        return true;
    }
    const long double d = Bogenmass(Daten.WindDirection) - Bogenmass(Daten.TrueCourse);
    Daten.HWC = cosl(d) * Wind;
    Daten.XWC = sinl(d) * Wind;
    const long double r = sinl(d) * (Wind / TAS);
    if (!(r >= -1.0L && r <= 1.0L)) {
        Daten.GS = 0;
        return false;
    }
    // No lower bound: a head wind stronger than the TAS flies backwards.
    Daten.GS = Endlich(sqrtl(1.0L - r * r) * TAS - cosl(d) * Wind);
    return true;
}

void FlugzeitBerechnen(TDRDaten& Daten) {
    if (Daten.Distance > 0.0L && Daten.GS > 0.0L)
        Daten.FlightTime = Endlich(Daten.Distance / Daten.GS);
    else
        Daten.FlightTime = 0;
}

// ------------------------------------------------------------ texts

std::string DRGeschwindigkeitText(long double WertKmh, bool Imperial) {
    long double Wert = Endlich(WertKmh);
    if (Imperial)
        Wert = Wert / KilometerJeSeemeile;
    return ZahlAllgemein(ZahlRunden(Wert, -2));
}

std::string DRWinkelText(long double Grad) {
    return ZahlMuster("000", ZahlRunden(Endlich(Grad), 0));
}

std::string FlugzeitText(long double Stunden) {
    if (!(Stunden > 0.0L))
        return "00:00:00";
    Stunden = Endlich(Stunden);

    // The whole hours and their fraction are exact; the seconds within the
    // hour come from one product. An hour value that stands for 59.5 s lies
    // a few last binary digits below or above it: a half second within that
    // error of the hour value is the tie it was meant to be and goes to the
    // even second. The margin is some 500 units of the last place of the
    // whole time, far below anything six typed digits can tell apart, so a
    // time that truly lies beside the half, even by a fraction of a
    // microsecond (1136.50000026 s), still rounds to its nearer second.
    long double GanzeStunden = truncl(Stunden);
    long double Sekunden = (Stunden - GanzeStunden) * 3600.0L;
    const long double Unten = floorl(Sekunden);
    // However long the flight (from some five million hours on), the margin
    // stays at a microsecond, far below the half second it decides.
    const long double Spielraum = fminl(Stunden * (3600.0L * 0x1p-54L), 0x1p-20L);
    if (fabsl(Sekunden - Unten - 0.5L) <= Spielraum)
        Sekunden = fmodl(Unten, 2.0L) == 0.0L ? Unten : Unten + 1.0L;
    else
        Sekunden = ZahlRunden(Sekunden, 0);
    if (Sekunden >= 3600.0L) {
        // Exact: from 2^63 hours on there is no fraction to carry.
        Sekunden -= 3600.0L;
        GanzeStunden += 1.0L;
    }
    const int SekundenInStunde = static_cast<int>(Sekunden);

    // Days and hours of the day by long division of the decimal digits, so
    // that any number of days keeps every digit and no integer overflows.
    std::string Tage;
    int Rest = 0;
    for (const char Ziffer : GanzzahlZiffern(GanzeStunden)) {
        Rest = Rest * 10 + (Ziffer - '0');
        const int Stelle = Rest / 24;
        Rest %= 24;
        if (!Tage.empty() || Stelle != 0)
            Tage += static_cast<char>('0' + Stelle);
    }

    const std::string Uhrzeit =
        ZweiStellen(Rest) + ":" + ZweiStellen(SekundenInStunde / 60) + ":" + ZweiStellen(SekundenInStunde % 60);
    return Tage.empty() ? Uhrzeit : Tage + "T " + Uhrzeit;
}

std::string AltitudeText(signed char Digits, bool Imperial, long double Meter) {
    long double Wert = Endlich(Meter);
    if (Imperial)
        Wert = Endlich(Wert / MeterJeFuss);
    return ZahlFormatieren(Digits, ZahlRunden(Wert, 0));
}

std::string IASText(signed char Digits, bool Imperial, long double Kmh) {
    long double Wert = Endlich(Kmh);
    if (Imperial)
        Wert = Wert / KilometerJeSeemeile;
    return ZahlFormatieren(Digits, Wert);
}

// ------------------------------------------------------------ input rules

void WindLargeEintragen(TDRDaten& Daten, long double v) {
    long double Klein = 0;
    long double Gross = 0;
    if (Daten.Imperial) {
        Klein = v * KnotenInMeterJeSekunde;
        Gross = v * KilometerJeSeemeile;
    } else {
        Gross = v;
        Klein = v * KmhInMeterJeSekunde;
    }
    if (std::isfinite(Klein) && std::isfinite(Gross)) {
        Daten.WindSpeedSmall = Klein;
        Daten.WindSpeedLarge = Gross;
    }
}

void WindSmallEintragen(TDRDaten& Daten, long double v) {
    long double Klein = 0;
    long double Gross = 0;
    if (Daten.Imperial) {
        Klein = v * MeterJeFuss;
        Gross = Klein / KmhInMeterJeSekunde;
    } else {
        Klein = v;
        Gross = v / KmhInMeterJeSekunde;
    }
    if (std::isfinite(Klein) && std::isfinite(Gross)) {
        Daten.WindSpeedSmall = Klein;
        Daten.WindSpeedLarge = Gross;
    }
}

namespace {

// Stores v, times Faktor when the panel is imperial, when the result is a
// finite number.
void Eintragen(long double& Feld, bool Imperial, long double v, long double Faktor) {
    const long double Wert = Imperial ? v * Faktor : v;
    if (std::isfinite(Wert))
        Feld = Wert;
}

} // namespace

void AltitudeEintragen(TDRDaten& Daten, long double v) {
    Eintragen(Daten.Altitude, Daten.Imperial, v, MeterJeFuss);
}

void IASEintragen(TDRDaten& Daten, long double v) {
    Eintragen(Daten.IAS, Daten.Imperial, v, KilometerJeSeemeile);
}

void TASEintragen(TDRDaten& Daten, long double v) {
    Eintragen(Daten.TAS, Daten.Imperial, v, KilometerJeSeemeile);
}

void DistanceEintragen(TDRDaten& Daten, long double v) {
    Eintragen(Daten.Distance, Daten.Imperial, v, KilometerJeSeemeile);
}

std::int32_t WinkelLesen(const std::string& Text) {
    constexpr std::int32_t Hoechstwert = std::numeric_limits<std::int32_t>::max();
    std::int32_t Wert = 0;
    for (const char Zeichen : Text) {
        if (Zeichen < '0' || Zeichen > '9')
            break;
        const int Ziffer = Zeichen - '0';
        if (Wert > (Hoechstwert - Ziffer) / 10)
            Wert = Hoechstwert; // more digits than an int32_t holds: stays at the top
        else
            Wert = Wert * 10 + Ziffer;
    }
    return Wert;
}

bool DRWinkelGueltig(std::int32_t Grad) {
    return Grad >= 1 && Grad <= 360;
}

