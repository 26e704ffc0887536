#pragma once

#include "engine/auswertung/formel.h"

// The slope of a formula at a point with a bound of its error, or that it has none there.
struct Steigungswert {
    bool Definiert = true;
    long double Wert = 0;
    long double Fehler = 0;
    long double Skala = 0; // the size of the quotients it was made of
};

// Central differences at shrinking steps, extrapolated to step 0 (Richardson, as Ridders
// arranged it), in extended precision; the first step suits the size of xp, and where that
// leaves digits uncertain (a pole or a fast wiggle near xp) smaller first steps are tried. The
// error is the change between the last extrapolations, and never less than the rounding of
// the quotients. Not defined where the formula fails at xp or beside it, at a kink, or where
// the extrapolation does not settle.
Steigungswert Steigung_Genau(Formel& formel, long double xp);
