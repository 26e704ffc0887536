#include "ui/plot_spitzen.h"

#include "engine/auswertung/fehlschlag.h"
#include "engine/auswertung/formel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The formula's value at x turned so that the search for a minimum finds the peak; a failed
// evaluation counts as nothing to find there.
long double Gewendet(Formel& formel, long double x, bool oben) {
    const Auswertung wert = Auswerten_Bei(formel, x);
    if (wert.Gescheitert() || !std::isfinite(wert.Wert))
        return std::numeric_limits<long double>::infinity();
    return oben ? -wert.Wert : wert.Wert;
}

// A golden-section walk close around the top found, while the long double values still
// differ, so that the top's value is the formula's own maximum (exactly 1 for
// 1/(1+a*(x-b)^2)), not a value just below it.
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

// The top (oben) or bottom of formel between links and rechts, if it lies at least
// Spitze_Zeilen_Min rows beyond row k_neben.
std::optional<Spitze> Spitze_Suchen(Formel& formel, long double links, long double rechts,
                                    bool oben, int k_neben, const Plot_Ansicht& ansicht) {
    // Nine points across the bracket, then nine across the two spaces around the best of
    // them, and so on: a top narrower than the bracket is found as long as the values rise
    // towards it, and a slope beside it cannot lure the search to the bracket's end.
    long double a = links, b = rechts, beste = (links + rechts) / 2;
    long double beste_wert = Gewendet(formel, beste, oben);
    for (int runde = 0; runde < 40 && a < b; ++runde) {
        const long double schritt = (b - a) / 8;
        for (int m = 0; m <= 8; ++m) {
            const long double t = a + schritt * m;
            const long double wert = Gewendet(formel, t, oben);
            if (wert < beste_wert) {
                beste_wert = wert;
                beste = t;
            }
        }
        a = std::max(links, beste - schritt);
        b = std::min(rechts, beste + schritt);
        // Closer in, the polish below takes over.
        if (b - a < 1e-9L * (1 + std::fabs(beste))) break;
    }
    if (!std::isfinite(beste_wert)) return std::nullopt;
    const std::pair<long double, long double> grob{beste, beste_wert};
    const long double x = Nachschaerfen(formel, grob.first, oben);
    const long double gewendet = Gewendet(formel, x, oben);
    if (!std::isfinite(gewendet)) return std::nullopt;
    const int k = Zeile_Berechnen(oben ? -gewendet : gewendet, ansicht.Massstab, ansicht.Mitte_Y);
    if (std::llabs(static_cast<long long>(k) - k_neben) < Spitze_Zeilen_Min) return std::nullopt;
    return Spitze{static_cast<int>(std::nearbyint(ansicht.J_Von(x))), x, k};
}

std::vector<Spitze> Spitzen_Finden(Formel& formel, const Kurvenwerte& kurve, int ursprung,
                                   const Plot_Ansicht& ansicht) {
    std::vector<Spitze> spitzen;
    const auto& w = kurve.Werte;
    int gesucht = 0;
    // Where a sample stands above (below) both neighbours, the top (bottom) between them.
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
        const std::optional<Spitze> spitze =
            Spitze_Suchen(formel, links, rechts, oben, w[i].K, ansicht);
        if (!spitze) continue;
        // A top that the formula reaches only by leaving the picture is a pole the samples did
        // not see as one.
        if (std::llabs(static_cast<long long>(spitze->K) - w[i].K) > Pol_Sprung_Min &&
            (w[i - 1].Wert < 0) != (w[i + 1].Wert < 0))
            continue;
        spitzen.push_back(*spitze);
    }

    // Where two neighbouring samples lie far apart on the screen, the curve between them is
    // sampled too: a turn there, beyond both, is searched like a peak. Bounded per curve.
    int zwischen_proben = 0;
    for (std::size_t i = 0; i + 1 < w.size() && zwischen_proben < Zwischenproben_Max; ++i) {
        const Abtastwert& a = w[i];
        const Abtastwert& b = w[i + 1];
        if (!a.Definiert || !b.Definiert ||
            std::llabs(static_cast<long long>(a.K) - b.K) < Sprung_Fuer_Zwischenproben)
            continue;
        const int j = static_cast<int>(i) - ursprung;
        const long double x_a = ansicht.X_Bei(j);
        const long double x_b = ansicht.X_Bei(j + 1);
        if (Pol_Zwischen(formel, x_a, a, x_b, b)) continue;
        const long double tief = std::min(a.Wert, b.Wert);
        const long double hoch = std::max(a.Wert, b.Wert);
        long double beste_abweichung = 0;
        long double beste_stelle = 0;
        bool oben = false;
        for (int m = 1; m < Zwischenproben_Je_Paar; ++m) {
            ++zwischen_proben;
            const long double t = x_a + (x_b - x_a) * m / Zwischenproben_Je_Paar;
            const Auswertung wert = Auswerten_Bei(formel, t);
            if (wert.Gescheitert()) break;
            const long double ueber = wert.Wert - hoch;
            const long double unter = tief - wert.Wert;
            if (ueber > beste_abweichung || unter > beste_abweichung) {
                oben = ueber > unter;
                beste_abweichung = std::max(ueber, unter);
                beste_stelle = t;
            }
        }
        if (beste_abweichung <= 0) continue;
        const long double breite = (x_b - x_a) / Zwischenproben_Je_Paar;
        const std::optional<Spitze> spitze = Spitze_Suchen(
            formel, std::max(x_a, beste_stelle - breite), std::min(x_b, beste_stelle + breite),
            oben, oben ? std::max(a.K, b.K) : std::min(a.K, b.K), ansicht);
        if (spitze) spitzen.push_back(*spitze);
    }
    std::sort(spitzen.begin(), spitzen.end(),
              [](const Spitze& l, const Spitze& r) { return l.X < r.X; });
    return spitzen;
}
