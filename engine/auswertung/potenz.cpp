#include "engine/auswertung/formel.h"
#include "engine/auswertung/potenz_regeln.h"
#include "engine/funktionen/schnelle_funktionen.h"

#include <cmath>

long double Formel::Potenz(long double a, long double b) noexcept {
    return Potenz_Nach_Regeln(a, b, [](long double basis, long double exponent) {
        return Schnell_Potenz(basis, exponent);
    });
}

long double Bibliotheks_Potenz(long double a, int n) noexcept {
    return std::pow(a, static_cast<long double>(n));
}
