// The METAR record the editor, the composer, the field checks and the parser
// share; its pressure unit; the defaults the editor starts from and returns
// to on Reset; and the eight read-only tables of METAR codes with their
// English, German and French texts. Texts are UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// Unit in which the pressure is entered, shown and written into the line:
// hectopascal (group "Q") or inches of mercury (group "A"). Stored as that
// number in one byte.
enum class TAirPressureUnit : std::uint8_t { hPa = 0, inHg = 1 };

// Inches of mercury per hectopascal, as the whole program stores it.
constexpr long double InHgJeHektopascal = 0.02953L;

// One METAR report. Nearly every field is a text exactly as the editor or the
// parser delivered it; the routines that use a value read it themselves. The
// error flags record which fields failed their check (the field checks set
// and clear them; six of them make the composer refuse).
struct TMetarDaten {
    std::string ICAO;              // station identifier, normally 4 letters
    std::string Observed;          // "DD HH:MM (UTC)": day in characters 1-2, hour 4-5, minute 7-8
    std::string VisibilityGround;  // ground visibility in metres, up to 4 digits
    std::string WindDirection;     // main wind direction in degrees, normally 3 digits
    std::string WindVariationFrom; // first bound of the variable sector in degrees, or empty
    std::string WindVariationTo;   // second bound of the variable sector in degrees, or empty
    bool RotationWind = false;     // variable wind direction ("VRB")
    std::string WindSpeed;         // mean wind speed in knots
    std::string StrongWind;        // gust speed in knots; empty, "0" or "000": no gusts
    long double AirPressure = 0;   // station pressure in hectopascal, whatever the unit shown
    TAirPressureUnit AirPressureUnit = TAirPressureUnit::hPa; // entered, shown and written in
    std::string Temperature;                                  // whole degrees Celsius, may carry a minus sign
    std::string DewPoint;                                     // whole degrees Celsius, may carry a minus sign
    std::string CloudBase1;                                   // base of the first layer in feet, or empty
    std::string CloudCode1;                                   // a code of MetarCloudCode, or empty
    std::string CloudType1;                                   // a code of MetarCloudType, or empty
    std::string CloudBase2;
    std::string CloudCode2;
    std::string CloudType2;
    std::string Trend;         // a code of MetarTrend
    std::string Intensity;     // a code of MetarIntensity, or empty
    std::string Descriptor;    // a code of MetarDescriptor, or empty
    std::string Presipitation; // a code of MetarPrecipitation, or empty
    std::string Obscuration;   // a code of MetarObscuration, or empty
    std::string Other;         // a code of MetarOther, or empty
    bool ErrorObserved = false;
    bool ErrorVisiGround = false;
    bool ErrorWindDir = false;
    bool ErrorWindVarFrom = false;
    bool ErrorWindVarTo = false;
    bool ErrorWindVarRange = false; // the main direction lies outside the sector
    bool ErrorWindSpeed = false;
    bool ErrorStrongWind = false;
    bool ErrorAirPressure = false;
    bool ErrorTemperature = false;
    bool ErrorDewPoint = false;
    bool ErrorCloudBase = false; // shared by both cloud bases

    friend bool operator==(const TMetarDaten&, const TMetarDaten&) = default;
};

// True only while an imported report is being written into the editor's
// controls; every change handler of the editor returns at once while it is
// set, so the imported texts are neither validated nor recomposed.
extern bool METARImportAktiv;

// The day of the month (1 to 31) of the current local date; 1 when the
// clock cannot be read.
int HeutigerTag();

// The clock HeutigerTag reads: std::time, unless one is set here. The window
// tests set a fixed instant, so that no midnight passes between the day the
// editor takes and the day they expect; nullptr gives std::time back.
using TUhr = std::time_t (*)();
void UhrSetzen(TUhr Uhr);

// Overwrites the record with the editor's defaults: observation time "DD
// 12:00 (UTC)" on day Tag (1 to 31, two digits; a day outside is brought to
// the nearer bound), visibility "9999", wind "000" at "000" knots without
// gusts or sector, exactly 1013 hPa, temperature and dew point "00", trend
// "NOSIG", every other text empty and every flag false. The pressure unit is
// kept as it was.
void METARDatenInitialisieren(TMetarDaten& Daten, int Tag);
// The same on today's day (HeutigerTag).
void METARDatenInitialisieren(TMetarDaten& Daten);

// A vocabulary table: [row][column]. Column 0 holds the METAR code, column 1
// the English, 2 the German and, in the four-column tables, 3 the French
// text. Row 0 of every table but MetarTrend is empty and means "nothing
// chosen". The row order is the order the combo boxes show and the parser
// searches.
template <std::size_t Zeilen, std::size_t Spalten>
using TVokabular = std::array<std::array<std::string_view, Spalten>, Zeilen>;

extern const TVokabular<5, 4> MetarIntensity;
extern const TVokabular<9, 4> MetarDescriptor;
extern const TVokabular<9, 3> MetarCloudCode; // no French column
extern const TVokabular<3, 3> MetarCloudType; // no French column
extern const TVokabular<3, 3> MetarTrend;     // no French column, no empty row
extern const TVokabular<10, 4> MetarPrecipitation;
extern const TVokabular<9, 4> MetarObscuration;
extern const TVokabular<6, 4> MetarOther;

// The text of row Zeile in the language SprachID (1 English, 2 German, 3
// French). A table without a column for that language gives its English
// text; a row or language outside the table gives an empty text.
template <std::size_t Zeilen, std::size_t Spalten>
std::string_view VokabularText(const TVokabular<Zeilen, Spalten>& Tabelle, std::size_t Zeile, int SprachID) {
    if (Zeile >= Zeilen || SprachID < 1 || SprachID > 3) {
        return {};
    }
    const std::size_t Spalte =
        static_cast<std::size_t>(SprachID) < Spalten ? static_cast<std::size_t>(SprachID) : 1;
    return Tabelle[Zeile][Spalte];
}

// The first row, from row Ab on, whose code is exactly Code; -1 when none.
template <std::size_t Zeilen, std::size_t Spalten>
int VokabularZeile(const TVokabular<Zeilen, Spalten>& Tabelle, std::string_view Code, std::size_t Ab = 0) {
    for (std::size_t Zeile = Ab; Zeile < Zeilen; ++Zeile) {
        if (Tabelle[Zeile][0] == Code) {
            return static_cast<int>(Zeile);
        }
    }
    return -1;
}
