/*
 * Tests Integral_f and Integral_g, which integrate the global formulas G1_Formel and G2_Formel,
 * and Steigung_f, a forward difference quotient on G1_Formel. The globals keep their state between
 * tests, so each test first loads the formulas it needs through Laden. Beyond the values
 * themselves, the tests check which point is evaluated last, how errno is handled, and that
 * overflows reach the caller as Gleitkomma_Fehler.
 */
#include "engine/gleitkomma_fehler.h"
#include "solve/integral.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

// The text must be set before Uebersetzen translates it.
void Laden(Formel& formel, const char* text) {
    formel.Text_Setzen(text);
    formel.Uebersetzen();
}

struct Fall {
    const char* name;
    const char* formel;
    long double a;
    long double b;
    long double wert;
    long double toleranz;
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class Integral_Tabelle : public testing::TestWithParam<Fall> {};

// Both globals get the same formula, so f and g must give the same value. Afterwards each
// formula's X holds b, the last point evaluated.
TEST_P(Integral_Tabelle, IntegratesFAndG) {
    const Fall& fall = GetParam();
    Laden(G1_Formel, fall.formel);
    Laden(G2_Formel, fall.formel);
    EXPECT_NEAR(Integral_f(fall.a, fall.b), fall.wert, fall.toleranz);
    EXPECT_EQ(G1_Formel.X, fall.b) << "the last point written is b";
    EXPECT_NEAR(Integral_g(fall.a, fall.b), fall.wert, fall.toleranz);
    EXPECT_EQ(G2_Formel.X, fall.b);
}

// Simpson's rule is exact for cubics, so only rounding separates these from the true values.
constexpr long double Rundung = 1e-15L;

// Example: the antiderivative of x^3-x^2-6x is x^4/4-x^3/3-3x^2, giving 16/3 on [-2,0] and
// 20.25-36 = -15.75 on [0,3]. Rows with tolerance 0 (equal bounds, no value, division by zero)
// must give exactly 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Integral_Tabelle,
    testing::Values(Fall{"cubic_left_of_zero", "x^3-x^2-6x", -2, 0, 16.0L / 3, Rundung},
                    Fall{"cubic_right_of_zero", "x^3-x^2-6x", 0, 3, -15.75L, Rundung},
                    Fall{"cubic_downwards", "x^3-x^2-6x", 0, -2, -16.0L / 3, Rundung},
                    Fall{"square", "x^2", 0, 3, 9, Rundung},
                    Fall{"equal_bounds", "x^3-x^2-6x", 1.5L, 1.5L, 0, 0},
                    Fall{"empty_formula", "", -2, 3, 0, 0},
                    Fall{"unknown_word", "x^2+hallo", -2, 3, 0, 0},
                    Fall{"division_by_zero_counts_as_zero", "1/(x-x)", 0, 3, 0, 0}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

TEST(Integral, SwappedBoundsGiveTheNegative) {
    Laden(G1_Formel, "sin(x)+x^4");
    const long double hin = Integral_f(-0.5L, 2.25L);
    const long double zurueck = Integral_f(2.25L, -0.5L);
    EXPECT_NEAR(zurueck, -hin, 1e-15L);
    // A positive hin ensures the swapped result really has its sign reversed rather than both
    // being near zero.
    EXPECT_GT(hin, 0.0L);
}

TEST(Integral, FUsesG1FormelAndGUsesG2Formel) {
    Laden(G1_Formel, "x^2");
    Laden(G2_Formel, "x");
    EXPECT_NEAR(Integral_f(0, 3), 9.0L, Rundung);
    // The integral of x over [0,3] is 4.5, not 9, so g must read G2_Formel.
    EXPECT_NEAR(Integral_g(0, 3), 4.5L, Rundung);
}

// The weight one third is the double value widened, which is smaller than the true third by
// a relative 2^-54: visible in the integral of 1, whose sums are exact.
TEST(Integral, WeightIsTheDoubleValueOfOneThird) {
    Laden(G1_Formel, "1");
    const long double wert = Integral_f(0, 3);
    // For the constant 1 the weighted sum is 3 times the weight, so the relative gap from 3
    // isolates the weight's 2^-54 shortfall.
    EXPECT_NEAR((3.0L - wert) / 3.0L, std::ldexp(1.0L, -54), 8 * LDBL_EPSILON);
}

TEST(Integral, ClearsErrnoFirst) {
    Laden(G1_Formel, "x^2");
    // errno is preset to EDOM and must read 0 afterwards: the function clears it at the start, and
    // x^2 on [0,1] sets nothing.
    errno = EDOM;
    Integral_f(0, 1);
    EXPECT_EQ(errno, 0);
    errno = EDOM;
    Steigung_f(1);
    EXPECT_EQ(errno, 0);
}

TEST(Integral, LeavesTheDomainMarkOfTheFormulaToTheCaller) {
    Laden(G1_Formel, "sqrt(x)");
    // Only [0,1] contributes the 2/3 here, within the 1e-3 that Simpson's rule reaches for sqrt.
    // The points with negative x add nothing, and their errno mark is left set.
    EXPECT_NEAR(Integral_f(-1, 1), 2.0L / 3, 1e-3L);
    EXPECT_NE(errno, 0);
}

TEST(Integral, OverflowOfTheFormulaPassesThrough) {
    Laden(G1_Formel, "expn(11000)*expn(11000)");
    try {
        Integral_f(0, 1);
        FAIL() << "no fault";
    } catch (const Gleitkomma_Fehler& fehler) {
        EXPECT_EQ(fehler.art(), Gleitkomma_Fehler::Art::Ueberlauf);
    }
}

TEST(Integral, OverflowOfTheStepIsReported) {
    Laden(G1_Formel, "1");
    const long double groesste = std::numeric_limits<long double>::max();
    // The formula is the constant 1, yet the interval from -max to max still throws.
    EXPECT_THROW(Integral_f(-groesste, groesste), Gleitkomma_Fehler);
}

TEST(Steigung, ForwardQuotientOfXSquaredAtThree) {
    Laden(G1_Formel, "x^2");
    Laden(G2_Formel, "5*x");
    // ((3+h)^2 - 9)/h = 6 + h with h near 1e-9, well inside 1e-7. X ends at 3+h, which shows that
    // the last evaluation is at x+h.
    EXPECT_NEAR(Steigung_f(3), 6.0L, 1e-7L);
    EXPECT_EQ(G1_Formel.X, 3.0L + static_cast<long double>(1e-9));
}

TEST(Steigung, StepIsTheDoubleValueOfOneNanoWidened) {
    Laden(G1_Formel, "x");
    Steigung_f(0);
    // The step is the double nearest 1e-9 widened to long double, which differs from the long
    // double literal 1e-9L.
    EXPECT_EQ(G1_Formel.X, static_cast<long double>(1e-9));
    EXPECT_NE(G1_Formel.X, 1e-9L);
}

TEST(Steigung, OfAFormulaWithoutValueIsZero) {
    for (const char* text : {"", "x^2+hallo"}) {
        Laden(G1_Formel, text);
        // A formula without a value, empty or with an unknown word, has slope 0.
        EXPECT_EQ(Steigung_f(3), 0.0L) << text;
    }
}

TEST(Steigung, OverflowOfTheFormulaPassesThrough) {
    Laden(G1_Formel, "expn(11000)*expn(11000)");
    EXPECT_THROW(Steigung_f(1), Gleitkomma_Fehler);
}

} // namespace
