#include "solve/suche.h"
#include "worker/rechnen_thread.h"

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
long double RechnenThread::Verfeinern(long double links, long double rechts, bool& fehlgeschlagen) {
    fehlgeschlagen = true;
    const long double b = rechts;
    long double g_b;
    if (!Differenz_Bilden(b, g_b)) return b;
    long double a = links;
    long double g_a;
    if (!Differenz_Bilden(a, g_a)) return a;

    // Only used when the first chord has no slope.
    long double x = a + (b - a) / 2;
    for (int c = 1; c <= Iterationen_Max + 1; ++c) {
        const long double nenner = g_b - g_a;
        if (nenner != 0) x = a - (b - a) * g_a / nenner;
        long double g_x;
        if (!std::isfinite(x) || !Differenz_Bilden(x, g_x)) return x;
        a = x;
        g_a = g_x;
        if (Klein_Genug(g_x)) {
            fehlgeschlagen = c > Iterationen_Max;
            return x;
        }
    }
    return x;
}
