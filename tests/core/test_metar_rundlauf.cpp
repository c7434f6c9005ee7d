// Composer and parser together, seeded: random valid records come back as
// the same line after compose, parse and compose; random byte strings and
// damaged lines never crash the parser, give only catalogue messages and
// leave a record whose line is still one line of valid UTF-8.
#include "Zufallsmeldung.h"
#include "ZusammengesetzteMeldung.h"

#include "calculation/METARErzeugen.h"
#include "calculation/METARTextregeln.h"
#include "calculation/METARZerlegen.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using namespace Zufallsmeldung;

// Builds a printable form of any byte string for failure messages. Every byte below 0x20, every
// byte from 0x7F up and the backslash are written as \x and two upper-case hex digits. For
// example, tab becomes \x09 and a lone 0xC3 becomes \xC3. Escaping the backslash itself keeps a
// literal "\x41" in the input apart from an escaped byte, and the output stays printable ASCII
// even when the input is not valid UTF-8.
std::string Sichtbar(std::string_view Text) {
    std::ostringstream Aus;
    for (const char Zeichen : Text) {
        const auto Byte = static_cast<unsigned char>(Zeichen);
        if (Byte < 0x20 || Byte >= 0x7F || Zeichen == '\\') {
            Aus << "\\x"
                << "0123456789ABCDEF"[Byte >> 4] << "0123456789ABCDEF"[Byte & 15];
        } else {
            Aus << Zeichen;
        }
    }
    return Aus.str();
}

// Lists every text field of a record as Name="value", each value passed through Sichtbar, then the
// rotation flag, the pressure and its unit. It is used only in assertion messages, so a failing
// seed shows the whole record without a debugger.
std::string Beschreibung(const TMetarDaten& D) {
    std::ostringstream Aus;
    // Pointers into D, not copies. The order of this list fixes the order of the printed fields.
    const std::pair<const char*, const std::string*> Texte[] = {
        {"ICAO", &D.ICAO},
        {"Observed", &D.Observed},
        {"VisibilityGround", &D.VisibilityGround},
        {"WindDirection", &D.WindDirection},
        {"WindVariationFrom", &D.WindVariationFrom},
        {"WindVariationTo", &D.WindVariationTo},
        {"WindSpeed", &D.WindSpeed},
        {"StrongWind", &D.StrongWind},
        {"Temperature", &D.Temperature},
        {"DewPoint", &D.DewPoint},
        {"CloudBase1", &D.CloudBase1},
        {"CloudCode1", &D.CloudCode1},
        {"CloudType1", &D.CloudType1},
        {"CloudBase2", &D.CloudBase2},
        {"CloudCode2", &D.CloudCode2},
        {"CloudType2", &D.CloudType2},
        {"Trend", &D.Trend},
        {"Intensity", &D.Intensity},
        {"Descriptor", &D.Descriptor},
        {"Presipitation", &D.Presipitation},
        {"Obscuration", &D.Obscuration},
        {"Other", &D.Other},
    };
    for (const auto& [Name, Text] : Texte) {
        Aus << Name << "=\"" << Sichtbar(*Text) << "\" ";
    }
    // Only inHg prints " inHg"; any other unit prints " hPa".
    Aus << "RotationWind=" << D.RotationWind << " AirPressure=" << static_cast<double>(D.AirPressure)
        << (D.AirPressureUnit == TAirPressureUnit::inHg ? " inHg" : " hPa");
    return Aus.str();
}

// Base seed for every random run. The tests derive their seeds from it as Grundsaat + i (i <
// 2500), Grundsaat * 3 + k (k < 1000) and Grundsaat * 7 + i (i < 200000), so the three ranges
// never overlap. A seed printed by a failure replays that single case.
constexpr std::uint64_t Grundsaat = 20240917;

class METARRundlauf : public ::testing::Test {
protected:
    // Fills the message catalogue once for the suite, before any test. Both the parser's messages
    // and the TMeldungen constructor read it.
    static void SetUpTestSuite() { FehlermeldungenDefinieren(); }
    // Zahlenformat is global and the tests change its separators. It is saved here and restored in
    // TearDown, which gtest runs even after a failed ASSERT, so later tests see the original
    // format.
    void SetUp() override { Gesichert = Zahlenformat; }
    void TearDown() override { Zahlenformat = Gesichert; }

private:
    TZahlenformat Gesichert;
};

TEST_F(METARRundlauf, ComposeParseComposeGivesTheSameLine) {
    // Runs the whole round trip under both decimal separators. The thousands separator is always
    // set to the other character so the two never coincide.
    for (const char* Trenner : {".", ","}) {
        Zahlenformat.Dezimaltrenner = Trenner;
        Zahlenformat.Tausendertrenner = std::string(Trenner) == "," ? "." : ",";
        // Each seed gets a fresh TZufall, so a failure depends only on the seed printed in its
        // message.
        for (std::uint64_t i = 0; i < 2500; ++i) {
            const std::uint64_t Saat = Grundsaat + i;
            TZufall Zufall(Saat);
            const TMetarDaten Daten = ZufallsDaten(Zufall);
            const std::string Zeile = METARStringErzeugen(Daten);

            TMetarDaten Gelesen;
            // The parse target starts from an initialised record, and the parser is called with
            // the same 1 that TMeldungen passes to Fehlermeldung.
            METARDatenInitialisieren(Gelesen, 1);
            std::string Meldung;
            const bool Vollstaendig = METARStringZerlegen(Zeile, 1, Gelesen, Meldung);
            const std::string Wieder = METARStringErzeugen(Gelesen);
            // One assertion over all three conditions, so a failure prints seed, separator, source
            // record, both lines and the message together. ASSERT ends the test at the first
            // failing seed.
            ASSERT_TRUE(Vollstaendig && Meldung.empty() && Wieder == Zeile)
                << "seed " << Saat << ", separator " << Trenner << "\nrecord: " << Beschreibung(Daten)
                << "\nline:   " << Zeile << "\nagain:  " << Wieder << "\nmessage: " << Meldung;
        }
    }
}

// Whatever a pasted line leaves in the record, the line composed from it
// reads back without a message into the same values and composes into
// itself: the panel never shows (and lets the user copy) a line that its
// import refuses or reads as other values. Signed numbers and codes inside a
// word had been taken and composed into such lines (Q-0777 as Q-0077, a
// speed of -5 as 331-05KT, XFEW030 as the layer XFE0000).
TEST_F(METARRundlauf, ImportedRecordComposesIntoALineThatReadsBack) {
    // Each pasted line carries a signed number or a code inside a word in exactly one group.
    // Whether the parse accepts the line does not matter here; only the record it leaves does.
    const char* const Zeilen[] = {
        "ABCD 151220Z 27010KT 9999 FEW030 15/10 Q-0777 NOSIG",
        "ABCD 151220Z 27010KT 9999 FEW030 15/10 A-123 NOSIG",
        "ABCD 151220Z 331-5KT 9999 FEW030 15/10 Q1013 NOSIG",
        "ABCD 151220Z 27010G-5KT 9999 FEW030 15/10 Q1013 NOSIG",
        "ABCD 151220Z 27010KT 001V-232 9999 FEW030 15/10 Q1013 NOSIG",
        "ABCD 151220Z 27010KT 9999 OVC-565 15/10 Q1013 NOSIG",
        "ABCD 151220Z 27010KT 9999 XFEW030 15/10 Q1013 NOSIG",
        "ABCD 151220Z 27010KT 9999 FEWCAVOK 15/10 Q1013 NOSIG",
    };
    for (const char* Eingabe : Zeilen) {
        TMetarDaten Importiert;
        METARDatenInitialisieren(Importiert, 1);
        std::string Meldung;
        // The result and message of this first parse are ignored on purpose: even a rejected line
        // may leave values in the record.
        METARStringZerlegen(Eingabe, 1, Importiert, Meldung);
        const std::string Zeile = METARStringErzeugen(Importiert);

        TMetarDaten Wieder;
        METARDatenInitialisieren(Wieder, 1);
        std::string MeldungWieder;
        const bool Vollstaendig = METARStringZerlegen(Zeile, 1, Wieder, MeldungWieder);
        // The gusts are compared by the integer GanzzahlLesen reads rather than as text, because
        // the text may legitimately change on the way, as "000" reading back as "0" in the next
        // test. All other listed fields must match exactly.
        EXPECT_TRUE(
            Vollstaendig && MeldungWieder.empty() && METARStringErzeugen(Wieder) == Zeile &&
            Wieder.WindDirection == Importiert.WindDirection &&
            GanzzahlLesen(Wieder.StrongWind).Wert == GanzzahlLesen(Importiert.StrongWind).Wert &&
            Wieder.WindVariationFrom == Importiert.WindVariationFrom &&
            Wieder.WindVariationTo == Importiert.WindVariationTo &&
            Wieder.CloudCode1 == Importiert.CloudCode1 && Wieder.CloudBase1 == Importiert.CloudBase1 &&
            Wieder.CloudType1 == Importiert.CloudType1 && Wieder.CloudCode2 == Importiert.CloudCode2 &&
            Wieder.CloudBase2 == Importiert.CloudBase2 && Wieder.CloudType2 == Importiert.CloudType2 &&
            Wieder.AirPressure == Importiert.AirPressure)
            << "pasted:   " << Eingabe << "\nimported: " << Beschreibung(Importiert)
            << "\nline:     " << Zeile << "\nread back: " << Beschreibung(Wieder)
            << "\nmessage:  " << MeldungWieder;
    }
}

// The record read back from a composed line holds the texts of the line, not
// those of the record it was composed from: the speed of "000" comes back as
// its two digits "00", the gusts and temperatures as plain numbers, and the
// pressure as the value the group carries.
TEST_F(METARRundlauf, RecordComesBackWithTheTextsOfItsLine) {
    // Druck is the pressure put into the record, Zeile the line it must compose into, and
    // DruckGelesen the pressure the parse of that line stores.
    struct TFall {
        const char* Name;
        TAirPressureUnit Einheit;
        long double Druck;
        const char* Zeile;
        long double DruckGelesen;
    };
    // hPa: 1012.7 composes to Q1013 and reads back as 1013. inHg: 1013 hPa times 0.02953 is 29.91,
    // so the group is A2991, and the parse stores 2991 / 100 / 0.02953 hPa (about 1012.9), not the
    // 1013 put in.
    const TFall Faelle[] = {
        {"hPa", TAirPressureUnit::hPa, 1012.7L, "EDDF  151200Z  00000KT  9999  00/00  Q1013  NOSIG", 1013.0L},
        {"inHg", TAirPressureUnit::inHg, 1013.0L, "EDDF  151200Z  00000KT  9999  00/00  A2991  NOSIG",
         2991.0L / 100.0L / 0.02953L},
    };
    for (const char* Trenner : {".", ","}) {
        Zahlenformat.Dezimaltrenner = Trenner;
        Zahlenformat.Tausendertrenner = std::string(Trenner) == "," ? "." : ",";
        for (const TFall& Fall : Faelle) {
            TMetarDaten Daten;
            // The expected record below is a copy of this one, while Gelesen starts from an
            // initialisation with 1. Every field the test does not override must therefore be
            // rewritten by the parse to exactly what this initialisation gave, including the time
            // group 151200Z shown in the composed line.
            METARDatenInitialisieren(Daten, 15);
            Daten.ICAO = "EDDF";
            Daten.StrongWind = "000";
            Daten.AirPressureUnit = Fall.Einheit;
            Daten.AirPressure = Fall.Druck;
            const std::string Zeile = METARStringErzeugen(Daten);
            // The composed line holds no decimal separator, so it is the same under both
            // separators.
            ASSERT_EQ(Zeile, Fall.Zeile) << Fall.Name << " " << Trenner;

            TMetarDaten Gelesen;
            METARDatenInitialisieren(Gelesen, 1);
            // Preset to a non-empty text to prove that a successful parse clears the message
            // rather than leaving it untouched.
            std::string Meldung = "from before";
            EXPECT_TRUE(METARStringZerlegen(Zeile, 1, Gelesen, Meldung)) << Fall.Name << " " << Trenner;
            EXPECT_EQ(Meldung, "");

            TMetarDaten Erwartet = Daten;
            // The speed text "000" does not survive. The group carries two digits, and the gusts,
            // temperatures and pressure come back in the forms the line gives them.
            Erwartet.WindSpeed = "00";
            Erwartet.StrongWind = "0";
            Erwartet.Temperature = "0";
            Erwartet.DewPoint = "0";
            Erwartet.AirPressure = Fall.DruckGelesen;
            EXPECT_EQ(Gelesen, Erwartet) << Fall.Name << " " << Trenner << "\nread: " << Beschreibung(Gelesen);
            EXPECT_EQ(METARStringErzeugen(Gelesen), Zeile) << Fall.Name << " " << Trenner;
        }
    }
}

// ---------------------------------------------------------------------------
// Robustness

// Valid UTF-8 without control characters.
bool IstEinzeilig(std::string_view Text) {
    // Walks the text one UTF-8 sequence at a time. Folge is the number of continuation bytes, and
    // Zeichen accumulates the code point.
    std::size_t i = 0;
    while (i < Text.size()) {
        const auto Erstes = static_cast<unsigned char>(Text[i]);
        std::size_t Folge = 0;
        char32_t Zeichen = 0;
        if (Erstes < 0x80) {
            Zeichen = Erstes;
        } else if (Erstes >= 0xC2 && Erstes <= 0xDF) {
            Folge = 1;
            Zeichen = Erstes & 0x1F;
        } else if (Erstes >= 0xE0 && Erstes <= 0xEF) {
            Folge = 2;
            Zeichen = Erstes & 0x0F;
        } else if (Erstes >= 0xF0 && Erstes <= 0xF4) {
            Folge = 3;
            Zeichen = Erstes & 0x07;
        } else {
            return false;
        }
        // The continuation bytes must all lie inside the text. For "\xC3", i = 0 and Folge = 1
        // give 1 >= 1, so it is rejected.
        if (Folge > 0 && i + Folge >= Text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= Folge; ++k) {
            const auto Byte = static_cast<unsigned char>(Text[i + k]);
            if ((Byte & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds its low six bits.
            Zeichen = (Zeichen << 6) | (Byte & 0x3F);
        }
        // Rejects overlong forms that got past the lead-byte check, for example E0 80 80, which
        // decodes to 0, below 0x800. It also rejects UTF-16 surrogates: ED A0 80 decodes to
        // 0xD800.
        const char32_t Minimum = Folge == 1 ? 0x80 : Folge == 2 ? 0x800 : Folge == 3 ? 0x10000 : 0;
        if (Zeichen < Minimum || Zeichen > 0x10FFFF || (Zeichen >= 0xD800 && Zeichen <= 0xDFFF)) {
            return false;
        }
        // Rejects C0 controls (tab and line breaks included), DEL, the C1 controls and
        // U+2028/U+2029, any of which would break or hide a line in a single-line field.
        if (Zeichen < 0x20 || (Zeichen >= 0x7F && Zeichen <= 0x9F) || Zeichen == 0x2028 ||
            Zeichen == 0x2029) {
            return false;
        }
        i += Folge + 1;
    }
    return true;
}

// Every message the parser may give: empty, an entry of the catalogue, or
// one of the composite messages around the offending characters.
class TMeldungen {
public:
    // Collects every catalogue text of language 1 for exact lookup in Bekannt.
    TMeldungen() {
        for (int Eintrag = 0; Eintrag < FehlermeldungenAnzahl; ++Eintrag) {
            Ganze.insert(Fehlermeldung(1, Eintrag));
        }
    }
    // The catalogue entry a message comes from ("" for none), by its start.
    std::string Art(const std::string& Meldung) const {
        std::string Beste;
        if (Meldung.empty()) {
            return Beste;
        }
        for (int Eintrag = 0; Eintrag < FehlermeldungenAnzahl; ++Eintrag) {
            const std::string& Text = Fehlermeldung(1, Eintrag);
            if (!Text.empty() && Meldung.compare(0, Text.size(), Text) == 0 && Text.size() > Beste.size()) {
                Beste = Text;
            }
        }
        return Beste;
    }
    bool Bekannt(const std::string& Meldung) const {
        // A message is accepted when it is empty, equals a catalogue entry, or is recognised by
        // IstZusammengesetzteMeldung.
        if (Meldung.empty() || Ganze.count(Meldung) > 0) {
            return true;
        }
        return IstZusammengesetzteMeldung(Meldung);
    }

private:
    // Exact catalogue texts, filled once in the constructor.
    std::unordered_set<std::string> Ganze;
};

// Whole METAR groups plus the bare fragments "/", "V" and "G", so that shuffled pieces hit both
// the group readers and their splitting points.
const std::array<const char*, 24> Bausteine = {
    "ABCD",   "151220Z",   "27010KT",  "VRB03KT", "27010G25KT", "240V300", "9999",  "CAVOK",
    "FEW030", "SCT040TCU", "BKN100CB", "NSC",     "15/10",      "M05/M12", "Q1013", "A2992",
    "NOSIG",  "TEMPO",     "-SHRA",    "+TSRA",   "VCFG",       "/",       "V",     "G",
};

// A byte sequence that damages a line: control characters, blanks, UTF-8 of
// every length, invalid bytes.
std::string Stoerung(TZufall& Zufall) {
    // Picks one of eight kinds of damage.
    switch (Zahl(Zufall, 0, 7)) {
    case 0:
        // One control character, possibly NUL.
        return std::string(1, static_cast<char>(Zahl(Zufall, 0, 31)));
    case 1:
        return std::string(static_cast<std::size_t>(Zahl(Zufall, 1, 5)), ' ');
    case 2:
        // Two-, three- and four-byte sequences. The single-line check accepts the first and the
        // last and rejects the three-byte one (see SingleLineCheckRejectsWhatItMust).
        return "\xC3\xA4";
    case 3:
        return "\xE2\x80\xA8";
    case 4:
        return "\xF0\x9F\x98\x80";
    case 5:
        // One byte from 0x80 up. It is usually invalid where it lands, but it may join bytes next
        // to it.
        return std::string(1, static_cast<char>(Zahl(Zufall, 0x80, 0xFF)));
    case 6:
        return "\x7F";
    default:
        return std::string(1, static_cast<char>(Zahl(Zufall, 0x20, 0x7E)));
    }
}

// Valid lines to damage, made once.
const std::vector<std::string>& GueltigeZeilen() {
    // Built on the first call and reused afterwards, so the 1000 composed lines are made once for
    // the 200000 inputs.
    static const std::vector<std::string> Zeilen = [] {
        std::vector<std::string> Ergebnis;
        for (std::uint64_t k = 0; k < 1000; ++k) {
            TZufall Zufall(Grundsaat * 3 + k);
            Ergebnis.push_back(METARStringErzeugen(ZufallsDaten(Zufall)));
        }
        return Ergebnis;
    }();
    return Zeilen;
}

const std::string& GueltigeZeile(TZufall& Zufall) {
    const auto& Zeilen = GueltigeZeilen();
    // Any of the 1000 lines, by a random index.
    return Zeilen[static_cast<std::size_t>(Zahl(Zufall, 0, static_cast<int>(Zeilen.size()) - 1))];
}

std::string ZufallsEingabe(TZufall& Zufall) {
    // Of Art's values 0 to 1999, 600 give random bytes, 500 give shuffled pieces, 897 give a
    // damaged valid line, and 3 (1997 to 1999) give a text of about 10 kB.
    const int Art = Zahl(Zufall, 0, 1999);
    std::string Text;
    if (Art < 600) {
        // Random bytes.
        const int Laenge = Zahl(Zufall, 0, 48);
        for (int i = 0; i < Laenge; ++i) {
            Text += static_cast<char>(Zahl(Zufall, 0, 255));
        }
    } else if (Art < 1100) {
        // METAR-like pieces in any order.
        const int Anzahl = Zahl(Zufall, 0, 14);
        for (int i = 0; i < Anzahl; ++i) {
            Text +=
                Bausteine[static_cast<std::size_t>(Zahl(Zufall, 0, static_cast<int>(Bausteine.size()) - 1))];
            // One separator in ten is a piece of damage instead of a blank.
            Text += Zahl(Zufall, 0, 9) == 0 ? Stoerung(Zufall) : std::string(" ");
        }
    } else if (Art < 1997) {
        // A valid line, damaged.
        Text = GueltigeZeile(Zufall);
        const int Schaeden = Zahl(Zufall, 1, 4);
        // Stops once the text is empty, because the position below is drawn up to Text.size() - 1.
        for (int i = 0; i < Schaeden && !Text.empty(); ++i) {
            const auto Stelle = static_cast<std::size_t>(Zahl(Zufall, 0, static_cast<int>(Text.size()) - 1));
            switch (Zahl(Zufall, 0, 4)) {
            case 0:
                // The five kinds of damage are: cut the line, delete up to six bytes (erase stops
                // at the end), insert damage, overwrite one byte, or repeat up to twelve bytes in
                // place (substr stops at the end).
                Text.resize(Stelle);
                break;
            case 1:
                Text.erase(Stelle, static_cast<std::size_t>(Zahl(Zufall, 1, 6)));
                break;
            case 2:
                Text.insert(Stelle, Stoerung(Zufall));
                break;
            case 3:
                Text[Stelle] = static_cast<char>(Zahl(Zufall, 0, 255));
                break;
            default:
                Text.insert(Stelle, Text.substr(Stelle, static_cast<std::size_t>(Zahl(Zufall, 1, 12))));
                break;
            }
        }
    } else {
        // About 10 kB: many cloud layers, one endless word, or a long line.
        switch (Art) {
        // Many cloud layers before the temperature group.
        case 1997:
            Text = "ABCD 151220Z 27010KT 9999 ";
            while (Text.size() < 10000) {
                Text += "FEW030 ";
            }
            Text += "15/10 Q1013 NOSIG -RA";
            break;
        case 1998:
            // One printable non-blank character repeated, which makes a single 10000-byte word.
            Text.assign(10000, static_cast<char>(Zahl(Zufall, 0x21, 0x7E)));
            break;
        default:
            // Valid lines joined by damage until the text passes 10000 bytes.
            while (Text.size() < 10000) {
                Text += GueltigeZeile(Zufall) + Stoerung(Zufall);
            }
            break;
        }
    }
    return Text;
}

TEST_F(METARRundlauf, AnyBytesGiveAKnownMessageAndASingleLine) {
    // Built after SetUpTestSuite has filled the catalogue.
    const TMeldungen Meldungen;
    int Vollstaendig = 0;
    std::map<std::string, int> Gesehen;
    TMetarDaten Ausgang;
    // Every parse starts from a copy of this record, so no input depends on the previous one.
    METARDatenInitialisieren(Ausgang, 1);
    // The line of the untouched start record is checked once here, which lets the loop skip
    // unchanged records.
    ASSERT_TRUE(IstEinzeilig(METARStringErzeugen(Ausgang)));
    for (std::uint64_t i = 0; i < 200000; ++i) {
        const std::uint64_t Saat = Grundsaat * 7 + i;
        TZufall Zufall(Saat);
        const std::string Eingabe = ZufallsEingabe(Zufall);

        TMetarDaten Daten = Ausgang;
        std::string Meldung;
        if (METARStringZerlegen(Eingabe, 1, Daten, Meldung)) {
            ++Vollstaendig;
        }
        // Counts inputs by the catalogue entry their message starts with; "" counts inputs without
        // a message.
        ++Gesehen[Meldungen.Art(Meldung)];
        ASSERT_TRUE(Meldungen.Bekannt(Meldung))
            << "seed " << Saat << "\ninput: " << Sichtbar(Eingabe) << "\nmessage: " << Sichtbar(Meldung);
        // The line of a record the parse left unchanged was checked before the loop.
        if (Daten == Ausgang) {
            continue;
        }
        const std::string Zeile = METARStringErzeugen(Daten);

        // The pressure must also be finite, and the text fields from ICAO to Trend must each be
        // single-line UTF-8 as well. The weather fields are not part of this list.
        bool Einzeilig = IstEinzeilig(Zeile) && std::isfinite(Daten.AirPressure);
        for (const std::string* Feld :
             {&Daten.ICAO, &Daten.Observed, &Daten.VisibilityGround, &Daten.WindDirection,
              &Daten.WindVariationFrom, &Daten.WindVariationTo, &Daten.WindSpeed, &Daten.StrongWind,
              &Daten.Temperature, &Daten.DewPoint, &Daten.CloudBase1, &Daten.CloudCode1, &Daten.CloudType1,
              &Daten.CloudBase2, &Daten.CloudCode2, &Daten.CloudType2, &Daten.Trend}) {
            Einzeilig = Einzeilig && IstEinzeilig(*Feld);
        }
        ASSERT_TRUE(Einzeilig && !Zeile.empty())
            << "seed " << Saat << "\ninput: " << Sichtbar(Eingabe) << "\nmessage: " << Sichtbar(Meldung)
            << "\nline: " << Sichtbar(Zeile) << "\nrecord: " << Beschreibung(Daten);
    }
    // The inputs reach every group: whole lines, and each of the thirteen
    // messages the parser can leave (entry 31 never remains) besides none.
    EXPECT_GT(Vollstaendig, 10000);
    EXPECT_EQ(Gesehen.size(), 14u);
}

// The cases cover double blanks and two multi-byte sequences that pass, plus one rejection for
// each branch of IstEinzeilig: control character, DEL, C1 control, line separator, cut two- and
// three-byte sequences, overlong form, surrogate and impossible lead byte.
TEST(METARRundlaufHilfen, SingleLineCheckRejectsWhatItMust) {
    EXPECT_TRUE(IstEinzeilig("ABCD  151220Z \xC3\xA4\xF0\x9F\x98\x80"));
    EXPECT_FALSE(IstEinzeilig("AB\nCD"));
    EXPECT_FALSE(IstEinzeilig("AB\x7F"));
    EXPECT_FALSE(IstEinzeilig("\xC2\x85"));
    EXPECT_FALSE(IstEinzeilig("\xE2\x80\xA8"));
    EXPECT_FALSE(IstEinzeilig("\xC3"));
    EXPECT_FALSE(IstEinzeilig("\xE2\x80"));
    EXPECT_FALSE(IstEinzeilig("\xC0\x80"));
    EXPECT_FALSE(IstEinzeilig("\xED\xA0\x80"));
    EXPECT_FALSE(IstEinzeilig("\xFF"));
}

} // namespace
