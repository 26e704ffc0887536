#pragma once

#include <stdexcept>
#include <string>

// The platform's number conversions. Texts read and written here use the German decimal
// comma whatever the process locale is.
class Umwandlungs_Fehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "'%s' ist kein gültiger Integerwert" unless text is a 32-bit signed integer.
int StrToInt(const std::string& text);
// "'%s' ist kein gültiger Gleitkommawert" unless text is a number (read into long double).
long double StrToFloat(const std::string& text);
std::string IntToStr(long long wert);
// General format: at most 15 significant digits, decimal comma, no thousands separators.
std::string FloatToStr(long double wert);
enum class Zahlformat { Allgemein, Zahl };
// Zahlformat::Allgemein like FloatToStr with the given precision; Zahlformat::Zahl with
// thousands separators (".") and exactly `stellen` decimals.
std::string FloatToStrF(long double wert, Zahlformat format, int genauigkeit, int stellen);
