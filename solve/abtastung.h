#pragma once

#include "engine/auswertung/formel.h"
#include "solve/abtast_block.h"
#include "solve/ereignisse.h"
#include "solve/klaerung.h"
#include "solve/suche.h"

// One scan of the grid x = k / S (a fresh division per step, so the grid does not drift)
// from a whole-numbered lower bound on. Every event among its good points (an exact zero, a
// sign change, a minimum of |difference| near 0; solve/ereignisse.h) is judged as it is met
// (solve/klaerung.h), so that only roots count toward the list. A failed point is skipped,
// and the next good point is compared with the last good one.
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
    // A good point: counted for the test of an identity. Returns true when the scan ends here:
    // the first difference other than 0 after a root had to be dropped.
    bool Guter_Punkt(long double d) noexcept;
    // Judges the events in liste_ and takes their roots. Returns true when the scan ends
    // here: a root had to be dropped and the equation is no identity.
    bool Ereignisse_Nehmen();
    bool Fund_Nehmen(const Kandidat& fund);
    // Takes a block's result as the steps one by one would have taken its points. Returns the
    // step where the scan ends for a full list, or -1.
    long long Block_Mischen(const Block_Ergebnis& ergebnis);
    // The run flag, read before every step.
    bool Laeuft() const noexcept;
    void Fortschritt_Melden(long long schritt) const noexcept;
    // The scan ended at step `schritt`, the last one made.
    void Enden(long long schritt) noexcept;
    void Liste_Voll_Enden(long long schritt) noexcept;
    // The last step is made: an equation with only exact zeros holds everywhere.
    void Abschliessen() noexcept;

    Formel& links_;
    Formel& rechts_;
    Such_Signale signale_;
    long double schritte_ = 0;
    long double k_ = 0; // the grid index of the last step made
    Ereignis_Sucher sucher_{Gitter{}};
    Ereignis_Liste liste_;     // the events of the latest point
    bool gut_gesehen_ = false; // a good point so far
    bool alle_null_ = true;    // every one of them an exact zero
    bool beendet_ = true;
    Abtast_Ergebnis ergebnis_;
};
