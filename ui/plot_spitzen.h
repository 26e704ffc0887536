#pragma once

#include "ui/plot_abtastung.h"
#include "ui/plot_ansicht.h"

#include <vector>

struct Formel;

// A point of a curve between two samples that the samples miss: the top of a peak or the
// bottom of a dip narrower than a column.
struct Spitze {
    int J = 0; // the column offset it is drawn in
    long double X = 0;
    int K = 0; // its row offset
};

// Rows a peak must stand above (or a dip below) the sample beside it before it is drawn: a
// smooth curve's top between two samples differs from theirs by less, so the picture of an
// ordinary curve stays as the samples draw it.
constexpr int Spitze_Zeilen_Min = 2;
// Peaks looked for in one curve at most; each costs a bounded search of its own.
constexpr int Spitzen_Max = 1024;
// Two neighbouring samples this many rows apart are sampled between, at this many points
// apart, with at most so many evaluations for the whole curve.
constexpr int Sprung_Fuer_Zwischenproben = 16;
constexpr int Zwischenproben_Je_Paar = 8;
constexpr int Zwischenproben_Max = 32768;

// The peaks and dips of formel between the samples of kurve (index j + ursprung): wherever a
// defined sample lies strictly above (below) both its defined neighbours, the formula's largest
// (smallest) value between those neighbours is searched; and where two neighbours lie far
// apart on the screen without a pole between them, the curve between them is sampled and a
// value beyond both searched the same way. A peak is kept when it lies at least
// Spitze_Zeilen_Min rows beyond the samples. In ascending x. Evaluations that fail, or a
// fault, count as no peak.
std::vector<Spitze> Spitzen_Finden(Formel& formel, const Kurvenwerte& kurve, int ursprung,
                                   const Plot_Ansicht& ansicht);
