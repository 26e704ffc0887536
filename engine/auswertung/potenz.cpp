/*
 * The evaluator's power: the shared rules of Potenz_Nach_Regeln, with Schnell_Potenz taking every
 * exponent they leave.
 */
#include "engine/auswertung/formel.h"
#include "engine/auswertung/potenz_regeln.h"
#include "engine/funktionen/schnelle_funktionen.h"

long double Formel::Potenz(long double a, long double b) noexcept {
    return Potenz_Nach_Regeln(a, b, [](long double basis, long double exponent) {
        return Schnell_Potenz(basis, exponent);
    });
}
