#include "ui/plot_abtastung.h"

#include "engine/fehlschlag.h"
#include "engine/formel.h"

#include <cerrno>

int Zeile_Berechnen(long double wert, long double massstab) noexcept {
    const long double zeile = wert * massstab;
    if (zeile > Zeilen_Grenze) return Zeilen_Grenze;
    if (zeile < -Zeilen_Grenze) return -Zeilen_Grenze;
    return static_cast<int>(zeile);
}

Abtastwert Abtasten(Formel& formel, long double x, long double massstab) {
    errno = 0;
    formel.X = x;
    const long double wert = formel.Auswerten();
    if (Fehlschlag_Von(formel.Fehler, errno, wert) != Fehlschlag::Keiner) return {};
    return {true, Zeile_Berechnen(wert, massstab)};
}
