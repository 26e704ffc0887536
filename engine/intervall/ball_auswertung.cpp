/*
 * Evaluates a formula's recorded program over an interval or a ball of x and packs value and
 * derivatives into Ball_Ergebnis. Ball converts long double ends into Arb balls exactly and reads
 * its bounds back rounded outward. Ball_Auswerter and Ball_Differenz keep their constants,
 * programs and x register in a heap Daten, so each call only sets x, runs the program and converts
 * the resulting Zweig through Ergebnis_Aus. Invalid ends give Offen, a side that is nowhere
 * defined gives Nirgends, and both carry derivatives of 0 +/- inf.
 */
#include "engine/intervall/ball_auswertung.h"

#include "engine/intervall/ball_programm.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Ball_Kern;

// The precision published in the header must be the kernel's working precision, since balls from
// both are mixed.
static_assert(Ball_Genauigkeit == Ball_Kern::Genau);

namespace {

// v goes in as an exact point: the span's lower end holds v itself.
void Arb_Setzen(arb_t z, long double v) {
    Spanne s;
    Setzen(s, v);
    arb_set_arf(z, s.U());
}

// Both conversions, to MPFR at twice the precision and then to long double, round in the same
// outward direction, so the result never falls inside the ball.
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

// Rejects NaN or infinite ends and a > b; a == b passes as a point.
bool Gueltig(long double a, long double b) {
    return std::isfinite(a) && std::isfinite(b) && a <= b;
}

// Definiert keeps its default Unentschieden and both Beschraenkt flags stay false.
Ball_Ergebnis Offen() {
    Ball_Ergebnis offen;
    arb_indeterminate(offen.Wert.Roh());
    arb_zero_pm_inf(offen.Ableitung.Roh());
    arb_zero_pm_inf(offen.Ableitung2.Roh());
    return offen;
}

Ball_Ergebnis Nirgends() {
    Ball_Ergebnis nirgends = Offen();
    nirgends.Definiert = Definiertheit::Nirgends_Definiert;
    return nirgends;
}

// Each derivative counts as bounded only when its span is finite.
Ball_Ergebnis Ergebnis_Aus(Definiertheit definiert, const Zweig& z) {
    if (definiert == Definiertheit::Nirgends_Definiert) return Nirgends();
    Ball_Ergebnis e;
    e.Definiert = definiert;
    In_Ball_Innen_Genau(e.Wert.Roh(), z.w);
    In_Ball_Innen_Genau(e.Ableitung.Roh(), z.d);
    In_Ball_Innen_Genau(e.Ableitung2.Roh(), z.d2);
    e.Ableitung_Beschraenkt = z.d.Endlich();
    e.Ableitung2_Beschraenkt = z.d2.Endlich();
    return e;
}

// x on [a, b] or on a ball: derivative 1, second derivative 0. Away from 0, x lies on the grid
// of the smallest size in it.
void X_Setzen(Zweig& x, long double a, long double b) {
    // Setzen puts a on both ends of x.w; the upper end is then swapped in from a span set to b,
    // giving [a, b].
    Setzen(x.w, a);
    Spanne oben;
    Setzen(oben, b);
    arf_swap(x.w.O(), oben.O());
    Setzen_Si(x.d, 1);
    Setzen_Si(x.d2, 0);
    // Example: [3, 5] gives 3, and [-1, 2] gives 0 because it straddles 0.
    const long double klein = a <= 0 && b >= 0 ? 0 : std::min(std::fabs(a), std::fabs(b));
    x.raster = Raster_Von(klein);
}

void X_Setzen(Zweig& x, const Ball& ball) {
    Aus_Ball(x.w, ball.Roh());
    Setzen_Si(x.d, 1);
    Setzen_Si(x.d2, 0);
    long double klein = 0;
    // A ball containing 0 keeps klein at 0, as the interval form does.
    if (!ball.Enthaelt_Null())
        klein = std::min(std::fabs(ball.Untergrenze()), std::fabs(ball.Obergrenze()));
    x.raster = Raster_Von(klein);
}

} // namespace

Ball Ball::Intervall(long double a, long double b) {
    // The midpoint exactly; the radius is rounded up to 30 bits, which widens a wide
    // interval whose half width has more.
    Ball ergebnis;
    Spanne ende;
    Setzen(ende, a);
    arf_t links, rechts;
    arf_init(links);
    arf_init(rechts);
    arf_set(links, ende.U());
    Setzen(ende, b);
    arf_set(rechts, ende.U());
    arf_t mitte, halbe;
    arf_init(mitte);
    arf_init(halbe);
    // Sum and difference are exact (ARF_PREC_EXACT) and halving only shifts the exponent, so the
    // rounding mode never acts.
    arf_add(mitte, links, rechts, ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_mul_2exp_si(mitte, mitte, -1);
    arf_sub(halbe, rechts, links, ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_mul_2exp_si(halbe, halbe, -1);
    arb_set_arf(ergebnis.b_, mitte);
    fmpz_t mantisse, exponent;
    fmpz_init(mantisse);
    fmpz_init(exponent);
    // halbe = mantisse * 2^exponent; for [0, 1] the mantissa is 1 and the radius is exactly 1/2,
    // while the else branch rounds the radius up.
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
    arf_clear(links);
    arf_clear(rechts);
    return ergebnis;
}

long double Ball::Untergrenze() const {
    return Grenze(b_, false);
}

long double Ball::Obergrenze() const {
    return Grenze(b_, true);
}

// True only when the exact point v lies in the ball.
bool Ball::Enthaelt(long double v) const {
    arb_t punkt;
    arb_init(punkt);
    Arb_Setzen(punkt, v);
    const bool drin = arb_contains(b_, punkt) != 0;
    arb_clear(punkt);
    return drin;
}

// konstanten is declared before programm, so it is constructed first and programm's constructor
// can take a reference to it.
struct Ball_Auswerter::Daten {
    explicit Daten(const Formel& formel) : programm(formel, konstanten) {}
    Ball_Konstanten konstanten;
    Ball_Programm programm;
    Zweig x;
};

Ball_Auswerter::Ball_Auswerter(const Formel& formel) : daten_(std::make_unique<Daten>(formel)) {}
// Defined here, where Daten is complete, as unique_ptr's deleter requires.
Ball_Auswerter::~Ball_Auswerter() = default;
Ball_Auswerter::Ball_Auswerter(Ball_Auswerter&&) noexcept = default;
Ball_Auswerter& Ball_Auswerter::operator=(Ball_Auswerter&&) noexcept = default;

// The x register is overwritten on each call; the program's registers are reused.
Ball_Ergebnis Ball_Auswerter::Auf_Intervall(long double a, long double b) {
    if (!Gueltig(a, b)) return Offen();
    X_Setzen(daten_->x, a, b);
    const Definiertheit definiert = daten_->programm.Ausfuehren(daten_->x);
    return Ergebnis_Aus(definiert, daten_->programm.Ergebnis());
}

// No validity check here: the ball's own bounds define x.
Ball_Ergebnis Ball_Auswerter::Auf_Ball(const Ball& x) {
    X_Setzen(daten_->x, x);
    const Definiertheit definiert = daten_->programm.Ausfuehren(daten_->x);
    return Ergebnis_Aus(definiert, daten_->programm.Ergebnis());
}

struct Ball_Differenz::Daten {
    // Both programs share one set of constants, built before either.
    Daten(const Formel& l, const Formel& r) : links(l, konstanten), rechts(r, konstanten) {}
    Ball_Konstanten konstanten;
    Ball_Programm links;
    Ball_Programm rechts;
    Zweig x;
    Zweig differenz;
};

Ball_Differenz::Ball_Differenz(const Formel& links, const Formel& rechts)
    : daten_(std::make_unique<Daten>(links, rechts)) {}
Ball_Differenz::~Ball_Differenz() = default;
Ball_Differenz::Ball_Differenz(Ball_Differenz&&) noexcept = default;
Ball_Differenz& Ball_Differenz::operator=(Ball_Differenz&&) noexcept = default;

Ball_Ergebnis Ball_Differenz::Auf_Intervall(long double a, long double b) {
    if (!Gueltig(a, b)) return Offen();
    X_Setzen(daten_->x, a, b);
    return Bilden();
}

Ball_Ergebnis Ball_Differenz::Auf_Ball(const Ball& x) {
    X_Setzen(daten_->x, x);
    return Bilden();
}

// The right side is never run when the left is nowhere defined.
Ball_Ergebnis Ball_Differenz::Bilden() {
    Daten& d = *daten_;
    const Definiertheit l = d.links.Ausfuehren(d.x);
    if (l == Definiertheit::Nirgends_Definiert) return Nirgends();
    const Definiertheit r = d.rechts.Ausfuehren(d.x);
    if (r == Definiertheit::Nirgends_Definiert) return Nirgends();
    const Zweig& links = d.links.Ergebnis();
    const Zweig& rechts = d.rechts.Ergebnis();
    Unterschied(d.differenz.w, links.w, rechts.w);
    // Differenz_Bilden counts a difference that overflows as failed.
    if (links.w.Endlich() && rechts.w.Endlich() && Ueberlauf_Gewiss(d.differenz.w, true))
        return Nirgends();
    // The compiled difference rounds l - r once more.
    Gerundet_Zugeben(d.differenz.w);
    Unterschied(d.differenz.d, links.d, rechts.d);
    Unterschied(d.differenz.d2, links.d2, rechts.d2);
    // Everywhere defined only when both sides are and the difference is bounded; otherwise
    // undecided, never nowhere at this point.
    const bool beide =
        l == Definiertheit::Ueberall_Definiert && r == Definiertheit::Ueberall_Definiert;
    const Definiertheit definiert = beide && Beschraenkt(d.differenz.w)
                                        ? Definiertheit::Ueberall_Definiert
                                        : Definiertheit::Unentschieden;
    return Ergebnis_Aus(definiert, d.differenz);
}

// Each builds and discards an evaluator per call.
Ball_Ergebnis Ball_Auswerten(const Formel& formel, const Ball& x) {
    return Ball_Auswerter(formel).Auf_Ball(x);
}

Ball_Ergebnis Auf_Intervall_Auswerten(const Formel& formel, long double a, long double b) {
    return Ball_Auswerter(formel).Auf_Intervall(a, b);
}

Ball_Ergebnis Differenz_Auf_Intervall(const Formel& links, const Formel& rechts, long double a,
                                      long double b) {
    return Ball_Differenz(links, rechts).Auf_Intervall(a, b);
}
