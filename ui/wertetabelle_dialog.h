#pragma once

#include "solve/wertetabelle.h"

#include <QDialog>
#include <QString>

#include <vector>

class Plotter_Seite;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class Wertetabelle_Modell;

// A formula the table is made of: its name ("y1") and its text as the plotter holds it.
struct Tabellen_Formel {
    QString Name;
    QString Text;
};

// The dialog "Wertetabelle": x from "von:" to "bis:" in steps of "Schrittweite:" and the
// values of the formulas it was given, to read, copy into a spreadsheet or save as CSV. Not
// modal, so it stays open beside the plotter; closing it only hides it.
class Wertetabelle_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Wertetabelle_Dialog(QWidget* eltern = nullptr);

    // The formulas of the next Berechnen; the table shown stays until then.
    void Formeln_Setzen(std::vector<Tabellen_Formel> formeln);
    const std::vector<Tabellen_Formel>& Formeln() const { return formeln_; }

    // Makes the table from the three edits and the formulas; what went wrong, or what the
    // learner should know of a formula, appears in Meldung_Label.
    void Berechnen();
    // The selected cells (in the table's order, an unselected cell inside their rows and
    // columns empty), or with none selected the titles and all rows: cells separated by tabs,
    // rows by line feeds. Empty without a table.
    QString Kopiertext() const;
    // Kopiertext to the clipboard; without a table the clipboard stays as it was.
    void Kopieren();
    // Asks for a file (platform/dateidialog.h) and writes the table as CSV
    // (Wertetabelle_CSV). A file that cannot be written is reported in a message box.
    // Returns whether a file was written.
    bool Als_CSV_Speichern();

    const Wertetabelle& Tabelle() const;

    QLineEdit* Von_Edit;
    QLineEdit* Bis_Edit;
    QLineEdit* Schritt_Edit;
    QPushButton* Berechnen_Button;
    QTableView* Tabelle_View;
    QLabel* Meldung_Label;
    QPushButton* Kopieren_Button;
    QPushButton* Speichern_Button;
    QPushButton* Schliessen_Button;

private:
    void Anordnen();
    void Verbinden_Alle();
    void Meldung_Zeigen(const Wertetabelle& tabelle);

    std::vector<Tabellen_Formel> formeln_;
    Wertetabelle_Modell* modell_;
};

// Shows the value table of formeln over eltern and makes it at once from the bounds it holds.
// The dialog is made once per eltern and reused, keeping the bounds typed last; without eltern
// a new one is made each time and deleted when it closes. Returns it for the caller that wants
// to reach it.
Wertetabelle_Dialog* Wertetabelle_Oeffnen(QWidget* eltern, std::vector<Tabellen_Formel> formeln);

// The checked formulas of the plotter, y1 to y6 in order, as the table takes them.
std::vector<Tabellen_Formel> Angekreuzte_Formeln(const Plotter_Seite& seite);
