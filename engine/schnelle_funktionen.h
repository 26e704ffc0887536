#pragma once

// Our own sin, cos, tan, exp, ln, log10 and pow on long double, several times faster than the
// library's and within one unit in the last place of the exact value. Where the reduction
// cannot promise that bound (large or tiny arguments, near overflow and underflow) and for
// every special argument, each hands the argument to the library, so errno and the special
// values stay the library's.
long double Schnell_Sinus(long double x) noexcept;
long double Schnell_Kosinus(long double x) noexcept;
long double Schnell_Tangens(long double x) noexcept;
long double Schnell_Exp(long double x) noexcept;
long double Schnell_Ln(long double x) noexcept;
long double Schnell_Log10(long double x) noexcept;
long double Schnell_Potenz(long double a, long double b) noexcept;
// 10^x, the same as Schnell_Potenz(10, x) without its logarithm.
long double Schnell_Zehnerpotenz(long double x) noexcept;
