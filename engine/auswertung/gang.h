#pragma once

#include "engine/auswertung/formel.h"
#include "engine/auswertung/tokenklassen.h"
#include "engine/funktionen/funktionscodes.h"

// The evaluator's walk over the token code, written once for two kinds of work: computing the
// values (Formel::Teil_Auswerten, engine/auswertung/auswerten.cpp) and recording the instructions that
// compute them (engine/auswertung/programm_erzeugen.cpp). Which step comes next depends on the tokens
// alone, never on x, so a recording made once replays the walk for every x.
//
// The work W says what a step does to a value; the walk only decides which step comes:
//   W::Wert                           a running value or operand (a number, or a register)
//   Wert Neu()                        a fresh one, 0
//   Null(w), Zahl(w, index), X(w), E(w), Pi(w)
//                                     w := 0, the constant at index, x, e, pi
//   Minus_Zahl(w, index), Minus_X(w)  w := minus the constant, minus x (the shortcut brackets)
//   Funktion(code, w, argument)       w := the function `code` of argument
//   Verknuepfen(op, w, o)             w := w op o (op one of + - * / : ^)

// Raised when brackets and look-ahead levels nest deeper than Formel::Stapel holds.
struct Stapel_Ueberlauf {};

template <class W> class Gang {
public:
    using Wert = typename W::Wert;

    // pos, tiefe and stapel are where the walk keeps Code_Pos, Stapel_Tiefe and Stapel:
    // the formula's own fields when computing, the recorder's copies when recording, since
    // translation leaves the evaluation fields alone.
    Gang(const Formel& formel, W& werk, int& pos, int& tiefe, int* stapel) noexcept
        : f(formel), w(werk), pos_(pos), tiefe_(tiefe), stapel_(stapel) {}

    // Evaluates from the token after pos on until its level ends, into the running value.
    // In argument mode a leading bracket group is the whole of it.
    void Teil(Wert& wert, bool argument) {
        if (Stufe_Endet()) return;
        unsigned char op = 0;
        unsigned char t = f.Code[++pos_];
        if (Ist_Operator(t)) {
            op = t;
        } else if (Ist_Wert(t)) {
            Operand(t, wert);
            if (t == '(' && argument) return;
        } else if (t == ')') {
            return; // the level is not popped here
        }

        Wert operand = w.Neu();
        bool vorhanden = false;
        while (pos_ < f.Code_Anzahl) {
            if (Stufe_Endet()) return;
            t = f.Code[++pos_];
            if (Ist_Operator(t)) {
                op = t; // replaces an operator still pending
            } else if (Ist_Wert(t)) {
                Operand(t, operand);
                vorhanden = true;
            } else if (t == ')') {
                --tiefe_;
                return;
            }

            while (const int stufe = Vorgriff_Stufe(op, f.Code[pos_ + 1])) {
                Stufe_Oeffnen(stufe);
                Teil(operand, false); // takes the operator as its leading token
                --tiefe_;
                vorhanden = true;
            }

            // An operand without an operator waits for the next operator, or is lost.
            if (vorhanden && op != 0) {
                w.Verknuepfen(op, wert, operand);
                vorhanden = false;
                op = 0;
            }
        }
    }

private:
    const Formel& f;
    W& w;
    int& pos_;
    int& tiefe_;
    int* stapel_;

    static bool Ist_Wert(unsigned char t) noexcept {
        return t == Code_Zahl || t == Code_X || t == Code_E || t == Code_Pi ||
               Ist_Funktionscode(t) || t == '(';
    }

    bool Stufe_Endet() const noexcept {
        return tiefe_ > 0 && ::Stufe_Endet(tiefe_, stapel_[tiefe_], f.Code[pos_ + 1]);
    }

    void Stufe_Oeffnen(int art) {
        ++tiefe_;
        if (tiefe_ > Formel_Stapel_Max) throw Stapel_Ueberlauf{};
        // An unmatched ")" can pop below the bottom; such levels are never read, so they are
        // counted but not stored.
        if (tiefe_ > 0) stapel_[tiefe_] = art;
    }

    // A value token into ziel: a number, x, e, pi, a function with its argument, a bracket.
    void Operand(unsigned char t, Wert& ziel) {
        if (t == Code_Zahl) {
            w.Zahl(ziel, pos_);
        } else if (t == Code_X) {
            w.X(ziel);
        } else if (t == Code_E) {
            w.E(ziel);
        } else if (t == Code_Pi) {
            w.Pi(ziel);
        } else if (Ist_Funktionscode(t)) {
            Wert argument = w.Neu();
            Teil(argument, true);
            w.Funktion(t, ziel, argument);
        } else {
            Klammer(ziel);
        }
    }

    // "(" was consumed: the shortcut forms (-number) and (-x), or a bracket level of its own.
    void Klammer(Wert& ziel) {
        if (f.Code[pos_ + 1] == '-' && f.Code[pos_ + 3] == ')') {
            if (f.Code[pos_ + 2] == Code_Zahl) {
                w.Minus_Zahl(ziel, pos_ + 2);
                pos_ += 3;
                return;
            }
            if (f.Code[pos_ + 2] == Code_X) {
                w.Minus_X(ziel);
                pos_ += 3;
                return;
            }
        }
        Stufe_Oeffnen(Stufe_Klammer);
        w.Null(ziel); // the bracket's running value starts at 0
        Teil(ziel, false);
    }
};
