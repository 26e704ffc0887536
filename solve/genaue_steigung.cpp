#include "solve/genaue_steigung.h"

#include "engine/auswertung/fehlschlag.h"
#include "solve/bericht_zahl.h"
#include "solve/problemstellen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int Stufen = 10;
constexpr long double Teiler = 1.4L;  // the step shrinks by this at each level
constexpr long double Sicherheit = 2; // a level this much worse than the best ends the search
constexpr int Versuche = 4;           // first steps, each a hundredth of the one before
constexpr int Engstellen = 8;         // times a failed point or a kink beside xp narrows the steps

// A point beside xp where the formula has no value.
struct Fehlstelle {
    long double X;
};

// A kink this far beside xp, farther than the report can hide: the slope at xp is taken again
// from steps that stay short of it.
struct Knick_Daneben {
    long double Abstand;
};

long double Wert_Bei(Formel& formel, long double x) {
    const Auswertung w = Auswerten_Bei(formel, x);
    if (w.Gescheitert()) throw Fehlstelle{x};
    return w.Wert;
}

// The report names a place with Bericht_Zahl: what it cannot tell apart is one place there.
bool Gleich_Gezeigt(long double a, long double b) {
    return Bericht_Zahl(a) == Bericht_Zahl(b);
}

Steigungswert Ohne(Steigung_Grund grund) {
    Steigungswert s;
    s.Definiert = false;
    s.Grund = grund;
    return s;
}

// f fails at xp: a pole where it divided by zero there and |f| grows toward xp on every side
// where it has values (1/sqrt(x) at 0 has none on the left); x/x at 0 only has a gap.
bool Pol_Bei(Formel& formel, long double xp, Fehlschlag grund) {
    if (grund != Fehlschlag::Polstelle) return false;
    const long double s = std::max(1.0L, std::fabs(xp));
    bool waechst = false;
    for (const long double richtung : {-1.0L, 1.0L}) {
        const Auswertung weit = Auswerten_Bei(formel, xp + richtung * s * 0x1p-20L);
        const Auswertung nah = Auswerten_Bei(formel, xp + richtung * s * 0x1p-40L);
        if (weit.Gescheitert() && nah.Gescheitert()) continue;
        if (weit.Gescheitert() || nah.Gescheitert()) return false;
        // Over these steps 1/x grows by 2^20 and 1/sqrt(x) by 2^10; a bounded f stays put.
        if (!(std::fabs(nah.Wert) > 0x1p8L * std::fabs(weit.Wert))) return false;
        waechst = true;
    }
    return waechst;
}

// Nothing settled: a pole closer to xp than the report can show (tan at 1,570796327) is why;
// otherwise the slope is only unknown.
Steigungswert Unruhig_Oder_Pol(Formel& formel, long double xp) {
    if (xp != 0) {
        const long double halbe_stelle =
            std::pow(10.0L, std::floor(std::log10(std::fabs(xp))) - 9) / 2;
        const std::optional<Problemstelle> problem =
            Problem_Suchen(formel, xp - halbe_stelle, xp + halbe_stelle);
        if (problem && problem->Art == Problem_Art::Polstelle && Gleich_Gezeigt(problem->P, xp))
            return Ohne(Steigung_Grund::Polstelle);
    }
    return Ohne(Steigung_Grund::Unruhig);
}

// A kink at xp: the one-sided quotients differ by the same amount however small the step,
// where for a smooth formula the difference shrinks with the step.
bool Knick(Formel& formel, long double xp, long double f0, long double h) {
    long double vorher = 0;
    for (const long double schritt : {h, h / 1024}) {
        const long double vor = (Wert_Bei(formel, xp + schritt) - f0) / schritt;
        const long double zurueck = (f0 - Wert_Bei(formel, xp - schritt)) / schritt;
        const long double unterschied = std::fabs(vor - zurueck);
        if (schritt < h)
            return unterschied > vorher / 16 &&
                   unterschied > 1e-9L * (std::fabs(vor) + std::fabs(zurueck) + 1);
        vorher = unterschied;
    }
    return false;
}

// One Ridders table from the first step h. The quotients' error has the powers of the step
// from the first on, each `ordnung` apart (2 for central quotients, 1 for one-sided ones); each
// column of the table removes one.
template <class Quotient> Steigungswert Ridders(Quotient quotient, long double h, int ordnung) {
    long double skala = 0;
    const auto q = [&](long double schritt) {
        const long double wert = quotient(schritt);
        skala = std::max(skala, std::fabs(wert));
        return wert;
    };
    const long double verhaeltnis = ordnung == 2 ? Teiler * Teiler : Teiler;
    long double tabelle[Stufen][Stufen];
    tabelle[0][0] = q(h);
    long double bester = tabelle[0][0];
    long double fehler = std::numeric_limits<long double>::infinity();
    for (int i = 1; i < Stufen; ++i) {
        h /= Teiler;
        tabelle[0][i] = q(h);
        long double faktor = verhaeltnis;
        for (int j = 1; j <= i; ++j) {
            tabelle[j][i] = (tabelle[j - 1][i] * faktor - tabelle[j - 1][i - 1]) / (faktor - 1);
            faktor *= verhaeltnis;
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
    if (!std::isfinite(bester) || !std::isfinite(fehler)) return Ohne(Steigung_Grund::Unruhig);
    // The extrapolations may agree exactly; the quotients' rounding stays.
    fehler = std::max(fehler, 1024 * std::numeric_limits<long double>::epsilon() * skala);
    Steigungswert s;
    s.Wert = bester;
    s.Fehler = fehler;
    s.Skala = skala;
    return s;
}

// The one-sided slope from the side `richtung` (-1 left, 1 right). A table that does not settle
// can look settled by chance, so the best table counts only where one from another first step
// comes near it; their difference joins the error. Near, not within both errors: a kink a few
// units of the last bit beside xp adds a term in 1/h that no table removes.
std::optional<Steigungswert> Einseitig(Formel& formel, long double xp, long double f0,
                                       long double richtung, long double h) {
    const auto quotient = [&](long double schritt) {
        const long double x = xp + richtung * schritt;
        return (Wert_Bei(formel, x) - f0) / (x - xp); // the step that was taken, not the one meant
    };
    Steigungswert tabellen[Versuche];
    int beste = -1;
    for (int versuch = 0; versuch < Versuche; ++versuch, h /= 100) {
        tabellen[versuch] = Ridders(quotient, h, 1);
        if (tabellen[versuch].Definiert &&
            (beste < 0 || tabellen[versuch].Fehler < tabellen[beste].Fehler))
            beste = versuch;
    }
    if (beste < 0) return std::nullopt;
    Steigungswert s = tabellen[beste];
    long double bestaetigt = std::numeric_limits<long double>::infinity();
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        const Steigungswert& t = tabellen[versuch];
        const long double abstand = std::fabs(t.Wert - s.Wert);
        if (versuch != beste && t.Definiert && abstand <= 4 * (t.Fehler + s.Fehler))
            bestaetigt = std::min(bestaetigt, abstand);
    }
    if (!std::isfinite(bestaetigt)) return std::nullopt;
    s.Fehler = std::max(s.Fehler, bestaetigt);
    return s;
}

// Where the line through f(xp - h) with the left slope meets the one through f(xp + h) with
// the right slope, as an offset from xp: the kink itself, give or take the bends of the pieces,
// which fade with h.
long double Knick_Versatz(Formel& formel, long double xp, long double links, long double rechts,
                          long double h) {
    const long double vor = (xp + h) - xp; // the steps that were taken, not the one meant
    const long double zurueck = (xp - h) - xp;
    return (Wert_Bei(formel, xp + h) - Wert_Bei(formel, xp - h) + links * zurueck - rechts * vor) /
           (links - rechts);
}

// After the quick test saw a kink (its step h): a kink where both one-sided slopes settle and
// differ by far more than their errors, and it lies at xp as far as the report shows xp; one
// beside xp narrows the steps (Knick_Daneben). Anything else has no slope to tell: a central
// quotient could only average one-sided ones that disagree, and smaller steps in a fast wiggle
// or beside a pole can settle on wrong digits.
Steigungswert Knick_Pruefen(Formel& formel, long double xp, long double f0, long double h,
                            long double erster_schritt) {
    const std::optional<Steigungswert> links = Einseitig(formel, xp, f0, -1, erster_schritt);
    const std::optional<Steigungswert> rechts = Einseitig(formel, xp, f0, 1, erster_schritt);
    if (!links || !rechts) return Unruhig_Oder_Pol(formel, xp);
    // Each side's quotients round like the larger side's (|x| + sin(x) at 0: 0 on the left is
    // the difference of two slopes of size 1).
    const long double skala = std::max(links->Skala, rechts->Skala);
    const long double rundung = 1024 * std::numeric_limits<long double>::epsilon() * skala;
    const long double fehler_links = std::max(links->Fehler, rundung);
    const long double fehler_rechts = std::max(rechts->Fehler, rundung);
    if (!(std::fabs(links->Wert - rechts->Wert) > 1000 * (fehler_links + fehler_rechts)))
        return Unruhig_Oder_Pol(formel, xp);
    const long double weit = Knick_Versatz(formel, xp, links->Wert, rechts->Wert, h);
    const long double nah = Knick_Versatz(formel, xp, links->Wert, rechts->Wert, h / 1024);
    // An offset that shrinks with the step is the pieces' bend, not the kink's place.
    if (!(std::fabs(nah) <= std::fabs(weit) / 64) && !Gleich_Gezeigt(xp + nah, xp)) {
        if (!std::isfinite(nah)) return Unruhig_Oder_Pol(formel, xp);
        throw Knick_Daneben{std::fabs(nah)};
    }
    Steigungswert s = Ohne(Steigung_Grund::Knick);
    s.Links = {links->Wert, fehler_links};
    s.Rechts = {rechts->Wert, fehler_rechts};
    s.Skala = skala;
    return s;
}

// The slope from steps below half of `raum`, the distance to the nearest failed point or kink
// found beside xp.
Steigungswert Steigung_Im_Raum(Formel& formel, long double xp, long double f0, long double raum) {
    const long double halb = raum / 2;
    long double h = std::min(0.01L * std::max(1.0L, std::fabs(xp) * 1e-4L), halb);
    const long double knick_schritt = std::min(1e-6L * std::max(1.0L, std::fabs(xp)), halb);
    if (Knick(formel, xp, f0, knick_schritt))
        return Knick_Pruefen(formel, xp, f0, knick_schritt, h);
    const auto quotient = [&](long double schritt) {
        return (Wert_Bei(formel, xp + schritt) - Wert_Bei(formel, xp - schritt)) / (2 * schritt);
    };
    Steigungswert beste = Ohne(Steigung_Grund::Unruhig);
    for (int versuch = 0; versuch < Versuche; ++versuch, h /= 100) {
        const Steigungswert s = Ridders(quotient, h, 2);
        if (s.Definiert && (!beste.Definiert || s.Fehler < beste.Fehler)) beste = s;
        if (beste.Definiert && beste.Fehler <= 5e-11L * std::fabs(beste.Wert)) break;
    }
    return beste.Definiert ? beste : Unruhig_Oder_Pol(formel, xp);
}

// f has a value at xp but not at `stelle` beside it, nor anywhere between as far as the report
// can tell xp apart: the side of `stelle`, and the other one if it fails as close.
Steigungswert Daneben(Formel& formel, long double xp, long double stelle) {
    Steigungswert s = Ohne(Steigung_Grund::Undefiniert_Daneben);
    s.Seite = stelle < xp ? Steigung_Seite::Links : Steigung_Seite::Rechts;
    const long double gegenueber = xp - (stelle - xp);
    if (!Definiert_Bei(formel, gegenueber) &&
        Gleich_Gezeigt(Definitionsrand(formel, xp, gegenueber), xp))
        s.Seite = Steigung_Seite::Beide;
    return s;
}

} // namespace

Steigungswert Steigung_Genau(Formel& formel, long double xp) {
    const Auswertung mitte = Auswerten_Bei(formel, xp); // a slope needs a value at the point
    if (mitte.Gescheitert())
        return Ohne(Pol_Bei(formel, xp, mitte.Grund) ? Steigung_Grund::Polstelle
                                                     : Steigung_Grund::Undefiniert_In_xp);
    long double raum = std::numeric_limits<long double>::infinity();
    for (int runde = 0; runde < Engstellen; ++runde) {
        try {
            return Steigung_Im_Raum(formel, xp, mitte.Wert, raum);
        } catch (const Fehlstelle& stelle) {
            const long double rand = Definitionsrand(formel, xp, stelle.X);
            if (Gleich_Gezeigt(rand, xp)) return Daneben(formel, xp, stelle.X);
            raum = std::fabs(rand - xp);
        } catch (const Knick_Daneben& knick) {
            raum = std::min(raum, knick.Abstand);
        }
    }
    return Unruhig_Oder_Pol(formel, xp);
}
