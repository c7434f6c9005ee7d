// The settings file under faults: a writer killed hundreds of times at random
// moments, a 50 MB file, binary garbage, thousands of repeated keys and
// sections, a file that cannot be read. Whatever happens, a start reads the
// stored values or the defaults, the file is never left truncated or mixed,
// no foreign line is lost and no temporary file piles up.
//
// Random moments and contents come from fixed seeds; a failure names the
// seed and the round.
#include "Einstellungsdatei.h"

#include "shell/GUIStyle.h"
#include "shell/IniDatei.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Einstellungsdatei;

class IniDateiStoerungTest : public TOrdnerTest {};

// ---------------------------------------------------------------------------
// A writer killed at random moments

// Two records of different lengths, so that a content mixed from both (a
// write cut off before the file is truncated) cannot pass for either.
constexpr std::int32_t LangLeft = -2147483647;
constexpr std::int32_t KurzLeft = 5;

struct TAbbruchFall {
    const char* Name;
    bool HarterVerweis; // a second name forces rewriting the file in place
};

void PrintTo(const TAbbruchFall& f, std::ostream* os) {
    *os << f.Name;
}

class IniDateiAbbruchTest : public IniDateiStoerungTest, public ::testing::WithParamInterface<TAbbruchFall> {};

// A child process writes the two records by turns without end; once it has
// written the first time it says so through a pipe, the parent waits a
// random moment and kills it with SIGKILL. After each kill the file holds
// the old content or one of the two written ones exactly (rewritten in place,
// the shorter one may be followed by a line of blanks up to the length the
// file had), a start reads the values of that content, and at most the one
// temporary file of the lock's name lies beside it; the next ordinary write
// removes that too.
TEST_P(IniDateiAbbruchTest, HunderteAbbrueche) {
    constexpr unsigned Saat = 20261212;
    constexpr int Runden = 300;
    // Foreign lines on both sides of the section; within one page, the size
    // up to which a rewrite in place cannot be torn.
    const std::string Alt = "; settings\r\n[Other]\r\nLeft=9\r\n[GUI]\r\nLeft=1\r\nTop=2\r\nStyle=3\r\n[Tail]\r\n; " +
                            std::string(3000, 'x') + "\r\nk=v\r\n";
    DateiAnlegen(Datei(), Alt);
    std::set<std::string> Namen = {"QuillonStart.ini"};
    if (GetParam().HarterVerweis) {
        fs::create_hard_link(Datei(), Verzeichnis / "shared.ini");
        Namen.insert("shared.ini");
    }
    const TIniDaten Lang = Daten(LangLeft, -2147483647, Office2007Obsidian);
    const TIniDaten Kurz = Daten(KurzLeft, 6, Office2010Black);
    const std::string MitLang = IniInhaltSchreiben(Alt, Lang);
    const std::string MitKurz = IniInhaltSchreiben(Alt, Kurz);
    ASSERT_NE(MitLang.size(), MitKurz.size());

    std::mt19937 Zufall(Saat);
    int MitTemporaererDatei = 0;
    int MitLeerzeile = 0;
    for (int Runde = 0; Runde < Runden; ++Runde) {
        int Rohr[2];
        ASSERT_EQ(::pipe(Rohr), 0);
        const pid_t Kind = ::fork();
        ASSERT_GE(Kind, 0);
        if (Kind == 0) {
            ::close(Rohr[0]);
            std::string Meldung;
            for (bool Erstes = true;; Erstes = false) {
                IniDateiSchreiben(Lang, Meldung);
                if (Erstes) {
                    const char Fertig = 1;
                    (void)!::write(Rohr[1], &Fertig, 1);
                }
                IniDateiSchreiben(Kurz, Meldung);
            }
        }
        ::close(Rohr[1]);
        char Fertig = 0;
        const bool Geschrieben = ::read(Rohr[0], &Fertig, 1) == 1;
        ::close(Rohr[0]);
        const timespec Pause{0, static_cast<long>(std::uniform_int_distribution<int>(0, 2000)(Zufall)) * 1000};
        ::nanosleep(&Pause, nullptr);
        ::kill(Kind, SIGKILL);
        int Status = 0;
        ASSERT_EQ(::waitpid(Kind, &Status, 0), Kind);
        ASSERT_TRUE(Geschrieben) << "the writer ended before its first write (seed " << Saat << ", round " << Runde
                                 << ")";

        std::string Inhalt = DateiInhalt(Datei());
        const std::size_t Umbruch = Inhalt.rfind('\n');
        if (GetParam().HarterVerweis && Umbruch != std::string::npos && Umbruch + 1 < Inhalt.size() &&
            Inhalt.find_first_not_of(' ', Umbruch + 1) == std::string::npos) {
            // The line of blanks of a rewrite in place cut off before its
            // end (the next write removes it).
            Inhalt.erase(Umbruch + 1);
            ++MitLeerzeile;
        }
        ASSERT_TRUE(Inhalt == Alt || Inhalt == MitLang || Inhalt == MitKurz)
            << "seed " << Saat << ", round " << Runde << ": the file holds neither content but "
            << ::testing::PrintToString(Inhalt.substr(0, 200)) << "... (" << Inhalt.size() << " bytes)";
        const TIniDaten Start = Lesen();
        EXPECT_EQ(Start.Left, Inhalt == MitLang ? LangLeft : (Inhalt == MitKurz ? KurzLeft : 1))
            << "seed " << Saat << ", round " << Runde;
        std::set<std::string> Erlaubt = Namen;
        Erlaubt.insert("QuillonStart.ini.tmp");
        const std::set<std::string> Da = Eintraege(Verzeichnis);
        for (const std::string& Name : Da) {
            ASSERT_TRUE(Erlaubt.count(Name) == 1)
                << "seed " << Saat << ", round " << Runde << ": stray file " << Name << " among " << Da.size();
        }
        MitTemporaererDatei += Da.count("QuillonStart.ini.tmp") == 1;
        if (GetParam().HarterVerweis) {
            ASSERT_TRUE(fs::equivalent(Datei(), Verzeichnis / "shared.ini")) << "round " << Runde;
        }
    }
    // The kills must have caught writes in the middle, or this test proves
    // nothing: the temporary file exists for most of each write.
    if (!GetParam().HarterVerweis) {
        EXPECT_GT(MitTemporaererDatei, 0) << "no kill landed inside a write";
    }
    std::printf("%d kills: %d left the temporary file, %d a line of blanks\n", Runden, MitTemporaererDatei,
                MitLeerzeile);
    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(Daten(77, 78, Windows7), Meldung)) << Meldung;
    EXPECT_EQ(Eintraege(Verzeichnis), Namen);
    EXPECT_EQ(DateiInhalt(Datei()), IniInhaltSchreiben(Alt, Daten(77, 78, Windows7)));
}

// What a rewrite in place cut off between its two steps leaves, the new
// content and a line of blanks without line end, goes with the next write;
// in UTF-16 as well.
TEST_F(IniDateiStoerungTest, LeerzeileEinesAbgebrochenenUeberschreibensVerschwindet) {
    const std::string Vorher = "[GUI]\r\nLeft=1\r\n; keep\r\n" + std::string(37, ' ');
    DateiAnlegen(Datei(), Vorher);
    EXPECT_EQ(Lesen().Left, 1);
    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << Meldung;
    EXPECT_EQ(DateiInhalt(Datei()), "[GUI]\r\nLeft=123\r\nTop=-45\r\nStyle=3\r\n; keep\r\n");

    // Blanks that share a line with other text stay.
    DateiAnlegen(Datei(), "[GUI]\nLeft=1\n; keep   ");
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << Meldung;
    EXPECT_EQ(DateiInhalt(Datei()), "[GUI]\nLeft=123\nTop=-45\nStyle=3\n; keep   ");

    std::string Utf16 = "\xFF\xFE";
    for (const char Zeichen : std::string("[GUI]\nLeft=1\n    ")) {
        Utf16 += Zeichen;
        Utf16 += '\0';
    }
    DateiAnlegen(Datei(), Utf16);
    ASSERT_TRUE(IniDateiSchreiben(Daten(7, 8, Office2010Black), Meldung)) << Meldung;
    std::string Erwartet = "\xFF\xFE";
    for (const char Zeichen : std::string("[GUI]\nLeft=7\nTop=8\nStyle=0\n")) {
        Erwartet += Zeichen;
        Erwartet += '\0';
    }
    EXPECT_EQ(DateiInhalt(Datei()), Erwartet);
}

INSTANTIATE_TEST_SUITE_P(Wege, IniDateiAbbruchTest,
                         ::testing::Values(TAbbruchFall{"Ersetzen", false}, TAbbruchFall{"AnOrt", true}),
                         [](const ::testing::TestParamInfo<TAbbruchFall>& Info) { return Info.param.Name; });

// ---------------------------------------------------------------------------
// A 50 MB file

struct TGrossFall {
    const char* Name;
    std::string Block; // repeated up to 50 MB in front of the section
};

void PrintTo(const TGrossFall& f, std::ostream* os) {
    *os << f.Name;
}

class IniDateiGrossTest : public IniDateiStoerungTest, public ::testing::WithParamInterface<TGrossFall> {};

// Read and written in one pass over the text: the child process that does it
// may take no more than a few times the file's size in memory (a copy of
// every line as a string took 4 GB for 50 MB of empty lines).
TEST_P(IniDateiGrossTest, FuenfzigMegabyte) {
    constexpr std::size_t Groesse = 50u << 20;
    std::string Inhalt;
    Inhalt.reserve(Groesse + 64);
    while (Inhalt.size() < Groesse) {
        Inhalt += GetParam().Block;
    }
    const std::string Schwanz = "\n[GUI]\nLeft=7\nTop=8\nStyle=4\n; end";
    Inhalt += Schwanz;
    DateiAnlegen(Datei(), Inhalt);

    const pid_t Kind = ::fork();
    ASSERT_GE(Kind, 0);
    if (Kind == 0) {
        TIniDaten Gelesen = Daten(0, 0, Office2010Black);
        IniDateiLesen(Gelesen);
        if (Gelesen.Left != 7 || Gelesen.Top != 8 || Gelesen.GUIStyle != Office2007Obsidian) {
            ::_exit(2);
        }
        std::string Meldung;
        ::_exit(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung) ? 0 : 3);
    }
    int Status = 0;
    rusage Verbrauch{};
    ASSERT_EQ(::wait4(Kind, &Status, 0, &Verbrauch), Kind);
    ASSERT_TRUE(WIFEXITED(Status)) << "the child died";
    ASSERT_EQ(WEXITSTATUS(Status), 0) << "2: read wrong values, 3: the write failed";
    // The address sanitizer keeps freed memory in quarantine and adds its
    // shadow: a looser bound there.
#if defined(__SANITIZE_ADDRESS__)
    constexpr long GrenzeMB = 1500;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    constexpr long GrenzeMB = 1500;
#else
    constexpr long GrenzeMB = 600;
#endif
#else
    constexpr long GrenzeMB = 600;
#endif
    EXPECT_LT(Verbrauch.ru_maxrss / 1024, GrenzeMB) << "MB of memory for a 50 MB file";

    const std::string Neu = DateiInhalt(Datei());
    ASSERT_EQ(Neu.size(), Inhalt.size() + 4); // Left=123 Top=-45 Style=3 for 7, 8, 4
    EXPECT_EQ(Neu.compare(0, Inhalt.size() - Schwanz.size(), Inhalt, 0, Inhalt.size() - Schwanz.size()), 0)
        << "the foreign lines before the section changed";
    EXPECT_EQ(Neu.substr(Inhalt.size() - Schwanz.size()), "\n[GUI]\nLeft=123\nTop=-45\nStyle=3\n; end");
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

INSTANTIATE_TEST_SUITE_P(Inhalte, IniDateiGrossTest,
                         ::testing::Values(TGrossFall{"LeereZeilen", "\n"}, TGrossFall{"Schluessel", "a=b\r\n"},
                                           TGrossFall{"EineZeile", std::string(4096, 'x')}),
                         [](const ::testing::TestParamInfo<TGrossFall>& Info) { return Info.param.Name; });

// ---------------------------------------------------------------------------
// Binary garbage

// Random bytes (NUL, lone CR, bytes that are no UTF-8, brackets and equals
// signs among them) hold no section [GUI]: a start reads the defaults, and a
// write keeps every byte and appends the section.
TEST_F(IniDateiStoerungTest, BinaererMuell) {
    const char Zutaten[] = {'\0', '\r', '\n', '[', ']', '=', ';', ' ', 'L', '\xFF', '\xFE', '\xEF', '\x80', 'G'};
    for (unsigned Saat = 1; Saat <= 40; ++Saat) {
        std::mt19937 Zufall(Saat);
        std::string Muell(std::uniform_int_distribution<std::size_t>(0, 70000)(Zufall), '\0');
        for (char& Byte : Muell) {
            Byte = Zufall() % 2 == 0 ? Zutaten[Zufall() % sizeof Zutaten] : static_cast<char>(Zufall());
        }
        // Bytes that could spell a byte order mark of UTF-16 or a section
        // [GUI] are left out here (the fuzz harness covers them).
        if (!Muell.empty() && (Muell[0] == '\xFF' || Muell[0] == '\xFE')) {
            Muell[0] = 'x';
        }
        for (char& Byte : Muell) {
            if (Byte == 'G' || Byte == 'g') {
                Byte = 'x';
            }
        }
        DateiAnlegen(Datei(), Muell);
        const TIniDaten Start = Lesen();
        EXPECT_EQ(Start.Left, 50) << "seed " << Saat;
        EXPECT_EQ(Start.Top, 50) << "seed " << Saat;
        EXPECT_EQ(Start.GUIStyle, Office2010Silver) << "seed " << Saat;

        std::string Meldung;
        ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << "seed " << Saat << ": " << Meldung;
        const std::string Neu = DateiInhalt(Datei());
        ASSERT_GE(Neu.size(), Muell.size()) << "seed " << Saat;
        EXPECT_EQ(Neu.compare(0, Muell.size(), Muell), 0) << "seed " << Saat << ": the garbage changed";
        const std::string Angehaengt = Neu.substr(Muell.size());
        EXPECT_NE(Angehaengt.find("[GUI]"), std::string::npos) << "seed " << Saat;
        EXPECT_EQ(Lesen().Left, 123) << "seed " << Saat;
        EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"}) << "seed " << Saat;
    }
}

// ---------------------------------------------------------------------------
// Repeated keys and sections

// Ten thousand copies of each key and a thousand [GUI] sections: the first key
// of the first section counts and is the one written; every other line stays.
TEST_F(IniDateiStoerungTest, TausendfachWiederholteSchluessel) {
    std::string Abschnitt = "[GUI]\n";
    for (int i = 0; i < 10000; ++i) {
        Abschnitt += "Left=" + std::to_string(i + 1) + "\nTop=" + std::to_string(-i) + "\nstyle=" +
                     std::to_string(i % 7) + "\n";
    }
    std::string Inhalt = Abschnitt;
    for (int i = 0; i < 1000; ++i) {
        Inhalt += "[GUI]\nLeft=999\n";
    }
    DateiAnlegen(Datei(), Inhalt);
    const TIniDaten Start = Lesen();
    EXPECT_EQ(Start.Left, 1);
    EXPECT_EQ(Start.Top, 0);
    EXPECT_EQ(Start.GUIStyle, Office2010Black);

    std::string Meldung;
    ASSERT_TRUE(IniDateiSchreiben(Daten(123, -45, Office2007Luna), Meldung)) << Meldung;
    std::string Erwartet = "[GUI]\nLeft=123\nTop=-45\nStyle=3\n" +
                           Inhalt.substr(std::string("[GUI]\nLeft=1\nTop=0\nstyle=0\n").size());
    EXPECT_EQ(DateiInhalt(Datei()), Erwartet);
    EXPECT_EQ(Lesen().Left, 123);
}

// ---------------------------------------------------------------------------
// A file that cannot be read

// A file without read permission: a start takes the defaults; closing does
// not write over it (its other lines cannot be kept) and says so.
TEST_F(IniDateiStoerungTest, UnlesbareDateiWirdNichtUeberschrieben) {
    const std::string Alt = "[GUI]\nLeft=1\n; keep\n";
    DateiAnlegen(Datei(), Alt);
    fs::permissions(Datei(), fs::perms::owner_write);
    if (::geteuid() == 0) {
        // As "nobody", who owns it then, the file is writable but not
        // readable, and the folder open to new files.
        ASSERT_EQ(::chown(Datei().c_str(), Niemand, Niemand), 0);
        fs::permissions(Verzeichnis, fs::perms::all);
    }
    const std::string Ordner = Verzeichnis.string();
    const int Lesen = AlsGewoehnlicherBenutzer([&Ordner] {
        TIniDaten IniDaten;
        IniDaten.EXEVerzeichnis = Ordner;
        IniDaten.Left = -7;
        IniDateiLesen(IniDaten);
        return IniDaten.Left == 50 && IniDaten.Top == 50 && IniDaten.GUIStyle == Office2010Silver;
    });
    EXPECT_EQ(Lesen, 0) << "the defaults apply";
    const int Schreiben = AlsGewoehnlicherBenutzer([&Ordner] {
        TIniDaten IniDaten;
        IniDaten.EXEVerzeichnis = Ordner;
        std::string Meldung;
        return !IniDateiSchreiben(IniDaten, Meldung) && Meldung == "Unable to write to " + IniDateiPfad(Ordner);
    });
    EXPECT_EQ(Schreiben, 0) << "the write is refused with the file's name";
    fs::permissions(Datei(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(DateiInhalt(Datei()), Alt);
    EXPECT_EQ(Eintraege(Verzeichnis), std::set<std::string>{"QuillonStart.ini"});
}

} // namespace
