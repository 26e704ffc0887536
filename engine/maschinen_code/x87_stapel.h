#pragma once

#include "engine/maschinen_code/programm_analyse.h"

#include <asmjit/x86.h>

#include <vector>

namespace Maschinen_Code {

inline constexpr int X87_Plaetze = 8;
// A constant loaded for one instruction: on the stack, but no register's value.
inline constexpr int Hilfswert = -1;

// The x87 stack while the code of a point is written: which register each place holds, and
// whether a register's slot in the frame (Rahmen::Slot) holds its current value. Each
// operation writes the instructions that move values and keeps the model right by itself: a
// register is on the stack at most once, the stack holds at most its places, a new value of a
// register makes its slot stale, and a register is loaded only from a slot that holds it. A
// value that must be kept leaves the stack into its slot (Platz_Schaffen, Leeren); the writer
// drops only what is read no more. Places are counted from the top: place k is st(k).
//
// Values that an instruction pushes for a moment and pops again (a check's operand, the
// product of a power) are not modelled: the writer asks for the room with Platz_Schaffen first.
class X87_Stapel {
public:
    // plaetze: the places this side may use; one fewer where a value waits below for it.
    X87_Stapel(asmjit::x86::Assembler& a, int plaetze);

    // The place that holds reg, or -1.
    int Platz(int reg) const;
    // What is on the x87 stack, a value waiting below this side's places included.
    int Belegt() const;
    bool Leer() const { return stapel_.empty(); }

    // ---- Moves: every register keeps its value.
    // fxch: reg, which is on the stack, to the top.
    void Nach_Oben(int reg);
    // Drops place k; its value is not needed any more.
    void Entfernen(int platz);
    // Frees places until `frei` are free: the deepest register not in `behalten` goes to its
    // slot, or is dropped where the slot holds it already.
    void Platz_Schaffen(int frei, const Registersatz& behalten);
    // Pushes reg from its slot, or x from the row.
    void Laden(int reg, const Registersatz& behalten);
    // Drops every place whose register is not in `lebt`.
    void Tote_Entfernen(const Registersatz& lebt);
    // Empties the stack for a call: what `behalten` names goes to its slot.
    void Leeren(const Registersatz& behalten);
    // reg alone on the stack, loaded where it is not there.
    void Allein_Lassen(int reg);

    // ---- Writes: a register gets a new value.
    // The register's old value is gone: it is about to be written anew.
    void Vergessen(int reg);
    // The instruction just written pushed reg's new value (or a Hilfswert).
    void Neu_Oben(int reg);
    // fld st(k): ziel := a copy of quelle, on top.
    void Kopie_Oben(int quelle, int ziel);
    // The value on top, read for the last time as its own register, becomes ziel's.
    void Oben_Wird(int ziel);
    // reg to the top for the instructions that follow to change it there.
    void Zum_Schreiben_Oben(int reg);
    // A helper wrote reg's new value into its slot; the stack is empty after the call.
    void Im_Slot_Geschrieben(int reg);

private:
    asmjit::x86::Assembler& a_;
    int plaetze_;
    std::vector<int> stapel_; // back() is st(0)
    std::vector<bool> gespeichert_;

    int Eintrag(int platz) const;
    int& Eintrag(int platz);
    bool Im_Slot(int reg) const;
    void Gespeichert_Setzen(int reg, bool im_slot);
    void Auslagern(int platz);
    void Pruefen() const;
};

} // namespace Maschinen_Code
