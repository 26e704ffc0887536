#pragma once

#include "solve/bruch/bruch_gauss.h"

#include <string>
#include <vector>

// The lines that tell the learner the exact solution of a system.

// "X[1] =  0.6666666667": the value x of unknown i (1-based) as "X[%d] = % .10LG" writes it.
std::string Werte_Zeile(int i, long double x);

// "X[1] =  0.6666666667   (= 2/3)": the exact value of unknown i in the same format, its ten
// digits rounded from the exact value, followed by the fraction where its denominator has at
// most six digits and the decimal shown is not the value itself.
std::string Werte_Zeile(int i, const mpq_class& exakt);

// The general solution, a line per unknown: "X[1] = 3 - 2·t", "X[2] = t (frei wählbar)"; the
// parameters are named t, s, r, q, … in the order of their unknowns.
std::vector<std::string> Allgemeine_Zeilen(const Bruch_Loesung& loesung);

// "Gleichung 2 − 2·Gleichung 1 ergibt 0 = 5": the combination of the equations that shows the
// contradiction, in the learner's numbering.
std::string Widerspruch_Zeile(const Bruch_Loesung& loesung);

// The name of parameter p (0-based).
std::string Parameter_Name(std::size_t p);
