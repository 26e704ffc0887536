#pragma once

#include "engine/formel.h"
#include "engine/gleitkomma_fehler.h"

#include <cerrno>
#include <cmath>

constexpr int Fehler_Division_Durch_Null = 255;

// The difference links - rechts at x for any pair of translated sides: what Differenz_Bilden
// does on the two global sides, for the scan's threads with their own copies. Inline, since
// it runs once per grid point; fehlernummer is this thread's errno, whose address a loop can
// take once.
inline bool Differenz_Bilden(Formel& links, Formel& rechts, long double x, long double& differenz,
                             int& fehlernummer) {
    links.X = x;
    rechts.X = x;
    fehlernummer = 0;
    try {
        const long double l = links.Auswerten();
        // A point the left side fails fails whatever the right side gives, so that side is
        // not evaluated: sqrt(x)=sin(x)*3 costs no sine on its negative half.
        if (fehlernummer != 0 || links.Fehler == Fehler_Division_Durch_Null) return false;
        const long double r = rechts.Auswerten();
        // A pole on the point is no solution, whatever the guarded quotient gave.
        if (fehlernummer != 0 || rechts.Fehler == Fehler_Division_Durch_Null) return false;
        differenz = l - r;
        return std::isfinite(differenz);
    } catch (const Gleitkomma_Fehler&) {
        return false;
    }
}
