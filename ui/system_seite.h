#pragma once

#include "solve/bruch/bruch_gauss.h"
#include "solve/gausalgorithmus.h"
#include "ui/system_zufall.h"

#include <QString>
#include <QWidget>

#include <ctime>
#include <functional>
#include <optional>

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTableView;
class Rechenweg_Fenster;
class System_Tabelle;

// The page "Gleichungen_XYZ": a system of 2 to 10 linear equations typed into a table, its
// solution in a list, and random example systems.
class System_Seite : public QWidget {
    Q_OBJECT
public:
    static constexpr int Anzahl_Items = 9; // "2" .. "10"

    explicit System_Seite(QWidget* parent);

    // Window construction: the header cells of all 12 columns and 11 rows.
    void Kopfzellen_Schreiben();
    // The window's creation event: Anzahl_Unbekannte and the grid size from the radio group.
    void Tabelle_Einrichten();

    // Reads cell (spalte, zeile) as a number into wert; after a failed conversion it shows the
    // cell's error and returns false.
    bool Zelle_Lesen(int spalte, int zeile, long double& wert);

    void Anzahl_RadioButtonClick();
    void Berechen_XYZClick();
    // Opens the way to the solution of the table's system in fractions.
    void Rechenweg_XYZClick();
    void Beispiel_XYZClick();
    void Tabelle_LoeschenClick();
    void Liste_LoeschenClick();

    // The selected item of Anzahl_RadioButton (-1 when none is).
    int Anzahl_Index() const;
    // The text of Tabelle_XYZ's cell (spalte, zeile), shown or not.
    QString Zelle(int spalte, int zeile) const;
    void Zelle_Setzen(int spalte, int zeile, const QString& text);

    // The clock in seconds that seeds the examples; tests put a fixed one in.
    std::function<std::time_t()> Uhr;

    QTableView* Tabelle_XYZ;
    System_Tabelle* Tabelle_Zellen;
    QPushButton* Berechen_XYZ;
    QPushButton* Rechenweg_XYZ;
    QPushButton* Beispiel_XYZ;
    QPushButton* Tabelle_Loeschen;
    QListWidget* ListBox_XYZ;
    QPushButton* Liste_Loeschen;
    QGroupBox* Anzahl_RadioButton;
    QRadioButton* Anzahl_RadioButton_Items[Anzahl_Items];
    // Between the table with its buttons and the result list.
    QSplitter* Teiler;
    // Made when it is first opened.
    Rechenweg_Fenster* Rechenweg = nullptr;

    // The number of unknowns n, 2..10: the selected item of Anzahl_RadioButton plus 2.
    int Anzahl_Unbekannte = 0;

private:
    void Anordnen();
    void Aufteilen();
    void Ereignisse_Verbinden();
    void Tabelle_Bemessen();
    void Zeile_Anfuegen(const QString& zeile);
    // Reads the n equations of the table into Koeffizienten and Werte, and into exakt the
    // system as the cells' texts write it, exactly (nothing where a cell is too long for the
    // exact solve); false after a cell's error was shown.
    bool Tabelle_Lesen(std::optional<Bruch_System>& exakt);

    Zufallsgenerator Zufall;
    // The system read from the table, in the solver's layout (indexes from 1; Koeffizienten
    // [unknown][equation], Werte [equation]).
    Gauss_Matrix Koeffizienten{};
    Gauss_Vektor Werte{};
    Gausalgorithmus Gleichungssystem;
};
