#include "solve/pruefung/pruef_block.h"

#include "solve/gleitkomma_plaetze.h"
#include "solve/pruefung/sonderstelle.h"

#include <cmath>

namespace {

bool Streng(const Pruef_Punkt& p) noexcept {
    return p.Art == Punkt_Befund::Negativ || p.Art == Punkt_Befund::Positiv;
}

Fund Offen(long double von, long double bis) {
    return {Fund_Art::Offen, von, bis, false, 0, false, von, bis};
}

Fund Nullstelle_Bei(const Pruef_Punkt& p) {
    return {Fund_Art::Wurzel, p.X, p.X, true, p.X, p.Null_Bewiesen, p.X, p.X};
}

Fund Wurzel_Zwischen(long double von, long double bis, bool x_bekannt, long double x) {
    return {Fund_Art::Wurzel, von, bis, x_bekannt, x, false, von, bis};
}

Block_Urteil Nur(const Fund& fund) {
    Block_Urteil urteil;
    urteil.Finden(fund);
    return urteil;
}

// Split points off the round fractions, so that an exact zero at a round number does not
// become the end of a block by accident; the next try where a point lands on a root.
constexpr long double Anteile[] = {0.4790129L, 0.5309817L, 0.4410583L, 0.5671289L};
constexpr int Versuche = 4;

// Within a few binades the middle in value; across 0 or many binades the middle in places,
// which closes in on 0 in some 80 steps instead of 16000.
long double Teilpunkt(long double u, long double v, int versuch) {
    const long double anteil = Anteile[versuch % Versuche];
    const long double klein = std::fmin(std::fabs(u), std::fabs(v));
    const long double gross = std::fmax(std::fabs(u), std::fabs(v));
    const bool gleiches_vorzeichen = u > 0 || v < 0;
    long double m = 0;
    if (gleiches_vorzeichen && gross <= 256 * klein) {
        m = u + (v - u) * anteil;
    } else {
        const Platz pu = Platz_Von(u);
        const Platz weite = Platz_Von(v) - pu;
        m = Wert_Am_Platz(pu + static_cast<Platz>(static_cast<long double>(weite) * anteil));
    }
    if (!(m > u && m < v)) m = Platz_Mitte(u, v);
    return m;
}

Pruef_Block Teilblock(const Pruef_Block& eltern, const Pruef_Punkt& u, const Pruef_Punkt& v,
                      Block_Art art) {
    return {u, v, art, eltern.Tiefe + 1};
}

// Where the block's ends and a middle point all fail, but the enclosure cannot say that the
// formula fails throughout, halving helps only where a part of it can be proven to fail: near
// the edge of a domain it can (sqrt(x^2-1) between -1 and 1, away from the ends), where a power
// underflows everywhere it cannot.
bool Versagt_Ueberall_Unbeweisbar(Pruef_Rechner& rechner, const Pruef_Block& b) {
    long double ecken[5] = {b.U.X, 0, 0, 0, b.V.X};
    ecken[2] = Teilpunkt(b.U.X, b.V.X, 0);
    ecken[1] = Teilpunkt(b.U.X, ecken[2], 0);
    ecken[3] = Teilpunkt(ecken[2], b.V.X, 0);
    for (int i = 0; i < 4; ++i)
        if (rechner.Block(ecken[i], ecken[i + 1]).Definiert == Definiertheit::Nirgends_Definiert)
            return false;
    return true;
}

// Halves the block at a point where the difference has a sign, where one can be found. Where
// the block's ends and its middle all lie within the rounding of 0, halving cannot decide
// anything: the block lies in the cloud of rounding around a multiple root (x - sin(x) near 0).
Block_Urteil Teilen(Pruef_Rechner& rechner, const Pruef_Block& b) {
    Pruef_Punkt m;
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        m = rechner.Punkt(Teilpunkt(b.U.X, b.V.X, versuch));
        if (!Ohne_Zeichen(m)) break;
    }
    if (Ohne_Zeichen(m) && Ohne_Zeichen(b.U) && Ohne_Zeichen(b.V)) return Nur(Offen(b.U.X, b.V.X));
    const auto versagt = [](const Pruef_Punkt& p) { return p.Art == Punkt_Befund::Undefiniert; };
    if (versagt(m) && versagt(b.U) && versagt(b.V) && Versagt_Ueberall_Unbeweisbar(rechner, b))
        return Nur(Offen(b.U.X, b.V.X));
    const Block_Art art = b.Art == Block_Art::Monoton ? Block_Art::Monoton : Block_Art::Frei;
    Block_Urteil urteil;
    urteil.Teilen_In(Teilblock(b, b.U, m, art));
    urteil.Teilen_In(Teilblock(b, m, b.V, art));
    return urteil;
}

// The difference is strictly monotone and continuous on the block: a sign change of its ends
// is its one root, an exact zero at an end the only one. An end within the rounding of 0
// takes the sign of the 80-bit value: where the exact root lies beside that end, it agrees
// with the listed one to the last digit.
Block_Urteil Monoton_Entscheiden(Pruef_Rechner& rechner, const Pruef_Block& b) {
    Block_Urteil urteil;
    const bool null_u = b.U.Art == Punkt_Befund::Null;
    const bool null_v = b.V.Art == Punkt_Befund::Null;
    if (null_u) urteil.Finden(Nullstelle_Bei(b.U));
    if (null_v) urteil.Finden(Nullstelle_Bei(b.V));
    if (null_u || null_v) return urteil;
    const int zu = Zeichen(b.U);
    const int zv = Zeichen(b.V);
    if (zu != 0 && zv != 0 && (Streng(b.U) || Streng(b.V) || Plaetze_Anzahl(b.U.X, b.V.X) <= 3)) {
        if (zu != zv) urteil.Finden(Wurzel_Zwischen(b.U.X, b.V.X, false, 0));
        return urteil;
    }
    Pruef_Block monoton = b;
    monoton.Art = Block_Art::Monoton;
    return Teilen(rechner, monoton);
}

// The point of the block where the 80-bit difference is nearest to 0, the middle first.
long double Naechster_Null(Pruef_Rechner& rechner, long double von, long double bis) {
    long double bester = von;
    long double kleinster = -1;
    const long double kandidaten[] = {Platz_Mitte(von, bis), von, bis};
    for (const long double x : kandidaten) {
        long double d = 0;
        if (!rechner.Differenz(x, d)) continue;
        if (kleinster < 0 || std::fabs(d) < kleinster) {
            kleinster = std::fabs(d);
            bester = x;
        }
    }
    return bester;
}

// The block around the one root of the derivative of a convex (Kruemmung 1) or concave (-1)
// stretch, the extremum of the difference there. A sign change across it is a root; a value
// beyond 0 at its ends (below 0 for convex) puts the roots into the monotone parts beside it;
// else it is a touching root where the enclosure holds 0. Wider than the resolution of the
// numbers (the root of the derivative could not be closed in on), it may hold two roots apart
// and is not decided.
Block_Urteil Beruehrung_Entscheiden(Pruef_Rechner& rechner, const Pruef_Block& b) {
    const int zu = Zeichen(b.U);
    const int zv = Zeichen(b.V);
    if (zu * zv < 0) {
        if (Plaetze_Anzahl(b.U.X, b.V.X) > 3) return Nur(Offen(b.U.X, b.V.X));
        const long double x = std::fabs(b.U.Wert) <= std::fabs(b.V.Wert) ? b.U.X : b.V.X;
        return Nur(Wurzel_Zwischen(b.U.X, b.V.X, true, x));
    }
    if (zu == -b.Kruemmung || zv == -b.Kruemmung) return {};
    if (Vorzeichen(rechner.Block(b.U.X, b.V.X).Wert) != 0) return {};
    if (Plaetze_Anzahl(b.U.X, b.V.X) > 3) return Nur(Offen(b.U.X, b.V.X));
    return Nur({Fund_Art::Beruehrung, b.U.X, b.V.X, true, Naechster_Null(rechner, b.U.X, b.V.X),
                false, b.Umfeld_Von, b.Umfeld_Bis});
}

// f'' keeps its sign on the block, so f' is strictly monotone: where it changes sign at the
// ends it has exactly one root, found by halving on its sign, and f is strictly monotone on
// either side of it. The block then holds at most two roots of f: one in each monotone part,
// or a touching root next to the root of f'.
Block_Urteil Kruemmung_Entscheiden(Pruef_Rechner& rechner, const Pruef_Block& b, int kruemmung) {
    const int su = b.U.Steigung;
    const int sv = b.V.Steigung;
    if (su != 0 && su == sv) return Monoton_Entscheiden(rechner, b);
    if (su == 0 || sv == 0) return Teilen(rechner, b);
    Pruef_Punkt l = b.U;
    Pruef_Punkt r = b.V;
    while (Plaetze_Anzahl(l.X, r.X) > 3) {
        const Pruef_Punkt m = rechner.Punkt(Platz_Mitte(l.X, r.X));
        if (m.Steigung == su) {
            l = m;
        } else if (m.Steigung == sv) {
            r = m;
        } else {
            // The derivative is 0 to its enclosure here: its root is m, if its neighbours
            // bracket it.
            const Pruef_Punkt vor = rechner.Punkt(Voriger(m.X));
            const Pruef_Punkt nach = rechner.Punkt(Naechster(m.X));
            if (vor.Steigung == su && nach.Steigung == sv) {
                l = vor;
                r = nach;
            }
            break;
        }
    }
    Block_Urteil urteil;
    if (l.X > b.U.X) urteil.Teilen_In(Teilblock(b, b.U, l, Block_Art::Monoton));
    Pruef_Block mitte = Teilblock(b, l, r, Block_Art::Beruehr_Mitte);
    mitte.Kruemmung = kruemmung;
    mitte.Umfeld_Von = b.U.X;
    mitte.Umfeld_Bis = b.V.X;
    urteil.Teilen_In(mitte);
    if (r.X < b.V.X) urteil.Teilen_In(Teilblock(b, r, b.V, Block_Art::Monoton));
    return urteil;
}

// Below this size a value beside a sign change counts as 0 to the resolution of the numbers.
constexpr long double Aufloesung_Null = 0x1p-40L;

// At the resolution of the numbers (at most three long doubles) the points are all there is:
// exact zeros at them, and between two of them a sign change, which is a root where the
// difference is proven continuous, a pole where it grows beyond every root's value, and
// otherwise not decided.
Block_Urteil Aufloesen(Pruef_Rechner& rechner, const Pruef_Block& b) {
    Pruef_Punkt punkte[3];
    int anzahl = 0;
    punkte[anzahl++] = b.U;
    if (Plaetze_Anzahl(b.U.X, b.V.X) == 3) punkte[anzahl++] = rechner.Punkt(Naechster(b.U.X));
    if (b.V.X != b.U.X) punkte[anzahl++] = b.V;
    const Ball_Ergebnis ball = rechner.Block(b.U.X, b.V.X);
    const bool stetig =
        b.Art == Block_Art::Monoton || ball.Definiert == Definiertheit::Ueberall_Definiert;
    Block_Urteil urteil;
    for (int i = 0; i < anzahl; ++i) {
        if (punkte[i].Art == Punkt_Befund::Null) urteil.Finden(Nullstelle_Bei(punkte[i]));
        if (i + 1 == anzahl) break;
        const Pruef_Punkt& p = punkte[i];
        const Pruef_Punkt& q = punkte[i + 1];
        const int zp = Zeichen(p);
        const int zq = Zeichen(q);
        if (zp == 0 || zq == 0) continue;
        if (zp != zq) {
            const long double klein = std::fmin(std::fabs(p.Wert), std::fabs(q.Wert));
            const long double gross = std::fmax(std::fabs(p.Wert), std::fabs(q.Wert));
            // Between adjacent long doubles there is nothing the evaluator could show: a
            // change of sign from near 0 to near 0 is a root to the last digit (1/tan(x) at
            // pi/2, where tan has its pole), one across large values a pole or a jump.
            if (stetig || gross <= Aufloesung_Null) {
                const long double x = std::fabs(p.Wert) <= std::fabs(q.Wert) ? p.X : q.X;
                urteil.Finden(Wurzel_Zwischen(p.X, q.X, true, x));
            } else if (klein <= 1) {
                urteil.Finden(Offen(p.X, q.X));
            }
        } else if (b.Art == Block_Art::Frei && stetig && Vorzeichen(ball.Wert) == 0 &&
                   !(Streng(p) && Streng(q))) {
            // Two values of one sign within the rounding of 0: an even number of roots
            // closer together than the numbers here resolve is not ruled out.
            urteil.Finden(Offen(p.X, q.X));
        }
    }
    return urteil;
}

Block_Urteil Um_Sonderstelle_Teilen(Pruef_Rechner& rechner, const Pruef_Block& b,
                                    const Sonderstelle& s) {
    const long double mitte_bis = s.H < b.V.X ? Naechster(s.H) : b.V.X;
    const Pruef_Punkt g = s.G == b.U.X ? b.U : rechner.Punkt(s.G);
    const Pruef_Punkt h = mitte_bis == b.V.X ? b.V : rechner.Punkt(mitte_bis);
    Block_Urteil urteil;
    if (g.X > b.U.X) urteil.Teilen_In(Teilblock(b, b.U, g, Block_Art::Frei));
    urteil.Teilen_In(Teilblock(b, g, h, Block_Art::Frei));
    if (h.X < b.V.X) urteil.Teilen_In(Teilblock(b, h, b.V, Block_Art::Frei));
    return urteil;
}

} // namespace

Block_Urteil Block_Entscheiden(Pruef_Rechner& rechner, const Pruef_Block& b) {
    if (b.Art == Block_Art::Beruehr_Mitte) return Beruehrung_Entscheiden(rechner, b);
    if (Plaetze_Anzahl(b.U.X, b.V.X) <= 3) return Aufloesen(rechner, b);
    if (b.Tiefe > Pruef_Tiefe_Max) return Nur(Offen(b.U.X, b.V.X));
    if (b.Art == Block_Art::Monoton) return Monoton_Entscheiden(rechner, b);

    const Ball_Ergebnis ball = rechner.Block(b.U.X, b.V.X);
    if (ball.Definiert == Definiertheit::Nirgends_Definiert) return {};
    // The ball holds every value the difference takes where it is defined.
    if (Vorzeichen(ball.Wert) != 0) return {};
    if (ball.Definiert == Definiertheit::Ueberall_Definiert) {
        if (ball.Ableitung_Beschraenkt && Vorzeichen(ball.Ableitung) != 0)
            return Monoton_Entscheiden(rechner, b);
        if (ball.Ableitung2_Beschraenkt && Vorzeichen(ball.Ableitung2) != 0)
            return Kruemmung_Entscheiden(rechner, b, Vorzeichen(ball.Ableitung2));
    } else if (const Sonderstelle s = Sonderstelle_Suchen(rechner, b.U.X, b.V.X); s.Gefunden) {
        return Um_Sonderstelle_Teilen(rechner, b, s);
    }
    return Teilen(rechner, b);
}
