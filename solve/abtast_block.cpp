#include "solve/abtast_block.h"
#include "engine/reihe.h"

#include <algorithm>
#include <cmath>

namespace {

// Points between two looks at the halt mark: rare enough to cost nothing, frequent enough
// that a stopped scan waits for no more than a few hundred evaluations. A whole number of
// rows, since the mark is looked at between rows.
constexpr long long Halt_Abstand = 4 * Reihe_Laenge;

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
    // A row of points at a time: both sides run each instruction over the whole row.
    Reihen_Speicher speicher_links;
    Reihen_Speicher speicher_rechts;
    long double x[Reihe_Laenge];
    long double l[Reihe_Laenge];
    long double r[Reihe_Laenge];
    unsigned char gescheitert[Reihe_Laenge];
    try {
        while (i <= letzter) {
            if ((i - erster) % Halt_Abstand == 0 && halt.load(std::memory_order_relaxed))
                return false;
            const int n = static_cast<int>(std::min<long long>(Reihe_Laenge, letzter - i + 1));
            for (int j = 0; j < n; ++j) {
                x[j] = static_cast<long double>(k + j) / s;
                gescheitert[j] = 0;
            }
            // Points the left side fails cost the right side no library function, as in
            // Differenz_Bilden.
            links.Reihe_Auswerten(x, n, l, gescheitert, speicher_links);
            rechts.Reihe_Auswerten(x, n, r, gescheitert, speicher_rechts);
            for (int j = 0; j < n; ++j) {
                if (gescheitert[j] != 0) continue;
                const long double d = l[j] - r[j];
                if (!std::isfinite(d)) continue;
                const long long schritt = i + j;
                if (vorher == 0) {
                    ergebnis.Erster_Guter = schritt;
                    ergebnis.D_Erster = d;
                }
                const bool null = d == 0;
                if (null || (vorher != 0 && std::fabs(d) < sprung_grenze && d_vorher * d < 0)) {
                    const Abtast_Ereignis ereignis{null ? schritt : vorher, schritt};
                    if (ergebnis.Anzahl < XWerte_Max) {
                        ergebnis.Ereignisse[ergebnis.Anzahl++] = ereignis;
                    } else if (!null) {
                        ergebnis.Wechsel_Danach = true;
                        ergebnis.Danach = ereignis;
                        ergebnis.Bis = schritt;
                        return true;
                    }
                }
                vorher = schritt;
                d_vorher = d;
            }
            i += n;
            k += n;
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
