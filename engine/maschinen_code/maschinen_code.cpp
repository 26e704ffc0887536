// The machine code of a recorded program. Per point it runs the instructions in order with
// the registers of the program kept on the x87 stack as far as its eight places go (the rest
// in slots on the machine stack), and the same arithmetic in the same order as the rows, so a
// point that takes the plain path gets the same bits. The plain path is a point where every
// value is finite and no library call has anything to say; everything else is recognised
// and left to the rows:
// - x must be finite, and so are the constants (checked when compiling);
// - a fault of + - * / gives an infinity or a NaN, which every later step keeps, except a
//   division by it (giving 0), a power to 0 or a negative power, and a library function;
//   the machine code checks exactly those, and the result at the end;
// - library functions and general powers are called through helpers
//   (engine/maschinen_code/maschinen_helfer.h) that say whether their argument or result is anything but a
//   plain finite value, or the library marked it;
// - a whole power is checked against the edge of the range, where the library takes over.
// The x87 status flags are not read: on some processors reading or clearing them costs more
// than a whole point.
// A function of x itself and a constant's power of x are called for the whole row before its
// points (Vorab): a loop of calls alone lets one point's kernel run while the next one's starts,
// and the point's code reads the value without emptying the x87 stack for a call.
#include "engine/maschinen_code/maschinen_code.h"
#include "engine/funktionen/konstanten.h"
#include "engine/maschinen_code/maschinen_helfer.h"
#include "engine/auswertung/reihe.h"
#include "engine/funktionen/schnelle_funktionen.h"
#include "engine/funktionen/funktionscodes.h"

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using namespace asmjit;

constexpr int X_Register = Register_Max; // x, read only, in memory at the row's x[i]
constexpr int Hilfswert = -1;            // a constant loaded for one instruction
constexpr int X87_Plaetze = 8;
using Registersatz = std::bitset<Register_Max + 1>;

// A call made for the row before its points: the row helper and what it gets first, as a
// number or where it stands in the code's data.
struct Vorab_Stelle {
    const void* reihe;
    std::uint64_t daten = 0;
    std::optional<Label> daten_marke;
};

// Room for the calls made before the points, behind the slots in the frame, and the offset of
// the slot that keeps where the row's marks start (the point's index is r14 less it). The
// values and marks of call k wait at Werte(k) and Marken(k), for point i at i * 16 and i.
constexpr int Vorab_Max = 8;
constexpr int Vorab_Groesse = Reihe_Laenge * 16 + Reihe_Laenge;
static_assert(Vorab_Groesse % 16 == 0);
struct Vorab_Rahmen {
    int anfang = 0;
    int erste = 0;
    int kapazitaet = 0;
    std::vector<Vorab_Stelle> stellen;

    bool Frei() const { return static_cast<int>(stellen.size()) < kapazitaet; }
    int Werte(std::size_t k) const { return erste + static_cast<int>(k) * Vorab_Groesse; }
    int Marken(std::size_t k) const { return Werte(k) + Reihe_Laenge * 16; }
};

// At most the calls of a program that may be made before the points: a function of x other
// than the root, a power of x, and a general power by a constant (whether the base is a
// constant or x, the writer sees).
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

// A whole power below this in magnitude goes to the rows, which decide whether the library's
// power takes over (Formel::Potenz_Ganz); exactly representable as a double, so it can be
// compared from memory.
constexpr double Potenz_Untergrenze = 0x1p-1000;

// Whether the program calls a helper: a library function other than the root, or a power
// that is not whole. A call wants the x87 stack empty.
bool Ruft(const Formel& f) {
    for (int p = 0; p < f.Programm_Laenge; ++p) {
        const Anweisung& a = f.Programm[p];
        switch (a.befehl) {
        case Befehl::Funktion:
        case Befehl::Funktion_X:
            if (a.code != Funktionscode::Sqrt) return true;
            break;
        case Befehl::Hoch:
        case Befehl::Hoch_X:
            return true;
        case Befehl::Hoch_Zahl:
            if (!Ganzer_Exponent(f.Konstanten[a.quelle])) return true;
            break;
        default:
            break;
        }
    }
    return false;
}

enum class Operand { Keiner, Register, Zahl, X };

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
    default:
        return Operand::Keiner;
    }
}

// The register an instruction reads besides its target, or -1.
int Gelesen(const Anweisung& a) {
    switch (Operand_Von(a.befehl)) {
    case Operand::Register:
        return a.quelle;
    case Operand::X:
        return X_Register;
    default:
        return -1;
    }
}

// Per instruction, the registers whose values are read after it: the value of register 0 at
// the end is the result.
std::vector<Registersatz> Lebendig_Danach(const Formel& f) {
    std::vector<Registersatz> danach(static_cast<std::size_t>(f.Programm_Laenge));
    Registersatz lebt;
    lebt.set(0);
    for (int p = f.Programm_Laenge - 1; p >= 0; --p) {
        const Anweisung& a = f.Programm[p];
        danach[static_cast<std::size_t>(p)] = lebt;
        lebt.reset(a.ziel);
        if (Liest_Ziel(a.befehl)) lebt.set(a.ziel);
        if (const int q = Gelesen(a); q >= 0) lebt.set(static_cast<std::size_t>(q));
    }
    return danach;
}

bool Ganze_Konstante(const Formel& f, const Anweisung& a) {
    return a.befehl == Befehl::Hoch_Zahl && Ganzer_Exponent(f.Konstanten[a.quelle]);
}

// Per instruction, whether its target register holds x itself before it.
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

// Per instruction, whether it is a whole power of a register that holds x itself.
std::vector<bool> Potenz_Von_X(const Formel& f) {
    std::vector<bool> von_x = Ziel_Ist_X(f);
    for (int p = 0; p < f.Programm_Laenge; ++p) {
        const Anweisung& a = f.Programm[p];
        if (a.befehl != Befehl::Hoch_Ganz && !Ganze_Konstante(f, a))
            von_x[static_cast<std::size_t>(p)] = false;
    }
    return von_x;
}

// x's exponent field, less its bias, within this: all whole powers of x that the program
// takes by repeated squaring (up to the 64th, and their reciprocals) are then normal numbers.
constexpr int X_Exponent_Max = 250;
static_assert((X_Exponent_Max + 1) * Potenz_Ganz_Max < 16382);

bool Als_Double_Genau(long double k) {
    return static_cast<long double>(static_cast<double>(k)) == k;
}

// The code of one point, written instruction by instruction, with a model of the x87 stack:
// which register each place holds, and whether a register's slot holds its value.
class Punkt_Schreiber {
public:
    // plaetze: the x87 places it may use; one fewer where a value below waits for it.
    Punkt_Schreiber(x86::Assembler& a, const Formel& f, const Label& helfer_fehler,
                    Vorab_Rahmen& vorab, int plaetze = X87_Plaetze)
        : a_(a), f_(f), helfer_fehler_(helfer_fehler), vorab_(vorab), plaetze_(plaetze),
          gespeichert_(Register_Max + 1, false) {}

    bool Schreiben(const std::vector<bool>& potenz_von_x) {
        const std::vector<Registersatz> danach = Lebendig_Danach(f_);
        const std::vector<bool> ziel_ist_x = Ziel_Ist_X(f_);
        for (int p = 0; p < f_.Programm_Laenge; ++p) {
            const auto i = static_cast<std::size_t>(p);
            const Anweisung& a = f_.Programm[p];
            if (!Anweisung_Schreiben(a, danach[i], potenz_von_x[i], ziel_ist_x[i])) return false;
            const Registersatz& lebt = danach[i];
            // A value that nothing reads cannot carry a fault to the end of the point: it is
            // checked where it is made (the helpers check what they return themselves).
            if (!lebt.test(a.ziel) && Platz(a.ziel) >= 0) Endlich_Pruefen(a.ziel);
            Tote_Entfernen(lebt);
        }
        // The result, register 0, alone on the stack: nothing else is alive by now.
        if (Platz(0) < 0) Laden(0, Registersatz{}.set(0));
        Nach_Oben(0);
        while (stapel_.size() > 1)
            Entfernen(1);
        return true;
    }

    // The ways out of a point whose value made before it failed, with the x87 places that
    // were in use there: emptied first, as a call would have found them.
    void Ausgaenge_Schreiben() {
        for (const auto& [marke, tiefe] : ausgaenge_) {
            a_.bind(marke);
            for (int k = 0; k < tiefe; ++k)
                a_.fstp(x86::st0);
            a_.jmp(helfer_fehler_);
        }
    }

    void Konstanten_Schreiben() {
        for (const auto& [basis, marke] : basen_) {
            a_.align(AlignMode::kData, 16);
            a_.bind(marke);
            a_.embed(&basis, sizeof basis);
        }
        for (const auto& [wert, marke] : konstanten_) {
            a_.align(AlignMode::kData, 16);
            a_.bind(marke);
            a_.embed(&wert, 10);
        }
        for (const auto& [wert, marke] : doubles_) {
            a_.align(AlignMode::kData, 8);
            a_.bind(marke);
            a_.embed(&wert, sizeof wert);
        }
    }

private:
    x86::Assembler& a_;
    const Formel& f_;
    Label helfer_fehler_; // where a helper's mark for the point goes, in eax
    Vorab_Rahmen& vorab_;
    int plaetze_;
    std::vector<int> stapel_; // back() is st(0)
    std::vector<bool> gespeichert_;
    std::vector<std::pair<long double, Label>> konstanten_;
    std::vector<std::pair<double, Label>> doubles_;
    std::vector<std::pair<Schnelle_Basis, Label>> basen_;
    std::vector<std::pair<Label, int>> ausgaenge_;
    // Per register, the constant it holds, where it holds one.
    std::vector<std::optional<long double>> konstant_ =
        std::vector<std::optional<long double>>(Register_Max);

    static x86::Mem Slot(int reg) { return x86::tword_ptr(x86::rsp, reg * 16); }

    Label Konstante(long double wert) {
        for (const auto& [k, marke] : konstanten_)
            if (std::memcmp(&k, &wert, 10) == 0) return marke;
        konstanten_.emplace_back(wert, a_.newLabel());
        return konstanten_.back().second;
    }

    Label Double(double wert) {
        for (const auto& [k, marke] : doubles_)
            if (std::memcmp(&k, &wert, sizeof k) == 0) return marke;
        doubles_.emplace_back(wert, a_.newLabel());
        return doubles_.back().second;
    }

    int Platz(int reg) const {
        for (std::size_t i = 0; i < stapel_.size(); ++i)
            if (stapel_[stapel_.size() - 1 - i] == reg) return static_cast<int>(i);
        return -1;
    }
    int& Eintrag(int platz) {
        return stapel_[stapel_.size() - 1 - static_cast<std::size_t>(platz)];
    }

    void Nach_Oben(int reg) {
        const int k = Platz(reg);
        if (k <= 0) return;
        a_.fxch(x86::st(static_cast<std::uint32_t>(k)));
        std::swap(Eintrag(0), Eintrag(k));
    }

    // Drops place k: fstp st(k) moves st(0) there and pops.
    void Entfernen(int k) {
        a_.fstp(x86::st(static_cast<std::uint32_t>(k)));
        Eintrag(k) = Eintrag(0);
        stapel_.pop_back();
    }

    // Stores the register at place k into its slot and drops it.
    void Auslagern(int k) {
        const int reg = Eintrag(k);
        if (reg == X_Register || reg == Hilfswert || gespeichert_[static_cast<std::size_t>(reg)]) {
            Entfernen(k);
            return;
        }
        if (k > 0) {
            a_.fxch(x86::st(static_cast<std::uint32_t>(k)));
            std::swap(Eintrag(0), Eintrag(k));
        }
        a_.fstp(Slot(reg));
        gespeichert_[static_cast<std::size_t>(reg)] = true;
        stapel_.pop_back();
    }

    // Frees places until `frei` are free, never dropping the registers in `behalten`.
    void Platz_Schaffen(int frei, const Registersatz& behalten) {
        while (static_cast<int>(stapel_.size()) > plaetze_ - frei) {
            int tiefster = -1;
            for (int k = static_cast<int>(stapel_.size()) - 1; k >= 0; --k) {
                const int reg = Eintrag(k);
                if (reg == Hilfswert || !behalten.test(static_cast<std::size_t>(reg))) {
                    tiefster = k;
                    break;
                }
            }
            Auslagern(tiefster);
        }
    }

    void Laden(int reg, const Registersatz& behalten) {
        Platz_Schaffen(1, behalten);
        if (reg == X_Register)
            a_.fld(x86::tword_ptr(x86::r12));
        else
            a_.fld(Slot(reg));
        stapel_.push_back(reg);
    }

    void Tote_Entfernen(const Registersatz& lebt) {
        for (int k = 0; k < static_cast<int>(stapel_.size());) {
            const int reg = Eintrag(k);
            if (reg != Hilfswert && lebt.test(static_cast<std::size_t>(reg)))
                ++k;
            else
                Entfernen(k); // place k now holds what was on top; look at it again
        }
    }

    // The register's old value is gone: it is about to be written anew.
    void Vergessen(int reg) {
        if (const int k = Platz(reg); k >= 0) Entfernen(k);
        gespeichert_[static_cast<std::size_t>(reg)] = false;
    }

    void Konstante_Laden(long double k) {
        static const long double eins = 1;
        if (std::memcmp(&k, &eins, 10) == 0)
            a_.fld1();
        else if (Als_Double_Genau(k))
            a_.fld(x86::qword_ptr(Double(static_cast<double>(k)))); // loads faster, exactly
        else
            a_.fld(x86::tword_ptr(Konstante(k)));
    }

    bool Anweisung_Schreiben(const Anweisung& a, const Registersatz& lebt, bool basis_ist_x,
                             bool ziel_ist_x);
    bool Anweisung_Rechnen(const Anweisung& a, const Registersatz& lebt, bool basis_ist_x,
                           bool ziel_ist_x);
    void Laden_Nach(int ziel, int quelle, bool negiert, const Registersatz& lebt);
    void Verknuepfen(Rechenart art, int ziel, Operand operand, const Anweisung& a);
    void Op(Rechenart art, const x86::St& rechts);
    void Ganze_Potenz(int ziel, int n, bool basis_ist_x);
    void Null_Pruefen(int ziel);
    void Endlich_Pruefen(int reg);
    void Rufen_Vorbereiten(const Registersatz& behalten);
    static x86::Mem Adresse(int reg);
    void Wurzel(int ziel, int argument, const Registersatz& lebt);
    void Rufen(const void* helfer);
    bool Vorab_Lesen(int ziel, const Vorab_Stelle& stelle);
};

void Punkt_Schreiber::Op(Rechenart art, const x86::St& rechts) {
    switch (art) {
    case Rechenart::Plus:
        a_.fadd(x86::st0, rechts);
        break;
    case Rechenart::Minus:
        a_.fsub(x86::st0, rechts);
        break;
    case Rechenart::Mal:
        a_.fmul(x86::st0, rechts);
        break;
    case Rechenart::Durch:
        a_.fdiv(x86::st0, rechts);
        break;
    case Rechenart::Hoch:
        break;
    }
}

// ziel := x (or a copy of register quelle), negated where asked.
void Punkt_Schreiber::Laden_Nach(int ziel, int quelle, bool negiert, const Registersatz& lebt) {
    Vergessen(ziel);
    const Registersatz behalten = Registersatz{}.set(static_cast<std::size_t>(quelle));
    if (Platz(quelle) < 0) {
        Laden(quelle, behalten);
        if (!lebt.test(static_cast<std::size_t>(quelle))) {
            Eintrag(0) = ziel; // read for the last time: the loaded value becomes ziel
            if (negiert) a_.fchs();
            return;
        }
    }
    Platz_Schaffen(1, behalten);
    a_.fld(x86::st(static_cast<std::uint32_t>(Platz(quelle))));
    stapel_.push_back(ziel);
    if (negiert) a_.fchs();
}

void Punkt_Schreiber::Verknuepfen(Rechenart art, int ziel, Operand operand, const Anweisung& a) {
    const int quelle = operand == Operand::X ? X_Register : a.quelle;
    Registersatz behalten;
    behalten.set(static_cast<std::size_t>(ziel));
    if (operand != Operand::Zahl) behalten.set(static_cast<std::size_t>(quelle));
    if (Platz(ziel) < 0) Laden(ziel, behalten);
    if (operand == Operand::Zahl) {
        const long double k = f_.Konstanten[a.quelle];
        if (Als_Double_Genau(k)) {
            Nach_Oben(ziel);
            const x86::Mem m = x86::qword_ptr(Double(static_cast<double>(k)));
            switch (art) {
            case Rechenart::Plus:
                a_.fadd(m);
                break;
            case Rechenart::Minus:
                a_.fsub(m);
                break;
            case Rechenart::Mal:
                a_.fmul(m);
                break;
            default:
                a_.fdiv(m);
                break;
            }
            return;
        }
        Platz_Schaffen(1, behalten);
        Konstante_Laden(k);
        stapel_.push_back(Hilfswert);
        Nach_Oben(ziel);
        Op(art, x86::st(1));
        Entfernen(1);
        return;
    }
    if (quelle == ziel) {
        Nach_Oben(ziel);
        Op(art, x86::st0);
        return;
    }
    if (Platz(quelle) < 0) Laden(quelle, behalten);
    Nach_Oben(ziel);
    Op(art, x86::st(static_cast<std::uint32_t>(Platz(quelle))));
}

// Formel::Potenz_Ganz on the plain path: the same products in the same order, then the
// check of its result against the edge of the range. A power of x itself needs no check: x is
// checked once per point for the range in which all of its powers are plain.
void Punkt_Schreiber::Ganze_Potenz(int ziel, int n, bool basis_ist_x) {
    const Registersatz behalten = Registersatz{}.set(static_cast<std::size_t>(ziel));
    if (Platz(ziel) < 0) Laden(ziel, behalten);
    Platz_Schaffen(2, behalten);
    Nach_Oben(ziel);
    if (n == 0) {
        // 1 for every a, as Formel::Potenz_Ganz gives; an a that is not finite must not
        // vanish in it unseen. a - a is a NaN exactly for those.
        if (!basis_ist_x) Endlich_Pruefen(ziel);
        a_.fstp(x86::st0);
        a_.fld1();
        return;
    }
    // st(0) is the base b, st(1), once there, the product e.
    unsigned rest = static_cast<unsigned>(n < 0 ? -n : n);
    bool produkt = false;
    for (;;) {
        if ((rest & 1U) != 0) {
            if (!produkt && rest == 1U) break; // e := 1 * b, which is b, and b is done
            if (!produkt)
                a_.fld(x86::st0); // e := 1 * b
            else
                a_.fmul(x86::st1, x86::st0);
            produkt = true;
        }
        rest >>= 1U;
        if (rest == 0) break;
        a_.fmul(x86::st0, x86::st0);
    }
    if (produkt) a_.fstp(x86::st0); // the base goes; e is on top, in ziel's place
    if (n < 0) {
        a_.fld1();
        a_.fdiv(x86::st0, x86::st1);
        a_.fstp(x86::st1);
    }
    if (basis_ist_x) return;
    // Plain only where the bound is below |e| (an unordered comparison sets CF as well, but
    // a NaN reaches the end of the point anyway).
    a_.fld(x86::st0);
    a_.fabs();
    a_.fld(x86::qword_ptr(Double(Potenz_Untergrenze)));
    a_.fucomip(x86::st1);
    a_.fstp(x86::st0);
    a_.setae(x86::al);
    a_.or_(x86::bl, x86::al);
}

// A register that is not finite sends the point to the rows: reg - reg is a NaN exactly then.
void Punkt_Schreiber::Endlich_Pruefen(int reg) {
    Platz_Schaffen(1, Registersatz{}.set(static_cast<std::size_t>(reg)));
    Nach_Oben(reg);
    a_.fld(x86::st0);
    a_.fsub(x86::st0, x86::st0);
    a_.fucomip(x86::st0);
    a_.setp(x86::al);
    a_.or_(x86::bl, x86::al);
}

// After a division, ziel on top: a quotient of 0 may be a finite value divided by an
// infinity that must not vanish unseen, so it goes to the rows (so does a NaN).
void Punkt_Schreiber::Null_Pruefen(int ziel) {
    Platz_Schaffen(1, Registersatz{}.set(static_cast<std::size_t>(ziel)));
    Nach_Oben(ziel);
    a_.fldz();
    a_.fucomip(x86::st1);
    a_.setz(x86::al);
    a_.or_(x86::bl, x86::al);
}

// Before a call: every register still needed into its slot, the argument included, and the
// stack empty, as the calling convention wants it.
void Punkt_Schreiber::Rufen_Vorbereiten(const Registersatz& behalten) {
    while (!stapel_.empty()) {
        const int reg = Eintrag(0);
        if (reg != Hilfswert && reg != X_Register && behalten.test(static_cast<std::size_t>(reg)))
            Auslagern(0);
        else
            Entfernen(0);
    }
}

// Where a register or x is in memory.
x86::Mem Punkt_Schreiber::Adresse(int reg) {
    return reg == X_Register ? x86::ptr(x86::r12) : x86::ptr(x86::rsp, reg * 16);
}

// A point the helper finds unusual goes to the rows at once: the rest of it would be in vain,
// and the x87 stack is empty here.
void Punkt_Schreiber::Rufen(const void* helfer) {
    a_.mov(x86::rax, reinterpret_cast<std::uint64_t>(helfer));
    a_.call(x86::rax);
    a_.test(x86::eax, x86::eax);
    a_.jnz(helfer_fehler_);
}

// Where room is left, the call goes before the points: here the point reads its mark, and
// leaves at a mark as it would after the call, then its value.
bool Punkt_Schreiber::Vorab_Lesen(int ziel, const Vorab_Stelle& stelle) {
    if (!vorab_.Frei()) return false;
    const std::size_t k = vorab_.stellen.size();
    vorab_.stellen.push_back(stelle);
    a_.mov(x86::rcx, x86::r14);
    a_.sub(x86::rcx, x86::qword_ptr(x86::rsp, vorab_.anfang));
    a_.movzx(x86::eax, x86::byte_ptr(x86::rsp, x86::rcx, 0, vorab_.Marken(k)));
    a_.test(x86::eax, x86::eax);
    // What is on the x87 stack, a value waiting below this side's places included.
    const int belegt = static_cast<int>(stapel_.size()) + X87_Plaetze - plaetze_;
    if (belegt == 0) {
        a_.jnz(helfer_fehler_);
    } else {
        ausgaenge_.emplace_back(a_.newLabel(), belegt);
        a_.jnz(ausgaenge_.back().first);
    }
    Vergessen(ziel);
    // Nothing needs to stay on the stack for the load: the deepest register goes to its slot.
    Platz_Schaffen(1, Registersatz{});
    a_.shl(x86::rcx, 4);
    a_.fld(x86::tword_ptr(x86::rsp, x86::rcx, 0, vorab_.Werte(k)));
    stapel_.push_back(ziel);
    return true;
}

// Funktionen::Wurzel: the root of the x87 unit is the library's, correctly rounded; a
// negative argument goes to the rows, which mark it.
void Punkt_Schreiber::Wurzel(int ziel, int argument, const Registersatz& lebt) {
    if (argument != ziel) Laden_Nach(ziel, argument, false, lebt);
    const Registersatz behalten = Registersatz{}.set(static_cast<std::size_t>(ziel));
    if (Platz(ziel) < 0) Laden(ziel, behalten);
    Platz_Schaffen(1, behalten);
    Nach_Oben(ziel);
    a_.fldz();
    a_.fucomip(x86::st1);
    a_.seta(x86::al); // 0 > v; a NaN goes on to the end of the point
    a_.or_(x86::bl, x86::al);
    a_.fsqrt();
    gespeichert_[static_cast<std::size_t>(ziel)] = false;
}

bool Punkt_Schreiber::Anweisung_Schreiben(const Anweisung& a, const Registersatz& lebt,
                                          bool basis_ist_x, bool ziel_ist_x) {
    if (!Anweisung_Rechnen(a, lebt, basis_ist_x, ziel_ist_x)) return false;
    switch (a.befehl) {
    case Befehl::Zahl:
        konstant_[a.ziel] = f_.Konstanten[a.quelle];
        break;
    case Befehl::Minus_Zahl:
        konstant_[a.ziel] = -f_.Konstanten[a.quelle];
        break;
    case Befehl::E:
        konstant_[a.ziel] = Konstante_E;
        break;
    case Befehl::Pi:
        konstant_[a.ziel] = Konstante_Pi;
        break;
    default:
        konstant_[a.ziel].reset();
        break;
    }
    return true;
}

bool Punkt_Schreiber::Anweisung_Rechnen(const Anweisung& a, const Registersatz& lebt,
                                        bool basis_ist_x, bool ziel_ist_x) {
    const int ziel = a.ziel;
    switch (a.befehl) {
    case Befehl::Zahl:
    case Befehl::E:
    case Befehl::Pi:
    case Befehl::Minus_Zahl: {
        const long double k = a.befehl == Befehl::E    ? Konstante_E
                              : a.befehl == Befehl::Pi ? Konstante_Pi
                                                       : f_.Konstanten[a.quelle];
        if (!std::isfinite(k)) return false;
        Vergessen(ziel);
        Platz_Schaffen(1, Registersatz{});
        Konstante_Laden(k);
        if (a.befehl == Befehl::Minus_Zahl) a_.fchs();
        stapel_.push_back(ziel);
        return true;
    }
    case Befehl::X:
    case Befehl::Minus_X:
        Laden_Nach(ziel, X_Register, a.befehl == Befehl::Minus_X, lebt);
        return true;
    case Befehl::Hoch_Ganz:
        Ganze_Potenz(ziel, a.ganz, basis_ist_x);
        gespeichert_[static_cast<std::size_t>(ziel)] = false;
        return true;
    case Befehl::Funktion:
    case Befehl::Funktion_X: {
        const int argument = Gelesen(a);
        if (a.code == Funktionscode::Sqrt) {
            Wurzel(ziel, argument, lebt);
            return true;
        }
        const Funktionshelfer helfer = Funktionshelfer_Fuer(a.code);
        const auto funktion = reinterpret_cast<std::uint64_t>(Rechenvorschrift_Tafel[a.code]);
        if (argument == X_Register && Vorab_Lesen(ziel, {helfer.reihe, funktion, {}})) return true;
        Registersatz behalten = lebt;
        if (argument != X_Register) behalten.set(static_cast<std::size_t>(argument));
        behalten.reset(static_cast<std::size_t>(ziel));
        if (argument == ziel) behalten.set(static_cast<std::size_t>(ziel));
        Rufen_Vorbereiten(behalten);
        a_.mov(x86::rdi, funktion);
        a_.lea(x86::rsi, Adresse(argument));
        a_.lea(x86::rdx, Adresse(ziel));
        Rufen(helfer.punkt);
        gespeichert_[static_cast<std::size_t>(ziel)] = true;
        return true;
    }
    default:
        break;
    }
    const Operand operand = Operand_Von(a.befehl);
    if (operand == Operand::Zahl && !std::isfinite(f_.Konstanten[a.quelle])) return false;
    if (Rechenart_Von(a.befehl) != Rechenart::Hoch) {
        Verknuepfen(Rechenart_Von(a.befehl), ziel, operand, a);
        if (Rechenart_Von(a.befehl) == Rechenart::Durch) Null_Pruefen(ziel);
        gespeichert_[static_cast<std::size_t>(ziel)] = false;
        return true;
    }
    if (Ganze_Konstante(f_, a)) {
        // Formel::Potenz of a whole exponent is Formel::Potenz_Ganz, 0 included.
        Ganze_Potenz(ziel, static_cast<int>(f_.Konstanten[a.quelle]), basis_ist_x);
        gespeichert_[static_cast<std::size_t>(ziel)] = false;
        return true;
    }
    // A general power: the base in ziel's slot (or, a constant, made ready when compiling),
    // the exponent where it is.
    const std::optional<long double> basis = konstant_[ziel];
    if (basis && operand == Operand::X && vorab_.Frei()) {
        basen_.emplace_back(Schnell_Basis(*basis), a_.newLabel());
        return Vorab_Lesen(
            ziel, {reinterpret_cast<const void*>(&Basis_Potenz_Reihe), 0, basen_.back().second});
    }
    if (ziel_ist_x && operand != Operand::Register) {
        Vorab_Stelle stelle{reinterpret_cast<const void*>(&Potenz_Von_X_Reihe), 0, {}};
        if (operand == Operand::Zahl) stelle.daten_marke = Konstante(f_.Konstanten[a.quelle]);
        if (Vorab_Lesen(ziel, stelle)) return true;
    }
    Registersatz behalten = lebt;
    if (operand == Operand::Register) behalten.set(a.quelle);
    if (!basis) behalten.set(static_cast<std::size_t>(ziel));
    Rufen_Vorbereiten(behalten);
    if (operand == Operand::X)
        a_.mov(x86::rsi, x86::r12);
    else if (operand == Operand::Register)
        a_.lea(x86::rsi, x86::ptr(x86::rsp, a.quelle * 16));
    else
        a_.lea(x86::rsi, x86::ptr(Konstante(f_.Konstanten[a.quelle])));
    if (basis) {
        basen_.emplace_back(Schnell_Basis(*basis), a_.newLabel());
        a_.lea(x86::rdi, x86::ptr(basen_.back().second));
        a_.lea(x86::rdx, x86::ptr(x86::rsp, ziel * 16));
        Rufen(reinterpret_cast<const void*>(&Basis_Potenz_Rufen));
    } else {
        a_.lea(x86::rdi, x86::ptr(x86::rsp, ziel * 16));
        Rufen(reinterpret_cast<const void*>(&Potenz_Rufen));
    }
    gespeichert_[static_cast<std::size_t>(ziel)] = true;
    return true;
}

} // namespace

bool Maschinen_Code_Schreiben(const Formel& links, const Formel* rechts, x86::Assembler& a) {
    // Callee-saved: rbx the point's own marks (bl), rbp the points left to the rows, r12
    // x[i], r13 wert[i], r14 gescheitert[i], r15 the points to go. Six pushes and the return
    // address leave rsp 8 off 16 bytes: the frame of 16-byte slots and 8 more align it for
    // calls. The slot after the registers of both sides holds the left side's value.
    const int register_anzahl =
        std::max(links.Programm_Register, rechts != nullptr ? rechts->Programm_Register : 0);
    const int links_slot = register_anzahl;
    Vorab_Rahmen vorab;
    vorab.anfang = (register_anzahl + 1) * 16;
    vorab.erste = (register_anzahl + 2) * 16;
    vorab.kapazitaet = std::min(Vorab_Max, Vorab_Moeglich(links) +
                                               (rechts != nullptr ? Vorab_Moeglich(*rechts) : 0));
    const int rahmen = vorab.erste + vorab.kapazitaet * Vorab_Groesse + 8;
    std::vector<bool> potenz_von_x = Potenz_Von_X(links);
    const std::vector<bool> rechts_potenz_von_x =
        rechts != nullptr ? Potenz_Von_X(*rechts) : std::vector<bool>{};
    const bool x_eingegrenzt =
        std::find(potenz_von_x.begin(), potenz_von_x.end(), true) != potenz_von_x.end() ||
        std::find(rechts_potenz_von_x.begin(), rechts_potenz_von_x.end(), true) !=
            rechts_potenz_von_x.end();
    a.push(x86::rbx);
    a.push(x86::rbp);
    a.push(x86::r12);
    a.push(x86::r13);
    a.push(x86::r14);
    a.push(x86::r15);
    a.sub(x86::rsp, rahmen);
    a.mov(x86::r12, x86::rdi);
    a.mov(x86::r15d, x86::esi);
    a.mov(x86::r13, x86::rdx);
    a.mov(x86::r14, x86::rcx);
    a.xor_(x86::ebp, x86::ebp);
    const Label punkt = a.newLabel();
    const Label weiter = a.newLabel();
    const Label ende = a.newLabel();
    const Label nachrechnen = a.newLabel();
    const Label markieren = a.newLabel();
    const Label helfer_fehler = a.newLabel();
    const Label vorab_rufen = a.newLabel();
    a.test(x86::r15d, x86::r15d);
    a.jle(ende);
    if (vorab.kapazitaet > 0) {
        a.mov(x86::qword_ptr(x86::rsp, vorab.anfang), x86::r14);
        a.jmp(vorab_rufen);
    }
    a.bind(punkt);
    a.cmp(x86::byte_ptr(x86::r14), 0);
    a.jne(weiter);
    // x must be finite (exponent field not all ones), and where its powers are taken without
    // a check, within their range (0 is outside, its negative powers are poles).
    a.movzx(x86::eax, x86::word_ptr(x86::r12, 8));
    a.and_(x86::eax, 0x7FFF);
    if (x_eingegrenzt) {
        a.sub(x86::eax, 0x3FFF - X_Exponent_Max);
        a.cmp(x86::eax, 2 * X_Exponent_Max);
        a.ja(nachrechnen);
    } else {
        a.cmp(x86::eax, 0x7FFF);
        a.je(nachrechnen);
    }
    a.xor_(x86::ebx, x86::ebx);
    Punkt_Schreiber links_schreiber(a, links, helfer_fehler, vorab);
    if (!links_schreiber.Schreiben(potenz_von_x)) return false;
    std::optional<Punkt_Schreiber> rechts_schreiber;
    if (rechts != nullptr) {
        // The left value waits at the bottom of the x87 stack, below everything the right side
        // uses, unless the right side calls a helper; then in its slot. The difference is the
        // scan's l - r.
        const bool im_stapel = !Ruft(*rechts);
        if (!im_stapel) a.fstp(x86::tword_ptr(x86::rsp, links_slot * 16));
        rechts_schreiber.emplace(a, *rechts, helfer_fehler, vorab,
                                 im_stapel ? X87_Plaetze - 1 : X87_Plaetze);
        if (!rechts_schreiber->Schreiben(rechts_potenz_von_x)) return false;
        if (im_stapel)
            a.fxch(x86::st1);
        else
            a.fld(x86::tword_ptr(x86::rsp, links_slot * 16));
        a.fsub(x86::st0, x86::st1);
        a.fstp(x86::st1);
    }
    // The result must be finite too; for a difference that covers both sides, as an infinity
    // or a NaN on either gives no finite difference.
    // Tested on the x87 unit (v - v is a NaN exactly for those): reading the stored value's
    // bits back at once would wait for the store.
    a.fld(x86::st0);
    a.fsub(x86::st0, x86::st0);
    a.fucomip(x86::st0);
    a.setp(x86::al);
    a.fstp(x86::tword_ptr(x86::r13));
    a.or_(x86::al, x86::bl);
    a.jnz(nachrechnen);
    a.bind(weiter);
    a.add(x86::r12, 16);
    a.add(x86::r13, 16);
    a.inc(x86::r14);
    a.dec(x86::r15d);
    a.jnz(punkt);
    a.bind(ende);
    a.mov(x86::eax, x86::ebp);
    a.add(x86::rsp, rahmen);
    a.pop(x86::r15);
    a.pop(x86::r14);
    a.pop(x86::r13);
    a.pop(x86::r12);
    a.pop(x86::rbp);
    a.pop(x86::rbx);
    a.ret();
    a.bind(nachrechnen);
    a.mov(x86::eax, Marke::Nachrechnen);
    a.bind(markieren);
    a.mov(x86::byte_ptr(x86::r14), x86::al);
    a.inc(x86::ebp);
    a.jmp(weiter);
    // A helper's certain failure stands only where the point was plain up to the call: after
    // a check that asked for the rows, its argument may not be the rows' argument.
    a.bind(helfer_fehler);
    a.test(x86::bl, x86::bl);
    a.jz(markieren);
    a.jmp(nachrechnen);
    links_schreiber.Ausgaenge_Schreiben();
    if (rechts_schreiber) rechts_schreiber->Ausgaenge_Schreiben();
    // The calls made before the points, each over the whole row (the x87 stack is empty).
    if (vorab.kapazitaet > 0) {
        a.bind(vorab_rufen);
        for (std::size_t k = 0; k < vorab.stellen.size(); ++k) {
            const Vorab_Stelle& stelle = vorab.stellen[k];
            if (stelle.daten_marke)
                a.lea(x86::rdi, x86::ptr(*stelle.daten_marke));
            else
                a.mov(x86::rdi, stelle.daten);
            a.mov(x86::rsi, x86::r12);
            a.mov(x86::edx, x86::r15d);
            a.mov(x86::rcx, x86::r14);
            a.lea(x86::r8, x86::ptr(x86::rsp, vorab.Werte(k)));
            a.lea(x86::r9, x86::ptr(x86::rsp, vorab.Marken(k)));
            a.mov(x86::rax, reinterpret_cast<std::uint64_t>(stelle.reihe));
            a.call(x86::rax);
        }
        a.jmp(punkt);
    }
    links_schreiber.Konstanten_Schreiben();
    if (rechts_schreiber) rechts_schreiber->Konstanten_Schreiben();
    return a.finalize() == kErrorOk;
}
