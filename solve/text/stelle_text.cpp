#include "solve/text/stelle_text.h"

#include "solve/text/c_format.h"
#include "solve/text/umwandlung.h"

#include <algorithm>
#include <cmath>

namespace {

// x with `stellen` decimals, rounded down or up, trailing zeros dropped, decimal comma.
std::string Gerundet(long double x, int stellen, bool auf) {
    const long double p = std::pow(10.0L, static_cast<long double>(stellen));
    long double r = (auf ? std::ceil(x * p) : std::floor(x * p)) / p;
    if (r == 0) r = 0; // no "-0"
    if (std::fabs(r) >= 1e15L) return FloatToStr(r);
    std::string text = Format_C("%.*Lf", stellen, r);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace

std::string Stelle_Text(long double von, long double bis) {
    if (von == bis) return "bei x = " + Gerundet(von, 10, false);
    // Decimals enough to show the width, at most the 10 of a solution; outward, so the named
    // stretch holds the undecided one.
    const long double weite = bis - von;
    int stellen = static_cast<int>(std::ceil(-std::log10(weite))) + 1;
    stellen = std::clamp(stellen, 0, 10);
    return "zwischen x = " + Gerundet(von, stellen, false) +
           " und x = " + Gerundet(bis, stellen, true);
}

std::string Weitere_Stellen(std::size_t anzahl) {
    if (anzahl == 1) return "an einer weiteren Stelle";
    return "an " + std::to_string(anzahl) + " weiteren Stellen";
}
