#pragma once

#include <cmath>
#include <stdexcept>

// A floating-point fault of the program's own arithmetic (an overflow or an invalid
// operation). The platform does not trap, so the arithmetic checks its results and throws
// this instead; the windows show its text in the default error report.
class Gleitkomma_Fehler : public std::runtime_error {
public:
    enum class Art { Ueberlauf, Ungueltig };

    explicit Gleitkomma_Fehler(Art art)
        : std::runtime_error(art == Art::Ueberlauf ? "Gleitkommaüberlauf"
                                                   : "Ungültige Gleitkommaoperation"),
          art_(art) {}

    Art art() const noexcept { return art_; }

private:
    Art art_;
};

// The two faults of r, the result of an operation on a and b: an infinite result from finite
// operands, and a NaN from operands that are not NaN.
inline bool Gleitkomma_Ueberlauf(long double r, long double a, long double b) {
    return std::isinf(r) && std::isfinite(a) && std::isfinite(b);
}
inline bool Gleitkomma_Ungueltig(long double r, long double a, long double b) {
    return std::isnan(r) && !std::isnan(a) && !std::isnan(b);
}

// Throws when r is a fault.
void Gleitkomma_Melden(long double r, long double a, long double b);

// Whether Gleitkomma_Pruefen would throw, for evaluations that mark a failed point instead.
inline bool Gleitkomma_Fehlerhaft(long double r, long double a, long double b) {
    if (__builtin_isfinite(r)) [[likely]]
        return false;
    return Gleitkomma_Ueberlauf(r, a, b) || Gleitkomma_Ungueltig(r, a, b);
}

inline long double Gleitkomma_Pruefen(long double r, long double a, long double b) {
    if (__builtin_isfinite(r)) [[likely]]
        return r;
    Gleitkomma_Melden(r, a, b);
    return r;
}
