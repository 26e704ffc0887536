/*
 * Samples a formula along the plot's columns and turns each value into a row offset for drawing.
 * Abtasten evaluates one point. Kurve_Abtasten evaluates a whole curve in rows of up to
 * Reihe_Laenge points through Reihe_Auswerten. Both turn values into rows with Zeile_Berechnen.
 * Pol_Zwischen decides whether line mode may join two neighbouring defined samples.
 */
#include "ui/plot_abtastung.h"

#include "engine/auswertung/fehlschlag.h"
#include "engine/auswertung/formel.h"
#include "engine/maschinen_code/kompilat.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

int Zeile_Berechnen(long double wert, long double massstab, long double mitte_y) noexcept {
    // Example: wert 3, mitte_y 1 and massstab 100 give row 200. A product beyond plus or minus
    // 2^30 is clamped before the int cast, which keeps the cast in range.
    const long double zeile = (wert - mitte_y) * massstab;
    if (zeile > Zeilen_Grenze) return Zeilen_Grenze;
    if (zeile < -Zeilen_Grenze) return -Zeilen_Grenze;
    return static_cast<int>(zeile);
}

Abtastwert Abtasten(Formel& formel, long double x, long double massstab, long double mitte_y) {
    // errno is cleared so that Fehlschlag_Von sees only what this evaluation set.
    errno = 0;
    formel.X = x;
    const long double wert = formel.Auswerten();
    if (Fehlschlag_Von(formel.Fehler, errno, wert) != Fehlschlag::Keiner) return {};
    return {true, Zeile_Berechnen(wert, massstab, mitte_y), wert};
}

Kurvenwerte Kurve_Abtasten(Formel& formel, const Kompilat* kompilat, int ursprung,
                           const Plot_Ansicht& ansicht) {
    // Example: ursprung 400 gives 801 samples, with j from -400 to 400 stored at index j + 400.
    const int anzahl = 2 * ursprung + 1;
    Kurvenwerte kurve;
    kurve.Werte.resize(static_cast<std::size_t>(anzahl));
    kurve.Fehler.resize(static_cast<std::size_t>(anzahl));
    Reihen_Speicher speicher;
    for (int von = 0; von < anzahl; von += Reihe_Laenge) {
        // The last row takes only the points that are left.
        const int n = std::min(Reihe_Laenge, anzahl - von);
        long double x[Reihe_Laenge];
        long double wert[Reihe_Laenge];
        unsigned char gescheitert[Reihe_Laenge] = {};
        for (int i = 0; i < n; ++i)
            x[i] = ansicht.X_Bei(von + i - ursprung);
        Reihe_Auswerten(formel, kompilat, x, n, wert, gescheitert, speicher);
        for (int i = 0; i < n; ++i) {
            const auto stelle = static_cast<std::size_t>(von + i);
            // A floating-point fault leaves the sample undefined and marked in Fehler; any other
            // failure leaves it undefined only.
            if (gescheitert[i] == static_cast<unsigned char>(Fehlschlag::Gleitkomma))
                kurve.Fehler[stelle] = true;
            else if (gescheitert[i] == 0)
                kurve.Werte[stelle] = {
                    true, Zeile_Berechnen(wert[i], ansicht.Massstab, ansicht.Mitte_Y), wert[i]};
        }
    }
    return kurve;
}

bool Pol_Zwischen(Formel& formel, long double x_a, const Abtastwert& a, long double x_b,
                  const Abtastwert& b) {
    const bool vorzeichenwechsel = (a.Wert < 0 && b.Wert > 0) || (a.Wert > 0 && b.Wert < 0);
    if (!vorzeichenwechsel) return false;
    // The K values are widened before subtracting: two clamped offsets of opposite sign, 2^30 and
    // -2^30, differ by 2^31, which would overflow int.
    const long long sprung = static_cast<long long>(a.K) - static_cast<long long>(b.K);
    if (std::llabs(sprung) <= Pol_Sprung_Min) return false;
    const Auswertung mitte = Auswerten_Bei(formel, x_a + (x_b - x_a) / 2);
    // A failure at the midpoint counts as a pole.
    if (mitte.Gescheitert()) return true;
    return mitte.Wert < std::min(a.Wert, b.Wert) || mitte.Wert > std::max(a.Wert, b.Wert);
}
