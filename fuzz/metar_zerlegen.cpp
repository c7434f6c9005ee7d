// The METAR parser with any bytes of any length.
//
// Invariants:
//  - it returns; a parse that read every group leaves no message, and a
//    message is a catalogue entry of the parser, or one of its composite
//    messages (opening piece, the offending characters, closing piece);
//  - every text it stores is valid UTF-8 on one line (no control
//    character), the pressure is a finite number and its unit a known one;
//  - the same text parses the same way again (no state carried over);
//  - the record it leaves composes into one line or the refusal "Error!".
#include "Fuzzdaten.h"
#include "ZusammengesetzteMeldung.h"

#include "calculation/METARErzeugen.h"
#include "calculation/METARZerlegen.h"
#include "definitions/TextDefinitionen.h"

#include <cmath>
#include <string>

namespace {

bool Einzeilig(const std::string& Text) {
    if (!IstUtf8(Text)) {
        return false;
    }
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const unsigned char Zeichen = static_cast<unsigned char>(Text[i]);
        if (Zeichen < 0x20 || Zeichen == 0x7F) {
            return false;
        }
        // U+0080 to U+009F, U+2028 and U+2029.
        if (Zeichen == 0xC2 && i + 1 < Text.size() && static_cast<unsigned char>(Text[i + 1]) <= 0x9F) {
            return false;
        }
        if (Text.compare(i, 3, "\u2028") == 0 || Text.compare(i, 3, "\u2029") == 0) {
            return false;
        }
    }
    return true;
}

bool IstParsermeldung(const std::string& Meldung) {
    for (const TMeldung Eintrag : {TMeldung::ICAOLaenge, TMeldung::ZeitstempelLaenge, TMeldung::ZeitstempelTag,
                                   TMeldung::WindgruppeLaenge, TMeldung::BoeenFormat, TMeldung::LuftdruckFormat,
                                   TMeldung::Trend}) {
        if (Meldung == Fehlermeldung(1, Eintrag)) {
            return true;
        }
    }
    return IstZusammengesetzteMeldung(Meldung) && Einzeilig(Meldung);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FehlermeldungenDefinieren();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    const std::string Text(reinterpret_cast<const char*>(Daten), Groesse);
    TMetarDaten D;
    METARDatenInitialisieren(D, 15);
    std::string Meldung = "old";
    const bool Gelesen = METARStringZerlegen(Text, 1, D, Meldung);

    FUZZ_PRUEFEN(!Gelesen || Meldung.empty(), "a complete parse of " + Zeigen(Text) + " left " + Zeigen(Meldung));
    FUZZ_PRUEFEN(Meldung.empty() || IstParsermeldung(Meldung),
                 "the parse of " + Zeigen(Text) + " gave the message " + Zeigen(Meldung));

    const std::string* const Texte[] = {
        &D.ICAO,        &D.Observed,   &D.VisibilityGround, &D.WindDirection, &D.WindVariationFrom,
        &D.WindVariationTo, &D.WindSpeed, &D.StrongWind,     &D.Temperature,   &D.DewPoint,
        &D.CloudBase1,  &D.CloudCode1, &D.CloudType1,       &D.CloudBase2,    &D.CloudCode2,
        &D.CloudType2,  &D.Trend,      &D.Intensity,        &D.Descriptor,    &D.Presipitation,
        &D.Obscuration, &D.Other,
    };
    for (const std::string* Feld : Texte) {
        FUZZ_PRUEFEN(Einzeilig(*Feld), "the parse of " + Zeigen(Text) + " stored " + Zeigen(*Feld));
    }
    FUZZ_PRUEFEN(std::isfinite(D.AirPressure), "the parse of " + Zeigen(Text) + " stored the pressure " +
                                                   Zeigen(D.AirPressure));
    FUZZ_PRUEFEN(D.AirPressureUnit == TAirPressureUnit::hPa || D.AirPressureUnit == TAirPressureUnit::inHg,
                 "unknown pressure unit");

    // No state between two parses.
    TMetarDaten Nochmal;
    METARDatenInitialisieren(Nochmal, 15);
    std::string MeldungNochmal;
    FUZZ_PRUEFEN(METARStringZerlegen(Text, 1, Nochmal, MeldungNochmal) == Gelesen && Nochmal == D &&
                     MeldungNochmal == Meldung,
                 "a second parse of " + Zeigen(Text) + " came out differently");

    const std::string Zeile = METARStringErzeugen(D);
    FUZZ_PRUEFEN(Zeile == METARVerweigert || (!Zeile.empty() && Einzeilig(Zeile)),
                 "the record parsed from " + Zeigen(Text) + " composes into " + Zeigen(Zeile));
    return 0;
}
