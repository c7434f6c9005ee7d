// The text catalogues of the main window: the status-line messages, the
// control hints with the controls that carry them, and the Beaufort table.
// Only language 1 (English) is filled; the other language blocks stay empty.
#include "definitions/TextDefinitionen.h"

// Static storage, so every entry starts as an empty string; only language 1 gets filled, and
// lookups for languages 2 and 3 return those empty texts rather than English.
std::array<std::array<std::string, FehlermeldungenAnzahl>, SprachenAnzahl + 1> Fehlermeldungen;
std::array<std::array<std::string, HilfetexteAnzahl>, SprachenAnzahl + 1> Hilfetexte;
// Indexed [column][row], the reverse of how the source table below is written; index 0 of both
// dimensions stays unused.
std::array<std::array<std::string, BeaufortZeilen + 1>, BeaufortSpalten + 1> BeaufortTexte;

// Entries 21 to 23, 25 to 27, 29, 30 and 32 are pieces that the METAR parser
// joins around the value it rejects, so they open or close with a double
// quote; 24, 28 and 31 between them are whole messages.
void FehlermeldungenDefinieren() {
    // Writes only language 1, overwriting the same slots on a repeat call; it has to run before
    // any message is looked up, or every lookup returns an empty text.
    auto& M = Fehlermeldungen[1];
    // Entry 0 is what TMeldung::METARFehler names: the word put into the METAR result field.
    M[0] = "Error";
    M[1] = "Please enter a valid temperature value in Celsius!";
    M[2] = "Please enter a valid temperature value in Fahrenheit!";
    M[3] = "Please enter a valid temperature value in Kelvin!";
    M[4] = "Please enter a valid air pressure between 800 and 1200 hPa!";
    M[5] = "Please enter a valid air pressure in inHG!";
    M[6] = "Please enter a valid air pressure in mmHG!";
    M[7] = "Please enter a valid air pressure!";
    M[8] = "Danger! Course should not be flown because wind is too strong!";
    M[9] = "Please enter a valid course between 001° and 360°!";
    M[10] = "Please enter a valid wind direction value between 001° and 360°!";
    M[11] = "Please enter a valid altitude value between 0 and 50000 ft!";
    M[12] = "Please enter a valid temperature value between -99 and 99 °C!";
    M[13] = "Please enter a valid wind speed value between 0 and 999!";
    M[14] = "Please enter a valid observation day between 1 and 31!";
    M[15] = "Please enter a valid timestamp for observation time between 00:00 and 23:59!";
    M[16] = "Please enter a valid visible range between 0 and 9999!";
    M[17] = "Please enter a valid +- wind variation degree value between 0° and 180°!";
    M[18] = "The main wind direction is not in the given wind direction range !";
    M[19] = "The length of observed timestamp has to be 7 digits!";
    M[20] = "The day of the observed timestamp is not valid!";
    // Joined with entry 23 around the rejected value, e.g. hour "25" gives: The hour value "25" of
    // the observed timestamp is not valid!
    M[21] = "The hour value \"";
    M[22] = "The minute value \"";
    M[23] = "\" of the observed timestamp is not valid!";
    M[24] = "The length of wind direction, speed and unit has to be 7 digits or max 11 digits if gusts are "
            "included!";
    // Entries 25 and 26 each pair with 27, e.g. direction "37O" gives: The wind direction "37O" is
    // not valid
    M[25] = "The wind direction \"";
    M[26] = "The wind speed \"";
    M[27] = "\" is not valid";
    M[28] = "The gusts format is not correct!";
    // Pairs with 30 around the unit read from the report, e.g. "MPS" gives: The wind unit "MPS" is
    // not valid, only value "KT"!
    M[29] = "The wind unit \"";
    M[30] = "\" is not valid, only value \"KT\"!";
    M[31] = "The ground visibility is not valid!";
    // Opens a quoted value like 21, 22, 25, 26 and 29.
    M[32] = "The temperature format \"";
    M[33] = "The air pressure format is not valid!";
    M[34] = "The trend value is not valid!";
    M[35] = "The length of the ICAO value has to be 4 digits!";
    M[36] = "The latitude value is only valid between 0° and 90°!";
    M[37] = "The longitude value is only valid between 0° and 180°!";
    M[38] = "The value for minutes ist only allowed between 0 an 59!";
    M[39] = "The value for seconds ist only allowed between 0 an 59,9999!";
    M[40] = "Course between antipodal points is undefined";
    // Entries 0 to 41 are all assigned, which is every slot of FehlermeldungenAnzahl (42) for
    // language 1.
    M[41] = "The degrees of this value do not fit into the coordinate fields!";
}

namespace {

// Both catalogues share this lookup; Anzahl is deduced from the catalogue passed, so the entry
// bound is 42 for messages and 86 for hints.
template <std::size_t Anzahl>
const std::string& Nachschlagen(const std::array<std::array<std::string, Anzahl>, SprachenAnzahl + 1>& Katalog,
                                int SprachID, int Eintrag) {
    // Function-static so the returned reference stays valid after the call, and callers may keep
    // it like a catalogue entry.
    static const std::string Leer;
    // Checks both indices before indexing, because std::array::operator[] does not check; language
    // 0 is refused because that row is unused. SprachID 4 or Eintrag 42 gives Leer, while SprachID
    // 2 with entry 5 passes and yields that language's still-empty text.
    if (SprachID < 1 || SprachID > SprachenAnzahl || Eintrag < 0 || Eintrag >= static_cast<int>(Anzahl))
        return Leer;
    return Katalog[static_cast<std::size_t>(SprachID)][static_cast<std::size_t>(Eintrag)];
}

} // namespace

const std::string& Fehlermeldung(int SprachID, int Eintrag) {
    // The int overload does the work; out-of-range values from either overload end in the same
    // empty text.
    return Nachschlagen(Fehlermeldungen, SprachID, Eintrag);
}

const std::string& Fehlermeldung(int SprachID, TMeldung Eintrag) {
    // Uses the enum's numeric value: TMeldung::Kurs is 9, which gives the course-range message.
    return Fehlermeldung(SprachID, static_cast<int>(Eintrag));
}

const std::string& Hilfetext(int SprachID, int Eintrag) {
    // The same bounds rules as the messages, with the hint catalogue's limit of 86 entries.
    return Nachschlagen(Hilfetexte, SprachID, Eintrag);
}

void HilfetexteDefinieren() {
    // Fills entries 0 to 85 of language 1, every slot of HilfetexteAnzahl. The controls find their
    // text through HilfetextZuordnungen, so an entry's number must not change without updating
    // those pairs.
    auto& H = Hilfetexte[1];
    // Entries 0 to 26 name the units of the converter fields, one per field.
    H[0] = "Kilometers per hour";
    H[1] = "Meters per second";
    H[2] = "Beaufort";
    H[3] = "Knots";
    H[4] = "Feet per second";
    H[5] = "Feet per minute";
    H[6] = "Tons (metric)";
    H[7] = "Kilograms";
    H[8] = "Grams";
    H[9] = "Tons (imperial)";
    H[10] = "Pounds";
    H[11] = "Ounce";
    H[12] = "Kilometer";
    H[13] = "Meter";
    H[14] = "Centimeter";
    H[15] = "Millimeter";
    H[16] = "Miles (nautical)";
    H[17] = "Miles (statute)";
    H[18] = "Yards";
    H[19] = "Feet";
    H[20] = "Inches";
    H[21] = "° Celsius";
    H[22] = "Kelvin";
    H[23] = "° Fahrenheit";
    H[24] = "Hectopascal";
    H[25] = "Millimeter mercury";
    H[26] = "Inch mercury";
    // Entries 27 to 29 describe the three coordinate formats: degrees/minutes/seconds,
    // degrees/decimal minutes, and decimal degrees.
    H[27] = "Latitude or longitude value in separate degrees, minutes and seconds";
    H[28] = "Latitude or longitude value in separate degrees and minutes";
    H[29] = "Latitude or longitude value as float value";
    // Entries 30 to 47 belong to the course-and-distance and position panels; several controls of
    // both panels share one entry in HilfetextZuordnungen.
    H[30] = "Enter latitude of position 1";
    H[31] = "Enter longitude of position 1";
    H[32] = "Change hemisphere";
    H[33] = "Change east/west direction";
    H[34] = "Enter latitude of position 2";
    H[35] = "Enter longitude of position 2";
    H[36] = "Earth model WGS84 for calculation";
    H[37] = "Spherical earth model for calculation";
    H[38] = "Imperial unit system";
    H[39] = "Metric unit system";
    H[40] = "Course from position 1 to position 2";
    H[41] = "Distance between position 1 and position 2";
    H[42] = "Enter course to desired position 2";
    H[43] = "Enter distance to desired position 2";
    H[44] = "Latitude of position 2 for desired course and distance from position 1";
    H[45] = "Longitude of position 2 for desired course and distance from position 1";
    H[46] = "Hemisphere of position 2";
    H[47] = "East/West direction of longitude value";
    // Entries 48 to 62 belong to the dead-reckoning panel; the speed, altitude and distance hints
    // name both units because the panel's Imperial flag decides which one is shown.
    H[48] = "Wind direction (from)";
    H[49] = "Wind speed in ft/s or m/s according to the chosen unit system";
    H[50] = "Wind speed in kts or km/h according to the chosen unit system";
    H[51] = "Wind speed according to the beaufort table";
    H[52] = "True Course";
    H[53] = "Alitude (MSL) in ft or m according to the chosen unit system";
    H[54] = "Indicated Air Speed in kts or km/h according to the chosen unit system";
    H[55] = "Distance in NM or km according to the chosen unit system";
    H[56] = "Wind Correction Angle - difference between TC and HDG";
    H[57] = "Heading";
    H[58] = "True Air Speed in kts or km/h according to the chosen unit system";
    H[59] = "Ground Speed in kts or km/h according to the chosen unit system";
    H[60] = "Head Wind Component in kts or km/h according to the chosen unit system";
    H[61] = "Cross Wind Component in kts or km/h according to the chosen unit system";
    H[62] = "Flight Time";
    // Entries 63 to 85 belong to the METAR editor; 66 serves both wind-sector fields, and 81 and
    // 82 are each shared by several weather combo boxes.
    H[63] = "International Civil Aviation Organization - Airport ID";
    H[64] = "UTC Timestamp at which time the METAR has been created and is valid for 1 hour";
    H[65] = "Main winddirection from where the wind is blowing";
    H[66] = "For showing the wind deviations one of the deviations has to be equal or greater than 60° from "
            "the main wind direction";
    H[67] = "There is no definite wind direction";
    H[68] = "The windspeed will always be specified in knots";
    H[69] = "The gusts will always be specified in knots";
    H[70] = "Visual range at ground in meter, not to be mixed up with runway visual range (RVR)";
    H[71] = "Cloud cover of the first cloud layer";
    H[72] = "Cloud base of the first cloud layer";
    H[73] = "Cloud type of the first cloud layer";
    H[74] = "Cloud cover of the second cloud layer";
    H[75] = "Cloud base of the second cloud layer";
    H[76] = "Cloud type of the second cloud layer";
    H[77] = "Temperature at the observed time in degree celsius";
    H[78] = "Dew point at the observed time in degree celsius";
    H[79] = "Air pressure according to the chosen unit system in hPa or inHG";
    H[80] = "Trend of weather development for the next future";
    H[81] =
        "Qualifier to describe special weather situations more precisely associated with Weather Phenomena";
    H[82] =
        "Weather Phenomena to describe special weather situations more precisely associated with a qualifier";
    H[83] = "Resulting METAR of the above entered data";
    H[84] = "Reset/Clear of the METAR input fields";
    H[85] = "Import of a METAR string";
}

// One pair per control, in the order of the hint entries.
const std::array<THilfetextZuordnung, HilfetextZuordnungenAnzahl> HilfetextZuordnungen = {{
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
}};

// Row r holds Beaufort number r - 1; decimal numbers are stored with a comma.
void BeaufortTexteDefinieren() {
    // Written row by row as read, one Beaufort number per row with the seven columns in header
    // order; the loop below transposes it into BeaufortTexte.
    static const char* const Texte[BeaufortZeilen][BeaufortSpalten] = {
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
         "Widespread damage to vegetation. Many roofing surfaces are damaged; asphalt tiles that have curled "
         "up and/or fractured due to age may break away completely."},
        {"12", "> 117", "> 64", "> 32,7", "> 107,3", "hurricane",
         "Very widespread damage to vegetation. Some windows may break; mobile homes and poorly constructed "
         "sheds and barns are damaged. Debris may be hurled about."},
    };
    // Runs 1-based so that index 0 of both dimensions stays empty. For example, Texte[3][1] ("12 -
    // 19") lands in BeaufortTexte[2][4], the km/h column for Beaufort 3.
    for (int Zeile = 1; Zeile <= BeaufortZeilen; ++Zeile) {
        for (int Spalte = 1; Spalte <= BeaufortSpalten; ++Spalte) {
            // Each call copies the literals into the std::string slots again, so calling this
            // twice leaves the same table.
            BeaufortTexte[Spalte][Zeile] = Texte[Zeile - 1][Spalte - 1];
        }
    }
}
