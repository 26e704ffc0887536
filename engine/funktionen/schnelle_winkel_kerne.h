#pragma once

#include "engine/funktionen/doppelt.h"
#include "engine/funktionen/schnelle_kerne.h"
#include "engine/funktionen/schnelle_tafeln.h"

#include <cmath>

// sin, cos and tan within the range where the reduction promises the bound, for the fast
// functions (engine/funktionen/schnelle_winkel.cpp) and the machine code's helpers, which take them
// inline.
namespace Schnelle_Kerne {

// Up to 2^17 the multiple of pi/2 is below 2^17 too, so that k times each of the first three
// parts of pi/2 is exact; below 2^-32 sin x is x and cos x is 1 after rounding.
constexpr long double Winkel_Grenze = 0x1p17L;
constexpr long double Winkel_Klein = 0x1p-32L;

inline bool Winkel_Tauglich(long double x) noexcept {
    const long double betrag = std::fabs(x);
    return betrag < Winkel_Grenze && betrag >= Winkel_Klein;
}

// x = k pi/2 + r with |r| <= pi/4 (a little more where k is rounded the other way), r as a
// pair whose second part may reach 2^-53 of the first. pi/2 to about 200 bits, because x can
// come as close as 2^-70 to a multiple of it.
struct Reduziert {
    Doppelt r;
    unsigned viertel; // k mod 4
};

[[gnu::always_inline]] inline Reduziert Reduzieren(long double x) noexcept {
    using Schnelle_Tafeln::Pi_Halbe_Teile;
    const long double summe = x * Schnelle_Tafeln::Zwei_Durch_Pi + Ganz_Runden;
    const long double k = summe - Ganz_Runden;
    const auto viertel = static_cast<unsigned>(Ganzzahl_Aus(summe)) & 3U;
    // x and k times the first part are close, so their difference is exact.
    const long double a = x - k * Pi_Halbe_Teile[0];
    const Doppelt b = Summe_Exakt(a, -k * Pi_Halbe_Teile[1]);
    // Mostly r is not small, and what is left of pi/2 in one long double is enough: k times it
    // is below 2^-77, at most 2^-53 of r. Only near a multiple of pi/2 does r need more.
    if (std::fabs(b.hoch) >= 0x1p-24L)
        return {{b.hoch, b.tief - k * Schnelle_Tafeln::Pi_Halbe_Rest}, viertel};
    const Doppelt c = Summe_Exakt(b.hoch, -k * Pi_Halbe_Teile[2]);
    const long double tief = (b.tief + c.tief) - k * Schnelle_Tafeln::Pi_Halbe_Viertes;
    return {Summe_Exakt(c.hoch, tief), viertel};
}

constexpr long double Kehrwert_Fakultaet(int n) {
    long double f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return 1 / f;
}

// A coefficient rounded to a double: for the high powers, whose terms lie below 2^-20, that
// is exact enough and loads faster than a long double.
constexpr long double Als_Double(long double c) {
    return static_cast<double>(c);
}

// sin r for |r| <= pi/4 + a little, by Taylor to r^19 (the next term is below 2^-72).
[[gnu::always_inline]] inline Doppelt Sinus_Kern(Doppelt r) noexcept {
    constexpr long double s3 = -Kehrwert_Fakultaet(3), s5 = Kehrwert_Fakultaet(5),
                          s7 = -Kehrwert_Fakultaet(7), s9 = Als_Double(Kehrwert_Fakultaet(9)),
                          s11 = -Als_Double(Kehrwert_Fakultaet(11)),
                          s13 = Als_Double(Kehrwert_Fakultaet(13)),
                          s15 = -Als_Double(Kehrwert_Fakultaet(15)),
                          s17 = Als_Double(Kehrwert_Fakultaet(17)),
                          s19 = -Als_Double(Kehrwert_Fakultaet(19));
    const long double x = r.hoch;
    const long double x2 = x * x;
    // In pairs of terms (Estrin's scheme): half the chain of dependent operations of Horner's.
    const long double x4 = x2 * x2;
    const long double x8 = x4 * x4;
    const long double p = ((s3 + x2 * s5) + x4 * (s7 + x2 * s9)) +
                          x8 * (((s11 + x2 * s13) + x4 * (s15 + x2 * s17)) + x8 * s19);
    // sin(x + t) = sin x + t cos x, and t is below 2^-63 x.
    const long double korrektur = x * x2 * p + r.tief * (1 - 0.5L * x2);
    return Summe_Geordnet(x, korrektur);
}

// cos r for |r| <= pi/4 + a little, by Taylor to r^20 (the next term is below 2^-76).
[[gnu::always_inline]] inline Doppelt Kosinus_Kern(Doppelt r) noexcept {
    constexpr long double c4 = Kehrwert_Fakultaet(4), c6 = -Kehrwert_Fakultaet(6),
                          c8 = Als_Double(Kehrwert_Fakultaet(8)),
                          c10 = -Als_Double(Kehrwert_Fakultaet(10)),
                          c12 = Als_Double(Kehrwert_Fakultaet(12)),
                          c14 = -Als_Double(Kehrwert_Fakultaet(14)),
                          c16 = Als_Double(Kehrwert_Fakultaet(16)),
                          c18 = -Als_Double(Kehrwert_Fakultaet(18)),
                          c20 = Als_Double(Kehrwert_Fakultaet(20));
    const long double x = r.hoch;
    const Doppelt quadrat = Quadrat_Exakt(x);
    const long double x2 = quadrat.hoch;
    const long double x4 = x2 * x2;
    const long double x8 = x4 * x4;
    const long double p = ((c4 + x2 * c6) + x4 * (c8 + x2 * c10)) +
                          x8 * (((c12 + x2 * c14) + x4 * (c16 + x2 * c18)) + x8 * c20);
    // 1 - x^2/2 with what its rounding lost, so that only the last sum rounds.
    const long double halb = 0.5L * x2;
    const long double w = 1 - halb;
    const long double verlust = (1 - w) - halb;
    const long double korrektur = verlust - 0.5L * quadrat.tief + x4 * p - x * r.tief;
    return Summe_Geordnet(w, korrektur);
}

inline Doppelt Negiert(Doppelt a) noexcept {
    return {-a.hoch, -a.tief};
}

// sin x, cos x and tan x for Winkel_Tauglich(x).
[[gnu::always_inline]] inline long double Sinus_Im_Bereich(long double x) noexcept {
    const Reduziert red = Reduzieren(x);
    switch (red.viertel) {
    case 0:
        return Sinus_Kern(red.r).hoch;
    case 1:
        return Kosinus_Kern(red.r).hoch;
    case 2:
        return -Sinus_Kern(red.r).hoch;
    default:
        return -Kosinus_Kern(red.r).hoch;
    }
}

[[gnu::always_inline]] inline long double Kosinus_Im_Bereich(long double x) noexcept {
    const Reduziert red = Reduzieren(x);
    switch (red.viertel) {
    case 0:
        return Kosinus_Kern(red.r).hoch;
    case 1:
        return -Sinus_Kern(red.r).hoch;
    case 2:
        return -Kosinus_Kern(red.r).hoch;
    default:
        return Sinus_Kern(red.r).hoch;
    }
}

// tan from sin and cos of the reduced argument and its quarter.
[[gnu::always_inline]] inline long double Tangens_Aus(const Doppelt& sinus, const Doppelt& kosinus,
                                                      unsigned viertel) noexcept {
    // tan = sin/cos in even quarters, -cos/sin in odd ones; the quotient of the two pairs
    // with its remainder, so that it rounds once.
    const bool gerade = (viertel & 1U) == 0;
    const Doppelt zaehler = gerade ? sinus : Negiert(kosinus);
    const Doppelt nenner = gerade ? kosinus : sinus;
    // The quotient's first 32 bits q1, so that q1 times the halves of the denominator (split
    // while the division runs) is exact; what remains of the quotient is then one product away.
    const long double kehrwert = 1 / nenner.hoch;
    const Doppelt n = Halbieren(nenner.hoch);
    const long double q1 = Halbieren(zaehler.hoch * kehrwert).hoch;
    const long double rest =
        (((zaehler.hoch - q1 * n.hoch) - q1 * n.tief) + (zaehler.tief - q1 * nenner.tief)) *
        kehrwert;
    return q1 + rest;
}

[[gnu::always_inline]] inline long double Tangens_Im_Bereich(long double x) noexcept {
    const Reduziert red = Reduzieren(x);
    return Tangens_Aus(Sinus_Kern(red.r), Kosinus_Kern(red.r), red.viertel);
}

} // namespace Schnelle_Kerne
