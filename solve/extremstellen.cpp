#include "solve/extremstellen.h"

#include "engine/auswertung/fehlschlag.h"
#include "engine/maschinen_code/kompilat.h"
#include "solve/klaerung_vorlage.h"

#include <boost/math/tools/minima.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// The grid values of a formula, good or failed, from step 0 to the raster's last.
struct Gitterwerte {
    std::vector<long double> Wert;
    std::vector<unsigned char> Gut;
};

// In rows, compiled where the formula compiles, as the scan evaluates its points.
bool Gitter_Auswerten(Formel& formel, const Abtast_Raster& raster, const std::atomic<bool>& abbruch,
                      Gitterwerte& werte) {
    const long long anzahl = raster.Schritt_Anzahl + 1;
    werte.Wert.assign(static_cast<std::size_t>(anzahl), 0);
    werte.Gut.assign(static_cast<std::size_t>(anzahl), 0);
    const auto kompilat = Kompilat::Erzeugen(formel);
    Reihen_Speicher speicher;
    long double x[Reihe_Laenge];
    unsigned char gescheitert[Reihe_Laenge];
    for (long long i = 0; i < anzahl; i += Reihe_Laenge) {
        if (abbruch.load(std::memory_order_relaxed)) return false;
        const int n = static_cast<int>(std::min<long long>(Reihe_Laenge, anzahl - i));
        for (int j = 0; j < n; ++j) {
            x[j] = raster.X(i + j);
            gescheitert[j] = 0;
        }
        long double* wert = werte.Wert.data() + i;
        Reihe_Auswerten(formel, kompilat.get(), x, n, wert, gescheitert, speicher);
        for (int j = 0; j < n; ++j)
            werte.Gut[static_cast<std::size_t>(i + j)] =
                gescheitert[j] == 0 && std::isfinite(wert[j]) ? 1 : 0;
    }
    return true;
}

// Grid steps U < O around an extremum: the quotient rises into U+1 and falls out of O-1 (for
// a maximum), with no failed point between.
struct Gitterklammer {
    long long U = 0;
    long long O = 0;
    bool Maximum = false;
};

std::vector<Gitterklammer> Klammern_Finden(const Gitterwerte& werte) {
    std::vector<Gitterklammer> klammern;
    const auto& w = werte.Wert;
    int richtung = 0;    // the sign of the last quotient other than 0 in the run of good points
    long long links = 0; // its left step
    int nullen = 0;      // quotients of 0 since
    for (std::size_t s = 1; s < w.size(); ++s) {
        if (werte.Gut[s] == 0 || werte.Gut[s - 1] == 0) {
            richtung = 0;
            continue;
        }
        const long double q = w[s] - w[s - 1];
        if (q == 0) {
            // More than one equal pair is a flat stretch, no extremum.
            if (++nullen > 1) richtung = 0;
            continue;
        }
        const int neu = q > 0 ? 1 : -1;
        if (richtung != 0 && neu != richtung)
            klammern.push_back({links, static_cast<long long>(s), richtung > 0});
        richtung = neu;
        links = static_cast<long long>(s) - 1;
        nullen = 0;
    }
    return klammern;
}

// The formula turned so that every extremum is a minimum: -f for a maximum.
class Gedreht {
public:
    Gedreht(Formel& formel, bool maximum) : formel_(formel), vorzeichen_(maximum ? -1 : 1) {}

    long double operator()(long double x) const {
        const Auswertung w = Auswerten_Bei(formel_, x);
        if (w.Gescheitert()) throw Undefiniert{};
        return vorzeichen_ * w.Wert;
    }
    long double Vorzeichen() const noexcept { return vorzeichen_; }

private:
    Formel& formel_;
    long double vorzeichen_;
};

// The slope of g by the five-point central difference at step h: its error shrinks with the
// fourth power of the step down to where the rounding of g, which grows as 1/h, takes over.
class Steigung {
public:
    Steigung(const Gedreht& g, long double schritt) : g_(g), h_(schritt) {}

    long double operator()(long double x) const {
        const long double summe = g_(x - 2 * h_) - 8 * g_(x - h_) + 8 * g_(x + h_) - g_(x + 2 * h_);
        const long double s = summe / (12 * h_);
        if (!std::isfinite(s)) throw Undefiniert{};
        return s;
    }

private:
    const Gedreht& g_;
    long double h_;
};

// The distance, relative to |x| and at least absolute, within which two roots of the slope
// count as one place: far below the tenth digit that the tooltip shows.
constexpr long double Null_Umgebung = 0x1p-42L;

// The root of the slope near x0 within u..o, where the slope rises from below 0 to above: the
// minimiser's error, a few 2^-31 of x0's size, is closed in first, then refined as the scan
// refines a sign change. None where the slope does not change sign between x0 and u or o.
std::optional<long double> Steigung_Null(const Steigung& steigung, long double x0, long double u,
                                         long double o, long double gitterschritt) {
    // A slope of exactly 0 may hold over a stretch (x0 lost in x0 + h beside a huge step): the
    // point counts where the slope has its signs just beside it.
    const auto null_bei = [&](long double x) -> std::optional<long double> {
        const long double t = Null_Umgebung * std::max(1.0L, std::fabs(x));
        if (steigung(x - t) < 0 && steigung(x + t) > 0) return x;
        return std::nullopt;
    };
    const long double s0 = steigung(x0);
    if (s0 == 0) return null_bei(x0);
    // Toward the side where the slope has the other sign.
    const long double richtung = s0 < 0 ? 1 : -1;
    for (long double r = std::max(std::fabs(x0) * 0x1p-30L, gitterschritt * 0x1p-24L);; r *= 4) {
        const long double x1 = std::clamp(x0 + richtung * r, u, o);
        const long double s1 = steigung(x1);
        if (s1 == 0) return null_bei(x1);
        if ((s1 < 0) == (s0 < 0)) {
            if (x1 == u || x1 == o) return std::nullopt;
            continue;
        }
        const Gitterpunkt a{0, std::min(x0, x1), richtung > 0 ? s0 : s1};
        const Gitterpunkt b{1, std::max(x0, x1), richtung > 0 ? s1 : s0};
        try {
            const Klaerung_Teile::Klammer k = Klaerung_Teile::Eingrenzen(steigung, a, b);
            if (k.U == k.O) return k.U;
            return std::fabs(k.Du) <= std::fabs(k.Do) ? k.U : k.O;
        } catch (const Klaerung_Teile::Pol&) {
            return std::nullopt;
        }
    }
}

// The slope's step starts at a quarter of the grid's and shrinks by 8 at each level: the grid
// does not tell how fast the curve bends (sin(x) on a grid of 100 units has its extrema 3 units
// apart), and a step too short for the curve's size only adds rounding (x^2 - 200000000 rounds
// to 2e-11 at every point). Two levels that agree far below the tenth digit end the search;
// otherwise the pair that came closest counts, where the tooltip shows the same digits for every
// place within twice their distance. Below 128 long doubles of x0 the values of g no longer
// differ enough.
constexpr int Stufen_Max = 10;
constexpr long double Stufen_Teiler = 8;

std::optional<long double> Steigung_Null_Sicher(const Gedreht& g, long double x0, long double u,
                                                long double o, long double gitterschritt,
                                                Gleich_Gezeigt gleich_gezeigt) {
    const long double boden = std::fabs(x0) * 0x1p-56L;
    std::optional<long double> vorher;
    std::optional<long double> bester;
    long double bester_abstand = 0;
    long double schritt = gitterschritt / 4;
    for (int stufe = 0; stufe < Stufen_Max && schritt > boden; ++stufe) {
        const std::optional<long double> x =
            Steigung_Null(Steigung(g, schritt), x0, u, o, gitterschritt);
        if (x && vorher) {
            const long double abstand = std::fabs(*x - *vorher);
            // The longer step of the two rounds less.
            if (abstand <= 4 * Null_Umgebung * std::max(1.0L, std::fabs(*x))) return vorher;
            if (!bester || abstand < bester_abstand) {
                bester = x;
                bester_abstand = abstand;
            }
        }
        vorher = x;
        schritt /= Stufen_Teiler;
    }
    if (bester && gleich_gezeigt(*bester - 2 * bester_abstand, *bester + 2 * bester_abstand))
        return bester;
    return std::nullopt;
}

// How far below its lowest grid value inside the bracket a minimum may lie, in the rise to
// the higher end: a smooth curve stays within a quarter of it, a pole goes far beyond.
constexpr long double Tiefe_Max = 16;

std::optional<Extremstelle> Verfeinern(Formel& formel, const Gitterwerte& werte,
                                       const Abtast_Raster& raster, const Gitterklammer& k,
                                       Gleich_Gezeigt gleich_gezeigt) {
    const Gedreht g(formel, k.Maximum);
    const auto gitter = [&](long long s) {
        return g.Vorzeichen() * werte.Wert[static_cast<std::size_t>(s)];
    };
    long long tiefster = k.U + 1;
    for (long long s = k.U + 2; s < k.O; ++s)
        if (gitter(s) < gitter(tiefster)) tiefster = s;
    const long double innen = gitter(tiefster);
    const long double anstieg = std::max(gitter(k.U), gitter(k.O)) - innen;
    const auto zu_tief = [&](long double wert) { return !(innen - wert <= Tiefe_Max * anstieg); };
    const long double u = raster.X(k.U);
    const long double o = raster.X(k.O);
    try {
        std::uintmax_t schritte = Klaerung_Teile::Schritte_Max;
        const auto [x0, g0] = boost::math::tools::brent_find_minima(g, u, o, 32, schritte);
        // Where the curve wiggles faster than the grid, the minimiser may end in a minimum above
        // the grid's (or on an end), and beside a pole it runs to the pole: the grid's lowest
        // point is then the better start.
        const long double start = g0 <= innen && !zu_tief(g0) ? x0 : raster.X(tiefster);
        const std::optional<long double> x =
            Steigung_Null_Sicher(g, start, u, o, 1 / raster.Schritte, gleich_gezeigt);
        if (!x || *x < u || *x > o) return std::nullopt;
        // A slope whose step reaches across a pole changes sign there like at a minimum
        // (ln((x-c)^2), tan(x)^2 as a maximum): the value at the pole is far out of reach.
        const long double y = g(*x);
        if (zu_tief(y)) return std::nullopt;
        return Extremstelle{k.Maximum, *x, g.Vorzeichen() * y};
    } catch (const Undefiniert&) {
        return std::nullopt;
    }
}

} // namespace

Extrem_Liste Extremstellen_Suchen(Formel& formel, const Abtast_Raster& raster, long double von,
                                  long double bis, int max_anzahl, Gleich_Gezeigt gleich_gezeigt,
                                  const std::atomic<bool>& abbruch) {
    Extrem_Liste liste;
    Gitterwerte werte;
    if (!Gitter_Auswerten(formel, raster, abbruch, werte)) {
        liste.Abgebrochen = true;
        return liste;
    }
    for (const Gitterklammer& k : Klammern_Finden(werte)) {
        if (abbruch.load(std::memory_order_relaxed)) {
            liste.Abgebrochen = true;
            return liste;
        }
        const std::optional<Extremstelle> stelle =
            Verfeinern(formel, werte, raster, k, gleich_gezeigt);
        if (!stelle || stelle->X <= von || stelle->X >= bis) continue;
        // Two brackets that met in one place give it once.
        if (!liste.Stellen.empty() && liste.Stellen.back().X == stelle->X &&
            liste.Stellen.back().Maximum == stelle->Maximum)
            continue;
        if (static_cast<int>(liste.Stellen.size()) >= max_anzahl) {
            liste.Gekuerzt = true;
            break;
        }
        liste.Stellen.push_back(*stelle);
    }
    return liste;
}
