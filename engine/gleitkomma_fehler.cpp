/*
 * Throws the overflow fault before testing for an invalid one, and returns quietly when r is
 * neither.
 */
#include "engine/gleitkomma_fehler.h"

void Gleitkomma_Melden(long double r, long double a, long double b) {
    if (Gleitkomma_Ueberlauf(r, a, b)) throw Gleitkomma_Fehler(Gleitkomma_Fehler::Art::Ueberlauf);
    if (Gleitkomma_Ungueltig(r, a, b)) throw Gleitkomma_Fehler(Gleitkomma_Fehler::Art::Ungueltig);
}
