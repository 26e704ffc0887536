// Job 1 on its default interval (-1000..1000 at 100 steps per unit) for every example equation
// of the equation page, on all cores: the wait a learner has after "=". Standardsuche times
// the scan alone, Standardauftrag the whole job with its refinement.
#include "stille_oberflaeche.h"
#include "ui/beispiele.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"
#include "worker/rechnen_thread.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

void Standardsuche(benchmark::State& state, int nummer) {
    const std::string gleichung = Beispiele[nummer];
    const auto gleich = gleichung.find('=');
    LinkeSeite.Text_Setzen(gleichung.substr(0, gleich).c_str());
    LinkeSeite.Uebersetzen();
    RechteSeite.Text_Setzen(gleichung.substr(gleich + 1).c_str());
    RechteSeite.Uebersetzen();
    Stille_Oberflaeche ober;
    RechnenThread worker(ober);
    Schritte_je_Einheit.store(100);
    Rechnen_Flag.store(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(worker.Abtasten(-1000, 1000));
    Rechnen_Flag.store(0);
    state.counters["Kandidaten"] = Kandidat_Anzahl;
    state.SetLabel(gleichung);
}

void Standardauftrag(benchmark::State& state, int nummer) {
    const std::string gleichung = Beispiele[nummer];
    const auto gleich = gleichung.find('=');
    Stille_Oberflaeche ober;
    ober.Texte[Oberflaeche::Feld::GleichLinks] = gleichung.substr(0, gleich);
    ober.Texte[Oberflaeche::Feld::GleichRechts] = gleichung.substr(gleich + 1);
    ober.Texte[Oberflaeche::Feld::Um] = "0";
    ober.Texte[Oberflaeche::Feld::Bereich] = "1000";
    RechnenThread worker(ober);
    Schritte_je_Einheit.store(100);
    for (auto _ : state) {
        Auftrag_Anfordern(Auftrag_Gleichung);
        worker.Durchlauf();
    }
    state.counters["Loesungen"] = XWerte_Anzahl;
    state.SetLabel(gleichung);
}

const bool Angemeldet = [] {
    for (int nummer = 1; nummer <= Beispiel_Anzahl; ++nummer) {
        const std::string suche = "Standardsuche/Beispiel_" + std::to_string(nummer);
        benchmark::RegisterBenchmark(suche.c_str(), Standardsuche, nummer)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        const std::string auftrag = "Standardauftrag/Beispiel_" + std::to_string(nummer);
        benchmark::RegisterBenchmark(auftrag.c_str(), Standardauftrag, nummer)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

namespace {

// One call of the math library on the same grid: the floor under the examples that call it
// at every step. 200000 steps on 2 cores cost at least 100000 such calls per core.
void Bibliothek(benchmark::State& state, long double (*funktion)(long double)) {
    long long k = -100000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(funktion(static_cast<long double>(k) / 100));
        if (++k > 100000) k = -100000;
    }
}

long double Drei_Hoch(long double x) {
    return std::pow(3.0L, x);
}
long double Sinus(long double x) {
    return std::sin(x);
}
long double Tangens(long double x) {
    return std::tan(x);
}

BENCHMARK_CAPTURE(Bibliothek, powl_3_hoch_x, Drei_Hoch);
BENCHMARK_CAPTURE(Bibliothek, sinl, Sinus);
BENCHMARK_CAPTURE(Bibliothek, tanl, Tangens);

} // namespace
