#pragma once

#include "solve/pruefung/liste_pruefen.h"

#include <string>

// The one line that says what the check of a root list proved, after its solutions: that
// there are no further roots, or where it could not decide, or where it was cancelled; with
// the roots it added or took out and the touching roots. `anzahl` is how many solutions the
// list shows.
std::string Pruef_Zeile(const Gepruefte_Liste& geprueft, int anzahl);
