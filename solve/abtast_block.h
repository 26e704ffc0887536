#pragma once

#include "engine/auswertung/formel.h"
#include "engine/maschinen_code/kompilat.h"
#include "solve/ereignisse.h"
#include "solve/suche.h"

#include <atomic>
#include <exception>
#include <vector>

// The grid of a scan and its last step.
struct Abtast_Raster : Gitter {
    long long Schritt_Anzahl = 0;
};

// A root that a block found, at the grid position of its event.
struct Block_Fund {
    long long Schritt = 0;
    Kandidat Fund;
};

// What one block of grid steps gave. The block looks at the step before it and the step
// after it as well, so that it judges every event around its own steps itself but one: the
// sign change into its first good point when the step before it failed, which bridges back
// to a good point the block does not know.
struct Block_Ergebnis {
    long long Von = 0;              // its first step
    long long Erster_Nichtnull = 0; // the first of them with a difference other than 0
    bool Vorgaenger_Gut = false;    // the step before the block is good
    bool Hat_Ersten = false;
    Gitterpunkt Erster;    // its first good point
    Gitterpunkt Letzte[2]; // its last good points, the latest last
    int Letzte_Anzahl = 0;
    // In grid order, at most XWerte_Max + 1: only XWerte_Max can ever be listed. Once it holds
    // that many and has seen a difference other than 0, the scan ends within the block, and
    // the block stops.
    std::vector<Block_Fund> Funde;
    // The last step the result covers: the block's end, or where it stopped, or the step
    // before the row of points that threw Ausnahme.
    long long Bis = 0;
    std::exception_ptr Ausnahme;
};

// Evaluates the steps erster..letzter with the given sides and judges their events. Returns
// false, the result unfinished, when it gave up because halt was set (looked at every few
// hundred points). Faults of the arithmetic are failed points; any other exception ends the
// block in Ausnahme. The compiled difference of the sides, where given, evaluates them (the
// same bits as the rows).
bool Block_Auswerten(const Abtast_Raster& raster, long long erster, long long letzter,
                     Formel& links, Formel& rechts, const std::atomic<bool>& halt,
                     Block_Ergebnis& ergebnis, const Kompilat* differenz = nullptr);
