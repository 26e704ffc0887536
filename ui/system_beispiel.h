#pragma once

#include "ui/system_zufall.h"

#include <string>

constexpr int Beispiel_Max_Anzahl = 10;

// A random system with a known solution. Indexes from 1; [equation][unknown].
struct Beispiel_System {
    int Anzahl = 0;
    double Loesung[Beispiel_Max_Anzahl + 1]{};
    double Koeffizient[Beispiel_Max_Anzahl + 1][Beispiel_Max_Anzahl + 1]{};
    double Wert[Beispiel_Max_Anzahl + 1]{};
};

// Draws the solution (each 1.00..9.99), then the coefficients row by row (each 1.00..99.99),
// and computes the right-hand sides from them. n is 1..Beispiel_Max_Anzahl.
Beispiel_System Beispiel_Ziehen(Zufallsgenerator& zufall, int n);

// The list line of equation r, for example " 5,50X[1] + 12,34X[2] = 93,17".
std::string Beispiel_Zeile(const Beispiel_System& system, int r);
