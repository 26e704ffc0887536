#include "solve/abtastung.h"

#include <algorithm>
#include <climits>
#include <cmath>

long long Schritt_Anzahl(long double unten, long double oben, long double schritte_je_einheit) {
    const long double anzahl =
        std::trunc((std::trunc(oben) - std::trunc(unten)) * schritte_je_einheit);
    constexpr long double Deckel = 0x1p62L;
    if (!(anzahl > 0)) return 0;
    if (anzahl >= Deckel) return static_cast<long long>(Deckel);
    return static_cast<long long>(anzahl);
}

Abtastung::Abtastung(Formel& links, Formel& rechts, const Such_Bereich& bereich,
                     const Such_Signale& signale)
    : links_(links), rechts_(rechts), signale_(signale) {
    const long double s = bereich.Schritte_je_Einheit;
    schritte_ = s;
    // The progress counter is 32 bits wide.
    ergebnis_.Schritt_Anzahl =
        std::min<long long>(Schritt_Anzahl(bereich.Unten, bereich.Oben, s), INT_MAX);
    ergebnis_.Kandidaten.reserve(XWerte_Max);
    k_ = bereich.Unten * s;
    sucher_ = Ereignis_Sucher(Gitter{k_, 0, s});
    const long double x = k_ / s;
    ergebnis_.Bis_X = x;
    beendet_ = ergebnis_.Schritt_Anzahl <= 0;

    // An empty interval has no start point either. The start point is a grid point like the
    // others, but the first: it can only be an exact zero.
    long double d = 0;
    if (!beendet_ && Differenz_Bilden(links_, rechts_, x, d)) {
        Guter_Punkt(d);
        if (sucher_.Punkt(0, d, liste_) > 0) Ereignisse_Nehmen();
    }
}

bool Abtastung::Guter_Punkt(long double d) noexcept {
    gut_gesehen_ = true;
    if (d == 0 || !alle_null_) return false;
    alle_null_ = false;
    return ergebnis_.Liste_Voll;
}

bool Abtastung::Fund_Nehmen(const Kandidat& fund) {
    if (ergebnis_.Kandidaten.size() < static_cast<std::size_t>(XWerte_Max)) {
        ergebnis_.Kandidaten.push_back(fund);
        return false;
    }
    ergebnis_.Liste_Voll = true;
    // While every point was an exact zero the equation may still hold everywhere; then
    // nothing is listed and nothing was dropped.
    return !alle_null_;
}

bool Abtastung::Ereignisse_Nehmen() {
    const Ereignis_Liste& liste = liste_;
    for (int j = 0; j < liste.Anzahl; ++j) {
        const Ereignis& ereignis = liste.E[j];
        const Klaerung klaerung = Klaeren(links_, rechts_, ereignis);
        for (int i = 0; i < klaerung.Anzahl; ++i)
            if (Fund_Nehmen(Kandidat_Von(ereignis, klaerung.Wurzeln[i]))) return true;
    }
    return false;
}

bool Abtastung::Laeuft() const noexcept {
    return signale_.Lauf.load(std::memory_order_relaxed) != 0;
}

void Abtastung::Fortschritt_Melden(long long schritt) const noexcept {
    signale_.Fortschritt.store(static_cast<int>(schritt), std::memory_order_relaxed);
}

void Abtastung::Enden(long long schritt) noexcept {
    ergebnis_.Schritt = schritt;
    beendet_ = true;
}

// The full list ends the scan as if it had run to its end.
void Abtastung::Liste_Voll_Enden(long long schritt) noexcept {
    Fortschritt_Melden(ergebnis_.Schritt_Anzahl);
    Enden(schritt);
}

void Abtastung::Abschliessen() noexcept {
    beendet_ = true;
    if (alle_null_ && gut_gesehen_) {
        ergebnis_.Identitaet = true;
        ergebnis_.Liste_Voll = false;
        ergebnis_.Kandidaten.clear();
    }
}

void Abtastung::Bis_Zum_Ende(const Abtast_Einteilung& einteilung) {
    if (ergebnis_.Schritt_Anzahl >= einteilung.Parallel_Ab)
        Parallel(LLONG_MAX, einteilung.Threads, einteilung.Block);
    else
        Fortsetzen(LLONG_MAX);
}

void Abtastung::Fortsetzen(long long bis_schritt) {
    if (beendet_) return;
    const long double s = schritte_;
    const long long schritt_anzahl = ergebnis_.Schritt_Anzahl;
    const long long letzter = std::min(bis_schritt, schritt_anzahl);
    long long i = ergebnis_.Schritt;

    while (i < letzter) {
        if (!Laeuft()) {
            ergebnis_.Abgebrochen = true;
            Enden(i);
            return;
        }
        ++i;
        k_ += 1;
        Fortschritt_Melden(i);
        const long double x = k_ / s;
        ergebnis_.Bis_X = x;
        long double d;
        // A failed point leaves the last good point standing, so the next good one bridges
        // the failed run.
        if (!Differenz_Bilden(links_, rechts_, x, d)) {
            sucher_.Gescheitert(i);
            continue;
        }
        if (Guter_Punkt(d) || (sucher_.Punkt(i, d, liste_) > 0 && Ereignisse_Nehmen())) {
            Liste_Voll_Enden(i);
            return;
        }
    }
    ergebnis_.Schritt = i;
    if (i >= schritt_anzahl) Abschliessen();
}
