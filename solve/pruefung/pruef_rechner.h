#pragma once

#include "engine/auswertung/formel.h"
#include "engine/intervall/ball_auswertung.h"

// What the check of a root list knows of the difference links - rechts at one x: the 80-bit
// value the search sees, and what its enclosure proves.
enum class Punkt_Befund : unsigned char {
    Negativ, // proven: the exact difference and the 80-bit one have this sign
    Positiv,
    Null,        // the 80-bit difference is exactly 0: a root as the search lists one
    Unklar,      // the 80-bit difference is not 0, but the exact one may be
    Undefiniert, // the evaluator fails there
};

struct Pruef_Punkt {
    long double X = 0;
    Punkt_Befund Art = Punkt_Befund::Unklar;
    long double Wert = 0; // the 80-bit difference where it is defined
    // The sign of the derivative where its enclosure excludes 0, else 0.
    int Steigung = 0;
    // Null, and the exact difference is 0 there too: the enclosure is the point 0.
    bool Null_Bewiesen = false;
};

// -1 or +1 where the ball lies wholly below or above 0, 0 where it holds 0 (or is unbounded).
int Vorzeichen(const Ball& ball);

// The sign a point gives a sign change: the 80-bit value's where it is not 0 (for Unklar too,
// whose exact sign the rounding hides), 0 for an exact zero and for a failed point.
int Zeichen(const Pruef_Punkt& punkt) noexcept;
bool Ohne_Zeichen(const Pruef_Punkt& punkt) noexcept; // Null or Unklar

// Both ways of evaluating the two sides that the check uses, on the search's own formulas: the
// 80-bit difference (exactly the search's) and its enclosures on blocks and points.
class Pruef_Rechner {
public:
    Pruef_Rechner(Formel& links, Formel& rechts);

    Pruef_Punkt Punkt(long double x);
    // The enclosures on [von, bis], its ends taken exactly.
    Ball_Ergebnis Block(long double von, long double bis);
    // The 80-bit difference at x; false where the search would count the point as failed.
    bool Differenz(long double x, long double& d);

    long long Ball_Auswertungen() const noexcept { return ball_anzahl_; }

private:
    Formel& links_;
    Formel& rechts_;
    Ball_Differenz ball_;
    long long ball_anzahl_ = 0;
};
