/*
 * Turns each scan candidate, in order, into its refined root rounded to 10 decimal places.
 */
#include "solve/runden.h"
#include "solve/suche.h"

std::vector<long double> Loesungen_Sammeln(const std::vector<Kandidat>& kandidaten) {
    std::vector<long double> loesungen;
    loesungen.reserve(kandidaten.size());
    for (const Kandidat& kandidat : kandidaten)
        loesungen.push_back(Runden(kandidat.X, 10));
    return loesungen;
}
