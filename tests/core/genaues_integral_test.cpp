// The integration, the slope and the search for problems, each on its own, against exact
// values: every error bound must hold, and be small enough for ten digits where the issue is
// a well-behaved formula.
#include "solve/genaue_steigung.h"
#include "solve/genaues_integral.h"
#include "solve/problemstellen.h"
#include "solve/teilflaeche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

// Sets the text, then translates it; every formula in these tests is loaded this way.
Formel Laden(const char* text) {
    Formel f{};
    f.Text_Setzen(text);
    f.Uebersetzen();
    return f;
}

// One definite integral with its exact value.
struct Integralfall {
    const char* text;
    long double a;
    long double b;
    long double genau;
};

void PrintTo(const Integralfall& fall, std::ostream* aus) {
    *aus << fall.text << " from " << static_cast<double>(fall.a) << " to "
         << static_cast<double>(fall.b);
}

class Genau_Integral_Tabelle : public testing::TestWithParam<Integralfall> {};

TEST_P(Genau_Integral_Tabelle, HoldsItsErrorBoundAtTenDigits) {
    const Integralfall& fall = GetParam();
    Formel f = Laden(fall.text);
    const Integralwert i = Integral_Genau(f, fall.a, fall.b);
    ASSERT_EQ(i.Ergebnis, Integralwert::Art::Wert);
    // The bound must cover the distance to the reference, with an absolute slack of 1e-18 for
    // references that are themselves rounded, such as 16.0L/3.
    EXPECT_LE(std::fabs(i.Wert - fall.genau), i.Fehler + 1e-18L) << "bound broken";
    // The bound itself must be tight enough for ten digits of the exact value.
    EXPECT_LE(i.Fehler, Zehn_Stellen_Fehler(fall.genau) + 1e-15L) << "fewer than ten digits";
}

constexpr long double Pi = std::numbers::pi_v<long double>;

// Bounds may be given in either order: from 0 to 3, x^3-x^2-6x integrates to 20.25 - 9 - 27 =
// -15.75, so from 3 to 0 it gives 15.75. Several cases have integrable singularities at a bound,
// such as ln(x) and 1/sqrt(x) at 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Genau_Integral_Tabelle,
    testing::Values(Integralfall{"x^3-x^2-6x", -2, 0, 16.0L / 3},
                    Integralfall{"x^3-x^2-6x", 3, 0, 15.75L}, Integralfall{"sin(x)", 0, Pi, 2},
                    Integralfall{"sin(x)", -10000, 9999, std::cos(-10000.0L) - std::cos(9999.0L)},
                    Integralfall{"sqrt(4-x^2)", -2, 2, 2 * Pi},
                    Integralfall{"sqrt(x)", 0, 4, 16.0L / 3},
                    Integralfall{"ln(x)", 0, 2, 2 * std::log(2.0L) - 2},
                    Integralfall{"1/sqrt(x)", 0, 4, 4},
                    Integralfall{"expn(-x^2)", -10, 10, std::sqrt(Pi)},
                    Integralfall{"1/(1+x^2)", -1000, 1000, 2 * std::atan(1000.0L)},
                    // Undefined at a bound far from 0, where nodes round onto the bound.
                    Integralfall{"ln(x-1000)", 1000, 1001, -1},
                    Integralfall{"sqrt(x+10000)", -10000, -9996, 16.0L / 3}));

// Near 10000 the numbers are 2^-50 apart: the strip nearer to the bound is out of the rules'
// sight, and its share must be in the bound, though it costs digits.
TEST(Integral_Genau, CountsTheStripNoNumberResolvesAtABoundFarFrom0) {
    // The exact value is 2*sqrt(4) = 4.
    Formel f = Laden("1/sqrt(10000-x)");
    const Integralwert i = Integral_Genau(f, 9996, 10000);
    ASSERT_EQ(i.Ergebnis, Integralwert::Art::Wert);
    EXPECT_LE(std::fabs(i.Wert - 4), i.Fehler);
    // The error must exceed the ten-digit error; otherwise the missing strip would not show, and
    // the case would test nothing.
    EXPECT_GT(std::fabs(i.Wert - 4), Zehn_Stellen_Fehler(4)) << "the case shows nothing";

    // h^-0.9 falls too slowly to tell from the numbers near 1000 whether and where it ends.
    Formel g = Laden("(x-1000)^(-0,9)");
    // The integral of h^-0.9 from 0 to 1 is h^0.1 / 0.1 = 10, with the decimal comma in the
    // formula text.
    const Integralwert j = Integral_Genau(g, 1000, 1001);
    ASSERT_EQ(j.Ergebnis, Integralwert::Art::Wert);
    EXPECT_LE(std::fabs(j.Wert - 10), j.Fehler);
}

// Non-integrable poles, like 1/h and 1/h^2, at a lower or an upper bound far from 0. Stelle must
// equal that bound exactly.
TEST(Integral_Genau, DivergesAtABoundFarFrom0) {
    for (const auto& [text, a, b, stelle] :
         {std::tuple{"1/(x-10000)", 10000.0L, 10004.0L, 10000.0L},
          std::tuple{"1/(x-1000)^2", 1000.0L, 1001.0L, 1000.0L},
          std::tuple{"1/(10000-x)", 9999.0L, 10000.0L, 10000.0L}}) {
        Formel f = Laden(text);
        const Integralwert i = Integral_Genau(f, a, b);
        EXPECT_EQ(i.Ergebnis, Integralwert::Art::Divergent) << text;
        EXPECT_EQ(i.Stelle, stelle) << text;
    }
}

// The same divergence where numbers are dense, at 0.
TEST(Integral_Genau, DivergesAtABoundLike1OverX) {
    Formel f = Laden("1/x");
    const Integralwert i = Integral_Genau(f, 0, 1);
    EXPECT_EQ(i.Ergebnis, Integralwert::Art::Divergent);
    EXPECT_EQ(i.Stelle, 0);
}

// The result is exactly 0 with no error, although 1/x is undefined at that single point.
TEST(Integral_Genau, OfEqualBoundsIsExactly0) {
    Formel f = Laden("1/x");
    const Integralwert i = Integral_Genau(f, 0, 0);
    EXPECT_EQ(i.Ergebnis, Integralwert::Art::Wert);
    EXPECT_EQ(i.Wert, 0);
    EXPECT_EQ(i.Fehler, 0);
}

// Expected outcome of Problem_Suchen: no art means no problem is expected inside, and p is then
// unused.
struct Problemfall {
    const char* name;
    const char* text;
    long double a;
    long double b;
    std::optional<Problem_Art> art;
    long double p;
};

void PrintTo(const Problemfall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class Problemstellen_Tabelle : public testing::TestWithParam<Problemfall> {};

TEST_P(Problemstellen_Tabelle, FindsTheFirstProblemInside) {
    const Problemfall& fall = GetParam();
    Formel f = Laden(fall.text);
    const std::optional<Problemstelle> p = Problem_Suchen(f, fall.a, fall.b);
    // Presence must match before the contents are compared.
    ASSERT_EQ(p.has_value(), fall.art.has_value());
    if (!p) return;
    EXPECT_EQ(p->Art, *fall.art);
    EXPECT_NEAR(p->P, fall.p, 1e-9L);
}

// "First" counts from the lower end: sqrt(x^2-1) on -2..2 is undefined on (-1, 1), and the report
// is at -1. Reversed bounds give the same report as the ordered ones.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Problemstellen_Tabelle,
    testing::Values(
        Problemfall{"smooth", "x^3-x^2-6x", -2, 3, std::nullopt, 0},
        // Only a bound is undefined: the area may still exist.
        Problemfall{"undefined_at_a_bound_only", "ln(x)", 0, 2, std::nullopt, 0},
        Problemfall{"pole_on_a_sample", "1/x", -1, 1, Problem_Art::Polstelle, 0},
        Problemfall{"pole_between_samples", "tan(x)", 0, 3, Problem_Art::Polstelle, Pi / 2},
        Problemfall{"even_pole_between_samples", "1/(x-0,005)^2", -1, 1, Problem_Art::Polstelle,
                    0.005L},
        Problemfall{"removable_point", "sin(x)/x", -1, 1, Problem_Art::Undefiniert_Bei, 0},
        Problemfall{"undefined_below", "sqrt(x)", -1, 4, Problem_Art::Undefiniert_Unter, 0},
        Problemfall{"undefined_above", "sqrt(1-x)", -1, 4, Problem_Art::Undefiniert_Ueber, 1},
        Problemfall{"undefined_between", "sqrt(x^2-1)", -2, 2, Problem_Art::Undefiniert_Zwischen,
                    -1},
        Problemfall{"bounds_in_either_order", "sqrt(x)", 4, -1, Problem_Art::Undefiniert_Unter, 0}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// One slope at point xp with its exact value.
struct Steigungsfall {
    const char* text;
    long double xp;
    long double genau;
};

class Steigung_Genau_Tabelle : public testing::TestWithParam<Steigungsfall> {};

// The same two checks as for integrals: the bound holds, and it is tight enough for ten digits.
TEST_P(Steigung_Genau_Tabelle, HoldsItsErrorBoundAtTenDigits) {
    const Steigungsfall& fall = GetParam();
    Formel f = Laden(fall.text);
    const Steigungswert s = Steigung_Genau(f, fall.xp);
    ASSERT_TRUE(s.Definiert);
    EXPECT_LE(std::fabs(s.Wert - fall.genau), s.Fehler + 1e-18L);
    EXPECT_LE(s.Fehler, Zehn_Stellen_Fehler(fall.genau) + 1e-15L);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Steigung_Genau_Tabelle,
                         testing::Values(Steigungsfall{"x^2", 1, 2},
                                         Steigungsfall{"x^3-x^2-6x", 1, -5},
                                         Steigungsfall{"sqrt(x)", 1, 0.5L},
                                         Steigungsfall{"sin(x)", 1000, std::cos(1000.0L)},
                                         Steigungsfall{"expn(x)", 10, std::exp(10.0L)},
                                         Steigungsfall{"1/x", 0.001L, -1e6L}));

// At 0 there is a pole (1/x), the edge of the domain (sqrt(x), ln(x)) and a kink (sqrt(x^2), which
// is |x|). None may give a slope.
TEST(Steigung_Genau, IsUndefinedAtAPoleAtTheEdgeOfTheDomainAndAtAKink) {
    for (const char* text : {"1/x", "sqrt(x)", "sqrt(x^2)", "ln(x)"}) {
        Formel f = Laden(text);
        EXPECT_FALSE(Steigung_Genau(f, 0).Definiert) << text;
    }
}

// One value with its error, and the text Sichere_Zahl must produce, with the decimal comma.
struct Zahlfall {
    long double wert;
    long double fehler;
    const char* text;
};

class Sichere_Zahl_Tabelle : public testing::TestWithParam<Zahlfall> {};

TEST_P(Sichere_Zahl_Tabelle, ShowsOnlyCertainDigits) {
    // Scale 12732: the integral of |sin| from -10000 to 10000.
    EXPECT_EQ(Sichere_Zahl(GetParam().wert, GetParam().fehler, 12732), GetParam().text);
}

// 16/3 ± 0.1 spans 5.23..5.43, and both ends round to 5, so "5" is shown. An infinite error leaves
// no digit certain.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Sichere_Zahl_Tabelle,
    testing::Values(Zahlfall{16.0L / 3, 1e-16L, "5,333333333"},
                    Zahlfall{16.0L / 3, 1e-5L, "5,3333"}, Zahlfall{16.0L / 3, 0.1L, "5"},
                    // 4,93..5,73: the true value may round to 5 or to 6.
                    Zahlfall{16.0L / 3, 0.4L, "nicht bestimmt"},
                    Zahlfall{16.0L / 3, 3, "nicht bestimmt"}, Zahlfall{-6.9e-14L, 6.9e-14L, "0"},
                    Zahlfall{-6.9e-5L, 6.9e-5L, "nicht bestimmt"}, Zahlfall{0, 0, "0"},
                    Zahlfall{1, INFINITY, "nicht bestimmt"}));

} // namespace
