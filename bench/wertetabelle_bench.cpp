// The value table at its largest: 10,000 rows of the plotter's six default formulas, with every
// cell written as text, and the CSV text made from it. Beside it the same evaluations without
// the texts, so the share of the number formatting is read from one run.
#include "engine/auswertung/formel.h"
#include "engine/maschinen_code/kompilat.h"
#include "solve/wertetabelle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::vector<Tabellen_Eintrag> Formeln = {
    {"y1", "x^3-x^2-6x"}, {"y2", "x^2"}, {"y3", "5*sin(x)"},
    {"y4", "x^3"},        {"y5", "1/x"}, {"y6", "5*cos(x)"},
};

// -5 to 4,999 in steps of 0,001: 10,000 rows, with 0 (a pole of 1/x) among them.
constexpr long double Von = -5;
constexpr long double Schritt = 0.001L;
constexpr long double Bis = Von + (Wertetabelle_Zeilen_Max - 1) * Schritt;

void Tabelle(benchmark::State& state) {
    std::size_t zeilen = 0;
    for (auto _ : state) {
        const Wertetabelle tabelle = Wertetabelle_Berechnen(Formeln, Von, Bis, Schritt);
        zeilen = tabelle.Zeilen_Anzahl();
        benchmark::DoNotOptimize(tabelle.Spalten.data());
    }
    state.counters["Zeilen"] = static_cast<double>(zeilen);
    if (zeilen != Wertetabelle_Zeilen_Max) state.SkipWithError("nicht 10000 Zeilen");
}

void Tabelle_Und_CSV(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string csv =
            Wertetabelle_CSV(Wertetabelle_Berechnen(Formeln, Von, Bis, Schritt));
        bytes = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
}

// The evaluations alone, in the table's rows, without a text.
void Nur_Werte(benchmark::State& state) {
    std::vector<std::unique_ptr<Formel>> formeln;
    std::vector<std::shared_ptr<const Kompilat>> kompilate;
    for (const Tabellen_Eintrag& eintrag : Formeln) {
        formeln.push_back(std::make_unique<Formel>());
        formeln.back()->Text_Setzen(eintrag.Text.c_str());
        formeln.back()->Uebersetzen();
        kompilate.push_back(Kompilat::Erzeugen(*formeln.back()));
    }
    std::vector<long double> x(Wertetabelle_Zeilen_Max);
    for (int i = 0; i < Wertetabelle_Zeilen_Max; ++i)
        x[static_cast<std::size_t>(i)] = Von + i * Schritt;
    Reihen_Speicher speicher;
    long double wert[Reihe_Laenge];
    unsigned char gescheitert[Reihe_Laenge];
    for (auto _ : state) {
        for (std::size_t f = 0; f < formeln.size(); ++f) {
            for (int von = 0; von < Wertetabelle_Zeilen_Max; von += Reihe_Laenge) {
                const int n = std::min(Reihe_Laenge, Wertetabelle_Zeilen_Max - von);
                for (unsigned char& g : gescheitert)
                    g = 0;
                Reihe_Auswerten(*formeln[f], kompilate[f].get(), x.data() + von, n, wert,
                                gescheitert, speicher);
                benchmark::DoNotOptimize(wert);
            }
        }
    }
}

BENCHMARK(Tabelle)->Unit(benchmark::kMillisecond);
BENCHMARK(Tabelle_Und_CSV)->Unit(benchmark::kMillisecond);
BENCHMARK(Nur_Werte)->Unit(benchmark::kMillisecond);

} // namespace
