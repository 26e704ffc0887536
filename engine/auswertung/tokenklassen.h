#pragma once

#include "engine/auswertung/formel.h"

// Token classes, the stop test and the look-ahead of the precedence levels: the decisions of
// the evaluator's walk (engine/auswertung/gang.h).

constexpr bool Ist_Strich(unsigned char t) noexcept {
    return t == '+' || t == '-';
}
constexpr bool Ist_Punkt(unsigned char t) noexcept {
    return t == '*' || t == '/' || t == ':';
}
constexpr bool Ist_Operator(unsigned char t) noexcept {
    return Ist_Strich(t) || Ist_Punkt(t) || t == '^';
}

// Whether the open level `stufe` ends before the token `naechstes` (tiefe: levels open).
constexpr bool Stufe_Endet(int tiefe, int stufe, unsigned char naechstes) noexcept {
    if (tiefe <= 0) return false;
    if ((stufe == Stufe_Punkt || stufe == Stufe_Potenz) &&
        (Ist_Strich(naechstes) || naechstes == ')'))
        return true;
    return stufe == Stufe_Potenz && Ist_Punkt(naechstes);
}

// The level that the look-ahead opens when the operand of the pending operator `op` (0: none)
// is followed by `naechstes`: a power binds it first, and after "+" or "-" a product does.
// 0 when the operand is complete.
constexpr int Vorgriff_Stufe(unsigned char op, unsigned char naechstes) noexcept {
    if (op != 0 && op != '^' && naechstes == '^') return Stufe_Potenz;
    if (Ist_Strich(op) && Ist_Punkt(naechstes)) return Stufe_Punkt;
    return 0;
}
