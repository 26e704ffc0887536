#include "engine/gleitkomma_fehler.h"
#include "solve/suche.h"

#include <cerrno>
#include <cmath>

namespace {
constexpr int Fehler_Division_Durch_Null = 255;
}

bool Differenz_Bilden(long double x, long double& differenz) {
    LinkeSeite.X = x;
    RechteSeite.X = x;
    errno = 0;
    try {
        const long double links = LinkeSeite.Auswerten();
        const long double rechts = RechteSeite.Auswerten();
        // A pole on the point is no solution, whatever the guarded quotient gave.
        if (errno != 0 || LinkeSeite.Fehler == Fehler_Division_Durch_Null ||
            RechteSeite.Fehler == Fehler_Division_Durch_Null)
            return false;
        differenz = links - rechts;
        return std::isfinite(differenz);
    } catch (const Gleitkomma_Fehler&) {
        return false;
    }
}
