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
    // the number of candidates; it is Abtasten_Beginnen followed by Abtasten_Fortsetzen (or,
    // for a long scan, Abtasten_Parallel) to the end. Abtasten_Fortsetzen runs the steps up to
    // bis_schritt (or to the end of the scan, a cancel or a full candidate list) and returns the
    // candidates found so far.
    int Abtasten(long double unten, long double oben);
    void Abtasten_Beginnen(long double unten, long double oben);
    int Abtasten_Fortsetzen(long long bis_schritt);
    // Abtasten_Fortsetzen with the grid points evaluated in blocks on `threads` threads of
    // their own, each with its own copies of the two sides, and merged here in grid order:
    // the same candidates, message, progress and cancel as the steps made one by one. The
    // run flag is read before each block is merged. Falls back to Abtasten_Fortsetzen where
    // the grid could not be counted exactly from any step, or no thread could be started.
    int Abtasten_Parallel(long long bis_schritt, int threads);
    long double Verfeinern(long double links, long double rechts, bool& fehlgeschlagen);
    void Ergebnisse_Sammeln(int anzahl);

    // Abtasten's evaluating threads (the merging stays on this thread) and the step count
    // from which it uses them rather than making the steps itself; then the largest block of
    // steps one thread evaluates at a time. Set before a scan.
    int Abtast_Threads = Abtast_Threads_Vorgabe();
    long long Abtast_Parallel_Ab = 16384;
    int Abtast_Block = 16384;
    // One thread per core, at least one.
    static int Abtast_Threads_Vorgabe();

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
