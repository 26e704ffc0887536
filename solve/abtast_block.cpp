#include "solve/abtast_block.h"

#include "engine/auswertung/reihe.h"
#include "solve/klaerung.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Points between two looks at the halt mark: rare enough to cost nothing, frequent enough
// that a stopped scan waits for no more than a few hundred evaluations. A whole number of
// rows, since the mark is looked at between rows.
constexpr long long Halt_Abstand = 4 * Reihe_Laenge;

class Block_Sammler {
public:
    Block_Sammler(Formel& links, Formel& rechts, const Gitter& gitter, long long erster,
                  long long letzter, Block_Ergebnis& ergebnis)
        : links_(links), rechts_(rechts), gitter_(gitter), erster_(erster), letzter_(letzter),
          e_(ergebnis), sucher_(gitter) {}

    // A good point; returns true when the block may stop.
    bool Gut(long long schritt, long double d) {
        if (schritt < erster_) {
            e_.Vorgaenger_Gut = true;
            sucher_.Setzen(schritt, d);
            return false;
        }
        if (schritt > letzter_) {
            // Past its end the block only judges the minimum on its last step.
            Festhalten();
            const int anzahl = sucher_.Punkt(schritt, d, liste_);
            for (int i = 0; i < anzahl; ++i)
                if (liste_.E[i].Art == Ereignis_Art::Minimum) Nehmen(liste_.E[i]);
            return false;
        }
        if (e_.Erster_Nichtnull == 0 && d != 0) [[unlikely]] {
            e_.Erster_Nichtnull = schritt;
            if (Voll()) return true;
        }
        if (!e_.Hat_Ersten) [[unlikely]] {
            e_.Hat_Ersten = true;
            e_.Erster = {schritt, gitter_.X(schritt), d};
        }
        const int anzahl = sucher_.Punkt(schritt, d, liste_);
        if (anzahl == 0) [[likely]]
            return false;
        for (int i = 0; i < anzahl; ++i)
            Nehmen(liste_.E[i]);
        return Voll() && e_.Erster_Nichtnull != 0;
    }

    void Gescheitert(long long schritt) noexcept { sucher_.Gescheitert(schritt); }

    // Takes the plain points j..bis-1 of the row (step schritt_0 + j) in one run where it may:
    // inside the block, once its first point and first difference other than 0 are known.
    // Returns the index of the next point to take one by one.
    int Ohne_Ereignis(long long schritt_0, const long double* differenz,
                      const unsigned char* gescheitert, int j, int bis) noexcept {
        if (!e_.Hat_Ersten || e_.Erster_Nichtnull == 0) return j;
        const long long von = std::max<long long>(erster_ - schritt_0, j);
        const long long ende = std::min<long long>(letzter_ - schritt_0 + 1, bis);
        if (von != j || ende <= j) return j;
        return sucher_.Ohne_Ereignis(schritt_0, differenz, gescheitert, j, static_cast<int>(ende));
    }

    // The block's own last good points, before the point past its end joins them.
    void Festhalten() noexcept {
        if (festgehalten_) return;
        festgehalten_ = true;
        if (!e_.Hat_Ersten) return;
        e_.Letzte_Anzahl = 1;
        e_.Letzte[1] = sucher_.Letzter();
        if (sucher_.Anzahl() == 2 && sucher_.Vorletzter().Schritt >= erster_) {
            e_.Letzte_Anzahl = 2;
            e_.Letzte[0] = sucher_.Vorletzter();
        }
    }

private:
    // The roots beyond the first XWerte_Max + 1 can never be listed, nor change where the
    // scan ends.
    bool Voll() const noexcept { return e_.Funde.size() > static_cast<std::size_t>(XWerte_Max); }

    void Nehmen(const Ereignis& ereignis) {
        if (Voll()) return;
        const Klaerung k = Klaeren(links_, rechts_, ereignis);
        for (int i = 0; i < k.Anzahl; ++i)
            e_.Funde.push_back({ereignis.Schritt(), Kandidat_Von(ereignis, k.Wurzeln[i])});
    }

    Formel& links_;
    Formel& rechts_;
    Gitter gitter_;
    long long erster_;
    long long letzter_;
    Block_Ergebnis& e_;
    Ereignis_Sucher sucher_;
    Ereignis_Liste liste_;
    bool festgehalten_ = false;
};

} // namespace

bool Block_Auswerten(const Abtast_Raster& raster, long long erster, long long letzter,
                     Formel& links, Formel& rechts, const std::atomic<bool>& halt,
                     Block_Ergebnis& ergebnis, const Kompilat* differenz) {
    ergebnis = Block_Ergebnis{};
    ergebnis.Von = erster;
    Block_Sammler sammler(links, rechts, raster, erster, letzter, ergebnis);

    const long double s = raster.Schritte;
    const long long anfang = std::max<long long>(erster - 1, 0);
    const long long ende = std::min(letzter + 1, raster.Schritt_Anzahl);
    // Whole and below 2^63 in magnitude (Abtastung::Parallel sees to it), so an integer holds
    // k exactly and spares the loop an 80-bit store and load per point.
    auto k = static_cast<long long>(raster.K(anfang));
    long long i = anfang;
    // A row of points at a time: both sides run each instruction over the whole row.
    Reihen_Speicher speicher_links;
    Reihen_Speicher speicher_rechts;
    long double x[Reihe_Laenge];
    long double l[Reihe_Laenge];
    long double r[Reihe_Laenge];
    long double d[Reihe_Laenge];
    unsigned char gescheitert[Reihe_Laenge];
    try {
        while (i <= ende) {
            if ((i - anfang) % Halt_Abstand == 0 && halt.load(std::memory_order_relaxed))
                return false;
            const int n = static_cast<int>(std::min<long long>(Reihe_Laenge, ende - i + 1));
            for (int j = 0; j < n; ++j) {
                x[j] = static_cast<long double>(k + j) / s;
                gescheitert[j] = 0;
            }
            // Points the left side fails cost the right side no library function, as in
            // Differenz_Bilden. The scan asks only whether a point failed, not why.
            if (differenz != nullptr) {
                differenz->Differenz_Auswerten(links, rechts, x, n, d, gescheitert, speicher_links,
                                               speicher_rechts, Kompilat::Gruende::Nur_Ob);
            } else {
                links.Reihe_Auswerten(x, n, l, gescheitert, speicher_links);
                rechts.Reihe_Auswerten(x, n, r, gescheitert, speicher_rechts);
                for (int j = 0; j < n; ++j)
                    d[j] = l[j] - r[j];
            }
            for (int j = sammler.Ohne_Ereignis(i, d, gescheitert, 0, n); j < n;
                 j = sammler.Ohne_Ereignis(i, d, gescheitert, j + 1, n)) {
                if (gescheitert[j] != 0 || !std::isfinite(d[j])) {
                    sammler.Gescheitert(i + j);
                } else if (sammler.Gut(i + j, d[j])) {
                    ergebnis.Bis = std::min(i + j, letzter);
                    return true;
                }
            }
            i += n;
            k += n;
        }
    } catch (...) {
        ergebnis.Ausnahme = std::current_exception();
        ergebnis.Bis = std::min(std::max(i - 1, erster - 1), letzter);
        return true;
    }
    sammler.Festhalten();
    ergebnis.Bis = letzter;
    return true;
}
