// The area report against exact values, with its split points found as the dialog finds them:
// by the root search of f = g (or f = 0.0) over the bounds rounded outward.
#include "solve/flaechenbericht.h"
#include "solve/suche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

class Aufzeichnung : public Bericht_Ziel {
public:
    void Leeren() override { zeilen.clear(); }
    void Zeile_Anfuegen(const std::string& zeile) override { zeilen.push_back(zeile); }
    std::vector<std::string> zeilen;
};

struct Berichtsfall {
    const char* name;
    const char* f;
    const char* g; // nullptr: the area between f and the x axis
    long double xu;
    long double xo;
    const char* xp;
    std::vector<std::string> zeilen;
};

void PrintTo(const Berichtsfall& fall, std::ostream* aus) {
    *aus << fall.name;
}

std::string Text(long double x) {
    const long double ganz = std::trunc(x);
    return ganz == x ? std::to_string(static_cast<long long>(ganz)) : "?";
}

// Job 2 and the report, as the dialog runs them.
std::vector<std::string> Bericht(const Berichtsfall& fall) {
    Formel links{};
    Formel rechts{};
    links.Text_Setzen(fall.f);
    links.Uebersetzen();
    rechts.Text_Setzen(fall.g != nullptr ? fall.g : "0.0");
    rechts.Uebersetzen();
    std::atomic<unsigned char> lauf{1};
    std::atomic<int> fortschritt{0};
    const Such_Ergebnis suche = Wurzeln_Suchen(
        links, rechts,
        {std::floor(std::min(fall.xu, fall.xo)), std::ceil(std::max(fall.xu, fall.xo)), 100},
        {lauf, fortschritt}, {2, 16384, 16384});
    std::vector<long double> xwerte{0};
    xwerte.insert(xwerte.end(), suche.Loesungen.begin(), suche.Loesungen.end());

    Bericht_Eingaben e;
    e.Anzahl_Gleichungen = fall.g != nullptr ? 2 : 1;
    e.F_Text = fall.f;
    e.G_Text = fall.g != nullptr ? fall.g : "";
    e.Xu_Text = Text(fall.xu);
    e.Xo_Text = Text(fall.xo);
    e.Xp_Text = fall.xp;
    e.XWerte = xwerte.data();
    e.XWerte_Anzahl = static_cast<int>(suche.Loesungen.size());
    e.Liste_Voll = suche.Abtastung.Liste_Voll;
    Aufzeichnung ziel;
    Flaechenbericht_Schreiben(e, ziel);
    return ziel.zeilen;
}

// The lines after the intervals: the two sums, the slope and, where it has none, why.
std::vector<std::string> Schluss(const std::string& summe, const std::string& betraege,
                                 const std::string& steigung, const char* grund = nullptr) {
    std::vector<std::string> zeilen{"",  "Summe der Flächen = " + summe,
                                    "",  "Summe der Beträge der Flächen = " + betraege,
                                    " ", "Steigung von f´(xp) = " + steigung};
    if (grund != nullptr) zeilen.emplace_back(grund);
    return zeilen;
}

std::vector<std::string> Zeilen(std::vector<std::string> anfang,
                                const std::vector<std::string>& schluss) {
    anfang.insert(anfang.end(), schluss.begin(), schluss.end());
    return anfang;
}

const std::string ND = "nicht definiert";

class Bericht_Tabelle : public testing::TestWithParam<Berichtsfall> {};

TEST_P(Bericht_Tabelle, WritesOnlyWhatIsRight) {
    EXPECT_EQ(Bericht(GetParam()), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bericht_Tabelle,
    testing::Values(
        // The default report as it always was; its slope to ten digits.
        Berichtsfall{"default", "x^3-x^2-6x", nullptr, -2, 3, "3,141592654",
                     Zeilen({"Xu  -2  bis  Xo  0 : Fläche= 5,333333333",
                             "Xu  0  bis  Xo  3 : Fläche= -15,75"},
                            Schluss("-10,41666667", "21,08333333", "17,3256279"))},
        Berichtsfall{
            "pole_inside", "1/x", nullptr, -1, 1, "0",
            Zeilen({"Xu  -1  bis  Xo  1 : Fläche= " + ND, "f(x) hat bei x = 0 eine Polstelle."},
                   Schluss(ND, ND, ND, "f(x) hat bei x = 0 eine Polstelle."))},
        Berichtsfall{"pole_between_samples", "tan(x)", nullptr, 0, 3, "0",
                     Zeilen({"Xu  0  bis  Xo  3 : Fläche= " + ND,
                             "f(x) hat bei x = 1,570796327 eine Polstelle."},
                            Schluss(ND, ND, "1"))},
        Berichtsfall{"divergent_at_a_bound", "1/x", nullptr, 0, 1, "0,5",
                     Zeilen({"Xu  0  bis  Xo  1 : Fläche= " + ND,
                             "Das Integral von f(x) divergiert bei x = 0."},
                            Schluss(ND, ND, "-4"))},
        Berichtsfall{
            "undefined_below_0", "sqrt(x)", nullptr, -1, 4, "1",
            Zeilen({"Xu  -1  bis  Xo  0 : Fläche= " + ND, "Xu  0  bis  Xo  4 : Fläche= 5,333333333",
                    "f(x) ist für x < 0 nicht definiert."},
                   Schluss(ND, ND, "0,5"))},
        Berichtsfall{"half_circle", "sqrt(4-x^2)", nullptr, -2, 2, "0",
                     Zeilen({"Xu  -2  bis  Xo  2 : Fläche= 6,283185307"},
                            Schluss("6,283185307", "6,283185307", "0"))},
        Berichtsfall{
            "logarithm_from_0", "ln(x)", nullptr, 0, 2, "1",
            Zeilen({"Xu  0  bis  Xo  1 : Fläche= -1", "Xu  1  bis  Xo  2 : Fläche= 0,3862943611"},
                   Schluss("-0,6137056389", "1,386294361", "1"))},
        Berichtsfall{"root_singularity_at_0", "1/sqrt(x)", nullptr, 0, 4, "1",
                     Zeilen({"Xu  0  bis  Xo  4 : Fläche= 4"}, Schluss("4", "4", "-0,5"))},
        // f - g vanishes on the whole interval: one interval, not one per grid point.
        Berichtsfall{"equal_formulas", "x^2", "x^2", -1, 1, "1",
                     Zeilen({"Xu  -1  bis  Xo  1 : Fläche= 0"}, Schluss("0", "0", "2"))},
        // From Xu down to Xo, split at both crossings.
        Berichtsfall{
            "bounds_reversed", "x^2", "x+2", 4, -3, "1",
            Zeilen({"Xu  4  bis  Xo  2 : Fläche= -8,666666667", "Xu  2  bis  Xo  -1 : Fläche= 4,5",
                    "Xu  -1  bis  Xo  -3 : Fläche= -8,666666667"},
                   Schluss("-12,83333333", "21,83333333", "2"))},
        // A crossing where the graph only touches the axis, between two grid points.
        Berichtsfall{"touching_crossing", "(x-1/3)^2", nullptr, -1, 1, "1",
                     Zeilen({"Xu  -1  bis  Xo  0,3333333333 : Fläche= 0,7901234568",
                             "Xu  0,3333333333  bis  Xo  1 : Fläche= 0,0987654321"},
                            Schluss("0,8888888889", "0,8888888889", "1,333333333"))},
        // f and g meet where both have their pole.
        Berichtsfall{
            "pole_where_the_graphs_meet", "1/x", "-1/x", -1, 1, "1",
            Zeilen({"Xu  -1  bis  Xo  1 : Fläche= " + ND, "f(x) hat bei x = 0 eine Polstelle."},
                   Schluss(ND, ND, "-1"))},
        // Far from 0, where the numbers near the bound are coarse.
        Berichtsfall{"divergent_at_a_bound_far_from_0", "1/(x-10000)", nullptr, 10000, 10004,
                     "10002",
                     Zeilen({"Xu  10000  bis  Xo  10004 : Fläche= " + ND,
                             "Das Integral von f(x) divergiert bei x = 10000."},
                            Schluss(ND, ND, "-0,25"))},
        Berichtsfall{"root_singularity_far_from_0", "1/sqrt(10000-x)", nullptr, 9996, 10000, "9999",
                     Zeilen({"Xu  9996  bis  Xo  10000 : Fläche= 4"}, Schluss("4", "4", "0,5"))},
        Berichtsfall{"equal_bounds", "x^2", nullptr, 1, 1, "1",
                     Zeilen({"Xu  1  bis  Xo  1 : Fläche= 0"}, Schluss("0", "0", "2"))}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// More crossings than the list holds: the report says so, and the signed sum is the integral
// over the whole, which needs no splitting.
TEST(Bericht, MoreCrossingsThanTheListSplitsNoFurtherButKeepsTheSumTrue) {
    const std::vector<std::string> zeilen =
        Bericht({"", "sin(x)", nullptr, -10000, 10000, "0", {}});
    ASSERT_EQ(zeilen.size(), 1001u + 1 + 6);
    EXPECT_EQ(zeilen[1001], Meldung_Liste_Voll_Bericht);
    const std::vector<std::string> schluss(zeilen.end() - 6, zeilen.end());
    EXPECT_EQ(schluss, Schluss("0", Nicht_Bestimmt, "1"));
}

// The slope to the digits shown, where a forward quotient with a fixed step was wrong in the
// last of them; where it has none, the line after it says why. Exact values beside the
// numbers: 1/12 = 0,083333333333…, e = 2,718281828459…, e^(1/3) = 1,395612425086…,
// -cos(100)*10^4 = -8623,188722876…
struct Steigungsfall {
    const char* name;
    const char* f;
    const char* xp;
    const char* steigung;
    const char* grund; // nullptr: the slope line is the last
};

void PrintTo(const Steigungsfall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class Steigung_Tabelle : public testing::TestWithParam<Steigungsfall> {};

TEST_P(Steigung_Tabelle, IsRightToTheDigitsShownOrSaysWhyNot) {
    const Steigungsfall& fall = GetParam();
    const std::vector<std::string> zeilen = Bericht({"", fall.f, nullptr, 5, 5, fall.xp, {}});
    const auto leer = std::find(zeilen.begin(), zeilen.end(), " ");
    ASSERT_NE(leer, zeilen.end());
    std::vector<std::string> erwartet{std::string("Steigung von f´(xp) = ") + fall.steigung};
    if (fall.grund != nullptr) erwartet.emplace_back(fall.grund);
    EXPECT_EQ(std::vector<std::string>(leer + 1, zeilen.end()), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Steigung_Tabelle,
    testing::Values(
        Steigungsfall{"square", "x^2", "1", "2", nullptr},
        Steigungsfall{"cubic", "x^3-x^2-6x", "1", "-5", nullptr},
        Steigungsfall{"root", "sqrt(x)", "1", "0,5", nullptr},
        Steigungsfall{"sine", "sin(x)", "0", "1", nullptr},
        Steigungsfall{"exponential", "expn(x)", "1", "2,718281828", nullptr},
        Steigungsfall{"cube_root", "x^(1/3)", "8", "0,08333333333", nullptr},
        // Close to where f fails, or to a kink, the steps stay short of it.
        Steigungsfall{"close_to_the_edge_of_ln", "ln(x)", "0,001", "1000", nullptr},
        Steigungsfall{"between_a_pole_and_its_wiggle", "sin(1/x)", "0,01", "-8623,188723", nullptr},
        Steigungsfall{"close_to_a_kink", "sqrt(x^2)", "0,000000000001", "1", nullptr},
        // Poles: a division by zero at xp with |f| growing toward it, also from one side, or a
        // pole closer to xp than its ten digits.
        Steigungsfall{"pole", "1/x", "0", Nicht_Definiert, "f(x) hat bei x = 0 eine Polstelle."},
        Steigungsfall{"shifted_pole", "1/(x-2)", "2", Nicht_Definiert,
                      "f(x) hat bei x = 2 eine Polstelle."},
        Steigungsfall{"one_sided_pole", "1/sqrt(x)", "0", Nicht_Definiert,
                      "f(x) hat bei x = 0 eine Polstelle."},
        Steigungsfall{"pole_within_the_digits_of_xp", "tan(x)", "1,570796327", Nicht_Definiert,
                      "f(x) hat bei x = 1,570796327 eine Polstelle."},
        // A division by zero with f bounded beside it is a gap, not a pole.
        Steigungsfall{"gap", "(x-2)/(x-2)", "2", Nicht_Definiert,
                      "f(x) ist bei x = 2 nicht definiert."},
        Steigungsfall{"outside_the_domain", "ln(x)", "-1", Nicht_Definiert,
                      "f(x) ist bei x = -1 nicht definiert."},
        Steigungsfall{"nothing_left_of_it", "sqrt(x)", "0", Nicht_Definiert,
                      "f(x) ist links neben x = 0 nicht definiert."},
        Steigungsfall{"nothing_right_of_it", "sqrt(1-x)", "1", Nicht_Definiert,
                      "f(x) ist rechts neben x = 1 nicht definiert."},
        Steigungsfall{"a_single_point", "sqrt(-x^2)", "0", Nicht_Definiert,
                      "f(x) ist links und rechts neben x = 0 nicht definiert."},
        // The engine gives no power of a negative base with a broken exponent.
        Steigungsfall{"cube_root_at_0", "x^(1/3)", "0", Nicht_Definiert,
                      "f(x) ist links neben x = 0 nicht definiert."},
        Steigungsfall{"kink", "sqrt(x^2)", "0", Nicht_Definiert,
                      "f(x) hat bei x = 0 einen Knick: Steigung links -1 und rechts 1."},
        Steigungsfall{"shifted_kink", "sqrt((x-1)^2)*2", "1", Nicht_Definiert,
                      "f(x) hat bei x = 1 einen Knick: Steigung links -2 und rechts 2."},
        Steigungsfall{"kink_with_ten_digits", "sqrt((x-1)^2)*expn(x)", "1", Nicht_Definiert,
                      "f(x) hat bei x = 1 einen Knick: Steigung links -2,718281828 und rechts "
                      "2,718281828."},
        Steigungsfall{"kink_with_a_flat_side", "sqrt(x^2)+sin(x)", "0", Nicht_Definiert,
                      "f(x) hat bei x = 0 einen Knick: Steigung links 0 und rechts 2."},
        Steigungsfall{"kink_with_fractions", "sqrt((x-2)^2)+ln(x)", "2", Nicht_Definiert,
                      "f(x) hat bei x = 2 einen Knick: Steigung links -0,5 und rechts 1,5."},
        // The kink lies at 1/3, closer than xp's ten digits; from the right the steps pass
        // over it, so fewer digits are certain.
        Steigungsfall{"kink_within_the_digits_of_xp", "sqrt((x-1/3)^2)*expn(x)", "0,3333333333",
                      Nicht_Definiert,
                      "f(x) hat bei x = 0,3333333333 einen Knick: Steigung links -1,395612425 und "
                      "rechts 1,3956."},
        // Wiggles faster than any step can follow.
        Steigungsfall{"fast_wiggle", "sin(1/x)", "0,0001", Nicht_Definiert,
                      "Die Steigung lässt sich bei x = 0,0001 nicht bestimmen."},
        Steigungsfall{"wiggle_finer_than_the_numbers", "sin(10^30*x)", "1", Nicht_Definiert,
                      "Die Steigung lässt sich bei x = 1 nicht bestimmen."}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

} // namespace
