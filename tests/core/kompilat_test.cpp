#include "engine/auswertung/fehlschlag.h"
#include "engine/auswertung/formel.h"
#include "engine/maschinen_code/kompilat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

Formel Uebersetzt(const char* text) {
    Formel f{};
    f.Text_Setzen(text);
    f.Uebersetzen();
    return f;
}

// x at the edges the machine code tests: 0 and -0, the range in which powers of x are taken
// unchecked (2^-250 .. 2^251), subnormals, the largest values, infinities, NaN, and plain ones.
std::vector<long double> Rand_Werte() {
    std::vector<long double> x = {0.0L,
                                  -0.0L,
                                  1.0L,
                                  -1.0L,
                                  0.5L,
                                  3.0L,
                                  -2.5L,
                                  1e-3L,
                                  std::ldexp(1.0L, -250),
                                  std::ldexp(1.0L, -251),
                                  -std::ldexp(1.0L, -251),
                                  std::ldexp(1.0L, 250),
                                  std::ldexp(1.9L, 250),
                                  std::ldexp(1.0L, 251),
                                  std::ldexp(1.0L, -8192),
                                  std::ldexp(1.0L, 8190),
                                  1e-300L,
                                  1e300L,
                                  -1e2000L,
                                  std::numeric_limits<long double>::denorm_min(),
                                  std::numeric_limits<long double>::min(),
                                  std::numeric_limits<long double>::max(),
                                  -std::numeric_limits<long double>::max(),
                                  std::numeric_limits<long double>::infinity(),
                                  -std::numeric_limits<long double>::infinity(),
                                  std::numeric_limits<long double>::quiet_NaN()};
    return x;
}

// The compiled rows give the rows' marks at every point and their bits where nothing failed.
void Vergleichen(const char* text, const std::vector<long double>& x) {
    Formel f = Uebersetzt(text);
    const auto kompilat = Kompilat::Erzeugen(f);
    ASSERT_NE(kompilat, nullptr) << text;
    Reihen_Speicher speicher;
    for (std::size_t von = 0; von < x.size(); von += Reihe_Laenge) {
        const int n = static_cast<int>(std::min<std::size_t>(Reihe_Laenge, x.size() - von));
        long double zeilen[Reihe_Laenge];
        long double maschine[Reihe_Laenge];
        unsigned char zeilen_marken[Reihe_Laenge] = {};
        unsigned char maschine_marken[Reihe_Laenge] = {};
        f.Reihe_Auswerten(&x[von], n, zeilen, zeilen_marken, speicher);
        kompilat->Reihe_Auswerten(f, &x[von], n, maschine, maschine_marken, speicher);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(std::string(text) +
                         " at x = " + std::to_string(static_cast<double>(x[von + i])));
            ASSERT_EQ(maschine_marken[i], zeilen_marken[i]);
            if (zeilen_marken[i] == 0) {
                ASSERT_EQ(std::memcmp(&maschine[i], &zeilen[i], 10), 0)
                    << static_cast<double>(maschine[i]) << " against "
                    << static_cast<double>(zeilen[i]);
            }
        }
    }
}

// The compiled difference gives the marks of the two sides' rows, the right after the left,
// and the bits of l - r where neither failed.
void Differenz_Vergleichen(const char* links_text, const char* rechts_text,
                           const std::vector<long double>& x) {
    Formel links = Uebersetzt(links_text);
    Formel rechts = Uebersetzt(rechts_text);
    const auto differenz = Kompilat::Erzeugen_Differenz(links, rechts);
    ASSERT_NE(differenz, nullptr);
    Reihen_Speicher speicher_links;
    Reihen_Speicher speicher_rechts;
    for (std::size_t von = 0; von < x.size(); von += Reihe_Laenge) {
        const int n = static_cast<int>(std::min<std::size_t>(Reihe_Laenge, x.size() - von));
        long double l[Reihe_Laenge];
        long double r[Reihe_Laenge];
        long double d[Reihe_Laenge];
        unsigned char zeilen_marken[Reihe_Laenge] = {};
        unsigned char maschine_marken[Reihe_Laenge] = {};
        links.Reihe_Auswerten(&x[von], n, l, zeilen_marken, speicher_links);
        rechts.Reihe_Auswerten(&x[von], n, r, zeilen_marken, speicher_rechts);
        differenz->Differenz_Auswerten(links, rechts, &x[von], n, d, maschine_marken,
                                       speicher_links, speicher_rechts);
        // The scan's way: whether a point failed, and the bits of the others.
        long double d_ob[Reihe_Laenge];
        unsigned char ob_marken[Reihe_Laenge] = {};
        differenz->Differenz_Auswerten(links, rechts, &x[von], n, d_ob, ob_marken, speicher_links,
                                       speicher_rechts, Kompilat::Gruende::Nur_Ob);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(std::string(links_text) + " - (" + rechts_text +
                         ") at x = " + std::to_string(static_cast<double>(x[von + i])));
            ASSERT_EQ(maschine_marken[i], zeilen_marken[i]);
            ASSERT_EQ(ob_marken[i] != 0, zeilen_marken[i] != 0) << int{ob_marken[i]};
            ASSERT_LE(ob_marken[i], static_cast<unsigned char>(Fehlschlag::Nicht_Endlich));
            if (zeilen_marken[i] == 0) {
                const long double erwartet = l[i] - r[i];
                ASSERT_EQ(std::memcmp(&d[i], &erwartet, 10), 0);
                ASSERT_EQ(std::memcmp(&d_ob[i], &erwartet, 10), 0);
            }
        }
    }
}

class Kompilat_Faelle : public testing::TestWithParam<const char*> {};

TEST_P(Kompilat_Faelle, GivesTheBitsAndMarksOfTheRows) {
    std::vector<long double> x = Rand_Werte();
    for (int i = -300; i <= 300; ++i)
        x.push_back(static_cast<long double>(i) / 37);
    Vergleichen(GetParam(), x);
    // As either side of an equation, beside one that fails below 0 and one that overflows.
    Differenz_Vergleichen(GetParam(), "sqrt(x)*3-x^2", x);
    Differenz_Vergleichen("x^3-ln(x)", GetParam(), x);
    Differenz_Vergleichen(GetParam(), "x*10^4000*10^4000", x);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Kompilat_Faelle,
    testing::Values(
        // powers of x unchecked within the range, checked on anything else, 0 and negative
        "x^2", "x^3-x^2-6x", "x^64", "x^-64", "x^0", "(x+1)^0", "(x*10^3000)^0", "(2x)^64",
        "(x-1)^-3", "x^-1", "(x/10^4000)^2",
        // an overflow or a NaN that a later step would hide: divided by, a power of it, a
        // function of it
        "1/(x*10^4000*10^4000)", "x/(1/(x-x))", "1/(1/x)", "2/(x^64*x^64*x^64)", "0*(1/0)",
        "atan(x*10^4000*10^4000)", "atan(1/(x-x))", "(x*10^4000*10^4000)^0",
        "(x*10^4000*10^4000)^0.5", "2^(x*10^4000*10^4000)",
        // domains and poles of the functions, general powers
        "sqrt(x)", "sqrt(x-1)", "sqrt(-0*x)", "ln(x)", "log(x*10^14)", "tan(x)", "cot(x)",
        "cotd(x*90)", "x^x", "(-2)^x", "x^0.5", "x^(1/3)", "expn(x*1000)", "expz(x)",
        "sind(x*10^4000)", "asin(x)", "acosd(x)", "sinh(x*100)", "0/x", "x/0", "(x-1)/(x-1)",
        // more registers than the eight places of the x87 stack, around calls as well
        "x+(x+(x+(x+(x+(x+(x+(x+(x+(x+(x+x))))))))))",
        "x*(2+x*(3+x*(4+x*(5+x*(6+x*(7+x*(8+x*(9+x*(10+x)))))))))",
        "sin(x)+(x+(x+(x+(x+(x+(x+(x+(x+(x+sqrt(x+(x+(x+cos(x)))))))))))))",
        "(((((((((x+1)*2-3)/4+5)^2-6)*7+8)/9-1)^3+2)*3)-4)/5", "x^3+x^2+3*x+3.7^x-ln(x*100)",
        "sqrt(x+18+sqrt(2*x+10))-5", "5*sin(x)", "-x", "-(x)", "-2^2", "e^x", "pi*x",
        "1.5*10^-4000*x",
        // powers of a constant base, its logarithm made when compiling
        "3.7^x", "e^x", "0^x", "1^x", "10^(x*100)", "0.5^(x*x)", "2^(1/x)", "pi^sqrt(x)",
        // the edges of the ranges the helpers take inline (x = 1 and its neighbours on the
        // grid meet them): 2^17 and 2^-32 for the angles, 11355 for exp, 10^15 for the
        // logarithms
        "sin(x*131072)", "cos(x*2^-32)", "tan(x*131072)-tan(x*2^-32)", "expn(x*11355)",
        "ln(x*10^15)", "log(x*10^15)",
        // functions and powers of x made for the whole row before its points: failing with
        // values on the x87 stack, after an earlier check asked for the rows, and more of them
        // than the frame has room for, so that the rest are called at the point
        "x*2+ln(x)", "(x+1)*(x+2)+tan(x)*cot(x)", "x^5.3", "x^-2.5", "(x+1)/x^x",
        "x*(x+1)-(x*2+(x*3-(x*4+(x*5-(x*6+(x*7-(x*8+(x*9-sin(x)))))))))",
        "sin(x)+cos(x)+tan(x)+ln(x)+log(x)+expn(x)+2^x+3^x+x^x+x^0.7+sqrt(x)",
        // a value read back from its slot and changed on the x87 stack must be stored again
        // before the next call: every kind of change leaves the slot stale
        "(ln(x+2)+1)*ln(x+3)", "(ln(x+2)-x)*ln(x+3)", "ln(x+2)*ln(x+4)*ln(x+3)",
        "(ln(x+2)/3)*ln(x+3)", "ln(x+2)^3*ln(x+3)",
        // values that nothing reads: a pole or an overflow in them still fails the point
        "2.X(-x)^2(x+1(1*(x+1))^X/", "2^x(x*10^4000*10^4000)/", "3(x^64*x^64*x^64)/"));

TEST(Kompilat, IsNotMadeForUnknownWords) {
    EXPECT_EQ(Kompilat::Erzeugen(Uebersetzt("x+foo")), nullptr);
    EXPECT_NE(Kompilat::Erzeugen(Uebersetzt("x+10^4000")), nullptr);
}

// The machine code must take the plain points itself: a formula that only ever went to the
// rows would pass the comparisons above and be no faster.
TEST(Kompilat, LeavesOnlyTheUnusualPointsToTheRows) {
    struct Fall {
        const char* text;
        int zu_den_zeilen;     // of the 64 points x = (i - 32) / 4
        int ohne_gruende = -1; // as the left side of a difference asked only whether points
                               // fail; -1: the same
    };
    const Fall faelle[] = {
        {"x^3-x^2-6x", 1},                 // x = 0: its powers are checked
        {"sqrt(x+18+sqrt(2*x+10))-5", 12}, // x < -5
        {"5*sin(x)", 0},
        {"1/x", 1},       // the pole
        {"sqrt(x)", 32},  // x < 0
        {"(x-1)^2", 1},   // 0 at x = 1 is checked by the rows
        {"ln(x)", 33, 0}, // x <= 0: errno fails them for certain
        {"3.7^x-log(x*100)", 33, 0},
        {"cot(x)", 1, 0}, // the pole at 0
        // after the root of x < 0 asked for the rows, ln's verdict on those is not taken
        {"sqrt(x)+ln(x)", 33, 32},
        // ln made before the points fails them with 2x waiting on the x87 stack
        {"x*2+ln(x)", 33, 0},
    };
    for (const Fall& fall : faelle) {
        Formel f = Uebersetzt(fall.text);
        const auto kompilat = Kompilat::Erzeugen(f);
        ASSERT_NE(kompilat, nullptr);
        long double x[Reihe_Laenge];
        long double wert[Reihe_Laenge];
        unsigned char gescheitert[Reihe_Laenge] = {};
        for (int i = 0; i < Reihe_Laenge; ++i)
            x[i] = static_cast<long double>(i - 32) / 4;
        Reihen_Speicher speicher;
        EXPECT_EQ(kompilat->Reihe_Auswerten(f, x, Reihe_Laenge, wert, gescheitert, speicher),
                  fall.zu_den_zeilen)
            << fall.text;

        Formel null = Uebersetzt("0");
        const auto differenz = Kompilat::Erzeugen_Differenz(f, null);
        ASSERT_NE(differenz, nullptr);
        Reihen_Speicher speicher_null;
        for (const Kompilat::Gruende gruende :
             {Kompilat::Gruende::Wie_Die_Zeilen, Kompilat::Gruende::Nur_Ob}) {
            unsigned char marken[Reihe_Laenge] = {};
            const int erwartet = gruende == Kompilat::Gruende::Nur_Ob && fall.ohne_gruende >= 0
                                     ? fall.ohne_gruende
                                     : fall.zu_den_zeilen;
            EXPECT_EQ(differenz->Differenz_Auswerten(f, null, x, Reihe_Laenge, wert, marken,
                                                     speicher, speicher_null, gruende),
                      erwartet)
                << fall.text << (gruende == Kompilat::Gruende::Nur_Ob ? ", only whether" : "");
        }
    }
}

} // namespace
