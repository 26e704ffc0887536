#pragma once

#include "engine/formel.h"
#include "platform/leinwand.h"

// The plotter's process-wide state, used on the GUI thread only.

// A rectangle whose right and bottom edges lie outside it.
struct Rechteck {
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
};

// Pixels per plot unit: 100, 50 or 30.
extern long double Massstab;
// Reused for each curve in turn.
extern Formel Plot_Formel;
// Line mode: whether the previous sample was defined, so the pen may go on from it.
extern unsigned char Linie_Aktiv;
// The whole surface, (0, 0, width, height) once the window is built.
extern Rechteck Plot_Rechteck;
// The finished plot without the cursor cross; a mouse move restores the surface from it. Only
// the plotter page changes it or the surface: a move restores just what the page knows to
// differ between the two.
extern Leinwand Hintergrund_Bitmap;
