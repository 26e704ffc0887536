#include "engine/funktionen/schnelle_funktionen.h"
#include "engine/funktionen/schnelle_kerne.h"
#include "engine/funktionen/schnelle_tafeln.h"

#include <cmath>
#include <limits>

namespace Schnelle_Kerne {} // namespace Schnelle_Kerne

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

long double Schnell_Log10(long double x) noexcept {
    if (!Ln_Tauglich(x)) return std::log10(x);
    const Doppelt ln = Schnelle_Kerne::Ln_Kern(x);
    const Doppelt& faktor = Schnelle_Tafeln::Durch_Ln10;
    const Doppelt p = Produkt_Exakt(ln.hoch, faktor.hoch);
    return p.hoch + (p.tief + ln.hoch * faktor.tief + ln.tief * faktor.hoch);
}
