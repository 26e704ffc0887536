#pragma once

#include "solve/bericht_zahl.h"
#include "solve/pruefung/liste_pruefen.h"
#include "solve/suche.h"

#include <string>
#include <vector>

// The area report of the integral dialog: the areas between f and the x axis (or between f
// and g) over Xu..Xo, split at the solutions of job 2, their two sums and the slope of f at
// Xp. Plain C++: the dialog hands in its texts and a place for the lines.

// A solution closer than this to Xu or Xo is taken for the bound itself.
constexpr double Grenz_Abstand = 1e-5;

// The end points of the report's intervals: Xu, the solutions taken in, Xo. Room for every
// solution the search can store, so neither a solution nor Xo is ever cut off.
struct Punktliste {
    static constexpr int Max = XWerte_Max + 2;
    long double Punkte[Max];
    int Anzahl = 0;
};

// Xu, then those of xwerte[1..anzahl] that lie strictly between Xu and Xo and at least
// Grenz_Abstand from both (the differences rounded to double), in the direction from Xu to
// Xo (the search lists them ascending, so they are taken backwards when Xu > Xo), then Xo.
void Punktliste_Bilden(Punktliste& liste, long double xu, long double xo,
                       const long double xwerte[], int anzahl);

// Where the report's lines go (the dialog's list box).
class Bericht_Ziel {
public:
    virtual ~Bericht_Ziel() = default;
    virtual void Leeren() = 0;
    virtual void Zeile_Anfuegen(const std::string& zeile) = 0; // UTF-8
    // Each interval of the report as it is written, for a picture of the areas: its bounds
    // and whether its area exists. Nothing by default.
    virtual void Intervall_Melden(long double /*von*/, long double /*bis*/, bool /*definiert*/) {}
};

struct Bericht_Eingaben {
    int Anzahl_Gleichungen = 1; // 1: f and the x axis, 2: f and g
    std::string F_Text;         // UTF-8, like every text here
    std::string G_Text;
    std::string Xu_Text;
    std::string Xo_Text;
    std::string Xp_Text;
    // The solutions of job 2, 1-based, ascending.
    const long double* XWerte = nullptr;
    int XWerte_Anzahl = 0;
    // Job 2 found more crossings than its list holds.
    bool Liste_Voll = false;
    // Where the check of job 2's list could not rule out a crossing it does not hold (after a
    // cancel of the check, Pruefung_Abgebrochen and the rest of its range): an area across
    // such a stretch may lack a split, so the sum of the absolute values is not known.
    std::vector<Offene_Stelle> Ungeprueft;
    bool Pruefung_Abgebrochen = false;
};

constexpr const char* Meldung_F_Unbekannt = "f(x) enthält ein unbekanntes Wort!";
constexpr const char* Meldung_G_Unbekannt = "g(x) enthält ein unbekanntes Wort!";

constexpr const char* Meldung_Liste_Voll_Bericht =
    "Mehr als 1000 Schnittpunkte: die Flächen sind nicht vollständig geteilt.";

constexpr const char* Meldung_Pruefung_Abgebrochen_Bericht =
    "Die Prüfung der Schnittpunkte wurde abgebrochen – die Summe der Beträge ist nicht bestimmt.";

// Writes the report: reads Xu and Xo (a bad text throws Umwandlungs_Fehler before the target
// is touched), loads f into G1_Formel and g into G2_Formel, clears the target, writes one line
// per interval, why an area does not exist where one does not, where a crossing may be
// missing, and the two sums, then reads
// Xp (a bad text throws here, after the sums) and writes the slope of f. A formula with an
// unknown word gives its one error line instead. Every number shows only digits that are
// certain; an area across a pole, an undefined stretch or a divergent end reads "nicht
// definiert", and then so do both sums. A slope that is not defined gets its reason on the
// line after it.
void Flaechenbericht_Schreiben(const Bericht_Eingaben& eingaben, Bericht_Ziel& ziel);
