#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

// The finite long doubles counted in order: the Platz of x is its place among them, 0 for both
// zeros, so adjacent values differ by 1 and a midpoint of two Plaetze halves the values between
// them, however many binades lie in between. A bisection on Plaetze reaches adjacent values in
// at most 80 steps, also toward 0, where halving the distance would take 16000.
__extension__ using Platz = __int128;

inline Platz Platz_Von(long double x) noexcept {
    std::uint64_t mantisse;
    std::uint16_t oben;
    std::memcpy(&mantisse, &x, sizeof mantisse);
    std::memcpy(&oben, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof oben);
    // The explicit leading bit is set exactly for the normal values, which sit above the
    // subnormals of exponent 0: the places run on without a gap.
    const Platz betrag =
        static_cast<Platz>(oben & 0x7FFFU) * (Platz{1} << 63) + (mantisse & ~(1ULL << 63));
    return (oben & 0x8000U) != 0 ? -betrag : betrag;
}

inline long double Wert_Am_Platz(Platz s) noexcept {
    const bool negativ = s < 0;
    const Platz betrag = negativ ? -s : s;
    const auto exponent = static_cast<std::uint16_t>(betrag >> 63);
    std::uint64_t mantisse = static_cast<std::uint64_t>(betrag) & ~(1ULL << 63);
    if (exponent != 0) mantisse |= 1ULL << 63;
    const auto oben = static_cast<std::uint16_t>(exponent | (negativ ? 0x8000U : 0U));
    long double x = 0;
    std::memcpy(&x, &mantisse, sizeof mantisse);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &oben, sizeof oben);
    return x;
}

// The long doubles after and before x (finite x).
inline long double Naechster(long double x) noexcept {
    return Wert_Am_Platz(Platz_Von(x) + 1);
}
inline long double Voriger(long double x) noexcept {
    return Wert_Am_Platz(Platz_Von(x) - 1);
}

// The value halfway between a and b in places (a < b, both finite): strictly between them
// unless they are adjacent.
inline long double Platz_Mitte(long double a, long double b) noexcept {
    const Platz sa = Platz_Von(a);
    const Platz sb = Platz_Von(b);
    return Wert_Am_Platz(sa + (sb - sa) / 2);
}

// How many long doubles lie from a to b, both counted (a <= b).
inline Platz Plaetze_Anzahl(long double a, long double b) noexcept {
    return Platz_Von(b) - Platz_Von(a) + 1;
}
