// The METAR parser (METARZerlegen.h): the word splitter, one reader per
// group, and the walk through the line in the composer's group order.
#include "calculation/METARZerlegen.h"

#include "calculation/METARTextregeln.h"
#include "definitions/TextDefinitionen.h"

namespace {

bool IstFuellzeichen(char Zeichen) {
    return static_cast<unsigned char>(Zeichen) <= 0x20;
}

std::string_view Getrimmt(std::string_view Text) {
    while (!Text.empty() && IstFuellzeichen(Text.front())) {
        Text.remove_prefix(1);
    }
    while (!Text.empty() && IstFuellzeichen(Text.back())) {
        Text.remove_suffix(1);
    }
    return Text;
}

// The remaining text is trimmed, then the word up to the next blank is taken.
std::string NaechstesWort(std::string_view& Rest) {
    Rest = Getrimmt(Rest);
    std::string Wort;
    WortAbtrennen(" ", Rest, Wort, true);
    return Wort;
}

std::string Zusammengesetzt(int SprachID, TMeldung Anfang, const std::string& Wert, TMeldung Ende) {
    return Fehlermeldung(SprachID, Anfang) + Wert + Fehlermeldung(SprachID, Ende);
}

// A number inside a group: digits only. The line writes no sign there (the
// temperature writes minus as M and is read on its own), and the panel's
// fields take none; a signed "-5" or "+10" would be stored as no field can
// show it, and its composed group would read back as another value (a speed
// of -5 becomes "-05KT", which is no wind group). A sign fails the reading
// as any other character does, the value being the digits after it.
TGanzzahl ZiffernLesen(std::string_view Text) {
    TGanzzahl Wert = GanzzahlLesen(Text);
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        Wert.Gelesen = false;
        Wert.Wert = Wert.Wert < 0 ? -Wert.Wert : Wert.Wert;
    }
    return Wert;
}

bool Gelesen(const std::string& Text, std::int64_t Unten, std::int64_t Oben) {
    const TGanzzahl Wert = ZiffernLesen(Text);
    return Wert.Gelesen && Unten <= Wert.Wert && Wert.Wert <= Oben;
}

// Byte position just after the character that starts at Position.
std::size_t NaechstesZeichen(std::string_view Text, std::size_t Position) {
    ++Position;
    while (Position < Text.size() && (static_cast<unsigned char>(Text[Position]) & 0xC0) == 0x80) {
        ++Position;
    }
    return Position;
}

// The fraction of a visibility in statute miles, such as 1/2SM or 3/16SM.
bool IstMeilenbruch(const std::string& Wort) {
    const std::size_t Strich = Wort.find('/');
    const std::size_t Laenge = Wort.size();
    return Strich != std::string::npos && Laenge > 2 && Grossbuchstaben(Wort.substr(Laenge - 2)) == "SM" &&
           GanzzahlLesen(Wort.substr(0, Strich)).Gelesen &&
           GanzzahlLesen(Wort.substr(Strich + 1, Laenge - 2 - (Strich + 1))).Gelesen;
}

template <std::size_t Zeilen, std::size_t Spalten>
bool CodeUebernehmen(const TVokabular<Zeilen, Spalten>& Tabelle, std::string_view Paar, std::string& Feld) {
    if (!Feld.empty() || VokabularZeile(Tabelle, Paar, 1) < 0) {
        return false;
    }
    Feld = std::string(Paar);
    return true;
}

// A time group as a report writes it: day, hour and minute, then Z.
bool IstZeitgruppe(const std::string& Wort) {
    if (Wort.size() != 7 || (Wort[6] != 'Z' && Wort[6] != 'z')) {
        return false;
    }
    for (std::size_t i = 0; i < 6; ++i) {
        if (Wort[i] < '0' || Wort[i] > '9') {
            return false;
        }
    }
    return true;
}

// A code of MetarDescriptor, MetarPrecipitation, MetarObscuration or MetarOther.
bool IstWettercode(std::string_view Paar) {
    return VokabularZeile(MetarDescriptor, Paar, 1) >= 0 ||
           VokabularZeile(MetarPrecipitation, Paar, 1) >= 0 ||
           VokabularZeile(MetarObscuration, Paar, 1) >= 0 || VokabularZeile(MetarOther, Paar, 1) >= 0;
}

} // namespace

void WortAbtrennen(std::string_view Trenner, std::string_view& Rest, std::string& Wort, bool Trimmen) {
    const std::size_t Fund = Trenner.empty() ? std::string_view::npos : Rest.find(Trenner);
    if (Fund == std::string_view::npos) {
        Wort = std::string(Rest);
        Rest = std::string_view();
    } else {
        Wort = std::string(Rest.substr(0, Fund));
        Rest.remove_prefix(Fund + Trenner.size());
    }
    if (Trimmen) {
        Wort = std::string(Getrimmt(Wort));
    }
}

bool ZeitgruppeLesen(const std::string& Wort, int SprachID, TMetarDaten& Daten, std::string& Meldung) {
    if (Zeichenanzahl(Wort) != 7) {
        Meldung = Fehlermeldung(SprachID, TMeldung::ZeitstempelLaenge);
        return false;
    }
    const std::string Tag = Zeichenteil(Wort, 1, 2);
    const std::string Stunde = Zeichenteil(Wort, 3, 2);
    const std::string Minute = Zeichenteil(Wort, 5, 2);
    if (!Gelesen(Tag, 1, 31)) {
        Meldung = Fehlermeldung(SprachID, TMeldung::ZeitstempelTag);
        return false;
    }
    if (!Gelesen(Stunde, 0, 23)) {
        Meldung =
            Zusammengesetzt(SprachID, TMeldung::ZeitstempelStundeAnfang, Stunde, TMeldung::ZeitstempelEnde);
        return false;
    }
    if (!Gelesen(Minute, 0, 59)) {
        Meldung =
            Zusammengesetzt(SprachID, TMeldung::ZeitstempelMinuteAnfang, Minute, TMeldung::ZeitstempelEnde);
        return false;
    }
    Daten.Observed = Tag + " " + Stunde + ":" + Minute + " (UTC)";
    return true;
}

namespace {

bool IstZiffer(char Zeichen) {
    return Zeichen >= '0' && Zeichen <= '9';
}

// How many digits follow one another from Von on.
std::size_t Ziffernlauf(const std::string& Wort, std::size_t Von) {
    std::size_t Bis = Von;
    while (Bis < Wort.size() && IstZiffer(Wort[Bis])) {
        ++Bis;
    }
    return Bis - Von;
}

// dddsssKT, dddssGgggKT, dddsssGgggKT: the composer writes a speed or gusts
// of 100 kt and more with three digits, which the fixed character places of
// the two-digit group cannot hold. Direction three digits or VRB; speed and
// gusts two or three digits each; unit KT.
bool DreistelligeWindgruppeLesen(const std::string& Wort, TMetarDaten& Daten) {
    const std::string Gross = Grossbuchstaben(Wort);
    if (Gross.size() < 3) {
        return false;
    }
    const std::string Richtung = Gross.substr(0, 3);
    const bool Drehend = Richtung == "VRB";
    if (!Drehend && Ziffernlauf(Gross, 0) < 3) {
        return false;
    }
    const std::size_t Geschwindigkeit = Ziffernlauf(Gross, 3);
    if (Geschwindigkeit < 2 || Geschwindigkeit > 3) {
        return false;
    }
    std::size_t Stelle = 3 + Geschwindigkeit;
    std::string Boeen = "0";
    if (Stelle < Gross.size() && Gross[Stelle] == 'G') {
        const std::size_t Ziffern = Ziffernlauf(Gross, Stelle + 1);
        if (Ziffern < 2 || Ziffern > 3) {
            return false;
        }
        Boeen = std::to_string(GanzzahlLesen(Gross.substr(Stelle + 1, Ziffern)).Wert);
        Stelle += 1 + Ziffern;
    }
    if (Gross.substr(Stelle) != "KT") {
        return false;
    }
    Daten.WindSpeed = Gross.substr(3, Geschwindigkeit);
    Daten.StrongWind = Boeen;
    Daten.RotationWind = Drehend;
    Daten.WindDirection = Drehend ? std::string("000") : Richtung;
    return true;
}

// The group at its fixed character places (dddssKT, dddssGggKT).
bool ZweistelligeWindgruppeLesen(const std::string& Wort, int SprachID, TMetarDaten& Daten,
                                 std::string& Meldung) {
    const std::size_t Laenge = Zeichenanzahl(Wort);
    if (Laenge != 7 && (Laenge < 9 || Laenge > 11)) {
        Meldung = Fehlermeldung(SprachID, TMeldung::WindgruppeLaenge);
        return false;
    }
    const std::string Richtung = Grossbuchstaben(Zeichenteil(Wort, 1, 3));
    const std::string Geschwindigkeit = Zeichenteil(Wort, 4, 2);
    const bool MitBoeen = Laenge != 7;
    const std::string Boeen = MitBoeen ? Grossbuchstaben(Zeichenteil(Wort, 6, 3)) : std::string();
    const std::string Einheit = Grossbuchstaben(Zeichenteil(Wort, MitBoeen ? 9 : 6, 2));

    const bool Drehend = Richtung == "VRB";
    if (!Drehend && !ZiffernLesen(Richtung).Gelesen) {
        Meldung = Zusammengesetzt(SprachID, TMeldung::WindrichtungAnfang, Richtung, TMeldung::UngueltigEnde);
        return false;
    }
    if (!ZiffernLesen(Geschwindigkeit).Gelesen) {
        Meldung = Zusammengesetzt(SprachID, TMeldung::WindgeschwindigkeitAnfang, Geschwindigkeit,
                                  TMeldung::UngueltigEnde);
        return false;
    }
    const TGanzzahl Boeenwert = ZiffernLesen(Zeichenteil(Boeen, 2, 2));
    if (MitBoeen && (Zeichenteil(Boeen, 1, 1) != "G" || !Boeenwert.Gelesen)) {
        Meldung = Fehlermeldung(SprachID, TMeldung::BoeenFormat);
        return false;
    }
    if (Einheit != "KT") {
        Meldung = Zusammengesetzt(SprachID, TMeldung::WindeinheitAnfang, Einheit, TMeldung::WindeinheitEnde);
        return false;
    }
    Daten.WindSpeed = Geschwindigkeit;
    Daten.StrongWind = std::to_string(MitBoeen ? Boeenwert.Wert : 0);
    Daten.RotationWind = Drehend;
    Daten.WindDirection = Drehend ? std::string("000") : Richtung;
    return true;
}

} // namespace

// A group the fixed places refuse is read once more with three-digit speed
// or gusts; the message of the fixed places stands when that fails too.
bool WindgruppeLesen(const std::string& Wort, int SprachID, TMetarDaten& Daten, std::string& Meldung) {
    const std::string Vorher = Meldung;
    if (ZweistelligeWindgruppeLesen(Wort, SprachID, Daten, Meldung)) {
        return true;
    }
    if (DreistelligeWindgruppeLesen(Wort, Daten)) {
        Meldung = Vorher;
        return true;
    }
    return false;
}

bool VariationsgruppeLesen(const std::string& Wort, TMetarDaten& Daten) {
    const TGanzzahl Von = ZiffernLesen(Zeichenteil(Wort, 1, 3));
    const TGanzzahl Bis = ZiffernLesen(Zeichenteil(Wort, 5, 3));
    if (!Von.Gelesen || !Bis.Gelesen) {
        Daten.WindVariationFrom.clear();
        Daten.WindVariationTo.clear();
        return false;
    }
    Daten.WindVariationFrom = GanzzahlMuster(Von.Wert, 3);
    Daten.WindVariationTo = GanzzahlMuster(Bis.Wert, 3);
    return true;
}

bool SichtgruppeLesen(const std::string& Wort, TMetarDaten& Daten) {
    const TGanzzahl Wert = ZiffernLesen(Wort);
    if (!Wert.Gelesen || Wert.Wert < 0 || Wert.Wert > 9999) {
        Daten.VisibilityGround.clear();
        return false;
    }
    Daten.VisibilityGround = GanzzahlMuster(Wert.Wert, 4);
    return true;
}

bool WolkengruppeLesen(const std::string& Wort, std::string& Code, std::string& Basis, std::string& Typ) {
    if (Wort.find('/') != std::string::npos) {
        return false;
    }
    // The layer opens with its code. A code further inside the word
    // (XFEW030, FEWCAVOK) would make the word's first characters the code,
    // one the lists do not have, and the line composed from it would hold a
    // group the parser itself refuses (XFE0000).
    std::size_t CodeLaenge = 0;
    for (std::size_t Zeile = 1; Zeile < MetarCloudCode.size() && CodeLaenge == 0; ++Zeile) {
        if (Wort.starts_with(MetarCloudCode[Zeile][0])) {
            CodeLaenge = MetarCloudCode[Zeile][0].size();
        }
    }
    if (CodeLaenge == 0) {
        return false;
    }
    Code = Zeichenteil(Wort, 1, CodeLaenge);
    const std::string Basistext = Zeichenteil(Wort, CodeLaenge + 1, 3);
    if (Basistext.empty()) {
        Basis.clear();
        Typ.clear();
        return true;
    }
    // A type straight after the code is a layer without base, as the
    // composer writes one (FEWCB): no base of 000 ft, and the type kept.
    const std::string Rest = Zeichenteil(Wort, CodeLaenge + 1, Wort.size());
    if (VokabularZeile(MetarCloudType, Rest, 1) >= 0) {
        Basis.clear();
        Typ = Rest;
        return true;
    }
    Basis = std::to_string(ZiffernLesen(Basistext).Wert * 100);
    // The first occurrence may lie inside the code (BKNBKN gives type BKN).
    const std::size_t Fund = Wort.find(Basistext);
    Typ = Fund == std::string::npos ? std::string() : Wort.substr(Fund + Basistext.size());
    return true;
}

bool TemperaturgruppeLesen(const std::string& Wort, int SprachID, TMetarDaten& Daten, std::string& Meldung) {
    const std::size_t Strich = Wort.find('/');
    if (Strich == std::string::npos) {
        Meldung = Zusammengesetzt(SprachID, TMeldung::TemperaturformatAnfang, Wort, TMeldung::UngueltigEnde);
        return false;
    }
    const auto Grad = [](std::string Teil) {
        for (char& Zeichen : Teil) {
            if (Zeichen == 'M' || Zeichen == 'm') {
                Zeichen = '-';
            }
        }
        return GanzzahlLesen(Teil);
    };
    const TGanzzahl Temperatur = Grad(Wort.substr(0, Strich));
    const TGanzzahl Taupunkt = Grad(Wort.substr(Strich + 1));
    // A part that is no number is not 0 degrees: a missing dew point ("15/",
    // "15///") and the groups that end up here in place of the temperature
    // (a runway visual range R27/0600U, a cloud layer OVC///) stop the parse
    // at this group instead of being shown as temperature and dew point.
    if (!Temperatur.Gelesen || !Taupunkt.Gelesen) {
        Meldung = Zusammengesetzt(SprachID, TMeldung::TemperaturformatAnfang, Wort, TMeldung::UngueltigEnde);
        return false;
    }
    Daten.Temperature = std::to_string(Temperatur.Wert);
    Daten.DewPoint = std::to_string(Taupunkt.Wert);
    return true;
}

bool LuftdruckgruppeLesen(const std::string& Wort, int SprachID, TMetarDaten& Daten, std::string& Meldung) {
    const std::string Art = Grossbuchstaben(Zeichenteil(Wort, 1, 1));
    const TGanzzahl Wert = ZiffernLesen(Zeichenteil(Wort, 2, 4));
    if ((Art != "Q" && Art != "A") || !Wert.Gelesen) {
        Meldung = Fehlermeldung(SprachID, TMeldung::LuftdruckFormat);
        return false;
    }
    if (Art == "Q") {
        Daten.AirPressureUnit = TAirPressureUnit::hPa;
        Daten.AirPressure = static_cast<long double>(Wert.Wert);
    } else {
        Daten.AirPressureUnit = TAirPressureUnit::inHg;
        Daten.AirPressure = static_cast<long double>(Wert.Wert) / 100.0L / InHgJeHektopascal;
    }
    return true;
}

bool TrendgruppeLesen(const std::string& Wort, int SprachID, TMetarDaten& Daten, std::string& Meldung) {
    const std::string Code = Grossbuchstaben(Wort);
    if (VokabularZeile(MetarTrend, Code) < 0) {
        Meldung = Fehlermeldung(SprachID, TMeldung::Trend);
        return false;
    }
    Daten.Trend = Code;
    return true;
}

void WettergruppeLesen(const std::string& Wort, TMetarDaten& Daten) {
    const std::string Gross = Grossbuchstaben(Wort);
    std::string_view Rest = Gross;
    if (!Rest.empty() && (Rest.front() == '+' || Rest.front() == '-')) {
        Daten.Intensity = std::string(1, Rest.front());
        Rest.remove_prefix(1);
    } else if (Rest.substr(0, 2) == "VC") {
        Daten.Intensity = "VC";
        Rest.remove_prefix(2);
    } else {
        Daten.Intensity.clear();
    }
    Daten.Descriptor.clear();
    Daten.Presipitation.clear();
    Daten.Obscuration.clear();
    Daten.Other.clear();
    // A word that does not open with a weather code is no weather group:
    // chiefly the station of the next report when several lines are pasted
    // (EDDS would give a dust storm, LIRA rain, VCBI "in the vicinity"), or
    // a recent-weather group (RERA is no rain now).
    const std::string_view Erstes = Rest.substr(0, NaechstesZeichen(Rest, NaechstesZeichen(Rest, 0)));
    if (!Rest.empty() && !IstWettercode(Erstes)) {
        Daten.Intensity.clear();
        return;
    }
    std::size_t Position = 0;
    while (Position < Rest.size()) {
        const std::size_t Ende = NaechstesZeichen(Rest, NaechstesZeichen(Rest, Position));
        const std::string_view Paar = Rest.substr(Position, Ende - Position);
        Position = Ende;
        CodeUebernehmen(MetarDescriptor, Paar, Daten.Descriptor) ||
            CodeUebernehmen(MetarPrecipitation, Paar, Daten.Presipitation) ||
            CodeUebernehmen(MetarObscuration, Paar, Daten.Obscuration) ||
            CodeUebernehmen(MetarOther, Paar, Daten.Other);
    }
}

bool METARStringZerlegen(const std::string& Text, int SprachID, TMetarDaten& Daten, std::string& Meldung) {
    Meldung.clear();
    if (Text.empty()) {
        METARDatenInitialisieren(Daten);
        return true;
    }
    const std::string Zeile = EinzeiligesUtf8(Text);
    std::string_view Rest = Zeile;

    std::string Wort = NaechstesWort(Rest);
    if (Zeichenanzahl(Wort) != 4) {
        Meldung = Fehlermeldung(SprachID, TMeldung::ICAOLaenge);
        return false;
    }
    Daten.ICAO = Grossbuchstaben(Wort);

    if (!ZeitgruppeLesen(NaechstesWort(Rest), SprachID, Daten, Meldung) ||
        !WindgruppeLesen(NaechstesWort(Rest), SprachID, Daten, Meldung)) {
        return false;
    }

    Wort = NaechstesWort(Rest);
    if (Zeichenanzahl(Wort) >= 5 && Grossbuchstaben(Zeichenteil(Wort, 4, 1)) == "V") {
        if (!VariationsgruppeLesen(Grossbuchstaben(Wort), Daten)) {
            return false;
        }
        Wort = NaechstesWort(Rest);
    } else {
        Daten.WindVariationFrom.clear();
        Daten.WindVariationTo.clear();
    }

    bool WortBehalten = false;
    for (std::size_t Nummer = 1; Nummer < MetarCloudCode.size() && !WortBehalten; ++Nummer) {
        WortBehalten = Wort.find(MetarCloudCode[Nummer][0]) != std::string::npos;
    }
    // Only CAVOK stands for the visibility. A group that cannot be read
    // ("10SM") or a line going on to its clouds without one leaves the
    // visibility empty and marked (below, once the clouds are known), so that
    // the line is not composed with a visibility of 0000 unnoticed.
    bool SichtFehlt = WortBehalten;
    if (WortBehalten) {
        Daten.VisibilityGround.clear();
    } else {
        SichtFehlt = !SichtgruppeLesen(Wort, Daten) && !Wort.empty();
        // "1 1/2SM" is one visibility in statute miles written in two words:
        // its whole miles are no visibility in metres, and its fraction no
        // temperature group.
        std::string_view Danach = Rest;
        if (!SichtFehlt && IstMeilenbruch(NaechstesWort(Danach))) {
            Rest = Danach;
            Daten.VisibilityGround.clear();
            SichtFehlt = true;
        }
    }

    // Layers beyond the second are read and dropped.
    int Schichten = 0;
    for (;;) {
        if (!WortBehalten) {
            Wort = NaechstesWort(Rest);
        }
        WortBehalten = false;
        std::string Code, Basis, Typ;
        if (!WolkengruppeLesen(Wort, Code, Basis, Typ)) {
            break;
        }
        if (Schichten < 3) {
            ++Schichten;
        }
        if (Schichten == 1) {
            Daten.CloudCode1 = Code;
            Daten.CloudBase1 = Basis;
            Daten.CloudType1 = Typ;
        } else if (Schichten == 2) {
            Daten.CloudCode2 = Code;
            Daten.CloudBase2 = Basis;
            Daten.CloudType2 = Typ;
        }
    }
    Daten.ErrorVisiGround = SichtFehlt && Daten.CloudCode1 != "CAVOK";

    if (!TemperaturgruppeLesen(Wort, SprachID, Daten, Meldung) ||
        !LuftdruckgruppeLesen(NaechstesWort(Rest), SprachID, Daten, Meldung) ||
        !TrendgruppeLesen(NaechstesWort(Rest), SprachID, Daten, Meldung)) {
        return false;
    }
    Meldung.clear();
    // The station of a next report pasted with this one is no weather, also
    // where it opens with a weather code (VABB would give volcanic ash, SAEZ
    // sand): its time group follows it.
    const std::string Wetter = NaechstesWort(Rest);
    WettergruppeLesen(IstZeitgruppe(NaechstesWort(Rest)) ? std::string() : Wetter, Daten);
    return true;
}
