#pragma once

#include "engine/auswertung/formel.h"
#include "solve/pruefung/liste_pruefen.h"
#include "solve/suche.h"

#include <string>
#include <vector>

// The worker's lists and formulas, and the value it hands the windows at the end of a job.
// Lists are 1-based; index 0 holds nothing.

// The solutions of the last job, in candidate order; written from the search's result.
extern long double XWerte[XWerte_Max + 1];
extern int XWerte_Anzahl;

// The candidate intervals of the last scan; equal ends mark an exact zero on a grid point.
extern double Kandidat_Links[XWerte_Max + 1];
extern double Kandidat_Rechts[XWerte_Max + 1];
extern int Kandidat_Anzahl;

// What the list says after the solutions of the last job, besides them.
enum class Such_Ausgang : int {
    Keiner, // no search ran (an unknown word, bad bounds), or its roots say it all
    Keine_Loesung,
    Identitaet,
    Abgebrochen,
};

// Whether the list of a job is checked for completeness: after a search that ran to its end
// with roots to look between, the check follows once the list is shown.
enum class Pruef_Schritt : unsigned char {
    Keiner, // no check: no search, a cancelled or full one, or an identity
    Folgt,  // the list is shown while the check runs
    Fertig, // the list as checked
};

// What a finished job hands the windows, once, in the call that enables their timer. Each
// window keeps its own copy, so the next job may write the worker's lists while the copy is
// still to be listed or reported; job 2 hands the same value to the dialog for its report.
struct Auftrag_Ergebnis {
    // The solutions, as XWerte held them at the end of the job.
    long double XWerte[XWerte_Max + 1] = {};
    int XWerte_Anzahl = 0;
    // The search found more roots than the list holds.
    bool Liste_Voll = false;
    Such_Ausgang Ausgang = Such_Ausgang::Keiner;
    // Where a cancelled search stopped.
    long double Abbruch_X = 0;
    Pruef_Schritt Pruefung = Pruef_Schritt::Keiner;
    // With Pruef_Schritt::Fertig: what the check says of the list, whose solutions XWerte
    // then holds.
    Gepruefte_Liste Geprueft;
};

// The line for ergebnis.Ausgang, empty for Such_Ausgang::Keiner.
std::string Ausgang_Zeile(const Auftrag_Ergebnis& ergebnis);
// The lines the result list shows for a job, before its separator: one per solution,
// "X%d = % .10Lg", the line of a full list, the line of its Ausgang where there is one, and
// the line of its check.
std::vector<std::string> Ergebnis_Zeilen(const Auftrag_Ergebnis& ergebnis);

constexpr const char* Zeile_Keine_Loesung = "Keine Lösung im Suchbereich.";
// No root found where the check could not rule one out.
constexpr const char* Zeile_Keine_Gefunden = "Keine Lösung gefunden.";
constexpr const char* Zeile_Pruefung_Laeuft = "Prüfung auf weitere Lösungen läuft …";
constexpr const char* Zeile_Identitaet = "Die Gleichung gilt für jedes untersuchte x.";
constexpr const char* Zeile_Abgebrochen = "Suche abgebrochen bei x = ";
// After the solutions of a list that filled, so the list does not simply stop.
constexpr const char* Zeile_Liste_Voll =
    "Nur die ersten 1000 Lösungen sind aufgeführt – für die übrigen den Suchbereich verkleinern.";
static_assert(XWerte_Max == 1000, "the line names the size of the list");

// Write a search's candidates and solutions into these lists.
void Kandidaten_Uebergeben(const std::vector<Kandidat>& kandidaten);
void XWerte_Uebergeben(const std::vector<long double>& loesungen);
// All of a search's result: writes candidates and solutions into the lists and returns the
// value for the windows, with what the list says besides the solutions.
Auftrag_Ergebnis Ergebnis_Uebergeben(const Such_Ergebnis& ergebnis);

// The search interval of the running job.
extern int MinX;
extern int MaxX;

// The two sides of the equation; used by the worker alone.
extern Formel LinkeSeite;
extern Formel RechteSeite;

constexpr const char* Meldung_Liste_Voll = "Es können nicht alle Erbenisse Ausgegeben werden!";
constexpr const char* Meldung_Unbekanntes_Wort = "Unbekanntes Wort in der Gleichung!";
constexpr const char* Meldung_Bereich_Zu_Gross = "Der Suchbereich ist zu groß.";
