// Trimming, replacing and the UTF-8 <-> code point conversions of
// Textwerkzeuge.h.
#include "calculation/Textwerkzeuge.h"

#include <cstdio>

namespace {

// Every invalid input byte, and every code point that cannot be encoded, becomes this replacement
// character U+FFFD.
constexpr char32_t Ersatzzeichen = 0xFFFD;

// The cast to unsigned char keeps bytes from 0x80 upward (UTF-8 lead and continuation bytes) from
// reading as negative, so only 0x00 to 0x20 count as filler.
bool IstFuellzeichen(char Zeichen) {
    return static_cast<unsigned char>(Zeichen) <= 0x20;
}

bool IstFolgebyte(unsigned char Byte) {
    return (Byte & 0xC0) == 0x80;
}

} // namespace

std::string GanzzahlZiffern(long double Ganzzahl) {
    // "%.0Lf" prints no separator at all.
    if (Ganzzahl < GanzzahligAb)
        return std::to_string(static_cast<unsigned long long>(Ganzzahl));
    // A first call with a null buffer only measures the digits. The second call writes them, and
    // its terminating null lands on the string's own trailing null.
    const int Laenge = std::snprintf(nullptr, 0, "%.0Lf", Ganzzahl);
    // A failing snprintf returns a negative length, which gives "0".
    if (Laenge <= 0)
        return "0";
    std::string Text(static_cast<std::size_t>(Laenge), '\0');
    std::snprintf(Text.data(), Text.size() + 1, "%.0Lf", Ganzzahl);
    return Text;
}

std::string TextTrimmen(const std::string& Text) {
    std::size_t Anfang = 0;
    std::size_t Ende = Text.size();
    while (Anfang < Ende && IstFuellzeichen(Text[Anfang])) {
        ++Anfang;
    }
    // The bound Ende > Anfang makes an all-filler text end empty: with "  ", Anfang reaches 2 and
    // the result is "".
    while (Ende > Anfang && IstFuellzeichen(Text[Ende - 1])) {
        --Ende;
    }
    return Text.substr(Anfang, Ende - Anfang);
}

std::string TextErsetzen(const std::string& Text, const std::string& Alt, const std::string& Neu) {
    // An empty Alt would match at every position without advancing, so the text is returned
    // unchanged.
    if (Alt.empty()) {
        return Text;
    }
    std::string Ergebnis;
    Ergebnis.reserve(Text.size());
    std::size_t Position = 0;
    while (true) {
        const std::size_t Fund = Text.find(Alt, Position);
        if (Fund == std::string::npos) {
            Ergebnis.append(Text, Position, std::string::npos);
            break;
        }
        Ergebnis.append(Text, Position, Fund - Position);
        Ergebnis += Neu;
        // Scanning resumes after the match, so matches never overlap and Neu is never rescanned:
        // "aaa" with Alt "aa" and Neu "b" gives "ba".
        Position = Fund + Alt.size();
    }
    return Ergebnis;
}

std::u32string Utf8ZuZeichen(const std::string& Text) {
    std::u32string Ergebnis;
    Ergebnis.reserve(Text.size());
    const std::size_t Laenge = Text.size();
    std::size_t i = 0;
    while (i < Laenge) {
        const unsigned char Erstes = static_cast<unsigned char>(Text[i]);
        if (Erstes < 0x80) {
            Ergebnis += static_cast<char32_t>(Erstes);
            ++i;
            continue;
        }
        // Length of the sequence and the smallest code point it may carry
        // (anything smaller is an overlong form and therefore invalid).
        std::size_t Folgebytes = 0;
        char32_t Zeichen = 0;
        char32_t Minimum = 0;
        // C0 and C1 are left out because they only start overlong two-byte forms. F5 to FF are
        // left out because they would exceed 0x10FFFF.
        if (Erstes >= 0xC2 && Erstes <= 0xDF) {
            Folgebytes = 1;
            Zeichen = Erstes & 0x1F;
            Minimum = 0x80;
        } else if (Erstes >= 0xE0 && Erstes <= 0xEF) {
            Folgebytes = 2;
            Zeichen = Erstes & 0x0F;
            Minimum = 0x800;
        } else if (Erstes >= 0xF0 && Erstes <= 0xF4) {
            Folgebytes = 3;
            Zeichen = Erstes & 0x07;
            Minimum = 0x10000;
        } else {
            Ergebnis += Ersatzzeichen;
            ++i;
            continue;
        }
        // A sequence cut off at the end fails here. Its lead byte and each following continuation
        // byte then become U+FFFD on their own, so "\xE2\x82" at the end gives two replacements.
        bool Gueltig = i + Folgebytes < Laenge;
        for (std::size_t k = 1; Gueltig && k <= Folgebytes; ++k) {
            const unsigned char Byte = static_cast<unsigned char>(Text[i + k]);
            if (!IstFolgebyte(Byte)) {
                Gueltig = false;
            } else {
                // For E2 82 AC the value goes 0x2, then 0x82, then 0x20AC.
                Zeichen = (Zeichen << 6) | (Byte & 0x3F);
            }
        }
        // This rejects overlong forms, values above 0x10FFFF and UTF-16 surrogates.
        if (Gueltig &&
            (Zeichen < Minimum || Zeichen > 0x10FFFF || (Zeichen >= 0xD800 && Zeichen <= 0xDFFF))) {
            Gueltig = false;
        }
        if (Gueltig) {
            Ergebnis += Zeichen;
            i += Folgebytes + 1;
        } else {
            Ergebnis += Ersatzzeichen;
            // Only the lead byte is skipped, so decoding resynchronises at the very next byte.
            ++i;
        }
    }
    return Ergebnis;
}

std::string ZeichenZuUtf8(char32_t Zeichen) {
    // Surrogates and values past 0x10FFFF are written as U+FFFD, matching what the decoder
    // produces.
    if (Zeichen > 0x10FFFF || (Zeichen >= 0xD800 && Zeichen <= 0xDFFF)) {
        Zeichen = Ersatzzeichen;
    }
    std::string Ergebnis;
    if (Zeichen < 0x80) {
        Ergebnis += static_cast<char>(Zeichen);
    } else if (Zeichen < 0x800) {
        Ergebnis += static_cast<char>(0xC0 | (Zeichen >> 6));
        Ergebnis += static_cast<char>(0x80 | (Zeichen & 0x3F));
    } else if (Zeichen < 0x10000) {
        Ergebnis += static_cast<char>(0xE0 | (Zeichen >> 12));
        Ergebnis += static_cast<char>(0x80 | ((Zeichen >> 6) & 0x3F));
        Ergebnis += static_cast<char>(0x80 | (Zeichen & 0x3F));
    } else {
        // At most 0x10FFFF >> 18 is 4, so the lead byte stays within F0 to F4.
        Ergebnis += static_cast<char>(0xF0 | (Zeichen >> 18));
        Ergebnis += static_cast<char>(0x80 | ((Zeichen >> 12) & 0x3F));
        Ergebnis += static_cast<char>(0x80 | ((Zeichen >> 6) & 0x3F));
        Ergebnis += static_cast<char>(0x80 | (Zeichen & 0x3F));
    }
    return Ergebnis;
}

std::string ZeichenZuUtf8(const std::u32string& Zeichen) {
    std::string Ergebnis;
    // Each code point takes at least one byte, so reserving the code point count is a lower bound.
    Ergebnis.reserve(Zeichen.size());
    for (const char32_t Einzel : Zeichen) {
        Ergebnis += ZeichenZuUtf8(Einzel);
    }
    return Ergebnis;
}
