// Gausalgorithmus::Loesen on systems like the page's examples, beside a plain Gauss-Jordan
// elimination in native long double code (no checks, no reordering) on the same systems,
// so the cost of the solver's safeguards is read as a ratio from one run.
#include "solve/gausalgorithmus.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

constexpr int Systeme = 64;

struct System {
    Gauss_Matrix koeffizienten{};
    Gauss_Vektor werte{};
};

// Solutions 1.00..9.99, coefficients 1.00..99.99, the right-hand sides from both.
std::vector<System> Ziehen(int n) {
    std::mt19937 zufall(4711);
    const auto hundertstel = [&zufall](unsigned von, unsigned bis) {
        return static_cast<long double>(von + zufall() % (bis - von + 1)) / 100.0L;
    };
    std::vector<System> systeme(Systeme);
    for (System& s : systeme) {
        std::array<long double, Gauss_Feldgroesse> x{};
        for (int k = 1; k <= n; ++k)
            x[k] = hundertstel(100, 999);
        for (int j = 1; j <= n; ++j) {
            for (int k = 1; k <= n; ++k) {
                s.koeffizienten[k][j] = hundertstel(100, 9999);
                s.werte[j] += s.koeffizienten[k][j] * x[k];
            }
        }
    }
    return systeme;
}

void Gauss_Loesen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<System> systeme = Ziehen(n);
    Gausalgorithmus g;
    std::size_t i = 0;
    for (auto _ : state) {
        const System& s = systeme[i];
        benchmark::DoNotOptimize(g.Loesen(s.koeffizienten, s.werte, n));
        benchmark::DoNotOptimize(g.Ergebnis(1));
        i = (i + 1) % systeme.size();
    }
}

// Gauss-Jordan in the same layout, [unknown][equation], without any test.
void Gauss_Nativ(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<System> systeme = Ziehen(n);
    Gauss_Matrix a;
    Gauss_Vektor b;
    std::size_t i = 0;
    for (auto _ : state) {
        const System& s = systeme[i];
        for (int j = 1; j <= n; ++j) {
            b[j] = s.werte[j];
            for (int k = 1; k <= n; ++k)
                a[k][j] = s.koeffizienten[k][j];
        }
        for (int p = 1; p <= n; ++p) {
            const long double d = a[p][p];
            for (int k = 1; k <= n; ++k)
                a[k][p] /= d;
            b[p] /= d;
            for (int r = 1; r <= n; ++r) {
                if (r == p) continue;
                const long double m = -a[p][r];
                for (int k = 1; k <= n; ++k)
                    a[k][r] += a[k][p] * m;
                b[r] += b[p] * m;
            }
        }
        benchmark::DoNotOptimize(b);
        i = (i + 1) % systeme.size();
    }
}

} // namespace

BENCHMARK(Gauss_Loesen)->Arg(3)->Arg(10)->Arg(19);
BENCHMARK(Gauss_Nativ)->Arg(3)->Arg(10)->Arg(19);
