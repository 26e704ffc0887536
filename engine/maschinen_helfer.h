#pragma once

#include "engine/schnelle_funktionen.h"

// The helpers the machine code (engine/maschinen_code.cpp) calls where a point needs a library
// function or a general power. Each returns 0 for a plain point (its value written), Nachrechnen
// where the rows must look at the point, and Nachrechnen | the Fehlschlag where the call
// failed the point for certain, as the rows would mark it (a pole, errno, a fault). errno is 0
// when the machine code starts (Kompilat::Reihe_Auswerten) and is put back to 0 wherever it
// was set.

// The helper for a function word: unsigned (Rechenvorschrift, const long double* argument,
// long double* ergebnis).
const void* Funktionshelfer(unsigned char code);

// basis := basis^exponent, as Formel::Potenz.
unsigned Potenz_Rufen(long double* basis, const long double* exponent) noexcept;

// ergebnis := a^exponent for a constant base a, its logarithm made when compiling (3.7^x,
// 2^x, e^x).
unsigned Basis_Potenz_Rufen(const Schnelle_Basis* basis, const long double* exponent,
                            long double* ergebnis) noexcept;
