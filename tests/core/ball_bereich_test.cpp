#include "engine/intervall/ball_auswertung.h"

#include "engine/auswertung/fehlschlag.h"
#include "formel_hilfe.h"
#include "solve/suche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// 2^-16384 = 1 / 2^16384: 1/x overflows for |x| at and below it, and the next long double up
// gives LDBL_MAX.
const long double Kehr_Grenze = std::ldexp(1.0L, -16384);

// How many of the points of [von, bis] fail: evenly on a scale of the ends' logarithms where
// both have one sign, else evenly, and each end with its inner neighbour.
template <class Scheitert>
int Gescheiterte(long double von, long double bis, int punkte, Scheitert scheitert) {
    int gescheitert = 0;
    for (int i = 0; i <= punkte; ++i) {
        const long double t = static_cast<long double>(i) / punkte;
        const long double x = i == punkte          ? bis
                              : von > 0 || bis < 0 ? von * std::pow(bis / von, t)
                                                   : von + (bis - von) * t;
        if (scheitert(x)) ++gescheitert;
    }
    for (const long double x : {std::nextafter(von, bis), std::nextafter(bis, von)})
        if (scheitert(x)) ++gescheitert;
    return gescheitert;
}

constexpr int Punkte = 60;
constexpr int Alle = Punkte + 3;

// The verdict against the sampled points: nowhere means every point fails, undecided that one
// does not at least, everywhere that none does.
void Pruefen(Definiertheit urteil, Definiertheit erwartet, int gescheitert, const char* text) {
    EXPECT_EQ(urteil, erwartet) << text;
    switch (erwartet) {
    case Definiertheit::Nirgends_Definiert:
        EXPECT_EQ(gescheitert, Alle) << text;
        break;
    case Definiertheit::Unentschieden:
        EXPECT_LT(gescheitert, Alle) << text << ": the evaluator fails everywhere";
        break;
    case Definiertheit::Ueberall_Definiert:
        EXPECT_EQ(gescheitert, 0) << text;
        break;
    }
}

struct Bereich_Fall {
    const char* text;
    long double von;
    long double bis;
    Definiertheit erwartet;
};

class Ball_Bereich : public testing::TestWithParam<Bereich_Fall> {};

TEST_P(Ball_Bereich, FailsEverywhereExactlyWhereTheEvaluatorDoes) {
    const Bereich_Fall& fall = GetParam();
    Formel formel = Uebersetzt(fall.text);
    ASSERT_EQ(formel.Unbekannt_Anzahl, 0);
    const int gescheitert = Gescheiterte(fall.von, fall.bis, Punkte, [&](long double x) {
        return Auswerten_Bei(formel, x).Gescheitert();
    });
    Pruefen(Auf_Intervall_Auswerten(formel, fall.von, fall.bis).Definiert, fall.erwartet,
            gescheitert, fall.text);
}

std::string Fallname(const testing::TestParamInfo<Bereich_Fall>& param) {
    return Testname(param.param.text) + "_" + std::to_string(param.index);
}

constexpr auto Nirgends = Definiertheit::Nirgends_Definiert;
constexpr auto Offen = Definiertheit::Unentschieden;

// The library's power and exponential return a subnormal result without a mark, but a result
// rounded to 0 with a range error. So a power or exponential provably below half the smallest
// subnormal (2^-16446) fails at every x, and one that reaches the subnormal range does not.
INSTANTIATE_TEST_SUITE_P(
    Unterlauf, Ball_Bereich,
    testing::Values(Bereich_Fall{"x^3", 1e-2000L, 1e-1700L, Nirgends},
                    Bereich_Fall{"x^3", -1e-1700L, -1e-2000L, Nirgends},
                    Bereich_Fall{"x^(-3)", 1e1700L, 1e2000L, Nirgends},
                    Bereich_Fall{"x^64", 1e-300L, 1e-78L, Nirgends},
                    // x^3 at 2^-5483 is 2^-16449: just below the edge; up to 2^-5481 it is
                    // subnormal.
                    Bereich_Fall{"x^3", 0x1p-5600L, 0x1p-5483L, Nirgends},
                    Bereich_Fall{"x^3", 0x1p-5483L, 0x1p-5481L, Offen},
                    // Subnormal results are values, not failures.
                    Bereich_Fall{"x^3", 1e-1650L, 1e-1645L, Offen},
                    Bereich_Fall{"x^2,5", 1e-2000L, 1e-1990L, Nirgends},
                    Bereich_Fall{"x^2,5", 1e-2000L, 1e-1700L, Offen},
                    Bereich_Fall{"2^x", -20000, -16448, Nirgends},
                    Bereich_Fall{"expz(x)", -6000, -4952, Nirgends},
                    Bereich_Fall{"expz(x)", -4952, -4940, Offen},
                    // e^x is below 2^-16447 from -11400.19 on, and rounds to 0 from -11399.5.
                    Bereich_Fall{"expn(x)", -11500, -11400.2L, Nirgends},
                    Bereich_Fall{"expn(x)", -11401, -11390, Offen},
                    // A base that may be 0 gives 0 without a mark there.
                    Bereich_Fall{"x^3", -1e-2000L, 1e-2000L, Offen}),
    Fallname);

// The arithmetic throws its fault where a result is beyond the range, the library's functions
// and powers return infinity with a range error, and either fails the point whatever follows.
INSTANTIATE_TEST_SUITE_P(
    Ueberlauf, Ball_Bereich,
    testing::Values(
        // A quotient beside the pole: 0 itself is the pole, every other x up to 2^-16384 in
        // size overflows, and the next long double does not.
        Bereich_Fall{"1/x", -Kehr_Grenze, Kehr_Grenze, Nirgends},
        Bereich_Fall{"1/x", 1e-4935L, 1e-4933L, Nirgends},
        Bereich_Fall{"1/x", -1e-4933L, -1e-4940L, Nirgends},
        Bereich_Fall{"1/x-x", -Kehr_Grenze, Kehr_Grenze, Nirgends},
        Bereich_Fall{"1/x", Kehr_Grenze, std::nextafter(Kehr_Grenze, 1.0L), Offen},
        Bereich_Fall{"1/x", -std::nextafter(Kehr_Grenze, 1.0L), -Kehr_Grenze, Offen},
        Bereich_Fall{"1/x", -std::nextafter(Kehr_Grenze, 1.0L), std::nextafter(Kehr_Grenze, 1.0L),
                     Offen},
        Bereich_Fall{"x/(1/x)", 1.1e2466L, 1e2470L, Nirgends},
        // cos / sin beside 0, also in degrees.
        Bereich_Fall{"cot(x)", -1e-4933L, 1e-4933L, Nirgends},
        Bereich_Fall{"cotd(x)", -1e-4931L, 1e-4931L, Nirgends},
        // Products and sums: x*x reaches LDBL_MAX at 1.0907e2466.
        Bereich_Fall{"x*x", 1.1e2466L, 1e2470L, Nirgends},
        Bereich_Fall{"x*x", 1e2466L, 1.1e2466L, Offen},
        Bereich_Fall{"x*x+x*x", 8e2465L, 1e2466L, Nirgends},
        // pi x in the degree conversion.
        Bereich_Fall{"sind(x*x)", 6.2e2465L, 1e2466L, Nirgends},
        // Whole powers, by squaring and then the library's power.
        Bereich_Fall{"x^2", 1.1e2466L, 1e2470L, Nirgends},
        Bereich_Fall{"x^3", 1e1645L, 1e1700L, Nirgends},
        Bereich_Fall{"x^3", -1e1700L, -1e1645L, Nirgends},
        Bereich_Fall{"x^(-3)", 1e-1700L, 1e-1645L, Nirgends},
        Bereich_Fall{"x^(-1)", -1e-4933L, 1e-4933L, Nirgends},
        Bereich_Fall{"x^(-2)", 1e-2480L, 1e-2467L, Nirgends},
        Bereich_Fall{"x^(-2)", 1e-2467L, 1e-2466L, Offen},
        // General powers.
        Bereich_Fall{"x^2,5", 1e2000L, 1e2100L, Nirgends},
        Bereich_Fall{"x^x", 2000, 2100, Nirgends}, Bereich_Fall{"10^x", 5000, 6000, Nirgends},
        Bereich_Fall{"2^x", 16384.01L, 20000, Nirgends},
        Bereich_Fall{"2^x", 16383.99L, 16384.01L, Offen},
        // The functions, also where a later step would make the value finite again.
        Bereich_Fall{"expn(x)", 12000, 13000, Nirgends},
        Bereich_Fall{"expn(x)", 11000, 12000, Offen}, Bereich_Fall{"expz(x)", 4933, 5000, Nirgends},
        Bereich_Fall{"sinh(x)", 12000, 13000, Nirgends},
        Bereich_Fall{"sinh(x)", -13000, -12000, Nirgends},
        Bereich_Fall{"cosh(x)", -13000, -12000, Nirgends},
        Bereich_Fall{"atan(expn(x))", 12000, 13000, Nirgends},
        Bereich_Fall{"1/cosh(x)", 12000, 13000, Nirgends}),
    Fallname);

// The two sides of an equation: a point fails where either side fails or their difference is
// not finite (Differenz_Bilden), so a difference beyond the range fails everywhere, though each
// side alone does not.
TEST(Ball_Bereich, DifferenceBeyondTheRangeFailsEverywhere) {
    struct Fall {
        const char* links;
        const char* rechts;
        long double von;
        long double bis;
        Definiertheit erwartet;
    };
    const Fall faelle[] = {
        // 2 x^2 reaches the edge of the range at 7.713e2465.
        {"x*x", "-x*x", 7.8e2465L, 1e2466L, Nirgends},
        {"x*x", "-x*x", 7e2465L, 7.8e2465L, Offen},
        {"1/x", "x", -Kehr_Grenze, Kehr_Grenze, Nirgends},
        {"1/x", "x", 1e-4935L, 1e-4933L, Nirgends},
    };
    for (const Fall& fall : faelle) {
        Formel links = Uebersetzt(fall.links);
        Formel rechts = Uebersetzt(fall.rechts);
        const int gescheitert = Gescheiterte(fall.von, fall.bis, Punkte, [&](long double x) {
            long double differenz = 0;
            return !Differenz_Bilden(links, rechts, x, differenz);
        });
        Pruefen(Differenz_Auf_Intervall(links, rechts, fall.von, fall.bis).Definiert, fall.erwartet,
                gescheitert, fall.links);
    }
    // Neither side fails there on its own.
    Formel quadrat = Uebersetzt("x*x");
    EXPECT_EQ(Auf_Intervall_Auswerten(quadrat, 7.8e2465L, 1e2466L).Definiert, Offen);
    EXPECT_FALSE(Auswerten_Bei(quadrat, 1e2466L).Gescheitert());
}

} // namespace
