// Composes the METAR line of the editor's default record and reads a line
// given on the command line back into a record, printing every field, the
// parser's message and the line composed again:
//   build/tools/quillon_metar "EDDF 151220Z 27010G25KT 200V300 9999 FEW030 15/10 Q1013 NOSIG -SHRA"
// Several arguments are joined with blanks, so the quotes may be left out.

#include "calculation/METARErzeugen.h"
#include "calculation/METARZerlegen.h"
#include "calculation/Zahlentexte.h"
#include "definitions/TextDefinitionen.h"

#include <cstdio>
#include <string>

namespace {

void Feld(const char* Name, const std::string& Wert) {
    std::printf("  %-18s \"%s\"\n", Name, Wert.c_str());
}

void Ausgeben(const TMetarDaten& D) {
    Feld("ICAO", D.ICAO);
    Feld("Observed", D.Observed);
    Feld("VisibilityGround", D.VisibilityGround);
    Feld("WindDirection", D.WindDirection);
    Feld("WindVariationFrom", D.WindVariationFrom);
    Feld("WindVariationTo", D.WindVariationTo);
    Feld("RotationWind", D.RotationWind ? "true" : "false");
    Feld("WindSpeed", D.WindSpeed);
    Feld("StrongWind", D.StrongWind);
    Feld("AirPressure", ZahlAllgemein(D.AirPressure) + " hPa");
    Feld("AirPressureUnit", D.AirPressureUnit == TAirPressureUnit::inHg ? "inHg" : "hPa");
    Feld("Temperature", D.Temperature);
    Feld("DewPoint", D.DewPoint);
    Feld("CloudCode1", D.CloudCode1);
    Feld("CloudBase1", D.CloudBase1);
    Feld("CloudType1", D.CloudType1);
    Feld("CloudCode2", D.CloudCode2);
    Feld("CloudBase2", D.CloudBase2);
    Feld("CloudType2", D.CloudType2);
    Feld("Trend", D.Trend);
    Feld("Intensity", D.Intensity);
    Feld("Descriptor", D.Descriptor);
    Feld("Presipitation", D.Presipitation);
    Feld("Obscuration", D.Obscuration);
    Feld("Other", D.Other);
}

} // namespace

int main(int argc, char* argv[]) {
    constexpr int SprachID = 1;
    FehlermeldungenDefinieren();

    TMetarDaten Daten;
    METARDatenInitialisieren(Daten);
    std::printf("Default record: %s\n", METARStringErzeugen(Daten).c_str());
    if (argc < 2) {
        std::printf("Give a METAR line as argument to read it back.\n");
        return 0;
    }

    std::string Zeile = argv[1];
    for (int i = 2; i < argc; ++i) {
        Zeile += ' ';
        Zeile += argv[i];
    }
    std::string Meldung;
    const bool Vollstaendig = METARStringZerlegen(Zeile, SprachID, Daten, Meldung);
    std::printf("Read: %s\n", Zeile.c_str());
    Ausgeben(Daten);
    std::printf("Message: %s\n", Meldung.empty()
                                     ? (Vollstaendig ? "(none)" : "(none, stopped at the sector group)")
                                     : Meldung.c_str());
    std::printf("Composed again: %s\n", METARStringErzeugen(Daten).c_str());
    return Vollstaendig ? 0 : 1;
}
