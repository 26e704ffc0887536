#pragma once

#include "engine/auswertung/formel.h"
#include "engine/intervall/ball_auswertung.h"
#include "engine/intervall/ball_kern.h"

#include <vector>

namespace Ball_Kern {

// A formula's recorded program (engine/auswertung/programm.h) on intervals of x, copied at
// construction with its numbers made registers once; the registers are kept from run to run,
// so a run allocates nothing. The constants are the caller's, shared by the two sides of an
// equation, and must outlive the program.
class Ball_Programm {
public:
    Ball_Programm(const Formel& formel, const Ball_Konstanten& konstanten);

    // Runs the program on x (value, derivative 1, second derivative 0, grid); the result is
    // then in Ergebnis().
    Definiertheit Ausfuehren(const Zweig& x) noexcept;
    const Zweig& Ergebnis() const noexcept { return r_[0]; }

private:
    struct Schritt_Daten {
        Anweisung anweisung;
        int operand;          // index into operanden_ for the instructions with a number, else -1
        bool rechts_register; // the operand is r[quelle]
    };

    const Zweig& Rechter_Operand(const Schritt_Daten& s, const Zweig& x) const noexcept;

    bool unbekannt_;
    const Ball_Konstanten& k_;
    Zweig e_;
    Zweig pi_;
    std::vector<Schritt_Daten> programm_;
    std::vector<Zweig> operanden_;
    std::vector<Zweig> r_;
    Zweig neu_;
};

} // namespace Ball_Kern
