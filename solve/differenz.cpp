#include "solve/suche.h"

#include "engine/formel.h"
#include "engine/gleitkomma_fehler.h"

#include <cerrno>
#include <cmath>

bool Differenz_Bilden(long double x, long double& differenz) {
    LinkeSeite.X = x;
    RechteSeite.X = x;
    errno = 0;
    try {
        const long double l = LinkeSeite.Auswerten();
        // A point the left side fails fails whatever the right side gives, so that side is
        // not evaluated: sqrt(x)=sin(x)*3 costs no sine on its negative half.
        if (errno != 0 || LinkeSeite.Fehler == Fehler_Division_Durch_Null) return false;
        const long double r = RechteSeite.Auswerten();
        // A pole on the point is no solution, whatever the guarded quotient gave.
        if (errno != 0 || RechteSeite.Fehler == Fehler_Division_Durch_Null) return false;
        differenz = l - r;
        return std::isfinite(differenz);
    } catch (const Gleitkomma_Fehler&) {
        return false;
    }
}
