// The checks of the METAR editor's fields (METARPruefen.h): the range test
// of each field, the normalising of its text, and the change and exit rules
// that set the record's text and error flag.
#include "calculation/METARPruefen.h"

#include "calculation/METARTextregeln.h"
#include "calculation/Textwerkzeuge.h"
#include "calculation/Zahlentexte.h"

#include <utility>

namespace {

std::int64_t TeilWert(const std::string& Observed, std::size_t Von) {
    return GanzzahlLesen(TextTrimmen(Zeichenteil(Observed, Von, 2))).Wert;
}

// 361 and above wrap into 1 to 360 (720 gives 360); one step, so that no
// value, however large, takes long.
std::int64_t WinkelZurueckholen(std::int64_t Wert) {
    return (Wert - 1) % 360 + 1;
}

// The common course of the direction and the sector bounds once the text
// holds a whole number: 1 to 360 valid with three digits, larger wrapped and
// invalid.
bool WinkelSchreiben(std::string& Text, std::int64_t Wert) {
    if (Wert <= 360) {
        Text = GanzzahlMuster(Wert, 3);
        return true;
    }
    Text = GanzzahlMuster(WinkelZurueckholen(Wert), 3);
    return false;
}

// The mask text of an empty observation edit.
constexpr const char* LeereBeobachtung = "     :   (UTC)";

struct TFehler {
    bool TMetarDaten::*Flagge;
    TMeldung Meldung;
};

TMetarFeldPruefung Fehlschlag(TMetarDaten Daten, const TFehler& Fehler, int SprachID) {
    Daten.*(Fehler.Flagge) = true;
    TMetarFeldPruefung Ergebnis{std::move(Daten), false, Fehler.Meldung, {}};
    Ergebnis.Meldungstext = Fehlermeldung(SprachID, Fehler.Meldung);
    return Ergebnis;
}

// Direction or a sector bound: the field's own check, then the sector test.
TMetarFeldPruefung WindfeldAendern(TMetarDaten Daten, std::string TMetarDaten::*Feld,
                                   bool TMetarDaten::*Flagge, bool (*Pruefung)(std::string&),
                                   TMeldung Meldung, const std::string& Eingabe, int SprachID) {
    std::string& Text = Daten.*Feld;
    Text = Eingabe;
    if (!Pruefung(Text)) {
        return Fehlschlag(std::move(Daten), {Flagge, Meldung}, SprachID);
    }
    // The field's own value is sound now: leaving its flag set would keep the
    // composer refusing a valid record once the sector is corrected elsewhere.
    Daten.*Flagge = false;
    if (!WindrichtungImBereichPruefen(Daten.WindDirection, Daten.WindVariationFrom, Daten.WindVariationTo)) {
        return Fehlschlag(std::move(Daten),
                          {&TMetarDaten::ErrorWindVarRange, TMeldung::WindrichtungAusserhalbBereich},
                          SprachID);
    }
    Daten.ErrorWindVarRange = false;
    return {std::move(Daten), true, TMeldung::METARFehler, {}};
}

// A field with a single in-place check.
TMetarFeldPruefung TextfeldAendern(TMetarDaten Daten, std::string TMetarDaten::*Feld, const TFehler& Fehler,
                                   bool (*Pruefung)(std::string&), const std::string& Eingabe, int SprachID) {
    Daten.*Feld = Eingabe;
    if (!Pruefung(Daten.*Feld)) {
        return Fehlschlag(std::move(Daten), Fehler, SprachID);
    }
    Daten.*(Fehler.Flagge) = false;
    return {std::move(Daten), true, TMeldung::METARFehler, {}};
}

// A cloud base: its own check, and the shared flag. A sound base must not
// clear the flag of the other one while that is still out of range (60000
// ft), or the other's leftovers would make a line.
TMetarFeldPruefung WolkenbasisAendern(const TMetarDaten& Daten, std::string TMetarDaten::*Feld,
                                      std::string TMetarDaten::*Andere, const std::string& Eingabe,
                                      int SprachID) {
    TMetarFeldPruefung Ergebnis =
        TextfeldAendern(Daten, Feld, {&TMetarDaten::ErrorCloudBase, TMeldung::Wolkenbasis},
                        WolkenbasisPruefen, Eingabe, SprachID);
    if (Ergebnis.Gueltig && Daten.ErrorCloudBase) {
        std::string Basis = Daten.*Andere;
        Ergebnis.Daten.ErrorCloudBase = !WolkenbasisPruefen(Basis);
    }
    return Ergebnis;
}

// The pressure text in the record's unit, converted to hectopascal; false
// when it is no number.
bool LuftdruckUebernehmen(TMetarDaten& Daten, const std::string& Eingabe) {
    long double Wert = 0;
    if (!ZahlLesen(Eingabe, Wert)) {
        return false;
    }
    Daten.AirPressure = Daten.AirPressureUnit == TAirPressureUnit::inHg ? Wert / InHgJeHektopascal : Wert;
    return true;
}

// Leaving the pressure field: a text that is the stored pressure as the
// field shows it keeps the stored value. Read back, the rounded text would
// move it (800 hPa shown as 23.62 inHg is 799.86 hPa, out of range; 29.92
// inHg shown as 1013 hPa would come back as 29.91), though nobody typed.
bool LuftdruckVerlassen(TMetarDaten& Daten, const std::string& Eingabe) {
    long double Wert = 0;
    const int Stelle = Daten.AirPressureUnit == TAirPressureUnit::inHg ? -2 : 0;
    if (ZahlLesen(Eingabe, Wert) && ZahlRunden(Wert, Stelle) == LuftdruckAnzeigewert(Daten)) {
        return LuftdruckPruefen(Daten.AirPressure);
    }
    return LuftdruckUebernehmen(Daten, Eingabe) && LuftdruckPruefen(Daten.AirPressure);
}

bool Beobachtung(const std::string& Observed) {
    return BeobachtungstagPruefen(Observed) && BeobachtungszeitPruefen(Observed);
}

} // namespace

long double LuftdruckAnzeigewert(const TMetarDaten& Daten) {
    return Daten.AirPressureUnit == TAirPressureUnit::inHg ? ZahlRunden(Daten.AirPressure * InHgJeHektopascal, -2)
                                                           : ZahlRunden(Daten.AirPressure, 0);
}

bool BeobachtungstagPruefen(const std::string& Observed) {
    const std::int64_t Tag = TeilWert(Observed, 1);
    return Tag >= 1 && Tag <= 31;
}

bool BeobachtungszeitPruefen(const std::string& Observed) {
    const std::int64_t Stunde = TeilWert(Observed, 4);
    const std::int64_t Minute = TeilWert(Observed, 7);
    return Stunde >= 0 && Stunde <= 23 && Minute >= 0 && Minute <= 59;
}

bool WindrichtungPruefen(std::string& Richtung) {
    Richtung = TextTrimmen(Richtung);
    if (Richtung.empty()) {
        Richtung = "360";
        return true;
    }
    const TGanzzahl Wert = GanzzahlLesen(Richtung);
    if (!Wert.Gelesen || Wert.Wert < 0) {
        return false;
    }
    return WinkelSchreiben(Richtung, Wert.Wert);
}

bool WindVariationPruefen(std::string& Grenze) {
    Grenze = TextTrimmen(Grenze);
    if (Grenze.empty()) {
        return true;
    }
    const TGanzzahl Wert = GanzzahlLesen(Grenze);
    if (!Wert.Gelesen || Wert.Wert < 0) {
        return false;
    }
    if (Wert.Wert == 0) {
        Grenze.clear();
        return false;
    }
    return WinkelSchreiben(Grenze, Wert.Wert);
}

bool WindrichtungImBereichPruefen(const std::string& Richtung, const std::string& Von,
                                  const std::string& Bis) {
    const std::string R = TextTrimmen(Richtung);
    const std::string V = TextTrimmen(Von);
    const std::string B = TextTrimmen(Bis);
    if (R.empty() || V.empty() || B.empty()) {
        return true;
    }
    const std::int64_t d = GanzzahlLesen(R).Wert;
    const std::int64_t von = GanzzahlLesen(V).Wert;
    const std::int64_t bis = GanzzahlLesen(B).Wert;
    if (von <= bis) {
        return von <= d && d <= bis;
    }
    return (von <= d && d <= 360) || (0 <= d && d <= bis);
}

bool WindgeschwindigkeitPruefen(std::string& Geschwindigkeit) {
    Geschwindigkeit = TextTrimmen(Geschwindigkeit);
    if (Geschwindigkeit.empty()) {
        Geschwindigkeit = "000";
        return true;
    }
    const TGanzzahl Wert = GanzzahlLesen(Geschwindigkeit);
    if (!Wert.Gelesen || Wert.Wert < 0 || Wert.Wert > 999) {
        return false;
    }
    if (Wert.Wert == 0) {
        Geschwindigkeit = "000";
    }
    return true;
}

bool GanzzahlBereichPruefen(std::string& Text, std::int64_t Unten, std::int64_t Oben) {
    Text = TextTrimmen(Text);
    const TGanzzahl Wert = GanzzahlLesen(Text);
    return Wert.Gelesen && Unten <= Wert.Wert && Wert.Wert <= Oben;
}

bool LuftdruckPruefen(long double Hektopascal) {
    return Hektopascal >= 800.0L && Hektopascal <= 1200.0L;
}

bool TemperaturPruefen(std::string& Temperatur) {
    return GanzzahlBereichPruefen(Temperatur, -99, 99);
}

bool WolkenbasisPruefen(std::string& Basis) {
    if (TextTrimmen(Basis).empty()) {
        return true;
    }
    return GanzzahlBereichPruefen(Basis, 0, 50000);
}

bool METARFelderGueltig(const TMetarDaten& Daten) {
    return !(Daten.ErrorObserved || Daten.ErrorVisiGround || Daten.ErrorWindDir || Daten.ErrorWindVarFrom ||
             Daten.ErrorWindVarTo || Daten.ErrorWindVarRange || Daten.ErrorWindSpeed ||
             Daten.ErrorStrongWind || Daten.ErrorAirPressure || Daten.ErrorTemperature ||
             Daten.ErrorDewPoint || Daten.ErrorCloudBase);
}

bool SichtweitePruefen(const std::string& Sichtweite) {
    const TGanzzahl Wert = GanzzahlLesen(TextTrimmen(Sichtweite));
    return Wert.Gelesen && Wert.Wert >= 0 && Wert.Wert <= 9999;
}

TMetarFeldPruefung METARFeldAendern(const TMetarDaten& Daten, TMetarFeld Feld, const std::string& Eingabe,
                                    int SprachID) {
    using D = TMetarDaten;
    switch (Feld) {
    case TMetarFeld::Observed: {
        TMetarDaten Neu = Daten;
        Neu.Observed = Eingabe;
        if (!BeobachtungstagPruefen(Eingabe)) {
            return Fehlschlag(std::move(Neu), {&D::ErrorObserved, TMeldung::Beobachtungstag}, SprachID);
        }
        if (!BeobachtungszeitPruefen(Eingabe)) {
            return Fehlschlag(std::move(Neu), {&D::ErrorObserved, TMeldung::Beobachtungszeit}, SprachID);
        }
        Neu.ErrorObserved = false;
        return {std::move(Neu), true, TMeldung::METARFehler, {}};
    }
    case TMetarFeld::WindDirection:
        return WindfeldAendern(Daten, &D::WindDirection, &D::ErrorWindDir, WindrichtungPruefen,
                               TMeldung::Windrichtung, Eingabe, SprachID);
    case TMetarFeld::WindVariationFrom:
        return WindfeldAendern(Daten, &D::WindVariationFrom, &D::ErrorWindVarFrom, WindVariationPruefen,
                               TMeldung::Windvariation, Eingabe, SprachID);
    case TMetarFeld::WindVariationTo:
        return WindfeldAendern(Daten, &D::WindVariationTo, &D::ErrorWindVarTo, WindVariationPruefen,
                               TMeldung::Windvariation, Eingabe, SprachID);
    case TMetarFeld::WindSpeed:
        return TextfeldAendern(Daten, &D::WindSpeed, {&D::ErrorWindSpeed, TMeldung::Windgeschwindigkeit},
                               WindgeschwindigkeitPruefen, Eingabe, SprachID);
    case TMetarFeld::StrongWind:
        return TextfeldAendern(Daten, &D::StrongWind, {&D::ErrorStrongWind, TMeldung::Windgeschwindigkeit},
                               WindgeschwindigkeitPruefen, Eingabe, SprachID);
    case TMetarFeld::VisibilityGround:
        // Stored untrimmed: the composer reads the text as it stands.
        return TextfeldAendern(
            Daten, &D::VisibilityGround, {&D::ErrorVisiGround, TMeldung::Sichtweite},
            [](std::string& Text) { return SichtweitePruefen(Text); }, Eingabe, SprachID);
    case TMetarFeld::CloudBase1:
        return WolkenbasisAendern(Daten, &D::CloudBase1, &D::CloudBase2, Eingabe, SprachID);
    case TMetarFeld::CloudBase2:
        return WolkenbasisAendern(Daten, &D::CloudBase2, &D::CloudBase1, Eingabe, SprachID);
    case TMetarFeld::Temperature:
        return TextfeldAendern(Daten, &D::Temperature, {&D::ErrorTemperature, TMeldung::METARTemperatur},
                               TemperaturPruefen, Eingabe, SprachID);
    case TMetarFeld::DewPoint:
        return TextfeldAendern(Daten, &D::DewPoint, {&D::ErrorDewPoint, TMeldung::METARTemperatur},
                               TemperaturPruefen, Eingabe, SprachID);
    case TMetarFeld::AirPressure: {
        TMetarDaten Neu = Daten;
        if (!LuftdruckUebernehmen(Neu, Eingabe) || !LuftdruckPruefen(Neu.AirPressure)) {
            return Fehlschlag(std::move(Neu), {&D::ErrorAirPressure, TMeldung::METARLuftdruck}, SprachID);
        }
        Neu.ErrorAirPressure = false;
        return {std::move(Neu), true, TMeldung::METARFehler, {}};
    }
    }
    return {Daten, true, TMeldung::METARFehler, {}};
}

TMetarFeldPruefung METARFeldVerlassen(const TMetarDaten& Daten, TMetarFeld Feld, const std::string& Eingabe) {
    TMetarFeldPruefung Ergebnis{Daten, true, TMeldung::METARFehler, {}};
    TMetarDaten& Neu = Ergebnis.Daten;
    bool& Gueltig = Ergebnis.Gueltig;
    switch (Feld) {
    case TMetarFeld::Observed:
        Neu.Observed = Eingabe;
        Gueltig = Beobachtung(Eingabe) || Eingabe == LeereBeobachtung;
        break;
    case TMetarFeld::WindDirection:
        Gueltig = !Neu.ErrorWindDir && !Neu.ErrorWindVarRange;
        break;
    case TMetarFeld::WindVariationFrom:
        Gueltig = !Neu.ErrorWindVarFrom && !Neu.ErrorWindVarRange;
        break;
    case TMetarFeld::WindVariationTo:
        Gueltig = !Neu.ErrorWindVarTo && !Neu.ErrorWindVarRange;
        break;
    case TMetarFeld::WindSpeed:
        Gueltig = !Neu.ErrorWindSpeed;
        break;
    case TMetarFeld::StrongWind:
        Neu.StrongWind = Eingabe;
        Gueltig = WindgeschwindigkeitPruefen(Neu.StrongWind);
        break;
    case TMetarFeld::VisibilityGround:
        Neu.VisibilityGround = Eingabe;
        // With CAVOK the line has no visibility, and one left empty by an
        // imported or chosen CAVOK is no error: passing through the field
        // does not mark it. One typed wrong keeps its red by its flag.
        Gueltig = SichtweitePruefen(Eingabe) || (Neu.CloudCode1 == "CAVOK" && !Neu.ErrorVisiGround);
        break;
    case TMetarFeld::CloudBase1:
        Gueltig = WolkenbasisPruefen(Neu.CloudBase1);
        break;
    case TMetarFeld::CloudBase2:
        Gueltig = WolkenbasisPruefen(Neu.CloudBase2);
        break;
    case TMetarFeld::Temperature:
        Neu.Temperature = Eingabe;
        Gueltig = TemperaturPruefen(Neu.Temperature);
        break;
    case TMetarFeld::DewPoint:
        Neu.DewPoint = Eingabe;
        Gueltig = TemperaturPruefen(Neu.DewPoint);
        break;
    case TMetarFeld::AirPressure:
        Gueltig = LuftdruckVerlassen(Neu, Eingabe);
        break;
    }
    return Ergebnis;
}
