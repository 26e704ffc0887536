/*
 * Replays the recorded Gauss-Jordan steps on a right-hand side. Anwenden runs the forward
 * divisions and eliminations, then the backward ones. Transponiert_Anwenden runs the transposed
 * steps in reverse order, which the error estimate of Loesung_Pruefen needs.
 */
#include "solve/gauss_faktoren.h"

void Gauss_Faktoren::Anwenden(Gauss_Vektor& v) const noexcept {
    for (int p = 1; p <= Anzahl; ++p) {
        const long double d = Werte[p][p];
        if (d != 0.0L && d != 1.0L) v[p] /= d;
        for (int r = p + 1; r <= Anzahl; ++r)
            v[r] = v[p] * Werte[p][r] + v[r];
    }
    // The backward pass works from the last equation up, clearing each unknown from the equations
    // above with the multipliers stored at [p][r] for r < p.
    for (int p = Anzahl; p >= 1; --p)
        for (int r = p - 1; r >= 1; --r)
            v[r] = v[p] * Werte[p][r] + v[r];
}

void Gauss_Faktoren::Transponiert_Anwenden(Gauss_Vektor& v) const noexcept {
    for (int p = 1; p <= Anzahl; ++p)
        for (int r = 1; r < p; ++r)
            v[p] = v[r] * Werte[p][r] + v[p];
    // In the transposed order each division comes last, after equation p has gathered the terms of
    // every later equation.
    for (int p = Anzahl; p >= 1; --p) {
        for (int r = Anzahl; r > p; --r)
            v[p] = v[r] * Werte[p][r] + v[p];
        const long double d = Werte[p][p];
        if (d != 0.0L && d != 1.0L) v[p] /= d;
    }
}
