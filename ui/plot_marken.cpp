// The marked points of the plot: zeros, intersections and extrema of the checked formulas in
// view, found by the equation page's search off the GUI thread and drawn as dots when ready.
#include "ui/plot_abtastung.h"
#include "ui/plot_bild.h"
#include "ui/plot_farben.h"
#include "ui/plotter_seite.h"
#include "ui/schriften.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The dot's half width, and how near the cursor must come to name it.
constexpr int Punkt_Radius = 3;
constexpr int Reichweite = 6;

bool Gleich(const std::vector<Kurven_Formel>& a, const std::vector<Kurven_Formel>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Kurven_Formel& x, const Kurven_Formel& y) {
                          return x.Nummer == y.Nummer && x.Text == y.Text;
                      });
}

} // namespace

std::vector<Kurven_Formel> Plotter_Seite::Angehakte_Kurven() const {
    std::vector<Kurven_Formel> formeln;
    for (int i = 1; i <= Formel_Anzahl; ++i)
        if (Formel_CheckBox[i]->isChecked())
            formeln.push_back({i, Formel_Edit[i]->text().toStdString()});
    return formeln;
}

void Plotter_Seite::Marken_Nach_Zeichnen() {
    if (!Markieren_CheckBox->isChecked()) {
        marken_.clear();
        Marken_Suche->Abbrechen();
        return;
    }
    const std::vector<Kurven_Formel> formeln = Angehakte_Kurven();
    // Points of other formulas would mark what is not drawn.
    if (!Gleich(formeln, marken_formeln_)) marken_.clear();
    marken_formeln_ = formeln;
    Marken_Zeichnen();
    const QRect sicht = Sichtbar().isEmpty() ? Plot_Image->rect() : Sichtbar();
    Marken_Suche->Anfordern(formeln, Ansicht.X_Bei(sicht.left() - Ursprung),
                            Ansicht.X_Bei(sicht.right() + 1 - Ursprung));
}

void Plotter_Seite::Marken_Erhalten(std::vector<Markierter_Punkt> punkte) {
    if (!Markieren_CheckBox->isChecked()) return;
    marken_ = std::move(punkte);
    // The dots go into the finished picture and its backup alike.
    Kreuz_Entfernen();
    Marken_Zeichnen();
    copyClick();
    Plot_Image->update();
}

void Plotter_Seite::Marken_Zeichnen() {
    Leinwand& flaeche = Plot_Image->Flaeche;
    abweichung_ = Abweichung::Unbekannt;
    for (const Markierter_Punkt& punkt : marken_) {
        const long double j = std::nearbyint(Ansicht.J_Von(punkt.X));
        if (!(std::fabs(j) <= Ursprung + Punkt_Radius)) continue;
        const int spalte = Ursprung + static_cast<int>(j);
        const int zeile = Ursprung - Zeile_Berechnen(punkt.Y, Ansicht.Massstab, Ansicht.Mitte_Y);
        // White rimmed, so that a dot on its own curve stands out.
        flaeche.Stift_Farbe = Farbe::Weiss;
        flaeche.Pinsel_Farbe = Kurven_Farbe(punkt.Formel);
        flaeche.Ellipse(spalte - Punkt_Radius, zeile - Punkt_Radius, spalte + Punkt_Radius + 1,
                        zeile + Punkt_Radius + 1);
    }
    flaeche.Pinsel_Farbe = Farbe::Schwarz;
}

QString Plotter_Seite::Marke_Bei(int X, int Y) const {
    const Markierter_Punkt* naechster = nullptr;
    long double abstand = Reichweite + 0.5L;
    for (const Markierter_Punkt& punkt : marken_) {
        const long double dx = Ursprung + Ansicht.J_Von(punkt.X) - X;
        const long double dy = Ursprung - Ansicht.K_Von(punkt.Y) - Y;
        const long double d = std::hypot(dx, dy);
        if (d < abstand) {
            abstand = d;
            naechster = &punkt;
        }
    }
    return naechster ? QString::fromStdString(Punkt_Text(*naechster)) : QString();
}
