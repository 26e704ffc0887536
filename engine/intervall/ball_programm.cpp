/*
 * Turns a formula's recorded program into steps on intervals once, then runs them per interval of
 * x. The constructor turns each literal number into an operand register with derivatives 0,
 * records whether the right operand is a register, and sizes the register file from the largest
 * target or source index. Each run starts register 0 at 0 and lets every step write into the
 * scratch register neu_, then swaps it into the target. A step that can never succeed ends the run
 * at once; a possible failure, or an unbounded result, makes the run undecided. The result stays
 * in register 0.
 */
#include "engine/intervall/ball_programm.h"

#include "engine/funktionen/konstanten.h"
#include "engine/intervall/ball_schritte.h"

#include <algorithm>

namespace Ball_Kern {

namespace {

Zweig Zahl_Zweig(long double wert) {
    Zweig z;
    Operand_Setzen(z, wert);
    return z;
}

// The grid comes from the engine's value, the only one the evaluator holds, while the value
// interval also holds the exact constant.
Zweig Konstante_Zweig(const Spanne& wert, long double engine) {
    Zweig z;
    Operand_Setzen(z, engine);
    z.w = wert;
    return z;
}

} // namespace

Ball_Programm::Ball_Programm(const Formel& formel, const Ball_Konstanten& konstanten)
    : unbekannt_(formel.Unbekannt_Anzahl != 0), k_(konstanten),
      e_(Konstante_Zweig(k_.e_engine, Konstante_E)),
      pi_(Konstante_Zweig(k_.pi_engine, Konstante_Pi)) {
    // At least one register, so register 0 exists for the result even for an empty program.
    int register_anzahl = 1;
    programm_.reserve(static_cast<std::size_t>(formel.Programm_Laenge));
    for (int i = 0; i < formel.Programm_Laenge; ++i) {
        const Anweisung& a = formel.Programm[i];
        // Operand -1 and no register operand mean the right operand is x, unless a number is
        // attached below.
        Schritt_Daten schritt{a, -1, false};
        register_anzahl = std::max(register_anzahl, a.ziel + 1);
        const auto zahl = [&](long double wert) {
            schritt.operand = static_cast<int>(operanden_.size());
            operanden_.push_back(Zahl_Zweig(wert));
        };
        switch (a.befehl) {
        case Befehl::Zahl:
        case Befehl::Plus_Zahl:
        case Befehl::Minus_Zahl_Op:
        case Befehl::Mal_Zahl:
        case Befehl::Durch_Zahl:
        case Befehl::Hoch_Zahl:
            zahl(formel.Konstanten[a.quelle]);
            break;
        case Befehl::Minus_Zahl:
            // Negated here once, so a run copies it just as it copies a plain number.
            zahl(-formel.Konstanten[a.quelle]);
            break;
        case Befehl::Plus:
        case Befehl::Minus:
        case Befehl::Mal:
        case Befehl::Durch:
        case Befehl::Hoch:
            schritt.rechts_register = true;
            register_anzahl = std::max(register_anzahl, a.quelle + 1);
            break;
        case Befehl::Funktion:
            register_anzahl = std::max(register_anzahl, a.quelle + 1);
            break;
        case Befehl::X:
        case Befehl::E:
        case Befehl::Pi:
        case Befehl::Minus_X:
        case Befehl::Plus_X:
        case Befehl::Minus_X_Op:
        case Befehl::Mal_X:
        case Befehl::Durch_X:
        case Befehl::Hoch_X:
        case Befehl::Hoch_Ganz:
        case Befehl::Funktion_X:
            break;
        }
        programm_.push_back(schritt);
    }
    // Sized once here, so Ausfuehren never allocates.
    r_.resize(static_cast<std::size_t>(register_anzahl));
}

const Zweig& Ball_Programm::Rechter_Operand(const Schritt_Daten& s, const Zweig& x) const noexcept {
    if (s.operand >= 0) return operanden_[static_cast<std::size_t>(s.operand)];
    return s.rechts_register ? r_[s.anweisung.quelle] : x;
}

Definiertheit Ball_Programm::Ausfuehren(const Zweig& x) noexcept {
    if (unbekannt_) return Definiertheit::Nirgends_Definiert; // Fehler 1 at every x
    // An x of 2^16300 or more in size gives no safe bound on any step, so the result is marked
    // unknown rather than computed.
    if (!Beschraenkt(x.w)) {
        Unbekannt(r_[0]);
        return Definiertheit::Unentschieden;
    }
    // An empty program leaves 0 in register 0.
    Operand_Setzen(r_[0], 0);
    bool unsicher = false;
    for (const Schritt_Daten& s : programm_) {
        const Anweisung& a = s.anweisung;
        Zweig& ziel = r_[a.ziel];
        Schritt schritt = Schritt::Sicher;
        switch (a.befehl) {
        case Befehl::Zahl:
        case Befehl::Minus_Zahl:
            ziel = operanden_[static_cast<std::size_t>(s.operand)];
            break;
        case Befehl::X:
            ziel = x;
            break;
        case Befehl::Minus_X:
            Negieren(ziel.w, x.w);
            Negieren(ziel.d, x.d);
            Negieren(ziel.d2, x.d2);
            ziel.raster = x.raster;
            break;
        case Befehl::E:
            ziel = e_;
            break;
        case Befehl::Pi:
            ziel = pi_;
            break;
        case Befehl::Funktion:
        case Befehl::Funktion_X:
            // The argument may be the target register itself, so the result goes to neu_ first and
            // replaces the target only after the call.
            schritt = Funktion_Rechnen(a.code, a.befehl == Befehl::Funktion_X ? x : r_[a.quelle],
                                       neu_, k_);
            ziel.Tauschen(neu_);
            break;
        case Befehl::Hoch_Ganz:
            // A power 0 is the constant 1 with derivatives 0 at every x.
            if (a.ganz == 0) {
                Operand_Setzen(ziel, 1);
            } else {
                // The target register is the base; its old value is read before the swap.
                schritt = Ganz_Hoch(ziel, a.ganz, neu_);
                ziel.Tauschen(neu_);
            }
            break;
        case Befehl::Plus:
        case Befehl::Minus:
        case Befehl::Mal:
        case Befehl::Durch:
        case Befehl::Hoch:
        case Befehl::Plus_Zahl:
        case Befehl::Minus_Zahl_Op:
        case Befehl::Mal_Zahl:
        case Befehl::Durch_Zahl:
        case Befehl::Hoch_Zahl:
        case Befehl::Plus_X:
        case Befehl::Minus_X_Op:
        case Befehl::Mal_X:
        case Befehl::Durch_X:
        case Befehl::Hoch_X:
            // The operations on the target, with a register, a number or x.
            schritt = Rechnen(Rechenart_Von(a.befehl), ziel, Rechter_Operand(s, x), neu_);
            // Swapping rather than copying keeps both registers' storage, so nothing is allocated.
            ziel.Tauschen(neu_);
            break;
        }
        // The failure marks stay, whatever follows.
        if (schritt == Schritt::Nie) return Definiertheit::Nirgends_Definiert;
        if (schritt == Schritt::Vielleicht) unsicher = true;
    }
    // Every step may have succeeded and the result still be too large for later use.
    if (!Beschraenkt(r_[0].w)) unsicher = true;
    return unsicher ? Definiertheit::Unentschieden : Definiertheit::Ueberall_Definiert;
}

} // namespace Ball_Kern
