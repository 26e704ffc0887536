/*
 * Evaluates a formula at one x and turns its marks and floating-point faults into a Fehlschlag.
 */
#include "engine/auswertung/fehlschlag.h"

#include "engine/gleitkomma_fehler.h"

#include <cerrno>

Auswertung Auswerten_Bei(Formel& formel, long double x) {
    formel.X = x;
    errno = 0;
    try {
        const long double wert = formel.Auswerten();
        return {wert, Fehlschlag_Von(formel.Fehler, errno, wert)};
    } catch (const Gleitkomma_Fehler&) {
        return {0, Fehlschlag::Gleitkomma};
    }
}
