#pragma once

#include <string>

struct Auftrag_Ergebnis;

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
    // Hands the main window the job's result and enables its result timer Ausgabe_XWerte,
    // whose handler lists that copy. This is the hand-over: the value and every write of the
    // worker before the call are visible to the handler.
    virtual void Ausgabe_XWerte_Aktivieren(const Auftrag_Ergebnis& ergebnis) = 0;
    // Hands the main window the checked result of the job whose list it was handed with
    // Ausgabe_XWerte_Aktivieren, and ends that job for it: its list shows the checked lines
    // instead, at once where it is shown already, else when its result timer fires.
    virtual void Pruefung_Aktivieren(const Auftrag_Ergebnis& ergebnis) = 0;
    // Hands the dialog job 2's result for its report and enables its report timer
    // AusgabeIntegral. Both on the GUI thread, so the dialog's copy never changes while a
    // report reads it.
    virtual void AusgabeIntegral_Aktivieren(const Auftrag_Ergebnis& ergebnis) = 0;
};
