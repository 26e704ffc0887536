#include "solve/genaues_integral.h"

#include "engine/auswertung/fehlschlag.h"
#include "engine/maschinen_code/kompilat.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

constexpr long double Epsilon = std::numeric_limits<long double>::epsilon();
// The estimates are asked for a good deal more than ten digits, so that their own error
// estimates, which are rough, still leave ten.
constexpr long double Ziel = 1e-15L;
constexpr long double Stuecke_Max = 4096;
constexpr unsigned Kronrod_Tiefe = 12;
constexpr std::size_t Tanh_Sinh_Stufen = 10;
// How close to a bound tanh-sinh goes (as a share of the half width): nearer, a formula like
// x^3 underflows, and the engine marks that as a failure. What lies nearer adds nothing a
// convergent integral could show in ten digits.
constexpr long double Naehe_Min = 1e-30L;

struct Gescheitert {
    long double X;
};

struct Schaetzung {
    bool Gelungen = false;
    long double Wert = 0;
    long double Fehler = 0;
    long double Betrag = 0; // the integral of |f|, the scale of the rounding
};

Schaetzung Tanh_Sinh(const auto& f, long double unten, long double oben) {
    // Nodes nearer to a bound than the numbers there can resolve round onto the bound itself,
    // where the formula may not be defined; what they stand for lies within Rand_Rest.
    const auto innen = [&](long double x, long double) {
        return x <= unten || x >= oben ? 0.0L : f(x);
    };
    try {
        // Its tables are costly to build: made once, for the report on the GUI thread.
        static boost::math::quadrature::tanh_sinh<long double> regel(Tanh_Sinh_Stufen, Naehe_Min);
        Schaetzung s;
        s.Wert = regel.integrate(innen, unten, oben, Ziel, &s.Fehler, &s.Betrag);
        s.Gelungen = std::isfinite(s.Wert) && std::isfinite(s.Fehler);
        return s;
    } catch (const Gescheitert&) {
        throw;
    } catch (const std::exception&) {
        return {}; // a value that is not finite at a node near an end
    }
}

Schaetzung Kronrod(const auto& f, long double unten, long double oben) {
    try {
        Schaetzung s;
        s.Wert = boost::math::quadrature::gauss_kronrod<long double, 15>::integrate(
            f, unten, oben, Kronrod_Tiefe, Ziel, &s.Fehler, &s.Betrag);
        s.Gelungen = std::isfinite(s.Wert) && std::isfinite(s.Fehler);
        return s;
    } catch (const Gescheitert&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

// Both rules on one piece. Where they disagree beyond what they claim, one of them was fooled
// and the disagreement is the error.
Schaetzung Stueck(const auto& f, long double unten, long double oben) {
    const Schaetzung t = Tanh_Sinh(f, unten, oben);
    const Schaetzung k = Kronrod(f, unten, oben);
    Schaetzung beste = t;
    if (!t.Gelungen || (k.Gelungen && k.Fehler < t.Fehler)) beste = k;
    if (t.Gelungen && k.Gelungen) {
        const long double abstand = std::fabs(t.Wert - k.Wert);
        if (abstand > 4 * (t.Fehler + k.Fehler)) beste.Fehler = std::max(beste.Fehler, abstand);
    }
    return beste;
}

// Pieces of at most one unit, but not more than Stuecke_Max: a long interval of an oscillating
// formula would otherwise fool a rule with a few nodes that happen to cancel.
long double Stueckzahl(long double unten, long double oben) {
    return std::clamp(std::ceil(oben - unten), 1.0L, Stuecke_Max);
}

long double Stueckbreite(long double unten, long double oben) {
    return (oben - unten) / Stueckzahl(unten, oben);
}

Schaetzung Stueckweise(const auto& f, long double unten, long double oben) {
    const long double stuecke = Stueckzahl(unten, oben);
    const long double breite = Stueckbreite(unten, oben);
    Schaetzung summe;
    summe.Gelungen = true;
    for (long double i = 0; i < stuecke; ++i) {
        const long double von = unten + i * breite;
        const long double bis = i + 1 == stuecke ? oben : unten + (i + 1) * breite;
        const Schaetzung s = Stueck(f, von, bis);
        if (!s.Gelungen) return {};
        summe.Wert += s.Wert;
        summe.Fehler += s.Fehler;
        summe.Betrag += s.Betrag;
    }
    return summe;
}

// The composite Simpson rule on 1000 pieces, the report's first estimate, and with it the rule
// on 500 pieces from every other node: their difference bounds its error.
// Not usable where a node fails, a bound among them.
struct Simpson_Schaetzung {
    bool Gelungen = false;
    long double Wert = 0;
    long double Fehler = 0;
};

Simpson_Schaetzung Simpson(Formel& formel, long double unten, long double oben) {
    constexpr int Stuecke = 1000;
    const long double h = (oben - unten) / Stuecke;
    long double summe_1000 = 0;
    long double summe_500 = 0;
    // The nodes in rows, compiled where the formula is: the same values as one by one.
    const auto kompilat = Kompilat::Erzeugen(formel);
    Reihen_Speicher speicher;
    for (int von = 0; von <= Stuecke; von += Reihe_Laenge) {
        const int n = std::min(Reihe_Laenge, Stuecke + 1 - von);
        long double x[Reihe_Laenge];
        long double wert[Reihe_Laenge];
        unsigned char gescheitert[Reihe_Laenge] = {};
        for (int j = 0; j < n; ++j)
            x[j] = von + j == Stuecke ? oben : unten + (von + j) * h;
        Reihe_Auswerten(formel, kompilat.get(), x, n, wert, gescheitert, speicher);
        for (int j = 0; j < n; ++j) {
            if (gescheitert[j] != 0) return {};
            const int i = von + j;
            const bool ende = i == 0 || i == Stuecke;
            summe_1000 += wert[j] * (ende ? 1 : i % 2 != 0 ? 4 : 2);
            if (i % 2 == 0) summe_500 += wert[j] * (ende ? 1 : i % 4 != 0 ? 4 : 2);
        }
    }
    const long double s_1000 = summe_1000 * h / 3;
    const long double s_500 = summe_500 * 2 * h / 3;
    if (!std::isfinite(s_1000) || !std::isfinite(s_500)) return {};
    // Not divided by 15 as for a smooth formula: at an end where the slope is unbounded the
    // rule converges more slowly, and the check must not blame the other rules for that.
    return {true, s_1000, std::fabs(s_1000 - s_500)};
}

// The smallest step from a bound toward the inside that the numbers there resolve well: below
// it, x + h rounds to a few values only (near 10000 they are 2^-50 apart).
long double Aufloesung(long double grenze) {
    const long double betrag = std::fabs(grenze);
    return 64 * (std::nextafter(betrag, std::numeric_limits<long double>::infinity()) - betrag);
}

// What the rules cannot see: the strip between the bound and the nearest x it resolves. A
// formula that grows like h^-p toward the bound holds u * |f(u)| / (1 - p) there; 16 of it
// covers every p up to 15/16, and a steeper one is not Endlich (Rand_Pruefen).
long double Rand_Rest(Formel& formel, long double grenze, long double richtung,
                      long double breite) {
    // Near 0 the numbers resolve far more finely than tanh-sinh goes (Naehe_Min).
    const long double u = std::max(Aufloesung(grenze), Naehe_Min * breite / 2);
    const Auswertung w = Auswerten_Bei(formel, grenze + richtung * u);
    if (w.Gescheitert()) return std::numeric_limits<long double>::infinity();
    return 16 * u * std::fabs(w.Wert);
}

enum class Randverhalten { Endlich, Divergent, Unklar };

// How |f| * h changes as h shrinks toward the bound, over as many halvings as the numbers
// there resolve: for f like h^-p it falls as h^(1-p). It keeps its size for 1/x and grows for
// 1/x^2 (divergent); it falls clearly for ln(x) and 1/sqrt(x). In between, as for h^-0.9, no
// digit of the integral can be trusted from here.
Randverhalten Rand_Pruefen(Formel& formel, long double grenze, long double richtung,
                           long double breite) {
    const long double h1 = breite * 0x1p-20L;
    const long double h2 = std::max(breite * 0x1p-60L, Aufloesung(grenze));
    if (!(h2 < h1 * 0x1p-10L)) return Randverhalten::Unklar; // too few halvings to tell
    const Auswertung w1 = Auswerten_Bei(formel, grenze + richtung * h1);
    const Auswertung w2 = Auswerten_Bei(formel, grenze + richtung * h2);
    if (w1.Gescheitert() || w2.Gescheitert()) return Randverhalten::Unklar;
    const long double p1 = std::fabs(w1.Wert) * h1;
    const long double p2 = std::fabs(w2.Wert) * h2;
    if (p1 == 0 || p2 == 0) return p2 == 0 ? Randverhalten::Endlich : Randverhalten::Unklar;
    // The exponent 1 - p, measured.
    const long double steigung = std::log2(p1 / p2) / std::log2(h1 / h2);
    if (steigung <= 0.02L) return Randverhalten::Divergent;
    if (steigung >= 0.2L) return Randverhalten::Endlich;
    return Randverhalten::Unklar;
}

} // namespace

long double Zehn_Stellen_Fehler(long double wert) {
    if (wert == 0) return 0;
    return 0.5L * std::pow(10.0L, std::floor(std::log10(std::fabs(wert))) - 9);
}

Integralwert Integral_Genau(Formel& formel, long double a, long double b) {
    Integralwert ergebnis;
    if (a == b) return ergebnis;
    const long double unten = std::min(a, b);
    const long double oben = std::max(a, b);
    const long double vorzeichen = a < b ? 1 : -1;
    const auto f = [&formel](long double x) {
        const Auswertung w = Auswerten_Bei(formel, x);
        if (w.Gescheitert()) throw Gescheitert{x};
        return w.Wert;
    };

    Schaetzung beste;
    try {
        beste = Stueckweise(f, unten, oben);
    } catch (const Gescheitert& g) {
        ergebnis.Ergebnis = Integralwert::Art::Undefiniert;
        ergebnis.Stelle = g.X;
        return ergebnis;
    }
    // Simpson's rule checks them from nodes of its own, on a formula smooth enough for it.
    const Simpson_Schaetzung s = Simpson(formel, unten, oben);
    if (beste.Gelungen && s.Gelungen) {
        const long double abstand = std::fabs(s.Wert - beste.Wert);
        if (abstand > 4 * (s.Fehler + beste.Fehler) + 64 * Epsilon * beste.Betrag)
            beste.Fehler = std::max(beste.Fehler, abstand);
    }
    if (beste.Gelungen)
        beste.Fehler += Rand_Rest(formel, unten, 1, Stueckbreite(unten, oben)) +
                        Rand_Rest(formel, oben, -1, Stueckbreite(unten, oben));
    const bool genau = beste.Gelungen && beste.Fehler <= Zehn_Stellen_Fehler(beste.Wert);
    if (!genau) {
        bool unklar = false;
        for (const auto& [grenze, richtung] : {std::pair{unten, 1.0L}, std::pair{oben, -1.0L}}) {
            const Randverhalten rand = Rand_Pruefen(formel, grenze, richtung, oben - unten);
            if (rand == Randverhalten::Divergent) {
                ergebnis.Ergebnis = Integralwert::Art::Divergent;
                ergebnis.Stelle = grenze;
                return ergebnis;
            }
            unklar = unklar || rand == Randverhalten::Unklar;
        }
        if (unklar) beste.Gelungen = false; // its error estimate cannot be trusted
    }
    ergebnis.Wert = vorzeichen * beste.Wert;
    if (!beste.Gelungen) {
        ergebnis.Fehler = std::numeric_limits<long double>::infinity(); // no digit is certain
        return ergebnis;
    }
    ergebnis.Fehler = std::max(beste.Fehler, 64 * Epsilon * beste.Betrag);
    ergebnis.Betrag = beste.Betrag;
    return ergebnis;
}
