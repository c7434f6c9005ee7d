// "METAR": the editor of one aviation routine weather report. Masked fields
// and two-column combo boxes on two pages fill METARDaten; every accepted
// change composes the line anew into the read-only result field. An invalid
// field turns red, shows its message and "Error" in the result field. The
// import button reads a pasted line back into every field.
//
// The text fields are one table (control, record field, check, own error
// flag, handlers); the checks, their flags and messages are the core's
// (METARPruefen.h). Handlers return at once while an import writes the
// panel (METARImportAktiv). The pressure field is written by the program on
// every unit switch: those writes hold the pressure group locked, so they are
// never read back as input.

#include "shell/Quillon.h"

#include "calculation/METARErzeugen.h"
#include "calculation/METARPruefen.h"
#include "calculation/METARZerlegen.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"
#include "dialogs/METARImport.h"
#include "shell/Feldfarben.h"
#include "shell/Symbole.h"
#include "shell/Textumwandlung.h"
#include "shell/widgets/AttachedLabel.h"
#include "shell/widgets/BorderlessGroupBox.h"
#include "shell/widgets/OfficePager.h"
#include "shell/widgets/UnshapedText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>
#include <optional>

namespace {

// ---- Layout (pixels; page controls at page coordinates)
const QRect RechteckPager(6, 36, 712, 392);
const QRect RechteckImport(614, 44, 95, 63); // pager coordinates, over the pages
const QRect RechteckErgebnis(6, 432, 612, 52);
const QRect RechteckReset(628, 446, 90, 28);
constexpr int Feldhoehe = 21;
constexpr int Feldabstand = 143; // caption start left of a field at 151

// ---- The text fields

// How a field's text enters the record.
enum class TLesen {
    // as the field shows it
    Wie,
    // the station without blanks: a blank inside or around it would split
    // the station group of the line in two
    Station,
    // a leading M (as the line writes minus) or typographic minus is a
    // minus sign
    Temperatur,
};

struct TMetarTextfeld {
    TemplateEdit* TFormBasis::*Feld;
    const char* Name;
    const char* Beschriftung; // nullptr: the field has no caption of its own
    int Beschriftungsabstand;
    const char* Maske; // nullptr: the pressure's, which follows the unit
    bool Fett;
    int Links;
    int Oben;
    int Breite;
    std::string TMetarDaten::*Datenfeld; // nullptr: the pressure, a number in hPa
    TLesen Lesen;
    std::optional<TMetarFeld> Pruefung; // none: the station has no checks
    bool TMetarDaten::*Flagge;          // own flag of a wind-direction field, else nullptr
    void (TFormBasis::*Aenderung)();
    void (TFormBasis::*Verlassen)(); // nullptr: nothing happens on leaving
};

using F = TFormBasis;
using D = TMetarDaten;

const TMetarTextfeld Textfelder[] = {
    {&F::AdvMaskEditICAO, "AdvMaskEditICAO", "ICAO-Code", Feldabstand, "!>cccc", true, 151, 20, 42, &D::ICAO,
     TLesen::Station, std::nullopt, nullptr, &F::AdvMaskEditICAOChange, nullptr},
    {&F::AdvMaskEditObserved, "AdvMaskEditObserved", "Observed (DD HH:MM)", Feldabstand, "!99 99:99 (UT\\C)",
     true, 151, 51, 90, &D::Observed, TLesen::Wie, TMetarFeld::Observed, nullptr,
     &F::AdvMaskEditObservedChange, &F::AdvMaskEditObservedExit},
    {&F::AdvMaskEditWindDirection, "AdvMaskEditWindDirection", "Winddirection [°]", Feldabstand, "999", false,
     151, 82, 31, &D::WindDirection, TLesen::Wie, TMetarFeld::WindDirection, &D::ErrorWindDir,
     &F::AdvMaskEditWindDirectionChange, &F::AdvMaskEditWindDirectionExit},
    {&F::AdvMaskEditWindVariationFrom, "AdvMaskEditWindVariationFrom", "from", 36, "999", false, 224, 82, 31,
     &D::WindVariationFrom, TLesen::Wie, TMetarFeld::WindVariationFrom, &D::ErrorWindVarFrom,
     &F::AdvMaskEditWindVariationFromChange, &F::AdvMaskEditWindVariationFromExit},
    {&F::AdvMaskEditWindVariationTo, "AdvMaskEditWindVariationTo", "to", 22, "999", false, 282, 82, 31,
     &D::WindVariationTo, TLesen::Wie, TMetarFeld::WindVariationTo, &D::ErrorWindVarTo,
     &F::AdvMaskEditWindVariationToChange, &F::AdvMaskEditWindVariationToExit},
    {&F::AdvMaskEditWindSpeed, "AdvMaskEditWindSpeed", "Windspeed [Kt]", Feldabstand, "999", false, 151, 113,
     31, &D::WindSpeed, TLesen::Wie, TMetarFeld::WindSpeed, nullptr, &F::AdvMaskEditWindSpeedChange,
     &F::AdvMaskEditWindSpeedExit},
    {&F::AdvMaskEditGusts, "AdvMaskEditGusts", "Gusts [Kt]", Feldabstand, "999", false, 151, 145, 31,
     &D::StrongWind, TLesen::Wie, TMetarFeld::StrongWind, nullptr, &F::AdvMaskEditGustsChange,
     &F::AdvMaskEditGustsExit},
    {&F::AdvMaskEditVisibilityGround, "AdvMaskEditVisibilityGround", "Visibility Ground [m]", Feldabstand,
     "9999", false, 151, 176, 37, &D::VisibilityGround, TLesen::Wie, TMetarFeld::VisibilityGround, nullptr,
     &F::AdvMaskEditVisibilityGroundChange, &F::AdvMaskEditVisibilityGroundExit},
    {&F::AdvMaskEditCloudBase1, "AdvMaskEditCloudBase1", "Base [ft]", 66, "99999", false, 441, 209, 45,
     &D::CloudBase1, TLesen::Wie, TMetarFeld::CloudBase1, nullptr, &F::AdvMaskEditCloudBase1Change,
     &F::AdvMaskEditCloudBase1Exit},
    {&F::AdvMaskEditCloudBase2, "AdvMaskEditCloudBase2", nullptr, 0, "99999", false, 441, 241, 45,
     &D::CloudBase2, TLesen::Wie, TMetarFeld::CloudBase2, nullptr, &F::AdvMaskEditCloudBase2Change,
     &F::AdvMaskEditCloudBase2Exit},
    {&F::AdvMaskEditTemerature, "AdvMaskEditTemerature", "Temperature [°C]", Feldabstand, "c99", false, 151,
     270, 30, &D::Temperature, TLesen::Temperatur, TMetarFeld::Temperature, nullptr,
     &F::AdvMaskEditTemeratureChange, &F::AdvMaskEditTemeratureExit},
    {&F::AdvMaskEditDewPoint, "AdvMaskEditDewPoint", "Dew Point [°C]", 96, "c99", false, 289, 270, 29,
     &D::DewPoint, TLesen::Temperatur, TMetarFeld::DewPoint, nullptr, &F::AdvMaskEditDewPointChange,
     &F::AdvMaskEditDewPointExit},
    {&F::AdvMaskEditAirPressure, "AdvMaskEditAirPressure", "Air Pressure [hPa]", Feldabstand, nullptr, false,
     151, 301, 43, nullptr, TLesen::Wie, TMetarFeld::AirPressure, nullptr, &F::AdvMaskEditAirPressureChange,
     &F::AdvMaskEditAirPressureExit},
};

// The pressure field's template and the caption of its label for the unit.
void LuftdruckfeldEinrichten(TemplateEdit* Feld, TAirPressureUnit Einheit) {
    const bool InHg = Einheit == TAirPressureUnit::inHg;
    // The separator is a literal of the template, whatever character it is.
    Feld->setMask(InHg ? QStringLiteral("99\\") + Text(Zahlenformat.Dezimaltrenner) + QStringLiteral("99")
                       : QStringLiteral("9999"));
    if (QLabel* Beschriftung = attachedLabel(Feld)) {
        Beschriftung->setText(InHg ? QStringLiteral("Air Pressure [inHG]")
                                   : QStringLiteral("Air Pressure [hPa]"));
        placeAttachedLabel(Feld, Beschriftung, Feldabstand);
    }
}

// Where the first digit of a pasted text stands (its end when it has none).
QString::const_iterator ErsteZiffer(const QString& Eingabe) {
    return std::find_if(Eingabe.cbegin(), Eingabe.cend(),
                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Whether a pasted text has a minus (the hyphen or the typographic one) in
// front of its number, "-29.92" or "-.5". No pressure is negative, and the
// inHg template, which places a number by its decimal separator, would drop
// the sign and read "-29.92" as 29.92.
bool MinusVorDerZahl(const QString& Eingabe) {
    auto Davor = ErsteZiffer(Eingabe);
    if (Davor != Eingabe.cbegin() && (*(Davor - 1) == QLatin1Char('.') || *(Davor - 1) == QLatin1Char(','))) {
        --Davor;
    }
    return Davor != Eingabe.cbegin() && (*(Davor - 1) == QLatin1Char('-') || *(Davor - 1) == QChar(0x2212));
}

// Whether a pasted text has a letter right before its number, as a cloud
// layer of a METAR line ("FEW030", "BKN250CB") or a flight level ("FL030")
// writes its height: there the number counts hundreds of feet, and the
// digits alone in the cloud base would be 30 ft for 3000.
bool BuchstabeVorDerZahl(const QString& Eingabe) {
    const auto Ziffer = ErsteZiffer(Eingabe);
    return Ziffer != Eingabe.cbegin() && Ziffer != Eingabe.cend() && (Ziffer - 1)->isLetter();
}

const TMetarTextfeld& Textfeld(TemplateEdit* TFormBasis::*Feld) {
    for (const TMetarTextfeld& Zeile : Textfelder) {
        if (Zeile.Feld == Feld) {
            return Zeile;
        }
    }
    return Textfelder[0]; // every handler names a row of the table
}

// ---- The combo boxes, in the order the show sequence fills them

struct TMetarCombo {
    ColumnComboBox* TFormBasis::*Combo;
    const char* Name;
    std::string TMetarDaten::*Datenfeld;
    void (*Fuellen)(TFormBasis&, ColumnComboBox*);
    int Codebreite;
    void (TFormBasis::*Aenderung)();
};

template <const auto& Tabelle> void Fuellen(TFormBasis& Form, ColumnComboBox* Combo) {
    Form.VokabularComboFuellen(Combo, Tabelle, Form.IniDaten.SprachID);
}

const TMetarCombo Combos[] = {
    {&F::ColumnComboBoxMetarCloudCode1, "ColumnComboBoxMetarCloudCode1", &D::CloudCode1,
     Fuellen<MetarCloudCode>, 55, &F::ColumnComboBoxMetarCloudCode1Change},
    {&F::ColumnComboBoxMetarCloudType1, "ColumnComboBoxMetarCloudType1", &D::CloudType1,
     Fuellen<MetarCloudType>, 35, &F::ColumnComboBoxMetarCloudType1Change},
    {&F::ColumnComboBoxMetarCloudCode2, "ColumnComboBoxMetarCloudCode2", &D::CloudCode2,
     Fuellen<MetarCloudCode>, 55, &F::ColumnComboBoxMetarCloudCode2Change},
    {&F::ColumnComboBoxMetarCloudType2, "ColumnComboBoxMetarCloudType2", &D::CloudType2,
     Fuellen<MetarCloudType>, 35, &F::ColumnComboBoxMetarCloudType2Change},
    {&F::ColumnComboBoxMetarTrend, "ColumnComboBoxMetarTrend", &D::Trend, Fuellen<MetarTrend>, 55,
     &F::ColumnComboBoxMetarTrendChange},
    {&F::ColumnComboBoxMetarIntensity, "ColumnComboBoxMetarIntensity", &D::Intensity, Fuellen<MetarIntensity>,
     30, &F::ColumnComboBoxMetarIntensityChange},
    {&F::ColumnComboBoxMetarDescriptor, "ColumnComboBoxMetarDescriptor", &D::Descriptor,
     Fuellen<MetarDescriptor>, 30, &F::ColumnComboBoxMetarDescriptorChange},
    {&F::ColumnComboBoxMetarPrecipitiation, "ColumnComboBoxMetarPrecipitiation", &D::Presipitation,
     Fuellen<MetarPrecipitation>, 30, &F::ColumnComboBoxMetarPrecipitiationChange},
    {&F::ColumnComboBoxObscuration, "ColumnComboBoxObscuration", &D::Obscuration, Fuellen<MetarObscuration>,
     30, &F::ColumnComboBoxObscurationChange},
    {&F::ColumnComboBoxMetarOther, "ColumnComboBoxMetarOther", &D::Other, Fuellen<MetarOther>, 30,
     &F::ColumnComboBoxMetarOtherChange},
};

const TMetarCombo& Combo(ColumnComboBox* TFormBasis::*Feld) {
    for (const TMetarCombo& Zeile : Combos) {
        if (Zeile.Combo == Feld) {
            return Zeile;
        }
    }
    return Combos[0];
}

// ---- The handlers' rules

std::string Eingabe(const TMetarTextfeld& Zeile, const TemplateEdit* Feld) {
    QString Inhalt = Feld->templateText();
    switch (Zeile.Lesen) {
    case TLesen::Station:
        // Every kind of blank, the no-break space of a pasted web page too.
        Inhalt.removeIf([](QChar c) { return c.isSpace(); });
        break;
    case TLesen::Temperatur:
        // The minus sign as a web page or word processor sets it (U+2212)
        // is one too.
        if (Inhalt.startsWith(QLatin1Char('M'), Qt::CaseInsensitive) || Inhalt.startsWith(QChar(0x2212))) {
            Inhalt[0] = QLatin1Char('-');
        }
        break;
    case TLesen::Wie:
        break;
    }
    return Text(Inhalt);
}

// While any field is invalid the result shows the refusal, not a line made
// of that field's leftovers (a cleared visibility as 0000, a temperature
// "x5" as 00, a cloud base of 60000 ft as 600, 700 hPa, a direction outside
// its sector), however many other fields are corrected meanwhile.
void METARAnzeigen(QLineEdit* Feld, const TMetarDaten& Daten) {
    Feld->setText(
        Text(METARFelderGueltig(Daten) ? METARStringErzeugen(Daten) : std::string(METARVerweigert)));
}

// The pressure group is locked while the program writes the pressure field
// (a unit switch, the defaults), so the text a switch writes is not read
// back. The lock, not the focus, tells the program's writes: a paste into
// the field while a unit button still holds the focus is the user's input.
bool LuftdruckGesperrt(const TFormBasis& Form) {
    return Form.Gruppensperre.Gesperrt(Form.AdvMaskEditAirPressure);
}

void FeldGeaendert(TFormBasis& Form, TemplateEdit* TFormBasis::*Feldzeiger) {
    if (METARImportAktiv) {
        return;
    }
    const TMetarTextfeld& Zeile = Textfeld(Feldzeiger);
    TemplateEdit* Feld = Form.*Feldzeiger;
    if (Zeile.Datenfeld == nullptr && LuftdruckGesperrt(Form)) {
        return;
    }
    if (!Zeile.Pruefung) {
        Form.METARDaten.*Zeile.Datenfeld = Eingabe(Zeile, Feld);
        METARAnzeigen(Form.AdvMaskEditMetar, Form.METARDaten);
        return;
    }
    const TMetarFeldPruefung Pruefung =
        METARFeldAendern(Form.METARDaten, *Zeile.Pruefung, Eingabe(Zeile, Feld), Form.IniDaten.SprachID);
    Form.METARDaten = Pruefung.Daten;
    if (!Pruefung.Gueltig) {
        SchriftfarbeSetzen(Feld, true);
        Form.AdvMaskEditMetar->setText(Text(Fehlermeldung(Form.IniDaten.SprachID, TMeldung::METARFehler)));
        Form.MeldungStatusZeile(Text(Pruefung.Meldungstext));
        return;
    }
    SchriftfarbeSetzen(Feld, false);
    Form.MeldungStatusZeile(QString());
    // The cloud bases share their flag, which a sound base leaves standing
    // while the other base is out of range. That base may never have been
    // red (an imported 60000 ft): it is marked and named now, or the line
    // would stay refused with nothing to show why.
    if ((Zeile.Pruefung == TMetarFeld::CloudBase1 || Zeile.Pruefung == TMetarFeld::CloudBase2) &&
        Form.METARDaten.ErrorCloudBase) {
        SchriftfarbeSetzen(Zeile.Pruefung == TMetarFeld::CloudBase1 ? Form.AdvMaskEditCloudBase2
                                                                    : Form.AdvMaskEditCloudBase1,
                           true);
        Form.MeldungStatusZeile(Text(Fehlermeldung(Form.IniDaten.SprachID, TMeldung::Wolkenbasis)));
    }
    METARAnzeigen(Form.AdvMaskEditMetar, Form.METARDaten);
    // The three wind-direction fields check each other: a valid one clears
    // the red of the others unless they are wrong in themselves.
    if (Zeile.Flagge != nullptr) {
        for (const TMetarTextfeld& Andere : Textfelder) {
            if (Andere.Flagge != nullptr && &Andere != &Zeile && !(Form.METARDaten.*Andere.Flagge)) {
                SchriftfarbeSetzen(Form.*Andere.Feld, false);
            }
        }
    }
}

void FeldVerlassen(TFormBasis& Form, TemplateEdit* TFormBasis::*Feldzeiger) {
    const TMetarTextfeld& Zeile = Textfeld(Feldzeiger);
    TemplateEdit* Feld = Form.*Feldzeiger;
    const TMetarFeldPruefung Pruefung =
        METARFeldVerlassen(Form.METARDaten, *Zeile.Pruefung, Eingabe(Zeile, Feld));
    Form.METARDaten = Pruefung.Daten;
    SchriftfarbeSetzen(Feld, !Pruefung.Gueltig);
}

void ComboGeaendert(TFormBasis& Form, ColumnComboBox* TFormBasis::*Feld) {
    if (METARImportAktiv) {
        return;
    }
    Form.METARDaten.*Combo(Feld).Datenfeld = Text((Form.*Feld)->code());
    // Without CAVOK the line needs the visibility, which an imported CAVOK
    // left empty: it is checked as if typed, so that it turns red and names
    // itself instead of going into the line as 0000.
    if (Feld == &F::ColumnComboBoxMetarCloudCode1 && Form.METARDaten.CloudCode1 != "CAVOK" &&
        !SichtweitePruefen(Form.METARDaten.VisibilityGround)) {
        FeldGeaendert(Form, &F::AdvMaskEditVisibilityGround);
        return;
    }
    // With CAVOK the line has no visibility: one left empty is no error
    // then, as after an imported CAVOK, and does not keep the line refused.
    if (Feld == &F::ColumnComboBoxMetarCloudCode1 && Form.METARDaten.CloudCode1 == "CAVOK" &&
        Form.METARDaten.ErrorVisiGround && !SichtweitePruefen(Form.METARDaten.VisibilityGround)) {
        Form.METARDaten.ErrorVisiGround = false;
        SchriftfarbeSetzen(Form.AdvMaskEditVisibilityGround, false);
        Form.MeldungStatusZeile(QString());
    }
    METARAnzeigen(Form.AdvMaskEditMetar, Form.METARDaten);
}

// A record text into its field. A text the field cannot hold (an imported
// temperature of three digits) would show mangled: the field is left empty
// and red instead, and the record keeps the text.
void TextEintragen(TFormBasis& Form, TemplateEdit* TFormBasis::*Feldzeiger) {
    TemplateEdit* Feld = Form.*Feldzeiger;
    const QString Neu = Text(Form.METARDaten.*Textfeld(Feldzeiger).Datenfeld);
    if (Feld->fitsTemplate(Neu)) {
        Feld->setTemplateText(Neu);
    } else {
        Feld->setTemplateText(QString());
        SchriftfarbeSetzen(Feld, true);
    }
}

// The pressure text for the field's template. The inHg template has two
// places before its separator: a value below 10 inHg ("8.86", or "8" for
// 8.00) leaves the first of them empty, as a user types it, so that the
// digits stand on their own side of the separator and the text reads back.
QString LuftdruckFeldtext(const TFormBasis& Form) {
    QString Neu = Form.LuftdruckFormatieren(Form.METARDaten);
    if (Form.METARDaten.AirPressureUnit == TAirPressureUnit::inHg) {
        const qsizetype Trenner = Neu.indexOf(Text(Zahlenformat.Dezimaltrenner));
        const qsizetype Ganzstellen = Trenner < 0 ? Neu.size() : Trenner;
        if (Ganzstellen < 2) {
            Neu.prepend(QString(2 - Ganzstellen, QLatin1Char(' ')));
        }
    }
    return Neu;
}

// The pressure of the record into the pressure field, not read back. With
// Faerben the field's colour and flag follow the value shown (after a unit
// switch or the defaults); an import leaves both alone. A value the unit's
// template cannot hold leaves the field empty.
void LuftdruckSchreiben(TFormBasis& Form, bool Faerben) {
    const TGruppensperre::TSchreiben Schreiben(Form.Gruppensperre, Form.AdvMaskEditAirPressure);
    const QString Neu = LuftdruckFeldtext(Form);
    const bool Passt = Form.AdvMaskEditAirPressure->fitsTemplate(Neu);
    Form.AdvMaskEditAirPressure->setTemplateText(Passt ? Neu : QString());
    if (Faerben) {
        const bool Gueltig = Passt && LuftdruckPruefen(Form.METARDaten.AirPressure);
        Form.METARDaten.ErrorAirPressure = !Gueltig;
        SchriftfarbeSetzen(Form.AdvMaskEditAirPressure, !Gueltig);
    }
}

// The defaults in every control, every field in its normal colour.
void StandardwerteZeigen(TFormBasis& Form) {
    METARDatenInitialisieren(Form.METARDaten);
    Form.METARDatenEintragen();
    for (const TMetarTextfeld& Zeile : Textfelder) {
        SchriftfarbeSetzen(Form.*Zeile.Feld, false);
    }
}

// The parsed record into the controls with every handler silent, in the
// order the import writes them.
void ImportEintragen(TFormBasis& Form) {
    for (auto Feld : {&F::AdvMaskEditICAO, &F::AdvMaskEditObserved, &F::AdvMaskEditWindDirection,
                      &F::AdvMaskEditWindVariationFrom, &F::AdvMaskEditWindVariationTo}) {
        TextEintragen(Form, Feld);
    }
    Form.AdvOfficeCheckBoxRotatingWind->setChecked(Form.METARDaten.RotationWind);
    for (auto Feld : {&F::AdvMaskEditWindSpeed, &F::AdvMaskEditGusts, &F::AdvMaskEditVisibilityGround}) {
        TextEintragen(Form, Feld);
    }
    for (auto Feld : {&F::ColumnComboBoxMetarCloudCode1, &F::ColumnComboBoxMetarCloudType1,
                      &F::ColumnComboBoxMetarCloudCode2, &F::ColumnComboBoxMetarCloudType2}) {
        (Form.*Feld)->selectCode(Text(Form.METARDaten.*Combo(Feld).Datenfeld));
    }
    for (auto Feld : {&F::AdvMaskEditCloudBase1, &F::AdvMaskEditCloudBase2, &F::AdvMaskEditTemerature,
                      &F::AdvMaskEditDewPoint}) {
        TextEintragen(Form, Feld);
    }
    const bool InHg = Form.METARDaten.AirPressureUnit == TAirPressureUnit::inHg;
    (InHg ? Form.AdvOfficeRadioButtonAPinHG : Form.AdvOfficeRadioButtonAPhPa)->setChecked(true);
    {
        const TGruppensperre::TSchreiben Schreiben(Form.Gruppensperre, Form.AdvMaskEditAirPressure);
        Form.LuftdruckEinheitSetzen(Form.AdvMaskEditAirPressure, Form.METARDaten.AirPressureUnit);
    }
    LuftdruckSchreiben(Form, false);
    for (auto Feld : {&F::ColumnComboBoxMetarTrend, &F::ColumnComboBoxMetarIntensity,
                      &F::ColumnComboBoxMetarDescriptor, &F::ColumnComboBoxMetarPrecipitiation,
                      &F::ColumnComboBoxObscuration, &F::ColumnComboBoxMetarOther}) {
        (Form.*Feld)->selectCode(Text(Form.METARDaten.*Combo(Feld).Datenfeld));
    }
}

// Holds METARImportAktiv for the lifetime of the object.
class TImportSchreiben {
public:
    TImportSchreiben() { METARImportAktiv = true; }
    ~TImportSchreiben() { METARImportAktiv = false; }
    TImportSchreiben(const TImportSchreiben&) = delete;
    TImportSchreiben& operator=(const TImportSchreiben&) = delete;
};

void METARImportieren(TFormBasis& Form, const QString& Zeile) {
    if (Zeile.isEmpty()) {
        return;
    }
    StandardwerteZeigen(Form);
    std::string Meldung;
    {
        const TImportSchreiben Import;
        METARStringZerlegen(Text(Zeile), Form.IniDaten.SprachID, Form.METARDaten, Meldung);
        ImportEintragen(Form);
        // A visibility group that could not be read ("10SM") is the first
        // group not read: its field turns red with the visibility message,
        // and the result shows "Error" instead of a visibility of 0000.
        if (Form.METARDaten.ErrorVisiGround) {
            SchriftfarbeSetzen(Form.AdvMaskEditVisibilityGround, true);
            Meldung = Fehlermeldung(Form.IniDaten.SprachID, TMeldung::Sichtweite);
        }
        Form.MeldungStatusZeile(Text(Meldung));
    }
    if (Form.METARDaten.ErrorVisiGround) {
        Form.AdvMaskEditMetar->setText(Text(Fehlermeldung(Form.IniDaten.SprachID, TMeldung::METARFehler)));
    } else {
        METARAnzeigen(Form.AdvMaskEditMetar, Form.METARDaten);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Building the panel

void TFormBasis::PanelCreateMetarAufbauen() {
    CaptionPanel* Panel = AdvPanelCreateMetar;
    AdvOfficePagerMetar = new OfficePager(Panel);
    AdvOfficePagerMetar->setObjectName(QStringLiteral("AdvOfficePagerMetar"));
    AdvOfficePagerMetar->setGeometry(RechteckPager);
    AdvOfficePagerMetarGeneral = AdvOfficePagerMetar->addPage(QStringLiteral("AdvOfficePagerMetarGeneral"),
                                                              QStringLiteral("General Data"));
    AdvOfficePagerMetarAdditional = AdvOfficePagerMetar->addPage(
        QStringLiteral("AdvOfficePagerMetarAdditional"), QStringLiteral("Additional Aspects"));
    QWidget* Allgemein = AdvOfficePagerMetarGeneral;

    for (const TMetarTextfeld& Zeile : Textfelder) {
        auto* Feld = new TemplateEdit(Allgemein);
        Feld->setObjectName(QString::fromLatin1(Zeile.Name));
        Feld->setGeometry(Zeile.Links, Zeile.Oben, Zeile.Breite, Feldhoehe);
        if (Zeile.Maske != nullptr) {
            Feld->setMask(QString::fromLatin1(Zeile.Maske));
        }
        if (Zeile.Fett) {
            QFont Fett = Feld->font();
            Fett.setBold(true);
            Feld->setFont(Fett);
        }
        if (Zeile.Beschriftung != nullptr) {
            attachLabel(Feld, QString::fromUtf8(Zeile.Beschriftung), Zeile.Beschriftungsabstand);
        }
        this->*Zeile.Feld = Feld;
    }
    // The accessible names follow once the window is built (FormCreate).
    LuftdruckfeldEinrichten(AdvMaskEditAirPressure, TAirPressureUnit::hPa);
    AdvMaskEditAirPressure->setPasteCheck([](const QString& Eingabe) { return !MinusVorDerZahl(Eingabe); });
    for (TemplateEdit* Basis : {AdvMaskEditCloudBase1, AdvMaskEditCloudBase2}) {
        Basis->setPasteCheck([](const QString& Eingabe) { return !BuchstabeVorDerZahl(Eingabe); });
    }

    AdvOfficeCheckBoxRotatingWind = new QCheckBox(QStringLiteral("Rotating Wind"), Allgemein);
    AdvOfficeCheckBoxRotatingWind->setObjectName(QStringLiteral("AdvOfficeCheckBoxRotatingWind"));
    AdvOfficeCheckBoxRotatingWind->setGeometry(327, 81, 109, Feldhoehe);

    AdvGroupBoxAP = new BorderlessGroupBox(Allgemein);
    AdvGroupBoxAP->setObjectName(QStringLiteral("AdvGroupBoxAP"));
    AdvGroupBoxAP->setGeometry(207, 299, 114, 24);
    AdvOfficeRadioButtonAPinHG = new QRadioButton(QStringLiteral("inHg"), AdvGroupBoxAP);
    AdvOfficeRadioButtonAPinHG->setObjectName(QStringLiteral("AdvOfficeRadioButtonAPinHG"));
    AdvOfficeRadioButtonAPinHG->setGeometry(6, 2, 50, 20);
    AdvOfficeRadioButtonAPhPa = new QRadioButton(QStringLiteral("hPa"), AdvGroupBoxAP);
    AdvOfficeRadioButtonAPhPa->setObjectName(QStringLiteral("AdvOfficeRadioButtonAPhPa"));
    AdvOfficeRadioButtonAPhPa->setGeometry(60, 2, 50, 20);
    AdvOfficeRadioButtonAPhPa->setChecked(true);

    // The combos: the code column bold and centred, the text bold.
    auto NeueCombo = [&](const TMetarCombo& Zeile, QWidget* Seite, const QRect& Rechteck) {
        auto* Combo = new ColumnComboBox(Seite);
        Combo->setObjectName(QString::fromLatin1(Zeile.Name));
        Combo->setGeometry(Rechteck);
        Combo->setColumns({Zeile.Codebreite, Qt::AlignHCenter, true}, {100, Qt::AlignLeft, true});
        this->*Zeile.Combo = Combo;
        return Combo;
    };
    // The codes leave room for the caption of the base beside them.
    attachLabel(NeueCombo(Combos[0], Allgemein, QRect(151, 207, 215, 23)), QStringLiteral("Cloud Code"),
                Feldabstand);
    attachLabel(NeueCombo(Combos[1], Allgemein, QRect(522, 207, 173, 23)), QStringLiteral("Type"), 32);
    NeueCombo(Combos[2], Allgemein, QRect(151, 239, 215, 23));
    NeueCombo(Combos[3], Allgemein, QRect(522, 239, 173, 23));
    attachLabel(NeueCombo(Combos[4], Allgemein, QRect(151, 333, 215, 23)), QStringLiteral("Trend"),
                Feldabstand);

    QWidget* Zusatz = AdvOfficePagerMetarAdditional;
    auto NeueGruppe = [&](const char* Name, const char* Titel, int Oben, int Hoehe) {
        auto* Gruppe = new QGroupBox(QString::fromLatin1(Titel), Zusatz);
        Gruppe->setObjectName(QString::fromLatin1(Name));
        Gruppe->setGeometry(168, Oben, 387, Hoehe);
        return Gruppe;
    };
    AdvGroupBoxQualifier = NeueGruppe("AdvGroupBoxQualifier", "Qualifier", 40, 95);
    AdvGroupBoxWeatherPhenomena = NeueGruppe("AdvGroupBoxWeatherPhenomena", "Weather Phenomena", 147, 125);
    struct TZusatz {
        QLabel* TFormBasis::*Beschriftung;
        const char* Name;
        const char* Text;
        QGroupBox* Gruppe;
        int Oben;
    };
    const TZusatz Zusaetze[] = {
        {&F::LabelMetarIntensity, "LabelMetarIntensity", "Intensity", AdvGroupBoxQualifier, 27},
        {&F::LabelMetarDescriptor, "LabelMetarDescriptor", "Descriptor", AdvGroupBoxQualifier, 57},
        {&F::LabelMetarPrecipitation, "LabelMetarPrecipitation", "Precipitation", AdvGroupBoxWeatherPhenomena,
         27},
        {&F::LabelMetarObscuration, "LabelMetarObscuration", "Obscuration", AdvGroupBoxWeatherPhenomena, 57},
        {&F::LabelMetarOther, "LabelMetarOther", "Other", AdvGroupBoxWeatherPhenomena, 87},
    };
    for (std::size_t i = 0; i < std::size(Zusaetze); ++i) {
        const TZusatz& Z = Zusaetze[i];
        ColumnComboBox* Combo = NeueCombo(Combos[5 + i], Z.Gruppe, QRect(109, Z.Oben, 265, 23));
        auto* Beschriftung = new QLabel(QString::fromLatin1(Z.Text), Z.Gruppe);
        Beschriftung->setObjectName(QString::fromLatin1(Z.Name));
        Beschriftung->setGeometry(8, Z.Oben, 96, 23);
        Beschriftung->setBuddy(Combo);
        this->*Z.Beschriftung = Beschriftung;
    }

    // The import button floats over both pages.
    AdvGlowButtonImport = new QPushButton(AdvOfficePagerMetar);
    AdvGlowButtonImport->setObjectName(QStringLiteral("AdvGlowButtonImport"));
    AdvGlowButtonImport->setGeometry(RechteckImport);
    AdvGlowButtonImport->setIcon(Symbole::METARImportSymbol());
    AdvGlowButtonImport->setIconSize(QSize(32, 32));
    AdvGlowButtonImport->setAccessibleName(QStringLiteral("Import"));
    AdvOfficePagerMetar->addFloatingControl(AdvGlowButtonImport);

    AdvGroupBoxMetarResult = new QGroupBox(QStringLiteral("Result"), Panel);
    AdvGroupBoxMetarResult->setObjectName(QStringLiteral("AdvGroupBoxMetarResult"));
    AdvGroupBoxMetarResult->setGeometry(RechteckErgebnis);
    AdvMaskEditMetar = new QLineEdit(AdvGroupBoxMetarResult);
    AdvMaskEditMetar->setObjectName(QStringLiteral("AdvMaskEditMetar"));
    setUnshapedText(AdvMaskEditMetar);
    AdvMaskEditMetar->setGeometry(72, 18, RechteckErgebnis.width() - 72 - 8, Feldhoehe);
    ErgebnisfeldEinrichten(AdvMaskEditMetar);
    attachLabel(AdvMaskEditMetar, QStringLiteral("METAR"), 60);

    AdvGlowButtonMetarReset = new QPushButton(QStringLiteral("Reset"), Panel);
    AdvGlowButtonMetarReset->setObjectName(QStringLiteral("AdvGlowButtonMetarReset"));
    AdvGlowButtonMetarReset->setGeometry(RechteckReset);

    // The Tab chain in the order of the fields; the tab strip first, so the
    // second page is found from the keyboard (arrow keys there, or Ctrl+Tab
    // anywhere in the pager). Controls of the page behind are skipped.
    TabfolgeFestlegen(AdvPanelCreateMetar, {AdvOfficePagerMetar->tabBar(),
                                            AdvMaskEditICAO,
                                            AdvMaskEditObserved,
                                            AdvMaskEditWindDirection,
                                            AdvMaskEditWindVariationFrom,
                                            AdvMaskEditWindVariationTo,
                                            AdvMaskEditWindSpeed,
                                            AdvMaskEditGusts,
                                            AdvMaskEditVisibilityGround,
                                            ColumnComboBoxMetarCloudCode1,
                                            AdvMaskEditCloudBase1,
                                            ColumnComboBoxMetarCloudType1,
                                            ColumnComboBoxMetarCloudCode2,
                                            AdvMaskEditCloudBase2,
                                            ColumnComboBoxMetarCloudType2,
                                            AdvMaskEditTemerature,
                                            AdvMaskEditDewPoint,
                                            AdvMaskEditAirPressure,
                                            AdvOfficeRadioButtonAPhPa,
                                            AdvOfficeRadioButtonAPinHG,
                                            ColumnComboBoxMetarTrend,
                                            AdvOfficeCheckBoxRotatingWind,
                                            ColumnComboBoxMetarIntensity,
                                            ColumnComboBoxMetarDescriptor,
                                            ColumnComboBoxMetarPrecipitiation,
                                            ColumnComboBoxObscuration,
                                            ColumnComboBoxMetarOther,
                                            AdvGlowButtonImport,
                                            AdvMaskEditMetar,
                                            AdvGlowButtonMetarReset});

    for (const TMetarTextfeld& Zeile : Textfelder) {
        connect(this->*Zeile.Feld, &TemplateEdit::templateTextChanged, this, Zeile.Aenderung);
        if (Zeile.Verlassen != nullptr) {
            connect(this->*Zeile.Feld, &TemplateEdit::exited, this, Zeile.Verlassen);
        }
    }
    for (const TMetarCombo& Zeile : Combos) {
        connect(this->*Zeile.Combo, &ColumnComboBox::userChanged, this, Zeile.Aenderung);
    }
    connect(AdvOfficeCheckBoxRotatingWind, &QCheckBox::clicked, this, &F::AdvOfficeCheckBoxRotatingWindClick);
    // A click on the button already chosen runs the handler as well.
    for (QRadioButton* Knopf : {AdvOfficeRadioButtonAPinHG, AdvOfficeRadioButtonAPhPa}) {
        connect(Knopf, &QRadioButton::clicked, this, &F::AdvOfficeRadioButtonAPUnitClick);
    }
    connect(AdvOfficePagerMetar, &QTabWidget::currentChanged, this, &F::AdvOfficePagerMetarChange);
    connect(AdvGlowButtonImport, &QPushButton::clicked, this, &F::AdvGlowButtonMETARImportClick);
    connect(AdvGlowButtonMetarReset, &QPushButton::clicked, this, &F::AdvGlowButtonMetarResetClick);
}

// ---------------------------------------------------------------------------
// Start-up

void TFormBasis::METARVokabularFuellen() {
    for (const TMetarCombo& Zeile : Combos) {
        Zeile.Fuellen(*this, this->*Zeile.Combo);
    }
}

void TFormBasis::VokabularComboSetzen(ColumnComboBox* Combo,
                                      const QList<QPair<QString, QString>>& Eintraege) {
    Combo->setRows(Eintraege);
    if (!Eintraege.isEmpty() && !Eintraege.first().first.isEmpty()) {
        Combo->setCurrentIndex(0);
    }
}

void TFormBasis::METARPanelStarten() {
    AdvOfficePagerMetar->setCurrentIndex(0);
    AdvGlowButtonImport->raise();
    StandardwerteZeigen(*this);
    METARAnzeigen(AdvMaskEditMetar, METARDaten);
}

// ---------------------------------------------------------------------------
// Handlers

void TFormBasis::AdvMaskEditICAOChange() {
    FeldGeaendert(*this, &F::AdvMaskEditICAO);
}
void TFormBasis::AdvMaskEditObservedChange() {
    FeldGeaendert(*this, &F::AdvMaskEditObserved);
}
void TFormBasis::AdvMaskEditObservedExit() {
    FeldVerlassen(*this, &F::AdvMaskEditObserved);
}
void TFormBasis::AdvMaskEditWindDirectionChange() {
    FeldGeaendert(*this, &F::AdvMaskEditWindDirection);
}
void TFormBasis::AdvMaskEditWindDirectionExit() {
    FeldVerlassen(*this, &F::AdvMaskEditWindDirection);
}
void TFormBasis::AdvMaskEditWindVariationFromChange() {
    FeldGeaendert(*this, &F::AdvMaskEditWindVariationFrom);
}
void TFormBasis::AdvMaskEditWindVariationFromExit() {
    FeldVerlassen(*this, &F::AdvMaskEditWindVariationFrom);
}
void TFormBasis::AdvMaskEditWindVariationToChange() {
    FeldGeaendert(*this, &F::AdvMaskEditWindVariationTo);
}
void TFormBasis::AdvMaskEditWindVariationToExit() {
    FeldVerlassen(*this, &F::AdvMaskEditWindVariationTo);
}
void TFormBasis::AdvMaskEditWindSpeedChange() {
    FeldGeaendert(*this, &F::AdvMaskEditWindSpeed);
}
void TFormBasis::AdvMaskEditWindSpeedExit() {
    FeldVerlassen(*this, &F::AdvMaskEditWindSpeed);
}
void TFormBasis::AdvMaskEditGustsChange() {
    FeldGeaendert(*this, &F::AdvMaskEditGusts);
}
void TFormBasis::AdvMaskEditGustsExit() {
    FeldVerlassen(*this, &F::AdvMaskEditGusts);
}
void TFormBasis::AdvMaskEditVisibilityGroundChange() {
    FeldGeaendert(*this, &F::AdvMaskEditVisibilityGround);
}
void TFormBasis::AdvMaskEditVisibilityGroundExit() {
    FeldVerlassen(*this, &F::AdvMaskEditVisibilityGround);
}
void TFormBasis::AdvMaskEditCloudBase1Change() {
    FeldGeaendert(*this, &F::AdvMaskEditCloudBase1);
}
void TFormBasis::AdvMaskEditCloudBase1Exit() {
    FeldVerlassen(*this, &F::AdvMaskEditCloudBase1);
}
void TFormBasis::AdvMaskEditCloudBase2Change() {
    FeldGeaendert(*this, &F::AdvMaskEditCloudBase2);
}
void TFormBasis::AdvMaskEditCloudBase2Exit() {
    FeldVerlassen(*this, &F::AdvMaskEditCloudBase2);
}
void TFormBasis::AdvMaskEditTemeratureChange() {
    FeldGeaendert(*this, &F::AdvMaskEditTemerature);
}
void TFormBasis::AdvMaskEditTemeratureExit() {
    FeldVerlassen(*this, &F::AdvMaskEditTemerature);
}
void TFormBasis::AdvMaskEditDewPointChange() {
    FeldGeaendert(*this, &F::AdvMaskEditDewPoint);
}
void TFormBasis::AdvMaskEditDewPointExit() {
    FeldVerlassen(*this, &F::AdvMaskEditDewPoint);
}
void TFormBasis::AdvMaskEditAirPressureChange() {
    FeldGeaendert(*this, &F::AdvMaskEditAirPressure);
}
void TFormBasis::AdvMaskEditAirPressureExit() {
    FeldVerlassen(*this, &F::AdvMaskEditAirPressure);
}

void TFormBasis::ColumnComboBoxMetarCloudCode1Change() {
    ComboGeaendert(*this, &F::ColumnComboBoxMetarCloudCode1);
}
void TFormBasis::ColumnComboBoxMetarCloudType1Change() {
    ComboGeaendert(*this, &F::ColumnComboBoxMetarCloudType1);
}
void TFormBasis::ColumnComboBoxMetarCloudCode2Change() {
    ComboGeaendert(*this, &F::ColumnComboBoxMetarCloudCode2);
}
void TFormBasis::ColumnComboBoxMetarCloudType2Change() {
    ComboGeaendert(*this, &F::ColumnComboBoxMetarCloudType2);
}
void TFormBasis::ColumnComboBoxMetarTrendChange() {
    ComboGeaendert(*this, &F::ColumnComboBoxMetarTrend);
}
void TFormBasis::ColumnComboBoxMetarIntensityChange() {
    ComboGeaendert(*this, &F::ColumnComboBoxMetarIntensity);
}
void TFormBasis::ColumnComboBoxMetarDescriptorChange() {
    ComboGeaendert(*this, &F::ColumnComboBoxMetarDescriptor);
}
void TFormBasis::ColumnComboBoxMetarPrecipitiationChange() {
    ComboGeaendert(*this, &F::ColumnComboBoxMetarPrecipitiation);
}
void TFormBasis::ColumnComboBoxObscurationChange() {
    ComboGeaendert(*this, &F::ColumnComboBoxObscuration);
}
void TFormBasis::ColumnComboBoxMetarOtherChange() {
    ComboGeaendert(*this, &F::ColumnComboBoxMetarOther);
}

// The composer ignores the sector while the wind is rotating; the sector
// fields stay as they are.
void TFormBasis::AdvOfficeCheckBoxRotatingWindClick() {
    if (METARImportAktiv) {
        return;
    }
    METARDaten.RotationWind = AdvOfficeCheckBoxRotatingWind->isChecked();
    METARAnzeigen(AdvMaskEditMetar, METARDaten);
}

// The record keeps its hectopascal; only the field shows the value in the
// other unit, so switching back and forth does not drift.
void TFormBasis::AdvOfficeRadioButtonAPUnitClick() {
    if (METARImportAktiv) {
        return;
    }
    METARDaten.AirPressureUnit =
        AdvOfficeRadioButtonAPinHG->isChecked() ? TAirPressureUnit::inHg : TAirPressureUnit::hPa;
    {
        const TGruppensperre::TSchreiben Schreiben(Gruppensperre, AdvMaskEditAirPressure);
        LuftdruckEinheitSetzen(AdvMaskEditAirPressure, METARDaten.AirPressureUnit);
    }
    // The stored value replaces whatever the field held, and the pressure's
    // message follows it as the red does: a value out of range (typed before
    // another field's message replaced its own, or imported unchecked) names
    // itself again; once the value is sound, the message goes with the red
    // (another field's message stays).
    const QString Druckmeldung = Text(Fehlermeldung(IniDaten.SprachID, TMeldung::METARLuftdruck));
    LuftdruckSchreiben(*this, true);
    if (METARDaten.ErrorAirPressure) {
        MeldungStatusZeile(Druckmeldung);
    } else if (AdvOfficeStatusBarPanel1->text() == Druckmeldung) {
        MeldungStatusZeile(QString());
    }
    METARAnzeigen(AdvMaskEditMetar, METARDaten);
}

void TFormBasis::AdvOfficePagerMetarChange() {
    AdvGlowButtonImport->raise();
}

void TFormBasis::AdvGlowButtonMetarResetClick() {
    StandardwerteZeigen(*this);
    MeldungStatusZeile(QString());
    METARAnzeigen(AdvMaskEditMetar, METARDaten);
}

void TFormBasis::AdvGlowButtonMETARImportClick() {
    FormMETARImport->GUIStyle = IniDaten.GUIStyle;
    FormMETARImport->exec();
    DialogGeschlossen();
    METARImportieren(*this, FormMETARImport->METARImportDaten);
}

// The program's writes run the fields' change handlers, so the record ends
// up holding each text as its field shows it, checked; the pressure is the
// exception (see LuftdruckSchreiben). Combos chosen by the program run no
// handler: the record's codes stay as they are.
void TFormBasis::METARDatenEintragen() {
    for (auto Feld :
         {&F::AdvMaskEditICAO, &F::AdvMaskEditObserved, &F::AdvMaskEditVisibilityGround,
          &F::AdvMaskEditWindDirection, &F::AdvMaskEditWindSpeed, &F::AdvMaskEditWindVariationFrom,
          &F::AdvMaskEditWindVariationTo, &F::AdvMaskEditGusts}) {
        TextEintragen(*this, Feld);
    }
    AdvOfficeCheckBoxRotatingWind->setChecked(METARDaten.RotationWind);
    LuftdruckSchreiben(*this, true);
    for (auto Feld : {&F::AdvMaskEditTemerature, &F::AdvMaskEditDewPoint, &F::AdvMaskEditCloudBase1,
                      &F::AdvMaskEditCloudBase2}) {
        TextEintragen(*this, Feld);
    }
    for (const TMetarCombo& Zeile : Combos) {
        ColumnComboBox* Combo = this->*Zeile.Combo;
        Combo->setCurrentIndex(Zeile.Combo == &F::ColumnComboBoxMetarTrend ? 0 : -1);
    }
}

void TFormBasis::LuftdruckEinheitSetzen(TemplateEdit* Feld, TAirPressureUnit Einheit) {
    LuftdruckfeldEinrichten(Feld, Einheit);
    ZugaenglichkeitSetzen();
}

QString TFormBasis::LuftdruckFormatieren(const TMetarDaten& Daten) const {
    return Text(ZahlAllgemein(LuftdruckAnzeigewert(Daten)));
}
