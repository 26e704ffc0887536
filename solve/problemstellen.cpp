#include "solve/problemstellen.h"

#include "engine/auswertung/fehlschlag.h"
#include "solve/ereignisse.h"
#include "solve/klaerung_vorlage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int Proben = 1000;

// 1/f as the difference of an equation 1/f = 0: its roots are the poles of f. Where f divides
// by zero, 1/f is 0: the refinement may land right on the pole. Where f fails otherwise or is
// exactly 0, the reciprocal is not defined.
struct Kehrwert_Seiten {
    Formel& F;

    Seitenwerte operator()(long double x) const {
        const Auswertung w = Auswerten_Bei(F, x);
        if (w.Grund == Fehlschlag::Polstelle) return {0, 0, 0};
        if (w.Gescheitert() || w.Wert == 0) throw Undefiniert{};
        const long double kehrwert = 1 / w.Wert;
        return {kehrwert, 0, kehrwert};
    }
};

// A single failed point x between good neighbours: a pole where |f| beside it is far beyond
// everything the samples showed.
bool Waechst_An(Formel& formel, long double x, long double breite, long double groesste) {
    const long double schritt = breite * 0x1p-40L;
    for (const long double daneben : {x - schritt, x + schritt}) {
        const Auswertung w = Auswerten_Bei(formel, daneben);
        if (w.Gescheitert() || std::fabs(w.Wert) > 0x1p20L * std::max(groesste, 1.0L)) return true;
    }
    return false;
}

class Pruefung {
public:
    Pruefung(Formel& formel, long double unten, long double oben)
        : formel_(formel), unten_(unten),
          oben_(oben), gitter_{unten * (Proben / (oben - unten)), 0, Proben / (oben - unten)} {}

    std::optional<Problemstelle> Ausfuehren() {
        werte_.resize(Proben + 1);
        gut_.assign(Proben + 1, 0);
        for (int i = 1; i < Proben; ++i) {
            const Auswertung w = Auswerten_Bei(formel_, gitter_.X(i));
            werte_[i] = w.Wert;
            gut_[i] = !w.Gescheitert();
            if (gut_[i]) groesste_ = std::max(groesste_, std::fabs(w.Wert));
        }
        for (int i = 1; i < Proben; ++i)
            if (!gut_[i]) return Luecke(i);
        return Pole();
    }

private:
    // The failed samples from `erster` on, with their edges.
    Problemstelle Luecke(int erster) {
        int letzter = erster;
        while (letzter + 1 < Proben && !gut_[letzter + 1])
            ++letzter;
        const bool bis_unten = erster == 1 && !Definiert_Bei(formel_, unten_);
        const bool bis_oben = letzter == Proben - 1 && !Definiert_Bei(formel_, oben_);
        const long double von_x = gitter_.X(erster);
        const long double bis_x = gitter_.X(letzter);
        const long double p = erster > 1 ? Definitionsrand(formel_, gitter_.X(erster - 1), von_x)
                                         : Definitionsrand(formel_, unten_, von_x);
        const long double q = letzter < Proben - 1
                                  ? Definitionsrand(formel_, gitter_.X(letzter + 1), bis_x)
                                  : Definitionsrand(formel_, oben_, bis_x);
        if (bis_unten && bis_oben) return {Problem_Art::Undefiniert_Zwischen, unten_, oben_};
        if (bis_unten) return {Problem_Art::Undefiniert_Unter, q, q};
        if (bis_oben) return {Problem_Art::Undefiniert_Ueber, p, p};
        // A single point: the failed sample itself, with good values right beside it (beside a
        // pole only as close as the values stay finite).
        if (erster == letzter && q - p <= (oben_ - unten_) * 0x1p-50L) {
            const long double x = von_x;
            const Auswertung w = Auswerten_Bei(formel_, x);
            if (w.Grund == Fehlschlag::Polstelle &&
                Waechst_An(formel_, x, oben_ - unten_, groesste_))
                return {Problem_Art::Polstelle, x, x};
            return {Problem_Art::Undefiniert_Bei, x, x};
        }
        return {Problem_Art::Undefiniert_Zwischen, p, q};
    }

    // Every sample is good: a pole lies between two of them, where 1/f has a root.
    std::optional<Problemstelle> Pole() {
        Kehrwert_Seiten kehrwert{formel_};
        Ereignis_Sucher sucher(gitter_);
        Ereignis_Liste liste;
        for (int i = 1; i < Proben; ++i) {
            if (werte_[i] == 0) {
                sucher.Gescheitert(i);
                continue;
            }
            const int anzahl = sucher.Punkt(i, 1 / werte_[i], liste);
            for (int j = 0; j < anzahl; ++j) {
                const Klaerung k = Klaeren_Mit(kehrwert, liste.E[j]);
                if (k.Anzahl > 0)
                    return Problemstelle{Problem_Art::Polstelle, k.Wurzeln[0], k.Wurzeln[0]};
            }
        }
        return std::nullopt;
    }

    Formel& formel_;
    long double unten_;
    long double oben_;
    Gitter gitter_;
    std::vector<long double> werte_;
    std::vector<char> gut_;
    long double groesste_ = 0;
};

} // namespace

std::optional<Problemstelle> Problem_Suchen(Formel& formel, long double a, long double b) {
    const long double unten = std::min(a, b);
    const long double oben = std::max(a, b);
    if (!(unten < oben)) return std::nullopt;
    return Pruefung(formel, unten, oben).Ausfuehren();
}

bool Definiert_Bei(Formel& formel, long double x) {
    return !Auswerten_Bei(formel, x).Gescheitert();
}

long double Definitionsrand(Formel& formel, long double gut, long double schlecht) {
    for (;;) {
        const long double mitte = gut + (schlecht - gut) / 2;
        if (mitte == gut || mitte == schlecht) return gut;
        if (Definiert_Bei(formel, mitte))
            gut = mitte;
        else
            schlecht = mitte;
    }
}
