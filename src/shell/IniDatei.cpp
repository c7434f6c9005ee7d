// Reading and writing the settings file (IniDatei.h): lines found in place
// and never copied, the file's own encoding and foreign lines kept, and a
// write through a temporary file and an atomic rename, under a lock on the
// folder.
#include "shell/IniDatei.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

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

// One line of the text, as byte offsets: the line runs from Anfang to
// InhaltEnde, followed by its line end ("\n", "\r\n", or nothing for a last
// line without one) up to Ende. Lines are found one after the other and never
// copied, so that a settings file of any size (50 MB of empty lines) costs
// little more memory than its own bytes, and writing it back keeps every
// byte of the lines it does not touch.
struct TZeile {
    std::size_t Anfang = 0;
    std::size_t InhaltEnde = 0;
    std::size_t Ende = 0;
};

// The line that starts at Position; false at the end of the text.
bool NaechsteZeile(std::string_view Text, std::size_t Position, TZeile& Zeile) {
    if (Position >= Text.size()) {
        return false;
    }
    Zeile.Anfang = Position;
    const std::size_t Umbruch = Text.find('\n', Position);
    if (Umbruch == std::string_view::npos) {
        Zeile.InhaltEnde = Zeile.Ende = Text.size();
        return true;
    }
    Zeile.InhaltEnde = Umbruch > Position && Text[Umbruch - 1] == '\r' ? Umbruch - 1 : Umbruch;
    Zeile.Ende = Umbruch + 1;
    return true;
}

// The text of a line as the parser sees it: a byte order mark in front of the
// first line does not belong to it.
std::string_view ZeilenText(std::string_view Text, const TZeile& Zeile) {
    std::string_view Inhalt = Text.substr(Zeile.Anfang, Zeile.InhaltEnde - Zeile.Anfang);
    if (Zeile.Anfang == 0 && Inhalt.substr(0, 3) == "\xEF\xBB\xBF") {
        Inhalt.remove_prefix(3);
    }
    return Inhalt;
}

bool IstLeerraum(char Zeichen) {
    return Zeichen == ' ' || Zeichen == '\t' || Zeichen == '\r' || Zeichen == '\v' || Zeichen == '\f';
}

std::string_view Trimmen(std::string_view Text) {
    while (!Text.empty() && IstLeerraum(Text.front())) {
        Text.remove_prefix(1);
    }
    while (!Text.empty() && IstLeerraum(Text.back())) {
        Text.remove_suffix(1);
    }
    return Text;
}

bool GleichOhneGross(std::string_view A, std::string_view B) {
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

bool IstAbschnitt(std::string_view Inhalt, std::string_view& Name) {
    const std::string_view Text = Trimmen(Inhalt);
    if (Text.empty() || Text[0] != '[') {
        return false;
    }
    const std::size_t Schluss = Text.find(']');
    if (Schluss == std::string_view::npos) {
        return false;
    }
    Name = Trimmen(Text.substr(1, Schluss - 1));
    return true;
}

bool IstSchluessel(std::string_view Inhalt, std::string_view& Schluessel, std::string_view& Wert) {
    const std::string_view Text = Trimmen(Inhalt);
    if (Text.empty() || Text[0] == ';' || Text[0] == '[') {
        return false;
    }
    const std::size_t Gleich = Text.find('=');
    if (Gleich == std::string_view::npos) {
        return false;
    }
    Schluessel = Trimmen(Text.substr(0, Gleich));
    Wert = Trimmen(Text.substr(Gleich + 1));
    return true;
}

// A value in matching single or double quotes stands for the text between
// them, as the profile reader on Windows takes it; a lone or mismatched quote
// stays part of the value.
std::string_view OhneAnfuehrungszeichen(std::string_view Wert) {
    if (Wert.size() >= 2 && (Wert.front() == '"' || Wert.front() == '\'') && Wert.back() == Wert.front()) {
        return Wert.substr(1, Wert.size() - 2);
    }
    return Wert;
}

// Where section [GUI] lies: its first line (the section name) and the offset
// just past its last line (the next section's name or the end of the text).
struct TAbschnitt {
    bool Gefunden = false;
    TZeile Kopf;
    std::size_t Ende = 0;
};

TAbschnitt AbschnittSuchen(std::string_view Text) {
    TAbschnitt Abschnitt;
    Abschnitt.Ende = Text.size();
    std::string_view Name;
    TZeile Zeile;
    for (std::size_t Position = 0; NaechsteZeile(Text, Position, Zeile); Position = Zeile.Ende) {
        if (!IstAbschnitt(ZeilenText(Text, Zeile), Name)) {
            continue;
        }
        if (Abschnitt.Gefunden) {
            Abschnitt.Ende = Zeile.Anfang;
            break;
        }
        if (GleichOhneGross(Name, AbschnittGUI)) {
            Abschnitt.Gefunden = true;
            Abschnitt.Kopf = Zeile;
        }
    }
    return Abschnitt;
}

// A decimal integer with an optional sign that fits into 32 bits.
bool GanzzahlLesen(std::string_view Text, std::int32_t& Zahl) {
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

TWerte WerteLesen(std::string_view Text) {
    TWerte Werte;
    const TAbschnitt Abschnitt = AbschnittSuchen(Text);
    if (!Abschnitt.Gefunden) {
        return Werte;
    }
    bool LeftGefunden = false;
    bool TopGefunden = false;
    bool StyleGefunden = false;
    std::string_view Schluessel;
    std::string_view Wert;
    TZeile Zeile;
    for (std::size_t Position = Abschnitt.Kopf.Ende;
         Position < Abschnitt.Ende && NaechsteZeile(Text, Position, Zeile); Position = Zeile.Ende) {
        if (!IstSchluessel(ZeilenText(Text, Zeile), Schluessel, Wert)) {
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

// The line end of the first line that has one; "\n" when none has.
std::string_view ErstesZeilenende(std::string_view Text) {
    const std::size_t Umbruch = Text.find('\n');
    if (Umbruch == std::string_view::npos) {
        return "\n";
    }
    return Umbruch > 0 && Text[Umbruch - 1] == '\r' ? "\r\n" : "\n";
}

// The text with the three keys of section [GUI] set; every other line stays
// as it was (but for a last line of blanks, below). The first line of each key in the section gets the new value;
// keys the section lacks follow its last key line (or its name); a missing
// section is appended. New lines end like the section's name, else like the
// first line of the text that has a line end.
std::string WerteEintragen(std::string_view Alt, const TIniDaten& IniDaten) {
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
    // A last line of nothing but blanks and without line end is what a
    // rewrite in place leaves when it is cut off before its end (see
    // Aufgefuellt): it goes.
    const std::size_t LetzterUmbruch = Alt.rfind('\n');
    if (LetzterUmbruch != std::string_view::npos && LetzterUmbruch + 1 < Alt.size() &&
        Alt.find_first_not_of(' ', LetzterUmbruch + 1) == std::string_view::npos) {
        Alt = Alt.substr(0, LetzterUmbruch + 1);
    }
    const TAbschnitt Abschnitt = AbschnittSuchen(Alt);

    std::string Inhalt;
    Inhalt.reserve(Alt.size() + 64);
    if (!Abschnitt.Gefunden) {
        const std::string_view Zeilenende = ErstesZeilenende(Alt);
        Inhalt.append(Alt);
        if (!Alt.empty() && Alt.back() != '\n') {
            Inhalt.append(Zeilenende);
        }
        Inhalt.append("[").append(AbschnittGUI).append("]").append(Zeilenende);
        for (const TEintrag& Eintrag : Eintraege) {
            Inhalt.append(Eintrag.Schluessel).append("=").append(Eintrag.Wert).append(Zeilenende);
        }
        return Inhalt;
    }

    const TZeile& Kopf = Abschnitt.Kopf;
    const std::string_view Zeilenende =
        Kopf.Ende > Kopf.InhaltEnde ? Alt.substr(Kopf.InhaltEnde, Kopf.Ende - Kopf.InhaltEnde) : ErstesZeilenende(Alt);

    // Copies the old text up to each key line, puts the new key line in its
    // place, and remembers the last key line of the section.
    std::size_t Kopiert = 0;
    TZeile Einfuegen = Kopf;
    std::string_view Schluessel;
    std::string_view Wert;
    TZeile Zeile;
    for (std::size_t Position = Kopf.Ende; Position < Abschnitt.Ende && NaechsteZeile(Alt, Position, Zeile);
         Position = Zeile.Ende) {
        if (!IstSchluessel(ZeilenText(Alt, Zeile), Schluessel, Wert)) {
            continue;
        }
        Einfuegen = Zeile;
        for (TEintrag& Eintrag : Eintraege) {
            if (!Eintrag.Geschrieben && GleichOhneGross(Schluessel, Eintrag.Schluessel)) {
                Inhalt.append(Alt.substr(Kopiert, Zeile.Anfang - Kopiert));
                Inhalt.append(Eintrag.Schluessel).append("=").append(Eintrag.Wert);
                Kopiert = Zeile.InhaltEnde;
                Eintrag.Geschrieben = true;
                break;
            }
        }
    }
    Inhalt.append(Alt.substr(Kopiert, Einfuegen.Ende - Kopiert));
    // A last line without a line end gets one, new lines follow or not.
    if (Einfuegen.Ende == Einfuegen.InhaltEnde) {
        Inhalt.append(Zeilenende);
    }
    for (const TEintrag& Eintrag : Eintraege) {
        if (!Eintrag.Geschrieben) {
            Inhalt.append(Eintrag.Schluessel).append("=").append(Eintrag.Wert).append(Zeilenende);
        }
    }
    Inhalt.append(Alt.substr(Einfuegen.Ende));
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

// A new content shorter than the old one, followed by blanks on a line of
// their own up to the old length (in the file's encoding; a UTF-16 file with
// an odd last byte gets none).
std::string Aufgefuellt(const std::string& Inhalt, std::size_t AlteLaenge) {
    if (Inhalt.size() >= AlteLaenge) {
        return Inhalt;
    }
    const bool LE = Inhalt.compare(0, 2, "\xFF\xFE") == 0;
    const bool BE = Inhalt.compare(0, 2, "\xFE\xFF") == 0;
    std::string Umbruch = "\n";
    std::string Leer = " ";
    if (LE || BE) {
        if (Inhalt.size() % 2 != 0 || AlteLaenge % 2 != 0) {
            return Inhalt;
        }
        Umbruch = LE ? std::string("\n\0", 2) : std::string("\0\n", 2);
        Leer = LE ? std::string(" \0", 2) : std::string("\0 ", 2);
    }
    std::string Ergebnis = Inhalt;
    if (Ergebnis.size() < Umbruch.size() || Ergebnis.compare(Ergebnis.size() - Umbruch.size(), Umbruch.size(), Umbruch) != 0) {
        Ergebnis += Umbruch;
    }
    while (Ergebnis.size() < AlteLaenge) {
        Ergebnis += Leer;
    }
    return Ergebnis;
}

// Rewrites the file from its start with Inhalt. A content shorter than the
// file is written first with blanks up to the file's length (Aufgefuellt)
// and cut to its own length only then: a process killed in between leaves
// the new content and a line of blanks, never the tail of the old content
// behind the new one. A write within one page (4096 bytes), which the kernel
// copies in one piece, so leaves the old content, the new one, or the new
// one with that line of blanks; a larger file can still be torn at a page
// boundary (rewriting in place is only the fallback where the file cannot be
// replaced).
bool Ueberschreiben(int Datei, const std::string& Inhalt, std::size_t AlteLaenge) {
    return ::lseek(Datei, 0, SEEK_SET) == 0 && AllesSchreiben(Datei, Aufgefuellt(Inhalt, AlteLaenge)) &&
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
    if (Erfolg && !Ueberschreiben(Datei, Inhalt, Alt.size())) {
        Ueberschreiben(Datei, Alt, 0);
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
    // Without a directory (the working directory was deleted) there is no
    // file to read: a relative name would depend on whatever directory the
    // process is in by then.
    std::string Roh;
    struct stat Status {};
    if (IniDaten.EXEVerzeichnis.empty() ||
        DateiLesen(IniDateiPfad(IniDaten.EXEVerzeichnis), Roh, Status) != TLeseErgebnis::Gelesen) {
        Roh.clear();
    }
    IniInhaltLesen(Roh, IniDaten);
}

void IniInhaltLesen(const std::string& Inhalt, TIniDaten& IniDaten) {
    const TWerte Werte = WerteLesen(Entschluesseln(Inhalt).Text);
    IniDaten.Left = Werte.Left;
    IniDaten.Top = Werte.Top;
    IniDaten.GUIStyle = static_cast<TGUIStyle>(static_cast<std::uint32_t>(Werte.Style) & 0xFFu);
    IniDaten.SprachID = 1;
}

std::string IniInhaltSchreiben(const std::string& Inhalt, const TIniDaten& IniDaten) {
    TText Text = Entschluesseln(Inhalt);
    Text.Text = WerteEintragen(Text.Text, IniDaten);
    return Verschluesseln(Text);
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

    const std::string Inhalt = IniInhaltSchreiben(Alt, IniDaten);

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
