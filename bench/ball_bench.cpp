// The ball evaluator on the blocks of a root search: Ball_Differenz, which keeps its registers
// from block to block, beside Differenz_Auf_Intervall, which builds an evaluator for every call,
// and beside the 80-bit difference at one point, all on the same blocks, so the ratios are
// read from one run. Each iteration is one block.
#include "engine/auswertung/fehlschlag.h"
#include "engine/auswertung/formel.h"
#include "engine/intervall/ball_auswertung.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Blocks over -5..5, one after the other, so no branch predictor learns one block.
constexpr int Bloecke = 1024;

long double Block_Anfang(int i) {
    return -5.0L + i * (10.0L / Bloecke);
}

// As wide as the scan's step at 0.01, and refined far down.
constexpr long double Breit = 10.0L / Bloecke;
constexpr long double Schmal = 1e-9L;

// The two sides, zero-filled on the heap: a Formel is large.
struct Seiten {
    std::unique_ptr<Formel> links = std::make_unique<Formel>();
    std::unique_ptr<Formel> rechts = std::make_unique<Formel>();

    Seiten(const char* l, const char* r) {
        links->Text_Setzen(l);
        links->Uebersetzen();
        rechts->Text_Setzen(r);
        rechts->Uebersetzen();
    }
};

void Ball_Differenz_Messen(benchmark::State& state, const char* l, const char* r,
                           long double breite) {
    const Seiten seiten(l, r);
    Ball_Differenz differenz(*seiten.links, *seiten.rechts);
    int i = 0;
    for (auto _ : state) {
        const long double a = Block_Anfang(i);
        benchmark::DoNotOptimize(differenz.Auf_Intervall(a, a + breite));
        i = (i + 1) & (Bloecke - 1);
    }
}

void Einzeln_Messen(benchmark::State& state, const char* l, const char* r, long double breite) {
    const Seiten seiten(l, r);
    int i = 0;
    for (auto _ : state) {
        const long double a = Block_Anfang(i);
        benchmark::DoNotOptimize(
            Differenz_Auf_Intervall(*seiten.links, *seiten.rechts, a, a + breite));
        i = (i + 1) & (Bloecke - 1);
    }
}

// The yardstick: the 80-bit difference at the block's start, as the search evaluates it.
void Punkt_Messen(benchmark::State& state, const char* l, const char* r) {
    Seiten seiten(l, r);
    int i = 0;
    for (auto _ : state) {
        const long double a = Block_Anfang(i);
        const Auswertung links = Auswerten_Bei(*seiten.links, a);
        const Auswertung rechts = Auswerten_Bei(*seiten.rechts, a);
        benchmark::DoNotOptimize(links.Wert - rechts.Wert);
        i = (i + 1) & (Bloecke - 1);
    }
}

// tan(x) = 0.5 and x^3-x^2-6x = 0, a touching root, a pole beside a root, a domain edge.
BENCHMARK_CAPTURE(Ball_Differenz_Messen, tan_breit, "tan(x)", "0.5", Breit);
BENCHMARK_CAPTURE(Ball_Differenz_Messen, tan_schmal, "tan(x)", "0.5", Schmal);
BENCHMARK_CAPTURE(Einzeln_Messen, tan_breit, "tan(x)", "0.5", Breit);
BENCHMARK_CAPTURE(Punkt_Messen, tan, "tan(x)", "0.5");
BENCHMARK_CAPTURE(Ball_Differenz_Messen, polynom_breit, "x^3-x^2-6x", "0", Breit);
BENCHMARK_CAPTURE(Ball_Differenz_Messen, polynom_schmal, "x^3-x^2-6x", "0", Schmal);
BENCHMARK_CAPTURE(Einzeln_Messen, polynom_breit, "x^3-x^2-6x", "0", Breit);
BENCHMARK_CAPTURE(Punkt_Messen, polynom, "x^3-x^2-6x", "0");
BENCHMARK_CAPTURE(Ball_Differenz_Messen, beruehrung_breit, "(x-0,7071)^2*(x+2,5)", "0", Breit);
BENCHMARK_CAPTURE(Ball_Differenz_Messen, beruehrung_schmal, "(x-0,7071)^2*(x+2,5)", "0", Schmal);
BENCHMARK_CAPTURE(Einzeln_Messen, beruehrung_breit, "(x-0,7071)^2*(x+2,5)", "0", Breit);
BENCHMARK_CAPTURE(Punkt_Messen, beruehrung, "(x-0,7071)^2*(x+2,5)", "0");
BENCHMARK_CAPTURE(Ball_Differenz_Messen, pol_breit, "x+1", "79+2/(x+3)", Breit);
BENCHMARK_CAPTURE(Ball_Differenz_Messen, pol_schmal, "x+1", "79+2/(x+3)", Schmal);
BENCHMARK_CAPTURE(Einzeln_Messen, pol_breit, "x+1", "79+2/(x+3)", Breit);
BENCHMARK_CAPTURE(Punkt_Messen, pol, "x+1", "79+2/(x+3)");
BENCHMARK_CAPTURE(Ball_Differenz_Messen, wurzel_sinus_breit, "sqrt(x)-3*sin(x)", "0", Breit);
BENCHMARK_CAPTURE(Ball_Differenz_Messen, wurzel_sinus_schmal, "sqrt(x)-3*sin(x)", "0", Schmal);
BENCHMARK_CAPTURE(Einzeln_Messen, wurzel_sinus_breit, "sqrt(x)-3*sin(x)", "0", Breit);
BENCHMARK_CAPTURE(Punkt_Messen, wurzel_sinus, "sqrt(x)-3*sin(x)", "0");

} // namespace
