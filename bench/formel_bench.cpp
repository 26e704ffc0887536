// Formel::Auswerten beside native long double code computing the same value, so the ratio
// of the two is read from one run.
#include "engine/auswertung/formel.h"

#include <benchmark/benchmark.h>

#include <cerrno>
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

// The native code is called once per point, like the engine, and not inlined into the loop.
void Nativ_Messen(benchmark::State& state, long double (*funktion)(long double)) {
    int i = 0;
    for (auto _ : state) {
        long double x = X_Wert(i);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(funktion(x));
        i = (i + 1) & (Punkte - 1);
    }
}

// x^3-x^2-6x, x and 2x, x^x+2x^2+1.34x and 191 characters of terms.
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

[[gnu::noinline]] long double Polynom(long double x) {
    return x * x * x - x * x - 6 * x;
}
[[gnu::noinline]] long double Polynom_Pow(long double x) {
    return std::pow(x, 3.0L) - std::pow(x, 2.0L) - 6 * x;
}
[[gnu::noinline]] long double Wurzeln(long double x) {
    return std::sqrt(x + 18 + std::sqrt(2 * x + 10)) - 5;
}
[[gnu::noinline]] long double Sinus(long double x) {
    return 5 * std::sin(x);
}
// With ln's guard, which gives 0 and marks errno outside 0 < v < 10^15 instead of calling
// the library for a NaN or an infinity.
[[gnu::noinline]] long double Logarithmus(long double x) {
    const long double v = x * 100;
    if (v > 0 && v < 1e15L) return std::log(v);
    errno = 1;
    return 0;
}
[[gnu::noinline]] long double X_Hoch_X(long double x) {
    const long double xx = x < 0 && x != std::ceil(static_cast<double>(x)) ? 0 : std::pow(x, x);
    return xx + 2.0L * x * x + static_cast<long double>(1.34) * x;
}
[[gnu::noinline]] long double Lang(long double x) {
    long double wert = x * x * x - x * x - 6 * x;
    for (int i = 0; i < 9; ++i)
        wert = wert + std::sin(x) * 2.5L - std::cos(x / 3);
    return wert;
}

BENCHMARK_CAPTURE(Formel_Messen, polynom, "x^3-x^2-6x");
BENCHMARK_CAPTURE(Nativ_Messen, polynom, Polynom);
BENCHMARK_CAPTURE(Nativ_Messen, polynom_pow, Polynom_Pow);
BENCHMARK_CAPTURE(Formel_Messen, wurzeln, "sqrt(x+18+sqrt(2*x+10))-5");
BENCHMARK_CAPTURE(Nativ_Messen, wurzeln, Wurzeln);
BENCHMARK_CAPTURE(Formel_Messen, sinus, "5*sin(x)");
BENCHMARK_CAPTURE(Nativ_Messen, sinus, Sinus);
BENCHMARK_CAPTURE(Formel_Messen, logarithmus, "ln(x*100)");
BENCHMARK_CAPTURE(Nativ_Messen, logarithmus, Logarithmus);
BENCHMARK_CAPTURE(Formel_Messen, x_hoch_x, "X^X+2.0*X^2+1,34*X");
BENCHMARK_CAPTURE(Nativ_Messen, x_hoch_x, X_Hoch_X);
BENCHMARK_CAPTURE(Formel_Messen, lang_191, Lange_Formel.c_str());
BENCHMARK_CAPTURE(Nativ_Messen, lang_191, Lang);

} // namespace

BENCHMARK_MAIN();
