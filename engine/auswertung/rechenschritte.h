#pragma once

#include "engine/auswertung/formel.h"
#include "engine/gleitkomma_fehler.h"

// The checked arithmetic of the operators, the same for the walk and the recorded program,
// so both give the same bits, marks and faults.
namespace Rechenschritte {

inline long double Addieren(long double a, long double b) {
    return Gleitkomma_Pruefen(a + b, a, b);
}
inline long double Subtrahieren(long double a, long double b) {
    return Gleitkomma_Pruefen(a - b, a, b);
}
inline long double Multiplizieren(long double a, long double b) {
    return Gleitkomma_Pruefen(a * b, a, b);
}
// The guarded quotient of "/" and ":": a zero divisor (of either sign) gives 0 and the pole
// mark in fehler, and the evaluation goes on.
inline long double Teilen(long double a, long double b, int& fehler) {
    if (b == 0) {
        fehler = Fehler_Division_Durch_Null;
        return 0;
    }
    return Gleitkomma_Pruefen(a / b, a, b);
}

} // namespace Rechenschritte
