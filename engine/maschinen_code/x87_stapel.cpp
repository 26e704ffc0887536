/*
 * Keeps a model of the x87 stack in step with the instructions emitted while a point's code is
 * written. stapel_ lists which register each place holds, with back() as st(0), and gespeichert_
 * records whether a register's frame slot holds its current value. The moves emit the fxch, fld or
 * fstp they need and update the model the same way. The writes mostly update the model after the
 * caller's own instruction, and they clear the slot mark so a stale slot is never loaded. Pruefen
 * rechecks the invariants after each operation in a Debug build.
 */
#include "engine/maschinen_code/x87_stapel.h"
#include "engine/maschinen_code/rahmen.h"

#include <cassert>
#include <utility>

namespace Maschinen_Code {

using namespace asmjit;

namespace {

// Place k is counted from the top, so place 0 is st(0).
x86::St St(int platz) {
    return x86::st(static_cast<std::uint32_t>(platz));
}

} // namespace

X87_Stapel::X87_Stapel(x86::Assembler& a, int plaetze)
    : a_(a), plaetze_(plaetze), gespeichert_(Register_Max + 1, false) {
    // Every slot mark starts false: no slot holds a value until Auslagern or Im_Slot_Geschrieben
    // sets it.
    Pruefen();
}

int X87_Stapel::Platz(int reg) const {
    // Walks from back(), so i counts places from the top; with stapel_ {3, 5, 7}, Platz(7) is 0
    // and Platz(3) is 2.
    for (std::size_t i = 0; i < stapel_.size(); ++i)
        if (stapel_[stapel_.size() - 1 - i] == reg) return static_cast<int>(i);
    return -1;
}

int X87_Stapel::Belegt() const {
    // Counts the places reserved below this side too: with plaetze_ 7 and two entries, 2 + 8 - 7 =
    // 3.
    return static_cast<int>(stapel_.size()) + X87_Plaetze - plaetze_;
}

int X87_Stapel::Eintrag(int platz) const {
    assert(platz >= 0 && platz < static_cast<int>(stapel_.size()));
    return stapel_[stapel_.size() - 1 - static_cast<std::size_t>(platz)];
}

int& X87_Stapel::Eintrag(int platz) {
    assert(platz >= 0 && platz < static_cast<int>(stapel_.size()));
    return stapel_[stapel_.size() - 1 - static_cast<std::size_t>(platz)];
}

// x is in the row and a Hilfswert nowhere: neither has a slot to keep.
bool X87_Stapel::Im_Slot(int reg) const {
    return reg != X_Register && reg != Hilfswert && gespeichert_[static_cast<std::size_t>(reg)];
}

void X87_Stapel::Gespeichert_Setzen(int reg, bool im_slot) {
    assert(reg >= 0 && reg < X_Register);
    gespeichert_[static_cast<std::size_t>(reg)] = im_slot;
}

void X87_Stapel::Nach_Oben(int reg) {
    const int k = Platz(reg);
    assert(k >= 0);
    if (k > 0) {
        a_.fxch(St(k));
        std::swap(Eintrag(0), Eintrag(k));
    }
    Pruefen();
}

// fstp st(k) moves st(0) there and pops.
void X87_Stapel::Entfernen(int platz) {
    a_.fstp(St(platz));
    // fstp st(k) leaves the old top at place k and pops, so the model copies the top entry there
    // and drops back(); for k = 0 this is a plain pop.
    Eintrag(platz) = Eintrag(0);
    stapel_.pop_back();
    Pruefen();
}

// Stores the register at place k into its slot and drops it; one whose slot holds it already
// is dropped alone.
void X87_Stapel::Auslagern(int platz) {
    const int reg = Eintrag(platz);
    // x and a Hilfswert have no slot, and a current slot needs no store, so these are only
    // dropped.
    if (reg == X_Register || reg == Hilfswert || Im_Slot(reg)) {
        Entfernen(platz);
        return;
    }
    // fstp to memory stores only st(0), so the register is swapped to the top first.
    if (platz > 0) {
        a_.fxch(St(platz));
        std::swap(Eintrag(0), Eintrag(platz));
    }
    a_.fstp(Rahmen::Slot_Wert(reg));
    Gespeichert_Setzen(reg, true);
    stapel_.pop_back();
    Pruefen();
}

void X87_Stapel::Platz_Schaffen(int frei, const Registersatz& behalten) {
    while (static_cast<int>(stapel_.size()) > plaetze_ - frei) {
        int tiefster = -1;
        // Scans from the bottom place upward and spills the first entry not in behalten; a
        // Hilfswert always qualifies.
        for (int k = static_cast<int>(stapel_.size()) - 1; k >= 0; --k) {
            const int reg = Eintrag(k);
            if (reg == Hilfswert || !behalten.test(static_cast<std::size_t>(reg))) {
                tiefster = k;
                break;
            }
        }
        assert(tiefster >= 0 && "more registers to keep than places");
        Auslagern(tiefster);
    }
    Pruefen();
}

void X87_Stapel::Laden(int reg, const Registersatz& behalten) {
    assert(Platz(reg) < 0);
    // A register that is on no place must be in its slot: anything else would load garbage.
    assert(reg == X_Register || Im_Slot(reg));
    Platz_Schaffen(1, behalten);
    if (reg == X_Register)
        a_.fld(x86::tword_ptr(Rolle::X_Zeiger));
    else
        a_.fld(Rahmen::Slot_Wert(reg));
    stapel_.push_back(reg);
    Pruefen();
}

void X87_Stapel::Tote_Entfernen(const Registersatz& lebt) {
    for (int k = 0; k < static_cast<int>(stapel_.size());) {
        const int reg = Eintrag(k);
        if (reg != Hilfswert && lebt.test(static_cast<std::size_t>(reg)))
            ++k;
        else
            Entfernen(k); // place k now holds what was on top; look at it again
    }
    Pruefen();
}

void X87_Stapel::Leeren(const Registersatz& behalten) {
    while (!stapel_.empty()) {
        const int reg = Eintrag(0);
        // x and a Hilfswert are dropped even when named, since neither has a slot.
        if (reg != Hilfswert && reg != X_Register && behalten.test(static_cast<std::size_t>(reg)))
            Auslagern(0);
        else
            Entfernen(0);
    }
    Pruefen();
}

void X87_Stapel::Allein_Lassen(int reg) {
    // The load keeps only reg, so anything else may be spilled; Entfernen(1) then stores the top
    // over place 1 and pops, keeping reg on top until nothing else is left.
    if (Platz(reg) < 0) Laden(reg, Registersatz{}.set(static_cast<std::size_t>(reg)));
    Nach_Oben(reg);
    while (stapel_.size() > 1)
        Entfernen(1);
    Pruefen();
}

void X87_Stapel::Vergessen(int reg) {
    if (const int k = Platz(reg); k >= 0) Entfernen(k);
    // Clears the slot mark even when reg was on no place, so its old slot value cannot be
    // reloaded.
    Gespeichert_Setzen(reg, false);
    Pruefen();
}

void X87_Stapel::Neu_Oben(int reg) {
    assert(static_cast<int>(stapel_.size()) < plaetze_ && Platz(reg) < 0);
    stapel_.push_back(reg);
    // A Hilfswert is -1 and has no slot mark to clear.
    if (reg != Hilfswert) Gespeichert_Setzen(reg, false);
    Pruefen();
}

void X87_Stapel::Kopie_Oben(int quelle, int ziel) {
    const int k = Platz(quelle);
    assert(k >= 0 && static_cast<int>(stapel_.size()) < plaetze_ && Platz(ziel) < 0);
    a_.fld(St(k));
    stapel_.push_back(ziel);
    Gespeichert_Setzen(ziel, false);
    Pruefen();
}

void X87_Stapel::Oben_Wird(int ziel) {
    assert(!stapel_.empty() && Platz(ziel) < 0);
    // Emits nothing: only the label of place 0 changes.
    Eintrag(0) = ziel;
    Gespeichert_Setzen(ziel, false);
    Pruefen();
}

void X87_Stapel::Zum_Schreiben_Oben(int reg) {
    Nach_Oben(reg);
    Gespeichert_Setzen(reg, false);
    Pruefen();
}

void X87_Stapel::Im_Slot_Geschrieben(int reg) {
    // A helper is called with the x87 stack empty, so nothing can be on the model here.
    assert(stapel_.empty());
    Gespeichert_Setzen(reg, true);
    Pruefen();
}

// The invariants the operations keep, checked after each of them in a Debug build.
void X87_Stapel::Pruefen() const {
#ifndef NDEBUG
    assert(plaetze_ >= 1 && plaetze_ <= X87_Plaetze);
    assert(static_cast<int>(stapel_.size()) <= plaetze_);
    for (std::size_t i = 0; i < stapel_.size(); ++i) {
        assert(stapel_[i] == Hilfswert || (stapel_[i] >= 0 && stapel_[i] <= X_Register));
        for (std::size_t j = i + 1; j < stapel_.size(); ++j)
            assert(stapel_[i] != stapel_[j] && "a register on two places");
    }
    assert(!gespeichert_[X_Register] && "x has no slot");
#endif
}

} // namespace Maschinen_Code
