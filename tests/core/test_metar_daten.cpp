// The METAR record and its vocabulary: the defaults the editor starts from,
// every vocabulary cell verbatim, the language columns, and the text rules
// composer, checks and parser share (the whole-number reading, forgiving
// substrings counted in characters).
#include "calculation/METARTextregeln.h"
#include "calculation/Zahlentexte.h"
#include "definitions/METARDaten.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace {

// ---------------------------------------------------------------------------
// Defaults

TEST(METARDaten, DefaultsOnAGivenDay) {
    TMetarDaten Daten;
    Daten.ICAO = "EDDF";
    Daten.Trend = "TEMPO";
    Daten.CloudCode2 = "BKN";
    Daten.ErrorWindDir = true;
    Daten.ErrorCloudBase = true;
    Daten.RotationWind = true;
    Daten.AirPressure = 990.5L;
    // The day 17 is passed explicitly, so the expected Observed text is fixed and does not depend
    // on the clock.
    METARDatenInitialisieren(Daten, 17);

    // Only these fields differ from a default record. The station, the second cloud code, the
    // error flags, the rotation flag and the pressure set above must all come back to their
    // defaults, and the trend must come back from TEMPO to NOSIG. So the reset overwrites every
    // field; it does not just fill the empty ones.
    TMetarDaten Erwartet;
    Erwartet.Observed = "17 12:00 (UTC)";
    Erwartet.VisibilityGround = "9999";
    Erwartet.WindDirection = "000";
    Erwartet.WindSpeed = "000";
    Erwartet.AirPressure = 1013.0L;
    Erwartet.Temperature = "00";
    Erwartet.DewPoint = "00";
    Erwartet.Trend = "NOSIG";
    // Comparing whole records relies on TMetarDaten having an equality operator, so any field it
    // compares is checked here.
    EXPECT_EQ(Daten, Erwartet);
}

TEST(METARDaten, SingleDigitDaysKeepTheirLeadingZero) {
    // Days 1 to 9 must gain a zero in front. Days 10 and 31 show that two-digit days are written
    // unchanged.
    for (const auto& [Tag, Text] :
         {std::pair{1, "01 12:00 (UTC)"}, std::pair{3, "03 12:00 (UTC)"}, std::pair{5, "05 12:00 (UTC)"},
          std::pair{9, "09 12:00 (UTC)"}, std::pair{10, "10 12:00 (UTC)"}, std::pair{31, "31 12:00 (UTC)"}}) {
        TMetarDaten Daten;
        METARDatenInitialisieren(Daten, Tag);
        // Streaming the day into the message tells which loop row failed.
        EXPECT_EQ(Daten.Observed, Text) << "day " << Tag;
    }
}

// Days outside 1 to 31 are moved to the nearest edge rather than written as they are: 0 gives 01
// and 400 gives 31, so Observed keeps its two-digit day layout.
TEST(METARDaten, DaysOutsideTheMonthStayInTheLayout) {
    TMetarDaten Daten;
    METARDatenInitialisieren(Daten, 0);
    EXPECT_EQ(Daten.Observed, "01 12:00 (UTC)");
    // The same record is reset a second time, so this also shows that a later call overwrites the
    // Observed text of an earlier one.
    METARDatenInitialisieren(Daten, 400);
    EXPECT_EQ(Daten.Observed, "31 12:00 (UTC)");
}

// The reset leaves the chosen unit alone, even when it is inHg. It stores the pressure in
// hectopascals as the whole number 1013, not the 1013.25 set just before.
TEST(METARDaten, ResetKeepsTheUnitAndSetsExactly1013Hectopascal) {
    TMetarDaten Daten;
    Daten.AirPressureUnit = TAirPressureUnit::inHg;
    Daten.AirPressure = 1013.25L;
    METARDatenInitialisieren(Daten, 12);
    EXPECT_EQ(Daten.AirPressureUnit, TAirPressureUnit::inHg);
    // An exact long double comparison is sound here because 1013 is a whole number and is
    // represented exactly.
    EXPECT_EQ(Daten.AirPressure, 1013.0L);
}

TEST(METARDaten, TodayIsADayOfTheMonth) {
    // HeutigerTag must return a day of the month.
    const int Tag = HeutigerTag();
    EXPECT_GE(Tag, 1);
    EXPECT_LE(Tag, 31);
    TMetarDaten Daten;
    // Called without a day, the reset takes its day from HeutigerTag.
    METARDatenInitialisieren(Daten);
    // Midnight may pass between the calls.
    const std::string Davor = ZahlMuster("00", Tag) + " 12:00 (UTC)";
    const std::string Danach = ZahlMuster("00", HeutigerTag()) + " 12:00 (UTC)";
    EXPECT_TRUE(Daten.Observed == Davor || Daten.Observed == Danach) << Daten.Observed;
}

// The day comes from the clock that is set, read in local time; a clock
// that cannot be read gives the 1st.
std::time_t Zeitpunkt = 0;
// The test installs this function as the clock through UhrSetzen. It returns whatever instant the
// loop last stored in the file-scope Zeitpunkt, so each case decides which instant HeutigerTag
// sees.
std::time_t GesetzteUhr() {
    return Zeitpunkt;
}

// One clock case: an instant in seconds and the day of the month that HeutigerTag must derive from
// it.
struct TUhrFall {
    std::time_t Sekunden; // since 1970, UTC
    int Tag;
};

TEST(METARDaten, TodayComesFromTheClockThatIsSet) {
    // The instants are read in UTC here, whatever zone the machine has.
    const char* AlteZone = std::getenv("TZ");
    // The old zone text is copied into a std::string because setenv may invalidate the pointer
    // returned by getenv.
    const std::string Alt = AlteZone != nullptr ? AlteZone : "";
    setenv("TZ", "UTC", 1);
    // tzset makes the C library re-read TZ, so local-time conversions use UTC from here on.
    tzset();
    // The second and third cases are one second apart, so the day must turn from 31 to 1 at
    // exactly that second. The value -1 is what std::time returns when it fails, and it must give
    // the 1st.
    const TUhrFall Faelle[] = {
        {1796644800, 7},  // 2026-12-07 12:00
        {1798761599, 31}, // 2026-12-31 23:59:59
        {1798761600, 1},  // 2027-01-01 00:00, a second later
        {-1, 1},          // the clock's "cannot tell"
    };
    // With the test clock installed, both HeutigerTag and the reset without a day read Zeitpunkt
    // instead of the system clock.
    UhrSetzen(GesetzteUhr);
    for (const TUhrFall& Fall : Faelle) {
        Zeitpunkt = Fall.Sekunden;
        EXPECT_EQ(HeutigerTag(), Fall.Tag) << Fall.Sekunden;
        TMetarDaten Daten;
        // The reset without a day must follow the installed clock too, not only HeutigerTag.
        METARDatenInitialisieren(Daten);
        EXPECT_EQ(Daten.Observed, ZahlMuster("00", Fall.Tag) + " 12:00 (UTC)") << Fall.Sekunden;
    }
    // UhrSetzen(nullptr) has to put HeutigerTag back on the system clock; the check below verifies
    // this. If the test clock stayed installed, later tests would see the last Zeitpunkt.
    UhrSetzen(nullptr);
    // Back on the system clock (midnight may pass between the two readings).
    const std::time_t Jetzt = std::time(nullptr);
    std::tm Datum{};
    // gmtime_r is enough here because TZ is still UTC, so the local day that HeutigerTag reads
    // equals the UTC day.
    gmtime_r(&Jetzt, &Datum);
    const int Tag = HeutigerTag();
    const std::time_t Danach = std::time(nullptr);
    std::tm DatumDanach{};
    gmtime_r(&Danach, &DatumDanach);
    // The day from HeutigerTag must match one of the two readings taken around it.
    EXPECT_TRUE(Tag == Datum.tm_mday || Tag == DatumDanach.tm_mday) << Tag;
    // TZ is either restored to its saved text or removed if it was unset, and then tzset applies
    // it, so later tests run in the machine's own zone again.
    if (AlteZone != nullptr) {
        setenv("TZ", Alt.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(METARDaten, PressureUnitIsOneByteWithItsNumbers) {
    // The unit enum must take one byte, with hPa numbered 0 and inHg numbered 1. A change to its
    // underlying type or to the order of its values fails here.
    EXPECT_EQ(sizeof(TAirPressureUnit), 1u);
    EXPECT_EQ(static_cast<int>(TAirPressureUnit::hPa), 0);
    EXPECT_EQ(static_cast<int>(TAirPressureUnit::inHg), 1);
    // The import flag must start out false.
    EXPECT_FALSE(METARImportAktiv);
}

// ---------------------------------------------------------------------------
// Vocabulary

struct TVokabelFall {
    // Table name as text; Zellen maps it to the real table.
    const char* Tabelle;
    // Row index into that table, starting at 0.
    std::size_t Zeile;
    // Expected column count: 4 for tables with a French column, 3 for those without.
    std::size_t Spalten;
    // Slots beyond the column count hold "", which a default string_view compares equal to.
    std::array<const char*, 4> Texte; // code, English, German, French ("" beyond the columns)
};

// gtest uses this PrintTo to name a failing parameter as Table[row] instead of printing the
// struct's raw bytes.
void PrintTo(const TVokabelFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Tabelle << "[" << Fall.Zeile << "]";
}

// Every cell as the editor shows it, odd spellings included.
const TVokabelFall VokabelFaelle[] = {
    {"MetarIntensity", 0, 4, {"", "", "", ""}},
    {"MetarIntensity", 1, 4, {"-", "light", "schwach", "faible"}},
    {"MetarIntensity", 2, 4, {"", "moderate", "mäßig", "modéré"}},
    {"MetarIntensity", 3, 4, {"+", "heavy", "stark", "forte"}},
    {"MetarIntensity", 4, 4, {"VC", "in the Vicinity", "in der Nähe", "au voisinage"}},
    {"MetarDescriptor", 0, 4, {"", "", "", ""}},
    {"MetarDescriptor", 1, 4, {"MI", "shallow", "flach", "mince"}},
    {"MetarDescriptor", 2, 4, {"PR", "partial", "stellenweise", "partiel"}},
    {"MetarDescriptor", 3, 4, {"BC", "patches", "einzelne Schwaden", "bancs"}},
    {"MetarDescriptor", 4, 4, {"DR", "low Drifting", "fegend", "chasse basse"}},
    {"MetarDescriptor", 5, 4, {"BL", "blowing", "treibend", "chasse élevée"}},
    {"MetarDescriptor", 6, 4, {"SH", "Shower(s)", "Schauer", "Averses"}},
    {"MetarDescriptor", 7, 4, {"TS", "Thunderstorm", "Gewitter", "Orage"}},
    {"MetarDescriptor", 8, 4, {"FZ", "freezing", "gefrierend", "surfondu"}},
    {"MetarCloudCode", 0, 3, {"", "", "", ""}},
    {"MetarCloudCode", 1, 3, {"CAVOK", "Clouds and Visibility OK", "Untergrenze und Sicht OK", ""}},
    {"MetarCloudCode", 2, 3, {"CLR", "Clear (automatic measurement)", "Klar (automische Messung)", ""}},
    {"MetarCloudCode", 3, 3, {"SKC", "Clear (manuell measurement)", "Klar (manuelle Messung)", ""}},
    {"MetarCloudCode", 4, 3, {"NSC", "No Significant Cloud", "keine signifikanten Wolken", ""}},
    {"MetarCloudCode", 5, 3, {"FEW", "Few (1-2 eighth)", "gering bedeckt (1-2 Achtel)", ""}},
    {"MetarCloudCode", 6, 3, {"SCT", "Scattered (3-4 eighth)", "vereinzelte Wolken (3-4 Achtel)", ""}},
    {"MetarCloudCode", 7, 3, {"BKN", "Broken (5-7 eighth)", "teilweise bedeckt (5-7 Achtel)", ""}},
    {"MetarCloudCode", 8, 3, {"OVC", "Overcast (8 eighth)", "Himmel bedeckt (8 Achtel)", ""}},
    {"MetarCloudType", 0, 3, {"", "", "", ""}},
    {"MetarCloudType", 1, 3, {"TCU", "Towering Cumulus", "Kumuluswolken", ""}},
    {"MetarCloudType", 2, 3, {"CB", "Cumulonimbus", "Gewitterwolken", ""}},
    {"MetarTrend", 0, 3, {"NOSIG", "No Significant Change", "keine wesentliche Änderung", ""}},
    {"MetarTrend", 1, 3, {"BECMG", "Becoming", "Wetteränderung", ""}},
    {"MetarTrend", 2, 3, {"TEMPO", "Temporary", "zeitweiliege Schwankung", ""}},
    {"MetarPrecipitation", 0, 4, {"", "", "", ""}},
    {"MetarPrecipitation", 1, 4, {"DZ", "Drizzle", "Sprühregen", "Bruine"}},
    {"MetarPrecipitation", 2, 4, {"RA", "Rain", "Regen", "Pluie"}},
    {"MetarPrecipitation", 3, 4, {"SN", "Snow", "Schnee", "Neige"}},
    {"MetarPrecipitation", 4, 4, {"SG", "Snow Grains", "Schneegriesel", "Neige en grains"}},
    {"MetarPrecipitation", 5, 4, {"IC", "Ice Crystals", "Eisnadeln", "Poudrin de glace"}},
    {"MetarPrecipitation", 6, 4, {"PL", "Ice Pellets", "Eiskörper", "Granules de glace"}},
    {"MetarPrecipitation", 7, 4, {"GR", "Hail", "Hagel", "Grêle"}},
    {"MetarPrecipitation", 8, 4, {"GS", "Small Hail and/or Snow Pellets", "Reif/Frostgraupel", "Grésil"}},
    {"MetarPrecipitation",
     9,
     4,
     {"UP", "Unknown Precipitation", "Unbestimmter Niederschlag", "averses inconnu"}},
    {"MetarObscuration", 0, 4, {"", "", "", ""}},
    {"MetarObscuration", 1, 4, {"BR", "Mist", "feuchter Dunst", "Brume"}},
    {"MetarObscuration", 2, 4, {"FG", "Fog", "Nebel", "Brouillard"}},
    {"MetarObscuration", 3, 4, {"FU", "Smoke", "Rauch", "Fumée"}},
    {"MetarObscuration", 4, 4, {"VA", "Volcanic Ash", "Vulkanasche", "Cendres volcaniques"}},
    {"MetarObscuration", 5, 4, {"DU", "Widespread Dust", "verbreitet Staub", "Poussière généralisée"}},
    {"MetarObscuration", 6, 4, {"SA", "Sand", "Sand", "Sable"}},
    {"MetarObscuration", 7, 4, {"HZ", "Haze", "trockener Dunst", "Brume sèche"}},
    {"MetarObscuration", 8, 4, {"PY", "Spray", "Sprühnebel/Gischt", "Fumée d'eau"}},
    {"MetarOther", 0, 4, {"", "", "", ""}},
    {"MetarOther",
     1,
     4,
     {"PO", "Well-Developed Dust/Sand Whirls", "Staub- und Sandwirbel", "Tourbillons de sable"}},
    {"MetarOther", 2, 4, {"SQ", "Squalls", "Böen", "Grains"}},
    {"MetarOther",
     3,
     4,
     {"FC", "Funnel Cloud Tornado Waterspout", "Trombe / Windhose (mit Wasser)",
      "Trombe terrestre ou marine"}},
    {"MetarOther", 4, 4, {"SS", "Sandstorm", "Sandsturm", "Tempête de sable"}},
    {"MetarOther", 5, 4, {"DS", "Duststorm", "Staubsturm", "Tempête de poussière"}},
};

// Copies one row of a table into a four-slot array and reports the table's column count through
// Anzahl. For a three-column table the fourth slot stays a default, empty string_view.
template <std::size_t Zeilen, std::size_t Spalten>
std::array<std::string_view, 4> Zellen(const TVokabular<Zeilen, Spalten>& Tabelle, std::size_t Zeile,
                                       std::size_t& Anzahl) {
    Anzahl = Spalten;
    std::array<std::string_view, 4> Ergebnis{};
    for (std::size_t Spalte = 0; Spalte < Spalten; ++Spalte) {
        Ergebnis[Spalte] = Tabelle[Zeile][Spalte];
    }
    return Ergebnis;
}

// Dispatches on the table name used in the case table. MetarOther is the last branch and takes any
// name not matched before it.
std::array<std::string_view, 4> Zellen(std::string_view Name, std::size_t Zeile, std::size_t& Spalten) {
    if (Name == "MetarIntensity")
        return Zellen(MetarIntensity, Zeile, Spalten);
    if (Name == "MetarDescriptor")
        return Zellen(MetarDescriptor, Zeile, Spalten);
    if (Name == "MetarCloudCode")
        return Zellen(MetarCloudCode, Zeile, Spalten);
    if (Name == "MetarCloudType")
        return Zellen(MetarCloudType, Zeile, Spalten);
    if (Name == "MetarTrend")
        return Zellen(MetarTrend, Zeile, Spalten);
    if (Name == "MetarPrecipitation")
        return Zellen(MetarPrecipitation, Zeile, Spalten);
    if (Name == "MetarObscuration")
        return Zellen(MetarObscuration, Zeile, Spalten);
    return Zellen(MetarOther, Zeile, Spalten);
}

class METARVokabular : public ::testing::TestWithParam<TVokabelFall> {};

TEST_P(METARVokabular, CellsVerbatim) {
    const TVokabelFall& Fall = GetParam();
    std::size_t Spalten = 0;
    // Spalten is filled in by Zellen, so it is checked only after this call.
    const auto Texte = Zellen(Fall.Tabelle, Fall.Zeile, Spalten);
    // Checking the count means that a table gaining or losing a language column fails, even when
    // every compared cell still matches.
    EXPECT_EQ(Spalten, Fall.Spalten);
    // All four slots are compared, so a three-column table must also give empty text in the fourth
    // slot.
    for (std::size_t Spalte = 0; Spalte < 4; ++Spalte) {
        EXPECT_EQ(Texte[Spalte], std::string_view(Fall.Texte[Spalte])) << "column " << Spalte;
    }
}

// One test instance is created for each row of VokabelFaelle.
INSTANTIATE_TEST_SUITE_P(JedeZeile, METARVokabular, ::testing::ValuesIn(VokabelFaelle));

TEST(METARVokabularTabellen, RowCountsAsTheEditorFillsThem) {
    // Together with the cell table: no row is missing and none is extra.
    EXPECT_EQ(MetarIntensity.size(), 5u);
    EXPECT_EQ(MetarDescriptor.size(), 9u);
    EXPECT_EQ(MetarCloudCode.size(), 9u);
    EXPECT_EQ(MetarCloudType.size(), 3u);
    EXPECT_EQ(MetarTrend.size(), 3u);
    EXPECT_EQ(MetarPrecipitation.size(), 10u);
    EXPECT_EQ(MetarObscuration.size(), 9u);
    EXPECT_EQ(MetarOther.size(), 6u);
    // 5 + 9 + 9 + 3 + 3 + 10 + 9 + 6 gives 54, the number of cell cases VokabelFaelle must hold.
    EXPECT_EQ(std::size(VokabelFaelle), 5u + 9 + 9 + 3 + 3 + 10 + 9 + 6);
}

TEST(METARVokabularTabellen, LanguageColumns) {
    // Columns 1, 2 and 3 are English, German and French, in the order of the cells. The Sand row
    // has equal English and German texts, so only the French column tells the columns apart here.
    EXPECT_EQ(VokabularText(MetarObscuration, 6, 1), "Sand");
    EXPECT_EQ(VokabularText(MetarObscuration, 6, 2), "Sand");
    EXPECT_EQ(VokabularText(MetarObscuration, 6, 3), "Sable");
    EXPECT_EQ(VokabularText(MetarTrend, 2, 2), "zeitweiliege Schwankung");
    // No French column: the English text.
    EXPECT_EQ(VokabularText(MetarCloudCode, 3, 3), "Clear (manuell measurement)");
    // MetarTrend row 0 shows that the fallback holds for other three-column tables, not only for
    // the cloud codes.
    EXPECT_EQ(VokabularText(MetarTrend, 0, 3), "No Significant Change");
    // Outside the table.
    EXPECT_EQ(VokabularText(MetarTrend, 3, 1), "");
    EXPECT_EQ(VokabularText(MetarOther, 1, 0), "");
    EXPECT_EQ(VokabularText(MetarOther, 1, 4), "");
}

TEST(METARVokabularTabellen, ModerateIntensityHasAnEmptyCode) {
    EXPECT_EQ(MetarIntensity[2][0], "");
    EXPECT_EQ(MetarIntensity[2][1], "moderate");
    // VokabularZeile searches the code column and gives -1 when no row matches. An empty code
    // first matches the blank row 0. With a third argument of 1, row 0 is passed over and the
    // moderate row 2 is found. Matching is case-sensitive, so "nosig" is not found.
    EXPECT_EQ(VokabularZeile(MetarIntensity, "VC"), 4);
    EXPECT_EQ(VokabularZeile(MetarIntensity, ""), 0);
    EXPECT_EQ(VokabularZeile(MetarIntensity, "", 1), 2);
    EXPECT_EQ(VokabularZeile(MetarTrend, "nosig"), -1);
}

// ---------------------------------------------------------------------------
// Whole-number reading

struct TGanzzahlFall {
    // Label gtest prints for the case.
    const char* Name;
    const char* Text;
    // Whether the whole text was read as a number.
    bool Gelesen;
    // The value is checked even when reading fails, because the digits read before the stop are
    // kept.
    std::int64_t Wert;
};

void PrintTo(const TGanzzahlFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

// Reading skips spaces (not tabs), takes one optional sign, then digits, and must end exactly at
// the text's end. "2X0" stops at X and keeps 2. With "-12 " the reading fails at the blank and the
// value keeps 12 but not the sign. A nineteenth nine would overflow, so reading stops before it
// with eighteen nines. The thirty-digit text keeps its first eighteen digits, 123456789012345678.
const TGanzzahlFall GanzzahlFaelle[] = {
    {"digits", "123", true, 123},
    {"leading zeros", "007", true, 7},
    {"leading blanks skipped", "   42", true, 42},
    {"plus sign", "+5", true, 5},
    {"minus sign", "-5", true, -5},
    {"blanks then sign", "  -12", true, -12},
    {"trailing blank fails but keeps digits", "12 ", false, 12},
    {"trailing blank loses the sign", "-12 ", false, 12},
    {"letter after digits", "2X0", false, 2},
    {"letter first", "X20", false, 0},
    {"empty", "", false, 0},
    {"blanks only", "   ", false, 0},
    {"sign only", "-", false, 0},
    {"blank between sign and digits", "- 5", false, 0},
    {"two signs", "+-5", false, 0},
    {"tab is not a blank", "\t5", false, 0},
    {"decimal point", "1.5", false, 1},
    {"eighteen nines", "999999999999999999", true, 999999999999999999},
    {"nineteen digits stop at the overflowing one", "9999999999999999999", false, 999999999999999999},
    {"far too long", "123456789012345678901234567890", false, 123456789012345678},
    {"negative eighteen nines", "-999999999999999999", true, -999999999999999999},
    {"multi-byte character", "1\xC3\xA4", false, 1},
};

class METARGanzzahlLesen : public ::testing::TestWithParam<TGanzzahlFall> {};

TEST_P(METARGanzzahlLesen, Rule) {
    const TGanzzahlFall& Fall = GetParam();
    // GanzzahlLesen returns both the flag and the partial value in one TGanzzahl.
    const TGanzzahl Ergebnis = GanzzahlLesen(Fall.Text);
    EXPECT_EQ(Ergebnis.Gelesen, Fall.Gelesen);
    EXPECT_EQ(Ergebnis.Wert, Fall.Wert);
}

INSTANTIATE_TEST_SUITE_P(Faelle, METARGanzzahlLesen, ::testing::ValuesIn(GanzzahlFaelle));

// ---------------------------------------------------------------------------
// Substrings, counted in characters

struct TTeilFall {
    // Label gtest prints for the case.
    const char* Name;
    const char* Text;
    // Start position in characters; 1 is the first, and 0 is taken as 1.
    std::size_t Von;
    // Number of characters to take; it may run past the end.
    std::size_t Anzahl;
    const char* Erwartet;
};

void PrintTo(const TTeilFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

// Positions count characters, not bytes, starting at 1. In "15 12:30 (UTC)" position 4 is the 1
// after the blank, so taking 2 gives "12". Reaching past the end shortens the result, and a start
// past the end gives an empty text. The maximum size_t as count or start must not wrap around.
const TTeilFall TeilFaelle[] = {
    {"inside", "15 12:30 (UTC)", 4, 2, "12"},
    {"count beyond the end gives a shorter text", "15", 1, 5, "15"},
    {"start beyond the end gives an empty text", "15", 4, 2, ""},
    {"start right after the end", "15", 3, 1, ""},
    {"start zero counts as one", "ABC", 0, 2, "AB"},
    {"empty text", "", 1, 3, ""},
    {"umlauts count as one character",
     "\xC3\x84"
     "B\xC3\x96"
     "D",
     2, 2, "B\xC3\x96"},
    {"four-byte character", "\xF0\x9F\x98\x80XY", 1, 2, "\xF0\x9F\x98\x80X"},
    {"huge count", "ABC", 2, static_cast<std::size_t>(-1), "BC"},
    {"huge start", "ABC", static_cast<std::size_t>(-1), 2, ""},
};

class METARZeichenteil : public ::testing::TestWithParam<TTeilFall> {};

TEST_P(METARZeichenteil, Forgiving) {
    const TTeilFall& Fall = GetParam();
    // Zeichenteil never signals an error. Every out-of-range start or count comes back as a
    // shorter or empty text.
    EXPECT_EQ(Zeichenteil(Fall.Text, Fall.Von, Fall.Anzahl), Fall.Erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, METARZeichenteil, ::testing::ValuesIn(TeilFaelle));

TEST(METARTextregeln, CharactersAndFilling) {
    // Zeichenanzahl counts UTF-8 characters: a lead byte and its continuation bytes count once, so
    // a two-byte character plus "BC" is 3. Continuation bytes without a lead join the character
    // before them, and at the start they count as one together.
    EXPECT_EQ(Zeichenanzahl(""), 0u);
    EXPECT_EQ(Zeichenanzahl("\xC3\x84"
                            "BC"),
              3u);
    EXPECT_EQ(Zeichenanzahl("\x80\x80"), 1u); // stray continuation bytes join the first
    // NullenVoran fills with zeros up to a character count, not a byte count. A two-byte character
    // therefore gets two zeros for width 3, and texts already long enough are left as they are.
    EXPECT_EQ(NullenVoran("5", 3), "005");
    EXPECT_EQ(NullenVoran("", 3), "000");
    EXPECT_EQ(NullenVoran("1234", 3), "1234");
    EXPECT_EQ(NullenVoran("\xC3\x84", 3), "00\xC3\x84");
    // Only ASCII letters are upper-cased; the multi-byte character is left unchanged.
    EXPECT_EQ(Grossbuchstaben("vrb03kt \xC3\xA4"), "VRB03KT \xC3\xA4");
}

TEST(METARTextregeln, WholeNumberPatternsMatchTheNumberFormatter) {
    // The minus sign comes before the zero fill, so -5 with 2 digits gives -05. The smallest int64
    // is written in full, so its magnitude is formed without overflowing.
    EXPECT_EQ(GanzzahlMuster(5, 2), "05");
    EXPECT_EQ(GanzzahlMuster(123, 2), "123");
    EXPECT_EQ(GanzzahlMuster(-5, 2), "-05");
    EXPECT_EQ(GanzzahlMuster(0, 4), "0000");
    EXPECT_EQ(GanzzahlMuster(std::numeric_limits<std::int64_t>::min(), 2), "-9223372036854775808");
    // Muster[n] is the pattern of n zeros. Index 0 is not used because the width loop starts at 1.
    const char* const Muster[] = {"", "0", "00", "000", "0000"};
    for (std::size_t Stellen = 1; Stellen <= 4; ++Stellen) {
        // 24001 values for each of 4 widths gives 96004 comparisons. ASSERT stops at the first
        // mismatch instead of logging thousands of failures.
        for (std::int64_t Wert = -12000; Wert <= 12000; ++Wert) {
            ASSERT_EQ(GanzzahlMuster(Wert, Stellen),
                      ZahlMuster(Muster[Stellen], static_cast<long double>(Wert)))
                << Wert << " with " << Stellen << " digits";
        }
        // GanzzahlGrenze and its negative are checked, together with 4294967296, which is 2 to the
        // 32nd and lies beyond 32-bit range. These confirm the whole-number path agrees with the
        // long double formatter at large magnitudes too.
        for (const std::int64_t Wert : {GanzzahlGrenze, -GanzzahlGrenze, std::int64_t{4294967296}}) {
            EXPECT_EQ(GanzzahlMuster(Wert, Stellen),
                      ZahlMuster(Muster[Stellen], static_cast<long double>(Wert)));
        }
    }
}

TEST(METARTextregeln, SingleLineUtf8) {
    // Tab, line feed, carriage return, DEL and (below) NUL each become one ASCII space, so the
    // result fits on one line.
    EXPECT_EQ(EinzeiligesUtf8("A\tB\nC\rD\x7F"
                              "E"),
              "A B C D E");
    // Multi-byte line and paragraph breaks become one space each, just like the ASCII ones.
    EXPECT_EQ(EinzeiligesUtf8("\xC2\x85|\xE2\x80\xA8|\xE2\x80\xA9"), " | | ");
    // A byte that cannot start a UTF-8 character is replaced by the three-byte replacement
    // character, and the valid text after it is kept.
    EXPECT_EQ(EinzeiligesUtf8("\xFF"
                              "A"),
              "\xEF\xBF\xBD"
              "A");
    EXPECT_EQ(EinzeiligesUtf8("M\xC3\xBCnchen"), "M\xC3\xBCnchen");
    // The length is given explicitly because the literal would otherwise end at its NUL, and the
    // test would see only "A".
    EXPECT_EQ(EinzeiligesUtf8(std::string_view("A\0B", 3)), "A B");
    // Each of these Unicode space characters becomes one ASCII space rather than being removed.
    EXPECT_EQ(EinzeiligesUtf8("A\u00A0B\u1680C\u2000D\u200AE\u202FF\u205FG\u3000H"), "A B C D E F G H");
    // These invisible format characters are deleted entirely and leave no space behind.
    EXPECT_EQ(EinzeiligesUtf8("\uFEFFA\u00ADB\u200BC\u200CD\u200DE\u200EF\u200FG\u2060H"), "ABCDEFGH");
    // Neighbours of those ranges are characters like any other.
    EXPECT_EQ(EinzeiligesUtf8("\u00A1\u00AC\u1FFF\u2010\u205E\u2061\uFEFE\uFF00"),
              "\u00A1\u00AC\u1FFF\u2010\u205E\u2061\uFEFE\uFF00");
}

} // namespace
