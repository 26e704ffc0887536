/*
 * Adds products into a sum that keeps what rounding drops: each product's error comes from
 * splitting both factors into halves, each addition's from comparing the new sum with its parts,
 * and both errors accumulate in fehler_.
 */
#include "solve/genaue_summe.h"

namespace {

// Splits a 64-bit mantissa into two halves of at most 32 bits, whose products are exact.
constexpr long double Teiler = 0x1p32L + 1.0L;

struct Zerlegt {
    long double hoch;
    long double tief;
};

Zerlegt Zerlegen(long double a) noexcept {
    const long double c = Teiler * a;
    // c - (c - a) keeps the upper half of a's bits, so a - hoch is exact and fits the lower half.
    const long double hoch = c - (c - a);
    return {hoch, a - hoch};
}

} // namespace

void Genaue_Summe::Addieren(long double a, long double b) noexcept {
    const long double produkt = a * b;
    const Zerlegt x = Zerlegen(a);
    const Zerlegt y = Zerlegen(b);
    const long double produkt_fehler =
        ((x.hoch * y.hoch - produkt) + x.hoch * y.tief + x.tief * y.hoch) + x.tief * y.tief;
    const long double neu = summe_ + produkt;
    const long double anteil = neu - summe_;
    const long double summen_fehler = (summe_ - (neu - anteil)) + (produkt - anteil);
    summe_ = neu;
    fehler_ += summen_fehler + produkt_fehler;
}
