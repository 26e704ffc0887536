#include "engine/intervall/ball_auswertung.h"

#include "formel_hilfe.h"

#include <gtest/gtest.h>

#include <arb.h>

#include <cmath>

namespace {

bool Gleich(const Ball& a, const Ball& b) {
    return arb_equal(a.Roh(), b.Roh()) != 0;
}

// The kept registers carry nothing from one block to the next: blocks in a row, some where a
// step fails in the middle of the program (nowhere defined), some undecided, give exactly what
// a fresh evaluator gives for each.
TEST(Ball_Differenz, KeptRegistersGiveWhatAFreshEvaluatorGives) {
    const Formel links = Uebersetzt("ln(x-1)*sqrt(3-x)+1/(x-2)");
    const Formel rechts = Uebersetzt("tan(x)^2");
    Ball_Differenz differenz(links, rechts);
    const long double bloecke[][2] = {{1.5L, 1.6L}, {-1, 0.5L},   {1.9L, 2.1L}, {2.5L, 2.6L},
                                      {3.5L, 4},    {1.5L, 1.6L}, {2.2L, 2.2L}, {0, 0},
                                      {1.2L, 2.9L}, {2.5L, 2.6L}};
    for (const auto& block : bloecke) {
        const Ball_Ergebnis behalten = differenz.Auf_Intervall(block[0], block[1]);
        const Ball_Ergebnis frisch = Differenz_Auf_Intervall(links, rechts, block[0], block[1]);
        SCOPED_TRACE(static_cast<double>(block[0]));
        EXPECT_EQ(behalten.Definiert, frisch.Definiert);
        EXPECT_TRUE(Gleich(behalten.Wert, frisch.Wert) ||
                    behalten.Definiert == Definiertheit::Nirgends_Definiert);
        EXPECT_TRUE(Gleich(behalten.Ableitung, frisch.Ableitung));
        EXPECT_TRUE(Gleich(behalten.Ableitung2, frisch.Ableitung2));
        EXPECT_EQ(behalten.Ableitung_Beschraenkt, frisch.Ableitung_Beschraenkt);
        EXPECT_EQ(behalten.Ableitung2_Beschraenkt, frisch.Ableitung2_Beschraenkt);
    }
    // ln(x-1) fails for x <= 1, 1/(x-2) at 2 only, sqrt(3-x) beyond 3.
    EXPECT_EQ(differenz.Auf_Intervall(-1, 0.5L).Definiert, Definiertheit::Nirgends_Definiert);
    EXPECT_EQ(differenz.Auf_Intervall(1.9L, 2.1L).Definiert, Definiertheit::Unentschieden);
    EXPECT_EQ(differenz.Auf_Intervall(2.5L, 2.6L).Definiert, Definiertheit::Ueberall_Definiert);
}

// The ends of a block are taken exactly; a ball of the same block has a radius of 30 bits and
// reaches a little beyond, here across the pole of tan.
TEST(Ball_Differenz, TakesTheEndsOfABlockExactly) {
    const Formel links = Uebersetzt("tan(x)");
    const Formel rechts = Uebersetzt("0.5");
    Ball_Differenz differenz(links, rechts);
    // The largest long double below pi/2, 5e-20 below it.
    const long double a = 1, b = std::nextafter(1.5707963267948966193L, 0.0L);
    const Ball_Ergebnis genau = differenz.Auf_Intervall(a, b);
    EXPECT_EQ(genau.Definiert, Definiertheit::Ueberall_Definiert);
    EXPECT_GT(genau.Wert.Untergrenze(), std::tan(1.0L) - 0.5L - 1e-15L);
    EXPECT_TRUE(genau.Ableitung_Beschraenkt);
    const Ball ball = Ball::Intervall(a, b);
    ASSERT_GT(ball.Obergrenze(), 1.5707963267948966193L); // the reason for the exact ends
    EXPECT_FALSE(differenz.Auf_Ball(ball).Wert.Endlich());
    // Where the ball is exact, both agree.
    const Ball_Ergebnis punkt = differenz.Auf_Ball(Ball::Intervall(1.25L, 1.25L));
    EXPECT_TRUE(Gleich(punkt.Wert, differenz.Auf_Intervall(1.25L, 1.25L).Wert));
}

TEST(Ball_Differenz, MovedEvaluatorKeepsWorking) {
    const Formel links = Uebersetzt("x^2");
    const Formel rechts = Uebersetzt("2");
    Ball_Differenz erste(links, rechts);
    Ball_Differenz zweite = std::move(erste);
    const Ball_Ergebnis e = zweite.Auf_Intervall(1.5L, 2);
    EXPECT_GT(e.Wert.Untergrenze(), 0.24L);
    EXPECT_GT(e.Ableitung2.Untergrenze(), 1.99L);
    EXPECT_LT(e.Ableitung2.Obergrenze(), 2.01L);
}

// What a root search decides from one block. A touching root: the second derivative excludes 0
// and the first changes sign across the block, so f' has one root and f at most two. A pole
// one unit away and the edge of a domain: value and slope keep their signs up to there.
TEST(Ball_Differenz, GivesWhatARootSearchDecidesBy) {
    const Formel null = Uebersetzt("0");
    {
        const Formel beruehrung = Uebersetzt("(x-0,7071)^2*(x+2,5)");
        Ball_Differenz d(beruehrung, null);
        const Ball_Ergebnis block = d.Auf_Intervall(0.69L, 0.72L);
        ASSERT_EQ(block.Definiert, Definiertheit::Ueberall_Definiert);
        EXPECT_TRUE(block.Wert.Enthaelt_Null());
        EXPECT_TRUE(block.Ableitung.Enthaelt_Null());
        ASSERT_TRUE(block.Ableitung2_Beschraenkt);
        EXPECT_GT(block.Ableitung2.Untergrenze(), 0);
        EXPECT_LT(d.Auf_Intervall(0.69L, 0.69L).Ableitung.Obergrenze(), 0);
        EXPECT_GT(d.Auf_Intervall(0.72L, 0.72L).Ableitung.Untergrenze(), 0);
    }
    {
        const Formel pol = Uebersetzt("1/(x-5)");
        Ball_Differenz d(pol, null);
        const Ball_Ergebnis block = d.Auf_Intervall(4, std::nextafter(5.0L, 0.0L));
        ASSERT_EQ(block.Definiert, Definiertheit::Ueberall_Definiert);
        EXPECT_LT(block.Wert.Obergrenze(), 0);
        EXPECT_LT(block.Ableitung.Obergrenze(), 0);
        EXPECT_LT(block.Ableitung2.Obergrenze(), 0);
    }
    {
        const Formel rand = Uebersetzt("ln(x)+20");
        Ball_Differenz d(rand, null);
        const Ball_Ergebnis block = d.Auf_Intervall(0x1p-16000L, 1e-10L);
        ASSERT_EQ(block.Definiert, Definiertheit::Ueberall_Definiert);
        EXPECT_LT(block.Wert.Obergrenze(), 0);
        EXPECT_GT(block.Ableitung.Untergrenze(), 0);
    }
}

} // namespace
