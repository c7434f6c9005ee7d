// The wind triangle with any record: every field of TDRDaten from the fuzz
// bytes (NaN, infinities, denormals, +-1e4932, any whole degrees), then the
// computations in the order the panel runs them, the texts it shows and the
// input rules.
//
// Invariants:
//  - no result is NaN or infinite, no text holds "nan" or "inf" or is empty;
//  - for a course and wind direction within 1 to 360 the heading lies in
//    [0, 360]; when the triangle can be flown, it closes: the cross-wind
//    component equals the TAS's sideways part, the ground speed is the TAS's
//    along-track part minus the head wind, and the two components make up
//    the wind speed;
//  - TAS from IAS and back gives the IAS again;
//  - the flight time text shows the hours it was given (within rounding).
#include "Fuzzdaten.h"

#include "calculation/Winddreieck.h"
#include "calculation/Zahlentexte.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr long double GradZuBogen = 3.14159265358979323846264338327950288L / 180.0L;

std::string Satz(const TDRDaten& D) {
    return "record: WindDirection " + std::to_string(D.WindDirection) + ", TrueCourse " +
           std::to_string(D.TrueCourse) + ", WindSpeedLarge " + Zeigen(D.WindSpeedLarge) + ", TAS " +
           Zeigen(D.TAS) + ", IAS " + Zeigen(D.IAS) + ", Altitude " + Zeigen(D.Altitude) + ", Distance " +
           Zeigen(D.Distance) + ", GS " + Zeigen(D.GS) + ", Imperial " + (D.Imperial ? "yes" : "no");
}

void Endlich(long double Wert, const char* Name, const TDRDaten& D) {
    FUZZ_PRUEFEN(std::isfinite(Wert), std::string(Name) + " = " + Zeigen(Wert) + "\n" + Satz(D));
}

void TextPruefen(const std::string& Text, const char* Name, const TDRDaten& D) {
    FUZZ_PRUEFEN(!Text.empty() && !ZeigtNichtZahl(Text), std::string(Name) + " = " + Zeigen(Text) + "\n" + Satz(D));
}

std::int32_t Winkel(TFuzzDaten& Eingabe) {
    // Mostly a whole degree as the panel takes it, sometimes anything.
    return Eingabe.Bool() ? static_cast<std::int32_t>(Eingabe.Ganzzahl(0, 999))
                          : static_cast<std::int32_t>(Eingabe.Ganzzahl(INT32_MIN, INT32_MAX));
}

// Two records alike, bit for bit in each number (NaN included).
bool Gleich(const TDRDaten& A, const TDRDaten& B) {
    const auto Zahl = [](long double x, long double y) { return std::memcmp(&x, &y, 10) == 0; };
    return A.WindDirection == B.WindDirection && A.TrueCourse == B.TrueCourse && A.Beaufort == B.Beaufort &&
           A.Imperial == B.Imperial && Zahl(A.WindSpeedSmall, B.WindSpeedSmall) &&
           Zahl(A.WindSpeedLarge, B.WindSpeedLarge) && Zahl(A.Altitude, B.Altitude) && Zahl(A.IAS, B.IAS) &&
           Zahl(A.Distance, B.Distance) && Zahl(A.WCA, B.WCA) && Zahl(A.Heading, B.Heading) &&
           Zahl(A.TAS, B.TAS) && Zahl(A.GS, B.GS) && Zahl(A.HWC, B.HWC) && Zahl(A.XWC, B.XWC) &&
           Zahl(A.FlightTime, B.FlightTime);
}

// "[<days>T ]hh:mm:ss" back to hours.
bool FlugzeitLesen(const std::string& Text, long double& Stunden) {
    std::size_t Position = 0;
    long double Tage = 0;
    const std::size_t T = Text.find("T ");
    if (T != std::string::npos) {
        for (; Position < T; ++Position) {
            if (Text[Position] < '0' || Text[Position] > '9') {
                return false;
            }
            Tage = Tage * 10.0L + static_cast<long double>(Text[Position] - '0');
        }
        Position = T + 2;
    }
    const std::string Uhr = Text.substr(Position);
    if (Uhr.size() != 8 || Uhr[2] != ':' || Uhr[5] != ':') {
        return false;
    }
    int Teile[3];
    for (int i = 0; i < 3; ++i) {
        const char a = Uhr[static_cast<std::size_t>(3 * i)];
        const char b = Uhr[static_cast<std::size_t>(3 * i + 1)];
        if (a < '0' || a > '9' || b < '0' || b > '9') {
            return false;
        }
        Teile[i] = (a - '0') * 10 + (b - '0');
    }
    if (Teile[0] > 23 || Teile[1] > 59 || Teile[2] > 59) {
        return false;
    }
    Stunden = Tage * 24.0L + Teile[0] + Teile[1] / 60.0L + Teile[2] / 3600.0L;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    TFuzzDaten Eingabe(Daten, Groesse);
    Zahlenformat.Dezimaltrenner = Eingabe.Bool() ? "," : ".";
    Zahlenformat.Tausendertrenner = Zahlenformat.Dezimaltrenner == "," ? "." : ",";

    TDRDaten D;
    D.WindDirection = Winkel(Eingabe);
    D.TrueCourse = Winkel(Eingabe);
    D.WindSpeedSmall = Eingabe.Zahl();
    D.WindSpeedLarge = Eingabe.Zahl();
    D.Altitude = Eingabe.Zahl();
    D.IAS = Eingabe.Zahl();
    D.TAS = Eingabe.Zahl();
    D.Distance = Eingabe.Zahl();
    D.WCA = Eingabe.Zahl();
    D.Heading = Eingabe.Zahl();
    D.GS = Eingabe.Zahl();
    D.HWC = Eingabe.Zahl();
    D.XWC = Eingabe.Zahl();
    D.FlightTime = Eingabe.Zahl();
    D.Imperial = Eingabe.Bool();
    const signed char Digits = static_cast<signed char>(Eingabe.Byte());
    const std::uint8_t Weg = Eingabe.Byte();
    const TDRDaten Vorher = D;

    // An input rule first, as a typed value does.
    const long double Getippt = Eingabe.Zahl();
    switch (Weg % 7) {
    case 0: WindLargeEintragen(D, Getippt); break;
    case 1: WindSmallEintragen(D, Getippt); break;
    case 2: AltitudeEintragen(D, Getippt); break;
    case 3: IASEintragen(D, Getippt); break;
    case 4: TASEintragen(D, Getippt); break;
    case 5: DistanceEintragen(D, Getippt); break;
    default: break;
    }
    if (!std::isfinite(Getippt)) {
        FUZZ_PRUEFEN(Gleich(D, Vorher),
                     "a value that is not finite changed the record: " + Zeigen(Getippt) + "\n" + Satz(Vorher));
    }

    // The panel's order: TAS from IAS (or IAS from TAS), the angles, the
    // ground speed, the flight time.
    if (Weg & 0x80) {
        IASBerechnen(D);
        Endlich(D.IAS, "IAS", D);
    } else {
        TASBerechnen(D);
        Endlich(D.TAS, "TAS", D);
    }
    const bool WinkelMoeglich = WCABerechnen(D);
    Endlich(D.WCA, "WCA", D);
    Endlich(D.Heading, "Heading", D);
    const bool FahrtMoeglich = GroundSpeedBerechnen(D);
    Endlich(D.GS, "GS", D);
    Endlich(D.HWC, "HWC", D);
    Endlich(D.XWC, "XWC", D);
    FlugzeitBerechnen(D);
    Endlich(D.FlightTime, "FlightTime", D);
    FUZZ_PRUEFEN(D.FlightTime >= 0, "negative flight time " + Zeigen(D.FlightTime) + "\n" + Satz(D));

    const bool Gueltig = DRWinkelGueltig(D.TrueCourse) && DRWinkelGueltig(D.WindDirection);
    if (Gueltig) {
        FUZZ_PRUEFEN(D.Heading >= 0 && D.Heading <= 360, "Heading " + Zeigen(D.Heading) + "\n" + Satz(D));
    }
    FUZZ_PRUEFEN(WinkelMoeglich == FahrtMoeglich || D.TAS <= 0 || D.TrueCourse <= 0,
                 "the angle and the ground speed disagree on whether the course can be flown\n" + Satz(D));

    // The triangle closes where the numbers are of a sensible size.
    const long double TAS = D.TAS;
    const long double Wind = D.WindSpeedLarge;
    if (Gueltig && WinkelMoeglich && FahrtMoeglich && TAS > 1e-3L && TAS < 1e6L && std::isfinite(Wind) &&
        fabsl(Wind) < 1e6L) {
        const long double Massstab = 1e-9L * (TAS + fabsl(Wind));
        const long double d = (D.WindDirection - D.TrueCourse) * GradZuBogen;
        const long double WCA = D.WCA * GradZuBogen;
        // Across the track: the TAS's sideways part balances the cross wind.
        FUZZ_PRUEFEN(fabsl(TAS * sinl(WCA) - D.XWC) <= Massstab,
                     "TAS * sin(WCA) = " + Zeigen(TAS * sinl(WCA)) + " but XWC = " + Zeigen(D.XWC) + "\n" + Satz(D));
        // Along the track: the ground speed.
        FUZZ_PRUEFEN(fabsl(TAS * cosl(WCA) - D.HWC - D.GS) <= Massstab,
                     "TAS * cos(WCA) - HWC = " + Zeigen(TAS * cosl(WCA) - D.HWC) + " but GS = " + Zeigen(D.GS) +
                         "\n" + Satz(D));
        FUZZ_PRUEFEN(fabsl(D.HWC * D.HWC + D.XWC * D.XWC - Wind * Wind) <= Massstab * (TAS + fabsl(Wind)),
                     "the wind components do not make up the wind\n" + Satz(D));
        FUZZ_PRUEFEN(fabsl(D.HWC - Wind * cosl(d)) <= Massstab, "HWC\n" + Satz(D));
    }

    // IAS -> TAS -> IAS where the altitude factor stays positive.
    if (std::isfinite(D.IAS) && fabsl(D.IAS) < 1e6L && std::isfinite(D.Altitude) && D.Altitude > -10000.0L &&
        D.Altitude < 1e5L) {
        TDRDaten Hin = D;
        TASBerechnen(Hin);
        const long double Ias = Hin.IAS;
        IASBerechnen(Hin);
        FUZZ_PRUEFEN(fabsl(Hin.IAS - Ias) <= 1e-12L * (1.0L + fabsl(Ias)),
                     "IAS " + Zeigen(Ias) + " -> TAS " + Zeigen(Hin.TAS) + " -> IAS " + Zeigen(Hin.IAS));
    }

    // The texts.
    TextPruefen(DRGeschwindigkeitText(D.GS, D.Imperial), "GS text", D);
    TextPruefen(DRGeschwindigkeitText(D.HWC, D.Imperial), "HWC text", D);
    TextPruefen(DRGeschwindigkeitText(D.TAS, D.Imperial), "TAS text", D);
    TextPruefen(DRWinkelText(D.WCA), "WCA text", D);
    TextPruefen(DRWinkelText(D.Heading), "Heading text", D);
    TextPruefen(AltitudeText(Digits, D.Imperial, D.Altitude), "altitude text", D);
    TextPruefen(IASText(Digits, D.Imperial, D.IAS), "IAS text", D);
    const std::string Flugzeit = FlugzeitText(D.FlightTime);
    TextPruefen(Flugzeit, "flight time text", D);
    long double Stunden = -1;
    FUZZ_PRUEFEN(FlugzeitLesen(Flugzeit, Stunden), "flight time text " + Zeigen(Flugzeit) + "\n" + Satz(D));
    if (D.FlightTime < 1e12L) {
        FUZZ_PRUEFEN(fabsl(Stunden - D.FlightTime) <= 0.5000001L / 3600.0L + 1e-15L * D.FlightTime,
                     "flight time " + Zeigen(D.FlightTime) + " h shown as " + Zeigen(Flugzeit) + "\n" + Satz(D));
    }
    const std::string Beliebig = FlugzeitText(Eingabe.Zahl());
    TextPruefen(Beliebig, "flight time text of any value", D);

    // Whole degrees from any text.
    const std::string Text = Eingabe.Rest();
    const std::int32_t Grad = WinkelLesen(Text);
    FUZZ_PRUEFEN(Grad >= 0, "WinkelLesen(" + Zeigen(Text) + ") = " + std::to_string(Grad));
    return 0;
}
