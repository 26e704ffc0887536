#pragma once

#include <cstddef>
#include <string>

// "zwischen x = -1,5 und x = 2": a stretch of x, its ends rounded outward to as few decimals
// as show its width (at most the 10 of a solution), so that the stretch named holds the one
// meant; "bei x = 0,5" for a single point. Decimal comma.
std::string Stelle_Text(long double von, long double bis);

// "an einer weiteren Stelle", "an 12 weiteren Stellen".
std::string Weitere_Stellen(std::size_t anzahl);
