#pragma once

#include <cmath>

// What every evaluator of a formula must agree on, in one place: the marks an evaluation
// leaves, the byte that says why a point of a row failed, and the edges of the functions'
// domains. The evaluators, what "agree" means between them and which test checks each link:
// docs/auswerter.md.

// Formel::Fehler after an evaluation is 0, 1 for a formula with unknown words (nothing was
// evaluated), or this mark: a division by zero happened, or a cotangent where the sine is 0.
constexpr int Fehler_Division_Durch_Null = 255;

// The logarithms refuse arguments at and above this, as they refuse 0 and below.
constexpr long double Logarithmus_Grenze = 1e15L;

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

// The mark byte of a point in a row (Formel::Reihe_Auswerten, Kompilat). Between rows its low
// bits hold the point's Fehlschlag, 0 for a point that did not fail. While a row runs, the
// rows note what happens to a point in the bits above and name it at the row's end; the
// machine code sets the top bit on a point it leaves to the rows.
namespace Marke {
constexpr unsigned char Grund = 0x0F;        // a Fehlschlag, marked before the row
constexpr unsigned char Pol = 0x10;          // a division by zero or a cotangent pole
constexpr unsigned char Fehlernummer = 0x20; // errno was set
constexpr unsigned char Gleitkomma = 0x40;   // a fault Auswerten would throw
// Left to the rows. With a Fehlschlag beside it, a library call failed the point for certain,
// so the rows will fail it as well; the final reason is theirs to say, since a later step of
// the point may outrank it.
constexpr unsigned char Nachrechnen = 0x80;

constexpr unsigned char Von(Fehlschlag grund) noexcept {
    return static_cast<unsigned char>(grund);
}
constexpr bool Sicher_Gescheitert(unsigned char marke) noexcept {
    return (marke & Nachrechnen) != 0 && marke != Nachrechnen;
}
} // namespace Marke
static_assert(Marke::Von(Fehlschlag::Nicht_Endlich) <= Marke::Grund);
