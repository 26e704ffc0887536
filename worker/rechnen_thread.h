#pragma once

#include "engine/sprache/hinweise.h"
#include "solve/suche.h"
#include "worker/oberflaeche.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct Auftrag_Ergebnis;

// The background worker: polls the job protocol of worker/auftrag.h and runs the jobs, whose
// root searches solve/ makes. Everything it does to the windows goes through its Oberflaeche.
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

    // The jobs. Each leaves in ergebnis what the windows are handed (nothing found when it
    // searched nothing); job 2 returns whether the dialog's report is to follow.
    void Gleichung_Loesen(Auftrag_Ergebnis& ergebnis);
    bool Schnittpunkte_Suchen(Auftrag_Ergebnis& ergebnis);

    // The stages of the root search on the worker's own sides and lists; solve/suche.h does
    // the work. Abtasten scans whole-numbered bounds into Kandidat_Links and Kandidat_Rechts,
    // shows the message when the list filled, and returns the number of candidates;
    // Verfeinern refines one candidate interval; Ergebnisse_Sammeln turns the first anzahl
    // candidates into XWerte.
    int Abtasten(long double unten, long double oben);
    long double Verfeinern(long double links, long double rechts, bool& fehlgeschlagen);
    void Ergebnisse_Sammeln(int anzahl);

    // How a scan is spread over threads of its own; set before a scan.
    Abtast_Einteilung Einteilung{Abtast_Threads_Vorgabe()};
    // One thread per core, at least one.
    static int Abtast_Threads_Vorgabe();

private:
    bool Seiten_Laden();
    std::string Hinweise_Auflisten(const std::vector<Hinweis>& links,
                                   const std::vector<Hinweis>& rechts);
    void Ohne_Suche_Enden(const std::string& meldung);
    // The search of both jobs on MinX..MaxX, its result written into the lists and returned.
    Auftrag_Ergebnis Suchen();
    // The check of the list that Suchen found, on the same range; its result written into
    // the lists and returned. The run flag cancels it, Fortschritt shows how far it is.
    Auftrag_Ergebnis Pruefen(const Auftrag_Ergebnis& gefunden);
    Such_Signale Signale() const;

    Oberflaeche& Ober;
    // The candidates of the last Abtasten or Suchen, with their refined roots.
    std::vector<Kandidat> letzte_kandidaten_;
};
