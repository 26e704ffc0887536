#pragma once

#include "solve/pruefung/pruef_block.h"

#include <atomic>
#include <vector>

// The check of a search range by bisection with enclosures: every block is decided (no root,
// exactly one, a touching root, an exact zero, nothing defined), split, or left undecided.

// What the check reads and writes while it runs, shared with the thread that watches it.
struct Pruef_Signale {
    // The check stops before its next block once this reads 0 (a cancel).
    const std::atomic<unsigned char>& Lauf;
    // How far it has come: 0 at the lower bound to Fortschritt_Max at the upper one.
    std::atomic<int>& Fortschritt;
    int Fortschritt_Max = 1000;
};

// What a check may cost before the rest of the range is left undecided: about a second in
// all, and for each block split its share of that by its width, many times over, at least a
// few thousand evaluations. A stretch where the enclosures would need ever smaller blocks
// without end (sin(x)/x = 1 near 0, where the difference is far below the parts it is made
// of) is left undecided there, and the check goes on beyond it.
struct Pruef_Grenzen {
    long long Ball_Auswertungen_Max = 250000;
    long long Block_Anteil_Faktor = 32;
    long long Block_Anteil_Min = 2048;
};

struct Befund {
    // In ascending order, neither overlapping nor touching except at a shared end; undecided
    // stretches that meet are one.
    std::vector<Fund> Funde;
    bool Abgebrochen = false;
    // Where a cancelled check stopped: left of it everything is decided or in Funde.
    long double Abbruch_X = 0;
    long long Ball_Auswertungen = 0;
};

// The check of von..bis (von < bis, both finite). Formel::X of both sides is left at the last
// value evaluated.
Befund Bereich_Pruefen(Formel& links, Formel& rechts, long double von, long double bis,
                       const Pruef_Signale& signale, const Pruef_Grenzen& grenzen = {});
