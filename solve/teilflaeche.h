#pragma once

#include "engine/auswertung/formel.h"

#include <string>

// The area of one interval of the report: the integral of f (minus that of g) from a to b
// with a bound of its error, or why it does not exist.
struct Teilflaeche {
    bool Definiert = true;
    long double Wert = 0;
    long double Fehler = 0;
    long double Betrag = 0; // the integral of |f| (and |g|)
    std::string Grund;      // why not, as a sentence for the report
};

// g may be null (the area between f and the x axis). Each formula is first searched for
// poles and undefined points inside (Problem_Suchen), then integrated (Integral_Genau).
Teilflaeche Flaeche_Von(Formel& f, Formel* g, long double a, long double b);

// The value with only the digits that are certain given fehler (at most 10, as Bericht_Zahl
// writes them): those to which every value within the error rounds alike. "0" where the value
// cannot be told from 0 and its error is below the tenth digit of skala (the size of what made it:
// an integral of |f|); "nicht bestimmt" where not even the first digit is certain.
std::string Sichere_Zahl(long double wert, long double fehler, long double skala = 0);
