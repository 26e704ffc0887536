#pragma once

#include "solve/pruefung/bereich_pruefen.h"
#include "solve/suche.h"

#include <vector>

// A root list checked against its search range: the roots the search missed added in their
// place, listed values that are no roots taken out, touching roots named, and the stretches
// where the check could not decide.

enum class Pruef_Stand : unsigned char {
    Geprueft,    // every block decided: the list holds every root of the range
    Offen,       // some stretches undecided
    Abgebrochen, // cancelled before the end
};

struct Offene_Stelle {
    long double Von = 0;
    long double Bis = 0;
};

struct Gepruefte_Liste {
    Pruef_Stand Stand = Pruef_Stand::Geprueft;
    // Rounded to 10 places like every solution: the search's in its order, with the added
    // ones each before the first listed root above it; at most XWerte_Max.
    std::vector<long double> Loesungen;
    // Numbers (1-based) in Loesungen of the roots the check added, and of the touching roots.
    std::vector<int> Ergaenzt;
    std::vector<int> Beruehrstellen;
    // Listed values (rounded) that the check proved to be no roots.
    std::vector<long double> Gestrichen;
    std::vector<Offene_Stelle> Offen;
    // The range checked, and where a cancelled check stopped: from there on nothing is known.
    long double Von = 0;
    long double Bis = 0;
    long double Abbruch_X = 0;
    // The list with the added roots would hold more than XWerte_Max: Gesamt is how many.
    bool Liste_Voll = false;
    int Gesamt = 0;
};

// The stretches of von..bis where the list may miss a root: the undecided ones, and after a
// cancel the rest of the range.
std::vector<Offene_Stelle> Ungeprueft(const Gepruefte_Liste& geprueft);

// Checks the roots of links = rechts that the search found in von..bis (von < bis), given as
// its candidates with their refined roots. The cost is bounded by grenzen; beyond it the rest
// of the range is undecided.
Gepruefte_Liste Liste_Pruefen(Formel& links, Formel& rechts, long double von, long double bis,
                              const std::vector<Kandidat>& kandidaten, const Pruef_Signale& signale,
                              const Pruef_Grenzen& grenzen = {});
