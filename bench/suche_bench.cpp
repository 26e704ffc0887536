#include "stille_oberflaeche.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"
#include "worker/rechnen_thread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Beispiel {
    const char* links;
    const char* rechts;
};

constexpr Beispiel Beispiele[] = {
    {"X^2", "X+2"},
    {"sqrt(x)", "sin(x)*3"},
    {"X^3+X^2+3*X+3.7^X-LN(X*100)", "13.98690655"},
    // A difference that is constant but for rounding noise: a small minimum of |difference|
    // every few grid points, none near 0.
    {"sin(x)^2+cos(x)^2", "2"},
    // The tangent: a root and a pole in every period, each bracketed to adjacent values.
    {"tan(x)", "0.5"},
};

// Job 1 from the request to the timer, on the worker's own code path, with the scan on the
// given number of threads (0: one per core). Timed on the wall clock, since the scan's
// threads are not the benchmark's own.
void Suche(benchmark::State& state, const Beispiel& beispiel, int bereich,
           long double schritte_je_einheit, int threads = 0) {
    Stille_Oberflaeche ober;
    ober.Texte[Oberflaeche::Feld::GleichLinks] = beispiel.links;
    ober.Texte[Oberflaeche::Feld::GleichRechts] = beispiel.rechts;
    ober.Texte[Oberflaeche::Feld::Um] = "0";
    ober.Texte[Oberflaeche::Feld::Bereich] = std::to_string(bereich);
    Schritte_je_Einheit.store(schritte_je_einheit);
    RechnenThread worker(ober);
    if (threads > 0) worker.Einteilung.Threads = threads;
    state.counters["Threads"] = worker.Einteilung.Threads;
    for (auto _ : state) {
        Auftrag_Anfordern(Auftrag_Gleichung);
        worker.Durchlauf();
    }
    const double schritte = 2.0 * bereich * static_cast<double>(schritte_je_einheit);
    state.counters["Schritte"] = schritte;
    state.counters["Zeit_je_Schritt"] = benchmark::Counter(
        schritte, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["Loesungen"] = XWerte_Anzahl;
}

// The scan alone, as job 1 makes it on the default interval -1000..1000.
void Abtasten(benchmark::State& state, const Beispiel& beispiel, int threads = 0) {
    Stille_Oberflaeche ober;
    RechnenThread worker(ober);
    if (threads > 0) worker.Einteilung.Threads = threads;
    LinkeSeite.Text_Setzen(beispiel.links);
    LinkeSeite.Uebersetzen();
    RechteSeite.Text_Setzen(beispiel.rechts);
    RechteSeite.Uebersetzen();
    Schritte_je_Einheit.store(100);
    Rechnen_Flag.store(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(worker.Abtasten(-1000, 1000));
    Rechnen_Flag.store(0);
    state.counters["Threads"] = worker.Einteilung.Threads;
    state.counters["Kandidaten"] = Kandidat_Anzahl;
}

// An equation scanned in plain C++ on the same grid and with the same rules: what its scan
// could cost at best. The grid is dealt out to the threads in chunks taken in turn, since
// part of it may cost nearly nothing (sqrt below 0).
constexpr long long Nativ_Stueck = 16384;

// The difference of the two sides at x, gut false where it fails. Called once per point,
// not inlined, like the engine's evaluation.
using Nativ_Gleichung = long double (*)(long double x, bool& gut);

[[gnu::noinline]] long double Wurzel_Gegen_Sinus(long double x, bool& gut) {
    gut = x >= 0; // sqrt is not defined below 0: the point fails
    return gut ? std::sqrt(x) - std::sin(x) * 3 : 0;
}

[[gnu::noinline]] long double Quadrat_Gegen_Gerade(long double x, bool& gut) {
    gut = true;
    return x * x - (x + 2);
}

int Nativ_Stueck_Abtasten(Nativ_Gleichung gleichung, long long k_von, long long k_bis,
                          long double schritte_je_einheit, long double sprung_grenze) {
    int kandidaten = 0;
    bool gut = false;
    long double d_vorher =
        gleichung(static_cast<long double>(k_von - 1) / schritte_je_einheit, gut);
    for (long long k = k_von; k <= k_bis; ++k) {
        const long double d = gleichung(static_cast<long double>(k) / schritte_je_einheit, gut);
        if (!gut) continue;
        if (d == 0 || (std::fabs(d) < sprung_grenze && d_vorher * d < 0)) ++kandidaten;
        d_vorher = d;
    }
    return kandidaten;
}

void Nativ_Suche(benchmark::State& state, Nativ_Gleichung gleichung, int bereich,
                 long double schritte_je_einheit, int threads) {
    const long long erster = -static_cast<long long>(bereich * schritte_je_einheit) + 1;
    const long long letzter = static_cast<long long>(bereich * schritte_je_einheit);
    const long long stuecke = (letzter - erster) / Nativ_Stueck + 1;
    const long double sprung_grenze = 10;
    int kandidaten = 0;
    for (auto _ : state) {
        std::vector<int> je_thread(static_cast<std::size_t>(threads));
        std::vector<std::thread> helfer;
        for (int t = 0; t < threads; ++t) {
            helfer.emplace_back([&, t] {
                int summe = 0;
                for (long long c = t; c < stuecke; c += threads) {
                    const long long von = erster + c * Nativ_Stueck;
                    summe += Nativ_Stueck_Abtasten(gleichung, von,
                                                   std::min(letzter, von + Nativ_Stueck - 1),
                                                   schritte_je_einheit, sprung_grenze);
                }
                je_thread[static_cast<std::size_t>(t)] = summe;
            });
        }
        for (std::thread& h : helfer)
            h.join();
        kandidaten = std::accumulate(je_thread.begin(), je_thread.end(), 0);
    }
    state.counters["Threads"] = threads;
    state.counters["Kandidaten"] = kandidaten;
}

// Two evaluations on the same grid, without the scan around them: the cost the scan cannot
// avoid.
void Zwei_Auswertungen(benchmark::State& state, const Beispiel& beispiel, int bereich,
                       long double schritte_je_einheit) {
    LinkeSeite.Text_Setzen(beispiel.links);
    LinkeSeite.Uebersetzen();
    RechteSeite.Text_Setzen(beispiel.rechts);
    RechteSeite.Uebersetzen();
    const long long erster = -static_cast<long long>(bereich * schritte_je_einheit);
    long long k = erster;
    for (auto _ : state) {
        const long double x = static_cast<long double>(k) / schritte_je_einheit;
        LinkeSeite.X = x;
        RechteSeite.X = x;
        benchmark::DoNotOptimize(LinkeSeite.Auswerten());
        benchmark::DoNotOptimize(RechteSeite.Auswerten());
        if (++k > -erster) k = erster;
    }
}

BENCHMARK_CAPTURE(Suche, Beispiel_2_Standard, Beispiele[0], 1000, 100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Suche, Beispiel_5_Standard, Beispiele[1], 1000, 100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Suche, Beispiel_11_Standard, Beispiele[2], 1000, 100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Suche, Rauschen_Standard, Beispiele[3], 1000, 100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Suche, Tangens_Standard, Beispiele[4], 1000, 100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// 2 * 10^8 steps: the widest half-width at the finest step, on one thread and on two.
BENCHMARK_CAPTURE(Suche, Beispiel_2_Weit_1_Thread, Beispiele[0], 100000, 1000, 1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Suche, Beispiel_2_Weit_2_Threads, Beispiele[0], 100000, 1000, 2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Nativ_Suche, Quadrat_Gegen_Gerade_Weit_2_Threads, Quadrat_Gegen_Gerade, 100000,
                  1000, 2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
// The same width for sqrt(x) = sin(x)*3, beside the plain C++ scan on as many threads.
BENCHMARK_CAPTURE(Suche, Beispiel_5_Weit_2_Threads, Beispiele[1], 100000, 1000, 2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Nativ_Suche, Wurzel_Gegen_Sinus_Weit_2_Threads, Wurzel_Gegen_Sinus, 100000, 1000,
                  2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

BENCHMARK_CAPTURE(Abtasten, Beispiel_2_Standard, Beispiele[0])
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abtasten, Beispiel_2_Standard_1_Thread, Beispiele[0], 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abtasten, Beispiel_5_Standard, Beispiele[1])
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abtasten, Beispiel_5_Standard_1_Thread, Beispiele[1], 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abtasten, Beispiel_11_Standard, Beispiele[2])
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abtasten, Beispiel_11_Standard_1_Thread, Beispiele[2], 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Zwei_Auswertungen, Beispiel_2_Standard, Beispiele[0], 1000, 100);
BENCHMARK_CAPTURE(Zwei_Auswertungen, Beispiel_5_Standard, Beispiele[1], 1000, 100);
BENCHMARK_CAPTURE(Zwei_Auswertungen, Beispiel_11_Standard, Beispiele[2], 1000, 100);
BENCHMARK_CAPTURE(Zwei_Auswertungen, Beispiel_2_Weit, Beispiele[0], 100000, 1000);

} // namespace
