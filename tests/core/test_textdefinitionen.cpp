// The message, hint and Beaufort catalogues: the odd texts verbatim, complete
// filling of language 1, and a consistent control-to-hint table.
#include "definitions/TextDefinitionen.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// SetUpTestSuite runs once before the first test of the suite, so every test below reads the
// global catalogues Fehlermeldungen, Hilfetexte and BeaufortTexte as the three definer calls left
// them. No test writes to them, and a test that did would change what the later tests see.
class TextDefinitionenTest : public ::testing::Test {
protected:
    // Static, so gtest calls it once for the whole suite rather than before each test, as SetUp
    // would.
    static void SetUpTestSuite() {
        FehlermeldungenDefinieren();
        HilfetexteDefinieren();
        BeaufortTexteDefinieren();
    }
};

// One expected catalogue row: Eintrag is the index into the second dimension and Text is the exact
// expected string. The tests below always read it under language 1.
struct TextFall {
    int Eintrag;
    const char* Text;
};

// Every entry verbatim: the quote pieces of the METAR parser, the typos and
// the degree sign included.
const TextFall FehlermeldungFaelle[] = {
    {0, "Error"},
    {1, "Please enter a valid temperature value in Celsius!"},
    {2, "Please enter a valid temperature value in Fahrenheit!"},
    {3, "Please enter a valid temperature value in Kelvin!"},
    {4, "Please enter a valid air pressure between 800 and 1200 hPa!"},
    {5, "Please enter a valid air pressure in inHG!"},
    {6, "Please enter a valid air pressure in mmHG!"},
    {7, "Please enter a valid air pressure!"},
    {8, "Danger! Course should not be flown because wind is too strong!"},
    {9, "Please enter a valid course between 001° and 360°!"},
    {10, "Please enter a valid wind direction value between 001° and 360°!"},
    {11, "Please enter a valid altitude value between 0 and 50000 ft!"},
    {12, "Please enter a valid temperature value between -99 and 99 °C!"},
    {13, "Please enter a valid wind speed value between 0 and 999!"},
    {14, "Please enter a valid observation day between 1 and 31!"},
    {15, "Please enter a valid timestamp for observation time between 00:00 and 23:59!"},
    {16, "Please enter a valid visible range between 0 and 9999!"},
    {17, "Please enter a valid +- wind variation degree value between 0° and 180°!"},
    {18, "The main wind direction is not in the given wind direction range !"},
    {19, "The length of observed timestamp has to be 7 digits!"},
    {20, "The day of the observed timestamp is not valid!"},
    {21, "The hour value \""},
    {22, "The minute value \""},
    {23, "\" of the observed timestamp is not valid!"},
    {24, "The length of wind direction, speed and unit has to be 7 digits or max 11 digits if gusts are "
         "included!"},
    {25, "The wind direction \""},
    {26, "The wind speed \""},
    {27, "\" is not valid"},
    {28, "The gusts format is not correct!"},
    {29, "The wind unit \""},
    {30, "\" is not valid, only value \"KT\"!"},
    {31, "The ground visibility is not valid!"},
    {32, "The temperature format \""},
    {33, "The air pressure format is not valid!"},
    {34, "The trend value is not valid!"},
    {35, "The length of the ICAO value has to be 4 digits!"},
    {36, "The latitude value is only valid between 0° and 90°!"},
    {37, "The longitude value is only valid between 0° and 180°!"},
    {38, "The value for minutes ist only allowed between 0 an 59!"},
    {39, "The value for seconds ist only allowed between 0 an 59,9999!"},
    {40, "Course between antipodal points is undefined"},
    {41, "The degrees of this value do not fit into the coordinate fields!"},
};

// Compares by std::string equality, so each text must match character for character, degree signs
// and escaped quotes included. The streamed entry number names the failing row.
TEST_F(TextDefinitionenTest, FehlermeldungenExactTexts) {
    for (const auto& Fall : FehlermeldungFaelle) {
        EXPECT_EQ(Fehlermeldungen[1][Fall.Eintrag], Fall.Text) << "entry " << Fall.Eintrag;
    }
}

// Entries 21, 23, 27, 29, 30 and 32 are pieces that get joined around the offending value.
// Example: M[21] + "25" + M[23] puts the hour in quotes between the two halves. The temperature
// piece 32 has no closing piece of its own and is closed by 27, so any change to 27 also shows up
// in the third joined text.
TEST_F(TextDefinitionenTest, ParserPiecesJoinAroundTheValue) {
    const auto& M = Fehlermeldungen[1];
    EXPECT_EQ(M[21] + "25" + M[23], "The hour value \"25\" of the observed timestamp is not valid!");
    EXPECT_EQ(M[29] + "MPS" + M[30], "The wind unit \"MPS\" is not valid, only value \"KT\"!");
    EXPECT_EQ(M[32] + "1O/05" + M[27], "The temperature format \"1O/05\" is not valid");
}

// Covers hint entries 0 to 85 without a gap. The lookup test expects entry 86 to be empty, and the
// control table below ends at the same last entry, 85.
const TextFall HilfetextFaelle[] = {
    {0, "Kilometers per hour"},
    {1, "Meters per second"},
    {2, "Beaufort"},
    {3, "Knots"},
    {4, "Feet per second"},
    {5, "Feet per minute"},
    {6, "Tons (metric)"},
    {7, "Kilograms"},
    {8, "Grams"},
    {9, "Tons (imperial)"},
    {10, "Pounds"},
    {11, "Ounce"},
    {12, "Kilometer"},
    {13, "Meter"},
    {14, "Centimeter"},
    {15, "Millimeter"},
    {16, "Miles (nautical)"},
    {17, "Miles (statute)"},
    {18, "Yards"},
    {19, "Feet"},
    {20, "Inches"},
    {21, "° Celsius"},
    {22, "Kelvin"},
    {23, "° Fahrenheit"},
    {24, "Hectopascal"},
    {25, "Millimeter mercury"},
    {26, "Inch mercury"},
    {27, "Latitude or longitude value in separate degrees, minutes and seconds"},
    {28, "Latitude or longitude value in separate degrees and minutes"},
    {29, "Latitude or longitude value as float value"},
    {30, "Enter latitude of position 1"},
    {31, "Enter longitude of position 1"},
    {32, "Change hemisphere"},
    {33, "Change east/west direction"},
    {34, "Enter latitude of position 2"},
    {35, "Enter longitude of position 2"},
    {36, "Earth model WGS84 for calculation"},
    {37, "Spherical earth model for calculation"},
    {38, "Imperial unit system"},
    {39, "Metric unit system"},
    {40, "Course from position 1 to position 2"},
    {41, "Distance between position 1 and position 2"},
    {42, "Enter course to desired position 2"},
    {43, "Enter distance to desired position 2"},
    {44, "Latitude of position 2 for desired course and distance from position 1"},
    {45, "Longitude of position 2 for desired course and distance from position 1"},
    {46, "Hemisphere of position 2"},
    {47, "East/West direction of longitude value"},
    {48, "Wind direction (from)"},
    {49, "Wind speed in ft/s or m/s according to the chosen unit system"},
    {50, "Wind speed in kts or km/h according to the chosen unit system"},
    {51, "Wind speed according to the beaufort table"},
    {52, "True Course"},
    {53, "Alitude (MSL) in ft or m according to the chosen unit system"},
    {54, "Indicated Air Speed in kts or km/h according to the chosen unit system"},
    {55, "Distance in NM or km according to the chosen unit system"},
    {56, "Wind Correction Angle - difference between TC and HDG"},
    {57, "Heading"},
    {58, "True Air Speed in kts or km/h according to the chosen unit system"},
    {59, "Ground Speed in kts or km/h according to the chosen unit system"},
    {60, "Head Wind Component in kts or km/h according to the chosen unit system"},
    {61, "Cross Wind Component in kts or km/h according to the chosen unit system"},
    {62, "Flight Time"},
    {63, "International Civil Aviation Organization - Airport ID"},
    {64, "UTC Timestamp at which time the METAR has been created and is valid for 1 hour"},
    {65, "Main winddirection from where the wind is blowing"},
    {66, "For showing the wind deviations one of the deviations has to be equal or greater than 60° from the "
         "main wind direction"},
    {67, "There is no definite wind direction"},
    {68, "The windspeed will always be specified in knots"},
    {69, "The gusts will always be specified in knots"},
    {70, "Visual range at ground in meter, not to be mixed up with runway visual range (RVR)"},
    {71, "Cloud cover of the first cloud layer"},
    {72, "Cloud base of the first cloud layer"},
    {73, "Cloud type of the first cloud layer"},
    {74, "Cloud cover of the second cloud layer"},
    {75, "Cloud base of the second cloud layer"},
    {76, "Cloud type of the second cloud layer"},
    {77, "Temperature at the observed time in degree celsius"},
    {78, "Dew point at the observed time in degree celsius"},
    {79, "Air pressure according to the chosen unit system in hPa or inHG"},
    {80, "Trend of weather development for the next future"},
    {81, "Qualifier to describe special weather situations more precisely associated with Weather Phenomena"},
    {82,
     "Weather Phenomena to describe special weather situations more precisely associated with a qualifier"},
    {83, "Resulting METAR of the above entered data"},
    {84, "Reset/Clear of the METAR input fields"},
    {85, "Import of a METAR string"},
};

// Same check as for the messages: exact equality per entry under language 1, with the entry number
// in the failure output.
TEST_F(TextDefinitionenTest, HilfetexteExactTexts) {
    for (const auto& Fall : HilfetextFaelle) {
        EXPECT_EQ(Hilfetexte[1][Fall.Eintrag], Fall.Text) << "entry " << Fall.Eintrag;
    }
}

// The one way to a text: named entries reach the catalogue, anything outside
// it (language or entry) gives an empty text instead of reading out of range.
TEST_F(TextDefinitionenTest, CheckedLookup) {
    // The TMeldung names resolve to fixed indices: Kurs to 9, AntipodenKurs to 40 and GradZuGross
    // to 41. An int argument is used as the index directly, as the call with 12 shows.
    EXPECT_EQ(Fehlermeldung(1, TMeldung::Kurs), Fehlermeldungen[1][9]);
    EXPECT_EQ(Fehlermeldung(1, TMeldung::AntipodenKurs), Fehlermeldungen[1][40]);
    EXPECT_EQ(Fehlermeldung(1, TMeldung::GradZuGross), Fehlermeldungen[1][41]);
    EXPECT_EQ(Fehlermeldung(1, 12), Fehlermeldungen[1][12]);
    // Checked against the literal rather than the array, so both the lookup path and the stored
    // text of hint 58 are pinned.
    EXPECT_EQ(Hilfetext(1, 58), "True Air Speed in kts or km/h according to the chosen unit system");
    // Each pair leaves the filled range in its own way. Languages 0 and 2 are real rows that hold
    // only empty texts, while -1 and 4 lie outside the languages. Entries -1 and 42 lie just
    // outside the messages 0 to 41, and 1 << 30 probes a very large index.
    const std::pair<int, int> Ausserhalb[] = {{0, 1}, {-1, 1}, {4, 1}, {1, -1}, {1, 42}, {1, 1 << 30}, {2, 9}};
    // Fehlermeldung must give an empty text for every pair instead of reading outside the
    // catalogue. Language and entry are streamed so a failure names the pair.
    for (const auto& [Sprache, Eintrag] : Ausserhalb) {
        EXPECT_EQ(Fehlermeldung(Sprache, Eintrag), "") << Sprache << "/" << Eintrag;
    }
    // 86 is one past the last hint entry, 85. The pair (0, 0) reaches an existing slot of a
    // language that is left empty.
    EXPECT_EQ(Hilfetext(1, 86), "");
    EXPECT_EQ(Hilfetext(0, 0), "");
}

// Language 1 is checked only up to FehlermeldungenAnzahl and HilfetexteAnzahl. Languages 0, 2 and
// 3 are checked over their whole rows by range-for, so a text placed in another language fails
// here even past those counts.
TEST_F(TextDefinitionenTest, LanguageOneIsCompletelyFilledAndOthersEmpty) {
    for (int i = 0; i < FehlermeldungenAnzahl; ++i) {
        EXPECT_FALSE(Fehlermeldungen[1][i].empty()) << "message " << i;
    }
    for (int i = 0; i < HilfetexteAnzahl; ++i) {
        EXPECT_FALSE(Hilfetexte[1][i].empty()) << "hint " << i;
    }
    // The catalogues are indexed with 0 to 3 here, so each has at least four language rows, and 1
    // is the only one filled.
    for (int Sprache : {0, 2, 3}) {
        for (const auto& Text : Fehlermeldungen[Sprache]) {
            EXPECT_TRUE(Text.empty()) << "language " << Sprache;
        }
        for (const auto& Text : Hilfetexte[Sprache]) {
            EXPECT_TRUE(Text.empty()) << "language " << Sprache;
        }
    }
}

// HilfetextZuordnungen pairs a control name with a hint entry. Pair by pair, the loop requires
// names to be non-null and unique and entries to lie in 0 to HilfetexteAnzahl - 1 without ever
// decreasing. VorigerEintrag starts at -1, so the first pair passes the order check with any valid
// entry.
TEST_F(TextDefinitionenTest, HilfetextZuordnungenAreConsistent) {
    std::set<std::string> Namen;
    std::map<int, int> ProEintrag;
    int VorigerEintrag = -1;
    for (const auto& Z : HilfetextZuordnungen) {
        // ASSERT rather than EXPECT: the test stops here so that no std::string is built from a
        // null pointer in the insert below.
        ASSERT_NE(Z.Steuerelement, nullptr);
        // insert reports false in .second when the name is already in the set, which is how a
        // control listed twice is caught.
        EXPECT_TRUE(Namen.insert(Z.Steuerelement).second) << "duplicate control " << Z.Steuerelement;
        EXPECT_GE(Z.Eintrag, 0);
        EXPECT_LT(Z.Eintrag, HilfetexteAnzahl);
        EXPECT_GE(Z.Eintrag, VorigerEintrag) << "pairs must follow the order of the hint entries";
        VorigerEintrag = Z.Eintrag;
        // Counts pairs per entry; the checks after the loop use both the number of keys and each
        // count.
        ++ProEintrag[Z.Eintrag];
    }
    // Every hint has at least one control.
    EXPECT_EQ(static_cast<int>(ProEintrag.size()), HilfetexteAnzahl);
    // Rows that name several controls.
    const std::map<int, int> Mehrfach = {{30, 2}, {31, 2}, {32, 3}, {33, 3}, {36, 2}, {37, 2},
                                         {38, 3}, {39, 3}, {66, 2}, {81, 2}, {82, 3}};
    // Since every entry is in range, a key count equal to HilfetexteAnzahl means no hint lacks a
    // control. Each count must then be 1 unless Mehrfach lists it. The 11 listed entries take 27
    // pairs, so with 86 hints the other 75 take one each, 102 pairs in all, the size of
    // HilfetextTabelle below.
    for (const auto& [Eintrag, Anzahl] : ProEintrag) {
        auto It = Mehrfach.find(Eintrag);
        EXPECT_EQ(Anzahl, It == Mehrfach.end() ? 1 : It->second) << "entry " << Eintrag;
    }
}

// Spot checks by control name, including two of the three controls of entry 82. Names must match
// exactly, since the lookup uses them as std::string keys.
TEST_F(TextDefinitionenTest, HilfetextZuordnungenSamplePairs) {
    const std::map<std::string, int> Erwartet = {
        {"AdvEditConvKMperHour", 0},
        {"AdvEditConvCelsius", 21},
        {"AdvMaskEditLatitudeP1LL", 30},
        {"AdvGlowButtonLatitudeP2CD", 32},
        {"AdvOfficeRadioButtonDRMetric", 39},
        {"AdvGlowButtonLongtitudeLLOrientation", 47},
        {"AdvEditDRTAS", 58},
        {"AdvMaskEditTemerature", 77},
        {"AdvMaskEditWindVariationTo", 66},
        {"ColumnComboBoxMetarPrecipitiation", 82},
        {"ColumnComboBoxObscuration", 82},
        {"AdvGlowButtonImport", 85},
    };
    // Maps each name to its entry. A duplicate name would keep its last entry, which the
    // consistency test rules out separately.
    std::map<std::string, int> Tabelle;
    for (const auto& Z : HilfetextZuordnungen) {
        Tabelle[Z.Steuerelement] = Z.Eintrag;
    }
    for (const auto& [Name, Eintrag] : Erwartet) {
        auto It = Tabelle.find(Name);
        // ASSERT stops before It->second is read, since dereferencing end() is not allowed.
        ASSERT_NE(It, Tabelle.end()) << Name;
        EXPECT_EQ(It->second, Eintrag) << Name;
    }
    // The first and last pair pin both ends of the sequence, not only membership.
    EXPECT_STREQ(HilfetextZuordnungen.front().Steuerelement, "AdvEditConvKMperHour");
    EXPECT_STREQ(HilfetextZuordnungen.back().Steuerelement, "AdvGlowButtonImport");
    // Within a row the controls keep the listed order.
    EXPECT_STREQ(HilfetextZuordnungen[34].Steuerelement, "AdvGlowButtonLatitudeP1CD");
    EXPECT_STREQ(HilfetextZuordnungen[35].Steuerelement, "AdvGlowButtonLatitudeP2CD");
    EXPECT_STREQ(HilfetextZuordnungen[36].Steuerelement, "AdvGlowButtonLatitudeP1LL");
}

// The whole table, in the order of the hint entries and, within an entry, of
// the controls.
const std::pair<const char*, int> HilfetextTabelle[] = {
    {"AdvEditConvKMperHour", 0},
    {"AdvEditConvMeterPerSecond", 1},
    {"AdvEditConvBeaufort", 2},
    {"AdvEditConvKTS", 3},
    {"AdvEditConvFeetPerSecond", 4},
    {"AdvEditConvFeetPerMinute", 5},
    {"AdvEditConvTonsMetric", 6},
    {"AdvEditConvKilogram", 7},
    {"AdvEditConvGram", 8},
    {"AdvEditConvTonsImperial", 9},
    {"AdvEditConvPound", 10},
    {"AdvEditConvOunce", 11},
    {"AdvEditConvKilometer", 12},
    {"AdvEditConvMeter", 13},
    {"AdvEditConvCentimeter", 14},
    {"AdvEditConvMillimeter", 15},
    {"AdvEditConvNauticalMiles", 16},
    {"AdvEditConvMilesInternational", 17},
    {"AdvEditConvYard", 18},
    {"AdvEditConvFoot", 19},
    {"AdvEditConvInch", 20},
    {"AdvEditConvCelsius", 21},
    {"AdvEditConvKelvin", 22},
    {"AdvEditConvFahrenheit", 23},
    {"AdvEditConvhPA", 24},
    {"AdvEditConvmmHG", 25},
    {"AdvEditConvinHG", 26},
    {"AdvMaskEditConvCoorDegree", 27},
    {"AdvMaskEditConvCoorDegDec", 28},
    {"AdvEditConvCoorDecimal", 29},
    {"AdvMaskEditLatitudeP1CD", 30},
    {"AdvMaskEditLatitudeP1LL", 30},
    {"AdvMaskEditLongitudeP1CD", 31},
    {"AdvMaskEditLongitudeP1LL", 31},
    {"AdvGlowButtonLatitudeP1CD", 32},
    {"AdvGlowButtonLatitudeP2CD", 32},
    {"AdvGlowButtonLatitudeP1LL", 32},
    {"AdvGlowButtonLongitudeP1CD", 33},
    {"AdvGlowButtonLongitudeP2CD", 33},
    {"AdvGlowButtonLongitudeP1LL", 33},
    {"AdvMaskEditLatitudeP2CD", 34},
    {"AdvMaskEditLongitudeP2CD", 35},
    {"AdvOfficeRadioButtonWGS84CD", 36},
    {"AdvOfficeRadioButtonWGS84LL", 36},
    {"AdvOfficeRadioButtonSphericalCD", 37},
    {"AdvOfficeRadioButtonSphericalLL", 37},
    {"AdvOfficeRadioButtonImperialCD", 38},
    {"AdvOfficeRadioButtonImperialLL", 38},
    {"AdvOfficeRadioButtonDRImperial", 38},
    {"AdvOfficeRadioButtonMetricCD", 39},
    {"AdvOfficeRadioButtonMetricLL", 39},
    {"AdvOfficeRadioButtonDRMetric", 39},
    {"AdvEditCourseCD", 40},
    {"AdvEditDistanceCD", 41},
    {"AdvEditCourseLL", 42},
    {"AdvEditDistanceLL", 43},
    {"AdvEditLatitudeLL", 44},
    {"AdvEditLongitudeLL", 45},
    {"AdvGlowButtonLatitudeLLOrientation", 46},
    {"AdvGlowButtonLongtitudeLLOrientation", 47},
    {"AdvEditDRWinddirection", 48},
    {"AdvEditDRWindspeedSmall", 49},
    {"AdvEditDRWindspeedLarge", 50},
    {"AdvEditDRBeaufort", 51},
    {"AdvEditDRTrueCourse", 52},
    {"AdvEditDRAltitude", 53},
    {"AdvEditDRIAS", 54},
    {"AdvEditDRDistance", 55},
    {"AdvEditDRWCA", 56},
    {"AdvEditDRHeading", 57},
    {"AdvEditDRTAS", 58},
    {"AdvEditDRGS", 59},
    {"AdvEditDRHWC", 60},
    {"AdvEditDRXWC", 61},
    {"AdvEditDRFlightTime", 62},
    {"AdvMaskEditICAO", 63},
    {"AdvMaskEditObserved", 64},
    {"AdvMaskEditWindDirection", 65},
    {"AdvMaskEditWindVariationFrom", 66},
    {"AdvMaskEditWindVariationTo", 66},
    {"AdvOfficeCheckBoxRotatingWind", 67},
    {"AdvMaskEditWindSpeed", 68},
    {"AdvMaskEditGusts", 69},
    {"AdvMaskEditVisibilityGround", 70},
    {"ColumnComboBoxMetarCloudCode1", 71},
    {"AdvMaskEditCloudBase1", 72},
    {"ColumnComboBoxMetarCloudType1", 73},
    {"ColumnComboBoxMetarCloudCode2", 74},
    {"AdvMaskEditCloudBase2", 75},
    {"ColumnComboBoxMetarCloudType2", 76},
    {"AdvMaskEditTemerature", 77},
    {"AdvMaskEditDewPoint", 78},
    {"AdvMaskEditAirPressure", 79},
    {"ColumnComboBoxMetarTrend", 80},
    {"ColumnComboBoxMetarIntensity", 81},
    {"ColumnComboBoxMetarDescriptor", 81},
    {"ColumnComboBoxMetarPrecipitiation", 82},
    {"ColumnComboBoxObscuration", 82},
    {"ColumnComboBoxMetarOther", 82},
    {"AdvMaskEditMetar", 83},
    {"AdvGlowButtonMetarReset", 84},
    {"AdvGlowButtonImport", 85},
};

// The sizes are asserted first so that HilfetextTabelle[i] stays in bounds for every i of the
// loop. EXPECT_STREQ compares name contents, not pointers, so equal names at different addresses
// pass.
TEST_F(TextDefinitionenTest, HilfetextZuordnungenFollowTheTable) {
    ASSERT_EQ(std::size(HilfetextTabelle), HilfetextZuordnungen.size());
    for (std::size_t i = 0; i < HilfetextZuordnungen.size(); ++i) {
        EXPECT_STREQ(HilfetextZuordnungen[i].Steuerelement, HilfetextTabelle[i].first) << "pair " << i;
        EXPECT_EQ(HilfetextZuordnungen[i].Eintrag, HilfetextTabelle[i].second) << "pair " << i;
    }
}

// BeaufortTexte is indexed column first, both counting from 1. BeaufortTexte[1][r] is the number
// column of row r and must read r - 1, so row 1 holds "0" and row 11 holds "10".
TEST_F(TextDefinitionenTest, BeaufortNumberColumnCountsFromZero) {
    for (int Zeile = 1; Zeile <= BeaufortZeilen; ++Zeile) {
        EXPECT_EQ(BeaufortTexte[1][Zeile], std::to_string(Zeile - 1));
        // Every cell across all BeaufortSpalten columns must be filled, not just the number
        // column.
        for (int Spalte = 1; Spalte <= BeaufortSpalten; ++Spalte) {
            EXPECT_FALSE(BeaufortTexte[Spalte][Zeile].empty()) << Spalte << "," << Zeile;
        }
    }
}

struct BeaufortFall {
    int Spalte;
    int Zeile;
    const char* Text;
};

// Row r of the table is Beaufort r - 1; columns number, km/h, knots, m/s,
// ft/s, name, land conditions. The two blanks before 93,5 and the capital of
// "Storm" belong to the texts.
const char* const BeaufortTabelle[BeaufortZeilen][BeaufortSpalten] = {
    {"0", "0", "0 - 1", "0,0 - 0,3", "0,0 - 1,0", "calm", "Calm. Smoke rises vertically."},
    {"1", "1 - 5", "1 - 4", "0,3 - 1,6", "1,0 - 5,2", "light air", "Wind motion visible in smoke."},
    {"2", "6 - 11", "4 - 7", "1,6 - 3,4", "5,2 - 11,1", "light breeze",
     "Wind felt on exposed skin. Leaves rustle."},
    {"3", "12 - 19", "7 - 11", "3,4 - 5,5", "11,1 - 18,0", "gentle breeze",
     "Leaves and smaller twigs in constant motion."},
    {"4", "20 - 28", "11 - 16", "5,5 - 8,0", "18,0 - 26,2", "moderate breeze",
     "Dust and loose paper raised. Small branches begin to move."},
    {"5", "29 - 38", "16 - 22", "8,0 - 10,8", "26,2 - 35,4", "fresh breeze",
     "Branches of a moderate size move. Small trees begin to sway."},
    {"6", "39 - 49", "22 - 28", "10,8 - 13,9", "35,4 - 45,6", "strong breeze",
     "Large branches in motion. Whistling heard in overhead wires. Umbrella use becomes difficult. Empty "
     "plastic garbage cans tip over."},
    {"7", "50 - 61", "28 - 34", "13,9 - 17,2", "45,6 - 56,4", "near gale",
     "Whole trees in motion. Effort needed to walk against the wind. Swaying of skyscrapers may be felt, "
     "especially by people on upper floors."},
    {"8", "62 - 74", "34 - 41", "17,2 - 20,8", "56,4 - 68,2", "gale",
     "Some twigs broken from trees. Cars veer on road. Progress on foot is seriously impeded."},
    {"9", "75 - 88", "41 - 48", "20,8 - 24,5", "68,2 - 80,4", "strong gale",
     "Some branches break off trees, and some small trees blow over. Construction/temporary signs and "
     "barricades blow over. Damage to circus tents and canopies."},
    {"10", "89 - 102", "48 - 56", "24,5 - 28,5", "80,4 -  93,5", "Storm",
     "Trees are broken off or uprooted, saplings bent and deformed. Poorly attached asphalt shingles and "
     "shingles in poor condition peel off roofs."},
    {"11", "103 - 117", "56 - 64", "28,5 - 32,7", "93,5 - 107,3", "violent storm",
     "Widespread damage to vegetation. Many roofing surfaces are damaged; asphalt tiles that have curled up "
     "and/or fractured due to age may break away completely."},
    {"12", "> 117", "> 64", "> 32,7", "> 107,3", "hurricane",
     "Very widespread damage to vegetation. Some windows may break; mobile homes and poorly constructed "
     "sheds and barns are damaged. Debris may be hurled about."},
};

// The two tables use swapped, offset indices: cell [Spalte][Zeile] of BeaufortTexte is compared
// with BeaufortTabelle[Zeile - 1][Spalte - 1]. Example: Spalte 4, Zeile 3 reads
// BeaufortTabelle[2][3], the m/s range "1,6 - 3,4" of Beaufort 2.
TEST_F(TextDefinitionenTest, BeaufortTexteExact) {
    for (int Zeile = 1; Zeile <= BeaufortZeilen; ++Zeile) {
        for (int Spalte = 1; Spalte <= BeaufortSpalten; ++Spalte) {
            EXPECT_EQ(BeaufortTexte[Spalte][Zeile], BeaufortTabelle[Zeile - 1][Spalte - 1])
                << Spalte << "," << Zeile;
        }
    }
}

// Column 4 holds the m/s range. Grenzen[r - 1] is the upper bound of row r, so row r must end in "
// - " plus that bound. From row 2 on, it must also begin with the previous row's bound plus " - ".
// Example: row 3 must end in " - 3,4" and start with "1,6 - ".
TEST_F(TextDefinitionenTest, BeaufortMeterPerSecondColumnMatchesBounds) {
    // The m/s ranges chain: each row starts where the previous one ended.
    const char* Grenzen[] = {"0,3",  "1,6",  "3,4",  "5,5",  "8,0",  "10,8",
                             "13,9", "17,2", "20,8", "24,5", "28,5", "32,7"};
    // Rows 1 to 12 only: row 13 reads "> 32,7" and has no dash. Row 1 starts at 0,0, which Grenzen
    // does not hold, so its start is not checked.
    for (int Zeile = 1; Zeile <= 12; ++Zeile) {
        const std::string& Bereich = BeaufortTexte[4][Zeile];
        const std::string Ende = std::string(" - ") + Grenzen[Zeile - 1];
        // Guards the subtraction below. With a shorter text, size() - Ende.size() would wrap
        // around as an unsigned value and substr would throw.
        ASSERT_GE(Bereich.size(), Ende.size());
        EXPECT_EQ(Bereich.substr(Bereich.size() - Ende.size()), Ende) << "row " << Zeile;
        if (Zeile > 1) {
            // rfind with start position 0 can only match at index 0, so a result of 0 means the
            // text begins with the previous bound. Any other text yields npos and fails.
            EXPECT_EQ(Bereich.rfind(std::string(Grenzen[Zeile - 2]) + " - ", 0), 0u) << "row " << Zeile;
        }
    }
}

} // namespace
