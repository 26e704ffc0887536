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
//   (engine/maschinen_code/maschinen_helfer.h) that say whether their argument or result is
//   anything but a plain finite value, or the library marked it;
// - a whole power is checked against the edge of the range, where the library takes over.
// The x87 status flags are not read: on some processors reading or clearing them costs more
// than a whole point.
// A function of x itself and a constant's power of x are called for the whole row before its
// points (Vorab): a loop of calls alone lets one point's kernel run while the next one's starts,
// and the point's code reads the value without emptying the x87 stack for a call.
//
// This file writes the row around the points: the frame, the walk over the row, the checks of
// x and of the result, the ways to the rows and the calls before the points. The code of a
// point is punkt_schreiber.cpp's, the registers and the frame are named in rahmen.h.
#include "engine/maschinen_code/maschinen_code.h"
#include "engine/maschinen_code/programm_analyse.h"
#include "engine/maschinen_code/punkt_schreiber.h"
#include "engine/maschinen_code/rahmen.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Maschinen_Code {
namespace {

using namespace asmjit;

// x's 80-bit format: the exponent field in the 16 bits after the 64-bit significand, below the
// sign, biased by 0x3FFF and all ones for an infinity or a NaN.
constexpr int X87_Exponent_Versatz = 8;
constexpr int X87_Exponent_Maske = 0x7FFF;
constexpr int X87_Exponent_Bias = 0x3FFF;

bool Irgendeine(const std::vector<bool>& v) {
    return std::find(v.begin(), v.end(), true) != v.end();
}

// The code of a row: the left formula's program, or the difference of the left and the right
// one, as a function of Kompilat::Maschinen_Funktion's shape.
class Reihen_Schreiber {
public:
    Reihen_Schreiber(x86::Assembler& a, const Formel& links, const Formel* rechts);

    bool Schreiben();

private:
    x86::Assembler& a_;
    Rahmen::Aufteilung rahmen_;
    Vorab_Rufe vorab_;
    std::vector<bool> links_potenz_von_x_;
    std::vector<bool> rechts_potenz_von_x_;
    // Whether a whole power of x is taken unchecked, so x must lie within X_Exponent_Max.
    bool x_eingegrenzt_;
    // Whether the left value of a difference waits on the x87 stack for the right side, which
    // then calls no helper, rather than in its slot.
    bool links_im_stapel_;

    Label punkt_;         // a point's start
    Label weiter_;        // the next point
    Label ende_;          // the epilogue
    Label nachrechnen_;   // the point goes to the rows, marked Marke::Nachrechnen
    Label markieren_;     // the point goes to the rows with the mark in Punkt_Marke
    Label helfer_fehler_; // a helper's mark for the point, in Punkt_Marke
    Label vorab_rufen_;   // the calls before the points

    std::optional<Punkt_Schreiber> links_schreiber_;
    std::optional<Punkt_Schreiber> rechts_schreiber_;

    void Prolog();
    void X_Pruefen();
    bool Seiten_Schreiben();
    void Ergebnis_Speichern();
    void Naechster_Punkt();
    void Epilog();
    void Zu_Den_Zeilen();
    void Vorab_Rufe_Schreiben();
};

Reihen_Schreiber::Reihen_Schreiber(x86::Assembler& a, const Formel& links, const Formel* rechts)
    : a_(a), links_potenz_von_x_(Potenz_Von_X(links)),
      rechts_potenz_von_x_(rechts != nullptr ? Potenz_Von_X(*rechts) : std::vector<bool>{}),
      x_eingegrenzt_(Irgendeine(links_potenz_von_x_) || Irgendeine(rechts_potenz_von_x_)),
      links_im_stapel_(rechts != nullptr && !Ruft(*rechts)), punkt_(a.newLabel()),
      weiter_(a.newLabel()), ende_(a.newLabel()), nachrechnen_(a.newLabel()),
      markieren_(a.newLabel()), helfer_fehler_(a.newLabel()), vorab_rufen_(a.newLabel()) {
    // The sides run one after the other, in the same slots.
    rahmen_.register_anzahl =
        std::max(links.Programm_Register, rechts != nullptr ? rechts->Programm_Register : 0);
    rahmen_.vorab_anzahl =
        std::min(Rahmen::Vorab_Max,
                 Vorab_Moeglich(links) + (rechts != nullptr ? Vorab_Moeglich(*rechts) : 0));
    vorab_.kapazitaet = rahmen_.vorab_anzahl;
    links_schreiber_.emplace(a, links, rahmen_, vorab_, helfer_fehler_);
    // The left value below takes one of the right side's places.
    if (rechts != nullptr)
        rechts_schreiber_.emplace(a, *rechts, rahmen_, vorab_, helfer_fehler_,
                                  links_im_stapel_ ? X87_Plaetze - 1 : X87_Plaetze);
}

bool Reihen_Schreiber::Schreiben() {
    Prolog();
    a_.bind(punkt_);
    X_Pruefen();
    if (!Seiten_Schreiben()) return false;
    Ergebnis_Speichern();
    Naechster_Punkt();
    Epilog();
    Zu_Den_Zeilen();
    links_schreiber_->Ausgaenge_Schreiben();
    if (rechts_schreiber_) rechts_schreiber_->Ausgaenge_Schreiben();
    Vorab_Rufe_Schreiben();
    links_schreiber_->Konstanten_Schreiben();
    if (rechts_schreiber_) rechts_schreiber_->Konstanten_Schreiben();
    return a_.finalize() == kErrorOk;
}

// The kept registers pushed, the frame made, the arguments into their roles; with the calls
// before the points first where there are any.
void Reihen_Schreiber::Prolog() {
    for (const x86::Gpq& reg : Rolle::Gesichert)
        a_.push(reg);
    a_.sub(x86::rsp, rahmen_.Groesse());
    a_.mov(Rolle::X_Zeiger, Rolle::Arg_X);
    a_.mov(Rolle::Rest, Rolle::Arg_Anzahl);
    a_.mov(Rolle::Wert_Zeiger, Rolle::Arg_Wert);
    a_.mov(Rolle::Marken_Zeiger, Rolle::Arg_Gescheitert);
    a_.xor_(Rolle::Nachzurechnen, Rolle::Nachzurechnen);
    a_.test(Rolle::Rest, Rolle::Rest);
    a_.jle(ende_);
    if (rahmen_.vorab_anzahl > 0) {
        a_.mov(x86::qword_ptr(x86::rsp, rahmen_.Marken_Anfang()), Rolle::Marken_Zeiger);
        a_.jmp(vorab_rufen_);
    }
}

// A point marked already is passed by. x must be finite (exponent field not all ones), and
// where its powers are taken without a check, within their range (0 is outside, its negative
// powers are poles).
void Reihen_Schreiber::X_Pruefen() {
    a_.cmp(x86::byte_ptr(Rolle::Marken_Zeiger), 0);
    a_.jne(weiter_);
    a_.movzx(Rolle::Exponent, x86::word_ptr(Rolle::X_Zeiger, X87_Exponent_Versatz));
    a_.and_(Rolle::Exponent, X87_Exponent_Maske);
    if (x_eingegrenzt_) {
        a_.sub(Rolle::Exponent, X87_Exponent_Bias - X_Exponent_Max);
        a_.cmp(Rolle::Exponent, 2 * X_Exponent_Max);
        a_.ja(nachrechnen_);
    } else {
        a_.cmp(Rolle::Exponent, X87_Exponent_Maske);
        a_.je(nachrechnen_);
    }
    a_.xor_(Rolle::Pruefungen_Ganz, Rolle::Pruefungen_Ganz);
}

// The point's value on top of the x87 stack: the left side's, or l - r.
bool Reihen_Schreiber::Seiten_Schreiben() {
    if (!links_schreiber_->Schreiben(links_potenz_von_x_)) return false;
    if (!rechts_schreiber_) return true;
    // The left value waits at the bottom of the x87 stack, below everything the right side
    // uses, unless the right side calls a helper; then in its slot. The difference is the
    // scan's l - r.
    const x86::Mem links_slot = x86::tword_ptr(x86::rsp, rahmen_.Links_Slot());
    if (!links_im_stapel_) a_.fstp(links_slot);
    if (!rechts_schreiber_->Schreiben(rechts_potenz_von_x_)) return false;
    if (links_im_stapel_)
        a_.fxch(x86::st1);
    else
        a_.fld(links_slot);
    a_.fsub(x86::st0, x86::st1);
    a_.fstp(x86::st1);
    return true;
}

// The result must be finite too; for a difference that covers both sides, as an infinity or
// a NaN on either gives no finite difference. Tested on the x87 unit (v - v is a NaN exactly
// for those): reading the stored value's bits back at once would wait for the store.
void Reihen_Schreiber::Ergebnis_Speichern() {
    a_.fld(x86::st0);
    a_.fsub(x86::st0, x86::st0);
    a_.fucomip(x86::st0);
    a_.setp(Rolle::Pruefbit);
    a_.fstp(x86::tword_ptr(Rolle::Wert_Zeiger));
    a_.or_(Rolle::Pruefbit, Rolle::Pruefungen);
    a_.jnz(nachrechnen_);
}

void Reihen_Schreiber::Naechster_Punkt() {
    a_.bind(weiter_);
    a_.add(Rolle::X_Zeiger, static_cast<int>(sizeof(long double)));
    a_.add(Rolle::Wert_Zeiger, static_cast<int>(sizeof(long double)));
    a_.inc(Rolle::Marken_Zeiger);
    a_.dec(Rolle::Rest);
    a_.jnz(punkt_);
}

void Reihen_Schreiber::Epilog() {
    a_.bind(ende_);
    a_.mov(System_V::Rueckgabe, Rolle::Nachzurechnen);
    a_.add(x86::rsp, rahmen_.Groesse());
    for (int k = Rolle::Gesichert_Anzahl - 1; k >= 0; --k)
        a_.pop(Rolle::Gesichert[k]);
    a_.ret();
}

// A point for the rows gets its mark and is counted.
void Reihen_Schreiber::Zu_Den_Zeilen() {
    a_.bind(nachrechnen_);
    a_.mov(Rolle::Punkt_Marke, Marke::Nachrechnen);
    a_.bind(markieren_);
    a_.mov(x86::byte_ptr(Rolle::Marken_Zeiger), Rolle::Punkt_Marke_Byte);
    a_.inc(Rolle::Nachzurechnen);
    a_.jmp(weiter_);
    // A helper's certain failure stands only where the point was plain up to the call: after
    // a check that asked for the rows, its argument may not be the rows' argument.
    a_.bind(helfer_fehler_);
    a_.test(Rolle::Pruefungen, Rolle::Pruefungen);
    a_.jz(markieren_);
    a_.jmp(nachrechnen_);
}

// The calls made before the points, each over the whole row (the x87 stack is empty):
// void (daten, x, n, gescheitert, werte, marken), as maschinen_helfer.h describes.
void Reihen_Schreiber::Vorab_Rufe_Schreiben() {
    if (rahmen_.vorab_anzahl == 0) return;
    const auto& arg = System_V::Argumente;
    a_.bind(vorab_rufen_);
    for (std::size_t k = 0; k < vorab_.rufe.size(); ++k) {
        const Vorab_Ruf& ruf = vorab_.rufe[k];
        if (ruf.daten_marke)
            a_.lea(arg[0], x86::ptr(*ruf.daten_marke));
        else
            a_.mov(arg[0], ruf.daten);
        a_.mov(arg[1], Rolle::X_Zeiger);
        a_.mov(arg[2].r32(), Rolle::Rest);
        a_.mov(arg[3], Rolle::Marken_Zeiger);
        a_.lea(arg[4], x86::ptr(x86::rsp, rahmen_.Vorab_Werte(static_cast<int>(k))));
        a_.lea(arg[5], x86::ptr(x86::rsp, rahmen_.Vorab_Marken(static_cast<int>(k))));
        a_.mov(Rolle::Ruf_Ziel, reinterpret_cast<std::uint64_t>(ruf.reihe));
        a_.call(Rolle::Ruf_Ziel);
    }
    a_.jmp(punkt_);
}

} // namespace
} // namespace Maschinen_Code

bool Maschinen_Code_Schreiben(const Formel& links, const Formel* rechts,
                              asmjit::x86::Assembler& a) {
    return Maschinen_Code::Reihen_Schreiber(a, links, rechts).Schreiben();
}
