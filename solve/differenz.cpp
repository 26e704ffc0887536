#include "solve/differenz.h"
#include "solve/suche.h"

#include <cerrno>

bool Differenz_Bilden(long double x, long double& differenz) {
    return Differenz_Bilden(LinkeSeite, RechteSeite, x, differenz, errno);
}
