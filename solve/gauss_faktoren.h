#pragma once

#include "solve/gauss_felder.h"

// The divisions and eliminations of a pass of Gausalgorithmus, recorded so that the check of
// its solution can apply them to other right-hand sides without the solver itself.
struct Gauss_Faktoren {
    // The divisor of equation p at [p][p] and the multiplier that added equation p to equation
    // r at [p][r], as the last pass used them.
    Gauss_Matrix Werte{};
    int Anzahl = 0;

    // Applies the divisions and eliminations of the last successful solve to v, a right-hand
    // side in the order of the solver's copies: v becomes A^-1 v for the system A in the copies.
    void Anwenden(Gauss_Vektor& v) const noexcept;
    // The same steps transposed and in reverse order: v becomes A^-T v.
    void Transponiert_Anwenden(Gauss_Vektor& v) const noexcept;
};
