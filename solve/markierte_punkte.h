#pragma once

#include "solve/abtast_block.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

// The points a plot marks in its visible x range: the zeros of each formula, the intersections
// of each pair and the local extrema of each, found by the root search of the equation page
// (solve/abtast_block.h and solve/klaerung.h), never read off pixels.

enum class Punkt_Art { Nullstelle, Schnittpunkt, Maximum, Minimum };

// A formula of the plot: its number (1..6) and its text.
struct Kurven_Formel {
    int Nummer = 0;
    std::string Text;
};

struct Markierter_Punkt {
    Punkt_Art Art = Punkt_Art::Nullstelle;
    int Formel = 0;
    int Andere = 0; // the second formula of an intersection, 0 otherwise
    long double X = 0;
    long double Y = 0;
};

// More points of one formula (or one pair) and kind are not marked: sin(1000*x) would cover
// the plot with them.
constexpr int Punkte_Je_Liste_Max = 200;

struct Markierte_Punkte {
    // By kind (zeros, intersections, extrema), then by formula (or pair), then by x.
    std::vector<Markierter_Punkt> Punkte;
    // A list held more than Punkte_Je_Liste_Max points; the first of them are kept.
    bool Gekuerzt = false;
    // The cancel flag ended the search; the points found so far are dropped.
    bool Abgebrochen = false;
};

// The zeros, intersections and extrema of the formulas within a..b (either order). A formula
// that is empty, has unknown words or was refused gives no points, as it draws no curve. The
// equations are scanned on the grid of Punkt_Raster with the equation page's scan and
// refinement; a curve that coincides with the axis or with another curve on every grid point
// gives no points for that equation. Extrema lie strictly inside the range, where the formula
// is defined on the grid around them; a pole or the edge of the domain is none, nor is an
// extremum whose place the rounding of the formula's values hides beyond the digits the
// tooltip shows. abbruch is read between the rows of the scans and between the refinements.
Markierte_Punkte Punkte_Suchen(const std::vector<Kurven_Formel>& formeln, long double a,
                               long double b, const std::atomic<bool>& abbruch);

// The grid of a range: x = k / Schritte at whole k, with some 2000 to 5000 steps over a..b (one
// step beyond either end), Schritte 1, 2 or 5 times a power of ten. A range of -10..10 gets the
// equation page's grid of 100 points per unit. Far from 0, where so many steps would overrun
// the exact whole k or the digits of x, fewer. None for a range that is empty or not finite.
std::optional<Abtast_Raster> Punkt_Raster(long double a, long double b);

// A coordinate as the equation page shows a root: rounded to 10 decimals, then to 10
// significant digits ("% .10Lg"), with the decimal comma ("-1,119632981", "1,5E-5").
std::string Koordinate_Text(long double wert);
// The tooltip of a point: "Nullstelle von y1: (3 | 0)", "Schnittpunkt y2 und y4: (-1 | 1)",
// "Maximum von y1: (-1,119632981 | 4,060672587)".
std::string Punkt_Text(const Markierter_Punkt& punkt);
