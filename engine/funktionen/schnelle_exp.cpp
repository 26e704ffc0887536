#include "engine/funktionen/schnelle_funktionen.h"
#include "engine/funktionen/schnelle_kerne.h"
#include "engine/funktionen/schnelle_tafeln.h"

#include <cmath>
#include <limits>

namespace Schnelle_Kerne {} // namespace Schnelle_Kerne

using Schnelle_Kerne::Exp_Grenze;
using Schnelle_Kerne::Gewoehnliche_Basis;

long double Schnell_Exp(long double x) noexcept {
    if (!(std::fabs(x) <= Exp_Grenze)) return std::exp(x);
    return Schnelle_Kerne::Exp_Kern({x, 0});
}

namespace {

template <class Ln_Hoch>
long double Potenz_Aus_Ln(long double a, const Ln_Hoch& ln_hoch, long double ln_tief,
                          long double b) noexcept {
    long double ergebnis = 0;
    if (Schnelle_Kerne::Potenz_Kern(ln_hoch, ln_tief, b, ergebnis)) return ergebnis;
    return std::pow(a, b);
}

} // namespace

long double Schnell_Potenz(long double a, long double b) noexcept {
    // a <= 0 (with its signs and domain errors), 1 and the special values keep the library's
    // results and errno. Exact powers come out exact: the error before the last rounding is
    // far below half a unit.
    if (!Gewoehnliche_Basis(a) || !(std::fabs(b) < 0x1p62L)) return std::pow(a, b);
    const Doppelt ln = Schnelle_Kerne::Ln_Kern(a);
    return Potenz_Aus_Ln(a, ln.hoch, ln.tief, b);
}

Schnelle_Basis Schnell_Basis(long double a) noexcept {
    Schnelle_Basis basis{};
    basis.a = a;
    basis.gewoehnlich = Gewoehnliche_Basis(a);
    if (basis.gewoehnlich) {
        const Doppelt ln = Schnelle_Kerne::Ln_Kern(a);
        basis.ln_hoch = Faktor_Halbieren(ln.hoch);
        basis.ln_tief = ln.tief;
    }
    return basis;
}

long double Schnell_Potenz(const Schnelle_Basis& basis, long double b) noexcept {
    if (!basis.gewoehnlich) return std::pow(basis.a, b);
    return Potenz_Aus_Ln(basis.a, basis.ln_hoch, basis.ln_tief, b);
}

long double Schnell_Zehnerpotenz(long double x) noexcept {
    long double ergebnis = 0;
    if (Schnelle_Kerne::Potenz_Kern(Schnelle_Tafeln::Ln10, x, ergebnis)) return ergebnis;
    return std::pow(10.0L, x);
}
