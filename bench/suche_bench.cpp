#include "solve/suche.h"
#include "worker/auftrag.h"
#include "worker/oberflaeche.h"
#include "worker/rechnen_thread.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

// Serves the edits and ignores everything the job shows.
class Stille_Oberflaeche : public Oberflaeche {
public:
    std::map<Feld, std::string> Texte;

    std::string Text_Lesen(Feld feld) override { return Texte[feld]; }
    void Ergebnis_Anhaengen(const std::string&) override {}
    void Ergebnisse_Neu_Zeichnen() override {}
    void Grenzen_Anzeigen(const std::string&, const std::string&) override {}
    void Fortschritt_Vorbereiten(int) override {}
    void Meldung_Zeigen(const std::string&) override {}
    void Ausgabe_XWerte_Aktivieren() override {}
    void AusgabeIntegral_Aktivieren() override {}
};

struct Beispiel {
    const char* links;
    const char* rechts;
};

constexpr Beispiel Beispiele[] = {
    {"X^2", "X+2"},
    {"sqrt(x)", "sin(x)*3"},
    {"X^3+X^2+3*X+3.7^X-LN(X*100)", "13.98690655"},
};

// Job 1 from the request to the timer, on the worker's own code path.
void Suche(benchmark::State& state, const Beispiel& beispiel, int bereich,
           long double schritte_je_einheit) {
    Stille_Oberflaeche ober;
    ober.Texte[Oberflaeche::Feld::GleichLinks] = beispiel.links;
    ober.Texte[Oberflaeche::Feld::GleichRechts] = beispiel.rechts;
    ober.Texte[Oberflaeche::Feld::Um] = "0";
    ober.Texte[Oberflaeche::Feld::Bereich] = std::to_string(bereich);
    Schritte_je_Einheit.store(schritte_je_einheit);
    RechnenThread worker(ober);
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
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Suche, Beispiel_5_Standard, Beispiele[1], 1000, 100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Suche, Beispiel_11_Standard, Beispiele[2], 1000, 100)
    ->Unit(benchmark::kMillisecond);
// 2 * 10^8 steps: the widest half-width at the finest step.
BENCHMARK_CAPTURE(Suche, Beispiel_2_Weit, Beispiele[0], 100000, 1000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK_CAPTURE(Zwei_Auswertungen, Beispiel_2_Standard, Beispiele[0], 1000, 100);
BENCHMARK_CAPTURE(Zwei_Auswertungen, Beispiel_5_Standard, Beispiele[1], 1000, 100);
BENCHMARK_CAPTURE(Zwei_Auswertungen, Beispiel_11_Standard, Beispiele[2], 1000, 100);
BENCHMARK_CAPTURE(Zwei_Auswertungen, Beispiel_2_Weit, Beispiele[0], 100000, 1000);

} // namespace
