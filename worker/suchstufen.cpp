// The stages of the root search as members of the worker, over its own sides and lists: the
// search itself is solve/'s.
#include "solve/abtastung.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"
#include "worker/rechnen_thread.h"

#include <algorithm>
#include <thread>

int RechnenThread::Abtast_Threads_Vorgabe() {
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

int RechnenThread::Abtasten(long double unten, long double oben) {
    Abtastung abtastung(LinkeSeite, RechteSeite, {unten, oben, Schritte_je_Einheit.load()},
                        Signale());
    abtastung.Bis_Zum_Ende(Einteilung);
    const Abtast_Ergebnis& ergebnis = abtastung.Ergebnis();
    letzte_kandidaten_ = ergebnis.Kandidaten;
    Kandidaten_Uebergeben(ergebnis.Kandidaten);
    if (ergebnis.Liste_Voll) Ober.Meldung_Zeigen(Meldung_Liste_Voll);
    return Kandidat_Anzahl;
}

long double RechnenThread::Verfeinern(long double links, long double rechts, bool& fehlgeschlagen) {
    const Verfeinerung v = ::Verfeinern(LinkeSeite, RechteSeite, links, rechts);
    fehlgeschlagen = v.Fehlgeschlagen;
    return v.X;
}

// The scan has refined its candidates already: collecting rounds them.
void RechnenThread::Ergebnisse_Sammeln(int anzahl) {
    const auto n =
        std::min(static_cast<std::size_t>(std::max(anzahl, 0)), letzte_kandidaten_.size());
    XWerte_Uebergeben(Loesungen_Sammeln(
        std::vector<Kandidat>(letzte_kandidaten_.begin(), letzte_kandidaten_.begin() + n)));
}
