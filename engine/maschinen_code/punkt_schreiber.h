#pragma once

#include "engine/auswertung/formel.h"
#include "engine/auswertung/potenz_regeln.h"
#include "engine/funktionen/schnelle_funktionen.h"
#include "engine/maschinen_code/programm_analyse.h"
#include "engine/maschinen_code/rahmen.h"
#include "engine/maschinen_code/x87_stapel.h"

#include <asmjit/x86.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Maschinen_Code {

// x's exponent field, less its bias, within this: all whole powers of x that the program
// takes by repeated squaring (up to the 64th, and their reciprocals) are then normal numbers.
// The row checks x against it before each point that takes such a power, so the point takes
// them unchecked.
constexpr int X_Exponent_Max = 250;
static_assert((X_Exponent_Max + 1) * Potenz_Ganz_Max < 16382);

// A call made for the row before its points: the row helper and what it gets first, as a
// number or where it stands in the code's data.
struct Vorab_Ruf {
    const void* reihe;
    std::uint64_t daten = 0;
    std::optional<asmjit::Label> daten_marke;
};

// The calls made for the row before its points, both sides' together: call k leaves its values
// and marks in the frame's vorab area k (Rahmen::Aufteilung).
struct Vorab_Rufe {
    int kapazitaet = 0;
    std::vector<Vorab_Ruf> rufe;

    bool Frei() const { return static_cast<int>(rufe.size()) < kapazitaet; }
};

// The data a point's code reads, written behind the code: each value once, at its label.
class Konstanten_Tafel {
public:
    explicit Konstanten_Tafel(asmjit::x86::Assembler& a) : a_(a) {}

    asmjit::Label Konstante(long double wert); // a tword
    asmjit::Label Double(double wert);
    // A constant base with its logarithm, made ready when compiling (Schnell_Basis).
    asmjit::Label Basis(long double basis);

    void Schreiben();

private:
    asmjit::x86::Assembler& a_;
    std::vector<std::pair<long double, asmjit::Label>> konstanten_;
    std::vector<std::pair<double, asmjit::Label>> doubles_;
    std::vector<std::pair<Schnelle_Basis, asmjit::Label>> basen_;
};

// The code of one point of one formula, instruction by instruction, its running values on the
// x87 stack (X87_Stapel). It leaves the result alone on the stack; the row around it
// (maschinen_code.cpp) checks it and stores it.
class Punkt_Schreiber {
public:
    // helfer_fehler: where a helper's mark for the point goes, in eax. plaetze: the x87 places
    // it may use; one fewer where a value below waits for it.
    Punkt_Schreiber(asmjit::x86::Assembler& a, const Formel& f, const Rahmen::Aufteilung& rahmen,
                    Vorab_Rufe& vorab, const asmjit::Label& helfer_fehler,
                    int plaetze = X87_Plaetze);

    // potenz_von_x: per instruction, whether it is a whole power of x itself (Potenz_Von_X),
    // unchecked as the row has checked x. False where a constant is not finite.
    bool Schreiben(const std::vector<bool>& potenz_von_x);
    // The ways out of a point whose value made before it failed, written after the row's code.
    void Ausgaenge_Schreiben();
    void Konstanten_Schreiben() { tafel_.Schreiben(); }

private:
    // What the writer of an instruction knows about its place in the program.
    struct Lage {
        const Registersatz& lebt; // read after it
        bool potenz_von_x;
        bool ziel_ist_x; // its target holds x before it
    };

    asmjit::x86::Assembler& a_;
    const Formel& f_;
    const Rahmen::Aufteilung& rahmen_;
    Vorab_Rufe& vorab_;
    asmjit::Label helfer_fehler_;
    X87_Stapel stapel_;
    Konstanten_Tafel tafel_;
    // Per exit, its label and the x87 places in use there.
    std::vector<std::pair<asmjit::Label, int>> ausgaenge_;
    // Per register, the constant it holds, where it holds one.
    std::vector<std::optional<long double>> konstant_ =
        std::vector<std::optional<long double>>(Register_Max);

    bool Anweisung_Schreiben(const Anweisung& a, const Lage& lage);
    bool Anweisung_Rechnen(const Anweisung& a, const Lage& lage);

    bool Konstante_Setzen(const Anweisung& a);
    void Konstante_Laden(long double k);
    void Laden_Nach(int ziel, int quelle, bool negiert, const Registersatz& lebt);

    bool Verknuepfen(const Anweisung& a);
    void Mit_Konstante_Verknuepfen(Rechenart art, int ziel, long double k,
                                   const Registersatz& behalten);
    void Mit_Register_Verknuepfen(Rechenart art, int ziel, int quelle,
                                  const Registersatz& behalten);
    void Op(Rechenart art, const asmjit::x86::St& rechts);
    void Op(Rechenart art, const asmjit::x86::Mem& rechts);

    bool Potenz(const Anweisung& a, const Lage& lage);
    void Ganze_Potenz(int ziel, int n, bool basis_ist_x);
    void Quadrieren_Und_Multiplizieren(unsigned n);
    void Potenz_Rand_Pruefen();
    bool Potenz_Vorab(const Anweisung& a, Operand operand, const std::optional<long double>& basis,
                      bool ziel_ist_x);
    void Potenz_Am_Punkt(const Anweisung& a, Operand operand,
                         const std::optional<long double>& basis, const Registersatz& lebt);

    void Funktion(const Anweisung& a, const Registersatz& lebt);
    void Wurzel(int ziel, int argument, const Registersatz& lebt);

    void Null_Pruefen(int ziel);
    void Endlich_Pruefen(int reg);

    void Rufen(const void* helfer);
    bool Vorab_Lesen(int ziel, const Vorab_Ruf& ruf);
    void Vorab_Ausgang();
    static asmjit::x86::Mem Adresse(int reg);
};

} // namespace Maschinen_Code
