#pragma once

#include "engine/funktionen/schnelle_funktionen.h"

// The helpers the machine code calls (engine/maschinen_code/punkt_schreiber.cpp, and before the
// points maschinen_code.cpp) where a point needs a library function or a general power. Each
// returns 0 for a plain point (its value written), Marke::Nachrechnen where the rows must look at
// the point, and Marke::Nachrechnen | the Fehlschlag where the call failed the point for certain,
// as the rows would mark it (a pole, errno, a fault). errno is 0 when the machine code starts
// (Kompilat::Reihe_Auswerten) and is put back to 0 wherever it was set.

// The helpers for a function word: for one point, unsigned (Rechenvorschrift, const long
// double* argument, long double* ergebnis); for a function of x itself, the same over a row
// before its points: void (Rechenvorschrift, const long double* x, int n, const unsigned char*
// gescheitert, long double* werte, unsigned char* marken), which gives each point not failed
// yet the value and the return value of the point's helper. A row has at most Reihe_Laenge
// points, as the machine code's.
struct Funktionshelfer {
    const void* punkt;
    const void* reihe;
};
Funktionshelfer Funktionshelfer_Fuer(unsigned char code);

// basis := basis^exponent, as Formel::Potenz.
unsigned Potenz_Rufen(long double* basis, const long double* exponent) noexcept;
// The same for x^exponent over a row before its points, as the function words' row helpers;
// x^x where exponent is null.
void Potenz_Von_X_Reihe(const long double* exponent, const long double* x, int n,
                        const unsigned char* gescheitert, long double* werte,
                        unsigned char* marken) noexcept;

// ergebnis := a^exponent for a constant base a, its logarithm made when compiling (3.7^x,
// 2^x, e^x).
unsigned Basis_Potenz_Rufen(const Schnelle_Basis* basis, const long double* exponent,
                            long double* ergebnis) noexcept;
// The same for a^x over a row before its points, as the function words' row helpers.
void Basis_Potenz_Reihe(const Schnelle_Basis* basis, const long double* x, int n,
                        const unsigned char* gescheitert, long double* werte,
                        unsigned char* marken) noexcept;
