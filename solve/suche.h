#pragma once

#include "engine/auswertung/formel.h"

#include <atomic>
#include <vector>

// The root search of an equation left = right in x, as plain values: it is given the two
// translated sides, the bounds, the grid and its signals, and returns what it found. It
// touches nothing else.

// Room of the result list: candidates, and so solutions, beyond it are not kept.
constexpr int XWerte_Max = 1000;

// A root the scan found, and the grid points around it: equal ends mark an exact zero on a
// grid point; otherwise Links and Rechts are the good grid points between which it lies (a
// sign change, or the neighbours of a minimum of |difference| that touches 0). The ends are
// rounded to double; X is the refined root.
struct Kandidat {
    double Links = 0;
    double Rechts = 0;
    long double X = 0;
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
    std::vector<Kandidat> Kandidaten; // the roots in grid order, at most XWerte_Max
    // A root was dropped because the list was full (the message); unless every point so far
    // was an exact zero, the scan ended there.
    bool Liste_Voll = false;
    // The difference was exactly 0 at every good grid point of the whole scan, and there was
    // at least one: the equation holds for every x looked at, and no root is listed.
    bool Identitaet = false;
    // The run flag stopped the scan before its end.
    bool Abgebrochen = false;
    long long Schritt_Anzahl = 0;
    // The last step made, and its x (the start point's x before the first step).
    long long Schritt = 0;
    long double Bis_X = 0;
};

struct Such_Ergebnis {
    Abtast_Ergebnis Abtastung;
    // The roots rounded to 10 places, in grid order.
    std::vector<long double> Loesungen;
};

// Scans and rounds; every event of the scan is refined and judged as it is met. Formel::X of both
// sides is left at the last value evaluated. An exception other than a fault of the arithmetic
// (which fails the point) leaves the call.
Such_Ergebnis Wurzeln_Suchen(Formel& links, Formel& rechts, const Such_Bereich& bereich,
                             const Such_Signale& signale, const Abtast_Einteilung& einteilung);

// The step count trunc((trunc(oben) - trunc(unten)) * schritte_je_einheit) of a scan, 0 when
// it is not positive; very large counts are capped far above the 32-bit range.
long long Schritt_Anzahl(long double unten, long double oben, long double schritte_je_einheit);

// Sets x on both sides and gives links - rechts in differenz. Returns false when the point
// failed: either side failed (engine/auswertung/fehlschlag.h) or the difference is not finite. The right
// side is not evaluated once the left one failed.
bool Differenz_Bilden(Formel& links, Formel& rechts, long double x, long double& differenz);

// Refines the sign change between two grid points as the scan does: the root, or failed when
// the two do not bracket one (no sign change, a failed end, a pole or a jump between them).
struct Verfeinerung {
    long double X = 0;
    bool Fehlgeschlagen = true;
};
Verfeinerung Verfeinern(Formel& links, Formel& rechts, long double von, long double bis);

// The solutions of the candidates: their roots rounded to 10 places.
std::vector<long double> Loesungen_Sammeln(const std::vector<Kandidat>& kandidaten);
