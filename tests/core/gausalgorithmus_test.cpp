/*
 * Checks Gausalgorithmus::Loesen on a table of small systems built by Aufstellen, on sizes out of
 * range, on an overflow, and on random regular systems of every allowed size. Loesen returns true
 * when there is no unique solution; Befund and Rang then tell which case it is. Otherwise Ergebnis
 * gives the unknowns, counted from 1. Matrix_Kopie and Vektor_Kopie hold the equations in the
 * order that was solved, and Reihenfolge_Der_Kopie maps that order back to the loaded equations by
 * exact comparison. The coefficient arrays are indexed [unknown][equation], as the random test
 * fills them.
 */
#include "engine/gleitkomma_fehler.h"
#include "solve/gausalgorithmus.h"
#include "tests/core/gauss_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Which loaded equation stands in each slot of the copies (1-based, 0 when none matches).
std::vector<int> Reihenfolge_Der_Kopie(const Gausalgorithmus& g, const System& s) {
    // For each slot, the first loaded equation with an equal right side and equal coefficients for
    // every unknown is taken. The inner loop stops as soon as one is found.
    std::vector<int> reihenfolge;
    for (int slot = 1; slot <= s.n; ++slot) {
        int gefunden = 0;
        for (int j = 1; j <= s.n && gefunden == 0; ++j) {
            bool gleich = g.Vektor_Kopie[slot] == s.werte[j];
            for (int k = 1; k <= s.n; ++k)
                gleich = gleich && g.Matrix_Kopie[k][slot] == s.koeffizienten[k][j];
            if (gleich) gefunden = j;
        }
        reihenfolge.push_back(gefunden);
    }
    return reihenfolge;
}

struct Fall {
    const char* name;
    Gleichungszeilen zeilen;
    bool keine_loesung;
    std::vector<long double> loesung;
    // With a tolerance of 0, EXPECT_NEAR demands an exact match.
    long double toleranz;
    std::vector<int> reihenfolge; // order of the equations that was solved
    Gauss_Befund befund = Gauss_Befund::Eindeutig;
    int rang = 0; // 0: the number of equations
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class Gauss_Tabelle : public testing::TestWithParam<Fall> {};

// After a unique solution the working Matrix must have been reduced to the identity, within the
// same tolerance as the unknowns.
TEST_P(Gauss_Tabelle, SolvesOrReportsNoSolution) {
    const Fall& fall = GetParam();
    const System s = Aufstellen(fall.zeilen);
    Gausalgorithmus gleichungssystem;
    ASSERT_EQ(gleichungssystem.Loesen(s.koeffizienten, s.werte, s.n), fall.keine_loesung);
    EXPECT_EQ(gleichungssystem.Befund(), fall.befund);
    EXPECT_EQ(gleichungssystem.Rang(), fall.rang == 0 ? s.n : fall.rang);
    if (fall.keine_loesung) return;
    for (int i = 1; i <= s.n; ++i)
        EXPECT_NEAR(gleichungssystem.Ergebnis(i), fall.loesung[i - 1], fall.toleranz) << "x" << i;
    EXPECT_EQ(Reihenfolge_Der_Kopie(gleichungssystem, s), fall.reihenfolge);
    for (int i = 1; i <= s.n; ++i)
        for (int k = 1; k <= s.n; ++k)
            EXPECT_NEAR(gleichungssystem.Matrix[k][i], k == i ? 1.0L : 0.0L, fall.toleranz);
}

// This allows a few units in the last place of long double, for results such as 0.8 and 1.4 that
// are not exact in binary.
constexpr long double Rundung = 4 * LDBL_EPSILON;

// In two_by_two, 2x + y = 3 and x + 3y = 5 give x = 0.8 and y = 1.4. In pivot_search_takes_largest
// the equations are x2 = 4, x3 = 5, x1 = 6 and 2x1 + x4 = 9, so x4 = 9 - 12 = -3. The 2 is the
// largest entry for x1, so the fourth equation stands in the first slot, giving the order 4, 1, 2,
// 3.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Gauss_Tabelle,
    testing::Values(
        Fall{"two_by_two", {{2, 1, 3}, {1, 3, 5}}, false, {0.8L, 1.4L}, Rundung, {1, 2}},
        // The zero in the first diagonal place forces one restart on the order 2, 1.
        Fall{"zero_pivot_restarts_once", {{0, 1, 2}, {1, 0, 3}}, false, {3, 2}, 0, {2, 1}},
        Fall{"upper_triangular_needs_no_restart",
             {{1, 1, 1, 3}, {0, 1, 1, 2}, {0, 0, 1, 1}},
             false,
             {1, 1, 1},
             0,
             {1, 2, 3}},
        Fall{"infinitely_many_solutions",
             {{1, 2, 3}, {2, 4, 6}},
             true,
             {},
             0,
             {},
             Gauss_Befund::Unendlich_Viele,
             1},
        Fall{
            "contradictory", {{1, 2, 3}, {2, 4, 7}}, true, {}, 0, {}, Gauss_Befund::Widerspruch, 1},
        Fall{"singular_three_by_three",
             {{1, 2, 3, 1}, {2, 4, 6, 2}, {1, 1, 1, 5}},
             true,
             {},
             0,
             {},
             Gauss_Befund::Unendlich_Viele,
             2},
        // Every cyclic order of these regular systems meets a zero pivot; row exchanges
        // solve them exactly.
        Fall{"regular_but_every_cyclic_order_fails",
             {{1, 1, 0, 1}, {1, 1, 1, 2}, {0, 1, 1, 3}},
             false,
             {-1, 2, 1},
             0,
             {1, 3, 2}},
        Fall{"permuted_identity",
             {{1, 0, 0, 1}, {0, 0, 1, 2}, {0, 1, 0, 3}},
             false,
             {1, 3, 2},
             0,
             {1, 3, 2}},
        Fall{"zero_equation",
             {{0, 0, 2, 2}, {0, 4, 0, 8}, {0, 0, 0, 0}},
             true,
             {},
             0,
             {},
             Gauss_Befund::Unendlich_Viele,
             2},
        // Row exchanges keep the division by 1E-3000 away, which used to overflow.
        Fall{"pivot_at_the_end_of_the_range",
             {{1E-3000L, 1E3000L, 1}, {1, 1, 2}},
             false,
             {2, 1E-3000L},
             Rundung,
             {2, 1}},
        Fall{"pivot_search_takes_largest",
             {{0, 1, 0, 0, 4}, {0, 0, 1, 0, 5}, {1, 0, 0, 0, 6}, {2, 0, 0, 1, 9}},
             false,
             {6, 4, 5, -3},
             0,
             {4, 1, 2, 3}}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// Only indexes 1 to n give a value. Index 0, negative indexes and those past n read as 0, whatever
// Vektor holds there.
TEST(Gausalgorithmus, ErgebnisIsZeroOutsideTheUnknowns) {
    const System s = Aufstellen({{2, 1, 3}, {1, 3, 5}});
    Gausalgorithmus g;
    ASSERT_FALSE(g.Loesen(s.koeffizienten, s.werte, s.n));
    g.Vektor[3] = 42; // leftovers beyond n must not show through
    EXPECT_EQ(g.Ergebnis(3), 0.0L);
    EXPECT_EQ(g.Ergebnis(0), 0.0L);
    EXPECT_EQ(g.Ergebnis(-1), 0.0L);
    EXPECT_NE(g.Ergebnis(2), 0.0L);
}

TEST(Gausalgorithmus, ReadsOnlyTheFirstNElementsAndLeavesTheCallersArraysUnchanged) {
    System s = Aufstellen({{0, 1, 2}, {1, 0, 3}});
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // Slot 0 and everything past n become NaN. If any of them were read, the unknowns could not
    // come out as exactly 3 and 2.
    for (int k = 0; k < Gauss_Feldgroesse; ++k) {
        for (int j = 0; j < Gauss_Feldgroesse; ++j)
            if (k == 0 || j == 0 || k > s.n || j > s.n) s.koeffizienten[k][j] = nan;
        if (k == 0 || k > s.n) s.werte[k] = nan;
    }
    const System vorher = s;
    Gausalgorithmus g;
    ASSERT_FALSE(g.Loesen(s.koeffizienten, s.werte, s.n));
    EXPECT_EQ(g.Ergebnis(1), 3.0L);
    EXPECT_EQ(g.Ergebnis(2), 2.0L);
    // The arrays are compared byte by byte, because NaN never equals itself under ==.
    EXPECT_EQ(std::memcmp(&vorher.koeffizienten, &s.koeffizienten, sizeof s.koeffizienten), 0);
    EXPECT_EQ(std::memcmp(&vorher.werte, &s.werte, sizeof s.werte), 0);
}

// This well-conditioned system keeps the loaded order 1, 2, 3 in the copies, and one rotation
// turns it into 2, 3, 1.
TEST(Gausalgorithmus, RotierenMovesTheFirstEquationToTheEnd) {
    const System s = Aufstellen({{2, 1, 1, 4}, {1, 3, 1, 5}, {1, 1, 4, 6}});
    Gausalgorithmus g;
    ASSERT_FALSE(g.Loesen(s.koeffizienten, s.werte, s.n));
    ASSERT_EQ(Reihenfolge_Der_Kopie(g, s), (std::vector<int>{1, 2, 3}));
    g.Rotieren();
    EXPECT_EQ(Reihenfolge_Der_Kopie(g, s), (std::vector<int>{2, 3, 1}));
}

TEST(Gausalgorithmus, OverflowReachesTheCallerAsGleitkommaFehler) {
    // Subtracting the first equation from the second gives -2E4932, beyond the extended range.
    const System s = Aufstellen({{1, 1, 1E4932L}, {1, -1, -1E4932L}});
    Gausalgorithmus gleichungssystem;
    try {
        gleichungssystem.Loesen(s.koeffizienten, s.werte, s.n);
        FAIL() << "no fault";
    } catch (const Gleitkomma_Fehler& fehler) {
        EXPECT_EQ(fehler.art(), Gleitkomma_Fehler::Art::Ueberlauf);
        EXPECT_STREQ(fehler.what(), "Gleitkommaüberlauf");
    }
}

TEST(Gausalgorithmus, SizeOutsideTwoToNineteenIsRejected) {
    const System s = Aufstellen({{2, 1, 3}, {1, 3, 5}});
    Gausalgorithmus g;
    EXPECT_THROW(g.Loesen(s.koeffizienten, s.werte, 1), std::invalid_argument);
    EXPECT_THROW(g.Loesen(s.koeffizienten, s.werte, 20), std::invalid_argument);
    EXPECT_THROW(g.Loesen(s.koeffizienten, s.werte, 0), std::invalid_argument);
}

// Random regular systems with a known solution, compared within a tolerance that grows
// with the condition number.

// Infinity norm of the inverse, by Gauss-Jordan with partial pivoting on the rows of a.
long double Inverse_Norm(std::vector<std::vector<long double>> a) {
    const std::size_t n = a.size();
    std::vector<std::vector<long double>> inv(n, std::vector<long double>(n, 0.0L));
    for (std::size_t i = 0; i < n; ++i)
        inv[i][i] = 1;
    for (std::size_t p = 0; p < n; ++p) {
        std::size_t zeile = p;
        for (std::size_t r = p + 1; r < n; ++r)
            if (std::fabs(a[r][p]) > std::fabs(a[zeile][p])) zeile = r;
        std::swap(a[p], a[zeile]);
        std::swap(inv[p], inv[zeile]);
        const long double d = a[p][p];
        for (std::size_t k = 0; k < n; ++k) {
            a[p][k] /= d;
            inv[p][k] /= d;
        }
        for (std::size_t r = 0; r < n; ++r) {
            if (r == p) continue;
            const long double m = a[r][p];
            for (std::size_t k = 0; k < n; ++k) {
                a[r][k] -= m * a[p][k];
                inv[r][k] -= m * inv[p][k];
            }
        }
    }
    long double norm = 0;
    for (const auto& zeile : inv) {
        long double summe = 0;
        for (const long double v : zeile)
            summe += std::fabs(v);
        norm = std::max(norm, summe);
    }
    return norm;
}

// x is the known solution; the right sides are computed from it.
struct Zufallssystem {
    std::vector<std::vector<long double>> a; // a[equation][unknown], 0-based
    std::vector<long double> x;
};

// Solutions 1.00..9.99 and coefficients 1.00..99.99 like the table's examples; with
// duenn, each equation keeps only a random share of its coefficients and the equations are
// shuffled, so that many cyclic orders meet a zero pivot.
Zufallssystem Ziehen(std::mt19937& zufall, int n, bool duenn) {
    Zufallssystem z;
    for (int i = 0; i < n; ++i)
        z.x.push_back(static_cast<long double>(100 + zufall() % 900) / 100.0L);
    z.a.assign(n, std::vector<long double>(n, 0.0L));
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k)
            z.a[j][k] = static_cast<long double>(100 + zufall() % 9900) / 100.0L;
    if (duenn) {
        // Upper triangular with a strong diagonal, then its rows shuffled: regular and well
        // conditioned, but full of zeros in the wrong places.
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k)
                if (k < j || (k > j && zufall() % 2 == 0))
                    z.a[j][k] = 0;
                else if (k > j)
                    z.a[j][k] /= 100;
        // Shuffling the rows keeps the system regular but can move the zeros onto the diagonal of
        // the loaded order.
        std::shuffle(z.a.begin(), z.a.end(), zufall);
    }
    return z;
}

struct Zufallsfall {
    int n;
    bool duenn;
};

void PrintTo(const Zufallsfall& fall, std::ostream* aus) {
    *aus << "n = " << fall.n << (fall.duenn ? ", sparse" : ", dense");
}

class Gauss_Zufall : public testing::TestWithParam<Zufallsfall> {};

TEST_P(Gauss_Zufall, FindsTheKnownSolution) {
    const auto [n, duenn] = GetParam();
    // The seed depends on n and on duenn, so each case draws its own systems and a failure repeats
    // on the next run.
    std::mt19937 zufall(20240 + static_cast<unsigned>(n) * 2 + (duenn ? 1 : 0));
    for (int versuch = 0; versuch < 20; ++versuch) {
        const Zufallssystem z = Ziehen(zufall, n, duenn);
        System s;
        s.n = n;
        long double norm_a = 0;
        // The right sides are computed from the known x, so x is the exact solution. The largest
        // row sum gives the infinity norm of a.
        for (int j = 1; j <= n; ++j) {
            long double wert = 0;
            long double zeilensumme = 0;
            for (int k = 1; k <= n; ++k) {
                // The system stores koeffizienten[unknown][equation], both 1-based, while z.a is
                // [equation][unknown] and 0-based.
                s.koeffizienten[k][j] = z.a[j - 1][k - 1];
                wert += z.a[j - 1][k - 1] * z.x[k - 1];
                zeilensumme += std::fabs(z.a[j - 1][k - 1]);
            }
            s.werte[j] = wert;
            norm_a = std::max(norm_a, zeilensumme);
        }
        // This is the condition number in the infinity norm: the norm of a times the norm of its
        // inverse.
        const long double kondition = norm_a * Inverse_Norm(z.a);
        // |x| < 10; the factor 1000 leaves room for the growth of elimination without pivots.
        const long double toleranz = 1000 * n * LDBL_EPSILON * kondition * 10;

        Gausalgorithmus g;
        ASSERT_FALSE(g.Loesen(s.koeffizienten, s.werte, n)) << "attempt " << versuch;
        for (int i = 1; i <= n; ++i)
            EXPECT_NEAR(g.Ergebnis(i), z.x[i - 1], toleranz)
                << "attempt " << versuch << ", x" << i << ", condition " << kondition;
        // Sorted, the order must be 1..n, so each loaded equation appears exactly once in the
        // copies, whatever order was solved.
        std::vector<int> reihenfolge = Reihenfolge_Der_Kopie(g, s);
        std::sort(reihenfolge.begin(), reihenfolge.end());
        std::vector<int> alle(n);
        std::iota(alle.begin(), alle.end(), 1);
        EXPECT_EQ(reihenfolge, alle) << "the copies hold a reordering of the loaded equations";
    }
}

// Covers each size from Gauss_Min_Anzahl to Gauss_Max_Anzahl, once dense and once sparse.
std::vector<Zufallsfall> Alle_Groessen() {
    std::vector<Zufallsfall> faelle;
    for (int n = Gauss_Min_Anzahl; n <= Gauss_Max_Anzahl; ++n) {
        faelle.push_back({n, false});
        faelle.push_back({n, true});
    }
    return faelle;
}

// The generated names read like dense_n5 or sparse_n5.
INSTANTIATE_TEST_SUITE_P(Groessen, Gauss_Zufall, testing::ValuesIn(Alle_Groessen()),
                         [](const auto& zeile) {
                             return (zeile.param.duenn ? "sparse_n" : "dense_n") +
                                    std::to_string(zeile.param.n);
                         });

} // namespace
