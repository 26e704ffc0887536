#pragma once

#include <cmath>

// What the plot shows: the plot point at the surface's middle pixel and the pixels per unit.
// Every conversion between surface pixels and plot units goes through here. A column or row
// is counted from the middle pixel (j = column - Mitte_Pixel, rows upward), so that the
// presets with the middle at the origin sample at x = j / Massstab as they always did.
struct Plot_Ansicht {
    static constexpr int Mitte_Pixel = 1025;
    static constexpr long double Massstab_Min = 1e-3L;
    static constexpr long double Massstab_Max = 1e9L;

    long double Mitte_X = 0;
    long double Mitte_Y = 0;
    long double Massstab = 30;

    // The width of one column in plot units.
    long double Schritt() const { return 1 / Massstab; }
    // The plot x of column offset j and the plot y of row offset k (upward).
    long double X_Bei(long double j) const { return Mitte_X + j * Schritt(); }
    long double Y_Bei(long double k) const { return Mitte_Y + k * Schritt(); }
    // The (fractional) column and row offsets of a plot point.
    long double J_Von(long double x) const { return (x - Mitte_X) * Massstab; }
    long double K_Von(long double y) const { return (y - Mitte_Y) * Massstab; }

    // The view magnified by faktor about the point at offsets (j, k): that point stays where
    // it is. The scale stays within Massstab_Min..Massstab_Max.
    Plot_Ansicht Gezoomt(long double faktor, long double j, long double k) const {
        Plot_Ansicht neu = *this;
        neu.Massstab = std::fmax(Massstab_Min, std::fmin(Massstab_Max, Massstab * faktor));
        neu.Mitte_X = X_Bei(j) - j / neu.Massstab;
        neu.Mitte_Y = Y_Bei(k) - k / neu.Massstab;
        return neu;
    }

    // The picture moved by dj columns to the right and dk rows up.
    Plot_Ansicht Verschoben(long double dj, long double dk) const {
        Plot_Ansicht neu = *this;
        neu.Mitte_X = Mitte_X - dj * Schritt();
        neu.Mitte_Y = Mitte_Y - dk * Schritt();
        return neu;
    }

    friend bool operator==(const Plot_Ansicht&, const Plot_Ansicht&) = default;
};
