#pragma once

// The conventions of the machine code of a row in one place: the calling convention it relies
// on, the fixed registers, and the layout of its frame on the machine stack. The writer of the
// row (maschinen_code.cpp) sets them up, the writer of a point (punkt_schreiber.cpp) and the
// x87 stack model (x87_stapel.cpp) address through them.

#include "engine/auswertung/programm.h"
#include "engine/auswertung/reihe.h"

#include <asmjit/x86.h>

#include <cstddef>
#include <iterator>

namespace Maschinen_Code {

// System V AMD64, the calling convention of x86-64 Linux and the BSDs: the one the C++ compiler
// uses for Kompilat::Maschinen_Funktion and for the helpers the code calls
// (maschinen_helfer.h).
namespace System_V {

// Integer and pointer arguments, in order; the result in eax.
inline constexpr asmjit::x86::Gpq Argumente[] = {asmjit::x86::rdi, asmjit::x86::rsi,
                                                 asmjit::x86::rdx, asmjit::x86::rcx,
                                                 asmjit::x86::r8,  asmjit::x86::r9};
inline constexpr asmjit::x86::Gpd Rueckgabe = asmjit::x86::eax;
// What a callee must give back as it found it (besides rsp). All others, the x87 registers
// included, may be changed by a call, and the x87 stack must be empty at a call.
inline constexpr asmjit::x86::Gpq Erhalten[] = {asmjit::x86::rbx, asmjit::x86::rbp,
                                                asmjit::x86::r12, asmjit::x86::r13,
                                                asmjit::x86::r14, asmjit::x86::r15};
// rsp is a multiple of this at every call; the call then pushes the return address. A push
// takes as much.
inline constexpr int Ausrichtung = 16;
inline constexpr int Ruecksprung_Groesse = 8;
inline constexpr int Push_Groesse = 8;

// Whether the list holds reg in any of its sizes.
template <std::size_t N>
constexpr bool Enthaelt(const asmjit::x86::Gpq (&liste)[N], const asmjit::x86::Gp& reg) {
    for (const asmjit::x86::Gpq& r : liste)
        if (r.id() == reg.id()) return true;
    return false;
}

} // namespace System_V

// The registers with a fixed role. What the row and a point need after a helper's call lives in
// the registers a callee keeps (rbx, rbp, r12-r15), so no call needs anything saved around it;
// scratch values live in rax and rcx, free between calls.
namespace Rolle {

// The function's arguments (Kompilat::Maschinen_Funktion), in the order of System_V::Argumente.
inline constexpr asmjit::x86::Gpq Arg_X = asmjit::x86::rdi;
inline constexpr asmjit::x86::Gpd Arg_Anzahl = asmjit::x86::esi;
inline constexpr asmjit::x86::Gpq Arg_Wert = asmjit::x86::rdx;
inline constexpr asmjit::x86::Gpq Arg_Gescheitert = asmjit::x86::rcx;

// Kept across calls:
// The point's own checks: each check ors its verdict into bl, nonzero sends the point to the
// rows. ebx, to clear it at the start of a point.
inline constexpr asmjit::x86::GpbLo Pruefungen = asmjit::x86::bl;
inline constexpr asmjit::x86::Gpd Pruefungen_Ganz = asmjit::x86::ebx;
// The points left to the rows so far: the function's result.
inline constexpr asmjit::x86::Gpd Nachzurechnen = asmjit::x86::ebp;
// The row's walk: &x[i], &wert[i], &gescheitert[i], and the points still to go, i included.
inline constexpr asmjit::x86::Gpq X_Zeiger = asmjit::x86::r12;
inline constexpr asmjit::x86::Gpq Wert_Zeiger = asmjit::x86::r13;
inline constexpr asmjit::x86::Gpq Marken_Zeiger = asmjit::x86::r14;
inline constexpr asmjit::x86::Gpd Rest = asmjit::x86::r15d;
inline constexpr asmjit::x86::Gpq Rest_64 = asmjit::x86::r15;

// Free between calls, rax in turn:
// One check's verdict (setcc), before it goes into Pruefungen.
inline constexpr asmjit::x86::GpbLo Pruefbit = asmjit::x86::al;
// The point's mark: a helper's return value, the mark read from a vorab area, or
// Marke::Nachrechnen; its low byte goes into gescheitert.
inline constexpr asmjit::x86::Gpd Punkt_Marke = asmjit::x86::eax;
inline constexpr asmjit::x86::GpbLo Punkt_Marke_Byte = asmjit::x86::al;
// x's exponent field, for the check of x at the start of a point.
inline constexpr asmjit::x86::Gpd Exponent = asmjit::x86::eax;
// The address of the helper called: an absolute call, as the helpers lie anywhere.
inline constexpr asmjit::x86::Gpq Ruf_Ziel = asmjit::x86::rax;
// The point's index in its row, to read the vorab areas (an argument register: free at the
// point).
inline constexpr asmjit::x86::Gpq Index = asmjit::x86::rcx;

// The order in which the prologue pushes the kept registers; the epilogue pops in reverse.
inline constexpr asmjit::x86::Gpq Gesichert[] = {asmjit::x86::rbx,     asmjit::x86::rbp,
                                                 Rolle::X_Zeiger,      Rolle::Wert_Zeiger,
                                                 Rolle::Marken_Zeiger, Rolle::Rest_64};
inline constexpr int Gesichert_Anzahl = static_cast<int>(std::size(Gesichert));

// What the row and a point need after a call is kept by the callee, and pushed here in turn,
// since our caller expects the same of us; nothing else is pushed.
constexpr bool Ueber_Rufe_Gehalten(const asmjit::x86::Gp& reg) {
    return System_V::Enthaelt(System_V::Erhalten, reg) && System_V::Enthaelt(Gesichert, reg);
}
static_assert(Ueber_Rufe_Gehalten(Pruefungen) && Ueber_Rufe_Gehalten(Nachzurechnen) &&
              Ueber_Rufe_Gehalten(X_Zeiger) && Ueber_Rufe_Gehalten(Wert_Zeiger) &&
              Ueber_Rufe_Gehalten(Marken_Zeiger) && Ueber_Rufe_Gehalten(Rest));
constexpr bool Nur_Erhaltene_Gesichert() {
    for (const asmjit::x86::Gpq& reg : Gesichert)
        if (!System_V::Enthaelt(System_V::Erhalten, reg)) return false;
    return true;
}
static_assert(Nur_Erhaltene_Gesichert());
// The others are no register to keep, so they need no push.
static_assert(!System_V::Enthaelt(System_V::Erhalten, Pruefbit) &&
              !System_V::Enthaelt(System_V::Erhalten, Punkt_Marke) &&
              !System_V::Enthaelt(System_V::Erhalten, Exponent) &&
              !System_V::Enthaelt(System_V::Erhalten, Ruf_Ziel) &&
              !System_V::Enthaelt(System_V::Erhalten, Index));
static_assert(Pruefungen.id() == Pruefungen_Ganz.id() &&
              Punkt_Marke.id() == Punkt_Marke_Byte.id() && Rest.id() == Rest_64.id());
static_assert(Arg_X.id() == System_V::Argumente[0].id() &&
              Arg_Anzahl.id() == System_V::Argumente[1].id() &&
              Arg_Wert.id() == System_V::Argumente[2].id() &&
              Arg_Gescheitert.id() == System_V::Argumente[3].id());
static_assert(Punkt_Marke.id() == System_V::Rueckgabe.id(), "a helper's mark is its return value");

} // namespace Rolle

// The frame below the pushed registers, from rsp up:
//   Slot(r)           register r's value where it is not on the x87 stack: a tword in 16 bytes
//   Links_Slot()      a difference's left value while the right side calls helpers
//   Marken_Anfang()   &gescheitert[0]: a point's index is Marken_Zeiger less it
//   Vorab_Werte(k)    call k made before the points: the value of point i at + i * 16,
//   Vorab_Marken(k)   and its mark at + i
//   Ausgleich         8 bytes that align rsp for calls
namespace Rahmen {

inline constexpr int Slot_Groesse = 16;
// The calls before the points take room for a whole row each; past this many, a call is made at
// the point.
inline constexpr int Vorab_Max = 8;
inline constexpr int Vorab_Groesse = Reihe_Laenge * Slot_Groesse + Reihe_Laenge;

// A slot holds a long double as the helpers read and write it, and the rows x and wert step by
// the same 16 bytes.
static_assert(Slot_Groesse == sizeof(long double) && Slot_Groesse >= 10);
// Every offset below but the Ausgleich is a multiple of 16, so each slot and area is aligned.
static_assert(Slot_Groesse % 16 == 0 && Vorab_Groesse % 16 == 0);

// Slot_Groesse as a shift, for an index scaled in a register.
inline constexpr int Slot_Schiebung = 4;
static_assert(1 << Slot_Schiebung == Slot_Groesse);

constexpr int Slot(int reg) {
    return reg * Slot_Groesse;
}

// Return address, pushes and frame together a multiple of 16: rsp aligned at every call.
inline constexpr int Ausgleich =
    (System_V::Ausrichtung -
     (System_V::Ruecksprung_Groesse + Rolle::Gesichert_Anzahl * System_V::Push_Groesse) %
         System_V::Ausrichtung) %
    System_V::Ausrichtung;

struct Aufteilung {
    int register_anzahl = 0; // slots for the registers of both sides
    int vorab_anzahl = 0;    // vorab areas, at most Vorab_Max

    constexpr int Links_Slot() const { return Slot(register_anzahl); }
    constexpr int Marken_Anfang() const { return Slot(register_anzahl + 1); }
    constexpr int Vorab_Werte(int k) const { return Slot(register_anzahl + 2) + k * Vorab_Groesse; }
    constexpr int Vorab_Marken(int k) const { return Vorab_Werte(k) + Reihe_Laenge * Slot_Groesse; }
    constexpr int Groesse() const { return Vorab_Werte(vorab_anzahl) + Ausgleich; }
};

// The frame of the largest program: its marks area holds a whole row (Kompilat's row of at most
// Reihe_Laenge points), it stays small beside any thread's stack, and its offsets fit the 32-bit
// displacements.
inline constexpr Aufteilung Groesster{Register_Max, Vorab_Max};
static_assert(Groesster.Vorab_Marken(Vorab_Max - 1) + Reihe_Laenge <=
              Groesster.Groesse() - Ausgleich);
static_assert(Groesster.Groesse() <= 64 * 1024);
static_assert((System_V::Ruecksprung_Groesse + Rolle::Gesichert_Anzahl * System_V::Push_Groesse +
               Groesster.Groesse()) %
                  System_V::Ausrichtung ==
              0);
static_assert(Groesster.Marken_Anfang() % 16 == 0 && Groesster.Vorab_Werte(1) % 16 == 0);

// Register reg's slot as an x87 operand, and as an address to pass.
inline asmjit::x86::Mem Slot_Wert(int reg) {
    return asmjit::x86::tword_ptr(asmjit::x86::rsp, Slot(reg));
}
inline asmjit::x86::Mem Slot_Adresse(int reg) {
    return asmjit::x86::ptr(asmjit::x86::rsp, Slot(reg));
}

} // namespace Rahmen

} // namespace Maschinen_Code
