#pragma once

#include "engine/funktionen/doppelt.h"

// Constants and tables of the fast functions (written by tools/schnelle_tafeln.cpp with MPFR
// into engine/funktionen/schnelle_tafeln.cpp). Doubles wherever they hold a part exactly or carry enough:
// an 80-bit load costs four times a double's here, and the kernels are bound by their loads.
namespace Schnelle_Tafeln {

// A value as hoch + tief, about 106 bits.
struct Double_Paar {
    double hoch;
    double tief;
};

// pi/2 = sum of the three parts of 47 bits and the fourth.
extern const double Pi_Halbe_Teile[3];
extern const long double Pi_Halbe_Viertes;
// pi/2 less the first two parts, rounded.
extern const long double Pi_Halbe_Rest;
extern const long double Zwei_Durch_Pi;
// ln2/256 = sum of the parts, about 95 bits; the first has at most 42 bits.
extern const double Ln2_256_Teile[2];
// For rounding to a multiple of ln2/256 only.
extern const double Durch_Ln2_256;
// ln2 with a first part of 48 bits.
extern const Double_Paar Ln2;
extern const Doppelt Ln10;
extern const Doppelt Durch_Ln10;
// 2^(j/256).
extern const Double_Paar Zwei_Hoch[256];

struct Ln_Eintrag {
    double kehrwert;      // c near 1/m, 11 bits
    Double_Paar minus_ln; // -ln(c), less ln2 in the upper half; hoch on multiples of 2^-48
};
extern const Ln_Eintrag Ln_Tafel[256];

} // namespace Schnelle_Tafeln
