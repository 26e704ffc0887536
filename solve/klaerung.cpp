/*
 * Binds the generic event judging to an equation's two formulas. Formel_Seiten evaluates both
 * sides at x and throws Undefiniert when either fails or their difference is not finite.
 * Wechsel_Klaeren catches that itself and reports no root; Klaeren leaves it to Klaeren_Mit.
 */
#include "solve/klaerung.h"

#include "engine/auswertung/fehlschlag.h"

namespace {

// The two sides of an equation.
struct Formel_Seiten {
    Formel& Links;
    Formel& Rechts;

    Seitenwerte operator()(long double x) const {
        Rechts.X = x;
        const Auswertung l = Auswerten_Bei(Links, x);
        if (l.Gescheitert()) throw Undefiniert{};
        const Auswertung r = Auswerten_Bei(Rechts, x);
        if (r.Gescheitert()) throw Undefiniert{};
        const long double d = l.Wert - r.Wert;
        if (!std::isfinite(d)) throw Undefiniert{};
        return {l.Wert, r.Wert, d};
    }
};

} // namespace

Kandidat Kandidat_Von(const Ereignis& ereignis, long double wurzel) {
    // A minimum event spans A to C, and every other event spans A to B.
    const long double rechts = ereignis.Art == Ereignis_Art::Minimum ? ereignis.C.X : ereignis.B.X;
    return {static_cast<double>(ereignis.A.X), static_cast<double>(rechts), wurzel};
}

Klaerung Wechsel_Klaeren(Formel& links, Formel& rechts, const Gitterpunkt& a,
                         const Gitterpunkt& b) {
    Formel_Seiten seiten{links, rechts};
    try {
        return Klaerung_Teile::Wechsel(seiten, a, b);
    } catch (const Undefiniert&) {
        return {};
    }
}

Klaerung Klaeren(Formel& links, Formel& rechts, const Ereignis& ereignis) {
    Formel_Seiten seiten{links, rechts};
    return Klaeren_Mit(seiten, ereignis);
}
