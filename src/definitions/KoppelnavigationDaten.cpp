// The defaults of the dead-reckoning record.
#include "definitions/KoppelnavigationDaten.h"

void DRDatenInitialisieren(TDRDaten& Daten) {
    Daten = TDRDaten{};
}
