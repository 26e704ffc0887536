#pragma once

// What a user can do with the program, as actions drawn from a seed. Action number i of seed
// s is the same whatever ran before it, so that a failing run can be replayed with actions
// left out. An action names its control, not a position: a control on another page or in the
// hidden dialog is reached first, as a user would reach it (its tab, the dialog's button).

#include <QString>

#include <cstdint>

enum class Aktions_Art {
    Tippen,         // text typed into an edit, key by key
    Einfuegen,      // a long text pasted into an edit (Ctrl+V)
    Zelle_Tippen,   // text typed into a cell of the system table, ended by a key
    Klicken,        // a button, radio button or check box
    Beispiel,       // an entry of the equation page's example list, chosen in its popup
    Doppelklicken,  // an edit
    Taste,          // Return, Escape or Tab in an edit
    Seite_Wechseln, // a tab of the main window
    Massstab,       // the plotter's scale slider
    Maus_Bewegen,   // the mouse over the plot (moves, wheel, drags, double-clicks), then out
    Warten,         // the user does nothing for a while
    Dialog_Schliessen,
    Fenster_Schliessen, // the main window closed, and the program started again at once
    Menue,              // an entry of the main window's menu
    Groesse,            // the main window or the open dialog resized, maximised or restored
};

struct Aktion {
    Aktions_Art Art = Aktions_Art::Warten;
    int Ziel = 0;   // index into the catalogue of the action's kind
    QString Text;   // what is typed or pasted
    int Zahl = 0;   // a key, a tab, a slider value, a duration in ms, a count of moves
    int Breite = 0; // a window's new size, as a share of its room in thousandths
    int Hoehe = 0;
    bool Ersetzen = false;  // select the edit's text first, so typing replaces it
    std::uint64_t Saat = 0; // for the mouse positions
};

// Action `nummer` of the run with seed `saat`.
Aktion Aktion_Ziehen(std::uint64_t saat, int nummer);

// A line that says what the action does, for the failure report.
QString Beschreibung(const Aktion& aktion);

// Performs the action on the windows (Form1, Form2). `warten` lets events run for the given
// time, as between a user's keys; the caller measures how long the GUI thread is held.
void Ausfuehren(const Aktion& aktion, void (*warten)(int millisekunden));
