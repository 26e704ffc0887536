#pragma once

struct Formel;

// One sample of a curve: its row offset k above the origin and whether it may be drawn.
struct Abtastwert {
    bool Definiert = false;
    int K = 0;
};

// Rows beyond this offset lie far outside the surface; larger offsets are clamped to it, so
// a curve leaves the surface there like at a pole and the drawing never meets an overflow.
constexpr int Zeilen_Grenze = 1 << 30;

// k := wert * massstab truncated toward zero, clamped to +-Zeilen_Grenze. Both are finite;
// their product may still overflow (10^4932 at scale 30) and is clamped like any far row.
int Zeile_Berechnen(long double wert, long double massstab) noexcept;

// Evaluates formel (translated) at x, after clearing errno. The sample is defined exactly
// when Fehlschlag_Von finds no failure in the evaluation. A floating-point fault of the
// formula (Gleitkomma_Fehler) passes to the caller: the draw stops there.
Abtastwert Abtasten(Formel& formel, long double x, long double massstab);
