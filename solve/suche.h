#pragma once

#include "engine/formel.h"

// The root search's shared state. Lists are 1-based; index 0 holds nothing.
constexpr int XWerte_Max = 1000;

// The solutions of the last job, in candidate order.
extern long double XWerte[XWerte_Max + 1];
extern int XWerte_Anzahl;
// Job 2's solutions, copied before its timers are enabled: the dialog's report reads these,
// so a search started before the report runs does not change them.
extern long double Integral_XWerte[XWerte_Max + 1];
extern int Integral_XWerte_Anzahl;
// Copies XWerte into Integral_XWerte. Called on the GUI thread when job 2 hands over to the
// dialog (Oberflaeche::AusgabeIntegral_Aktivieren), so the copy never overlaps a report.
void Integral_XWerte_Uebernehmen();

// Candidate intervals of the last scan; equal ends mark an exact zero on a grid point.
extern double Kandidat_Links[XWerte_Max + 1];
extern double Kandidat_Rechts[XWerte_Max + 1];
extern int Kandidat_Anzahl;
// Appends the candidate links..rechts as number anzahl + 1 while the list has room. Returns
// whether the list is full. The scans count in a local anzahl and store it in Kandidat_Anzahl
// when they stop.
inline bool Kandidat_Anfuegen(int& anzahl, long double links, long double rechts) {
    if (anzahl < XWerte_Max) {
        ++anzahl;
        Kandidat_Links[anzahl] = static_cast<double>(links);
        Kandidat_Rechts[anzahl] = static_cast<double>(rechts);
    }
    return anzahl >= XWerte_Max;
}

// The search interval of the running job.
extern int MinX;
extern int MaxX;

// The two sides of the equation; used by the worker alone.
extern Formel LinkeSeite;
extern Formel RechteSeite;

// The step count trunc((trunc(oben) - trunc(unten)) * schritte_je_einheit) of a scan, 0 when
// it is not positive; very large counts are capped far above the 32-bit range.
long long Schritt_Anzahl(long double unten, long double oben, long double schritte_je_einheit);

// Sets x on both sides and gives LinkeSeite - RechteSeite in differenz. Returns false when
// the point failed: a domain error (errno), a division by zero in either side, a fault of the
// arithmetic or a difference that is not finite. Clears errno first.
bool Differenz_Bilden(long double x, long double& differenz);

constexpr const char* Meldung_Liste_Voll = "Es können nicht alle Erbenisse Ausgegeben werden!";
constexpr const char* Meldung_Unbekanntes_Wort = "Unbekanntes Wort in der Gleichung!";
constexpr const char* Meldung_Bereich_Zu_Gross = "Der Suchbereich ist zu groß.";
