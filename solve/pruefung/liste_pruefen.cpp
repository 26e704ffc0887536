#include "solve/pruefung/liste_pruefen.h"

#include "solve/gleitkomma_plaetze.h"
#include "solve/runden.h"

#include <algorithm>
#include <cmath>

namespace {

// A listed root counts for a proven one this many places beside its enclosure: both were
// refined to adjacent long doubles, but not always to the same pair.
constexpr Platz Zuordnung_Spielraum = 4;
// Undecided stretches closer together than the 10 decimals the line names them with are one.
constexpr long double Anzeige_Abstand = 1e-10L;

// Undecided stretches named as one: closer than the line could tell apart, or closer than
// they are wide, as the pieces around a place where the enclosures fail.
bool Zusammen_Nennen(const Offene_Stelle& vorher, const Offene_Stelle& nachher) {
    const long double luecke = nachher.Von - vorher.Bis;
    return luecke <= Anzeige_Abstand ||
           luecke <= std::fmax(vorher.Bis - vorher.Von, nachher.Bis - nachher.Von);
}

struct Eintrag {
    Fund Wurzel;
    bool Gelistet = false;
};

bool Nahe(const Fund& fund, long double x) {
    const Platz p = Platz_Von(x);
    return p >= Platz_Von(fund.Von) - Zuordnung_Spielraum &&
           p <= Platz_Von(fund.Bis) + Zuordnung_Spielraum;
}

// The one root of a block with a sign change at its ends, refined as the search refines its
// roots; halving on the sign where that refinement takes the block for a pole.
long double Einschliessen(Formel& links, Formel& rechts, const Fund& fund) {
    const Verfeinerung v = Verfeinern(links, rechts, fund.Von, fund.Bis);
    if (!v.Fehlgeschlagen && v.X >= fund.Von && v.X <= fund.Bis) return v.X;
    Pruef_Rechner rechner(links, rechts);
    long double a = fund.Von, b = fund.Bis, da = 0, db = 0;
    if (!rechner.Differenz(a, da) || !rechner.Differenz(b, db)) return a;
    while (Plaetze_Anzahl(a, b) > 2) {
        const long double m = Platz_Mitte(a, b);
        long double dm = 0;
        if (!rechner.Differenz(m, dm) || dm == 0) return m;
        if ((dm < 0) == (da < 0)) {
            a = m;
            da = dm;
        } else {
            b = m;
            db = dm;
        }
    }
    return std::fabs(da) <= std::fabs(db) ? a : b;
}

long double Wurzel_Von(Formel& links, Formel& rechts, Eintrag& e) {
    if (!e.Wurzel.X_Bekannt) {
        e.Wurzel.X = Einschliessen(links, rechts, e.Wurzel);
        e.Wurzel.X_Bekannt = true;
    }
    return e.Wurzel.X;
}

struct Zeile {
    long double X = 0;
    bool Ergaenzt = false;
    bool Beruehrung = false;
};

} // namespace

namespace {

bool Schwach(const Fund& f) noexcept {
    return f.Art == Fund_Art::Wurzel && f.Von == f.Bis && !f.Bewiesen;
}

// Exact zeros of the 80-bit difference alone are what the rounding near a multiple root makes
// of it, many of them: one that shows the digits of a proven root beside it is that root,
// and of a run showing the same digits one is enough.
std::vector<Eintrag> Eintraege_Bilden(Formel& links, Formel& rechts,
                                      const std::vector<Fund>& funde) {
    std::vector<Eintrag> alle;
    for (const Fund& f : funde)
        if (f.Art != Fund_Art::Offen) alle.push_back({f, false});
    std::vector<Eintrag> eintraege;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (!Schwach(alle[i].Wurzel)) {
            eintraege.push_back(alle[i]);
            continue;
        }
        const long double gerundet = Runden(alle[i].Wurzel.X, 10);
        const auto gleich = [&](Eintrag& e) {
            return Runden(Wurzel_Von(links, rechts, e), 10) == gerundet;
        };
        std::size_t j = i + 1;
        while (j < alle.size() && Schwach(alle[j].Wurzel))
            ++j;
        const bool vor_gleich = !eintraege.empty() && gleich(eintraege.back());
        const bool nach_gleich = j < alle.size() && gleich(alle[j]);
        if (!vor_gleich && !nach_gleich) eintraege.push_back(alle[i]);
    }
    return eintraege;
}

// Undecided stretches in ascending order, those the line could not tell apart as one.
std::vector<Offene_Stelle> Stellen_Vereinen(std::vector<Offene_Stelle> stellen) {
    std::sort(stellen.begin(), stellen.end(),
              [](const Offene_Stelle& a, const Offene_Stelle& b) { return a.Von < b.Von; });
    std::vector<Offene_Stelle> vereint;
    for (const Offene_Stelle& s : stellen) {
        if (!vereint.empty() && Zusammen_Nennen(vereint.back(), s))
            vereint.back().Bis = std::fmax(vereint.back().Bis, s.Bis);
        else
            vereint.push_back(s);
    }
    return vereint;
}

} // namespace

Gepruefte_Liste Liste_Pruefen(Formel& links, Formel& rechts, long double von, long double bis,
                              const std::vector<Kandidat>& kandidaten, const Pruef_Signale& signale,
                              const Pruef_Grenzen& grenzen) {
    const Befund befund = Bereich_Pruefen(links, rechts, von, bis, signale, grenzen);
    Gepruefte_Liste liste;
    std::vector<Offene_Stelle> offen;
    for (const Fund& fund : befund.Funde)
        if (fund.Art == Fund_Art::Offen) offen.push_back({fund.Von, fund.Bis});
    std::vector<Eintrag> eintraege = Eintraege_Bilden(links, rechts, befund.Funde);
    const auto offen_bei = [&](long double x) {
        return std::any_of(offen.begin(), offen.end(),
                           [x](const Offene_Stelle& o) { return x >= o.Von && x <= o.Bis; });
    };
    // The first entry that x may belong to.
    const auto eintrag_bei = [&](long double x) {
        return std::lower_bound(
            eintraege.begin(), eintraege.end(), x, [](const Eintrag& e, long double wert) {
                return Platz_Von(e.Wurzel.Bis) + Zuordnung_Spielraum < Platz_Von(wert);
            });
    };
    // A touching root whose stretch holds x: the search's estimate of it.
    const auto beruehrung_um = [&](long double x) {
        return std::find_if(eintraege.begin(), eintraege.end(), [x](const Eintrag& e) {
            return e.Wurzel.Art == Fund_Art::Beruehrung && x >= e.Wurzel.Umfeld_Von &&
                   x <= e.Wurzel.Umfeld_Bis;
        });
    };

    std::vector<Zeile> gelistet;
    for (const Kandidat& kandidat : kandidaten) {
        const long double x = kandidat.X;
        auto e = eintrag_bei(x);
        if (e != eintraege.end() && Nahe(e->Wurzel, x)) {
            e->Gelistet = true;
            const bool beruehrt = e->Wurzel.Art == Fund_Art::Beruehrung;
            // The check has a touching root to the last digit, the search to about half.
            gelistet.push_back({beruehrt ? e->Wurzel.X : x, false, beruehrt});
            continue;
        }
        if (const auto b = beruehrung_um(x); b != eintraege.end()) {
            b->Gelistet = true;
            gelistet.push_back({b->Wurzel.X, false, true});
            continue;
        }
        const bool ungeprueft = befund.Abgebrochen && x >= befund.Abbruch_X;
        if (ungeprueft || offen_bei(x)) {
            gelistet.push_back({x, false, false});
            continue;
        }
        // Not where a root was proven: the same value as the proven root beside it, or no
        // root at all.
        bool gleich = false;
        for (auto n : {e, e == eintraege.begin() ? eintraege.end() : e - 1}) {
            if (n == eintraege.end()) continue;
            if (Runden(Wurzel_Von(links, rechts, *n), 10) == Runden(x, 10)) {
                n->Gelistet = true;
                gelistet.push_back({x, false, n->Wurzel.Art == Fund_Art::Beruehrung});
                gleich = true;
                break;
            }
        }
        if (!gleich) liste.Gestrichen.push_back(Runden(x, 10));
    }

    std::vector<Zeile> neu;
    for (Eintrag& e : eintraege) {
        if (e.Gelistet) continue;
        // A zero of the rounding alone that the search did not list is not added: whether
        // the exact difference vanishes there is not decided.
        if (Schwach(e.Wurzel))
            offen.push_back({e.Wurzel.X, e.Wurzel.X});
        else
            neu.push_back(
                {Wurzel_Von(links, rechts, e), true, e.Wurzel.Art == Fund_Art::Beruehrung});
    }
    std::vector<Zeile> alle;
    std::size_t n = 0;
    for (const Zeile& z : gelistet) {
        while (n < neu.size() && neu[n].X < z.X)
            alle.push_back(neu[n++]);
        alle.push_back(z);
    }
    while (n < neu.size())
        alle.push_back(neu[n++]);

    liste.Gesamt = static_cast<int>(alle.size());
    liste.Liste_Voll = liste.Gesamt > XWerte_Max;
    if (liste.Liste_Voll) alle.resize(XWerte_Max);
    for (std::size_t i = 0; i < alle.size(); ++i) {
        liste.Loesungen.push_back(Runden(alle[i].X, 10));
        if (alle[i].Ergaenzt) liste.Ergaenzt.push_back(static_cast<int>(i) + 1);
        if (alle[i].Beruehrung) liste.Beruehrstellen.push_back(static_cast<int>(i) + 1);
    }
    liste.Offen = Stellen_Vereinen(std::move(offen));
    liste.Von = von;
    liste.Bis = bis;
    liste.Abbruch_X = befund.Abbruch_X;
    liste.Stand = befund.Abgebrochen    ? Pruef_Stand::Abgebrochen
                  : liste.Offen.empty() ? Pruef_Stand::Geprueft
                                        : Pruef_Stand::Offen;
    return liste;
}

std::vector<Offene_Stelle> Ungeprueft(const Gepruefte_Liste& geprueft) {
    std::vector<Offene_Stelle> stellen = geprueft.Offen;
    if (geprueft.Stand == Pruef_Stand::Abgebrochen)
        stellen.push_back({geprueft.Abbruch_X, geprueft.Bis});
    return stellen;
}
