#pragma once

#include "engine/auswertung/formel.h"
#include "engine/funktionen/funktionscodes.h"

#include <cstddef>
#include <iterator>
#include <string_view>

// The words of the formula language: the one list that translation (word to code), the
// reading of a formula and its hints read. The evaluators know functions by their codes
// (engine/funktionen/funktionscodes.h); the list is checked below against the functions
// there, so every function has exactly one word.

enum class Wortart : unsigned char { Variable, Konstante, Ohne_Bedeutung, Funktion };

struct Wort {
    std::string_view text;
    unsigned char code;
    Wortart art;
};

// Words are matched whole, so the order does not matter.
inline constexpr Wort Woerter[] = {
    {"x", Code_X, Wortart::Variable},
    {"y", Code_Y, Wortart::Ohne_Bedeutung}, // accepted; its token is consumed without effect
    {"e", Code_E, Wortart::Konstante},
    {"pi", Code_Pi, Wortart::Konstante},
    {"sin", Funktionscode::Sin, Wortart::Funktion},
    {"cos", Funktionscode::Cos, Wortart::Funktion},
    {"tan", Funktionscode::Tan, Wortart::Funktion},
    {"cot", Funktionscode::Cot, Wortart::Funktion},
    {"asin", Funktionscode::Asin, Wortart::Funktion},
    {"acos", Funktionscode::Acos, Wortart::Funktion},
    {"atan", Funktionscode::Atan, Wortart::Funktion},
    {"acot", Funktionscode::Acot, Wortart::Funktion},
    {"sind", Funktionscode::Sind, Wortart::Funktion},
    {"cosd", Funktionscode::Cosd, Wortart::Funktion},
    {"tand", Funktionscode::Tand, Wortart::Funktion},
    {"cotd", Funktionscode::Cotd, Wortart::Funktion},
    {"asind", Funktionscode::Asind, Wortart::Funktion},
    {"acosd", Funktionscode::Acosd, Wortart::Funktion},
    {"atand", Funktionscode::Atand, Wortart::Funktion},
    {"acotd", Funktionscode::Acotd, Wortart::Funktion},
    {"ln", Funktionscode::Ln, Wortart::Funktion},
    {"log", Funktionscode::Log, Wortart::Funktion},
    {"expz", Funktionscode::Expz, Wortart::Funktion},
    {"expn", Funktionscode::Expn, Wortart::Funktion},
    {"sqrt", Funktionscode::Sqrt, Wortart::Funktion},
    {"sinh", Funktionscode::Sinh, Wortart::Funktion},
    {"cosh", Funktionscode::Cosh, Wortart::Funktion},
    {"tanh", Funktionscode::Tanh, Wortart::Funktion},
};

// The code of a word, Code_Unbekannt for a word not in the list.
constexpr unsigned char Wort_Code(std::string_view text) noexcept {
    for (const Wort& wort : Woerter)
        if (wort.text == text) return wort.code;
    return Code_Unbekannt;
}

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

// A word is a function exactly where its code has a function, and every function a word.
consteval bool Funktionen_Passen() {
    std::size_t funktionswoerter = 0;
    for (const Wort& wort : Woerter) {
        if ((wort.art == Wortart::Funktion) != Ist_Funktionscode(wort.code)) return false;
        funktionswoerter += wort.art == Wortart::Funktion;
    }
    return funktionswoerter == std::size(Funktionsliste);
}
static_assert(Funktionen_Passen());

} // namespace Aus_Woertern
