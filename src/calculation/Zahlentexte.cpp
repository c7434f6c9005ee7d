// Number texts (Zahlentexte.h): the program's separators, rounding to a
// decimal exponent, the general and pattern formats, and reading a number
// with or without thousands separators.
#include "calculation/Zahlentexte.h"

#include "calculation/Textwerkzeuge.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

TZahlenformat Zahlenformat;

namespace {

// Powers of ten that a long double (64-bit mantissa) holds exactly.
constexpr long double Zehnerpotenzen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};

constexpr int KleinsteStelle = -20;
constexpr int GroessteStelle = 20;

// The C library's number conversions follow the process locale (the shell
// sets it from the user's environment). Conversions here always run in the
// "C" locale and put in the program's own separators afterwards.
class TCLocale {
public:
    TCLocale() {
        static const locale_t CLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (CLocale != static_cast<locale_t>(nullptr)) {
            Vorher = uselocale(CLocale);
        }
    }
    ~TCLocale() {
        if (Vorher != static_cast<locale_t>(nullptr)) {
            uselocale(Vorher);
        }
    }
    TCLocale(const TCLocale&) = delete;
    TCLocale& operator=(const TCLocale&) = delete;

private:
    locale_t Vorher = static_cast<locale_t>(nullptr);
};

// "%.*Le" or "%.*Lf" of a finite value, exact decimal conversion of the binary
// value, rounded to the requested digits with ties to even.
// One conversion in the common case: the buffer is sized for the value (a
// long double's integer part has at most 4933 digits) and the decimals asked
// for; only a text longer than that is converted a second time.
std::string FormatC(const char* Format, int Stellen, long double Wert) {
    TCLocale CLocale;
    const std::size_t Ganzstellen = std::fabs(Wert) < 1e40L ? 48 : 4940;
    std::string Puffer(Ganzstellen + static_cast<std::size_t>(Stellen > 0 ? Stellen : 0), '\0');
    const int Laenge = std::snprintf(Puffer.data(), Puffer.size() + 1, Format, Stellen, Wert);
    if (Laenge <= 0) {
        return std::string();
    }
    if (static_cast<std::size_t>(Laenge) > Puffer.size()) {
        Puffer.assign(static_cast<std::size_t>(Laenge), '\0');
        std::snprintf(Puffer.data(), Puffer.size() + 1, Format, Stellen, Wert);
    }
    Puffer.resize(static_cast<std::size_t>(Laenge));
    return Puffer;
}

// Inserts the thousands separator between groups of three digits.
std::string TausenderEinfuegen(const std::string& Ziffern) {
    std::string Ergebnis;
    const std::size_t Anzahl = Ziffern.size();
    for (std::size_t i = 0; i < Anzahl; ++i) {
        if (i > 0 && (Anzahl - i) % 3 == 0) {
            Ergebnis += Zahlenformat.Tausendertrenner;
        }
        Ergebnis += Ziffern[i];
    }
    return Ergebnis;
}

bool IstZiffer(char Zeichen) {
    return Zeichen >= '0' && Zeichen <= '9';
}

bool IstLeerzeichen(char Zeichen) {
    return Zeichen == ' ' || Zeichen == '\t';
}

// The minus sign as web pages and word processors set it (U+2212), UTF-8
// encoded; it reads as the '-' a keyboard types.
constexpr char TypographischesMinus[] = "\xE2\x88\x92";
constexpr std::size_t TypographischesMinusLaenge = sizeof TypographischesMinus - 1;

// The length of the sign at Text[i] (before Ende): 1 for '+' and '-', 3 for
// the typographic minus, 0 where no sign stands. Zeichen gets the sign as
// the C library writes it.
std::size_t VorzeichenLaenge(const std::string& Text, std::size_t i, std::size_t Ende, char& Zeichen) {
    if (i < Ende && (Text[i] == '+' || Text[i] == '-')) {
        Zeichen = Text[i];
        return 1;
    }
    if (Ende - i >= TypographischesMinusLaenge &&
        Text.compare(i, TypographischesMinusLaenge, TypographischesMinus) == 0) {
        Zeichen = '-';
        return TypographischesMinusLaenge;
    }
    return 0;
}

// What a keyboard types for a thousands separator that has no key of its
// own: a blank for the no-break, narrow no-break and thin spaces (French,
// Swedish, Russian, ...), the apostrophe for the right single quotation
// mark of Swiss German. Empty for a separator that is typed as it is.
std::string TausenderErsatz(const std::string& Tausender) {
    if (Tausender == "\xC2\xA0" || Tausender == "\xE2\x80\xAF" || Tausender == "\xE2\x80\x89") {
        return " ";
    }
    if (Tausender == "\xE2\x80\x99") {
        return "'";
    }
    return std::string();
}

// The number a text starts with where only words follow it ("1e5 m",
// "-5 km"): after leading blanks, the longest run of digits, signs,
// separators and exponent letters, read as ZahlLesenMitTausendern reads it.
// None where digits follow the run ("12 345", "3 e 5"): such a text is no
// number with a word after it.
bool FuehrendeZahl(const std::string& Text, long double& Wert) {
    const std::string& Dezimal = Zahlenformat.Dezimaltrenner;
    const std::string& Tausender = Zahlenformat.Tausendertrenner;
    const auto StehtAn = [&Text](std::size_t i, const std::string& Teil) {
        return !Teil.empty() && Text.compare(i, Teil.size(), Teil) == 0;
    };
    std::size_t i = 0;
    while (i < Text.size() && IstLeerzeichen(Text[i])) {
        ++i;
    }
    const std::size_t Anfang = i;
    while (i < Text.size()) {
        char Zeichen = 0;
        if (IstZiffer(Text[i]) || Text[i] == 'e' || Text[i] == 'E') {
            ++i;
        } else if (const std::size_t Laenge = VorzeichenLaenge(Text, i, Text.size(), Zeichen)) {
            i += Laenge;
        } else if (StehtAn(i, Dezimal)) {
            i += Dezimal.size();
        } else if (StehtAn(i, Tausender)) {
            i += Tausender.size();
        } else {
            break;
        }
    }
    if (i == Anfang || Text.find_first_of("0123456789", i) != std::string::npos) {
        return false;
    }
    return ZahlLesenMitTausendern(Text.substr(Anfang, i - Anfang), Wert);
}

} // namespace

long double ZahlRunden(long double Wert, int Stelle) {
    if (!std::isfinite(Wert)) {
        return Wert;
    }
    if (Stelle < KleinsteStelle) {
        Stelle = KleinsteStelle;
    } else if (Stelle > GroessteStelle) {
        Stelle = GroessteStelle;
    }
    if (Stelle <= 0 && std::fabs(Wert) >= GanzzahligAb) {
        // Already a whole number: keeping decimals changes nothing, and
        // scaling could only add a rounding error (or overflow).
        return Wert;
    }
    if (Stelle < 0) {
        const long double Faktor = Zehnerpotenzen[-Stelle];
        // Where neighbouring long doubles lie more than 10^Stelle apart, the
        // value rounded to Stelle lies within half that step of Wert, closer
        // than any other long double: Wert is the result. Scaling it up
        // there would round the product and move the value by an ulp or two
        // (-1e12 - 6e-8 came back as -1e12 - 1.2e-7).
        if (Wert != 0 &&
            std::ldexp(Faktor, std::ilogb(Wert) - (std::numeric_limits<long double>::digits - 1)) > 1.0L) {
            return Wert;
        }
        // Just below that spacing the product needs more digits than a long
        // double has; its rounding can cross a half and move the result by a
        // whole step of the last decimal (46778000.06946940465059 to ten
        // decimals came out as 46778000.0694694046). The product's exact
        // error, which fmal gives, decides a half that the rounding made.
        // That is only so from a product of 2^46 on, the values the decimals
        // cut at their 14th significant digit or later. An ordinary value
        // that its product rounds to a half stands for that half: 20.015 or
        // 12.345 typed lie a few 1e-19 beside it as long doubles, and kept
        // to two decimals they go to the even neighbour (20.02, 12.34)
        // rather than wherever their last binary digit falls.
        const long double Produkt = Wert * Faktor;
        const long double Fehler = std::fmal(Wert, Faktor, -Produkt);
        long double Ganz = std::nearbyint(Produkt);
        const long double Abstand = Produkt - Ganz;
        if (std::fabs(Produkt) >= 0x1p46L) {
            if (Abstand == 0.5L && Fehler > 0) {
                Ganz += 1.0L;
            } else if (Abstand == -0.5L && Fehler < 0) {
                Ganz -= 1.0L;
            }
        }
        return Ganz / Faktor;
    }
    if (Stelle > 0) {
        const long double Faktor = Zehnerpotenzen[Stelle];
        const long double Gerundet = std::nearbyint(Wert / Faktor) * Faktor;
        // Near the largest long double the product can round past it. The
        // nearest multiple of 10^Stelle lies within 10^Stelle / 2 of Wert
        // there, far less than the spacing of long doubles: Wert is its
        // nearest long double.
        return std::isfinite(Gerundet) ? Gerundet : Wert;
    }
    return std::nearbyint(Wert);
}

std::string ZahlAllgemein(long double Wert) {
    if (!std::isfinite(Wert) || Wert == 0) {
        return "0";
    }
    // d.dddddddddddddde±x: fifteen significant digits and the exponent.
    const std::string Text = FormatC("%.*Le", 14, std::fabs(Wert));
    const std::size_t EPosition = Text.find('e');
    if (EPosition == std::string::npos || EPosition < 1) {
        return "0";
    }
    std::string Ziffern;
    for (std::size_t i = 0; i < EPosition; ++i) {
        if (IstZiffer(Text[i])) {
            Ziffern += Text[i];
        }
    }
    const int Exponent = std::atoi(Text.c_str() + EPosition + 1);
    while (Ziffern.size() > 1 && Ziffern.back() == '0') {
        Ziffern.pop_back();
    }
    if (Ziffern.empty()) {
        return "0";
    }

    std::string Ergebnis = Wert < 0 ? "-" : "";
    if (Exponent < -5 || Exponent > 14) {
        Ergebnis += Ziffern[0];
        if (Ziffern.size() > 1) {
            Ergebnis += Zahlenformat.Dezimaltrenner;
            Ergebnis.append(Ziffern, 1, std::string::npos);
        }
        Ergebnis += 'E';
        if (Exponent < 0) {
            Ergebnis += '-';
        }
        Ergebnis += std::to_string(Exponent < 0 ? -Exponent : Exponent);
        return Ergebnis;
    }
    if (Exponent >= 0) {
        const std::size_t Ganzstellen = static_cast<std::size_t>(Exponent) + 1;
        if (Ziffern.size() <= Ganzstellen) {
            Ergebnis += Ziffern;
            Ergebnis.append(Ganzstellen - Ziffern.size(), '0');
        } else {
            Ergebnis.append(Ziffern, 0, Ganzstellen);
            Ergebnis += Zahlenformat.Dezimaltrenner;
            Ergebnis.append(Ziffern, Ganzstellen, std::string::npos);
        }
    } else {
        Ergebnis += '0';
        Ergebnis += Zahlenformat.Dezimaltrenner;
        Ergebnis.append(static_cast<std::size_t>(-Exponent - 1), '0');
        Ergebnis += Ziffern;
    }
    return Ergebnis;
}

std::string ZahlMuster(const std::string& Muster, long double Wert) {
    if (Muster.empty()) {
        return ZahlAllgemein(Wert);
    }
    if (!std::isfinite(Wert)) {
        return "0";
    }
    const std::size_t Punkt = Muster.find('.');
    const std::string Ganzteil = Muster.substr(0, Punkt);
    const std::string Dezimalteil = Punkt == std::string::npos ? std::string() : Muster.substr(Punkt + 1);

    std::size_t MindestGanzstellen = 0;
    bool Tausender = false;
    for (const char Zeichen : Ganzteil) {
        if (Zeichen == '0') {
            ++MindestGanzstellen;
        } else if (Zeichen == ',') {
            Tausender = true;
        }
    }
    int Pflichtstellen = 0;
    int Dezimalstellen = 0;
    for (const char Zeichen : Dezimalteil) {
        if (Zeichen == '0') {
            ++Pflichtstellen;
            ++Dezimalstellen;
        } else if (Zeichen == '#') {
            ++Dezimalstellen;
        }
    }

    const std::string Text = FormatC("%.*Lf", Dezimalstellen, std::fabs(Wert));
    const std::size_t TextPunkt = Text.find('.');
    std::string Ganzziffern = Text.substr(0, TextPunkt);
    std::string Nachkomma = TextPunkt == std::string::npos ? std::string() : Text.substr(TextPunkt + 1);
    while (Nachkomma.size() > static_cast<std::size_t>(Pflichtstellen) && Nachkomma.back() == '0') {
        Nachkomma.pop_back();
    }
    if (Ganzziffern == "0" && MindestGanzstellen == 0) {
        Ganzziffern.clear();
    }
    if (Ganzziffern.size() < MindestGanzstellen) {
        Ganzziffern.insert(0, MindestGanzstellen - Ganzziffern.size(), '0');
    }

    bool NichtNull = false;
    for (const char Zeichen : Ganzziffern + Nachkomma) {
        if (Zeichen != '0') {
            NichtNull = true;
            break;
        }
    }

    std::string Ergebnis = (Wert < 0 && NichtNull) ? "-" : "";
    Ergebnis += Tausender ? TausenderEinfuegen(Ganzziffern) : Ganzziffern;
    if (!Nachkomma.empty()) {
        Ergebnis += Zahlenformat.Dezimaltrenner;
        Ergebnis += Nachkomma;
    }
    if (Ergebnis.empty()) {
        // "#.##" and zero: the platform still shows a digit.
        Ergebnis.push_back('0');
    }
    return Ergebnis;
}

bool ZahlLesen(const std::string& Text, long double& Wert) {
    try {
        const std::string& Trenner = Zahlenformat.Dezimaltrenner;
        std::size_t Anfang = 0;
        std::size_t Ende = Text.size();
        while (Anfang < Ende && IstLeerzeichen(Text[Anfang])) {
            ++Anfang;
        }
        while (Ende > Anfang && IstLeerzeichen(Text[Ende - 1])) {
            --Ende;
        }

        // The same number in the C library's notation.
        std::string CText;
        std::size_t i = Anfang;
        char Zeichen = 0;
        if (const std::size_t Laenge = VorzeichenLaenge(Text, i, Ende, Zeichen)) {
            CText += Zeichen;
            i += Laenge;
        }
        std::size_t Mantissenziffern = 0;
        while (i < Ende && IstZiffer(Text[i])) {
            CText += Text[i];
            ++i;
            ++Mantissenziffern;
        }
        if (!Trenner.empty() && Ende - i >= Trenner.size() && Text.compare(i, Trenner.size(), Trenner) == 0) {
            CText += '.';
            i += Trenner.size();
            while (i < Ende && IstZiffer(Text[i])) {
                CText += Text[i];
                ++i;
                ++Mantissenziffern;
            }
        }
        if (Mantissenziffern == 0) {
            return false;
        }
        if (i < Ende && (Text[i] == 'e' || Text[i] == 'E')) {
            CText += 'e';
            ++i;
            if (const std::size_t Laenge = VorzeichenLaenge(Text, i, Ende, Zeichen)) {
                CText += Zeichen;
                i += Laenge;
            }
            std::size_t Exponentenziffern = 0;
            while (i < Ende && IstZiffer(Text[i])) {
                CText += Text[i];
                ++i;
                ++Exponentenziffern;
            }
            if (Exponentenziffern == 0) {
                return false;
            }
        }
        if (i != Ende) {
            return false;
        }

        long double Ergebnis = 0;
        {
            TCLocale CLocale;
            char* Rest = nullptr;
            Ergebnis = std::strtold(CText.c_str(), &Rest);
            if (Rest == nullptr || *Rest != '\0') {
                return false;
            }
        }
        if (!std::isfinite(Ergebnis)) {
            return false;
        }
        Wert = Ergebnis;
        return true;
    } catch (...) {
        return false;
    }
}

bool ZahlLesenMitTausendern(const std::string& Eingabe, long double& Wert) {
    const std::string& Tausender = Zahlenformat.Tausendertrenner;
    if (Tausender.empty() || Tausender == Zahlenformat.Dezimaltrenner) {
        return ZahlLesen(Eingabe, Wert);
    }
    // The blanks around the number go first, so that a blank typed for the
    // separator is one only between digits.
    std::size_t Anfang = 0;
    std::size_t Schluss = Eingabe.size();
    while (Anfang < Schluss && IstLeerzeichen(Eingabe[Anfang])) {
        ++Anfang;
    }
    while (Schluss > Anfang && IstLeerzeichen(Eingabe[Schluss - 1])) {
        --Schluss;
    }
    std::string Text = Eingabe.substr(Anfang, Schluss - Anfang);
    const std::string Ersatz = TausenderErsatz(Tausender);
    if (!Ersatz.empty()) {
        Text = TextErsetzen(Text, Ersatz, Tausender);
    }
    if (Text.find(Tausender) == std::string::npos) {
        return ZahlLesen(Text, Wert);
    }
    // The integer part without its separators: a sign, then digits, each
    // separator right after a digit.
    std::size_t i = 0;
    const std::size_t Ende = Text.size();
    char Zeichen = 0;
    i += VorzeichenLaenge(Text, i, Ende, Zeichen);
    std::string OhneTrenner = Text.substr(0, i);
    bool NachZiffer = false;
    while (i < Ende) {
        if (IstZiffer(Text[i])) {
            OhneTrenner += Text[i];
            NachZiffer = true;
            ++i;
        } else if (Text.compare(i, Tausender.size(), Tausender) == 0) {
            if (!NachZiffer) {
                return false;
            }
            NachZiffer = false;
            i += Tausender.size();
        } else {
            break;
        }
    }
    // Whatever follows the integer part may hold no further separator.
    const std::string Rest = Text.substr(i);
    if (Rest.find(Tausender) != std::string::npos) {
        return false;
    }
    return ZahlLesen(OhneTrenner + Rest, Wert);
}

bool FilterBehaeltZahl(const std::string& Text, const std::string& Gefiltert) {
    long double Wert = 0;
    if (!ZahlLesenMitTausendern(Text, Wert) && !FuehrendeZahl(Text, Wert)) {
        return true;
    }
    long double Behalten = 0;
    return (ZahlLesenMitTausendern(Gefiltert, Behalten) || FuehrendeZahl(Gefiltert, Behalten)) &&
           Behalten == Wert;
}

bool ZahlAnfang(const std::string& Text) {
    const std::string& Trenner = Zahlenformat.Dezimaltrenner;
    std::size_t i = 0;
    const std::size_t Ende = Text.size();
    while (i < Ende && IstLeerzeichen(Text[i])) {
        ++i;
    }
    char Zeichen = 0;
    i += VorzeichenLaenge(Text, i, Ende, Zeichen);
    std::size_t Mantissenziffern = 0;
    while (i < Ende && IstZiffer(Text[i])) {
        ++i;
        ++Mantissenziffern;
    }
    if (!Trenner.empty() && Ende - i >= Trenner.size() && Text.compare(i, Trenner.size(), Trenner) == 0) {
        i += Trenner.size();
        while (i < Ende && IstZiffer(Text[i])) {
            ++i;
            ++Mantissenziffern;
        }
    }
    bool Vollstaendig = Mantissenziffern > 0;
    if (i < Ende && Mantissenziffern > 0 && (Text[i] == 'e' || Text[i] == 'E')) {
        ++i;
        i += VorzeichenLaenge(Text, i, Ende, Zeichen);
        std::size_t Exponentenziffern = 0;
        while (i < Ende && IstZiffer(Text[i])) {
            ++i;
            ++Exponentenziffern;
        }
        Vollstaendig = Exponentenziffern > 0;
    }
    if (i == Ende && !Vollstaendig) {
        return true;
    }
    // A complete number (perhaps with blanks after it) that does not read,
    // such as "1e5000", only grows out of range as the user goes on.
    long double Wert = 0;
    return ZahlLesen(Text, Wert);
}
