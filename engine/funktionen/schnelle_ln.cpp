#include "engine/funktionen/schnelle_funktionen.h"
#include "engine/funktionen/schnelle_kerne.h"
#include "engine/funktionen/schnelle_tafeln.h"

#include <cmath>
#include <limits>

namespace {

// Positive, finite and not subnormal: the arguments the kernel takes.
bool Ln_Tauglich(long double x) noexcept {
    return x >= std::numeric_limits<long double>::min() &&
           x <= std::numeric_limits<long double>::max();
}

} // namespace

long double Schnell_Ln(long double x) noexcept {
    if (!Ln_Tauglich(x)) return std::log(x);
    return Schnelle_Kerne::Ln_Kern(x).hoch;
}
