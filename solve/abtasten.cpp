#include "solve/suche.h"
#include "worker/auftrag.h"
#include "worker/rechnen_thread.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <thread>

long long Schritt_Anzahl(long double unten, long double oben, long double schritte_je_einheit) {
    const long double anzahl =
        std::trunc((std::trunc(oben) - std::trunc(unten)) * schritte_je_einheit);
    constexpr long double Deckel = 0x1p62L;
    if (!(anzahl > 0)) return 0;
    if (anzahl >= Deckel) return static_cast<long long>(Deckel);
    return static_cast<long long>(anzahl);
}

int RechnenThread::Abtasten(long double unten, long double oben) {
    Abtasten_Beginnen(unten, oben);
    // Even on one core the blocks pay: each evaluates its points a row at a time.
    if (Stand.Schritt_Anzahl >= Abtast_Parallel_Ab)
        return Abtasten_Parallel(LLONG_MAX, Abtast_Threads);
    return Abtasten_Fortsetzen(LLONG_MAX);
}

int RechnenThread::Abtast_Threads_Vorgabe() {
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

void RechnenThread::Abtasten_Beginnen(long double unten, long double oben) {
    Abtastung a;
    const long double s = Schritte_je_Einheit.load();
    a.Schritte = s;
    a.Sprung_Grenze = s == 10 ? 20 : s == 100 ? 15 : s == 1000 ? 10 : 5;
    a.Schritt_Anzahl = std::min<long long>(Schritt_Anzahl(unten, oben, s), INT_MAX);
    a.K = unten * s;
    a.Beendet = a.Schritt_Anzahl <= 0;
    Kandidat_Anzahl = 0;

    // An empty interval has no start point either. A failed start point leaves a difference
    // of 0, which forms no sign change with the first good point.
    const long double x = a.K / s;
    long double d = 0;
    if (!a.Beendet && Differenz_Bilden(x, d)) {
        a.D_Vorher = d;
        a.X_Vorher = x;
        if (d == 0) Kandidat_Anfuegen(Kandidat_Anzahl, x, x);
    }
    Stand = a;
}

int RechnenThread::Abtasten_Fortsetzen(long long bis_schritt) {
    int n = Kandidat_Anzahl;
    if (Stand.Beendet) return n;

    const long double s = Stand.Schritte;
    const long double sprung_grenze = Stand.Sprung_Grenze;
    const long long schritt_anzahl = Stand.Schritt_Anzahl;
    const long long letzter = std::min(bis_schritt, schritt_anzahl);
    long double k = Stand.K;
    long double d_vorher = Stand.D_Vorher;
    long double x_vorher = Stand.X_Vorher;
    long long i = Stand.Schritt;
    bool beendet = false;

    while (i < letzter) {
        if (Rechnen_Flag.load(std::memory_order_relaxed) == 0) {
            beendet = true;
            break;
        }
        ++i;
        k += 1;
        Fortschritt.store(static_cast<int>(i), std::memory_order_relaxed);
        // A fresh division at every step, so the grid does not drift.
        const long double x = k / s;
        long double d;
        // A failed point leaves the last good point standing, so the next good one bridges
        // the failed run.
        if (!Differenz_Bilden(x, d)) continue;
        if (d == 0) {
            Kandidat_Anfuegen(n, x, x);
        } else if (std::fabs(d) < sprung_grenze && d_vorher * d < 0) {
            if (Kandidat_Anfuegen(n, x_vorher, x)) {
                Ober.Meldung_Zeigen(Meldung_Liste_Voll);
                Fortschritt.store(static_cast<int>(schritt_anzahl), std::memory_order_relaxed);
                beendet = true;
                break;
            }
        }
        d_vorher = d;
        x_vorher = x;
    }

    Stand.K = k;
    Stand.D_Vorher = d_vorher;
    Stand.X_Vorher = x_vorher;
    Stand.Schritt = i;
    Stand.Beendet = beendet || i >= schritt_anzahl;
    Kandidat_Anzahl = n;
    return n;
}
