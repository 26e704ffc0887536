#include "engine/intervall/ball_spanne.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Ball_Kern {

namespace {

constexpr arf_rnd_t Ab = ARF_RND_FLOOR;
constexpr arf_rnd_t Auf = ARF_RND_CEIL;

// An operation that met 0 * inf or inf - inf gives a NaN end: nothing is known then.
void Nan_Pruefen(Spanne& z) {
    if (arf_is_nan(z.U()) || arf_is_nan(z.O())) Unbeschraenkt(z);
}

// The result of an operation computed into (u, o), moved into z.
void Uebernehmen(Spanne& z, arf_t u, arf_t o) {
    arf_swap(z.U(), u);
    arf_swap(z.O(), o);
    Nan_Pruefen(z);
}

// |x|^n by repeated squaring, every product rounded toward 0 (ARF_RND_DOWN) or away from it
// (ARF_RND_UP): the products of positive numbers are monotone, so the bound holds.
void Betrag_Hoch(arf_t z, arf_srcptr x, ulong n, arf_rnd_t richtung) {
    if (n == 1) {
        arf_abs(z, x);
        return;
    }
    if (n == 2) {
        arf_mul(z, x, x, Genau, richtung);
        return;
    }
    arf_t basis;
    arf_init(basis);
    arf_abs(basis, x);
    bool erster = true;
    for (;;) {
        if ((n & 1U) != 0) {
            if (erster)
                arf_set(z, basis);
            else
                arf_mul(z, z, basis, Genau, richtung);
            erster = false;
        }
        n >>= 1U;
        if (n == 0) break;
        arf_mul(basis, basis, basis, Genau, richtung);
    }
    arf_clear(basis);
}

void Grenze_Von(arf_t z, const arb_t b, bool oben) {
    if (oben)
        arb_get_ubound_arf(z, b, Genau);
    else
        arb_get_lbound_arf(z, b, Genau);
}

} // namespace

void Setzen(Spanne& z, long double v) noexcept {
    // From the bits: the 64-bit mantissa with its explicit leading bit and the exponent, the
    // subnormals (exponent field 0) on the grid 2^-16445.
    std::uint64_t mantisse;
    std::uint16_t kopf;
    std::memcpy(&mantisse, &v, sizeof mantisse);
    std::memcpy(&kopf, reinterpret_cast<const unsigned char*>(&v) + 8, sizeof kopf);
    const int feld = kopf & 0x7FFF;
    const bool negativ = (kopf & 0x8000) != 0;
    if (feld == 0x7FFF) {
        if ((mantisse << 1U) != 0)
            arf_nan(z.U());
        else if (negativ)
            arf_neg_inf(z.U());
        else
            arf_pos_inf(z.U());
    } else if (mantisse == 0) {
        arf_zero(z.U());
    } else {
        arf_set_ui(z.U(), mantisse);
        arf_mul_2exp_si(z.U(), z.U(), (feld == 0 ? 1 : feld) - 16383 - 63);
        if (negativ) arf_neg(z.U(), z.U());
    }
    arf_set(z.O(), z.U());
    Nan_Pruefen(z);
}

void Setzen_Si(Spanne& z, slong v) noexcept {
    arf_set_si(z.U(), v);
    arf_set_si(z.O(), v);
}

void Unbeschraenkt(Spanne& z) noexcept {
    arf_neg_inf(z.U());
    arf_pos_inf(z.O());
}

void Aus_Ball(Spanne& z, arb_srcptr b) noexcept {
    if (!arb_is_finite(b)) {
        Unbeschraenkt(z);
        return;
    }
    arb_get_interval_arf(z.U(), z.O(), b, Genau);
}

void In_Ball(arb_t b, const Spanne& s) noexcept {
    if (!s.Endlich()) {
        arb_zero_pm_inf(b);
        return;
    }
    arb_set_interval_arf(b, s.U(), s.O(), Genau);
}

void In_Ball_Innen_Genau(arb_t b, const Spanne& s) noexcept {
    if (!s.Endlich()) {
        arb_zero_pm_inf(b);
        return;
    }
    if (s.Ist_Punkt()) {
        arb_set_arf(b, s.U());
        return;
    }
    // The end nearer to 0 stays where it is: the midpoint is that end moved by the radius
    // toward the far end, rounded back toward it, so the far end gets the rounding of the
    // radius to 30 bits.
    const bool von_unten = arf_cmpabs(s.U(), s.O()) <= 0;
    arf_srcptr innen = von_unten ? s.U() : s.O();
    arf_srcptr aussen = von_unten ? s.O() : s.U();
    mag_t radius;
    mag_init(radius);
    arf_t halbe, mitte, ende;
    arf_init(halbe);
    arf_init(mitte);
    arf_init(ende);
    arf_sub(halbe, s.O(), s.U(), 32, ARF_RND_UP);
    arf_mul_2exp_si(halbe, halbe, -1);
    arf_get_mag(radius, halbe);
    arf_set_mag(halbe, radius);
    if (!von_unten) arf_neg(halbe, halbe);
    if (arf_add(mitte, innen, halbe, Genau, von_unten ? Ab : Auf) != 0) {
        // The rounding moved the inner end outward by up to a unit of the midpoint, which next
        // to a far end 2^70 times larger is more than the inner end's own rounding. Then, or
        // should the far end no longer be covered, the midpoint is taken exactly.
        arf_add(ende, mitte, halbe, Genau, von_unten ? Ab : Auf);
        const bool deckt = von_unten ? arf_cmp(ende, aussen) >= 0 : arf_cmp(ende, aussen) <= 0;
        arf_sub(ende, mitte, halbe, Genau, von_unten ? Ab : Auf);
        arf_sub(ende, ende, innen, 30, ARF_RND_UP);
        arf_t erlaubt;
        arf_init(erlaubt);
        arf_mul_2exp_si(erlaubt, innen, -60);
        const bool nah = arf_is_zero(innen) || arf_cmpabs(ende, erlaubt) <= 0;
        arf_clear(erlaubt);
        if (!deckt || !nah) arf_add(mitte, innen, halbe, ARF_PREC_EXACT, ARF_RND_DOWN);
    }
    arf_swap(arb_midref(b), mitte);
    mag_swap(arb_radref(b), radius);
    mag_clear(radius);
    arf_clear(halbe);
    arf_clear(mitte);
    arf_clear(ende);
}

void Summe(Spanne& z, const Spanne& a, const Spanne& b) noexcept {
    // Each end reads only the same end of the operands, so z may be either of them.
    arf_add(z.U(), a.U(), b.U(), Genau, Ab);
    arf_add(z.O(), a.O(), b.O(), Genau, Auf);
    Nan_Pruefen(z);
}

void Unterschied(Spanne& z, const Spanne& a, const Spanne& b) noexcept {
    if (&z == &b) {
        Spanne kopie = b;
        Unterschied(z, a, kopie);
        return;
    }
    arf_sub(z.U(), a.U(), b.O(), Genau, Ab);
    arf_sub(z.O(), a.O(), b.U(), Genau, Auf);
    Nan_Pruefen(z);
}

void Negieren(Spanne& z, const Spanne& a) noexcept {
    if (&z != &a) z = a;
    arf_swap(z.U(), z.O());
    arf_neg(z.U(), z.U());
    arf_neg(z.O(), z.O());
}

void Produkt(Spanne& z, const Spanne& a, const Spanne& b) noexcept {
    // An exact factor 0 gives 0 even beside an unbounded one: a derivative term whose inner
    // derivative vanishes identically.
    if (a.Ist_Null() || b.Ist_Null()) {
        arf_zero(z.U());
        arf_zero(z.O());
        return;
    }
    if (&z == &a || &z == &b) {
        Spanne ergebnis;
        Produkt(ergebnis, a, b);
        z.Tauschen(ergebnis);
        return;
    }
    arf_ptr u = z.U();
    arf_ptr o = z.O();
    // The classic sign cases: each end is one corner product, except where both straddle 0.
    const auto ecken = [&](arf_srcptr au, arf_srcptr bu, arf_srcptr ao, arf_srcptr bo) {
        arf_mul(u, au, bu, Genau, Ab);
        arf_mul(o, ao, bo, Genau, Auf);
    };
    if (a.Nicht_Negativ()) {
        if (b.Nicht_Negativ())
            ecken(a.U(), b.U(), a.O(), b.O());
        else if (b.Nicht_Positiv())
            ecken(a.O(), b.U(), a.U(), b.O());
        else
            ecken(a.O(), b.U(), a.O(), b.O());
    } else if (a.Nicht_Positiv()) {
        if (b.Nicht_Negativ())
            ecken(a.U(), b.O(), a.O(), b.U());
        else if (b.Nicht_Positiv())
            ecken(a.O(), b.O(), a.U(), b.U());
        else
            ecken(a.U(), b.O(), a.U(), b.U());
    } else if (b.Nicht_Negativ()) {
        ecken(a.U(), b.O(), a.O(), b.O());
    } else if (b.Nicht_Positiv()) {
        ecken(a.O(), b.U(), a.U(), b.U());
    } else {
        arf_t t;
        arf_init(t);
        arf_mul(u, a.U(), b.O(), Genau, Ab);
        arf_mul(t, a.O(), b.U(), Genau, Ab);
        arf_min(u, u, t);
        arf_mul(o, a.U(), b.U(), Genau, Auf);
        arf_mul(t, a.O(), b.O(), Genau, Auf);
        arf_max(o, o, t);
        arf_clear(t);
    }
    Nan_Pruefen(z);
}

void Mal_Si(Spanne& z, const Spanne& a, slong faktor) noexcept {
    if (faktor == 0) {
        Setzen_Si(z, 0);
        return;
    }
    if (&z != &a) z = a;
    arf_mul_si(z.U(), z.U(), faktor, Genau, faktor > 0 ? Ab : Auf);
    arf_mul_si(z.O(), z.O(), faktor, Genau, faktor > 0 ? Auf : Ab);
    if (faktor < 0) arf_swap(z.U(), z.O());
}

void Mal_2hoch(Spanne& z, const Spanne& a, slong exponent) noexcept {
    if (&z != &a) z = a;
    arf_mul_2exp_si(z.U(), z.U(), exponent);
    arf_mul_2exp_si(z.O(), z.O(), exponent);
}

void Plus_Si(Spanne& z, const Spanne& a, slong summand) noexcept {
    arf_add_si(z.U(), a.U(), summand, Genau, Ab);
    arf_add_si(z.O(), a.O(), summand, Genau, Auf);
}

void Quadrat(Spanne& z, const Spanne& a) noexcept {
    Hoch_Natuerlich(z, a, 2);
}

void Hoch_Natuerlich(Spanne& z, const Spanne& a, ulong n) noexcept {
    arf_t u, o;
    arf_init(u);
    arf_init(o);
    if (a.Nicht_Negativ()) {
        Betrag_Hoch(u, a.U(), n, ARF_RND_DOWN);
        Betrag_Hoch(o, a.O(), n, ARF_RND_UP);
    } else if (n % 2 == 1) {
        // Odd: monotone, the sign of each end kept.
        if (a.Nicht_Positiv()) {
            Betrag_Hoch(u, a.U(), n, ARF_RND_UP);
            Betrag_Hoch(o, a.O(), n, ARF_RND_DOWN);
            arf_neg(o, o);
        } else {
            Betrag_Hoch(u, a.U(), n, ARF_RND_UP);
            Betrag_Hoch(o, a.O(), n, ARF_RND_UP);
        }
        arf_neg(u, u);
    } else if (a.Nicht_Positiv()) {
        Betrag_Hoch(u, a.O(), n, ARF_RND_DOWN);
        Betrag_Hoch(o, a.U(), n, ARF_RND_UP);
    } else {
        // Even around 0: from 0 up to the larger end's power.
        arf_zero(u);
        Betrag_Hoch(o, arf_cmpabs(a.U(), a.O()) > 0 ? a.U() : a.O(), n, ARF_RND_UP);
    }
    Uebernehmen(z, u, o);
    arf_clear(u);
    arf_clear(o);
}

void Kehrwert(Spanne& z, const Spanne& a) noexcept {
    if (a.Enthaelt_Null()) {
        Unbeschraenkt(z);
        return;
    }
    arf_t u, o;
    arf_init(u);
    arf_init(o);
    arf_ui_div(u, 1, a.O(), Genau, Ab);
    arf_ui_div(o, 1, a.U(), Genau, Auf);
    Uebernehmen(z, u, o);
    arf_clear(u);
    arf_clear(o);
}

void Wurzel_Teil(Spanne& z, const Spanne& a) noexcept {
    arf_t u, o;
    arf_init(u);
    arf_init(o);
    if (a.Nicht_Negativ())
        arf_sqrt(u, a.U(), Genau, Ab);
    else
        arf_zero(u);
    if (arf_sgn(a.O()) > 0)
        arf_sqrt(o, a.O(), Genau, Auf);
    else
        arf_zero(o);
    Uebernehmen(z, u, o);
    arf_clear(u);
    arf_clear(o);
}

void Vereinigen(Spanne& z, const Spanne& a, const Spanne& b) noexcept {
    arf_min(z.U(), a.U(), b.U());
    arf_max(z.O(), a.O(), b.O());
}

void Monoton(Spanne& z, const Spanne& a, Arb_Funktion g, slong genau) noexcept {
    arb_t ende, wert;
    arb_init(ende);
    arb_init(wert);
    arf_t u, o, t;
    arf_init(u);
    arf_init(o);
    arf_init(t);
    arb_set_arf(ende, a.U());
    g(wert, ende, genau);
    Grenze_Von(u, wert, false);
    Grenze_Von(o, wert, true);
    if (!a.Ist_Punkt()) {
        arb_set_arf(ende, a.O());
        g(wert, ende, genau);
        Grenze_Von(t, wert, false);
        arf_min(u, u, t);
        Grenze_Von(t, wert, true);
        arf_max(o, o, t);
    }
    Uebernehmen(z, u, o);
    arf_clear(u);
    arf_clear(o);
    arf_clear(t);
    arb_clear(ende);
    arb_clear(wert);
}

void Mitte_Radius(Spanne& z, const Spanne& a, Arb_Funktion g, slong genau) noexcept {
    arb_t b;
    arb_init(b);
    In_Ball(b, a);
    g(b, b, genau);
    Aus_Ball(z, b);
    arb_clear(b);
}

bool Fast_Konstant(const Spanne& s) noexcept {
    if (!s.Endlich() || s.Enthaelt_Null()) return false;
    arf_t breite, klein;
    arf_init(breite);
    arf_init(klein);
    arf_sub(breite, s.O(), s.U(), 30, ARF_RND_UP);
    if (arf_cmpabs(s.U(), s.O()) < 0)
        arf_abs(klein, s.U());
    else
        arf_abs(klein, s.O());
    arf_mul_2exp_si(klein, klein, Schwankung_Exponent);
    const bool schmal = arf_cmp(breite, klein) <= 0;
    arf_clear(breite);
    arf_clear(klein);
    return schmal;
}

bool Fern_Von_Null(const Spanne& s) noexcept {
    if (!s.Endlich() || s.Enthaelt_Null()) return false;
    arf_t breite;
    arf_init(breite);
    arf_sub(breite, s.O(), s.U(), 30, ARF_RND_UP);
    arf_mul_2exp_si(breite, breite, -8);
    const bool fern = arf_cmpabs(s.Positiv() ? s.U() : s.O(), breite) >= 0;
    arf_clear(breite);
    return fern;
}

bool Betrag_Unter(const Spanne& s, slong exponent) noexcept {
    return s.Endlich() && arf_cmpabs_2exp_si(s.U(), exponent) < 0 &&
           arf_cmpabs_2exp_si(s.O(), exponent) < 0;
}

bool Betrag_Ab(const Spanne& s, slong exponent) noexcept {
    if (s.Positiv()) return arf_cmpabs_2exp_si(s.U(), exponent) >= 0;
    if (s.Negativ()) return arf_cmpabs_2exp_si(s.O(), exponent) >= 0;
    return false;
}

} // namespace Ball_Kern
