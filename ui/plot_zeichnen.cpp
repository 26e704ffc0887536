// Drawing the plot: clearing, axes and the curves of the checked formulas.
#include "engine/auswertung/formel.h"
#include "engine/maschinen_code/kompilat.h"
#include "engine/sprache/hinweise.h"
#include "ui/plot_abtastung.h"
#include "ui/plot_bild.h"
#include "ui/plot_farben.h"
#include "ui/plot_spitzen.h"
#include "ui/plotter_seite.h"
#include "ui/schriften.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <string>
#include <vector>

void Plotter_Seite::Clr_ButtonClick() {
    Flaeche_Leeren();
    Hintergrund_Leeren();
    abweichung_ = Abweichung::Keine;
}

void Plotter_Seite::Flaeche_Leeren() {
    Leinwand& flaeche = Plot_Image->Flaeche;
    abweichung_ = Abweichung::Unbekannt;
    flaeche.Pinsel_Farbe = Farbe::Schwarz;
    flaeche.FillRect(Plot_Rechteck.Links, Plot_Rechteck.Oben, Plot_Rechteck.Rechts,
                     Plot_Rechteck.Unten);
    // The repaint waits for the event loop: after a draw it shows the finished plot, or what
    // a fault left of it.
    Plot_Image->update();
}

// Plot_Rechteck covers the whole surface and the backup has the surface's size, so filling
// the backup gives the same picture as copying the cleared surface into it, without reading
// the surface.
void Plotter_Seite::Hintergrund_Leeren() {
    Hintergrund_Bitmap.Pinsel_Farbe = Farbe::Schwarz;
    Hintergrund_Bitmap.FillRect(Plot_Rechteck.Links, Plot_Rechteck.Oben, Plot_Rechteck.Rechts,
                                Plot_Rechteck.Unten);
}

void Plotter_Seite::LinienPunkte_RadioButtonClick() {
    Zeichnen_ButtonClick();
}

// The clearing click without its copy into Hintergrund_Bitmap, which the end of the draw
// makes anyway. Only a fault, which skips that end, needs the cleared backup.
void Plotter_Seite::Zeichnen_ButtonClick() {
    Flaeche_Leeren();
    try {
        const bool schattiert = Flaechen_Gueltig();
        if (schattiert) Flaechen_Schattieren();
        // A track-bar preset keeps its picture; any other view gets axes with steps that fit it.
        // The stored axes fit only a black surface.
        if (Ansicht != Voreinstellung())
            Achsen_Frei_Zeichnen();
        else if (schattiert)
            Achsen_Zeichnen(static_cast<int>(Massstab));
        else
            Achsen_Auf_Schwarz(static_cast<int>(Massstab));
        QString texte[Formel_Anzahl + 1];
        for (int i = 1; i <= Formel_Anzahl; ++i)
            texte[i] = Formel_Edit[i]->text();
        for (int i = 1; i <= Formel_Anzahl; ++i) {
            if (Formel_CheckBox[i]->isChecked())
                Kurve_Zeichnen(i, texte[i]);
            else
                Formel_Markieren(i, {});
        }
        Marken_Nach_Zeichnen();
    } catch (...) {
        Hintergrund_Leeren();
        throw;
    }
    copyClick();
}

void Plotter_Seite::Achsen_Auf_Schwarz(int a) {
    Leinwand& flaeche = Plot_Image->Flaeche;
    abweichung_ = Abweichung::Unbekannt;
    // A picture recorded for a vector copy needs its axes as lines and text, not as pixels.
    if (flaeche.Protokoll_Laeuft()) {
        Achsen_Zeichnen(a);
        return;
    }
    if (achsen_muster_.Setzen(flaeche, a)) return;
    Achsen_Zeichnen(a);
    achsen_muster_.Aufnehmen(flaeche, a);
}

void Plotter_Seite::Kurve_Zeichnen(int nummer, const QString& text) {
    const std::string zeichen = text.toStdString();
    // An empty formula would be drawn as y = 0, a curve nobody typed.
    if (zeichen.find_first_not_of(' ') == std::string::npos) {
        Formel_Markieren(nummer, {Hinweis_Leer});
        return;
    }
    Plot_Formel.Text_Setzen(zeichen.c_str());
    Plot_Formel.Uebersetzen();
    std::vector<std::string> hinweise;
    for (const Hinweis& hinweis : Hinweise_Finden(zeichen, Plot_Formel))
        hinweise.push_back(hinweis.Text);
    Formel_Markieren(nummer, hinweise);
    // Unknown words, or a text the engine refused: nothing to draw (it would be y = 0).
    if (Plot_Formel.Unbekannt_Anzahl != 0) return;

    Leinwand& flaeche = Plot_Image->Flaeche;
    flaeche.Stift_Farbe = Kurven_Farbe(nummer);
    flaeche.Pinsel_Farbe = Kurven_Farbe(nummer);
    const bool linien = Linien_RadioButton->isChecked();
    // On a scaled screen a line is sampled at every device column and drawn in device pixels;
    // the columns are then counted from the device centre of the middle pixel.
    const bool fein = linien && flaeche.Skala() > 1;
    const QPoint mitte = flaeche.Geraete_Punkt(Ursprung, Ursprung);
    const int ursprung = fein ? mitte.x() : Ursprung;
    Plot_Ansicht ansicht = Ansicht;
    if (fein) ansicht.Massstab = Ansicht.Massstab * flaeche.Skala();
    const auto punkt = [&](int j, int k, bool definiert) {
        if (!fein) return Kurvenpunkt_Zeichnen(j, k, definiert);
        abweichung_ = Abweichung::Unbekannt;
        const long long spalte = mitte.x() + static_cast<long long>(j);
        const long long zeile = mitte.y() - static_cast<long long>(k);
        if (definiert && Linie_Aktiv != 0) {
            flaeche.Geraete_LineTo(spalte, zeile);
        } else {
            flaeche.Geraete_MoveTo(spalte, zeile);
            Linie_Aktiv = definiert ? 1 : 0;
        }
    };

    const auto kompilat = Kompilat::Erzeugen(Plot_Formel);
    const Kurvenwerte kurve = Kurve_Abtasten(Plot_Formel, kompilat.get(), ursprung, ansicht);
    const std::vector<Spitze> spitzen = Spitzen_Finden(Plot_Formel, kurve, ursprung, ansicht);
    auto naechste_spitze = spitzen.begin();
    Abtastwert vorher;
    long double x_vorher = 0;
    for (int j = -ursprung; j <= ursprung; ++j) {
        const long double x = ansicht.X_Bei(j);
        const auto stelle = static_cast<std::size_t>(j + ursprung);
        // A fault is raised by the single evaluation, here, where the draw stops.
        const Abtastwert wert = kurve.Fehler[stelle]
                                    ? Abtasten(Plot_Formel, x, ansicht.Massstab, ansicht.Mitte_Y)
                                    : kurve.Werte[stelle];
        if (j == -ursprung) {
            if (fein)
                flaeche.Geraete_MoveTo(mitte.x() + j, mitte.y() - static_cast<long long>(wert.K));
            else
                Startpunkt_Setzen(j, wert.K);
        } else if (linien && wert.Definiert && vorher.Definiert &&
                   Pol_Zwischen(Plot_Formel, x_vorher, vorher, x, wert)) {
            Linie_Aktiv = 0; // the line starts anew at this sample
        }
        // A peak between the previous sample and this one is drawn on the way.
        for (; naechste_spitze != spitzen.end() && naechste_spitze->X < x; ++naechste_spitze)
            if (naechste_spitze->X > x_vorher && vorher.Definiert && wert.Definiert)
                punkt(naechste_spitze->J, naechste_spitze->K, true);
        punkt(j, wert.K, wert.Definiert);
        vorher = wert;
        x_vorher = x;
    }
}

void Plotter_Seite::Startpunkt_Setzen(int j, int k) {
    Plot_Image->Flaeche.MoveTo(Ursprung + j, Ursprung - k);
}

void Plotter_Seite::Kurvenpunkt_Zeichnen(int j, int k, bool definiert) {
    Leinwand& flaeche = Plot_Image->Flaeche;
    abweichung_ = Abweichung::Unbekannt;
    const int spalte = Ursprung + j;
    const int zeile = Ursprung - k;
    if (Linien_RadioButton->isChecked()) {
        if (definiert && Linie_Aktiv != 0) {
            flaeche.LineTo(spalte, zeile);
        } else {
            flaeche.MoveTo(spalte, zeile);
            Linie_Aktiv = definiert ? 1 : 0;
        }
    } else if (Punkte_RadioButton->isChecked()) {
        if (definiert) flaeche.Ellipse(spalte - 2, zeile - 2, spalte + 2, zeile + 2);
    }
}

void Plotter_Seite::Achsen_Zeichnen(int a) {
    Leinwand& flaeche = Plot_Image->Flaeche;
    abweichung_ = Abweichung::Unbekannt;
    flaeche.Stift_Farbe = Farbe::Grau;
    flaeche.Schrift_Farbe = Farbe::Grau;
    const int ende = 2 * Ursprung;
    flaeche.MoveTo(0, Ursprung);
    flaeche.LineTo(ende, Ursprung);
    flaeche.MoveTo(Ursprung, 0);
    flaeche.LineTo(Ursprung, ende);
    if (a <= 0) return;
    for (int b = a; b <= Ursprung; b += a) {
        const QString plus = QString::number(b / a);
        const QString minus = QString::number(-(b / a));
        flaeche.MoveTo(Ursprung + b, Ursprung - 10);
        flaeche.LineTo(Ursprung + b, Ursprung + 10);
        flaeche.TextOut(Ursprung - 10 + b, Ursprung - 30, plus);
        flaeche.MoveTo(Ursprung - b, Ursprung - 10);
        flaeche.LineTo(Ursprung - b, Ursprung + 10);
        flaeche.TextOut(Ursprung - 10 - b, Ursprung - 30, minus);
        flaeche.MoveTo(Ursprung - 10, Ursprung - b);
        flaeche.LineTo(Ursprung + 10, Ursprung - b);
        flaeche.TextOut(Ursprung - 25, Ursprung - 10 - b, plus);
        flaeche.MoveTo(Ursprung - 10, Ursprung + b);
        flaeche.LineTo(Ursprung + 10, Ursprung + b);
        flaeche.TextOut(Ursprung - 25, Ursprung + b, minus);
    }
}
