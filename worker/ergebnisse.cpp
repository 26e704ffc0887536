#include "worker/ergebnisse.h"

#include "solve/text/c_format.h"
#include "solve/text/umwandlung.h"

#include <algorithm>
#include <utility>

long double XWerte[XWerte_Max + 1];
int XWerte_Anzahl = 0;
long double Integral_XWerte[XWerte_Max + 1];
int Integral_XWerte_Anzahl = 0;
bool XWerte_Liste_Voll = false;
bool Integral_Liste_Voll = false;

double Kandidat_Links[XWerte_Max + 1];
double Kandidat_Rechts[XWerte_Max + 1];
int Kandidat_Anzahl = 0;

std::atomic<Such_Ausgang> XWerte_Ausgang{Such_Ausgang::Keiner};
std::atomic<long double> XWerte_Abbruch_X{0};

int MinX = 0;
int MaxX = 0;

Formel LinkeSeite;
Formel RechteSeite;

void Integral_XWerte_Uebernehmen() {
    std::copy(XWerte + 1, XWerte + 1 + XWerte_Anzahl, Integral_XWerte + 1);
    Integral_XWerte_Anzahl = XWerte_Anzahl;
    Integral_Liste_Voll = XWerte_Liste_Voll;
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

void Ergebnis_Uebergeben(const Such_Ergebnis& ergebnis) {
    const Abtast_Ergebnis& abtastung = ergebnis.Abtastung;
    Kandidaten_Uebergeben(abtastung.Kandidaten);
    XWerte_Uebergeben(ergebnis.Loesungen);
    XWerte_Liste_Voll = abtastung.Liste_Voll;
    XWerte_Abbruch_X.store(abtastung.Bis_X);
    if (abtastung.Abgebrochen)
        XWerte_Ausgang.store(Such_Ausgang::Abgebrochen);
    else if (abtastung.Identitaet)
        XWerte_Ausgang.store(Such_Ausgang::Identitaet);
    else if (ergebnis.Loesungen.empty())
        XWerte_Ausgang.store(Such_Ausgang::Keine_Loesung);
    else
        XWerte_Ausgang.store(Such_Ausgang::Keiner);
}

std::string Ausgang_Zeile() {
    switch (XWerte_Ausgang.load()) {
    case Such_Ausgang::Keiner:
        return "";
    case Such_Ausgang::Keine_Loesung:
        return Zeile_Keine_Loesung;
    case Such_Ausgang::Identitaet:
        return Zeile_Identitaet;
    case Such_Ausgang::Abgebrochen:
        return Zeile_Abgebrochen + FloatToStr(XWerte_Abbruch_X.load());
    }
    return "";
}

std::vector<std::string> Ergebnis_Zeilen() {
    std::vector<std::string> zeilen;
    for (int i = 1; i <= XWerte_Anzahl; ++i)
        zeilen.push_back(Format_C("X%d = % .10Lg", i, XWerte[i]));
    std::string ausgang = Ausgang_Zeile();
    if (!ausgang.empty()) zeilen.push_back(std::move(ausgang));
    return zeilen;
}
