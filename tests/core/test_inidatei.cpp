// The settings file: the number a style is stored under, reading the [GUI]
// section (defaults, quotes, repeated keys, encodings, line ends), writing it
// back with every foreign line kept, and the file in awkward places (links,
// read-only files and folders, a deleted working directory).
#include "Einstellungsdatei.h"

#include "shell/GUIStyle.h"
#include "shell/IniDatei.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Einstellungsdatei;

// The bytes of a UTF-16 file with its byte order mark, written here unit by
// unit, independently of the reader.
std::string Utf16(const std::u16string& Text, bool BigEndian) {
    // The mark's two bytes come first in the order BigEndian selects. Each char16_t is then split
    // into its high and low byte, so u'A' (0x0041) becomes 00 41 in big endian and 41 00 in little
    // endian.
    std::string Bytes = BigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t Einheit : Text) {
        // Shifting by 8 leaves the high byte, and masking with 0xFF leaves the low byte. The cast
        // to char only changes the type, so Bytes holds raw bytes.
        const char Hoch = static_cast<char>(Einheit >> 8);
        const char Tief = static_cast<char>(Einheit & 0xFF);
        Bytes.push_back(BigEndian ? Hoch : Tief);
        Bytes.push_back(BigEndian ? Tief : Hoch);
    }
    return Bytes;
}

// Puts the working directory back however a test ends.
struct TArbeitsverzeichnisZurueck {
    // The default member initializer runs when the object is built. The object must therefore be
    // declared before the test changes directory.
    fs::path Vorher = fs::current_path();
    ~TArbeitsverzeichnisZurueck() {
        std::error_code Fehler;
        // The error_code overload keeps the destructor from throwing when the old directory cannot
        // be entered again.
        fs::current_path(Vorher, Fehler);
    }
};

// Adds nothing to TOrdnerTest. The tests below use its Verzeichnis and its helpers such as
// Datei(), Lesen(), Daten(), DateiAnlegen() and Eintraege().
class IniDateiTest : public TOrdnerTest {};

// Style values 0 to 5 keep their own number, while 6 and every larger value checked (7, 9, 255)
// map to 6.
TEST(GUIStyleNummer, AusserhalbNullBisFuenfWirdSechs) {
    const struct {
        int Style;
        int Nummer;
    } Faelle[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 6}, {9, 6}, {255, 6}};
    for (const auto& Fall : Faelle) {
        // The cast lets values outside the named styles, such as 255, reach GUIStyleNummer.
        EXPECT_EQ(GUIStyleNummer(static_cast<TGUIStyle>(Fall.Style)), Fall.Nummer) << "style " << Fall.Style;
    }
}

TEST_F(IniDateiTest, PfadImVerzeichnis) {
    EXPECT_EQ(fs::path(IniDateiPfad(Verzeichnis.string())), Datei());
    // With the root directory the file name is joined without a doubled slash.
    EXPECT_EQ(IniDateiPfad("/"), "/QuillonStart.ini");
}

TEST_F(IniDateiTest, OhneDateiGeltenDieStandardwerte) {
    // No file exists yet, so every field shows the default: 50 and 50 for the position, style 2
    // and language 1. The directory comes back as the test directory.
    const TIniDaten IniDaten = Lesen();
    EXPECT_EQ(IniDaten.Left, 50);
    EXPECT_EQ(IniDaten.Top, 50);
    EXPECT_EQ(IniDaten.GUIStyle, Office2010Silver);
    EXPECT_EQ(IniDaten.SprachID, 1);
    EXPECT_EQ(fs::path(IniDaten.EXEVerzeichnis), Verzeichnis);
    EXPECT_FALSE(fs::exists(Datei())) << "reading must not create the file";
}

TEST_F(IniDateiTest, SchreibenLegtDieDateiAn) {
    // Meldung starts non-empty so the check below proves that a successful write clears it.
    std::string Meldung = "alt";
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung));
    EXPECT_EQ(Meldung, "");
    // A new file gets LF line ends and the three keys in the order Left, Top, Style, with the
    // style written as its number (3).
    EXPECT_EQ(DateiInhalt(Datei()), "[GUI]\nLeft=123\nTop=-45\nStyle=3\n");
    // The write must leave exactly one entry in the folder, so no temporary file may remain beside
    // the settings file.
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"})
        << "temporary file left behind";
}

TEST_F(IniDateiTest, LeeresVerzeichnisIstDasArbeitsverzeichnis) {
    const fs::path Vorher = fs::current_path();
    // An empty EXEVerzeichnis makes writing and reading resolve against the working directory, so
    // the test moves into Verzeichnis for both calls.
    fs::current_path(Verzeichnis);
    TIniDaten IniDaten;
    IniDaten.EXEVerzeichnis.clear();
    IniDaten.Left = 77;
    std::string Meldung;
    const bool Geschrieben = IniDateiSchreiben(IniDaten, Meldung);
    TIniDaten Gelesen;
    Gelesen.EXEVerzeichnis.clear();
    // Gelesen also starts with an empty directory, so reading must fill in the working directory
    // it used.
    IniDateiLesen(Gelesen);
    // The working directory is put back before any check runs.
    fs::current_path(Vorher);

    EXPECT_TRUE(Geschrieben) << Meldung;
    EXPECT_TRUE(fs::exists(Datei()));
    // fs::equivalent compares file identity, so a different spelling of the same folder still
    // matches.
    EXPECT_TRUE(fs::equivalent(Gelesen.EXEVerzeichnis, Verzeichnis));
    EXPECT_EQ(Gelesen.Left, 77);
}

// Each case writes and reads back one row. The extremes of std::int32_t must survive unchanged,
// and styles 9 and 255 come back as 6 because writing maps them to 6.
TEST_F(IniDateiTest, WerteUeberstehenSchreibenUndLesen) {
    const struct {
        std::int32_t Left;
        std::int32_t Top;
        int Style;
        int Gelesen;
    } Faelle[] = {
        {0, 0, 0, 0},
        {1920, 1080, 1, 1},
        {-300, 25, 4, 4},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 6, 6},
        // A style outside 0 to 6 is written as Windows 7.
        {5, 6, 9, 6},
        {5, 6, 255, 6},
    };
    for (const auto& Fall : Faelle) {
        std::string Meldung;
        ASSERT_TRUE(
            IniDateiSchreiben(Daten(Fall.Left, Fall.Top, static_cast<TGUIStyle>(Fall.Style)), Meldung));
        const TIniDaten IniDaten = Lesen();
        EXPECT_EQ(IniDaten.Left, Fall.Left);
        EXPECT_EQ(IniDaten.Top, Fall.Top);
        EXPECT_EQ(static_cast<int>(IniDaten.GUIStyle), Fall.Gelesen) << "style " << Fall.Style;
    }
    // Six writes into the same folder still leave only the settings file.
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

// ---------------------------------------------------------------------------
// Reading

struct TLeseFall {
    // The exact bytes placed in the settings file before it is read.
    std::string Inhalt;
    // Left, Top and Style are the values expected after reading Inhalt.
    std::int32_t Left;
    std::int32_t Top;
    int Style;
};

// Only the file text is printed, so a failing parameter is reported by its content.
void PrintTo(const TLeseFall& Fall, std::ostream* Aus) {
    *Aus << ::testing::PrintToString(Fall.Inhalt);
}

class IniDateiLesenTest : public IniDateiTest, public ::testing::WithParamInterface<TLeseFall> {};

// The file is created from Inhalt and read once.
TEST_P(IniDateiLesenTest, LiestAbschnittGUI) {
    DateiAnlegen(Datei(), GetParam().Inhalt);
    const TIniDaten IniDaten = Lesen();
    EXPECT_EQ(IniDaten.Left, GetParam().Left);
    EXPECT_EQ(IniDaten.Top, GetParam().Top);
    EXPECT_EQ(static_cast<int>(IniDaten.GUIStyle), GetParam().Style);
    // SprachID stays 1 in every row, so no line of [GUI] in this table changes it.
    EXPECT_EQ(IniDaten.SprachID, 1);
}

// Where a value is missing or invalid the defaults 50, 50 and style 2 remain. Style=258 gives 2
// (258 - 256) and Style=-1 gives 255. Only the first [GUI] section and the first occurrence of a
// key count, even when that occurrence is invalid: "Left=x" followed by "Left=2" still leaves Left
// at 50.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, IniDateiLesenTest,
    ::testing::Values(TLeseFall{"[GUI]\nLeft=10\nTop=20\nStyle=5\n", 10, 20, 5},
                      TLeseFall{"[GUI]\r\nLeft=11\r\nTop=21\r\nStyle=0\r\n", 11, 21, 0},
                      TLeseFall{"", 50, 50, 2}, TLeseFall{"[Other]\nLeft=1\n", 50, 50, 2},
                      // The style keeps its lowest byte; no range test.
                      TLeseFall{"[GUI]\nStyle=258\n", 50, 50, 2}, TLeseFall{"[GUI]\nStyle=-1\n", 50, 50, 255},
                      TLeseFall{"[GUI]\nStyle=9\n", 50, 50, 9}, TLeseFall{"[GUI]\nStyle=abc\n", 50, 50, 2},
                      // Values that are not 32-bit decimal integers give the default.
                      TLeseFall{"[GUI]\nLeft=abc\nTop=7\n", 50, 7, 2},
                      TLeseFall{"[GUI]\nLeft=1.5\n", 50, 50, 2}, TLeseFall{"[GUI]\nLeft=12abc\n", 50, 50, 2},
                      TLeseFall{"[GUI]\nLeft=\n", 50, 50, 2}, TLeseFall{"[GUI]\nLeft=-\n", 50, 50, 2},
                      TLeseFall{"[GUI]\nLeft=$10\n", 50, 50, 2}, TLeseFall{"[GUI]\nLeft=1 2\n", 50, 50, 2},
                      TLeseFall{"[GUI]\nLeft=2147483647\nTop=-2147483648\n", 2147483647, -2147483647 - 1, 2},
                      TLeseFall{"[GUI]\nLeft=2147483648\nTop=-2147483649\n", 50, 50, 2},
                      TLeseFall{"[GUI]\nLeft=99999999999999999999\n", 50, 50, 2},
                      TLeseFall{"[GUI]\nLeft=+7\nTop=007\n", 7, 7, 2},
                      // Blanks around keys and values, names in any case.
                      TLeseFall{"[GUI]\n  Left =  12  \n\tTop\t=\t-3\t\n", 12, -3, 2},
                      TLeseFall{"[gui]\nLEFT=1\ntop=2\nsTyLe=3\n", 1, 2, 3},
                      TLeseFall{" [ GUI ] \nLeft=4\n", 4, 50, 2},
                      // Keys of other sections, comments, the first section and key win.
                      TLeseFall{"[Other]\nLeft=1\n[GUI]\nTop=2\n[More]\nStyle=4\n", 50, 2, 2},
                      TLeseFall{"[GUI]\n;Left=1\nLeft=3\n", 3, 50, 2},
                      TLeseFall{"[GUI]\nLeft=1\nLeft=2\n[GUI]\nTop=5\n", 1, 50, 2},
                      TLeseFall{"[GUI]\nLeft=x\nLeft=2\n", 50, 50, 2},
                      // Byte order mark and a last line without line end.
                      TLeseFall{"\xEF\xBB\xBF[GUI]\nLeft=4", 4, 50, 2},
                      // The mark belongs only in front of the first line.
                      TLeseFall{"[Other]\n\xEF\xBB\xBF[GUI]\nLeft=4\n", 50, 50, 2},
                      // Form feed and vertical tab are blanks too.
                      TLeseFall{"[GUI]\nLeft=\f12\f\n\vTop\v=\v3\v\n", 12, 3, 2},
                      // A value in matching quotes counts without them.
                      TLeseFall{"[GUI]\nLeft=\"200\"\nTop='-3'\nStyle=\"4\"\n", 200, -3, 4},
                      TLeseFall{"[GUI]\nLeft = \"7\" \n", 7, 50, 2},
                      TLeseFall{"[GUI]\nLeft=\"1'\nTop=\"\"\nStyle='\n", 50, 50, 2},
                      TLeseFall{"[GUI]\nLeft=\"1\"2\"\nTop=\"\"5\"\"\n", 50, 50, 2}));

// A directory at the file's path cannot be read as a file, and reading falls back to every
// default.
TEST_F(IniDateiTest, UnlesbareDateiGibtStandardwerte) {
    fs::create_directory(Datei());
    const TIniDaten IniDaten = Lesen();
    EXPECT_EQ(IniDaten.Left, 50);
    EXPECT_EQ(IniDaten.Top, 50);
    EXPECT_EQ(IniDaten.GUIStyle, Office2010Silver);
    EXPECT_EQ(IniDaten.SprachID, 1);
}

// ---------------------------------------------------------------------------
// Writing into an existing file

struct TSchreibFall {
    std::string Name;
    std::string Vorher;
    // Nachher is the complete expected file after the write.
    std::string Nachher; // after writing Left=123, Top=-45, Style=3
};

// Printing only the name matches the test name generator below.
void PrintTo(const TSchreibFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

class IniDateiSchreibenTest : public IniDateiTest, public ::testing::WithParamInterface<TSchreibFall> {};

TEST_P(IniDateiSchreibenTest, AendertNurDieDreiSchluessel) {
    DateiAnlegen(Datei(), GetParam().Vorher);
    std::string Meldung;
    // The same values as the comment on Nachher, with the style numbered 3.
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << Meldung;
    EXPECT_EQ(DateiInhalt(Datei()), GetParam().Nachher);
    // However the file was laid out before, the write leaves no second entry in the folder.
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

// Keys already present are rewritten in place with the spelling "Left=", "Top=", "Style=", and
// their old case and blanks are dropped. Missing keys go after the last key line of the first
// [GUI], ahead of any comments or blank lines that follow it. A missing section is appended at the
// end of the file. The line end is copied from the file (CRLF or LF), a missing last line end is
// added, and a leading byte order mark stays.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, IniDateiSchreibenTest,
    ::testing::Values(
        TSchreibFall{
            "AlleSchluesselVorhanden",
            "; settings\r\n[Other]\r\nLeft=1\r\n\r\n[GUI]\r\nleft = 5\r\nExtra=x\r\nTOP=6\r\nStyle=1\r\n\r\n"
            "[Tail]\r\nk=v\r\n",
            "; "
            "settings\r\n[Other]\r\nLeft=1\r\n\r\n[GUI]\r\nLeft=123\r\nExtra=x\r\nTop=-45\r\nStyle=3\r\n\r\n"
            "[Tail]\r\nk=v\r\n"},
        TSchreibFall{"FehlendeSchluesselAnsEndeDesAbschnitts",
                     "[GUI]\r\nTop=6\r\nFoo=bar\r\n; note\r\n\r\n[Tail]\r\nk=v",
                     "[GUI]\r\nTop=-45\r\nFoo=bar\r\nLeft=123\r\nStyle=3\r\n; note\r\n\r\n[Tail]\r\nk=v"},
        TSchreibFall{"AbschnittFehlt", "[Other]\na=1\n\n; end",
                     "[Other]\na=1\n\n; end\n[GUI]\nLeft=123\nTop=-45\nStyle=3\n"},
        TSchreibFall{"AbschnittFehltMitCRLF", "[Other]\r\na=1\r\n",
                     "[Other]\r\na=1\r\n[GUI]\r\nLeft=123\r\nTop=-45\r\nStyle=3\r\n"},
        TSchreibFall{"LeereDatei", "", "[GUI]\nLeft=123\nTop=-45\nStyle=3\n"},
        TSchreibFall{"NurDieUeberschrift", "[GUI]", "[GUI]\nLeft=123\nTop=-45\nStyle=3\n"},
        TSchreibFall{"LetzteZeileOhneZeilenende", "[GUI]\nLeft=1\nStyle=0",
                     "[GUI]\nLeft=123\nStyle=3\nTop=-45\n"},
        TSchreibFall{"KleingeschriebenerAbschnitt", "[gui]\nstyle=5\n",
                     "[gui]\nStyle=3\nLeft=123\nTop=-45\n"},
        TSchreibFall{"NurDerErsteSchluesselZaehlt", "[GUI]\nLeft=1\nLeft=2\nTop=3\nStyle=4\n",
                     "[GUI]\nLeft=123\nLeft=2\nTop=-45\nStyle=3\n"},
        // Without any key the new ones follow the section name.
        TSchreibFall{"KommentarBleibt", "[GUI]\n;Left=9\n", "[GUI]\nLeft=123\nTop=-45\nStyle=3\n;Left=9\n"},
        TSchreibFall{"NurDerErsteAbschnitt", "[GUI]\nLeft=1\n[GUI]\nTop=2\n",
                     "[GUI]\nLeft=123\nTop=-45\nStyle=3\n[GUI]\nTop=2\n"},
        TSchreibFall{"ByteOrderMark", "\xEF\xBB\xBF[GUI]\nTop=1\n",
                     "\xEF\xBB\xBF[GUI]\nTop=-45\nLeft=123\nStyle=3\n"}),
    [](const ::testing::TestParamInfo<TSchreibFall>& Info) { return Info.param.Name; });

TEST_F(IniDateiTest, GelesenerFremderStyleWirdAlsSechsGeschrieben) {
    // Style=9 is read back as 9, as the read table shows.
    DateiAnlegen(Datei(), "[GUI]\nLeft=1\nTop=2\nStyle=9\n");
    const TIniDaten IniDaten = Lesen();
    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(IniDaten, Meldung));
    // Writing the value just read turns the style into 6, while Left and Top stay unchanged.
    EXPECT_EQ(DateiInhalt(Datei()), "[GUI]\nLeft=1\nTop=2\nStyle=6\n");
}

TEST_F(IniDateiTest, DateirechteBleibenErhalten) {
    DateiAnlegen(Datei(), "[GUI]\nLeft=1\n");
    // Mode 0640 is set before the write. The check below proves the rewritten file keeps exactly
    // that mode.
    fs::permissions(Datei(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(Daten(1, 2, Office2010Black), Meldung));
    EXPECT_EQ(fs::status(Datei()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// ---------------------------------------------------------------------------
// Failures

TEST_F(IniDateiTest, VerzeichnisFehltMeldetDenDateinamen) {
    TIniDaten IniDaten = Daten(1, 2, Office2010Black);
    // The folder named here does not exist, so there is nowhere to put the file.
    IniDaten.EXEVerzeichnis = (Verzeichnis / "missing").string();
    std::string Meldung;
    EXPECT_FALSE(IniDateiSchreiben(IniDaten, Meldung));
    // The message names the full path that would have been written.
    EXPECT_EQ(Meldung, "Unable to write to " + IniDateiPfad(IniDaten.EXEVerzeichnis));
    // The failed write must leave nothing behind in the parent folder.
    EXPECT_TRUE(Eintraege(Verzeichnis).empty());
}

TEST_F(IniDateiTest, VerzeichnisIstEineDatei) {
    // A regular file stands where the folder should be.
    const fs::path KeinVerzeichnis = Verzeichnis / "plain";
    DateiAnlegen(KeinVerzeichnis, "x");
    TIniDaten IniDaten = Daten(1, 2, Office2010Black);
    IniDaten.EXEVerzeichnis = KeinVerzeichnis.string();
    std::string Meldung;
    EXPECT_FALSE(IniDateiSchreiben(IniDaten, Meldung));
    EXPECT_EQ(Meldung, "Unable to write to " + IniDateiPfad(KeinVerzeichnis.string()));
    // The file posing as the folder keeps its content.
    EXPECT_EQ(DateiInhalt(KeinVerzeichnis), "x");
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"plain"});
}

TEST_F(IniDateiTest, DateinameIstEinVerzeichnis) {
    // A directory holding a file sits at the settings path. The write must fail without touching
    // it or its content.
    fs::create_directory(Datei());
    DateiAnlegen(Datei() / "inside", "keep");
    std::string Meldung;
    EXPECT_FALSE(IniDateiSchreiben(Daten(1, 2, Office2010Black), Meldung));
    EXPECT_EQ(Meldung, "Unable to write to " + Datei().string());
    EXPECT_TRUE(fs::is_directory(Datei()));
    EXPECT_EQ(DateiInhalt(Datei() / "inside"), "keep");
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

// A write that fails half way (here: the file size limit, which also holds
// for root) leaves the old file as it was and no temporary file behind.
TEST_F(IniDateiTest, AbgebrochenesSchreibenLaesstDieAlteDatei) {
    // The 400 filler bytes make the old file, and with it the rewritten one that keeps this
    // foreign line, far larger than the 100-byte limit set below.
    const std::string Alt = "[GUI]\nLeft=1\nTop=2\nStyle=4\n[Other]\n; " + std::string(400, 'x') + "\n";
    DateiAnlegen(Datei(), Alt);

    rlimit Vorher{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Vorher), 0);
    rlimit Klein = Vorher;
    // Only the soft limit drops to 100 bytes, so the saved hard limit in Vorher still allows it to
    // be restored.
    Klein.rlim_cur = 100;
    // By default SIGXFSZ ends the process. Ignoring it makes the oversized write fail with an
    // error, and IniDateiSchreiben then returns false.
    const auto AlterHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Klein), 0);
    std::string Meldung;
    const bool Geschrieben = IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung);
    ::setrlimit(RLIMIT_FSIZE, &Vorher);
    std::signal(SIGXFSZ, AlterHandler);

    EXPECT_FALSE(Geschrieben);
    EXPECT_EQ(Meldung, "Unable to write to " + Datei().string());
    // The old file must still be there byte for byte after the cut-off write.
    EXPECT_EQ(DateiInhalt(Datei()), Alt);
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

// ---------------------------------------------------------------------------
// Settings file in UTF-16

struct TUtf16Fall {
    std::string Name;
    bool BigEndian;
    // Vorher and Nachher are raw file bytes, built with Utf16 in the byte order the case names.
    std::string Vorher;  // bytes
    std::string Nachher; // after writing Left=123, Top=-45, Style=3
};

void PrintTo(const TUtf16Fall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

class IniDateiUtf16Test : public IniDateiTest, public ::testing::WithParamInterface<TUtf16Fall> {};

// Foreign lines with letters outside ASCII, a character outside the basic
// plane and an unpaired surrogate must come back unit for unit.
const std::u16string Utf16Vorher = u"; Z\u00FCrich \u2708 \U0001F600 \xD800!\r\n[GUI]\r\nleft = \"5\"\r\n"
                                   u"Extra=\u00E9\r\nstyle=1\r\n[Tail]\r\nk=\u4E2D";
// `left = "5"` becomes Left=123 and style=1 becomes Style=3. The missing Top is appended after
// Style, the last key of [GUI], and ahead of [Tail]. CRLF line ends and the missing final line end
// of k=... stay as they were.
const std::u16string Utf16Nachher = u"; Z\u00FCrich \u2708 \U0001F600 \xD800!\r\n[GUI]\r\nLeft=123\r\n"
                                    u"Extra=\u00E9\r\nStyle=3\r\nTop=-45\r\n[Tail]\r\nk=\u4E2D";

TEST_P(IniDateiUtf16Test, BleibtUtf16) {
    DateiAnlegen(Datei(), GetParam().Vorher);
    // The file is read before writing: the quoted "5" counts as 5, Top has no key and keeps 50,
    // and style=1 gives 1.
    const TIniDaten Vorher = Lesen();
    EXPECT_EQ(Vorher.Left, 5);
    EXPECT_EQ(Vorher.Top, 50);
    EXPECT_EQ(static_cast<int>(Vorher.GUIStyle), 1);

    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << Meldung;
    // The rewritten file keeps UTF-16 in the same byte order as before.
    EXPECT_EQ(DateiInhalt(Datei()), GetParam().Nachher);
    // Reading the rewritten file must give back exactly the values just written.
    const TIniDaten Nachher = Lesen();
    EXPECT_EQ(Nachher.Left, 123);
    EXPECT_EQ(Nachher.Top, -45);
    EXPECT_EQ(static_cast<int>(Nachher.GUIStyle), 3);
}

// Each case keeps its byte order after writing. In the third case the single byte after the last
// full unit must still be the file's last byte after the rewrite.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, IniDateiUtf16Test,
    ::testing::Values(
        TUtf16Fall{"LittleEndian", false, Utf16(Utf16Vorher, false), Utf16(Utf16Nachher, false)},
        TUtf16Fall{"BigEndian", true, Utf16(Utf16Vorher, true), Utf16(Utf16Nachher, true)},
        // A last odd byte is no unit; it stays at the end.
        TUtf16Fall{"UngeradeLaenge", false, Utf16(u"[GUI]\r\nLeft=5\r\nstyle=1\r\n", false) + "\x41",
                   Utf16(u"[GUI]\r\nLeft=123\r\nStyle=3\r\nTop=-45\r\n", false) + "\x41"}),
    [](const ::testing::TestParamInfo<TUtf16Fall>& Info) { return Info.param.Name; });

TEST_F(IniDateiTest, Utf16NurByteOrderMark) {
    // Both byte orders run in one test, and DateiAnlegen writes the file anew each round.
    for (const bool BigEndian : {false, true}) {
        // An empty text gives a file holding only the byte order mark.
        DateiAnlegen(Datei(), Utf16(u"", BigEndian));
        const TIniDaten IniDaten = Lesen();
        EXPECT_EQ(IniDaten.Left, 50);
        EXPECT_EQ(IniDaten.Top, 50);
        EXPECT_EQ(IniDaten.GUIStyle, Office2010Silver);
        std::string Meldung;
        ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << Meldung;
        // The file holds no line to copy a line end from, so the new lines end in LF, still
        // encoded in the file's byte order.
        EXPECT_EQ(DateiInhalt(Datei()), Utf16(u"[GUI]\nLeft=123\nTop=-45\nStyle=3\n", BigEndian))
            << (BigEndian ? "big endian" : "little endian");
    }
}

// ---------------------------------------------------------------------------
// What replacing the file must not do

// A file without any write permission bit is left alone, by root too.
TEST_F(IniDateiTest, SchreibgeschuetzteDateiWirdVerweigert) {
    const std::string Alt = "[GUI]\nLeft=1\nTop=2\nStyle=4\n";
    // The three modes are read-only for everyone, owner read only, and owner read plus execute.
    // None of them has a write bit.
    for (const fs::perms Rechte : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                                   fs::perms::owner_read, fs::perms::owner_read | fs::perms::owner_exec}) {
        DateiAnlegen(Datei(), Alt);
        fs::permissions(Datei(), Rechte);
        std::string Meldung;
        EXPECT_FALSE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung))
            << "mode " << static_cast<int>(Rechte);
        EXPECT_EQ(Meldung, "Unable to write to " + Datei().string());
        EXPECT_EQ(DateiInhalt(Datei()), Alt);
        // A refused write must not change the mode either.
        EXPECT_EQ(fs::status(Datei()).permissions(), Rechte);
        EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
        // Reading it is fine.
        EXPECT_EQ(Lesen().Left, 1);
        // Write permission returns before removal, so the next round starts with a fresh file from
        // DateiAnlegen.
        fs::permissions(Datei(), fs::perms::owner_all);
        fs::remove(Datei());
    }
}

// A file this user may not write is not replaced through a folder that
// anyone may write.
TEST_F(IniDateiTest, FremdeDateiOhneSchreibrechtWirdVerweigert) {
    // Only root can give the file an owner other than the user the test runs as.
    if (!IstRoot()) {
        GTEST_SKIP() << "only root can set up a file of another owner";
    }
    const std::string Alt = "[GUI]\nLeft=1\n";
    DateiAnlegen(Datei(), Alt);
    // Mode 0604 lets the other user read the file but not write it. The folder gets mode 0777, so
    // that user could still replace the file through a rename.
    fs::permissions(Datei(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::permissions(Verzeichnis, fs::perms::all);
    // The lambda's bool result comes back as an int. This test expects 1 for the refused write,
    // and the tests below expect 0 where the write succeeds.
    const int Ergebnis = AlsGewoehnlicherBenutzer([this] {
        std::string Meldung;
        return IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung);
    });
    EXPECT_EQ(Ergebnis, 1);
    EXPECT_EQ(DateiInhalt(Datei()), Alt);
    // Besides the content, the folder listing proves no temporary file was left by the other user.
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

// In a folder the user may not write, the file itself is rewritten; the new
// content is shorter than the old one, so the rest must be cut off.
TEST_F(IniDateiTest, ReadOnlyOrdnerWirdAnOrtGeschrieben) {
    // The long numbers make the old content longer than the new one. The "; keep" line must
    // survive the rewrite.
    DateiAnlegen(Datei(), "[GUI]\nLeft=-2147483648\nTop=-2147483648\nStyle=255\n; keep\n");
    // As root the file is handed to Niemand. Without root the file already belongs to the user
    // running the test.
    if (IstRoot()) {
        ASSERT_EQ(::chown(Datei().c_str(), Niemand, Niemand), 0);
    }
    // Mode 0555 removes every write bit from the folder, so the file cannot be replaced by a new
    // entry and is written where it is.
    fs::permissions(Verzeichnis, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const int Ergebnis = AlsGewoehnlicherBenutzer([this] {
        std::string Meldung;
        return IniDateiSchreiben(Daten(1, 2, Office2010Black), Meldung);
    });
    // Without the owner's write bit back, the entries in the folder could not be deleted
    // afterwards.
    fs::permissions(Verzeichnis, fs::perms::owner_all);
    EXPECT_EQ(Ergebnis, 0);
    // The new text is shorter than the old one. Any leftover bytes of the old text after ";
    // keep\n" would fail this comparison.
    EXPECT_EQ(DateiInhalt(Datei()), "[GUI]\nLeft=1\nTop=2\nStyle=0\n; keep\n");
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

// A file that the user may write but not own keeps its owner: it is
// rewritten in place instead of replaced by a file of the user's own.
TEST_F(IniDateiTest, FremdeBeschreibbareDateiBehaeltIhrenEigentuemer) {
    if (!IstRoot()) {
        GTEST_SKIP() << "only root can set up a file of another owner";
    }
    DateiAnlegen(Datei(), "[GUI]\nLeft=1\n");
    // Mode 0666 lets every user write the file, which is created here by root.
    fs::permissions(Datei(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::permissions(Verzeichnis, fs::perms::all);
    const int Ergebnis = AlsGewoehnlicherBenutzer([this] {
        std::string Meldung;
        return IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung);
    });
    EXPECT_EQ(Ergebnis, 0);
    EXPECT_EQ(DateiInhalt(Datei()), "[GUI]\nLeft=123\nTop=-45\nStyle=3\n");
    struct stat Status {};
    ASSERT_EQ(::stat(Datei().c_str(), &Status), 0);
    // The owner is still root (uid 0), so the file was written in place and not replaced by one
    // owned by the other user.
    EXPECT_EQ(Status.st_uid, 0u);
    // Masking with 07777 keeps only the permission bits, which must still be 0666.
    EXPECT_EQ(Status.st_mode & 07777, 0666u);
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

// Root writing a user's settings file must not take it over.
TEST_F(IniDateiTest, RootLaesstDemBenutzerSeineDatei) {
    if (!IstRoot()) {
        GTEST_SKIP() << "only root can write a file of another owner";
    }
    DateiAnlegen(Datei(), "[GUI]\nLeft=1\n");
    // The file gets Niemand as owner and group before root writes it.
    ASSERT_EQ(::chown(Datei().c_str(), Niemand, Niemand), 0);
    fs::permissions(Datei(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << Meldung;
    EXPECT_EQ(DateiInhalt(Datei()), "[GUI]\nLeft=123\nTop=-45\nStyle=3\n");
    struct stat Status {};
    ASSERT_EQ(::stat(Datei().c_str(), &Status), 0);
    EXPECT_EQ(Status.st_uid, Niemand);
    EXPECT_EQ(Status.st_gid, Niemand);
    // Owner, group and mode 0640 must all survive root's write.
    EXPECT_EQ(Status.st_mode & 07777, 0640u);
}

struct TVerweisFall {
    std::string Name;
    // Links to create in this order, name and text; "@" in a text stands for
    // the test directory.
    std::vector<std::pair<std::string, std::string>> Verweise;
    // Ziel is resolved from the test directory, and it is the file that must end up holding the
    // new values.
    std::string Ziel; // the file finally named, relative to the test directory
    // ZielDa tells whether the target exists before the write. When it does not, the write must
    // create it.
    bool ZielDa;
};

void PrintTo(const TVerweisFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

class IniDateiVerweisTest : public IniDateiTest, public ::testing::WithParamInterface<TVerweisFall> {};

// The link stays a link; its target gets the new values.
TEST_P(IniDateiVerweisTest, SchreibtDasZielDesVerweises) {
    // The "other" folder exists in every case, so links can point into it.
    fs::create_directory(Verzeichnis / "other");
    if (GetParam().ZielDa) {
        DateiAnlegen(Verzeichnis / GetParam().Ziel, "; target\n[GUI]\nLeft=1\n");
    }
    for (const auto& [Name, Text] : GetParam().Verweise) {
        std::string Verweis = Text;
        // A leading "@" is replaced by the test directory, which makes the link text absolute.
        if (Verweis.front() == '@') {
            Verweis = Verzeichnis.string() + Verweis.substr(1);
        }
        // The link text is stored as given, so a relative text resolves from the folder that holds
        // the link.
        fs::create_symlink(Verweis, Verzeichnis / Name);
    }
    const std::set<std::string> Vorher = Eintraege(Verzeichnis);
    // The listings are taken after the links exist, so the write may add nothing else to either
    // folder.
    const std::set<std::string> VorherOther = Eintraege(Verzeichnis / "other");

    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << Meldung;

    for (const auto& [Name, Text] : GetParam().Verweise) {
        // symlink_status looks at the link itself, so each name must still be a link after the
        // write.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Verzeichnis / Name))) << Name;
    }
    // An existing target keeps its "; target" comment line. A new target holds only the written
    // section.
    EXPECT_EQ(DateiInhalt(Verzeichnis / GetParam().Ziel),
              GetParam().ZielDa ? "; target\n[GUI]\nLeft=123\nTop=-45\nStyle=3\n"
                                : "[GUI]\nLeft=123\nTop=-45\nStyle=3\n");
    EXPECT_EQ(Lesen().Left, 123);
    // The test directory has the same entries as before the write.
    EXPECT_EQ(Eintraege(Verzeichnis), Vorher);
    std::set<std::string> NachherOther = VorherOther;
    // The only new entry allowed in "other" is a target created by the write.
    if (!GetParam().ZielDa) {
        NachherOther.insert(fs::path(GetParam().Ziel).filename().string());
    }
    EXPECT_EQ(Eintraege(Verzeichnis / "other"), NachherOther);
}

// In the chain case, QuillonStart.ini points to other/step. The text "real.ini" in other/step
// resolves from the folder "other", so the final target is other/real.ini.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, IniDateiVerweisTest,
    ::testing::Values(
        TVerweisFall{"Relativ", {{"QuillonStart.ini", "real.ini"}}, "real.ini", true},
        TVerweisFall{
            "AbsolutInAnderenOrdner", {{"QuillonStart.ini", "@/other/real.ini"}}, "other/real.ini", true},
        // A relative link counts from the folder of the link itself.
        TVerweisFall{"KetteRelativZumOrdnerDesVerweises",
                     {{"other/step", "real.ini"}, {"QuillonStart.ini", "other/step"}},
                     "other/real.ini",
                     true},
        TVerweisFall{"ZielFehltNoch", {{"QuillonStart.ini", "other/new.ini"}}, "other/new.ini", false}),
    [](const ::testing::TestParamInfo<TVerweisFall>& Info) { return Info.param.Name; });

TEST_F(IniDateiTest, VerweisKreisWirdVerweigert) {
    // The two links name each other, so following them never reaches a file.
    fs::create_symlink("loop", Datei());
    fs::create_symlink("QuillonStart.ini", Verzeichnis / "loop");
    std::string Meldung;
    EXPECT_FALSE(IniDateiSchreiben(Daten(1, 2, Office2010Black), Meldung));
    EXPECT_EQ(Meldung, "Unable to write to " + Datei().string());
    // Both links must remain, and no other entry may be added.
    EXPECT_EQ(Eintraege(Verzeichnis), (std::set<std::string>{"QuillonStart.ini", "loop"}));
}

// Every name of a file with hard links sees the new values.
TEST_F(IniDateiTest, HarteVerweiseSehenDieNeuenWerte) {
    DateiAnlegen(Verzeichnis / "shared.ini", "[GUI]\nLeft=1\n");
    // Both names refer to one file.
    fs::create_hard_link(Verzeichnis / "shared.ini", Datei());
    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << Meldung;
    // The new values must reach the other name too, so the shared file is written itself instead
    // of being replaced under one name.
    EXPECT_EQ(DateiInhalt(Verzeichnis / "shared.ini"), "[GUI]\nLeft=123\nTop=-45\nStyle=3\n");
    // fs::equivalent confirms the two names still refer to the same file after the write.
    EXPECT_TRUE(fs::equivalent(Verzeichnis / "shared.ini", Datei()));
    EXPECT_EQ(Eintraege(Verzeichnis), (std::set<std::string>{"QuillonStart.ini", "shared.ini"}));
}

// A process killed in the middle of writing leaves at most one temporary
// file, and the next write leaves none.
TEST_F(IniDateiTest, AbgebrocheneProzesseHaeufenKeineDateienAn) {
    // The 400 filler bytes make the rewritten file exceed the children's 100-byte limit.
    const std::string Alt = "[GUI]\nLeft=1\n[Other]\n; " + std::string(400, 'x') + "\n";
    DateiAnlegen(Datei(), Alt);
    for (int Runde = 0; Runde < 3; ++Runde) {
        // Each round forks a child so the cut-off write can end the child without ending the test
        // process.
        const pid_t Kind = ::fork();
        ASSERT_GE(Kind, 0);
        if (Kind == 0) {
            // The file size limit stops the write half way, and the process
            // ends there on the spot, as if it were killed.
            std::signal(SIGXFSZ, [](int) { ::_exit(7); });
            // The soft and hard limits are both set to 100 bytes, and only in the child.
            const rlimit Klein{100, 100};
            ::setrlimit(RLIMIT_FSIZE, &Klein);
            std::string Meldung;
            // When this write returns, the child reaches _exit(0). The parent treats that as a
            // write that was not cut off.
            IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung);
            ::_exit(0);
        }
        int Status = 0;
        ASSERT_EQ(::waitpid(Kind, &Status, 0), Kind);
        // Only exit status 7 proves the child died inside the write.
        ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 7) << "the write was not cut off";
    }
    EXPECT_EQ(DateiInhalt(Datei()), Alt);
    // After three killed rounds, at most one entry besides the settings file may exist.
    EXPECT_LE(Eintraege(Verzeichnis).size(), 2u) << "temporary files pile up";

    std::string Meldung;
    // A normal write in the parent must clear any temporary file left by the children.
    ASSERT_TRUE(IniDateiSchreiben(Daten(5, 6, Office2010Blue), Meldung)) << Meldung;
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
    EXPECT_EQ(Lesen().Left, 5);
}

// A lock on the folder held by another program neither stops the write nor
// leaves a temporary file.
TEST_F(IniDateiTest, FremdeSperreDesOrdnersHaeltNichtAuf) {
    DateiAnlegen(Datei(), "[GUI]\nLeft=1\n");
    // The lock is taken through an open file description of its own, so it conflicts with any
    // flock on the folder, even one from this process.
    const int Ordner = ::open(Verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(Ordner, 0);
    // LOCK_EX with no LOCK_NB waits for the lock, and no one else holds it here.
    ASSERT_EQ(::flock(Ordner, LOCK_EX), 0);
    std::string Meldung;
    // The lock is held for the whole call and released only by the close that follows.
    const bool Geschrieben = IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung);
    ::close(Ordner);
    EXPECT_TRUE(Geschrieben) << Meldung;
    EXPECT_EQ(DateiInhalt(Datei()), "[GUI]\nLeft=123\nTop=-45\nStyle=3\n");
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

// Temporary files named after a process (from writes without the folder's
// lock, or from earlier versions) go too; files that only look alike stay.
TEST_F(IniDateiTest, AlteTemporaereDateienWerdenEntfernt) {
    DateiAnlegen(Datei(), "[GUI]\nLeft=1\n");
    for (const char* Name :
         {"QuillonStart.ini.tmp", "QuillonStart.ini.tmp4242-1", "QuillonStart.ini.tmp7-12"}) {
        DateiAnlegen(Verzeichnis / Name, "[GUI]\nLeft=");
    }
    // Each of these names lacks digits on one side of '-', has a different base name, or has a
    // different ending. All of them must stay.
    const std::set<std::string> Fremde = {"QuillonStart.ini.tmpx", "QuillonStart.ini.tmp1-",
                                          "QuillonStart.ini.tmpx-1", "Other.ini.tmp1-1",
                                          "QuillonStart.ini.bak"};
    for (const std::string& Name : Fremde) {
        DateiAnlegen(Verzeichnis / Name, "keep");
    }
    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << Meldung;
    std::set<std::string> Erwartet = Fremde;
    Erwartet.insert("QuillonStart.ini");
    EXPECT_EQ(Eintraege(Verzeichnis), Erwartet);
    for (const std::string& Name : Fremde) {
        // The kept files must also keep their content "keep".
        EXPECT_EQ(DateiInhalt(Verzeichnis / Name), "keep") << Name;
    }
}

// ---------------------------------------------------------------------------
// A working directory that has been deleted

TEST_F(IniDateiTest, GeloeschtesArbeitsverzeichnis) {
    // The destructor puts the working directory back even when an ASSERT below ends the test
    // early.
    const TArbeitsverzeichnisZurueck Zurueck;
    const fs::path Weg = Verzeichnis / "gone";
    fs::create_directory(Weg);
    fs::current_path(Weg);
    // The test removes the directory it is standing in, so the process is left without a valid
    // working directory.
    fs::remove(Weg);
    std::error_code Fehler;
    // Only the error matters, so the returned path is discarded.
    static_cast<void>(fs::current_path(Fehler));
    ASSERT_TRUE(Fehler) << "the working directory should be gone";

    // The fields are given non-default values, SprachID 3 among them, so the check below can show
    // that reading resets them all.
    TIniDaten IniDaten = Daten(-7, -8, Windows7);
    IniDaten.EXEVerzeichnis.clear();
    IniDaten.SprachID = 3;
    EXPECT_NO_THROW(IniDateiLesen(IniDaten));
    // No working directory can be found, so the directory stays empty. Reading still resets every
    // other field to its default.
    EXPECT_EQ(IniDaten.EXEVerzeichnis, "");
    EXPECT_EQ(IniDaten.Left, 50);
    EXPECT_EQ(IniDaten.Top, 50);
    EXPECT_EQ(IniDaten.GUIStyle, Office2010Silver);
    EXPECT_EQ(IniDaten.SprachID, 1);

    std::string Meldung;
    bool Geschrieben = true;
    // Geschrieben starts true so the next check proves the call really returned false.
    EXPECT_NO_THROW(Geschrieben = IniDateiSchreiben(IniDaten, Meldung));
    EXPECT_FALSE(Geschrieben);
    // With no directory known, the message carries only the bare file name.
    EXPECT_EQ(Meldung, "Unable to write to QuillonStart.ini");
    // Nothing may appear in the test directory either.
    EXPECT_TRUE(Eintraege(Verzeichnis).empty());
}

} // namespace
