// The cursor read-out, the scale and the way to the integral dialog.
#include "solve/runden.h"
#include "solve/text/umwandlung.h"
#include "ui/formulare.h"
#include "ui/plot_bild.h"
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

    Kreuz_Entfernen();
    Leinwand& flaeche = Plot_Image->Flaeche;
    flaeche.Stift_Farbe = Farbe::Grau;
    // The cross leaves row 0 and column 0 as they are.
    flaeche.MoveTo(X, 1);
    flaeche.LineTo(X, Plot_Rechteck.Unten);
    flaeche.MoveTo(1, Y);
    flaeche.LineTo(Plot_Rechteck.Rechts, Y);
    abweichung_ = Abweichung::Kreuz;
    kreuz_ = QPoint(X, Y);
    Kreuz_Auffrischen(kreuz_);

    StaticText1->setText(QString::fromStdString(FloatToStr(x_gerundet)));
    StaticText2->setText(QString::fromStdString(FloatToStr(y_gerundet)));
}

void Plotter_Seite::Plot_ImageMouseLeave() {
    StaticText1->setText("");
    StaticText2->setText("");
    Kreuz_Entfernen();
}

void Plotter_Seite::Kreuz_Entfernen() {
    Leinwand& flaeche = Plot_Image->Flaeche;
    switch (abweichung_) {
    case Abweichung::Keine:
        break;
    case Abweichung::Kreuz:
        // Beside the cross the two pictures are equal, so whole rows and columns will do.
        flaeche.BitBlt(kreuz_.x(), 0, 1, flaeche.Hoehe(), Hintergrund_Bitmap, kreuz_.x(), 0);
        flaeche.BitBlt(0, kreuz_.y(), flaeche.Breite(), 1, Hintergrund_Bitmap, 0, kreuz_.y());
        abweichung_ = Abweichung::Keine;
        Kreuz_Auffrischen(kreuz_);
        break;
    case Abweichung::Unbekannt:
        InsertClick();
        break;
    }
}

void Plotter_Seite::Kreuz_Auffrischen(QPoint ort) {
    const Leinwand& flaeche = Plot_Image->Flaeche;
    Plot_Image->update(QRect(ort.x(), 0, 1, flaeche.Hoehe()));
    Plot_Image->update(QRect(0, ort.y(), flaeche.Breite(), 1));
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

// Real copies, never a shared picture: the surface and its backup would else be copied apart
// at the next cross or clearing, within the mouse move or the draw that follows.
void Plotter_Seite::copyClick() {
    const Leinwand& flaeche = Plot_Image->Flaeche;
    Hintergrund_Bitmap.BitBlt(0, 0, flaeche.Breite(), flaeche.Hoehe(), flaeche, 0, 0);
    abweichung_ = Abweichung::Keine;
}

void Plotter_Seite::InsertClick() {
    Plot_Image->Flaeche.BitBlt(0, 0, Hintergrund_Bitmap.Breite(), Hintergrund_Bitmap.Hoehe(),
                               Hintergrund_Bitmap, 0, 0);
    abweichung_ = Abweichung::Keine;
    Plot_Image->update();
}

void Plotter_Seite::Button1Click() {
    Form2->show();
    Form2->raise();
}
