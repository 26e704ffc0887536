#include "engine/intervall/ball_auswertung.h"

#include "engine/auswertung/fehlschlag.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

struct Kruemmung_Fall {
    const char* text;
    double von;
    double bis;
};

class Ball_Zweite_Ableitung : public testing::TestWithParam<Kruemmung_Fall> {};

// On random balls 10^-3 to 10^-1 wide where the formula is proven defined: the second
// difference of the 80-bit evaluator, which is f'' somewhere between its outer points, lies in
// Ableitung2 up to its rounding, and at the ball's own points the first difference lies in
// Ableitung. Every function code and every kind of instruction has a row.
TEST_P(Ball_Zweite_Ableitung, HoldsTheSecondDifference) {
    const Kruemmung_Fall& fall = GetParam();
    Formel formel = Uebersetzt(fall.text);
    ASSERT_EQ(formel.Unbekannt_Anzahl, 0) << fall.text;
    Ball_Auswerter auswerter(formel);
    std::mt19937_64 zufall(4711);
    std::uniform_real_distribution<double> mitte(fall.von, fall.bis);
    std::uniform_real_distribution<double> exponent(-3, -1);
    int geprueft = 0;
    for (int ball = 0; ball < 200; ++ball) {
        const long double m = mitte(zufall);
        const long double breite = std::pow(10.0L, static_cast<long double>(exponent(zufall)));
        const long double a = m - breite / 2, b = m + breite / 2;
        const Ball_Ergebnis e = auswerter.Auf_Intervall(a, b);
        if (e.Definiert != Definiertheit::Ueberall_Definiert || !e.Ableitung2_Beschraenkt) continue;
        const long double h = (b - a) / 8;
        for (int i = 1; i < 4; ++i) {
            const long double x = a + (b - a) * i / 4;
            const Auswertung plus = Auswerten_Bei(formel, x + h);
            const Auswertung mittel = Auswerten_Bei(formel, x);
            const Auswertung minus = Auswerten_Bei(formel, x - h);
            ASSERT_FALSE(plus.Gescheitert() || mittel.Gescheitert() || minus.Gescheitert())
                << fall.text << " at " << static_cast<double>(x);
            const long double oben = x + h - x, unten = x - (x - h);
            // The three-point difference for unequal steps, exact but for rounding.
            const long double zweite =
                2 * ((plus.Wert - mittel.Wert) / oben - (mittel.Wert - minus.Wert) / unten) /
                (oben + unten);
            const long double toleranz =
                (std::fabs(plus.Wert) + 2 * std::fabs(mittel.Wert) + std::fabs(minus.Wert)) *
                0x1p-50L / (oben * unten);
            EXPECT_GE(zweite, e.Ableitung2.Untergrenze() - toleranz)
                << fall.text << " at " << static_cast<double>(x) << " in ["
                << static_cast<double>(a) << ", " << static_cast<double>(b) << "]";
            EXPECT_LE(zweite, e.Ableitung2.Obergrenze() + toleranz)
                << fall.text << " at " << static_cast<double>(x) << " in ["
                << static_cast<double>(a) << ", " << static_cast<double>(b) << "]";
            if (!e.Ableitung_Beschraenkt) continue;
            const long double erste = (plus.Wert - minus.Wert) / (oben + unten);
            const long double toleranz1 =
                (std::fabs(plus.Wert) + std::fabs(minus.Wert)) * 0x1p-50L / (oben + unten);
            EXPECT_GE(erste, e.Ableitung.Untergrenze() - toleranz1) << fall.text;
            EXPECT_LE(erste, e.Ableitung.Obergrenze() + toleranz1) << fall.text;
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 100) << fall.text;
}

INSTANTIATE_TEST_SUITE_P(
    Ball, Ball_Zweite_Ableitung,
    testing::Values(
        // The instructions: numbers and x as operands, registers, -x, e and pi, whole powers,
        // the general power in both arguments, and the square root as a power.
        Kruemmung_Fall{"x^3-x^2-6x", -4, 4}, Kruemmung_Fall{"(x-0,7071)^2*(x+2,5)", -3, 2},
        Kruemmung_Fall{"(x+1)/(x^2+1)", -5, 5}, Kruemmung_Fall{"5/x-x/3", 0.5, 6},
        Kruemmung_Fall{"x*x*(x-1)", -3, 3}, Kruemmung_Fall{"(-x)^3+e*x-pi", -3, 3},
        Kruemmung_Fall{"x^(-3)+x^0,5", 0.5, 5}, Kruemmung_Fall{"x^x", 0.3, 3},
        Kruemmung_Fall{"2^x-x^2,5", 0.1, 4}, Kruemmung_Fall{"(x+1)^(x/2)", 0, 3},
        // The functions, of x and of an inner term.
        Kruemmung_Fall{"sin(x)+cos(2*x)", -6, 6}, Kruemmung_Fall{"tan(x)", -1.4, 1.4},
        Kruemmung_Fall{"cot(x/2)", 0.2, 6}, Kruemmung_Fall{"asin(x)", -0.95, 0.95},
        Kruemmung_Fall{"acos(x/2)", -1.9, 1.9}, Kruemmung_Fall{"atan(x^2)", -3, 3},
        Kruemmung_Fall{"acot(x)", -3, 3}, Kruemmung_Fall{"sind(x)+cosd(3*x)", -200, 200},
        Kruemmung_Fall{"tand(x)", -80, 80}, Kruemmung_Fall{"cotd(x)", 10, 170},
        Kruemmung_Fall{"asind(x)+acosd(x/2)", -0.95, 0.95},
        Kruemmung_Fall{"atand(x)-acotd(x)", -3, 3}, Kruemmung_Fall{"sinh(x)-cosh(x/2)", -4, 4},
        Kruemmung_Fall{"tanh(x^2-1)", -2, 2}, Kruemmung_Fall{"sqrt(x^2+x)", 0.1, 5},
        Kruemmung_Fall{"ln(x^2+1)", -4, 4}, Kruemmung_Fall{"log(x)", 0.1, 20},
        Kruemmung_Fall{"expn(x/2)", -5, 5}, Kruemmung_Fall{"expz(x)", -2, 2}),
    [](const testing::TestParamInfo<Kruemmung_Fall>& param) { return Testname(param.param.text); });

// The rules at points, where the balls are narrow: known second derivatives.
struct Punkt_Fall {
    const char* text;
    long double x;
    long double zweite;
};

class Ball_Zweite_Ableitung_Punkt : public testing::TestWithParam<Punkt_Fall> {};

TEST_P(Ball_Zweite_Ableitung_Punkt, IsTheKnownValue) {
    const Punkt_Fall& fall = GetParam();
    const Ball_Ergebnis e = Auf_Intervall_Auswerten(Uebersetzt(fall.text), fall.x, fall.x);
    ASSERT_TRUE(e.Ableitung2_Beschraenkt) << fall.text;
    const long double toleranz = std::fabs(fall.zweite) * 1e-15L + 1e-15L;
    EXPECT_GE(fall.zweite, e.Ableitung2.Untergrenze()) << fall.text;
    EXPECT_LE(fall.zweite, e.Ableitung2.Obergrenze()) << fall.text;
    EXPECT_LE(e.Ableitung2.Obergrenze() - e.Ableitung2.Untergrenze(), toleranz) << fall.text;
}

INSTANTIATE_TEST_SUITE_P(
    Ball, Ball_Zweite_Ableitung_Punkt,
    testing::Values(
        Punkt_Fall{"x^3", 2, 12}, Punkt_Fall{"1/x", 2, 0.25L}, Punkt_Fall{"x*x*x", -1, -6},
        // x^x: x^x ((ln x + 1)^2 + 1/x) = 1 * (1 + 1) at 1.
        Punkt_Fall{"x^x", 1, 2}, Punkt_Fall{"sqrt(x)", 4, -1.0L / 32},
        Punkt_Fall{"ln(x)", 0.5L, -4}, Punkt_Fall{"expn(2*x)", 0, 4},
        // asin(2x)'' = 8x / (1 - 4x^2)^(3/2) and tan'' = 2 tan (1 + tan^2), both 0 at 0.
        Punkt_Fall{"asin(2*x)", 0, 0}, Punkt_Fall{"tan(x)", 0, 0},
        // atan(x)'' = -2x / (1 + x^2)^2 = -1/2 at 1.
        Punkt_Fall{"atan(x)", 1, -0.5L}),
    [](const testing::TestParamInfo<Punkt_Fall>& param) {
        return Testname(param.param.text) + "_" + std::to_string(param.index);
    });

} // namespace
