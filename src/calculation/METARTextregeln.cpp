// The text rules the METAR composer, checks and parser share
// (METARTextregeln.h), counted in UTF-8 code points.
#include "calculation/METARTextregeln.h"

#include "calculation/Textwerkzeuge.h"

#include <charconv>

namespace {

bool IstFolgebyte(char Byte) {
    return (static_cast<unsigned char>(Byte) & 0xC0) == 0x80;
}

// Byte offset of character Nummer (0-based), or Text.size() when the text
// has fewer characters.
std::size_t Byteposition(std::string_view Text, std::size_t Nummer) {
    std::size_t Position = 0;
    for (std::size_t Gezaehlt = 0; Gezaehlt < Nummer && Position < Text.size(); ++Gezaehlt) {
        ++Position;
        while (Position < Text.size() && IstFolgebyte(Text[Position])) {
            ++Position;
        }
    }
    return Position;
}

bool IstSteuerzeichen(char32_t Zeichen) {
    return Zeichen < 0x20 || (Zeichen >= 0x7F && Zeichen <= 0x9F) || Zeichen == 0x2028 || Zeichen == 0x2029;
}

// The blanks other than the space character, as a line copied from a web
// page or a word processor brings them between its groups (the no-break
// space of "&nbsp;" above all).
bool IstAndererLeerraum(char32_t Zeichen) {
    return Zeichen == 0xA0 || Zeichen == 0x1680 || (Zeichen >= 0x2000 && Zeichen <= 0x200A) ||
           Zeichen == 0x202F || Zeichen == 0x205F || Zeichen == 0x3000;
}

// Characters that show nothing: the soft hyphen, the zero-width space,
// joiners and direction marks, the word joiner and the byte order mark.
bool IstUnsichtbar(char32_t Zeichen) {
    return Zeichen == 0xAD || (Zeichen >= 0x200B && Zeichen <= 0x200F) || Zeichen == 0x2060 ||
           Zeichen == 0xFEFF;
}

} // namespace

TGanzzahl GanzzahlLesen(std::string_view Text) {
    std::size_t i = 0;
    while (i < Text.size() && Text[i] == ' ') {
        ++i;
    }
    bool Negativ = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        Negativ = Text[i] == '-';
        ++i;
    }
    std::int64_t Betrag = 0;
    bool Ziffern = false;
    while (i < Text.size() && Text[i] >= '0' && Text[i] <= '9') {
        const int Ziffer = Text[i] - '0';
        if (Betrag > (GanzzahlGrenze - Ziffer) / 10) {
            break; // the digit that would overflow ends the number like any other character
        }
        Betrag = Betrag * 10 + Ziffer;
        Ziffern = true;
        ++i;
    }
    if (Ziffern && i == Text.size()) {
        return {true, Negativ ? -Betrag : Betrag};
    }
    return {false, Betrag};
}

std::size_t Zeichenanzahl(std::string_view Text) {
    std::size_t Anzahl = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (i == 0 || !IstFolgebyte(Text[i])) {
            ++Anzahl;
        }
    }
    return Anzahl;
}

std::string Zeichenteil(std::string_view Text, std::size_t Von, std::size_t Anzahl) {
    const std::size_t Anfang = Byteposition(Text, Von == 0 ? 0 : Von - 1);
    const std::string_view Rest = Text.substr(Anfang);
    return std::string(Rest.substr(0, Byteposition(Rest, Anzahl)));
}

std::string Grossbuchstaben(std::string_view Text) {
    std::string Ergebnis(Text);
    for (char& Zeichen : Ergebnis) {
        if (Zeichen >= 'a' && Zeichen <= 'z') {
            Zeichen = static_cast<char>(Zeichen - 'a' + 'A');
        }
    }
    return Ergebnis;
}

std::string GanzzahlMuster(std::int64_t Wert, std::size_t Stellen) {
    char Ziffern[24];
    // The magnitude as unsigned, so that the smallest int64 has one too.
    const std::uint64_t Betrag =
        Wert < 0 ? 0 - static_cast<std::uint64_t>(Wert) : static_cast<std::uint64_t>(Wert);
    const auto Ende = std::to_chars(Ziffern, Ziffern + sizeof Ziffern, Betrag).ptr;
    const std::string_view Text(Ziffern, static_cast<std::size_t>(Ende - Ziffern));
    std::string Ergebnis = Wert < 0 ? "-" : "";
    return Ergebnis + NullenVoran(Text, Stellen);
}

std::string NullenVoran(std::string_view Text, std::size_t Laenge) {
    const std::size_t Vorhanden = Zeichenanzahl(Text);
    std::string Ergebnis;
    if (Vorhanden < Laenge) {
        Ergebnis.assign(Laenge - Vorhanden, '0');
    }
    Ergebnis += Text;
    return Ergebnis;
}

std::string EinzeiligesUtf8(std::string_view Text) {
    bool NurDruckbaresAscii = true;
    for (const char Byte : Text) {
        NurDruckbaresAscii = NurDruckbaresAscii && Byte >= 0x20 && Byte < 0x7F;
    }
    if (NurDruckbaresAscii) {
        return std::string(Text);
    }
    std::u32string Zeichen;
    for (const char32_t Einzel : Utf8ZuZeichen(std::string(Text))) {
        if (IstSteuerzeichen(Einzel) || IstAndererLeerraum(Einzel)) {
            Zeichen += U' ';
        } else if (!IstUnsichtbar(Einzel)) {
            Zeichen += Einzel;
        }
    }
    return ZeichenZuUtf8(Zeichen);
}
