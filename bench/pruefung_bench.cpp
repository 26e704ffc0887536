// The check of the root list, for every example equation's default job (-1000..1000 at 100
// steps per unit) and for the wide job X^2 = X+2 on -100000..100000, each beside the search
// it follows, in the same run: the time a learner waits for the check's line after the
// roots are shown. Counted: the ball evaluations, and whether every block was decided.
#include "solve/pruefung/liste_pruefen.h"
#include "solve/suche.h"
#include "ui/beispiele.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

namespace {

struct Auftrag {
    std::string links;
    std::string rechts;
    long double von = -1000;
    long double bis = 1000;
};

Auftrag Beispiel_Auftrag(int nummer) {
    const std::string gleichung = Beispiele[nummer];
    const auto gleich = gleichung.find('=');
    return {gleichung.substr(0, gleich), gleichung.substr(gleich + 1)};
}

struct Seiten {
    Formel Links;
    Formel Rechts;
    explicit Seiten(const Auftrag& a) {
        Links.Text_Setzen(a.links.c_str());
        Links.Uebersetzen();
        Rechts.Text_Setzen(a.rechts.c_str());
        Rechts.Uebersetzen();
    }
};

std::atomic<unsigned char> Lauf{1};
std::atomic<int> Fortschritt_Zaehler{0};

Such_Ergebnis Suchen(Seiten& s, const Auftrag& a) {
    const int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return Wurzeln_Suchen(s.Links, s.Rechts, {a.von, a.bis, 100}, {Lauf, Fortschritt_Zaehler},
                          Abtast_Einteilung{threads});
}

// The search as the worker makes it, on every core: the yardstick of the check, which runs on
// one.
void Suche(benchmark::State& state, const Auftrag& a) {
    Seiten s(a);
    for (auto _ : state)
        benchmark::DoNotOptimize(Suchen(s, a));
    state.SetLabel(a.links + " = " + a.rechts);
}

void Pruefung(benchmark::State& state, const Auftrag& a) {
    Seiten s(a);
    const Such_Ergebnis gefunden = Suchen(s, a);
    Gepruefte_Liste liste;
    for (auto _ : state)
        liste = Liste_Pruefen(s.Links, s.Rechts, a.von, a.bis, gefunden.Abtastung.Kandidaten,
                              {Lauf, Fortschritt_Zaehler, 1000});
    state.counters["Entschieden"] = liste.Stand == Pruef_Stand::Geprueft ? 1 : 0;
    state.counters["Offen"] = static_cast<double>(liste.Offen.size());
    state.counters["Ergaenzt"] = static_cast<double>(liste.Ergaenzt.size());
    state.counters["Loesungen"] = static_cast<double>(liste.Loesungen.size());
    state.SetLabel(a.links + " = " + a.rechts);
}

const bool Angemeldet = [] {
    for (int nummer = 1; nummer <= Beispiel_Anzahl; ++nummer) {
        const Auftrag a = Beispiel_Auftrag(nummer);
        const std::string name = "Beispiel_" + std::to_string(nummer);
        benchmark::RegisterBenchmark(("Pruefung_Suche/" + name).c_str(), Suche, a)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Pruefung/" + name).c_str(), Pruefung, a)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    const Auftrag weit{"X^2", "X+2", -100000, 100000};
    benchmark::RegisterBenchmark("Pruefung_Suche/Weit_X^2=X+2", Suche, weit)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Pruefung/Weit_X^2=X+2", Pruefung, weit)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
