#pragma once

// The value of the built-in function with token code `code` for the argument v. A cotangent
// where the sine is exactly 0 is marked in fehler like a division by zero.
long double Funktion_Berechnen(unsigned char code, long double v, int& fehler);

constexpr bool Ist_Funktionscode(unsigned char code) noexcept {
    return code >= 128 && code <= 152 && code != 147;
}
