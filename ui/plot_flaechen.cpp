// The areas of the integral dialog's report, shaded on the plot between f and g.
#include "engine/auswertung/fehlschlag.h"
#include "engine/auswertung/formel.h"
#include "ui/plot_abtastung.h"
#include "ui/plot_bild.h"
#include "ui/plotter_seite.h"
#include "ui/schriften.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Where f lies above g, and where below: dark tints, so that curves and axes stay readable.
const QColor Ueber_Farbe{0, 70, 140};
const QColor Unter_Farbe{140, 40, 40};

} // namespace

void Plotter_Seite::Flaechen_Zeigen(Schattierung flaechen) {
    flaechen_ = std::move(flaechen);
    Zeichnen_ButtonClick();
}

void Plotter_Seite::Flaechen_Entfernen() {
    if (flaechen_.Leer()) return;
    flaechen_ = {};
    Zeichnen_ButtonClick();
}

bool Plotter_Seite::Flaechen_Gueltig() {
    if (flaechen_.Leer()) return false;
    const bool f_gleich =
        y1_CheckBox->isChecked() && y1_Edit->text().toStdString() == flaechen_.F_Text;
    const bool g_gleich =
        flaechen_.Anzahl_Gleichungen == 1 ||
        (y2_CheckBox->isChecked() && y2_Edit->text().toStdString() == flaechen_.G_Text);
    if (f_gleich && g_gleich) return true;
    flaechen_ = {};
    return false;
}

void Plotter_Seite::Flaechen_Schattieren() {
    Leinwand& flaeche = Plot_Image->Flaeche;
    abweichung_ = Abweichung::Unbekannt;
    Formel f{};
    Formel g{};
    f.Text_Setzen(flaechen_.F_Text.c_str());
    f.Uebersetzen();
    const bool zwei = flaechen_.Anzahl_Gleichungen == 2;
    if (zwei) {
        g.Text_Setzen(flaechen_.G_Text.c_str());
        g.Uebersetzen();
    }
    for (const Schattierung::Intervall& intervall : flaechen_.Intervalle) {
        if (!intervall.Definiert) continue;
        const long double von = std::ceil(Ansicht.J_Von(intervall.Von));
        const long double bis = std::floor(Ansicht.J_Von(intervall.Bis));
        const int j_von = static_cast<int>(std::max<long double>(von, -Ursprung));
        const int j_bis = static_cast<int>(std::min<long double>(bis, Ursprung));
        for (int j = j_von; j <= j_bis; ++j) {
            const long double x = Ansicht.X_Bei(j);
            const Auswertung wf = Auswerten_Bei(f, x);
            const Auswertung wg = zwei ? Auswerten_Bei(g, x) : Auswertung{};
            if (wf.Gescheitert() || wg.Gescheitert()) continue;
            const int k_f = Zeile_Berechnen(wf.Wert, Ansicht.Massstab, Ansicht.Mitte_Y);
            const int k_g = Zeile_Berechnen(wg.Wert, Ansicht.Massstab, Ansicht.Mitte_Y);
            if (k_f == k_g) continue;
            flaeche.Pinsel_Farbe = wf.Wert > wg.Wert ? Ueber_Farbe : Unter_Farbe;
            // Rows clamped to the surface: a far row would only be clipped there anyway.
            const int oben = std::clamp(Ursprung - std::max(k_f, k_g), -1, flaeche.Hoehe());
            const int unten = std::clamp(Ursprung - std::min(k_f, k_g), -1, flaeche.Hoehe());
            flaeche.FillRect(Ursprung + j, oben, Ursprung + j + 1, unten);
        }
    }
    // The labels of the axes are written on the brush: black, as on a plot without areas.
    flaeche.Pinsel_Farbe = Farbe::Schwarz;
}
