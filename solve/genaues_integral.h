#pragma once

#include "engine/auswertung/formel.h"

// The definite integral of a formula with a bound of its error, or why it does not exist.
struct Integralwert {
    enum class Art {
        Wert,        // Wert, within Fehler of the true integral (infinite: no digit is certain)
        Divergent,   // the integral grows without bound toward the bound Stelle
        Undefiniert, // the formula failed at Stelle, inside
    };
    Art Ergebnis = Art::Wert;
    long double Wert = 0;
    long double Fehler = 0;
    long double Betrag = 0; // the integral of |f|: the scale against which a value is 0
    long double Stelle = 0;
};

// The integral of formel from a to b (b below a gives the negative) by two well-kept rules
// that never evaluate the bounds, each with its error estimate: tanh-sinh quadrature, made for
// ends where the formula or its slope is unbounded (ln(x) or 1/sqrt(x) from 0), and adaptive
// Gauss-Kronrod on pieces of at most one unit, made for smooth and oscillating formulas. The
// better estimate wins; where the two disagree beyond their estimates, the disagreement is the
// error. The error never counts for less than the rounding of the sums. Where neither comes
// close and the formula grows at a bound like 1/x or faster, the integral diverges there.
// The formula is expected to have no pole or undefined stretch inside (Problem_Suchen).
Integralwert Integral_Genau(Formel& formel, long double a, long double b);

// The error an estimate of the integral may carry for its tenth significant digit to be right.
long double Zehn_Stellen_Fehler(long double wert);
