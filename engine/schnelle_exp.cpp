#include "engine/schnelle_funktionen.h"
#include "engine/schnelle_kerne.h"
#include "engine/schnelle_tafeln.h"

#include <cmath>
#include <limits>

namespace Schnelle_Kerne {} // namespace Schnelle_Kerne

// Beyond 11355 in size the result nears overflow or the subnormal numbers.
constexpr long double Exp_Grenze = 11355;

long double Schnell_Exp(long double x) noexcept {
    if (!(std::fabs(x) <= Exp_Grenze)) return std::exp(x);
    return Schnelle_Kerne::Exp_Kern({x, 0});
}

long double Schnell_Potenz(long double a, long double b) noexcept {
    using namespace Schnelle_Kerne;
    // a <= 0 (with its signs and domain errors), 1 and the special values keep the library's
    // results and errno. Exact powers come out exact: the error before the last rounding is
    // far below half a unit.
    const bool gewoehnlich = a >= std::numeric_limits<long double>::min() && a != 1 &&
                             a <= std::numeric_limits<long double>::max() && std::fabs(b) < 0x1p62L;
    if (!gewoehnlich) return std::pow(a, b);
    const Doppelt ln = Ln_Kern(a);
    const Doppelt p = Produkt_Exakt(b, ln.hoch);
    const Doppelt z{p.hoch, p.tief + b * ln.tief};
    if (!(std::fabs(z.hoch) <= Exp_Grenze)) return std::pow(a, b);
    return Exp_Kern(z);
}

long double Schnell_Zehnerpotenz(long double x) noexcept {
    using namespace Schnelle_Kerne;
    const Doppelt& ln10 = Schnelle_Tafeln::Ln10;
    if (!(std::fabs(x) < 0x1p62L)) return std::pow(10.0L, x);
    const Doppelt p = Produkt_Exakt(x, ln10.hoch);
    const Doppelt z{p.hoch, p.tief + x * ln10.tief};
    if (!(std::fabs(z.hoch) <= Exp_Grenze)) return std::pow(10.0L, x);
    return Exp_Kern(z);
}
