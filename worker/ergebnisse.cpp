/*
 * Copies a search's candidates and solutions into the worker's 1-based lists, capped at
 * XWerte_Max, and builds the Auftrag_Ergebnis value the windows receive. Ergebnis_Uebergeben fills
 * the lists first and then copies XWerte into that value, so each window works from its own
 * snapshot. Ergebnis_Zeilen turns such a value into result-list lines, with Ausgang_Zeile and
 * Pruef_Zeile supplying the outcome line and the check line.
 */
#include "worker/ergebnisse.h"

#include "solve/text/c_format.h"
#include "solve/text/umwandlung.h"
#include "worker/pruef_zeile.h"

#include <algorithm>
#include <utility>

long double XWerte[XWerte_Max + 1];
int XWerte_Anzahl = 0;

double Kandidat_Links[XWerte_Max + 1];
double Kandidat_Rechts[XWerte_Max + 1];
int Kandidat_Anzahl = 0;

int MinX = 0;
int MaxX = 0;

Formel LinkeSeite;
Formel RechteSeite;

void Kandidaten_Uebergeben(const std::vector<Kandidat>& kandidaten) {
    // Candidates beyond XWerte_Max are dropped, and entry j holds kandidaten[j - 1]: with 3
    // candidates, indices 1 to 3 are filled and index 0 stays unused.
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

Auftrag_Ergebnis Ergebnis_Uebergeben(const Such_Ergebnis& ergebnis) {
    const Abtast_Ergebnis& abtastung = ergebnis.Abtastung;
    Kandidaten_Uebergeben(abtastung.Kandidaten);
    XWerte_Uebergeben(ergebnis.Loesungen);
    Auftrag_Ergebnis wert;
    std::copy_n(XWerte + 1, XWerte_Anzahl, wert.XWerte + 1);
    wert.XWerte_Anzahl = XWerte_Anzahl;
    wert.Liste_Voll = abtastung.Liste_Voll;
    wert.Abbruch_X = abtastung.Bis_X;
    // The checks run in this order, so a cancelled scan wins over an identity. With solutions and
    // neither flag set, Ausgang stays Keiner and the listed roots say it all.
    if (abtastung.Abgebrochen)
        wert.Ausgang = Such_Ausgang::Abgebrochen;
    else if (abtastung.Identitaet)
        wert.Ausgang = Such_Ausgang::Identitaet;
    else if (ergebnis.Loesungen.empty())
        wert.Ausgang = Such_Ausgang::Keine_Loesung;
    return wert;
}

std::string Ausgang_Zeile(const Auftrag_Ergebnis& ergebnis) {
    switch (ergebnis.Ausgang) {
    case Such_Ausgang::Keiner:
        return "";
    case Such_Ausgang::Keine_Loesung:
        // The search saw none; where the check cannot rule one out, that is all it says.
        if (ergebnis.Pruefung == Pruef_Schritt::Fertig &&
            ergebnis.Geprueft.Stand != Pruef_Stand::Geprueft)
            return Zeile_Keine_Gefunden;
        // Also reached while the check has not finished, or when it proved the list.
        return Zeile_Keine_Loesung;
    case Such_Ausgang::Identitaet:
        return Zeile_Identitaet;
    case Such_Ausgang::Abgebrochen:
        return Zeile_Abgebrochen + FloatToStr(ergebnis.Abbruch_X);
    }
    return "";
}

std::vector<std::string> Ergebnis_Zeilen(const Auftrag_Ergebnis& ergebnis) {
    std::vector<std::string> zeilen;
    for (int i = 1; i <= ergebnis.XWerte_Anzahl; ++i)
        zeilen.push_back(Format_C("X%d = % .10Lg", i, ergebnis.XWerte[i]));
    if (ergebnis.Liste_Voll) zeilen.emplace_back(Zeile_Liste_Voll);
    std::string ausgang = Ausgang_Zeile(ergebnis);
    if (!ausgang.empty()) zeilen.push_back(std::move(ausgang));
    // Folgt shows a placeholder line while the check still runs, and Fertig shows the check's
    // verdict in its place.
    switch (ergebnis.Pruefung) {
    case Pruef_Schritt::Keiner:
        break;
    case Pruef_Schritt::Folgt:
        zeilen.emplace_back(Zeile_Pruefung_Laeuft);
        break;
    case Pruef_Schritt::Fertig:
        zeilen.push_back(Pruef_Zeile(ergebnis.Geprueft, ergebnis.XWerte_Anzahl));
        break;
    }
    return zeilen;
}
