/*
 * Derives, from a recorded Formel program, the facts the machine-code writers need before they
 * write it. Operand_Von sorts every Befehl by what it reads besides its target, and Gelesen turns
 * that into a register number. Lebendig_Danach walks the program backwards from register 0, the
 * result, to get the registers still read after each instruction. Ziel_Ist_X walks forwards to
 * track which registers hold x itself, and Potenz_Von_X narrows that to whole powers.
 * Vorab_Moeglich and Ruft count or detect the instructions that need a helper call.
 */
#include "engine/maschinen_code/programm_analyse.h"
#include "engine/funktionen/funktionscodes.h"
#include "engine/funktionen/konstanten.h"

namespace Maschinen_Code {

// Every Befehl has a case, so the return after the switch is reached only for a value outside the
// enum.
Operand Operand_Von(Befehl befehl) {
    switch (befehl) {
    case Befehl::Plus:
    case Befehl::Minus:
    case Befehl::Mal:
    case Befehl::Durch:
    case Befehl::Hoch:
    case Befehl::Funktion:
        return Operand::Register;
    case Befehl::Plus_Zahl:
    case Befehl::Minus_Zahl_Op:
    case Befehl::Mal_Zahl:
    case Befehl::Durch_Zahl:
    case Befehl::Hoch_Zahl:
        return Operand::Zahl;
    case Befehl::X:
    case Befehl::Minus_X:
    case Befehl::Plus_X:
    case Befehl::Minus_X_Op:
    case Befehl::Mal_X:
    case Befehl::Durch_X:
    case Befehl::Hoch_X:
    case Befehl::Funktion_X:
        return Operand::X;
    case Befehl::Zahl:
    case Befehl::E:
    case Befehl::Pi:
    case Befehl::Minus_Zahl:
    case Befehl::Hoch_Ganz:
        return Operand::Keiner;
    }
    return Operand::Keiner;
}

// x gets X_Register, one past the program's registers, so it fits into a Registersatz. A constant
// operand comes from f.Konstanten rather than a register, so it gives -1 like no operand.
int Gelesen(const Anweisung& a) {
    switch (Operand_Von(a.befehl)) {
    case Operand::Register:
        return a.quelle;
    case Operand::X:
        return X_Register;
    case Operand::Keiner:
    case Operand::Zahl:
        return -1;
    }
    return -1;
}

bool Ganze_Konstante(const Formel& f, const Anweisung& a) {
    return a.befehl == Befehl::Hoch_Zahl && Ganzer_Exponent(f.Konstanten[a.quelle]);
}

// Only the four loads give a value. Minus_Zahl negates its stored constant. Every other
// instruction gives nullopt, marking its target as no longer a known constant.
std::optional<long double> Geschriebene_Konstante(const Formel& f, const Anweisung& a) {
    switch (a.befehl) {
    case Befehl::Zahl:
        return f.Konstanten[a.quelle];
    case Befehl::Minus_Zahl:
        return -f.Konstanten[a.quelle];
    case Befehl::E:
        return Konstante_E;
    case Befehl::Pi:
        return Konstante_Pi;
    case Befehl::X:
    case Befehl::Minus_X:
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
    case Befehl::Hoch_Ganz:
    case Befehl::Funktion:
    case Befehl::Funktion_X:
        return std::nullopt;
    }
    return std::nullopt;
}

// Each step stores the set live after p, then turns it into the set live before p.
std::vector<Registersatz> Lebendig_Danach(const Formel& f) {
    std::vector<Registersatz> danach(static_cast<std::size_t>(f.Programm_Laenge));
    Registersatz lebt;
    lebt.set(0);
    for (int p = f.Programm_Laenge - 1; p >= 0; --p) {
        const Anweisung& a = f.Programm[p];
        danach[static_cast<std::size_t>(p)] = lebt;
        // The target is reset before the reads are added, so an instruction that reads its own
        // target, or reads it as Gelesen's register, keeps it alive.
        lebt.reset(a.ziel);
        if (Liest_Ziel(a.befehl)) lebt.set(a.ziel);
        if (const int q = Gelesen(a); q >= 0) lebt.set(static_cast<std::size_t>(q));
    }
    return danach;
}

// Forward pass: vorher[p] is read before p overwrites the flag. A register counts as x only while
// its last write was Befehl::X; Minus_X, or any other write, clears it, and every register starts
// cleared.
std::vector<bool> Ziel_Ist_X(const Formel& f) {
    std::vector<bool> vorher(static_cast<std::size_t>(f.Programm_Laenge), false);
    std::vector<bool> ist_x(Register_Max, false);
    for (int p = 0; p < f.Programm_Laenge; ++p) {
        const Anweisung& a = f.Programm[p];
        vorher[static_cast<std::size_t>(p)] = ist_x[a.ziel];
        ist_x[a.ziel] = a.befehl == Befehl::X;
    }
    return vorher;
}

// Keeps the x flag only where the instruction is a whole power: Hoch_Ganz, or Hoch_Zahl by a whole
// constant.
std::vector<bool> Potenz_Von_X(const Formel& f) {
    std::vector<bool> von_x = Ziel_Ist_X(f);
    for (int p = 0; p < f.Programm_Laenge; ++p) {
        const Anweisung& a = f.Programm[p];
        if (a.befehl != Befehl::Hoch_Ganz && !Ganze_Konstante(f, a))
            von_x[static_cast<std::size_t>(p)] = false;
    }
    return von_x;
}

// An upper bound: Hoch_Zahl by a non-whole constant is counted whatever its base holds.
int Vorab_Moeglich(const Formel& f) {
    int anzahl = 0;
    for (int p = 0; p < f.Programm_Laenge; ++p) {
        const Anweisung& a = f.Programm[p];
        if ((a.befehl == Befehl::Funktion_X && a.code != Funktionscode::Sqrt) ||
            a.befehl == Befehl::Hoch_X ||
            (a.befehl == Befehl::Hoch_Zahl && !Ganzer_Exponent(f.Konstanten[a.quelle])))
            ++anzahl;
    }
    return anzahl;
}

namespace {

// The root is written inline, and a whole constant exponent is multiplied out, so neither calls.
// Hoch and Hoch_X always call.
bool Ruft(const Formel& f, const Anweisung& a) {
    switch (a.befehl) {
    case Befehl::Funktion:
    case Befehl::Funktion_X:
        return a.code != Funktionscode::Sqrt;
    case Befehl::Hoch:
    case Befehl::Hoch_X:
        return true;
    case Befehl::Hoch_Zahl:
        return !Ganzer_Exponent(f.Konstanten[a.quelle]);
    case Befehl::Zahl:
    case Befehl::X:
    case Befehl::E:
    case Befehl::Pi:
    case Befehl::Minus_Zahl:
    case Befehl::Minus_X:
    case Befehl::Plus:
    case Befehl::Minus:
    case Befehl::Mal:
    case Befehl::Durch:
    case Befehl::Plus_Zahl:
    case Befehl::Minus_Zahl_Op:
    case Befehl::Mal_Zahl:
    case Befehl::Durch_Zahl:
    case Befehl::Plus_X:
    case Befehl::Minus_X_Op:
    case Befehl::Mal_X:
    case Befehl::Durch_X:
    case Befehl::Hoch_Ganz:
        return false;
    }
    return false;
}

} // namespace

// Stops at the first calling instruction; an empty program gives false.
bool Ruft(const Formel& f) {
    for (int p = 0; p < f.Programm_Laenge; ++p)
        if (Ruft(f, f.Programm[p])) return true;
    return false;
}

} // namespace Maschinen_Code
