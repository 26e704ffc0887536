#pragma once

#include <locale.h>

#include <string>

// printf-style formatting with the decimal point, whatever LC_NUMERIC the process has (a Qt
// program takes it from the environment). Leaves errno as it was, because the formula
// engine reports its failures there.
std::string Format_C(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The "C" locale, created once and kept for the life of the process (for the *_l functions).
locale_t C_Gebietsschema();
