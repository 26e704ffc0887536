#pragma once

#include "engine/auswertung/formel.h"
#include "solve/abtast_block.h"

#include <atomic>
#include <vector>

// The local extrema of one formula on the grid of a scan: where the difference quotient of
// neighbouring good grid points changes sign (a plateau of one equal pair allowed), Brent's
// minimiser on the formula finds the extremum between the grid points around it, and the root
// of the formula's slope there gives it to the last digits, which the minimiser alone leaves
// uncertain (it finds x to about half the digits only).
//
// An extremum counts where the formula is defined on the grid points around it and at every
// point the refinement looks at, where its value stays within the reach of the grid values (a
// pole between two grid points drags the minimiser to values far beyond them), and where the
// slope changes sign (a value the formula only approaches is none).

struct Extremstelle {
    bool Maximum = false;
    long double X = 0;
    long double Y = 0;
};

struct Extrem_Liste {
    std::vector<Extremstelle> Stellen; // ascending x, at most max_anzahl
    bool Gekuerzt = false;             // there were more
    bool Abgebrochen = false;
};

// Whether the two places look the same where they are shown: the refinement keeps an extremum
// whose place it knows well enough for that.
using Gleich_Gezeigt = bool (*)(long double a, long double b);

// The extrema of formel (translated, without unknown words) between von and bis on the grid
// of raster, at most max_anzahl of them, each where gleich_gezeigt shows it right. abbruch is
// read between rows and between extrema.
Extrem_Liste Extremstellen_Suchen(Formel& formel, const Abtast_Raster& raster, long double von,
                                  long double bis, int max_anzahl, Gleich_Gezeigt gleich_gezeigt,
                                  const std::atomic<bool>& abbruch);
