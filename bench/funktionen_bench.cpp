// The fast functions beside the library's long double functions on the same fixed
// arguments, so that the ratio of the two is read from one run.
#include "engine/funktionen/schnelle_funktionen.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>

namespace {

// A power of two, because the loops wrap their index with & (Anzahl - 1): after 1023 comes 0.
constexpr std::size_t Anzahl = 1024;

// One argument set: a feeds one-argument functions and is the first argument of two-argument ones,
// b is the second.
struct Paar {
    long double a;
    long double b;
};
using Argumente = std::array<Paar, Anzahl>;

// Fixed pseudo-random arguments: a uniform in [von, bis] or, with log_skala, |a| spread
// evenly over the powers of two between; b uniform in [b_von, b_bis].
Argumente Erzeugen(long double von, long double bis, bool log_skala = false, long double b_von = 0,
                   long double b_bis = 0) {
    // The fixed seed gives every run, and both sides of each comparison, the same arguments.
    std::mt19937_64 zufall(4711);
    // With log_skala this draws exponents instead: for 1e-10..1e15 about -33.2..49.8, which exp2
    // turns back, so each power of two gets as many arguments as any other.
    std::uniform_real_distribution<long double> a_verteilung(log_skala ? std::log2(von) : von,
                                                             log_skala ? std::log2(bis) : bis);
    std::uniform_real_distribution<long double> b_verteilung(b_von, b_bis);
    Argumente werte{};
    for (Paar& p : werte) {
        const long double a = a_verteilung(zufall);
        // a and b are drawn in turn from one generator, so changing the b range also changes the a
        // values.
        p = {log_skala ? std::exp2(a) : a, b_verteilung(zufall)};
    }
    return werte;
}

// Built at static initialization, so drawing the arguments is never part of a timing.
const Argumente Winkel_Klein = Erzeugen(-10, 10);
const Argumente Winkel_Gross = Erzeugen(-1e5L, 1e5L);
const Argumente Exp_Werte = Erzeugen(-50, 50);
const Argumente Ln_Werte = Erzeugen(1e-10L, 1e15L, true);
const Argumente Potenz_Werte = Erzeugen(1e-3L, 1e3L, true, -20, 20);
// 10^b as the engine asked the library for it: powl(10, b).
const Argumente Zehner_Werte = Erzeugen(10, 10, false, -20, 20);

// One call per iteration on the next argument, cycling through all 1024.
void Einstellig(benchmark::State& state, long double (*funktion)(long double),
                const Argumente& werte) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(funktion(werte[i].a));
        i = (i + 1) & (Anzahl - 1);
    }
}

void Zweistellig(benchmark::State& state, long double (*funktion)(long double, long double),
                 const Argumente& werte) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(funktion(werte[i].a, werte[i].b));
        i = (i + 1) & (Anzahl - 1);
    }
}

// Ignores a, which is always 10 in Zehner_Werte, so it fits Zweistellig beside powl(10, b) on the
// same exponents.
long double Zehner_Schnell(long double, long double b) {
    return Schnell_Zehnerpotenz(b);
}

} // namespace

// Each fast function is registered next to its library counterpart on the same argument set, for
// small angles and for large ones.
BENCHMARK_CAPTURE(Einstellig, sin_bis_10_schnell, Schnell_Sinus, Winkel_Klein);
BENCHMARK_CAPTURE(Einstellig, sin_bis_10_sinl, sinl, Winkel_Klein);
BENCHMARK_CAPTURE(Einstellig, sin_bis_1e5_schnell, Schnell_Sinus, Winkel_Gross);
BENCHMARK_CAPTURE(Einstellig, sin_bis_1e5_sinl, sinl, Winkel_Gross);
BENCHMARK_CAPTURE(Einstellig, cos_bis_10_schnell, Schnell_Kosinus, Winkel_Klein);
BENCHMARK_CAPTURE(Einstellig, cos_bis_10_cosl, cosl, Winkel_Klein);
BENCHMARK_CAPTURE(Einstellig, cos_bis_1e5_schnell, Schnell_Kosinus, Winkel_Gross);
BENCHMARK_CAPTURE(Einstellig, cos_bis_1e5_cosl, cosl, Winkel_Gross);
BENCHMARK_CAPTURE(Einstellig, tan_bis_10_schnell, Schnell_Tangens, Winkel_Klein);
BENCHMARK_CAPTURE(Einstellig, tan_bis_10_tanl, tanl, Winkel_Klein);
BENCHMARK_CAPTURE(Einstellig, tan_bis_1e5_schnell, Schnell_Tangens, Winkel_Gross);
BENCHMARK_CAPTURE(Einstellig, tan_bis_1e5_tanl, tanl, Winkel_Gross);
BENCHMARK_CAPTURE(Einstellig, exp_schnell, Schnell_Exp, Exp_Werte);
BENCHMARK_CAPTURE(Einstellig, exp_expl, expl, Exp_Werte);
BENCHMARK_CAPTURE(Einstellig, ln_schnell, Schnell_Ln, Ln_Werte);
BENCHMARK_CAPTURE(Einstellig, ln_logl, logl, Ln_Werte);
BENCHMARK_CAPTURE(Zweistellig, pow_schnell, Schnell_Potenz, Potenz_Werte);
BENCHMARK_CAPTURE(Zweistellig, pow_powl, powl, Potenz_Werte);
BENCHMARK_CAPTURE(Zweistellig, zehnerpotenz_schnell, Zehner_Schnell, Zehner_Werte);
BENCHMARK_CAPTURE(Zweistellig, zehnerpotenz_powl, powl, Zehner_Werte);
