#include "worker/ergebnisse.h"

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
    std::copy(XWerte + 1, XWerte + 1 + XWerte_Anzahl, Integral_XWerte + 1);
    Integral_XWerte_Anzahl = XWerte_Anzahl;
}

void Kandidaten_Uebergeben(const std::vector<Kandidat>& kandidaten) {
    Kandidat_Anzahl = static_cast<int>(std::min<std::size_t>(kandidaten.size(), XWerte_Max));
    for (int j = 1; j <= Kandidat_Anzahl; ++j) {
        Kandidat_Links[j] = kandidaten[j - 1].Links;
        Kandidat_Rechts[j] = kandidaten[j - 1].Rechts;
    }
}

void XWerte_Uebergeben(const std::vector<long double>& loesungen) {
    XWerte_Anzahl = static_cast<int>(std::min<std::size_t>(loesungen.size(), XWerte_Max));
    std::copy_n(loesungen.begin(), XWerte_Anzahl, XWerte + 1);
}
