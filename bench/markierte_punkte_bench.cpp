// The points the plot marks for its six default formulas on -10..10 (all zeros, the 15 pairs'
// intersections, all extrema), beside one equation solved as the equation page solves it on
// its default range, so the ratio of the two is read from one run.
#include "solve/markierte_punkte.h"
#include "solve/suche.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <vector>

namespace {

const std::vector<Kurven_Formel> Vorgabe = {{1, "x^3-x^2-6x"}, {2, "x^2"}, {3, "5*sin(x)"},
                                            {4, "x^3"},        {5, "1/x"}, {6, "5*cos(x)"}};

void Punkte_Der_Vorgabe(benchmark::State& state) {
    const std::atomic<bool> abbruch{false};
    std::size_t anzahl = 0;
    for (auto _ : state) {
        const Markierte_Punkte punkte = Punkte_Suchen(Vorgabe, -10, 10, abbruch);
        anzahl = punkte.Punkte.size();
        benchmark::DoNotOptimize(punkte.Punkte.data());
    }
    state.counters["Punkte"] = static_cast<double>(anzahl);
}
BENCHMARK(Punkte_Der_Vorgabe)->Unit(benchmark::kMillisecond)->UseRealTime();

// x^3-x^2-6x = 0 on -1000..1000 at 100 points per unit, like the equation
// page's job with one helper thread for its blocks: the yardstick. Both on the wall clock.
void Gleichung_Der_Seite(benchmark::State& state) {
    Formel links{};
    links.Text_Setzen("x^3-x^2-6x");
    links.Uebersetzen();
    Formel rechts{};
    rechts.Text_Setzen("0");
    rechts.Uebersetzen();
    const std::atomic<unsigned char> lauf{1};
    std::atomic<int> fortschritt{0};
    Abtast_Einteilung einteilung;
    einteilung.Threads = 1;
    for (auto _ : state) {
        const Such_Ergebnis ergebnis =
            Wurzeln_Suchen(links, rechts, {-1000, 1000, 100}, {lauf, fortschritt}, einteilung);
        benchmark::DoNotOptimize(ergebnis.Loesungen.data());
    }
}
BENCHMARK(Gleichung_Der_Seite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
