// The check after a solve: the replay of the elimination on another right-hand side, and the
// bounds it gives.
#include "solve/gausalgorithmus.h"
#include "solve/gauss_pruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Systems that take each path of the solver: the cyclic order at once, after restarts, and
// row exchanges (after a small pivot and after every cyclic order failed).
struct Pfadfall {
    const char* name;
    std::vector<std::vector<long double>> zeilen; // coefficients, then the right-hand side
};

void PrintTo(const Pfadfall& fall, std::ostream* aus) {
    *aus << fall.name;
}

struct Geloest {
    Gausalgorithmus g;
    int n = 0;
};

void Loesen(const Pfadfall& fall, Geloest& geloest) {
    const int n = static_cast<int>(fall.zeilen.size());
    Gauss_Matrix koeffizienten{};
    Gauss_Vektor werte{};
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= n; ++k)
            koeffizienten[k][j] = fall.zeilen[j - 1][k - 1];
        werte[j] = fall.zeilen[j - 1][n];
    }
    geloest.n = n;
    ASSERT_FALSE(geloest.g.Loesen(koeffizienten, werte, n));
}

// The check as the solver makes it of its last pass.
Gauss_Pruefung Pruefen(const Gausalgorithmus& g) {
    return Loesung_Pruefen(g.Matrix_Kopie, g.Vektor_Kopie, g.Vektor, g.Faktoren());
}

class Gauss_Wiederholen : public testing::TestWithParam<Pfadfall> {};

// Replayed on the loaded right-hand side, the recorded steps give the solution bit for bit:
// they are exactly the steps of the solve.
TEST_P(Gauss_Wiederholen, ReplayOfTheLoadedValuesGivesTheSolutionBitForBit) {
    Geloest geloest;
    Loesen(GetParam(), geloest);
    const Gausalgorithmus& g = geloest.g;
    Gauss_Vektor v{};
    for (int j = 1; j <= geloest.n; ++j)
        v[j] = g.Vektor_Kopie[j];
    g.Faktoren().Anwenden(v);
    for (int i = 1; i <= geloest.n; ++i)
        EXPECT_EQ(std::memcmp(&v[i], &g.Vektor[i], 10), 0) << "x" << i << ": " << v[i];
}

// The transposed replay solves with the transposed system: A^T (A^-T u) = u.
TEST_P(Gauss_Wiederholen, TransposedReplaySolvesTheTransposedSystem) {
    Geloest geloest;
    Loesen(GetParam(), geloest);
    const Gausalgorithmus& g = geloest.g;
    const int n = geloest.n;
    for (int einheit = 1; einheit <= n; ++einheit) {
        Gauss_Vektor w{};
        w[einheit] = 1.0L;
        g.Faktoren().Transponiert_Anwenden(w);
        for (int k = 1; k <= n; ++k) {
            long double summe = 0.0L;
            for (int j = 1; j <= n; ++j)
                summe += g.Matrix_Kopie[k][j] * w[j];
            EXPECT_NEAR(summe, k == einheit ? 1.0L : 0.0L, 1e-15L)
                << "unit " << einheit << ", row " << k;
        }
    }
}

TEST_P(Gauss_Wiederholen, CheckOfAnExactSolveIsAtTheRoundingLevel) {
    Geloest geloest;
    Loesen(GetParam(), geloest);
    const Gauss_Pruefung pruefung = Pruefen(geloest.g);
    EXPECT_LE(pruefung.Rueckwaertsfehler, 4 * geloest.n * 0x1p-64L);
    EXPECT_LT(pruefung.Fehlerschranke, 1e-15L);
}

INSTANTIATE_TEST_SUITE_P(
    Pfade, Gauss_Wiederholen,
    testing::Values(Pfadfall{"cyclic", {{4, 1, 2, 7}, {1, 5, 1, -3}, {2, 1, 6, 0.5L}}},
                    Pfadfall{"cyclic_after_restart",
                             {{0, 1, 2, 7}, {1, 0, 1, -3}, {2, 1, 6, 0.5L}}},
                    Pfadfall{"row_exchanges_after_small_pivot",
                             {{1E-9L, 5, 1, 1}, {6, 1, -2, 2}, {1, -1, 4, 3}}},
                    Pfadfall{"row_exchanges_after_every_cyclic_order",
                             {{1, 1, 0, 1}, {1, 1, 1, 2}, {0, 1, 1, 3}}},
                    Pfadfall{"row_exchanges_by_size",
                             {{0, 1, 0, 0, 4}, {0, 0, 1, 0, 5}, {1, 0, 0, 0, 6}, {2, 0, 0, 1, 9}}}),
    [](const testing::TestParamInfo<Pfadfall>& zeile) { return std::string(zeile.param.name); });

// A solution spoilt on purpose shows in both numbers.
TEST(Loesung_Pruefen, SeesASpoiltSolution) {
    Geloest geloest;
    Loesen(Pfadfall{"", {{4, 1, 2, 7}, {1, 5, 1, -3}, {2, 1, 6, 0.5L}}}, geloest);
    geloest.g.Vektor[2] *= 1 + 1e-8L;
    const Gauss_Pruefung pruefung = Pruefen(geloest.g);
    EXPECT_GT(pruefung.Rueckwaertsfehler, 1e-10L);
    EXPECT_GT(pruefung.Fehlerschranke, 1e-9L);
}

// The bound covers the true error of Hilbert systems, whose solution is all ones, from the
// well-conditioned orders to order 10, which keeps about five digits.
TEST(Loesung_Pruefen, BoundCoversTheErrorOfHilbertSystems) {
    for (int n = 2; n <= 10; ++n) {
        Gauss_Matrix koeffizienten{};
        Gauss_Vektor werte{};
        for (int j = 1; j <= n; ++j)
            for (int k = 1; k <= n; ++k) {
                koeffizienten[k][j] = 1.0L / (j + k - 1);
                werte[j] += koeffizienten[k][j];
            }
        Gausalgorithmus g;
        ASSERT_FALSE(g.Loesen(koeffizienten, werte, n)) << "order " << n;
        long double fehler = 0.0L;
        for (int i = 1; i <= n; ++i)
            fehler = std::max(fehler, std::fabs(g.Ergebnis(i) - 1.0L));
        const Gauss_Pruefung pruefung = Pruefen(g);
        EXPECT_GE(pruefung.Fehlerschranke, fehler) << "order " << n;
        // Not absurdly pessimistic either.
        EXPECT_LT(pruefung.Fehlerschranke, 1e4L * std::max(fehler, 1e-18L)) << "order " << n;
    }
}

} // namespace
