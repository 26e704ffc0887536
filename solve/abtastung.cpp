#include "solve/abtastung.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The jump limit: a sign change whose right-hand difference is at least this large is taken
// for a pole. Compared exactly, so only the three step widths of the page get their own.
long double Sprung_Grenze(long double schritte_je_einheit) {
    if (schritte_je_einheit == 10) return 20;
    if (schritte_je_einheit == 100) return 15;
    if (schritte_je_einheit == 1000) return 10;
    return 5;
}

} // namespace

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
    sprung_grenze_ = Sprung_Grenze(s);
    // The progress counter is 32 bits wide.
    ergebnis_.Schritt_Anzahl =
        std::min<long long>(Schritt_Anzahl(bereich.Unten, bereich.Oben, s), INT_MAX);
    ergebnis_.Kandidaten.reserve(XWerte_Max);
    k_ = bereich.Unten * s;
    const long double x = k_ / s;
    ergebnis_.Bis_X = x;
    beendet_ = ergebnis_.Schritt_Anzahl <= 0;

    // An empty interval has no start point either. A failed start point leaves a difference
    // of 0, which forms no sign change with the first good point.
    long double d = 0;
    if (!beendet_ && Differenz_Bilden(links_, rechts_, x, d)) {
        d_vorher_ = d;
        x_vorher_ = x;
        if (d == 0) Kandidat_Anfuegen(x, x);
    }
}

bool Abtastung::Kandidat_Anfuegen(long double links, long double rechts) {
    std::vector<Kandidat>& liste = ergebnis_.Kandidaten;
    if (liste.size() < static_cast<std::size_t>(XWerte_Max))
        liste.push_back({static_cast<double>(links), static_cast<double>(rechts)});
    return liste.size() >= static_cast<std::size_t>(XWerte_Max);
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
    ergebnis_.Liste_Voll = true;
    Fortschritt_Melden(ergebnis_.Schritt_Anzahl);
    Enden(schritt);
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
        if (!Differenz_Bilden(links_, rechts_, x, d)) continue;
        if (d == 0) {
            Kandidat_Anfuegen(x, x);
        } else if (std::fabs(d) < sprung_grenze_ && d_vorher_ * d < 0) {
            if (Kandidat_Anfuegen(x_vorher_, x)) {
                Liste_Voll_Enden(i);
                return;
            }
        }
        d_vorher_ = d;
        x_vorher_ = x;
    }
    ergebnis_.Schritt = i;
    beendet_ = i >= schritt_anzahl;
}
