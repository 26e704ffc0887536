/*
 * Formats a report number with FloatToStrF in the general format, to 10 significant digits.
 */
#include "solve/bericht_zahl.h"

#include "solve/text/umwandlung.h"

std::string Bericht_Zahl(long double wert) {
    return FloatToStrF(wert, Zahlformat::Allgemein, 10, 0);
}
