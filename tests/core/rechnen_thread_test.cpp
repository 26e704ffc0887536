/*
 * Drives the calculation worker through its request protocol, the shared atomics Rechnen_Flag and
 * Rechen_Auftrag, and checks what each job leaves behind. The fixture's surface object ober
 * records every call by name in Aufrufe, and its Haken receives those names, so a test can request
 * or cancel at a chosen point inside a running job. Durchlauf makes one pass of the worker,
 * returning whether it found the flag raised. Each test checks that finished, cancelled and failed
 * jobs return the protocol to idle: flag 0 and code Auftrag_Keiner. The last test runs the real
 * worker thread in a child process and waits for its result timer.
 */
#include "oberflaeche_attrappe.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"
#include "worker/rechnen_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Feld = Oberflaeche::Feld;

// Counts how often one call name was recorded. std::count yields a difference type, so it is cast
// to match the int literals the tests compare with.
int Anzahl(const std::vector<std::string>& aufrufe, const std::string& aufruf) {
    return static_cast<int>(std::count(aufrufe.begin(), aufrufe.end(), aufruf));
}

// The idle state that every finished, cancelled or failed job must restore. A later request relies
// on the flag being 0, and a leftover code would be run by the next pass.
void Protokoll_Erwarten_Leer() {
    EXPECT_EQ(Rechnen_Flag.load(), 0);
    EXPECT_EQ(Rechen_Auftrag.load(), Auftrag_Keiner);
}

// With no flag raised, a pass reports false and makes no call on the surface at all.
TEST_F(Worker_Test, IdleWorkerDoesNothing) {
    EXPECT_FALSE(worker.Durchlauf());
    EXPECT_TRUE(ober.Aufrufe.empty());
}

// 3*X = 15 has its one root at 5. A second pass must find nothing, which shows that the request
// was consumed exactly once.
TEST_F(Worker_Test, RequestRunsOnceAndLeavesTheProtocolIdle) {
    Gleichung("3*X", "15");
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(Ergebnisse(), std::vector<long double>{5});
    // The list first, then its check, which ends the job.
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Ausgabe_XWerte"), 1);
    EXPECT_EQ(ober.Aufrufe.back(), "Pruefung");
    Protokoll_Erwarten_Leer();

    // The call count is taken before the second pass, so the check below proves that pass added no
    // call.
    const std::size_t bisher = ober.Aufrufe.size();
    EXPECT_FALSE(worker.Durchlauf());
    EXPECT_EQ(ober.Aufrufe.size(), bisher);
}

// A request raised from inside the running job, here at its redraw, leaves no trace. The protocol
// is idle afterwards, no further pass runs, and no integral output appears.
TEST_F(Worker_Test, RequestWhileRunningIsDropped) {
    Gleichung("3*X", "15");
    ober.Haken = [](const std::string& aufruf) {
        if (aufruf == "Neu_Zeichnen") Auftrag_Anfordern(Auftrag_Integral);
    };
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    Protokoll_Erwarten_Leer();
    EXPECT_FALSE(worker.Durchlauf());
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Ausgabe_XWerte"), 1);
    EXPECT_EQ(Anzahl(ober.Aufrufe, "AusgabeIntegral"), 0);
}

// The cancel finds the job already taken up: the scan stops, and the job still lists what it
// found and enables its timer.
TEST_F(Worker_Test, CancelWhileRunningEndsTheJobNormally) {
    Gleichung("3*X", "15");
    ober.Haken = [](const std::string& aufruf) {
        if (aufruf == "Neu_Zeichnen") {
            // The job has already been taken up, so there is nothing to take back and the cancel
            // reports false. Compare the pending case below, where it reports true.
            EXPECT_FALSE(Abbrechen_Anfordern());
        }
    };
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(XWerte_Anzahl, 0); // stopped before the root at 5
    // Zero progress shows that the scan stopped at its start and did not run on to the end of the
    // range.
    EXPECT_EQ(Fortschritt.load(), 0);
    EXPECT_EQ(ober.Aufrufe.back(), "Ausgabe_XWerte");
    Protokoll_Erwarten_Leer();
}

// A request made after a cancel finds the flag clear and writes its code, but the cancelled
// job's final clearing wipes it.
TEST_F(Worker_Test, RequestAfterACancelDuringTheJobIsDropped) {
    Gleichung("3*X", "15");
    ober.Haken = [](const std::string& aufruf) {
        if (aufruf != "Neu_Zeichnen") return;
        Abbrechen_Anfordern();
        Auftrag_Anfordern(Auftrag_Integral);
        // Between the cancel and the job's end the code really holds the new request. Only the
        // job's final clearing removes it.
        EXPECT_EQ(Rechen_Auftrag.load(), Auftrag_Integral);
    };
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    Protokoll_Erwarten_Leer();
    EXPECT_FALSE(worker.Durchlauf());
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Ausgabe_XWerte"), 1);
    EXPECT_EQ(Anzahl(ober.Aufrufe, "AusgabeIntegral"), 0);
}

// x^3-x^2-6x = 0 has roots -2, 0 and 3. The cancel is raised as soon as job two prepares its
// progress display.
TEST_F(Worker_Test, CancelledIntersectionJobStillReports) {
    Gleichung("x^3-x^2-6x", "0.0");
    ober.Haken = [](const std::string& aufruf) {
        if (aufruf.rfind("Fortschritt_Vorbereiten", 0) == 0) Abbrechen_Anfordern();
    };
    Auftrag_Ausfuehren(Auftrag_Integral);
    // The start point -2 is a root; the scan stopped before its first step.
    EXPECT_EQ(Ergebnisse(), std::vector<long double>{-2});
    EXPECT_EQ(Loesungen(ober.Bericht), std::vector<long double>{-2});
    // A cancelled search is not checked.
    const std::vector<std::string> aufrufe = ober.Aufrufe_Ohne_Lesen();
    // The last three calls are the list, the 500 pause and the integral output. Pruefung is
    // absent, because a cancelled search skips its check.
    const std::vector<std::string> ende(aufrufe.end() - 3, aufrufe.end());
    EXPECT_EQ(ende, (std::vector<std::string>{"Ausgabe_XWerte", "Pause:500", "AusgabeIntegral"}));
}

// Before any pass has seen the request, a cancel takes it back and reports true. With nothing
// pending it reports false.
TEST_F(Worker_Test, CancelBeforeTheWorkerLooksTakesTheRequestBack) {
    EXPECT_FALSE(Abbrechen_Anfordern()); // nothing pending
    Auftrag_Anfordern(Auftrag_Gleichung);
    EXPECT_TRUE(Abbrechen_Anfordern());
    Protokoll_Erwarten_Leer();
    EXPECT_FALSE(worker.Durchlauf());
    EXPECT_TRUE(ober.Aufrufe.empty());

    // The next request runs as usual.
    Gleichung("3*X", "15");
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(Ergebnisse(), std::vector<long double>{5});
}

TEST_F(Worker_Test, TwoStepRequestRunsWhenReleased) {
    // Writes the job code without raising the flag. A pass in between therefore sees nothing, and
    // the equation can still be set before release.
    Auftrag_Vormerken(Auftrag_Integral);
    EXPECT_FALSE(worker.Durchlauf()); // the flag is raised last
    Gleichung("x^3-x^2-6x", "0.0");
    Auftrag_Freigeben();
    // Once Auftrag_Freigeben raises the flag, the next pass runs the job with the equation set in
    // between.
    EXPECT_TRUE(worker.Durchlauf());
    EXPECT_EQ(Anzahl(ober.Aufrufe, "AusgabeIntegral"), 1);
}

// A request raised during job two's pause survives that job: afterwards the flag is 1 and the code
// is Auftrag_Gleichung. The next pass then runs it, and the second Ausgabe_XWerte comes from that
// job one.
TEST_F(Worker_Test, RequestDuringThePauseOfJobTwoRunsAfterwards) {
    Gleichung("x^3-x^2-6x", "0.0");
    ober.Haken = [](const std::string& aufruf) {
        if (aufruf == "Pause:500") Auftrag_Anfordern(Auftrag_Gleichung);
    };
    Auftrag_Ausfuehren(Auftrag_Integral);
    const std::vector<std::string> aufrufe = ober.Aufrufe_Ohne_Lesen();
    const std::vector<std::string> ende(aufrufe.end() - 3, aufrufe.end());
    EXPECT_EQ(ende, (std::vector<std::string>{"Pruefung", "Pause:500", "AusgabeIntegral"}));
    EXPECT_EQ(Rechnen_Flag.load(), 1);
    EXPECT_EQ(Rechen_Auftrag.load(), Auftrag_Gleichung);

    // The hook is cleared so the following pass raises no further request.
    ober.Haken = nullptr;
    EXPECT_TRUE(worker.Durchlauf());
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Ausgabe_XWerte"), 2);
    EXPECT_EQ(Anzahl(ober.Aufrufe, "AusgabeIntegral"), 1);
    Protokoll_Erwarten_Leer();
}

// During the pause the new request is still pending, so the cancel takes it back and reports true.
// No second job follows.
TEST_F(Worker_Test, CancelDuringThePauseTakesTheNewRequestBack) {
    Gleichung("x^3-x^2-6x", "0.0");
    ober.Haken = [](const std::string& aufruf) {
        if (aufruf != "Pause:500") return;
        Auftrag_Anfordern(Auftrag_Gleichung);
        EXPECT_TRUE(Abbrechen_Anfordern());
    };
    Auftrag_Ausfuehren(Auftrag_Integral);
    Protokoll_Erwarten_Leer();
    EXPECT_FALSE(worker.Durchlauf());
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Ausgabe_XWerte"), 1);
}

// Covers the case of a raised flag whose code names no job: Auftrag_Keiner, 3 and -1.
class Ohne_Auftrag : public Worker_Test, public testing::WithParamInterface<int> {};

// The pass reports true because it took up the flag. It then runs nothing, makes no surface call
// and clears the protocol.
TEST_P(Ohne_Auftrag, FlagIsClearedAndNothingRuns) {
    Rechen_Auftrag.store(GetParam());
    Rechnen_Flag.store(1);
    EXPECT_TRUE(worker.Durchlauf());
    Protokoll_Erwarten_Leer();
    EXPECT_TRUE(ober.Aufrufe.empty());
}

// Names use the index, not the value, because "-1" would put a character into a test name that
// GoogleTest does not allow.
INSTANTIATE_TEST_SUITE_P(Codes, Ohne_Auftrag, testing::Values(Auftrag_Keiner, 3, -1),
                         [](const auto& zeile) { return "code_" + std::to_string(zeile.index); });

// x^2 = -1 has no real root. Both jobs still end through their normal path: job one with its
// check, job two with its output and the outcome Keine_Loesung.
TEST_F(Worker_Test, JobsWithoutCandidatesStillEnableTheirTimers) {
    Gleichung("x^2", "-1");
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(XWerte_Anzahl, 0);
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Ausgabe_XWerte"), 1);
    EXPECT_EQ(ober.Aufrufe.back(), "Pruefung");

    Auftrag_Ausfuehren(Auftrag_Integral);
    EXPECT_EQ(XWerte_Anzahl, 0);
    EXPECT_EQ(ober.Bericht.XWerte_Anzahl, 0);
    EXPECT_EQ(ober.Bericht.Ausgang, Such_Ausgang::Keine_Loesung);
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Ausgabe_XWerte"), 2);
    EXPECT_EQ(ober.Aufrufe.back(), "AusgabeIntegral");
}

TEST_F(Worker_Test, UnknownWordInJobTwoStillLetsTheDialogReport) {
    // Set to 4 so the test can see that job two's report resets the dialog's copy to 0.
    ober.Bericht.XWerte_Anzahl = 4; // the dialog's copy from an earlier job
    Gleichung("x^2", "wurzel(x)");
    Auftrag_Ausfuehren(Auftrag_Integral);
    const std::vector<std::string> erwartet{
        "Zeile:x^2 = wurzel(x)",
        "Zeile:„wurzel“ ist kein bekanntes Wort – meinten Sie sqrt? (Zeichen 1)",
        "Zeile:",
        "Zeile:Unbekanntes Wort in der Gleichung!",
        "Neu_Zeichnen",
        "Ausgabe_XWerte",
        "Pause:500",
        "AusgabeIntegral"};
    // The unknown word ends job two after its message lines, without Meldung. The redraw, list,
    // pause and integral output still follow in order.
    EXPECT_EQ(ober.Aufrufe_Ohne_Lesen(), erwartet);
    EXPECT_EQ(XWerte_Anzahl, 0);
    EXPECT_EQ(ober.Bericht.XWerte_Anzahl, 0);
}

// Um 5 and Bereich 20 give MinX = 5 - 20 = -15 and MaxX = 5 + 20 = 25. The job reads these from
// the edit texts, not from the page values.
TEST_F(Worker_Test, JobOneTakesItsRangeFromTheEdits) {
    Gleichung("x", "7");
    ober.Texte[Feld::Um] = "5";
    ober.Texte[Feld::Bereich] = "20";
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    // The page's values stay as its edit handlers left them: the job works on its own copy.
    EXPECT_EQ(Um_Wert.load(), 0);
    EXPECT_EQ(Bereich_Wert.load(), 1000);
    EXPECT_EQ(MinX, -15);
    EXPECT_EQ(MaxX, 25);
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Grenzen:-15 25"), 1);
    EXPECT_EQ(Ergebnisse(), std::vector<long double>{7});
}

// One invalid-range case: the job to run, the four edit texts, the step density, and the message
// expected exactly once.
struct Grenzfehler {
    const char* name;
    int auftrag;
    const char* um;
    const char* bereich;
    const char* xu;
    const char* xo;
    long double schritte_je_einheit;
    const char* meldung;
};

class Falsche_Grenzen : public Worker_Test, public testing::WithParamInterface<Grenzfehler> {};

// Each bad range ends the job with its message. The result list is emptied and output ends with
// Ausgabe_XWerte, with no pause and no integral output.
TEST_P(Falsche_Grenzen, EndTheJobWithAMessageAndWithoutResults) {
    const Grenzfehler& fall = GetParam();
    Gleichung("x", "1");
    ober.Texte[Feld::Um] = fall.um;
    ober.Texte[Feld::Bereich] = fall.bereich;
    ober.Texte[Feld::Xu] = fall.xu;
    ober.Texte[Feld::Xo] = fall.xo;
    Schritte_je_Einheit.store(fall.schritte_je_einheit);
    // All counts start at 4, so the checks prove which of them the failed job resets.
    XWerte_Anzahl = 4;
    ober.Ausgabe.XWerte_Anzahl = 4;
    ober.Bericht.XWerte_Anzahl = 4;
    Auftrag_Ausfuehren(fall.auftrag);

    EXPECT_EQ(Anzahl(ober.Aufrufe, std::string("Meldung:") + fall.meldung), 1);
    EXPECT_EQ(XWerte_Anzahl, 0);
    EXPECT_EQ(ober.Ausgabe.XWerte_Anzahl, 0);
    EXPECT_EQ(ober.Bericht.XWerte_Anzahl, 4); // no report follows, so its copy stays
    EXPECT_EQ(ober.Aufrufe.back(), "Ausgabe_XWerte");
    EXPECT_EQ(Anzahl(ober.Aufrufe, "AusgabeIntegral"), 0);
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Pause:500"), 0);
    Protokoll_Erwarten_Leer();
}

// The bad ranges include a centre below the int range (-2147483648 - 1000 = -2147484648) and a
// range of 3,000,000 units at 1000 steps each. That second one gives 3e9 steps, beyond the int
// maximum of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Falsche_Grenzen,
    testing::Values(Grenzfehler{"centre_not_a_number", Auftrag_Gleichung, "abc", "1000", "-2", "3",
                                100, "'abc' ist kein gültiger Integerwert"},
                    Grenzfehler{"half_width_empty", Auftrag_Gleichung, "0", "", "-2", "3", 100,
                                "'' ist kein gültiger Integerwert"},
                    Grenzfehler{"lower_bound_below_int", Auftrag_Gleichung, "-2147483648", "1000",
                                "-2", "3", 100, "Der Suchbereich ist zu groß."},
                    Grenzfehler{"lower_bound_with_point", Auftrag_Integral, "0", "1000", "1.5", "3",
                                100, "'1.5' ist kein gültiger Gleitkommawert"},
                    Grenzfehler{"upper_bound_a_word", Auftrag_Integral, "0", "1000", "-2", "drei",
                                100, "'drei' ist kein gültiger Gleitkommawert"},
                    Grenzfehler{"upper_bound_beyond_int", Auftrag_Integral, "0", "1000", "-2",
                                "1E12", 100, "Der Suchbereich ist zu groß."},
                    Grenzfehler{"step_count_beyond_int", Auftrag_Integral, "0", "1000", "-1500000",
                                "1500000", 1000, "Der Suchbereich ist zu groß."}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// An exception thrown inside the job, here at the redraw, becomes a Meldung with its text. The
// empty list follows, and the protocol still ends idle.
TEST_F(Worker_Test, UnexpectedErrorStillEndsTheJob) {
    Gleichung("x^3-x^2-6x", "0.0");
    ober.Haken = [](const std::string& aufruf) {
        if (aufruf == "Neu_Zeichnen") throw std::runtime_error("kaputt");
    };
    XWerte_Anzahl = 2;
    Auftrag_Ausfuehren(Auftrag_Integral);
    EXPECT_EQ(XWerte_Anzahl, 0);
    const std::vector<std::string> aufrufe = ober.Aufrufe_Ohne_Lesen();
    const std::vector<std::string> ende(aufrufe.end() - 2, aufrufe.end());
    EXPECT_EQ(ende, (std::vector<std::string>{"Meldung:kaputt", "Ausgabe_XWerte"}));
    Protokoll_Erwarten_Leer();
}

// ---- The real thread ---------------------------------------------------------------------------

// Runs in a child process of its own: the worker never ends, so it must not outlive this test
// in the process that runs the others.
[[noreturn]] void Ende_Zu_Ende() {
    // Both live as long as the process, like the program's worker and windows.
    auto* ober = new Oberflaeche_Attrappe;
    ober->Texte[Feld::GleichLinks] = "X^2";
    ober->Texte[Feld::GleichRechts] = "X+2";
    ober->Texte[Feld::Bereich] = "10";
    // The worker takes the surface by reference, so the surface must outlive it. Both stay on the
    // heap until the process ends.
    auto* worker = new RechnenThread(*ober);
    worker->Starten();
    // The request is made after Starten, through the same protocol the program uses.
    Auftrag_Anfordern(Auftrag_Gleichung);

    // Waits up to 120 seconds for the result timer. Exit code 2 separates a timeout from wrong
    // results, which exit with 1.
    if (!ober->Auf_Ausgabe_Warten(std::chrono::seconds(120))) {
        std::fputs("no result timer\n", stderr);
        std::_Exit(2);
    }
    // Prints the roots to stderr, where EXPECT_EXIT matches them. X^2 = X+2 has the roots -1 and
    // 2.
    for (int j = 1; j <= XWerte_Anzahl; ++j)
        std::fprintf(stderr, "X%d = %Lg\n", j, XWerte[j]);
    // The search ran to its end, then its check.
    const bool richtig = XWerte_Anzahl == 2 && XWerte[1] == -1 && XWerte[2] == 2 &&
                         ober->Fortschritt_Der_Suche == 2000 &&
                         Fortschritt.load() == Pruef_Fortschritt_Max;
    // std::_Exit ends the process without destructors or atexit handlers, so the never-ending
    // worker thread is never joined or destroyed.
    std::_Exit(richtig ? 0 : 1);
}

TEST(Rechnen_Thread_DeathTest, RealThreadRunsARequestToItsResultTimer) {
    // The threadsafe style starts the child by re-running the test binary instead of forking a
    // process that already has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The regular expression matches the two printed lines, and the exit code must be 0.
    EXPECT_EXIT(Ende_Zu_Ende(), testing::ExitedWithCode(0), "X1 = -1\nX2 = 2");
}

} // namespace
