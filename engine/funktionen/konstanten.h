#pragma once

// e and pi as the math library gives them, computed once.
extern const long double Konstante_E;
extern const long double Konstante_Pi;
