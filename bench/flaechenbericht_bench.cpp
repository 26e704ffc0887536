// The integral dialog's report as it opens: f(x) = x^3-x^2-6x against the x axis from -2 to 3,
// split at the solutions job 2 finds there, and the slope at 3,141592654.
#include "solve/flaechenbericht.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class Ohne_Liste : public Bericht_Ziel {
public:
    int Zeilen = 0;
    void Leeren() override { Zeilen = 0; }
    void Zeile_Anfuegen(const std::string&) override { ++Zeilen; }
};

void Bericht(benchmark::State& state, int anzahl_gleichungen) {
    // Job 2's solutions of x^3-x^2-6x = 0 (or = x^2) on -2..3, 1-based.
    static const long double Loesungen_F[] = {0, -2, 0, 3};
    static const long double Loesungen_F_G[] = {0, -1.6457513110645906L, 0};
    Bericht_Eingaben eingaben;
    eingaben.Anzahl_Gleichungen = anzahl_gleichungen;
    eingaben.F_Text = "x^3-x^2-6x";
    eingaben.G_Text = "x^2";
    eingaben.Xu_Text = "-2";
    eingaben.Xo_Text = "3";
    eingaben.Xp_Text = "3,141592654";
    eingaben.XWerte = anzahl_gleichungen == 1 ? Loesungen_F : Loesungen_F_G;
    eingaben.XWerte_Anzahl = anzahl_gleichungen == 1 ? 3 : 2;
    Ohne_Liste liste;
    for (auto _ : state)
        Flaechenbericht_Schreiben(eingaben, liste);
    state.counters["Zeilen"] = liste.Zeilen;
}

BENCHMARK_CAPTURE(Bericht, f_und_x_Achse, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bericht, f_und_g, 2)->Unit(benchmark::kMillisecond);

} // namespace
