#pragma once

#include "engine/auswertung/formel.h"
#include "solve/suche.h"

#include <atomic>
#include <string>
#include <vector>

// The hand-over between the worker and the windows, and the worker's own formulas. Lists are
// 1-based; index 0 holds nothing. The worker writes them from the search's result before it
// enables a window's timer; the windows read them in that timer's handler.

// The solutions of the last job, in candidate order.
extern long double XWerte[XWerte_Max + 1];
extern int XWerte_Anzahl;
// Job 2's solutions, copied before its timers are enabled: the dialog's report reads these,
// so a search started before the report runs does not change them.
extern long double Integral_XWerte[XWerte_Max + 1];
extern int Integral_XWerte_Anzahl;
// The last job found more roots than the list holds (set with XWerte); job 2's copy of it.
extern bool XWerte_Liste_Voll;
extern bool Integral_Liste_Voll;
// Copies XWerte into Integral_XWerte. Called on the GUI thread when job 2 hands over to the
// dialog (Oberflaeche::AusgabeIntegral_Aktivieren), so the copy never overlaps a report.
void Integral_XWerte_Uebernehmen();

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
extern std::atomic<Such_Ausgang> XWerte_Ausgang;
// Where a cancelled search stopped.
extern std::atomic<long double> XWerte_Abbruch_X;
// The line for XWerte_Ausgang, empty for Such_Ausgang::Keiner.
std::string Ausgang_Zeile();
// The lines the result list shows for the last job, before its separator: one per solution,
// "X%d = % .10Lg", then the line of XWerte_Ausgang where there is one.
std::vector<std::string> Ergebnis_Zeilen();

constexpr const char* Zeile_Keine_Loesung = "Keine Lösung im Suchbereich.";
constexpr const char* Zeile_Identitaet = "Die Gleichung gilt für jedes untersuchte x.";
constexpr const char* Zeile_Abgebrochen = "Suche abgebrochen bei x = ";

// Write a search's candidates and solutions into these lists.
void Kandidaten_Uebergeben(const std::vector<Kandidat>& kandidaten);
void XWerte_Uebergeben(const std::vector<long double>& loesungen);
// All of a search's result: candidates, solutions and what the list says besides.
void Ergebnis_Uebergeben(const Such_Ergebnis& ergebnis);

// The search interval of the running job.
extern int MinX;
extern int MaxX;

// The two sides of the equation; used by the worker alone.
extern Formel LinkeSeite;
extern Formel RechteSeite;

constexpr const char* Meldung_Liste_Voll = "Es können nicht alle Erbenisse Ausgegeben werden!";
constexpr const char* Meldung_Unbekanntes_Wort = "Unbekanntes Wort in der Gleichung!";
constexpr const char* Meldung_Bereich_Zu_Gross = "Der Suchbereich ist zu groß.";
