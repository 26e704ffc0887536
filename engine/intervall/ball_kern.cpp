#include "engine/intervall/ball_kern.h"

#include "engine/funktionen/konstanten.h"
#include "engine/vertrag.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Ball_Kern {

namespace {

void Aus_Arb(Spanne& z, void (*konstante)(arb_t, slong)) {
    arb_t k;
    arb_init(k);
    konstante(k, Genau);
    Aus_Ball(z, k);
    arb_clear(k);
}

// The engine's extended value of a constant beside the exact one.
void Mit_Engine_Wert(Spanne& z, const Spanne& exakt, long double engine) {
    Spanne e;
    Setzen(e, engine);
    Vereinigen(z, exakt, e);
}

void Relativ_Weiten(Spanne& z, slong exponent) {
    Bibliothek_Zugeben(z, 1, exponent);
}

} // namespace

Ball_Konstanten::Ball_Konstanten() {
    Aus_Arb(pi, arb_const_pi);
    Mit_Engine_Wert(pi_engine, pi, Konstante_Pi);
    Spanne e;
    Aus_Arb(e, arb_const_e);
    Mit_Engine_Wert(e_engine, e, Konstante_E);
    Spanne hundertachtzig;
    Setzen_Si(hundertachtzig, 180);
    Spanne kehr;
    Kehrwert(kehr, hundertachtzig);
    Produkt(grad, pi, kehr);
    grad_engine = grad;
    Relativ_Weiten(grad_engine, Grad_Umrechnung);
    Kehrwert(bogen, grad);
    // In_Grad: * 180 / pi, twice rounded and by the engine's pi.
    bogen_engine = bogen;
    Relativ_Weiten(bogen_engine, -60);
    Aus_Arb(ln10, arb_const_log10);
    Kehrwert(ln10_kehrwert, ln10);
    Setzen(log_grenze, Logarithmus_Grenze);
    arb_t w;
    arb_init(w);
    arb_set_ui(w, 3);
    arb_rsqrt(w, w, Genau);
    Aus_Ball(wendepunkt, w);
    arb_clear(w);
}

bool Punktwert(const Spanne& s, long double& v) noexcept {
    if (!s.Ist_Punkt() || !s.Endlich()) return false;
    arf_srcptr p = s.U();
    if (arf_is_zero(p)) {
        v = 0;
        return true;
    }
    if (arf_bits(p) > 64 || arf_cmpabs_2exp_si(p, 16384) >= 0 ||
        !arf_is_int_2exp_si(p, Feinstes_Raster))
        return false;
    fmpz_t mantisse, exponent;
    fmpz_init(mantisse);
    fmpz_init(exponent);
    arf_get_fmpz_2exp(mantisse, exponent, p);
    const bool negativ = fmpz_sgn(mantisse) < 0;
    fmpz_abs(mantisse, mantisse);
    const auto m = static_cast<long double>(static_cast<std::uint64_t>(fmpz_get_ui(mantisse)));
    v = std::ldexp(negativ ? -m : m, static_cast<int>(fmpz_get_si(exponent)));
    fmpz_clear(mantisse);
    fmpz_clear(exponent);
    return true;
}

slong Raster_Von(long double v) noexcept {
    if (v == 0 || !std::isfinite(v)) return Feinstes_Raster;
    int exponent = 0;
    std::frexp(v, &exponent);
    return std::max<slong>(exponent - 64, Feinstes_Raster);
}

slong Raster_Der_Spanne(const Spanne& s) noexcept {
    if (s.Enthaelt_Null() || !s.Endlich()) return Feinstes_Raster;
    // The end nearer 0; its exponent e as frexp gives it (size in [2^(e-1), 2^e)).
    arf_srcptr klein = arf_cmpabs(s.U(), s.O()) <= 0 ? s.U() : s.O();
    if (!fmpz_fits_si(ARF_EXPREF(klein))) return Feinstes_Raster;
    const slong exponent = fmpz_get_si(ARF_EXPREF(klein));
    return std::max<slong>(exponent - 64, Feinstes_Raster);
}

void Ende_Zugeben(arf_ptr ende, ulong faktor, slong exponent, slong absolut,
                  bool nach_unten) noexcept {
    // The error bound in 30 bits, rounded up: |ende| * faktor * 2^exponent + 2^absolut.
    mag_t fehler;
    mag_init(fehler);
    arf_get_mag(fehler, ende);
    mag_mul_ui(fehler, fehler, faktor);
    mag_mul_2exp_si(fehler, fehler, exponent);
    mag_add_ui_2exp_si(fehler, fehler, 1, absolut);
    arf_t weite;
    arf_init(weite);
    arf_set_mag(weite, fehler);
    if (nach_unten)
        arf_sub(ende, ende, weite, Genau, ARF_RND_FLOOR);
    else
        arf_add(ende, ende, weite, Genau, ARF_RND_CEIL);
    arf_clear(weite);
    mag_clear(fehler);
}

void Fehler_Zugeben(Spanne& z, ulong faktor, slong exponent, bool korrekt_gerundet,
                    slong absolut) noexcept {
    long double v;
    if (korrekt_gerundet && Punktwert(z, v)) return;
    if (!z.Endlich()) return;
    Ende_Zugeben(z.U(), faktor, exponent, absolut, true);
    Ende_Zugeben(z.O(), faktor, exponent, absolut, false);
}

void Gerundetes_Ende(arf_ptr ende, bool nach_unten) noexcept {
    if (arf_is_zero(ende) || !arf_is_finite(ende)) return;
    if (arf_cmpabs_2exp_si(ende, 16383) >= 0) {
        Ende_Zugeben(ende, 1, Rundung, Halbes_Raster, nach_unten);
        return;
    }
    // The grid at the end: 2^-63 of the binade [2^(e-1), 2^e) that holds it, and no finer
    // than the smallest subnormal; the end's bits on it.
    const slong e = fmpz_get_si(ARF_EXPREF(ende));
    const slong raster = std::max<slong>(e - 64, Feinstes_Raster);
    const slong stellen = e - raster;
    if (stellen <= 0) {
        // Below the smallest subnormal: its grid points are 0 and the smallest subnormal.
        const int zeichen = arf_sgn(ende);
        const int halbe = arf_cmpabs_2exp_si(ende, Feinstes_Raster - 1);
        if ((zeichen > 0) != nach_unten) {
            if (halbe >= 0) arf_set_si_2exp_si(ende, zeichen, Feinstes_Raster);
        } else if (halbe <= 0) {
            arf_zero(ende);
        }
        return;
    }
    if (static_cast<slong>(arf_bits(ende)) <= stellen) return; // on the grid
    // The grid point beside the end, outward, and how far the end is from it.
    arf_t nachbar, abstand;
    arf_init(nachbar);
    arf_init(abstand);
    arf_set_round(nachbar, ende, stellen, nach_unten ? ARF_RND_FLOOR : ARF_RND_CEIL);
    arf_sub(abstand, ende, nachbar, ARF_PREC_EXACT, ARF_RND_DOWN);
    // The end rounds to that point where it is at most half a step away.
    if (arf_cmpabs_2exp_si(abstand, raster - 1) <= 0) arf_swap(ende, nachbar);
    arf_clear(nachbar);
    arf_clear(abstand);
}

void Gerundet_Zugeben(Spanne& z) noexcept {
    Gerundetes_Ende(z.U(), true);
    Gerundetes_Ende(z.O(), false);
}

void Mal_Faktor(Spanne& z, const Spanne& v, const Spanne& faktor) noexcept {
    Produkt(z, v, faktor);
    Fehler_Zugeben(z, 0, 0, false, Winzig_Exponent);
}

bool Ueberlauf_Gewiss(const Spanne& s, bool korrekt_gerundet) noexcept {
    if (!s.Endlich() || s.Enthaelt_Null()) return false;
    arf_srcptr innen = s.Positiv() ? s.U() : s.O();
    if (arf_cmpabs_2exp_si(innen, 16383) < 0) return false;
    // Both edges fit in two limbs, so these arf need no memory of their own.
    arf_t grenze;
    arf_init(grenze);
    if (korrekt_gerundet) {
        arf_t halbe_einheit;
        arf_init(halbe_einheit);
        arf_set_ui_2exp_si(grenze, UWORD_MAX, 16320); // LDBL_MAX
        arf_set_ui_2exp_si(halbe_einheit, 1, 16319);
        arf_add(grenze, grenze, halbe_einheit, ARF_PREC_EXACT, ARF_RND_DOWN);
        arf_clear(halbe_einheit);
    } else {
        arf_set_ui_2exp_si(grenze, (UWORD(1) << 52) + 1, 16384 - 52);
    }
    const bool drueber = arf_cmpabs(innen, grenze) >= 0;
    arf_clear(grenze);
    return drueber;
}

bool Beschraenkt(const Spanne& s) noexcept {
    return Betrag_Unter(s, Schranke_Exponent);
}

bool Normal_Gross(const Spanne& s) noexcept {
    return Betrag_Ab(s, Normal_Exponent);
}

void Unbekannt(Zweig& z) noexcept {
    Unbeschraenkt(z.w);
    Unbeschraenkt(z.d);
    Unbeschraenkt(z.d2);
    z.raster = Feinstes_Raster;
}

void Operand_Setzen(Zweig& z, long double wert) noexcept {
    Setzen(z.w, wert);
    Setzen_Si(z.d, 0);
    Setzen_Si(z.d2, 0);
    z.raster = Raster_Von(wert);
}

} // namespace Ball_Kern
