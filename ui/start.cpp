/*
 * Creates the main window, then the integral dialog as its child, and hands the dialog's output
 * widgets to the main window.
 */
#include "ui/start.h"

#include "ui/formulare.h"
#include "ui/oberflaeche_qt.h"
#include "ui/tform1.h"
#include "ui/tform2.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;

void Fenster_Erzeugen() {
    Form1 = new TForm1;
    Form2 = new TForm2(Form1);
    Form1->Dialog_Anschliessen(
        {Form2->Xu_Edit, Form2->Xo_Edit, Form2->AusgabeIntegral, &Form2->Schnittpunkte});
}
