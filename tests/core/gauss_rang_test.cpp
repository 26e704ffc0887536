/*
 * Tests the rank finding that comes before a solve. Each table row is written as equations, turned
 * into a System by Aufstellen and passed to Rang_Bestimmen. The test checks the rank, the
 * contradiction flag and that the passed arrays are left unchanged. A separate test takes the one
 * system whose elimination overflows: there the rank reports no problem, and the solve raises
 * Gleitkomma_Fehler.
 */
#include "engine/gleitkomma_fehler.h"
#include "solve/gausalgorithmus.h"
#include "solve/gauss_rang.h"
#include "tests/core/gauss_system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One table row: the equations, then the rank and contradiction flag Rang_Bestimmen must report
// for them.
struct Rangfall {
    const char* name;
    std::vector<std::vector<long double>> zeilen; // coefficients, then the right-hand side
    int rang;
    bool widerspruch;
};

void PrintTo(const Rangfall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class Gauss_Rang_Tabelle : public testing::TestWithParam<Rangfall> {};

TEST_P(Gauss_Rang_Tabelle, FindsRankAndContradiction) {
    const Rangfall& fall = GetParam();
    const System s = Aufstellen(fall.zeilen);
    // Snapshot taken before the call; the byte comparison below fails on any write Rang_Bestimmen
    // makes into the arrays it is given.
    const System vorher = s;
    const Gauss_Rang rang = Rang_Bestimmen(s.koeffizienten, s.werte, s.n);
    EXPECT_EQ(rang.Rang, fall.rang);
    EXPECT_EQ(rang.Widerspruch, fall.widerspruch);
    EXPECT_EQ(std::memcmp(&vorher, &s, sizeof s), 0) << "the caller's arrays changed";
}

// The expected rank counts only unknowns with coefficients. In "unknown_without_coefficients", x1
// never appears, and x2 + 2x3 = 3, 2x2 + x3 = 3 give x2 = x3 = 1, which also meets x2 + x3 = 2:
// rank 2, no contradiction.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Gauss_Rang_Tabelle,
    testing::Values(
        Rangfall{"regular", {{2, 1, 3}, {1, 3, 5}}, 2, false},
        Rangfall{"all_zero", {{0, 0, 0}, {0, 0, 0}}, 0, false},
        Rangfall{"all_zero_but_a_value", {{0, 0, 0}, {0, 0, 1}}, 0, true},
        Rangfall{
            "unknown_without_coefficients", {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 1, 1, 2}}, 2, false},
        // A third of 0.3 x1 + 0.6 x2 = 0.9 is 0.1 x1 + 0.2 x2 = 0.3, though not in binary.
        Rangfall{"dependent_in_decimal", {{0.1L, 0.2L, 0.3L}, {0.3L, 0.6L, 0.9L}}, 1, false},
        Rangfall{"contradictory_in_decimal", {{0.1L, 0.2L, 0.3L}, {0.3L, 0.6L, 0.8L}}, 1, true},
        // Neither a large equation nor a small unknown is a zero.
        Rangfall{"equation_times_1e30", {{1E30L, 1E30L, 2E30L}, {1, 2, 3}}, 2, false},
        Rangfall{"unknown_times_1e_minus_30", {{1E-30L, 1, 2}, {2E-30L, 3, 5}}, 2, false},
        Rangfall{"dependent_with_a_small_unknown",
                 {{1E-30L, 1, 1, 2}, {2E-30L, 2, 2, 4}, {0, 1, -1, 0}},
                 2,
                 false},
        Rangfall{"regular_by_a_small_unknown",
                 {{1E-30L, 1, 1, 2}, {3E-30L, 2, 2, 4}, {0, 1, -1, 0}},
                 3,
                 false},
        // The elimination leaves the range; the rank is left to the solve.
        Rangfall{"beyond_the_range", {{1, 1, 1E4932L}, {1, 1, -1E4932L}}, 2, false}),
    [](const testing::TestParamInfo<Rangfall>& zeile) { return std::string(zeile.param.name); });

// Row 2 minus row 1 cancels both coefficients, but leaves -2E4932 on the right, outside the long
// double range.
TEST(Gauss_Rang, BeyondTheRangeTheSolveReportsTheOverflow) {
    const System s = Aufstellen({{1, 1, 1E4932L}, {1, 1, -1E4932L}});
    Gausalgorithmus g;
    EXPECT_THROW(g.Loesen(s.koeffizienten, s.werte, s.n), Gleitkomma_Fehler);
}

} // namespace
