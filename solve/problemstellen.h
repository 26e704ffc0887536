#pragma once

#include "engine/auswertung/formel.h"

#include <optional>

// Where a formula has no area to give between two bounds: a pole inside, or a stretch or a
// point where it is not defined. The area report asks this before it integrates, since an
// integration rule that steps over a pole or an undefined point gives a number all the same.

enum class Problem_Art {
    Polstelle,            // |f| grows without bound at P
    Undefiniert_Unter,    // not defined for x < P (from the lower bound on)
    Undefiniert_Ueber,    // not defined for x > P (up to the upper bound)
    Undefiniert_Zwischen, // not defined between P and Q
    Undefiniert_Bei,      // not defined at the single point P, though finite around it
};

struct Problemstelle {
    Problem_Art Art = Problem_Art::Polstelle;
    long double P = 0;
    long double Q = 0;
};

// Looks at formel between a and b (in either order), the bounds themselves left out: an area
// may exist where the formula is undefined at a bound only (ln(x) from 0). Samples it at 999
// points; a failed one marks an undefined stretch or point, whose edges are found by
// bisection; between good samples a pole is a root of 1/f, found and judged like the roots of
// an equation (solve/klaerung_vorlage.h). Returns the first problem in the direction of x.
std::optional<Problemstelle> Problem_Suchen(Formel& formel, long double a, long double b);

// Whether formel has a value at x.
bool Definiert_Bei(Formel& formel, long double x);
// The last point where formel has a value, seen from `gut` (one) toward `schlecht` (none), by
// bisection down to neighbouring long doubles.
long double Definitionsrand(Formel& formel, long double gut, long double schlecht);
