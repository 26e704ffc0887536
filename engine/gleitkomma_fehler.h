#pragma once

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

// Throws when r, the result of an operation on a and b, is a fault: an infinite result from
// finite operands, or a NaN from operands that are not NaN.
void Gleitkomma_Melden(long double r, long double a, long double b);

inline long double Gleitkomma_Pruefen(long double r, long double a, long double b) {
    if (__builtin_isfinite(r)) [[likely]]
        return r;
    Gleitkomma_Melden(r, a, b);
    return r;
}
