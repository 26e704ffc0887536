#include "solve/genaues_integral.h"

#include "engine/fehlschlag.h"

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
    try {
        // Its tables are costly to build: made once, for the report on the GUI thread.
        static boost::math::quadrature::tanh_sinh<long double> regel(Tanh_Sinh_Stufen, Naehe_Min);
        Schaetzung s;
        s.Wert = regel.integrate(f, unten, oben, Ziel, &s.Fehler, &s.Betrag);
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
Schaetzung Stueckweise(const auto& f, long double unten, long double oben) {
    const long double stuecke = std::clamp(std::ceil(oben - unten), 1.0L, Stuecke_Max);
    const long double breite = (oben - unten) / stuecke;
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
    for (int i = 0; i <= Stuecke; ++i) {
        const Auswertung w = Auswerten_Bei(formel, i == Stuecke ? oben : unten + i * h);
        if (w.Gescheitert()) return {};
        const bool ende = i == 0 || i == Stuecke;
        summe_1000 += w.Wert * (ende ? 1 : i % 2 != 0 ? 4 : 2);
        if (i % 2 == 0) summe_500 += w.Wert * (ende ? 1 : i % 4 != 0 ? 4 : 2);
    }
    const long double s_1000 = summe_1000 * h / 3;
    const long double s_500 = summe_500 * 2 * h / 3;
    if (!std::isfinite(s_1000) || !std::isfinite(s_500)) return {};
    // Not divided by 15 as for a smooth formula: at an end where the slope is unbounded the
    // rule converges more slowly, and the check must not blame the other rules for that.
    return {true, s_1000, std::fabs(s_1000 - s_500)};
}

// Whether |f| * h fails to shrink as h shrinks toward the bound: 1/x keeps it, ln(x) and
// 1/sqrt(x) let it fall.
bool Divergiert_Bei(Formel& formel, long double grenze, long double richtung, long double breite) {
    long double vorher = -1;
    for (const long double teil : {0x1p-20L, 0x1p-40L, 0x1p-60L}) {
        const long double h = breite * teil;
        const Auswertung w = Auswerten_Bei(formel, grenze + richtung * h);
        if (w.Gescheitert()) return false;
        const long double produkt = std::fabs(w.Wert) * h;
        if (vorher >= 0 && produkt < vorher / 16) return false;
        vorher = produkt;
    }
    return vorher > 0;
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
    const bool genau = beste.Gelungen && beste.Fehler <= Zehn_Stellen_Fehler(beste.Wert);
    if (!genau) {
        for (const auto& [grenze, richtung] : {std::pair{unten, 1.0L}, std::pair{oben, -1.0L}}) {
            if (Divergiert_Bei(formel, grenze, richtung, oben - unten)) {
                ergebnis.Ergebnis = Integralwert::Art::Divergent;
                ergebnis.Stelle = grenze;
                return ergebnis;
            }
        }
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
