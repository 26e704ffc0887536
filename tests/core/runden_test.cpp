#include "solve/runden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Rundungsfall {
    const char* name;
    long double wert;
    double stellen;
    long double erwartet;
};

class Runden_Faelle : public testing::TestWithParam<Rundungsfall> {};

TEST_P(Runden_Faelle, GivesTheExpectedValue) {
    const Rundungsfall& fall = GetParam();
    EXPECT_EQ(Runden(fall.wert, fall.stellen), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Runden_Faelle,
    testing::Values(Rundungsfall{"negative_half_goes_up", -2.5L, 0, -2.0L},
                    Rundungsfall{"positive_half_goes_up", 2.5L, 0, 3.0L},
                    Rundungsfall{"tiny_value_to_zero", 0.00000000004L, 10, 0.0L},
                    Rundungsfall{"ten_places", 1.23456789012345L, 10, 1.2345678901L},
                    Rundungsfall{"ten_places_negative", -1.23456789016L, 10, -1.2345678902L},
                    Rundungsfall{"two_places_half", 0.125L, 2, 0.13L},
                    Rundungsfall{"two_places_negative_half", -0.125L, 2, -0.12L},
                    Rundungsfall{"whole_number_stays", 5.0L, 10, 5.0L},
                    // The scaled value passes through a double, whose steps are 2 at 1.2e16:
                    // ...891.5 becomes ...892, so the last decimal goes up.
                    Rundungsfall{"large_value_through_double", 1234567.1234567891L, 10,
                                 12345671234567892.0L / 1e10L},
                    // Beyond the double range the value cannot be scaled and stays as it is.
                    Rundungsfall{"beyond_double_range", 1e300L, 10, 1e300L}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

TEST(Runden, NotANumberStaysNotANumber) {
    EXPECT_TRUE(std::isnan(Runden(std::numeric_limits<long double>::quiet_NaN(), 10)));
}

} // namespace
