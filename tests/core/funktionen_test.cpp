/*
 * Evaluates formulas at a given x through Formel_Auswerten and checks the value, the errno left by
 * the evaluation, and the formula's Fehler mark. The table covers the angle functions in degrees,
 * the guarded roots and logarithms, the powers expz and expn, and arguments written without
 * brackets. The single tests cover cot where the sine is 0, tand(90), and errors raised by the
 * library.
 */
#include "engine/auswertung/formel.h"
#include "engine/funktionen/schnelle_funktionen.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

namespace {

const long double pi = std::acos(-1.0L);

struct Fall {
    const char* name;
    const char* formel;
    long double x;
    long double wert;
    long double toleranz; // 0: exactly
    int fehlernummer;
};

class Funktionen : public testing::TestWithParam<Fall> {};

TEST_P(Funktionen, GiveValueAndErrno) {
    const Fall& fall = GetParam();
    const Messung a = Formel_Auswerten(fall.formel, fall.x);
    // A tolerance of 0 asks for the exact value; otherwise the comparison runs in double, since
    // EXPECT_NEAR takes doubles.
    if (fall.toleranz == 0)
        EXPECT_EQ(a.wert, fall.wert) << fall.formel;
    else
        EXPECT_NEAR(static_cast<double>(a.wert), static_cast<double>(fall.wert),
                    static_cast<double>(fall.toleranz))
            << fall.formel;
    EXPECT_EQ(a.fehlernummer, fall.fehlernummer) << fall.formel;
    // No case of the table may set the Fehler mark, not even the guarded ones.
    EXPECT_EQ(a.fehler, 0);
}

constexpr long double eng = 1e-15L;

// A guarded case counts its term as 0 and leaves errno at 1, so sqrt(-4)+1 gives 1. Without
// brackets the argument depends on where it stands: in sin2*x+1 it runs to the end, giving sin(3)
// at x = 1. In 1+3*sin2+5 it stops at the + that ends the product, giving sin(2). The expected
// sines and cosines come from Schnell_Sinus and Schnell_Kosinus, so those cases compare exactly.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Funktionen,
    testing::Values(
        Fall{"sin_pi_about_zero", "sin(pi)", 0, 0, eng, 0},
        Fall{"sind_30", "sind(30)", 0, 0.5L, eng, 0}, Fall{"cosd_60", "cosd(60)", 0, 0.5L, eng, 0},
        Fall{"tand_45", "tand(45)", 0, 1, eng, 0},
        Fall{"cosd_90_about_zero", "cosd(90)", 0, 0, eng, 0},
        Fall{"asind_1", "asind(1)", 0, 90, 1e-13L, 0},
        Fall{"asind_half", "asind(0.5)", 0, 30, 1e-13L, 0},
        Fall{"acosd_half", "acosd(0.5)", 0, 60, 1e-13L, 0},
        Fall{"atand_1", "atand(1)", 0, 45, 1e-13L, 0}, Fall{"sqrt_16", "sqrt(16)", 0, 4, 0, 0},
        Fall{"sqrt_0", "sqrt(0)", 0, 0, 0, 0},
        Fall{"sqrt_negative_guarded", "sqrt(-4)", 0, 0, 0, 1},
        Fall{"sqrt_negative_then_sum", "sqrt(-4)+1", 0, 1, 0, 1},
        Fall{"sqrt_of_minus_x", "sqrt(-x)", -4, 2, 0, 0}, Fall{"log_100", "log(100)", 0, 2, 0, 0},
        Fall{"ln_1", "ln(1)", 0, 0, 0, 0}, Fall{"ln_0_guarded", "ln(0)", 0, 0, 0, 1},
        Fall{"ln_negative_guarded", "ln(-1)", 0, 0, 0, 1},
        Fall{"log_negative_guarded", "log(-1)", 0, 0, 0, 1},
        Fall{"ln_of_ten_to_15_guarded", "ln(1000000000000000)", 0, 0, 0, 1},
        Fall{"ln_just_below_ten_to_15", "ln(999999999999999)", 0, std::log(999999999999999.0L), 0,
             0},
        Fall{"expz_2", "expz(2)", 0, 100, 0, 0},
        Fall{"expz_minus_1", "expz(-1)", 0, 0.1L, 1e-19L, 0}, Fall{"expn_0", "expn(0)", 0, 1, 0, 0},
        Fall{"expn_1", "expn(1)", 0, std::exp(1.0L), 0, 0},
        Fall{"argument_without_bracket", "sin2*x+1", 1, Schnell_Sinus(3.0L), 0, 0},
        Fall{"argument_to_end_at_top", "3*sin2+5", 0, 3 * Schnell_Sinus(7.0L), 0, 0},
        Fall{"argument_ends_in_product", "1+3*sin2+5", 0, 1 + 3 * Schnell_Sinus(2.0L) + 5, 0, 0},
        Fall{"log10_is_log_of_ten", "log10(x)", 7, 1, 0, 0},
        Fall{"five_sin", "5*sin(x)", 1, 5 * Schnell_Sinus(1.0L), 0, 0},
        Fall{"sin_times_three", "sin(x)*3", 1, Schnell_Sinus(1.0L) * 3, 0, 0},
        Fall{"sinh", "sinh(1)", 0, std::sinh(1.0L), 1e-18L, 0},
        Fall{"cosh", "cosh(1)", 0, std::cosh(1.0L), 1e-18L, 0},
        Fall{"tanh", "tanh(1)", 0, std::tanh(1.0L), 1e-18L, 0},
        Fall{"cot_is_cos_over_sin", "cot(1)", 0, Schnell_Kosinus(1.0L) / Schnell_Sinus(1.0L), 0, 0},
        Fall{"two_cot", "2*cot(x)", 0.5L, 2 * (Schnell_Kosinus(0.5L) / Schnell_Sinus(0.5L)), 0, 0},
        Fall{"acot_1", "acot(1)", 0, pi / 4, eng, 0}, Fall{"acot_0", "acot(0)", 0, pi / 2, 0, 0},
        Fall{"cotd_45", "cotd(45)", 0, 1, eng, 0}, Fall{"acotd_1", "acotd(1)", 0, 45, 1e-13L, 0}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// The cot term counts as 0, so the value is the 1 that follows, and Fehler is set to 255.
TEST(Funktionen, CotWhereSineIsZeroIsMarkedLikeADivisionByZero) {
    const Messung a = Formel_Auswerten("cot(x)+1", 0);
    EXPECT_EQ(a.wert, 1);
    EXPECT_EQ(a.fehler, 255);
}

// The tangent at 90 degrees comes out huge but is not guarded, so errno stays 0.
TEST(Funktionen, TandOf90IsLargeNotAnError) {
    const Messung a = Formel_Auswerten("tand(90)");
    EXPECT_GT(std::fabs(a.wert), 1e15L);
    EXPECT_EQ(a.fehlernummer, 0);
}

// Domain and range errors of the library are not guarded: NaN with EDOM and infinity with ERANGE
// pass through to the result.
TEST(Funktionen, LibraryDomainErrorsSetErrnoAndGoOn) {
    const Messung a = Formel_Auswerten("asin(2)");
    EXPECT_TRUE(std::isnan(a.wert));
    EXPECT_EQ(a.fehlernummer, EDOM);
    const Messung b = Formel_Auswerten("expn(20000)+1");
    EXPECT_TRUE(std::isinf(b.wert));
    EXPECT_EQ(b.fehlernummer, ERANGE);
}

} // namespace
