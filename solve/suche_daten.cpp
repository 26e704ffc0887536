/*
 * Global storage for x values, candidate ends, bounds and the two formula sides.
 */
#include "solve/suche.h"

#include <algorithm>

long double XWerte[XWerte_Max + 1];
int XWerte_Anzahl = 0;
long double Integral_XWerte[XWerte_Max + 1];
int Integral_XWerte_Anzahl = 0;

double Kandidat_Links[XWerte_Max + 1];
double Kandidat_Rechts[XWerte_Max + 1];
int Kandidat_Anzahl = 0;

int MinX = 0;
int MaxX = 0;

Formel LinkeSeite;
Formel RechteSeite;

void Integral_XWerte_Uebernehmen() {
    // Copies entries 1 through XWerte_Anzahl; index 0 is neither copied nor overwritten.
    std::copy(XWerte + 1, XWerte + 1 + XWerte_Anzahl, Integral_XWerte + 1);
    Integral_XWerte_Anzahl = XWerte_Anzahl;
}
