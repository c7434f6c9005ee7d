// The METAR composer (METARErzeugen.h): one routine per group of the line
// (time, wind, sector, clouds, temperatures, pressure), joined in the
// composer's order.
#include "calculation/METARErzeugen.h"

#include "calculation/Endlich.h"
#include "calculation/METARTextregeln.h"
#include "calculation/Textwerkzeuge.h"
#include "calculation/Zahlentexte.h"

namespace {

std::string Zeitgruppe(const std::string& Observed) {
    const auto Teil = [&Observed](std::size_t Von) {
        return GanzzahlMuster(GanzzahlLesen(TextTrimmen(Zeichenteil(Observed, Von, 2))).Wert, 2);
    };
    return Teil(1) + Teil(4) + Teil(7) + "Z";
}

std::string Richtungstext(const TMetarDaten& Daten) {
    return Daten.RotationWind ? std::string("VRB") : NullenVoran(TextTrimmen(Daten.WindDirection), 3);
}

// fffVttt, or empty when the sector is not reported.
std::string Variationsgruppe(const TMetarDaten& Daten, const std::string& Richtung) {
    if (Daten.RotationWind || Daten.WindVariationFrom.empty() || Daten.WindVariationTo.empty()) {
        return {};
    }
    const TGanzzahl Von = GanzzahlLesen(Daten.WindVariationFrom);
    const TGanzzahl Bis = GanzzahlLesen(Daten.WindVariationTo);
    if (!Von.Gelesen || !Bis.Gelesen ||
        !WindVariationAusgeben(GanzzahlLesen(Richtung).Wert, Von.Wert, Bis.Wert)) {
        return {};
    }
    // Trimmed, so that a bound stored with a leading blank cannot put a blank
    // inside the group.
    const std::string VonText = NullenVoran(TextTrimmen(Daten.WindVariationFrom), 3);
    const std::string BisText = NullenVoran(TextTrimmen(Daten.WindVariationTo), 3);
    return VonText == BisText ? std::string() : VonText + "V" + BisText;
}

std::string Windgruppe(const TMetarDaten& Daten, const std::string& Richtung) {
    std::string Gruppe = Richtung + GanzzahlMuster(GanzzahlLesen(TextTrimmen(Daten.WindSpeed)).Wert, 2);
    const std::int64_t Boeen = GanzzahlLesen(TextTrimmen(Daten.StrongWind)).Wert;
    if (Boeen > 0) {
        Gruppe += "G" + GanzzahlMuster(Boeen, 2);
    }
    return Gruppe + "KT";
}

std::string Wolkenschicht(const std::string& Code, const std::string& Basis, const std::string& Typ) {
    // The amount makes the layer: a base or type without it ("025", "CB")
    // is no group a reader knows, and the parser would take it for the
    // temperature. A base typed before its code, or left when the code is
    // taken back, waits in its field.
    if (Code.empty()) {
        return {};
    }
    const std::string Getrimmt = TextTrimmen(Basis);
    if (Getrimmt.empty()) {
        return Code + Typ;
    }
    // Hundreds of feet, truncated toward zero (2550 ft gives 025).
    return Code + GanzzahlMuster(GanzzahlLesen(Getrimmt).Wert / 100, 3) + Typ;
}

std::string Temperaturtext(const std::string& Text) {
    const std::int64_t Wert = GanzzahlLesen(Text).Wert;
    return Wert >= 0 ? GanzzahlMuster(Wert, 2) : "M" + GanzzahlMuster(-Wert, 2);
}

std::string Luftdruckgruppe(const TMetarDaten& Daten) {
    const long double Hektopascal = Endlich(Daten.AirPressure);
    if (Daten.AirPressureUnit == TAirPressureUnit::inHg) {
        const std::string Text = ZahlMuster("00.00", ZahlRunden(Hektopascal * InHgJeHektopascal, -2));
        return "A" + TextErsetzen(Text, Zahlenformat.Dezimaltrenner, "");
    }
    return "Q" + ZahlMuster("0000", ZahlRunden(Hektopascal, 0));
}

} // namespace

bool WindVariationAusgeben(std::int64_t Richtung, std::int64_t Von, std::int64_t Bis) {
    if (Von > Richtung) {
        Richtung += 360;
    }
    if (Richtung - Von >= 60) {
        return true;
    }
    if (Bis < Richtung) {
        Bis += 360;
    }
    return Bis - Richtung >= 60;
}

std::string METARStringErzeugen(const TMetarDaten& Daten) {
    if (Daten.ErrorObserved || Daten.ErrorWindDir || Daten.ErrorWindVarFrom || Daten.ErrorWindVarTo ||
        Daten.ErrorWindSpeed || Daten.ErrorStrongWind) {
        return METARVerweigert;
    }
    const std::string Trenner = METARTrenner;

    std::string Station = Daten.ICAO;
    const std::size_t Zeichen = Zeichenanzahl(Station);
    if (Zeichen < 4) {
        Station.insert(0, 4 - Zeichen, '_');
    }

    const std::string Richtung = Richtungstext(Daten);
    const std::string Variation = Variationsgruppe(Daten, Richtung);
    const std::string Wolken =
        TextTrimmen(Wolkenschicht(Daten.CloudCode1, Daten.CloudBase1, Daten.CloudType1) + Trenner +
                    Wolkenschicht(Daten.CloudCode2, Daten.CloudBase2, Daten.CloudType2));
    const std::string Wetter =
        Daten.Intensity + Daten.Descriptor + Daten.Presipitation + Daten.Obscuration + Daten.Other;

    std::string Zeile =
        Station + Trenner + Zeitgruppe(Daten.Observed) + Trenner + Windgruppe(Daten, Richtung);
    if (!Variation.empty()) {
        Zeile += Trenner + Variation;
    }
    if (Daten.CloudCode1 == "CAVOK") {
        Zeile += Trenner;
    } else {
        Zeile += Trenner + GanzzahlMuster(GanzzahlLesen(Daten.VisibilityGround).Wert, 4) + Trenner;
    }
    if (!Wolken.empty()) {
        Zeile += Wolken + Trenner;
    }
    Zeile += Temperaturtext(Daten.Temperature) + "/" + Temperaturtext(Daten.DewPoint) + Trenner +
             Luftdruckgruppe(Daten) + Trenner + Daten.Trend;
    if (!Wetter.empty()) {
        Zeile += Trenner + Wetter;
    }
    return Zeile;
}
