/*
 * Integrates and differentiates the dialog's two formulas in plain extended precision.
 * Simpson_Integral sets formel.X at 999 inner abscissae and then at both ends, sums odd and even
 * terms apart, and weights them 4, 2 and 1. Steigung_f takes a forward quotient. Both clear errno
 * first, and every arithmetic step passes its result and operands to Gleitkomma_Pruefen.
 */
#include "solve/integral.h"

#include "engine/gleitkomma_fehler.h"

#include <cerrno>

// Each operation sets X before every evaluation, so the X one call leaves behind does not change
// the next call's result.
Formel G1_Formel;
Formel G2_Formel;

namespace {

constexpr long double Teilintervalle = 1000.0L;
// The double values, widened: the results depend on these exact constants.
constexpr long double Ein_Drittel = static_cast<long double>(1.0 / 3.0);
constexpr long double Steigung_Schritt = static_cast<long double>(1e-9);

long double Simpson_Integral(Formel& formel, long double a, long double b) {
    errno = 0;
    const long double differenz = Gleitkomma_Pruefen(b - a, b, a);
    const long double h = Gleitkomma_Pruefen(differenz / Teilintervalle, differenz, Teilintervalle);

    long double summe_ungerade = 0.0L;
    long double summe_gerade = 0.0L;
    long double x = a;
    // i runs from 1 to 999 against the long double bound; odd i take weight 4, even i weight 2.
    for (int i = 1; i < Teilintervalle; ++i) {
        // Accumulated, not a + i*h: the abscissae carry the rounding of the repeated sum.
        x = Gleitkomma_Pruefen(x + h, x, h);
        formel.X = x;
        const long double wert = formel.Auswerten();
        long double& summe = (i % 2 != 0) ? summe_ungerade : summe_gerade;
        summe = Gleitkomma_Pruefen(summe + wert, summe, wert);
    }

    // The ends are evaluated after the inner points, so formel.X is left at b.
    formel.X = a;
    const long double wert_a = formel.Auswerten();
    formel.X = b;
    const long double wert_b = formel.Auswerten();

    const long double enden = Gleitkomma_Pruefen(wert_a + wert_b, wert_a, wert_b);
    const long double gerade = Gleitkomma_Pruefen(2.0L * summe_gerade, 2.0L, summe_gerade);
    const long double ungerade = Gleitkomma_Pruefen(4.0L * summe_ungerade, 4.0L, summe_ungerade);
    const long double teil = Gleitkomma_Pruefen(enden + gerade, enden, gerade);
    const long double gewichtet = Gleitkomma_Pruefen(teil + ungerade, teil, ungerade);
    // The widened double third is not exactly one third in long double, so this product can differ
    // in the last bits from h / 3.
    const long double faktor = Gleitkomma_Pruefen(h * Ein_Drittel, h, Ein_Drittel);
    return Gleitkomma_Pruefen(gewichtet * faktor, gewichtet, faktor);
}

} // namespace

long double Integral_f(long double a, long double b) {
    return Simpson_Integral(G1_Formel, a, b);
}

long double Integral_g(long double a, long double b) {
    return Simpson_Integral(G2_Formel, a, b);
}

// Evaluates at xp and at xp plus the step, then divides the difference by the step: for x^2 at xp
// = 1 the quotient is about 2 + 1e-9.
long double Steigung_f(long double xp) {
    errno = 0;
    G1_Formel.X = xp;
    const long double wert_0 = G1_Formel.Auswerten();
    G1_Formel.X = Gleitkomma_Pruefen(xp + Steigung_Schritt, xp, Steigung_Schritt);
    const long double wert_1 = G1_Formel.Auswerten();
    const long double differenz = Gleitkomma_Pruefen(wert_1 - wert_0, wert_1, wert_0);
    return Gleitkomma_Pruefen(differenz / Steigung_Schritt, differenz, Steigung_Schritt);
}
