#pragma once

#include "engine/formel.h"

#include <cerrno>
#include <cmath>

// The rules of Formel::Potenz around the general power `allgemein(a, b)`, in one place for the
// single evaluation and the machine code's helper, which hands in a power with the base's
// logarithm made beforehand.
template <class Allgemein>
long double Potenz_Nach_Regeln(long double a, long double b, Allgemein allgemein) noexcept {
    if (b == 0) return 1;
    // Domain errors like sqrt of a negative number: the mark in errno, the value 0.
    if ((a == 0 && b < 0) || (a < 0 && b != std::ceil(static_cast<double>(b)))) {
        errno = 1;
        return 0;
    }
    if (Ganzer_Exponent(b)) return Formel::Potenz_Ganz(a, static_cast<int>(b));
    // The square root correctly rounded, as sqrt gives it (+0 for both zeros, as the power).
    if (b == 0.5L) return a == 0 ? 0.0L : std::sqrt(a);
    return allgemein(a, b);
}

// Whether Potenz_Nach_Regeln hands a power of a positive base to the general power: none of
// its rules above catches the exponent (0, whole, 1/2). For callers that take the general
// power inline.
inline bool Allgemeiner_Exponent(long double b) noexcept {
    return b != 0.5L && !Ganzer_Exponent(b);
}
