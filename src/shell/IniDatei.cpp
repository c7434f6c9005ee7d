#include "shell/IniDatei.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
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

// A value in matching single or double quotes stands for the text between
// them, as the profile reader on Windows takes it; a lone or mismatched quote
// stays part of the value.
std::string OhneAnfuehrungszeichen(const std::string& Wert) {
    if (Wert.size() >= 2 && (Wert.front() == '"' || Wert.front() == '\'') && Wert.back() == Wert.front()) {
        return Wert.substr(1, Wert.size() - 2);
    }
    return Wert;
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

// ---------------------------------------------------------------------------
// Encodings

// A file saved by a Windows editor may be UTF-16 with a byte order mark. Its
// text goes through the parser as one UTF-8 form per 16-bit unit (surrogates
// each on their own, paired or not). Only ASCII means anything to the parser,
// and the mapping goes back unit for unit, so every line the writer does not
// touch comes back exactly as it was.
enum class TKodierung { Bytes, Utf16LE, Utf16BE };

struct TText {
    TKodierung Kodierung = TKodierung::Bytes;
    std::string Text;
    std::string Rest; // an odd last byte of a UTF-16 file, kept as it was
};

TText Entschluesseln(const std::string& Roh) {
    TText Ergebnis;
    if (Roh.compare(0, 2, "\xFF\xFE") == 0) {
        Ergebnis.Kodierung = TKodierung::Utf16LE;
    } else if (Roh.compare(0, 2, "\xFE\xFF") == 0) {
        Ergebnis.Kodierung = TKodierung::Utf16BE;
    } else {
        Ergebnis.Text = Roh;
        return Ergebnis;
    }
    const bool BigEndian = Ergebnis.Kodierung == TKodierung::Utf16BE;
    std::size_t i = 2;
    for (; i + 1 < Roh.size(); i += 2) {
        const unsigned char Erstes = static_cast<unsigned char>(Roh[i]);
        const unsigned char Zweites = static_cast<unsigned char>(Roh[i + 1]);
        const unsigned Einheit = BigEndian ? (Erstes << 8u | Zweites) : (Zweites << 8u | Erstes);
        if (Einheit < 0x80u) {
            Ergebnis.Text.push_back(static_cast<char>(Einheit));
        } else if (Einheit < 0x800u) {
            Ergebnis.Text.push_back(static_cast<char>(0xC0u | Einheit >> 6u));
            Ergebnis.Text.push_back(static_cast<char>(0x80u | (Einheit & 0x3Fu)));
        } else {
            Ergebnis.Text.push_back(static_cast<char>(0xE0u | Einheit >> 12u));
            Ergebnis.Text.push_back(static_cast<char>(0x80u | (Einheit >> 6u & 0x3Fu)));
            Ergebnis.Text.push_back(static_cast<char>(0x80u | (Einheit & 0x3Fu)));
        }
    }
    Ergebnis.Rest = Roh.substr(i);
    return Ergebnis;
}

std::string Verschluesseln(const TText& Text) {
    if (Text.Kodierung == TKodierung::Bytes) {
        return Text.Text;
    }
    const bool BigEndian = Text.Kodierung == TKodierung::Utf16BE;
    std::string Roh = BigEndian ? "\xFE\xFF" : "\xFF\xFE";
    Roh.reserve(2 + 2 * Text.Text.size() + Text.Rest.size());
    const std::string& T = Text.Text;
    for (std::size_t i = 0; i < T.size();) {
        const unsigned Byte = static_cast<unsigned char>(T[i]);
        // Only whole forms of one unit are in the text; anything else would be
        // a byte of the parser's own, written as one unit.
        std::size_t Laenge = 1;
        unsigned Einheit = Byte;
        if (Byte >= 0xE0u && i + 2 < T.size()) {
            Laenge = 3;
            Einheit = (Byte & 0x0Fu) << 12u | (static_cast<unsigned char>(T[i + 1]) & 0x3Fu) << 6u |
                      (static_cast<unsigned char>(T[i + 2]) & 0x3Fu);
        } else if (Byte >= 0xC0u && i + 1 < T.size()) {
            Laenge = 2;
            Einheit = (Byte & 0x1Fu) << 6u | (static_cast<unsigned char>(T[i + 1]) & 0x3Fu);
        }
        const char Hoch = static_cast<char>(Einheit >> 8u);
        const char Tief = static_cast<char>(Einheit & 0xFFu);
        Roh.push_back(BigEndian ? Hoch : Tief);
        Roh.push_back(BigEndian ? Tief : Hoch);
        i += Laenge;
    }
    return Roh + Text.Rest;
}

// ---------------------------------------------------------------------------
// The content

struct TWerte {
    std::int32_t Left = StandardLeft;
    std::int32_t Top = StandardTop;
    std::int32_t Style = StandardStyle;
};

TWerte WerteLesen(const std::string& Text) {
    TWerte Werte;
    const std::vector<TZeile> Zeilen = ZeilenZerlegen(Text);
    std::size_t Ende = 0;
    const std::size_t Anfang = AbschnittSuchen(Zeilen, Ende);
    if (Anfang == std::string::npos) {
        return Werte;
    }
    bool LeftGefunden = false;
    bool TopGefunden = false;
    bool StyleGefunden = false;
    std::string Schluessel;
    std::string Wert;
    for (std::size_t i = Anfang + 1; i < Ende; ++i) {
        if (!IstSchluessel(ZeilenText(Zeilen, i), Schluessel, Wert)) {
            continue;
        }
        // The first line of a key counts; a value that is not an integer
        // leaves the default.
        Wert = OhneAnfuehrungszeichen(Wert);
        if (!LeftGefunden && GleichOhneGross(Schluessel, SchluesselLeft)) {
            LeftGefunden = true;
            GanzzahlLesen(Wert, Werte.Left);
        } else if (!TopGefunden && GleichOhneGross(Schluessel, SchluesselTop)) {
            TopGefunden = true;
            GanzzahlLesen(Wert, Werte.Top);
        } else if (!StyleGefunden && GleichOhneGross(Schluessel, SchluesselStyle)) {
            StyleGefunden = true;
            GanzzahlLesen(Wert, Werte.Style);
        }
    }
    return Werte;
}

// The text with the three keys of section [GUI] set; every other line stays
// as it was.
std::string WerteEintragen(const std::string& Alt, const TIniDaten& IniDaten) {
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
    return Inhalt;
}

// ---------------------------------------------------------------------------
// The file

enum class TLeseErgebnis { Gelesen, Fehlt, Fehler };

// Reads the whole file. "Fehlt" when there is no file of that name, "Fehler"
// when there is something that cannot be read as a file (a directory, no
// permission).
TLeseErgebnis DateiLesen(const std::string& Pfad, std::string& Inhalt, struct stat& Status) {
    Inhalt.clear();
    const int Datei = ::open(Pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Datei < 0) {
        return errno == ENOENT ? TLeseErgebnis::Fehlt : TLeseErgebnis::Fehler;
    }
    if (::fstat(Datei, &Status) != 0 || !S_ISREG(Status.st_mode)) {
        ::close(Datei);
        return TLeseErgebnis::Fehler;
    }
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

// The file a settings path finally names: a symbolic link is followed to its
// target (which need not exist yet), so that writing updates the target
// instead of replacing the link with a plain file.
bool ZielAufloesen(const std::string& Pfad, std::string& Ziel) {
    std::filesystem::path Aktuell = Pfad;
    // The kernel's own limit of links followed in one path.
    for (int Schritt = 0; Schritt < 40; ++Schritt) {
        struct stat Status {};
        if (::lstat(Aktuell.c_str(), &Status) != 0 || !S_ISLNK(Status.st_mode)) {
            Ziel = Aktuell.string();
            return true;
        }
        char Puffer[PATH_MAX];
        const ssize_t Laenge = ::readlink(Aktuell.c_str(), Puffer, sizeof Puffer);
        if (Laenge <= 0 || static_cast<std::size_t>(Laenge) >= sizeof Puffer) {
            return false;
        }
        const std::filesystem::path Verweis(std::string(Puffer, static_cast<std::size_t>(Laenge)));
        Aktuell = Verweis.is_absolute() ? Verweis : Aktuell.parent_path() / Verweis;
    }
    return false;
}

// A settings file that nobody may write was made read-only on purpose and is
// left alone, also by root, who could write it anyway; and a file this user
// may not write is not replaced behind its owner's back through the folder.
bool Beschreibbar(const std::string& Ziel, const struct stat& Status) {
    if ((Status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return false;
    }
    return ::faccessat(AT_FDCWD, Ziel.c_str(), W_OK, AT_EACCESS) == 0;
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

bool Ueberschreiben(int Datei, const std::string& Inhalt) {
    return ::lseek(Datei, 0, SEEK_SET) == 0 && AllesSchreiben(Datei, Inhalt) &&
           ::ftruncate(Datei, static_cast<off_t>(Inhalt.size())) == 0 && ::fsync(Datei) == 0;
}

// Rewrites the existing file itself, where replacing it would not do: its
// folder is read-only, it is a mount point of its own, or it has further names
// (hard links) that must all see the new values. Not atomic; a failed write
// puts the old content back as far as it can.
bool AnOrtUeberschreiben(const std::string& Ziel, const std::string& Inhalt, const std::string& Alt) {
    const int Datei = ::open(Ziel.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (Datei < 0) {
        return false;
    }
    struct stat Status {};
    bool Erfolg = ::fstat(Datei, &Status) == 0 && S_ISREG(Status.st_mode);
    if (Erfolg && !Ueberschreiben(Datei, Inhalt)) {
        Ueberschreiben(Datei, Alt);
        Erfolg = false;
    }
    if (::close(Datei) != 0) {
        Erfolg = false;
    }
    return Erfolg;
}

bool IstZugriffsfehler(int Fehler) {
    // EBUSY: a file mounted onto its name cannot be renamed over.
    return Fehler == EACCES || Fehler == EPERM || Fehler == EBUSY;
}

// Temporary files named "<name>.tmp<pid>-<count>" come from writes without
// the folder's lock (and from earlier versions); those left behind by a killed
// write are removed under the lock.
void AlteTemporaereEntfernen(const std::string& Ordner, const std::string& Name) {
    DIR* Verzeichnis = ::opendir(Ordner.c_str());
    if (Verzeichnis == nullptr) {
        return;
    }
    const std::string Praefix = Name + ".tmp";
    while (const dirent* Eintrag = ::readdir(Verzeichnis)) {
        const std::string Datei = Eintrag->d_name;
        if (Datei.compare(0, Praefix.size(), Praefix) != 0) {
            continue;
        }
        const std::string Rest = Datei.substr(Praefix.size());
        const std::size_t Strich = Rest.find('-');
        const auto NurZiffern = [](const std::string& Text) {
            return !Text.empty() && Text.find_first_not_of("0123456789") == std::string::npos;
        };
        if (Strich != std::string::npos && NurZiffern(Rest.substr(0, Strich)) &&
            NurZiffern(Rest.substr(Strich + 1))) {
            ::unlinkat(::dirfd(Verzeichnis), Datei.c_str(), 0);
        }
    }
    ::closedir(Verzeichnis);
}

// Writers of the program hold the folder's lock for a few milliseconds; a lock
// held much longer belongs to someone else and is not waited for.
bool OrdnerSperren(int OrdnerDatei) {
    for (int Versuch = 0; Versuch < 50; ++Versuch) {
        if (::flock(OrdnerDatei, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        const timespec Pause{0, 10'000'000};
        ::nanosleep(&Pause, nullptr);
    }
    return false;
}

enum class TErsetzen { Ersetzt, KeinZugriff, Fehler };

// Writes the content to a temporary file beside the target and renames it
// over the target, so that the target holds either the old or the new
// content. Writers of the program take turns on the folder's lock, and under
// it the temporary file has one fixed name per target: whatever temporary
// file a writer finds then was left by a killed write and is removed, so at
// most one ever lies around. Where the folder cannot be locked (some network
// file systems, or a lock held by another program), a fixed name could let
// one writer rename another's half-written file; the writer then takes a name
// of its own process, which a later write under the lock removes if a kill
// left it behind. "KeinZugriff" tells that the target could not be replaced
// for lack of permission, not for lack of space or a broken disk.
TErsetzen AtomarErsetzen(const std::string& Ziel, const std::string& Inhalt, const struct stat* Alt) {
    const std::filesystem::path ZielPfad(Ziel);
    std::string Ordner = ZielPfad.parent_path().string();
    if (Ordner.empty()) {
        Ordner = ".";
    }
    const int OrdnerDatei = ::open(Ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool Gesperrt = OrdnerDatei >= 0 && OrdnerSperren(OrdnerDatei);
    const auto Ende = [OrdnerDatei](TErsetzen Ergebnis) {
        if (OrdnerDatei >= 0) {
            ::close(OrdnerDatei);
        }
        return Ergebnis;
    };
    const auto Grund = [](int Fehler) {
        return IstZugriffsfehler(Fehler) ? TErsetzen::KeinZugriff : TErsetzen::Fehler;
    };

    std::string TempPfad = Ziel + ".tmp";
    if (Gesperrt) {
        AlteTemporaereEntfernen(Ordner, ZielPfad.filename().string());
    } else {
        TempPfad += std::to_string(::getpid()) + "-1";
    }
    if (::unlink(TempPfad.c_str()) != 0 && errno != ENOENT) {
        return Ende(Grund(errno));
    }
    const int Datei = ::open(TempPfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Datei < 0) {
        return Ende(Grund(errno));
    }
    TErsetzen Ergebnis = TErsetzen::Ersetzt;
    struct stat Neu {};
    if (Alt != nullptr) {
        // The file keeps its owner, group and mode. Where this user may not
        // give them to a new file, only rewriting the file itself keeps them.
        if (::fstat(Datei, &Neu) != 0) {
            Ergebnis = TErsetzen::Fehler;
        } else if ((Neu.st_uid != Alt->st_uid || Neu.st_gid != Alt->st_gid) &&
                   ::fchown(Datei, Alt->st_uid, Alt->st_gid) != 0) {
            Ergebnis = TErsetzen::KeinZugriff;
        } else if (::fchmod(Datei, Alt->st_mode & 07777) != 0) {
            Ergebnis = TErsetzen::Fehler;
        }
    }
    if (Ergebnis == TErsetzen::Ersetzt && !(AllesSchreiben(Datei, Inhalt) && ::fsync(Datei) == 0)) {
        Ergebnis = TErsetzen::Fehler;
    }
    if (::close(Datei) != 0 && Ergebnis == TErsetzen::Ersetzt) {
        Ergebnis = TErsetzen::Fehler;
    }
    if (Ergebnis == TErsetzen::Ersetzt && std::rename(TempPfad.c_str(), Ziel.c_str()) != 0) {
        Ergebnis = Grund(errno);
    }
    if (Ergebnis != TErsetzen::Ersetzt) {
        ::unlink(TempPfad.c_str());
        return Ende(Ergebnis);
    }
    // Make the rename itself durable; a failure here no longer endangers the
    // content of the file.
    if (OrdnerDatei >= 0) {
        ::fsync(OrdnerDatei);
    }
    return Ende(TErsetzen::Ersetzt);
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
    TWerte Werte;
    // Without a directory (the working directory was deleted) there is no
    // file to read: a relative name would depend on whatever directory the
    // process is in by then.
    std::string Roh;
    struct stat Status {};
    if (!IniDaten.EXEVerzeichnis.empty() &&
        DateiLesen(IniDateiPfad(IniDaten.EXEVerzeichnis), Roh, Status) == TLeseErgebnis::Gelesen) {
        Werte = WerteLesen(Entschluesseln(Roh).Text);
    }
    IniDaten.Left = Werte.Left;
    IniDaten.Top = Werte.Top;
    IniDaten.GUIStyle = static_cast<TGUIStyle>(static_cast<std::uint32_t>(Werte.Style) & 0xFFu);
    IniDaten.SprachID = 1;
}

bool IniDateiSchreiben(TIniDaten IniDaten, std::string& Fehlermeldung) {
    if (IniDaten.EXEVerzeichnis.empty()) {
        IniDaten.EXEVerzeichnis = ArbeitsVerzeichnis();
    }
    const std::string Pfad = IniDateiPfad(IniDaten.EXEVerzeichnis);
    Fehlermeldung = "Unable to write to " + Pfad;

    std::string Ziel;
    if (IniDaten.EXEVerzeichnis.empty() || !ZielAufloesen(Pfad, Ziel)) {
        return false;
    }
    std::string Alt;
    struct stat Status {};
    const TLeseErgebnis Gelesen = DateiLesen(Ziel, Alt, Status);
    if (Gelesen == TLeseErgebnis::Fehler ||
        (Gelesen == TLeseErgebnis::Gelesen && !Beschreibbar(Ziel, Status))) {
        return false;
    }

    TText Text = Entschluesseln(Alt);
    Text.Text = WerteEintragen(Text.Text, IniDaten);
    const std::string Inhalt = Verschluesseln(Text);

    bool Erfolg = false;
    if (Gelesen == TLeseErgebnis::Gelesen && Status.st_nlink > 1) {
        Erfolg = AnOrtUeberschreiben(Ziel, Inhalt, Alt);
    } else {
        const TErsetzen Ergebnis =
            AtomarErsetzen(Ziel, Inhalt, Gelesen == TLeseErgebnis::Gelesen ? &Status : nullptr);
        Erfolg = Ergebnis == TErsetzen::Ersetzt ||
                 (Ergebnis == TErsetzen::KeinZugriff && Gelesen == TLeseErgebnis::Gelesen &&
                  AnOrtUeberschreiben(Ziel, Inhalt, Alt));
    }
    if (!Erfolg) {
        return false;
    }
    Fehlermeldung.clear();
    return true;
}
