#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The value table of the plotter's formulas: x from von to bis in steps of schritt and each
// formula's value there, as the texts the dialog shows and the CSV file holds. Plain C++: the
// dialog hands in its texts and shows the strings it gets back.

// More rows help nobody reading a table and would only make the learner wait.
constexpr int Wertetabelle_Zeilen_Max = 10000;

constexpr const char* Meldung_Tabelle_Zu_Viele_Zeilen =
    "Höchstens 10000 Zeilen: bitte die Schrittweite vergrößern oder den Bereich verkleinern.";
constexpr const char* Meldung_Tabelle_Schritt_Nicht_Positiv =
    "Die Schrittweite muss größer als 0 sein.";
constexpr const char* Meldung_Tabelle_Von_Groesser_Bis = "„von“ darf nicht größer als „bis“ sein.";
constexpr const char* Meldung_Tabelle_Bereich_Zu_Gross =
    "Der Bereich von „von“ bis „bis“ ist zu groß.";
constexpr const char* Meldung_Tabelle_Nicht_Endlich =
    "„von“, „bis“ und die Schrittweite müssen endliche Zahlen sein.";
constexpr const char* Meldung_Tabelle_Keine_Formel =
    "Keine Formel ausgewählt: bitte im Plotter mindestens eine Formel ankreuzen.";
constexpr const char* Meldung_Tabelle_X_Gleich_Aussehend =
    "Die Schrittweite ist feiner, als 10 Stellen zeigen: manche x-Werte sehen gleich aus.";

// One formula of the plotter: its name ("y1") and its text as typed (UTF-8).
struct Tabellen_Eintrag {
    std::string Name;
    std::string Text;
};

// One column: "x" (no formula) or a formula's name and text, and one cell per row. A cell is
// the value to 10 significant digits (Bericht_Zahl) or Nicht_Definiert.
struct Tabellen_Spalte {
    std::string Name;
    std::string Formel;
    std::vector<std::string> Zellen;
};

struct Wertetabelle {
    // Why there is no table at all (a bound that is no number, too many rows, no formula);
    // then Spalten is empty. One German sentence.
    std::string Fehler;
    // One German line each: a formula that gives no column (empty, unknown word, refused), a
    // hint on how a formula is read, x values that look alike at 10 digits.
    std::vector<std::string> Meldungen;
    // x first, then each formula that translated, in the order given. Empty when no formula
    // gives a column.
    std::vector<Tabellen_Spalte> Spalten;

    std::size_t Zeilen_Anzahl() const { return Spalten.empty() ? 0 : Spalten[0].Zellen.size(); }
};

// "x", or "y1 = x^3-x^2-6x": the column's heading in the dialog and the CSV file.
std::string Spaltentitel(const Tabellen_Spalte& spalte);

// The rows x_i = von + i * schritt for i = 0..n, n the whole steps that fit into bis - von (bis
// itself is a row when it lies on the grid, up to a billionth of a step), at most
// Wertetabelle_Zeilen_Max rows. x_n within that tolerance of bis is bis itself, and an x that
// differs from 0 only by the rounding of von + i * schritt is 0, so that the grid's 0 and its end
// read as typed and are evaluated there. Each value comes from the formula's compiled rows
// (the bits and failures of Auswerten_Bei at the same x).
Wertetabelle Wertetabelle_Berechnen(const std::vector<Tabellen_Eintrag>& formeln, long double von,
                                    long double bis, long double schritt);

// The same from the dialog's texts, read with the decimal comma (StrToFloat); a text that is
// no number gives Fehler.
Wertetabelle Wertetabelle_Berechnen(const std::vector<Tabellen_Eintrag>& formeln,
                                    const std::string& von, const std::string& bis,
                                    const std::string& schritt);

// The table for a German spreadsheet: UTF-8 with a byte order mark, the titles and then one
// line per row, cells separated by ";", every line ending in CR LF. The cells keep their
// decimal comma; a cell holding ";", a quote or a line break is quoted ("" for a quote).
std::string Wertetabelle_CSV(const Wertetabelle& tabelle);
