#pragma once

#include "solve/gauss_felder.h"

#include <functional>

// Replaces v (elements 1..n) by the product of a matrix with it.
using Matrixprodukt = std::function<void(Gauss_Vektor& v)>;

// Estimates the 1-norm (largest column sum of magnitudes) of an n x n matrix B that is known
// only through its products with vectors, mal for B v and mal_transponiert for B^T v: a few
// steps of the power method on the unit vectors, then a vector of alternating signs as a
// second opinion. The estimate never exceeds the norm and is usually equal or close to it.
long double Einsnorm_Schaetzen(int n, const Matrixprodukt& mal,
                               const Matrixprodukt& mal_transponiert);
