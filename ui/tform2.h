#pragma once

#include "worker/ergebnisse.h"

#include <QDialog>

class QChar;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TTimer;

// The integral dialog "Integral-. u. Differntialrechnung": hands the equation f = 0 (or
// f = g) to the worker's job 2, draws the graphs, and reports the areas between the found
// points, their sums and the slope of f at Xp. Not modal; closing it only hides it.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    void NrGleichungRadioGroupClick();
    void Copy_ButtonClick();
    void G1_EditDblClick();
    void G2_EditDblClick();
    void Xo_EditDblClick();
    void Xu_EditDblClick();
    // Key is the typed character; a handler may replace it.
    void G1_EditKeyPress(QChar& Key);
    void G2_EditKeyPress(QChar& Key);
    void Xo_EditKeyPress(QChar& Key);
    void Xu_EditKeyPress(QChar& Key);
    void Xp_EditKeyPress(QChar& Key);
    void Integral_BerechenButtonClick();
    void AusgabeIntegralTimer();

    // The item index of NrGleichungRadioGroup (-1 when none is selected).
    int NrGleichung_Index() const;

    QGroupBox* GroupBox1;
    QGroupBox* NrGleichungRadioGroup;
    QRadioButton* NrGleichung_Items[2];
    QLabel* Label1;
    QLineEdit* G1_Edit;
    QLabel* G2_Label;
    QLineEdit* G2_Edit;
    QGroupBox* GroupBox3;
    QLabel* Label2;
    QLineEdit* Xu_Edit;
    QLabel* Label3;
    QLineEdit* Xo_Edit;
    QGroupBox* Ausbage_GroupBox;
    QLabel* Label4;
    QLineEdit* Xp_Edit;
    QLabel* Label5;
    QPushButton* Copy_Button;
    QListWidget* Ausgabe_ListBox;
    QPushButton* Integral_BerechenButton;
    TTimer* AusgabeIntegral;

    // 1: the area between f and the x axis; 2: the area between f and g. Written only by
    // NrGleichungRadioGroupClick.
    int Anzahl_Gleichungen = 1;
    // Job 2's result as the worker handed it over with AusgabeIntegral: the report splits the
    // areas at these solutions, whatever search has run since.
    Auftrag_Ergebnis Schnittpunkte;

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Anordnen();
    void Anordnen_Im_Raster();
    void Verbinden_Alle();
    void Zentrieren();

    bool zentriert_ = false;
};
