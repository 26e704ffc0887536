#include "engine/funktionen/funktionscodes.h"
#include "engine/intervall/ball_funktionsteile.h"
#include "engine/intervall/ball_schritte.h"

#include <cmath>

// Each function gives its value on the argument interval and its derivative factors g' and
// g''. Arb's midpoint-radius evaluation bounds g on a ball by g(mid) +/- rad * sup |g'|, which
// next to a pole or an edge of the domain reaches far past the range. Where g' varies by more
// than a few percent over the argument (Fast_Konstant) or the value comes near 0, and g is
// monotone there, the range comes from the two ends instead, and g' and g'' from those tight
// pieces.
namespace Ball_Kern {

Schritt Offen(Teile& t) noexcept {
    Unbeschraenkt(t.w);
    Unbeschraenkt(t.g1);
    Unbeschraenkt(t.g2);
    return Schritt::Vielleicht;
}

bool Schmal(const Spanne& v, slong exponent) noexcept {
    if (!v.Endlich()) return false;
    arf_t breite;
    arf_init(breite);
    arf_sub(breite, v.O(), v.U(), 30, ARF_RND_UP);
    const bool schmal = arf_cmp_2exp_si(breite, exponent) <= 0;
    arf_clear(breite);
    return schmal;
}

// g' varies little over the argument, and w keeps clear of 0: Arb evaluates a wide ball at a
// working precision cut to the ball's own accuracy, which loosens w by about 2^-20 of its
// radius, and next to 0 that would lose the sign that the ends keep.
bool Mitte_Radius_Genuegt(const Spanne& w, const Spanne& g1) noexcept {
    return Fast_Konstant(g1) && Fern_Von_Null(w);
}

void Wert_Monoton(Spanne& w, const Spanne& v, Arb_Funktion g, const Spanne& g1) noexcept {
    if (Fast_Konstant(g1) || !v.Endlich()) {
        Mitte_Radius(w, v, g, Funktion_Genau);
        if (Fern_Von_Null(w) || !v.Endlich()) return;
    }
    Monoton(w, v, g, Funktion_Genau);
}

void Einschliessen(Spanne& z, slong wert) noexcept {
    Spanne p;
    Setzen_Si(p, wert);
    Vereinigen(z, z, p);
}

void Eins_Minus(Spanne& z, const Spanne& a) noexcept {
    Negieren(z, a);
    Plus_Si(z, z, 1);
}

void Minus_Zwei_Mal(Spanne& z, const Spanne& a, const Spanne& b) noexcept {
    Produkt(z, a, b);
    Mal_Si(z, z, -2);
}

void Punkt_Von(Spanne& p, arf_srcptr stelle) noexcept {
    arf_set(p.U(), stelle);
    arf_set(p.O(), stelle);
}

void Mit_Wendepunkten(Spanne& z, const Spanne& s, Faktor h, const Spanne& wende) noexcept {
    if (!s.Endlich()) {
        h(z, s);
        return;
    }
    Spanne p, t;
    Punkt_Von(p, s.U());
    h(z, p);
    Punkt_Von(p, s.O());
    h(t, p);
    Vereinigen(z, z, t);
    for (const bool negativ : {false, true}) {
        Spanne stelle = wende;
        if (negativ) Negieren(stelle, stelle);
        if (arf_cmp(s.U(), stelle.O()) <= 0 && arf_cmp(stelle.U(), s.O()) <= 0) {
            h(t, stelle);
            Vereinigen(z, z, t);
        }
    }
}

namespace {

namespace F = Funktionscode;

// ---- sinh, cosh, tanh

// sinh and cosh on v: sinh increasing, cosh falling to its minimum 1 at 0 and rising after.
void Hyperbel(const Spanne& v, Spanne& s, Spanne& c, bool aus_enden) {
    arb_t b, sb, cb;
    arb_init(b);
    arb_init(sb);
    arb_init(cb);
    if (!aus_enden || !v.Endlich()) {
        In_Ball(b, v);
        arb_sinh_cosh(sb, cb, b, Funktion_Genau);
        Aus_Ball(s, sb);
        Aus_Ball(c, cb);
    } else {
        Spanne t;
        arb_set_arf(b, v.U());
        arb_sinh_cosh(sb, cb, b, Funktion_Genau);
        Aus_Ball(s, sb);
        Aus_Ball(c, cb);
        arb_set_arf(b, v.O());
        arb_sinh_cosh(sb, cb, b, Funktion_Genau);
        Aus_Ball(t, sb);
        Vereinigen(s, s, t);
        Aus_Ball(t, cb);
        Vereinigen(c, c, t);
        if (v.Enthaelt_Null()) Einschliessen(c, 1);
    }
    arb_clear(b);
    arb_clear(sb);
    arb_clear(cb);
}

void Sinus_Kosinus_Hyperbolicus(const Spanne& v, bool kosinus, Teile& t) {
    Spanne s, c;
    Hyperbel(v, s, c, false);
    if (!Mitte_Radius_Genuegt(kosinus ? c : s, kosinus ? s : c)) Hyperbel(v, s, c, true);
    if (kosinus) {
        t.g1 = s;
        t.g2 = c;
        t.w.Tauschen(c);
    } else {
        t.g1 = c;
        t.g2 = s;
        t.w.Tauschen(s);
    }
}

void Tangens_Hyperbolicus(const Spanne& v, const Ball_Konstanten& k, Teile& t) {
    // g' = 1 - w^2, g'' = -2 w (1 - w^2).
    Mitte_Radius(t.w, v, arb_tanh, Funktion_Genau);
    Quadrat(t.g1, t.w);
    Eins_Minus(t.g1, t.g1);
    if (!Mitte_Radius_Genuegt(t.w, t.g1) && v.Endlich()) {
        Monoton(t.w, v, arb_tanh, Funktion_Genau);
        Quadrat(t.g1, t.w);
        Eins_Minus(t.g1, t.g1);
    }
    Mit_Wendepunkten(
        t.g2, t.w,
        [](Spanne& z, const Spanne& w) {
            Spanne q;
            Quadrat(q, w);
            Eins_Minus(q, q);
            Minus_Zwei_Mal(z, w, q);
        },
        k.wendepunkt);
}

// ---- logarithms and exponentials

Schritt Logarithmus(const Spanne& v, bool zehner, const Ball_Konstanten& k, Teile& t) {
    // Defined on 0 < v < Logarithmus_Grenze only.
    if (v.Nicht_Positiv() || arf_cmp(v.U(), k.log_grenze.U()) >= 0) return Schritt::Nie;
    if (!v.Positiv() || arf_cmp(v.O(), k.log_grenze.U()) >= 0) return Offen(t);
    Ln_Wert(t.w, v);
    // g' = 1/v, g'' = -1/v^2.
    Kehrwert(t.g1, v);
    Quadrat(t.g2, t.g1);
    Negieren(t.g2, t.g2);
    if (zehner) {
        Produkt(t.w, t.w, k.ln10_kehrwert);
        Produkt(t.g1, t.g1, k.ln10_kehrwert);
        Produkt(t.g2, t.g2, k.ln10_kehrwert);
    }
    return Schritt::Sicher;
}

void Exponential(const Spanne& v, bool zehner, const Ball_Konstanten& k, Teile& t) {
    if (zehner) {
        Spanne y;
        Produkt(y, v, k.ln10);
        Exp_Wert(t.w, y);
        Produkt(t.g1, t.w, k.ln10);
        Produkt(t.g2, t.g1, k.ln10);
    } else {
        Exp_Wert(t.w, v);
        t.g1 = t.w;
        t.g2 = t.w;
    }
}

// The pieces of the function `code` on its argument u (in radians for the degree forms).
Schritt Teile_Rechnen(unsigned char code, const Spanne& u, const Ball_Konstanten& k, Teile& t) {
    switch (code) {
    case F::Sin:
    case F::Sind:
        Sinus_Kosinus(u, false, t);
        return Schritt::Sicher;
    case F::Cos:
    case F::Cosd:
        Sinus_Kosinus(u, true, t);
        return Schritt::Sicher;
    case F::Tan:
    case F::Tand:
        return Tangens_Kotangens(u, true, k, t);
    case F::Cot:
    case F::Cotd:
        return Tangens_Kotangens(u, false, k, t);
    case F::Asin:
    case F::Asind:
        return Arkus_Sinus_Kosinus(u, true, k, t);
    case F::Acos:
    case F::Acosd:
        return Arkus_Sinus_Kosinus(u, false, k, t);
    case F::Atan:
    case F::Atand:
        Arkus_Tangens(u, k, t);
        return Schritt::Sicher;
    case F::Acot:
    case F::Acotd: {
        // The engine's pi/2 - atan: values in (0, pi).
        Arkus_Tangens(u, k, t);
        Bibliothek_Zugeben(t.w, 1, Bibliothek);
        Spanne halbe_pi;
        Mal_2hoch(halbe_pi, k.pi_engine, -1);
        Unterschied(t.w, halbe_pi, t.w);
        Negieren(t.g1, t.g1);
        Negieren(t.g2, t.g2);
        return Schritt::Sicher;
    }
    case F::Sinh:
        Sinus_Kosinus_Hyperbolicus(u, false, t);
        return Schritt::Sicher;
    case F::Cosh:
        Sinus_Kosinus_Hyperbolicus(u, true, t);
        return Schritt::Sicher;
    case F::Tanh:
        Tangens_Hyperbolicus(u, k, t);
        return Schritt::Sicher;
    case F::Sqrt:
        return Wurzel_Teile(u, t.w, t.g1, t.g2);
    case F::Ln:
        return Logarithmus(u, false, k, t);
    case F::Log:
        return Logarithmus(u, true, k, t);
    case F::Expn:
        Exponential(u, false, k, t);
        return Schritt::Sicher;
    case F::Expz:
        Exponential(u, true, k, t);
        return Schritt::Sicher;
    default:
        return Offen(t);
    }
}

} // namespace

void Kette(Zweig& z, const Zweig& v, const Spanne& g1, const Spanne& g2) noexcept {
    const bool x_selbst = arf_is_one(v.d.U()) && arf_is_one(v.d.O()) && v.d2.Ist_Null();
    if (x_selbst) {
        z.d = g1;
        z.d2 = g2;
        return;
    }
    Produkt(z.d, g1, v.d);
    Quadrat(z.d2, v.d);
    Produkt(z.d2, z.d2, g2);
    if (!v.d2.Ist_Null()) {
        Spanne innen;
        Produkt(innen, g1, v.d2);
        Summe(z.d2, z.d2, innen);
    }
}

Schritt Wurzel_Teile(const Spanne& v, Spanne& w, Spanne& g1, Spanne& g2) noexcept {
    if (v.Negativ()) return Schritt::Nie;
    Wurzel_Teil(w, v);
    // g' = 1 / (2 sqrt v), g'' = -2 g'^3, both monotone in sqrt v.
    Mal_2hoch(g1, w, 1);
    Kehrwert(g1, g1);
    Hoch_Natuerlich(g2, g1, 3);
    Mal_Si(g2, g2, -2);
    return v.Nicht_Negativ() ? Schritt::Sicher : Schritt::Vielleicht;
}

void Ln_Wert(Spanne& w, const Spanne& v) noexcept {
    // ln' = 1/v varies as much as v does relative to its size.
    Wert_Monoton(w, v, arb_log, v);
}

void Exp_Wert(Spanne& w, const Spanne& v) noexcept {
    // exp' = exp varies by a factor e^width over v.
    if (Schmal(v, Schwankung_Exponent - 1) || !v.Endlich())
        Mitte_Radius(w, v, arb_exp, Funktion_Genau);
    else
        Monoton(w, v, arb_exp, Funktion_Genau);
}

Schritt Funktion_Rechnen(unsigned char code, const Zweig& v, Zweig& z,
                         const Ball_Konstanten& k) noexcept {
    const bool in_grad = code == F::Sind || code == F::Cosd || code == F::Tand || code == F::Cotd;
    const bool nach_grad =
        code == F::Asind || code == F::Acosd || code == F::Atand || code == F::Acotd;
    Teile t;
    Schritt schritt;
    if (in_grad) {
        // The engine turns degrees to radians by pi and the double nearest to 1/180; its
        // first product, pi v, throws its fault where it overflows.
        Spanne bogen;
        if (!Beschraenkt(v.w) && v.w.Endlich()) {
            Produkt(bogen, v.w, k.pi_engine);
            if (Ueberlauf_Gewiss(bogen, true)) return Schritt::Nie;
        }
        Mal_Faktor(bogen, v.w, k.grad_engine);
        schritt = Teile_Rechnen(code, bogen, k, t);
    } else {
        schritt = Teile_Rechnen(code, v.w, k, t);
    }
    if (schritt == Schritt::Nie) return schritt;
    if (in_grad) {
        // sin(k v): the inner factor k once in g', twice in g''.
        Produkt(t.g1, t.g1, k.grad);
        Produkt(t.g2, t.g2, k.grad);
        Produkt(t.g2, t.g2, k.grad);
    }
    // The exponentials, sinh and cosh go to the library where their results leave the normal
    // range (engine/funktionen/schnelle_funktionen.h): a result provably below half the
    // smallest subnormal is 0 there, and one beyond the range infinity, each with a range
    // error, which fails the point whatever follows.
    const bool exponential = code == F::Expn || code == F::Expz;
    if (exponential && Betrag_Unter(t.w, Null_Exponent)) return Schritt::Nie;
    if ((exponential || code == F::Sinh || code == F::Cosh) && v.w.Endlich() &&
        Ueberlauf_Gewiss(t.w, false))
        return Schritt::Nie;
    // sqrt is correctly rounded; the others are within a few units.
    if (code == F::Sqrt)
        Gerundet_Zugeben(t.w);
    else
        Bibliothek_Zugeben(t.w, 1, Bibliothek);
    if (nach_grad) {
        // In_Grad: * 180 / pi, twice rounded and by the engine's pi.
        Mal_Faktor(t.w, t.w, k.bogen_engine);
        Produkt(t.g1, t.g1, k.bogen);
        Produkt(t.g2, t.g2, k.bogen);
    }
    if (code == F::Cot || code == F::Cotd) Bibliothek_Zugeben(t.w, 4, Bibliothek);
    // Overflow (sinh, cosh, exp, tan near a pole) and the library's range error of an
    // exponential whose result is no longer normal.
    if (schritt == Schritt::Sicher && !Beschraenkt(t.w)) schritt = Schritt::Vielleicht;
    if (exponential && !Normal_Gross(t.w)) schritt = Schritt::Vielleicht;
    Kette(z, v, t.g1, t.g2);
    z.w.Tauschen(t.w);
    z.raster = Raster_Der_Spanne(z.w);
    return schritt;
}

} // namespace Ball_Kern
