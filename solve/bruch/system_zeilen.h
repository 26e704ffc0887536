#pragma once

#include "solve/bruch/bruch_gauss.h"
#include "solve/gausalgorithmus.h"

#include <string>
#include <vector>

// The lines the system page lists for a solve, before its separator: from the elimination in
// extended precision (gauss, after Loesen returned ohne_werte), and where the typed numbers
// could be taken exactly, from the exact solve, which then decides what the system is.
//
// Without the exact solve: the values "X[%d] = % .10LG", or "Keine Loesung!" / "Keine eindeutige
// Loesung!", and the line of the finding where there is one. With it: the values with their
// fractions; or the same lines without values, followed by the general solution or the
// combination that contradicts.
std::vector<std::string> System_Zeilen(const Gausalgorithmus& gauss, bool ohne_werte, int n,
                                       const Bruch_Loesung& exakt);
