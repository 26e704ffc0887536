// The axes, grid and labels of a view that is no track-bar preset.
#include "ui/plot_raster.h"

#include "platform/leinwand.h"
#include "solve/text/c_format.h"
#include "solve/text/umwandlung.h"
#include "ui/plot_bild.h"
#include "ui/plotter_seite.h"
#include "ui/schriften.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Dark grey grid lines, drawn before the axes, ticks and labels so that those lie on top.
const QColor Gitter_Farbe{48, 48, 48};
// Labels keep this many pixels from each other.
constexpr int Abstand = 16;
// Ticks reach this far on each side of an axis.
constexpr int Strich = 4;

} // namespace

// Works in plot units: roh is how many units min_pixel pixels span. The search starts at the power
// of ten just below roh and tries 1, 2 and 5 times it, then the next power. For example, massstab
// 100 and min_pixel 40 give roh 0.4 and exponent -1; 0.1 and 0.2 fall short, so the result is
// {0.5, 1}.
Raster_Schritt Raster_Anfang(long double massstab, long double min_pixel) {
    const long double roh = min_pixel / massstab;
    int exponent = static_cast<int>(std::floor(std::log10(roh)));
    for (;; ++exponent) {
        for (const int faktor : {1, 2, 5}) {
            const long double wert = faktor * std::pow(10.0L, exponent);
            // The relative tolerance lets a step that equals roh except for rounding in pow still
            // count as wide enough.
            if (wert >= roh * (1 - 1e-12L)) return {wert, std::max(0, -exponent)};
        }
    }
}

// Recovers the power of ten and the factor of a step built by Raster_Anfang or by itself. The 1e-9
// keeps a log10 that comes out just below a whole number, as for 1000, from dropping a decade.
// Factor 1 goes to 2, 2 to 5, and 5 to 10, which is one decimal fewer: {0.5, 1} becomes {1, 0}.
Raster_Schritt Raster_Naechster(const Raster_Schritt& schritt) {
    const int exponent = static_cast<int>(std::floor(std::log10(schritt.Wert) + 1e-9L));
    const long double einheit = std::pow(10.0L, exponent);
    const long double faktor = std::nearbyint(schritt.Wert / einheit);
    if (faktor < 1.5L) return {2 * einheit, std::max(0, -exponent)};
    if (faktor < 3.5L) return {5 * einheit, std::max(0, -exponent)};
    return {10 * einheit, std::max(0, -(exponent + 1))};
}

QString Raster_Beschriftung(long long n, const Raster_Schritt& schritt) {
    const long double wert = static_cast<long double>(n) * schritt.Wert;
    // At 1e15 and above, fixed notation would print the whole integer part, so the general format
    // is used.
    std::string text =
        std::fabs(wert) >= 1e15L ? FloatToStr(wert) : Format_C("%.*Lf", schritt.Stellen, wert);
    // Zero is written without decimals, "0" rather than "0,00".
    if (n == 0) text = "0";
    // Also turns the point of the general format into a comma.
    std::replace(text.begin(), text.end(), '.', ',');
    return QString::fromStdString(text);
}

void Plotter_Seite::Achsen_Frei_Zeichnen() {
    Leinwand& flaeche = Plot_Image->Flaeche;
    // The surface now differs from the backup in an unknown way.
    abweichung_ = Abweichung::Unbekannt;
    const QRect sicht = Sichtbar().isEmpty() ? Plot_Image->rect() : Sichtbar();
    const int breite = flaeche.Breite();
    const int hoehe = flaeche.Hoehe();
    // Pixel positions of plot coordinates; the row is flipped because screen rows grow downward.
    const auto spalte = [this](long double x) { return Ursprung + Ansicht.J_Von(x); };
    const auto zeile = [this](long double y) { return Ursprung - Ansicht.K_Von(y); };

    // The multiples of the step on the surface, in both directions (one scale for both).
    const long double x_min = Ansicht.X_Bei(-Ursprung), x_max = Ansicht.X_Bei(breite - Ursprung);
    // Row 0 is the top edge, so y_max belongs to it and y_min to the bottom row hoehe.
    const long double y_min = Ansicht.Y_Bei(Ursprung - hoehe), y_max = Ansicht.Y_Bei(Ursprung);
    // Only the visible columns decide how wide the labels are.
    const long double s_min = Ansicht.X_Bei(sicht.left() - Ursprung);
    const long double s_max = Ansicht.X_Bei(sicht.right() - Ursprung);
    // The step grows until the widest label in view fits between two of them.
    Raster_Schritt schritt = Raster_Anfang(Ansicht.Massstab, 40);
    // Each try at least doubles the step, and the cap of 40 tries ends the loop even when no step
    // fits.
    for (int versuch = 0; versuch < 40; ++versuch) {
        int breitestes = 0;
        for (long long n = static_cast<long long>(std::ceil(s_min / schritt.Wert));
             n * schritt.Wert <= s_max; ++n)
            breitestes = std::max(breitestes, flaeche.TextWidth(Raster_Beschriftung(n, schritt)));
        // For example, step 0.5 at scale 100 is 50 pixels; it fits if the widest label is at most
        // 34 pixels wide.
        if (schritt.Wert * Ansicht.Massstab >= breitestes + Abstand) break;
        schritt = Raster_Naechster(schritt);
    }
    // The first and last multiples on the surface; ceil and floor keep every grid line inside it.
    const long long x_von = static_cast<long long>(std::ceil(x_min / schritt.Wert));
    const long long x_bis = static_cast<long long>(std::floor(x_max / schritt.Wert));
    const long long y_von = static_cast<long long>(std::ceil(y_min / schritt.Wert));
    const long long y_bis = static_cast<long long>(std::floor(y_max / schritt.Wert));

    flaeche.Stift_Farbe = Gitter_Farbe;
    for (long long n = x_von; n <= x_bis; ++n) {
        const int px = static_cast<int>(std::lround(spalte(n * schritt.Wert)));
        flaeche.MoveTo(px, 0);
        flaeche.LineTo(px, hoehe);
    }
    for (long long n = y_von; n <= y_bis; ++n) {
        const int py = static_cast<int>(std::lround(zeile(n * schritt.Wert)));
        flaeche.MoveTo(0, py);
        flaeche.LineTo(breite, py);
    }

    // The axes where they are in view; labels keep to the view's edge when an axis is not.
    const long double achse_x = std::clamp<long double>(zeile(0), -1, hoehe + 1);
    const long double achse_y = std::clamp<long double>(spalte(0), -1, breite + 1);
    const int ax = static_cast<int>(std::lround(achse_x));
    const int ay = static_cast<int>(std::lround(achse_y));
    flaeche.Stift_Farbe = Farbe::Grau;
    flaeche.MoveTo(0, ax);
    flaeche.LineTo(breite, ax);
    flaeche.MoveTo(ay, 0);
    flaeche.LineTo(ay, hoehe);

    flaeche.Schrift_Farbe = Farbe::Grau;
    flaeche.Pinsel_Farbe = Farbe::Schwarz;
    const int text_hoehe = flaeche.TextHeight("0");
    // The x labels sit below the ticks, but never outside the visible rectangle.
    const int label_zeile =
        std::clamp(ax + Strich + 2, sicht.top() + 2, sicht.bottom() - text_hoehe - 2);
    // Nothing is written over the crossing of the axes.
    const QRect kreuzung(ay - 6, ax - 6, 12, 12);
    for (long long n = x_von; n <= x_bis; ++n) {
        // The origin gets neither tick nor label.
        if (n == 0) continue;
        const int px = static_cast<int>(std::lround(spalte(n * schritt.Wert)));
        flaeche.MoveTo(px, ax - Strich);
        flaeche.LineTo(px, ax + Strich + 1);
        const QString text = Raster_Beschriftung(n, schritt);
        const QRect feld(px - flaeche.TextWidth(text) / 2, label_zeile, flaeche.TextWidth(text),
                         text_hoehe);
        if (!feld.intersects(kreuzung)) flaeche.TextOut(feld.left(), feld.top(), text);
    }
    for (long long n = y_von; n <= y_bis; ++n) {
        if (n == 0) continue;
        const int py = static_cast<int>(std::lround(zeile(n * schritt.Wert)));
        flaeche.MoveTo(ay - Strich, py);
        flaeche.LineTo(ay + Strich + 1, py);
        const QString text = Raster_Beschriftung(n, schritt);
        const int text_breite = flaeche.TextWidth(text);
        // The y labels go to the left of the ticks, held inside the visible rectangle.
        const int links = std::clamp(ay - Strich - 3 - text_breite, sicht.left() + 2,
                                     sicht.right() - text_breite - 2);
        const QRect feld(links, py - text_hoehe / 2, text_breite, text_hoehe);
        // A y label is also skipped where it would overlap the row of x labels.
        if (!feld.intersects(kreuzung) &&
            (feld.bottom() < label_zeile || feld.top() > label_zeile + text_hoehe))
            flaeche.TextOut(feld.left(), feld.top(), text);
    }
}
