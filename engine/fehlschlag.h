#pragma once

#include "engine/formel.h"

#include <cmath>

// Why an evaluation gave no usable value. The engine leaves its marks in three places:
// Formel::Fehler (an unknown word, a pole), errno (a function outside its domain or range)
// and a thrown Gleitkomma_Fehler (a fault its guards do not cover). Every caller reads them
// through Fehlschlag_Von, so the search, the plotter, the rows and the fuzzer agree on
// what failed.
enum class Fehlschlag : unsigned char {
    Keiner = 0,
    Unbekanntes_Wort,  // Formel::Fehler 1: the formula was not evaluated at all
    Polstelle,         // a division by zero (Fehler_Division_Durch_Null)
    Definitionsluecke, // a function outside its domain or range (errno)
    Gleitkomma,        // an overflow or invalid operation (Gleitkomma_Fehler was thrown)
    Nicht_Endlich,     // a value that is infinite or NaN though nothing marked it
};

// The failure of an evaluation that returned wert, left formel_fehler in Formel::Fehler and
// fehlernummer in errno (cleared before it). A pole outranks a domain error: where both
// happened, the division by zero is what a learner needs to hear of. Faults are thrown, not
// marked: a caller that catches Gleitkomma_Fehler calls that Fehlschlag::Gleitkomma itself.
inline Fehlschlag Fehlschlag_Von(int formel_fehler, int fehlernummer, long double wert) noexcept {
    if (formel_fehler == 1) return Fehlschlag::Unbekanntes_Wort;
    if (formel_fehler == Fehler_Division_Durch_Null) return Fehlschlag::Polstelle;
    if (fehlernummer != 0) return Fehlschlag::Definitionsluecke;
    if (!std::isfinite(wert)) [[unlikely]]
        return Fehlschlag::Nicht_Endlich;
    return Fehlschlag::Keiner;
}

// One evaluation as the callers that go on after a failed point need it.
struct Auswertung {
    long double Wert = 0;
    Fehlschlag Grund = Fehlschlag::Keiner;

    bool Gescheitert() const noexcept { return Grund != Fehlschlag::Keiner; }
};

// Sets formel.X := x, clears errno, evaluates and reads the marks; a Gleitkomma_Fehler
// becomes Fehlschlag::Gleitkomma instead of leaving the call. errno keeps the evaluation's
// mark.
Auswertung Auswerten_Bei(Formel& formel, long double x);
