#pragma once

#include "ui/plot_ansicht.h"

#include <vector>

struct Formel;
class Kompilat;

// One sample of a curve: its row offset k above the origin, whether it may be drawn, and the
// formula's value there.
struct Abtastwert {
    bool Definiert = false;
    int K = 0;
    long double Wert = 0;
};

// Rows beyond this offset lie far outside the surface; larger offsets are clamped to it, so
// a curve leaves the surface there like at a pole and the drawing never meets an overflow.
constexpr int Zeilen_Grenze = 1 << 30;

// k := (wert - mitte_y) * massstab truncated toward zero, clamped to +-Zeilen_Grenze. Both are
// finite; their product may still overflow (10^4932 at scale 30) and is clamped like any far
// row. At the origin's views mitte_y is 0 and the difference is wert itself.
int Zeile_Berechnen(long double wert, long double massstab, long double mitte_y = 0) noexcept;

// Evaluates formel (translated) at x, after clearing errno. The sample is defined exactly
// when Fehlschlag_Von finds no failure in the evaluation. A floating-point fault of the
// formula (Gleitkomma_Fehler) passes to the caller: the draw stops there.
Abtastwert Abtasten(Formel& formel, long double x, long double massstab, long double mitte_y = 0);

// The samples at x_j = ansicht.X_Bei(j) for j = -ursprung..ursprung, evaluated in rows
// (compiled where kompilat is given) with the bits and failures of Abtasten. Where Abtasten
// would raise a floating-point fault the sample is left undefined and listed in faults, so the
// caller can take it by Abtasten when it reaches it and the draw stops where it always did.
struct Kurvenwerte {
    std::vector<Abtastwert> Werte; // index j + ursprung
    std::vector<bool> Fehler;
};
Kurvenwerte Kurve_Abtasten(Formel& formel, const Kompilat* kompilat, int ursprung,
                           const Plot_Ansicht& ansicht);

// A join in line mode shorter than this many rows is never taken for a pole: half the
// surface's height, so only a line that would cross a large part of the picture is examined.
constexpr int Pol_Sprung_Min = 1025;

// Whether a pole lies between the defined samples a at x_a and b at x_b, so that line mode must
// not join them: the formula changes sign, the join would span more than Pol_Sprung_Min rows,
// and at the midpoint it fails or lies outside the range of the two values, which a continuous
// curve never does. Only such rare pairs cost the one extra evaluation; a fault there counts
// as a failure, never ends the draw.
bool Pol_Zwischen(Formel& formel, long double x_a, const Abtastwert& a, long double x_b,
                  const Abtastwert& b);
