#pragma once

#include "engine/auswertung/formel.h"

// Why a formula has no slope at a point, for the report's line that says so.
enum class Steigung_Grund {
    Keiner,              // the slope is defined
    Polstelle,           // |f| grows without bound at xp, or a pole lies within xp's tenth digit
    Undefiniert_In_xp,   // f has no value at xp
    Undefiniert_Daneben, // f has a value at xp but none right beside it, on Seite
    Knick,               // the one-sided slopes Links and Rechts differ
    Unruhig,             // no extrapolation settled, so the slope stays unknown
};

enum class Steigung_Seite { Links, Rechts, Beide };

// A one-sided slope with a bound of its error.
struct Einseitige_Steigung {
    long double Wert = 0;
    long double Fehler = 0;
};

// The slope of a formula at a point with a bound of its error, or why it has none there.
struct Steigungswert {
    bool Definiert = true;
    long double Wert = 0;
    long double Fehler = 0;
    long double Skala = 0; // the size of the quotients it was made of (at a kink: both sides')
    Steigung_Grund Grund = Steigung_Grund::Keiner;
    Steigung_Seite Seite = Steigung_Seite::Links; // for Undefiniert_Daneben
    Einseitige_Steigung Links;                    // for Knick
    Einseitige_Steigung Rechts;
};

// Central differences at shrinking steps, extrapolated to step 0 (Richardson, as Ridders
// arranged it), in extended precision; the first step suits the size of xp, and where that
// leaves digits uncertain (a pole or a fast wiggle near xp) smaller first steps are tried. The
// steps stay where the formula has values, and short of a kink beside xp. The error is the
// change between the last extrapolations, and never less than the rounding of the quotients.
// Not defined where the formula fails at xp or right beside it, at a kink (both one-sided
// slopes settle and differ), or where the extrapolation does not settle; Grund says which.
Steigungswert Steigung_Genau(Formel& formel, long double xp);
