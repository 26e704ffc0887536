#pragma once

#include "engine/formel.h"

#include <asmjit/x86.h>

// Marks a point the machine code left to the rows (engine/kompilat.h); above every Fehlschlag.
constexpr unsigned char Nachrechnen = 0x80;

// A point that a library call failed for certain, so that the rows fail it as well, is marked
// Nachrechnen | the Fehlschlag the call gave; the final reason is the rows' to say, since a
// later step of the point may outrank it.
constexpr bool Sicher_Gescheitert(unsigned char marke) {
    return (marke & Nachrechnen) != 0 && marke != Nachrechnen;
}

// Writes the machine code of the left formula's program into the assembler, or where the
// right one is given, of the difference left - right: a function of
// Kompilat::Maschinen_Funktion's shape. False where a program is not compiled (a constant
// that is not finite) or the assembler failed.
bool Maschinen_Code_Schreiben(const Formel& links, const Formel* rechts, asmjit::x86::Assembler& a);
