// Coordinate texts. A coordinate is shown in one of three fixed templates:
//   latitude   "dd°   mm'   ss S fffff\""   (23 characters)
//   longitude  "ddd°   mm'   ss S fffff\""  (24 characters)
//   degrees and decimal minutes  "ddd°   mm S fffff'"  (18 characters)
// where S is the locale's decimal separator. Positions count characters (code
// points, the degree sign is one), from 1. A field's text has a blank at every
// empty digit position.

#include "calculation/Koordinaten.h"

#include "calculation/Endlich.h"
#include "calculation/Textwerkzeuge.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace {

const std::string Gradzeichen = "°";

// The characters at positions Von..Bis (1-based, inclusive) of a text in code
// points; positions past the end of the text read as empty.
std::string Gruppe(const std::u32string& Zeichen, std::size_t Von, std::size_t Bis) {
    std::u32string Teil;
    for (std::size_t Position = Von; Position <= Bis && Position <= Zeichen.size(); ++Position)
        Teil.push_back(Zeichen[Position - 1]);
    return ZeichenZuUtf8(Teil);
}

// A whole number from a group: surrounding blanks are dropped, then the
// decimal digits from the start up to the first other character. No digits
// read as 0, so an empty group is 0 and "1 2" is 1.
int GanzzahlLesen(const std::string& Text) {
    const std::string Getrimmt = TextTrimmen(Text);
    int Wert = 0;
    for (const char Zeichen : Getrimmt) {
        if (Zeichen < '0' || Zeichen > '9')
            break;
        if (Wert > 100000000)
            break; // far beyond any group of the templates
        Wert = Wert * 10 + (Zeichen - '0');
    }
    return Wert;
}

// A decimal number from a group: every blank is removed and the rest read in
// the locale's notation; anything that is not such a number reads as 0.
long double DezimalzahlLesen(const std::string& Text) {
    long double Wert = 0;
    if (!ZahlLesen(TextErsetzen(Text, " ", ""), Wert))
        return 0;
    return Wert;
}

// The seconds group of a degrees-minutes-seconds text, from the whole
// seconds at position Von: the whole seconds, blank and separator, then the
// first four fraction digits with the blanks between them dropped. Filling
// in the field (KoordinateNormalisieren) moves the typed fraction digits to
// the front of their group, so a text reads the same before and after it is
// filled in: "_1234" is 0.1234 either way, not 0.123 before and 0.1234 after.
std::string SekundenGruppe(const std::u32string& Zeichen, std::size_t Von) {
    std::u32string Nachkomma;
    for (std::size_t Position = Von + 5; Position <= Von + 9 && Position <= Zeichen.size(); ++Position) {
        if (Zeichen[Position - 1] != U' ' && Nachkomma.size() < 4)
            Nachkomma.push_back(Zeichen[Position - 1]);
    }
    return Gruppe(Zeichen, Von, Von + 3) + ZeichenZuUtf8(Nachkomma);
}

std::string LinksAuffuellen(const std::string& Text, std::size_t Laenge) {
    const std::size_t Zeichen = Utf8ZuZeichen(Text).size();
    if (Zeichen >= Laenge)
        return Text;
    return std::string(Laenge - Zeichen, '0') + Text;
}

std::string RechtsAuffuellen(const std::string& Text, std::size_t Laenge) {
    const std::size_t Zeichen = Utf8ZuZeichen(Text).size();
    if (Zeichen >= Laenge)
        return Text;
    return Text + std::string(Laenge - Zeichen, '0');
}

// The degrees-and-decimal-minutes text from the degree digits and the minutes
// already rounded to five decimals.
std::string DezimalminutenText(const std::string& GradZiffern, long double GerundeteMinuten) {
    const std::string MinutenText =
        TextErsetzen(ZahlMuster("00.00000", GerundeteMinuten), Zahlenformat.Dezimaltrenner,
                     " " + Zahlenformat.Dezimaltrenner + " ");
    return LinksAuffuellen(GradZiffern, 3) + Gradzeichen + "   " + MinutenText + "'";
}

} // namespace

std::string KoordinatenVorlage(TKoordinatenFormat Format) {
    const std::string& S = Zahlenformat.Dezimaltrenner;
    switch (Format) {
    case Breitengrad:
        return "##" + Gradzeichen + "   ##'   ## " + S + " #####\"";
    case Laengengrad:
        return "###" + Gradzeichen + "   ##'   ## " + S + " #####\"";
    case GradDezimalminuten:
        return "###" + Gradzeichen + "   ## " + S + " #####'";
    }
    return std::string();
}

long double KoordinateBerechnen(int Grad, long double Minuten, long double Sekunden) {
    return Endlich((static_cast<long double>(Grad) + Minuten / 60.0L) + Sekunden / 3600.0L);
}

TKoordinateGeprueft KoordinatePruefen(TKoordinatenFormat Format, int SprachID, int Grad, long double Minuten,
                                      long double Sekunden, long double Winkel) {
    TKoordinateGeprueft Ergebnis;
    const bool Breite = Format == Breitengrad;
    const long double Grenze = Breite ? 90.0L : 180.0L;
    // Written as "not within" so that a value that is not a number fails too.
    if (Grad < 0 || !(Winkel <= Grenze)) {
        Ergebnis.Gueltig = false;
        Ergebnis.Meldung = Fehlermeldung(SprachID, Breite ? TMeldung::BreiteBereich : TMeldung::LaengeBereich);
    } else if (!(Minuten >= 0 && Minuten <= 59)) {
        Ergebnis.Gueltig = false;
        Ergebnis.Meldung = Fehlermeldung(SprachID, TMeldung::MinutenBereich);
    } else if (!(Sekunden >= 0 && Sekunden <= 59.9999L)) {
        Ergebnis.Gueltig = false;
        Ergebnis.Meldung = Fehlermeldung(SprachID, TMeldung::SekundenBereich);
    }
    return Ergebnis;
}

TKoordinateGelesen KoordinateLesen(TKoordinatenFormat Format, const std::string& Text, int SprachID) {
    TKoordinateGelesen Ergebnis;
    const std::u32string Zeichen = Utf8ZuZeichen(Text);

    int Grad = 0;
    int Minuten = 0;
    long double Dezimalminuten = 0;
    long double Sekunden = 0;

    // The seconds (and the decimal minutes) are read from the whole part,
    // blank, separator, blank and four fraction digits. The fifth fraction
    // digit is shown but does not enter the angle.
    switch (Format) {
    case Breitengrad:
        Grad = GanzzahlLesen(Gruppe(Zeichen, 1, 2));
        Minuten = GanzzahlLesen(Gruppe(Zeichen, 7, 8));
        Sekunden = DezimalzahlLesen(SekundenGruppe(Zeichen, 13));
        Ergebnis.Winkel = KoordinateBerechnen(Grad, Minuten, Sekunden);
        break;
    case Laengengrad:
        Grad = GanzzahlLesen(Gruppe(Zeichen, 1, 3));
        Minuten = GanzzahlLesen(Gruppe(Zeichen, 8, 9));
        Sekunden = DezimalzahlLesen(SekundenGruppe(Zeichen, 14));
        Ergebnis.Winkel = KoordinateBerechnen(Grad, Minuten, Sekunden);
        break;
    case GradDezimalminuten:
        Grad = GanzzahlLesen(Gruppe(Zeichen, 1, 3));
        Dezimalminuten = DezimalzahlLesen(Gruppe(Zeichen, 8, 16));
        Ergebnis.Winkel = KoordinateBerechnen(Grad, Dezimalminuten, 0);
        break;
    default:
        return Ergebnis; // unknown notation: 0, valid
    }

    const TKoordinateGeprueft Pruefung =
        KoordinatePruefen(Format, SprachID, Grad, Minuten, Sekunden, Ergebnis.Winkel);
    Ergebnis.Gueltig = Pruefung.Gueltig;
    Ergebnis.Meldung = Pruefung.Meldung;
    return Ergebnis;
}

std::string KoordinateZusammensetzen(const std::string& Grad, const std::string& Minuten,
                                     const std::string& Sekunden, TKoordinatenFormat Format,
                                     const std::string& Nachkomma) {
    std::string GradText = Grad;
    if (Format == Breitengrad)
        GradText = LinksAuffuellen(Grad, 2);
    else if (Format == Laengengrad)
        GradText = LinksAuffuellen(Grad, 3);
    return GradText + Gradzeichen + "   " + LinksAuffuellen(Minuten, 2) + "'   " +
           LinksAuffuellen(Sekunden, 2) + " " + Zahlenformat.Dezimaltrenner + " " +
           RechtsAuffuellen(Nachkomma, 5) + "\"";
}

std::string GradDezimalminutenFormatieren(long long Grad, long double Minuten) {
    // Minutes that are not a number show as none rather than as "nan".
    long double Gerundet = std::isfinite(Minuten) ? ZahlRunden(Minuten, -5) : 0.0L;
    // Minutes that round to a full 60 are one more degree. The degrees are
    // counted as an unsigned magnitude, where the largest long long plus one
    // (and the magnitude of the smallest) still fits.
    unsigned long long Betrag =
        Grad < 0 ? 0ULL - static_cast<unsigned long long>(Grad) : static_cast<unsigned long long>(Grad);
    if (Gerundet == 60.0L) {
        Gerundet = 0;
        ++Betrag;
    }
    const std::string Ziffern = std::to_string(Betrag);
    return DezimalminutenText(Grad < 0 ? "-" + LinksAuffuellen(Ziffern, 3) : Ziffern, Gerundet);
}

bool GradPassenInVorlage(long double DezimalGrad) {
    if (!std::isfinite(DezimalGrad) || fabsl(DezimalGrad) >= 1000.0L)
        return false;
    // Below 1000 only the carry of rounded seconds or minutes can reach a
    // fourth digit, and the two notations carry at different distances from
    // it; the value fits when neither text grows one.
    for (const TKoordinatenFormat Format : {Laengengrad, GradDezimalminuten}) {
        if (KoordinateFormatieren(Format, DezimalGrad).Text.find(Gradzeichen) > 3)
            return false;
    }
    return true;
}

TKoordinateFormatiert KoordinateFormatieren(TKoordinatenFormat Format, long double Winkel) {
    TKoordinateFormatiert Ergebnis;
    long double x = Winkel;
    if (fabsl(x) <= 1e-10L || !std::isfinite(x))
        x = 0;

    if (Format == GradDezimalminuten) {
        long long Grad = 0;
        long double Minuten = 0;
        if (x != 0) {
            const long double Betrag = fabsl(x);
            const long double Ganz = truncl(Betrag);
            if (Ganz >= GanzzahligAb) {
                // A decimal value typed far beyond any coordinate: a whole
                // number, so no minutes, and too large for a long long.
                Ergebnis.Text = DezimalminutenText(GanzzahlZiffern(Ganz), 0.0L);
                return Ergebnis;
            }
            Grad = static_cast<long long>(Ganz);
            Minuten = (Betrag - Ganz) * 60.0L;
        }
        Ergebnis.Text = GradDezimalminutenFormatieren(Grad, Minuten);
        return Ergebnis;
    }

    Ergebnis.NegativeHemisphaere = !(x > 0); // south or west; 0 counts as south or west

    std::string GradZiffern = "0";
    std::string MinutenZiffern = "0";
    std::string SekundenZiffern = "0";
    std::string NachkommaZiffern = "0";
    if (x != 0) {
        const long double c = fabsl(ZahlRunden(fabsl(x), -12));
        long double Grad = truncl(c);
        const long double m = ZahlRunden((c - Grad) * 60.0L, -15);
        long double Minuten = truncl(m);
        const long double s = (m - Minuten) * 60.0L;
        // The seconds are rounded to five decimals as a whole count of
        // hundred-thousandths, so that the fraction digits are the rounded
        // ones and a rounding up to a full second (or minute) is carried.
        const long long Hunderttausendstel = llroundl(ZahlRunden(s, -5) * 100000.0L);
        long long Sekunden = Hunderttausendstel / 100000;
        const long long Nachkomma = Hunderttausendstel % 100000;
        if (Sekunden >= 60) {
            Sekunden -= 60;
            Minuten += 1;
        }
        if (Minuten >= 60) {
            Minuten -= 60;
            Grad += 1;
        }
        GradZiffern = GanzzahlZiffern(Grad);
        MinutenZiffern = GanzzahlZiffern(Minuten);
        SekundenZiffern = std::to_string(Sekunden);
        NachkommaZiffern = ZahlMuster("00000", static_cast<long double>(Nachkomma));
    }
    Ergebnis.Text =
        KoordinateZusammensetzen(GradZiffern, MinutenZiffern, SekundenZiffern, Format, NachkommaZiffern);
    return Ergebnis;
}

std::string KoordinateNormalisieren(TKoordinatenFormat Format, const std::string& Text) {
    // Degrees, minutes and whole seconds start at these positions; the
    // fraction group follows the seconds after blank, separator and blank.
    std::size_t GradBis = 0;
    if (Format == Breitengrad)
        GradBis = 2;
    else if (Format == Laengengrad)
        GradBis = 3;
    else
        return Text; // only the degrees-minutes-seconds fields are filled in

    const std::u32string Zeichen = Utf8ZuZeichen(Text);
    const std::size_t MinutenVon = GradBis + 5;
    const std::size_t SekundenVon = MinutenVon + 6;
    const std::size_t NachkommaVon = SekundenVon + 5;

    const int Grad = GanzzahlLesen(Gruppe(Zeichen, 1, GradBis));
    const int Minuten = GanzzahlLesen(Gruppe(Zeichen, MinutenVon, MinutenVon + 1));
    const int Sekunden = GanzzahlLesen(Gruppe(Zeichen, SekundenVon, SekundenVon + 1));
    const std::string Nachkomma = TextErsetzen(Gruppe(Zeichen, NachkommaVon, NachkommaVon + 4), " ", "");

    return KoordinateZusammensetzen(std::to_string(Grad), std::to_string(Minuten), std::to_string(Sekunden),
                                    Format, Nachkomma);
}

std::string NachkommaFormat(int Nachkommastellen) {
    if (Nachkommastellen < 0)
        Nachkommastellen = 0;
    else if (Nachkommastellen > 15)
        Nachkommastellen = 15;
    return "0." + std::string(static_cast<std::size_t>(Nachkommastellen), '0');
}
