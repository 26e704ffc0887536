/*
 * Draws random linear systems with a known solution and turns their equations into list lines.
 * Beispiel_Ziehen takes its numbers from the caller's generator and then derives each right-hand
 * side. Beispiel_Zeile turns one equation into text.
 */
#include "ui/system_beispiel.h"

#include "solve/text/umwandlung.h"

#include <stdexcept>

namespace {

// (random integer modulo modul) x 0.01, formed in extended precision, drawn again until it
// is at least 1.
double Ziehen_Ab_Eins(Zufallsgenerator& zufall, int modul) {
    // Zahl gives 0..32767, so with modul 1000 v is 0.00..9.99 in steps of 0.01. Remainders under
    // 100 give less than 1 and are drawn again.
    long double v = 0.0L;
    do
        v = static_cast<long double>(zufall.Zahl() % modul) * 0.01L;
    while (v < 1.0L);
    return static_cast<double>(v);
}

} // namespace

Beispiel_System Beispiel_Ziehen(Zufallsgenerator& zufall, int n) {
    if (n < 1 || n > Beispiel_Max_Anzahl)
        throw std::invalid_argument("Ungültige Anzahl der Unbekannten: " + std::to_string(n));
    Beispiel_System system;
    system.Anzahl = n;
    for (int i = 1; i <= n; ++i)
        system.Loesung[i] = Ziehen_Ab_Eins(zufall, 1000);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            system.Koeffizient[r][c] = Ziehen_Ab_Eins(zufall, 10000);
    for (int r = 1; r <= n; ++r) {
        double summe = 0.0;
        for (int c = 1; c <= n; ++c)
            summe = static_cast<double>(static_cast<long double>(summe) +
                                        static_cast<long double>(system.Koeffizient[r][c]) *
                                            system.Loesung[c]);
        system.Wert[r] = summe;
    }
    return system;
}

std::string Beispiel_Zeile(const Beispiel_System& system, int r) {
    const int n = system.Anzahl;
    std::string zeile;
    for (int c = 1; c <= n; ++c) {
        const std::string s = FloatToStrF(system.Koeffizient[r][c], Zahlformat::Zahl, 5, 2);
        // A short value such as 5,50 gets one leading space so that it lines up with
        // five-character values such as 12,34.
        if (s.size() < 5) zeile += ' ';
        zeile += s + "X[" + std::to_string(c);
        zeile += c < n ? "] + " : "] = " + FloatToStr(system.Wert[r]);
    }
    return zeile;
}
