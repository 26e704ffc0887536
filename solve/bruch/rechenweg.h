#pragma once

#include "solve/bruch/bruch_gauss.h"

#include <optional>
#include <string>

// The elimination of a system as a learner writes it down: the table at the start, every row
// operation ("G2 := G2 − 4·G1", "G2 ↔ G3", "G1 := G1 / 2") with the table after it, and what is
// read off the reduced form. Plain text in columns, for a window and the clipboard.
//
// system: nothing where a cell was too long to take exactly; the text then says so, as it does
// where the numbers grow too large on the way.
std::string Rechenweg_Text(const std::optional<Bruch_System>& system);
