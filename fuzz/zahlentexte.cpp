// Number texts: reading any text, writing any long double.
//
// Invariants:
//  - ZahlLesen either refuses or gives a finite value; a
//    text it reads is a beginning of a number (ZahlAnfang), and so is every
//    prefix of it that ends between two characters; ZahlLesenMitTausendern reads every such text to the same
//    value.
//  - Every formatter (ZahlFormatieren, ZahlMuster with each pattern the
//    program uses, ZahlAllgemein, the unit outputs; the input chooses the
//    pattern and the output) writes a non-empty text
//    without "nan" or "inf" for any value, shaped as its pattern says, and
//    every text reads back within the rounding of its pattern, up to the
//    largest long double.
// Under every locale pair of the table (decimal and thousands separator as
// the platform may report them, multi-byte ones included).
#include "Fuzzdaten.h"

#include "calculation/UmrechnungAusgabe.h"
#include "calculation/Zahlentexte.h"

#include <cfloat>
#include <cmath>

namespace {

struct TTrenner {
    const char* Dezimal;
    const char* Tausender;
};

const TTrenner Trennerpaare[] = {
    {".", ","},           {",", "."},           {",", "\u00A0"}, {",", "\u202F"},
    {".", "'"},           {".", "\u2019"},      {"\u066B", "\u066C"},
};

const char* const Muster[] = {"#,##0.##########", "0", "00", "000", "0000", "00.00", "00.00000",
                              "0.",               "0.0", "0.00000", "0.000000000000000"};

using TAusgabe = std::string (*)(signed char, long double);
const TAusgabe Ausgaben[] = {
    AusgabeKilometer,    AusgabeMeter,          AusgabeCentimeter,  AusgabeMillimeter, AusgabeNauticalMiles,
    AusgabeMilesInternational, AusgabeYard,     AusgabeFoot,        AusgabeInch,       AusgabeTonsMetric,
    AusgabeKilogram,     AusgabeGram,           AusgabeTonsImperial, AusgabePound,     AusgabeOunce,
    AusgabeKMperHour,    AusgabeMeterPerSecond, AusgabeKTS,         AusgabeFeetPerSecond,
    AusgabeFeetPerMinute, AusgabeCelsius,       AusgabeFahrenheit,  AusgabeKelvin,     AusgabehPA,
    AusgabemmHG,         AusgabeinHG,
};

long double Zehnhoch(int Exponent) {
    return powl(10.0L, static_cast<long double>(Exponent));
}

bool IstZiffer(char Zeichen) {
    return Zeichen >= '0' && Zeichen <= '9';
}

bool BeginntMit(const std::string& Text, std::size_t Position, const std::string& Teil) {
    return Text.compare(Position, Teil.size(), Teil) == 0;
}

// The shape of a pattern's output: an optional minus, at least Mindest
// integer digits (grouped by three with the thousands separator when
// Tausender), and when there are decimals, the decimal separator with from
// Pflicht to Hoechstens digits, the optional ones without a trailing zero.
bool Geformt(const std::string& Text, bool Tausender, std::size_t Mindest, std::size_t Pflicht,
             std::size_t Hoechstens) {
    std::size_t i = 0;
    if (i < Text.size() && Text[i] == '-') {
        ++i;
    }
    std::size_t Ganzstellen = 0;
    std::size_t Gruppe = 0;
    bool Getrennt = false;
    while (i < Text.size()) {
        if (IstZiffer(Text[i])) {
            ++Ganzstellen;
            ++Gruppe;
            ++i;
        } else if (Tausender && BeginntMit(Text, i, Zahlenformat.Tausendertrenner)) {
            if ((Getrennt && Gruppe != 3) || (!Getrennt && (Gruppe == 0 || Gruppe > 3))) {
                return false;
            }
            Getrennt = true;
            Gruppe = 0;
            i += Zahlenformat.Tausendertrenner.size();
        } else {
            break;
        }
    }
    if (Ganzstellen < (Mindest == 0 ? 1 : Mindest) || (Getrennt && Gruppe != 3) ||
        (Tausender && !Getrennt && Ganzstellen > 3)) {
        return false;
    }
    // No minus in front of a text that shows zero.
    if (Text[0] == '-' && Text.find_first_of("123456789") == std::string::npos) {
        return false;
    }
    if (i == Text.size()) {
        return Pflicht == 0;
    }
    if (!BeginntMit(Text, i, Zahlenformat.Dezimaltrenner)) {
        return false;
    }
    i += Zahlenformat.Dezimaltrenner.size();
    const std::size_t Nachkomma = Text.size() - i;
    for (; i < Text.size(); ++i) {
        if (!IstZiffer(Text[i])) {
            return false;
        }
    }
    if (Nachkomma < Pflicht || Nachkomma > Hoechstens || Nachkomma == 0) {
        return false;
    }
    return Nachkomma == Pflicht || Text.back() != '0';
}

// A text read as a number: the value, or a refusal.
void TextPruefen(const std::string& Text) {
    long double Wert = 0;
    const bool Gelesen = ZahlLesen(Text, Wert);
    if (!Gelesen) {
        return;
    }
    FUZZ_PRUEFEN(std::isfinite(Wert), Zeigen(Text) + " read as " + Zeigen(Wert));
    FUZZ_PRUEFEN(ZahlAnfang(Text), Zeigen(Text) + " reads but is no beginning of a number");
    // Every prefix of a short text (beyond some 4900 digits a prefix can be a
    // complete number out of range: a mantissa of 5000 digits before its
    // negative exponent).
    if (Text.size() < 300) {
        for (std::size_t Laenge = 0; Laenge < Text.size(); ++Laenge) {
            // Typed text grows by whole characters: no prefix ends inside a
            // multi-byte separator.
            if ((static_cast<unsigned char>(Text[Laenge]) & 0xC0u) == 0x80u) {
                continue;
            }
            FUZZ_PRUEFEN(ZahlAnfang(Text.substr(0, Laenge)),
                         "the prefix " + Zeigen(Text.substr(0, Laenge)) + " of " + Zeigen(Text) +
                             " would be rewritten while typed");
        }
    }
    long double MitTausendern = 0;
    FUZZ_PRUEFEN(ZahlLesenMitTausendern(Text, MitTausendern) && MitTausendern == Wert,
                 Zeigen(Text) + " reads as " + Zeigen(Wert) + " but not with thousands separators");
    FUZZ_PRUEFEN(FilterBehaeltZahl(Text, Text), Zeigen(Text) + " kept whole counts as another number");
}

// The largest error allowed when a text written with D decimals (values
// rounded to 10^-D) reads back: half a unit of the last decimal, and a few
// ulps of the value for the decimal conversions on either side.
long double Spielraum(long double Wert, int Dezimalen) {
    return 0.5000001L * Zehnhoch(-Dezimalen) + 8.0L * LDBL_EPSILON * fabsl(Wert) + LDBL_TRUE_MIN;
}

void ZurueckLesen(const std::string& Text, long double Erwartet, long double Toleranz, bool MitTausendern,
                  const std::string& Was) {
    long double Gelesen = 0;
    const bool Ok = MitTausendern ? ZahlLesenMitTausendern(Text, Gelesen) : ZahlLesen(Text, Gelesen);
    FUZZ_PRUEFEN(Ok, Was + " wrote " + Zeigen(Text) + ", which does not read back");
    FUZZ_PRUEFEN(fabsl(Gelesen - Erwartet) <= Toleranz,
                 Was + " wrote " + Zeigen(Text) + ", read back as " + Zeigen(Gelesen) + ", expected " +
                     Zeigen(Erwartet) + " within " + Zeigen(Toleranz));
}

// One pattern and one unit output per input (chosen by the input), so that
// values of thousands of digits still run quickly.
void WertPruefen(long double Wert, signed char Digits, std::size_t MusterWahl, std::size_t AusgabeWahl) {
    const std::string WertText = Zeigen(Wert) + " (Digits " + std::to_string(Digits) + ")";
    const long double Endlich = std::isfinite(Wert) ? Wert : 0.0L;

    // ZahlRunden keeps finite values finite.
    for (const int Stelle : {-20, -10, -2, 0, 2, 20, static_cast<int>(Digits)}) {
        const long double Gerundet = ZahlRunden(Wert, Stelle);
        FUZZ_PRUEFEN(!std::isfinite(Wert) || std::isfinite(Gerundet),
                     "ZahlRunden(" + WertText + ", " + std::to_string(Stelle) + ") = " + Zeigen(Gerundet));
    }

    // The calculators' format.
    const std::string Formatiert = ZahlFormatieren(Digits, Wert);
    FUZZ_PRUEFEN(!Formatiert.empty() && !ZeigtNichtZahl(Formatiert),
                 "ZahlFormatieren(" + WertText + ") = " + Zeigen(Formatiert));
    FUZZ_PRUEFEN(Geformt(Formatiert, true, 1, 0, 10),
                 "ZahlFormatieren(" + WertText + ") = " + Zeigen(Formatiert) + " is not shaped #,##0.##########");
    {
        // Rounded to Digits (clamped as ZahlRunden does) unless above 1e9,
        // then to the pattern's ten decimals. A value that overflowed on its
        // way here is shown as the largest finite value of its sign, one that
        // is not a number as 0.
        const long double Gezeigt =
            std::isnan(Wert) ? 0.0L : (std::isinf(Wert) ? std::copysign(LDBL_MAX, Wert) : Wert);
        int Dezimalen = 10;
        if (Gezeigt <= 1e9L) {
            const int Stelle = Digits < -20 ? -20 : (Digits > 20 ? 20 : Digits);
            Dezimalen = -Stelle < 10 ? -Stelle : 10;
        }
        ZurueckLesen(Formatiert, Gezeigt, Spielraum(Gezeigt, Dezimalen) + Spielraum(Gezeigt, 10), true,
                     "ZahlFormatieren(" + WertText + ")");
    }

    // A pattern.
    {
        const std::string M = Muster[MusterWahl % (sizeof Muster / sizeof Muster[0])];
        const std::string Text = ZahlMuster(M, Wert);
        const std::size_t Punkt = M.find('.');
        const std::string Ganz = M.substr(0, Punkt);
        const std::string Dezimal = Punkt == std::string::npos ? std::string() : M.substr(Punkt + 1);
        const bool Tausender = Ganz.find(',') != std::string::npos;
        std::size_t Mindest = 0;
        for (const char Zeichen : Ganz) {
            Mindest += Zeichen == '0';
        }
        std::size_t Pflicht = 0;
        for (const char Zeichen : Dezimal) {
            Pflicht += Zeichen == '0';
        }
        FUZZ_PRUEFEN(!Text.empty() && !ZeigtNichtZahl(Text),
                     "ZahlMuster(" + Zeigen(M) + ", " + WertText + ") = " + Zeigen(Text));
        // A value that is not finite is written as a plain "0" whatever the
        // pattern (no computation of the program hands one over).
        FUZZ_PRUEFEN(std::isfinite(Wert) ? Geformt(Text, Tausender, Mindest, Pflicht, Dezimal.size()) : Text == "0",
                     "ZahlMuster(" + Zeigen(M) + ", " + WertText + ") = " + Zeigen(Text) + " is not shaped so");
        {
            ZurueckLesen(Text, Endlich, Spielraum(Endlich, static_cast<int>(Dezimal.size())), Tausender,
                         "ZahlMuster(" + Zeigen(M) + ", " + WertText + ")");
        }
    }

    // The general format: fifteen significant digits.
    const std::string Allgemein = ZahlAllgemein(Wert);
    FUZZ_PRUEFEN(!Allgemein.empty() && !ZeigtNichtZahl(Allgemein) &&
                     Allgemein.find(Zahlenformat.Tausendertrenner) == std::string::npos,
                 "ZahlAllgemein(" + WertText + ") = " + Zeigen(Allgemein));
    {
        ZurueckLesen(Allgemein, Endlich, (5e-15L + 4.0L * LDBL_EPSILON) * fabsl(Endlich) + LDBL_TRUE_MIN, false,
                     "ZahlAllgemein(" + WertText + ")");
    }

    // A unit output writes what ZahlFormatieren writes.
    {
        const TAusgabe Ausgabe = Ausgaben[AusgabeWahl % (sizeof Ausgaben / sizeof Ausgaben[0])];
        const std::string Text = Ausgabe(Digits, Wert);
        FUZZ_PRUEFEN(!Text.empty() && !ZeigtNichtZahl(Text) && Geformt(Text, true, 1, 0, 10),
                     "a unit output of " + WertText + " wrote " + Zeigen(Text));
    }
    const std::string Beaufort = AusgabeBeaufort(Wert);
    long double Stufe = -1;
    FUZZ_PRUEFEN(ZahlLesen(Beaufort, Stufe) && Stufe >= 0 && Stufe <= 12 && Stufe == truncl(Stufe),
                 "AusgabeBeaufort(" + WertText + ") = " + Zeigen(Beaufort));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    TFuzzDaten Eingabe(Daten, Groesse);
    const TTrenner& Paar = Trennerpaare[Eingabe.Byte() % (sizeof Trennerpaare / sizeof Trennerpaare[0])];
    Zahlenformat.Dezimaltrenner = Paar.Dezimal;
    Zahlenformat.Tausendertrenner = Paar.Tausender;
    if (Eingabe.Bool()) {
        TextPruefen(Eingabe.Rest());
    } else {
        const signed char Digits = static_cast<signed char>(Eingabe.Byte());
        const std::size_t MusterWahl = Eingabe.Byte();
        const std::size_t AusgabeWahl = Eingabe.Byte();
        WertPruefen(Eingabe.Zahl(), Digits, MusterWahl, AusgabeWahl);
    }
    return 0;
}
