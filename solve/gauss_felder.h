#pragma once

// The arrays and limits shared by the Gauss units (the elimination, its check, the rank and
// the replay of its factors); kept apart so that the lower units need not know the solver.
// Equations and unknowns are numbered from 1; a matrix is indexed [unknown][equation], so
// equation j is Matrix[1..n][j] with right-hand side Vektor[j].

constexpr int Gauss_Feldgroesse = 20;
constexpr int Gauss_Min_Anzahl = 2;
constexpr int Gauss_Max_Anzahl = Gauss_Feldgroesse - 1;

using Gauss_Matrix = long double[Gauss_Feldgroesse][Gauss_Feldgroesse];
using Gauss_Vektor = long double[Gauss_Feldgroesse];

// Half the spacing of extended numbers at 1: the relative error of rounding a typed number or
// the result of one operation.
constexpr long double Gauss_Rundungseinheit = 0x1p-64L;
// A value counts as a rounding remainder when it is within n * 64 such units of the bound of
// its rounding errors: room for the rounding of the input and of the at most 2n operations
// per element, many times over. (The remainders of dependent equations stay below n / 5
// units; a regular system needs a condition number of about 10^14 to be taken for singular.)
constexpr long double Gauss_Nullreserve = 64.0L;
