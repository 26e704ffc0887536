#include "solve/abtast_block.h"
#include "solve/differenz.h"

#include <cerrno>
#include <cmath>

namespace {

// Points between two looks at the halt mark: rare enough to cost nothing, frequent enough
// that a stopped scan waits for no more than a few hundred evaluations.
constexpr long long Halt_Abstand = 256;

} // namespace

bool Block_Auswerten(const Abtast_Raster& raster, long long erster, long long letzter,
                     Formel& links, Formel& rechts, const std::atomic<bool>& halt,
                     Block_Ergebnis& ergebnis) {
    ergebnis.Erster_Guter = 0;
    ergebnis.Letzter_Guter = 0;
    ergebnis.Anzahl = 0;
    ergebnis.Wechsel_Danach = false;
    ergebnis.Ausnahme = nullptr;

    const long double s = raster.Schritte;
    const long double sprung_grenze = raster.Sprung_Grenze;
    // Whole and below 2^63 in magnitude (Abtasten_Parallel sees to it), so an integer holds k
    // exactly and spares the loop an 80-bit store and load per point.
    auto k = static_cast<long long>(raster.K(erster));
    long long vorher = 0;
    long double d_vorher = 0;
    long long i = erster;
    int& fehlernummer = errno;
    try {
        for (; i <= letzter; ++i, k += 1) {
            if ((i - erster) % Halt_Abstand == 0 && halt.load(std::memory_order_relaxed))
                return false;
            long double d;
            if (!Differenz_Bilden(links, rechts, static_cast<long double>(k) / s, d, fehlernummer))
                continue;
            if (vorher == 0) {
                ergebnis.Erster_Guter = i;
                ergebnis.D_Erster = d;
            }
            const bool null = d == 0;
            if (null || (vorher != 0 && std::fabs(d) < sprung_grenze && d_vorher * d < 0)) {
                const Abtast_Ereignis ereignis{null ? i : vorher, i};
                if (ergebnis.Anzahl < XWerte_Max) {
                    ergebnis.Ereignisse[ergebnis.Anzahl++] = ereignis;
                } else if (!null) {
                    ergebnis.Wechsel_Danach = true;
                    ergebnis.Danach = ereignis;
                    ergebnis.Bis = i;
                    return true;
                }
            }
            vorher = i;
            d_vorher = d;
        }
    } catch (...) {
        ergebnis.Ausnahme = std::current_exception();
        letzter = i - 1;
    }
    ergebnis.Letzter_Guter = vorher;
    ergebnis.D_Letzter = d_vorher;
    ergebnis.Bis = letzter;
    return true;
}
