#include "solve/gauss_rang.h"

#include <cmath>
#include <utility>

namespace {

// The working system: [unknown][equation] from 1, each element beside the bound of its
// rounding errors in units of rounding: the magnitudes of the terms that made it, and of the
// doubt its factors brought along.
struct Stufen {
    int n = 0;
    Gauss_Matrix wert{};
    Gauss_Matrix betraege{};
    Gauss_Vektor rechts{};
    Gauss_Vektor rechts_betraege{};

    bool Vernachlaessigbar(long double x, long double betrag) const noexcept {
        if (x == 0.0L) return true;
        if (!std::isfinite(betrag)) return false;
        return std::fabs(x) <= Gauss_Nullreserve * n * Gauss_Rundungseinheit * betrag;
    }

    void Zeilen_Tauschen(int a, int b) noexcept {
        for (int k = 1; k <= n; ++k) {
            std::swap(wert[k][a], wert[k][b]);
            std::swap(betraege[k][a], betraege[k][b]);
        }
        std::swap(rechts[a], rechts[b]);
        std::swap(rechts_betraege[a], rechts_betraege[b]);
    }

    void Unbekannte_Tauschen(int a, int b) noexcept {
        for (int j = 1; j <= n; ++j) {
            std::swap(wert[a][j], wert[b][j]);
            std::swap(betraege[a][j], betraege[b][j]);
        }
    }

    // Removes unknown s from equations s+1..n with equation s. The factor inherits the doubt
    // of the coefficient it removes and of the pivot, and passes it on with the pivot
    // equation; complete pivoting keeps the factor and those shares at most 1.
    void Stufe_Eliminieren(int s) noexcept {
        const long double pivot = std::fabs(wert[s][s]);
        for (int r = s + 1; r <= n; ++r) {
            const long double faktor = wert[s][r] / wert[s][s];
            const long double betrag = std::fabs(faktor);
            const long double zweifel = (betraege[s][r] + betrag * betraege[s][s]) / pivot;
            wert[s][r] = 0.0L;
            for (int k = s + 1; k <= n; ++k) {
                wert[k][r] -= faktor * wert[k][s];
                betraege[k][r] += betrag * betraege[k][s] + zweifel * std::fabs(wert[k][s]);
            }
            rechts[r] -= faktor * rechts[s];
            rechts_betraege[r] += betrag * rechts_betraege[s] + zweifel * std::fabs(rechts[s]);
        }
    }

    bool Endlich() const noexcept {
        for (int r = 1; r <= n; ++r) {
            if (!std::isfinite(rechts[r])) return false;
            for (int k = 1; k <= n; ++k)
                if (!std::isfinite(wert[k][r])) return false;
        }
        return true;
    }
};

} // namespace

Gauss_Rang Rang_Bestimmen(const Gauss_Matrix& koeffizienten, const Gauss_Vektor& werte, int n) {
    Stufen stufen;
    stufen.n = n;
    for (int j = 1; j <= n; ++j) {
        stufen.rechts[j] = werte[j];
        stufen.rechts_betraege[j] = std::fabs(werte[j]);
        for (int k = 1; k <= n; ++k) {
            stufen.wert[k][j] = koeffizienten[k][j];
            stufen.betraege[k][j] = std::fabs(koeffizienten[k][j]);
        }
    }
    Gauss_Rang ergebnis;
    for (int s = 1; s <= n; ++s) {
        int zeile = 0;
        int spalte = 0;
        long double groesste = 0.0L;
        for (int r = s; r <= n; ++r)
            for (int k = s; k <= n; ++k) {
                const long double x = stufen.wert[k][r];
                if (std::fabs(x) > groesste &&
                    !stufen.Vernachlaessigbar(x, stufen.betraege[k][r])) {
                    groesste = std::fabs(x);
                    zeile = r;
                    spalte = k;
                }
            }
        if (zeile == 0) break;
        stufen.Zeilen_Tauschen(s, zeile);
        stufen.Unbekannte_Tauschen(s, spalte);
        stufen.Stufe_Eliminieren(s);
        ergebnis.Rang = s;
    }
    if (!stufen.Endlich()) return {n, false};
    for (int r = ergebnis.Rang + 1; r <= n; ++r)
        if (!stufen.Vernachlaessigbar(stufen.rechts[r], stufen.rechts_betraege[r]))
            ergebnis.Widerspruch = true;
    return ergebnis;
}
