#pragma once

#include "solve/gauss_felder.h"

// The rank of a linear system at the precision of extended arithmetic, and whether its
// equations contradict each other.
struct Gauss_Rang {
    int Rang = 0;
    // The equations beyond the rank reduce to 0 = c with a c that is not zero.
    bool Widerspruch = false;
};

// Eliminates with complete pivoting, which takes the largest remaining coefficient first and
// so leaves the smallest for last, where a dependent equation shows as a remainder of
// rounding. Each element carries a bound of its rounding errors, grown from the magnitudes of
// the terms that made it and the doubt of the factors; a coefficient within Gauss_Nullreserve
// * n units of rounding of its bound counts as zero, and so does a right-hand side of the
// equations left over. Same layout as Gausalgorithmus::Loesen; the caller's arrays are not
// changed. Raises no floating-point fault: when a number leaves the range, the system counts
// as of full rank and the solve meets the fault itself.
Gauss_Rang Rang_Bestimmen(const Gauss_Matrix& koeffizienten, const Gauss_Vektor& werte, int n);
