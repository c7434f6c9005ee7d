#include "shell/IniDatei.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const IniDateiName = "QuillonStart.ini";
const char* const AbschnittGUI = "GUI";
const char* const SchluesselLeft = "Left";
const char* const SchluesselTop = "Top";
const char* const SchluesselStyle = "Style";

constexpr std::int32_t StandardLeft = 50;
constexpr std::int32_t StandardTop = 50;
constexpr std::int32_t StandardStyle = 2;

// One line of the file: its text and its line end ("\n", "\r\n" or nothing
// for a last line without one), so that the file can be written back byte for
// byte.
struct TZeile {
    std::string Inhalt;
    std::string Ende;
};

bool IstLeerraum(char Zeichen) {
    return Zeichen == ' ' || Zeichen == '\t' || Zeichen == '\r' || Zeichen == '\v' || Zeichen == '\f';
}

std::string Trimmen(const std::string& Text) {
    std::size_t Anfang = 0;
    std::size_t Ende = Text.size();
    while (Anfang < Ende && IstLeerraum(Text[Anfang])) {
        ++Anfang;
    }
    while (Ende > Anfang && IstLeerraum(Text[Ende - 1])) {
        --Ende;
    }
    return Text.substr(Anfang, Ende - Anfang);
}

bool GleichOhneGross(const std::string& A, const std::string& B) {
    if (A.size() != B.size()) {
        return false;
    }
    for (std::size_t i = 0; i < A.size(); ++i) {
        char a = A[i];
        char b = B[i];
        if (a >= 'A' && a <= 'Z') {
            a = static_cast<char>(a - 'A' + 'a');
        }
        if (b >= 'A' && b <= 'Z') {
            b = static_cast<char>(b - 'A' + 'a');
        }
        if (a != b) {
            return false;
        }
    }
    return true;
}

std::vector<TZeile> ZeilenZerlegen(const std::string& Text) {
    std::vector<TZeile> Zeilen;
    std::size_t Position = 0;
    while (Position < Text.size()) {
        const std::size_t Umbruch = Text.find('\n', Position);
        TZeile Zeile;
        if (Umbruch == std::string::npos) {
            Zeile.Inhalt = Text.substr(Position);
            Position = Text.size();
        } else {
            std::size_t InhaltEnde = Umbruch;
            if (InhaltEnde > Position && Text[InhaltEnde - 1] == '\r') {
                --InhaltEnde;
            }
            Zeile.Inhalt = Text.substr(Position, InhaltEnde - Position);
            Zeile.Ende = Text.substr(InhaltEnde, Umbruch + 1 - InhaltEnde);
            Position = Umbruch + 1;
        }
        Zeilen.push_back(std::move(Zeile));
    }
    return Zeilen;
}

// The text of a line as the parser sees it: a byte order mark in front of the
// first line does not belong to it.
std::string ZeilenText(const std::vector<TZeile>& Zeilen, std::size_t Index) {
    const std::string& Inhalt = Zeilen[Index].Inhalt;
    if (Index == 0 && Inhalt.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        return Inhalt.substr(3);
    }
    return Inhalt;
}

bool IstAbschnitt(const std::string& Inhalt, std::string& Name) {
    const std::string Text = Trimmen(Inhalt);
    if (Text.empty() || Text[0] != '[') {
        return false;
    }
    const std::size_t Schluss = Text.find(']');
    if (Schluss == std::string::npos) {
        return false;
    }
    Name = Trimmen(Text.substr(1, Schluss - 1));
    return true;
}

bool IstSchluessel(const std::string& Inhalt, std::string& Schluessel, std::string& Wert) {
    const std::string Text = Trimmen(Inhalt);
    if (Text.empty() || Text[0] == ';' || Text[0] == '[') {
        return false;
    }
    const std::size_t Gleich = Text.find('=');
    if (Gleich == std::string::npos) {
        return false;
    }
    Schluessel = Trimmen(Text.substr(0, Gleich));
    Wert = Trimmen(Text.substr(Gleich + 1));
    return true;
}

// Index of the first line of section [GUI] ("npos" when there is none) and
// the index just past its last line.
std::size_t AbschnittSuchen(const std::vector<TZeile>& Zeilen, std::size_t& Ende) {
    std::string Name;
    std::size_t Anfang = std::string::npos;
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        if (IstAbschnitt(ZeilenText(Zeilen, i), Name) && GleichOhneGross(Name, AbschnittGUI)) {
            Anfang = i;
            break;
        }
    }
    Ende = Zeilen.size();
    if (Anfang == std::string::npos) {
        return Anfang;
    }
    for (std::size_t i = Anfang + 1; i < Zeilen.size(); ++i) {
        if (IstAbschnitt(ZeilenText(Zeilen, i), Name)) {
            Ende = i;
            break;
        }
    }
    return Anfang;
}

// A decimal integer with an optional sign that fits into 32 bits.
bool GanzzahlLesen(const std::string& Text, std::int32_t& Zahl) {
    std::size_t i = 0;
    bool Negativ = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        Negativ = Text[i] == '-';
        ++i;
    }
    if (i == Text.size()) {
        return false;
    }
    std::int64_t Betrag = 0;
    for (; i < Text.size(); ++i) {
        if (Text[i] < '0' || Text[i] > '9') {
            return false;
        }
        Betrag = Betrag * 10 + (Text[i] - '0');
        if (Betrag > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            return false;
        }
    }
    const std::int64_t Ergebnis = Negativ ? -Betrag : Betrag;
    if (Ergebnis > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    Zahl = static_cast<std::int32_t>(Ergebnis);
    return true;
}

enum class TLeseErgebnis { Gelesen, Fehlt, Fehler };

// Reads the whole file. "Fehlt" when there is no file of that name, "Fehler"
// when there is something that cannot be read as a file (a directory, no
// permission).
TLeseErgebnis DateiLesen(const std::string& Pfad, std::string& Inhalt, mode_t& Modus) {
    Inhalt.clear();
    const int Datei = ::open(Pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (Datei < 0) {
        return errno == ENOENT ? TLeseErgebnis::Fehlt : TLeseErgebnis::Fehler;
    }
    struct stat Status {};
    if (::fstat(Datei, &Status) != 0 || !S_ISREG(Status.st_mode)) {
        ::close(Datei);
        return TLeseErgebnis::Fehler;
    }
    Modus = Status.st_mode & 07777;
    char Puffer[4096];
    while (true) {
        const ssize_t Gelesen = ::read(Datei, Puffer, sizeof Puffer);
        if (Gelesen < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(Datei);
            return TLeseErgebnis::Fehler;
        }
        if (Gelesen == 0) {
            break;
        }
        Inhalt.append(Puffer, static_cast<std::size_t>(Gelesen));
    }
    ::close(Datei);
    return TLeseErgebnis::Gelesen;
}

bool AllesSchreiben(int Datei, const std::string& Inhalt) {
    std::size_t Geschrieben = 0;
    while (Geschrieben < Inhalt.size()) {
        const ssize_t Anzahl = ::write(Datei, Inhalt.data() + Geschrieben, Inhalt.size() - Geschrieben);
        if (Anzahl < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        Geschrieben += static_cast<std::size_t>(Anzahl);
    }
    return true;
}

// Writes the content to a new file beside the target and renames it over the
// target, so that the target holds either the old or the new content.
bool AtomarErsetzen(const std::string& Pfad, const std::string& Inhalt, bool ModusUebernehmen, mode_t Modus) {
    static unsigned Zaehler = 0;
    std::string TempPfad;
    int Datei = -1;
    for (int Versuch = 0; Versuch < 100 && Datei < 0; ++Versuch) {
        TempPfad = Pfad + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++Zaehler);
        Datei = ::open(TempPfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Datei < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (Datei < 0) {
        return false;
    }
    bool Erfolg = (!ModusUebernehmen || ::fchmod(Datei, Modus) == 0) && AllesSchreiben(Datei, Inhalt) &&
                  ::fsync(Datei) == 0;
    if (::close(Datei) != 0) {
        Erfolg = false;
    }
    if (Erfolg && std::rename(TempPfad.c_str(), Pfad.c_str()) != 0) {
        Erfolg = false;
    }
    if (!Erfolg) {
        ::unlink(TempPfad.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here no longer endangers the
    // content of the file.
    std::string Verzeichnis = std::filesystem::path(Pfad).parent_path().string();
    if (Verzeichnis.empty()) {
        Verzeichnis.push_back('.');
    }
    const int VerzeichnisDatei = ::open(Verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (VerzeichnisDatei >= 0) {
        ::fsync(VerzeichnisDatei);
        ::close(VerzeichnisDatei);
    }
    return true;
}

std::string ArbeitsVerzeichnis() {
    std::error_code Fehler;
    const std::filesystem::path Pfad = std::filesystem::current_path(Fehler);
    return Fehler ? std::string() : Pfad.string();
}

} // namespace

std::string IniDateiPfad(const std::string& Verzeichnis) {
    return (std::filesystem::path(Verzeichnis) / IniDateiName).string();
}

void IniDateiLesen(TIniDaten& IniDaten) {
    if (IniDaten.EXEVerzeichnis.empty()) {
        IniDaten.EXEVerzeichnis = ArbeitsVerzeichnis();
    }
    std::int32_t Left = StandardLeft;
    std::int32_t Top = StandardTop;
    std::int32_t Style = StandardStyle;

    std::string Inhalt;
    mode_t Modus = 0;
    if (DateiLesen(IniDateiPfad(IniDaten.EXEVerzeichnis), Inhalt, Modus) == TLeseErgebnis::Gelesen) {
        const std::vector<TZeile> Zeilen = ZeilenZerlegen(Inhalt);
        std::size_t Ende = 0;
        const std::size_t Anfang = AbschnittSuchen(Zeilen, Ende);
        if (Anfang != std::string::npos) {
            bool LeftGefunden = false;
            bool TopGefunden = false;
            bool StyleGefunden = false;
            std::string Schluessel;
            std::string Wert;
            for (std::size_t i = Anfang + 1; i < Ende; ++i) {
                if (!IstSchluessel(ZeilenText(Zeilen, i), Schluessel, Wert)) {
                    continue;
                }
                // The first line of a key counts; a value that is not an
                // integer leaves the default.
                if (!LeftGefunden && GleichOhneGross(Schluessel, SchluesselLeft)) {
                    LeftGefunden = true;
                    GanzzahlLesen(Wert, Left);
                } else if (!TopGefunden && GleichOhneGross(Schluessel, SchluesselTop)) {
                    TopGefunden = true;
                    GanzzahlLesen(Wert, Top);
                } else if (!StyleGefunden && GleichOhneGross(Schluessel, SchluesselStyle)) {
                    StyleGefunden = true;
                    GanzzahlLesen(Wert, Style);
                }
            }
        }
    }

    IniDaten.Left = Left;
    IniDaten.Top = Top;
    IniDaten.GUIStyle = static_cast<TGUIStyle>(static_cast<std::uint32_t>(Style) & 0xFFu);
    IniDaten.SprachID = 1;
}

bool IniDateiSchreiben(TIniDaten IniDaten, std::string& Fehlermeldung) {
    if (IniDaten.EXEVerzeichnis.empty()) {
        IniDaten.EXEVerzeichnis = ArbeitsVerzeichnis();
    }
    const std::string Pfad = IniDateiPfad(IniDaten.EXEVerzeichnis);

    std::string Alt;
    mode_t Modus = 0;
    const TLeseErgebnis Gelesen = DateiLesen(Pfad, Alt, Modus);
    if (Gelesen == TLeseErgebnis::Fehler) {
        Fehlermeldung = "Unable to write to " + Pfad;
        return false;
    }

    std::vector<TZeile> Zeilen = ZeilenZerlegen(Alt);
    struct TEintrag {
        const char* Schluessel;
        std::string Wert;
        bool Geschrieben;
    };
    TEintrag Eintraege[] = {
        {SchluesselLeft, std::to_string(IniDaten.Left), false},
        {SchluesselTop, std::to_string(IniDaten.Top), false},
        {SchluesselStyle, std::to_string(GUIStyleNummer(IniDaten.GUIStyle)), false},
    };

    std::size_t Ende = 0;
    const std::size_t Anfang = AbschnittSuchen(Zeilen, Ende);

    // New lines end like the lines already there.
    std::string Zeilenende = "\n";
    if (Anfang != std::string::npos && !Zeilen[Anfang].Ende.empty()) {
        Zeilenende = Zeilen[Anfang].Ende;
    } else {
        for (const TZeile& Zeile : Zeilen) {
            if (!Zeile.Ende.empty()) {
                Zeilenende = Zeile.Ende;
                break;
            }
        }
    }

    std::size_t Einfuegen = 0;
    if (Anfang == std::string::npos) {
        if (!Zeilen.empty() && Zeilen.back().Ende.empty()) {
            Zeilen.back().Ende = Zeilenende;
        }
        Zeilen.push_back({std::string("[") + AbschnittGUI + "]", Zeilenende});
        Einfuegen = Zeilen.size();
    } else {
        Einfuegen = Anfang + 1;
        std::string Schluessel;
        std::string Wert;
        for (std::size_t i = Anfang + 1; i < Ende; ++i) {
            if (!IstSchluessel(ZeilenText(Zeilen, i), Schluessel, Wert)) {
                continue;
            }
            Einfuegen = i + 1;
            for (TEintrag& Eintrag : Eintraege) {
                if (!Eintrag.Geschrieben && GleichOhneGross(Schluessel, Eintrag.Schluessel)) {
                    Zeilen[i].Inhalt = std::string(Eintrag.Schluessel) + "=" + Eintrag.Wert;
                    Eintrag.Geschrieben = true;
                    break;
                }
            }
        }
        if (Zeilen[Einfuegen - 1].Ende.empty()) {
            Zeilen[Einfuegen - 1].Ende = Zeilenende;
        }
    }
    std::vector<TZeile> Neu;
    for (const TEintrag& Eintrag : Eintraege) {
        if (!Eintrag.Geschrieben) {
            Neu.push_back({std::string(Eintrag.Schluessel) + "=" + Eintrag.Wert, Zeilenende});
        }
    }
    Zeilen.insert(Zeilen.begin() + static_cast<std::ptrdiff_t>(Einfuegen), Neu.begin(), Neu.end());

    std::string Inhalt;
    Inhalt.reserve(Alt.size() + 64);
    for (const TZeile& Zeile : Zeilen) {
        Inhalt += Zeile.Inhalt;
        Inhalt += Zeile.Ende;
    }

    if (!AtomarErsetzen(Pfad, Inhalt, Gelesen == TLeseErgebnis::Gelesen, Modus)) {
        Fehlermeldung = "Unable to write to " + Pfad;
        return false;
    }
    Fehlermeldung.clear();
    return true;
}
