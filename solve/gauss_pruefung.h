#pragma once

#include "solve/gausalgorithmus.h"

// How well a solution of Gausalgorithmus fits the equations it was loaded with.
struct Gauss_Pruefung {
    // The largest residual of an equation relative to the sizes of its terms: how far the
    // equations must be changed, relatively, to make the solution exact.
    long double Rueckwaertsfehler = 0.0L;
    // Estimated bound of the error of the solution relative to its largest value, from the
    // residual and from rounding every coefficient and value by half a unit of its last place.
    long double Fehlerschranke = 0.0L;
};

// Checks the solution of the last successful Loesen against the system held in the copies.
Gauss_Pruefung Loesung_Pruefen(const Gausalgorithmus& system);
