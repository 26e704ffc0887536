#pragma once

#include "engine/formel.h"
#include "solve/suche.h"

#include <atomic>
#include <exception>

// The grid of a scan seen from one of its steps on: step i lies at k / Schritte with
// k = K_Start + (i - Schritt_Start). While K_Start is whole and every k stays below 2^63 in
// magnitude, each k is exact, so this gives the same bits as counting k up one by one.
struct Abtast_Raster {
    long double K_Start = 0;
    long long Schritt_Start = 0;
    long double Schritte = 0;
    long double Sprung_Grenze = 0;

    long double K(long long schritt) const {
        return K_Start + static_cast<long double>(schritt - Schritt_Start);
    }
    long double X(long long schritt) const { return K(schritt) / Schritte; }
};

// A candidate a block found on its own: an exact zero (Links == Schritt) or a sign change
// between two good points of the block.
struct Abtast_Ereignis {
    long long Links;
    long long Schritt;
};

// What one block of grid steps gave. Only its first XWerte_Max candidates can ever be taken,
// and after them only the next sign change matters: it ends the scan with the full list.
struct alignas(64) Block_Ergebnis {
    long long Erster_Guter; // the first good step, 0 when the block has none
    long double D_Erster;
    long long Letzter_Guter;
    long double D_Letzter;
    int Anzahl;
    Abtast_Ereignis Ereignisse[XWerte_Max];
    bool Wechsel_Danach;
    Abtast_Ereignis Danach;
    // The last step the result covers: the block's end, or the step of Danach, or the step
    // before the row of points that threw Ausnahme.
    long long Bis;
    std::exception_ptr Ausnahme;
};

// Evaluates the steps erster..letzter with the given sides. The sign change of the first good
// point with the last good point before the block is left to the caller. Returns false, the
// result unfinished, when it gave up because halt was set (looked at every few hundred
// points). Faults of the arithmetic are failed points; any other exception ends the block in
// Ausnahme.
bool Block_Auswerten(const Abtast_Raster& raster, long long erster, long long letzter,
                     Formel& links, Formel& rechts, const std::atomic<bool>& halt,
                     Block_Ergebnis& ergebnis);
