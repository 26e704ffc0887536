#include "solve/normschaetzung.h"

#include <cmath>

namespace {

constexpr int Hoechstens_Schritte = 5;

long double Summe_Der_Betraege(const Gauss_Vektor& v, int n) noexcept {
    long double summe = 0.0L;
    for (int i = 1; i <= n; ++i)
        summe += std::fabs(v[i]);
    return summe;
}

} // namespace

long double Einsnorm_Schaetzen(int n, const Matrixprodukt& mal,
                               const Matrixprodukt& mal_transponiert) {
    Gauss_Vektor v{};
    for (int i = 1; i <= n; ++i)
        v[i] = 1.0L / n;
    long double schaetzung = 0.0L;
    int letzte_spalte = 0;
    for (int schritt = 1; schritt <= Hoechstens_Schritte; ++schritt) {
        mal(v);
        const long double neu = Summe_Der_Betraege(v, n);
        if (schritt > 1 && !(neu > schaetzung)) break;
        schaetzung = neu;
        // The column of B that the signs of B v point to is the next candidate for the largest.
        for (int i = 1; i <= n; ++i)
            v[i] = v[i] < 0.0L ? -1.0L : 1.0L;
        mal_transponiert(v);
        int spalte = 1;
        for (int i = 2; i <= n; ++i)
            if (std::fabs(v[i]) > std::fabs(v[spalte])) spalte = i;
        if (spalte == letzte_spalte) break;
        letzte_spalte = spalte;
        for (int i = 1; i <= n; ++i)
            v[i] = i == spalte ? 1.0L : 0.0L;
    }
    // Alternating signs with growing size catch matrices on which the power method stalls.
    for (int i = 1; i <= n; ++i)
        v[i] = (i % 2 == 1 ? 1.0L : -1.0L) *
               (1.0L + (n > 1 ? static_cast<long double>(i - 1) / (n - 1) : 0.0L));
    mal(v);
    const long double zweite = 2.0L * Summe_Der_Betraege(v, n) / (3.0L * n);
    return zweite > schaetzung ? zweite : schaetzung;
}
