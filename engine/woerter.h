#pragma once

#include "engine/formel.h"
#include "engine/funktionen.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

// The words of the formula language: the one list that translation (word to code), the
// evaluator's walk and its recording (which codes are functions) and the evaluation of a
// function (code to value) all read.

// The value of a function for its argument v; fehler is Formel::Fehler.
using Rechenvorschrift = long double (*)(long double v, int& fehler);

enum class Wortart : unsigned char { Variable, Konstante, Ohne_Bedeutung, Funktion };

struct Wort {
    std::string_view text;
    unsigned char code;
    Wortart art;
    Rechenvorschrift rechnen; // for a function only

    constexpr Wort(std::string_view t, unsigned char c, Wortart a) noexcept
        : text(t), code(c), art(a), rechnen(nullptr) {}
    constexpr Wort(std::string_view t, unsigned char c, Rechenvorschrift r) noexcept
        : text(t), code(c), art(Wortart::Funktion), rechnen(r) {}
};

// Words are matched whole, so the order does not matter.
inline constexpr Wort Woerter[] = {
    {"x", Code_X, Wortart::Variable},
    {"y", Code_Y, Wortart::Ohne_Bedeutung}, // accepted; its token is consumed without effect
    {"e", Code_E, Wortart::Konstante},
    {"pi", Code_Pi, Wortart::Konstante},
    {"sin", 128, Funktionen::Sinus},
    {"cos", 129, Funktionen::Kosinus},
    {"tan", 130, Funktionen::Tangens},
    {"cot", 131, Funktionen::Kotangens},
    {"asin", 132, Funktionen::Arkussinus},
    {"acos", 133, Funktionen::Arkuskosinus},
    {"atan", 134, Funktionen::Arkustangens},
    {"acot", 135, Funktionen::Arkuskotangens},
    {"sind", 136, Funktionen::Sinus_Grad},
    {"cosd", 137, Funktionen::Kosinus_Grad},
    {"tand", 138, Funktionen::Tangens_Grad},
    {"cotd", 139, Funktionen::Kotangens_Grad},
    {"asind", 140, Funktionen::Arkussinus_Grad},
    {"acosd", 141, Funktionen::Arkuskosinus_Grad},
    {"atand", 142, Funktionen::Arkustangens_Grad},
    {"acotd", 143, Funktionen::Arkuskotangens_Grad},
    {"ln", 150, Funktionen::Logarithmus},
    {"log", 149, Funktionen::Zehnerlogarithmus},
    {"expz", 151, Funktionen::Zehnerpotenz},
    {"expn", 152, Funktionen::Exponentialfunktion},
    {"sqrt", 148, Funktionen::Wurzel},
    {"sinh", 144, Funktionen::Sinus_Hyperbolicus},
    {"cosh", 145, Funktionen::Kosinus_Hyperbolicus},
    {"tanh", 146, Funktionen::Tangens_Hyperbolicus},
};

// The code of a word, Code_Unbekannt for a word not in the list.
constexpr unsigned char Wort_Code(std::string_view text) noexcept {
    for (const Wort& wort : Woerter)
        if (wort.text == text) return wort.code;
    return Code_Unbekannt;
}

// What the evaluation reads is derived from the list at compile time.
namespace Aus_Woertern {

// Every word and every code once, and no word's code taken by an operator, a number, the
// end or an unknown word: the code alone says which word it was.
consteval bool Eindeutig() {
    for (std::size_t i = 0; i < std::size(Woerter); ++i) {
        const unsigned char c = Woerter[i].code;
        if (c == Code_Ende || c == Code_Zahl || c == Code_Unbekannt || c == '(' || c == ')' ||
            c == '+' || c == '-' || c == '*' || c == '/' || c == ':' || c == '^')
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (Woerter[j].text == Woerter[i].text || Woerter[j].code == c) return false;
    }
    return true;
}
static_assert(Eindeutig());

consteval std::array<bool, 256> Funktionscodes() {
    std::array<bool, 256> ist{};
    for (const Wort& wort : Woerter)
        ist[wort.code] = wort.art == Wortart::Funktion;
    return ist;
}

inline long double Keine_Funktion(long double, int&) {
    return 0;
}

consteval std::array<Rechenvorschrift, 256> Rechenvorschriften() {
    std::array<Rechenvorschrift, 256> tafel{};
    tafel.fill(Keine_Funktion);
    for (const Wort& wort : Woerter)
        if (wort.art == Wortart::Funktion) tafel[wort.code] = wort.rechnen;
    return tafel;
}

} // namespace Aus_Woertern

inline constexpr std::array<bool, 256> Funktionscode_Tafel = Aus_Woertern::Funktionscodes();

constexpr bool Ist_Funktionscode(unsigned char code) noexcept {
    return Funktionscode_Tafel[code];
}

// The list's functions by code: one indirect call, no slower than the jump table of a switch
// with a call of the library behind each case.
inline constexpr std::array<Rechenvorschrift, 256> Rechenvorschrift_Tafel =
    Aus_Woertern::Rechenvorschriften();

// The value of the built-in function with token code `code` for the argument v; 0 for a code
// that is no function. A cotangent where the sine is exactly 0 is marked in fehler like a
// division by zero.
inline long double Funktion_Berechnen(unsigned char code, long double v, int& fehler) {
    return Rechenvorschrift_Tafel[code](v, fehler);
}
