#pragma once

// Linear systems for the tests of the elimination: written as a learner reads them, and an
// exact fingerprint of an answer.

#include "solve/gausalgorithmus.h"
#include "solve/text/c_format.h"

#include <cstdint>
#include <string>
#include <vector>

// Equation j is zeilen[j-1]: the coefficients of x1..xn followed by the right-hand side.
using Gleichungszeilen = std::vector<std::vector<long double>>;

struct System {
    Gauss_Matrix koeffizienten{};
    Gauss_Vektor werte{};
    int n = 0;
};

inline System Aufstellen(const Gleichungszeilen& zeilen) {
    System s;
    s.n = static_cast<int>(zeilen.size());
    for (int j = 1; j <= s.n; ++j) {
        for (int k = 1; k <= s.n; ++k)
            s.koeffizienten[k][j] = zeilen[j - 1][k - 1];
        s.werte[j] = zeilen[j - 1][s.n];
    }
    return s;
}

// FNV-1a over the outcome and every value written exactly (hexadecimal floating point).
inline std::uint64_t Fingerabdruck(const Gausalgorithmus& g, bool keine_loesung, int n) {
    std::string text = keine_loesung ? "-" : "+";
    for (int i = 1; i <= n; ++i)
        text += Format_C("%La;", g.Ergebnis(i));
    std::uint64_t hash = 14695981039346656037u;
    for (const unsigned char zeichen : text) {
        hash ^= zeichen;
        hash *= 1099511628211u;
    }
    return hash;
}
