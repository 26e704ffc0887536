#pragma once

#include "worker/ergebnisse.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class TTimer;

// The page "Gleichungen_X": an equation in x, its search range and step, the search on the
// worker, and the list of solutions.
class Gleichung_Seite : public QWidget {
    Q_OBJECT
public:
    // ausgabe_xwerte is the main window's result timer: the page's cancel enables it, its
    // handler disables it.
    Gleichung_Seite(QWidget* parent, TTimer& ausgabe_xwerte);

    // Construction steps of the page: bounds, labels, step, in this order.
    void Anfangswerte_Setzen();

    void Um_EditChange();
    void Bereich_EditChange();
    void Schrittweiter_RadioGroupClick();
    void IstGleich_ButtonClick();
    void Abbrechen_ButtonClick();
    void Ausgabe_XWerteTimer();
    void Ergebnisse_Ausgeben();
    // The worker's checked result of the job whose list the result timer showed or is to show:
    // the list's block of that job then reads as checked, and the page is idle again.
    void Pruefung_Uebernehmen(const Auftrag_Ergebnis& geprueft);
    void EingabeClear_ButtonClick();
    void ListBoxClear_ButtonClick();
    void Beispiel_ButtonClick();
    // Entry `index` of Beispiel_ComboBox was chosen: entry 0 is the prompt, entry n example n.
    void Beispiel_ComboBoxSelect(int index);
    // While a job runs: shows Fortschritt on ProgressBar1 every 100 ms, until the result timer
    // or a cancel.
    void Fortschritt_Verfolgen();

    // The item index of Schrittweiter_RadioGroup (-1 when none is selected).
    int Schrittweite_Index() const;
    void Schrittweite_Waehlen(int index);

    QLineEdit* GleichLinks_LineEdit;
    QPushButton* IstGleich_Button;
    QLineEdit* GleichRechts_LineEdit;
    QPushButton* EingabeClear_Button;
    QPushButton* Abbrechen_Button;
    QPushButton* Beispiel_Button;
    // Every example to choose directly, beside the button that steps through them.
    QComboBox* Beispiel_ComboBox;
    QGroupBox* Suchbereich_GroupBox1;
    QLabel* Label2;
    QLineEdit* Um_Edit;
    QLabel* Label1;
    QLineEdit* Bereich_Edit;
    QGroupBox* Schrittweiter_RadioGroup;
    QRadioButton* Schrittweiter_Items[3];
    QLabel* von_Label;
    QLabel* MinX_Label;
    QLabel* Label4;
    QLabel* MaxX_Label;
    QListWidget* Ergebnisse_ListBox;
    QPushButton* ListBoxClear_Button;
    QProgressBar* ProgressBar1;

    // The last job's result as the worker handed it over with the result timer; written only
    // on the GUI thread, and listed by Ergebnisse_Ausgeben.
    Auftrag_Ergebnis Ergebnis;

private:
    void Anordnen();
    void Elemente_Anlegen();
    void Verbinden_Alle();
    void Grenzen_Beschriften();
    // Shows example nr in both sides, on the button and in the list, and solves it; the
    // button's next click goes on from nr.
    void Beispiel_Zeigen(int nr);
    // "=", "Beispiele" and the examples list usable, "Abbrechen" hidden.
    void Ruhe_Zeigen();
    // Whether the list still holds, from row Block_Anfang on, the block waiting for its check.
    bool Block_Wartet() const;

    TTimer& Ausgabe_XWerte;
    QTimer* Fortschritt_Anzeige;
    int Beispiel_Nr = 0;
    // Set when a cancel took back a request that the worker had not started: the result
    // timer then only restores the idle look.
    bool Nur_Zuruecksetzen = false;
    // The rows of the block listed while its check runs (its solutions, the line that the
    // check runs and the separator), replaced when the check ends; -1 when none waits.
    int Block_Anfang = -1;
    int Block_Laenge = 0;
};
