#pragma once

#include "engine/auswertung/programm.h"
#include "engine/intervall/ball_kern.h"

// The steps of the recorded program on intervals: each gives the value (holding the 80-bit
// value and the exact one), the first and the second derivative by forward mode, and whether
// the engine's step is defined there. The result register z is never an operand.
namespace Ball_Kern {

// The arithmetic (engine/intervall/ball_rechnen.cpp).
Schritt Rechnen(Rechenart art, const Zweig& a, const Zweig& b, Zweig& z) noexcept;
// a^n for a whole n != 0, as Ganze_Potenz computes it.
Schritt Ganz_Hoch(const Zweig& a, int n, Zweig& z) noexcept;

// The functions by their token code (engine/intervall/ball_funktionen.cpp).
Schritt Funktion_Rechnen(unsigned char code, const Zweig& v, Zweig& z,
                         const Ball_Konstanten& k) noexcept;

// Shared by the two.
// The derivatives of g(v) from g'(v) and g''(v): g'(v) v' and g''(v) v'^2 + g'(v) v''.
void Kette(Zweig& z, const Zweig& v, const Spanne& g1, const Spanne& g2) noexcept;
// sqrt v with g' = 1/(2 sqrt v) and g'' = -1/(4 v sqrt v); Nie where v < 0 throughout.
Schritt Wurzel_Teile(const Spanne& v, Spanne& w, Spanne& g1, Spanne& g2) noexcept;
// ln v for v > 0 and exp v, from the ends where the interval is wide.
void Ln_Wert(Spanne& w, const Spanne& v) noexcept;
void Exp_Wert(Spanne& w, const Spanne& v) noexcept;

} // namespace Ball_Kern
