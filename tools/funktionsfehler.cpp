// Measures how far the fast functions (engine/funktionen/schnelle_funktionen.h) and the library's long
// double functions lie from the exact value, in units in the last place of long double,
// against MPFR with 256 bits, over fixed pseudo-random arguments in the ranges that matter
// and the hard cases. Prints per function and range: arguments, largest error and where; then
// the largest error over the arguments it computes itself and over those it hands on.
#include "engine/funktionen/schnelle_funktionen.h"

#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The 256 bits of working precision lie far beyond long double's 64-bit mantissa, so the rounding
// error of the reference value is negligible against one ulp of the result.
constexpr mpfr_prec_t Genau = 256;
using Zufall = std::mt19937_64;

// a is the argument of one-argument functions and the base for pow; b is pow's exponent and is 0
// in every other range, though it is still printed.
struct Argumente {
    long double a;
    long double b;
};

using Erzeuger = std::function<Argumente(Zufall&, int)>;
using Exakt = std::function<void(mpfr_t, const Argumente&)>;
using Schnell = std::function<long double(const Argumente&)>;

// erzeugen gets the shared generator and the index i, counting from 0 to anzahl - 1; the
// deterministic ranges use only i, the random ones draw from the generator and so move its state
// on.
struct Bereich {
    std::string name;
    int anzahl;
    Erzeuger erzeugen;
};

using Auswahl = std::function<bool(const Argumente&)>;

// schnell and bibliothek are evaluated on the same Argumente, and exakt writes the reference value
// for them into the mpfr_t it is given.
struct Funktion {
    std::string name;
    Schnell schnell;
    Schnell bibliothek;
    Exakt exakt;
    std::vector<Bereich> bereiche;
    Auswahl eigen; // the arguments the fast function computes itself (the rest go on)
};

// The hand-over limits of engine/schnelle_*.cpp, here again to tell the two parts apart.
bool Winkel_Eigen(const Argumente& x) {
    // A NaN fails both comparisons and an infinity fails the second, so both count as handed on.
    return std::fabs(x.a) >= 0x1p-32L && std::fabs(x.a) < 0x1p17L;
}
bool Exp_Eigen(const Argumente& x) {
    // NaN fails the comparison and counts as handed on; ±11355 itself still counts as own.
    return std::fabs(x.a) <= 11355;
}
bool Ln_Eigen(const Argumente& x) {
    // Only positive normal finite values pass; zero, subnormals, negatives, infinities and NaN are
    // handed on.
    return x.a >= std::numeric_limits<long double>::min() &&
           x.a <= std::numeric_limits<long double>::max();
}
bool Zehner_Eigen(const Argumente& x) {
    // The limit on x·ln10 puts the edge near |x| = 4931.4: 4931 gives about 11354.05 and is own,
    // while 4932 gives about 11356.4 and is handed on.
    return std::fabs(x.a * std::log(10.0L)) <= 11354.99L;
}
bool Potenz_Eigen(const Argumente& x) {
    // The base must be a positive normal other than 1, and b·ln a must stay within the exp limit;
    // for example a = 10, b = 2 gives about 4.6 and is own, while a = -8 fails Ln_Eigen and is
    // handed on.
    return Ln_Eigen(x) && x.a != 1 && std::fabs(x.b) < 0x1p62L &&
           std::fabs(x.b * std::log(x.a)) <= 11354.99L;
}

// |y - exact| in units of the last place of the exact value as a long double (2^-16445 at
// the least); 0 where both are the same non-finite value, 1e9 where only one is.
double Ulp_Fehler(long double y, mpfr_t exakt) {
    // An exact NaN is matched only by a NaN result, whatever its sign.
    if (mpfr_nan_p(exakt)) return std::isnan(y) ? 0 : 1e9;
    if (mpfr_inf_p(exakt)) {
        // Infinities match only with the same sign.
        const bool gleich = std::isinf(y) && (y > 0) == (mpfr_sgn(exakt) > 0);
        return gleich ? 0 : 1e9;
    }
    // Beyond the largest long double the correctly rounded result is infinite.
    const long double gerundet = mpfr_get_ld(exakt, MPFR_RNDN);
    // mpfr_get_ld overflows to an infinity here, so only that exact infinity counts as right; a
    // finite result, however large, scores 1e9.
    if (std::isinf(gerundet)) return y == gerundet ? 0 : 1e9;
    // The exact value is finite from here on, so an infinite or NaN result is a full miss.
    if (!std::isfinite(y)) return 1e9;
    mpfr_t d, ulp;
    mpfr_inits2(Genau, d, ulp, static_cast<mpfr_ptr>(nullptr));
    // At 256 bits, storing the 64-bit mantissa of y and then subtracting lose nothing that
    // matters.
    mpfr_set_ld(d, y, MPFR_RNDN);
    mpfr_sub(d, d, exakt, MPFR_RNDN);
    // MPFR's exponent e puts the exact value in [2^(e-1), 2^e), where a long double's ulp is
    // 2^(e-64); for example, 1.5 has e = 1 and an ulp of 2^-63. Below the normal range the ulp
    // stays at 2^-16445, the spacing of subnormals.
    long exponent = mpfr_zero_p(exakt) ? -16445 : mpfr_get_exp(exakt) - 64;
    if (exponent < -16445) exponent = -16445;
    mpfr_set_ui_2exp(ulp, 1, exponent, MPFR_RNDN);
    mpfr_div(d, d, ulp, MPFR_RNDN);
    const double fehler = std::fabs(mpfr_get_d(d, MPFR_RNDN));
    mpfr_clears(d, ulp, static_cast<mpfr_ptr>(nullptr));
    return fehler;
}

long double Gleich(Zufall& z, long double von, long double bis) {
    // A new uniform distribution on [von, bis) is built on each call, so the values depend only on
    // how many draws came before.
    return std::uniform_real_distribution<long double>(von, bis)(z);
}

// |x| log-uniform in [2^von, 2^bis] with a random sign.
long double Log_Gleich(Zufall& z, long double von, long double bis, bool mit_vorzeichen) {
    // Drawing the exponent uniformly and taking exp2 fills each binade equally often; the extra
    // draw for the sign happens only when mit_vorzeichen is set.
    const long double x = std::exp2(Gleich(z, von, bis));
    return mit_vorzeichen && (z() & 1) ? -x : x;
}

// Moves |schritte| representable steps up for positive schritte and down for negative ones; 0
// returns x unchanged.
long double Nachbar(long double x, int schritte) {
    const long double ziel = schritte > 0 ? std::numeric_limits<long double>::infinity()
                                          : -std::numeric_limits<long double>::infinity();
    for (int i = 0; i < std::abs(schritte); ++i)
        x = std::nextafter(x, ziel);
    return x;
}

// The long double nearest to k pi/2.
long double Vielfaches_Pi_Halbe(long k) {
    // k·pi/2 is formed at 256 bits and rounded to a long double only once, at the end.
    mpfr_t p;
    mpfr_init2(p, Genau);
    mpfr_const_pi(p, MPFR_RNDN);
    mpfr_mul_si(p, p, k, MPFR_RNDN);
    mpfr_div_ui(p, p, 2, MPFR_RNDN);
    const long double x = mpfr_get_ld(p, MPFR_RNDN);
    mpfr_clear(p);
    return x;
}

const long double Unendlich = std::numeric_limits<long double>::infinity();
const long double Nan = std::numeric_limits<long double>::quiet_NaN();
const long double Kleinste = std::numeric_limits<long double>::denorm_min();

// Special values, cycled through.
Argumente Besondere(const std::vector<long double>& werte, int i) {
    // The index wraps modulo the list size, so each range's count of ten times the list length
    // gives every value ten times.
    return {werte[static_cast<std::size_t>(i) % werte.size()], 0};
}

std::vector<Bereich> Winkel_Bereiche() {
    const std::vector<long double> besondere{0.0L,    -0.0L,     Kleinste,   -Kleinste, 0x1p-16382L,
                                             1e-30L,  Unendlich, -Unendlich, Nan,       1e300L,
                                             0x1p17L, -0x1p17L,  0x1p-32L,   1.0L};
    return {
        {"gleich in [-1e5, 1e5]", 400000,
         [](Zufall& z, int) {
             return Argumente{Gleich(z, -1e5L, 1e5L), 0};
         }},
        {"gleich in [-10, 10]", 200000,
         [](Zufall& z, int) {
             return Argumente{Gleich(z, -10, 10), 0};
         }},
        {"|x| log-gleich in [2^-40, 2^17]", 200000,
         [](Zufall& z, int) {
             return Argumente{Log_Gleich(z, -40, 17, true), 0};
         }},
        // Each multiple of pi/2 below 2^17 and its neighbours: the hardest reductions.
        {"nahe k pi/2, k < 83443", 3 * 83443,
         [](Zufall&, int i) {
             // k runs from 1 to 83443 as i goes from 0 to 3·83443 − 1, and 83443·pi/2 is about
             // 131071.95, just below 2^17. The sign follows the parity of i, and i % 3 − 1 gives
             // −1, 0 or +1 steps; for example, i = 4 gives +2·pi/2, the long double nearest to pi.
             const long k = 1 + i / 3;
             return Argumente{Nachbar(Vielfaches_Pi_Halbe(i % 2 ? k : -k), i % 3 - 1), 0};
         }},
        {"gross (Bibliothek)", 20000,
         [](Zufall& z, int) {
             // Everything from 2^17 upward lies outside Winkel_Eigen, so this whole range is
             // handed on.
             return Argumente{Log_Gleich(z, 17, 200, true), 0};
         }},
        {"winzig und subnormal (Bibliothek)", 20000,
         [](Zufall& z, int) {
             // From subnormals up to 2^-32, just below the lower limit of the own part.
             return Argumente{Log_Gleich(z, -16440, -32, true), 0};
         }},
        {"besondere Werte", 140, [besondere](Zufall&, int i) { return Besondere(besondere, i); }},
    };
}

std::vector<Bereich> Ln_Bereiche() {
    const std::vector<long double> besondere{
        0.0L,       -0.0L,  1.0L,     -1.0L,       Unendlich,
        -Unendlich, Nan,    Kleinste, 0x1p-16382L, 2.0L,
        10.0L,      100.0L, 1e14L,    0.1L,        std::numeric_limits<long double>::max()};
    return {
        {"log-gleich in [1e-20, 1e15]", 400000,
         [](Zufall& z, int) {
             // Exponents −66.4 and 49.8 correspond to about 1e-20 and 1e15.
             return Argumente{Log_Gleich(z, -66.4L, 49.8L, false), 0};
         }},
        {"gleich in (0, 10]", 200000,
         [](Zufall& z, int) {
             // The lower bound of 2^-60 keeps the draw away from zero.
             return Argumente{Gleich(z, 0x1p-60L, 10), 0};
         }},
        {"1 + d, |d| log-gleich in [2^-64, 2^-1]", 300000,
         [](Zufall& z, int) {
             // Arguments just above and below 1, where ln is small and cancellation is hardest.
             return Argumente{1 + Log_Gleich(z, -64, -1, true), 0};
         }},
        {"Zehnerpotenzen 1e-30..1e30 und Nachbarn", 61 * 5,
         [](Zufall&, int i) {
             // i / 5 − 30 runs over the powers from −30 to 30, and i % 5 − 2 over offsets from −2
             // to +2 steps around whatever std::pow returns for that power.
             return Argumente{Nachbar(std::pow(10.0L, i / 5 - 30), i % 5 - 2), 0};
         }},
        {"ganzer Exponentenbereich", 100000,
         [](Zufall& z, int) {
             // Exponents span the normal range, so every binade from the smallest normal to the
             // largest is covered.
             return Argumente{Log_Gleich(z, -16382, 16383, false), 0};
         }},
        {"subnormal und negativ (Bibliothek)", 20000,
         [](Zufall& z, int i) {
             // Odd i gives subnormals and even i gives negatives; Ln_Eigen hands both on.
             return Argumente{i % 2 ? Log_Gleich(z, -16440, -16383, false)
                                    : -Log_Gleich(z, -100, 100, false),
                              0};
         }},
        {"besondere Werte", 150, [besondere](Zufall&, int i) { return Besondere(besondere, i); }},
    };
}

std::vector<Bereich> Exp_Bereiche() {
    const std::vector<long double> besondere{0.0L,       -0.0L,    1.0L,      -1.0L,     Unendlich,
                                             -Unendlich, Nan,      Kleinste,  11355.0L,  -11355.0L,
                                             11356.5L,   11357.0L, -11400.0L, -11355.5L, -11390.0L,
                                             -12000.0L,  0x1p-70L};
    return {
        {"gleich in [-11355, 11355]", 400000,
         [](Zufall& z, int) {
             // Exactly the own range of Exp_Eigen.
             return Argumente{Gleich(z, -11355, 11355), 0};
         }},
        {"gleich in [-50, 50]", 300000,
         [](Zufall& z, int) {
             return Argumente{Gleich(z, -50, 50), 0};
         }},
        {"|x| log-gleich in [2^-80, 1]", 200000,
         [](Zufall& z, int) {
             return Argumente{Log_Gleich(z, -80, 0, true), 0};
         }},
        {"nahe k ln2/256", 100000,
         [](Zufall& z, int i) {
             // |k| stays below 2^22, so k·ln2/256 reaches about ±11345, inside the own range; i %
             // 7 − 3 adds −3 to +3 steps.
             const long double k = std::floor(Gleich(z, -4190000, 4190000));
             return Argumente{Nachbar(k * std::log(2.0L) / 256, i % 7 - 3), 0};
         }},
        {"nahe Ueber- und Unterlauf (teils Bibliothek)", 50000,
         [](Zufall& z, int i) {
             // Odd i straddles the limit of 11355 near overflow and even i the limit near
             // underflow, so part of each side is handed on.
             return Argumente{i % 2 ? Gleich(z, 11350, 11360) : Gleich(z, -11410, -11350), 0};
         }},
        {"besondere Werte", 170, [besondere](Zufall&, int i) { return Besondere(besondere, i); }},
    };
}

std::vector<Bereich> Potenz_Bereiche() {
    const std::vector<Argumente> besondere{
        {0, 0.5L},         {-0.0L, 0.5L},      {0, -0.5L},     {-2, 0.5L},
        {1, Nan},          {1, 0.5L},          {Nan, 0.5L},    {2, Nan},
        {Unendlich, 0.5L}, {-Unendlich, 0.5L}, {2, Unendlich}, {0.5L, Unendlich},
        {2, -Unendlich},   {4, 0.5L},          {10, 2},        {10, -1},
        {10, 0.5L},        {2, 16384.5L},      {2, -16450.5L}, {1e300L, 37.5L},
        {Kleinste, 0.5L},  {0.25L, 1.5L},      {8, 1.0L / 3},  {-8, 3}};
    return {
        {"a log-gleich in [1e-3, 1e3], b gleich in [-20, 20]", 400000,
         [](Zufall& z, int) {
             // 2^±9.97 is about 1e±3.
             return Argumente{Log_Gleich(z, -9.97L, 9.97L, false), Gleich(z, -20, 20)};
         }},
        {"a = 1 + d, |d| in [2^-40, 2^-4], |b| bis 1e6", 200000,
         [](Zufall& z, int) {
             // 2^19.9 is about 978000, which is where the "1e6" in the range name comes from.
             return Argumente{1 + Log_Gleich(z, -40, -4, true), Log_Gleich(z, -2, 19.9L, true)};
         }},
        {"b ln a nahe +-11355 (teils Bibliothek)", 150000,
         [](Zufall& z, int) {
             const long double a = Log_Gleich(z, -20, 20, false);
             const long double ziel = Gleich(z, 11340, 11360) * (z() & 1 ? 1 : -1);
             // b is chosen so that b·ln a lands within about 20 of ±11350, around the limit of
             // 11354.99 in Potenz_Eigen.
             return Argumente{a, ziel / std::log(a)};
         }},
        {"Zehnerpotenz: a = 10, b gleich in [-300, 300]", 200000,
         [](Zufall& z, int) {
             return Argumente{10, Gleich(z, -300, 300)};
         }},
        {"Zehnerpotenz: a = 10, b ganz oder halb in [-40, 40]", 161,
         [](Zufall&, int i) {
             // i from 0 to 160 gives b from −40 to 40 in steps of 0.5.
             return Argumente{10, (i - 80) * 0.5L};
         }},
        {"a gleich in (0, 5], b = k/8", 60000,
         [](Zufall& z, int) {
             // b is an integer in [−160, 160) divided by 8, so it is a multiple of 1/8 in [−20,
             // 20).
             return Argumente{Gleich(z, 0x1p-30L, 5), std::floor(Gleich(z, -160, 160)) / 8};
         }},
        {"besondere Werte", 24 * 10,
         [besondere](Zufall&, int i) { return besondere[static_cast<std::size_t>(i) % 24]; }},
    };
}

std::vector<Bereich> Zehner_Bereiche() {
    const std::vector<long double> besondere{0.0L,       -0.0L,    1.0L,     -1.0L,   Unendlich,
                                             -Unendlich, Nan,      Kleinste, 4931.5L, 4933.0L,
                                             -4931.0L,   -4940.5L, -4960.0L, 0x1p62L, 1e30L};
    return {
        {"gleich in [-20, 20]", 400000,
         [](Zufall& z, int) {
             return Argumente{Gleich(z, -20, 20), 0};
         }},
        {"gleich in [-4931, 4931]", 400000,
         [](Zufall& z, int) {
             // The own part of Zehner_Eigen reaches about ±4931.4, so this range is almost all
             // own.
             return Argumente{Gleich(z, -4931, 4931), 0};
         }},
        {"|x| log-gleich in [2^-70, 1]", 200000,
         [](Zufall& z, int) {
             return Argumente{Log_Gleich(z, -70, 0, true), 0};
         }},
        {"ganz oder halb in [-4000, 4000]", 16001,
         [](Zufall&, int i) {
             // i from 0 to 16000 gives every whole and half number from −4000 to 4000.
             return Argumente{(i - 8000) * 0.5L, 0};
         }},
        {"nahe Ueber- und Unterlauf (teils Bibliothek)", 50000,
         [](Zufall& z, int i) {
             // The ends cross ±4931.4, so some arguments are handed on.
             return Argumente{i % 2 ? Gleich(z, 4929, 4934) : Gleich(z, -4955, -4929), 0};
         }},
        {"besondere Werte", 150, [besondere](Zufall&, int i) { return Besondere(besondere, i); }},
    };
}

long double Bib_Sin(long double x) {
    return sinl(x);
}
long double Bib_Cos(long double x) {
    return cosl(x);
}
long double Bib_Tan(long double x) {
    return tanl(x);
}
long double Bib_Exp(long double x) {
    return expl(x);
}
long double Bib_Ln(long double x) {
    return logl(x);
}

// A function of one argument, checked against the MPFR function of the same name.
Funktion Einstellig(const char* name, long double (*schnell)(long double),
                    long double (*bibliothek)(long double),
                    int (*mpfr_funktion)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t),
                    std::vector<Bereich> bereiche, Auswahl eigen) {
    // The MPFR function works in place on e after the argument has been stored in it exactly.
    return {name,
            [schnell](const Argumente& x) { return schnell(x.a); },
            [bibliothek](const Argumente& x) { return bibliothek(x.a); },
            [mpfr_funktion](mpfr_t e, const Argumente& x) {
                mpfr_set_ld(e, x.a, MPFR_RNDN);
                mpfr_funktion(e, e, MPFR_RNDN);
            },
            std::move(bereiche),
            eigen};
}

std::vector<Funktion> Alle_Funktionen() {
    // Each entry gets its own copy of its ranges; sin, cos and tan share the same angle ranges and
    // limits.
    std::vector<Funktion> alle{
        Einstellig("sin", Schnell_Sinus, Bib_Sin, mpfr_sin, Winkel_Bereiche(), Winkel_Eigen),
        Einstellig("cos", Schnell_Kosinus, Bib_Cos, mpfr_cos, Winkel_Bereiche(), Winkel_Eigen),
        Einstellig("tan", Schnell_Tangens, Bib_Tan, mpfr_tan, Winkel_Bereiche(), Winkel_Eigen),
        Einstellig("exp", Schnell_Exp, Bib_Exp, mpfr_exp, Exp_Bereiche(), Exp_Eigen),
        Einstellig("ln", Schnell_Ln, Bib_Ln, mpfr_log, Ln_Bereiche(), Ln_Eigen),
        {"pow10", [](const Argumente& x) { return Schnell_Zehnerpotenz(x.a); },
         [](const Argumente& x) { return powl(10, x.a); },
         [](mpfr_t e, const Argumente& x) {
             mpfr_t b;
             // 64 bits hold any long double exponent exactly; the power itself is computed at e's
             // 256 bits.
             mpfr_init2(b, 64);
             mpfr_set_ld(b, x.a, MPFR_RNDN);
             mpfr_ui_pow(e, 10, b, MPFR_RNDN);
             mpfr_clear(b);
         },
         Zehner_Bereiche(), Zehner_Eigen},
        {"pow", [](const Argumente& x) { return Schnell_Potenz(x.a, x.b); },
         [](const Argumente& x) { return powl(x.a, x.b); },
         [](mpfr_t e, const Argumente& x) {
             mpfr_t b;
             mpfr_init2(b, 64);
             // e holds the base and then receives the power.
             mpfr_set_ld(e, x.a, MPFR_RNDN);
             mpfr_set_ld(b, x.b, MPFR_RNDN);
             mpfr_pow(e, e, b, MPFR_RNDN);
             mpfr_clear(b);
         },
         Potenz_Bereiche(), Potenz_Eigen},
    };
    return alle;
}

struct Hoechstes {
    // Starts at 0, so if every error is 0 the recorded place stays {0, 0}.
    double fehler = 0;
    Argumente wo{};
};

void Merken(Hoechstes& h, double fehler, const Argumente& x) {
    // Only a strictly larger error replaces the record, so on a tie the first argument is kept.
    if (fehler > h.fehler) h = {fehler, x};
}

} // namespace

int main() {
    // MPFR's default range is smaller than long double's; widen it to hold every value.
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_t exakt;
    mpfr_init2(exakt, Genau);
    bool alle_gut = true;
    for (const Funktion& f : Alle_Funktionen()) {
        // Reseeding for each function makes its arguments the same whatever other functions are
        // run or in what order.
        Zufall zufall(20261215);
        long gesamt = 0;
        Hoechstes schnell_max, bib_max, eigen_max, weiter_max;
        long eigen = 0;
        for (const Bereich& bereich : f.bereiche) {
            Hoechstes s, b;
            for (int i = 0; i < bereich.anzahl; ++i) {
                const Argumente x = bereich.erzeugen(zufall, i);
                // The reference value is computed once and serves both the fast and the library
                // result.
                f.exakt(exakt, x);
                const double fehler = Ulp_Fehler(f.schnell(x), exakt);
                Merken(s, fehler, x);
                Merken(b, Ulp_Fehler(f.bibliothek(x), exakt), x);
                // The split into own and handed-on arguments uses the fast function's error only.
                if (f.eigen(x)) {
                    ++eigen;
                    Merken(eigen_max, fehler, x);
                } else {
                    Merken(weiter_max, fehler, x);
                }
            }
            gesamt += bereich.anzahl;
            std::printf("%-6s %-52s %7d  schnell %.3f ulp bei (%.21Lg, %.21Lg)  Bibliothek %.3f\n",
                        f.name.c_str(), bereich.name.c_str(), bereich.anzahl, s.fehler, s.wo.a,
                        s.wo.b, b.fehler);
            // Folding each range's maximum into the function's maximum keeps the argument where it
            // happened.
            Merken(schnell_max, s.fehler, s.wo);
            Merken(bib_max, b.fehler, b.wo);
        }
        std::printf("%-6s GESAMT %ld Argumente: schnell hoechstens %.3f ulp, Bibliothek %.3f ulp\n"
                    "%-6s selbst berechnet %ld: hoechstens %.3f ulp bei (%.21Lg, %.21Lg)\n"
                    "%-6s weitergegeben %ld: hoechstens %.3f ulp bei (%.21Lg, %.21Lg)\n\n",
                    f.name.c_str(), gesamt, schnell_max.fehler, bib_max.fehler, f.name.c_str(),
                    eigen, eigen_max.fehler, eigen_max.wo.a, eigen_max.wo.b, f.name.c_str(),
                    gesamt - eigen, weiter_max.fehler, weiter_max.wo.a, weiter_max.wo.b);
        // Only an own-part error above 1 ulp fails the run; handed-on and library errors are
        // printed only.
        if (eigen_max.fehler > 1) alle_gut = false;
    }
    mpfr_clear(exakt);
    // The exit status is 1 if any function's own part went above 1 ulp.
    return alle_gut ? 0 : 1;
}
