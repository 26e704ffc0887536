#pragma once

// Rounds wert to `stellen` decimal places, half-way values up (-2.5 gives -2). The scaled
// value passes through a double, so values above about 900000 keep fewer than 10 decimals;
// a value whose scaled form does not fit a double is returned unchanged.
long double Runden(long double wert, double stellen);
