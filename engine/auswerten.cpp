/*
 * Evaluates a formula's token code directly by recursive descent, keeping all state in the Formel:
 * Code_Pos is the last token read, Stapel_Tiefe and Stapel hold the kinds of the open levels, and
 * Fehler holds the error mark. Teil_Auswerten combines values left to right within one level. It
 * opens a deeper level at a bracket (Klammer_Auswerten) or when Vorgriff_Stufe calls for one. A
 * level ends by look-ahead at the next token, without consuming it. Nesting beyond the stack
 * throws Stapel_Ueberlauf, which is caught only at the top.
 */
#include "engine/formel.h"
#include "engine/woerter.h"
#include "engine/gleitkomma_fehler.h"
#include "engine/konstanten.h"
#include "engine/tokenklassen.h"

namespace {

// Raised when brackets and look-ahead levels nest deeper than Formel::Stapel holds.
struct Stapel_Ueberlauf {};

} // namespace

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

// Depth rises before the check, so the deepest stored level is Formel_Stapel_Max and the next push
// throws.
void Formel::Stufe_Oeffnen(int art) {
    ++Stapel_Tiefe;
    if (Stapel_Tiefe > Formel_Stapel_Max) throw Stapel_Ueberlauf{};
    // An unmatched ")" can pop below the bottom; such levels are never read, so they are
    // counted but not stored.
    if (Stapel_Tiefe > 0) Stapel[Stapel_Tiefe] = art;
}

namespace {

// Depth 0 never ends this way, so the outermost walk runs until the code is used up; the :: calls
// the global three-argument rule, not this helper.
bool Stufe_Endet(const Formel& f) noexcept {
    return f.Stapel_Tiefe > 0 &&
           ::Stufe_Endet(f.Stapel_Tiefe, f.Stapel[f.Stapel_Tiefe], f.Code[f.Code_Pos + 1]);
}

} // namespace

// "(" was consumed: the shortcut forms (-number) and (-x), or a bracket level of its own.
long double Formel::Klammer_Auswerten() {
    // The shortcut needs exactly '-', then a number or x, then ')' after '('. With '(' at 5, it
    // reads the constant stored at code index 7 and leaves Code_Pos on the ')' at 8, opening no
    // level.
    if (Code[Code_Pos + 1] == '-' && Code[Code_Pos + 3] == ')') {
        if (Code[Code_Pos + 2] == Code_Zahl) {
            const long double wert = -Konstanten[Code_Pos + 2];
            Code_Pos += 3;
            return wert;
        }
        if (Code[Code_Pos + 2] == 'x') {
            Code_Pos += 3;
            return -X;
        }
    }
    // The matching ')' pops this level in Teil_Auswerten's loop.
    Stufe_Oeffnen(Stufe_Klammer);
    return Teil_Auswerten(0, false);
}

long double Formel::Teil_Auswerten(long double wert, bool argument) {
    if (Stufe_Endet(*this)) return wert;
    unsigned char op = 0;
    // A leading operator becomes pending, with the incoming wert as its left side; this is how a
    // look-ahead level takes over its operand.
    unsigned char t = Code[++Code_Pos];
    if (Ist_Operator(t)) {
        op = t;
    } else if (t == Code_Zahl) {
        wert = Konstanten[Code_Pos];
    } else if (t == 'x') {
        wert = X;
    } else if (t == 'e') {
        wert = Konstante_E;
    } else if (t == Code_Pi) {
        wert = Konstante_Pi;
    } else if (Ist_Funktionscode(t)) {
        wert = Funktion(t);
    } else if (t == '(') {
        wert = Klammer_Auswerten();
        // In argument mode the bracket group alone is the result.
        if (argument) return wert;
    } else if (t == ')') {
        return wert;
    }

    long double operand = 0;
    bool vorhanden = false;
    while (Code_Pos < Code_Anzahl) {
        if (Stufe_Endet(*this)) return wert;
        t = Code[++Code_Pos];
        if (Ist_Operator(t)) {
            op = t;
        } else if (t == Code_Zahl) {
            operand = Konstanten[Code_Pos];
            vorhanden = true;
        } else if (t == 'x') {
            operand = X;
            vorhanden = true;
        } else if (t == 'e') {
            operand = Konstante_E;
            vorhanden = true;
        } else if (t == Code_Pi) {
            operand = Konstante_Pi;
            vorhanden = true;
        } else if (Ist_Funktionscode(t)) {
            operand = Funktion(t);
            vorhanden = true;
        } else if (t == '(') {
            operand = Klammer_Auswerten();
            vorhanden = true;
        } else if (t == ')') {
            --Stapel_Tiefe;
            return wert;
        }

        // While Vorgriff_Stufe gives a level for the pending operator and the next token, the
        // operand is evaluated further inside that level before it is combined.
        while (const int stufe = Vorgriff_Stufe(op, Code[Code_Pos + 1])) {
            Stufe_Oeffnen(stufe);
            operand = Teil_Auswerten(operand, false);
            --Stapel_Tiefe;
            vorhanden = true;
        }

        // An operand without an operator waits; a further value read before any operator replaces
        // it.
        if (vorhanden && op != 0) {
            switch (op) {
            case '+':
                wert = Gleitkomma_Pruefen(wert + operand, wert, operand);
                break;
            case '-':
                wert = Gleitkomma_Pruefen(wert - operand, wert, operand);
                break;
            case '*':
                wert = Gleitkomma_Pruefen(wert * operand, wert, operand);
                break;
            case '/':
            case ':':
                // Division by zero gives 0 and the division mark rather than an infinity.
                if (operand == 0) {
                    wert = 0;
                    Fehler = Fehler_Division_Durch_Null;
                } else {
                    wert = Gleitkomma_Pruefen(wert / operand, wert, operand);
                }
                break;
            default: // '^'
                wert = Potenz(wert, operand);
                break;
            }
            vorhanden = false;
            op = 0;
        }
    }
    return wert;
}
