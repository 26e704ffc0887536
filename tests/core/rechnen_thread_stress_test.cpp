// The real worker thread under a second thread that requests, cancels and hands job 2 over in
// random order, as fast as it can. Meant for ThreadSanitizer above all: every job must end
// with its timers, and a job no cancel touched must list exactly the roots of the equation it
// read.
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"
#include "worker/oberflaeche.h"
#include "worker/rechnen_thread.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Feld = Oberflaeche::Feld;
using namespace std::chrono_literals;

// Equations whose roots in -10..10 (job 1) and -4..4 (job 2) are exact, so a finished search
// lists them bit for bit. An unknown word lists none.
struct Gleichung {
    const char* links;
    const char* rechts;
    std::vector<long double> wurzeln;
};

const std::vector<Gleichung>& Gleichungen() {
    static const std::vector<Gleichung> gleichungen{
        {"x^2", "4", {-2, 2}}, {"3*x", "15", {5}},       {"x^3-x^2-6x", "0.0", {-2, 0, 3}},
        {"x^2", "-1", {}},     {"x^2", "wurzel(x)", {}},
    };
    return gleichungen;
}

const Gleichung* Finden(const std::string& links, const std::string& rechts) {
    for (const Gleichung& g : Gleichungen())
        if (links == g.links && rechts == g.rechts) return &g;
    return nullptr;
}

// The windows as the worker sees them. Every call takes the lock that the requesting thread
// holds for its own window work, as both run on the GUI thread in the program. It follows each
// job from its first read to its result timer and checks what the job handed over.
class Stress_Oberflaeche : public Oberflaeche {
public:
    std::mutex Gui;
    std::map<Feld, std::string> Texte{
        {Feld::GleichLinks, "x^2"}, {Feld::GleichRechts, "4"}, {Feld::Um, "0"},
        {Feld::Bereich, "10"},      {Feld::Xu, "-4"},          {Feld::Xo, "4"}};
    // Cancels begun so far; the requester counts one before it cancels.
    std::atomic<int> Abbrueche{0};

    std::atomic<int> Begonnen{0};
    std::atomic<int> Beendet{0};
    std::atomic<int> Berichte{0};
    std::atomic<int> Gepruefte_Ergebnisse{0};
    std::vector<std::string> Fehler; // under Gui

    std::string Text_Lesen(Feld feld) override {
        std::lock_guard sperre(Gui);
        const std::string text = Texte.at(feld);
        if (feld == Feld::GleichLinks) {
            // The first read of every job.
            if (Begonnen.load() != Beendet.load()) Fehler.push_back("two jobs at once");
            Begonnen.fetch_add(1);
            job_ = {};
            job_.links = text;
        } else if (feld == Feld::GleichRechts) {
            job_.rechts = text;
        } else if (feld == Feld::Xu) {
            job_.integral = true;
        }
        return text;
    }
    void Ergebnis_Anhaengen(const std::string&) override { std::lock_guard sperre(Gui); }
    void Ergebnisse_Neu_Zeichnen() override { std::lock_guard sperre(Gui); }
    void Grenzen_Anzeigen(const std::string&, const std::string&) override {
        std::lock_guard sperre(Gui);
    }
    void Fortschritt_Vorbereiten(int) override { std::lock_guard sperre(Gui); }
    void Meldung_Zeigen(const std::string&) override { std::lock_guard sperre(Gui); }

    void Ausgabe_XWerte_Aktivieren(const Auftrag_Ergebnis& ergebnis) override {
        std::lock_guard sperre(Gui);
        if (ergebnis.Pruefung == Pruef_Schritt::Folgt) {
            // The list shown while its check runs; the job ends with the check.
            if (gezeigt_) Fehler.push_back("a second list before the check");
            gezeigt_ = true;
            return;
        }
        Beenden(ergebnis);
    }

    void Pruefung_Aktivieren(const Auftrag_Ergebnis& ergebnis) override {
        std::lock_guard sperre(Gui);
        if (!gezeigt_) Fehler.push_back("a check without its list");
        gezeigt_ = false;
        Beenden(ergebnis);
    }

    void AusgabeIntegral_Aktivieren(const Auftrag_Ergebnis& ergebnis) override {
        std::lock_guard sperre(Gui);
        Berichte.fetch_add(1);
        const std::vector<long double> kopie(ergebnis.XWerte + 1,
                                             ergebnis.XWerte + 1 + ergebnis.XWerte_Anzahl);
        if (kopie != job_.werte) Fehler.push_back("report without its job's roots: " + job_.links);
    }

private:
    // The end of a job, under Gui.
    void Beenden(const Auftrag_Ergebnis& ergebnis) {
        const int abbrueche = Abbrueche.load();
        const bool ungestoert = abbrueche == abbrueche_bisher_;
        abbrueche_bisher_ = abbrueche;
        job_.werte.assign(ergebnis.XWerte + 1, ergebnis.XWerte + 1 + ergebnis.XWerte_Anzahl);
        Pruefen(ungestoert);
        Beendet.fetch_add(1);
    }

    struct Job {
        std::string links;
        std::string rechts;
        bool integral = false;
        std::vector<long double> werte;
    };

    // Without a cancel since the last job ended, the list holds exactly the roots; with one,
    // no more than they.
    void Pruefen(bool ungestoert) {
        const Gleichung* g = Finden(job_.links, job_.rechts);
        if (g == nullptr) {
            Fehler.push_back("job read an equation nobody typed: " + job_.links);
            return;
        }
        // Job 1 searches -10..10: 3*x = 15 has its root there, job 2's -4..4 does not hold it.
        std::vector<long double> erwartet;
        for (long double x : g->wurzeln)
            if (!job_.integral || (x >= -4 && x <= 4)) erwartet.push_back(x);
        if (ungestoert) {
            Gepruefte_Ergebnisse.fetch_add(1);
            if (job_.werte != erwartet)
                Fehler.push_back("undisturbed job lists other roots: " + job_.links + " = " +
                                 job_.rechts);
            return;
        }
        for (long double x : job_.werte)
            if (std::find(erwartet.begin(), erwartet.end(), x) == erwartet.end())
                Fehler.push_back("cancelled job lists a false root: " + job_.links);
    }

    Job job_;
    int abbrueche_bisher_ = 0;
    bool gezeigt_ = false;
};

// The second thread: a few hundred requests, cancels and job 2 hand-overs in random order,
// with the equation and the step changed in between.
void Bedienen(Stress_Oberflaeche& ober, unsigned saat, int schritte) {
    std::mt19937 zufall(saat);
    const auto wuerfeln = [&](int n) { return static_cast<int>(zufall() % n); };
    for (int i = 0; i < schritte; ++i) {
        switch (wuerfeln(6)) {
        case 0:
            Auftrag_Anfordern(Auftrag_Gleichung);
            break;
        case 1: { // the dialog's hand-over: code, its equation into the edits, flag
            Auftrag_Vormerken(Auftrag_Integral);
            const Gleichung& g = Gleichungen()[wuerfeln(static_cast<int>(Gleichungen().size()))];
            {
                std::lock_guard sperre(ober.Gui);
                ober.Texte[Feld::GleichLinks] = g.links;
                ober.Texte[Feld::GleichRechts] = g.rechts;
            }
            Auftrag_Freigeben();
            break;
        }
        case 2:
            ober.Abbrueche.fetch_add(1);
            Abbrechen_Anfordern();
            break;
        case 3: {
            const Gleichung& g = Gleichungen()[wuerfeln(static_cast<int>(Gleichungen().size()))];
            std::lock_guard sperre(ober.Gui);
            ober.Texte[Feld::GleichLinks] = g.links;
            ober.Texte[Feld::GleichRechts] = g.rechts;
            break;
        }
        case 4: {
            // The page's step radio buttons work during a search too; every root is on the grid
            // of each step.
            const long double schritte_je_einheit[] = {10, 100, 1000};
            Schritte_je_Einheit.store(schritte_je_einheit[wuerfeln(3)]);
            break;
        }
        default:
            std::this_thread::sleep_for(std::chrono::microseconds(wuerfeln(3000)));
            break;
        }
        // An idle worker looks at the flag every 100 ms: pauses of up to 60 ms meet it idle,
        // about to look, running, and in job 2's pause.
        std::this_thread::sleep_for(std::chrono::microseconds(wuerfeln(60000)));
    }
}

bool Warten_Bis(const std::function<bool()>& bedingung, std::chrono::seconds frist) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// In a child process of its own: the worker never ends.
[[noreturn]] void Stress(unsigned saat) {
    auto* ober = new Stress_Oberflaeche;
    auto* worker = new RechnenThread(*ober);
    // Job 2's pause kept short, so that requests also meet it; the scans split into blocks on
    // two threads, so that the parallel scan meets the cancels too.
    worker->Schlafen = [](std::chrono::milliseconds) { std::this_thread::sleep_for(2ms); };
    worker->Einteilung = {2, 256, 256};
    worker->Starten();

    std::thread bediener(Bedienen, std::ref(*ober), saat, 400);
    bediener.join();

    // The last request ends within its time, and every job that began ended with its timer.
    const bool ruhig = Warten_Bis(
        [&] {
            return Rechnen_Flag.load() == 0 && Rechen_Auftrag.load() == Auftrag_Keiner &&
                   ober->Begonnen.load() == ober->Beendet.load();
        },
        std::chrono::seconds(120));
    std::lock_guard sperre(ober->Gui);
    std::fprintf(stderr, "seed %u: %d jobs, %d checked exactly, %d reports\n", saat,
                 ober->Beendet.load(), ober->Gepruefte_Ergebnisse.load(), ober->Berichte.load());
    for (const std::string& fehler : ober->Fehler)
        std::fprintf(stderr, "%s\n", fehler.c_str());
    const bool gut = ruhig && ober->Fehler.empty() && ober->Beendet.load() > 20 &&
                     ober->Gepruefte_Ergebnisse.load() > 0;
    if (!ruhig) std::fputs("a job did not end\n", stderr);
    std::fputs(gut ? "stress passed\n" : "stress failed\n", stderr);
    std::fflush(stderr);
    std::_Exit(gut ? 0 : 1);
}

TEST(Rechnen_Thread_Stress_DeathTest, RequestsCancelsAndHandOversFromASecondThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A new seed each run, unless one is given to replay; the child process that runs the
    // stress inherits it through the environment.
    if (std::getenv("VERANTIS_STRESS_SEED") == nullptr)
        setenv("VERANTIS_STRESS_SEED", std::to_string(std::random_device{}()).c_str(), 1);
    const char* saat = std::getenv("VERANTIS_STRESS_SEED");
    std::printf("stress seed %s (replay: VERANTIS_STRESS_SEED=%s)\n", saat, saat);
    // The child ends with _Exit, before a sanitizer could change its exit code: its report
    // fails the test by its text.
    EXPECT_EXIT(Stress(static_cast<unsigned>(std::strtoul(saat, nullptr, 10))),
                testing::ExitedWithCode(0),
                testing::AllOf(testing::HasSubstr("stress passed"),
                               testing::Not(testing::HasSubstr("Sanitizer"))));
}

} // namespace
