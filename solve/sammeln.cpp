#include "solve/runden.h"
#include "solve/suche.h"

std::vector<long double> Loesungen_Sammeln(Formel& links, Formel& rechts,
                                           const std::vector<Kandidat>& kandidaten) {
    std::vector<long double> loesungen;
    loesungen.reserve(kandidaten.size());
    for (const Kandidat& kandidat : kandidaten) {
        long double r = kandidat.Links;
        if (kandidat.Links != kandidat.Rechts) {
            const Verfeinerung v = Verfeinern(links, rechts, kandidat.Links, kandidat.Rechts);
            if (v.Fehlgeschlagen) continue;
            r = v.X;
        }
        loesungen.push_back(Runden(r, 10));
    }
    return loesungen;
}
