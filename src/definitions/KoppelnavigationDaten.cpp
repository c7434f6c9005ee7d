#include "definitions/KoppelnavigationDaten.h"

void DRDatenInitialisieren(TDRDaten& Daten) {
    Daten = TDRDaten{};
}
