#include "solve/pruefung/sonderstelle.h"

#include "solve/gleitkomma_plaetze.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A sign change whose values at its adjacent ends are this much larger than at the probes
// around it grows toward its middle: a pole, not a root.
constexpr long double Pol_Faktor = 0x1p20L;
// Probes inside the block besides its ends and its simplest number.
constexpr int Sonden_Innen = 7;

struct Probe {
    long double X = 0;
    bool Gut = false;
    long double D = 0;
};

Probe Proben(Pruef_Rechner& rechner, long double x) {
    Probe p;
    p.X = x;
    p.Gut = rechner.Differenz(x, p.D);
    return p;
}

// Halves [a, b] by places until a and b are adjacent, keeping a change between them: of
// failure when the two differ in it, otherwise of sign.
Sonderstelle Eingrenzen(Pruef_Rechner& rechner, Probe a, Probe b) {
    while (Plaetze_Anzahl(a.X, b.X) > 2) {
        const Probe m = Proben(rechner, Platz_Mitte(a.X, b.X));
        if (a.Gut != b.Gut) {
            (m.Gut == a.Gut ? a : b) = m;
        } else if (!m.Gut) {
            // A failed point inside a sign change: the change of failure is the place.
            b = m;
        } else if (m.D == 0) {
            return {}; // an exact zero: a root, no place of this kind
        } else {
            ((m.D < 0) == (a.D < 0) ? a : b) = m;
        }
    }
    return {true, a.X, b.X};
}

long double Binaer_Einfachste(long double von, long double bis) noexcept {
    // 0 < von <= bis: the common leading bits of both, the rest cleared.
    int e_bis = 0;
    std::frexp(bis, &e_bis);
    const long double zweierpotenz = std::ldexp(1.0L, e_bis - 1);
    if (von <= zweierpotenz) return zweierpotenz;
    std::uint64_t m_von, m_bis;
    std::memcpy(&m_von, &von, sizeof m_von);
    std::memcpy(&m_bis, &bis, sizeof m_bis);
    const std::uint64_t unterschied = m_von ^ m_bis;
    if (unterschied == 0) return bis;
    int hoechstes = 63;
    while (((unterschied >> hoechstes) & 1U) == 0)
        --hoechstes;
    // bis with every bit below the first that differs cleared: at least von, at most bis.
    const std::uint64_t maske = ~((std::uint64_t{1} << hoechstes) - 1);
    const std::uint64_t m = m_bis & maske;
    long double ergebnis = bis;
    std::memcpy(&ergebnis, &m, sizeof m);
    return ergebnis;
}

} // namespace

long double Einfachste_Zahl(long double von, long double bis) noexcept {
    if (von <= 0 && bis >= 0) return 0;
    if (bis < 0) return -Binaer_Einfachste(-bis, -von);
    return Binaer_Einfachste(von, bis);
}

Sonderstelle Sonderstelle_Suchen(Pruef_Rechner& rechner, long double von, long double bis) {
    // Evenly spread in value where the block lies within a few binades, in places where it
    // spans many (or 0), so that a place near 0 is met as readily as one far out.
    const bool gleich = (von > 0 || bis < 0) && std::max(std::fabs(von), std::fabs(bis)) <=
                                                    256 * std::min(std::fabs(von), std::fabs(bis));
    std::vector<long double> x{von, bis, Einfachste_Zahl(von, bis)};
    for (int i = 1; i <= Sonden_Innen; ++i) {
        // Off the round fractions, so a probe does not land on a root by accident.
        const long double anteil = (i - 0.4871L) / Sonden_Innen + 0.0619L / Sonden_Innen;
        const long double p =
            gleich ? von + (bis - von) * anteil
                   : Wert_Am_Platz(
                         Platz_Von(von) +
                         static_cast<Platz>(
                             static_cast<long double>(Platz_Von(bis) - Platz_Von(von)) * anteil));
        if (p > von && p < bis) x.push_back(p);
    }
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    const int anzahl = static_cast<int>(x.size());
    std::vector<Probe> proben;
    for (const long double p : x)
        proben.push_back(Proben(rechner, p));
    // Failure first: its place is certain.
    for (int i = 0; i + 1 < anzahl; ++i)
        if (proben[i].Gut != proben[i + 1].Gut)
            return Eingrenzen(rechner, proben[i], proben[i + 1]);
    for (int i = 0; i + 1 < anzahl; ++i) {
        const Probe& a = proben[i];
        const Probe& b = proben[i + 1];
        if (!a.Gut || !b.Gut || a.D == 0 || b.D == 0 || (a.D < 0) == (b.D < 0)) continue;
        const Sonderstelle s = Eingrenzen(rechner, a, b);
        if (!s.Gefunden) continue;
        long double dg = 0, dh = 0;
        const bool gut_g = rechner.Differenz(s.G, dg);
        const bool gut_h = rechner.Differenz(s.H, dh);
        if (!gut_g || !gut_h) return s; // failure met on the way
        const long double vorher = std::max(std::fabs(a.D), std::fabs(b.D));
        if (std::min(std::fabs(dg), std::fabs(dh)) > Pol_Faktor * vorher) return s;
    }
    return {};
}
