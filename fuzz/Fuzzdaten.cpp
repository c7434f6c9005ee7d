// What the fuzz harnesses share (Fuzzdaten.h): typed values read from the
// fuzz bytes, the interesting long doubles and the invariant check.
#include "Fuzzdaten.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Used only as the direction of nextafterl, for one step up or down.
constexpr long double Unendlich = std::numeric_limits<long double>::infinity();

// Zahl indexes this table with a selector byte, so its length sets the selector ranges: with the
// 52 entries here, 0 to 51 give a value, 52 to 103 a neighbour, 104 to 143 a decimal and 144 to
// 255 raw bytes. Adding or moving an entry changes what existing corpus inputs decode to.
const long double Besondere[] = {
    0.0L,
    -0.0L,
    LDBL_TRUE_MIN,
    -LDBL_TRUE_MIN,
    LDBL_MIN,
    LDBL_MIN / 3.0L,
    LDBL_MAX,
    -LDBL_MAX,
    1e4932L,
    -1e4932L,
    1e4900L,
    -1e4900L,
    1e4899L,
    Unendlich,
    -Unendlich,
    std::numeric_limits<long double>::quiet_NaN(),
    -std::numeric_limits<long double>::quiet_NaN(),
    1e-10L,
    -1e-10L,
    5e-11L,
    0.5L,
    -0.5L,
    1.0L,
    -1.0L,
    59.99999L,
    59.9999949999L,
    60.0L,
    89.999999999999L,
    90.0L,
    -90.0L,
    90.0000000001L,
    179.99999999999L,
    180.0L,
    -180.0L,
    359.999999999999L,
    360.0L,
    999.999999999L,
    1000.0L,
    -1000.0L,
    1e9L,
    1000000000.5L,
    9223372036854775807.0L,
    9223372036854775808.0L,
    1.8446744073709551616e19L,
    10800.0L,
    5400.0L,
    21600.0L,
    1013.25L,
    0.02953L,
    2.5L,
    0.125L,
    1.852L,
};

} // namespace

// Once the input is used up every read gives 0, so a short input still yields whole values and
// nothing past its end is read.
std::uint8_t TFuzzDaten::Byte() {
    if (Uebrig == 0) {
        return 0;
    }
    --Uebrig;
    return *Zeiger++;
}

// Bis <= Von returns Von without consuming a byte. The span is taken in unsigned arithmetic, so
// Bis - Von cannot overflow. For 0 to 12 the span 12 takes one byte and the result is that byte
// mod 13; for -9999999 to 9999999 the span 19999998 takes four bytes. For the full 64-bit span,
// Spanne + 1 would wrap to 0, so the modulo is skipped.
std::int64_t TFuzzDaten::Ganzzahl(std::int64_t Von, std::int64_t Bis) {
    if (Bis <= Von) {
        return Von;
    }
    const std::uint64_t Spanne = static_cast<std::uint64_t>(Bis) - static_cast<std::uint64_t>(Von);
    std::uint64_t Wert = 0;
    // As many bytes as the span needs, so that small ranges take one byte.
    for (std::uint64_t Rest = Spanne; Rest != 0; Rest >>= 8) {
        Wert = (Wert << 8) | Byte();
    }
    if (Spanne != std::numeric_limits<std::uint64_t>::max()) {
        Wert %= Spanne + 1;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(Von) + Wert);
}

long double TFuzzDaten::Zahl() {
    const std::uint8_t Auswahl = Byte();
    constexpr std::size_t Anzahl = sizeof Besondere / sizeof Besondere[0];
    if (Auswahl < Anzahl) {
        return Besondere[Auswahl];
    }
    if (Auswahl < 2 * Anzahl) {
        // A neighbour of a special value: one step up or down.
        const long double Basis = Besondere[Auswahl - Anzahl];
        return Bool() ? nextafterl(Basis, Unendlich) : nextafterl(Basis, -Unendlich);
    }
    // For Ganz 12345 and Stellen 2 the result is 12345 / 100, that is 123.45 to long double
    // precision.
    if (Auswahl < 2 * Anzahl + 40) {
        // A plain decimal of a few digits, scaled: the values people type.
        const long double Ganz = static_cast<long double>(Ganzzahl(-9999999, 9999999));
        const int Stellen = static_cast<int>(Ganzzahl(0, 12));
        long double Teiler = 1.0L;
        for (int i = 0; i < Stellen; ++i) {
            Teiler *= 10.0L;
        }
        return Ganz / Teiler;
    }
    // Ten raw bytes: 64-bit significand, then sign and 15-bit exponent. The
    // explicit integer bit is set exactly when the exponent is not zero, so
    // that every value is one an x87 operation can produce.
    unsigned char Bytes[10];
    for (unsigned char& Einzel : Bytes) {
        Einzel = Byte();
    }
    // Bytes 8 and 9 hold the exponent in their low 15 bits, and the top bit of byte 9 is the sign,
    // so it is masked out here; the top bit of byte 7 is the explicit integer bit.
    const bool ExponentNull = Bytes[8] == 0 && (Bytes[9] & 0x7F) == 0;
    if (ExponentNull) {
        Bytes[7] &= 0x7F;
    } else {
        Bytes[7] |= 0x80;
    }
    long double Wert = 0;
    static_assert(sizeof(long double) >= 10 && LDBL_MANT_DIG == 64, "x87 80-bit long double");
    std::memcpy(&Wert, Bytes, 10);
    return Wert;
}

// A length byte of 255 has two more bytes added to it, so a text can ask for up to 65790 bytes;
// the length is then cut to Hoechstens and to what is left.
std::string TFuzzDaten::Text(std::size_t Hoechstens) {
    std::size_t Laenge = Byte();
    if (Laenge == 255) {
        Laenge += static_cast<std::size_t>(Byte()) << 8 | Byte();
    }
    if (Laenge > Hoechstens) {
        Laenge = Hoechstens;
    }
    if (Laenge > Uebrig) {
        Laenge = Uebrig;
    }
    std::string Ergebnis(reinterpret_cast<const char*>(Zeiger), Laenge);
    Zeiger += Laenge;
    Uebrig -= Laenge;
    return Ergebnis;
}

// Takes every remaining byte, so any later read gives 0 or an empty text.
std::string TFuzzDaten::Rest() {
    std::string Ergebnis(reinterpret_cast<const char*>(Zeiger), Uebrig);
    Zeiger += Uebrig;
    Uebrig = 0;
    return Ergebnis;
}

// stderr is flushed before abort ends the process, so the report always gets out, and the fuzzer
// records the abort as a crash.
void Verletzt(const char* Datei, int Zeile, const char* Bedingung, const std::string& Details) {
    std::fprintf(stderr, "\n*** invariant broken at %s:%d\n*** %s\n%s\n", Datei, Zeile, Bedingung,
                 Details.c_str());
    std::fflush(stderr);
    std::abort();
}

// Printable ASCII is kept, quotes and backslashes are escaped and every other byte is shown as hex
// (a line feed as \x0A); at most 400 bytes are shown, then the full length.
std::string Zeigen(std::string_view Text) {
    constexpr std::size_t Hoechstens = 400;
    std::string Ergebnis = "\"";
    for (std::size_t i = 0; i < Text.size() && i < Hoechstens; ++i) {
        const unsigned char Zeichen = static_cast<unsigned char>(Text[i]);
        if (Zeichen == '"' || Zeichen == '\\') {
            Ergebnis += '\\';
            Ergebnis += static_cast<char>(Zeichen);
        } else if (Zeichen >= 0x20 && Zeichen < 0x7F) {
            Ergebnis += static_cast<char>(Zeichen);
        } else {
            char Puffer[8];
            std::snprintf(Puffer, sizeof Puffer, "\\x%02X", Zeichen);
            Ergebnis += Puffer;
        }
    }
    Ergebnis += '"';
    if (Text.size() > Hoechstens) {
        Ergebnis += "... (" + std::to_string(Text.size()) + " bytes)";
    }
    return Ergebnis;
}

// The decimal form with 21 digits is followed by the hex form, which shows the exact bits.
std::string Zeigen(long double Wert) {
    char Puffer[128];
    std::snprintf(Puffer, sizeof Puffer, "%.21Lg = %La", Wert, Wert);
    return Puffer;
}

// Looks for nan or inf in any letter case anywhere in the text, so a word such as info also
// counts; texts shorter than three characters give false.
bool ZeigtNichtZahl(std::string_view Text) {
    for (std::size_t i = 0; i + 3 <= Text.size(); ++i) {
        char Klein[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const char Zeichen = Text[i + k];
            Klein[k] = Zeichen >= 'A' && Zeichen <= 'Z' ? static_cast<char>(Zeichen - 'A' + 'a') : Zeichen;
        }
        if (std::string_view(Klein, 3) == "nan" || std::string_view(Klein, 3) == "inf") {
            return true;
        }
    }
    return false;
}

// Rejects overlong forms (lead bytes C0 and C1, and the Minimum check), code points above 10FFFF,
// surrogates and truncated sequences. E2 82 AC gives 20AC and passes, ED A0 80 gives D800 and
// fails, and an empty text passes.
bool IstUtf8(std::string_view Text) {
    std::size_t i = 0;
    while (i < Text.size()) {
        const unsigned char Erstes = static_cast<unsigned char>(Text[i]);
        std::size_t Folge = 0;
        std::uint32_t Zeichen = 0;
        std::uint32_t Minimum = 0;
        if (Erstes < 0x80) {
            ++i;
            continue;
        }
        if (Erstes >= 0xC2 && Erstes <= 0xDF) {
            Folge = 1, Zeichen = Erstes & 0x1Fu, Minimum = 0x80;
        } else if (Erstes >= 0xE0 && Erstes <= 0xEF) {
            Folge = 2, Zeichen = Erstes & 0x0Fu, Minimum = 0x800;
        } else if (Erstes >= 0xF0 && Erstes <= 0xF4) {
            Folge = 3, Zeichen = Erstes & 0x07u, Minimum = 0x10000;
        } else {
            return false;
        }
        // The last continuation byte sits at i + Folge, so a sequence reaching that index or
        // beyond is truncated.
        if (i + Folge >= Text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= Folge; ++k) {
            const unsigned char Byte = static_cast<unsigned char>(Text[i + k]);
            if ((Byte & 0xC0u) != 0x80u) {
                return false;
            }
            Zeichen = Zeichen << 6 | (Byte & 0x3Fu);
        }
        if (Zeichen < Minimum || Zeichen > 0x10FFFF || (Zeichen >= 0xD800 && Zeichen <= 0xDFFF)) {
            return false;
        }
        i += Folge + 1;
    }
    return true;
}
