// The cursor read-out, the scale and the way to the integral dialog.
#include "platform/text/umwandlung.h"
#include "solve/runden.h"
#include "ui/formulare.h"
#include "ui/plot_bild.h"
#include "ui/plot_globale.h"
#include "ui/plotter_seite.h"
#include "ui/schriften.h"
#include "ui/tform2.h"

#include <QLabel>
#include <QSlider>

void Plotter_Seite::Plot_ImageMouseMove(int X, int Y) {
    const double x = static_cast<double>((X - Ursprung) / Massstab);
    const double y = static_cast<double>((Ursprung - Y) / Massstab);
    const double x_gerundet = static_cast<double>(Runden(x, 2));
    const double y_gerundet = static_cast<double>(Runden(y, 2));

    Leinwand& flaeche = Plot_Image->Flaeche;
    flaeche.Kopieren(Hintergrund_Bitmap);
    flaeche.Stift_Farbe = Farbe::Grau;
    // The cross leaves row 0 and column 0 as they are.
    flaeche.MoveTo(X, 1);
    flaeche.LineTo(X, Plot_Rechteck.Unten);
    flaeche.MoveTo(1, Y);
    flaeche.LineTo(Plot_Rechteck.Rechts, Y);
    Plot_Image->update();

    StaticText1->setText(QString::fromStdString(FloatToStr(x_gerundet)));
    StaticText2->setText(QString::fromStdString(FloatToStr(y_gerundet)));
}

void Plotter_Seite::Plot_ImageMouseLeave() {
    StaticText1->setText("");
    StaticText2->setText("");
    InsertClick();
}

void Plotter_Seite::Groesse_TrackBarChange() {
    switch (Groesse_TrackBar->value()) {
    case 1:
        Massstab = 100;
        Vergroesser_StaticText->setText("3");
        break;
    case 2:
        Massstab = 50;
        Vergroesser_StaticText->setText("6");
        break;
    default:
        Massstab = 30;
        Vergroesser_StaticText->setText("10");
        break;
    }
    Zeichnen_ButtonClick();
}

void Plotter_Seite::copyClick() {
    Hintergrund_Bitmap.Kopieren(Plot_Image->Flaeche);
}

void Plotter_Seite::InsertClick() {
    Plot_Image->Flaeche.Kopieren(Hintergrund_Bitmap);
    Plot_Image->update();
}

void Plotter_Seite::Button1Click() {
    Form2->show();
    Form2->raise();
}
