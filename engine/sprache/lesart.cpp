/*
 * Writes a translated formula's token code back as text, to show how the language reads it.
 * Gang<Lesen> walks the code and calls Lesen's hooks, which build an Ausdruck for each value
 * instead of a number. Each Ausdruck carries its text and its binding rank, so Verknuepfen
 * brackets an operand only where the operator's precedence needs it.
 */
#include "engine/sprache/lesart.h"

#include "engine/auswertung/formel.h"
#include "engine/auswertung/gang.h"
#include "engine/sprache/woerter.h"

#include <charconv>
#include <string_view>

namespace {

// How tightly a piece of text binds: what an operator next to it needs brackets around.
enum class Rang : unsigned char { Strich, Punkt, Potenz, Einzeln };

// A fresh Ausdruck is the running value's "0", marked Leer, so a leading "+" or "-" replaces it
// instead of writing "0+".
struct Ausdruck {
    std::string Text = "0";
    Rang Stufe = Rang::Einzeln;
    bool Leer = true; // the running value's 0 that nothing has written yet
};

std::string Geklammert(const Ausdruck& a, bool klammern) {
    return klammern ? "(" + a.Text + ")" : a.Text;
}

// Fixed notation with no precision gives the shortest exact digits, e.g. 1e-20 becomes
// "0.00000000000000000001"; 400 characters hold the widest fixed double.
std::string Zahl_Text(long double wert) {
    // Translation reads every number in double precision, so the double prints it exactly.
    char puffer[400];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, static_cast<double>(wert),
                                    std::chars_format::fixed);
    return std::string(puffer, ende.ptr);
}

// Linear search of Woerter; "?" for a code that no word has.
std::string_view Wort_Text(unsigned char code) {
    for (const Wort& wort : Woerter)
        if (wort.code == code) return wort.text;
    return "?";
}

// The walk's work when it reads: values are texts.
struct Lesen {
    using Wert = Ausdruck;

    const Formel& f;

    static Wert Neu() { return {}; }
    static void Null(Wert& w) { w = {}; }
    void Zahl(Wert& w, int index) const {
        w = {Zahl_Text(f.Konstanten[index]), Rang::Einzeln, false};
    }
    static void X(Wert& w) { w = {"x", Rang::Einzeln, false}; }
    static void E(Wert& w) { w = {"e", Rang::Einzeln, false}; }
    static void Pi(Wert& w) { w = {"pi", Rang::Einzeln, false}; }
    void Minus_Zahl(Wert& w, int index) const {
        w = {"(-" + Zahl_Text(f.Konstanten[index]) + ")", Rang::Einzeln, false};
    }
    static void Minus_X(Wert& w) { w = {"(-x)", Rang::Einzeln, false}; }
    static void Funktion(unsigned char code, Wert& w, const Wert& argument) {
        w = {std::string(Wort_Text(code)) + "(" + argument.Text + ")", Rang::Einzeln, false};
    }

    static void Verknuepfen(unsigned char op, Wert& w, const Wert& o) {
        // A formula or bracket that starts with "+" or "-" adds to or takes from 0.
        if (w.Leer && op == '+') {
            w = o;
            w.Leer = false;
            return;
        }
        if (w.Leer && op == '-') {
            // A leading minus brackets only a sum: "x+1" gives "-(x+1)", ranked Strich.
            w = {"-" + Geklammert(o, o.Stufe == Rang::Strich), Rang::Strich, false};
            return;
        }
        const std::string zeichen(1, static_cast<char>(op));
        switch (op) {
        case '+':
        case '-':
            w = {w.Text + zeichen + Geklammert(o, o.Stufe == Rang::Strich), Rang::Strich, false};
            break;
        case '^':
            // A power brackets a left sum or product, and any right operand but a single value:
            // "x+1" and "2" give "(x+1)^2".
            w = {Geklammert(w, w.Stufe <= Rang::Punkt) + zeichen +
                     Geklammert(o, o.Stufe <= Rang::Potenz),
                 Rang::Potenz, false};
            break;
        default: // "*", "/", ":"
            // The right operand of "*", "/" or ":" is bracketed when it is a sum or product, as in
            // "a/(b*c)".
            w = {Geklammert(w, w.Stufe == Rang::Strich) + zeichen +
                     Geklammert(o, o.Stufe <= Rang::Punkt),
                 Rang::Punkt, false};
            break;
        }
    }
};

} // namespace

std::string Lesart(const Formel& formel) {
    if (formel.Unbekannt_Anzahl != 0) return "";
    Lesen lesen{formel};
    int pos = 0;
    int tiefe = 0;
    // The walk's stack; a deeper nesting throws Stapel_Ueberlauf, and the text is then empty.
    int stapel[Formel_Stapel_Max + 1] = {};
    Ausdruck wert;
    try {
        Gang<Lesen>(formel, lesen, pos, tiefe, stapel).Teil(wert, false);
    } catch (const Stapel_Ueberlauf&) {
        return "";
    }
    return wert.Text;
}
