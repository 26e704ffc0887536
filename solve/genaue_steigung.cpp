#include "solve/genaue_steigung.h"

#include "engine/auswertung/fehlschlag.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int Stufen = 10;
constexpr long double Teiler = 1.4L;  // the step shrinks by this at each level
constexpr long double Sicherheit = 2; // a level this much worse than the best ends the search

struct Nicht_Definiert {};

long double Wert_Bei(Formel& formel, long double x) {
    const Auswertung w = Auswerten_Bei(formel, x);
    if (w.Gescheitert()) throw Nicht_Definiert{};
    return w.Wert;
}

// A kink at xp: the one-sided quotients differ by the same amount however small the step,
// where for a smooth formula the difference shrinks with the step.
bool Knick(Formel& formel, long double xp, long double f0) {
    long double vorher = 0;
    for (const long double teil : {1e-6L, 1e-6L / 1024}) {
        const long double h = teil * std::max(1.0L, std::fabs(xp));
        const long double vor = (Wert_Bei(formel, xp + h) - f0) / h;
        const long double zurueck = (f0 - Wert_Bei(formel, xp - h)) / h;
        const long double unterschied = std::fabs(vor - zurueck);
        if (teil < 1e-6L)
            return unterschied > vorher / 16 &&
                   unterschied > 1e-9L * (std::fabs(vor) + std::fabs(zurueck) + 1);
        vorher = unterschied;
    }
    return false;
}

} // namespace

// One Ridders table from the first step h.
Steigungswert Ridders(Formel& formel, long double xp, long double h) {
    long double skala = 0;
    const auto quotient = [&](long double schritt) {
        const long double q =
            (Wert_Bei(formel, xp + schritt) - Wert_Bei(formel, xp - schritt)) / (2 * schritt);
        skala = std::max(skala, std::fabs(q));
        return q;
    };
    long double tabelle[Stufen][Stufen];
    tabelle[0][0] = quotient(h);
    long double bester = tabelle[0][0];
    long double fehler = std::numeric_limits<long double>::infinity();
    for (int i = 1; i < Stufen; ++i) {
        h /= Teiler;
        tabelle[0][i] = quotient(h);
        long double faktor = Teiler * Teiler;
        for (int j = 1; j <= i; ++j) {
            tabelle[j][i] = (tabelle[j - 1][i] * faktor - tabelle[j - 1][i - 1]) / (faktor - 1);
            faktor *= Teiler * Teiler;
            const long double abweichung =
                std::max(std::fabs(tabelle[j][i] - tabelle[j - 1][i]),
                         std::fabs(tabelle[j][i] - tabelle[j - 1][i - 1]));
            if (abweichung <= fehler) {
                fehler = abweichung;
                bester = tabelle[j][i];
            }
        }
        if (std::fabs(tabelle[i][i] - tabelle[i - 1][i - 1]) >= Sicherheit * fehler) break;
    }
    if (!std::isfinite(bester) || !std::isfinite(fehler)) return {false, 0, 0, 0};
    // The extrapolations may agree exactly; the quotients' rounding stays.
    fehler = std::max(fehler, 1024 * std::numeric_limits<long double>::epsilon() * skala);
    return {true, bester, fehler, skala};
}

Steigungswert Steigung_Genau(Formel& formel, long double xp) {
    try {
        const long double f0 = Wert_Bei(formel, xp); // a slope needs a value at the point
        if (Knick(formel, xp, f0)) return {false, 0, 0, 0};
        long double h = 0.01L * std::max(1.0L, std::fabs(xp) * 1e-4L);
        Steigungswert beste{false, 0, 0, 0};
        for (int versuch = 0; versuch < 4; ++versuch, h /= 100) {
            const Steigungswert s = Ridders(formel, xp, h);
            if (s.Definiert && (!beste.Definiert || s.Fehler < beste.Fehler)) beste = s;
            if (beste.Definiert && beste.Fehler <= 5e-11L * std::fabs(beste.Wert)) break;
        }
        return beste;
    } catch (const Nicht_Definiert&) {
        return {false, 0, 0, 0};
    }
}
