#pragma once

#include <cmath>

constexpr bool Ist_Funktionscode(unsigned char code) noexcept {
    return code >= 128 && code <= 152 && code != 147;
}

// The rarer pieces of the functions, out of line (engine/funktionen.cpp).
namespace Funktion_Teile {
long double Im_Bogenmass(long double grad);
long double In_Grad(long double bogen);
long double Arkuskotangens(long double v);
// Where the sine is exactly 0 the quotient is marked like a division by zero.
long double Kotangens(long double v, int& fehler);
// A value outside the function's domain: 0, with the mark in errno.
long double Geschuetzt_Fehlt() noexcept;
} // namespace Funktion_Teile

// The value of the built-in function with token code `code` for the argument v. A cotangent
// where the sine is exactly 0 is marked in fehler like a division by zero. Inline, so that an
// evaluation reaches sin or sqrt without a call of its own in between.
inline long double Funktion_Berechnen(unsigned char code, long double v, int& fehler) {
    using namespace Funktion_Teile;
    switch (code) {
    case 128:
        return std::sin(v);
    case 129:
        return std::cos(v);
    case 130:
        return std::tan(v);
    case 131:
        return Kotangens(v, fehler);
    case 132:
        return std::asin(v);
    case 133:
        return std::acos(v);
    case 134:
        return std::atan(v);
    case 135:
        return Arkuskotangens(v);
    case 136:
        return std::sin(Im_Bogenmass(v));
    case 137:
        return std::cos(Im_Bogenmass(v));
    case 138:
        return std::tan(Im_Bogenmass(v));
    case 139:
        return Kotangens(Im_Bogenmass(v), fehler);
    case 140:
        return In_Grad(std::asin(v));
    case 141:
        return In_Grad(std::acos(v));
    case 142:
        return In_Grad(std::atan(v));
    case 143:
        return In_Grad(Arkuskotangens(v));
    case 144:
        return std::sinh(v);
    case 145:
        return std::cosh(v);
    case 146:
        return std::tanh(v);
    case 148:
        return v >= 0 ? std::sqrt(v) : Geschuetzt_Fehlt();
    case 149:
        return v > 0 && v < 1e15L ? std::log10(v) : Geschuetzt_Fehlt();
    case 150:
        return v > 0 && v < 1e15L ? std::log(v) : Geschuetzt_Fehlt();
    case 151:
        return std::pow(10.0L, v);
    case 152:
        return std::exp(v);
    default:
        return 0;
    }
}
