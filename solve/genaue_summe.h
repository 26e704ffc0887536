#pragma once

// A sum of products in twice the extended precision: every product is split exactly into its
// rounded value and its rounding error, and the errors of the additions are collected too.
// A residual b - A x needs this, because its terms cancel to far below their own size.
class Genaue_Summe {
public:
    // Adds a * b.
    void Addieren(long double a, long double b) noexcept;
    // The sum, rounded once to extended precision.
    long double Wert() const noexcept { return summe_ + fehler_; }

private:
    long double summe_ = 0.0L;
    long double fehler_ = 0.0L;
};
