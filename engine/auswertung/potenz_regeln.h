#pragma once

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// Whole exponents of at most this size are powers by repeated squaring (Ganze_Potenz).
constexpr int Potenz_Ganz_Max = 64;

// Whether Formel::Potenz takes the exponent b by Ganze_Potenz: b is whole and at most
// Potenz_Ganz_Max in size. Whole is read from the bits (no fraction bit below the binary
// point), since truncating on the x87 unit switches its rounding mode twice, which costs more
// than a whole power on some processors.
inline bool Ganzer_Exponent(long double b) noexcept {
    if (!(b >= -Potenz_Ganz_Max && b <= Potenz_Ganz_Max)) return false;
    std::uint64_t mantisse;
    std::uint16_t exponent;
    std::memcpy(&mantisse, &b, sizeof mantisse);
    std::memcpy(&exponent, reinterpret_cast<const unsigned char*>(&b) + 8, sizeof exponent);
    const int stellen = (exponent & 0x7FFF) - 0x3FFF; // b = 1.f * 2^stellen where normal
    if (stellen < 0) return mantisse == 0;            // below 1 in size, whole only when 0
    static_assert(Potenz_Ganz_Max < 128);             // so stellen <= 6 and the shift < 64
    return (mantisse << (stellen + 1)) == 0;
}

// The library's power for a whole exponent, out of line (engine/auswertung/potenz_regeln.cpp): where
// the exponent is a constant the compiler would otherwise turn pow(a, 2) into a * a, which
// sets no errno on overflow.
long double Bibliotheks_Potenz(long double a, int n) noexcept;

// Whole exponents by repeated squaring in extended precision: x^3 costs two products
// instead of a general power. Squaring a value with relative error d gives 2d plus one
// rounding, so a^n is within (|n| + 7) * 2^-64 of the exact power (two or three units in
// the last place for the usual small exponents, about 70 at 64). Where the product leaves
// the normal range, the library's power decides, with its range error in errno. Inline,
// because the recorded program calls it for every whole power, x^2 above all.
inline long double Ganze_Potenz(long double a, int n) noexcept {
    if (n == 0) return 1;
    if (a == 0 && n < 0) {
        errno = 1; // a domain error, like sqrt of a negative number
        return 0;
    }
    unsigned rest = static_cast<unsigned>(n < 0 ? -n : n);
    long double basis = a;
    long double ergebnis = 1;
    for (;;) {
        if ((rest & 1U) != 0) ergebnis *= basis;
        rest >>= 1U;
        if (rest == 0) break;
        basis *= basis;
    }
    if (n < 0) ergebnis = 1 / ergebnis;
    const long double betrag = std::fabs(ergebnis);
    if (betrag <= std::numeric_limits<long double>::max() &&
        (betrag >= std::numeric_limits<long double>::min() || a == 0))
        return ergebnis;
    return Bibliotheks_Potenz(a, n);
}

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
    if (Ganzer_Exponent(b)) return Ganze_Potenz(a, static_cast<int>(b));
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
