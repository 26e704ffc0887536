#include "solve/suche.h"

#include <cmath>

namespace {

constexpr int Iterationen_Max = 100000;

// The convergence test looks at the difference as a double.
bool Klein_Genug(long double g) {
    return std::fabs(g) <= 1.0L && std::fabs(static_cast<double>(g)) <= 1e-12;
}

} // namespace

// A chord method with the right end fixed: every estimate replaces the moving end, so it may
// leave the interval. Any failed evaluation fails the candidate at once, since nothing that
// follows could make it good again.
Verfeinerung Verfeinern(Formel& links, Formel& rechts, long double von, long double bis) {
    const long double b = bis;
    long double g_b;
    if (!Differenz_Bilden(links, rechts, b, g_b)) return {b, true};
    long double a = von;
    long double g_a;
    if (!Differenz_Bilden(links, rechts, a, g_a)) return {a, true};

    // Only used when the first chord has no slope.
    long double x = a + (b - a) / 2;
    for (int c = 1; c <= Iterationen_Max + 1; ++c) {
        const long double nenner = g_b - g_a;
        if (nenner != 0) x = a - (b - a) * g_a / nenner;
        long double g_x;
        if (!std::isfinite(x) || !Differenz_Bilden(links, rechts, x, g_x)) return {x, true};
        a = x;
        g_a = g_x;
        if (Klein_Genug(g_x)) return {x, c > Iterationen_Max};
    }
    return {x, true};
}
