#include "solve/runden.h"

#include <cfloat>
#include <cmath>

long double Runden(long double wert, double stellen) {
    const long double p = std::pow(10.0L, static_cast<long double>(stellen));
    const long double skaliert = wert * p + 0.5L;
    // Converting a value beyond the double range would be undefined.
    if (!(std::fabs(skaliert) <= static_cast<long double>(DBL_MAX))) return wert;
    const double s = static_cast<double>(skaliert);
    return static_cast<long double>(std::floor(s)) / p;
}
