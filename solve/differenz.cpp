#include "engine/auswertung/fehlschlag.h"
#include "solve/suche.h"

#include <cmath>

bool Differenz_Bilden(Formel& links, Formel& rechts, long double x, long double& differenz) {
    // A point the left side fails fails whatever the right side gives, so that side is not
    // evaluated: sqrt(x)=sin(x)*3 costs no sine on its negative half. A pole on the point is
    // no solution, whatever the guarded quotient gave.
    // Both sides hold x afterwards, also when the right one was spared.
    rechts.X = x;
    const Auswertung l = Auswerten_Bei(links, x);
    if (l.Gescheitert()) return false;
    const Auswertung r = Auswerten_Bei(rechts, x);
    if (r.Gescheitert()) return false;
    differenz = l.Wert - r.Wert;
    return std::isfinite(differenz);
}
