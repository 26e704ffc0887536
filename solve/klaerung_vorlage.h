#pragma once

// The judging of events, for any pair of sides: Seiten gives the values of both sides at x,
// or throws Undefiniert where it cannot. The scan judges an equation's two formulas with it,
// the area report the reciprocal of one formula (whose roots are the formula's poles).
#include "solve/ereignisse.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

// A point that cannot be evaluated.
struct Undefiniert {};

struct Seitenwerte {
    long double L = 0;
    long double R = 0;
    long double D = 0;
};

// The roots an event holds: 0, 1 or 2.
struct Klaerung {
    int Anzahl = 0;
    long double Wurzeln[2] = {};
};

namespace Klaerung_Teile {

constexpr long double Epsilon = std::numeric_limits<long double>::epsilon();
// The rounding level of a value of size s, with room for the few roundings of an evaluation.
constexpr long double Rundungs_Faktor = 64 * Epsilon;
// Below this share of the difference at the grid points around it, a sign change has shrunk
// to nothing: the width shrinks from a grid step to adjacent values, some 1e-15 and less.
constexpr long double Schrumpf_Boden = 0x1p-40L;
// Evaluations a refinement may make: bisection alone would need about 70.
constexpr std::uintmax_t Schritte_Max = 400;

inline bool Benachbart(long double a, long double b) noexcept {
    return std::nextafter(a, b) >= b;
}

// Within a few units in the last place. TOMS 748 as Boost has it nudges its next point away
// from the ends by a relative step that, below 0, never lets it reach adjacent values, so
// it stops here and bisection takes the last steps.
inline bool Nah(long double a, long double b) noexcept {
    const long double groesser = std::max(std::fabs(a), std::fabs(b));
    const long double einheit =
        std::nextafter(groesser, std::numeric_limits<long double>::max()) - groesser;
    return b - a <= 16 * einheit;
}

// A bracket of a sign change, its ends adjacent values; equal ends when an exact zero was met.
struct Klammer {
    long double U = 0;
    long double O = 0;
    long double Du = 0;
    long double Do = 0;
};

// Thrown while bracketing a sign change that shows itself a pole long before the bracket
// closes: the difference has grown far beyond its values at the grid points, or, once the
// bracket is a small share of the grid step, it is larger at both ends than it was at either
// grid point (a root's bracket holds values shrinking toward 0).
struct Pol {};
constexpr long double Pol_Faktor = 0x1p16L;
constexpr long double Pol_Breite = 0x1p-5L;

// The differences a bracketing computed last, so that its ends need no second evaluation.
template <class Funktion> class Gemerkt {
public:
    Gemerkt(Funktion& differenz, const Gitterpunkt& a, const Gitterpunkt& b)
        : differenz_(differenz), grenze_(Pol_Faktor * (std::fabs(a.D) + std::fabs(b.D))),
          groesster_(std::max(std::fabs(a.D), std::fabs(b.D))), breite_(b.X - a.X) {
        Merken(a.X, a.D);
        Merken(b.X, b.D);
    }

    // Called with the bracket after each step.
    void Pol_Pruefen(long double unten, long double oben) const {
        if (oben - unten > breite_ * Pol_Breite) return;
        const long double* du = Gemerkter(unten);
        const long double* dob = Gemerkter(oben);
        if (du != nullptr && dob != nullptr && std::fabs(*du) > groesster_ &&
            std::fabs(*dob) > groesster_)
            throw Pol{};
    }

    long double operator()(long double x) {
        for (const auto& [mx, md] : merk_)
            if (mx == x) return md;
        const long double d = differenz_(x);
        if (std::fabs(d) > grenze_) throw Pol{};
        Merken(x, d);
        return d;
    }

private:
    const long double* Gemerkter(long double x) const {
        for (const auto& [mx, md] : merk_)
            if (mx == x) return &md;
        return nullptr;
    }

    void Merken(long double x, long double d) {
        merk_[neu_] = {x, d};
        neu_ = (neu_ + 1) % 8;
    }

    Funktion& differenz_;
    long double grenze_;
    long double groesster_;
    long double breite_;
    // Empty places hold NaN, which equals no x.
    std::pair<long double, long double> merk_[8] = {{NAN, 0}, {NAN, 0}, {NAN, 0}, {NAN, 0},
                                                    {NAN, 0}, {NAN, 0}, {NAN, 0}, {NAN, 0}};
    int neu_ = 0;
};

template <class Funktion>
Klammer Eingrenzen(Funktion differenz_roh, const Gitterpunkt& a, const Gitterpunkt& b) {
    Gemerkt<Funktion> differenz(differenz_roh, a, b);
    std::uintmax_t schritte = Schritte_Max;
    const auto [u, o] = boost::math::tools::toms748_solve(
        std::ref(differenz), a.X, b.X, a.D, b.D,
        [&differenz](long double x, long double y) {
            differenz.Pol_Pruefen(x, y);
            return Nah(x, y);
        },
        schritte);
    Klammer k{u, o, 0, 0};
    if (u == o) return k;
    k.Du = differenz(u);
    k.Do = differenz(o);
    while (!Benachbart(k.U, k.O)) {
        const long double m = k.U + (k.O - k.U) / 2;
        if (!(m > k.U && m < k.O)) break;
        const long double dm = differenz(m);
        if (dm == 0) return {m, m, 0, 0};
        if ((dm < 0) == (k.Du < 0)) {
            k.U = m;
            k.Du = dm;
        } else {
            k.O = m;
            k.Do = dm;
        }
    }
    return k;
}

inline Klaerung Eine(long double x) {
    Klaerung k;
    k.Anzahl = 1;
    k.Wurzeln[0] = x;
    return k;
}

inline Klaerung Zusammen(const Klaerung& a, const Klaerung& b) {
    Klaerung k = a;
    for (int i = 0; i < b.Anzahl && k.Anzahl < 2; ++i)
        k.Wurzeln[k.Anzahl++] = b.Wurzeln[i];
    return k;
}

template <class Seiten>
Klaerung Wechsel(Seiten& seiten, const Gitterpunkt& a, const Gitterpunkt& b) {
    const auto differenz = [&](long double x) { return seiten(x).D; };
    Klammer k;
    try {
        k = Eingrenzen(differenz, a, b);
    } catch (const Pol&) {
        return {};
    }
    const long double unten = k.U;
    const long double oben = k.O;
    if (unten == oben) return Eine(unten); // an exact zero
    if (!Benachbart(unten, oben)) return {};
    const bool unten_naeher = std::fabs(k.Du) <= std::fabs(k.Do);
    const long double x = unten_naeher ? unten : oben;
    const long double naeher = unten_naeher ? k.Du : k.Do;
    if (naeher == 0) return Eine(x);

    // A smooth difference shrinks with the interval, from a grid step to adjacent values; a
    // pole grows and a jump stays. Far from 0 the adjacent values are coarse, hence the share
    // of the widths.
    const long double schrumpf = std::max(Schrumpf_Boden, 1024 * (oben - unten) / (b.X - a.X));
    if (std::fabs(k.Du) + std::fabs(k.Do) <= schrumpf * (std::fabs(a.D) + std::fabs(b.D)))
        return Eine(x);
    const Seitenwerte w = seiten(x);
    if (std::fabs(naeher) <= Rundungs_Faktor * (std::fabs(w.L) + std::fabs(w.R))) return Eine(x);
    return {};
}

// The good point next to the failed point `schlecht`, seen from `gut`: where the formula stops
// being defined, or the value right beside a pole on a grid point.
template <class Seiten>
Gitterpunkt Rand(Seiten& seiten, const Gitterpunkt& gut, long double schlecht) {
    Gitterpunkt rand = gut;
    while (!Benachbart(std::min(rand.X, schlecht), std::max(rand.X, schlecht))) {
        const long double m = rand.X + (schlecht - rand.X) / 2;
        if (m == rand.X || m == schlecht) break;
        try {
            rand.D = seiten(m).D;
            rand.X = m;
        } catch (const Undefiniert&) {
            schlecht = m;
        }
    }
    return rand;
}

// Whether b lies within n steps of the long doubles around a.
inline bool Nahe(long double a, long double b, long double n) {
    const long double groesse = std::max(std::fabs(a), std::fabs(b));
    const long double stufe =
        std::nextafter(groesse, std::numeric_limits<long double>::infinity()) - groesse;
    return std::fabs(b - a) <= n * stufe;
}

// The failed points between a and b hide what happens there. Each side of them is judged on
// its own: a sign change from a to the edge (or from the edge to b) holds a root or a pole,
// as between two grid points. Across the failed points nothing is a root.
template <class Seiten> Klaerung Luecke(Seiten& seiten, const Ereignis& e) {
    struct Seite {
        Klaerung Funde;
        bool Hat_Rand = false;
        long double Rand = 0;
    };
    // One side that cannot be judged leaves the other standing. A side that is not defined a
    // sixteenth of the way toward the failed point has no room for a root worth the search:
    // x^x below 0 is defined at the whole numbers alone.
    const auto seite = [&](const Gitterpunkt& gut, long double schlecht, bool links_davon) {
        try {
            seiten(gut.X + (schlecht - gut.X) / 16);
            const Gitterpunkt rand = Rand(seiten, gut, schlecht);
            if (rand.D == 0) return Seite{Eine(rand.X), true, rand.X};
            if (rand.D * gut.D > 0) return Seite{{}, true, rand.X};
            return Seite{links_davon ? Wechsel(seiten, gut, rand) : Wechsel(seiten, rand, gut),
                         true, rand.X};
        } catch (const Undefiniert&) {
            return Seite{};
        }
    };
    Seite links;
    Seite rechts;
    if (e.A.D != 0) links = seite(e.A, e.C.X, true);
    if (e.B.D != 0) rechts = seite(e.B, e.D.X, false);
    // A single undefined point toward which the difference falls to 0 from both sides, as
    // sin(x)/x = 1 at 0: the equation has no root there, only a limit, and the zeros beside it
    // are its rounding.
    const auto am_rand = [](const Seite& s) {
        return s.Funde.Anzahl == 1 && Nahe(s.Rand, s.Funde.Wurzeln[0], 1024);
    };
    if (links.Hat_Rand && rechts.Hat_Rand && Nahe(links.Rand, rechts.Rand, 8) && am_rand(links) &&
        am_rand(rechts))
        return {};
    return Zusammen(links.Funde, rechts.Funde);
}

// |difference| has its least value between a and c near xm, without a sign change so far.
template <class Seiten>
Klaerung Minimum(Seiten& seiten, const Gitterpunkt& a, const Gitterpunkt& b, const Gitterpunkt& c) {
    const auto betrag = [&](long double x) { return std::fabs(seiten(x).D); };
    std::uintmax_t schritte = Schritte_Max;
    const long double xm =
        boost::math::tools::brent_find_minima(betrag, a.X, c.X, 32, schritte).first;
    const Seitenwerte m = seiten(xm);
    const auto quer = [&](long double x, long double d) {
        const Gitterpunkt mitte{b.Schritt, x, d};
        return Zusammen(Wechsel(seiten, a, mitte), Wechsel(seiten, mitte, c));
    };
    if (m.D == 0) return Eine(xm);
    if (m.D * b.D < 0) return quer(xm, m.D);

    // Brent finds the minimum only to half the digits; the parabola through three close
    // points finds where and how low it is, exactly for the common double root.
    const long double h =
        std::max((c.X - a.X) * 0x1p-20L, 64 * std::fabs(std::nextafter(xm, c.X) - xm));
    const Seitenwerte links_von = seiten(xm - h);
    const Seitenwerte rechts_von = seiten(xm + h);
    long double groesse = 0;
    for (const Seitenwerte* w : {&links_von, &m, &rechts_von})
        groesse = std::max({groesse, std::fabs(w->L), std::fabs(w->R)});
    const long double schranke = Rundungs_Faktor * groesse;

    long double x = xm;
    long double tiefster = std::fabs(m.D);
    const long double kruemmung = links_von.D - 2 * m.D + rechts_von.D;
    if (kruemmung * m.D > 0) {
        const long double neigung = rechts_von.D - links_von.D;
        const long double xs = xm - h * neigung / (2 * kruemmung);
        const long double scheitel = m.D - neigung * neigung / (8 * kruemmung);
        if (xs > a.X && xs < c.X) {
            const Seitenwerte s = seiten(xs);
            if (s.D == 0) return Eine(xs);
            if (s.D * b.D < 0) return quer(xs, s.D);
            if (std::fabs(xs - xm) <= h) x = xs;
            tiefster = std::min({tiefster, std::fabs(s.D), std::fabs(scheitel)});
        }
    }
    if (tiefster <= schranke) return Eine(x);
    return {};
}

} // namespace Klaerung_Teile

// Judges an event of a scan of seiten.
template <class Seiten> Klaerung Klaeren_Mit(Seiten& seiten, const Ereignis& ereignis) {
    using namespace Klaerung_Teile;
    try {
        switch (ereignis.Art) {
        case Ereignis_Art::Null:
            return Eine(ereignis.B.X);
        case Ereignis_Art::Wechsel:
            return Wechsel(seiten, ereignis.A, ereignis.B);
        case Ereignis_Art::Minimum:
            return Minimum(seiten, ereignis.A, ereignis.B, ereignis.C);
        case Ereignis_Art::Luecke:
            return Luecke(seiten, ereignis);
        }
    } catch (const Undefiniert&) {
    }
    return {};
}
