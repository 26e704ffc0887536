/*
 * Two parameterized suites check the enclosures that the interval evaluator gives. The first takes
 * a table of formulas on wide intervals, each with ranges of f, f' and f'' worked out in long
 * double. It evaluates each with Auf_Intervall_Auswerten and has Pruefen check that each ball is
 * bounded just when its expected range is finite, covers that range, and lies within a small
 * allowance of it. The second evaluates formulas at single points beside a domain edge or a root
 * with Auswerten_Bei. It then checks that the ball for the degenerate interval [x, x] holds that
 * value, has its sign, and stays within a relative allowance. Faelle and Punkt_Faelle build the
 * tables, and each case's name field becomes its test name.
 */
#include "engine/intervall/ball_auswertung.h"

#include "engine/auswertung/fehlschlag.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// An infinite end in an expected range tells Pruefen only to require an unbounded ball.
constexpr long double Unendlich = std::numeric_limits<long double>::infinity();
const long double Pi = std::acos(-1.0L);
// Degrees to radians; the degree functions' expected derivatives carry one factor of Grad per
// derivative.
const long double Grad = Pi / 180;

// A range [u, o]; an infinite end means the enclosure must be unbounded.
struct Bereich {
    long double u;
    long double o;
};

// One wide-interval case. definiert defaults to everywhere defined, and only the cube case
// overrides it.
struct Eng_Fall {
    std::string name;
    const char* text;
    long double von;
    long double bis;
    Bereich wert;
    Bereich ableitung;
    Bereich ableitung2;
    Definiertheit definiert = Definiertheit::Ueberall_Definiert;
};

// f, f' and f'' of one function of x on [a, b], each monotone there.
Eng_Fall Monoton(std::string name, const char* text, long double a, long double b,
                 long double (*f)(long double), long double (*f1)(long double),
                 long double (*f2)(long double)) {
    // A monotone g takes its extremes at the ends, and fmin/fmax order them whether g rises or
    // falls. For example, 4/(x-5) on [0, 4.999999999] gives g(0) = -0.8 and g(b) = -4e9, so the
    // range is [-4e9, -0.8].
    const auto bereich = [&](long double (*g)(long double)) {
        return Bereich{std::fmin(g(a), g(b)), std::fmax(g(a), g(b))};
    };
    return {std::move(name), text, a, b, bereich(f), bereich(f1), bereich(f2)};
}

long double Tan(long double x) {
    return std::tan(x);
}
// tan' = 1 + tan^2.
long double Tan1(long double x) {
    return 1 + std::tan(x) * std::tan(x);
}
// tan'' = 2 tan (1 + tan^2), built on Tan1.
long double Tan2(long double x) {
    return 2 * std::tan(x) * Tan1(x);
}

std::vector<Eng_Fall> Faelle() {
    const long double atan_wende = 3 * std::sqrt(3.0L) / 8;   // |atan''| at 1/sqrt(3)
    const long double tanh_wende = 4 / (3 * std::sqrt(3.0L)); // |tanh''| at tanh = 1/sqrt(3)
    const long double ln10 = std::log(10.0L);
    // The largest long double below 5. The spacing there is 2^-61, so 4/(x-5) reaches -2^63 at it.
    const long double vor_fuenf = std::nextafter(5.0L, 0.0L);
    const auto kot = [](long double x) { return 1 / std::tan(x); };
    // cot'' written in t = cot x: the derivative of -(1 + t^2) times t' = -(1 + t^2) gives 2t(1 +
    // t^2).
    const auto pol = [](long double t) { return 2 * t * (1 + t * t); };
    // asin'' = v / (1 - v^2)^(3/2), which is odd and increasing on (-1, 1).
    const auto asin2 = [](long double v) { return v / std::pow(1 - v * v, 1.5L); };
    std::vector<Eng_Fall> f;
    // The upper end lies just below pi/2, so tan and both derivatives grow large but stay finite.
    f.push_back(Monoton("tan_bis_kurz_vor_den_Pol", "tan(x)", 1, 1.5707963267L, Tan, Tan1, Tan2));
    f.push_back(Monoton(
        "Kehrwert_kurz_vor_dem_Pol", "4/(x-5)", 0, 4.999999999L,
        [](long double x) { return 4 / (x - 5); },
        [](long double x) { return -4 / ((x - 5) * (x - 5)); },
        [](long double x) { return 8 / ((x - 5) * (x - 5) * (x - 5)); }));
    f.push_back(Monoton(
        "Kehrwert_eine_Einheit_vor_dem_Pol", "4/(x-5)", 0, vor_fuenf,
        [](long double x) { return 4 / (x - 5); },
        [](long double x) { return -4 / ((x - 5) * (x - 5)); },
        [](long double x) { return 8 / ((x - 5) * (x - 5) * (x - 5)); }));
    f.push_back(Monoton(
        "Kehrwert_ab_1e_300", "1/x", 1e-300L, 1, [](long double x) { return 1 / x; },
        [](long double x) { return -1 / (x * x); }, [](long double x) { return 2 / (x * x * x); }));
    // Not the range of the difference but the hull of its two terms' ranges: what interval
    // steps can give, and no more.
    {
        const long double a = 1e-6L, b = 1e-3L;
        // Each end pairs one term's extreme with the other term's opposite extreme. For example,
        // the value's lower end is sqrt(a) - 3 sin(b).
        f.push_back(
            {"Wurzel_minus_Sinus_nahe_0",
             "sqrt(x)-3*sin(x)",
             a,
             b,
             {std::sqrt(a) - 3 * std::sin(b), std::sqrt(b) - 3 * std::sin(a)},
             {1 / (2 * std::sqrt(b)) - 3 * std::cos(a), 1 / (2 * std::sqrt(a)) - 3 * std::cos(b)},
             {-1 / (4 * std::pow(a, 1.5L)) + 3 * std::sin(a),
              -1 / (4 * std::pow(b, 1.5L)) + 3 * std::sin(b)}});
    }
    f.push_back(Monoton(
        "ln_nahe_0", "ln(x)", 1e-10L, 1, [](long double x) { return std::log(x); },
        [](long double x) { return 1 / x; }, [](long double x) { return -1 / (x * x); }));
    // log is checked against base-10 logarithms, so each derivative carries a factor 1/ln 10.
    f.push_back(Monoton(
        "log_ueber_zehn_Dekaden", "log(x)", 1e-5L, 1e5L,
        [](long double x) { return std::log10(x); },
        [](long double x) { return 1 / (x * std::log(10.0L)); },
        [](long double x) { return -1 / (x * x * std::log(10.0L)); }));
    {
        const long double a = 1e-12L, b = 3;
        // The interval starts 1e-12 after the pole at 0 and ends before pi. cot' = -(1 + cot^2)
        // reaches its maximum -1 at pi/2, inside the interval, and its minimum at a.
        f.push_back({"cot_von_kurz_nach_dem_Pol",
                     "cot(x)",
                     a,
                     b,
                     {kot(b), kot(a)},
                     {-(1 + kot(a) * kot(a)), -1},
                     {pol(kot(b)), pol(kot(a))}});
    }
    // atan' peaks at 1 at x = 0 and is smallest at 1e6, the end farther from 0. Both extremes of
    // atan'' lie inside at ±1/sqrt(3).
    f.push_back({"atan_weit",
                 "atan(x)",
                 -100,
                 1e6L,
                 {std::atan(-100.0L), std::atan(1e6L)},
                 {1 / (1 + 1e12L), 1},
                 {-atan_wende, atan_wende}});
    // acot is expected as pi/2 - atan, so the value range is [pi/2 - atan(1e6), pi/2 + atan(100)]
    // and the derivatives mirror atan's.
    f.push_back({"acot_weit",
                 "acot(x)",
                 -100,
                 1e6L,
                 {Pi / 2 - std::atan(1e6L), Pi / 2 + std::atan(100.0L)},
                 {-1, -1 / (1 + 1e12L)},
                 {-atan_wende, atan_wende}});
    f.push_back({"atand_weit",
                 "atand(x)",
                 -100,
                 1e6L,
                 {std::atan(-100.0L) / Grad, std::atan(1e6L) / Grad},
                 {1 / (1 + 1e12L) / Grad, 1 / Grad},
                 {-atan_wende / Grad, atan_wende / Grad}});
    // tanh' is smallest at -10, the end farther from 0. The points where tanh'' peaks, tanh =
    // ±1/sqrt(3), lie inside [-10, 1].
    f.push_back({"tanh_weit",
                 "tanh(x)",
                 -10,
                 1,
                 {std::tanh(-10.0L), std::tanh(1.0L)},
                 {1 - std::tanh(10.0L) * std::tanh(10.0L), 1},
                 {-tanh_wende, tanh_wende}});
    // pi/2 lies inside [1, 2], so the value's upper end is the maximum 1 rather than an end value.
    f.push_back({"sin_ueber_das_Maximum",
                 "sin(x)",
                 1,
                 2,
                 {std::sin(1.0L), 1},
                 {std::cos(2.0L), std::cos(1.0L)},
                 {-1, -std::sin(1.0L)}});
    f.push_back({"cos_ueber_das_Maximum",
                 "cos(x)",
                 -1,
                 1,
                 {std::cos(1.0L), 1},
                 {-std::sin(1.0L), std::sin(1.0L)},
                 {-1, -std::cos(1.0L)}});
    // sinh' = cosh has its minimum 1 at 0, which is inside the interval.
    f.push_back({"sinh_weit",
                 "sinh(x)",
                 -3,
                 5,
                 {std::sinh(-3.0L), std::sinh(5.0L)},
                 {1, std::cosh(5.0L)},
                 {std::sinh(-3.0L), std::sinh(5.0L)}});
    f.push_back({"cosh_ueber_0",
                 "cosh(x)",
                 -3,
                 5,
                 {1, std::cosh(5.0L)},
                 {std::sinh(-3.0L), std::sinh(5.0L)},
                 {1, std::cosh(5.0L)}});
    {
        // Value and both derivatives are expected on the one range [e^-20, e^30].
        const Bereich e{std::exp(-20.0L), std::exp(30.0L)};
        f.push_back({"expn_weit", "expn(x)", -20, 30, e, e, e});
    }
    // Expected as 10^x: the range is [1e-5, 1e5], and each derivative adds a factor ln 10.
    f.push_back({"expz_weit",
                 "expz(x)",
                 -5,
                 5,
                 {1e-5L, 1e5L},
                 {1e-5L * ln10, 1e5L * ln10},
                 {1e-5L * ln10 * ln10, 1e5L * ln10 * ln10}});
    // asin' has its minimum 1 at 0 and grows to 1/sqrt(1 - 0.999^2) at both ends.
    f.push_back({"asin_fast_ganz",
                 "asin(x)",
                 -0.999L,
                 0.999L,
                 {std::asin(-0.999L), std::asin(0.999L)},
                 {1, 1 / std::sqrt(1 - 0.999L * 0.999L)},
                 {asin2(-0.999L), asin2(0.999L)}});
    f.push_back({"acos_fast_ganz",
                 "acos(x)",
                 -0.999L,
                 0.999L,
                 {std::acos(0.999L), std::acos(-0.999L)},
                 {-1 / std::sqrt(1 - 0.999L * 0.999L), -1},
                 {-asin2(0.999L), -asin2(-0.999L)}});
    // At 1e-8, sqrt' is 1/(2e-4) = 5000 and sqrt'' is -1/(4e-12) = -2.5e11 = -2·5000^3. At 0 both
    // are unbounded, so only the value must be bounded.
    f.push_back({"Wurzel_ab_0",
                 "sqrt(x)",
                 0,
                 1e-8L,
                 {0, 1e-4L},
                 {5000, Unendlich},
                 {-Unendlich, -2 * 5000.0L * 5000 * 5000}});
    // Not proven around 0, where a whole power of a tiny base underflows in the library.
    f.push_back(
        {"Kubik_ueber_0", "x^3", -2, 1, {-8, 1}, {0, 12}, {-12, 6}, Definiertheit::Unentschieden});
    f.push_back(Monoton(
        "Kehrquadrat_weit", "x^(-2)", 1e-3L, 10, [](long double x) { return 1 / (x * x); },
        [](long double x) { return -2 / (x * x * x); },
        [](long double x) { return 6 / (x * x * x * x); }));
    f.push_back(Monoton(
        "Zweierpotenz_weit", "2^x", -10, 10, [](long double x) { return std::exp2(x); },
        [](long double x) { return std::log(2.0L) * std::exp2(x); },
        [](long double x) { return std::log(2.0L) * std::log(2.0L) * std::exp2(x); }));
    // For x^2.5, f'' = 2.5 · 1.5 · x^0.5 = 3.75 sqrt(x).
    f.push_back(Monoton(
        "Potenz_2_5_weit", "x^2,5", 1e-6L, 100, [](long double x) { return std::pow(x, 2.5L); },
        [](long double x) { return 2.5L * std::pow(x, 1.5L); },
        [](long double x) { return 3.75L * std::sqrt(x); }));
    // The chain rule puts one factor of Grad in f' and two in f''.
    f.push_back(Monoton(
        "tand_bis_kurz_vor_90", "tand(x)", 10, 89.9999L,
        [](long double x) { return std::tan(x * Grad); },
        [](long double x) { return Grad * Tan1(x * Grad); },
        [](long double x) { return Grad * Grad * Tan2(x * Grad); }));
    return f;
}

// Parameterized over Eng_Fall; the fixture holds no state.
class Ball_Eng : public testing::TestWithParam<Eng_Fall> {};

// The ball holds the range (computed in long double, within 1e-15 of it where 1 - v^2 cancels)
// and lies inside it but for the radius's 30 bits on the far end and the engine's error: about
// 1e-9 of an end's size, and an end at 0 a unit of 128 bits of the far end.
void Pruefen(const Ball& ball, bool beschraenkt, const Bereich& erwartet, const char* was,
             const Eng_Fall& fall) {
    SCOPED_TRACE(std::string(fall.text) + ", " + was);
    // Unbounded expectation: only the flag is checked, and no ends are compared.
    if (!std::isfinite(erwartet.u) || !std::isfinite(erwartet.o)) {
        EXPECT_FALSE(beschraenkt);
        return;
    }
    // A fatal failure ends this call only, so the test's other two Pruefen calls still run.
    ASSERT_TRUE(beschraenkt);
    const long double gross = std::fmax(std::fabs(erwartet.u), std::fabs(erwartet.o));
    // Outward allowance: 1e-8 of the end, or, for an end at 0, 1e-37 of the larger end. For
    // example, sqrt on [0, 1e-8] lets the value ball go down to -1e-41.
    const auto spiel = [&](long double ende) {
        return ende == 0 ? gross * 1e-37L : std::fabs(ende) * 1e-8L;
    };
    // Inward slack for the long double expected ends. At an end of 0 it is zero, so the ball must
    // reach 0 itself.
    const auto rundung = [](long double ende) { return std::fabs(ende) * 1e-15L; };
    const long double u = ball.Untergrenze(), o = ball.Obergrenze();
    // These first two checks catch a ball that is too wide; the next two catch one that fails to
    // cover the range.
    EXPECT_GE(u, erwartet.u - spiel(erwartet.u))
        << "lower end " << static_cast<double>(u) << " below " << static_cast<double>(erwartet.u);
    EXPECT_LE(o, erwartet.o + spiel(erwartet.o))
        << "upper end " << static_cast<double>(o) << " above " << static_cast<double>(erwartet.o);
    EXPECT_LE(u, erwartet.u + rundung(erwartet.u)) << static_cast<double>(u);
    EXPECT_GE(o, erwartet.o - rundung(erwartet.o)) << static_cast<double>(o);
}

TEST_P(Ball_Eng, EnclosesTheRangeTightlyOnAWideInterval) {
    const Eng_Fall& fall = GetParam();
    const Formel formel = Uebersetzt(fall.text);
    // The evaluation below runs only on a formula whose Unbekannt_Anzahl is zero.
    ASSERT_EQ(formel.Unbekannt_Anzahl, 0);
    const Ball_Ergebnis e = Auf_Intervall_Auswerten(formel, fall.von, fall.bis);
    EXPECT_EQ(e.Definiert, fall.definiert) << fall.text;
    // The value's boundedness comes from Endlich(), while each derivative has its own flag.
    Pruefen(e.Wert, e.Wert.Endlich(), fall.wert, "value", fall);
    Pruefen(e.Ableitung, e.Ableitung_Beschraenkt, fall.ableitung, "derivative", fall);
    Pruefen(e.Ableitung2, e.Ableitung2_Beschraenkt, fall.ableitung2, "second derivative", fall);
}

// Test names come from the name fields, so these must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Ball, Ball_Eng, testing::ValuesIn(Faelle()),
                         [](const testing::TestParamInfo<Eng_Fall>& param) {
                             return param.param.name;
                         });

// Points right beside a domain edge or a root, where the rounding allowances decide whether
// the value ball has a sign: a correctly rounded step (x^2 among them) keeps its ends on the
// extended grid, x^3 is two roundings of half a unit and x^(-2) two, and the subnormal range
// has its own grid. The ball holds the engine's value, lies within `spiel` of it relative to
// its size, and excludes 0.
struct Punkt_Fall {
    std::string name;
    const char* text;
    long double x;
    // The expected sign of the point value, +1 or -1.
    int vorzeichen;
    // The ball's allowed distance from the point value, relative to that value's size.
    long double spiel;
};

std::vector<Punkt_Fall> Punkt_Faelle() {
    std::vector<Punkt_Fall> f;
    // x^2 - 1 is 2^-62 at the first of them, which a whole power widened by 18 units missed.
    long double x = 1;
    // Steps one unit above 1 at a time, so x^2 - 1 is about 2^-62, 2^-61 and so on.
    for (int k = 1; k <= 4; ++k) {
        x = std::nextafter(x, 2.0L);
        f.push_back({"Wurzel_am_Rand_" + std::to_string(k), "sqrt(x^2-1)", x, 1, 0x1p-60L});
    }
    f.push_back(
        {"Wurzel_am_Rand_negativ", "sqrt(x^2-1)", -std::nextafter(1.0L, 2.0L), 1, 0x1p-60L});
    // At 1 + 2^-63, x^3 - 1 is about 3·2^-63, which is positive.
    f.push_back({"Kubik_neben_der_Wurzel", "x^3-1", std::nextafter(1.0L, 2.0L), 1, 0.55L});
    // At the same point, x^(-2) - 1 is about -2^-62, which is negative.
    f.push_back({"Kehrquadrat_neben_der_Wurzel", "x^(-2)-1", std::nextafter(1.0L, 2.0L), -1, 0.8L});
    // 1.46e-4950 is 4 times the smallest subnormal; 0.92 times it rounds to it.
    f.push_back({"ln_eines_Subnormalen", "ln(x*0,23)", 1.46e-4950L, -1, 0x1p-16L});
    // x (x - 2) is -2^-16439, on the subnormal grid.
    f.push_back({"Produkt_im_Subnormalen", "x*(x-2)/x", 0x1p-16440L, -1, 0x1p-60L});
    return f;
}

class Ball_Punkt : public testing::TestWithParam<Punkt_Fall> {};

TEST_P(Ball_Punkt, GetsTheSignBesideAnEdgeOrARoot) {
    const Punkt_Fall& fall = GetParam();
    Formel formel = Uebersetzt(fall.text);
    ASSERT_EQ(formel.Unbekannt_Anzahl, 0);
    // The point value must succeed and have the table's sign, so a wrong table entry fails here
    // before the ball is judged.
    const Auswertung p = Auswerten_Bei(formel, fall.x);
    ASSERT_FALSE(p.Gescheitert());
    ASSERT_EQ(p.Wert > 0 ? 1 : -1, fall.vorzeichen);
    // A degenerate interval, so the ball encloses the one point value.
    const Ball_Ergebnis e = Auf_Intervall_Auswerten(formel, fall.x, fall.x);
    EXPECT_EQ(e.Definiert, Definiertheit::Ueberall_Definiert);
    EXPECT_TRUE(e.Wert.Enthaelt(p.Wert)) << static_cast<double>(p.Wert);
    const long double u = e.Wert.Untergrenze(), o = e.Wert.Obergrenze();
    // Strict comparisons: the ball must exclude 0, not just touch it.
    if (fall.vorzeichen > 0)
        EXPECT_GT(u, 0);
    else
        EXPECT_LT(o, 0);
    // The allowance scales with |p.Wert|, so a value of 2^-62 with 0x1p-60 permits only about
    // 2^-122 of spread.
    const long double spiel = std::fabs(p.Wert) * fall.spiel;
    EXPECT_GE(u, p.Wert - spiel) << static_cast<double>(u);
    EXPECT_LE(o, p.Wert + spiel) << static_cast<double>(o);
}

INSTANTIATE_TEST_SUITE_P(Ball, Ball_Punkt, testing::ValuesIn(Punkt_Faelle()),
                         [](const testing::TestParamInfo<Punkt_Fall>& param) {
                             return param.param.name;
                         });

} // namespace
