#pragma once

#include "solve/pruefung/pruef_rechner.h"

// Where an enclosure cannot decide a block because the formula has a pole there, or stops
// being defined, bisecting toward it would take some 64 halvings per place. The 80-bit
// evaluator finds such a place for a few cents: a point where it starts or stops failing
// (a domain edge, a pole on a long double, a value defined only at whole numbers), or a
// sign change that does not shrink but grows (a pole between two long doubles, as tan has).
// The check then splits the block right beside it; what holds there the enclosures prove.
struct Sonderstelle {
    bool Gefunden = false;
    // Adjacent long doubles with the change between them.
    long double G = 0;
    long double H = 0;
};

// Looks among a few probes of [von, bis] (von < bis) for such a place.
Sonderstelle Sonderstelle_Suchen(Pruef_Rechner& rechner, long double von, long double bis);

// The number in [von, bis] with the fewest binary digits: 0 where the block holds it, a whole
// number where it holds one; values defined at whole numbers alone are met there.
long double Einfachste_Zahl(long double von, long double bis) noexcept;
