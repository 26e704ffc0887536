#pragma once

#include "worker/oberflaeche.h"

#include <chrono>
#include <functional>
#include <string>

// The background worker: polls the job protocol of worker/auftrag.h and runs the root
// searches. Everything it does to the windows goes through its Oberflaeche.
class RechnenThread {
public:
    explicit RechnenThread(Oberflaeche& oberflaeche);
    RechnenThread(const RechnenThread&) = delete;
    RechnenThread& operator=(const RechnenThread&) = delete;

    // The heading line of the running job.
    char Ueberschrift[256] = {};
    // The pause of job 2 between its two timers; a real sleep unless replaced (before Starten).
    std::function<void(std::chrono::milliseconds)> Schlafen;

    // Starts the detached thread running Execute. The object must live as long as the process.
    void Starten();
    // The thread body: Durchlauf with the polling sleeps, forever.
    [[noreturn]] void Execute();
    // One pass of the polling loop without its sleeps. Returns false when the flag was clear
    // (the loop then waits before it looks again).
    bool Durchlauf();

    // The jobs. Job 2 returns whether the dialog's report is to follow.
    void Gleichung_Loesen();
    bool Schnittpunkte_Suchen();

    // The stages of the root search (solve/). Abtasten scans whole-numbered bounds and returns
    // the number of candidates; it is Abtasten_Beginnen followed by Abtasten_Fortsetzen to the
    // end. Abtasten_Fortsetzen runs the steps up to bis_schritt (or to the end of the scan,
    // a cancel or a full candidate list) and returns the candidates found so far.
    int Abtasten(long double unten, long double oben);
    void Abtasten_Beginnen(long double unten, long double oben);
    int Abtasten_Fortsetzen(long long bis_schritt);
    long double Verfeinern(long double links, long double rechts, bool& fehlgeschlagen);
    void Ergebnisse_Sammeln(int anzahl);

private:
    // Where a scan stands between two calls of Abtasten_Fortsetzen.
    struct Abtastung {
        long double Schritte = 0;
        long double Sprung_Grenze = 0;
        long long Schritt_Anzahl = 0;
        long long Schritt = 0;
        long double K = 0;
        long double D_Vorher = 0;
        long double X_Vorher = 0;
        bool Beendet = true;
    };

    bool Seiten_Laden();
    void Ohne_Suche_Enden(const std::string& meldung);

    Oberflaeche& Ober;
    Abtastung Stand;
};
