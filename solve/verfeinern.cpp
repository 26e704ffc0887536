/*
 * Refines a root between von and bis: an exact zero of the difference at either end is returned
 * directly, otherwise Wechsel_Klaeren resolves the sign change and its first root is taken.
 */
#include "solve/klaerung.h"
#include "solve/suche.h"

Verfeinerung Verfeinern(Formel& links, Formel& rechts, long double von, long double bis) {
    long double d_von;
    long double d_bis;
    if (!Differenz_Bilden(links, rechts, von, d_von)) return {von, true};
    if (!Differenz_Bilden(links, rechts, bis, d_bis)) return {bis, true};
    if (d_von == 0) return {von, false};
    if (d_bis == 0) return {bis, false};
    // Equal signs, or a range that is empty, reversed or NaN, hold no sign change, so von comes
    // back with the flag set.
    if (d_von * d_bis > 0 || !(von < bis)) return {von, true};
    const Klaerung k = Wechsel_Klaeren(links, rechts, {0, von, d_von}, {1, bis, d_bis});
    if (k.Anzahl == 0) return {von, true};
    return {k.Wurzeln[0], false};
}
