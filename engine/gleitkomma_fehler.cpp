#include "engine/gleitkomma_fehler.h"

#include <cmath>

void Gleitkomma_Melden(long double r, long double a, long double b) {
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        throw Gleitkomma_Fehler(Gleitkomma_Fehler::Art::Ueberlauf);
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        throw Gleitkomma_Fehler(Gleitkomma_Fehler::Art::Ungueltig);
}
