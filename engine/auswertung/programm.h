#pragma once

#include <cstdint>

// The straight-line program that translation records from the evaluator's walk: the walk
// depends on the tokens alone, never on x, so it can be done once and replayed. Registers
// stand for the walk's running values and operands; every instruction does exactly the
// arithmetic the walk does at that point, in the same order.
enum class Befehl : std::uint8_t {
    Zahl,       // r[ziel] := Konstanten[quelle]
    X,          // r[ziel] := X
    E,          // r[ziel] := e
    Pi,         // r[ziel] := pi
    Minus_Zahl, // r[ziel] := -Konstanten[quelle]   (the shortcut (-number))
    Minus_X,    // r[ziel] := -X                    (the shortcut (-x))
    Plus,       // r[ziel] := r[ziel] + r[quelle]
    Minus,      // r[ziel] := r[ziel] - r[quelle]
    Mal,        // r[ziel] := r[ziel] * r[quelle]
    Durch,      // r[ziel] := r[ziel] / r[quelle], guarded like "/"
    Hoch,       // r[ziel] := Potenz(r[ziel], r[quelle])
    Plus_Zahl,  // the same with Konstanten[quelle] as the operand
    Minus_Zahl_Op,
    Mal_Zahl,
    Durch_Zahl,
    Hoch_Zahl,
    Plus_X, // the same with X as the operand
    Minus_X_Op,
    Mal_X,
    Durch_X,
    Hoch_X,
    Hoch_Ganz,  // r[ziel] := Potenz(r[ziel], ganz) for a constant Ganzer_Exponent ganz
    Funktion,   // r[ziel] := function `code` of r[quelle]
    Funktion_X, // r[ziel] := function `code` of X
};

// Whether the instruction works on the register's value rather than replacing it.
constexpr bool Liest_Ziel(Befehl befehl) {
    return befehl >= Befehl::Plus && befehl <= Befehl::Hoch_Ganz;
}
static_assert(!Liest_Ziel(Befehl::Minus_X) && Liest_Ziel(Befehl::Hoch_X) &&
              !Liest_Ziel(Befehl::Funktion) && !Liest_Ziel(Befehl::Funktion_X));

// The arithmetic of an instruction that works on its target: the three operand forms of each
// operation do the same, with a register, a constant or x.
enum class Rechenart { Plus, Minus, Mal, Durch, Hoch };

constexpr Rechenart Rechenart_Von(Befehl befehl) {
    switch (befehl) {
    case Befehl::Plus:
    case Befehl::Plus_Zahl:
    case Befehl::Plus_X:
        return Rechenart::Plus;
    case Befehl::Minus:
    case Befehl::Minus_Zahl_Op:
    case Befehl::Minus_X_Op:
        return Rechenart::Minus;
    case Befehl::Mal:
    case Befehl::Mal_Zahl:
    case Befehl::Mal_X:
        return Rechenart::Mal;
    case Befehl::Durch:
    case Befehl::Durch_Zahl:
    case Befehl::Durch_X:
        return Rechenart::Durch;
    case Befehl::Hoch:
    case Befehl::Hoch_Zahl:
    case Befehl::Hoch_X:
    case Befehl::Hoch_Ganz:
        return Rechenart::Hoch;
    // Not arithmetic on the target; the callers ask only of those that are.
    case Befehl::Zahl:
    case Befehl::X:
    case Befehl::E:
    case Befehl::Pi:
    case Befehl::Minus_Zahl:
    case Befehl::Minus_X:
    case Befehl::Funktion:
    case Befehl::Funktion_X:
        return Rechenart::Hoch;
    }
    return Rechenart::Hoch;
}

struct Anweisung {
    Befehl befehl;
    std::uint8_t code; // the function's token code (Befehl::Funktion)
    std::int16_t ganz; // the whole exponent (Befehl::Hoch_Ganz)
    std::uint16_t ziel;
    std::uint16_t quelle;
};

// A formula of at most 252 tokens needs at most a few instructions per token.
constexpr int Programm_Max = 1024;
constexpr int Register_Max = 600;
