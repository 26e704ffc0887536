#include "solve/gauss_pruefung.h"

#include "solve/genaue_summe.h"
#include "solve/normschaetzung.h"

#include <cmath>

// The residual r = b - A x is formed in twice the extended precision, so that it is the
// residual of the solution and not that of its own rounding. The error of x is at most
// |A^-1| (|r| + u (|A| |x| + |b|)) elementwise, u covering the rounding of the input; the
// largest element of that vector is the infinity norm of A^-1 diag(g), which the estimator
// finds as the 1-norm of its transpose.
Gauss_Pruefung Loesung_Pruefen(const Gauss_Matrix& koeffizienten, const Gauss_Vektor& werte,
                               const Gauss_Vektor& loesung, const Gauss_Faktoren& faktoren) {
    const int n = faktoren.Anzahl;
    Gauss_Pruefung pruefung;
    Gauss_Vektor spielraum{};
    for (int j = 1; j <= n; ++j) {
        Genaue_Summe rest;
        rest.Addieren(werte[j], 1.0L);
        long double groesse = std::fabs(werte[j]);
        for (int k = 1; k <= n; ++k) {
            rest.Addieren(koeffizienten[k][j], -loesung[k]);
            groesse += std::fabs(koeffizienten[k][j] * loesung[k]);
        }
        const long double betrag = std::fabs(rest.Wert());
        if (betrag != 0.0L) {
            const long double relativ = betrag / groesse;
            if (std::isnan(relativ))
                pruefung.Rueckwaertsfehler = HUGE_VALL;
            else if (relativ > pruefung.Rueckwaertsfehler)
                pruefung.Rueckwaertsfehler = relativ;
        }
        spielraum[j] = betrag + Gauss_Rundungseinheit * groesse;
    }
    const auto mal = [&faktoren, &spielraum, n](Gauss_Vektor& v) {
        faktoren.Transponiert_Anwenden(v);
        for (int i = 1; i <= n; ++i)
            v[i] *= spielraum[i];
    };
    const auto mal_transponiert = [&faktoren, &spielraum, n](Gauss_Vektor& v) {
        for (int i = 1; i <= n; ++i)
            v[i] *= spielraum[i];
        faktoren.Anwenden(v);
    };
    const long double schranke = Einsnorm_Schaetzen(n, mal, mal_transponiert);
    long double groesster_wert = 0.0L;
    for (int i = 1; i <= n; ++i)
        if (std::fabs(loesung[i]) > groesster_wert) groesster_wert = std::fabs(loesung[i]);
    if (!std::isfinite(schranke))
        pruefung.Fehlerschranke = HUGE_VALL;
    else if (schranke != 0.0L)
        pruefung.Fehlerschranke = schranke / groesster_wert;
    return pruefung;
}
