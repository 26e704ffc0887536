/*
 * Runs the straight-line program recorded for a formula, one instruction after another, with x and
 * the constant table as inputs. Each instruction writes its target register (ziel) in one of two
 * ways: it loads a constant, x, e or pi, or it combines the register with register quelle, a
 * constant or x. Every arithmetic result goes through Gleitkomma_Pruefen together with its
 * operands. Division by zero sets Fehler to 255 and yields 0. Register 0 holds the result at the
 * end.
 */
#include "engine/formel.h"
#include "engine/funktionen.h"
#include "engine/gleitkomma_fehler.h"
#include "engine/konstanten.h"

long double Formel::Auswerten() {
    // When Auswertung_Beginnen returns false the program is not run and the value is 0.
    return Auswertung_Beginnen() ? Programm_Ausfuehren() : 0;
}

namespace {

// The guarded quotient of "/" and ":".
inline long double Teilen(long double a, long double b, int& fehler) {
    // A zero divisor is caught before dividing: fehler becomes 255 and the quotient 0.
    if (b == 0) {
        fehler = 255;
        return 0;
    }
    return Gleitkomma_Pruefen(a / b, a, b);
}

inline long double Addieren(long double a, long double b) {
    return Gleitkomma_Pruefen(a + b, a, b);
}
inline long double Subtrahieren(long double a, long double b) {
    return Gleitkomma_Pruefen(a - b, a, b);
}
inline long double Multiplizieren(long double a, long double b) {
    return Gleitkomma_Pruefen(a * b, a, b);
}

} // namespace

long double Formel::Programm_Ausfuehren() {
    // Every register is written before it is read, so none needs initialising. The register
    // an instruction works on is kept in `akku` while the following instructions work on it
    // too: extended values that go through memory after every step stall the processor.
    long double r[Register_Max];
    long double akku = 0;
    unsigned akku_register = 0;
    const Anweisung* a = Programm;
    const Anweisung* const ende = Programm + Programm_Laenge;
    for (; a != ende; ++a) {
        // On a change of target the old register is stored back before the new one is loaded. This
        // keeps r current for every register but akku_register. Example: ziel 1 after ziel 0
        // stores akku in r[0], then loads r[1].
        if (a->ziel != akku_register) {
            r[akku_register] = akku;
            akku_register = a->ziel;
            akku = r[akku_register];
        }
        switch (a->befehl) {
        case Befehl::Zahl:
            // For the *_Zahl instructions quelle indexes Konstanten; for the register instructions
            // it indexes r.
            akku = Konstanten[a->quelle];
            break;
        case Befehl::X:
            akku = X;
            break;
        case Befehl::E:
            akku = Konstante_E;
            break;
        case Befehl::Pi:
            akku = Konstante_Pi;
            break;
        case Befehl::Minus_Zahl:
            akku = -Konstanten[a->quelle];
            break;
        case Befehl::Minus_X:
            akku = -X;
            break;
        case Befehl::Plus:
            akku = Addieren(akku, r[a->quelle]);
            break;
        case Befehl::Minus:
            akku = Subtrahieren(akku, r[a->quelle]);
            break;
        case Befehl::Mal:
            akku = Multiplizieren(akku, r[a->quelle]);
            break;
        case Befehl::Durch:
            akku = Teilen(akku, r[a->quelle], Fehler);
            break;
        case Befehl::Hoch:
            akku = Potenz(akku, r[a->quelle]);
            break;
        case Befehl::Plus_Zahl:
            akku = Addieren(akku, Konstanten[a->quelle]);
            break;
        case Befehl::Minus_Zahl_Op:
            akku = Subtrahieren(akku, Konstanten[a->quelle]);
            break;
        case Befehl::Mal_Zahl:
            akku = Multiplizieren(akku, Konstanten[a->quelle]);
            break;
        case Befehl::Durch_Zahl:
            akku = Teilen(akku, Konstanten[a->quelle], Fehler);
            break;
        case Befehl::Hoch_Zahl:
            akku = Potenz(akku, Konstanten[a->quelle]);
            break;
        case Befehl::Plus_X:
            akku = Addieren(akku, X);
            break;
        case Befehl::Minus_X_Op:
            akku = Subtrahieren(akku, X);
            break;
        case Befehl::Mal_X:
            akku = Multiplizieren(akku, X);
            break;
        case Befehl::Durch_X:
            akku = Teilen(akku, X, Fehler);
            break;
        case Befehl::Hoch_X:
            akku = Potenz(akku, X);
            break;
        case Befehl::Hoch_Ganz:
            // The whole exponent was put into ganz when the program was recorded.
            akku = Potenz_Ganz(akku, a->ganz);
            break;
        case Befehl::Funktion:
            akku = Funktion_Berechnen(a->code, r[a->quelle], Fehler);
            break;
        }
    }
    // Code_Pos and Stapel_Tiefe are set to the values the generator stored with the program.
    Code_Pos = Programm_Code_Pos;
    Stapel_Tiefe = Programm_Stapel_Tiefe;
    // If register 0 was the last target, its value is still in akku and was never written to r[0].
    return akku_register == 0 ? akku : r[0];
}
