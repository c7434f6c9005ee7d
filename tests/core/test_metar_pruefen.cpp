// The METAR field checks: per field, the verdict, the stored (normalised)
// text, the message and the flag, as the editor's change handlers get them;
// the sector test; the exit colouring; and how flags and composer meet.
#include "calculation/METARErzeugen.h"
#include "calculation/METARPruefen.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace {

// Returns a freshly initialised record, so each case starts from the same defaults and no case
// sees another's edits. The composed lines expected further down (for example "151200Z", "9999",
// "Q1013") are what these defaults give once the edit under test is applied.
TMetarDaten Grunddaten() {
    TMetarDaten Daten;
    METARDatenInitialisieren(Daten, 15);
    return Daten;
}

// A function returning a pointer to a std::string member, so one test body can read and write
// whichever text field a row names. AirPressure has no text member and falls through to nullptr;
// the text-field tables never name AirPressure, because dereferencing a null member pointer is
// undefined.
std::string TMetarDaten::*Textfeld(TMetarFeld Feld) {
    switch (Feld) {
    case TMetarFeld::Observed:
        return &TMetarDaten::Observed;
    case TMetarFeld::WindDirection:
        return &TMetarDaten::WindDirection;
    case TMetarFeld::WindVariationFrom:
        return &TMetarDaten::WindVariationFrom;
    case TMetarFeld::WindVariationTo:
        return &TMetarDaten::WindVariationTo;
    case TMetarFeld::WindSpeed:
        return &TMetarDaten::WindSpeed;
    case TMetarFeld::StrongWind:
        return &TMetarDaten::StrongWind;
    case TMetarFeld::VisibilityGround:
        return &TMetarDaten::VisibilityGround;
    case TMetarFeld::CloudBase1:
        return &TMetarDaten::CloudBase1;
    case TMetarFeld::CloudBase2:
        return &TMetarDaten::CloudBase2;
    case TMetarFeld::Temperature:
        return &TMetarDaten::Temperature;
    case TMetarFeld::DewPoint:
        return &TMetarDaten::DewPoint;
    case TMetarFeld::AirPressure:
        break;
    }
    return nullptr;
}

// Base fixture for the parameterised suites below: it forces "." as decimal and "," as thousands
// separator for every test and restores the global format afterwards.
class METARPruefenTest : public ::testing::Test {
protected:
    // gtest runs this once before the first test of each suite derived from the fixture, not
    // before every test.
    static void SetUpTestSuite() { FehlermeldungenDefinieren(); }
    // Saves the global Zahlenformat before overwriting it, so that parsing of inputs such as
    // "29.91" does not depend on whatever format an earlier test or the process left behind.
    void SetUp() override {
        Gesichert = Zahlenformat;
        Zahlenformat.Dezimaltrenner = ".";
        Zahlenformat.Tausendertrenner = ",";
    }
    // The restore matters because the pressure suites overwrite the separators per row; without it
    // a "," decimal separator would leak into later tests.
    void TearDown() override { Zahlenformat = Gesichert; }

private:
    // Copy of the global number format taken in SetUp and written back in TearDown.
    TZahlenformat Gesichert;
};

// ---------------------------------------------------------------------------
// Text fields

struct TFeldFall {
    // Used only by PrintTo, so failures and test names show the row's description.
    const char* Name;
    TMetarFeld Feld;
    // Raw text as typed, blanks included, handed unchanged to the check.
    const char* Eingabe;
    // Expected verdict; the test also expects the flag to end as its negation.
    bool Gueltig;
    const char* Gespeichert;   // the field's text afterwards
    TMeldung Meldung;          // METARFehler when valid
    bool TMetarDaten::*Flagge; // set by the failure, cleared by success
    // Optional setup applied to the record before the flag is primed, for example sector bounds;
    // nullptr means none.
    void (*Vorher)(TMetarDaten&) = nullptr;
};

// gtest finds this overload by argument-dependent lookup and prints a failing row by its name
// instead of as raw bytes.
void PrintTo(const TFeldFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

using D = TMetarDaten;
// Alias so valid rows read as "no message" in the table.
constexpr TMeldung Keine = TMeldung::METARFehler;

// Sets a sector that runs from 300 across north to 240, so it covers 300–360 and 000–240 and
// leaves out only 241–299; 270 is outside and 350 inside.
void Sektor300bis240(TMetarDaten& Daten) {
    Daten.WindVariationFrom = "300";
    Daten.WindVariationTo = "240";
}

// Direction rows show the wrap the check applies before storing: 400 is stored as 040 and 361 as
// 001, yet both stay invalid, while 720 becomes 360, also invalid. Empty and blank input store
// "360"; "0" stores "000" and is valid. A bound of "0" is emptied and invalid, while an empty
// bound is valid. Speeds accept 0..999 and store blank as "000"; visibility is stored untrimmed;
// cloud bases accept up to 50000; temperatures accept -99..99, and a blank temperature is stored
// empty.
const TFeldFall FeldFaelle[] = {
    {"empty direction becomes 360", TMetarFeld::WindDirection, "", true, "360", Keine, &D::ErrorWindDir},
    {"blank direction becomes 360", TMetarFeld::WindDirection, "   ", true, "360", Keine, &D::ErrorWindDir},
    {"direction 0 becomes 000", TMetarFeld::WindDirection, "0", true, "000", Keine, &D::ErrorWindDir},
    {"direction filled to three digits", TMetarFeld::WindDirection, " 30", true, "030", Keine,
     &D::ErrorWindDir},
    {"direction 360", TMetarFeld::WindDirection, "360", true, "360", Keine, &D::ErrorWindDir},
    {"direction 400 wraps to 040 and is invalid", TMetarFeld::WindDirection, "400", false, "040",
     TMeldung::Windrichtung, &D::ErrorWindDir},
    {"direction 720 wraps to 360 and is invalid", TMetarFeld::WindDirection, "720", false, "360",
     TMeldung::Windrichtung, &D::ErrorWindDir},
    {"direction 361 wraps to 001", TMetarFeld::WindDirection, "361", false, "001", TMeldung::Windrichtung,
     &D::ErrorWindDir},
    {"direction that is no number stays trimmed", TMetarFeld::WindDirection, " 2X0 ", false, "2X0",
     TMeldung::Windrichtung, &D::ErrorWindDir},
    {"negative direction", TMetarFeld::WindDirection, "-5", false, "-5", TMeldung::Windrichtung,
     &D::ErrorWindDir},
    {"direction outside the sector across north", TMetarFeld::WindDirection, "270", false, "270",
     TMeldung::WindrichtungAusserhalbBereich, &D::ErrorWindVarRange, Sektor300bis240},
    {"direction inside the sector across north", TMetarFeld::WindDirection, "350", true, "350", Keine,
     &D::ErrorWindVarRange, Sektor300bis240},

    {"empty bound is valid", TMetarFeld::WindVariationFrom, "", true, "", Keine, &D::ErrorWindVarFrom},
    {"bound 0 is emptied and invalid", TMetarFeld::WindVariationFrom, "0", false, "", TMeldung::Windvariation,
     &D::ErrorWindVarFrom},
    {"bound filled to three digits", TMetarFeld::WindVariationTo, "40", true, "040", Keine,
     &D::ErrorWindVarTo},
    {"bound 400 wraps and is invalid", TMetarFeld::WindVariationTo, "400", false, "040",
     TMeldung::Windvariation, &D::ErrorWindVarTo},
    {"bound that is no number", TMetarFeld::WindVariationTo, "4 0", false, "4 0", TMeldung::Windvariation,
     &D::ErrorWindVarTo},
    {"second bound puts the direction outside", TMetarFeld::WindVariationTo, "240", false, "240",
     TMeldung::WindrichtungAusserhalbBereich, &D::ErrorWindVarRange,
     [](TMetarDaten& Daten) {
         // With direction 270 and first bound 300 already set, entering 240 completes the
         // across-north sector 300..240, which excludes 270.
         Daten.WindDirection = "270";
         Daten.WindVariationFrom = "300";
     }},
    {"first bound puts the direction inside", TMetarFeld::WindVariationFrom, "300", true, "300", Keine,
     &D::ErrorWindVarRange,
     [](TMetarDaten& Daten) {
         // With direction 350 and second bound 040 set, entering 300 makes the sector 300..040,
         // which includes 350, so the check succeeds.
         Daten.WindDirection = "350";
         Daten.WindVariationTo = "040";
     }},

    {"observation day only: blank hour and minute pass", TMetarFeld::Observed, "15", true, "15", Keine,
     &D::ErrorObserved},
    {"observation with blanks as the mask gives them", TMetarFeld::Observed, "15   :   (UTC)", true,
     "15   :   (UTC)", Keine, &D::ErrorObserved},
    {"observation day 32", TMetarFeld::Observed, "32 12:00 (UTC)", false, "32 12:00 (UTC)",
     TMeldung::Beobachtungstag, &D::ErrorObserved},
    {"observation day 0", TMetarFeld::Observed, "00 12:00 (UTC)", false, "00 12:00 (UTC)",
     TMeldung::Beobachtungstag, &D::ErrorObserved},
    {"empty observation mask", TMetarFeld::Observed, "     :   (UTC)", false, "     :   (UTC)",
     TMeldung::Beobachtungstag, &D::ErrorObserved},
    {"observation hour 24", TMetarFeld::Observed, "15 24:00 (UTC)", false, "15 24:00 (UTC)",
     TMeldung::Beobachtungszeit, &D::ErrorObserved},
    {"observation minute 60", TMetarFeld::Observed, "15 23:60 (UTC)", false, "15 23:60 (UTC)",
     TMeldung::Beobachtungszeit, &D::ErrorObserved},
    {"observation 31 23:59", TMetarFeld::Observed, "31 23:59 (UTC)", true, "31 23:59 (UTC)", Keine,
     &D::ErrorObserved},

    {"empty speed becomes 000", TMetarFeld::WindSpeed, "   ", true, "000", Keine, &D::ErrorWindSpeed},
    {"speed 0 becomes 000", TMetarFeld::WindSpeed, "0", true, "000", Keine, &D::ErrorWindSpeed},
    {"speed kept trimmed", TMetarFeld::WindSpeed, " 25", true, "25", Keine, &D::ErrorWindSpeed},
    {"speed 999", TMetarFeld::WindSpeed, "999", true, "999", Keine, &D::ErrorWindSpeed},
    {"speed 1000", TMetarFeld::WindSpeed, "1000", false, "1000", TMeldung::Windgeschwindigkeit,
     &D::ErrorWindSpeed},
    {"negative speed", TMetarFeld::WindSpeed, "-1", false, "-1", TMeldung::Windgeschwindigkeit,
     &D::ErrorWindSpeed},
    {"gusts that are no number", TMetarFeld::StrongWind, "1 5", false, "1 5", TMeldung::Windgeschwindigkeit,
     &D::ErrorStrongWind},
    {"empty gusts become 000", TMetarFeld::StrongWind, "", true, "000", Keine, &D::ErrorStrongWind},

    {"blank visibility", TMetarFeld::VisibilityGround, "    ", false, "    ", TMeldung::Sichtweite,
     &D::ErrorVisiGround},
    {"visibility stored untrimmed", TMetarFeld::VisibilityGround, " 800", true, " 800", Keine,
     &D::ErrorVisiGround},
    {"visibility 0", TMetarFeld::VisibilityGround, "0", true, "0", Keine, &D::ErrorVisiGround},
    {"visibility 10000", TMetarFeld::VisibilityGround, "10000", false, "10000", TMeldung::Sichtweite,
     &D::ErrorVisiGround},

    {"cloud base 50000", TMetarFeld::CloudBase1, "50000", true, "50000", Keine, &D::ErrorCloudBase},
    {"cloud base 50001", TMetarFeld::CloudBase1, "50001", false, "50001", TMeldung::Wolkenbasis,
     &D::ErrorCloudBase},
    {"blank cloud base is left as it is", TMetarFeld::CloudBase1, "     ", true, "     ", Keine,
     &D::ErrorCloudBase},
    {"second cloud base 50001", TMetarFeld::CloudBase2, "50001", false, "50001", TMeldung::Wolkenbasis,
     &D::ErrorCloudBase},
    {"second cloud base trimmed", TMetarFeld::CloudBase2, " 2500 ", true, "2500", Keine, &D::ErrorCloudBase},
    {"negative cloud base", TMetarFeld::CloudBase2, "-100", false, "-100", TMeldung::Wolkenbasis,
     &D::ErrorCloudBase},

    {"temperature -99", TMetarFeld::Temperature, "-99", true, "-99", Keine, &D::ErrorTemperature},
    {"temperature 99", TMetarFeld::Temperature, "99", true, "99", Keine, &D::ErrorTemperature},
    {"temperature -100", TMetarFeld::Temperature, "-100", false, "-100", TMeldung::METARTemperatur,
     &D::ErrorTemperature},
    {"temperature 100", TMetarFeld::Temperature, "100", false, "100", TMeldung::METARTemperatur,
     &D::ErrorTemperature},
    {"empty temperature", TMetarFeld::Temperature, "   ", false, "", TMeldung::METARTemperatur,
     &D::ErrorTemperature},
    {"dew point -5 stored as -5", TMetarFeld::DewPoint, " -5", true, "-5", Keine, &D::ErrorDewPoint},
    {"dew point that is no number", TMetarFeld::DewPoint, "-", false, "-", TMeldung::METARTemperatur,
     &D::ErrorDewPoint},
};

// Combines the separator fixture with the row parameter, so every FeldFaelle row runs under the
// same number format.
class METARFeldAendernTest : public METARPruefenTest, public ::testing::WithParamInterface<TFeldFall> {};

// One run per row: apply the setup, prime the flag, change the field, then check the verdict,
// stored text, message kind, message text and flag, and confirm nothing else changed.
TEST_P(METARFeldAendernTest, VerdictTextMessageAndFlag) {
    const TFeldFall& Fall = GetParam();
    TMetarDaten Daten = Grunddaten();
    if (Fall.Vorher != nullptr) {
        Fall.Vorher(Daten);
    }
    // The flag starts opposite to what the check must leave.
    Daten.*(Fall.Flagge) = Fall.Gueltig;

    // Language 1 is the one whose texts MessagesVerbatim pins down; the input record is passed by
    // value-semantics here and compared afterwards, so Daten must still hold the state before the
    // edit.
    const TMetarFeldPruefung Pruefung = METARFeldAendern(Daten, Fall.Feld, Fall.Eingabe, 1);
    EXPECT_EQ(Pruefung.Gueltig, Fall.Gueltig);
    EXPECT_EQ(Pruefung.Daten.*Textfeld(Fall.Feld), Fall.Gespeichert);
    EXPECT_EQ(Pruefung.Meldung, Fall.Meldung);
    // A failure must carry exactly the language-1 text for its message kind; a success must carry
    // an empty text.
    EXPECT_EQ(Pruefung.Meldungstext, Fall.Gueltig ? std::string() : Fehlermeldung(1, Fall.Meldung));
    EXPECT_FALSE(Pruefung.Meldungstext.empty() && !Fall.Gueltig);
    // The row's flag ends set on failure and cleared on success, whatever it held before.
    EXPECT_EQ(Pruefung.Daten.*(Fall.Flagge), !Fall.Gueltig);

    // Nothing else of the record changes.
    TMetarDaten Rest = Pruefung.Daten;
    // Copies the edited field and its flag back from the input, so the comparison at the end
    // checks only the members this edit must not touch.
    Rest.*Textfeld(Fall.Feld) = Daten.*Textfeld(Fall.Feld);
    Rest.*(Fall.Flagge) = Daten.*(Fall.Flagge);
    // Sector rows check ErrorWindVarRange, but the field being edited has its own flag too, and
    // that flag may change as well. So the direction and both bound flags are excluded from the
    // comparison here.
    if (Fall.Flagge == &D::ErrorWindVarRange) {
        // Passing its own check clears the field's own flag.
        Rest.ErrorWindDir = Daten.ErrorWindDir;
        // Both bounds are excluded, because a sector row may edit either bound.
        Rest.ErrorWindVarFrom = Daten.ErrorWindVarFrom;
        Rest.ErrorWindVarTo = Daten.ErrorWindVarTo;
    }
    // A valid edit of the direction or either bound re-tests the sector and may clear
    // ErrorWindVarRange, so that flag is excluded. An invalid edit must leave the sector flag
    // exactly as it was, which FailingOwnCheckKeepsTheSectorFlag also checks.
    if (Fall.Gueltig &&
        (Fall.Feld == TMetarFeld::WindDirection || Fall.Feld == TMetarFeld::WindVariationFrom ||
         Fall.Feld == TMetarFeld::WindVariationTo)) {
        Rest.ErrorWindVarRange = Daten.ErrorWindVarRange;
    }
    // Requires an equality operator on TMetarDaten covering every member, flags included.
    EXPECT_EQ(Rest, Daten);
}

// Instantiates one test per table row, named through PrintTo.
INSTANTIATE_TEST_SUITE_P(Felder, METARFeldAendernTest, ::testing::ValuesIn(FeldFaelle));

// Pins the exact English texts for three message kinds, so a change to the message definitions
// shows up here rather than only in the per-row comparison with Fehlermeldung.
TEST_F(METARPruefenTest, MessagesVerbatim) {
    TMetarDaten Daten = Grunddaten();
    Daten.WindVariationFrom = "300";
    Daten.WindVariationTo = "240";
    EXPECT_EQ(METARFeldAendern(Daten, TMetarFeld::WindDirection, "270", 1).Meldungstext,
              "The main wind direction is not in the given wind direction range !");
    EXPECT_EQ(METARFeldAendern(Daten, TMetarFeld::WindVariationFrom, "0", 1).Meldungstext,
              "Please enter a valid +- wind variation degree value between 0° and 180°!");
    EXPECT_EQ(METARFeldAendern(Daten, TMetarFeld::WindDirection, "400", 1).Meldungstext,
              "Please enter a valid wind direction value between 001° and 360°!");
    // A language without texts gives an empty message but still the verdict.
    const TMetarFeldPruefung Deutsch = METARFeldAendern(Daten, TMetarFeld::WindDirection, "400", 2);
    // Language 2 has no texts defined here, yet the check still reports the verdict and the
    // message kind; only the text is empty.
    EXPECT_FALSE(Deutsch.Gueltig);
    EXPECT_EQ(Deutsch.Meldung, TMeldung::Windrichtung);
    EXPECT_EQ(Deutsch.Meldungstext, "");
}

// ---------------------------------------------------------------------------
// Pressure

struct TDruckFall {
    const char* Name;
    TAirPressureUnit Einheit;
    const char* Eingabe;
    // Decimal separator installed for the row; the thousands separator becomes whichever of "."
    // and "," this is not.
    const char* Dezimaltrenner;
    bool Gueltig;
    long double Hektopascal; // AirPressure afterwards
};

void PrintTo(const TDruckFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

// Pressure stored before every row. Rows whose input does not parse expect exactly this value
// afterwards, which tells "kept" apart from "overwritten".
constexpr long double Vorher = 1001.0L;

const TDruckFall DruckFaelle[] = {
    {"799 hPa", TAirPressureUnit::hPa, "799", ".", false, 799.0L},
    {"800 hPa", TAirPressureUnit::hPa, "800", ".", true, 800.0L},
    {"1200 hPa", TAirPressureUnit::hPa, "1200", ".", true, 1200.0L},
    {"1200.5 hPa", TAirPressureUnit::hPa, "1200.5", ".", false, 1200.5L},
    {"blanks around the number", TAirPressureUnit::hPa, " 1013 ", ".", true, 1013.0L},
    {"no number keeps the pressure", TAirPressureUnit::hPa, "10x3", ".", false, Vorher},
    {"empty keeps the pressure", TAirPressureUnit::hPa, "    ", ".", false, Vorher},
    {"inHg quotient in range", TAirPressureUnit::inHg, "29.91", ".", true, 29.91L / 0.02953L},
    {"inHg with a comma locale", TAirPressureUnit::inHg, "29,91", ",", true, 29.91L / 0.02953L},
    {"inHg quotient just below 800", TAirPressureUnit::inHg, "23.62", ".", false, 23.62L / 0.02953L},
    {"inHg quotient just above 800", TAirPressureUnit::inHg, "23.63", ".", true, 23.63L / 0.02953L},
    {"inHg quotient just below 1200", TAirPressureUnit::inHg, "35.43", ".", true, 35.43L / 0.02953L},
    {"inHg quotient just above 1200", TAirPressureUnit::inHg, "35.44", ".", false, 35.44L / 0.02953L},
    {"inHg in the wrong notation", TAirPressureUnit::inHg, "29.91", ",", false, Vorher},
};

// Pressure suite, again on the separator fixture, because the rows change the number format.
class METARLuftdruckTest : public METARPruefenTest, public ::testing::WithParamInterface<TDruckFall> {};

TEST_P(METARLuftdruckTest, ConvertedAndRangeTested) {
    const TDruckFall& Fall = GetParam();
    // Per-row separators; TearDown restores the global afterwards.
    Zahlenformat.Dezimaltrenner = Fall.Dezimaltrenner;
    // Keeps the two separators distinct: "," as decimal gives "." as thousands, otherwise ",".
    Zahlenformat.Tausendertrenner = std::string(Fall.Dezimaltrenner) == "," ? "." : ",";
    TMetarDaten Daten = Grunddaten();
    Daten.AirPressureUnit = Fall.Einheit;
    Daten.AirPressure = Vorher;
    // Primes the flag opposite to the expected outcome, so the check must actively set or clear
    // it.
    Daten.ErrorAirPressure = Fall.Gueltig;

    const TMetarFeldPruefung Pruefung = METARFeldAendern(Daten, TMetarFeld::AirPressure, Fall.Eingabe, 1);
    EXPECT_EQ(Pruefung.Gueltig, Fall.Gueltig);
    // Exact comparison of long doubles: the stored value must equal the quotient exactly as the
    // table computes it, not merely be close to it.
    EXPECT_EQ(Pruefung.Daten.AirPressure, Fall.Hektopascal);
    EXPECT_EQ(Pruefung.Daten.ErrorAirPressure, !Fall.Gueltig);
    // On failure, the text is the language-1 pressure message; the comparison is between a
    // std::string and a C string.
    EXPECT_EQ(Pruefung.Meldungstext, Fall.Gueltig ? "" : "Please enter a valid air pressure!");

    // Leaving the field converts and colours the same way, without a flag.
    const TMetarFeldPruefung Verlassen = METARFeldVerlassen(Daten, TMetarFeld::AirPressure, Fall.Eingabe);
    EXPECT_EQ(Verlassen.Gueltig, Fall.Gueltig);
    EXPECT_EQ(Verlassen.Daten.AirPressure, Fall.Hektopascal);
    // Leaving must not touch the flag: it is compared against the value primed before the change,
    // which is still in Daten.
    EXPECT_EQ(Verlassen.Daten.ErrorAirPressure, Daten.ErrorAirPressure);
}

INSTANTIATE_TEST_SUITE_P(Werte, METARLuftdruckTest, ::testing::ValuesIn(DruckFaelle));

// Leaving the pressure field with the stored pressure as the field shows it
// (rounded to the unit's places) keeps the stored value and colours by it;
// any other text is read as typed.
struct TAnzeigeFall {
    const char* Name;
    TAirPressureUnit Einheit;
    long double Gespeichert; // hPa
    // Text present in the field when it is left, typed with the row's decimal separator.
    const char* Eingabe;
    const char* Dezimaltrenner;
    bool Gueltig;
    long double Hektopascal; // AirPressure afterwards
};

void PrintTo(const TAnzeigeFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

const TAnzeigeFall AnzeigeFaelle[] = {
    {"800 hPa shown as 23.62 inHg", TAirPressureUnit::inHg, 800.0L, "23.62", ".", true, 800.0L},
    {"1200 hPa shown as 35.44 inHg", TAirPressureUnit::inHg, 1200.0L, "35,44", ",", true, 1200.0L},
    {"29.92 inHg shown as 1013 hPa", TAirPressureUnit::hPa, 29.92L / 0.02953L, "1013", ".", true,
     29.92L / 0.02953L},
    {"799.6 hPa shown as 800 stays out of range", TAirPressureUnit::hPa, 799.6L, "800", ".", false, 799.6L},
    {"another inHg text is read", TAirPressureUnit::inHg, 800.0L, "23.61", ".", false, 23.61L / 0.02953L},
    {"another hPa text is read", TAirPressureUnit::hPa, 1013.4L, "1014", ".", true, 1014.0L},
};

// Suite for leaving the pressure field when its text matches the stored pressure as the field
// shows it.
class METARLuftdruckAnzeigeTest : public METARPruefenTest, public ::testing::WithParamInterface<TAnzeigeFall> {};

TEST_P(METARLuftdruckAnzeigeTest, ShownValueKeepsTheStoredOne) {
    const TAnzeigeFall& Fall = GetParam();
    Zahlenformat.Dezimaltrenner = Fall.Dezimaltrenner;
    Zahlenformat.Tausendertrenner = std::string(Fall.Dezimaltrenner) == "," ? "." : ",";
    TMetarDaten Daten = Grunddaten();
    Daten.AirPressureUnit = Fall.Einheit;
    Daten.AirPressure = Fall.Gespeichert;

    const TMetarFeldPruefung Verlassen = METARFeldVerlassen(Daten, TMetarFeld::AirPressure, Fall.Eingabe);
    EXPECT_EQ(Verlassen.Gueltig, Fall.Gueltig);
    EXPECT_EQ(Verlassen.Daten.AirPressure, Fall.Hektopascal);
    EXPECT_EQ(Verlassen.Daten.ErrorAirPressure, Daten.ErrorAirPressure);
}

INSTANTIATE_TEST_SUITE_P(Werte, METARLuftdruckAnzeigeTest, ::testing::ValuesIn(AnzeigeFaelle));

// ---------------------------------------------------------------------------
// Sector test

struct TBereichFall {
    const char* Name;
    const char* Richtung;
    const char* Von;
    const char* Bis;
    bool Gueltig;
};

void PrintTo(const TBereichFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

// Bounds are inclusive. When the first bound is greater than the second, the sector wraps across
// north: 300..040 covers 300–360 and 000–040, so both 360 and 000 are inside while 041 is not. A
// sector with equal bounds contains only that direction. An empty or blank direction or bound
// makes every row valid.
const TBereichFall BereichFaelle[] = {
    {"inside an ordinary sector", "270", "240", "300", true},
    {"on the lower bound", "240", "240", "300", true},
    {"on the upper bound", "300", "240", "300", true},
    {"below an ordinary sector", "239", "240", "300", false},
    {"outside a sector across north", "270", "300", "240", false},
    {"inside a sector across north", "350", "300", "040", true},
    {"north inside a sector across north", "360", "300", "040", true},
    {"zero inside a sector across north", "000", "300", "040", true},
    {"just after the sector across north", "041", "300", "040", false},
    {"on a sector of one direction", "180", "180", "180", true},
    {"beside a sector of one direction", "090", "180", "180", false},
    {"empty direction", "", "300", "240", true},
    {"empty first bound", "270", "", "240", true},
    {"blank second bound", "270", "300", "   ", true},
};

// Derives from TestWithParam directly, without the fixture: the sector test takes only strings, so
// neither the separators nor the message texts are set up here.
class METARWindrichtungImBereich : public ::testing::TestWithParam<TBereichFall> {};

TEST_P(METARWindrichtungImBereich, Sector) {
    const TBereichFall& Fall = GetParam();
    EXPECT_EQ(WindrichtungImBereichPruefen(Fall.Richtung, Fall.Von, Fall.Bis), Fall.Gueltig);
}

INSTANTIATE_TEST_SUITE_P(Faelle, METARWindrichtungImBereich, ::testing::ValuesIn(BereichFaelle));

// ---------------------------------------------------------------------------
// Flags and composer together

TEST_F(METARPruefenTest, CorrectedSpeedComposesAtOnce) {
    // A bad speed sets ErrorWindSpeed, and while any flag is set the composer returns "Error!"
    // instead of a line.
    TMetarDaten Daten = Grunddaten();
    Daten = METARFeldAendern(Daten, TMetarFeld::WindSpeed, "1x", 1).Daten;
    EXPECT_EQ(METARStringErzeugen(Daten), "Error!");
    // The corrected speed clears the flag in the returned record, so the composer builds the line
    // at once, with no further step; "00012KT" is the default direction 000 with speed 12.
    const TMetarFeldPruefung Korrigiert = METARFeldAendern(Daten, TMetarFeld::WindSpeed, "12", 1);
    ASSERT_TRUE(Korrigiert.Gueltig);
    EXPECT_EQ(METARStringErzeugen(Korrigiert.Daten), "____  151200Z  00012KT  9999  00/00  Q1013  NOSIG");
}

TEST_F(METARPruefenTest, SectorCorrectedElsewhereLeavesNoStaleFlag) {
    TMetarDaten Daten = Grunddaten();
    Daten.WindVariationFrom = "300";
    Daten.WindVariationTo = "240";
    // "2X0" fails the direction's own check and sets ErrorWindDir, while 300..240 stays as the
    // sector.
    Daten = METARFeldAendern(Daten, TMetarFeld::WindDirection, "2X0", 1).Daten;
    ASSERT_TRUE(Daten.ErrorWindDir);

    // A sound direction outside the sector: only the sector is wrong now.
    TMetarFeldPruefung Pruefung = METARFeldAendern(Daten, TMetarFeld::WindDirection, "270", 1);
    EXPECT_FALSE(Pruefung.Gueltig);
    EXPECT_FALSE(Pruefung.Daten.ErrorWindDir);
    EXPECT_TRUE(Pruefung.Daten.ErrorWindVarRange);

    // Widening the sector from its first bound makes the record whole again.
    Pruefung = METARFeldAendern(Pruefung.Daten, TMetarFeld::WindVariationFrom, "260", 1);
    EXPECT_TRUE(Pruefung.Gueltig);
    EXPECT_FALSE(Pruefung.Daten.ErrorWindVarRange);
    EXPECT_EQ(METARStringErzeugen(Pruefung.Daten),
              "____  151200Z  27000KT  260V240  9999  00/00  Q1013  NOSIG");
    // Leaving the direction takes its colour from its flags, as the VerlassenFaelle rows show, so
    // with both flags cleared it is normal even for empty input.
    EXPECT_TRUE(METARFeldVerlassen(Pruefung.Daten, TMetarFeld::WindDirection, "").Gueltig);
}

// When the edited bound fails its own check, the existing sector flag must survive; only a
// successful edit may clear it.
TEST_F(METARPruefenTest, FailingOwnCheckKeepsTheSectorFlag) {
    TMetarDaten Daten = Grunddaten();
    Daten.ErrorWindVarRange = true;
    // A bound of "0" is emptied and invalid, per the field table.
    const TMetarFeldPruefung Pruefung = METARFeldAendern(Daten, TMetarFeld::WindVariationTo, "0", 1);
    EXPECT_TRUE(Pruefung.Daten.ErrorWindVarTo);
    EXPECT_TRUE(Pruefung.Daten.ErrorWindVarRange);
}

// The two bases share one flag: a sound base clears it only once the other
// is sound as well, so the record stays flagged while either is red.
TEST_F(METARPruefenTest, SharedCloudBaseFlagStaysWhileTheOtherBaseIsWrong) {
    // Runs both orders, so neither base is special: first the wrong one, then the other, then the
    // fix.
    for (const auto& [Falsch, Richtig] : {std::pair{TMetarFeld::CloudBase2, TMetarFeld::CloudBase1},
                                          std::pair{TMetarFeld::CloudBase1, TMetarFeld::CloudBase2}}) {
        TMetarDaten Daten = Grunddaten();
        // 60000 is above the 50000 limit, so the shared ErrorCloudBase is set.
        Daten = METARFeldAendern(Daten, Falsch, "60000", 1).Daten;
        EXPECT_TRUE(Daten.ErrorCloudBase);
        // The sound other base is valid and gives no message, but must not clear the shared flag,
        // so the record as a whole still fails METARFelderGueltig.
        const TMetarFeldPruefung Andere = METARFeldAendern(Daten, Richtig, "3000", 1);
        EXPECT_TRUE(Andere.Gueltig);
        EXPECT_EQ(Andere.Meldungstext, "");
        EXPECT_TRUE(Andere.Daten.ErrorCloudBase);
        EXPECT_FALSE(METARFelderGueltig(Andere.Daten));

        // Once the wrong base gets a value in range, the shared flag clears and the record passes.
        Daten = METARFeldAendern(Andere.Daten, Falsch, "5000", 1).Daten;
        EXPECT_FALSE(Daten.ErrorCloudBase);
        EXPECT_TRUE(METARFelderGueltig(Daten));
    }
}

// A base the import wrote unchecked (60000 ft, no flag) is not flagged by a
// sound entry in the other base.
TEST_F(METARPruefenTest, SoundBaseRaisesNoFlagForAnUncheckedOne) {
    TMetarDaten Daten = Grunddaten();
    Daten.CloudBase1 = "60000";
    // The sound entry in the second base neither re-checks the unchecked first base nor raises the
    // shared flag.
    const TMetarFeldPruefung Pruefung = METARFeldAendern(Daten, TMetarFeld::CloudBase2, "3000", 1);
    EXPECT_TRUE(Pruefung.Gueltig);
    EXPECT_FALSE(Pruefung.Daten.ErrorCloudBase);
}

struct TGueltigFall {
    const char* Name;
    // The single flag this row sets on an otherwise unflagged record.
    bool TMetarDaten::*Flagge;
};

void PrintTo(const TGueltigFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

// Every flag stops the line the editor shows, the six the composer ignores
// too.
const TGueltigFall GueltigFaelle[] = {
    {"ErrorObserved", &TMetarDaten::ErrorObserved},
    {"ErrorVisiGround", &TMetarDaten::ErrorVisiGround},
    {"ErrorWindDir", &TMetarDaten::ErrorWindDir},
    {"ErrorWindVarFrom", &TMetarDaten::ErrorWindVarFrom},
    {"ErrorWindVarTo", &TMetarDaten::ErrorWindVarTo},
    {"ErrorWindVarRange", &TMetarDaten::ErrorWindVarRange},
    {"ErrorWindSpeed", &TMetarDaten::ErrorWindSpeed},
    {"ErrorStrongWind", &TMetarDaten::ErrorStrongWind},
    {"ErrorAirPressure", &TMetarDaten::ErrorAirPressure},
    {"ErrorTemperature", &TMetarDaten::ErrorTemperature},
    {"ErrorDewPoint", &TMetarDaten::ErrorDewPoint},
    {"ErrorCloudBase", &TMetarDaten::ErrorCloudBase},
};

class METARFelderGueltigTest : public METARPruefenTest, public ::testing::WithParamInterface<TGueltigFall> {};

// First confirms the default record passes, so the later failure can come only from the one flag
// this row sets.
TEST_P(METARFelderGueltigTest, AnyFlagStopsTheLine) {
    TMetarDaten Daten = Grunddaten();
    EXPECT_TRUE(METARFelderGueltig(Daten));
    // The member-pointer operator applies to the result of GetParam().Flagge, so this sets the
    // row's flag in Daten.
    Daten.*GetParam().Flagge = true;
    EXPECT_FALSE(METARFelderGueltig(Daten));
}

INSTANTIATE_TEST_SUITE_P(Flaggen, METARFelderGueltigTest, ::testing::ValuesIn(GueltigFaelle));

// ---------------------------------------------------------------------------
// Leaving a field

struct TVerlassenFall {
    const char* Name;
    TMetarFeld Feld;
    const char* Eingabe;
    // Required rather than defaulted: the test calls it unconditionally, so rows without setup
    // pass Nichts.
    void (*Vorher)(TMetarDaten&);
    bool Gueltig;
    const char* Gespeichert; // the field's text afterwards
};

void PrintTo(const TVerlassenFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

// No-op setup for leave rows that need none, since the test never checks for nullptr.
void Nichts(TMetarDaten&) {}

// Leaving sets no flags and gives no message. For the direction and the cloud bases the input is
// not read: the rows pass "ignored" and expect the stored text, either the default "000" or the
// setup's text, trimmed. For observation, gusts, visibility, temperature and dew point the input
// is stored. The first bound ignores ErrorWindDir, while the second bound turns red through the
// sector flag. A blank visibility is normal only when the first cloud code is CAVOK.
const TVerlassenFall VerlassenFaelle[] = {
    {"empty observation mask is normal", TMetarFeld::Observed, "     :   (UTC)", Nichts, true,
     "     :   (UTC)"},
    {"observation day 32 is red", TMetarFeld::Observed, "32 10:00 (UTC)", Nichts, false, "32 10:00 (UTC)"},
    {"direction red by its flag", TMetarFeld::WindDirection, "ignored",
     [](TMetarDaten& D) { D.ErrorWindDir = true; }, false, "000"},
    {"direction red by the sector flag", TMetarFeld::WindDirection, "ignored",
     [](TMetarDaten& D) { D.ErrorWindVarRange = true; }, false, "000"},
    {"first bound not red by the direction flag", TMetarFeld::WindVariationFrom, "",
     [](TMetarDaten& D) { D.ErrorWindDir = true; }, true, ""},
    {"second bound red by the sector flag", TMetarFeld::WindVariationTo, "",
     [](TMetarDaten& D) { D.ErrorWindVarRange = true; }, false, ""},
    {"speed red by its flag", TMetarFeld::WindSpeed, "", [](TMetarDaten& D) { D.ErrorWindSpeed = true; },
     false, "000"},
    {"gusts normalised when leaving", TMetarFeld::StrongWind, "   ", Nichts, true, "000"},
    {"gusts that are no number", TMetarFeld::StrongWind, "1 2", Nichts, false, "1 2"},
    {"blank visibility stored and red", TMetarFeld::VisibilityGround, "    ", Nichts, false, "    "},
    {"blank visibility under CAVOK is normal", TMetarFeld::VisibilityGround, "    ",
     [](TMetarDaten& D) { D.CloudCode1 = "CAVOK"; }, true, "    "},
    {"blank visibility typed under CAVOK stays red", TMetarFeld::VisibilityGround, "    ",
     [](TMetarDaten& D) {
         // With CAVOK in the first layer but ErrorVisiGround already set, the blank stays red: on
         // leaving, the existing flag takes precedence over the CAVOK exemption.
         D.CloudCode1 = "CAVOK";
         D.ErrorVisiGround = true;
     },
     false, "    "},
    {"blank visibility under CAVOK as second layer is red", TMetarFeld::VisibilityGround, "    ",
     [](TMetarDaten& D) { D.CloudCode2 = "CAVOK"; }, false, "    "},
    {"second cloud base checks the stored base", TMetarFeld::CloudBase2, "ignored",
     [](TMetarDaten& D) { D.CloudBase2 = "99999"; }, false, "99999"},
    {"first cloud base normalised", TMetarFeld::CloudBase1, "ignored",
     [](TMetarDaten& D) { D.CloudBase1 = " 3000"; }, true, "3000"},
    {"temperature stored and trimmed", TMetarFeld::Temperature, " -7", Nichts, true, "-7"},
    {"dew point out of range", TMetarFeld::DewPoint, "123", Nichts, false, "123"},
};

// Leave suite on the separator fixture.
class METARFeldVerlassenTest : public METARPruefenTest,
                               public ::testing::WithParamInterface<TVerlassenFall> {};

TEST_P(METARFeldVerlassenTest, ColourWithoutFlagsOrMessage) {
    const TVerlassenFall& Fall = GetParam();
    TMetarDaten Daten = Grunddaten();
    // Called for every row, which is why rows without setup use Nichts rather than nullptr.
    Fall.Vorher(Daten);
    const TMetarFeldPruefung Pruefung = METARFeldVerlassen(Daten, Fall.Feld, Fall.Eingabe);
    EXPECT_EQ(Pruefung.Gueltig, Fall.Gueltig);
    EXPECT_EQ(Pruefung.Daten.*Textfeld(Fall.Feld), Fall.Gespeichert);
    // Leaving never produces a message text, whether the verdict is valid or not.
    EXPECT_EQ(Pruefung.Meldungstext, "");
    // Flags untouched.
    TMetarDaten Erwartet = Daten;
    // Only the field's text may differ from the input record; every flag must come back as the
    // setup left it.
    Erwartet.*Textfeld(Fall.Feld) = Fall.Gespeichert;
    EXPECT_EQ(Pruefung.Daten, Erwartet);
}

// One test per leave row.
INSTANTIATE_TEST_SUITE_P(Felder, METARFeldVerlassenTest, ::testing::ValuesIn(VerlassenFaelle));

} // namespace
