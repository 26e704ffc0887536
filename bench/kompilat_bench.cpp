// The compiled rows of a formula beside the rows, native long double code and muparser in
// double, all on the same rows of 64 points, so the ratios are read from one run. The
// counter pro_Punkt is the time per point.
#include "engine/auswertung/formel.h"
#include "engine/maschinen_code/kompilat.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <chrono>
#include <cmath>

namespace {

constexpr int Zeilen = 16; // rows of Reihe_Laenge points over -5..5, like a scan's grid

struct Raster {
    long double x[Zeilen][Reihe_Laenge];
    Raster() {
        for (int z = 0; z < Zeilen; ++z)
            for (int i = 0; i < Reihe_Laenge; ++i)
                x[z][i] = -5.0L + (z * Reihe_Laenge + i) * (10.0L / (Zeilen * Reihe_Laenge));
    }
};
const Raster raster;

void Pro_Punkt(benchmark::State& state) {
    state.counters["pro_Punkt"] =
        benchmark::Counter(Reihe_Laenge, benchmark::Counter::kIsIterationInvariantRate |
                                             benchmark::Counter::kInvert);
}

void Zeilen_Messen(benchmark::State& state, const char* text, bool kompiliert) {
    static Formel f;
    f.Text_Setzen(text);
    f.Uebersetzen();
    const auto kompilat = kompiliert ? Kompilat::Erzeugen(f) : nullptr;
    if (kompiliert && kompilat == nullptr) state.SkipWithError("nicht kompiliert");
    Reihen_Speicher speicher;
    long double wert[Reihe_Laenge];
    unsigned char gescheitert[Reihe_Laenge];
    int z = 0;
    for (auto _ : state) {
        for (unsigned char& g : gescheitert)
            g = 0;
        Reihe_Auswerten(f, kompilat.get(), raster.x[z], Reihe_Laenge, wert, gescheitert,
                        speicher);
        benchmark::DoNotOptimize(wert);
        benchmark::DoNotOptimize(gescheitert);
        z = (z + 1) % Zeilen;
    }
    Pro_Punkt(state);
}

// The native code is called once per point and not inlined into the loop, as the rows of
// the engine cannot be either.
void Nativ_Messen(benchmark::State& state, long double (*funktion)(long double)) {
    long double wert[Reihe_Laenge];
    int z = 0;
    for (auto _ : state) {
        for (int i = 0; i < Reihe_Laenge; ++i)
            wert[i] = funktion(raster.x[z][i]);
        benchmark::DoNotOptimize(wert);
        z = (z + 1) % Zeilen;
    }
    Pro_Punkt(state);
}

void MuParser_Messen(benchmark::State& state, const char* text) {
    mu::Parser parser;
    double x = 0;
    parser.DefineVar("x", &x);
    parser.SetExpr(text);
    double wert[Reihe_Laenge];
    int z = 0;
    for (auto _ : state) {
        for (int i = 0; i < Reihe_Laenge; ++i) {
            x = static_cast<double>(raster.x[z][i]);
            wert[i] = parser.Eval();
        }
        benchmark::DoNotOptimize(wert);
        z = (z + 1) % Zeilen;
    }
    Pro_Punkt(state);
}

// Compiling against evaluating: the time of one compilation, beside which the rows above
// give the time of 10^4 points.
void Kompilieren_Messen(benchmark::State& state, const char* text) {
    static Formel f;
    f.Text_Setzen(text);
    f.Uebersetzen();
    for (auto _ : state)
        benchmark::DoNotOptimize(Kompilat::Erzeugen(f));
}

[[gnu::noinline]] long double Polynom(long double x) {
    return x * x * x - x * x - 6 * x;
}
[[gnu::noinline]] long double Wurzeln(long double x) {
    return std::sqrt(x + 18 + std::sqrt(2 * x + 10)) - 5;
}
[[gnu::noinline]] long double Sinus(long double x) {
    return 5 * std::sin(x);
}

BENCHMARK_CAPTURE(Zeilen_Messen, polynom_zeilen, "x^3-x^2-6x", false);
BENCHMARK_CAPTURE(Zeilen_Messen, polynom_kompiliert, "x^3-x^2-6x", true);
BENCHMARK_CAPTURE(Nativ_Messen, polynom_nativ, Polynom);
BENCHMARK_CAPTURE(MuParser_Messen, polynom_muparser, "x^3-x^2-6*x");
BENCHMARK_CAPTURE(Kompilieren_Messen, polynom, "x^3-x^2-6x");
BENCHMARK_CAPTURE(Zeilen_Messen, wurzeln_zeilen, "sqrt(x+18+sqrt(2x+10))-5", false);
BENCHMARK_CAPTURE(Zeilen_Messen, wurzeln_kompiliert, "sqrt(x+18+sqrt(2x+10))-5", true);
BENCHMARK_CAPTURE(Nativ_Messen, wurzeln_nativ, Wurzeln);
BENCHMARK_CAPTURE(MuParser_Messen, wurzeln_muparser, "sqrt(x+18+sqrt(2*x+10))-5");
BENCHMARK_CAPTURE(Kompilieren_Messen, wurzeln, "sqrt(x+18+sqrt(2x+10))-5");
BENCHMARK_CAPTURE(Zeilen_Messen, sinus_zeilen, "5*sin(x)", false);
BENCHMARK_CAPTURE(Zeilen_Messen, sinus_kompiliert, "5*sin(x)", true);
BENCHMARK_CAPTURE(Nativ_Messen, sinus_nativ, Sinus);
BENCHMARK_CAPTURE(MuParser_Messen, sinus_muparser, "5*sin(x)");

} // namespace
// The formulas of the slowest default jobs, compiled: what one point of their scan costs.
BENCHMARK_CAPTURE(Zeilen_Messen, basis_potenz_kompiliert, "3^x", true);
BENCHMARK_CAPTURE(Zeilen_Messen, zwei_basis_potenzen_kompiliert, "7*2^x-3^x-32.28855158", true);
BENCHMARK_CAPTURE(Zeilen_Messen, potenz_kompiliert, "(x+6)^(1/3)", true);
BENCHMARK_CAPTURE(Zeilen_Messen, x_hoch_x_kompiliert, "x^x", true);
BENCHMARK_CAPTURE(Zeilen_Messen, x_hoch_zahl_kompiliert, "x^5.3", true);
BENCHMARK_CAPTURE(Zeilen_Messen, tangens_kompiliert, "tan(x)-0.5", true);
BENCHMARK_CAPTURE(Zeilen_Messen, kosinus_sinus_kompiliert, "cos(x)-sin(x)", true);
