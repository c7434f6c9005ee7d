// The METAR composer and the field checks with records filled from the fuzz
// bytes.
//
// Two kinds of record:
//  - one within what the line format carries (the values the editor's checks
//    accept, two-digit wind speeds, a code before every cloud base, pressures
//    with four digits): the composed line parses back without a message to
//    the same values, and composing that record gives the same line again;
//  - any record (any bytes in every text, any flags, any pressure): the
//    composer refuses exactly while one of its six flags is set, and
//    otherwise writes a pressure group of digits; every field check keeps
//    its contract: the catalogue message of its own entry when invalid, the
//    field's flag set or cleared accordingly, no other field touched, and
//    a normalised text that is its own normal form.
#include "Fuzzdaten.h"

#include "calculation/Endlich.h"
#include "calculation/METARErzeugen.h"
#include "calculation/METARPruefen.h"
#include "calculation/METARTextregeln.h"
#include "calculation/METARZerlegen.h"
#include "calculation/Textwerkzeuge.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

const char* const Dezimaltrenner[] = {".", ",", "\u066B"};

template <std::size_t Zeilen, std::size_t Spalten>
std::string Code(TFuzzDaten& Eingabe, const TVokabular<Zeilen, Spalten>& Tabelle, std::size_t Ab = 0) {
    return std::string(Tabelle[static_cast<std::size_t>(Eingabe.Ganzzahl(static_cast<std::int64_t>(Ab),
                                                                         static_cast<std::int64_t>(Zeilen - 1)))][0]);
}

// A whole number as the editor or the parser may store it: plain or with
// leading zeros.
std::string Ganzzahltext(TFuzzDaten& Eingabe, std::int64_t Wert, std::size_t Stellen) {
    return Eingabe.Bool() ? std::to_string(Wert) : GanzzahlMuster(Wert, Stellen);
}

std::string Satz(const TMetarDaten& D) {
    return "ICAO " + Zeigen(D.ICAO) + ", Observed " + Zeigen(D.Observed) + ", wind " + Zeigen(D.WindDirection) +
           (D.RotationWind ? " VRB" : "") + " " + Zeigen(D.WindSpeed) + " G " + Zeigen(D.StrongWind) +
           ", sector " + Zeigen(D.WindVariationFrom) + "-" + Zeigen(D.WindVariationTo) + ", visibility " +
           Zeigen(D.VisibilityGround) + ", clouds " + Zeigen(D.CloudCode1) + Zeigen(D.CloudBase1) +
           Zeigen(D.CloudType1) + " " + Zeigen(D.CloudCode2) + Zeigen(D.CloudBase2) + Zeigen(D.CloudType2) +
           ", temperature " + Zeigen(D.Temperature) + "/" + Zeigen(D.DewPoint) + ", pressure " +
           Zeigen(D.AirPressure) + (D.AirPressureUnit == TAirPressureUnit::inHg ? " (inHg)" : " (hPa)") +
           ", trend " + Zeigen(D.Trend) + ", weather " + Zeigen(D.Intensity + D.Descriptor + D.Presipitation +
                                                                   D.Obscuration + D.Other);
}

void Schicht(TFuzzDaten& Eingabe, std::string& Code_, std::string& Basis, std::string& Typ) {
    if (Eingabe.Ganzzahl(0, 3) == 0) {
        return; // no layer
    }
    Code_ = Code(Eingabe, MetarCloudCode, 1);
    if (Eingabe.Bool()) {
        Basis = std::to_string(Eingabe.Ganzzahl(0, 99999));
    }
    // A type comes back with or without its base (FEWCB).
    Typ = Code(Eingabe, MetarCloudType);
}

TMetarDaten GueltigerSatz(TFuzzDaten& Eingabe) {
    TMetarDaten D;
    METARDatenInitialisieren(D, static_cast<int>(Eingabe.Ganzzahl(1, 31)));
    for (int i = 0; i < 4; ++i) {
        const std::int64_t Wahl = Eingabe.Ganzzahl(0, 35);
        D.ICAO += static_cast<char>(Wahl < 10 ? '0' + Wahl : 'A' + (Wahl - 10));
    }
    D.Observed = GanzzahlMuster(Eingabe.Ganzzahl(1, 31), 2) + " " + GanzzahlMuster(Eingabe.Ganzzahl(0, 23), 2) +
                 ":" + GanzzahlMuster(Eingabe.Ganzzahl(0, 59), 2) + " (UTC)";
    D.RotationWind = Eingabe.Ganzzahl(0, 5) == 0;
    D.WindDirection = Ganzzahltext(Eingabe, Eingabe.Ganzzahl(0, 360), 3);
    D.WindSpeed = Ganzzahltext(Eingabe, Eingabe.Ganzzahl(0, 999), 3);
    switch (Eingabe.Ganzzahl(0, 3)) {
    case 0: D.StrongWind.clear(); break;
    case 1: D.StrongWind = "000"; break;
    default: D.StrongWind = Ganzzahltext(Eingabe, Eingabe.Ganzzahl(0, 999), 3); break;
    }
    if (Eingabe.Bool()) {
        D.WindVariationFrom = Ganzzahltext(Eingabe, Eingabe.Ganzzahl(1, 360), 3);
        D.WindVariationTo = Ganzzahltext(Eingabe, Eingabe.Ganzzahl(1, 360), 3);
    }
    D.VisibilityGround = Ganzzahltext(Eingabe, Eingabe.Ganzzahl(0, 9999), 4);
    Schicht(Eingabe, D.CloudCode1, D.CloudBase1, D.CloudType1);
    if (!D.CloudCode1.empty()) {
        Schicht(Eingabe, D.CloudCode2, D.CloudBase2, D.CloudType2);
    }
    D.Temperature = Ganzzahltext(Eingabe, Eingabe.Ganzzahl(-99, 99), 2);
    D.DewPoint = Ganzzahltext(Eingabe, Eingabe.Ganzzahl(-99, 99), 2);
    if (Eingabe.Bool()) {
        D.AirPressureUnit = TAirPressureUnit::inHg;
        // Up to 99.99 inHg: four digits.
        D.AirPressure = static_cast<long double>(Eingabe.Ganzzahl(0, 338600)) / 100.0L;
    } else {
        D.AirPressureUnit = TAirPressureUnit::hPa;
        D.AirPressure = static_cast<long double>(Eingabe.Ganzzahl(0, 999900)) / 100.0L;
    }
    D.Trend = Code(Eingabe, MetarTrend);
    D.Intensity = Code(Eingabe, MetarIntensity);
    D.Descriptor = Code(Eingabe, MetarDescriptor);
    D.Presipitation = Code(Eingabe, MetarPrecipitation);
    D.Obscuration = Code(Eingabe, MetarObscuration);
    D.Other = Code(Eingabe, MetarOther);
    // The six flags that do not stop the composer.
    D.ErrorVisiGround = Eingabe.Bool();
    D.ErrorWindVarRange = Eingabe.Bool();
    D.ErrorAirPressure = Eingabe.Bool();
    D.ErrorTemperature = Eingabe.Bool();
    D.ErrorDewPoint = Eingabe.Bool();
    D.ErrorCloudBase = Eingabe.Bool();
    return D;
}

std::int64_t Wert(const std::string& Text) {
    return GanzzahlLesen(TextTrimmen(Text)).Wert;
}

// Line -> record -> line.
void Rundlauf(const TMetarDaten& D) {
    const std::string Zeile = METARStringErzeugen(D);
    FUZZ_PRUEFEN(Zeile != METARVerweigert, "a valid record was refused\n" + Satz(D));
    TMetarDaten Zurueck;
    METARDatenInitialisieren(Zurueck, 1);
    std::string Meldung;
    const bool Gelesen = METARStringZerlegen(Zeile, 1, Zurueck, Meldung);
    const std::string Fall = "the line " + Zeigen(Zeile) + " of\n" + Satz(D) + "\nparses to\n" + Satz(Zurueck);
    FUZZ_PRUEFEN(Gelesen && Meldung.empty(), Fall + "\nwith the message " + Zeigen(Meldung));
    FUZZ_PRUEFEN(METARStringErzeugen(Zurueck) == Zeile, Fall + "\nwhich composes into " +
                                                          Zeigen(METARStringErzeugen(Zurueck)));

    // The values themselves.
    FUZZ_PRUEFEN(Zurueck.ICAO == D.ICAO, Fall);
    for (const std::size_t Von : {1, 4, 7}) {
        FUZZ_PRUEFEN(Wert(Zeichenteil(Zurueck.Observed, Von, 2)) == Wert(Zeichenteil(D.Observed, Von, 2)), Fall);
    }
    FUZZ_PRUEFEN(Zurueck.RotationWind == D.RotationWind, Fall);
    if (!D.RotationWind) {
        FUZZ_PRUEFEN(Wert(Zurueck.WindDirection) == Wert(D.WindDirection), Fall);
    }
    FUZZ_PRUEFEN(Wert(Zurueck.WindSpeed) == Wert(D.WindSpeed), Fall);
    FUZZ_PRUEFEN(Wert(Zurueck.StrongWind) == Wert(D.StrongWind), Fall);
    if (D.CloudCode1 != "CAVOK") {
        FUZZ_PRUEFEN(Wert(Zurueck.VisibilityGround) == Wert(D.VisibilityGround), Fall);
    }
    FUZZ_PRUEFEN(Zurueck.CloudCode1 == D.CloudCode1 && Zurueck.CloudCode2 == D.CloudCode2, Fall);
    FUZZ_PRUEFEN(Wert(Zurueck.CloudBase1) == Wert(D.CloudBase1) / 100 * 100 &&
                     Wert(Zurueck.CloudBase2) == Wert(D.CloudBase2) / 100 * 100,
                 Fall);
    FUZZ_PRUEFEN(Zurueck.CloudType1 == D.CloudType1 && Zurueck.CloudType2 == D.CloudType2, Fall);
    FUZZ_PRUEFEN(Wert(Zurueck.Temperature) == Wert(D.Temperature) && Wert(Zurueck.DewPoint) == Wert(D.DewPoint),
                 Fall);
    FUZZ_PRUEFEN(Zurueck.AirPressureUnit == D.AirPressureUnit, Fall);
    // Whole hectopascal, or hundredths of an inch of mercury.
    const long double Toleranz = D.AirPressureUnit == TAirPressureUnit::hPa ? 0.5L : 0.005L / InHgJeHektopascal;
    FUZZ_PRUEFEN(fabsl(Zurueck.AirPressure - D.AirPressure) <= Toleranz * (1.0L + 1e-15L), Fall);
    FUZZ_PRUEFEN(Zurueck.Trend == D.Trend, Fall);
    FUZZ_PRUEFEN(Zurueck.Intensity == D.Intensity && Zurueck.Descriptor == D.Descriptor &&
                     Zurueck.Presipitation == D.Presipitation && Zurueck.Obscuration == D.Obscuration &&
                     Zurueck.Other == D.Other,
                 Fall);
}

TMetarDaten BeliebigerSatz(TFuzzDaten& Eingabe) {
    TMetarDaten D;
    std::string* const Texte[] = {
        &D.ICAO,        &D.Observed,   &D.VisibilityGround, &D.WindDirection, &D.WindVariationFrom,
        &D.WindVariationTo, &D.WindSpeed, &D.StrongWind,     &D.Temperature,   &D.DewPoint,
        &D.CloudBase1,  &D.CloudCode1, &D.CloudType1,       &D.CloudBase2,    &D.CloudCode2,
        &D.CloudType2,  &D.Trend,      &D.Intensity,        &D.Descriptor,    &D.Presipitation,
        &D.Obscuration, &D.Other,
    };
    for (std::string* Feld : Texte) {
        *Feld = Eingabe.Text(64);
    }
    bool* const Flaggen[] = {&D.ErrorObserved,    &D.ErrorVisiGround,   &D.ErrorWindDir,    &D.ErrorWindVarFrom,
                             &D.ErrorWindVarTo,   &D.ErrorWindVarRange, &D.ErrorWindSpeed,  &D.ErrorStrongWind,
                             &D.ErrorAirPressure, &D.ErrorTemperature,  &D.ErrorDewPoint,   &D.ErrorCloudBase,
                             &D.RotationWind};
    const std::int64_t Bits = Eingabe.Ganzzahl(0, 0x1FFF);
    for (std::size_t i = 0; i < sizeof Flaggen / sizeof Flaggen[0]; ++i) {
        // Mostly clear, so that the composer runs.
        *Flaggen[i] = ((Bits >> i) & 1) != 0 && Eingabe.Ganzzahl(0, 3) == 0;
    }
    D.AirPressure = Eingabe.Zahl();
    D.AirPressureUnit = Eingabe.Bool() ? TAirPressureUnit::inHg : TAirPressureUnit::hPa;
    return D;
}

struct TFeldregel {
    TMetarFeld Feld;
    std::string TMetarDaten::*Text; // the field's text in the record; nullptr for the pressure
    bool TMetarDaten::*Flagge;
    TMeldung Meldungen[2]; // the field's entries (the second METARFehler when there is one only)
};

const TFeldregel Feldregeln[] = {
    {TMetarFeld::Observed, &TMetarDaten::Observed, &TMetarDaten::ErrorObserved,
     {TMeldung::Beobachtungstag, TMeldung::Beobachtungszeit}},
    {TMetarFeld::WindDirection, &TMetarDaten::WindDirection, &TMetarDaten::ErrorWindDir,
     {TMeldung::Windrichtung, TMeldung::WindrichtungAusserhalbBereich}},
    {TMetarFeld::WindVariationFrom, &TMetarDaten::WindVariationFrom, &TMetarDaten::ErrorWindVarFrom,
     {TMeldung::Windvariation, TMeldung::WindrichtungAusserhalbBereich}},
    {TMetarFeld::WindVariationTo, &TMetarDaten::WindVariationTo, &TMetarDaten::ErrorWindVarTo,
     {TMeldung::Windvariation, TMeldung::WindrichtungAusserhalbBereich}},
    {TMetarFeld::WindSpeed, &TMetarDaten::WindSpeed, &TMetarDaten::ErrorWindSpeed,
     {TMeldung::Windgeschwindigkeit, TMeldung::METARFehler}},
    {TMetarFeld::StrongWind, &TMetarDaten::StrongWind, &TMetarDaten::ErrorStrongWind,
     {TMeldung::Windgeschwindigkeit, TMeldung::METARFehler}},
    {TMetarFeld::VisibilityGround, &TMetarDaten::VisibilityGround, &TMetarDaten::ErrorVisiGround,
     {TMeldung::Sichtweite, TMeldung::METARFehler}},
    {TMetarFeld::CloudBase1, &TMetarDaten::CloudBase1, &TMetarDaten::ErrorCloudBase,
     {TMeldung::Wolkenbasis, TMeldung::METARFehler}},
    {TMetarFeld::CloudBase2, &TMetarDaten::CloudBase2, &TMetarDaten::ErrorCloudBase,
     {TMeldung::Wolkenbasis, TMeldung::METARFehler}},
    {TMetarFeld::Temperature, &TMetarDaten::Temperature, &TMetarDaten::ErrorTemperature,
     {TMeldung::METARTemperatur, TMeldung::METARFehler}},
    {TMetarFeld::DewPoint, &TMetarDaten::DewPoint, &TMetarDaten::ErrorDewPoint,
     {TMeldung::METARTemperatur, TMeldung::METARFehler}},
    {TMetarFeld::AirPressure, nullptr, &TMetarDaten::ErrorAirPressure,
     {TMeldung::METARLuftdruck, TMeldung::METARFehler}},
};

// Two records alike, the pressure bit for bit (a NaN equals itself).
bool Gleich(TMetarDaten A, TMetarDaten B) {
    const bool Druck = std::memcmp(&A.AirPressure, &B.AirPressure, 10) == 0;
    A.AirPressure = B.AirPressure = 0;
    return Druck && A == B;
}

// The record with the field's text, its flag and the sector flag taken out,
// for comparing what else a check touched.
TMetarDaten OhneFeld(TMetarDaten D, const TFeldregel& Regel) {
    if (Regel.Text != nullptr) {
        D.*Regel.Text = std::string();
    } else {
        D.AirPressure = 0;
    }
    D.*Regel.Flagge = false;
    D.ErrorWindVarRange = false;
    return D;
}

void FeldPruefen(const TMetarDaten& D, const TFeldregel& Regel, const std::string& Eingabe) {
    const TMetarFeldPruefung P = METARFeldAendern(D, Regel.Feld, Eingabe, 1);
    const std::string Fall = "METARFeldAendern(field " + std::to_string(static_cast<int>(Regel.Feld)) + ", " +
                             Zeigen(Eingabe) + ")\n" + Satz(D);
    if (P.Gueltig) {
        FUZZ_PRUEFEN(P.Meldung == TMeldung::METARFehler && P.Meldungstext.empty(), Fall + ": valid with a message");
        // The cloud bases share their flag: it stays while the other base
        // is flagged and out of range.
        bool Bleibt = false;
        if (Regel.Feld == TMetarFeld::CloudBase1 || Regel.Feld == TMetarFeld::CloudBase2) {
            std::string Andere = Regel.Feld == TMetarFeld::CloudBase1 ? D.CloudBase2 : D.CloudBase1;
            Bleibt = D.ErrorCloudBase && !WolkenbasisPruefen(Andere);
        }
        FUZZ_PRUEFEN(P.Daten.*Regel.Flagge == Bleibt, Fall + ": valid but its flag is " +
                                                          (Bleibt ? "cleared" : "still set"));
    } else {
        FUZZ_PRUEFEN(P.Meldung == Regel.Meldungen[0] || P.Meldung == Regel.Meldungen[1],
                     Fall + ": message entry " + std::to_string(static_cast<int>(P.Meldung)));
        FUZZ_PRUEFEN(P.Meldungstext == Fehlermeldung(1, P.Meldung), Fall + ": message " + Zeigen(P.Meldungstext));
        FUZZ_PRUEFEN(P.Meldung == TMeldung::WindrichtungAusserhalbBereich ? P.Daten.ErrorWindVarRange
                                                                           : P.Daten.*Regel.Flagge,
                     Fall + ": invalid but no flag set");
    }
    FUZZ_PRUEFEN(Gleich(OhneFeld(P.Daten, Regel), OhneFeld(D, Regel)), Fall + ": another field changed");
    FUZZ_PRUEFEN(!std::isfinite(D.AirPressure) || std::isfinite(P.Daten.AirPressure),
                 Fall + ": the pressure became " + Zeigen(P.Daten.AirPressure));
    if (Regel.Text != nullptr) {
        // The stored text is its own normal form.
        const std::string& Gespeichert = P.Daten.*Regel.Text;
        const TMetarFeldPruefung Wieder = METARFeldAendern(P.Daten, Regel.Feld, Gespeichert, 1);
        FUZZ_PRUEFEN(Wieder.Daten.*Regel.Text == Gespeichert,
                     Fall + ": stored " + Zeigen(Gespeichert) + ", checked again " + Zeigen(Wieder.Daten.*Regel.Text));
    }
    // Leaving the field changes no flag and shows no message.
    const TMetarFeldPruefung V = METARFeldVerlassen(D, Regel.Feld, Eingabe);
    FUZZ_PRUEFEN(V.Meldung == TMeldung::METARFehler && V.Meldungstext.empty(), Fall + ": leaving gave a message");
    TMetarDaten OhneText = V.Daten;
    TMetarDaten VorherOhneText = D;
    if (Regel.Text != nullptr) {
        OhneText.*Regel.Text = VorherOhneText.*Regel.Text = std::string();
    } else {
        OhneText.AirPressure = VorherOhneText.AirPressure = 0;
    }
    FUZZ_PRUEFEN(Gleich(OhneText, VorherOhneText), Fall + ": leaving changed more than the field's text");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FehlermeldungenDefinieren();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    TFuzzDaten Eingabe(Daten, Groesse);
    Zahlenformat.Dezimaltrenner = Dezimaltrenner[Eingabe.Byte() % 3];
    Zahlenformat.Tausendertrenner = Zahlenformat.Dezimaltrenner == "." ? "," : ".";
    if (Eingabe.Bool()) {
        Rundlauf(GueltigerSatz(Eingabe));
        return 0;
    }

    const TMetarDaten D = BeliebigerSatz(Eingabe);
    const std::string Zeile = METARStringErzeugen(D);
    const bool Verweigert = D.ErrorObserved || D.ErrorWindDir || D.ErrorWindVarFrom || D.ErrorWindVarTo ||
                            D.ErrorWindSpeed || D.ErrorStrongWind;
    FUZZ_PRUEFEN((Zeile == METARVerweigert) == Verweigert, "refusal " + Zeigen(Zeile) + " of\n" + Satz(D));
    if (!Verweigert) {
        // The pressure group is Q or A and digits only, whatever the value.
        // (NaN counts as 0, an infinity as the largest finite value.)
        const long double Hektopascal = Endlich(D.AirPressure);
        const std::string Druck =
            D.AirPressureUnit == TAirPressureUnit::inHg
                ? "A" + TextErsetzen(ZahlMuster("00.00", ZahlRunden(Hektopascal * InHgJeHektopascal, -2)),
                                     Zahlenformat.Dezimaltrenner, "")
                : "Q" + ZahlMuster("0000", ZahlRunden(Hektopascal, 0));
        FUZZ_PRUEFEN(Druck.find_first_not_of("0123456789-", 1) == std::string::npos && !ZeigtNichtZahl(Druck) &&
                         Zeile.find("  " + Druck + "  ") != std::string::npos,
                     "pressure group " + Zeigen(Druck) + " in " + Zeigen(Zeile));
    }
    // The sector rule with any whole degrees the reading can give (an
    // overflow would end the run under the sanitizer).
    const std::int64_t R = Eingabe.Ganzzahl(-GanzzahlGrenze, GanzzahlGrenze);
    const std::int64_t V = Eingabe.Ganzzahl(-GanzzahlGrenze, GanzzahlGrenze);
    const std::int64_t B = Eingabe.Ganzzahl(-GanzzahlGrenze, GanzzahlGrenze);
    (void)WindVariationAusgeben(R, V, B);

    const TFeldregel& Regel = Feldregeln[Eingabe.Byte() % (sizeof Feldregeln / sizeof Feldregeln[0])];
    FeldPruefen(D, Regel, Eingabe.Rest());
    return 0;
}
