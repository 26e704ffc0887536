#pragma once

#include "engine/auswertung/formel.h"
#include "solve/ereignisse.h"
#include "solve/klaerung_vorlage.h"
#include "solve/suche.h"

// What an event of the scan is: refined until its root stands between adjacent floating-point
// values (or on an exact zero), then judged by what that shows.
//
// A sign change is a root where the difference has shrunk there to the rounding level: far
// below what it was at the grid points around it, or below the rounding of the two sides'
// sizes. A pole or a jump keeps its difference large, or lets it grow, as the interval
// shrinks; a point inside that cannot be evaluated (the formula is not defined there) makes
// it no root either. A local minimum of |difference| is a root where it touches 0 to the
// rounding level of the two sides; where the minimum lies across 0 after all, the graph
// crosses twice between the grid points and both crossings are judged as sign changes.
Klaerung Klaeren(Formel& links, Formel& rechts, const Ereignis& ereignis);

// A sign change between the good points a and b (a.X < b.X, a.D * b.D < 0).
Klaerung Wechsel_Klaeren(Formel& links, Formel& rechts, const Gitterpunkt& a, const Gitterpunkt& b);

// The candidate that a root of the event makes: the grid points around the event and the root.
Kandidat Kandidat_Von(const Ereignis& ereignis, long double wurzel);
