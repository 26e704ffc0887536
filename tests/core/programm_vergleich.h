#pragma once

// Compares Formel::Auswerten (the recorded program) with Formel::Auswerten_Referenz (the
// walk) at many x for one formula text: result bits, Formel::Fehler, errno and faults.
#include <string>
#include <vector>

void Programm_Vergleichen(const std::string& text);

// Both sides of every example equation of the equation page.
std::vector<const char*> Beispiel_Seiten();
