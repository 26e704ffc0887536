#include "engine/intervall/ball_auswertung.h"

#include "engine/funktionen/funktionscodes.h"
#include "engine/funktionen/konstanten.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr slong Genau = Ball_Genauigkeit;

// Values kept below 2^16300 in size cannot overflow the extended range (2^16384) in any
// rounding or library error, so no step throws or returns infinity.
constexpr slong Schranke_Exponent = 16300;
// Results of powers and exponentials at least 2^-16300 in size stay normal, where the
// library sets no range error.
constexpr slong Normal_Exponent = -16300;
// The absolute rounding of a result in the subnormal range is at most 2^-16446.
constexpr slong Winzig_Exponent = -16440;
// The smallest positive extended value, 2^-16445: the finest grid any value lies on.
constexpr slong Feinstes_Raster = -16445;

// The relative errors of a result against the exact value of its operands: a rounded
// operation half a unit (2^-64), our own functions and the library's a few units (2^-58 is
// generous for both), the degree conversion by the double nearest to 1/180 (2^-52).
constexpr slong Rundung = -64;
constexpr slong Bibliothek = -58;
constexpr slong Grad_Umrechnung = -52;

enum class Schritt { Sicher, Nie, Vielleicht };

// A register: value and derivative balls, and a grid 2^raster that every value the
// evaluator can hold there is a whole multiple of: a nonzero value is then at least that
// large, which rules out an underflow of its powers.
struct Zweig {
    Ball w;
    Ball d;
    slong raster = Feinstes_Raster;
};

void Setzen(arb_t z, long double v) {
    if (v == 0) {
        arb_zero(z);
        return;
    }
    int exponent = 0;
    const long double mantisse = std::frexp(std::fabs(v), &exponent); // in [1/2, 1)
    const auto ganz = static_cast<std::uint64_t>(std::ldexp(mantisse, 64));
    arf_t m;
    arf_init(m);
    arf_set_ui(m, ganz);
    arf_mul_2exp_si(m, m, exponent - 64);
    if (v < 0) arf_neg(m, m);
    arb_set_arf(z, m);
    arf_clear(m);
}

// The grid of an extended value: the unit of its last mantissa bit.
slong Raster_Von(long double v) {
    if (v == 0 || !std::isfinite(v)) return Feinstes_Raster;
    int exponent = 0;
    std::frexp(v, &exponent);
    return std::max<slong>(exponent - 64, Feinstes_Raster);
}

// Whether z is a single extended value, and which.
bool Punktwert(arb_srcptr z, long double& v) {
    if (!arb_is_exact(z) || !arb_is_finite(z)) return false;
    mpfr_t m;
    mpfr_init2(m, 64);
    const bool genau = arf_get_mpfr(m, arb_midref(z), MPFR_RNDN) == 0;
    v = mpfr_get_ld(m, MPFR_RNDN);
    mpfr_clear(m);
    if (!genau || !std::isfinite(v)) return false;
    arb_t probe;
    arb_init(probe);
    Setzen(probe, v);
    const bool gleich = arb_equal(probe, z) != 0;
    arb_clear(probe);
    return gleich;
}

// Widens z by the engine's error of faktor * 2^exponent relative to it, plus the absolute
// rounding of the subnormal range. An exact result that is an extended value is what a
// correctly rounded step gets too; a function within a unit may miss even that.
void Fehler_Zugeben(arb_t z, ulong faktor, slong exponent, bool korrekt_gerundet = true) {
    long double v;
    if (korrekt_gerundet && Punktwert(z, v)) return;
    mag_t fehler;
    mag_init(fehler);
    arb_get_mag(fehler, z);
    mag_mul_ui(fehler, fehler, faktor);
    mag_mul_2exp_si(fehler, fehler, exponent);
    arb_add_error_mag(z, fehler);
    mag_clear(fehler);
    arb_add_error_2exp_si(z, Winzig_Exponent);
}

bool Beschraenkt(arb_srcptr z) {
    if (!arb_is_finite(z)) return false;
    mag_t m;
    mag_init(m);
    arb_get_mag(m, z);
    const bool klein = mag_cmp_2exp_si(m, Schranke_Exponent) < 0;
    mag_clear(m);
    return klein;
}

bool Normal_Gross(arb_srcptr z) {
    mag_t m;
    mag_init(m);
    arb_get_mag_lower(m, z);
    const bool gross = mag_cmp_2exp_si(m, Normal_Exponent) >= 0;
    mag_clear(m);
    return gross;
}

// The value at an engine constant: the extended value the engine uses and the exact
// constant both, so that the ball holds what the engine computes and the exact function.
void Konstante_Setzen(arb_t z, long double engine, void (*genau)(arb_t, slong)) {
    arb_t exakt;
    arb_init(exakt);
    genau(exakt, Genau);
    Setzen(z, engine);
    arb_union(z, z, exakt, Genau);
    arb_clear(exakt);
}

void Pi_Ball(arb_t z) {
    Konstante_Setzen(z, Konstante_Pi, arb_const_pi);
}

// A step that has failed or may fail leaves a value that later steps read only where it did
// not fail; where nothing is known of it, the ball says so.
void Unbekannt(Zweig& z) {
    arb_indeterminate(z.w.Roh());
    arb_indeterminate(z.d.Roh());
    z.raster = Feinstes_Raster;
}

// The rounded result of + - * /: its grid, and Sicher where it cannot overflow.
Schritt Gerundet(Zweig& z) {
    Fehler_Zugeben(z.w.Roh(), 1, Rundung);
    return Beschraenkt(z.w.Roh()) ? Schritt::Sicher : Schritt::Vielleicht;
}

// a^n from the ends of the ball: a midpoint-radius power of a wide ball reaches far past
// the range (-1.5 +/- 0.5)^3 = [-8, -1] would otherwise hold 0.
void Potenz_Der_Enden(arb_t z, arb_srcptr a, ulong n) {
    if (!arb_is_finite(a)) {
        arb_pow_ui(z, a, n, Genau);
        return;
    }
    arf_t unten, oben;
    arf_init(unten);
    arf_init(oben);
    arb_get_interval_arf(unten, oben, a, Genau);
    arb_t ende;
    arb_init(ende);
    arb_set_arf(z, unten);
    arb_pow_ui(z, z, n, Genau);
    arb_set_arf(ende, oben);
    arb_pow_ui(ende, ende, n, Genau);
    arb_union(z, z, ende, Genau);
    // An even power of a ball around 0 reaches down to 0.
    if (n % 2 == 0 && arb_contains_zero(a)) {
        arb_zero(ende);
        arb_union(z, z, ende, Genau);
    }
    arb_clear(ende);
    arf_clear(unten);
    arf_clear(oben);
}

// Ganze_Potenz(a, n), n != 0 (engine/auswertung/potenz_regeln.h): repeated squaring within
// (|n| + 7) units of 2^-64, a domain error for a = 0 and n < 0, and the library's power with
// its range error where the result leaves the normal range, unless a = 0.
Schritt Ganz_Hoch(const Zweig& a, int n, Zweig& z) {
    const ulong betrag = static_cast<ulong>(n < 0 ? -n : n);
    if (n < 0 && arb_is_zero(a.w.Roh())) return Schritt::Nie;
    if (n < 0 && arb_contains_zero(a.w.Roh())) {
        Unbekannt(z);
        return Schritt::Vielleicht;
    }
    Ball w;
    Potenz_Der_Enden(w.Roh(), a.w.Roh(), betrag);
    if (n < 0) arb_inv(w.Roh(), w.Roh(), Genau);
    // n * a^(n-1) * a'
    Ball d;
    if (n > 0) {
        arb_pow_ui(d.Roh(), a.w.Roh(), betrag - 1, Genau);
    } else {
        arb_pow_ui(d.Roh(), a.w.Roh(), betrag + 1, Genau);
        arb_inv(d.Roh(), d.Roh(), Genau);
    }
    arb_mul_si(d.Roh(), d.Roh(), n, Genau);
    arb_mul(d.Roh(), d.Roh(), a.d.Roh(), Genau);
    Fehler_Zugeben(w.Roh(), betrag + 16, Rundung);
    bool sicher = Beschraenkt(w.Roh());
    if (!arb_is_zero(a.w.Roh())) {
        // A nonzero base is at least 2^raster in size, so its power at least 2^(raster n).
        const bool ohne_null = !arb_contains_zero(a.w.Roh());
        sicher = sicher &&
                 (ohne_null ? Normal_Gross(w.Roh()) : n > 0 && a.raster * n >= Normal_Exponent);
    }
    z.raster = n > 0 ? std::max<slong>(a.raster * n, Feinstes_Raster) : Feinstes_Raster;
    z.w = std::move(w);
    z.d = std::move(d);
    return sicher ? Schritt::Sicher : Schritt::Vielleicht;
}

// a^b for a positive base, whichever rule of the power takes it (0, whole, 1/2 or the
// general power): within 2^-64 * (64 + 16) of a^b; a range error outside the normal range.
Schritt Positiv_Hoch(const Zweig& a, const Zweig& b, Zweig& z) {
    Ball ln_a;
    arb_log(ln_a.Roh(), a.w.Roh(), Genau);
    Ball w;
    arb_pow(w.Roh(), a.w.Roh(), b.w.Roh(), Genau);
    // a^b * (b' ln a + b a' / a)
    Ball d, teil;
    arb_mul(d.Roh(), b.d.Roh(), ln_a.Roh(), Genau);
    arb_div(teil.Roh(), a.d.Roh(), a.w.Roh(), Genau);
    arb_mul(teil.Roh(), teil.Roh(), b.w.Roh(), Genau);
    arb_add(d.Roh(), d.Roh(), teil.Roh(), Genau);
    arb_mul(d.Roh(), d.Roh(), w.Roh(), Genau);
    Fehler_Zugeben(w.Roh(), 128, Rundung, false);
    const bool sicher = Beschraenkt(w.Roh()) && Normal_Gross(w.Roh());
    z.w = std::move(w);
    z.d = std::move(d);
    z.raster = Feinstes_Raster;
    return sicher ? Schritt::Sicher : Schritt::Vielleicht;
}

// sqrt for a >= 0: correctly rounded, 0 for both zeros.
Schritt Wurzel(const Zweig& a, Zweig& z) {
    if (arb_is_negative(a.w.Roh())) return Schritt::Nie;
    const bool sicher = arb_is_nonnegative(a.w.Roh()) != 0;
    Ball w, d;
    arb_sqrtpos(w.Roh(), a.w.Roh(), Genau);
    // a' / (2 sqrt a)
    arb_mul_2exp_si(d.Roh(), w.Roh(), 1);
    arb_div(d.Roh(), a.d.Roh(), d.Roh(), Genau);
    Fehler_Zugeben(w.Roh(), 1, Rundung);
    z.w = std::move(w);
    z.d = std::move(d);
    z.raster = Feinstes_Raster;
    return sicher ? Schritt::Sicher : Schritt::Vielleicht;
}

// Formel::Potenz (Potenz_Nach_Regeln): b = 0 gives 1; a = 0 with b < 0 and a < 0 with b not
// whole are domain errors; whole b up to 64 in size by Ganze_Potenz, b = 1/2 by sqrt, the
// rest by the general power.
Schritt Hoch(const Zweig& a, const Zweig& b, Zweig& z) {
    long double exponent = 0;
    if (Punktwert(b.w.Roh(), exponent) && arb_is_zero(b.d.Roh())) {
        if (exponent == 0) {
            arb_one(z.w.Roh());
            arb_zero(z.d.Roh());
            z.raster = 0;
            return Schritt::Sicher;
        }
        // Whole as the engine tests it, through double.
        const bool ganz_fuer_negative = exponent == std::ceil(static_cast<double>(exponent));
        if (exponent < 0 && arb_is_zero(a.w.Roh())) return Schritt::Nie;
        if (!ganz_fuer_negative && arb_is_negative(a.w.Roh())) return Schritt::Nie;
        if (Ganzer_Exponent(exponent)) return Ganz_Hoch(a, static_cast<int>(exponent), z);
        if (exponent == 0.5L) return Wurzel(a, z);
    } else {
        if (arb_is_negative(a.w.Roh()) && arb_is_finite(b.w.Roh()) && !arb_contains_int(b.w.Roh()))
            return Schritt::Nie;
        if (arb_is_zero(a.w.Roh()) && arb_is_negative(b.w.Roh())) return Schritt::Nie;
    }
    // What the general power does with a base of 0 or below is the library's; left open.
    if (arb_is_positive(a.w.Roh()) && arb_is_finite(b.w.Roh())) return Positiv_Hoch(a, b, z);
    Unbekannt(z);
    return Schritt::Vielleicht;
}

Schritt Rechnen(Rechenart art, const Zweig& a, const Zweig& b, Zweig& z) {
    switch (art) {
    case Rechenart::Plus:
    case Rechenart::Minus: {
        if (art == Rechenart::Plus) {
            arb_add(z.w.Roh(), a.w.Roh(), b.w.Roh(), Genau);
            arb_add(z.d.Roh(), a.d.Roh(), b.d.Roh(), Genau);
        } else {
            arb_sub(z.w.Roh(), a.w.Roh(), b.w.Roh(), Genau);
            arb_sub(z.d.Roh(), a.d.Roh(), b.d.Roh(), Genau);
        }
        // A rounded sum of multiples of 2^r is again one.
        z.raster = std::min(a.raster, b.raster);
        return Gerundet(z);
    }
    case Rechenart::Mal: {
        Ball w, d, teil;
        arb_mul(w.Roh(), a.w.Roh(), b.w.Roh(), Genau);
        arb_mul(d.Roh(), a.d.Roh(), b.w.Roh(), Genau);
        arb_mul(teil.Roh(), a.w.Roh(), b.d.Roh(), Genau);
        arb_add(d.Roh(), d.Roh(), teil.Roh(), Genau);
        z.raster = std::max<slong>(a.raster + b.raster, Feinstes_Raster);
        z.w = std::move(w);
        z.d = std::move(d);
        return Gerundet(z);
    }
    case Rechenart::Durch: {
        // Teilen: a divisor of exactly 0 gives the pole mark.
        if (arb_is_zero(b.w.Roh())) return Schritt::Nie;
        if (arb_contains_zero(b.w.Roh())) {
            Unbekannt(z);
            return Schritt::Vielleicht;
        }
        Ball w, d, teil;
        arb_div(w.Roh(), a.w.Roh(), b.w.Roh(), Genau);
        // (a' - q b') / b
        arb_mul(teil.Roh(), w.Roh(), b.d.Roh(), Genau);
        arb_sub(d.Roh(), a.d.Roh(), teil.Roh(), Genau);
        arb_div(d.Roh(), d.Roh(), b.w.Roh(), Genau);
        z.w = std::move(w);
        z.d = std::move(d);
        z.raster = Feinstes_Raster;
        return Gerundet(z);
    }
    case Rechenart::Hoch:
        return Hoch(a, b, z);
    }
    return Schritt::Vielleicht;
}

// v * factor, the factor's ball widened by fehler_exponent relative: the degree conversions.
void Mal_Faktor(arb_t z, arb_srcptr v, arb_srcptr faktor, slong fehler_exponent) {
    arb_t f;
    arb_init(f);
    arb_set(f, faktor);
    mag_t m;
    mag_init(m);
    arb_get_mag(m, f);
    mag_mul_2exp_si(m, m, fehler_exponent);
    arb_add_error_mag(f, m);
    mag_clear(m);
    arb_mul(z, v, f, Genau);
    arb_add_error_2exp_si(z, Winzig_Exponent);
    arb_clear(f);
}

// An undecided step: value and derivative may be anything.
Schritt Offen(arb_t w, arb_t ableitung) {
    arb_indeterminate(w);
    arb_indeterminate(ableitung);
    return Schritt::Vielleicht;
}

// The value ball w and derivative factor f'(v) of the function `code` at the ball v, and
// whether the engine's function is defined there. w includes the function's own error.
Schritt Funktion_Rechnen(unsigned char code, arb_srcptr v, arb_t w, arb_t ableitung) {
    namespace F = Funktionscode;
    arb_t t, grad; // scratch; grad = pi / 180
    arb_init(t);
    arb_init(grad);
    arb_const_pi(grad, Genau);
    arb_div_ui(grad, grad, 180, Genau);
    Schritt schritt = Schritt::Sicher;
    const bool in_grad = code == F::Sind || code == F::Cosd || code == F::Tand || code == F::Cotd;
    arb_t argument;
    arb_init(argument);
    // The engine turns degrees to radians by pi and the double nearest to 1/180.
    if (in_grad)
        Mal_Faktor(argument, v, grad, Grad_Umrechnung);
    else
        arb_set(argument, v);
    switch (code) {
    case F::Sin:
    case F::Sind:
        arb_sin_cos(w, ableitung, argument, Genau);
        break;
    case F::Cos:
    case F::Cosd:
        arb_sin_cos(ableitung, w, argument, Genau);
        arb_neg(ableitung, ableitung);
        break;
    case F::Tan:
    case F::Tand:
        // 1 + tan^2; the engine's tan never fails on a finite argument.
        arb_tan(w, argument, Genau);
        arb_sqr(ableitung, w, Genau);
        arb_add_ui(ableitung, ableitung, 1, Genau);
        break;
    case F::Cot:
    case F::Cotd: {
        // cos / sin with the pole mark where the engine's sine is exactly 0.
        if (arb_is_zero(argument)) {
            schritt = Schritt::Nie;
            break;
        }
        arb_sin(t, argument, Genau);
        Fehler_Zugeben(t, 1, Bibliothek, false);
        if (arb_contains_zero(t)) {
            schritt = Offen(w, ableitung);
            break;
        }
        arb_cot(w, argument, Genau);
        arb_sqr(ableitung, w, Genau);
        arb_add_ui(ableitung, ableitung, 1, Genau);
        arb_neg(ableitung, ableitung);
        break;
    }
    case F::Asin:
    case F::Acos:
    case F::Asind:
    case F::Acosd: {
        // The library's domain [-1, 1], ends included, compared at the exact ends.
        arf_t unten, oben;
        arf_init(unten);
        arf_init(oben);
        arb_get_interval_arf(unten, oben, v, Genau);
        const bool endlich = arb_is_finite(v) != 0;
        const bool draussen = endlich && (arf_cmp_si(unten, 1) > 0 || arf_cmp_si(oben, -1) < 0);
        const bool drinnen = endlich && arf_cmp_si(unten, -1) >= 0 && arf_cmp_si(oben, 1) <= 0;
        arf_clear(unten);
        arf_clear(oben);
        if (draussen) {
            schritt = Schritt::Nie;
            break;
        }
        if (!drinnen) {
            schritt = Offen(w, ableitung);
            break;
        }
        const bool sinus = code == F::Asin || code == F::Asind;
        if (sinus)
            arb_asin(w, v, Genau);
        else
            arb_acos(w, v, Genau);
        if (!arb_is_finite(w)) {
            // Arb gives up at the ends of the domain; the whole range holds the value:
            // 0 +/- pi/2 for asin, pi/2 +/- pi/2 for acos.
            arb_const_pi(t, Genau);
            arb_mul_2exp_si(t, t, -1);
            if (sinus)
                arb_zero(w);
            else
                arb_set(w, t);
            arb_add_error(w, t);
        }
        // +-1 / sqrt(1 - v^2): unbounded at the ends.
        arb_sqr(t, v, Genau);
        arb_sub_ui(t, t, 1, Genau);
        arb_neg(t, t);
        arb_rsqrt(ableitung, t, Genau);
        if (!sinus) arb_neg(ableitung, ableitung);
        break;
    }
    case F::Atan:
    case F::Atand:
    case F::Acot:
    case F::Acotd:
        arb_atan(w, v, Genau);
        arb_sqr(ableitung, v, Genau);
        arb_add_ui(ableitung, ableitung, 1, Genau);
        arb_inv(ableitung, ableitung, Genau);
        if (code == F::Acot || code == F::Acotd) {
            // The engine's pi/2 - atan: values in (0, pi).
            Fehler_Zugeben(w, 1, Bibliothek, false);
            Pi_Ball(t);
            arb_mul_2exp_si(t, t, -1);
            arb_sub(w, t, w, Genau);
            arb_neg(ableitung, ableitung);
        }
        break;
    case F::Sinh:
        arb_sinh_cosh(w, ableitung, v, Genau);
        break;
    case F::Cosh:
        arb_sinh_cosh(ableitung, w, v, Genau);
        break;
    case F::Tanh:
        arb_tanh(w, v, Genau);
        arb_sqr(ableitung, w, Genau);
        arb_sub_ui(ableitung, ableitung, 1, Genau);
        arb_neg(ableitung, ableitung);
        break;
    case F::Sqrt:
        if (arb_is_negative(v)) {
            schritt = Schritt::Nie;
            break;
        }
        if (!arb_is_nonnegative(v)) schritt = Schritt::Vielleicht;
        arb_sqrtpos(w, v, Genau);
        arb_mul_2exp_si(ableitung, w, 1);
        arb_inv(ableitung, ableitung, Genau);
        break;
    case F::Ln:
    case F::Log: {
        // Defined on 0 < v < Logarithmus_Grenze only.
        arb_t grenze;
        arb_init(grenze);
        Setzen(grenze, Logarithmus_Grenze);
        const bool drinnen = arb_is_positive(v) && arb_lt(v, grenze);
        const bool draussen = arb_is_nonpositive(v) || arb_ge(v, grenze);
        arb_clear(grenze);
        if (draussen) {
            schritt = Schritt::Nie;
            break;
        }
        if (!drinnen) {
            schritt = Offen(w, ableitung);
            break;
        }
        arb_log(w, v, Genau);
        arb_inv(ableitung, v, Genau);
        if (code == F::Log) {
            arb_const_log10(t, Genau);
            arb_div(w, w, t, Genau);
            arb_div(ableitung, ableitung, t, Genau);
        }
        break;
    }
    case F::Expn:
        arb_exp(w, v, Genau);
        arb_set(ableitung, w);
        break;
    case F::Expz:
        arb_const_log10(t, Genau);
        arb_mul(w, v, t, Genau);
        arb_exp(w, w, Genau);
        arb_mul(ableitung, w, t, Genau);
        break;
    default:
        schritt = Offen(w, ableitung);
        break;
    }
    if (schritt != Schritt::Nie) {
        if (in_grad) arb_mul(ableitung, ableitung, grad, Genau);
        const bool nach_grad =
            code == F::Asind || code == F::Acosd || code == F::Atand || code == F::Acotd;
        // sqrt is correctly rounded; the others are within a few units.
        if (code == F::Sqrt)
            Fehler_Zugeben(w, 1, Rundung);
        else
            Fehler_Zugeben(w, 1, Bibliothek, false);
        if (nach_grad) {
            // In_Grad: * 180 / pi, twice rounded and by the engine's pi.
            arb_inv(t, grad, Genau);
            Mal_Faktor(w, w, t, -60);
            arb_mul(ableitung, ableitung, t, Genau);
        }
        if (code == F::Cot || code == F::Cotd) Fehler_Zugeben(w, 4, Bibliothek, false);
        // Overflow (sinh, cosh, exp, tan near a pole) and the library's range error of an
        // exponential whose result is no longer normal.
        if (schritt == Schritt::Sicher && !Beschraenkt(w)) schritt = Schritt::Vielleicht;
        if ((code == F::Expn || code == F::Expz) && !Normal_Gross(w)) schritt = Schritt::Vielleicht;
    }
    arb_clear(argument);
    arb_clear(grad);
    arb_clear(t);
    return schritt;
}

void Operand_Setzen(Zweig& z, long double wert) {
    Setzen(z.w.Roh(), wert);
    arb_zero(z.d.Roh());
    z.raster = Raster_Von(wert);
}

void Unbeschraenkt_Machen(Ball& b) {
    if (!arb_is_finite(b.Roh())) arb_zero_pm_inf(b.Roh());
}

} // namespace

Ball Ball::Intervall(long double a, long double b) {
    // The midpoint exactly; the radius is rounded up to 30 bits, which widens a wide
    // interval whose half width has more.
    Ball ergebnis;
    arb_t links, rechts;
    arb_init(links);
    arb_init(rechts);
    Setzen(links, a);
    Setzen(rechts, b);
    arf_t mitte, halbe;
    arf_init(mitte);
    arf_init(halbe);
    arf_add(mitte, arb_midref(links), arb_midref(rechts), ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_mul_2exp_si(mitte, mitte, -1);
    arf_sub(halbe, arb_midref(rechts), arb_midref(links), ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_mul_2exp_si(halbe, halbe, -1);
    arb_set_arf(ergebnis.b_, mitte);
    fmpz_t mantisse, exponent;
    fmpz_init(mantisse);
    fmpz_init(exponent);
    arf_get_fmpz_2exp(mantisse, exponent, halbe);
    // A short half width is taken exactly: [0, 1] must not reach below 0.
    if (fmpz_bits(mantisse) <= 30 && fmpz_fits_si(exponent))
        mag_set_ui_2exp_si(arb_radref(ergebnis.b_), fmpz_get_ui(mantisse), fmpz_get_si(exponent));
    else
        arf_get_mag(arb_radref(ergebnis.b_), halbe);
    fmpz_clear(mantisse);
    fmpz_clear(exponent);
    arf_clear(mitte);
    arf_clear(halbe);
    arb_clear(links);
    arb_clear(rechts);
    return ergebnis;
}

namespace {

long double Grenze(arb_srcptr b, bool oben) {
    if (!arb_is_finite(b))
        return oben ? std::numeric_limits<long double>::infinity()
                    : -std::numeric_limits<long double>::infinity();
    arf_t g;
    arf_init(g);
    if (oben)
        arb_get_ubound_arf(g, b, Genau);
    else
        arb_get_lbound_arf(g, b, Genau);
    mpfr_t m;
    mpfr_init2(m, 2 * Genau);
    const mpfr_rnd_t richtung = oben ? MPFR_RNDU : MPFR_RNDD;
    arf_get_mpfr(m, g, richtung);
    const long double wert = mpfr_get_ld(m, richtung);
    mpfr_clear(m);
    arf_clear(g);
    return wert;
}

} // namespace

long double Ball::Untergrenze() const {
    return Grenze(b_, false);
}

long double Ball::Obergrenze() const {
    return Grenze(b_, true);
}

bool Ball::Enthaelt(long double v) const {
    arb_t punkt;
    arb_init(punkt);
    Setzen(punkt, v);
    const bool drin = arb_contains(b_, punkt) != 0;
    arb_clear(punkt);
    return drin;
}

Ball_Ergebnis Ball_Auswerten(const Formel& formel, const Ball& x) {
    Ball_Ergebnis ergebnis;
    arb_zero_pm_inf(ergebnis.Ableitung.Roh());
    arb_indeterminate(ergebnis.Wert.Roh());
    if (formel.Unbekannt_Anzahl != 0) {
        ergebnis.Definiert = Definiertheit::Nirgends_Definiert; // Fehler 1 at every x
        return ergebnis;
    }
    if (!Beschraenkt(x.Roh())) return ergebnis;

    Zweig x_zweig;
    x_zweig.w = x;
    arb_one(x_zweig.d.Roh());
    // x may be any extended value of the ball; away from 0 it lies on the grid of the
    // smallest size in it.
    {
        long double klein = 0;
        if (!arb_contains_zero(x.Roh())) {
            const long double unten = x.Untergrenze(), oben = x.Obergrenze();
            klein = std::min(std::fabs(unten), std::fabs(oben));
        }
        x_zweig.raster = Raster_Von(klein);
    }

    int register_anzahl = 1;
    for (int i = 0; i < formel.Programm_Laenge; ++i)
        register_anzahl =
            std::max({register_anzahl, formel.Programm[i].ziel + 1, formel.Programm[i].quelle + 1});
    std::vector<Zweig> r(static_cast<std::size_t>(register_anzahl));
    // An empty program leaves 0 in register 0.
    Operand_Setzen(r[0], 0);

    bool unsicher = false;
    Zweig operand;
    for (int i = 0; i < formel.Programm_Laenge; ++i) {
        const Anweisung& a = formel.Programm[i];
        Zweig& ziel = r[a.ziel];
        Schritt schritt = Schritt::Sicher;
        switch (a.befehl) {
        case Befehl::Zahl:
            Operand_Setzen(ziel, formel.Konstanten[a.quelle]);
            break;
        case Befehl::Minus_Zahl:
            Operand_Setzen(ziel, -formel.Konstanten[a.quelle]);
            break;
        case Befehl::X:
            ziel = x_zweig;
            break;
        case Befehl::Minus_X:
            ziel = x_zweig;
            arb_neg(ziel.w.Roh(), ziel.w.Roh());
            arb_neg(ziel.d.Roh(), ziel.d.Roh());
            break;
        case Befehl::E:
            Konstante_Setzen(ziel.w.Roh(), Konstante_E, arb_const_e);
            arb_zero(ziel.d.Roh());
            ziel.raster = Raster_Von(Konstante_E);
            break;
        case Befehl::Pi:
            Pi_Ball(ziel.w.Roh());
            arb_zero(ziel.d.Roh());
            ziel.raster = Raster_Von(Konstante_Pi);
            break;
        case Befehl::Funktion:
        case Befehl::Funktion_X: {
            const Zweig& argument = a.befehl == Befehl::Funktion_X ? x_zweig : r[a.quelle];
            Ball w, ableitung;
            schritt = Funktion_Rechnen(a.code, argument.w.Roh(), w.Roh(), ableitung.Roh());
            arb_mul(ableitung.Roh(), ableitung.Roh(), argument.d.Roh(), Genau);
            ziel.w = std::move(w);
            ziel.d = std::move(ableitung);
            ziel.raster = Feinstes_Raster;
            break;
        }
        case Befehl::Hoch_Ganz: {
            const Zweig basis = ziel;
            schritt = a.ganz == 0 ? (Operand_Setzen(ziel, 1), Schritt::Sicher)
                                  : Ganz_Hoch(basis, a.ganz, ziel);
            break;
        }
        default: {
            // The operations on the target, with a register, a constant or x.
            const Rechenart art = Rechenart_Von(a.befehl);
            const Zweig* rechts = &x_zweig;
            if (a.befehl == Befehl::Plus || a.befehl == Befehl::Minus || a.befehl == Befehl::Mal ||
                a.befehl == Befehl::Durch || a.befehl == Befehl::Hoch) {
                rechts = &r[a.quelle];
            } else if (a.befehl == Befehl::Plus_Zahl || a.befehl == Befehl::Minus_Zahl_Op ||
                       a.befehl == Befehl::Mal_Zahl || a.befehl == Befehl::Durch_Zahl ||
                       a.befehl == Befehl::Hoch_Zahl) {
                Operand_Setzen(operand, formel.Konstanten[a.quelle]);
                rechts = &operand;
            }
            const Zweig links = ziel;
            const Zweig rechts_kopie = *rechts;
            schritt = Rechnen(art, links, rechts_kopie, ziel);
            break;
        }
        }
        if (schritt == Schritt::Nie) {
            // The failure marks stay, whatever follows.
            ergebnis.Definiert = Definiertheit::Nirgends_Definiert;
            return ergebnis;
        }
        if (schritt == Schritt::Vielleicht) unsicher = true;
    }
    ergebnis.Wert = r[0].w;
    ergebnis.Ableitung = r[0].d;
    if (!unsicher && !Beschraenkt(ergebnis.Wert.Roh())) unsicher = true;
    ergebnis.Definiert =
        unsicher ? Definiertheit::Unentschieden : Definiertheit::Ueberall_Definiert;
    ergebnis.Ableitung_Beschraenkt = arb_is_finite(ergebnis.Ableitung.Roh()) != 0;
    Unbeschraenkt_Machen(ergebnis.Ableitung);
    return ergebnis;
}

Ball_Ergebnis Auf_Intervall_Auswerten(const Formel& formel, long double a, long double b) {
    if (!(std::isfinite(a) && std::isfinite(b) && a <= b)) {
        Ball_Ergebnis offen;
        arb_indeterminate(offen.Wert.Roh());
        arb_zero_pm_inf(offen.Ableitung.Roh());
        return offen;
    }
    return Ball_Auswerten(formel, Ball::Intervall(a, b));
}

Ball_Ergebnis Differenz_Auf_Intervall(const Formel& links, const Formel& rechts, long double a,
                                      long double b) {
    const Ball_Ergebnis l = Auf_Intervall_Auswerten(links, a, b);
    const Ball_Ergebnis r = Auf_Intervall_Auswerten(rechts, a, b);
    Ball_Ergebnis d;
    if (l.Definiert == Definiertheit::Nirgends_Definiert ||
        r.Definiert == Definiertheit::Nirgends_Definiert) {
        d.Definiert = Definiertheit::Nirgends_Definiert;
        arb_indeterminate(d.Wert.Roh());
        arb_zero_pm_inf(d.Ableitung.Roh());
        return d;
    }
    arb_sub(d.Wert.Roh(), l.Wert.Roh(), r.Wert.Roh(), Genau);
    // The compiled difference rounds l - r once more.
    Fehler_Zugeben(d.Wert.Roh(), 1, Rundung);
    arb_sub(d.Ableitung.Roh(), l.Ableitung.Roh(), r.Ableitung.Roh(), Genau);
    const bool beide = l.Definiert == Definiertheit::Ueberall_Definiert &&
                       r.Definiert == Definiertheit::Ueberall_Definiert;
    d.Definiert = beide && Beschraenkt(d.Wert.Roh()) ? Definiertheit::Ueberall_Definiert
                                                     : Definiertheit::Unentschieden;
    d.Ableitung_Beschraenkt = l.Ableitung_Beschraenkt && r.Ableitung_Beschraenkt;
    Unbeschraenkt_Machen(d.Ableitung);
    return d;
}
