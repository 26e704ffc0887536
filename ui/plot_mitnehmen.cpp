// What the learner takes away from the plot: the visible picture saved as PNG or SVG or
// copied, and the value table of the checked formulas.
#include "platform/dateidialog.h"
#include "platform/meldung.h"
#include "ui/plot_bild.h"
#include "ui/plot_export.h"
#include "ui/plotter_seite.h"
#include "ui/wertetabelle_dialog.h"

#include <vector>

void Plotter_Seite::Bild_ButtonClick() {
    const QString pfad = Speichern_Dialog(this, "Bild speichern", "Plot.png", Bild_Filter);
    if (pfad.isEmpty()) return;
    // The picture drawn once more with every line and label recorded, for a vector file.
    Leinwand& flaeche = Plot_Image->Flaeche;
    flaeche.Protokoll_Starten();
    try {
        Zeichnen_ButtonClick();
    } catch (...) {
        flaeche.Protokoll_Beenden();
        throw;
    }
    const std::vector<Zeichenbefehl> protokoll = flaeche.Protokoll_Beenden();
    QString fehler;
    if (!Bild_Speichern(pfad, flaeche, Sichtbar(), &protokoll, fehler))
        Meldungsbox(fehler, "Bild speichern");
}

void Plotter_Seite::Wertetabelle_ButtonClick() {
    Wertetabelle_Oeffnen(this, Angekreuzte_Formeln(*this));
}

void Plotter_Seite::Bild_Kopieren_Click() {
    Bild_Kopieren(Plot_Image->Flaeche, Sichtbar());
}
