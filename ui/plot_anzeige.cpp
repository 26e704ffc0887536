// The cursor read-out, the scale and the way to the integral dialog.
#include "solve/runden.h"
#include "solve/text/umwandlung.h"
#include "ui/formulare.h"
#include "ui/plot_ablesen.h"
#include "ui/plot_bild.h"
#include "ui/plotter_seite.h"
#include "ui/schriften.h"
#include "ui/tform2.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolTip>

#include <cmath>

// Takes down the previous cross, draws a grey one through the cursor pixel and records it in
// abweichung_ and kreuz_, so the next call or a mouse leave restores just that row and column.
void Plotter_Seite::Plot_ImageMouseMove(int X, int Y) {

    // This must come first: kreuz_ still names the old cross's row and column, which are copied
    // back from Hintergrund_Bitmap before kreuz_ is overwritten.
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

    // Offsets count from Ursprung, rows upward: with Y = Ursprung - 30 the row offset is k = 30.
    StaticText1->setText(Ablesen(Ansicht, X - Ursprung, true));
    StaticText2->setText(Ablesen(Ansicht, Ursprung - Y, false));

    // A marked point under the cursor names itself.
    const QString marke = Marke_Bei(X, Y);
    if (!marke.isEmpty()) {
        QToolTip::showText(Plot_Image->mapToGlobal(QPoint(X, Y)), marke, Plot_Image);
        marke_gezeigt_ = true;
    } else if (marke_gezeigt_) {
        QToolTip::hideText();
        marke_gezeigt_ = false;
    }
}

void Plotter_Seite::Plot_ImageWheel(int X, int Y, int achtel) {
    // One forward notch (achtel 120) gives faktor 1.1, one backward notch gives 1/1.1, and two
    // forward notches give 1.21.
    const long double faktor = std::pow(1.1L, achtel / 120.0L);
    // Gezoomt keeps the point at the cursor's offsets fixed, so the plot point under the cursor
    // stays under it.
    Ansicht = Ansicht.Gezoomt(faktor, X - Ursprung, Ursprung - Y);
    Zeichnen_ButtonClick();
    // The redraw replaced the surface, so the cross and read-out are drawn again for the new view.
    Plot_ImageMouseMove(X, Y);
}

void Plotter_Seite::Plot_ImageZiehen(int dx, int dy) {
    // Widget y grows downward while Verschoben's dk counts rows upward, so dragging 5 pixels down
    // moves the picture 5 rows down.
    Ansicht = Ansicht.Verschoben(dx, -dy);
    Zeichnen_ButtonClick();
}

void Plotter_Seite::Ansicht_ButtonClick() {
    Ansicht = Voreinstellung();
    Zeichnen_ButtonClick();
    Mitte_Zeigen();
}

QRect Plotter_Seite::Sichtbar() const {
    const QWidget* sicht = ScrollBox1->viewport();
    // The viewport's corner in image coordinates, clipped to the image.
    return QRect(Plot_Image->mapFrom(sicht, QPoint(0, 0)), sicht->size())
        .intersected(Plot_Image->rect());
}

void Plotter_Seite::Mitte_Zeigen() {
    const QSize sicht = ScrollBox1->viewport()->size();
    // A viewport 800 pixels wide scrolls to Ursprung - 400, putting the Ursprung pixel in its
    // middle.
    ScrollBox1->horizontalScrollBar()->setValue(Ursprung - sicht.width() / 2);
    ScrollBox1->verticalScrollBar()->setValue(Ursprung - sicht.height() / 2);
}

void Plotter_Seite::Plot_ImageMouseLeave() {
    StaticText1->setText("");
    StaticText2->setText("");
    Kreuz_Entfernen();
}

void Plotter_Seite::Kreuz_Entfernen() {
    Leinwand& flaeche = Plot_Image->Flaeche;
    // abweichung_ tells how the surface differs from Hintergrund_Bitmap: not at all, only by the
    // cross, or unknown, in which case the whole backup is copied back.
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
    // Any position other than 1 or 2 falls back to scale 30.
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
    // The view is reset so that the new Massstab takes effect.
    Ansicht = Voreinstellung();
    Zeichnen_ButtonClick();
}

// Real copies, never a shared picture: the surface and its backup would else be copied apart
// at the next cross or clearing, within the mouse move or the draw that follows.
void Plotter_Seite::copyClick() {
    const Leinwand& flaeche = Plot_Image->Flaeche;
    // Afterwards the surface and its backup are equal, hence Keine.
    Hintergrund_Bitmap.BitBlt(0, 0, flaeche.Breite(), flaeche.Hoehe(), flaeche, 0, 0);
    abweichung_ = Abweichung::Keine;
}

void Plotter_Seite::InsertClick() {
    // Copies the whole backup over the surface and repaints all of it.
    Plot_Image->Flaeche.BitBlt(0, 0, Hintergrund_Bitmap.Breite(), Hintergrund_Bitmap.Hoehe(),
                               Hintergrund_Bitmap, 0, 0);
    abweichung_ = Abweichung::Keine;
    Plot_Image->update();
}

void Plotter_Seite::Button1Click() {
    Form2->show();
    Form2->raise();
}
