#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>

// Exact fractions as the system page reads and writes them.

// The decimal number a table cell holds ("-1,25", "3", "1,5E-3": sign, digits with at most one
// decimal comma, an exponent), exactly; nothing where the text is no such number or too long
// for the exact solve to be quick (more than 30 digits, an exponent beyond 30).
std::optional<mpq_class> Dezimal_Bruch(const std::string& text);

// "2/3", "-5", "7/2".
std::string Bruch_Text(const mpq_class& q);

// The value as printf "% .10LG" writes a number: ten significant digits, rounded from the
// exact value (half to even), trailing zeros dropped, a blank before a value that is not
// negative, "E+12" beyond the fixed range.
std::string Bruch_Dezimal(const mpq_class& q);

// The exact value of a decimal text that Bruch_Dezimal or printf wrote ("0.5", "-1.4E+12").
std::optional<mpq_class> Punkt_Dezimal_Bruch(const std::string& text);
