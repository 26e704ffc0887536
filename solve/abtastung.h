#pragma once

#include "engine/formel.h"
#include "solve/suche.h"

// One scan of the grid x = k / S (a fresh division per step, so the grid does not drift)
// from a whole-numbered lower bound on: a candidate at every exact zero and at every sign
// change between two good points whose right-hand difference stays below the jump limit. A
// failed point is skipped, and the next good point is compared with the last good one.
//
// The scan can be continued step by step or in blocks on threads of its own, from wherever
// it stands; both ways give the same candidates, progress and end.
class Abtastung {
public:
    // Evaluates the start point, which forms no sign change; an exact zero there is a
    // candidate. The step width is taken here, once, for the whole scan.
    Abtastung(Formel& links, Formel& rechts, const Such_Bereich& bereich,
              const Such_Signale& signale);

    // Makes the steps up to bis_schritt one after the other (or up to the end, a cancel or a
    // full list).
    void Fortsetzen(long long bis_schritt);
    // The same, with the grid points evaluated in blocks of at most `block` steps on
    // `threads` threads, each with copies of the two sides, and merged here in grid order. The
    // run flag is read before each block is merged. Falls back to Fortsetzen where the grid
    // could not be counted exactly from any step, or no thread could be started.
    void Parallel(long long bis_schritt, int threads, int block);
    // To the end, in blocks when the scan is long enough to pay for them (even on one core:
    // blocks evaluate their points a row at a time).
    void Bis_Zum_Ende(const Abtast_Einteilung& einteilung);

    bool Beendet() const noexcept { return beendet_; }
    const Abtast_Ergebnis& Ergebnis() const noexcept { return ergebnis_; }
    Abtast_Ergebnis Ergebnis_Nehmen() noexcept { return std::move(ergebnis_); }

private:
    // Appends the candidate while the list has room; returns whether the list is full.
    bool Kandidat_Anfuegen(long double links, long double rechts);
    // The run flag, read before every step.
    bool Laeuft() const noexcept;
    void Fortschritt_Melden(long long schritt) const noexcept;
    // The scan ended at step `schritt`, the last one made.
    void Enden(long long schritt) noexcept;
    void Liste_Voll_Enden(long long schritt) noexcept;

    Formel& links_;
    Formel& rechts_;
    Such_Signale signale_;
    long double schritte_ = 0;
    long double sprung_grenze_ = 0;
    long double k_ = 0; // the grid index of the last step made
    long double d_vorher_ = 0;
    long double x_vorher_ = 0;
    bool beendet_ = true;
    Abtast_Ergebnis ergebnis_;
};
