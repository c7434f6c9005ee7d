// The guard against re-entry of linked fields. A change handler that
// rewrites the other fields of its group fires their change events in turn;
// each write would run the next field's handler, which writes back, without
// end. While a group is being written by the program, the handlers of that
// group return at once. Whichever field has the focus cannot tell these
// writes apart: a drop, or a paste that does not move the focus, changes a
// field while another one keeps it. The program writes its groups only
// under this lock, so the lock is what tells its writes from the user's.
#pragma once

#include <set>

class TGruppensperre {
public:
    // True while the program writes into the group Gruppe (any address that
    // names the group, e.g. its field table).
    bool Gesperrt(const void* Gruppe) const { return Gruppen.count(Gruppe) != 0; }

    // Holds the group locked for the lifetime of the object.
    class TSchreiben {
    public:
        TSchreiben(TGruppensperre& Sperre, const void* Gruppe)
            : Sperre(Sperre), Gruppe(Gruppe), Neu(Sperre.Gruppen.insert(Gruppe).second) {}
        ~TSchreiben() {
            if (Neu) {
                Sperre.Gruppen.erase(Gruppe);
            }
        }
        TSchreiben(const TSchreiben&) = delete;
        TSchreiben& operator=(const TSchreiben&) = delete;

    private:
        TGruppensperre& Sperre;
        const void* Gruppe;
        bool Neu;
    };

private:
    std::set<const void*> Gruppen;
};
