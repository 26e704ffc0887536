#include "engine/auswertung/potenz_regeln.h"
#include "engine/intervall/ball_schritte.h"

#include <algorithm>
#include <cmath>

namespace Ball_Kern {

namespace {

// The rounded result of + - * / on a and b: Sicher where it cannot overflow, Nie where it
// does at every point, since the engine's arithmetic throws its fault there.
Schritt Gerundet(Zweig& z, const Zweig& a, const Zweig& b) {
    if (!Beschraenkt(z.w) && a.w.Endlich() && b.w.Endlich() && Ueberlauf_Gewiss(z.w, true))
        return Schritt::Nie;
    Gerundet_Zugeben(z.w);
    // A rounded result is a long double: besides the grid of its operands, that of its size.
    z.raster = std::max(z.raster, Raster_Der_Spanne(z.w));
    return Beschraenkt(z.w) ? Schritt::Sicher : Schritt::Vielleicht;
}

// [m, m] for m the largest size in s.
void Groesster_Betrag(Spanne& p, const Spanne& s) {
    arf_srcptr ende = arf_cmpabs(s.U(), s.O()) >= 0 ? s.U() : s.O();
    arf_abs(p.U(), ende);
    arf_set(p.O(), p.U());
}

// a / b for a divisor b that holds 0: the pole mark at 0, and beside it a quotient of at least
// min |a| / max |b| in size. Where that overflows, the step fails at every point.
bool Ueberlauf_Um_Pol(const Spanne& a, const Spanne& b) {
    if (!a.Endlich() || !b.Endlich() || a.Enthaelt_Null()) return false;
    Spanne zaehler, nenner;
    arf_abs(zaehler.U(), a.Positiv() ? a.U() : a.O());
    arf_set(zaehler.O(), zaehler.U());
    Groesster_Betrag(nenner, b);
    if (arf_is_zero(nenner.U())) return false;
    Kehrwert(nenner, nenner);
    Produkt(zaehler, zaehler, nenner);
    return Ueberlauf_Gewiss(zaehler, true);
}

bool Konstant(const Zweig& a) {
    return a.d.Ist_Null() && a.d2.Ist_Null();
}

// z := a + t: a sum of two terms of a derivative.
void Dazu(Spanne& z, const Spanne& t) {
    Summe(z, z, t);
}

void Mal(Zweig& z, const Zweig& a, const Zweig& b) {
    Produkt(z.w, a.w, b.w);
    if (Konstant(b) || Konstant(a)) {
        const Zweig& zahl = Konstant(b) ? b : a;
        const Zweig& rest = Konstant(b) ? a : b;
        Produkt(z.d, rest.d, zahl.w);
        Produkt(z.d2, rest.d2, zahl.w);
    } else {
        // (ab)' = a'b + ab', (ab)'' = a''b + 2a'b' + ab''.
        Spanne t;
        Produkt(z.d, a.d, b.w);
        Produkt(t, a.w, b.d);
        Dazu(z.d, t);
        Produkt(z.d2, a.d2, b.w);
        Produkt(t, a.d, b.d);
        Mal_2hoch(t, t, 1);
        Dazu(z.d2, t);
        Produkt(t, a.w, b.d2);
        Dazu(z.d2, t);
    }
    z.raster = std::max<slong>(a.raster + b.raster, Feinstes_Raster);
}

// a / b for b without 0, by the reciprocal from b's ends: a quotient next to a pole keeps its
// sign. q' = (a' - q b') / b, q'' = (a'' - 2 q' b' - q b'') / b.
void Durch(Zweig& z, const Zweig& a, const Zweig& b) {
    Spanne kehr;
    Kehrwert(kehr, b.w);
    Produkt(z.w, a.w, kehr);
    if (Konstant(b)) {
        Produkt(z.d, a.d, kehr);
        Produkt(z.d2, a.d2, kehr);
    } else {
        Spanne t;
        Produkt(t, z.w, b.d);
        Unterschied(z.d, a.d, t);
        Produkt(z.d, z.d, kehr);
        Produkt(t, z.d, b.d);
        Mal_2hoch(t, t, 1);
        Unterschied(z.d2, a.d2, t);
        Produkt(t, z.w, b.d2);
        Unterschied(z.d2, z.d2, t);
        Produkt(z.d2, z.d2, kehr);
    }
    z.raster = Feinstes_Raster;
}

// a^m for any whole m, a without 0 where m < 0.
void Potenz_Ganz(Spanne& z, const Spanne& a, long m) {
    if (m == 0) {
        Setzen_Si(z, 1);
        return;
    }
    Hoch_Natuerlich(z, a, static_cast<ulong>(m < 0 ? -m : m));
    if (m < 0) Kehrwert(z, z);
}

// a^c for a positive base a: exp(c ln a), from the ends where the interval is wide.
void Positive_Potenz(Spanne& z, const Spanne& ln_a, const Spanne& c) {
    Spanne l;
    Produkt(l, c, ln_a);
    Exp_Wert(z, l);
}

// The derivatives of a^b with b a number: g' = b a^(b-1), g'' = b (b-1) a^(b-2), each a power
// of its own, so that a wide base keeps them tight.
void Potenz_Nach_Basis(Zweig& z, const Zweig& a, const Spanne& ln_a, const Spanne& b) {
    Spanne c, g1, g2;
    Plus_Si(c, b, -1);
    Positive_Potenz(g1, ln_a, c);
    Produkt(g1, g1, b);
    Plus_Si(c, b, -2);
    Positive_Potenz(g2, ln_a, c);
    Produkt(g2, g2, b);
    Plus_Si(c, b, -1);
    Produkt(g2, g2, c);
    Kette(z, a, g1, g2);
}

// The derivatives of a^b with a a number: g' = ln a * a^b, g'' = (ln a)^2 a^b.
void Potenz_Nach_Exponent(Zweig& z, const Zweig& b, const Spanne& ln_a, const Spanne& w) {
    Spanne g1, g2;
    Produkt(g1, w, ln_a);
    Produkt(g2, g1, ln_a);
    Kette(z, b, g1, g2);
}

// Both varying: a^b = exp(L), L = b ln a, L' = b' ln a + b a'/a,
// L'' = b'' ln a + 2 b' a'/a + b (a''/a - (a'/a)^2); (a^b)' = a^b L', (a^b)'' = a^b (L'^2 + L'').
void Potenz_Allgemein(Zweig& z, const Zweig& a, const Zweig& b, const Spanne& ln_a) {
    Spanne kehr, r1, r2, l1, l2, t;
    Kehrwert(kehr, a.w);
    Produkt(r1, a.d, kehr);
    Produkt(r2, a.d2, kehr);
    Produkt(l1, b.d, ln_a);
    Produkt(t, b.w, r1);
    Dazu(l1, t);
    Produkt(l2, b.d2, ln_a);
    Produkt(t, b.d, r1);
    Mal_2hoch(t, t, 1);
    Dazu(l2, t);
    Quadrat(t, r1);
    Unterschied(t, r2, t);
    Produkt(t, b.w, t);
    Dazu(l2, t);
    Produkt(z.d, z.w, l1);
    Quadrat(t, l1);
    Dazu(t, l2);
    Produkt(z.d2, z.w, t);
}

// a^b for a positive base, whichever rule of the power takes it (0, whole, 1/2 or the
// general power): within 2^-64 * (64 + 16) of a^b; a range error outside the normal range.
Schritt Positiv_Hoch(const Zweig& a, const Zweig& b, Zweig& z) {
    Spanne ln_a;
    Ln_Wert(ln_a, a.w);
    Positive_Potenz(z.w, ln_a, b.w);
    // Provably below half the smallest subnormal or beyond the range: the library's power
    // gives 0 or infinity, with a range error. (Whole exponents in b go by Ganze_Potenz,
    // which hands those results to the library's power as well.)
    if (Betrag_Unter(z.w, Null_Exponent)) return Schritt::Nie;
    if (b.w.Endlich() && Ueberlauf_Gewiss(z.w, false)) return Schritt::Nie;
    if (Konstant(b))
        Potenz_Nach_Basis(z, a, ln_a, b.w);
    else if (Konstant(a))
        Potenz_Nach_Exponent(z, b, ln_a, z.w);
    else
        Potenz_Allgemein(z, a, b, ln_a);
    Bibliothek_Zugeben(z.w, 128, Rundung);
    z.raster = Raster_Der_Spanne(z.w);
    return Beschraenkt(z.w) && Normal_Gross(z.w) ? Schritt::Sicher : Schritt::Vielleicht;
}

// The power b = 1/2: sqrt, correctly rounded, 0 for both zeros.
Schritt Wurzel_Hoch(const Zweig& a, Zweig& z) {
    Spanne g1, g2;
    const Schritt schritt = Wurzel_Teile(a.w, z.w, g1, g2);
    if (schritt == Schritt::Nie) return schritt;
    Gerundet_Zugeben(z.w);
    Kette(z, a, g1, g2);
    z.raster = Raster_Der_Spanne(z.w);
    return schritt;
}

// Whether [u, o] holds a whole number.
bool Enthaelt_Ganze(const Spanne& s) {
    arf_t unten;
    arf_init(unten);
    arf_floor(unten, s.O());
    const bool ganz = arf_cmp(unten, s.U()) >= 0;
    arf_clear(unten);
    return ganz;
}

// Formel::Potenz (Potenz_Nach_Regeln): b = 0 gives 1; a = 0 with b < 0 and a < 0 with b not
// whole are domain errors; whole b up to 64 in size by Ganze_Potenz, b = 1/2 by sqrt, the
// rest by the general power.
Schritt Hoch(const Zweig& a, const Zweig& b, Zweig& z) {
    long double exponent = 0;
    if (Punktwert(b.w, exponent) && Konstant(b)) {
        if (exponent == 0) {
            Operand_Setzen(z, 1);
            return Schritt::Sicher;
        }
        // Whole as the engine tests it, through double.
        const bool ganz_fuer_negative = exponent == std::ceil(static_cast<double>(exponent));
        if (exponent < 0 && a.w.Ist_Null()) return Schritt::Nie;
        if (!ganz_fuer_negative && a.w.Negativ()) return Schritt::Nie;
        if (Ganzer_Exponent(exponent)) return Ganz_Hoch(a, static_cast<int>(exponent), z);
        if (exponent == 0.5L) return Wurzel_Hoch(a, z);
    } else {
        if (a.w.Negativ() && b.w.Endlich() && !Enthaelt_Ganze(b.w)) return Schritt::Nie;
        if (a.w.Ist_Null() && b.w.Negativ()) return Schritt::Nie;
    }
    // What the general power does with a base of 0 or below is the library's; left open.
    if (a.w.Positiv() && b.w.Endlich()) return Positiv_Hoch(a, b, z);
    Unbekannt(z);
    return Schritt::Vielleicht;
}

// How far Ganze_Potenz(a, n) (engine/auswertung/potenz_regeln.h) is from the exact power of
// its base. A rounded product of normal values is within u = 2^-64 of the exact one, a factor
// e^t with |t| <= l = -ln(1 - u). Squaring doubles t and adds one rounding, so the base's k-th
// square carries (2^k - 1) l; the result multiplies the squares of the set bits of n, the
// first into 1 exactly and the others with one rounding each: (n - 1) l in all, as if made by
// n - 1 products, and a reciprocal adds one. So with r such roundings the relative error is at
// most e^(r l) - 1 < (r + 1) u for r <= 64; a single one (x^2, x^(-1)) is correctly rounded,
// and x^1 is exact. For n < 0 the power a^|n| before the reciprocal is subnormal where the
// result exceeds 2^16382, and its last rounding there is within 2^-62 of it: three units more.
// The earlier products stay normal, since |a| <= 2^-255 there. Where the squares may leave the
// normal range, the library's power gives the result, within 2^-58 and 2^-16440. Each end is
// taken by its own size: the squares give every result from 2^-16381 to 2^16383, so an end
// from 2^-16380 up to 2^16383 is no nearer than a factor 2 to the library's results, and one
// below 2^16381 as far from the subnormal powers.
void Potenz_Fehler_Zugeben(Spanne& z, int n) {
    const ulong betrag = static_cast<ulong>(n < 0 ? -n : n);
    const ulong rundungen = n > 0 ? betrag - 1 : betrag;
    const ulong normal = rundungen <= 1 ? rundungen : rundungen + 1;
    const ulong subnormal_vorher = n < -1 ? rundungen + 4 : normal;
    const ulong bibliothek = ulong{1} << (Bibliothek - Rundung);
    const auto quadriert = [](arf_srcptr ende) {
        return arf_is_zero(ende) == 0 && arf_cmpabs_2exp_si(ende, -16380) >= 0 &&
               arf_cmpabs_2exp_si(ende, 16383) < 0;
    };
    const bool u_quadriert = quadriert(z.U()), o_quadriert = quadriert(z.O());
    long double punkt;
    if (u_quadriert && o_quadriert && Punktwert(z, punkt)) return; // exact, as its squares are
    if (!z.Endlich()) return;
    for (const bool unten : {true, false}) {
        arf_ptr ende = unten ? z.U() : z.O();
        // Squares, products and the library's power keep the sign of the exact power.
        if (arf_is_zero(ende)) continue;
        if (unten ? u_quadriert : o_quadriert) {
            const bool nahe_oben = arf_cmpabs_2exp_si(ende, 16381) >= 0;
            if (rundungen == 0) continue; // x^1 is x
            if (rundungen == 1)
                Gerundetes_Ende(ende, unten);
            else
                Ende_Zugeben(ende, nahe_oben ? subnormal_vorher : normal, Rundung, Halbes_Raster,
                             unten);
        } else {
            Ende_Zugeben(ende, std::max(subnormal_vorher, bibliothek), Rundung, Winzig_Exponent,
                         unten);
        }
    }
}

} // namespace

// Ganze_Potenz(a, n), n != 0: repeated squaring (error above), a domain error for a = 0 and
// n < 0, and the library's power where the product leaves the normal range, unless a = 0.
// That power returns a subnormal result without a mark but 0 with a range error, and infinity
// with one beyond the range, so a power provably below half the smallest subnormal or beyond
// the range fails at every point.
Schritt Ganz_Hoch(const Zweig& a, int n, Zweig& z) noexcept {
    if (n < 0 && a.w.Ist_Null()) return Schritt::Nie;
    if (n < 0 && a.w.Enthaelt_Null()) {
        // 0 is a domain error; beside it |a^n| >= (max |a|)^n, which may overflow throughout.
        if (a.w.Endlich()) {
            Spanne grenze;
            Groesster_Betrag(grenze, a.w);
            Potenz_Ganz(grenze, grenze, n);
            if (Ueberlauf_Gewiss(grenze, false)) return Schritt::Nie;
        }
        Unbekannt(z);
        return Schritt::Vielleicht;
    }
    Potenz_Ganz(z.w, a.w, n);
    if (!a.w.Enthaelt_Null() && Betrag_Unter(z.w, Null_Exponent)) return Schritt::Nie;
    if (a.w.Endlich() && Ueberlauf_Gewiss(z.w, false)) return Schritt::Nie;
    // g' = n a^(n-1), g'' = n (n-1) a^(n-2).
    Spanne g1, g2;
    Potenz_Ganz(g1, a.w, n - 1);
    Mal_Si(g1, g1, n);
    if (n == 1) {
        Setzen_Si(g2, 0);
    } else {
        Potenz_Ganz(g2, a.w, n - 2);
        Mal_Si(g2, g2, static_cast<slong>(n) * (n - 1));
    }
    Kette(z, a, g1, g2);
    Potenz_Fehler_Zugeben(z.w, n);
    bool sicher = Beschraenkt(z.w);
    if (!a.w.Ist_Null()) {
        // A nonzero base is at least 2^raster in size, so its power at least 2^(raster n).
        const bool ohne_null = !a.w.Enthaelt_Null();
        sicher =
            sicher && (ohne_null ? Normal_Gross(z.w) : n > 0 && a.raster * n >= Normal_Exponent);
    }
    z.raster = n > 0 ? std::max<slong>(a.raster * n, Feinstes_Raster) : Feinstes_Raster;
    return sicher ? Schritt::Sicher : Schritt::Vielleicht;
}

Schritt Rechnen(Rechenart art, const Zweig& a, const Zweig& b, Zweig& z) noexcept {
    switch (art) {
    case Rechenart::Plus:
        Summe(z.w, a.w, b.w);
        Summe(z.d, a.d, b.d);
        Summe(z.d2, a.d2, b.d2);
        // A rounded sum of multiples of 2^r is again one.
        z.raster = std::min(a.raster, b.raster);
        return Gerundet(z, a, b);
    case Rechenart::Minus:
        Unterschied(z.w, a.w, b.w);
        Unterschied(z.d, a.d, b.d);
        Unterschied(z.d2, a.d2, b.d2);
        z.raster = std::min(a.raster, b.raster);
        return Gerundet(z, a, b);
    case Rechenart::Mal:
        Mal(z, a, b);
        return Gerundet(z, a, b);
    case Rechenart::Durch:
        // Teilen: a divisor of exactly 0 gives the pole mark.
        if (b.w.Ist_Null()) return Schritt::Nie;
        if (b.w.Enthaelt_Null()) {
            if (Ueberlauf_Um_Pol(a.w, b.w)) return Schritt::Nie;
            Unbekannt(z);
            return Schritt::Vielleicht;
        }
        Durch(z, a, b);
        return Gerundet(z, a, b);
    case Rechenart::Hoch:
        return Hoch(a, b, z);
    }
    return Schritt::Vielleicht;
}

} // namespace Ball_Kern
