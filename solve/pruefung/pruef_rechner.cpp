/*
 * Judges the difference links - rechts at a point. It combines the search's own 80-bit evaluation
 * with a ball enclosure and counts the enclosures taken. Punkt takes an enclosure only where the
 * plain difference succeeds, and the enclosure's sign, once decided, overrides the plain value's.
 */
#include "solve/pruefung/pruef_rechner.h"

#include "solve/suche.h"

#include <arb.h>

int Vorzeichen(const Ball& ball) {
    if (arb_is_positive(ball.Roh())) return 1;
    if (arb_is_negative(ball.Roh())) return -1;
    return 0;
}

int Zeichen(const Pruef_Punkt& punkt) noexcept {
    if (punkt.Art == Punkt_Befund::Undefiniert || punkt.Wert == 0) return 0;
    return punkt.Wert > 0 ? 1 : -1;
}

bool Ohne_Zeichen(const Pruef_Punkt& punkt) noexcept {
    return punkt.Art == Punkt_Befund::Null || punkt.Art == Punkt_Befund::Unklar;
}

Pruef_Rechner::Pruef_Rechner(Formel& links, Formel& rechts)
    : links_(links), rechts_(rechts), ball_(links, rechts) {}

bool Pruef_Rechner::Differenz(long double x, long double& d) {
    return Differenz_Bilden(links_, rechts_, x, d);
}

Ball_Ergebnis Pruef_Rechner::Block(long double von, long double bis) {
    // Counted for Ball_Auswertungen: Punkt reaches here too, so each point checked adds one.
    ++ball_anzahl_;
    return ball_.Auf_Intervall(von, bis);
}

Pruef_Punkt Pruef_Rechner::Punkt(long double x) {
    Pruef_Punkt punkt;
    punkt.X = x;
    long double d = 0;
    // The evaluator decides where it fails; the ball holds its value wherever it does not.
    if (!Differenz(x, d)) {
        punkt.Art = Punkt_Befund::Undefiniert;
        return punkt;
    }
    punkt.Wert = d;
    const Ball_Ergebnis ball = Block(x, x);
    const int vorzeichen = Vorzeichen(ball.Wert);
    if (vorzeichen != 0)
        punkt.Art = vorzeichen > 0 ? Punkt_Befund::Positiv : Punkt_Befund::Negativ;
    else
        punkt.Art = d == 0 ? Punkt_Befund::Null : Punkt_Befund::Unklar;
    punkt.Null_Bewiesen = arb_is_zero(ball.Wert.Roh()) != 0;
    if (ball.Ableitung_Beschraenkt) punkt.Steigung = Vorzeichen(ball.Ableitung);
    return punkt;
}
