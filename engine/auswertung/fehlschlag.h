#pragma once

#include "engine/auswertung/formel.h"
#include "engine/vertrag.h"

// One evaluation as the callers that go on after a failed point need it.
struct Auswertung {
    long double Wert = 0;
    Fehlschlag Grund = Fehlschlag::Keiner;

    bool Gescheitert() const noexcept { return Grund != Fehlschlag::Keiner; }
};

// Sets formel.X := x, clears errno, evaluates and reads the marks; a Gleitkomma_Fehler
// becomes Fehlschlag::Gleitkomma instead of leaving the call. errno keeps the evaluation's
// mark.
Auswertung Auswerten_Bei(Formel& formel, long double x);
