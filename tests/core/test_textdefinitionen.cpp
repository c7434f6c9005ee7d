// The message, hint and Beaufort catalogues: the odd texts verbatim, complete
// filling of language 1, and a consistent control-to-hint table.
#include "definitions/TextDefinitionen.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

class TextDefinitionenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FehlermeldungenDefinieren();
        HilfetexteDefinieren();
        BeaufortTexteDefinieren();
    }
};

struct TextFall {
    int Eintrag;
    const char* Text;
};

// Entries whose exact spelling is easy to "correct" by mistake: the quote
// pieces of the METAR parser, the typos and the degree sign.
const TextFall FehlermeldungFaelle[] = {
    {0, "Error"},
    {12, "Please enter a valid temperature value between -99 and 99 \xC2\xB0"
         "C!"},
    {17, "Please enter a valid +- wind variation degree value between 0\xC2\xB0 and 180\xC2\xB0!"},
    {18, "The main wind direction is not in the given wind direction range !"},
    {21, "The hour value \""},
    {22, "The minute value \""},
    {23, "\" of the observed timestamp is not valid!"},
    {25, "The wind direction \""},
    {26, "The wind speed \""},
    {27, "\" is not valid"},
    {29, "The wind unit \""},
    {30, "\" is not valid, only value \"KT\"!"},
    {32, "The temperature format \""},
    {37, "The longitude value is only valid between 0\xC2\xB0 and 180\xC2\xB0!"},
    {38, "The value for minutes ist only allowed between 0 an 59!"},
    {39, "The value for seconds ist only allowed between 0 an 59,9999!"},
    {40, "Course between antipodal points is undefined"},
};

TEST_F(TextDefinitionenTest, FehlermeldungenExactTexts) {
    for (const auto& Fall : FehlermeldungFaelle) {
        EXPECT_EQ(Fehlermeldungen[1][Fall.Eintrag], Fall.Text) << "entry " << Fall.Eintrag;
    }
}

TEST_F(TextDefinitionenTest, ParserPiecesJoinAroundTheValue) {
    const auto& M = Fehlermeldungen[1];
    EXPECT_EQ(M[21] + "25" + M[23], "The hour value \"25\" of the observed timestamp is not valid!");
    EXPECT_EQ(M[29] + "MPS" + M[30], "The wind unit \"MPS\" is not valid, only value \"KT\"!");
    EXPECT_EQ(M[32] + "1O/05" + M[27], "The temperature format \"1O/05\" is not valid");
}

const TextFall HilfetextFaelle[] = {
    {0, "Kilometers per hour"},
    {21, "\xC2\xB0 Celsius"},
    {23, "\xC2\xB0 Fahrenheit"},
    {53, "Alitude (MSL) in ft or m according to the chosen unit system"},
    {58, "True Air Speed in kts or km/h according to the chosen unit system"},
    {66, "For showing the wind deviations one of the deviations has to be equal or greater than 60\xC2\xB0 "
         "from the main wind direction"},
    {85, "Import of a METAR string"},
};

TEST_F(TextDefinitionenTest, HilfetexteExactTexts) {
    for (const auto& Fall : HilfetextFaelle) {
        EXPECT_EQ(Hilfetexte[1][Fall.Eintrag], Fall.Text) << "entry " << Fall.Eintrag;
    }
}

TEST_F(TextDefinitionenTest, LanguageOneIsCompletelyFilledAndOthersEmpty) {
    for (int i = 0; i < FehlermeldungenAnzahl; ++i) {
        EXPECT_FALSE(Fehlermeldungen[1][i].empty()) << "message " << i;
    }
    for (int i = 0; i < HilfetexteAnzahl; ++i) {
        EXPECT_FALSE(Hilfetexte[1][i].empty()) << "hint " << i;
    }
    for (int Sprache : {0, 2, 3}) {
        for (const auto& Text : Fehlermeldungen[Sprache]) {
            EXPECT_TRUE(Text.empty()) << "language " << Sprache;
        }
        for (const auto& Text : Hilfetexte[Sprache]) {
            EXPECT_TRUE(Text.empty()) << "language " << Sprache;
        }
    }
}

TEST_F(TextDefinitionenTest, HilfetextZuordnungenAreConsistent) {
    std::set<std::string> Namen;
    std::map<int, int> ProEintrag;
    int VorigerEintrag = -1;
    for (const auto& Z : HilfetextZuordnungen) {
        ASSERT_NE(Z.Steuerelement, nullptr);
        EXPECT_TRUE(Namen.insert(Z.Steuerelement).second) << "duplicate control " << Z.Steuerelement;
        EXPECT_GE(Z.Eintrag, 0);
        EXPECT_LT(Z.Eintrag, HilfetexteAnzahl);
        EXPECT_GE(Z.Eintrag, VorigerEintrag) << "pairs must follow the order of the hint entries";
        VorigerEintrag = Z.Eintrag;
        ++ProEintrag[Z.Eintrag];
    }
    // Every hint has at least one control.
    EXPECT_EQ(static_cast<int>(ProEintrag.size()), HilfetexteAnzahl);
    // Rows that name several controls.
    const std::map<int, int> Mehrfach = {{30, 2}, {31, 2}, {32, 3}, {33, 3}, {36, 2}, {37, 2},
                                         {38, 3}, {39, 3}, {66, 2}, {81, 2}, {82, 3}};
    for (const auto& [Eintrag, Anzahl] : ProEintrag) {
        auto It = Mehrfach.find(Eintrag);
        EXPECT_EQ(Anzahl, It == Mehrfach.end() ? 1 : It->second) << "entry " << Eintrag;
    }
}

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
    std::map<std::string, int> Tabelle;
    for (const auto& Z : HilfetextZuordnungen) {
        Tabelle[Z.Steuerelement] = Z.Eintrag;
    }
    for (const auto& [Name, Eintrag] : Erwartet) {
        auto It = Tabelle.find(Name);
        ASSERT_NE(It, Tabelle.end()) << Name;
        EXPECT_EQ(It->second, Eintrag) << Name;
    }
    EXPECT_STREQ(HilfetextZuordnungen.front().Steuerelement, "AdvEditConvKMperHour");
    EXPECT_STREQ(HilfetextZuordnungen.back().Steuerelement, "AdvGlowButtonImport");
    // Within a row the controls keep the listed order.
    EXPECT_STREQ(HilfetextZuordnungen[34].Steuerelement, "AdvGlowButtonLatitudeP1CD");
    EXPECT_STREQ(HilfetextZuordnungen[35].Steuerelement, "AdvGlowButtonLatitudeP2CD");
    EXPECT_STREQ(HilfetextZuordnungen[36].Steuerelement, "AdvGlowButtonLatitudeP1LL");
}

TEST_F(TextDefinitionenTest, BeaufortNumberColumnCountsFromZero) {
    for (int Zeile = 1; Zeile <= BeaufortZeilen; ++Zeile) {
        EXPECT_EQ(BeaufortTexte[1][Zeile], std::to_string(Zeile - 1));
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

TEST_F(TextDefinitionenTest, BeaufortTexteExact) {
    const BeaufortFall Faelle[] = {
        {2, 1, "0"},
        {3, 1, "0 - 1"},
        {4, 1, "0,0 - 0,3"},
        {5, 1, "0,0 - 1,0"},
        {6, 1, "calm"},
        {7, 1, "Calm. Smoke rises vertically."},
        {4, 6, "8,0 - 10,8"},
        {4, 7, "10,8 - 13,9"},
        {5, 11, "80,4 -  93,5"},
        {6, 11, "Storm"},
        {6, 12, "violent storm"},
        {7, 8,
         "Whole trees in motion. Effort needed to walk against the wind. Swaying of skyscrapers may be felt, "
         "especially by people on upper floors."},
        {2, 13, "> 117"},
        {3, 13, "> 64"},
        {4, 13, "> 32,7"},
        {5, 13, "> 107,3"},
        {6, 13, "hurricane"},
    };
    for (const auto& Fall : Faelle) {
        EXPECT_EQ(BeaufortTexte[Fall.Spalte][Fall.Zeile], Fall.Text) << Fall.Spalte << "," << Fall.Zeile;
    }
}

TEST_F(TextDefinitionenTest, BeaufortMeterPerSecondColumnMatchesBounds) {
    // The m/s ranges chain: each row starts where the previous one ended.
    const char* Grenzen[] = {"0,3",  "1,6",  "3,4",  "5,5",  "8,0",  "10,8",
                             "13,9", "17,2", "20,8", "24,5", "28,5", "32,7"};
    for (int Zeile = 1; Zeile <= 12; ++Zeile) {
        const std::string& Bereich = BeaufortTexte[4][Zeile];
        const std::string Ende = std::string(" - ") + Grenzen[Zeile - 1];
        ASSERT_GE(Bereich.size(), Ende.size());
        EXPECT_EQ(Bereich.substr(Bereich.size() - Ende.size()), Ende) << "row " << Zeile;
        if (Zeile > 1) {
            EXPECT_EQ(Bereich.rfind(std::string(Grenzen[Zeile - 2]) + " - ", 0), 0u) << "row " << Zeile;
        }
    }
}

} // namespace
