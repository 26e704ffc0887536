// The one-sided slopes at a kink against exact values: each error bound must hold, and the
// digits the report shows must be the exact value's, rounded as the report rounds.
#include "solve/genaue_steigung.h"
#include "solve/teilflaeche.h"
#include "solve/text/umwandlung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace {

struct Knickfall {
    const char* name;
    const char* f;
    const char* xp;
    long double links;
    long double rechts;
};

void PrintTo(const Knickfall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// The text shows the exact value to every digit it has: it is the exact value rounded to
// some number of digits.
testing::AssertionResult Gerundet_Aus(const std::string& text, long double genau) {
    if (genau == 0) {
        if (text == "0") return testing::AssertionSuccess();
    } else {
        for (int stellen = 1; stellen <= 10; ++stellen)
            if (FloatToStrF(genau, Zahlformat::Allgemein, stellen, 0) == text)
                return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << text << " is no rounding of " << FloatToStrF(genau, Zahlformat::Allgemein, 18, 0);
}

class Knick_Tabelle : public testing::TestWithParam<Knickfall> {};

TEST_P(Knick_Tabelle, OneSidedSlopesHoldTheirBoundsAndShowOnlyRightDigits) {
    const Knickfall& fall = GetParam();
    Formel f{};
    f.Text_Setzen(fall.f);
    f.Uebersetzen();
    const Steigungswert s = Steigung_Genau(f, StrToFloat(fall.xp));
    ASSERT_FALSE(s.Definiert);
    ASSERT_EQ(s.Grund, Steigung_Grund::Knick);
    EXPECT_LE(std::fabs(s.Links.Wert - fall.links), s.Links.Fehler);
    EXPECT_LE(std::fabs(s.Rechts.Wert - fall.rechts), s.Rechts.Fehler);
    EXPECT_TRUE(Gerundet_Aus(Sichere_Zahl(s.Links.Wert, s.Links.Fehler, s.Skala), fall.links));
    EXPECT_TRUE(Gerundet_Aus(Sichere_Zahl(s.Rechts.Wert, s.Rechts.Fehler, s.Skala), fall.rechts));
}

constexpr long double E = std::numbers::e_v<long double>;
const long double Wurzel_3 = std::sqrt(3.0L);
// The kink of |x - 1/3|*e^x lies 3,3E-11 to the right of 0,3333333333: there the slopes of
// its two pieces are -+(1 + xp - 1/3)*e^xp.
const long double Xp_Drittel = StrToFloat("0,3333333333");
const long double Stueck = (1 + Xp_Drittel - 1.0L / 3) * std::exp(Xp_Drittel);

INSTANTIATE_TEST_SUITE_P(
    Faelle, Knick_Tabelle,
    testing::Values(Knickfall{"absolute_value", "sqrt(x^2)", "0", -1, 1},
                    Knickfall{"times_expn", "sqrt((x-1)^2)*expn(x)", "1", -E, E},
                    Knickfall{"times_a_root", "sqrt((x-3)^2)*sqrt(x)", "3", -Wurzel_3, Wurzel_3},
                    // 0 on the left is the difference of two slopes of size 1.
                    Knickfall{"flat_side", "sqrt(x^2)+sin(x)", "0", 0, 2},
                    Knickfall{"plus_ln", "sqrt((x-2)^2)+ln(x)", "2", -0.5L, 1.5L},
                    // The right side's steps pass over the kink, so fewer of its digits are
                    // certain.
                    Knickfall{"beside_xp_within_its_digits", "sqrt((x-1/3)^2)*expn(x)",
                              "0,3333333333", -Stueck, Stueck}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

} // namespace
