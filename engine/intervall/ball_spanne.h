#pragma once

#include <arb.h>

// Closed intervals of reals with exact ends, the registers of the ball evaluator
// (engine/intervall/ball_programm.h). An Arb ball cannot hold [1, pi/2 - 1e-11] without
// reaching past pi/2, since its radius has 30 bits; these ends are kept exactly, or rounded
// outward at 128 bits where a step rounds, so an end beside a pole or beside 0 stays there.
// An end may be infinite; "unbounded" is [-inf, +inf].
namespace Ball_Kern {

// The precision of the ends, in bits.
constexpr slong Genau = 128;

// An Arb function of one ball, such as arb_tan.
using Arb_Funktion = void (*)(arb_t, const arb_t, slong);

class Spanne {
public:
    Spanne() noexcept {
        arf_init(u_);
        arf_init(o_);
    }
    Spanne(const Spanne& andere) {
        arf_init(u_);
        arf_init(o_);
        arf_set(u_, andere.u_);
        arf_set(o_, andere.o_);
    }
    Spanne& operator=(const Spanne& andere) {
        arf_set(u_, andere.u_);
        arf_set(o_, andere.o_);
        return *this;
    }
    ~Spanne() {
        arf_clear(u_);
        arf_clear(o_);
    }
    void Tauschen(Spanne& andere) noexcept {
        arf_swap(u_, andere.u_);
        arf_swap(o_, andere.o_);
    }

    arf_ptr U() noexcept { return u_; }
    arf_ptr O() noexcept { return o_; }
    arf_srcptr U() const noexcept { return u_; }
    arf_srcptr O() const noexcept { return o_; }

    bool Endlich() const noexcept { return arf_is_finite(u_) && arf_is_finite(o_); }
    bool Ist_Punkt() const noexcept { return arf_equal(u_, o_) != 0; }
    bool Ist_Null() const noexcept { return arf_is_zero(u_) && arf_is_zero(o_); }
    bool Enthaelt_Null() const noexcept { return arf_sgn(u_) <= 0 && arf_sgn(o_) >= 0; }
    bool Positiv() const noexcept { return arf_sgn(u_) > 0; }
    bool Negativ() const noexcept { return arf_sgn(o_) < 0; }
    bool Nicht_Negativ() const noexcept { return arf_sgn(u_) >= 0; }
    bool Nicht_Positiv() const noexcept { return arf_sgn(o_) <= 0; }

private:
    arf_t u_, o_;
};

// Setting. A long double is taken exactly.
void Setzen(Spanne& z, long double v) noexcept;
void Setzen_Si(Spanne& z, slong v) noexcept;
void Unbeschraenkt(Spanne& z) noexcept;
// From a ball (unbounded where it is not finite) and into one, both rounded outward.
void Aus_Ball(Spanne& z, arb_srcptr b) noexcept;
void In_Ball(arb_t b, const Spanne& s) noexcept;
// Into a ball whose end nearer to 0 is exact, so that a ball of [-4e9, -0.8] keeps 0 out: the
// rounding of the radius lands on the far end. Unbounded (0 +/- inf) where an end is
// infinite.
void In_Ball_Innen_Genau(arb_t b, const Spanne& s) noexcept;

// Arithmetic, rounded outward; z may be any of the operands.
void Summe(Spanne& z, const Spanne& a, const Spanne& b) noexcept;
void Unterschied(Spanne& z, const Spanne& a, const Spanne& b) noexcept;
void Negieren(Spanne& z, const Spanne& a) noexcept;
void Produkt(Spanne& z, const Spanne& a, const Spanne& b) noexcept;
void Mal_Si(Spanne& z, const Spanne& a, slong faktor) noexcept;
void Mal_2hoch(Spanne& z, const Spanne& a, slong exponent) noexcept; // exact
void Plus_Si(Spanne& z, const Spanne& a, slong summand) noexcept;
void Quadrat(Spanne& z, const Spanne& a) noexcept;
// a^n for n >= 1, from the ends.
void Hoch_Natuerlich(Spanne& z, const Spanne& a, ulong n) noexcept;
// 1/a for a without 0.
void Kehrwert(Spanne& z, const Spanne& a) noexcept;
// sqrt of [max(u, 0), o].
void Wurzel_Teil(Spanne& z, const Spanne& a) noexcept;
void Vereinigen(Spanne& z, const Spanne& a, const Spanne& b) noexcept;

// g on a, for g monotone there: the hull of g at the two ends, evaluated at `genau` bits. The
// ends must be finite.
void Monoton(Spanne& z, const Spanne& a, Arb_Funktion g, slong genau) noexcept;
// g on a by Arb's midpoint-radius evaluation at `genau` bits: tight enough where g' varies
// little over a.
void Mitte_Radius(Spanne& z, const Spanne& a, Arb_Funktion g, slong genau) noexcept;

// Whether the interval is no wider than 2^Schwankung_Exponent of its own size. Arb bounds a
// function on a ball by its derivative's bound over the ball, so where g' varies this little
// over the argument, its midpoint-radius value is within a few percent of the range its ends
// give, at the cost of one evaluation instead of two.
constexpr slong Schwankung_Exponent = -6;
bool Fast_Konstant(const Spanne& s) noexcept;
// Whether s excludes 0 by at least 2^-8 of its width.
bool Fern_Von_Null(const Spanne& s) noexcept;
// |s| < 2^e at every point; |s| >= 2^e at every point.
bool Betrag_Unter(const Spanne& s, slong exponent) noexcept;
bool Betrag_Ab(const Spanne& s, slong exponent) noexcept;

} // namespace Ball_Kern
