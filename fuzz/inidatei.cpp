// The settings reader and writer with any file content (UTF-8 or not, with or
// without byte order mark, UTF-16 of either order, binary garbage, any line
// ends) and any values.
//
// Invariants:
//  - reading never fails: it gives the values of the first [GUI] section or
//    the defaults;
//  - what the writer writes reads back as the values written;
//  - writing the same values again changes nothing;
//  - every foreign line is kept byte for byte (unit for unit in UTF-16) and
//    in order: the writer only replaces the first Left, Top and Style line
//    of the first [GUI] section, adds the keys it lacks (and the section when
//    there is none), gives a last line without line end one, and drops a
//    last line of blanks without line end (the trace of a rewrite in place
//    cut off before its end);
//  - through the file itself (for some inputs): the file holds exactly those
//    bytes afterwards and no other file is left in its folder.
#include "Fuzzdaten.h"

#include "shell/GUIStyle.h"
#include "shell/IniDatei.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The text as 16-bit units: bytes for a text without UTF-16 byte order mark,
// else the units after the mark (an odd last byte apart).
struct TEinheiten {
    std::string Kennung; // the byte order mark of UTF-16, or empty
    std::u16string Einheiten;
    std::string Rest; // an odd last byte of UTF-16
};

TEinheiten Zerlegen(const std::string& Roh) {
    TEinheiten E;
    const bool LE = Roh.compare(0, 2, "\xFF\xFE") == 0;
    const bool BE = Roh.compare(0, 2, "\xFE\xFF") == 0;
    if (!LE && !BE) {
        for (const char Byte : Roh) {
            E.Einheiten.push_back(static_cast<unsigned char>(Byte));
        }
        return E;
    }
    E.Kennung = Roh.substr(0, 2);
    std::size_t i = 2;
    for (; i + 1 < Roh.size(); i += 2) {
        const unsigned a = static_cast<unsigned char>(Roh[i]);
        const unsigned b = static_cast<unsigned char>(Roh[i + 1]);
        E.Einheiten.push_back(static_cast<char16_t>(LE ? (b << 8 | a) : (a << 8 | b)));
    }
    E.Rest = Roh.substr(i);
    return E;
}

struct TZeile {
    std::u16string Inhalt;
    std::u16string Ende;
};

std::vector<TZeile> Zeilen(const std::u16string& Text) {
    std::vector<TZeile> Ergebnis;
    std::size_t Position = 0;
    while (Position < Text.size()) {
        const std::size_t Umbruch = Text.find(u'\n', Position);
        TZeile Zeile;
        if (Umbruch == std::u16string::npos) {
            Zeile.Inhalt = Text.substr(Position);
            Position = Text.size();
        } else {
            std::size_t Schluss = Umbruch;
            if (Schluss > Position && Text[Schluss - 1] == u'\r') {
                --Schluss;
            }
            Zeile.Inhalt = Text.substr(Position, Schluss - Position);
            Zeile.Ende = Text.substr(Schluss, Umbruch + 1 - Schluss);
            Position = Umbruch + 1;
        }
        Ergebnis.push_back(std::move(Zeile));
    }
    return Ergebnis;
}

std::u16string Trimmen(std::u16string Text) {
    const auto Leer = [](char16_t Zeichen) {
        return Zeichen == u' ' || Zeichen == u'\t' || Zeichen == u'\r' || Zeichen == u'\v' || Zeichen == u'\f';
    };
    while (!Text.empty() && Leer(Text.back())) {
        Text.pop_back();
    }
    std::size_t Anfang = 0;
    while (Anfang < Text.size() && Leer(Text[Anfang])) {
        ++Anfang;
    }
    return Text.substr(Anfang);
}

std::u16string Klein(std::u16string Text) {
    for (char16_t& Zeichen : Text) {
        if (Zeichen >= u'A' && Zeichen <= u'Z') {
            Zeichen = static_cast<char16_t>(Zeichen - u'A' + u'a');
        }
    }
    return Text;
}

std::u16string Breit(const std::string& Text) {
    return std::u16string(Text.begin(), Text.end());
}

// The lines the writer may replace: the first line of each of the three
// keys in the first [GUI] section. Also whether there is such a section.
std::vector<bool> Ersetzbar(const std::vector<TZeile>& Z, bool Bytes, bool& AbschnittDa) {
    std::vector<bool> Ergebnis(Z.size(), false);
    AbschnittDa = false;
    bool ImAbschnitt = false;
    std::map<std::u16string, bool> Gesehen;
    for (std::size_t i = 0; i < Z.size(); ++i) {
        std::u16string Inhalt = Z[i].Inhalt;
        // A byte order mark in front of the first line (after that of
        // UTF-16, a second one) is no part of it.
        if (i == 0 && Bytes && Inhalt.compare(0, 3, u"\xEF\xBB\xBF") == 0) {
            Inhalt.erase(0, 3);
        } else if (i == 0 && !Bytes && !Inhalt.empty() && Inhalt[0] == u'\xFEFF') {
            Inhalt.erase(0, 1);
        }
        const std::u16string Text = Trimmen(Inhalt);
        if (!Text.empty() && Text[0] == u'[' && Text.find(u']') != std::u16string::npos) {
            if (AbschnittDa) {
                break; // the first [GUI] section ends at the next section
            }
            if (Klein(Trimmen(Text.substr(1, Text.find(u']') - 1))) == u"gui") {
                AbschnittDa = ImAbschnitt = true;
            }
            continue;
        }
        if (!ImAbschnitt || Text.empty() || Text[0] == u';' || Text.find(u'=') == std::u16string::npos) {
            continue;
        }
        const std::u16string Schluessel = Klein(Trimmen(Text.substr(0, Text.find(u'='))));
        if ((Schluessel == u"left" || Schluessel == u"top" || Schluessel == u"style") && !Gesehen[Schluessel]) {
            Gesehen[Schluessel] = true;
            Ergebnis[i] = true;
        }
    }
    return Ergebnis;
}

std::string Dateiinhalt(const std::filesystem::path& Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>());
}

std::filesystem::path Ordner;

void InhaltPruefen(const std::string& Alt, const TIniDaten& Daten) {
    TIniDaten Gelesen;
    Gelesen.SprachID = 3;
    IniInhaltLesen(Alt, Gelesen);
    FUZZ_PRUEFEN(Gelesen.SprachID == 1, "SprachID");

    const std::string Neu = IniInhaltSchreiben(Alt, Daten);
    const std::string Fall = "writing Left=" + std::to_string(Daten.Left) + " Top=" + std::to_string(Daten.Top) +
                             " Style=" + std::to_string(GUIStyleNummer(Daten.GUIStyle)) + " into " + Zeigen(Alt) +
                             " gave " + Zeigen(Neu);

    TIniDaten Zurueck;
    IniInhaltLesen(Neu, Zurueck);
    FUZZ_PRUEFEN(Zurueck.Left == Daten.Left && Zurueck.Top == Daten.Top &&
                     static_cast<int>(Zurueck.GUIStyle) == GUIStyleNummer(Daten.GUIStyle),
                 Fall + ", which reads back as Left=" + std::to_string(Zurueck.Left) + " Top=" +
                     std::to_string(Zurueck.Top) + " Style=" + std::to_string(static_cast<int>(Zurueck.GUIStyle)));
    FUZZ_PRUEFEN(IniInhaltSchreiben(Neu, Daten) == Neu, Fall + ", and writing it again changes it");

    // Foreign lines.
    const TEinheiten A = Zerlegen(Alt);
    const TEinheiten N = Zerlegen(Neu);
    FUZZ_PRUEFEN(A.Kennung == N.Kennung && A.Rest == N.Rest, Fall + ": the encoding changed");
    const std::vector<TZeile> ZA = Zeilen(A.Einheiten);
    const std::vector<TZeile> ZN = Zeilen(N.Einheiten);
    bool AbschnittDa = false;
    const std::vector<bool> Weg = Ersetzbar(ZA, A.Kennung.empty(), AbschnittDa);
    std::multiset<std::u16string> Erwartet = {u"Left=" + Breit(std::to_string(Daten.Left)),
                                              u"Top=" + Breit(std::to_string(Daten.Top)),
                                              u"Style=" + Breit(std::to_string(GUIStyleNummer(Daten.GUIStyle)))};
    if (!AbschnittDa) {
        Erwartet.insert(u"[GUI]");
    }
    std::size_t j = 0;
    std::multiset<std::u16string> Uebrig;
    for (std::size_t i = 0; i < ZA.size(); ++i) {
        if (Weg[i]) {
            continue;
        }
        // A last line of nothing but blanks, without line end, after
        // another line: the trace of an interrupted rewrite, dropped.
        if (i > 0 && i + 1 == ZA.size() && ZA[i].Ende.empty() &&
            ZA[i].Inhalt.find_first_not_of(u' ') == std::u16string::npos) {
            continue;
        }
        // A last line without line end gets one: its units stay, a line end
        // follows (a stray "\r" at its end then reads as part of "\r\n").
        const bool OhneEnde = i + 1 == ZA.size() && ZA[i].Ende.empty();
        const auto Passt = [&](const TZeile& Z) {
            if (!OhneEnde) {
                return Z.Inhalt == ZA[i].Inhalt && Z.Ende == ZA[i].Ende;
            }
            const std::u16string Ganz = Z.Inhalt + Z.Ende;
            const std::u16string Rest = Ganz.compare(0, ZA[i].Inhalt.size(), ZA[i].Inhalt) == 0
                                            ? Ganz.substr(ZA[i].Inhalt.size())
                                            : std::u16string(u"x");
            return Rest.empty() || Rest == u"\n" || Rest == u"\r\n";
        };
        while (j < ZN.size() && !Passt(ZN[j])) {
            Uebrig.insert(ZN[j].Inhalt);
            ++j;
        }
        FUZZ_PRUEFEN(j < ZN.size(), Fall + ": foreign line " + std::to_string(i + 1) + " is lost or changed");
        ++j;
    }
    for (; j < ZN.size(); ++j) {
        Uebrig.insert(ZN[j].Inhalt);
    }
    FUZZ_PRUEFEN(Uebrig == Erwartet, Fall + ": lines other than the three keys were added");
}

void DateiPruefen(const std::string& Alt, const TIniDaten& Daten) {
    std::error_code Fehler;
    std::filesystem::remove_all(Ordner, Fehler);
    std::filesystem::create_directory(Ordner, Fehler);
    const std::filesystem::path Datei = Ordner / "QuillonStart.ini";
    {
        std::ofstream Strom(Datei, std::ios::binary);
        Strom << Alt;
    }
    TIniDaten Vorher;
    Vorher.EXEVerzeichnis = Ordner.string();
    IniDateiLesen(Vorher);
    TIniDaten Erwartet;
    IniInhaltLesen(Alt, Erwartet);
    FUZZ_PRUEFEN(Vorher.Left == Erwartet.Left && Vorher.Top == Erwartet.Top && Vorher.GUIStyle == Erwartet.GUIStyle,
                 "the file " + Zeigen(Alt) + " reads otherwise than its content");

    TIniDaten Schreiben = Daten;
    Schreiben.EXEVerzeichnis = Ordner.string();
    std::string Meldung;
    FUZZ_PRUEFEN(IniDateiSchreiben(Schreiben, Meldung), "writing into " + Zeigen(Alt) + " failed: " + Meldung);
    FUZZ_PRUEFEN(Dateiinhalt(Datei) == IniInhaltSchreiben(Alt, Daten),
                 "the file written from " + Zeigen(Alt) + " holds " + Zeigen(Dateiinhalt(Datei)));
    std::size_t Anzahl = 0;
    for (const auto& Eintrag : std::filesystem::directory_iterator(Ordner, Fehler)) {
        FUZZ_PRUEFEN(Eintrag.path().filename() == "QuillonStart.ini",
                     "a stray file is left: " + Eintrag.path().filename().string());
        ++Anzahl;
    }
    FUZZ_PRUEFEN(Anzahl == 1, "the settings file is gone");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::error_code Fehler;
    std::string Vorlage = (std::filesystem::temp_directory_path(Fehler) / "quillon_fuzz_XXXXXX").string();
    if (::mkdtemp(Vorlage.data()) == nullptr) {
        std::abort();
    }
    Ordner = Vorlage;
    std::atexit([] {
        std::error_code Fehler;
        std::filesystem::remove_all(Ordner, Fehler);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    TFuzzDaten Eingabe(Daten, Groesse);
    const std::uint8_t Art = Eingabe.Byte();
    TIniDaten Werte;
    Werte.Left = static_cast<std::int32_t>(Eingabe.Ganzzahl(INT32_MIN, INT32_MAX));
    Werte.Top = static_cast<std::int32_t>(Eingabe.Ganzzahl(INT32_MIN, INT32_MAX));
    Werte.GUIStyle = static_cast<TGUIStyle>(Eingabe.Byte());
    const std::string Inhalt = Eingabe.Rest();
    InhaltPruefen(Inhalt, Werte);
    // The file system is slow: one input in eight goes through it.
    if (Art % 8 == 0) {
        DateiPruefen(Inhalt, Werte);
    }
    return 0;
}
