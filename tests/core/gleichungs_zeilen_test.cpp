// Equations whose roots are known in closed form, at every step width of the page: the lines
// of the result list exactly, roots and what the list says besides them.
#include "oberflaeche_attrappe.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Feld = Oberflaeche::Feld;

struct Zeilenfall {
    const char* name;
    const char* links;
    const char* rechts;
    const char* bereich;
    std::vector<std::string> zeilen;
    // The line of the check of the list, none for an identity.
    std::string pruefung;
};

void PrintTo(const Zeilenfall& fall, std::ostream* aus) {
    *aus << fall.links << " = " << fall.rechts;
}

const char* const Keine_Loesung = "Keine Lösung im Suchbereich.";
const char* const Keine_Weiteren = "Geprüft: Im Suchbereich gibt es keine weiteren Lösungen.";
const char* const Sicher_Keine = "Geprüft: Im Suchbereich gibt es sicher keine Lösung.";
const char* const Identitaet = "Die Gleichung gilt für jedes untersuchte x.";

const Zeilenfall Faelle[] = {
    // Steep roots: the difference at the grid points around them is far above any fixed
    // limit.
    {"steep_power",
     "x^10",
     "1000",
     "10",
     {"X1 = -1.995262315", "X2 =  1.995262315"},
     Keine_Weiteren},
    {"steep_exponential", "expn(x)", "100000", "20", {"X1 =  11.51292546"}, Keine_Weiteren},
    {"steep_power_of_two", "2^x", "1000000", "30", {"X1 =  19.93156857"}, Keine_Weiteren},
    {"steep_line", "1000000*x", "1", "1", {"X1 =  1e-06"}, Keine_Weiteren},
    // A root right beside a pole, and one far off.
    {"root_beside_a_pole",
     "X+1",
     "79+2/(X+3)",
     "1000",
     {"X1 = -3.024683836", "X2 =  78.02468384"},
     Keine_Weiteren},
    // Flat: the difference is tiny long before the root.
    {"flat_cube", "0,001*(x-2,123456789)^3", "0", "1000", {"X1 =  2.123456789"}, Keine_Weiteren},
    {"flat_line", "0,000001*x", "0,0000005", "10", {"X1 =  0.5"}, Keine_Weiteren},
    // Touching the axis without crossing it.
    {"touching_cosine",
     "cos(x)",
     "1",
     "10",
     {"X1 = -6.283185307", "X2 =  0", "X3 =  6.283185307"},
     std::string(Keine_Weiteren) + " X1, X2 und X3 sind Berührstellen (doppelte Lösungen)."},
    {"touching_sine",
     "sin(x)",
     "1",
     "10",
     {"X1 = -4.71238898", "X2 =  1.570796327", "X3 =  7.853981634"},
     std::string(Keine_Weiteren) + " X1, X2 und X3 sind Berührstellen (doppelte Lösungen)."},
    {"touching_square",
     "(x-1/3)^2",
     "0",
     "1000",
     {"X1 =  0.3333333333"},
     std::string(Keine_Weiteren) + " X1 ist eine Berührstelle (doppelte Lösung)."},
    {"near_miss", "x^2+0,000001", "0", "1000", {Keine_Loesung}, Sicher_Keine},
    // Poles, with and without a sign change, on a grid point and between two.
    {"pole_with_sign_change", "1/(x-0,005)", "0", "1000", {Keine_Loesung}, Sicher_Keine},
    {"pole_without_sign_change", "1/(x-0,005)^2", "0", "1000", {Keine_Loesung}, Sicher_Keine},
    {"pole_on_a_grid_point", "1/x", "0", "1000", {Keine_Loesung}, Sicher_Keine},
    {"hyperbola", "1/x", "x", "10", {"X1 = -1", "X2 =  1"}, Keine_Weiteren},
    {"tangent",
     "tan(x)",
     "0.5",
     "10",
     {"X1 = -8.961130352", "X2 = -5.819537698", "X3 = -2.677945045", "X4 =  0.463647609",
      "X5 =  3.605240263", "X6 =  6.746832916", "X7 =  9.88842557"},
     Keine_Weiteren},
    {"cotangent_poles",
     "1/tan(x)",
     "0",
     "4",
     {"X1 = -1.570796327", "X2 =  1.570796327"},
     Keine_Weiteren},
    // Holds everywhere, or nowhere.
    {"identity", "x+x", "2*x", "1000", {Identitaet}, ""},
    {"both_sides_empty", "", "", "1000", {Identitaet}, ""},
    {"no_solution", "x^2", "-1", "1000", {Keine_Loesung}, Sicher_Keine},
    {"undefined_everywhere", "sqrt(-1-x^2)", "0", "1000", {Keine_Loesung}, Sicher_Keine},
    // Undefined at a single point, where the difference only tends to 0: no root there.
    {"removable_singularity",
     "sin(x)/x",
     "1",
     "10",
     {"Keine Lösung gefunden."},
     "Nicht entschieden: zwischen x = -0,026 und x = 0,031 kann es Lösungen geben."},
    {"hole_beside_a_root", "x*(x-2)/x", "0", "10", {"X1 =  2"}, Keine_Weiteren},
    // Roots on the edges of an undefined stretch are roots.
    {"edges_of_the_domain", "sqrt(x^2-1)", "0", "10", {"X1 = -1", "X2 =  1"}, Keine_Weiteren},
};

class Zeilen_Test : public Worker_Test,
                    public testing::WithParamInterface<std::tuple<Zeilenfall, long double>> {};

TEST_P(Zeilen_Test, AreExactAtEveryStepWidth) {
    const auto& [fall, schritte_je_einheit] = GetParam();
    Gleichung(fall.links, fall.rechts);
    ober.Texte[Feld::Bereich] = fall.bereich;
    Schritte_je_Einheit.store(schritte_je_einheit);
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    std::vector<std::string> erwartet = fall.zeilen;
    if (!fall.pruefung.empty()) erwartet.push_back(fall.pruefung);
    EXPECT_EQ(Ergebnis_Zeilen(ober.Ausgabe), erwartet);
    EXPECT_EQ(std::count_if(ober.Aufrufe.begin(), ober.Aufrufe.end(),
                            [](const std::string& a) { return a.rfind("Meldung:", 0) == 0; }),
              0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Zeilen_Test,
                         testing::Combine(testing::ValuesIn(Faelle),
                                          testing::Values(10.0L, 100.0L, 1000.0L)),
                         [](const auto& zeile) {
                             return std::string(std::get<0>(zeile.param).name) + "_schritte_" +
                                    std::to_string(static_cast<int>(std::get<1>(zeile.param)));
                         });

// Poles do not count toward the 1000: the tangent's 637 roots on the default range, with 637
// poles between them, all listed without the message.
TEST_F(Worker_Test, PolesDoNotFillTheList) {
    Gleichung("tan(x)", "0.5");
    Schritte_je_Einheit.store(10);
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(XWerte_Anzahl, 637);
    EXPECT_EQ(std::count_if(ober.Aufrufe.begin(), ober.Aufrufe.end(),
                            [](const std::string& a) { return a.rfind("Meldung:", 0) == 0; }),
              0);
}

// A full list is said whenever a root is dropped, an exact zero too: here 2000 exact zeros
// (x <= 0) and then sign changes.
TEST_F(Worker_Test, DroppedExactZerosBringTheMessage) {
    Gleichung("(x+sqrt(x^2))*sin(50*x)", "0");
    ober.Texte[Feld::Bereich] = "2";
    Schritte_je_Einheit.store(1000);
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(XWerte_Anzahl, XWerte_Max);
    EXPECT_EQ(XWerte[XWerte_Max], -1.001L);
    EXPECT_EQ(std::count(ober.Aufrufe.begin(), ober.Aufrufe.end(),
                         "Meldung:Es können nicht alle Erbenisse Ausgegeben werden!"),
              1);
    EXPECT_EQ(Ausgang_Zeile(ober.Ausgabe), "");
    const std::vector<std::string> zeilen = Ergebnis_Zeilen(ober.Ausgabe);
    ASSERT_EQ(zeilen.size(), XWerte_Max + 1u);
    EXPECT_EQ(zeilen[XWerte_Max - 1], "X1000 = -1.001");
    EXPECT_EQ(zeilen.back(), Zeile_Liste_Voll);
}

// The intersections of job 2 fill the list the same way, and its list says so alike.
TEST_F(Worker_Test, FullListOfIntersectionsIsSaid) {
    Gleichung("sin(100*x)", "0.0");
    ober.Texte[Feld::Xu] = "0";
    ober.Texte[Feld::Xo] = "100";
    Auftrag_Ausfuehren(Auftrag_Integral);
    EXPECT_TRUE(ober.Bericht.Liste_Voll);
    const std::vector<std::string> zeilen = Ergebnis_Zeilen(ober.Ausgabe);
    ASSERT_EQ(zeilen.size(), XWerte_Max + 1u);
    EXPECT_EQ(zeilen.back(), Zeile_Liste_Voll);
}

// A cancel before the first step: the list says where the search stopped, with the comma.
TEST_F(Worker_Test, CancelSaysWhereTheSearchStopped) {
    Gleichung("x", "0,5");
    ober.Texte[Feld::Um] = "3";
    ober.Texte[Feld::Bereich] = "5";
    // The bounds are shown right before the scan begins.
    ober.Haken = [](const std::string& aufruf) {
        if (aufruf.rfind("Grenzen:", 0) == 0) Rechnen_Flag.store(0);
    };
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(Ergebnis_Zeilen(ober.Ausgabe),
              std::vector<std::string>{"Suche abgebrochen bei x = -2"});
}

TEST(Ausgang_Test, CancelLineWritesTheDecimalComma) {
    Auftrag_Ergebnis ergebnis;
    ergebnis.Ausgang = Such_Ausgang::Abgebrochen;
    ergebnis.Abbruch_X = -523.45L;
    EXPECT_EQ(Ausgang_Zeile(ergebnis), "Suche abgebrochen bei x = -523,45");
}

} // namespace
