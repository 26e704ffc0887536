// The points the plot marks: the same roots as the equation page, extrema to the tenth digit,
// none at a pole or an edge of the domain, on any range, and a cancel that is heeded.
#include "formel_hilfe.h"
#include "oberflaeche_attrappe.h"
#include "solve/markierte_punkte.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

Markierte_Punkte Suchen(const std::vector<std::string>& texte, long double a = -10,
                        long double b = 10) {
    std::vector<Kurven_Formel> formeln;
    for (std::size_t i = 0; i < texte.size(); ++i)
        formeln.push_back({static_cast<int>(i) + 1, texte[i]});
    const std::atomic<bool> abbruch{false};
    return Punkte_Suchen(formeln, a, b, abbruch);
}

std::vector<Markierter_Punkt> Von_Art(const Markierte_Punkte& punkte, Punkt_Art art, int formel = 0,
                                      int andere = 0) {
    std::vector<Markierter_Punkt> auswahl;
    for (const Markierter_Punkt& p : punkte.Punkte)
        if (p.Art == art && (formel == 0 || p.Formel == formel) &&
            (andere == 0 || p.Andere == andere))
            auswahl.push_back(p);
    return auswahl;
}

std::vector<std::string> Texte(const std::vector<Markierter_Punkt>& punkte) {
    std::vector<std::string> texte;
    for (const Markierter_Punkt& p : punkte)
        texte.push_back(Punkt_Text(p));
    return texte;
}

bool Ist_Extremum(const Markierter_Punkt& p) {
    return p.Art == Punkt_Art::Maximum || p.Art == Punkt_Art::Minimum;
}

// ---- The same roots as the equation page -----------------------------------------------------

struct Gleichungsfall {
    const char* name;
    const char* links;
    const char* rechts; // "0": the zeros of links
};

void PrintTo(const Gleichungsfall& fall, std::ostream* aus) {
    *aus << fall.links << " = " << fall.rechts;
}

class Wie_Die_Gleichungsseite : public Worker_Test,
                                public testing::WithParamInterface<Gleichungsfall> {};

// The page's job with its defaults (centre 0, range 1000, step 0,01) against the plot's
// points on -10..10: each root of the page there is a point, and the tooltip shows the digits
// of the page's line with the decimal comma.
TEST_P(Wie_Die_Gleichungsseite, ShowsTheDigitsOfItsResultLines) {
    const Gleichungsfall& fall = GetParam();
    Gleichung(fall.links, fall.rechts);
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    const std::vector<std::string> zeilen = Ergebnis_Zeilen(ober.Ausgabe);
    std::vector<std::string> erwartet;
    for (int i = 1; i <= ober.Ausgabe.XWerte_Anzahl; ++i) {
        if (std::fabs(ober.Ausgabe.XWerte[i]) > 10) continue;
        // "X3 =  3" or "X1 = -2": the number after "= ", its sign's blank dropped.
        std::string zahl = zeilen[static_cast<std::size_t>(i - 1)];
        zahl = zahl.substr(zahl.find("= ") + 2);
        if (zahl[0] == ' ') zahl.erase(0, 1);
        std::replace(zahl.begin(), zahl.end(), '.', ',');
        erwartet.push_back(zahl);
    }
    ASSERT_FALSE(erwartet.empty());

    const bool nullstellen = std::string(fall.rechts) == "0";
    const Markierte_Punkte punkte =
        nullstellen ? Suchen({fall.links}) : Suchen({fall.links, fall.rechts});
    const std::vector<Markierter_Punkt> wurzeln =
        Von_Art(punkte, nullstellen ? Punkt_Art::Nullstelle : Punkt_Art::Schnittpunkt);
    std::vector<std::string> gezeigt;
    for (const Markierter_Punkt& p : wurzeln) {
        gezeigt.push_back(Koordinate_Text(p.X));
        const std::string name = nullstellen ? "Nullstelle von y1: (" : "Schnittpunkt y1 und y2: (";
        EXPECT_EQ(Punkt_Text(p).rfind(name + gezeigt.back() + " | ", 0), 0u) << Punkt_Text(p);
    }
    EXPECT_EQ(gezeigt, erwartet);
}

const Gleichungsfall Gleichungsfaelle[] = {
    {"cubic", "x^3-x^2-6x", "0"},          {"parabola_and_line", "x^2", "x+2"},
    {"sine_and_cubic", "5*sin(x)", "x^3"}, {"hyperbola_and_cubic", "1/x", "x^3"},
    {"cosine", "5*cos(x)", "0"},           {"tangent_beside_its_poles", "tan(x)", "0,5"},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Wie_Die_Gleichungsseite, testing::ValuesIn(Gleichungsfaelle),
                         [](const auto& zeile) { return std::string(zeile.param.name); });

TEST(Markierte_Punkte, ZerosAndIntersectionsHaveTheirPlainTexts) {
    const Markierte_Punkte punkte = Suchen({"x^3-x^2-6x", "x^2", "x^3+1", "x+2"});
    EXPECT_EQ(Texte(Von_Art(punkte, Punkt_Art::Nullstelle, 1)),
              (std::vector<std::string>{"Nullstelle von y1: (-2 | 0)", "Nullstelle von y1: (0 | 0)",
                                        "Nullstelle von y1: (3 | 0)"}));
    EXPECT_EQ(Texte(Von_Art(punkte, Punkt_Art::Schnittpunkt, 2, 4)),
              (std::vector<std::string>{"Schnittpunkt y2 und y4: (-1 | 1)",
                                        "Schnittpunkt y2 und y4: (2 | 4)"}));
}

// ---- Extrema -----------------------------------------------------------------------------

// The roots of 3x^2 - 2x - 6, (1 -+ sqrt(19)) / 3, and the values there: to every digit shown.
TEST(Markierte_Punkte, ExtremaOfTheCubicToTheTenthDigit) {
    const Markierte_Punkte punkte = Suchen({"x^3-x^2-6x"});
    std::vector<Markierter_Punkt> extrema;
    for (const Markierter_Punkt& p : punkte.Punkte)
        if (Ist_Extremum(p)) extrema.push_back(p);
    EXPECT_EQ(Texte(extrema),
              (std::vector<std::string>{"Maximum von y1: (-1,119632981 | 4,060672587)",
                                        "Minimum von y1: (1,786299648 | -8,208820735)"}));
    ASSERT_EQ(extrema.size(), 2u);
    const long double genau[] = {(1 - std::sqrt(19.0L)) / 3, (1 + std::sqrt(19.0L)) / 3};
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(extrema[static_cast<std::size_t>(i)].X, genau[i], 1e-15L);
}

// 5*sin(x) on -10..10: the zeros k*pi, the extrema pi/2 + k*pi, maxima and minima in turn.
TEST(Markierte_Punkte, SineHasItsZerosAndExtremaWherePiPutsThem) {
    const Markierte_Punkte punkte = Suchen({"5*sin(x)"});
    const std::vector<Markierter_Punkt> nullstellen = Von_Art(punkte, Punkt_Art::Nullstelle);
    ASSERT_EQ(nullstellen.size(), 7u);
    for (int k = -3; k <= 3; ++k) {
        const Markierter_Punkt& p = nullstellen[static_cast<std::size_t>(k + 3)];
        EXPECT_NEAR(p.X, k * Pi, 1e-17L) << k;
        EXPECT_EQ(Koordinate_Text(p.X), Koordinate_Text(k * Pi));
    }
    std::vector<Markierter_Punkt> extrema;
    for (const Markierter_Punkt& p : punkte.Punkte)
        if (Ist_Extremum(p)) extrema.push_back(p);
    ASSERT_EQ(extrema.size(), 6u);
    for (int k = -3; k <= 2; ++k) {
        const Markierter_Punkt& p = extrema[static_cast<std::size_t>(k + 3)];
        const long double x = Pi / 2 + k * Pi;
        EXPECT_NEAR(p.X, x, 1e-14L) << k;
        EXPECT_EQ(Koordinate_Text(p.X), Koordinate_Text(x));
        EXPECT_EQ(p.Art, k % 2 == 0 ? Punkt_Art::Maximum : Punkt_Art::Minimum) << k;
        EXPECT_EQ(Koordinate_Text(p.Y), k % 2 == 0 ? "5" : "-5");
    }
}

// Where the grid shows a turn that is no extremum, or none at all: a pole on a grid point and
// between two, with and without a sign change; a saddle; a constant; the edge of a domain; the
// tangent's poles between its zeros.
class Ohne_Extremum : public testing::TestWithParam<const char*> {};

TEST_P(Ohne_Extremum, MarksNone) {
    const Markierte_Punkte punkte = Suchen({GetParam()});
    for (const Markierter_Punkt& p : punkte.Punkte)
        EXPECT_FALSE(Ist_Extremum(p)) << Punkt_Text(p);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Ohne_Extremum,
                         testing::Values("1/x", "1/(x-0,005)", "1/(x-0,005)^2", "-1/(x-0,005)^2",
                                         "x^3", "5", "sqrt(x)", "tan(x)", "x-1/x"),
                         [](const auto& zeile) { return Testname(zeile.param); });

// Poles between grid points where the curve turns on the grid like at an extremum: only the
// true extrema between them are marked.
TEST(Markierte_Punkte, PolesBetweenGridPointsAreNoExtrema) {
    const Markierte_Punkte punkte = Suchen({"tan(x)^2", "1/sin(x)^2", "ln((x-0,0037)^2)"});
    EXPECT_TRUE(Von_Art(punkte, Punkt_Art::Maximum).empty());
    const std::vector<Markierter_Punkt> minima_tan = Von_Art(punkte, Punkt_Art::Minimum, 1);
    ASSERT_EQ(minima_tan.size(), 7u);
    for (int k = -3; k <= 3; ++k)
        EXPECT_NEAR(minima_tan[static_cast<std::size_t>(k + 3)].X, k * Pi, 1e-15L) << k;
    const std::vector<Markierter_Punkt> minima_sin = Von_Art(punkte, Punkt_Art::Minimum, 2);
    ASSERT_EQ(minima_sin.size(), 6u);
    for (int k = -3; k <= 2; ++k)
        EXPECT_NEAR(minima_sin[static_cast<std::size_t>(k + 3)].X, Pi / 2 + k * Pi, 1e-14L) << k;
    EXPECT_TRUE(Von_Art(punkte, Punkt_Art::Minimum, 3).empty());
}

// No point of any kind at a pole: 1/x has no zero, and its intersections lie where both
// curves are finite.
TEST(Markierte_Punkte, NothingAtAPole) {
    const Markierte_Punkte punkte = Suchen({"1/x", "1/(x-0,005)", "x"});
    EXPECT_TRUE(Von_Art(punkte, Punkt_Art::Nullstelle, 1).empty());
    EXPECT_TRUE(Von_Art(punkte, Punkt_Art::Nullstelle, 2).empty());
    EXPECT_TRUE(Von_Art(punkte, Punkt_Art::Schnittpunkt, 1, 2).empty());
    for (const Markierter_Punkt& p : punkte.Punkte) {
        if (p.Formel == 3) continue; // the line's own zero
        EXPECT_GT(std::fabs(p.X), 0.01L) << Punkt_Text(p);
        EXPECT_TRUE(std::isfinite(p.Y)) << Punkt_Text(p);
    }
    EXPECT_EQ(Texte(Von_Art(punkte, Punkt_Art::Schnittpunkt, 1, 3)),
              (std::vector<std::string>{"Schnittpunkt y1 und y3: (-1 | -1)",
                                        "Schnittpunkt y1 und y3: (1 | 1)"}));
}

// A half circle: its top is an extremum; its ends, where it stops being defined, are zeros
// but no minima.
TEST(Markierte_Punkte, TheEdgeOfTheDomainIsNoExtremum) {
    const Markierte_Punkte punkte = Suchen({"sqrt(1-x^2)"});
    EXPECT_EQ(Texte(punkte.Punkte),
              (std::vector<std::string>{"Nullstelle von y1: (-1 | 0)", "Nullstelle von y1: (1 | 0)",
                                        "Maximum von y1: (0 | 1)"}));
}

// ---- Lists, order, limits -------------------------------------------------------------------

// The plot's six default formulas: every kind, in the documented order, and a curve whose
// formula is empty or unknown gives nothing.
TEST(Markierte_Punkte, DefaultFormulasInOrderOfKindFormulaAndX) {
    const Markierte_Punkte punkte =
        Suchen({"x^3-x^2-6x", "x^2", "5*sin(x)", "x^3", "1/x", "5*cos(x)", " ", "foo(x)"});
    EXPECT_FALSE(punkte.Gekuerzt);
    EXPECT_FALSE(punkte.Abgebrochen);
    const auto schluessel = [](const Markierter_Punkt& p) {
        const int art = p.Art == Punkt_Art::Nullstelle     ? 0
                        : p.Art == Punkt_Art::Schnittpunkt ? 1
                                                           : 2;
        return std::make_tuple(art, p.Formel, p.Andere, p.X);
    };
    EXPECT_TRUE(std::is_sorted(punkte.Punkte.begin(), punkte.Punkte.end(),
                               [&](const Markierter_Punkt& p, const Markierter_Punkt& q) {
                                   return schluessel(p) < schluessel(q);
                               }));
    EXPECT_EQ(Von_Art(punkte, Punkt_Art::Nullstelle).size(), 3u + 1 + 7 + 1 + 0 + 6);
    EXPECT_EQ(Texte(Von_Art(punkte, Punkt_Art::Schnittpunkt, 4, 5)),
              (std::vector<std::string>{"Schnittpunkt y4 und y5: (-1 | -1)",
                                        "Schnittpunkt y4 und y5: (1 | 1)"}));
    for (const Markierter_Punkt& p : punkte.Punkte) {
        EXPECT_LE(p.Formel, 6) << Punkt_Text(p);
        EXPECT_LE(p.Andere, 6) << Punkt_Text(p);
    }
}

// Curves that coincide, or a curve on the axis, have a root at every point: none is marked.
TEST(Markierte_Punkte, CoincidingCurvesMarkNoIntersection) {
    const Markierte_Punkte punkte = Suchen({"x^2", "x*x", "0"});
    EXPECT_TRUE(Von_Art(punkte, Punkt_Art::Schnittpunkt, 1, 2).empty());
    EXPECT_TRUE(Von_Art(punkte, Punkt_Art::Nullstelle, 3).empty());
    EXPECT_EQ(Texte(Von_Art(punkte, Punkt_Art::Schnittpunkt, 1, 3)),
              (std::vector<std::string>{"Schnittpunkt y1 und y3: (0 | 0)"}));
}

// A curve that wiggles faster than the grid fills no list beyond its limit.
TEST(Markierte_Punkte, FastWigglesAreCapped) {
    const Markierte_Punkte punkte = Suchen({"sin(1000*x)", "cos(1000*x)"});
    EXPECT_TRUE(punkte.Gekuerzt);
    for (const Punkt_Art art : {Punkt_Art::Nullstelle, Punkt_Art::Maximum, Punkt_Art::Minimum})
        for (const int formel : {1, 2})
            EXPECT_LE(Von_Art(punkte, art, formel).size(),
                      static_cast<std::size_t>(Punkte_Je_Liste_Max));
    EXPECT_EQ(Von_Art(punkte, Punkt_Art::Nullstelle, 1).size(),
              static_cast<std::size_t>(Punkte_Je_Liste_Max));
    // What is marked is right all the same.
    for (const Markierter_Punkt& p : Von_Art(punkte, Punkt_Art::Nullstelle, 1))
        EXPECT_LT(std::fabs(std::sin(1000 * p.X)), 1e-13L) << p.X;
}

TEST(Markierte_Punkte, ACancelledSearchEndsWithoutPoints) {
    const std::atomic<bool> abbruch{true};
    const Markierte_Punkte punkte =
        Punkte_Suchen({{1, "sin(1000*x)"}, {2, "cos(1000*x)"}}, -10, 10, abbruch);
    EXPECT_TRUE(punkte.Abgebrochen);
    EXPECT_TRUE(punkte.Punkte.empty());
}

// ---- Ranges ---------------------------------------------------------------------------------

// Far from 0 and far apart: the roots still exact, the extrema still to the tenth digit.
TEST(Markierte_Punkte, WideRange) {
    const Markierte_Punkte punkte = Suchen({"x^2-200000000", "(x-12345,678)^2+1"}, -100000, 100000);
    const std::vector<Markierter_Punkt> nullstellen = Von_Art(punkte, Punkt_Art::Nullstelle, 1);
    ASSERT_EQ(nullstellen.size(), 2u);
    EXPECT_NEAR(nullstellen[0].X, -std::sqrt(2e8L), 1e-14L);
    EXPECT_NEAR(nullstellen[1].X, std::sqrt(2e8L), 1e-14L);
    EXPECT_EQ(Texte(Von_Art(punkte, Punkt_Art::Minimum)),
              (std::vector<std::string>{"Minimum von y1: (0 | -200000000)",
                                        "Minimum von y2: (12345,678 | 1)"}));
}

// Beside a large constant, the values round so coarsely that no slope finds the place to the
// digits the tooltip shows: such an extremum is left out rather than shown with wrong digits.
TEST(Markierte_Punkte, AnExtremumIsShownOnlyWithRightDigits) {
    const Markierte_Punkte punkte =
        Suchen({"x^2-1000000000000", "(x-3)^2+100000000000"}, -100000, 100000);
    for (const Markierter_Punkt& p : Von_Art(punkte, Punkt_Art::Minimum))
        EXPECT_EQ(Punkt_Text(p),
                  p.Formel == 1 ? "Minimum von y1: (0 | -1E12)" : "Minimum von y2: (3 | 1E11)");
    EXPECT_TRUE(Von_Art(punkte, Punkt_Art::Maximum).empty());
}

// Curves far faster than the grid (a grid of 100 units): the grid sees only some extrema, but
// each one marked is one, and one the grid has on a grid point is marked though the minimiser
// runs off to another (cos(x) at 0).
TEST(Markierte_Punkte, ExtremaBetweenCoarseGridPointsAreTrue) {
    const Markierte_Punkte punkte = Suchen({"sin(x)", "cos(x)"}, -100000, 100000);
    std::size_t anzahl = 0;
    for (const Markierter_Punkt& p : punkte.Punkte) {
        if (!Ist_Extremum(p)) continue;
        ++anzahl;
        const long double steigung = p.Formel == 1 ? std::cos(p.X) : std::sin(p.X);
        EXPECT_LT(std::fabs(steigung), 1e-12L) << Punkt_Text(p);
        EXPECT_NEAR(p.Y, p.Art == Punkt_Art::Maximum ? 1 : -1, 1e-18L) << Punkt_Text(p);
    }
    EXPECT_GT(anzahl, 20u);
    const std::vector<std::string> maxima = Texte(Von_Art(punkte, Punkt_Art::Maximum, 2));
    EXPECT_NE(std::find(maxima.begin(), maxima.end(), "Maximum von y2: (0 | 1)"), maxima.end());
}

// A thousandth of a unit a million away from 0: roots and the extremum between them on a grid
// of its own.
TEST(Markierte_Punkte, TinyRangeFarFromZero) {
    const long double a = 1000000;
    const long double b = 1000000.001L;
    const Markierte_Punkte punkte = Suchen({"(x-1000000,0004)^2-0,0000000001"}, a, b);
    const std::vector<Markierter_Punkt> nullstellen = Von_Art(punkte, Punkt_Art::Nullstelle);
    ASSERT_EQ(nullstellen.size(), 2u);
    EXPECT_NEAR(nullstellen[0].X, 1000000.00039L, 1e-9L);
    EXPECT_NEAR(nullstellen[1].X, 1000000.00041L, 1e-9L);
    const std::vector<Markierter_Punkt> minima = Von_Art(punkte, Punkt_Art::Minimum);
    ASSERT_EQ(minima.size(), 1u);
    EXPECT_NEAR(minima[0].X, 1000000.0004L, 1e-9L);
    EXPECT_EQ(Punkt_Text(minima[0]), "Minimum von y1: (1000000 | -1E-10)");
}

struct Rasterfall {
    long double a;
    long double b;
};

class Raster : public testing::TestWithParam<Rasterfall> {};

// Thousands of steps over the range, one beyond either end, all grid points distinct.
TEST_P(Raster, CoversTheRangeInThousandsOfDistinctSteps) {
    const auto [a, b] = GetParam();
    const std::optional<Abtast_Raster> raster = Punkt_Raster(a, b);
    ASSERT_TRUE(raster.has_value());
    const long long n = raster->Schritt_Anzahl;
    EXPECT_GE(n, 2000);
    EXPECT_LE(n, 5002);
    EXPECT_LE(raster->X(1), std::min(a, b));
    EXPECT_GE(raster->X(n - 1), std::max(a, b));
    EXPECT_EQ(std::trunc(raster->K_Start), raster->K_Start);
    for (const long long s : {0LL, 1LL, n / 2, n - 1})
        EXPECT_LT(raster->X(s), raster->X(s + 1)) << s;
}

INSTANTIATE_TEST_SUITE_P(Bereiche, Raster,
                         testing::Values(Rasterfall{-10, 10}, Rasterfall{10, -10},
                                         Rasterfall{-0.3L, 7.9L}, Rasterfall{-100000, 100000},
                                         Rasterfall{1000000, 1000000.001L},
                                         Rasterfall{-1e300L, 1e300L}, Rasterfall{1e-9L, 2e-9L}));

TEST(Punkt_Raster, TheDefaultViewGetsTheEquationPagesGrid) {
    const std::optional<Abtast_Raster> raster = Punkt_Raster(-10, 10);
    ASSERT_TRUE(raster.has_value());
    EXPECT_EQ(raster->Schritte, 100);
    EXPECT_EQ(raster->X(1), -10);
}

// So close to 2^63 / 10^16 that thousands of steps would overrun the whole k: fewer, still
// distinct.
TEST(Punkt_Raster, FarOutFewerSteps) {
    const std::optional<Abtast_Raster> raster = Punkt_Raster(1e16L, 1e16L + 1);
    ASSERT_TRUE(raster.has_value());
    EXPECT_LT(raster->Schritt_Anzahl, 2000);
    EXPECT_GE(raster->Schritt_Anzahl, 3);
    EXPECT_LT(raster->X(1), raster->X(2));
}

TEST(Punkt_Raster, NoneForAnEmptyOrEndlessRange) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_FALSE(Punkt_Raster(1, 1).has_value());
    EXPECT_FALSE(Punkt_Raster(-inf, 1).has_value());
    EXPECT_FALSE(Punkt_Raster(0, nan).has_value());
    EXPECT_TRUE(Suchen({"x"}, 2, 2).Punkte.empty());
}

// ---- Texts ----------------------------------------------------------------------------------

struct Textfall {
    long double wert;
    const char* text;
};

class Koordinate : public testing::TestWithParam<Textfall> {};

// Rounded to 10 decimals, then shown with 10 significant digits like the page's "% .10Lg".
TEST_P(Koordinate, IsWrittenLikeTheEquationPagesRoots) {
    EXPECT_EQ(Koordinate_Text(GetParam().wert), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Werte, Koordinate,
                         testing::Values(Textfall{3, "3"}, Textfall{-0.0L, "0"},
                                         Textfall{2.0L / 3, "0,6666666667"},
                                         Textfall{-1.1196329811802245174L, "-1,119632981"},
                                         Textfall{1234567.891L, "1234567,891"},
                                         Textfall{1e-5L, "1E-5"}, Textfall{-2.5e-7L, "-2,5E-7"},
                                         Textfall{1.5e20L, "1,5E20"}, Textfall{4e-11L, "0"},
                                         Textfall{12345678901.0L, "1,23456789E10"}));

} // namespace
