/*
 * Tests Genaue_Summe, which takes products a*b one by one through Addieren and returns their sum
 * through Wert. Each case is built so that plain long double arithmetic loses the answer, and the
 * result must equal the exact value bit for bit.
 */
#include "solve/genaue_summe.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Summenfall {
    const char* name;
    std::vector<std::pair<long double, long double>> produkte;
    long double erwartet;
};

void PrintTo(const Summenfall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class Genaue_Summe_Tabelle : public testing::TestWithParam<Summenfall> {};

TEST_P(Genaue_Summe_Tabelle, IsExactWherePlainArithmeticCancels) {
    Genaue_Summe summe;
    for (const auto& [a, b] : GetParam().produkte)
        summe.Addieren(a, b);
    EXPECT_EQ(summe.Wert(), GetParam().erwartet);
}

// In "small_term_between_large_ones", 1e30 + 1 rounds back to 1e30 in long double, so plain
// summing gives 0 instead of 1. In "empty", Addieren is never called, and Wert must still be 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Genaue_Summe_Tabelle,
    testing::Values(
        // The product is 1 - 2^-80, which extended precision rounds to 1.
        Summenfall{"product_below_the_last_place",
                   {{1.0L + 0x1p-40L, 1.0L - 0x1p-40L}, {1.0L, -1.0L}},
                   -0x1p-80L},
        Summenfall{
            "small_term_between_large_ones", {{1e30L, 1.0L}, {1.0L, 1.0L}, {-1e30L, 1.0L}}, 1.0L},
        // 1/3 rounds up by 2^-65 / 3, so 3 * (1/3) is 1 + 2^-65, which rounds to 1.
        Summenfall{"rounding_of_a_third", {{3.0L, 1.0L / 3.0L}, {-1.0L, 1.0L}}, 0x1p-65L},
        Summenfall{"empty", {}, 0.0L}),
    [](const testing::TestParamInfo<Summenfall>& zeile) { return std::string(zeile.param.name); });

} // namespace
