// The plot at the scale of the screen that shows it.
#include "ui/plot_bild.h"
#include "ui/plotter_seite.h"

void Plotter_Seite::Skala_Anpassen(qreal skala) {
    Leinwand& flaeche = Plot_Image->Flaeche;
    if (flaeche.Skala() == skala && Hintergrund_Bitmap.Skala() == skala) return;
    flaeche.Skala_Setzen(skala);
    Hintergrund_Bitmap.Skala_Setzen(skala);
    // Both are black now, the cross gone with the rest; the draw makes them equal again.
    abweichung_ = Abweichung::Unbekannt;
    Zeichnen_ButtonClick();
}
