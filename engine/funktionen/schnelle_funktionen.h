#pragma once

#include "engine/funktionen/doppelt.h"

// Our own sin, cos, tan, exp and pow on long double, within one unit in the last
// place of the exact value (tools/funktionsfehler.cpp measures it against MPFR). Where the
// reduction cannot promise that bound, and for every special argument, each hands the
// argument to the library, so that errno and the special values stay the library's:
// sin, cos, tan: |x| >= 2^17, |x| < 2^-32, NaN and infinities;
// exp: |x| > 11355 and NaN (near overflow and the subnormal results);
// pow: a not positive, subnormal, infinite or NaN, a = 1, |b| >= 2^62 or NaN, and |b ln a|
// above 11355; 10^x: |x| >= 2^62 or NaN and |x ln 10| above 11355.
long double Schnell_Sinus(long double x) noexcept;
long double Schnell_Kosinus(long double x) noexcept;
long double Schnell_Tangens(long double x) noexcept;
long double Schnell_Exp(long double x) noexcept;
long double Schnell_Potenz(long double a, long double b) noexcept;
// A base made ready for many powers: its logarithm once. Schnell_Potenz(Schnell_Basis(a), b)
// gives the bits of Schnell_Potenz(a, b).
struct Schnelle_Basis {
    long double a;
    Halbierter_Faktor ln_hoch;
    long double ln_tief;
    bool gewoehnlich;
};
Schnelle_Basis Schnell_Basis(long double a) noexcept;
long double Schnell_Potenz(const Schnelle_Basis& basis, long double b) noexcept;
// 10^x, the same as Schnell_Potenz(10, x) without its logarithm.
long double Schnell_Zehnerpotenz(long double x) noexcept;
// The logarithm under every general power, on its own so that its error can be measured; the
// formulas' ln and log are the library's, which are faster. x not positive, subnormal,
// infinite or NaN goes to the library.
long double Schnell_Ln(long double x) noexcept;
