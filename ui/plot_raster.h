#pragma once

#include <QString>

// The label step of a free view: 1, 2 or 5 times a power of ten, in plot units.
struct Raster_Schritt {
    long double Wert = 1;
    // Decimals its multiples need (0 for steps of 1 and more).
    int Stellen = 0;
};

// The steps from the smallest that is at least min_pixel pixels wide at massstab upward, one
// at a time: Naechster gives the next larger step.
Raster_Schritt Raster_Anfang(long double massstab, long double min_pixel);
Raster_Schritt Raster_Naechster(const Raster_Schritt& schritt);

// The label of n steps, with the decimal comma and exactly the step's decimals; beyond 15
// digits the general number format. Never "-0".
QString Raster_Beschriftung(long long n, const Raster_Schritt& schritt);
