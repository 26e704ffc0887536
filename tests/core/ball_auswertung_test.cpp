#include "engine/intervall/ball_auswertung.h"

#include "engine/auswertung/fehlschlag.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

struct Bereich {
    const char* text;
    double von;
    double bis;
};

class Ball_Gegen_Auswerter : public testing::TestWithParam<Bereich> {};

// Random small balls in the range: where the 80-bit evaluator gives a value, the ball holds
// it; a verdict never contradicts a sampled point; the derivative ball holds the difference
// quotient of the evaluator up to its rounding.
TEST_P(Ball_Gegen_Auswerter, EnclosesTheEvaluatorAndNeverClaimsTooMuch) {
    const Bereich& bereich = GetParam();
    Formel formel = Uebersetzt(bereich.text);
    ASSERT_EQ(formel.Unbekannt_Anzahl, 0) << bereich.text;
    std::mt19937_64 zufall(12345);
    std::uniform_real_distribution<double> mitte(bereich.von, bereich.bis);
    std::uniform_real_distribution<double> exponent(-9, -0.5);
    int ueberall = 0, nirgends = 0, offen = 0, abgeleitet = 0;
    for (int ball = 0; ball < 300; ++ball) {
        const long double m = mitte(zufall);
        const long double breite = std::pow(10.0L, static_cast<long double>(exponent(zufall)));
        const long double a = m - breite / 2, b = m + breite / 2;
        const Ball_Ergebnis e = Auf_Intervall_Auswerten(formel, a, b);
        bool gescheitert = false;
        for (int i = 0; i <= 40; ++i) {
            const long double x = i == 40 ? b : a + (b - a) * i / 40;
            const Auswertung p = Auswerten_Bei(formel, x);
            if (p.Gescheitert()) {
                gescheitert = true;
                continue;
            }
            ASSERT_NE(e.Definiert, Definiertheit::Nirgends_Definiert)
                << bereich.text << " succeeds at " << static_cast<double>(x);
            EXPECT_TRUE(e.Wert.Enthaelt(p.Wert))
                << bereich.text << " at " << static_cast<double>(x) << ": "
                << static_cast<double>(p.Wert) << " not in ["
                << static_cast<double>(e.Wert.Untergrenze()) << ", "
                << static_cast<double>(e.Wert.Obergrenze()) << "]";
        }
        if (gescheitert) {
            EXPECT_NE(e.Definiert, Definiertheit::Ueberall_Definiert)
                << bereich.text << " fails in [" << static_cast<double>(a) << ", "
                << static_cast<double>(b) << "]";
        }
        switch (e.Definiert) {
        case Definiertheit::Ueberall_Definiert:
            ++ueberall;
            break;
        case Definiertheit::Nirgends_Definiert:
            ++nirgends;
            break;
        case Definiertheit::Unentschieden:
            ++offen;
            break;
        }
        if (e.Definiert != Definiertheit::Ueberall_Definiert || !e.Ableitung_Beschraenkt) continue;
        // Mean value theorem: the exact quotient is the derivative somewhere in between.
        const long double h = (b - a) / 64;
        for (int i = 1; i < 8; ++i) {
            const long double x = a + (b - a) * i / 8;
            const Auswertung plus = Auswerten_Bei(formel, x + h);
            const Auswertung minus = Auswerten_Bei(formel, x - h);
            ASSERT_FALSE(plus.Gescheitert() || minus.Gescheitert()) << bereich.text;
            const long double schritt = (x + h) - (x - h);
            const long double quotient = (plus.Wert - minus.Wert) / schritt;
            const long double toleranz =
                (std::fabs(plus.Wert) + std::fabs(minus.Wert)) * 0x1p-52L / schritt;
            EXPECT_GE(quotient, e.Ableitung.Untergrenze() - toleranz)
                << bereich.text << " at " << static_cast<double>(x);
            EXPECT_LE(quotient, e.Ableitung.Obergrenze() + toleranz)
                << bereich.text << " at " << static_cast<double>(x);
        }
        ++abgeleitet;
    }
    // The test must exercise the proofs, not only the cautious answer.
    EXPECT_GT(ueberall, 100) << bereich.text << ": " << nirgends << " nowhere, " << offen
                             << " open";
    EXPECT_GT(abgeleitet, 0) << bereich.text;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Ball_Gegen_Auswerter,
    testing::Values(Bereich{"x^3-x^2-6x", -4, 4}, Bereich{"1/x", -2, 2}, Bereich{"ln(x)", -1, 5},
                    Bereich{"sqrt(x)", -1, 4}, Bereich{"sin(x)^2+cos(x)^2", -10, 10},
                    Bereich{"x^x", -2, 3}, Bereich{"2^x", -20, 20}, Bereich{"tan(x)", -5, 5},
                    Bereich{"(x-0,7071)^2*(x+2,5)", -3, 2}, Bereich{"5*sin(x)", -10, 10},
                    Bereich{"2,5*x-1,25", -3, 3}, Bereich{"e^x-pi*x", -3, 3},
                    Bereich{"cot(x)", -4, 4}, Bereich{"asin(x)+acos(x/2)", -1.5, 1.5},
                    Bereich{"sind(x)+acotd(x)-tand(x)", -200, 200}, Bereich{"x^0,5+x^(1/3)", -1, 4},
                    Bereich{"x^(-2)+log(x)", -2, 3},
                    Bereich{"expn(x)*sinh(x)-cosh(x)/expz(x)+tanh(x)", -5, 5}),
    [](const testing::TestParamInfo<Bereich>& param) { return Testname(param.param.text); });

// Next to poles and domain edges, where the ends of the argument decide the enclosure.
INSTANTIATE_TEST_SUITE_P(
    Ball_Pole_Und_Raender, Ball_Gegen_Auswerter,
    testing::Values(Bereich{"4/(x-5)", -1, 6}, Bereich{"sqrt(x)-3*sin(x)", -0.5, 2},
                    Bereich{"cosd(x)*cotd(x)+asind(x/200)-acosd(x/300)+atand(x)", -200, 200},
                    Bereich{"atan(x)-acot(x)+tanh(x)*cosh(x)", -5, 5},
                    Bereich{"x^2,5-2^x+x^x", 0, 3}, Bereich{"1/(x-1)+tan(x)", 0, 3}),
    [](const testing::TestParamInfo<Bereich>& param) { return Testname(param.param.text); });

struct Urteil {
    const char* text;
    long double von;
    long double bis;
    Definiertheit erwartet;
};

class Ball_Urteil : public testing::TestWithParam<Urteil> {};

// The verdict, and the evaluator at points through the interval agrees with it: nowhere
// means it fails at all of them, everywhere at none.
TEST_P(Ball_Urteil, GivesTheVerdict) {
    const Urteil& fall = GetParam();
    Formel formel = Uebersetzt(fall.text);
    EXPECT_EQ(Auf_Intervall_Auswerten(formel, fall.von, fall.bis).Definiert, fall.erwartet)
        << fall.text;
    constexpr int Punkte = 40;
    int gescheitert = 0;
    for (int i = 0; i <= Punkte; ++i) {
        const long double x =
            i == Punkte ? fall.bis : fall.von + (fall.bis - fall.von) * i / Punkte;
        if (Auswerten_Bei(formel, x).Gescheitert()) ++gescheitert;
    }
    if (fall.erwartet == Definiertheit::Nirgends_Definiert) {
        EXPECT_EQ(gescheitert, Punkte + 1) << fall.text;
    }
    if (fall.erwartet == Definiertheit::Ueberall_Definiert) {
        EXPECT_EQ(gescheitert, 0) << fall.text;
    }
}

constexpr auto Ueberall = Definiertheit::Ueberall_Definiert;
constexpr auto Nirgends = Definiertheit::Nirgends_Definiert;
constexpr auto Offen = Definiertheit::Unentschieden;

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Ball_Urteil,
    testing::Values(Urteil{"1/x", -0.1L, 0.1L, Offen}, Urteil{"1/x", 0.1L, 2, Ueberall},
                    Urteil{"1/(x-x)", 1, 1, Nirgends}, Urteil{"tan(x)", 1.5L, 1.6L, Offen},
                    Urteil{"cot(x)", 3.1L, 3.2L, Offen}, Urteil{"cot(x)", 0, 0, Nirgends},
                    Urteil{"ln(x)", -2, -1, Nirgends}, Urteil{"ln(x)", 2e15L, 3e15L, Nirgends},
                    Urteil{"ln(x)", 1e14L, 2e15L, Offen}, Urteil{"log(x)", 1, 1025, Ueberall},
                    Urteil{"sqrt(x)", -3, -1, Nirgends}, Urteil{"sqrt(x)", 0, 1, Ueberall},
                    Urteil{"asin(x)", 1.5L, 2, Nirgends}, Urteil{"asin(x)", -1, 1, Ueberall},
                    Urteil{"x^0,5", -2, -1, Nirgends}, Urteil{"x^1,5", -2, -1, Nirgends},
                    Urteil{"x^3", -2, -1, Ueberall}, Urteil{"x^(-1)", 0, 0, Nirgends},
                    Urteil{"x^x", -2, -1, Offen}, Urteil{"x^x", 0.5L, 2, Ueberall},
                    // e^x beyond the range is infinity with a range error in the library, and
                    // where it rounds to 0, 0 with one: the evaluator fails at every point of
                    // both (checked below), as it does for the other powers.
                    Urteil{"expn(x)", 20000, 20001, Nirgends},
                    Urteil{"expn(x)", -20001, -20000, Nirgends},
                    // A whole power by squaring: small bases underflow into the library's
                    // range error, so x^2 is not proven around 0, x*x is.
                    Urteil{"x^2", -1, 1, Offen}, Urteil{"x*x", -1, 1, Ueberall},
                    // x - 0,7071 lies on the grid 2^-64 there: no underflow.
                    Urteil{"(x-0,7071)^2", 0.7L, 0.71L, Ueberall},
                    Urteil{"sinh(x)", 11000, 12000, Offen}, Urteil{"", -1, 1, Ueberall},
                    Urteil{"wurzel(x)", 1, 2, Nirgends}),
    [](const testing::TestParamInfo<Urteil>& param) {
        return Testname(param.param.text) + "_" + std::to_string(param.index);
    });

// The reason x^2 is left open around 0: the evaluator itself fails there.
TEST(Ball_Auswertung, WholePowerOfATinyBaseFailsInTheEvaluator) {
    Formel quadrat = Uebersetzt("x^2");
    EXPECT_TRUE(Auswerten_Bei(quadrat, 1e-3000L).Gescheitert());
    Formel produkt = Uebersetzt("x*x");
    EXPECT_FALSE(Auswerten_Bei(produkt, 1e-3000L).Gescheitert());
}

TEST(Ball_Auswertung, SquaresOfSineAndCosineMinusTwoAreProvenNegative) {
    const Formel formel = Uebersetzt("sin(x)^2+cos(x)^2-2");
    ASSERT_EQ(formel.Unbekannt_Anzahl, 0);
    EXPECT_FALSE(Auf_Intervall_Auswerten(formel, -10, 10).Wert.Obergrenze() < 0);
    constexpr int Stuecke = 2000;
    int bewiesen = 0;
    for (int i = 0; i < Stuecke; ++i) {
        const long double a = -10 + 20.0L * i / Stuecke, b = -10 + 20.0L * (i + 1) / Stuecke;
        const Ball_Ergebnis e = Auf_Intervall_Auswerten(formel, a, b);
        // Where sin or cos may come near 0, their squares may underflow, which the
        // evaluator takes as a range error: the pieces at the 13 multiples of pi/2 stay
        // open, two of them at 0, which is a border.
        ASSERT_NE(e.Definiert, Definiertheit::Nirgends_Definiert);
        if (e.Definiert == Definiertheit::Ueberall_Definiert) ++bewiesen;
        ASSERT_LT(e.Wert.Obergrenze(), 0) << static_cast<double>(a);
        ASSERT_GT(e.Wert.Untergrenze(), -1.1L);
    }
    EXPECT_GE(bewiesen, Stuecke - 14);
}

TEST(Ball_Auswertung, SqrtIsDefinedAtZeroButItsSlopeIsUnbounded) {
    const Ball_Ergebnis e = Auf_Intervall_Auswerten(Uebersetzt("sqrt(x)"), 0, 0.25L);
    EXPECT_EQ(e.Definiert, Definiertheit::Ueberall_Definiert);
    EXPECT_FALSE(e.Ableitung_Beschraenkt);
    EXPECT_FALSE(e.Ableitung.Endlich());
    EXPECT_TRUE(e.Wert.Enthaelt(0.5L));
}

// x^2 = 2 brackets sqrt(2): the difference changes sign, with the slope near 2 sqrt(2).
TEST(Ball_Auswertung, DifferenceOfTwoSidesBracketsTheRoot) {
    Formel links = Uebersetzt("x^2");
    Formel rechts = Uebersetzt("2");
    const Ball_Ergebnis unten = Differenz_Auf_Intervall(links, rechts, 1.3L, 1.414L);
    const Ball_Ergebnis oben = Differenz_Auf_Intervall(links, rechts, 1.4143L, 1.5L);
    EXPECT_EQ(unten.Definiert, Definiertheit::Ueberall_Definiert);
    EXPECT_EQ(oben.Definiert, Definiertheit::Ueberall_Definiert);
    EXPECT_LT(unten.Wert.Obergrenze(), 0);
    EXPECT_GT(oben.Wert.Untergrenze(), 0);
    const Ball_Ergebnis mitte = Differenz_Auf_Intervall(links, rechts, 1.414L, 1.4143L);
    EXPECT_TRUE(mitte.Wert.Enthaelt_Null());
    EXPECT_TRUE(mitte.Ableitung_Beschraenkt);
    EXPECT_GT(mitte.Ableitung.Untergrenze(), 2.827L);
    EXPECT_LT(mitte.Ableitung.Obergrenze(), 2.8287L);
    // A side that fails everywhere makes the equation fail everywhere.
    EXPECT_EQ(Differenz_Auf_Intervall(Uebersetzt("ln(x)"), rechts, -2, -1).Definiert,
              Definiertheit::Nirgends_Definiert);
    EXPECT_EQ(Differenz_Auf_Intervall(Uebersetzt("1/x"), rechts, -1, 1).Definiert,
              Definiertheit::Unentschieden);
}

} // namespace
