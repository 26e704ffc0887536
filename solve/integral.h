#pragma once

#include "engine/auswertung/formel.h"

// The formulas f and g of the integral dialog; the caller sets their texts and translates
// them before it calls the operations below.
extern Formel G1_Formel;
extern Formel G2_Formel;

// Definite integral of f (G1_Formel) or g (G2_Formel) from a to b by the composite Simpson
// rule on 1000 sub-intervals. b below a gives the negative of the integral from b to a.
// Clears errno first; a floating-point fault of the formula or of the sums reaches the
// caller as Gleitkomma_Fehler.
long double Integral_f(long double a, long double b);
long double Integral_g(long double a, long double b);

// Slope of f (G1_Formel) at xp as a forward difference quotient with the step 1e-9. Leaves
// G1_Formel.X at xp plus the step.
long double Steigung_f(long double xp);
