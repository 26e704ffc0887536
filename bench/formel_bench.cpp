// Formel::Auswerten beside native long double code computing the same value, so the ratio
// of the two is read from one run.
#include "engine/formel.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// The x values run over a small grid, like the scan's, so no branch predictor learns one x.
constexpr int Punkte = 1024;

long double X_Wert(int i) {
    return -5.0L + i * (10.0L / Punkte);
}

void Formel_Messen(benchmark::State& state, const char* text) {
    static Formel f;
    f.Text_Setzen(text);
    f.Uebersetzen();
    int i = 0;
    for (auto _ : state) {
        f.X = X_Wert(i);
        benchmark::DoNotOptimize(f.Auswerten());
        i = (i + 1) & (Punkte - 1);
    }
}

template <class Funktion> void Nativ_Messen(benchmark::State& state, Funktion funktion) {
    int i = 0;
    for (auto _ : state) {
        long double x = X_Wert(i);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(funktion(x));
        i = (i + 1) & (Punkte - 1);
    }
}

// x^3-x^2-6*x and nine terms "+sin(x)*2.5-cos(x/3)": 191 characters.
const std::string Lange_Formel = "x^3-x^2-6*x"
                                 "+sin(x)*2.5-cos(x/3)"
                                 "+sin(x)*2.5-cos(x/3)"
                                 "+sin(x)*2.5-cos(x/3)"
                                 "+sin(x)*2.5-cos(x/3)"
                                 "+sin(x)*2.5-cos(x/3)"
                                 "+sin(x)*2.5-cos(x/3)"
                                 "+sin(x)*2.5-cos(x/3)"
                                 "+sin(x)*2.5-cos(x/3)"
                                 "+sin(x)*2.5-cos(x/3)";

long double Lang_Nativ(long double x) {
    long double wert = std::pow(x, 3.0L) - std::pow(x, 2.0L) - 6 * x;
    const int glieder = static_cast<int>((Lange_Formel.size() - 11) / 20);
    for (int i = 0; i < glieder; ++i)
        wert = wert + std::sin(x) * 2.5L - std::cos(x / 3);
    return wert;
}

BENCHMARK_CAPTURE(Formel_Messen, polynom, "x^3-x^2-6x");
BENCHMARK_CAPTURE(Nativ_Messen, polynom,
                  [](long double x) { return std::pow(x, 3.0L) - std::pow(x, 2.0L) - 6 * x; });
BENCHMARK_CAPTURE(Formel_Messen, wurzeln, "sqrt(x+18+sqrt(2*x+10))-5");
BENCHMARK_CAPTURE(Nativ_Messen, wurzeln,
                  [](long double x) { return std::sqrt(x + 18 + std::sqrt(2 * x + 10)) - 5; });
BENCHMARK_CAPTURE(Formel_Messen, sinus, "5*sin(x)");
BENCHMARK_CAPTURE(Nativ_Messen, sinus, [](long double x) { return 5 * std::sin(x); });
BENCHMARK_CAPTURE(Formel_Messen, logarithmus, "ln(x*100)");
BENCHMARK_CAPTURE(Nativ_Messen, logarithmus,
                  [](long double x) { return x * 100 > 0 ? std::log(x * 100) : 0.0L; });
BENCHMARK_CAPTURE(Formel_Messen, x_hoch_x, "X^X+2.0*X^2+1,34*X");
BENCHMARK_CAPTURE(Nativ_Messen, x_hoch_x, [](long double x) {
    const long double xx = x < 0 && x != std::ceil(static_cast<double>(x)) ? 0 : std::pow(x, x);
    return xx + 2.0L * std::pow(x, 2.0L) + static_cast<long double>(1.34) * x;
});
BENCHMARK_CAPTURE(Formel_Messen, lang_200, Lange_Formel.c_str());
BENCHMARK_CAPTURE(Nativ_Messen, lang_200, Lang_Nativ);

} // namespace

BENCHMARK_MAIN();
