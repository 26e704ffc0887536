#include "solve/klaerung.h"

#include "engine/fehlschlag.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr long double Epsilon = std::numeric_limits<long double>::epsilon();
// The rounding level of a value of size s, with room for the few roundings of an evaluation.
constexpr long double Rundungs_Faktor = 64 * Epsilon;
// Below this share of the difference at the grid points around it, a sign change has shrunk
// to nothing: the width shrinks from a grid step to adjacent values, some 1e-15 and less.
constexpr long double Schrumpf_Boden = 0x1p-40L;
// Evaluations a refinement may make: bisection alone would need about 70.
constexpr std::uintmax_t Schritte_Max = 400;

// A point inside the interval that cannot be evaluated.
struct Undefiniert {};

struct Seitenwerte {
    long double L = 0;
    long double R = 0;
    long double D = 0;
};

Seitenwerte Werte_Bei(Formel& links, Formel& rechts, long double x) {
    rechts.X = x;
    const Auswertung l = Auswerten_Bei(links, x);
    if (l.Gescheitert()) throw Undefiniert{};
    const Auswertung r = Auswerten_Bei(rechts, x);
    if (r.Gescheitert()) throw Undefiniert{};
    const long double d = l.Wert - r.Wert;
    if (!std::isfinite(d)) throw Undefiniert{};
    return {l.Wert, r.Wert, d};
}

bool Benachbart(long double a, long double b) noexcept {
    return std::nextafter(a, b) >= b;
}

// Within a few units in the last place. TOMS 748 as Boost has it nudges its next point away
// from the ends by a relative step that, below 0, never lets it reach adjacent values, so
// it stops here and bisection takes the last steps.
bool Nah(long double a, long double b) noexcept {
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

template <class Funktion>
Klammer Eingrenzen(Funktion differenz, const Gitterpunkt& a, const Gitterpunkt& b) {
    std::uintmax_t schritte = Schritte_Max;
    const auto [u, o] = boost::math::tools::toms748_solve(
        differenz, a.X, b.X, a.D, b.D, [](long double x, long double y) { return Nah(x, y); },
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

Klaerung Eine(long double x) {
    Klaerung k;
    k.Anzahl = 1;
    k.Wurzeln[0] = x;
    return k;
}

Klaerung Zusammen(const Klaerung& a, const Klaerung& b) {
    Klaerung k = a;
    for (int i = 0; i < b.Anzahl && k.Anzahl < 2; ++i)
        k.Wurzeln[k.Anzahl++] = b.Wurzeln[i];
    return k;
}

Klaerung Wechsel(Formel& links, Formel& rechts, const Gitterpunkt& a, const Gitterpunkt& b) {
    const auto differenz = [&](long double x) { return Werte_Bei(links, rechts, x).D; };
    const Klammer k = Eingrenzen(differenz, a, b);
    const long double unten = k.U;
    const long double oben = k.O;
    if (unten == oben) return Eine(unten); // an exact zero
    if (!Benachbart(unten, oben)) return {};
    const Seitenwerte u = Werte_Bei(links, rechts, unten);
    const Seitenwerte o = Werte_Bei(links, rechts, oben);
    const bool unten_naeher = std::fabs(u.D) <= std::fabs(o.D);
    const Seitenwerte& naeher = unten_naeher ? u : o;
    const long double x = unten_naeher ? unten : oben;
    if (naeher.D == 0) return Eine(x);

    // A smooth difference shrinks with the interval, from a grid step to adjacent values; a
    // pole grows and a jump stays. Far from 0 the adjacent values are coarse, hence the share
    // of the widths.
    const long double schrumpf = std::max(Schrumpf_Boden, 1024 * (oben - unten) / (b.X - a.X));
    const bool geschrumpft =
        std::fabs(u.D) + std::fabs(o.D) <= schrumpf * (std::fabs(a.D) + std::fabs(b.D));
    const bool gerundet =
        std::fabs(naeher.D) <= Rundungs_Faktor * (std::fabs(naeher.L) + std::fabs(naeher.R));
    if (geschrumpft || gerundet) return Eine(x);
    return {};
}

// The good point next to the failed point `schlecht`, seen from `gut`: where the formula stops
// being defined, or the value right beside a pole on a grid point.
Gitterpunkt Rand(Formel& links, Formel& rechts, const Gitterpunkt& gut, long double schlecht) {
    Gitterpunkt rand = gut;
    while (!Benachbart(std::min(rand.X, schlecht), std::max(rand.X, schlecht))) {
        const long double m = rand.X + (schlecht - rand.X) / 2;
        if (m == rand.X || m == schlecht) break;
        try {
            rand.D = Werte_Bei(links, rechts, m).D;
            rand.X = m;
        } catch (const Undefiniert&) {
            schlecht = m;
        }
    }
    return rand;
}

// The failed points between a and b hide what happens there. Each side of them is judged on
// its own: a sign change from a to the edge (or from the edge to b) holds a root or a pole,
// as between two grid points. Across the failed points nothing is a root.
Klaerung Luecke(Formel& links, Formel& rechts, const Ereignis& e) {
    // One side that cannot be judged leaves the other standing.
    const auto seite = [&](const Gitterpunkt& gut, long double schlecht, bool links_davon) {
        try {
            const Gitterpunkt rand = Rand(links, rechts, gut, schlecht);
            if (rand.D == 0) return Eine(rand.X);
            if (rand.D * gut.D > 0) return Klaerung{};
            return links_davon ? Wechsel(links, rechts, gut, rand)
                               : Wechsel(links, rechts, rand, gut);
        } catch (const Undefiniert&) {
            return Klaerung{};
        }
    };
    Klaerung k;
    if (e.A.D != 0) k = seite(e.A, e.C.X, true);
    if (e.B.D != 0) k = Zusammen(k, seite(e.B, e.D.X, false));
    return k;
}

// |difference| has its least value between a and c near xm, without a sign change so far.
Klaerung Minimum(Formel& links, Formel& rechts, const Gitterpunkt& a, const Gitterpunkt& b,
                 const Gitterpunkt& c) {
    const auto betrag = [&](long double x) { return std::fabs(Werte_Bei(links, rechts, x).D); };
    std::uintmax_t schritte = Schritte_Max;
    const long double xm =
        boost::math::tools::brent_find_minima(betrag, a.X, c.X, 32, schritte).first;
    const Seitenwerte m = Werte_Bei(links, rechts, xm);
    const auto quer = [&](long double x, long double d) {
        const Gitterpunkt mitte{b.Schritt, x, d};
        return Zusammen(Wechsel(links, rechts, a, mitte), Wechsel(links, rechts, mitte, c));
    };
    if (m.D == 0) return Eine(xm);
    if (m.D * b.D < 0) return quer(xm, m.D);

    // Brent finds the minimum only to half the digits; the parabola through three close
    // points finds where and how low it is, exactly for the common double root.
    const long double h =
        std::max((c.X - a.X) * 0x1p-20L, 64 * std::fabs(std::nextafter(xm, c.X) - xm));
    const Seitenwerte links_von = Werte_Bei(links, rechts, xm - h);
    const Seitenwerte rechts_von = Werte_Bei(links, rechts, xm + h);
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
            const Seitenwerte s = Werte_Bei(links, rechts, xs);
            if (s.D == 0) return Eine(xs);
            if (s.D * b.D < 0) return quer(xs, s.D);
            if (std::fabs(xs - xm) <= h) x = xs;
            tiefster = std::min({tiefster, std::fabs(s.D), std::fabs(scheitel)});
        }
    }
    if (tiefster <= schranke) return Eine(x);
    return {};
}

} // namespace

Kandidat Kandidat_Von(const Ereignis& ereignis, long double wurzel) {
    const long double rechts = ereignis.Art == Ereignis_Art::Minimum ? ereignis.C.X : ereignis.B.X;
    return {static_cast<double>(ereignis.A.X), static_cast<double>(rechts), wurzel};
}

Klaerung Wechsel_Klaeren(Formel& links, Formel& rechts, const Gitterpunkt& a,
                         const Gitterpunkt& b) {
    try {
        return Wechsel(links, rechts, a, b);
    } catch (const Undefiniert&) {
        return {};
    }
}

Klaerung Klaeren(Formel& links, Formel& rechts, const Ereignis& ereignis) {
    try {
        switch (ereignis.Art) {
        case Ereignis_Art::Null:
            return Eine(ereignis.B.X);
        case Ereignis_Art::Wechsel:
            return Wechsel(links, rechts, ereignis.A, ereignis.B);
        case Ereignis_Art::Minimum:
            return Minimum(links, rechts, ereignis.A, ereignis.B, ereignis.C);
        case Ereignis_Art::Luecke:
            return Luecke(links, rechts, ereignis);
        }
    } catch (const Undefiniert&) {
    }
    return {};
}
