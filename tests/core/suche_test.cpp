/*
 * Tests the equation search through the worker harness and then its pieces on their own. Job 1
 * (Auftrag_Gleichung) scans from the centre minus the range to the centre plus the range, and job
 * 2 (Auftrag_Integral) scans between the dialog's bounds and keeps a copy of its solutions in
 * ober.Bericht. Each job test fills the surface texts, runs Auftrag_Ausfuehren and then reads what
 * it left behind: the solution list, the calls recorded on ober, and the shared counters such as
 * XWerte_Anzahl, Fortschritt, MinX and MaxX. After that, Abtastung is run directly with a cancel
 * flag, Abtasten is checked on jumps and undefined stretches, and Verfeinern is checked on its
 * successes and failures.
 */
#include "oberflaeche_attrappe.h"
#include "solve/abtastung.h"
#include "solve/runden.h"
#include "solve/suche.h"
#include "worker/auftrag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Feld = Oberflaeche::Feld;

// ---- Job 1 from the edits to the result list -------------------------------------------------

struct Gleichungsfall {
    // Suffix of the generated test name; the name lambda of the instantiation returns it.
    const char* name;
    const char* links;
    const char* rechts;
    // Texts for the centre and range fields; the test also reads them with std::stoll, so each
    // must be integer text.
    const char* um;
    const char* bereich;
    // Expected heading: the sides in their normalised form, joined by " = ", so "X^2" becomes
    // "x^2".
    const char* ueberschrift;
    // Expected solutions in ascending order, compared exactly, so the refined roots must equal
    // their ten-digit literals.
    std::vector<long double> loesungen;
};

// Joins the worker fixture with a table of cases.
class Gleichungen : public Worker_Test, public testing::WithParamInterface<Gleichungsfall> {};

TEST_P(Gleichungen, ListTheHeadingAndFindTheSolutionsInOrder) {
    const Gleichungsfall& fall = GetParam();
    Gleichung(fall.links, fall.rechts);
    ober.Texte[Feld::Um] = fall.um;
    ober.Texte[Feld::Bereich] = fall.bereich;
    Auftrag_Ausfuehren(Auftrag_Gleichung);

    // The same list is checked twice: in the shared result array and in the list the surface was
    // given.
    EXPECT_EQ(Ergebnisse(), fall.loesungen);
    EXPECT_EQ(Loesungen(ober.Ausgabe), fall.loesungen);
    EXPECT_STREQ(worker.Ueberschrift, fall.ueberschrift);
    const long long um = std::stoll(fall.um);
    const long long bereich = std::stoll(fall.bereich);
    // For um 1000 and bereich 600 the bounds line reads "Grenzen:400 1600". The check, with its
    // progress of 1000, follows the output.
    const std::vector<std::string> erwartet{std::string("Zeile:") + fall.ueberschrift,
                                            "Zeile:",
                                            "Neu_Zeichnen",
                                            "Grenzen:" + std::to_string(um - bereich) + " " +
                                                std::to_string(um + bereich),
                                            "Ausgabe_XWerte",
                                            "Fortschritt_Vorbereiten:1000",
                                            "Pruefung"};
    // Order and length both count, so an extra or missing surface call fails the case.
    EXPECT_EQ(ober.Aufrufe_Ohne_Lesen(), erwartet);
    // 2*bereich units at 100 steps each; bereich 1000 gives 200000.
    EXPECT_EQ(ober.Fortschritt_Der_Suche, 2 * bereich * 100); // the whole scan ran
    EXPECT_EQ(Fortschritt.load(), Pruef_Fortschritt_Max);     // and the check after it
}

// For bereich 2 the scan runs from -2 to 2, so both ends are grid points. The last two cases show
// the centre moving the window: 1000 ± 600 contains 1500, while 0 ± 1000 does not.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Gleichungen,
    testing::Values(
        Gleichungsfall{"exact_zero_on_grid", "3*X", "15", "0", "1000", "3*x = 15", {5}},
        Gleichungsfall{"two_roots_in_order", "X^2", "X+2", "0", "1000", "x^2 = x+2", {-1, 2}},
        Gleichungsfall{"sign_changes_refined",
                       "x^2",
                       "2",
                       "0",
                       "10",
                       "x^2 = 2",
                       {-1.4142135624L, 1.4142135624L}},
        // The start point counts like every other grid point.
        Gleichungsfall{"roots_at_both_bounds", "x^2", "4", "0", "2", "x^2 = 4", {-2, 2}},
        Gleichungsfall{"root_at_lower_bound_only", "x", "-3", "0", "3", "x = -3", {-3}},
        // The right-hand differences -200 and 200 exceed the jump limit 15.
        Gleichungsfall{
            "pole_between_grid_points", "1/(x-0.005)", "0", "0", "1000", "1/(x-0.005) = 0", {}},
        // The division by zero at x = 0 is no root.
        Gleichungsfall{"pole_on_grid_point", "1/x", "0", "0", "1000", "1/x = 0", {}},
        // Above x = 0.516 the product overflows: those points fail, the scan goes on.
        Gleichungsfall{"faulting_points_are_skipped",
                       "x+0*(expn(11000*x)*expn(11000*x))",
                       "0.25",
                       "0",
                       "1",
                       "x+0*(expn(11000*x)*expn(11000*x)) = 0.25",
                       {0.25L}},
        Gleichungsfall{"no_root", "x^2", "-1", "0", "1000", "x^2 = -1", {}},
        Gleichungsfall{"centre_moves_the_range", "x", "1500", "1000", "600", "x = 1500", {1500}},
        Gleichungsfall{"outside_the_range", "x", "1500", "0", "1000", "x = 1500", {}}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// sqrt is undefined for x < 0, so only the right half can give roots; the default range is used.
TEST_F(Worker_Test, SqrtAgainstSineSkipsTheNegativeHalf) {
    Gleichung("sqrt(x)", "sin(x)*3");
    Auftrag_Ausfuehren(Auftrag_Gleichung);

    // x = 0 is an exact zero; the others come from sign changes in (0, 9].
    const std::vector<long double> loesungen = Ergebnisse();
    ASSERT_EQ(loesungen.size(), 5U);
    EXPECT_EQ(loesungen[0], 0);
    EXPECT_TRUE(std::is_sorted(loesungen.begin(), loesungen.end()));
    for (const long double x : loesungen) {
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 9);
        // Each listed root must satisfy the equation to within 1e-9.
        EXPECT_NEAR(std::sqrt(x) - 3 * std::sin(x), 0, 1e-9L) << "x = " << x;
    }
}

// Exact zeros at every good grid point: the equation holds for every x looked at, so no single
// root is listed, and the full list is no reason for the message.
TEST_F(Worker_Test, IdentityListsNoRootAndSaysSo) {
    // "1/x = 1/x" over range 1 fails at x = 0 and holds at every other grid point, which still
    // counts as an identity.
    for (const auto& [links, rechts, bereich] :
         {std::tuple{"x", "x", "1000"}, std::tuple{"", "", "1000"},
          std::tuple{"1/x", "1/x", "1"}}) {
        SCOPED_TRACE(std::string(links) + " = " + rechts);
        Gleichung(links, rechts);
        ober.Texte[Feld::Bereich] = bereich;
        // Clearing the calls keeps the message count to this run only.
        ober.Aufrufe.clear();
        Auftrag_Ausfuehren(Auftrag_Gleichung);
        // No roots are listed even though every point is a zero.
        EXPECT_EQ(XWerte_Anzahl, 0);
        EXPECT_EQ(ober.Ausgabe.Ausgang, Such_Ausgang::Identitaet);
        EXPECT_EQ(Ausgang_Zeile(ober.Ausgabe), "Die Gleichung gilt für jedes untersuchte x.");
        EXPECT_EQ(std::count_if(ober.Aufrufe.begin(), ober.Aufrufe.end(),
                                [](const std::string& a) { return a.rfind("Meldung:", 0) == 0; }),
                  0);
        EXPECT_EQ(Fortschritt.load(), 2 * std::stoi(bereich) * 100); // the scan ran to its end
    }
}

TEST_F(Worker_Test, UnknownWordSearchesNothing) {
    // Set beforehand to show that a failed translation still clears an earlier job's count.
    XWerte_Anzahl = 3; // results of an earlier job
    Gleichung("sinx", "0.5");
    Auftrag_Ausfuehren(Auftrag_Gleichung);

    EXPECT_EQ(XWerte_Anzahl, 0);
    // No bounds, progress or check lines appear: nothing was scanned. The message names the
    // position of the unknown word.
    const std::vector<std::string> erwartet{
        "Zeile:sinx = 0.5",
        "Zeile:„sinx“ ist kein bekanntes Wort – meinten Sie sin(x)? (Zeichen 1)",
        "Zeile:",
        "Zeile:Unbekanntes Wort in der Gleichung!",
        "Neu_Zeichnen",
        "Ausgabe_XWerte"};
    EXPECT_EQ(ober.Aufrufe_Ohne_Lesen(), erwartet);
}

// 200 + 3 + 200 = 403 characters, so only the first 255 remain.
TEST_F(Worker_Test, HeadingIsCutAt255Characters) {
    const std::string lang(200, 'x');
    Gleichung(lang, lang);
    Auftrag_Ausfuehren(Auftrag_Gleichung);

    const std::string ueberschrift = worker.Ueberschrift;
    EXPECT_EQ(ueberschrift, (lang + " = " + lang).substr(0, 255));
    EXPECT_EQ(ober.Aufrufe_Ohne_Lesen().front(), "Zeile:" + ueberschrift);
}

// ---- Job 2 -------------------------------------------------------------------------------------

TEST_F(Worker_Test, IntersectionJobSearchesTheDialogsBoundsAndKeepsACopy) {
    // x^3-x^2-6x = x(x+2)(x-3), with roots -2, 0 and 3; the dialog's default bounds are shown as
    // -2 and 3.
    Gleichung("x^3-x^2-6x", "0.0");
    Auftrag_Ausfuehren(Auftrag_Integral);

    const std::vector<long double> erwartet{-2, 0, 3};
    EXPECT_EQ(Ergebnisse(), erwartet);
    EXPECT_EQ(Loesungen(ober.Ausgabe), erwartet);
    EXPECT_EQ(Loesungen(ober.Bericht), erwartet);
    const std::vector<std::string> aufrufe{"Zeile:x^3-x^2-6*x = 0.0",
                                           "Zeile:",
                                           "Neu_Zeichnen",
                                           "Grenzen:-2 3",
                                           "Fortschritt_Vorbereiten:500",
                                           "Ausgabe_XWerte",
                                           "Fortschritt_Vorbereiten:1000",
                                           "Pruefung",
                                           "Pause:500",
                                           "AusgabeIntegral"};
    EXPECT_EQ(ober.Aufrufe_Ohne_Lesen(), aufrufe);
    // From -2 to 3 is five units at 100 steps, giving 500.
    EXPECT_EQ(ober.Fortschritt_Der_Suche, 500);
    // The report splits at the checked crossings, which the check found complete.
    EXPECT_EQ(ober.Bericht.Pruefung, Pruef_Schritt::Fertig);
    EXPECT_EQ(ober.Bericht.Geprueft.Stand, Pruef_Stand::Geprueft);

    // A search started before the dialog's report leaves the copy alone.
    Gleichung("x", "1");
    // Job 1 replaces the output but not the report's list.
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(Ergebnisse(), std::vector<long double>{1});
    EXPECT_EQ(Loesungen(ober.Ausgabe), std::vector<long double>{1});
    EXPECT_EQ(Loesungen(ober.Bericht), erwartet);
}

// Bounds 0,5 and 2,5 widen to 0 and 3, so the roots 0 and 3 at the rounded ends are found and -2
// is left out.
TEST_F(Worker_Test, IntersectionJobRoundsTheBoundsOutward) {
    Gleichung("x^3-x^2-6x", "0.0");
    ober.Texte[Feld::Xu] = "0,5";
    ober.Texte[Feld::Xo] = "2,5";
    Auftrag_Ausfuehren(Auftrag_Integral);

    EXPECT_EQ(MinX, 0);
    EXPECT_EQ(MaxX, 3);
    EXPECT_EQ(Ergebnisse(), (std::vector<long double>{0, 3}));
    const std::vector<std::string> aufrufe = ober.Aufrufe_Ohne_Lesen();
    EXPECT_EQ(aufrufe[3], "Grenzen:0,5 2,5"); // as typed
    // Three units at 100 steps per unit give 300.
    EXPECT_EQ(aufrufe[4], "Fortschritt_Vorbereiten:300");
}

// The report splits an area taken from Xu down to Xo as well, so the search covers the bounds
// in either order; equal bounds make no step.
TEST_F(Worker_Test, IntersectionJobSearchesBetweenTheBoundsInEitherOrder) {
    // The root is -2. With Xo = 2 both bounds are 2, so there is no step and no root. With Xo = -5
    // the bounds are reversed and the scan from -5 to 2 finds -2.
    Gleichung("x", "-2");
    for (const auto& [xo, anzahl] : {std::pair{"2", 0}, std::pair{"-5", 1}}) {
        ober.Texte[Feld::Xu] = "2";
        ober.Texte[Feld::Xo] = xo;
        // Preset before each run so that the check shows the count being reset.
        XWerte_Anzahl = 7;
        Auftrag_Ausfuehren(Auftrag_Integral);
        EXPECT_EQ(XWerte_Anzahl, anzahl) << "Xo = " << xo;
        EXPECT_EQ(ober.Bericht.XWerte_Anzahl, anzahl) << "Xo = " << xo;
    }
    // The lists are 1-based, so index 1 holds the only root.
    EXPECT_EQ(ober.Bericht.XWerte[1], -2);
    EXPECT_EQ(MinX, -5);
    EXPECT_EQ(MaxX, 2);
    // The report is shown even when equal bounds found nothing.
    EXPECT_EQ(std::count(ober.Aufrufe.begin(), ober.Aufrufe.end(), "AusgabeIntegral"), 2);
}

// sin(50x) = 0.5 has far more roots in [-100, 100] than the list holds.
TEST_F(Worker_Test, FullCandidateListStopsTheScanWithAMessage) {
    Gleichung("sin(50*x)", "0.5");
    ober.Texte[Feld::Xu] = "-100";
    ober.Texte[Feld::Xo] = "100";
    Auftrag_Ausfuehren(Auftrag_Integral);

    EXPECT_EQ(Kandidat_Anzahl, XWerte_Max);
    EXPECT_EQ(XWerte_Anzahl, XWerte_Max); // every candidate refines
    // The slot after the last one still holds a root left of 0.
    EXPECT_LT(XWerte[XWerte_Max], 0);     // the list was full long before the end
    // 200 units at 100 steps give 20000.
    EXPECT_EQ(Fortschritt.load(), 20000);
    EXPECT_EQ(std::count(ober.Aufrufe.begin(), ober.Aufrufe.end(),
                         "Meldung:Es können nicht alle Erbenisse Ausgegeben werden!"),
              1);
    // The list is 1-based up to XWerte_Anzahl.
    for (int j = 1; j <= XWerte_Anzahl; ++j)
        ASSERT_NEAR(std::sin(50 * XWerte[j]), 0.5L, 1e-8L) << "j = " << j;
}

// ---- The scan on its own -----------------------------------------------------------------------

TEST(Abtastung_Test, CancelKeepsTheCandidatesFoundBefore) {
    // Both sides must be translated before the scan evaluates them.
    Formel links{};
    Formel rechts{};
    links.Text_Setzen("x^2");
    links.Uebersetzen();
    rechts.Text_Setzen("2");
    rechts.Uebersetzen();
    std::atomic<unsigned char> lauf{1};
    std::atomic<int> fortschritt{0};
    // The run flag and the progress counter are passed by reference, so changes made here reach
    // the scan between calls.
    Abtastung abtastung(links, rechts, {-1000, 1000, 100}, {lauf, fortschritt});
    // 100000 steps from -1000 at 100 per unit end at x = 0, past the crossing near -1.414.
    abtastung.Fortsetzen(100000); // up to x = 0
    EXPECT_EQ(abtastung.Ergebnis().Kandidaten.size(), 1U);
    EXPECT_EQ(fortschritt.load(), 100000);

    // With the flag cleared, the next call stops before its first step.
    lauf.store(0);
    // LLONG_MAX sets no step limit of its own.
    abtastung.Fortsetzen(LLONG_MAX);
    const Abtast_Ergebnis& ergebnis = abtastung.Ergebnis();
    EXPECT_EQ(ergebnis.Kandidaten.size(), 1U);
    EXPECT_EQ(fortschritt.load(), 100000); // no further step was made
    EXPECT_TRUE(ergebnis.Abgebrochen);
    EXPECT_EQ(ergebnis.Bis_X, 0);

    // The one candidate refines to the rounded root.
    EXPECT_EQ(Loesungen_Sammeln(ergebnis.Kandidaten), std::vector<long double>{-1.4142135624L});
}

// At 10 steps per unit the range -1 to 1 takes 20 steps.
TEST_F(Worker_Test, JobScansAtTheStepWidthOfThePage) {
    Gleichung("x", "0.5");
    ober.Texte[Feld::Bereich] = "1";
    Schritte_je_Einheit.store(10);
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(ober.Fortschritt_Der_Suche, 20);
    EXPECT_EQ(Ergebnisse(), std::vector<long double>{0.5L});
}

// sqrt fails for |x - 0.5| < 0.02, around the root: the scan cannot see it, and what it cannot
// evaluate is no root.
TEST_F(Worker_Test, RootInsideAnUndefinedStretchIsNone) {
    // The sides are set directly with no job run, so the run flag must be set by hand before
    // Abtasten.
    Seiten_Setzen("x+0*sqrt((x-0.5)^2-0.0004)", "0.5");
    Rechnen_Flag.store(1);
    EXPECT_EQ(worker.Abtasten(-1, 1), 0);
}

struct Sprungfall {
    const char* name;
    // Stored in Schritte_je_Einheit, so it sets the grid spacing for the case.
    long double schritte_je_einheit;
    // Height h of the step from -h to h.
    int sprung;
};

class Spruenge : public Worker_Test, public testing::WithParamInterface<Sprungfall> {};

// A step from -h to h at x = 0, where the quotient is not defined: small or large, on a grid
// point or between two, it is never a root.
TEST_P(Spruenge, AreNoRoots) {
    const Sprungfall& fall = GetParam();
    Schritte_je_Einheit.store(fall.schritte_je_einheit);
    // x*x and sqrt are correctly rounded, so the quotient is exactly -1 or 1.
    const std::string links = std::to_string(fall.sprung) + "*(x/sqrt(x*x))";
    Seiten_Setzen(links.c_str(), "0");
    Rechnen_Flag.store(1);
    EXPECT_EQ(worker.Abtasten(-1, 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Spruenge,
                         testing::Values(Sprungfall{"small_at_step_0_1", 10, 1},
                                         Sprungfall{"large_at_step_0_1", 10, 1000},
                                         Sprungfall{"small_at_step_0_01", 100, 1},
                                         Sprungfall{"small_at_step_0_001", 1000, 1},
                                         Sprungfall{"between_grid_points", 7, 4},
                                         Sprungfall{"large_between_grid_points", 7, 100000}),
                         [](const auto& zeile) { return std::string(zeile.param.name); });

// ---- The refinement on its own -----------------------------------------------------------------

TEST_F(Worker_Test, RefinementGivesTheRootBetweenAdjacentValues) {
    // The root of x^2 = 2 lies between 1 and 2.
    Seiten_Setzen("x^2", "2");
    // Preset to true so the check shows it being cleared on success.
    bool fehlgeschlagen = true;
    const long double x = worker.Verfeinern(1, 2, fehlgeschlagen);
    EXPECT_FALSE(fehlgeschlagen);
    // Two ulps of 1.0 bound the error of the result.
    EXPECT_NEAR(x, std::sqrt(2.0L), 2 * std::numeric_limits<long double>::epsilon());
}

struct Fehlschlagfall {
    const char* name;
    const char* links;
    long double von;
    long double bis;
};

class Fehlschlaege : public Worker_Test, public testing::WithParamInterface<Fehlschlagfall> {};

TEST_P(Fehlschlaege, FailTheCandidate) {
    const Fehlschlagfall& fall = GetParam();
    Seiten_Setzen(fall.links, "0");
    // Preset to false so the check shows it being set.
    bool fehlgeschlagen = false;
    worker.Verfeinern(fall.von, fall.bis, fehlgeschlagen);
    EXPECT_TRUE(fehlgeschlagen);
}

// The pole case changes sign across 0.005 without a root. (x-2)^2-0.5 is 0.5 at both 1 and 3. ln
// fails at -1. The squared expn overflows at the upper end 0.7.
INSTANTIATE_TEST_SUITE_P(Faelle, Fehlschlaege,
                         testing::Values(
                             // A jump at 0, where the quotient divides by zero.
                             Fehlschlagfall{"jump", "x/sqrt(x^2)", -0.5L, 0.5L},
                             Fehlschlagfall{"pole", "1/(x-0.005)", 0, 0.01L},
                             Fehlschlagfall{"no_sign_change", "(x-2)^2-0.5", 1, 3},
                             Fehlschlagfall{"domain_error_at_an_end", "ln(x)", -1, 2},
                             Fehlschlagfall{"arithmetic_fault",
                                            "x-0.6+0*(expn(11000*x)*expn(11000*x))", 0.5L, 0.7L}),
                         [](const auto& zeile) { return std::string(zeile.param.name); });

} // namespace
