#pragma once

#include "engine/formel.h"

// Token classes and the stop test of the precedence levels, shared by the evaluator's walk
// and by the recording of that walk, which must decide exactly alike.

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
