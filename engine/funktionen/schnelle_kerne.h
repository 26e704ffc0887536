#pragma once

#include "engine/funktionen/doppelt.h"
#include "engine/funktionen/schnelle_tafeln.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// The pieces the fast functions share (engine/schnelle_*.cpp), and the machine code's helpers,
// which take the common case of a power inline: a long double passed through memory from one
// call to the next costs more here than half of the kernel.
namespace Schnelle_Kerne {

// Added to a long double below 2^62 in size, it rounds the value to a whole number, which
// then stands in the low bits of the sum's significand.
constexpr long double Ganz_Runden = 0x1.8p63L;

// The whole number k that x + Ganz_Runden holds (x = k exactly after the rounding).
inline std::int64_t Ganzzahl_Aus(long double summe) noexcept {
    std::uint64_t signifikand = 0;
    std::memcpy(&signifikand, &summe, sizeof signifikand);
    return static_cast<std::int64_t>(signifikand - 0xC000000000000000ULL);
}

// The significand (with its leading bit) and the biased exponent of x.
struct Zerlegung {
    std::uint64_t signifikand;
    int exponent;
};
inline Zerlegung Zerlegen(long double x) noexcept {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &x, sizeof bytes);
    Zerlegung z{};
    std::memcpy(&z.signifikand, bytes, 8);
    std::uint16_t oben = 0;
    std::memcpy(&oben, bytes + 8, 2);
    z.exponent = oben & 0x7FFF;
    return z;
}

// The long double with this significand and biased exponent, positive.
inline long double Zusammensetzen(std::uint64_t signifikand, int exponent) noexcept {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &signifikand, 8);
    const auto oben = static_cast<std::uint16_t>(exponent);
    std::memcpy(bytes + 8, &oben, 2);
    long double x = 0;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

constexpr int Exponent_Null = 16383; // biased exponent of 1

// ln x for a positive normal x, to about 2^-80 of its size. Inline, like the exp below: a
// pair of long doubles passed through memory costs more than the kernel.
[[gnu::always_inline]] inline Doppelt Ln_Kern(long double x) noexcept {
    using namespace Schnelle_Tafeln;
    // x = 2^e m with m in [1, 2); c near 1/m from the table, so that ln x = e ln2 - ln c +
    // ln(1 + r) with r = m c - 1 exactly and |r| < 2^-8.
    const Zerlegung teile = Zerlegen(x);
    const auto index = static_cast<int>((teile.signifikand >> 55) & 255);
    const Ln_Eintrag& eintrag = Ln_Tafel[index];
    const auto e = static_cast<long double>(teile.exponent - Exponent_Null + (index >> 7));
    // m in two parts of 53 and 11 bits straight from the significand (whole numbers convert
    // exactly), so that their products with the 11 bits of c are exact.
    const auto m_hoch =
        static_cast<long double>(static_cast<std::int64_t>(teile.signifikand >> 11)) * 0x1p-52L;
    const auto m_tief =
        static_cast<long double>(static_cast<std::int64_t>(teile.signifikand & 0x7FF)) * 0x1p-63L;
    const Doppelt r = Summe_Exakt(m_hoch * eintrag.kehrwert - 1, m_tief * eintrag.kehrwert);

    // Both on multiples of 2^-48 and below 2^14: the sum is exact.
    const long double basis = e * Ln2.hoch + eintrag.minus_ln.hoch;
    const Doppelt quadrat = Quadrat_Exakt(r.hoch);
    // ln(1 + r) = r - r^2/2 + r^3 (1/3 - r/4 + ... - r^7/10); the next term is below 2^-100.
    // From r^4 on, the coefficients as doubles are exact enough and load faster. The
    // polynomial in pairs of terms (Estrin's scheme): its chain of dependent operations is
    // half as long as Horner's, and that chain is what a point waits for.
    const long double s = r.hoch;
    constexpr long double c4 = -1.0 / 4, c5 = 1.0 / 5, c6 = -1.0 / 6, c7 = 1.0 / 7, c8 = -1.0 / 8,
                          c9 = 1.0 / 9, c10 = -1.0 / 10;
    const long double s2 = s * s;
    const long double rest = ((1.0L / 3 + s * c4) + s2 * (c5 + s * c6)) +
                             (s2 * s2) * ((c7 + s * c8) + s2 * (c9 + s * c10));
    const Doppelt summe1 = Summe_Exakt(basis, r.hoch);
    const Doppelt summe2 = Summe_Exakt(summe1.hoch, -0.5L * quadrat.hoch);
    const long double tief = summe1.tief + summe2.tief + (e * Ln2.tief + eintrag.minus_ln.tief) +
                             r.tief - 0.5L * quadrat.tief - s * r.tief + s * quadrat.hoch * rest;
    // The cubic term in tief is far below summe2 (it is below r^3/3, and |ln x| >= |r|/2).
    return Summe_Geordnet(summe2.hoch, tief);
}

// e^(z.hoch + z.tief) for |z.hoch| <= 11355 (a normal result), to about 2^-72 of its size
// before the last rounding.
[[gnu::always_inline]] inline long double Exp_Kern(Doppelt z) noexcept {
    using namespace Schnelle_Tafeln;
    // z = k ln2/256 + r with |r| <= ln2/512; k ln2/256 = (k/256) ln2 + (k mod 256) ln2/256.
    const long double summe = z.hoch * Durch_Ln2_256 + Ganz_Runden;
    const long double k = summe - Ganz_Runden;
    const std::int64_t ganz = Ganzzahl_Aus(summe);
    // k times the first part is exact, and so is the difference (the two are close).
    // The small parts apart from the large one, so that they are ready when it is.
    const long double r = (z.hoch - k * Ln2_256_Teile[0]) + (z.tief - k * Ln2_256_Teile[1]);
    // e^r - 1 by Taylor to r^6; the next term is below 2^-78. From r^3 on, the coefficients
    // as doubles are exact enough (r^3 is below 2^-28) and load faster. Estrin's scheme, as
    // in ln above.
    constexpr long double c3 = 1.0 / 6, c4 = 1.0 / 24, c5 = 1.0 / 120, c6 = 1.0 / 720;
    const long double r2 = r * r;
    const long double q = r + r2 * ((0.5L + r * c3) + r2 * ((c4 + r * c5) + r2 * c6));
    // 2^(j/256) as a pair of doubles: their sum rounded is within 2^-64 of it, and times q
    // that is below 2^-73.
    const Double_Paar& t = Zwei_Hoch[ganz & 255];
    const long double t_ganz = static_cast<long double>(t.hoch) + t.tief;
    const long double wert = t.hoch + (t.tief + t_ganz * q);
    return wert * Zusammensetzen(1ULL << 63, static_cast<int>(ganz >> 8) + Exponent_Null);
}

// a > 0, normal, not 1: the bases whose power is e^(b ln a) here.
inline bool Gewoehnliche_Basis(long double a) noexcept {
    return a >= std::numeric_limits<long double>::min() && a != 1 &&
           a <= std::numeric_limits<long double>::max();
}

// Beyond 11355 in size, e^z nears overflow or the subnormal numbers.
constexpr long double Exp_Grenze = 11355;

// a^b = e^(b ln a) for a base a > 0, normal and not 1, with ln a given: true and the power in
// ergebnis where b and the product are within the kernel's range, false (ergebnis unchanged)
// where the library must decide.
template <class Ln_Hoch>
[[gnu::always_inline]] inline bool Potenz_Kern(const Ln_Hoch& ln_hoch, long double ln_tief,
                                               long double b, long double& ergebnis) noexcept {
    if (!(std::fabs(b) < 0x1p62L)) return false;
    const Doppelt p = Produkt_Exakt(b, ln_hoch);
    const Doppelt z{p.hoch, p.tief + b * ln_tief};
    if (!(std::fabs(z.hoch) <= Exp_Grenze)) return false;
    ergebnis = Exp_Kern(z);
    return true;
}
[[gnu::always_inline]] inline bool Potenz_Kern(const Doppelt& ln, long double b,
                                               long double& ergebnis) noexcept {
    return Potenz_Kern(ln.hoch, ln.tief, b, ergebnis);
}

} // namespace Schnelle_Kerne
