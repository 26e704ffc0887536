// Linear systems in exact fractions: the solve of a random 10 x 10 system of 4-digit integers
// and of 6-digit decimals, and the way to the solution of a 10 x 10 system as text, each beside
// the extended-precision elimination of the same system in the same run.
#include "solve/bruch/bruch_gauss.h"
#include "solve/bruch/rechenweg.h"
#include "solve/gausalgorithmus.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// n x n, each number with `ziffern` digits of which `stellen` after the comma.
Bruch_System Zufaellig(int n, int ziffern, int stellen, unsigned saat) {
    std::mt19937_64 zufall(saat);
    long grenze = 1;
    for (int i = 0; i < ziffern; ++i)
        grenze *= 10;
    std::uniform_int_distribution<long> verteilung(-grenze + 1, grenze - 1);
    mpz_class zehn;
    mpz_ui_pow_ui(zehn.get_mpz_t(), 10, static_cast<unsigned long>(stellen));
    const auto zahl = [&] {
        mpq_class q(mpz_class(verteilung(zufall)), zehn);
        q.canonicalize();
        return q;
    };
    Bruch_System s;
    s.Anzahl = n;
    for (int j = 0; j < n; ++j) {
        std::vector<mpq_class> zeile;
        for (int k = 0; k < n; ++k)
            zeile.push_back(zahl());
        s.A.push_back(zeile);
        s.b.push_back(zahl());
    }
    return s;
}

void Exakt(benchmark::State& state, int ziffern, int stellen) {
    const Bruch_System s = Zufaellig(10, ziffern, stellen, 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(Bruch_Loesen(s));
}

void Erweitert(benchmark::State& state, int ziffern, int stellen) {
    const Bruch_System s = Zufaellig(10, ziffern, stellen, 7);
    Gauss_Matrix a{};
    Gauss_Vektor b{};
    for (int j = 0; j < 10; ++j) {
        for (int k = 0; k < 10; ++k)
            a[k + 1][j + 1] = s.A[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)].get_d();
        b[j + 1] = s.b[static_cast<std::size_t>(j)].get_d();
    }
    Gausalgorithmus g;
    for (auto _ : state)
        benchmark::DoNotOptimize(g.Loesen(a, b, 10));
}

void Rechenweg(benchmark::State& state, int ziffern, int stellen) {
    const std::optional<Bruch_System> s = Zufaellig(10, ziffern, stellen, 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(Rechenweg_Text(s));
}

BENCHMARK_CAPTURE(Exakt, ganz_4_stellen, 4, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Exakt, dezimal_6_stellen, 6, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erweitert, ganz_4_stellen, 4, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erweitert, dezimal_6_stellen, 6, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechenweg, ganz_4_stellen, 4, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechenweg, dezimal_6_stellen, 6, 3)->Unit(benchmark::kMillisecond);

} // namespace
