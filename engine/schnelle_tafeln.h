#pragma once

#include "engine/doppelt.h"

// Constants and tables of the fast functions, each to about 128 bits (written by
// tools/schnelle_tafeln.cpp with MPFR into engine/schnelle_tafeln.cpp).
namespace Schnelle_Tafeln {

// pi/2 = sum of the parts; the first three have at most 47 bits.
extern const long double Pi_Halbe_Teile[4];
// pi/2 less the first two parts, rounded.
extern const long double Pi_Halbe_Rest;
extern const long double Zwei_Durch_Pi;
// ln2/256 = sum of the parts; the first has at most 42 bits.
extern const long double Ln2_256_Teile[2];
extern const long double Durch_Ln2_256;
// ln2 with a first part of 48 bits.
extern const Doppelt Ln2;
extern const Doppelt Ln10;
extern const Doppelt Durch_Ln10;
// 2^(j/256).
extern const Doppelt Zwei_Hoch[256];

struct Ln_Eintrag {
    long double kehrwert; // c near 1/m, 11 bits
    Doppelt minus_ln;     // -ln(c), less ln2 in the upper half; hoch on multiples of 2^-48
};
extern const Ln_Eintrag Ln_Tafel[256];

} // namespace Schnelle_Tafeln
