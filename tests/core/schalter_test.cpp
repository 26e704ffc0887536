#include "engine/maschinen_code/kompilat.h"
#include "engine/maschinen_code/schalter.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>

namespace {

// Switched off, no formula gets machine code, so every caller falls back to the rows; switched
// on again, the next formula gets it.
TEST(Maschinen_Code_Schalter, TurnsCompilingOffAndOn) {
    const Formel f = Uebersetzt("x^2-3*x");
    Maschinen_Code_Erlauben(false);
    EXPECT_FALSE(Maschinen_Code_Erlaubt());
    EXPECT_EQ(Kompilat::Erzeugen(f), nullptr);
    EXPECT_EQ(Kompilat::Erzeugen_Differenz(f, f), nullptr);
    Maschinen_Code_Erlauben(true);
    EXPECT_NE(Kompilat::Erzeugen(f), nullptr);
    EXPECT_NE(Kompilat::Erzeugen_Differenz(f, f), nullptr);
}

} // namespace
