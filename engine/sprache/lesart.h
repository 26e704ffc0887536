#pragma once

#include <string>

struct Formel;

// The formula as the language reads it: the evaluator's walk (engine/auswertung/gang.h) over the token
// code, writing text instead of computing. Brackets stand only where the precedence needs
// them, numbers in their shortest form with the decimal point, so "2(x+1)" reads "2" and
// "x^-1" reads "x-1". Empty for a formula with unknown words (it is never evaluated) and for
// one nested deeper than the evaluator's stack.
std::string Lesart(const Formel& formel);
