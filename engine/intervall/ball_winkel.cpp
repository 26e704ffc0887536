#include "engine/intervall/ball_funktionsteile.h"

#include <algorithm>
#include <cmath>

// The angle functions of the ball evaluator: sin and cos from their ends with the turning
// points, tan and cot between their poles, asin, acos and atan. Their pieces and why the ends
// are taken: ball_funktionen.cpp.
namespace Ball_Kern {

namespace {

// -1, 0 or +1: the sign of a ball where it is certain, 0 where it holds 0.
int Zeichen(const arb_t b) {
    if (arb_is_positive(b)) return 1;
    if (arb_is_negative(b)) return -1;
    return 0;
}

// h(t) = 2 t (1 + t^2), the second derivative of tan and cot in terms of their value: odd and
// increasing, so its range on [t_u, t_o] is [h(t_u), h(t_o)]. Each end rounded its own way:
// 1 + t^2 toward the larger size where that moves h outward.
void Pol_Kruemmung(Spanne& z, const Spanne& t) {
    const auto h = [](arf_t wert, arf_srcptr stelle, bool unten) {
        const bool groesser = unten == (arf_sgn(stelle) < 0);
        const arf_rnd_t betrag = groesser ? ARF_RND_UP : ARF_RND_DOWN;
        arf_mul(wert, stelle, stelle, Genau, betrag);
        arf_add_ui(wert, wert, 1, Genau, betrag);
        const arf_rnd_t richtung = unten ? ARF_RND_FLOOR : ARF_RND_CEIL;
        arf_mul(wert, wert, stelle, Genau, richtung);
        arf_mul_2exp_si(wert, wert, 1);
    };
    if (!t.Endlich()) {
        Unbeschraenkt(z);
        return;
    }
    h(z.U(), t.U(), true);
    h(z.O(), t.O(), false);
}

// sin and cos on u from their values at the ends, for u at most 2 wide (less than pi): each
// has at most one turning point there, which lies inside only where the other one, its
// derivative up to sign, is not of one sign at both ends; then the range reaches +-1.
void Sinus_Kosinus_Enden(const Spanne& u, Spanne& s, Spanne& c) {
    arb_t ende, su, cu, so, co;
    arb_init(ende);
    arb_init(su);
    arb_init(cu);
    arb_init(so);
    arb_init(co);
    arb_set_arf(ende, u.U());
    arb_sin_cos(su, cu, ende, Funktion_Genau);
    arb_set_arf(ende, u.O());
    arb_sin_cos(so, co, ende, Funktion_Genau);
    Spanne t;
    Aus_Ball(s, su);
    Aus_Ball(t, so);
    Vereinigen(s, s, t);
    Aus_Ball(c, cu);
    Aus_Ball(t, co);
    Vereinigen(c, c, t);
    const int cos_u = Zeichen(cu), cos_o = Zeichen(co);
    if (cos_u * cos_o <= 0) {
        // sin turns where cos changes sign: a maximum where it falls from + to -.
        const bool beide_offen = cos_u == 0 && cos_o == 0;
        if (cos_u > 0 || cos_o < 0 || beide_offen) Einschliessen(s, 1);
        if (cos_u < 0 || cos_o > 0 || beide_offen) Einschliessen(s, -1);
    }
    const int sin_u = Zeichen(su), sin_o = Zeichen(so);
    if (sin_u * sin_o <= 0) {
        // cos' = -sin: a minimum where sin falls from + to -.
        const bool beide_offen = sin_u == 0 && sin_o == 0;
        if (sin_u > 0 || sin_o < 0 || beide_offen) Einschliessen(c, -1);
        if (sin_u < 0 || sin_o > 0 || beide_offen) Einschliessen(c, 1);
    }
    arb_clear(ende);
    arb_clear(su);
    arb_clear(cu);
    arb_clear(so);
    arb_clear(co);
}

// The poles of tan lie at (k + 1/2) pi, those of cot at k pi. The one at or below u, as the
// numerator of a multiple of pi/2, and roughly how far u is from the nearer of it and the next
// one; false where u is too large or not finite for this in double.
bool Pol_Unter(const Spanne& u, bool tangens, slong& zaehler, double& abstand) {
    if (!u.Endlich()) return false;
    constexpr double Pi = 3.14159265358979323846;
    const double unten = arf_get_d(u.U(), ARF_RND_NEAR);
    const double lage = unten / Pi;
    if (!(std::fabs(lage) < 1e15)) return false;
    zaehler = 2 * static_cast<slong>(std::floor(tangens ? lage - 0.5 : lage)) + (tangens ? 1 : 0);
    abstand =
        std::min(unten - static_cast<double>(zaehler) * (Pi / 2),
                 static_cast<double>(zaehler + 2) * (Pi / 2) - arf_get_d(u.O(), ARF_RND_NEAR));
    return true;
}

// Whether u lies strictly between the pole (zaehler / 2) pi and the next one; a numerator
// rounded the wrong way in Pol_Unter fails, which is the safe side.
bool Zwischen_Polen(const Spanne& u, const Spanne& pi, slong zaehler) {
    Spanne unten, oben;
    Mal_Si(unten, pi, zaehler);
    Mal_2hoch(unten, unten, -1);
    Mal_Si(oben, pi, zaehler + 2);
    Mal_2hoch(oben, oben, -1);
    return arf_cmp(unten.O(), u.U()) < 0 && arf_cmp(u.O(), oben.U()) < 0;
}

// cot on an argument no larger than 2^-16384 (1 - 2^-50) in size fails at every point: where
// the engine's sine is 0 with the pole mark, elsewhere cos / sin overflows and throws, since
// the sine is within 2^-58 and 2^-16440 of the argument, below 2^-16384 (1 - 2^-51), and the
// cosine within 2^-58 of 1.
bool Kotangens_Ueberlauf(const Spanne& u) {
    if (!u.Endlich()) return false;
    arf_t grenze;
    arf_init(grenze);
    arf_set_ui_2exp_si(grenze, (UWORD(1) << 50) - 1, -16384 - 50);
    const bool winzig = arf_cmpabs(u.U(), grenze) <= 0 && arf_cmpabs(u.O(), grenze) <= 0;
    arf_clear(grenze);
    return winzig;
}

// tan (or cot, negated derivative) from the value w: g' = +-(1 + w^2), g'' = 2 w (1 + w^2).
void Pol_Ableitungen(const Spanne& w, bool tangens, bool aus_enden, Teile& t) {
    Quadrat(t.g1, w);
    Plus_Si(t.g1, t.g1, 1);
    if (aus_enden) {
        Pol_Kruemmung(t.g2, w);
    } else {
        Produkt(t.g2, w, t.g1);
        Mal_2hoch(t.g2, t.g2, 1);
    }
    if (!tangens) Negieren(t.g1, t.g1);
}

} // namespace

// ---- sin and cos

void Sinus_Kosinus(const Spanne& u, bool kosinus, Teile& t) noexcept {
    Spanne s, c;
    {
        arb_t b, sb, cb;
        arb_init(b);
        arb_init(sb);
        arb_init(cb);
        In_Ball(b, u);
        arb_sin_cos(sb, cb, b, Funktion_Genau);
        Aus_Ball(s, sb);
        Aus_Ball(c, cb);
        arb_clear(b);
        arb_clear(sb);
        arb_clear(cb);
    }
    // At most 2 wide, so less than pi; on a point the midpoint-radius value is exact anyway.
    if (!Mitte_Radius_Genuegt(kosinus ? c : s, kosinus ? s : c) && Schmal(u, 1) && !u.Ist_Punkt())
        Sinus_Kosinus_Enden(u, s, c);
    if (kosinus) {
        Negieren(t.g1, s);
        Negieren(t.g2, c);
        t.w.Tauschen(c);
    } else {
        t.g1 = c;
        Negieren(t.g2, s);
        t.w.Tauschen(s);
    }
}

// ---- tan and cot

Schritt Tangens_Kotangens(const Spanne& u, bool tangens, const Ball_Konstanten& k,
                          Teile& t) noexcept {
    slong zaehler = 0;
    double abstand = 0;
    const bool gefunden = Pol_Unter(u, tangens, zaehler, abstand);
    if (!tangens) {
        // cos / sin, with the pole mark where the engine's sine is exactly 0: at 0 only, since
        // our sine of a nonzero value is within a few units of the exact one; below 2^-16000
        // its subnormal rounding could make it 0.
        if (u.Ist_Null()) return Schritt::Nie;
        if (Kotangens_Ueberlauf(u)) return Schritt::Nie;
        if (!gefunden || !Zwischen_Polen(u, k.pi, zaehler) || !Betrag_Ab(u, -16000))
            return Offen(t);
    }
    // At distance d from the pole |tan| is cot d, so g' = 1 + tan^2 varies by about
    // 2 cot(d) width over u: where that is large, the ends are needed anyway and the
    // midpoint-radius evaluation is skipped.
    const Arb_Funktion g = tangens ? arb_tan : arb_cot;
    const double breite = arf_get_d(u.O(), ARF_RND_UP) - arf_get_d(u.U(), ARF_RND_DOWN);
    const bool eng = !gefunden || !(abstand > 0) ||
                     2 * breite <= std::ldexp(std::tan(abstand), Schwankung_Exponent);
    if (eng) {
        Spanne w;
        Mitte_Radius(w, u, g, Funktion_Genau);
        if (w.Endlich()) {
            Pol_Ableitungen(w, tangens, false, t);
            if (Mitte_Radius_Genuegt(w, t.g1)) {
                t.w.Tauschen(w);
                return Schritt::Sicher;
            }
        }
        if (tangens && !(gefunden && Zwischen_Polen(u, k.pi, zaehler))) {
            // The engine's tan never fails on a finite argument: a value too large for the
            // range is what is left open.
            if (!w.Endlich()) return Offen(t);
            t.w.Tauschen(w);
            return Schritt::Sicher;
        }
    } else if (tangens && !Zwischen_Polen(u, k.pi, zaehler)) {
        return Offen(t);
    }
    // Between two poles the function is monotone.
    Monoton(t.w, u, g, Funktion_Genau);
    Pol_Ableitungen(t.w, tangens, true, t);
    return Schritt::Sicher;
}

// ---- asin and acos

Schritt Arkus_Sinus_Kosinus(const Spanne& v, bool sinus, const Ball_Konstanten& k,
                            Teile& t) noexcept {
    // The library's domain [-1, 1], ends included.
    if (!v.Endlich()) return Offen(t);
    if (arf_cmp_si(v.U(), 1) > 0 || arf_cmp_si(v.O(), -1) < 0) return Schritt::Nie;
    if (arf_cmp_si(v.U(), -1) < 0 || arf_cmp_si(v.O(), 1) > 0) return Offen(t);
    // 1 / sqrt(1 - v^2), decreasing in 1 - v^2: unbounded at the ends of the domain.
    Spanne rest, kehr;
    Quadrat(rest, v);
    Eins_Minus(rest, rest);
    if (arf_sgn(rest.U()) <= 0) {
        Unbeschraenkt(kehr);
    } else {
        Wurzel_Teil(kehr, rest);
        Kehrwert(kehr, kehr);
    }
    // g'' = v (1 - v^2)^(-3/2), increasing: from the ends.
    const auto h = [](Spanne& z, const Spanne& p) {
        Spanne r;
        Quadrat(r, p);
        Eins_Minus(r, r);
        if (arf_sgn(r.U()) <= 0) {
            Unbeschraenkt(z);
            return;
        }
        Wurzel_Teil(r, r);
        Kehrwert(r, r);
        Hoch_Natuerlich(z, r, 3);
        Produkt(z, z, p);
    };
    Spanne p, unten;
    Punkt_Von(p, v.U());
    h(unten, p);
    Punkt_Von(p, v.O());
    h(t.g2, p);
    arf_swap(t.g2.U(), unten.U());
    t.g1 = kehr;
    if (!sinus) {
        Negieren(t.g1, t.g1);
        Negieren(t.g2, t.g2);
    }
    Wert_Monoton(t.w, v, sinus ? arb_asin : arb_acos, t.g1);
    if (!t.w.Endlich()) {
        // Should Arb give up at an end of the domain, the whole range holds the value:
        // [-pi/2, pi/2] for asin, [0, pi] for acos.
        Spanne bereich;
        Mal_2hoch(bereich, k.pi, sinus ? -1 : 0);
        arf_set(t.w.O(), bereich.O());
        if (sinus)
            arf_neg(t.w.U(), bereich.O());
        else
            arf_zero(t.w.U());
    }
    return Schritt::Sicher;
}

// ---- atan and acot

void Arkus_Tangens(const Spanne& v, const Ball_Konstanten& k, Teile& t) noexcept {
    // g' = 1 / (1 + v^2), g'' = -2 v / (1 + v^2)^2.
    Quadrat(t.g1, v);
    Plus_Si(t.g1, t.g1, 1);
    Kehrwert(t.g1, t.g1);
    Mit_Wendepunkten(
        t.g2, v,
        [](Spanne& z, const Spanne& p) {
            Spanne q;
            Quadrat(q, p);
            Plus_Si(q, q, 1);
            Quadrat(q, q);
            Kehrwert(q, q);
            Minus_Zwei_Mal(z, p, q);
        },
        k.wendepunkt);
    Wert_Monoton(t.w, v, arb_atan, t.g1);
}

} // namespace Ball_Kern
