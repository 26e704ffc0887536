/*
 * Table-driven tests for the formula evaluator: each row gives a formula text and an x, plus the
 * value, error mark and error number expected in the Messung that Formel_Auswerten returns. The
 * Vorrang rows fix precedence and how odd input is tolerated: an unknown word marks fehler 1, and
 * division by zero marks 255 while evaluation goes on. The Potenzen rows fix the power rules,
 * where domain errors set fehlernummer 1. Further tests translate a Formel once, evaluate it
 * through Messen_Bei and check what one evaluation leaves behind for the next, and that errno is
 * left alone. The last test checks Ganzer_Exponent against a plain whole-number-in-range rule.
 */
#include "engine/auswertung/formel.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Computed as acos(-1) in long double so that the late_operand row's expected pi + 2 has the same
// precision the evaluator works in.
const long double pi = std::acos(-1.0L);

// One table row; wert is compared with EXPECT_EQ, so expected values must be the exact long double
// results, which is why rows compute them with std::sin, std::exp or std::ldexp on long double
// arguments.
struct Fall {
    const char* name;
    const char* formel;
    long double x;
    long double wert;
    // Per the rows: 255 after a division by zero, 1 for an unknown word such as "sinx".
    int fehler;
    // Per the rows: 1 for a power domain error such as (-8)^(1/3) or 0^(-1), with wert 0.
    int fehlernummer;
};

class Auswerten_Tabelle : public testing::TestWithParam<Fall> {};

TEST_P(Auswerten_Tabelle, GivesValueAndMarks) {
    const Fall& fall = GetParam();
    const Messung a = Formel_Auswerten(fall.formel, fall.x);
    // The formula is streamed on failure so that a row can be identified by its text as well as by
    // its name.
    EXPECT_EQ(a.wert, fall.wert) << fall.formel;
    EXPECT_EQ(a.fehler, fall.fehler);
    EXPECT_EQ(a.fehlernummer, fall.fehlernummer);
}

// As the rows show, a second operator replaces the first: "2*-3" evaluates as 2-3 = -1, and "2^-1"
// as 2-1 = 1, while "2*(-3)" gives -6. A bracket right after an operand is dropped: "2(x+1)" at x
// = 3 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Vorrang, Auswerten_Tabelle,
    testing::Values(
        Fall{"power_left_to_right", "2^3^2", 0, 64, 0, 0},
        Fall{"leading_minus_binds_loosely", "-2^2", 0, -4, 0, 0},
        Fall{"minus_left_to_right", "3-2-1", 0, 0, 0, 0},
        Fall{"division_left_to_right", "8/4/2", 0, 1, 0, 0},
        Fall{"colon_division", "8:4:2", 0, 1, 0, 0}, Fall{"colon_then_times", "8:4*2", 0, 4, 0, 0},
        Fall{"sum_of_product", "2+3*4+5", 0, 19, 0, 0},
        Fall{"difference_of_product", "2-3*4-5", 0, -15, 0, 0},
        Fall{"power_in_product", "2+3^2*4", 0, 38, 0, 0}, Fall{"minus_x", "-x", 3, -3, 0, 0},
        Fall{"bracketed_minus_x_squared", "(-x)^2", 3, 9, 0, 0},
        Fall{"minus_bracket_squared", "-(x)^2", 3, -9, 0, 0},
        Fall{"minus_two_bracket_squared", "(-2)^2", 0, 4, 0, 0},
        Fall{"bracket_of_minus_square", "(-2^2)", 0, -4, 0, 0},
        Fall{"second_operator_replaces_first", "2*-3", 0, -1, 0, 0},
        Fall{"power_then_minus", "2^-1", 0, 1, 0, 0},
        Fall{"shortcut_negative_factor", "2*(-3)", 0, -6, 0, 0},
        Fall{"shortcut_negative_exponent", "2^(-1)", 0, 0.5L, 0, 0},
        Fall{"bracket_after_number_dropped", "2(x+1)", 3, 2, 0, 0},
        Fall{"bracket_after_x_dropped", "x(x+1)", 3, 3, 0, 0},
        Fall{"late_operand", "pi2+1", 0, pi + 2, 0, 0},
        Fall{"division_by_zero_goes_on", "1/0+5", 0, 5, 255, 0},
        Fall{"quotient_zero_inside_sum", "2+3/0+1", 0, 3, 255, 0},
        Fall{"division_by_negative_zero", "1/(0*(-1))", 0, 0, 255, 0},
        Fall{"empty", "", 0, 0, 0, 0}, Fall{"empty_brackets", "()", 0, 0, 0, 0},
        Fall{"unmatched_close_ends_formula", "x)+1", 4, 4, 0, 0},
        Fall{"missing_close_tolerated", "(x+1", 4, 5, 0, 0},
        Fall{"unknown_word", "sinx", 0, 0, 1, 0},
        Fall{"nested_argument", "sin(2*(x+1))", 1, std::sin(4.0L), 0, 0},
        Fall{"shortcut_argument", "sin(-x)+1", 0.5L, std::sin(-0.5L) + 1, 0, 0},
        Fall{"root_of_power", "sqrt(2^(x+1))", 1, 2, 0, 0},
        Fall{"nested_roots", "sqrt(x+18+sqrt(2*x+10))", 3, 5, 0, 0},
        Fall{"y_has_no_effect", "y", 0, 0, 0, 0}, Fall{"e_constant", "e", 0, std::exp(1.0L), 0, 0}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// Powers: x^0 is 1, domain errors are marked like sqrt of a negative number, and every other
// case is the library's power without a size guard.
INSTANTIATE_TEST_SUITE_P(
    Potenzen, Auswerten_Tabelle,
    testing::Values(Fall{"x_to_zero_is_one", "x^0", 5, 1, 0, 0},
                    Fall{"zero_to_zero_is_one", "0^0", 0, 1, 0, 0},
                    Fall{"odd_root_of_negative_is_domain_error", "(-8)^(1/3)", 0, 0, 0, 1},
                    Fall{"zero_to_negative_is_domain_error", "0^(-1)", 0, 0, 0, 1},
                    Fall{"negative_to_whole_power", "(-2)^3", 0, -8, 0, 0},
                    Fall{"large_base_squared", "100000^2", 0, 1e10L, 0, 0},
                    Fall{"just_below_large_base", "x^2", 99999.5L, 99999.5L * 99999.5L, 0, 0},
                    Fall{"two_to_200", "2^200", 0, std::ldexp(1.0L, 200), 0, 0},
                    Fall{"two_to_199", "2^199", 0, std::ldexp(1.0L, 199), 0, 0},
                    Fall{"negative_non_whole_at_x", "x^x", -1.5L, 0, 0, 1},
                    // ^0.5 is the correctly rounded root, +0 at both zeros
                    Fall{"half_is_the_root", "x^0.5", 2, std::sqrt(2.0L), 0, 0},
                    Fall{"half_of_minus_zero", "(-0*x)^0.5", 1, 0, 0, 0},
                    Fall{"half_of_negative_is_domain_error", "(-x)^0.5", 2, 0, 0, 1}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

TEST(Auswerten, FehlerIsResetByTheNextEvaluation) {
    Formel f{};
    f.Text_Setzen("1/x");
    f.Uebersetzen();
    // At x = 0, 1/x marks fehler 255; the next call at x = 2 must report 0 and 0.5, so the mark is
    // not carried from one evaluation into the next.
    EXPECT_EQ(Messen_Bei(f, 0).fehler, 255);
    const Messung a = Messen_Bei(f, 2);
    EXPECT_EQ(a.fehler, 0);
    EXPECT_EQ(a.wert, 0.5L);
}

TEST(Auswerten, SameXGivesSameResultAndLeavesTextAndCode) {
    Formel f{};
    f.Text_Setzen("x^3-x^2-6x");
    f.Uebersetzen();
    // The whole Formel is copied before evaluating so that Text and the Code bytes can be compared
    // afterwards; only X is expected to change, to the last x used.
    const Formel vorher = f;
    const long double erst = Messen_Bei(f, 1.25L).wert;
    EXPECT_EQ(Messen_Bei(f, 1.25L).wert, erst);
    EXPECT_EQ(std::memcmp(vorher.Code, f.Code, sizeof f.Code), 0);
    EXPECT_STREQ(vorher.Text, f.Text);
    EXPECT_EQ(f.X, 1.25L);
}

TEST(Auswerten, EngineNeverClearsErrno) {
    Formel f{};
    f.Text_Setzen("x+1");
    f.Uebersetzen();
    // errno is set to 7 before evaluating; x+1 at 1 gives 2 and errno must still read 7
    // afterwards.
    errno = 7;
    f.X = 1;
    EXPECT_EQ(f.Auswerten(), 2);
    EXPECT_EQ(errno, 7);
}

} // namespace

// Whole exponents are told from their bits; the rule is the plain one.
TEST(Ganzer_Exponent, IsWholeAndAtMost64InSize) {
    // Values on both sides of the limits: ±64 are inside, while 65, 63.5 and the neighbours of 3
    // and 64 are outside. Tiny, subnormal and huge values, infinity and NaN are included as well.
    const long double faelle[] = {0.0L,
                                  -0.0L,
                                  1.0L,
                                  -1.0L,
                                  2.5L,
                                  0.5L,
                                  64.0L,
                                  -64.0L,
                                  65.0L,
                                  63.5L,
                                  std::nextafter(3.0L, 4.0L),
                                  std::nextafter(64.0L, 0.0L),
                                  std::ldexp(1.0L, -70),
                                  std::numeric_limits<long double>::denorm_min(),
                                  std::numeric_limits<long double>::infinity(),
                                  std::numeric_limits<long double>::quiet_NaN(),
                                  1e30L};
    for (const long double b : faelle) {
        // For NaN every comparison is false, so the expected result is false; infinity passes the
        // trunc test but fails the range test.
        const bool erwartet = b >= -64 && b <= 64 && b == std::trunc(b);
        // Cast to double only for printing the failing case.
        EXPECT_EQ(Ganzer_Exponent(b), erwartet) << static_cast<double>(b);
    }
}
