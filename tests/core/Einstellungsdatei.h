// What the tests of the settings file share: reading and writing whole files,
// listing a folder, running a step as an ordinary user, and the fixture that
// gives every test a fresh folder of its own.
#pragma once

#include "shell/GUIStyle.h"
#include "shell/IniDatei.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Einstellungsdatei {

namespace fs = std::filesystem;

inline std::string DateiInhalt(const fs::path& Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>());
}

inline void DateiAnlegen(const fs::path& Pfad, const std::string& Inhalt) {
    std::ofstream Datei(Pfad, std::ios::binary | std::ios::trunc);
    Datei << Inhalt;
}

inline std::set<std::string> Eintraege(const fs::path& Verzeichnis) {
    std::set<std::string> Namen;
    for (const fs::directory_entry& Eintrag : fs::directory_iterator(Verzeichnis)) {
        Namen.insert(Eintrag.path().filename().string());
    }
    return Namen;
}

inline bool IstRoot() {
    return ::geteuid() == 0;
}

// The user "nobody" on Debian.
constexpr uid_t Niemand = 65534;

// Runs Schritt with the rights of an ordinary user and returns 0 when it
// returned true, 1 when false. Root, whom no permission bit stops, runs it in a
// child process that has given up its rights for those of "nobody"; anyone
// else runs it in place.
inline int AlsGewoehnlicherBenutzer(const std::function<bool()>& Schritt) {
    if (!IstRoot()) {
        return Schritt() ? 0 : 1;
    }
    const pid_t Kind = ::fork();
    if (Kind < 0) {
        return -1;
    }
    if (Kind == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Niemand) != 0 || ::setuid(Niemand) != 0) {
            ::_exit(3);
        }
        ::_exit(Schritt() ? 0 : 1);
    }
    int Status = 0;
    if (::waitpid(Kind, &Status, 0) != Kind || !WIFEXITED(Status)) {
        return -1;
    }
    return WEXITSTATUS(Status);
}

// Every test works in a fresh directory of its own.
class TOrdnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string Vorlage = (fs::temp_directory_path() / "quillon_ini_XXXXXX").string();
        ASSERT_NE(::mkdtemp(Vorlage.data()), nullptr);
        Verzeichnis = Vorlage;
    }
    void TearDown() override {
        // Some tests make the directory read-only, which would keep an
        // ordinary user from removing what is in it.
        std::error_code Fehler;
        fs::permissions(Verzeichnis, fs::perms::owner_all, Fehler);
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

} // namespace Einstellungsdatei
