#include "ui/plot_abtastung.h"

#include "engine/formel.h"

#include <cerrno>
#include <cmath>

Abtastwert Zeile_Berechnen(long double wert, long double massstab) noexcept {
    const long double zeile = wert * massstab;
    if (std::isnan(zeile)) return {};
    if (zeile > Zeilen_Grenze) return {true, Zeilen_Grenze};
    if (zeile < -Zeilen_Grenze) return {true, -Zeilen_Grenze};
    return {true, static_cast<int>(zeile)};
}

Abtastwert Abtasten(Formel& formel, long double x, long double massstab) {
    errno = 0;
    formel.X = x;
    const long double wert = formel.Auswerten();
    if (formel.Fehler != 0 || errno != 0) return {};
    return Zeile_Berechnen(wert, massstab);
}
