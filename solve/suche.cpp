/*
 * Runs the root search: the scan is driven to its end under the given thread layout, then its
 * candidates are rounded into the solutions list.
 */
#include "solve/suche.h"

#include "solve/abtastung.h"

Such_Ergebnis Wurzeln_Suchen(Formel& links, Formel& rechts, const Such_Bereich& bereich,
                             const Such_Signale& signale, const Abtast_Einteilung& einteilung) {
    Abtastung abtastung(links, rechts, bereich, signale);
    abtastung.Bis_Zum_Ende(einteilung);
    Such_Ergebnis ergebnis;
    ergebnis.Abtastung = abtastung.Ergebnis_Nehmen();
    ergebnis.Loesungen = Loesungen_Sammeln(ergebnis.Abtastung.Kandidaten);
    return ergebnis;
}
