#pragma once

// A value as an unevaluated sum hoch + tief of two long doubles, |tief| at most half a unit
// of hoch: about 128 bits, for the steps of the fast functions where 64 are not enough.
// Correct only with IEEE rounding to nearest in extended precision, no contraction.
struct Doppelt {
    long double hoch;
    long double tief;
};

// a + b exactly (Knuth's two-sum).
inline Doppelt Summe_Exakt(long double a, long double b) noexcept {
    const long double s = a + b;
    const long double b_anteil = s - a;
    return {s, (a - (s - b_anteil)) + (b - b_anteil)};
}

// a + b exactly, for |a| >= |b| or a zero (Dekker's fast two-sum).
inline Doppelt Summe_Geordnet(long double a, long double b) noexcept {
    const long double s = a + b;
    return {s, b - (s - a)};
}

// a as two halves of at most 32 bits each (Veltkamp's split with 2^32 + 1).
inline Doppelt Halbieren(long double a) noexcept {
    const long double c = 4294967297.0L * a;
    const long double hoch = c - (c - a);
    return {hoch, a - hoch};
}

// a * b exactly (Dekker's product) with b's halves y given, for products far from overflow
// and underflow.
inline Doppelt Produkt_Aus_Haelften(long double a, long double b, const Doppelt& y) noexcept {
    const long double p = a * b;
    const Doppelt x = Halbieren(a);
    const long double fehler =
        ((x.hoch * y.hoch - p) + x.hoch * y.tief + x.tief * y.hoch) + x.tief * y.tief;
    return {p, fehler};
}

// a * b exactly.
inline Doppelt Produkt_Exakt(long double a, long double b) noexcept {
    return Produkt_Aus_Haelften(a, b, Halbieren(b));
}

// A factor of many products, split once: its halves have at most 32 bits, so that doubles
// hold them exactly and load faster than long doubles.
struct Halbierter_Faktor {
    long double wert;
    double hoch;
    double tief;
};

inline Halbierter_Faktor Faktor_Halbieren(long double b) noexcept {
    const Doppelt halb = Halbieren(b);
    return {b, static_cast<double>(halb.hoch), static_cast<double>(halb.tief)};
}

// Produkt_Exakt(a, b.wert), bit for bit, with b split beforehand.
inline Doppelt Produkt_Exakt(long double a, const Halbierter_Faktor& b) noexcept {
    return Produkt_Aus_Haelften(a, b.wert, {b.hoch, b.tief});
}

// a * a exactly, with one split instead of two.
inline Doppelt Quadrat_Exakt(long double a) noexcept {
    const long double p = a * a;
    const Doppelt x = Halbieren(a);
    const long double fehler = ((x.hoch * x.hoch - p) + 2 * x.hoch * x.tief) + x.tief * x.tief;
    return {p, fehler};
}
