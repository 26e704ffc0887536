#pragma once

// Whether formulas are compiled to machine code. On unless VERANTIS_MASCHINENCODE=0 is set
// when the program starts; off, every caller runs on the rows, with the same results, so the
// two can be compared end to end (docs/auswerter.md).
bool Maschinen_Code_Erlaubt() noexcept;
// For tests that compare both ways. Takes effect for the formulas compiled after it.
void Maschinen_Code_Erlauben(bool erlaubt) noexcept;
