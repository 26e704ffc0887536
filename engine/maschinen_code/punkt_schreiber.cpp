// The code of a point: per instruction the same arithmetic in the same order as the rows, the
// program's registers on the x87 stack as far as its places go and in their slots otherwise.
// What the rows would see as out of the ordinary is checked where it can arise (see
// maschinen_code.cpp): each check ors its verdict into Rolle::Pruefungen.
#include "engine/maschinen_code/punkt_schreiber.h"
#include "engine/funktionen/funktionscodes.h"
#include "engine/funktionen/konstanten.h"
#include "engine/maschinen_code/maschinen_helfer.h"

#include <cassert>
#include <cmath>
#include <cstring>

namespace Maschinen_Code {

using namespace asmjit;

namespace {

// A whole power below this in magnitude goes to the rows, which decide whether the library's
// power takes over (Formel::Potenz_Ganz); exactly representable as a double, so it can be
// compared from memory.
constexpr double Potenz_Untergrenze = 0x1p-1000;

bool Als_Double_Genau(long double k) {
    return static_cast<long double>(static_cast<double>(k)) == k;
}

x86::St St(int platz) {
    return x86::st(static_cast<std::uint32_t>(platz));
}

Registersatz Nur(int reg) {
    return Registersatz{}.set(static_cast<std::size_t>(reg));
}

// The arguments of a helper, in order (maschinen_helfer.h).
const auto& Arg = System_V::Argumente;

} // namespace

// ---- Konstanten_Tafel ---------------------------------------------------------------------

Label Konstanten_Tafel::Konstante(long double wert) {
    for (const auto& [k, marke] : konstanten_)
        if (std::memcmp(&k, &wert, 10) == 0) return marke;
    konstanten_.emplace_back(wert, a_.newLabel());
    return konstanten_.back().second;
}

Label Konstanten_Tafel::Double(double wert) {
    for (const auto& [k, marke] : doubles_)
        if (std::memcmp(&k, &wert, sizeof k) == 0) return marke;
    doubles_.emplace_back(wert, a_.newLabel());
    return doubles_.back().second;
}

Label Konstanten_Tafel::Basis(long double basis) {
    basen_.emplace_back(Schnell_Basis(basis), a_.newLabel());
    return basen_.back().second;
}

void Konstanten_Tafel::Schreiben() {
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

// ---- Punkt_Schreiber: the program -----------------------------------------------------------

Punkt_Schreiber::Punkt_Schreiber(x86::Assembler& a, const Formel& f,
                                 const Rahmen::Aufteilung& rahmen, Vorab_Rufe& vorab,
                                 const Label& helfer_fehler, int plaetze)
    : a_(a), f_(f), rahmen_(rahmen), vorab_(vorab), helfer_fehler_(helfer_fehler),
      stapel_(a, plaetze), tafel_(a) {}

bool Punkt_Schreiber::Schreiben(const std::vector<bool>& potenz_von_x) {
    const std::vector<Registersatz> danach = Lebendig_Danach(f_);
    const std::vector<bool> ziel_ist_x = Ziel_Ist_X(f_);
    for (int p = 0; p < f_.Programm_Laenge; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const Anweisung& a = f_.Programm[p];
        const Lage lage{danach[i], potenz_von_x[i], ziel_ist_x[i]};
        if (!Anweisung_Schreiben(a, lage)) return false;
        // A value that nothing reads cannot carry a fault to the end of the point: it is
        // checked where it is made (the helpers check what they return themselves).
        if (!lage.lebt.test(a.ziel) && stapel_.Platz(a.ziel) >= 0) Endlich_Pruefen(a.ziel);
        stapel_.Tote_Entfernen(lage.lebt);
    }
    // The result, register 0, alone on the stack: nothing else is alive by now.
    stapel_.Allein_Lassen(0);
    return true;
}

// The ways out of a point whose value made before it failed, with the x87 places that were in
// use there: emptied first, as a call would have found them.
void Punkt_Schreiber::Ausgaenge_Schreiben() {
    for (const auto& [marke, tiefe] : ausgaenge_) {
        a_.bind(marke);
        for (int k = 0; k < tiefe; ++k)
            a_.fstp(x86::st0);
        a_.jmp(helfer_fehler_);
    }
}

bool Punkt_Schreiber::Anweisung_Schreiben(const Anweisung& a, const Lage& lage) {
    if (!Anweisung_Rechnen(a, lage)) return false;
    konstant_[a.ziel] = Geschriebene_Konstante(f_, a);
    return true;
}

bool Punkt_Schreiber::Anweisung_Rechnen(const Anweisung& a, const Lage& lage) {
    switch (a.befehl) {
    case Befehl::Zahl:
    case Befehl::E:
    case Befehl::Pi:
    case Befehl::Minus_Zahl:
        return Konstante_Setzen(a);
    case Befehl::X:
    case Befehl::Minus_X:
        Laden_Nach(a.ziel, X_Register, a.befehl == Befehl::Minus_X, lage.lebt);
        return true;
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
        return Verknuepfen(a);
    case Befehl::Hoch:
    case Befehl::Hoch_Zahl:
    case Befehl::Hoch_X:
        return Potenz(a, lage);
    case Befehl::Hoch_Ganz:
        Ganze_Potenz(a.ziel, a.ganz, lage.potenz_von_x);
        return true;
    case Befehl::Funktion:
    case Befehl::Funktion_X:
        Funktion(a, lage.lebt);
        return true;
    }
    return false;
}

// ---- Values loaded --------------------------------------------------------------------------

bool Punkt_Schreiber::Konstante_Setzen(const Anweisung& a) {
    const long double k = a.befehl == Befehl::E    ? Konstante_E
                          : a.befehl == Befehl::Pi ? Konstante_Pi
                                                   : f_.Konstanten[a.quelle];
    if (!std::isfinite(k)) return false;
    stapel_.Vergessen(a.ziel);
    stapel_.Platz_Schaffen(1, Registersatz{});
    Konstante_Laden(k);
    stapel_.Neu_Oben(a.ziel);
    if (a.befehl == Befehl::Minus_Zahl) a_.fchs();
    return true;
}

void Punkt_Schreiber::Konstante_Laden(long double k) {
    static const long double eins = 1;
    if (std::memcmp(&k, &eins, 10) == 0)
        a_.fld1();
    else if (Als_Double_Genau(k))
        a_.fld(x86::qword_ptr(tafel_.Double(static_cast<double>(k)))); // loads faster, exactly
    else
        a_.fld(x86::tword_ptr(tafel_.Konstante(k)));
}

// ziel := x (or a copy of register quelle), negated where asked.
void Punkt_Schreiber::Laden_Nach(int ziel, int quelle, bool negiert, const Registersatz& lebt) {
    stapel_.Vergessen(ziel);
    const Registersatz behalten = Nur(quelle);
    if (stapel_.Platz(quelle) < 0) {
        stapel_.Laden(quelle, behalten);
        if (!lebt.test(static_cast<std::size_t>(quelle))) {
            stapel_.Oben_Wird(ziel); // read for the last time: the loaded value becomes ziel
            if (negiert) a_.fchs();
            return;
        }
    }
    stapel_.Platz_Schaffen(1, behalten);
    stapel_.Kopie_Oben(quelle, ziel);
    if (negiert) a_.fchs();
}

// ---- + - * / ----------------------------------------------------------------------------------

bool Punkt_Schreiber::Verknuepfen(const Anweisung& a) {
    const Operand operand = Operand_Von(a.befehl);
    const Rechenart art = Rechenart_Von(a.befehl);
    Registersatz behalten = Nur(a.ziel);
    if (operand == Operand::Zahl) {
        const long double k = f_.Konstanten[a.quelle];
        if (!std::isfinite(k)) return false;
        if (stapel_.Platz(a.ziel) < 0) stapel_.Laden(a.ziel, behalten);
        Mit_Konstante_Verknuepfen(art, a.ziel, k, behalten);
    } else {
        const int quelle = operand == Operand::X ? X_Register : a.quelle;
        behalten.set(static_cast<std::size_t>(quelle));
        if (stapel_.Platz(a.ziel) < 0) stapel_.Laden(a.ziel, behalten);
        Mit_Register_Verknuepfen(art, a.ziel, quelle, behalten);
    }
    if (art == Rechenart::Durch) Null_Pruefen(a.ziel);
    return true;
}

// ziel, on the stack, with a constant: from memory where a double holds it, otherwise loaded
// for this instruction alone.
void Punkt_Schreiber::Mit_Konstante_Verknuepfen(Rechenart art, int ziel, long double k,
                                                const Registersatz& behalten) {
    if (Als_Double_Genau(k)) {
        stapel_.Zum_Schreiben_Oben(ziel);
        Op(art, x86::qword_ptr(tafel_.Double(static_cast<double>(k))));
        return;
    }
    stapel_.Platz_Schaffen(1, behalten);
    Konstante_Laden(k);
    stapel_.Neu_Oben(Hilfswert);
    stapel_.Zum_Schreiben_Oben(ziel);
    Op(art, x86::st1);
    stapel_.Entfernen(1);
}

// ziel, on the stack, with register quelle or x.
void Punkt_Schreiber::Mit_Register_Verknuepfen(Rechenart art, int ziel, int quelle,
                                               const Registersatz& behalten) {
    if (quelle == ziel) {
        stapel_.Zum_Schreiben_Oben(ziel);
        Op(art, x86::st0);
        return;
    }
    if (stapel_.Platz(quelle) < 0) stapel_.Laden(quelle, behalten);
    stapel_.Zum_Schreiben_Oben(ziel);
    Op(art, St(stapel_.Platz(quelle)));
}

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
        assert(false && "Potenz writes the powers");
        break;
    }
}

void Punkt_Schreiber::Op(Rechenart art, const x86::Mem& rechts) {
    switch (art) {
    case Rechenart::Plus:
        a_.fadd(rechts);
        break;
    case Rechenart::Minus:
        a_.fsub(rechts);
        break;
    case Rechenart::Mal:
        a_.fmul(rechts);
        break;
    case Rechenart::Durch:
        a_.fdiv(rechts);
        break;
    case Rechenart::Hoch:
        assert(false && "Potenz writes the powers");
        break;
    }
}

// ---- Powers ---------------------------------------------------------------------------------

bool Punkt_Schreiber::Potenz(const Anweisung& a, const Lage& lage) {
    const Operand operand = Operand_Von(a.befehl);
    if (operand == Operand::Zahl && !std::isfinite(f_.Konstanten[a.quelle])) return false;
    if (Ganze_Konstante(f_, a)) {
        // Formel::Potenz of a whole exponent is Formel::Potenz_Ganz, 0 included.
        Ganze_Potenz(a.ziel, static_cast<int>(f_.Konstanten[a.quelle]), lage.potenz_von_x);
        return true;
    }
    // A general power: the base in ziel's slot (or, a constant, made ready when compiling),
    // the exponent where it is.
    const std::optional<long double> basis = konstant_[a.ziel];
    if (!Potenz_Vorab(a, operand, basis, lage.ziel_ist_x))
        Potenz_Am_Punkt(a, operand, basis, lage.lebt);
    return true;
}

// Formel::Potenz_Ganz on the plain path: the same products in the same order, then the
// check of its result against the edge of the range. A power of x itself needs no check: x is
// checked once per point for the range in which all of its powers are plain.
void Punkt_Schreiber::Ganze_Potenz(int ziel, int n, bool basis_ist_x) {
    const Registersatz behalten = Nur(ziel);
    if (stapel_.Platz(ziel) < 0) stapel_.Laden(ziel, behalten);
    // Room for the product beside the base, and for the check's two operands beside it.
    stapel_.Platz_Schaffen(2, behalten);
    stapel_.Zum_Schreiben_Oben(ziel);
    if (n == 0) {
        // 1 for every a, as Formel::Potenz_Ganz gives; an a that is not finite must not
        // vanish in it unseen. a - a is a NaN exactly for those.
        if (!basis_ist_x) Endlich_Pruefen(ziel);
        a_.fstp(x86::st0);
        a_.fld1();
        return;
    }
    Quadrieren_Und_Multiplizieren(static_cast<unsigned>(n < 0 ? -n : n));
    if (n < 0) {
        a_.fld1();
        a_.fdiv(x86::st0, x86::st1);
        a_.fstp(x86::st1);
    }
    if (!basis_ist_x) Potenz_Rand_Pruefen();
}

// st(0) := st(0)^n for n > 0 by repeated squaring. st(0) is the base b, st(1), once there, the
// product e.
void Punkt_Schreiber::Quadrieren_Und_Multiplizieren(unsigned n) {
    unsigned rest = n;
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
    if (produkt) a_.fstp(x86::st0); // the base goes; e is on top, in the base's place
}

// The whole power e on top is plain only where the bound is below |e| (an unordered
// comparison sets CF as well, but a NaN reaches the end of the point anyway).
void Punkt_Schreiber::Potenz_Rand_Pruefen() {
    a_.fld(x86::st0);
    a_.fabs();
    a_.fld(x86::qword_ptr(tafel_.Double(Potenz_Untergrenze)));
    a_.fucomip(x86::st1);
    a_.fstp(x86::st0);
    a_.setae(Rolle::Pruefbit);
    a_.or_(Rolle::Pruefungen, Rolle::Pruefbit);
}

// Where the frame has room, a power of x by a constant base (3.7^x), or of x by a constant or
// by x (x^5.3, x^x), is made for the row before its points.
bool Punkt_Schreiber::Potenz_Vorab(const Anweisung& a, Operand operand,
                                   const std::optional<long double>& basis, bool ziel_ist_x) {
    if (basis && operand == Operand::X && vorab_.Frei())
        return Vorab_Lesen(
            a.ziel, {reinterpret_cast<const void*>(&Basis_Potenz_Reihe), 0, tafel_.Basis(*basis)});
    if (!ziel_ist_x || operand == Operand::Register) return false;
    Vorab_Ruf ruf{reinterpret_cast<const void*>(&Potenz_Von_X_Reihe), 0, {}};
    // In the data even where the call is made at the point, which reads it from there as well.
    if (operand == Operand::Zahl) ruf.daten_marke = tafel_.Konstante(f_.Konstanten[a.quelle]);
    return Vorab_Lesen(a.ziel, ruf);
}

// A general power by its helper: Basis_Potenz_Rufen(basis, exponent, ziel's slot) for a
// constant base, Potenz_Rufen(ziel's slot, exponent) otherwise.
void Punkt_Schreiber::Potenz_Am_Punkt(const Anweisung& a, Operand operand,
                                      const std::optional<long double>& basis,
                                      const Registersatz& lebt) {
    Registersatz behalten = lebt;
    if (operand == Operand::Register) behalten.set(a.quelle);
    if (!basis) behalten.set(a.ziel);
    stapel_.Leeren(behalten);
    if (operand == Operand::X)
        a_.mov(Arg[1], Rolle::X_Zeiger);
    else if (operand == Operand::Register)
        a_.lea(Arg[1], Rahmen::Slot_Adresse(a.quelle));
    else
        a_.lea(Arg[1], x86::ptr(tafel_.Konstante(f_.Konstanten[a.quelle])));
    if (basis) {
        a_.lea(Arg[0], x86::ptr(tafel_.Basis(*basis)));
        a_.lea(Arg[2], Rahmen::Slot_Adresse(a.ziel));
        Rufen(reinterpret_cast<const void*>(&Basis_Potenz_Rufen));
    } else {
        a_.lea(Arg[0], Rahmen::Slot_Adresse(a.ziel));
        Rufen(reinterpret_cast<const void*>(&Potenz_Rufen));
    }
    stapel_.Im_Slot_Geschrieben(a.ziel);
}

// ---- Functions ------------------------------------------------------------------------------

// A function word: the root inline, a function of x before the points where the frame has
// room, otherwise the point's helper (Rechenvorschrift, argument, ziel's slot).
void Punkt_Schreiber::Funktion(const Anweisung& a, const Registersatz& lebt) {
    const int ziel = a.ziel;
    const int argument = Gelesen(a);
    if (a.code == Funktionscode::Sqrt) {
        Wurzel(ziel, argument, lebt);
        return;
    }
    const Funktionshelfer helfer = Funktionshelfer_Fuer(a.code);
    const auto funktion = reinterpret_cast<std::uint64_t>(Rechenvorschrift_Tafel[a.code]);
    if (argument == X_Register && Vorab_Lesen(ziel, {helfer.reihe, funktion, {}})) return;
    Registersatz behalten = lebt;
    if (argument != X_Register) behalten.set(static_cast<std::size_t>(argument));
    behalten.reset(static_cast<std::size_t>(ziel));
    if (argument == ziel) behalten.set(static_cast<std::size_t>(ziel));
    stapel_.Leeren(behalten);
    a_.mov(Arg[0], funktion);
    a_.lea(Arg[1], Adresse(argument));
    a_.lea(Arg[2], Adresse(ziel));
    Rufen(helfer.punkt);
    stapel_.Im_Slot_Geschrieben(ziel);
}

// Funktionen::Wurzel: the root of the x87 unit is the library's, correctly rounded; a
// negative argument goes to the rows, which mark it.
void Punkt_Schreiber::Wurzel(int ziel, int argument, const Registersatz& lebt) {
    if (argument != ziel) Laden_Nach(ziel, argument, false, lebt);
    const Registersatz behalten = Nur(ziel);
    if (stapel_.Platz(ziel) < 0) stapel_.Laden(ziel, behalten);
    stapel_.Platz_Schaffen(1, behalten);
    stapel_.Zum_Schreiben_Oben(ziel);
    a_.fldz();
    a_.fucomip(x86::st1);
    a_.seta(Rolle::Pruefbit); // 0 > v; a NaN goes on to the end of the point
    a_.or_(Rolle::Pruefungen, Rolle::Pruefbit);
    a_.fsqrt();
}

// ---- Checks ---------------------------------------------------------------------------------

// After a division, ziel on top: a quotient of 0 may be a finite value divided by an
// infinity that must not vanish unseen, so it goes to the rows (so does a NaN).
void Punkt_Schreiber::Null_Pruefen(int ziel) {
    stapel_.Platz_Schaffen(1, Nur(ziel));
    stapel_.Nach_Oben(ziel);
    a_.fldz();
    a_.fucomip(x86::st1);
    a_.setz(Rolle::Pruefbit);
    a_.or_(Rolle::Pruefungen, Rolle::Pruefbit);
}

// A register that is not finite sends the point to the rows: reg - reg is a NaN exactly then.
void Punkt_Schreiber::Endlich_Pruefen(int reg) {
    stapel_.Platz_Schaffen(1, Nur(reg));
    stapel_.Nach_Oben(reg);
    a_.fld(x86::st0);
    a_.fsub(x86::st0, x86::st0);
    a_.fucomip(x86::st0);
    a_.setp(Rolle::Pruefbit);
    a_.or_(Rolle::Pruefungen, Rolle::Pruefbit);
}

// ---- Calls ----------------------------------------------------------------------------------

// A point the helper finds unusual goes to the rows at once: the rest of it would be in vain,
// and the x87 stack is empty here.
void Punkt_Schreiber::Rufen(const void* helfer) {
    a_.mov(Rolle::Ruf_Ziel, reinterpret_cast<std::uint64_t>(helfer));
    a_.call(Rolle::Ruf_Ziel);
    a_.test(Rolle::Punkt_Marke, Rolle::Punkt_Marke);
    a_.jnz(helfer_fehler_);
}

// Where room is left, the call goes before the points: here the point reads its mark, and
// leaves at a mark as it would after the call, then its value.
bool Punkt_Schreiber::Vorab_Lesen(int ziel, const Vorab_Ruf& ruf) {
    if (!vorab_.Frei()) return false;
    const int k = static_cast<int>(vorab_.rufe.size());
    vorab_.rufe.push_back(ruf);
    a_.mov(Rolle::Index, Rolle::Marken_Zeiger);
    a_.sub(Rolle::Index, x86::qword_ptr(x86::rsp, rahmen_.Marken_Anfang()));
    a_.movzx(Rolle::Punkt_Marke, x86::byte_ptr(x86::rsp, Rolle::Index, 0, rahmen_.Vorab_Marken(k)));
    a_.test(Rolle::Punkt_Marke, Rolle::Punkt_Marke);
    Vorab_Ausgang();
    stapel_.Vergessen(ziel);
    // Nothing needs to stay on the stack for the load: the deepest register goes to its slot.
    stapel_.Platz_Schaffen(1, Registersatz{});
    a_.shl(Rolle::Index, Rahmen::Slot_Schiebung);
    a_.fld(x86::tword_ptr(x86::rsp, Rolle::Index, 0, rahmen_.Vorab_Werte(k)));
    stapel_.Neu_Oben(ziel);
    return true;
}

// At a mark, the point leaves as after a call; where values are on the x87 stack (a value
// below this side's places included), through an exit that empties it first.
void Punkt_Schreiber::Vorab_Ausgang() {
    const int belegt = stapel_.Belegt();
    if (belegt == 0) {
        a_.jnz(helfer_fehler_);
        return;
    }
    ausgaenge_.emplace_back(a_.newLabel(), belegt);
    a_.jnz(ausgaenge_.back().first);
}

// Where a register or x is in memory.
x86::Mem Punkt_Schreiber::Adresse(int reg) {
    return reg == X_Register ? x86::ptr(Rolle::X_Zeiger) : Rahmen::Slot_Adresse(reg);
}

} // namespace Maschinen_Code
