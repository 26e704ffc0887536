#pragma once

#include <string>

// What a job does to the windows. The program implements it on Qt and carries out every
// call on the GUI thread, in order, returning only when the call is done; tests implement
// it with a recording double, so the search runs without Qt and without a thread.
class Oberflaeche {
public:
    enum class Feld { GleichLinks, GleichRechts, Um, Bereich, Xu, Xo };

    virtual ~Oberflaeche() = default;

    // The current text of an edit (main window or integral dialog).
    virtual std::string Text_Lesen(Feld feld) = 0;
    // Appends a line to Ergebnisse_ListBox.
    virtual void Ergebnis_Anhaengen(const std::string& zeile) = 0;
    // Repaints Ergebnisse_ListBox.
    virtual void Ergebnisse_Neu_Zeichnen() = 0;
    // Captions of MinX_Label and MaxX_Label.
    virtual void Grenzen_Anzeigen(const std::string& min_x, const std::string& max_x) = 0;
    // ProgressBar1: Min := 0, Max := maximum, Position := 0.
    virtual void Fortschritt_Vorbereiten(int maximum) = 0;
    // A modal message box with one OK button; returns when the user has closed it.
    virtual void Meldung_Zeigen(const std::string& text) = 0;
    // Enables the main window's result timer Ausgabe_XWerte. This is the hand-over: every
    // write of the worker before the call is visible to the timer's handler.
    virtual void Ausgabe_XWerte_Aktivieren() = 0;
    // Takes job 2's solutions for the dialog's report (Integral_XWerte_Uebernehmen) and
    // enables the dialog's report timer AusgabeIntegral. Both on the GUI thread, so a second
    // job 2 can never write the copy while a report reads it.
    virtual void AusgabeIntegral_Aktivieren() = 0;
};
