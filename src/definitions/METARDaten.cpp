// The METAR defaults and the vocabulary tables, every text as the editor
// shows it (odd spellings such as "automische" and "zeitweiliege" included).
#include "definitions/METARDaten.h"

#include "calculation/Zahlentexte.h"

#include <ctime>
#include <time.h>

// Starts false, so the editor's change handlers validate and recompose from the first edit until
// an import raises the flag around its writes.
bool METARImportAktiv = false;

namespace {

// The default clock, and the one UhrSetzen falls back to, so Uhr always holds a callable function
// and HeutigerTag calls it without a null check.
std::time_t Systemuhr() {
    return std::time(nullptr);
}

// File-local and shared by UhrSetzen and HeutigerTag; a clock set once stays in force for every
// later HeutigerTag call until it is replaced.
TUhr Uhr = Systemuhr;

} // namespace

void UhrSetzen(TUhr NeueUhr) {
    // Mapping nullptr to Systemuhr keeps Uhr callable; passing nullptr is the way back to the real
    // time.
    Uhr = NeueUhr != nullptr ? NeueUhr : Systemuhr;
}

int HeutigerTag() {
    // Reads the clock once, so the day and the failure check below refer to the same instant.
    const std::time_t Jetzt = Uhr();
    std::tm Datum{};
    // localtime_r: std::localtime shares one buffer between all callers.
    if (Jetzt == static_cast<std::time_t>(-1) || localtime_r(&Jetzt, &Datum) == nullptr) {
        // std::time signals failure with -1; the fallback 1 is a day every month has, so
        // METARDatenInitialisieren always gets a valid day.
        return 1;
    }
    // tm_mday is already 1-based (1 to 31), so no offset is added.
    return Datum.tm_mday;
}

void METARDatenInitialisieren(TMetarDaten& Daten, int Tag) {
    // Clamps to 1..31 only, without looking at the month: 0 becomes 1, 45 becomes 31, and 31
    // passes in any month.
    if (Tag < 1) {
        Tag = 1;
    } else if (Tag > 31) {
        Tag = 31;
    }
    // Saved before the reset because TMetarDaten{} would set hPa; it is written back below so
    // Reset never switches the unit the user chose.
    const TAirPressureUnit Einheit = Daten.AirPressureUnit;
    Daten = TMetarDaten{};
    // With Tag 5 this gives "05 12:00 (UTC)", matching the "DD HH:MM (UTC)" layout whose day sits
    // in characters 1 and 2.
    Daten.Observed = ZahlMuster("00", Tag) + " 12:00 (UTC)";
    Daten.VisibilityGround = "9999";
    Daten.WindDirection = "000";
    Daten.WindSpeed = "000";
    // Stored in hectopascal even when inHg is kept as the unit, because AirPressure always holds
    // hPa and only the display converts.
    Daten.AirPressure = 1013.0L;
    Daten.AirPressureUnit = Einheit;
    Daten.Temperature = "00";
    Daten.DewPoint = "00";
    // "NOSIG" is row 0 of MetarTrend, the one table without an empty row, so the trend always
    // holds a valid code.
    Daten.Trend = "NOSIG";
}

void METARDatenInitialisieren(TMetarDaten& Daten) {
    // The resulting day depends on the clock currently set through UhrSetzen.
    METARDatenInitialisieren(Daten, HeutigerTag());
}

const TVokabular<5, 4> MetarIntensity = {{
    {"", "", "", ""},
    {"-", "light", "schwach", "faible"},
    {"", "moderate", "mäßig", "modéré"},
    {"+", "heavy", "stark", "forte"},
    {"VC", "in the Vicinity", "in der Nähe", "au voisinage"},
}};

const TVokabular<9, 4> MetarDescriptor = {{
    {"", "", "", ""},
    {"MI", "shallow", "flach", "mince"},
    {"PR", "partial", "stellenweise", "partiel"},
    {"BC", "patches", "einzelne Schwaden", "bancs"},
    {"DR", "low Drifting", "fegend", "chasse basse"},
    {"BL", "blowing", "treibend", "chasse élevée"},
    {"SH", "Shower(s)", "Schauer", "Averses"},
    {"TS", "Thunderstorm", "Gewitter", "Orage"},
    {"FZ", "freezing", "gefrierend", "surfondu"},
}};

// Only three columns, so VokabularText gives the English text for French (SprachID 3).
const TVokabular<9, 3> MetarCloudCode = {{
    {"", "", ""},
    {"CAVOK", "Clouds and Visibility OK", "Untergrenze und Sicht OK"},
    {"CLR", "Clear (automatic measurement)", "Klar (automische Messung)"},
    {"SKC", "Clear (manuell measurement)", "Klar (manuelle Messung)"},
    {"NSC", "No Significant Cloud", "keine signifikanten Wolken"},
    {"FEW", "Few (1-2 eighth)", "gering bedeckt (1-2 Achtel)"},
    {"SCT", "Scattered (3-4 eighth)", "vereinzelte Wolken (3-4 Achtel)"},
    {"BKN", "Broken (5-7 eighth)", "teilweise bedeckt (5-7 Achtel)"},
    {"OVC", "Overcast (8 eighth)", "Himmel bedeckt (8 Achtel)"},
}};

const TVokabular<3, 3> MetarCloudType = {{
    {"", "", ""},
    {"TCU", "Towering Cumulus", "Kumuluswolken"},
    {"CB", "Cumulonimbus", "Gewitterwolken"},
}};

// NOSIG stands first so that the default trend and the first combo-box row agree.
const TVokabular<3, 3> MetarTrend = {{
    {"NOSIG", "No Significant Change", "keine wesentliche Änderung"},
    {"BECMG", "Becoming", "Wetteränderung"},
    {"TEMPO", "Temporary", "zeitweiliege Schwankung"},
}};

const TVokabular<10, 4> MetarPrecipitation = {{
    {"", "", "", ""},
    {"DZ", "Drizzle", "Sprühregen", "Bruine"},
    {"RA", "Rain", "Regen", "Pluie"},
    {"SN", "Snow", "Schnee", "Neige"},
    {"SG", "Snow Grains", "Schneegriesel", "Neige en grains"},
    {"IC", "Ice Crystals", "Eisnadeln", "Poudrin de glace"},
    {"PL", "Ice Pellets", "Eiskörper", "Granules de glace"},
    {"GR", "Hail", "Hagel", "Grêle"},
    {"GS", "Small Hail and/or Snow Pellets", "Reif/Frostgraupel", "Grésil"},
    {"UP", "Unknown Precipitation", "Unbestimmter Niederschlag", "averses inconnu"},
}};

const TVokabular<9, 4> MetarObscuration = {{
    {"", "", "", ""},
    {"BR", "Mist", "feuchter Dunst", "Brume"},
    {"FG", "Fog", "Nebel", "Brouillard"},
    {"FU", "Smoke", "Rauch", "Fumée"},
    {"VA", "Volcanic Ash", "Vulkanasche", "Cendres volcaniques"},
    {"DU", "Widespread Dust", "verbreitet Staub", "Poussière généralisée"},
    {"SA", "Sand", "Sand", "Sable"},
    {"HZ", "Haze", "trockener Dunst", "Brume sèche"},
    {"PY", "Spray", "Sprühnebel/Gischt", "Fumée d'eau"},
}};

const TVokabular<6, 4> MetarOther = {{
    {"", "", "", ""},
    {"PO", "Well-Developed Dust/Sand Whirls", "Staub- und Sandwirbel", "Tourbillons de sable"},
    {"SQ", "Squalls", "Böen", "Grains"},
    {"FC", "Funnel Cloud Tornado Waterspout", "Trombe / Windhose (mit Wasser)", "Trombe terrestre ou marine"},
    {"SS", "Sandstorm", "Sandsturm", "Tempête de sable"},
    {"DS", "Duststorm", "Staubsturm", "Tempête de poussière"},
}};
