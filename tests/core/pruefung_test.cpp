// The check of the root list, through job 1 as the page runs it: equations whose roots are
// known in closed form, each with the exact lines of its list. Where the check says the list is
// complete, its solutions are those roots, rounded as every solution is; where it leaves a
// stretch open, the stretch holds what interval arithmetic cannot decide.
#include "oberflaeche_attrappe.h"
#include "solve/gleitkomma_plaetze.h"
#include "solve/runden.h"
#include "solve/text/c_format.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Feld = Oberflaeche::Feld;

constexpr long double Pi = 3.141592653589793238462643383279502884L;

const char* const Keine_Loesung = "Keine Lösung im Suchbereich.";
const char* const Keine_Weiteren = "Geprüft: Im Suchbereich gibt es keine weiteren Lösungen.";
const char* const Sicher_Keine = "Geprüft: Im Suchbereich gibt es sicher keine Lösung.";

struct Pruef_Fall {
    const char* name;
    const char* links;
    const char* rechts;
    const char* um;
    const char* bereich;
    // Every root of the equation in the range, ascending, from its closed form.
    std::function<std::vector<long double>()> wurzeln;
    // The lines after the solutions: what the search says besides them, and the check's line.
    std::vector<std::string> schluss;
};

void PrintTo(const Pruef_Fall& fall, std::ostream* aus) {
    *aus << fall.links << " = " << fall.rechts;
}

std::vector<long double> Keine() {
    return {};
}

std::vector<long double> Vielfache(long double start, long double schritt, long double von,
                                   long double bis) {
    std::vector<long double> w;
    const long double k0 = std::ceil((von - start) / schritt);
    for (long double k = k0; start + k * schritt <= bis; ++k)
        w.push_back(start + k * schritt);
    return w;
}

// A decimal constant of a formula is read as a double.
long double Gelesen(double wert) {
    return wert;
}

const Pruef_Fall Faelle[] = {
    // Where a grid cell holds an even number of roots, the scan sees none of them.
    {"dense_roots",
     "sin(1000*x)",
     "0",
     "0",
     "1",
     [] { return Vielfache(0, Pi / 1000, -1, 1); },
     {"Geprüft: Im Suchbereich gibt es keine weiteren Lösungen. Die Prüfung hat 474 Lösungen "
      "ergänzt."}},
    // An exact zero on the grid point 0,5 hides the sign change to 0,5001 in its cell.
    {"exact_zero_hides_a_root",
     "(x-0,5)*(x-0,5001)",
     "0",
     "0",
     "1000",
     [] {
         return std::vector<long double>{Gelesen(0.5), Gelesen(0.5001)};
     },
     {std::string(Keine_Weiteren) + " Die Prüfung hat X2 ergänzt."}},
    // Touching roots as factors of a product that vanishes: found by the derivative.
    {"touching_factor",
     "(x-0,7071)^2*(x+2,5)",
     "0",
     "0",
     "1000",
     [] {
         return std::vector<long double>{-2.5L, Gelesen(0.7071)};
     },
     {std::string(Keine_Weiteren) +
      " Die Prüfung hat X2 ergänzt. X2 ist eine Berührstelle (doppelte Lösung)."}},
    {"touching_factor_at_a_third",
     "(3*x-1)^2*(x+2,5)",
     "0",
     "0",
     "1000",
     [] {
         return std::vector<long double>{-2.5L, 1.0L / 3};
     },
     {std::string(Keine_Weiteren) +
      " Die Prüfung hat X2 ergänzt. X2 ist eine Berührstelle (doppelte Lösung)."}},
    {"touching_alone",
     "(x-0,70712)^2",
     "0",
     "0",
     "1000",
     [] { return std::vector<long double>{Gelesen(0.70712)}; },
     {std::string(Keine_Weiteren) + " X1 ist eine Berührstelle (doppelte Lösung)."}},
    // 10^-13 before each pole of the tangent.
    {"roots_beside_poles",
     "tan(x)",
     "10000000000000",
     "0",
     "2",
     [] {
         const long double w = std::atan(1e13L);
         return std::vector<long double>{w - Pi, w};
     },
     {std::string(Keine_Weiteren) + " Die Prüfung hat X1 und X2 ergänzt."}},
    // Poles with a sign change (tan, 1/x) and without (a square below).
    {"tangent",
     "tan(x)",
     "0.5",
     "0",
     "10",
     [] { return Vielfache(std::atan(0.5L), Pi, -10, 10); },
     {Keine_Weiteren}},
    {"cotangent_poles",
     "1/tan(x)",
     "0",
     "0",
     "4",
     [] {
         return std::vector<long double>{-Pi / 2, Pi / 2};
     },
     {Keine_Weiteren}},
    {"hyperbola",
     "1/x",
     "x",
     "0",
     "10",
     [] {
         return std::vector<long double>{-1, 1};
     },
     {Keine_Weiteren}},
    {"pole_with_sign_change",
     "1/(x-0,005)",
     "0",
     "0",
     "1000",
     Keine,
     {Keine_Loesung, Sicher_Keine}},
    {"pole_without_sign_change",
     "1/(x-0,005)^2",
     "0",
     "0",
     "1000",
     Keine,
     {Keine_Loesung, Sicher_Keine}},
    // Formulas defined on part of the range only.
    {"square_root",
     "sqrt(x)",
     "2",
     "0",
     "1000",
     [] { return std::vector<long double>{4}; },
     {Keine_Weiteren}},
    {"logarithm",
     "ln(x)",
     "1",
     "0",
     "1000",
     [] { return std::vector<long double>{std::exp(1.0L)}; },
     {Keine_Weiteren}},
    // Below 0 the power x^x is defined at the whole numbers alone.
    {"power_defined_at_whole_numbers",
     "x^x",
     "4",
     "0",
     "10",
     [] { return std::vector<long double>{2}; },
     {Keine_Weiteren}},
    // A constant but for rounding: no root, and proven so.
    {"constant_two_sides",
     "sin(x)^2+cos(x)^2",
     "2",
     "0",
     "1000",
     Keine,
     {Keine_Loesung, Sicher_Keine}},
    // An identity has no roots to look between: no check.
    {"identity", "x+x", "2*x", "0", "1000", Keine, {"Die Gleichung gilt für jedes untersuchte x."}},
};

// Job 1 on the equation of a case, as the page runs it.
class Pruef_Fall_Test : public Worker_Test, public testing::WithParamInterface<Pruef_Fall> {
protected:
    // Runs the job and returns the lines the case expects: its roots rounded as every
    // solution is, then its closing lines.
    std::vector<std::string> Loesen() {
        const Pruef_Fall& fall = GetParam();
        Gleichung(fall.links, fall.rechts);
        ober.Texte[Feld::Um] = fall.um;
        ober.Texte[Feld::Bereich] = fall.bereich;
        Auftrag_Ausfuehren(Auftrag_Gleichung);
        std::vector<std::string> erwartet;
        const std::vector<long double> wurzeln = fall.wurzeln();
        for (std::size_t i = 0; i < wurzeln.size(); ++i)
            erwartet.push_back(
                Format_C("X%d = % .10Lg", static_cast<int>(i) + 1, Runden(wurzeln[i], 10)));
        erwartet.insert(erwartet.end(), fall.schluss.begin(), fall.schluss.end());
        return erwartet;
    }
};

class Pruefung_Test : public Pruef_Fall_Test {};

TEST_P(Pruefung_Test, ListsEveryRootAndSaysSo) {
    const std::vector<std::string> erwartet = Loesen();
    EXPECT_EQ(Ergebnis_Zeilen(ober.Ausgabe), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Pruefung_Test, testing::ValuesIn(Faelle),
                         [](const auto& zeile) { return std::string(zeile.param.name); });

// Where the difference lies below the rounding of its two sides, the 80-bit evaluator itself
// gives exact zeros that are no roots of the equation: there interval arithmetic cannot
// decide either, and the check names the stretch.
const Pruef_Fall Offene_Faelle[] = {
    // A triple root: x - sin(x) is about x^3/6, far below the rounding of x near 0.
    {"cloud_around_a_triple_root",
     "x",
     "sin(x)",
     "0",
     "10",
     [] { return std::vector<long double>{0}; },
     {"Nicht entschieden: zwischen x = -0,0000000001 und x = 0,0000000001 kann es weitere "
      "Lösungen geben."}},
    // Only a limit at 0, where sin(x)/x rounds to 1 long before it.
    {"removable_singularity",
     "sin(x)/x",
     "1",
     "0",
     "10",
     Keine,
     {"Keine Lösung gefunden.",
      "Nicht entschieden: zwischen x = -0,026 und x = 0,031 kann es Lösungen geben."}},
};

class Pruefung_Offen_Test : public Pruef_Fall_Test {};

TEST_P(Pruefung_Offen_Test, NamesWhereTheEvaluatorSeesZerosThatAreNoRoots) {
    const std::vector<std::string> erwartet = Loesen();
    EXPECT_EQ(Ergebnis_Zeilen(ober.Ausgabe), erwartet);
    const std::vector<long double> wurzeln = GetParam().wurzeln();

    const std::vector<Offene_Stelle>& offen = ober.Ausgabe.Geprueft.Offen;
    ASSERT_FALSE(offen.empty());
    for (const Offene_Stelle& stelle : offen) {
        int nullen = 0;
        // Spread over the places, so that the values near 0 are met as well.
        for (int k = 1; k < 400; ++k) {
            const Platz p =
                Platz_Von(stelle.Von) + (Platz_Von(stelle.Bis) - Platz_Von(stelle.Von)) * k / 400;
            const long double x = Wert_Am_Platz(p);
            long double d = 1;
            if (std::find(wurzeln.begin(), wurzeln.end(), x) == wurzeln.end() &&
                Differenz_Bilden(LinkeSeite, RechteSeite, x, d) && d == 0)
                ++nullen;
        }
        EXPECT_GT(nullen, 0) << static_cast<double>(stelle.Von) << " .. "
                             << static_cast<double>(stelle.Bis);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Pruefung_Offen_Test, testing::ValuesIn(Offene_Faelle),
                         [](const auto& zeile) { return std::string(zeile.param.name); });

} // namespace
