#pragma once

#include "engine/funktionen/funktionen.h"

#include <array>

// The token code of each built-in function and what it computes. The evaluators know a
// function by its code alone; which word stands for which code is the language's
// (engine/sprache/woerter.h), which checks that every code here has exactly one word.

// The value of a function for its argument v; fehler is Formel::Fehler.
using Rechenvorschrift = long double (*)(long double v, int& fehler);

namespace Funktionscode {
constexpr unsigned char Sin = 128, Cos = 129, Tan = 130, Cot = 131;
constexpr unsigned char Asin = 132, Acos = 133, Atan = 134, Acot = 135;
constexpr unsigned char Sind = 136, Cosd = 137, Tand = 138, Cotd = 139;
constexpr unsigned char Asind = 140, Acosd = 141, Atand = 142, Acotd = 143;
constexpr unsigned char Sinh = 144, Cosh = 145, Tanh = 146;
constexpr unsigned char Sqrt = 148, Log = 149, Ln = 150, Expz = 151, Expn = 152;
} // namespace Funktionscode

struct Funktionseintrag {
    unsigned char code;
    Rechenvorschrift rechnen;
};

inline constexpr Funktionseintrag Funktionsliste[] = {
    {Funktionscode::Sin, Funktionen::Sinus},
    {Funktionscode::Cos, Funktionen::Kosinus},
    {Funktionscode::Tan, Funktionen::Tangens},
    {Funktionscode::Cot, Funktionen::Kotangens},
    {Funktionscode::Asin, Funktionen::Arkussinus},
    {Funktionscode::Acos, Funktionen::Arkuskosinus},
    {Funktionscode::Atan, Funktionen::Arkustangens},
    {Funktionscode::Acot, Funktionen::Arkuskotangens},
    {Funktionscode::Sind, Funktionen::Sinus_Grad},
    {Funktionscode::Cosd, Funktionen::Kosinus_Grad},
    {Funktionscode::Tand, Funktionen::Tangens_Grad},
    {Funktionscode::Cotd, Funktionen::Kotangens_Grad},
    {Funktionscode::Asind, Funktionen::Arkussinus_Grad},
    {Funktionscode::Acosd, Funktionen::Arkuskosinus_Grad},
    {Funktionscode::Atand, Funktionen::Arkustangens_Grad},
    {Funktionscode::Acotd, Funktionen::Arkuskotangens_Grad},
    {Funktionscode::Ln, Funktionen::Logarithmus},
    {Funktionscode::Log, Funktionen::Zehnerlogarithmus},
    {Funktionscode::Expz, Funktionen::Zehnerpotenz},
    {Funktionscode::Expn, Funktionen::Exponentialfunktion},
    {Funktionscode::Sqrt, Funktionen::Wurzel},
    {Funktionscode::Sinh, Funktionen::Sinus_Hyperbolicus},
    {Funktionscode::Cosh, Funktionen::Kosinus_Hyperbolicus},
    {Funktionscode::Tanh, Funktionen::Tangens_Hyperbolicus},
};

namespace Aus_Funktionsliste {

consteval std::array<bool, 256> Funktionscodes() {
    std::array<bool, 256> ist{};
    for (const Funktionseintrag& eintrag : Funktionsliste) {
        if (ist[eintrag.code]) throw "a code twice in the list";
        ist[eintrag.code] = true;
    }
    return ist;
}

inline long double Keine_Funktion(long double, int&) {
    return 0;
}

consteval std::array<Rechenvorschrift, 256> Rechenvorschriften() {
    std::array<Rechenvorschrift, 256> tafel{};
    tafel.fill(Keine_Funktion);
    for (const Funktionseintrag& eintrag : Funktionsliste)
        tafel[eintrag.code] = eintrag.rechnen;
    return tafel;
}

} // namespace Aus_Funktionsliste

inline constexpr std::array<bool, 256> Funktionscode_Tafel = Aus_Funktionsliste::Funktionscodes();

constexpr bool Ist_Funktionscode(unsigned char code) noexcept {
    return Funktionscode_Tafel[code];
}

// The functions by code: one indirect call, no slower than the jump table of a switch with a
// call of the library behind each case.
inline constexpr std::array<Rechenvorschrift, 256> Rechenvorschrift_Tafel =
    Aus_Funktionsliste::Rechenvorschriften();

// The value of the built-in function with token code `code` for the argument v; 0 for a code
// that is no function. A cotangent where the sine is exactly 0 is marked in fehler like a
// division by zero.
inline long double Funktion_Berechnen(unsigned char code, long double v, int& fehler) {
    return Rechenvorschrift_Tafel[code](v, fehler);
}
