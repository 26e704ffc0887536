#pragma once

#include "ui/plot_ansicht.h"

#include <QString>

// The read-out of the cursor: the plot x of column offset j (x_achse) or the plot y of row
// offset j (upward), with as many decimals as tell two neighbouring pixels apart, at least
// two, and the decimal comma. Two decimals are what the read-out always showed at the
// presets, rounded as it did.
QString Ablesen(const Plot_Ansicht& ansicht, int j, bool x_achse);

// The decimals that tell two neighbouring pixels apart at the given scale, at least two.
int Ablese_Stellen(long double massstab);
