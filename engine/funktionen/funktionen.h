#pragma once

#include "engine/funktionen/schnelle_funktionen.h"
#include "engine/vertrag.h"

#include <cmath>

// The rarer pieces of the functions, out of line (engine/funktionen/funktionen.cpp).
namespace Funktion_Teile {
long double Im_Bogenmass(long double grad);
long double In_Grad(long double bogen);
long double Arkuskotangens(long double v);
// Where the sine is exactly 0 the quotient is marked like a division by zero.
long double Kotangens(long double v, int& fehler);
// A value outside the function's domain: 0, with the mark in errno.
long double Geschuetzt_Fehlt() noexcept;
} // namespace Funktion_Teile

// sin, cos, tan, exp, powers and 10^v are our own (engine/funktionen/schnelle_funktionen.h): within one
// unit in the last place, where the library's tan and exp are not, and no slower (sin, cos,
// powers five times faster, tan twice). The logarithms stay the library's, which are faster
// than ours.
// What each function word computes from its argument v, in the shape the word table
// (engine/sprache/woerter.h) lists them: a cotangent where the sine is exactly 0 is marked in fehler
// like a division by zero, the others leave it alone. Inline, so that an evaluation reaches
// sin or sqrt without a call of its own in between.
namespace Funktionen {

using Funktion_Teile::Geschuetzt_Fehlt;
using Funktion_Teile::Im_Bogenmass;
using Funktion_Teile::In_Grad;

inline long double Sinus(long double v, int&) {
    return Schnell_Sinus(v);
}
inline long double Kosinus(long double v, int&) {
    return Schnell_Kosinus(v);
}
inline long double Tangens(long double v, int&) {
    return Schnell_Tangens(v);
}
inline long double Kotangens(long double v, int& fehler) {
    return Funktion_Teile::Kotangens(v, fehler);
}
inline long double Arkussinus(long double v, int&) {
    return std::asin(v);
}
inline long double Arkuskosinus(long double v, int&) {
    return std::acos(v);
}
inline long double Arkustangens(long double v, int&) {
    return std::atan(v);
}
inline long double Arkuskotangens(long double v, int&) {
    return Funktion_Teile::Arkuskotangens(v);
}
inline long double Sinus_Grad(long double v, int&) {
    return Schnell_Sinus(Im_Bogenmass(v));
}
inline long double Kosinus_Grad(long double v, int&) {
    return Schnell_Kosinus(Im_Bogenmass(v));
}
inline long double Tangens_Grad(long double v, int&) {
    return Schnell_Tangens(Im_Bogenmass(v));
}
inline long double Kotangens_Grad(long double v, int& fehler) {
    return Funktion_Teile::Kotangens(Im_Bogenmass(v), fehler);
}
inline long double Arkussinus_Grad(long double v, int&) {
    return In_Grad(std::asin(v));
}
inline long double Arkuskosinus_Grad(long double v, int&) {
    return In_Grad(std::acos(v));
}
inline long double Arkustangens_Grad(long double v, int&) {
    return In_Grad(std::atan(v));
}
inline long double Arkuskotangens_Grad(long double v, int&) {
    return In_Grad(Funktion_Teile::Arkuskotangens(v));
}
inline long double Sinus_Hyperbolicus(long double v, int&) {
    return std::sinh(v);
}
inline long double Kosinus_Hyperbolicus(long double v, int&) {
    return std::cosh(v);
}
inline long double Tangens_Hyperbolicus(long double v, int&) {
    return std::tanh(v);
}
inline long double Wurzel(long double v, int&) {
    return v >= 0 ? std::sqrt(v) : Geschuetzt_Fehlt();
}
inline long double Zehnerlogarithmus(long double v, int&) {
    return v > 0 && v < Logarithmus_Grenze ? std::log10(v) : Geschuetzt_Fehlt();
}
inline long double Logarithmus(long double v, int&) {
    return v > 0 && v < Logarithmus_Grenze ? std::log(v) : Geschuetzt_Fehlt();
}
// Ten to the power v, without the guards of Formel::Potenz.
inline long double Zehnerpotenz(long double v, int&) {
    return Schnell_Zehnerpotenz(v);
}
inline long double Exponentialfunktion(long double v, int&) {
    return Schnell_Exp(v);
}

} // namespace Funktionen
