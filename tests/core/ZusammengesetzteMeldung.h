// The messages the METAR parser joins around the characters it could not
// read: an opening piece of the catalogue, those characters, a closing piece
// ("The hour value "99" of the observed timestamp is not valid!"). The core
// tests, the window tests and the fuzz harness of the parser all accept a
// message of this kind, and take the pairs from here.
#pragma once

#include "definitions/TextDefinitionen.h"

#include <string>
#include <utility>

inline constexpr std::pair<TMeldung, TMeldung> ZusammengesetzteMeldungen[] = {
    {TMeldung::ZeitstempelStundeAnfang, TMeldung::ZeitstempelEnde},
    {TMeldung::ZeitstempelMinuteAnfang, TMeldung::ZeitstempelEnde},
    {TMeldung::WindrichtungAnfang, TMeldung::UngueltigEnde},
    {TMeldung::WindgeschwindigkeitAnfang, TMeldung::UngueltigEnde},
    {TMeldung::WindeinheitAnfang, TMeldung::WindeinheitEnde},
    {TMeldung::TemperaturformatAnfang, TMeldung::UngueltigEnde},
};

// Whether a message (in English, language 1) is one of them: it begins with
// an opening piece and ends with the closing piece that goes with it. The
// characters between may be none: a line cut off before its temperature
// gives 'The temperature format "" is not valid'.
inline bool IstZusammengesetzteMeldung(const std::string& Meldung) {
    for (const auto& [Anfang, Ende] : ZusammengesetzteMeldungen) {
        const std::string& A = Fehlermeldung(1, Anfang);
        const std::string& E = Fehlermeldung(1, Ende);
        if (Meldung.size() >= A.size() + E.size() && Meldung.compare(0, A.size(), A) == 0 &&
            Meldung.compare(Meldung.size() - E.size(), E.size(), E) == 0) {
            return true;
        }
    }
    return false;
}
