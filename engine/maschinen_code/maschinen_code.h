#pragma once

#include "engine/auswertung/formel.h"
#include "engine/vertrag.h"

#include <asmjit/x86.h>

// Writes the machine code of the left formula's program into the assembler, or where the
// right one is given, of the difference left - right: a function of
// Kompilat::Maschinen_Funktion's shape. False where a program is not compiled (a constant
// that is not finite) or the assembler failed.
bool Maschinen_Code_Schreiben(const Formel& links, const Formel* rechts, asmjit::x86::Assembler& a);
