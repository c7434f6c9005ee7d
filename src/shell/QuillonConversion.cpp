// "Unit Conversion": six groups of linked fields (speed with the Beaufort
// number, weight, length, temperature, air pressure, coordinate notation).
//
// Typing into a field turns its number into the base unit of the group and
// rewrites every other field of the group with ten decimals. Writing a field's
// text from the program fires its change handler just as typing does; the
// group lock (Gruppensperre.h) keeps the groups from feeding back into
// themselves: while a handler writes its group, that group's handlers return
// at once. The program writes a group's fields only under its lock, so the
// lock alone tells the program's writes from the user's. Whichever field has
// the focus plays no part: a value dropped into a field while another field
// of the same group has the focus converts the group like a typed one.

#include "shell/Quillon.h"

#include "calculation/Koordinaten.h"
#include "calculation/UmrechnungAusgabe.h"
#include "calculation/UmrechnungEingabe.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"
#include "shell/Feldfarben.h"
#include "shell/Plattform.h"
#include "shell/Textumwandlung.h"
#include "shell/widgets/AttachedLabel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>

#include <functional>
#include <span>
#include <string>

namespace {

// Every value is written with ten decimals.
constexpr signed char Nachkommastellen = -10;

// ---- Layout (panel coordinates; the caption bar takes the top 30 pixels)
//
// Two columns of group boxes. Top row: speed and weight side by side. Below:
// length on the left, temperature, air pressure and coordinate stacked on the
// right; the nine length fields stand in three blocks of three, level with
// the rows of the three boxes beside them. Within every box the captions
// stand in a column left of the fields.
constexpr int Aussenrand = 8;      // panel edge to the boxes, and caption bar to the boxes
constexpr int Boxabstand = 6;      // between two boxes one above the other
constexpr int Spaltenbreite = 350; // width of a box
constexpr int ErsteFeldzeile = 22; // box top to the first field (below the box title)
constexpr int Zeilenraster = 24;   // field to field
constexpr int Feldhoehe = 20;
constexpr int Unterrand = 8;              // last field to the bottom of the box
constexpr int FeldLinks = 112;            // within the box
constexpr int Feldbreite = 228;           // "-1,234,567,890.1234567891" fits, bold included
constexpr int Beschriftungsabstand = 100; // caption starts this far left of its field

constexpr int BoxHoehe(int Zeilen) {
    return ErsteFeldzeile + Zeilenraster * (Zeilen - 1) + Feldhoehe + Unterrand;
}

// ---- The groups of linked number fields

using TBasisFunktion = long double (*)(long double);
using TAusgabeFunktion = std::string (*)(signed char, long double);

// One number field: its control, the formula that turns its number into the
// group's base unit, and the output operation that writes a base value into
// it. Fields that check their input also name their message entry.
struct TUmrechnungsfeld {
    CharsetEdit* TFormBasis::*Feld;
    TBasisFunktion Basis;
    TAusgabeFunktion Ausgabe;
    TMeldung Meldung = TMeldung::METARFehler; // only the checked groups use theirs
};

// The Beaufort field shows the number, whatever the digits.
std::string BeaufortSchreiben(signed char, long double Geschwindigkeit) {
    return AusgabeBeaufort(Geschwindigkeit);
}

const TUmrechnungsfeld GruppeGeschwindigkeit[] = {
    {&TFormBasis::AdvEditConvKMperHour, BasisKMperHour, AusgabeKMperHour},
    {&TFormBasis::AdvEditConvKTS, BasisKTS, AusgabeKTS},
    {&TFormBasis::AdvEditConvMeterPerSecond, BasisMeterPerSecond, AusgabeMeterPerSecond},
    {&TFormBasis::AdvEditConvFeetPerSecond, BasisFeetPerSecond, AusgabeFeetPerSecond},
    {&TFormBasis::AdvEditConvBeaufort, BasisBeaufort, BeaufortSchreiben},
    {&TFormBasis::AdvEditConvFeetPerMinute, BasisFeetPerMinute, AusgabeFeetPerMinute},
};

const TUmrechnungsfeld GruppeGewicht[] = {
    {&TFormBasis::AdvEditConvTonsMetric, BasisTonsMetric, AusgabeTonsMetric},
    {&TFormBasis::AdvEditConvTonsImperial, BasisTonsImperial, AusgabeTonsImperial},
    {&TFormBasis::AdvEditConvKilogram, BasisKilogram, AusgabeKilogram},
    {&TFormBasis::AdvEditConvPound, BasisPound, AusgabePound},
    {&TFormBasis::AdvEditConvGram, BasisGram, AusgabeGram},
    {&TFormBasis::AdvEditConvOunce, BasisOunce, AusgabeOunce},
};

const TUmrechnungsfeld GruppeLaenge[] = {
    {&TFormBasis::AdvEditConvKilometer, BasisKilometer, AusgabeKilometer},
    {&TFormBasis::AdvEditConvNauticalMiles, BasisNauticalMiles, AusgabeNauticalMiles},
    {&TFormBasis::AdvEditConvMilesInternational, BasisMilesInternational, AusgabeMilesInternational},
    {&TFormBasis::AdvEditConvMeter, BasisMeter, AusgabeMeter},
    {&TFormBasis::AdvEditConvYard, BasisYard, AusgabeYard},
    {&TFormBasis::AdvEditConvCentimeter, BasisCentimeter, AusgabeCentimeter},
    {&TFormBasis::AdvEditConvFoot, BasisFoot, AusgabeFoot},
    {&TFormBasis::AdvEditConvMillimeter, BasisMillimeter, AusgabeMillimeter},
    {&TFormBasis::AdvEditConvInch, BasisInch, AusgabeInch},
};

const TUmrechnungsfeld GruppeTemperatur[] = {
    {&TFormBasis::AdvEditConvCelsius, BasisCelsius, AusgabeCelsius, TMeldung::TemperaturCelsius},
    {&TFormBasis::AdvEditConvFahrenheit, BasisFahrenheit, AusgabeFahrenheit, TMeldung::TemperaturFahrenheit},
    {&TFormBasis::AdvEditConvKelvin, BasisKelvin, AusgabeKelvin, TMeldung::TemperaturKelvin},
};

const TUmrechnungsfeld GruppeLuftdruck[] = {
    {&TFormBasis::AdvEditConvhPA, BasishPA, AusgabehPA, TMeldung::LuftdruckHPa},
    {&TFormBasis::AdvEditConvmmHG, BasismmHG, AusgabemmHG, TMeldung::LuftdruckMmHG},
    {&TFormBasis::AdvEditConvinHG, BasisinHG, AusgabeinHG, TMeldung::LuftdruckInHG},
};

using TGruppe = std::span<const TUmrechnungsfeld>;

const TUmrechnungsfeld& FeldEintrag(TGruppe Gruppe, CharsetEdit* TFormBasis::*Feld) {
    for (const TUmrechnungsfeld& Eintrag : Gruppe) {
        if (Eintrag.Feld == Feld) {
            return Eintrag;
        }
    }
    return Gruppe.front(); // not reached: every handler names a field of its group
}

// Speed, weight and length: a text that is not a number counts as 0.
void GruppeUmrechnen(TFormBasis& Form, TGruppe Gruppe, CharsetEdit* TFormBasis::*Feld) {
    if (Form.Gruppensperre.Gesperrt(Gruppe.data())) {
        return;
    }
    const TGruppensperre::TSchreiben Schreiben(Form.Gruppensperre, Gruppe.data());
    long double Zahl = 0;
    if (!ZahlLesenMitTausendern(Text((Form.*Feld)->text()), Zahl)) {
        Zahl = 0;
    }
    const long double Basiswert = FeldEintrag(Gruppe, Feld).Basis(Zahl);
    for (const TUmrechnungsfeld& Ziel : Gruppe) {
        if (Ziel.Feld != Feld) {
            (Form.*Ziel.Feld)->setText(Text(Ziel.Ausgabe(Nachkommastellen, Basiswert)));
        }
    }
}

// Temperature and air pressure: an empty field stands for 0 (°C or hPa,
// whichever field it is); a text that is not a number marks the group red,
// shows the field's message, zeroes the other two fields and beeps. No range
// is checked.
void GruppePruefenUmrechnen(TFormBasis& Form, TGruppe Gruppe, CharsetEdit* TFormBasis::*Feld) {
    if (Form.Gruppensperre.Gesperrt(Gruppe.data())) {
        return;
    }
    const TGruppensperre::TSchreiben Schreiben(Form.Gruppensperre, Gruppe.data());
    const TUmrechnungsfeld& Eintrag = FeldEintrag(Gruppe, Feld);
    const QString Eingabe = (Form.*Feld)->text();
    const bool Leer = Eingabe.trimmed().isEmpty();
    long double Zahl = 0;
    const bool Gueltig = Leer || ZahlLesenMitTausendern(Text(Eingabe), Zahl);
    long double Basiswert = Eintrag.Basis(Zahl);

    if (!Gueltig) {
        for (const TUmrechnungsfeld& Ziel : Gruppe) {
            SchriftfarbeSetzen(Form.*Ziel.Feld, true);
        }
        Form.MeldungStatusZeile(Text(Fehlermeldung(Form.IniDaten.SprachID, Eintrag.Meldung)));
        for (const TUmrechnungsfeld& Ziel : Gruppe) {
            if (Ziel.Feld != Feld) {
                (Form.*Ziel.Feld)->setText(QStringLiteral("0"));
            }
        }
        Plattform::Signalton();
        return;
    }

    if (Leer) {
        Basiswert = 0;
    }
    for (const TUmrechnungsfeld& Ziel : Gruppe) {
        SchriftfarbeSetzen(Form.*Ziel.Feld, false);
    }
    Form.MeldungStatusZeile(QString());
    for (const TUmrechnungsfeld& Ziel : Gruppe) {
        if (Ziel.Feld != Feld) {
            (Form.*Ziel.Feld)->setText(Text(Ziel.Ausgabe(Nachkommastellen, Basiswert)));
        }
    }
}

// Leaving a temperature or air pressure field: red unless it holds a number
// (an empty field counts as not a number here).
void FeldVerlassen(CharsetEdit* Feld) {
    long double Zahl = 0;
    SchriftfarbeSetzen(Feld, !ZahlLesenMitTausendern(Text(Feld->text()), Zahl));
}

// The minus key of a temperature field puts one minus sign at the front of
// the text (or makes an empty field "-0") and never reaches the field itself.
// The caret and a selection stay on the characters they were on, so that
// what is typed next replaces the selected number ("20" selected, then "-5"
// gives -5); in a field that became "-0" the 0 is selected. A text that has
// its sign already keeps it: a selection or caret that starts on the sign
// moves behind it, so "-20" selected, then "-5", gives -5 and not 5. Undo
// takes the sign away again.
void MinusTaste(CharsetEdit* Feld, QChar& Key) {
    char32_t Zeichen = Key.unicode();
    std::string Inhalt = Text(Feld->text());
    const std::string Vorher = Inhalt;
    MinusZeichenSetzen(Zeichen, Inhalt);
    if (Zeichen == 0 && Inhalt == Vorher && Feld->text().startsWith(QLatin1Char('-'))) {
        if (Feld->hasSelectedText() && Feld->selectionStart() == 0) {
            const int Laenge = static_cast<int>(Feld->selectedText().size()) - 1;
            if (Laenge > 0) {
                Feld->setSelection(1, Laenge);
            } else {
                Feld->setCursorPosition(1);
            }
        } else if (!Feld->hasSelectedText() && Feld->cursorPosition() == 0) {
            Feld->setCursorPosition(1);
        }
    }
    if (Inhalt != Vorher) {
        const bool Markiert = Feld->hasSelectedText();
        const int Anfang = Markiert ? Feld->selectionStart() : Feld->cursorPosition();
        const int Laenge = Markiert ? static_cast<int>(Feld->selectedText().size()) : 0;
        const bool Leer = Feld->text().trimmed().isEmpty();
        const QString Neu = Text(Inhalt);
        // Written as one edit of the field, so that Undo takes the sign
        // away again (setText would clear the field's undo history).
        Feld->selectAll();
        Feld->insert(Neu);
        if (Leer) {
            Feld->setSelection(1, static_cast<int>(Neu.size()) - 1);
        } else if (Markiert) {
            Feld->setSelection(Anfang + 1, Laenge);
        } else {
            Feld->setCursorPosition(Anfang + 1);
        }
    }
    Key = Zeichen == 0 ? QChar() : QChar(static_cast<char16_t>(Zeichen));
}

// The coordinate group: the field Quelle the user changed is read and the
// other two rewritten. A value whose degrees the three-digit templates
// cannot hold (1000 degrees and more) leaves both template fields blank and
// says why in the status line, rather than showing shifted digits.
void KoordinatengruppeUmrechnen(TFormBasis& Form, QWidget* Quelle) {
    if (Form.Gruppensperre.Gesperrt(Form.AdvGroupBoxConvCoordinate)) {
        return;
    }
    const TGruppensperre::TSchreiben Schreiben(Form.Gruppensperre, Form.AdvGroupBoxConvCoordinate);

    long double Winkel = 0;
    if (Quelle == Form.AdvMaskEditConvCoorDegree) {
        Winkel = KoordinateLesen(Laengengrad, Text(Form.AdvMaskEditConvCoorDegree->templateText()),
                                 Form.IniDaten.SprachID)
                     .Winkel;
    } else if (Quelle == Form.AdvMaskEditConvCoorDegDec) {
        Winkel = KoordinateLesen(GradDezimalminuten, Text(Form.AdvMaskEditConvCoorDegDec->templateText()),
                                 Form.IniDaten.SprachID)
                     .Winkel;
    } else if (!ZahlLesenMitTausendern(Text(Form.AdvEditConvCoorDecimal->text()), Winkel)) {
        Winkel = 0;
    }

    const bool Passt = GradPassenInVorlage(Winkel);
    if (Quelle != Form.AdvMaskEditConvCoorDegree) {
        Form.AdvMaskEditConvCoorDegree->setTemplateText(
            Passt ? Text(KoordinateFormatieren(Laengengrad, Winkel).Text) : QString());
    }
    if (Quelle != Form.AdvMaskEditConvCoorDegDec) {
        Form.AdvMaskEditConvCoorDegDec->setTemplateText(
            Passt ? Text(KoordinateFormatieren(GradDezimalminuten, Winkel).Text) : QString());
    }
    if (Quelle != Form.AdvEditConvCoorDecimal) {
        Form.AdvEditConvCoorDecimal->setText(Text(ZahlFormatieren(Nachkommastellen, Winkel)));
    }

    const QString Meldung = Text(Fehlermeldung(Form.IniDaten.SprachID, TMeldung::GradZuGross));
    if (!Passt) {
        Form.MeldungStatusZeile(Meldung);
    } else if (Form.AdvOfficeStatusBarPanel1->text() == Meldung) {
        Form.MeldungStatusZeile(QString());
    }
}

// Runs a handler when the field loses the focus to another control of the
// window; a window losing its activation or a popup borrowing the focus is no
// exit.
class TAustrittsbeobachter : public QObject {
public:
    TAustrittsbeobachter(QWidget* Feld, std::function<void()> Handler)
        : QObject(Feld), BeimAustritt(std::move(Handler)) {
        Feld->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
        if (Ereignis->type() == QEvent::FocusOut) {
            const Qt::FocusReason Grund = static_cast<QFocusEvent*>(Ereignis)->reason();
            if (Grund != Qt::ActiveWindowFocusReason && Grund != Qt::PopupFocusReason) {
                BeimAustritt();
            }
        }
        return QObject::eventFilter(Objekt, Ereignis);
    }

private:
    std::function<void()> BeimAustritt;
};

} // namespace

// ---------------------------------------------------------------------------
// Building the panel

void TFormBasis::PanelConversionsAufbauen() {
    // Float entry: digits and the decimal separator of the locale.
    const QString Gleitkommazeichen = QStringLiteral("0123456789") + Text(Zahlenformat.Dezimaltrenner);

    auto NeueBox = [this](const char* Name, const char* Titel, int Links, int Oben, int Hoehe) {
        auto* Box = new QGroupBox(QString::fromUtf8(Titel), AdvPanelConversions);
        Box->setObjectName(QString::fromLatin1(Name));
        Box->setGeometry(Links, Oben, Spaltenbreite, Hoehe);
        return Box;
    };
    auto Platzieren = [](QLineEdit* Feld, const char* Name, const char* Beschriftung, int Oben) {
        Feld->setObjectName(QString::fromLatin1(Name));
        Feld->setGeometry(FeldLinks, Oben, Feldbreite, Feldhoehe);
        attachLabel(Feld, QString::fromUtf8(Beschriftung), Beschriftungsabstand);
    };
    // A number field: right-aligned, starting at "0".
    auto NeuesZahlfeld = [&Platzieren](QGroupBox* Box, const char* Name, const char* Beschriftung, int Oben,
                                       const QString& Zeichensatz) {
        auto* Feld = new CharsetEdit(Box);
        Feld->setValidCharacters(Zeichensatz);
        Feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Feld->setText(QStringLiteral("0"));
        Platzieren(Feld, Name, Beschriftung, Oben);
        return Feld;
    };
    auto Zeile = [](int Index) { return ErsteFeldzeile + Index * Zeilenraster; };

    const int LinkeSpalte = Aussenrand;
    const int RechteSpalte = AdvPanelConversions->width() - Aussenrand - Spaltenbreite;
    const int ObereReihe = AdvPanelConversions->captionHeight() + Aussenrand;
    const int UntereReihe = ObereReihe + BoxHoehe(6) + Boxabstand;
    constexpr int Dreierblock = BoxHoehe(3) + Boxabstand; // one stacked box to the next

    // Speed
    AdvGroupBoxConvSpeed = NeueBox("AdvGroupBoxConvSpeed", "Speed", LinkeSpalte, ObereReihe, BoxHoehe(6));
    QGroupBox* Box = AdvGroupBoxConvSpeed;
    AdvEditConvKMperHour = NeuesZahlfeld(Box, "AdvEditConvKMperHour", "km/h", Zeile(0), Gleitkommazeichen);
    AdvEditConvKTS = NeuesZahlfeld(Box, "AdvEditConvKTS", "kts", Zeile(1), Gleitkommazeichen);
    AdvEditConvMeterPerSecond =
        NeuesZahlfeld(Box, "AdvEditConvMeterPerSecond", "m/s", Zeile(2), Gleitkommazeichen);
    AdvEditConvFeetPerSecond =
        NeuesZahlfeld(Box, "AdvEditConvFeetPerSecond", "ft/s", Zeile(3), Gleitkommazeichen);
    AdvEditConvBeaufort = NeuesZahlfeld(Box, "AdvEditConvBeaufort", "Beaufort", Zeile(4), Gleitkommazeichen);
    AdvEditConvBeaufort->setTypingLimit(2);
    AdvEditConvFeetPerMinute =
        NeuesZahlfeld(Box, "AdvEditConvFeetPerMinute", "ft/min", Zeile(5), Gleitkommazeichen);

    // Weight
    AdvGroupBoxConvWeight = NeueBox("AdvGroupBoxConvWeight", "Weight", RechteSpalte, ObereReihe, BoxHoehe(6));
    Box = AdvGroupBoxConvWeight;
    AdvEditConvTonsMetric =
        NeuesZahlfeld(Box, "AdvEditConvTonsMetric", "Tons (metric)", Zeile(0), Gleitkommazeichen);
    AdvEditConvTonsImperial =
        NeuesZahlfeld(Box, "AdvEditConvTonsImperial", "Tons (imperial)", Zeile(1), Gleitkommazeichen);
    AdvEditConvKilogram = NeuesZahlfeld(Box, "AdvEditConvKilogram", "Kilograms", Zeile(2), Gleitkommazeichen);
    AdvEditConvPound = NeuesZahlfeld(Box, "AdvEditConvPound", "Pounds (lb)", Zeile(3), Gleitkommazeichen);
    AdvEditConvGram = NeuesZahlfeld(Box, "AdvEditConvGram", "Grams", Zeile(4), Gleitkommazeichen);
    AdvEditConvOunce = NeuesZahlfeld(Box, "AdvEditConvOunce", "Ounces", Zeile(5), Gleitkommazeichen);

    // Length: as tall as the three stacked boxes beside it, its nine rows
    // spread evenly over that height.
    constexpr int LaengenHoehe = 2 * Dreierblock + BoxHoehe(3);
    AdvGroupBoxConvLength =
        NeueBox("AdvGroupBoxConvLength", "Length", LinkeSpalte, UntereReihe, LaengenHoehe);
    Box = AdvGroupBoxConvLength;
    constexpr int LaengenRaster = (LaengenHoehe - ErsteFeldzeile - Unterrand - Feldhoehe) / 8;
    auto LaengenZeile = [](int Index) { return ErsteFeldzeile + Index * LaengenRaster; };
    AdvEditConvKilometer =
        NeuesZahlfeld(Box, "AdvEditConvKilometer", "Kilometer", LaengenZeile(0), Gleitkommazeichen);
    AdvEditConvNauticalMiles = NeuesZahlfeld(Box, "AdvEditConvNauticalMiles", "Miles (nautical)",
                                             LaengenZeile(1), Gleitkommazeichen);
    AdvEditConvMilesInternational = NeuesZahlfeld(Box, "AdvEditConvMilesInternational", "Miles (statute)",
                                                  LaengenZeile(2), Gleitkommazeichen);
    AdvEditConvMeter = NeuesZahlfeld(Box, "AdvEditConvMeter", "Meter", LaengenZeile(3), Gleitkommazeichen);
    AdvEditConvYard = NeuesZahlfeld(Box, "AdvEditConvYard", "Yards", LaengenZeile(4), Gleitkommazeichen);
    AdvEditConvCentimeter =
        NeuesZahlfeld(Box, "AdvEditConvCentimeter", "Centimeter", LaengenZeile(5), Gleitkommazeichen);
    AdvEditConvFoot = NeuesZahlfeld(Box, "AdvEditConvFoot", "Feet", LaengenZeile(6), Gleitkommazeichen);
    AdvEditConvMillimeter =
        NeuesZahlfeld(Box, "AdvEditConvMillimeter", "Millimeter", LaengenZeile(7), Gleitkommazeichen);
    AdvEditConvInch = NeuesZahlfeld(Box, "AdvEditConvInch", "Inches", LaengenZeile(8), Gleitkommazeichen);

    // Temperature and air pressure: their valid characters are set by the
    // window's creation sequence.
    AdvGroupBoxConvTemperature =
        NeueBox("AdvGroupBoxConvTemperature", "Temperature", RechteSpalte, UntereReihe, BoxHoehe(3));
    Box = AdvGroupBoxConvTemperature;
    AdvEditConvCelsius = NeuesZahlfeld(Box, "AdvEditConvCelsius", "° Celsius", Zeile(0), QString());
    AdvEditConvFahrenheit = NeuesZahlfeld(Box, "AdvEditConvFahrenheit", "° Fahrenheit", Zeile(1), QString());
    AdvEditConvKelvin = NeuesZahlfeld(Box, "AdvEditConvKelvin", "Kelvin", Zeile(2), QString());

    AdvGroupBoxConvAirPressure = NeueBox("AdvGroupBoxConvAirPressure", "Air Pressure", RechteSpalte,
                                         UntereReihe + Dreierblock, BoxHoehe(3));
    Box = AdvGroupBoxConvAirPressure;
    AdvEditConvhPA = NeuesZahlfeld(Box, "AdvEditConvhPA", "hPa", Zeile(0), QString());
    AdvEditConvmmHG = NeuesZahlfeld(Box, "AdvEditConvmmHG", "mmHG", Zeile(1), QString());
    AdvEditConvinHG = NeuesZahlfeld(Box, "AdvEditConvinHG", "inHG", Zeile(2), QString());

    // Coordinate: the two template fields get their templates and zero texts
    // from the window's creation sequence; the decimal field takes any text.
    AdvGroupBoxConvCoordinate = NeueBox("AdvGroupBoxConvCoordinate", "Coordinate", RechteSpalte,
                                        UntereReihe + 2 * Dreierblock, BoxHoehe(3));
    Box = AdvGroupBoxConvCoordinate;
    AdvMaskEditConvCoorDegree = new TemplateEdit(Box);
    Platzieren(AdvMaskEditConvCoorDegree, "AdvMaskEditConvCoorDegree", "Degree", Zeile(0));
    AdvMaskEditConvCoorDegDec = new TemplateEdit(Box);
    Platzieren(AdvMaskEditConvCoorDegDec, "AdvMaskEditConvCoorDegDec", "Degree", Zeile(1));
    AdvEditConvCoorDecimal = NeuesZahlfeld(Box, "AdvEditConvCoorDecimal", "Decimal", Zeile(2), QString());

    // Tab order: the groups one after the other, each in the order above.
    TabfolgeFestlegen(AdvPanelConversions, {
        AdvEditConvKMperHour,
        AdvEditConvKTS,
        AdvEditConvMeterPerSecond,
        AdvEditConvFeetPerSecond,
        AdvEditConvBeaufort,
        AdvEditConvFeetPerMinute,
        AdvEditConvTonsMetric,
        AdvEditConvTonsImperial,
        AdvEditConvKilogram,
        AdvEditConvPound,
        AdvEditConvGram,
        AdvEditConvOunce,
        AdvEditConvKilometer,
        AdvEditConvNauticalMiles,
        AdvEditConvMilesInternational,
        AdvEditConvMeter,
        AdvEditConvYard,
        AdvEditConvCentimeter,
        AdvEditConvFoot,
        AdvEditConvMillimeter,
        AdvEditConvInch,
        AdvEditConvCelsius,
        AdvEditConvFahrenheit,
        AdvEditConvKelvin,
        AdvEditConvhPA,
        AdvEditConvmmHG,
        AdvEditConvinHG,
        AdvMaskEditConvCoorDegree,
        AdvMaskEditConvCoorDegDec,
        AdvEditConvCoorDecimal,
    });

    // Change handlers.
    struct TVerbindung {
        CharsetEdit* Feld;
        void (TFormBasis::*Handler)();
    };
    const TVerbindung Aenderungen[] = {
        {AdvEditConvKMperHour, &TFormBasis::AdvEditConvKMperHourChange},
        {AdvEditConvKTS, &TFormBasis::AdvEditConvKTSChange},
        {AdvEditConvMeterPerSecond, &TFormBasis::AdvEditConvMeterPerSecondChange},
        {AdvEditConvFeetPerSecond, &TFormBasis::AdvEditConvFeetPerSecondChange},
        {AdvEditConvBeaufort, &TFormBasis::AdvEditConvBeaufortChange},
        {AdvEditConvFeetPerMinute, &TFormBasis::AdvEditConvFeetPerMinuteChange},
        {AdvEditConvTonsMetric, &TFormBasis::AdvEditConvTonsMetricChange},
        {AdvEditConvTonsImperial, &TFormBasis::AdvEditConvTonsImperialChange},
        {AdvEditConvKilogram, &TFormBasis::AdvEditConvKilogramChange},
        {AdvEditConvPound, &TFormBasis::AdvEditConvPoundChange},
        {AdvEditConvGram, &TFormBasis::AdvEditConvGramChange},
        {AdvEditConvOunce, &TFormBasis::AdvEditConvOunceChange},
        {AdvEditConvKilometer, &TFormBasis::AdvEditConvKilometerChange},
        {AdvEditConvNauticalMiles, &TFormBasis::AdvEditConvNauticalMilesChange},
        {AdvEditConvMilesInternational, &TFormBasis::AdvEditConvMilesInternationalChange},
        {AdvEditConvMeter, &TFormBasis::AdvEditConvMeterChange},
        {AdvEditConvYard, &TFormBasis::AdvEditConvYardChange},
        {AdvEditConvCentimeter, &TFormBasis::AdvEditConvCentimeterChange},
        {AdvEditConvFoot, &TFormBasis::AdvEditConvFootChange},
        {AdvEditConvMillimeter, &TFormBasis::AdvEditConvMillimeterChange},
        {AdvEditConvInch, &TFormBasis::AdvEditConvInchChange},
        {AdvEditConvCelsius, &TFormBasis::AdvEditConvCelsiusChange},
        {AdvEditConvFahrenheit, &TFormBasis::AdvEditConvFahrenheitChange},
        {AdvEditConvKelvin, &TFormBasis::AdvEditConvKelvinChange},
        {AdvEditConvhPA, &TFormBasis::AdvEditConvhPAChange},
        {AdvEditConvmmHG, &TFormBasis::AdvEditConvmmHGChange},
        {AdvEditConvinHG, &TFormBasis::AdvEditConvinHGChange},
        {AdvEditConvCoorDecimal, &TFormBasis::AdvEditConvCoorDecimalChange},
    };
    for (const TVerbindung& Verbindung : Aenderungen) {
        connect(Verbindung.Feld, &QLineEdit::textChanged, this, Verbindung.Handler);
    }
    connect(AdvMaskEditConvCoorDegree, &TemplateEdit::templateTextChanged, this,
            &TFormBasis::AdvMaskEditConvCoorDegreeChange);
    connect(AdvMaskEditConvCoorDegDec, &TemplateEdit::templateTextChanged, this,
            &TFormBasis::AdvMaskEditConvCoorDegDecChange);

    // Exit handlers of the temperature and air pressure fields.
    const TVerbindung Austritte[] = {
        {AdvEditConvCelsius, &TFormBasis::AdvEditConvCelsiusExit},
        {AdvEditConvFahrenheit, &TFormBasis::AdvEditConvFahrenheitExit},
        {AdvEditConvKelvin, &TFormBasis::AdvEditConvKelvinExit},
        {AdvEditConvhPA, &TFormBasis::AdvEditConvhPAExit},
        {AdvEditConvmmHG, &TFormBasis::AdvEditConvmmHGExit},
        {AdvEditConvinHG, &TFormBasis::AdvEditConvinHGExit},
    };
    for (const TVerbindung& Verbindung : Austritte) {
        new TAustrittsbeobachter(Verbindung.Feld,
                                 [this, Handler = Verbindung.Handler] { (this->*Handler)(); });
    }

    // Key-press handlers of the temperature fields.
    AdvEditConvCelsius->keyPressHook = [this](QChar& Key) { AdvEditConvCelsiusKeyPress(Key); };
    AdvEditConvFahrenheit->keyPressHook = [this](QChar& Key) { AdvEditConvFahrenheitKeyPress(Key); };
    AdvEditConvKelvin->keyPressHook = [this](QChar& Key) { AdvEditConvKelvinKeyPress(Key); };
}

// ---------------------------------------------------------------------------
// Speed

void TFormBasis::AdvEditConvKMperHourChange() {
    GruppeUmrechnen(*this, GruppeGeschwindigkeit, &TFormBasis::AdvEditConvKMperHour);
}
void TFormBasis::AdvEditConvKTSChange() {
    GruppeUmrechnen(*this, GruppeGeschwindigkeit, &TFormBasis::AdvEditConvKTS);
}
void TFormBasis::AdvEditConvMeterPerSecondChange() {
    GruppeUmrechnen(*this, GruppeGeschwindigkeit, &TFormBasis::AdvEditConvMeterPerSecond);
}
void TFormBasis::AdvEditConvFeetPerSecondChange() {
    GruppeUmrechnen(*this, GruppeGeschwindigkeit, &TFormBasis::AdvEditConvFeetPerSecond);
}
// A Beaufort number stands for the representative speed of its level; the
// Beaufort field itself is never rewritten.
void TFormBasis::AdvEditConvBeaufortChange() {
    GruppeUmrechnen(*this, GruppeGeschwindigkeit, &TFormBasis::AdvEditConvBeaufort);
}
void TFormBasis::AdvEditConvFeetPerMinuteChange() {
    GruppeUmrechnen(*this, GruppeGeschwindigkeit, &TFormBasis::AdvEditConvFeetPerMinute);
}

// ---------------------------------------------------------------------------
// Weight

void TFormBasis::AdvEditConvTonsMetricChange() {
    GruppeUmrechnen(*this, GruppeGewicht, &TFormBasis::AdvEditConvTonsMetric);
}
void TFormBasis::AdvEditConvTonsImperialChange() {
    GruppeUmrechnen(*this, GruppeGewicht, &TFormBasis::AdvEditConvTonsImperial);
}
void TFormBasis::AdvEditConvKilogramChange() {
    GruppeUmrechnen(*this, GruppeGewicht, &TFormBasis::AdvEditConvKilogram);
}
void TFormBasis::AdvEditConvPoundChange() {
    GruppeUmrechnen(*this, GruppeGewicht, &TFormBasis::AdvEditConvPound);
}
void TFormBasis::AdvEditConvGramChange() {
    GruppeUmrechnen(*this, GruppeGewicht, &TFormBasis::AdvEditConvGram);
}
void TFormBasis::AdvEditConvOunceChange() {
    GruppeUmrechnen(*this, GruppeGewicht, &TFormBasis::AdvEditConvOunce);
}

// ---------------------------------------------------------------------------
// Length

void TFormBasis::AdvEditConvKilometerChange() {
    GruppeUmrechnen(*this, GruppeLaenge, &TFormBasis::AdvEditConvKilometer);
}
void TFormBasis::AdvEditConvNauticalMilesChange() {
    GruppeUmrechnen(*this, GruppeLaenge, &TFormBasis::AdvEditConvNauticalMiles);
}
void TFormBasis::AdvEditConvMilesInternationalChange() {
    GruppeUmrechnen(*this, GruppeLaenge, &TFormBasis::AdvEditConvMilesInternational);
}
void TFormBasis::AdvEditConvMeterChange() {
    GruppeUmrechnen(*this, GruppeLaenge, &TFormBasis::AdvEditConvMeter);
}
void TFormBasis::AdvEditConvYardChange() {
    GruppeUmrechnen(*this, GruppeLaenge, &TFormBasis::AdvEditConvYard);
}
void TFormBasis::AdvEditConvCentimeterChange() {
    GruppeUmrechnen(*this, GruppeLaenge, &TFormBasis::AdvEditConvCentimeter);
}
void TFormBasis::AdvEditConvFootChange() {
    GruppeUmrechnen(*this, GruppeLaenge, &TFormBasis::AdvEditConvFoot);
}
void TFormBasis::AdvEditConvMillimeterChange() {
    GruppeUmrechnen(*this, GruppeLaenge, &TFormBasis::AdvEditConvMillimeter);
}
void TFormBasis::AdvEditConvInchChange() {
    GruppeUmrechnen(*this, GruppeLaenge, &TFormBasis::AdvEditConvInch);
}

// ---------------------------------------------------------------------------
// Temperature

void TFormBasis::AdvEditConvCelsiusChange() {
    GruppePruefenUmrechnen(*this, GruppeTemperatur, &TFormBasis::AdvEditConvCelsius);
}
void TFormBasis::AdvEditConvFahrenheitChange() {
    GruppePruefenUmrechnen(*this, GruppeTemperatur, &TFormBasis::AdvEditConvFahrenheit);
}
void TFormBasis::AdvEditConvKelvinChange() {
    GruppePruefenUmrechnen(*this, GruppeTemperatur, &TFormBasis::AdvEditConvKelvin);
}

void TFormBasis::AdvEditConvCelsiusExit() {
    FeldVerlassen(AdvEditConvCelsius);
}
void TFormBasis::AdvEditConvFahrenheitExit() {
    FeldVerlassen(AdvEditConvFahrenheit);
}
void TFormBasis::AdvEditConvKelvinExit() {
    FeldVerlassen(AdvEditConvKelvin);
}

void TFormBasis::AdvEditConvCelsiusKeyPress(QChar& Key) {
    MinusTaste(AdvEditConvCelsius, Key);
}
void TFormBasis::AdvEditConvFahrenheitKeyPress(QChar& Key) {
    MinusTaste(AdvEditConvFahrenheit, Key);
}
void TFormBasis::AdvEditConvKelvinKeyPress(QChar& Key) {
    MinusTaste(AdvEditConvKelvin, Key);
}

// ---------------------------------------------------------------------------
// Air pressure (a typed minus sign goes where the caret is)

void TFormBasis::AdvEditConvhPAChange() {
    GruppePruefenUmrechnen(*this, GruppeLuftdruck, &TFormBasis::AdvEditConvhPA);
}
void TFormBasis::AdvEditConvmmHGChange() {
    GruppePruefenUmrechnen(*this, GruppeLuftdruck, &TFormBasis::AdvEditConvmmHG);
}
void TFormBasis::AdvEditConvinHGChange() {
    GruppePruefenUmrechnen(*this, GruppeLuftdruck, &TFormBasis::AdvEditConvinHG);
}

void TFormBasis::AdvEditConvhPAExit() {
    FeldVerlassen(AdvEditConvhPA);
}
void TFormBasis::AdvEditConvmmHGExit() {
    FeldVerlassen(AdvEditConvmmHG);
}
void TFormBasis::AdvEditConvinHGExit() {
    FeldVerlassen(AdvEditConvinHG);
}

// ---------------------------------------------------------------------------
// Coordinate notation. The texts carry the magnitude only: a negative decimal
// value shows the same templates as its positive counterpart. A text out of
// range is converted as it reads, without a mark.

void TFormBasis::AdvMaskEditConvCoorDegreeChange() {
    KoordinatengruppeUmrechnen(*this, AdvMaskEditConvCoorDegree);
}

void TFormBasis::AdvMaskEditConvCoorDegDecChange() {
    KoordinatengruppeUmrechnen(*this, AdvMaskEditConvCoorDegDec);
}

void TFormBasis::AdvEditConvCoorDecimalChange() {
    KoordinatengruppeUmrechnen(*this, AdvEditConvCoorDecimal);
}
