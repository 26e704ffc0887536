#pragma once

// The example equations of the equation tab, 1-based: entry 0 holds nothing.
constexpr int Beispiel_Anzahl = 67;
extern const char* const Beispiele[Beispiel_Anzahl + 1];
