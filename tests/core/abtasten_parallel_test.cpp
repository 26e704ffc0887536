#include "solve/abtast_block.h"
#include "solve/abtastung.h"
#include "solve/runden.h"
#include "solve/suche.h"
#include "ui/beispiele.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Everything a scan leaves that anyone can see.
struct Abtast_Bild {
    int anzahl = 0;
    std::vector<double> links;
    std::vector<double> rechts;
    std::vector<long double> wurzeln;
    int fortschritt = 0;
    bool liste_voll = false;
    bool identitaet = false;
    bool abgebrochen = false;
    long long schritt = 0;
    long double bis_x = 0;
};

// How a scan is made: one step after the other, or in blocks on `threads` threads.
struct Weg {
    int threads = 0; // 0: Abtastung::Fortsetzen
    int block = 16384;
};

std::string Name(const Weg& weg) {
    if (weg.threads == 0) return "one by one";
    return std::to_string(weg.threads) + " threads, blocks of " + std::to_string(weg.block);
}

// Fortschritt starts from a value no scan writes, so a scan that writes none shows it.
constexpr int Fortschritt_Vorher = -7;

class Parallel_Test : public testing::Test {
protected:
    const char* links_ = "";
    const char* rechts_ = "";
    long double schritte_je_einheit_ = 100;
    Formel links_formel_{};
    Formel rechts_formel_{};
    std::atomic<unsigned char> lauf_{1};
    std::atomic<int> fortschritt_{Fortschritt_Vorher};
    std::optional<Abtastung> abtastung_;

    void Gleichung_Setzen(const char* links, const char* rechts) {
        links_ = links;
        rechts_ = rechts;
    }

    // Translates both sides afresh and begins the scan, so every scan starts from the same
    // formula objects.
    void Beginnen(long double unten, long double oben) {
        links_formel_.Text_Setzen(links_);
        links_formel_.Uebersetzen();
        rechts_formel_.Text_Setzen(rechts_);
        rechts_formel_.Uebersetzen();
        fortschritt_.store(Fortschritt_Vorher);
        abtastung_.emplace(links_formel_, rechts_formel_,
                           Such_Bereich{unten, oben, schritte_je_einheit_},
                           Such_Signale{lauf_, fortschritt_});
    }

    void Fortsetzen(const Weg& weg, long long bis_schritt) {
        if (weg.threads == 0)
            abtastung_->Fortsetzen(bis_schritt);
        else
            abtastung_->Parallel(bis_schritt, weg.threads, weg.block);
    }

    Abtast_Bild Bild() {
        const Abtast_Ergebnis& e = abtastung_->Ergebnis();
        Abtast_Bild bild;
        bild.anzahl = static_cast<int>(e.Kandidaten.size());
        for (const Kandidat& k : e.Kandidaten) {
            bild.links.push_back(k.Links);
            bild.rechts.push_back(k.Rechts);
            bild.wurzeln.push_back(k.X);
        }
        bild.fortschritt = fortschritt_.load();
        bild.liste_voll = e.Liste_Voll;
        bild.identitaet = e.Identitaet;
        bild.abgebrochen = e.Abgebrochen;
        bild.schritt = e.Schritt;
        bild.bis_x = e.Bis_X;
        return bild;
    }

    Abtast_Bild Abtasten(const Weg& weg, long double unten, long double oben,
                         long long bis_schritt = LLONG_MAX) {
        lauf_.store(1);
        Beginnen(unten, oben);
        Fortsetzen(weg, bis_schritt);
        return Bild();
    }

    // The scan as the search starts it, with the way chosen by Bis_Zum_Ende itself.
    Abtast_Bild Abtasten_Ganz(int threads, int block, long double unten, long double oben) {
        lauf_.store(1);
        Beginnen(unten, oben);
        abtastung_->Bis_Zum_Ende({threads, 0, block});
        return Bild();
    }
};

void Gleich_Erwarten(const Abtast_Bild& bild, const Abtast_Bild& erwartet) {
    EXPECT_EQ(bild.anzahl, erwartet.anzahl);
    EXPECT_EQ(bild.links, erwartet.links);
    EXPECT_EQ(bild.rechts, erwartet.rechts);
    EXPECT_EQ(bild.wurzeln, erwartet.wurzeln);
    EXPECT_EQ(bild.fortschritt, erwartet.fortschritt);
    EXPECT_EQ(bild.liste_voll, erwartet.liste_voll);
    EXPECT_EQ(bild.identitaet, erwartet.identitaet);
    EXPECT_EQ(bild.abgebrochen, erwartet.abgebrochen);
    EXPECT_EQ(bild.schritt, erwartet.schritt);
    EXPECT_EQ(bild.bis_x, erwartet.bis_x);
}

const Weg Einzeln{0, 0};
// One thread as well: the merge alone, without any race between the threads.
const Weg Wege[] = {{1, 61}, {2, 61}, {7, 61}, {2, 16384}, {7, 1000}};

// ---- The examples ------------------------------------------------------------------------------

class Beispiel_Test : public Parallel_Test, public testing::WithParamInterface<int> {};

TEST_P(Beispiel_Test, GiveTheSequentialScan) {
    const std::string text = Beispiele[GetParam()];
    const std::size_t gleich = text.find('=');
    ASSERT_NE(gleich, std::string::npos);
    const std::string links = text.substr(0, gleich);
    const std::string rechts = text.substr(gleich + 1);
    Gleichung_Setzen(links.c_str(), rechts.c_str());

    const Abtast_Bild erwartet = Abtasten(Einzeln, -100, 100);
    EXPECT_EQ(erwartet.fortschritt, 20000);
    for (const Weg& weg : Wege) {
        SCOPED_TRACE(Name(weg));
        Gleich_Erwarten(Abtasten(weg, -100, 100), erwartet);
    }
    for (const int threads : {1, 2, 7}) {
        SCOPED_TRACE("Abtasten on " + std::to_string(threads) + " threads");
        Gleich_Erwarten(Abtasten_Ganz(threads, 97, -100, 100), erwartet);
    }
}

INSTANTIATE_TEST_SUITE_P(Alle, Beispiel_Test, testing::Range(1, Beispiel_Anzahl + 1),
                         [](const auto& zeile) {
                             char name[16];
                             std::snprintf(name, sizeof name, "beispiel_%02d", zeile.param);
                             return std::string(name);
                         });

// ---- Cases made to meet the merge's rules ------------------------------------------------------

struct Abtastfall {
    const char* name;
    const char* links;
    const char* rechts;
    long double unten;
    long double oben;
    long double schritte_je_einheit;
};

class Abtastfaelle : public Parallel_Test, public testing::WithParamInterface<Abtastfall> {};

TEST_P(Abtastfaelle, GiveTheSequentialScanOnEveryBlockSize) {
    const Abtastfall& fall = GetParam();
    Gleichung_Setzen(fall.links, fall.rechts);
    schritte_je_einheit_ = fall.schritte_je_einheit;
    const Abtast_Bild erwartet = Abtasten(Einzeln, fall.unten, fall.oben);
    for (const int threads : {1, 2, 7}) {
        for (const int block : {1, 2, 3, 64, 1000, 16384}) {
            const Weg weg{threads, block};
            SCOPED_TRACE(Name(weg));
            Gleich_Erwarten(Abtasten(weg, fall.unten, fall.oben), erwartet);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Abtastfaelle,
    testing::Values(
        // The sign changes fill the list long before the end: the message, Fortschritt := N.
        // In blocks of 16384 more than 1000 of them fall in one block.
        Abtastfall{"full_list_from_sign_changes", "sin(50*x)", "0.5", -100, 100, 100},
        // Every step an exact zero: the list fills, the scan goes on to its end silently.
        Abtastfall{"exact_zeros_fill_the_list", "x", "x", -30, 30, 100},
        // Exact zeros fill the list for x < 0; the first sign change after them ends the scan.
        Abtastfall{"sign_change_after_full_list", "(x+sqrt(x^2))*sin(50*x)", "0", -20, 5, 100},
        // The same with over 1000 exact zeros and then the sign change inside one block.
        Abtastfall{"sign_change_after_full_list_in_a_block", "(x+sqrt(x^2))*sin(50*x)", "0", -31, 1,
                   1000},
        // Failed runs of 3 points around the root, longer than the small blocks.
        Abtastfall{"failed_run_bridged", "x+0*sqrt((x-0.5)^2-0.0004)", "0.5", -1, 1, 100},
        // Every point below 0.2 fails: whole blocks without a good point.
        Abtastfall{"failed_blocks", "sqrt(x-0.2)+x*0", "0.1*sin(30*x)+0.4", -3, 3, 100},
        // The start point fails, so the first good point forms no sign change.
        Abtastfall{"failed_start_point", "sqrt(x)", "0.5+x", -1, 2, 100},
        // An exact zero on the start point is a candidate of its own.
        Abtastfall{"zero_on_the_start_point", "x", "-3", -3, 3, 100},
        Abtastfall{"zero_on_the_last_point", "x^2", "4", -1, 2, 100},
        // Above x = 0.516 the arithmetic overflows in every point: caught per point.
        Abtastfall{"faulting_points", "x+0*(expn(11000*x)*expn(11000*x))", "0.25", -1, 1, 100},
        Abtastfall{"poles_on_grid_points", "1/x", "1/x", -1, 1, 100},
        Abtastfall{"jumps_at_poles_between_points", "tan(x)", "0", -20, 20, 100},
        Abtastfall{"jump_across_a_failed_grid_point", "19*(x/sqrt(x*x))", "0", -1, 1, 10},
        Abtastfall{"jump_between_grid_points", "10*(x/sqrt(x*x))", "0", -1, 1, 7},
        // A root next to a pole on a grid point, inside the gap's edge.
        Abtastfall{"root_beside_a_pole_on_a_grid_point", "X+1", "79+2/(X+3)", -10, 10, 10},
        Abtastfall{"touching_roots", "cos(x)", "1", -20, 20, 100},
        // Two roots between the same two grid points: a minimum across 0.
        Abtastfall{"two_roots_between_grid_points", "(x-0.3331)*(x-0.3338)", "0", -1, 1, 100},
        // Noise around a constant makes many small minima, none near 0.
        Abtastfall{"noise_around_a_constant", "sin(x)^2+cos(x)^2", "2", -30, 30, 100},
        Abtastfall{"identity", "x+x", "2*x", -30, 30, 100},
        Abtastfall{"other_step_width", "sin(x)", "0.3", -40, 40, 7},
        // k = -7.5 is no whole number: the threads cannot count this grid and are not used.
        Abtastfall{"grid_of_halves", "sin(x)", "0.3", -3, 40, 2.5L},
        Abtastfall{"no_step", "x", "0", 5, 5, 100}, Abtastfall{"one_step", "x", "0.01", 0, 1, 100}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// ---- One block on its own ---------------------------------------------------------------------

class Block_Test : public Parallel_Test {
protected:
    Formel links_formel{};
    Formel rechts_formel{};
    std::atomic<bool> halt{false};
    Block_Ergebnis ergebnis{};

    // The grid of step width 0.01 from x = -1 on: step i lies at -1 + i / 100; 200 steps.
    const Abtast_Raster raster{{-100, 0, 100}, 200};

    bool Auswerten(const char* links, long long erster, long long letzter) {
        return Auswerten(links, raster, erster, letzter);
    }

    bool Auswerten(const char* links, const Abtast_Raster& mit, long long erster,
                   long long letzter) {
        links_formel.Text_Setzen(links);
        links_formel.Uebersetzen();
        rechts_formel.Text_Setzen("0");
        rechts_formel.Uebersetzen();
        return Block_Auswerten(mit, erster, letzter, links_formel, rechts_formel, halt, ergebnis);
    }

    std::vector<std::pair<long long, long double>> Funde() const {
        std::vector<std::pair<long long, long double>> liste;
        for (const Block_Fund& fund : ergebnis.Funde)
            liste.emplace_back(fund.Schritt, Runden(fund.Fund.X, 10));
        return liste;
    }
};

TEST_F(Block_Test, JudgesTheEventsAroundItsOwnSteps) {
    // Fails for |x - 0.5| < 0.0224, hiding the zero on x = 0.5: a gap with the same sign on
    // either edge, so no root; a sign change at x = 0 (step 100) and an exact zero on
    // x = -0.5 (step 50).
    const char* links = "x*(x-0.5)*(x+0.5)/sqrt((x-0.5)^2-0.0005)";
    ASSERT_TRUE(Auswerten(links, 40, 160));
    EXPECT_TRUE(ergebnis.Vorgaenger_Gut);
    ASSERT_TRUE(ergebnis.Hat_Ersten);
    EXPECT_EQ(ergebnis.Erster.Schritt, 40);
    ASSERT_EQ(ergebnis.Letzte_Anzahl, 2);
    EXPECT_EQ(ergebnis.Letzte[0].Schritt, 159);
    EXPECT_EQ(ergebnis.Letzte[1].Schritt, 160);
    long double d = 0;
    ASSERT_TRUE(Differenz_Bilden(links_formel, rechts_formel, raster.X(160), d));
    EXPECT_EQ(ergebnis.Letzte[1].D, d);
    const std::vector<std::pair<long long, long double>> erwartet{{50, -0.5L}, {100, 0}};
    EXPECT_EQ(Funde(), erwartet);
    EXPECT_EQ(ergebnis.Bis, 160);
}

TEST_F(Block_Test, LeavesTheGapIntoItsFirstGoodPointToTheMerge) {
    // x = 0 (step 100, the step before the block) fails; the root at 0.005 lies in the gap's
    // edge, which only the merge can judge.
    ASSERT_TRUE(Auswerten("sqrt(x-0.001)-0.0632455532", 101, 110));
    EXPECT_FALSE(ergebnis.Vorgaenger_Gut);
    EXPECT_EQ(ergebnis.Erster.Schritt, 101);
    EXPECT_TRUE(ergebnis.Funde.empty());
}

TEST_F(Block_Test, WithoutAGoodPointHasNoFirstOrLast) {
    ASSERT_TRUE(Auswerten("sqrt(x)", 1, 99));
    EXPECT_FALSE(ergebnis.Hat_Ersten);
    EXPECT_EQ(ergebnis.Letzte_Anzahl, 0);
    EXPECT_TRUE(ergebnis.Funde.empty());
    EXPECT_EQ(ergebnis.Bis, 99);
}

// The minimum of |difference| on the block's last step needs the step after it: the block
// judges it, and its successor does not judge it again.
TEST_F(Block_Test, JudgesTheMinimumOnItsLastStep) {
    const char* links = "(x-0.3333333333)^2";
    ASSERT_TRUE(Auswerten(links, 100, 133));
    EXPECT_EQ(Funde(), (std::vector<std::pair<long long, long double>>{{133, 0.3333333333L}}));
    ASSERT_TRUE(Auswerten(links, 134, 200));
    EXPECT_TRUE(ergebnis.Funde.empty());
}

// Past XWerte_Max + 1 roots nothing can be listed: the block keeps that many and stops at the
// first difference other than 0, where the scan ends.
TEST_F(Block_Test, KeepsOneRootMoreThanTheListAndStopsWhereTheScanEnds) {
    // x <= 0: exactly 0, 2000 grid points of step 0.001 from x = -2 on; x > 0: 2x sin(50x).
    const Abtast_Raster fein{{-2000, 0, 1000}, 3000};
    ASSERT_TRUE(Auswerten("(x+sqrt(x^2))*sin(50*x)", fein, 1, 3000));
    EXPECT_EQ(ergebnis.Funde.size(), static_cast<std::size_t>(XWerte_Max) + 1);
    EXPECT_EQ(ergebnis.Erster_Nichtnull, 2001);
    EXPECT_EQ(ergebnis.Bis, 2001);
}

TEST_F(Block_Test, GivesUpWhenHalted) {
    halt.store(true);
    EXPECT_FALSE(Auswerten("x", 1, 10));
}

// ---- Generated equations -----------------------------------------------------------------------

// Random formulas of the pieces the scan's rules care about: exact zeros on grid points
// (constants of two decimals), failed points (sqrt, ln, division by zero), faults (expn of
// large values), poles and oscillation.
class Formel_Erzeuger {
public:
    explicit Formel_Erzeuger(unsigned saat) : zufall_(saat) {}

    std::string Ausdruck(int tiefe) {
        if (tiefe <= 0 || Zahl(0, 3) == 0) return Blatt();
        const std::string a = Ausdruck(tiefe - 1);
        const std::string b = Ausdruck(tiefe - 1);
        switch (Zahl(0, 10)) {
        case 0:
            return "(" + a + "+" + b + ")";
        case 1:
            return "(" + a + "-" + b + ")";
        case 2:
            return a + "*" + b;
        case 3:
            return "(" + a + ")/(" + b + ")";
        case 4:
            return "sqrt(" + a + ")";
        case 5:
            return "ln(" + a + ")";
        case 6:
            return "sin(" + a + ")";
        case 7:
            return "(" + a + ")^2";
        case 8:
            return "expn(" + a + ")";
        case 9:
            return "1/(x-" + Konstante() + ")";
        default:
            return "(" + a + ")^0.5";
        }
    }

    std::string Blatt() {
        switch (Zahl(0, 3)) {
        case 0:
            return "x";
        case 1:
            return "(x-" + Konstante() + ")";
        case 2:
            return std::to_string(Zahl(1, 2000)) + "*x";
        default:
            return Konstante();
        }
    }

    std::string Konstante() {
        char text[16];
        std::snprintf(text, sizeof text, "%d.%02d", Zahl(0, 9), Zahl(0, 99));
        return text;
    }

    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }

private:
    std::mt19937 zufall_;
};

class Erzeugte_Gleichungen : public Parallel_Test, public testing::WithParamInterface<int> {};

TEST_P(Erzeugte_Gleichungen, GiveTheSequentialScan) {
    Formel_Erzeuger erzeuger(static_cast<unsigned>(GetParam()) + 1);
    const std::string links = erzeuger.Ausdruck(3);
    const std::string rechts = erzeuger.Zahl(0, 2) == 0 ? erzeuger.Ausdruck(2) : "0";
    Gleichung_Setzen(links.c_str(), rechts.c_str());
    const long double schritte[] = {10, 100, 1000, 7};
    schritte_je_einheit_ = schritte[erzeuger.Zahl(0, 3)];
    const int unten = erzeuger.Zahl(-12, 3);
    const int oben = unten + erzeuger.Zahl(1, 12);
    SCOPED_TRACE(links + " = " + rechts + " from " + std::to_string(unten) + " to " +
                 std::to_string(oben) + " at " + std::to_string(schritte_je_einheit_));

    const Abtast_Bild erwartet = Abtasten(Einzeln, unten, oben);
    const int bloecke[] = {1, 5, 64, 1000, 16384};
    for (const int threads : {1, 2, 7}) {
        const Weg weg{threads, bloecke[erzeuger.Zahl(0, 4)]};
        SCOPED_TRACE(Name(weg));
        Gleich_Erwarten(Abtasten(weg, unten, oben), erwartet);
    }
}

INSTANTIATE_TEST_SUITE_P(Zufall, Erzeugte_Gleichungen, testing::Range(0, 80),
                         [](const auto& zeile) {
                             return "gleichung_" + std::to_string(zeile.param);
                         });

// ---- Scans in parts ----------------------------------------------------------------------------

// A scan stopped at a step and continued either way ends as the scan made in one go: the
// threads leave the last good point and the grid where the steps one by one would.
TEST_F(Parallel_Test, ScanInPartsEndsAsInOneGo) {
    Gleichung_Setzen("x+0*sqrt((x-0.5)^2-0.0004)+0.01*sin(300*x)", "0.5");
    const Abtast_Bild erwartet = Abtasten(Einzeln, -1, 1);
    const Weg parallel{2, 7};
    for (const long long halt : {1LL, 49LL, 148LL, 149LL, 150LL, 151LL, 152LL, 199LL}) {
        SCOPED_TRACE("stopped after step " + std::to_string(halt));
        for (const auto& [erster, zweiter] :
             {std::pair{Einzeln, parallel}, std::pair{parallel, Einzeln},
              std::pair{parallel, parallel}}) {
            SCOPED_TRACE(Name(erster) + ", then " + Name(zweiter));
            const Abtast_Bild teil = Abtasten(erster, -1, 1, halt);
            EXPECT_EQ(teil.fortschritt, halt);
            EXPECT_FALSE(abtastung_->Beendet());
            Fortsetzen(zweiter, LLONG_MAX);
            Gleich_Erwarten(Bild(), erwartet);
        }
    }
}

// ---- Cancel ------------------------------------------------------------------------------------

TEST_F(Parallel_Test, CancelBeforeTheFirstStepMakesNone) {
    Gleichung_Setzen("x", "-1");
    Beginnen(-1, 1);
    lauf_.store(0);
    abtastung_->Parallel(LLONG_MAX, 2, 64);
    EXPECT_EQ(Bild().anzahl, 1); // the start point's zero
    EXPECT_TRUE(Bild().abgebrochen);
    EXPECT_EQ(Bild().schritt, 0);
    EXPECT_EQ(Bild().bis_x, -1);
    EXPECT_EQ(fortschritt_.load(), Fortschritt_Vorher);
    EXPECT_EQ(links_formel_.X, -1); // nothing evaluated after the start point

    // The scan has ended: a raised flag does not take it up again.
    lauf_.store(1);
    abtastung_->Parallel(LLONG_MAX, 2, 64);
    EXPECT_EQ(Bild().anzahl, 1);
    EXPECT_EQ(fortschritt_.load(), Fortschritt_Vorher);
}

// A real cancel from another thread during a long scan: the candidates are exactly those of
// the steps up to where it stopped, as the steps one by one give them.
TEST_F(Parallel_Test, CancelFromAnotherThreadKeepsTheScannedPrefix) {
    Gleichung_Setzen("sin(x/30)", "0.5");
    schritte_je_einheit_ = 1000;
    constexpr long long N = 20000000;
    constexpr long long Abbruch_Ab = N / 10;
    lauf_.store(1);
    Beginnen(-10000, 10000);
    std::thread scan([&] { abtastung_->Parallel(LLONG_MAX, 2, 4096); });
    while (fortschritt_.load() < Abbruch_Ab)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    lauf_.store(0);
    scan.join();
    Abtast_Bild bild = Bild();
    ASSERT_GE(bild.fortschritt, Abbruch_Ab);
    ASSERT_LT(bild.fortschritt, N) << "the scan ended before the cancel";
    EXPECT_TRUE(bild.abgebrochen);
    EXPECT_GT(bild.anzahl, 10);
    EXPECT_FALSE(bild.liste_voll);
    EXPECT_EQ(bild.schritt, bild.fortschritt);
    EXPECT_EQ(bild.bis_x, static_cast<long double>(-10000000 + bild.schritt) / 1000);

    // The steps one by one, stopped at the same step, end alike but for the cancel.
    const Abtast_Bild erwartet = Abtasten(Einzeln, -10000, 10000, bild.fortschritt);
    bild.abgebrochen = false;
    Gleich_Erwarten(bild, erwartet);
}

} // namespace
