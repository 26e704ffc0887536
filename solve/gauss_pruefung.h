#pragma once

#include "solve/gauss_faktoren.h"
#include "solve/gauss_felder.h"

// How well a solution of Gausalgorithmus fits the equations it was loaded with.
struct Gauss_Pruefung {
    // The largest residual of an equation relative to the sizes of its terms: how far the
    // equations must be changed, relatively, to make the solution exact.
    long double Rueckwaertsfehler = 0.0L;
    // Estimated bound of the error of the solution relative to its largest value, from the
    // residual and from rounding every coefficient and value by half a unit of its last place.
    long double Fehlerschranke = 0.0L;
};

// Checks loesung, the solution of a successful Loesen, against the system it was loaded with:
// koeffizienten [unknown][equation] and werte [equation] are the solver's copies, in the order
// it solved them, and faktoren the steps of the pass that gave the solution, whose Anzahl is
// the number of equations. Takes these and not the solver, so that the solver can call the
// check without the two units including each other.
Gauss_Pruefung Loesung_Pruefen(const Gauss_Matrix& koeffizienten, const Gauss_Vektor& werte,
                               const Gauss_Vektor& loesung, const Gauss_Faktoren& faktoren);
