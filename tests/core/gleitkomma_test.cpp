/*
 * Checks how formula evaluation reports floating-point faults. Each table row must throw
 * Gleitkomma_Fehler with the expected kind and message. Results that come from a library function,
 * or from operands that are already infinite or NaN, must return without throwing. A last test
 * switches the process to a German locale and checks that formulas still evaluate as before.
 */
#include "engine/auswertung/formel.h"
#include "engine/gleitkomma_fehler.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

// One table row: name becomes the test's suffix, formel is evaluated without an x value, and art
// and text are the expected kind and what() of the fault.
struct Fehlerfall {
    const char* name;
    const char* formel;
    Gleitkomma_Fehler::Art art;
    const char* text;
};

class Gleitkomma_Fehlerfaelle : public testing::TestWithParam<Fehlerfall> {};

// Returning normally fails the case through FAIL(); an exception of another type is not caught
// here, so gtest reports it as a failure of its own.
TEST_P(Gleitkomma_Fehlerfaelle, ReachTheCallerAsAnException) {
    const Fehlerfall& fall = GetParam();
    try {
        Formel_Auswerten(fall.formel);
        FAIL() << "no fault for " << fall.formel;
    } catch (const Gleitkomma_Fehler& fehler) {
        EXPECT_EQ(fehler.art(), fall.art);
        EXPECT_STREQ(fehler.what(), fall.text);
    }
}

// The two invalid cases start from operands that are already infinite, yet they still throw.
// Compare expn(20000)*2 in the next test, where an infinite operand does not throw. Each row's
// name must be unique and consist only of letters, digits and underscores, because it becomes the
// instance name.
INSTANTIATE_TEST_SUITE_P(
    Operatoren, Gleitkomma_Fehlerfaelle,
    testing::Values(Fehlerfall{"product_overflows", "expn(11000)*expn(11000)",
                               Gleitkomma_Fehler::Art::Ueberlauf, "Gleitkommaüberlauf"},
                    Fehlerfall{"sum_overflows", "expn(11356)+expn(11356)",
                               Gleitkomma_Fehler::Art::Ueberlauf, "Gleitkommaüberlauf"},
                    Fehlerfall{"quotient_overflows", "expn(11000)/expn(-11000)",
                               Gleitkomma_Fehler::Art::Ueberlauf, "Gleitkommaüberlauf"},
                    Fehlerfall{"infinity_minus_infinity", "expn(12000)-expn(12000)",
                               Gleitkomma_Fehler::Art::Ungueltig, "Ungültige Gleitkommaoperation"},
                    Fehlerfall{"zero_times_infinity", "0*expn(12000)",
                               Gleitkomma_Fehler::Art::Ungueltig, "Ungültige Gleitkommaoperation"},
                    Fehlerfall{"degree_conversion_overflows", "sind(expn(11356))",
                               Gleitkomma_Fehler::Art::Ueberlauf, "Gleitkommaüberlauf"}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

TEST(Gleitkomma, LibraryErrorsAreNoFaults) {
    EXPECT_NO_THROW(Formel_Auswerten("asin(2)"));
    EXPECT_NO_THROW(Formel_Auswerten("expn(20000)"));
    EXPECT_NO_THROW(Formel_Auswerten("expn(20000)*2")); // operand already infinite
    EXPECT_NO_THROW(Formel_Auswerten("asin(2)+1"));     // operand already NaN
    EXPECT_NO_THROW(Formel_Auswerten("x^10000", 100));  // the library's range error
    // 100^10000 = 10^20000 lies beyond the long double range, so the value is infinite and the
    // error number records ERANGE instead of raising a fault.
    EXPECT_TRUE(std::isinf(Formel_Auswerten("x^10000", 100).wert));
    EXPECT_EQ(Formel_Auswerten("x^10000", 100).fehlernummer, ERANGE);
}

// A Qt program takes its locale from the environment; numbers in formulas keep the point.
TEST(Gebietsschema, GermanLocaleDoesNotChangeNumbers) {
    // The string returned by setlocale may be overwritten by the next call to it, so it is copied
    // into gespeichert before the locale is switched.
    const char* vorher = std::setlocale(LC_ALL, nullptr);
    const std::string gespeichert = vorher != nullptr ? vorher : "C";
    // The test skips before anything has been changed, so there is nothing to restore on that
    // path.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    EXPECT_EQ(Formel_Auswerten("1.5*x", 2).wert, 3);
    // The comma is accepted as a decimal sign as well: 1,25 + 1 = 2.25. Both values are exact in
    // binary, so EXPECT_EQ can compare exactly.
    EXPECT_EQ(Formel_Auswerten("1,25+x", 1).wert, 2.25L);
    // EXPECT failures do not leave the test, so this line restores the saved locale even after a
    // mismatch.
    std::setlocale(LC_ALL, gespeichert.c_str());
}

} // namespace
