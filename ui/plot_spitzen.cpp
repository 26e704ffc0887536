#include "ui/plot_spitzen.h"

#include "engine/auswertung/fehlschlag.h"
#include "engine/auswertung/formel.h"

#include <boost/math/tools/minima.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// The formula's value at x turned so that the search for a minimum finds the peak; a failed
// evaluation counts as nothing to find there.
long double Gewendet(Formel& formel, long double x, bool oben) {
    const Auswertung wert = Auswerten_Bei(formel, x);
    if (wert.Gescheitert() || !std::isfinite(wert.Wert))
        return std::numeric_limits<long double>::infinity();
    return oben ? -wert.Wert : wert.Wert;
}

// Brent stops where the values of a smooth top no longer tell the points apart in its own
// measure, about sqrt(epsilon) from the top; a golden-section walk on the remaining bracket
// goes on while the long double values still differ, so that the top's value is the formula's
// own maximum (exactly 1 for 1/(1+a*(x-b)^2)), not a value just below it.
long double Nachschaerfen(Formel& formel, long double x, bool oben) {
    const long double weite = 1e-8L * (1 + std::fabs(x));
    long double a = x - weite, b = x + weite;
    constexpr long double phi = 0.6180339887498948482L;
    long double c = b - phi * (b - a), d = a + phi * (b - a);
    long double fc = Gewendet(formel, c, oben), fd = Gewendet(formel, d, oben);
    for (int schritt = 0; schritt < 90 && c < d; ++schritt) {
        if (fc <= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - phi * (b - a);
            fc = Gewendet(formel, c, oben);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + phi * (b - a);
            fd = Gewendet(formel, d, oben);
        }
    }
    const long double gewendet = Gewendet(formel, x, oben);
    return fc < gewendet ? c : x;
}

} // namespace

std::vector<Spitze> Spitzen_Finden(Formel& formel, const Kurvenwerte& kurve, int ursprung,
                                   const Plot_Ansicht& ansicht) {
    std::vector<Spitze> spitzen;
    const auto& w = kurve.Werte;
    int gesucht = 0;
    for (std::size_t i = 1; i + 1 < w.size() && gesucht < Spitzen_Max; ++i) {
        if (!w[i - 1].Definiert || !w[i].Definiert || !w[i + 1].Definiert) continue;
        const bool oben = w[i].Wert > w[i - 1].Wert && w[i].Wert > w[i + 1].Wert;
        const bool unten = w[i].Wert < w[i - 1].Wert && w[i].Wert < w[i + 1].Wert;
        if (!oben && !unten) continue;
        const int j = static_cast<int>(i) - ursprung;
        const long double links = ansicht.X_Bei(j - 1);
        const long double rechts = ansicht.X_Bei(j + 1);
        // Beside a pole the values only seem to turn: the line breaks there, no peak is drawn.
        if (Pol_Zwischen(formel, links, w[i - 1], ansicht.X_Bei(j), w[i]) ||
            Pol_Zwischen(formel, ansicht.X_Bei(j), w[i], rechts, w[i + 1]))
            continue;
        ++gesucht;
        std::uintmax_t schritte = 80;
        const auto grob = boost::math::tools::brent_find_minima(
            [&](long double t) { return Gewendet(formel, t, oben); }, links, rechts,
            std::numeric_limits<long double>::digits / 2, schritte);
        if (!std::isfinite(grob.second)) continue;
        const long double x = Nachschaerfen(formel, grob.first, oben);
        const long double gewendet = Gewendet(formel, x, oben);
        if (!std::isfinite(gewendet)) continue;
        const long double wert = oben ? -gewendet : gewendet;
        const int k = Zeile_Berechnen(wert, ansicht.Massstab, ansicht.Mitte_Y);
        const long long hoehe = std::llabs(static_cast<long long>(k) - w[i].K);
        if (hoehe < Spitze_Zeilen_Min) continue;
        // A top that the formula reaches only by leaving the picture is a pole the samples did
        // not see as one.
        if (hoehe > Pol_Sprung_Min && (w[i - 1].Wert < 0) != (w[i + 1].Wert < 0)) continue;
        const long double spalte = std::nearbyint(ansicht.J_Von(x));
        spitzen.push_back({static_cast<int>(spalte), x, k});
    }
    return spitzen;
}
