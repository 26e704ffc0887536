#include "engine/formel.h"
#include "engine/schnelle_funktionen.h"

#include <cerrno>
#include <cmath>

long double Formel::Potenz(long double a, long double b) noexcept {
    if (b == 0) return 1;
    // Domain errors like sqrt of a negative number: the mark in errno, the value 0.
    if ((a == 0 && b < 0) || (a < 0 && b != std::ceil(static_cast<double>(b)))) {
        errno = 1;
        return 0;
    }
    if (Ganzer_Exponent(b)) return Potenz_Ganz(a, static_cast<int>(b));
    return Schnell_Potenz(a, b);
}

long double Formel::Potenz_Bibliothek(long double a, int n) noexcept {
    return std::pow(a, static_cast<long double>(n));
}
