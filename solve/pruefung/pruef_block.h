#pragma once

#include "solve/pruefung/pruef_rechner.h"

// One step of the check of a root list: a block of the search range and what its enclosures
// decide about the roots of links - rechts in it.

enum class Block_Art : unsigned char {
    Frei,          // nothing known beyond its ends
    Monoton,       // the difference is proven strictly monotone and continuous on it
    Beruehr_Mitte, // it holds the one root of the derivative of a convex or concave stretch
};

struct Pruef_Block {
    Pruef_Punkt U;
    Pruef_Punkt V;
    Block_Art Art = Block_Art::Frei;
    int Tiefe = 0;
    // Beruehr_Mitte: the sign of the second derivative, and the convex or concave stretch
    // the block lies in, where no other root is.
    int Kruemmung = 0;
    long double Umfeld_Von = 0;
    long double Umfeld_Bis = 0;
};

enum class Fund_Art : unsigned char {
    Wurzel,     // exactly one root in [Von, Bis] (or, at the resolution of the numbers, one
                // sign change of a continuous difference; Von == Bis: an exact zero there)
    Beruehrung, // at most two roots in [Von, Bis], where the derivative vanishes and the
                // enclosure of the difference holds 0: a touching root to the last digit
    Offen,      // not decided
};

struct Fund {
    Fund_Art Art = Fund_Art::Offen;
    long double Von = 0;
    long double Bis = 0;
    // The root as the list shows it, where the step knows it already.
    bool X_Bekannt = false;
    long double X = 0;
    // An exact zero (Von == Bis) whose enclosure is the point 0: a root of the exact
    // difference too, not only of its rounding.
    bool Bewiesen = false;
    // Where a listed root counts as this one: for a touching root the whole convex or concave
    // stretch around it, where the search's estimate of it may lie (it closes in on a touching
    // root to about half the digits only); else [Von, Bis].
    long double Umfeld_Von = 0;
    long double Umfeld_Bis = 0;
};

// What a block comes to: what it holds, or the smaller blocks to look at instead, both in
// ascending order. A block with neither holds no root.
struct Block_Urteil {
    int Fund_Anzahl = 0;
    Fund Funde[3];
    int Teil_Anzahl = 0;
    Pruef_Block Teile[3];

    void Finden(const Fund& fund) { Funde[Fund_Anzahl++] = fund; }
    void Teilen_In(const Pruef_Block& teil) { Teile[Teil_Anzahl++] = teil; }
};

// Decides the block, or splits it.
Block_Urteil Block_Entscheiden(Pruef_Rechner& rechner, const Pruef_Block& block);

// Blocks deeper than this are left undecided; no bisection of a long double range needs as
// many.
constexpr int Pruef_Tiefe_Max = 400;
