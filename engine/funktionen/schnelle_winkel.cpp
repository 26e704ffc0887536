/*
 * Computes sin, cos and tan of a long double, sending magnitudes in [2^-32, 2^17) to the inline
 * reduction kernels and every other argument, NaN included, to the C library.
 */
#include "engine/funktionen/schnelle_funktionen.h"
#include "engine/funktionen/schnelle_winkel_kerne.h"

#include <cmath>

using namespace Schnelle_Kerne;

long double Schnell_Sinus(long double x) noexcept {
    if (!Winkel_Tauglich(x)) return std::sin(x);
    return Sinus_Im_Bereich(x);
}

long double Schnell_Kosinus(long double x) noexcept {
    if (!Winkel_Tauglich(x)) return std::cos(x);
    return Kosinus_Im_Bereich(x);
}

long double Schnell_Tangens(long double x) noexcept {
    if (!Winkel_Tauglich(x)) return std::tan(x);
    return Tangens_Im_Bereich(x);
}
