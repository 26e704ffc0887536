#pragma once

#include <string>

// How the area report writes a number, and the words it writes instead of one.

// 10 significant digits (a 5 or more in the eleventh rounds up in magnitude), decimal comma,
// trailing zeros dropped; fixed for 0.0001 <= |wert| < 1E10 after rounding, else "1,5E-5" /
// "2,5E12"; "0" for zero (also -0), "INF", "-INF", "NAN".
std::string Bericht_Zahl(long double wert);

constexpr const char* Nicht_Definiert = "nicht definiert";
constexpr const char* Nicht_Bestimmt = "nicht bestimmt";
