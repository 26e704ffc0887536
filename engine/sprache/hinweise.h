#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Formel;

// Hints for a learner: constructs that the formula language reads differently from school
// notation, or that are probably mistyped. They change no value; they only say how a formula
// is read and what to write instead.

enum class Hinweis_Art : unsigned char {
    Wert_Nach_Wert,       // 2(x+1), x2: the second value is no factor
    Zehnerpotenz,         // 1E-20: e is Euler's number, not a power of ten
    Zeichen_Nach_Zeichen, // x^-1, 2*-3: the second operator replaces the first
    Zeichen_Am_Ende,      // x^, (x+): an operator without its right operand
    Klammer_Fehlt,        // (x+1: a "(" without its ")"
    Klammer_Zu_Viel,      // x)+1: a ")" without its "(", the rest is not read
    Unbekanntes_Wort,     // sinx, a "=" or another character outside the language
    Wort_Ohne_Bedeutung,  // y: accepted, but it stands for nothing
    Zu_Lang,              // more than Formel_Text_Max characters: refused
    Zu_Umfangreich,       // refused by the engine's other capacities
};

struct Hinweis {
    Hinweis_Art Art;
    // The character of the typed text it concerns, counted from 1; 0 for the whole formula.
    int Stelle;
    std::string Text; // German, UTF-8
};

// The hints for the formula typed as `eingabe`, which `formel` holds translated
// (Formel::Text_Setzen with eingabe, then Formel::Uebersetzen). Read from the normalised text
// and the token code alone; nothing is evaluated. Empty when there is nothing to say.
std::vector<Hinweis> Hinweise_Finden(std::string_view eingabe, const Formel& formel);

// The same for a text alone: translates it in a formula of its own.
std::vector<Hinweis> Hinweise_Finden(std::string_view eingabe);

// Whether the hints say that the engine refused the formula as a whole (too long or too
// deeply nested): then they replace any message about unknown words.
bool Abgelehnt(const std::vector<Hinweis>& hinweise) noexcept;

// The sentence of a refusal (Zu_Lang or Zu_Umfangreich) about `subjekt`: "Die Formel" in a
// field of its own, a side where the formula is one side of an equation.
std::string Ablehnung(Hinweis_Art art, std::string_view subjekt);
