#pragma once

#include "engine/intervall/ball_kern.h"

// The pieces of the functions that the ball evaluator's function step (ball_funktionen.cpp)
// puts together, and the angle functions, which have their own file (ball_winkel.cpp).
namespace Ball_Kern {

struct Teile {
    Spanne w;  // the exact value, before the engine's error is added
    Spanne g1; // g'
    Spanne g2; // g''
};

// An undecided step: value and derivatives may be anything.
Schritt Offen(Teile& t) noexcept;
// o - u <= 2^exponent.
bool Schmal(const Spanne& v, slong exponent) noexcept;
// Whether a midpoint-radius value w, with the derivative factor g1, is as good as the ends
// would give (see ball_funktionen.cpp).
bool Mitte_Radius_Genuegt(const Spanne& w, const Spanne& g1) noexcept;
// w = g(v) for g monotone on v, with its derivative factor g1 already known: by midpoint and
// radius where that suffices, else from the ends.
void Wert_Monoton(Spanne& w, const Spanne& v, Arb_Funktion g, const Spanne& g1) noexcept;
// z := hull of z and the number wert.
void Einschliessen(Spanne& z, slong wert) noexcept;
void Eins_Minus(Spanne& z, const Spanne& a) noexcept; // 1 - a
// -2 a b: the second derivative factors of atan and tanh.
void Minus_Zwei_Mal(Spanne& z, const Spanne& a, const Spanne& b) noexcept;
void Punkt_Von(Spanne& p, arf_srcptr stelle) noexcept; // [stelle, stelle]
// A factor h evaluated by interval steps: exact but for rounding at a point, an enclosure on
// an interval.
using Faktor = void (*)(Spanne&, const Spanne&);
// The range of h on s for an h whose only turning points are -1/sqrt(3) and 1/sqrt(3) (the
// second derivative factors of atan and tanh): h at the ends, and at a turning point in s (h
// on the narrow interval `wende` that holds 1/sqrt(3), and on its negative).
void Mit_Wendepunkten(Spanne& z, const Spanne& s, Faktor h, const Spanne& wende) noexcept;

// The angle functions on u (in radians): sin or cos, tan or cot, asin or acos, atan.
void Sinus_Kosinus(const Spanne& u, bool kosinus, Teile& t) noexcept;
Schritt Tangens_Kotangens(const Spanne& u, bool tangens, const Ball_Konstanten& k,
                          Teile& t) noexcept;
Schritt Arkus_Sinus_Kosinus(const Spanne& v, bool sinus, const Ball_Konstanten& k,
                            Teile& t) noexcept;
void Arkus_Tangens(const Spanne& v, const Ball_Konstanten& k, Teile& t) noexcept;

} // namespace Ball_Kern
