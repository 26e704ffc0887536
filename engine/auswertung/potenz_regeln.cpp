/*
 * Calls std::pow with the whole exponent widened to long double.
 */
#include "engine/auswertung/potenz_regeln.h"

#include <cmath>

long double Bibliotheks_Potenz(long double a, int n) noexcept {
    return std::pow(a, static_cast<long double>(n));
}
