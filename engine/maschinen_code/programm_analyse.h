#pragma once

// What the writers of the machine code learn about a recorded program before they write it:
// which registers each instruction reads, which values are still read later, where x itself
// stands, and which calls may be made for the whole row before its points.

#include "engine/auswertung/formel.h"

#include <bitset>
#include <optional>
#include <vector>

namespace Maschinen_Code {

// x, read only, in memory at the row's x[i]: counted as one register past the program's.
constexpr int X_Register = Register_Max;
using Registersatz = std::bitset<Register_Max + 1>;

// What an instruction takes besides its target.
enum class Operand { Keiner, Register, Zahl, X };
Operand Operand_Von(Befehl befehl);

// The register an instruction reads besides its target (X_Register for x), or -1.
int Gelesen(const Anweisung& a);

// A power by a constant whole exponent, which Formel::Potenz takes as Formel::Potenz_Ganz.
bool Ganze_Konstante(const Formel& f, const Anweisung& a);

// The constant an instruction writes into its target, where it writes one.
std::optional<long double> Geschriebene_Konstante(const Formel& f, const Anweisung& a);

// Per instruction, the registers whose values are read after it: the value of register 0 at
// the end is the result.
std::vector<Registersatz> Lebendig_Danach(const Formel& f);

// Per instruction, whether its target register holds x itself before it.
std::vector<bool> Ziel_Ist_X(const Formel& f);

// Per instruction, whether it is a whole power of a register that holds x itself.
std::vector<bool> Potenz_Von_X(const Formel& f);

// At most the calls of a program that may be made before the points: a function of x other
// than the root, a power of x, and a general power by a constant (whether the base is a
// constant or x, the writer sees).
int Vorab_Moeglich(const Formel& f);

// Whether the program calls a helper: a library function other than the root, or a power
// that is not whole. A call wants the x87 stack empty.
bool Ruft(const Formel& f);

} // namespace Maschinen_Code
