#include "worker/rechnen_thread.h"

#include "worker/auftrag.h"
#include "worker/ergebnisse.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The highest priority the platform grants without privileges: the lowest nice value that
// RLIMIT_NICE allows, for this thread alone. Never real-time; a refusal changes nothing.
void Prioritaet_Anheben() {
    rlimit grenze{};
    if (getrlimit(RLIMIT_NICE, &grenze) != 0) return;
    int ziel = -20;
    if (grenze.rlim_cur != RLIM_INFINITY && grenze.rlim_cur < 40)
        ziel = 20 - static_cast<int>(grenze.rlim_cur);
    const pid_t tid = gettid();
    errno = 0;
    const int jetzt = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
    if (errno != 0 || ziel >= jetzt) return;
    setpriority(PRIO_PROCESS, static_cast<id_t>(tid), ziel);
}

} // namespace

RechnenThread::RechnenThread(Oberflaeche& oberflaeche)
    : Schlafen([](std::chrono::milliseconds dauer) { std::this_thread::sleep_for(dauer); }),
      Ober(oberflaeche) {}

void RechnenThread::Starten() {
    std::thread([this] { Execute(); }).detach();
}

void RechnenThread::Execute() {
    Prioritaet_Anheben();
    for (;;) {
        if (!Durchlauf()) std::this_thread::sleep_for(100ms);
        std::this_thread::sleep_for(1ms);
    }
}

bool RechnenThread::Durchlauf() {
    if (Rechnen_Flag.load() == 0) return false;
    // Taking the code away in one step leaves a cancel nothing to race with: either the
    // cancel took the request back, or the job runs and ends with its timers.
    const int auftrag = Rechen_Auftrag.exchange(Auftrag_Keiner);
    if (auftrag != Auftrag_Gleichung && auftrag != Auftrag_Integral) {
        Rechnen_Flag.store(0);
        return true;
    }

    bool bericht = false;
    // The one value this job hands the windows, with their timers.
    Auftrag_Ergebnis ergebnis;
    try {
        if (auftrag == Auftrag_Gleichung)
            Gleichung_Loesen(ergebnis);
        else
            bericht = Schnittpunkte_Suchen(ergebnis);
    } catch (const std::exception& fehler) {
        // Nothing the jobs do is expected to throw here; the windows must still get their
        // timer, or they would stay busy.
        XWerte_Anzahl = 0;
        ergebnis = Auftrag_Ergebnis{};
        Ober.Meldung_Zeigen(fehler.what());
    }

    const bool pruefen = ergebnis.Pruefung == Pruef_Schritt::Folgt;
    if (pruefen) {
        // The list is shown at once; the check runs while the job still holds the flag, so
        // that "Abbrechen" stops it and no other job starts meanwhile.
        Ober.Ausgabe_XWerte_Aktivieren(ergebnis);
        try {
            ergebnis = Pruefen(ergebnis);
        } catch (const std::exception& fehler) {
            ergebnis.Pruefung = Pruef_Schritt::Keiner;
            Ober.Meldung_Zeigen(fehler.what());
        }
    }
    // Cleared before the timers: a request made from here on runs as soon as the worker is
    // free, while one made during the job (or after a cancel) is dropped.
    Rechen_Auftrag.store(Auftrag_Keiner);
    Rechnen_Flag.store(0);
    if (pruefen)
        Ober.Pruefung_Aktivieren(ergebnis);
    else
        Ober.Ausgabe_XWerte_Aktivieren(ergebnis);
    if (bericht) {
        Schlafen(500ms);
        Ober.AusgabeIntegral_Aktivieren(ergebnis);
    }
    return true;
}
