/*
 * Defines the plotter's process-wide state and the value each starts with.
 */
#include "ui/plot_globale.h"

long double Massstab = 0;
Formel Plot_Formel{};
unsigned char Linie_Aktiv = 1;
Rechteck Plot_Rechteck;
Leinwand Hintergrund_Bitmap;
