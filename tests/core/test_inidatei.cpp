#include "shell/GUIStyle.h"
#include "shell/IniDatei.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::string DateiInhalt(const fs::path& Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>());
}

void DateiAnlegen(const fs::path& Pfad, const std::string& Inhalt) {
    std::ofstream Datei(Pfad, std::ios::binary | std::ios::trunc);
    Datei << Inhalt;
}

std::set<std::string> Eintraege(const fs::path& Verzeichnis) {
    std::set<std::string> Namen;
    for (const fs::directory_entry& Eintrag : fs::directory_iterator(Verzeichnis)) {
        Namen.insert(Eintrag.path().filename().string());
    }
    return Namen;
}

// Every test works in a fresh directory of its own.
class IniDateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string Vorlage = (fs::temp_directory_path() / "quillon_ini_XXXXXX").string();
        ASSERT_NE(::mkdtemp(Vorlage.data()), nullptr);
        Verzeichnis = Vorlage;
    }
    void TearDown() override {
        std::error_code Fehler;
        fs::remove_all(Verzeichnis, Fehler);
    }

    fs::path Datei() const { return Verzeichnis / "QuillonStart.ini"; }

    TIniDaten Daten(std::int32_t Left, std::int32_t Top, TGUIStyle Style) const {
        TIniDaten IniDaten;
        IniDaten.EXEVerzeichnis = Verzeichnis.string();
        IniDaten.Left = Left;
        IniDaten.Top = Top;
        IniDaten.GUIStyle = Style;
        return IniDaten;
    }

    // Reads with values in the record that differ from every default.
    TIniDaten Lesen() const {
        TIniDaten IniDaten = Daten(-7, -8, Windows7);
        IniDaten.SprachID = 3;
        IniDateiLesen(IniDaten);
        return IniDaten;
    }

    fs::path Verzeichnis;
};

TEST(GUIStyleNummer, AusserhalbNullBisFuenfWirdSechs) {
    const struct {
        int Style;
        int Nummer;
    } Faelle[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 6}, {9, 6}, {255, 6}};
    for (const auto& Fall : Faelle) {
        EXPECT_EQ(GUIStyleNummer(static_cast<TGUIStyle>(Fall.Style)), Fall.Nummer) << "style " << Fall.Style;
    }
}

TEST_F(IniDateiTest, PfadImVerzeichnis) {
    EXPECT_EQ(fs::path(IniDateiPfad(Verzeichnis.string())), Datei());
    EXPECT_EQ(IniDateiPfad("/"), "/QuillonStart.ini");
}

TEST_F(IniDateiTest, OhneDateiGeltenDieStandardwerte) {
    const TIniDaten IniDaten = Lesen();
    EXPECT_EQ(IniDaten.Left, 50);
    EXPECT_EQ(IniDaten.Top, 50);
    EXPECT_EQ(IniDaten.GUIStyle, Office2010Silver);
    EXPECT_EQ(IniDaten.SprachID, 1);
    EXPECT_EQ(fs::path(IniDaten.EXEVerzeichnis), Verzeichnis);
    EXPECT_FALSE(fs::exists(Datei())) << "reading must not create the file";
}

TEST_F(IniDateiTest, SchreibenLegtDieDateiAn) {
    std::string Meldung = "alt";
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung));
    EXPECT_EQ(Meldung, "");
    EXPECT_EQ(DateiInhalt(Datei()), "[GUI]\nLeft=123\nTop=-45\nStyle=3\n");
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"})
        << "temporary file left behind";
}

TEST_F(IniDateiTest, LeeresVerzeichnisIstDasArbeitsverzeichnis) {
    const fs::path Vorher = fs::current_path();
    fs::current_path(Verzeichnis);
    TIniDaten IniDaten;
    IniDaten.EXEVerzeichnis.clear();
    IniDaten.Left = 77;
    std::string Meldung;
    const bool Geschrieben = IniDateiSchreiben(IniDaten, Meldung);
    TIniDaten Gelesen;
    Gelesen.EXEVerzeichnis.clear();
    IniDateiLesen(Gelesen);
    fs::current_path(Vorher);

    EXPECT_TRUE(Geschrieben) << Meldung;
    EXPECT_TRUE(fs::exists(Datei()));
    EXPECT_TRUE(fs::equivalent(Gelesen.EXEVerzeichnis, Verzeichnis));
    EXPECT_EQ(Gelesen.Left, 77);
}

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
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

// ---------------------------------------------------------------------------
// Reading

struct TLeseFall {
    std::string Inhalt;
    std::int32_t Left;
    std::int32_t Top;
    int Style;
};

void PrintTo(const TLeseFall& Fall, std::ostream* Aus) {
    *Aus << ::testing::PrintToString(Fall.Inhalt);
}

class IniDateiLesenTest : public IniDateiTest, public ::testing::WithParamInterface<TLeseFall> {};

TEST_P(IniDateiLesenTest, LiestAbschnittGUI) {
    DateiAnlegen(Datei(), GetParam().Inhalt);
    const TIniDaten IniDaten = Lesen();
    EXPECT_EQ(IniDaten.Left, GetParam().Left);
    EXPECT_EQ(IniDaten.Top, GetParam().Top);
    EXPECT_EQ(static_cast<int>(IniDaten.GUIStyle), GetParam().Style);
    EXPECT_EQ(IniDaten.SprachID, 1);
}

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
                      TLeseFall{"\xEF\xBB\xBF[GUI]\nLeft=4", 4, 50, 2}));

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
    std::string Nachher; // after writing Left=123, Top=-45, Style=3
};

void PrintTo(const TSchreibFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

class IniDateiSchreibenTest : public IniDateiTest, public ::testing::WithParamInterface<TSchreibFall> {};

TEST_P(IniDateiSchreibenTest, AendertNurDieDreiSchluessel) {
    DateiAnlegen(Datei(), GetParam().Vorher);
    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << Meldung;
    EXPECT_EQ(DateiInhalt(Datei()), GetParam().Nachher);
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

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
    DateiAnlegen(Datei(), "[GUI]\nLeft=1\nTop=2\nStyle=9\n");
    const TIniDaten IniDaten = Lesen();
    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(IniDaten, Meldung));
    EXPECT_EQ(DateiInhalt(Datei()), "[GUI]\nLeft=1\nTop=2\nStyle=6\n");
}

TEST_F(IniDateiTest, DateirechteBleibenErhalten) {
    DateiAnlegen(Datei(), "[GUI]\nLeft=1\n");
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
    IniDaten.EXEVerzeichnis = (Verzeichnis / "missing").string();
    std::string Meldung;
    EXPECT_FALSE(IniDateiSchreiben(IniDaten, Meldung));
    EXPECT_EQ(Meldung, "Unable to write to " + IniDateiPfad(IniDaten.EXEVerzeichnis));
    EXPECT_TRUE(Eintraege(Verzeichnis).empty());
}

TEST_F(IniDateiTest, VerzeichnisIstEineDatei) {
    const fs::path KeinVerzeichnis = Verzeichnis / "plain";
    DateiAnlegen(KeinVerzeichnis, "x");
    TIniDaten IniDaten = Daten(1, 2, Office2010Black);
    IniDaten.EXEVerzeichnis = KeinVerzeichnis.string();
    std::string Meldung;
    EXPECT_FALSE(IniDateiSchreiben(IniDaten, Meldung));
    EXPECT_EQ(Meldung, "Unable to write to " + IniDateiPfad(KeinVerzeichnis.string()));
    EXPECT_EQ(DateiInhalt(KeinVerzeichnis), "x");
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"plain"});
}

TEST_F(IniDateiTest, DateinameIstEinVerzeichnis) {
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
    const std::string Alt = "[GUI]\nLeft=1\nTop=2\nStyle=4\n[Other]\n; " + std::string(400, 'x') + "\n";
    DateiAnlegen(Datei(), Alt);

    rlimit Vorher{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Vorher), 0);
    rlimit Klein = Vorher;
    Klein.rlim_cur = 100;
    const auto AlterHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Klein), 0);
    std::string Meldung;
    const bool Geschrieben = IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung);
    ::setrlimit(RLIMIT_FSIZE, &Vorher);
    std::signal(SIGXFSZ, AlterHandler);

    EXPECT_FALSE(Geschrieben);
    EXPECT_EQ(Meldung, "Unable to write to " + Datei().string());
    EXPECT_EQ(DateiInhalt(Datei()), Alt);
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

} // namespace
