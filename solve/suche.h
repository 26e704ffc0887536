#pragma once

#include "engine/formel.h"

#include <atomic>
#include <vector>

// The root search of an equation left = right in x, as plain values: it is given the two
// translated sides, the bounds, the grid and its signals, and returns what it found. It
// touches nothing else.

// Room of the result list: candidates, and so solutions, beyond it are not kept.
constexpr int XWerte_Max = 1000;

// A candidate interval of the scan. Equal ends mark an exact zero on a grid point; otherwise
// Links is the last good grid point before a sign change and Rechts the point after it. Both
// are rounded to double, and the refinement starts from those values.
struct Kandidat {
    double Links = 0;
    double Rechts = 0;
};

// The interval Unten..Oben (whole numbers) scanned at Schritte_je_Einheit points per unit.
struct Such_Bereich {
    long double Unten = 0;
    long double Oben = 0;
    long double Schritte_je_Einheit = 100;
};

// What the search reads and writes while it runs, shared with the thread that watches it.
struct Such_Signale {
    // The search stops at its next step once this reads 0 (a cancel).
    const std::atomic<unsigned char>& Lauf;
    // The index of the grid step being evaluated; the step count when the list filled.
    std::atomic<int>& Fortschritt;
};

// How a long scan is spread over threads of its own (the results do not depend on it):
// scans of at least Parallel_Ab steps are evaluated in blocks of at most Block steps on
// Threads threads.
struct Abtast_Einteilung {
    int Threads = 1;
    long long Parallel_Ab = 16384;
    int Block = 16384;
};

// What the scan found.
struct Abtast_Ergebnis {
    std::vector<Kandidat> Kandidaten; // in grid order, at most XWerte_Max
    // A sign change found the list full: the scan ended there, and not everything is listed.
    bool Liste_Voll = false;
    // The run flag stopped the scan before its end.
    bool Abgebrochen = false;
    long long Schritt_Anzahl = 0;
    // The last step made, and its x (the start point's x before the first step).
    long long Schritt = 0;
    long double Bis_X = 0;
};

struct Such_Ergebnis {
    Abtast_Ergebnis Abtastung;
    // The refined candidates that did not fail, rounded to 10 places, in candidate order.
    std::vector<long double> Loesungen;
};

// Scans, refines and rounds. Formel::X of both sides is left at the last value evaluated.
// An exception other than a fault of the arithmetic (which fails the point) leaves the call.
Such_Ergebnis Wurzeln_Suchen(Formel& links, Formel& rechts, const Such_Bereich& bereich,
                             const Such_Signale& signale, const Abtast_Einteilung& einteilung);

// The step count trunc((trunc(oben) - trunc(unten)) * schritte_je_einheit) of a scan, 0 when
// it is not positive; very large counts are capped far above the 32-bit range.
long long Schritt_Anzahl(long double unten, long double oben, long double schritte_je_einheit);

// Sets x on both sides and gives links - rechts in differenz. Returns false when the point
// failed: either side failed (engine/fehlschlag.h) or the difference is not finite. The right
// side is not evaluated once the left one failed.
bool Differenz_Bilden(Formel& links, Formel& rechts, long double x, long double& differenz);

// The refinement of one candidate interval: the estimate, and whether it failed.
struct Verfeinerung {
    long double X = 0;
    bool Fehlgeschlagen = true;
};
Verfeinerung Verfeinern(Formel& links, Formel& rechts, long double von, long double bis);

// The solutions of the candidates: an exact zero as it is, an interval refined (dropped when
// that fails), each rounded to 10 places.
std::vector<long double> Loesungen_Sammeln(Formel& links, Formel& rechts,
                                           const std::vector<Kandidat>& kandidaten);
