#pragma once

#include <string>
#include <vector>

// The areas of the integral dialog's last report, as the plotter shades them: between f and
// g (or the x axis) over each interval whose area exists.
struct Schattierung {
    struct Intervall {
        long double Von = 0;
        long double Bis = 0;
        bool Definiert = true;
    };
    std::vector<Intervall> Intervalle;
    int Anzahl_Gleichungen = 1;
    // The formulas the report was written for; the shading belongs to them alone.
    std::string F_Text;
    std::string G_Text;

    bool Leer() const { return Intervalle.empty(); }
};
