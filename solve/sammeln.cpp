#include "solve/runden.h"
#include "solve/suche.h"
#include "worker/rechnen_thread.h"

// The run flag is not consulted here: a cancelled job still refines and stores what its scan
// found.
void RechnenThread::Ergebnisse_Sammeln(int anzahl) {
    XWerte_Anzahl = 0;
    for (int j = 1; j <= anzahl; ++j) {
        long double r = Kandidat_Links[j];
        bool fehlgeschlagen = false;
        if (Kandidat_Links[j] != Kandidat_Rechts[j])
            r = Verfeinern(Kandidat_Links[j], Kandidat_Rechts[j], fehlgeschlagen);
        if (fehlgeschlagen) continue;
        ++XWerte_Anzahl;
        XWerte[XWerte_Anzahl] = Runden(r, 10);
    }
}
