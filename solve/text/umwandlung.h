#pragma once

#include <stdexcept>
#include <string>

// The number conversions of the whole program, the worker and the report among its users,
// so they need no Qt. Texts read and written here use the German decimal
// comma whatever the process locale is. All functions are thread-safe and leave errno as it
// was (the formula engine reports its failures there).
class Umwandlungs_Fehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "'%s' ist kein gültiger Integerwert" unless text is a 32-bit signed integer: optional sign,
// decimal digits, blanks around it allowed.
int StrToInt(const std::string& text);
// "'%s' ist kein gültiger Gleitkommawert" unless text is a number (read into long double):
// optional sign, digits with at most one decimal comma, optional exponent ("E" or "e", optional
// sign, digits), blanks around it allowed. A point, a thousands separator, "INF", an empty
// text or a value beyond the long double range are refused; a value too small for it reads
// as 0 (or a denormal).
long double StrToFloat(const std::string& text);
std::string IntToStr(long long wert);
// General format: at most 15 significant digits (a 5 or more in the 16th rounds up in
// magnitude), decimal comma, no thousands separators, trailing zeros dropped. Scientific
// ("1,5E-5", "1E20": no "+", no leading zeros in the exponent) when the value is below 0.0001
// in magnitude or has more than 15 digits before the comma, fixed otherwise. Zero (also -0)
// is "0"; infinities and NaN are "INF", "-INF", "NAN".
std::string FloatToStr(long double wert);
enum class Zahlformat { Allgemein, Zahl };
// Zahlformat::Allgemein like FloatToStr with `genauigkeit` (1..18) significant digits, the
// exponent written with at least `stellen` (0..4) digits. Zahlformat::Zahl with thousands
// separators (".") and exactly `stellen` (0..18) decimals, rounded once at the last of
// `genauigkeit` significant digits or at the last decimal, whichever comes first
// (5 digits, 2 decimals: 1234.5 gives "1.234,50", 0.125 gives "0,13"); a value with more than
// `genauigkeit` digits before the comma is written in the general format instead ("1,2346E5").
std::string FloatToStrF(long double wert, Zahlformat format, int genauigkeit, int stellen);
