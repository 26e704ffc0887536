/*
 * Supplies the computing work for the shared walk in Gang: Rechnen does each step's arithmetic at
 * once on long doubles. It reads constants and x from the formula and leaves error marks in the
 * formula's Fehler. Teil_Auswerten runs the walk on the formula's own Code_Pos, Stapel_Tiefe and
 * Stapel, so where the walk stops stays visible on the formula.
 */
#include "engine/auswertung/formel.h"
#include "engine/auswertung/gang.h"
#include "engine/funktionen/konstanten.h"
#include "engine/auswertung/rechenschritte.h"
#include "engine/funktionen/funktionscodes.h"

namespace {

// The walk's work when it computes: every step does its arithmetic on the spot.
struct Rechnen {
    using Wert = long double;

    Formel& f;

    static Wert Neu() noexcept { return 0; }
    static void Null(Wert& w) noexcept { w = 0; }
    // index is the code position of the number token; Konstanten is indexed in step with Code.
    void Zahl(Wert& w, int index) const noexcept { w = f.Konstanten[index]; }
    void X(Wert& w) const noexcept { w = f.X; }
    static void E(Wert& w) noexcept { w = Konstante_E; }
    static void Pi(Wert& w) noexcept { w = Konstante_Pi; }
    void Minus_Zahl(Wert& w, int index) const noexcept { w = -f.Konstanten[index]; }
    void Minus_X(Wert& w) const noexcept { w = -f.X; }
    void Funktion(unsigned char code, Wert& w, const Wert& argument) const {
        w = Funktion_Berechnen(code, argument, f.Fehler);
    }

    void Verknuepfen(unsigned char op, Wert& wert, const Wert& operand) const {
        using namespace Rechenschritte;
        switch (op) {
        case '+':
            wert = Addieren(wert, operand);
            break;
        case '-':
            wert = Subtrahieren(wert, operand);
            break;
        case '*':
            wert = Multiplizieren(wert, operand);
            break;
        case '/':
        case ':':
            // Division reports into the formula's Fehler, which Auswertung_Beginnen clears.
            wert = Teilen(wert, operand, f.Fehler);
            break;
        default: // '^'
            wert = Formel::Potenz(wert, operand);
            break;
        }
    }
};

} // namespace

// A Stapel_Ueberlauf from Gang ends here, with Fehler 1 and a result of 0.
long double Formel::Auswerten_Referenz() {
    if (!Auswertung_Beginnen()) return 0;
    try {
        return Teil_Auswerten(0, false);
    } catch (const Stapel_Ueberlauf&) {
        // Translation refuses such formulas; this guards a walk of hand-made code.
        Fehler = 1;
        return 0;
    }
}

long double Formel::Teil_Auswerten(long double wert, bool argument) {
    Rechnen rechnen{*this};
    Gang<Rechnen>(*this, rechnen, Code_Pos, Stapel_Tiefe, Stapel).Teil(wert, argument);
    return wert;
}
