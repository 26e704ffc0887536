/*
 * Tests how Formel translates text. The text is normalised: spaces are dropped, letters are
 * lowercased and * is put between a number and a following letter or word. The result is a 1-based
 * token array Code that ends in Code_Ende, with each constant stored in Konstanten at its token's
 * position and unknown words counted. Uebersetzt gives a translated Formel for a text; the
 * retranslation test drives Text_Setzen and Uebersetzen itself.
 */
#include "engine/auswertung/formel.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(Uebersetzen, WorkedExampleGivesTokensAndConstants) {
    // The input has uppercase letters, an implied product and spaces, so all three rules are
    // exercised.
    const Formel f = Uebersetzt("3X^2 - Sin(X)");
    EXPECT_STREQ(f.Text, "3*x^2-sin(x)");
    const std::vector<int> erwartet = {154, 42, 120, 94, 154, 45, 128, 40, 120, 41, 0};
    ASSERT_EQ(f.Code_Anzahl, 11);
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(f.Code[i], erwartet[i - 1]) << "token " << i;
    // The constants sit at positions 1 and 5, where the token list holds the number token.
    EXPECT_EQ(f.Konstanten[1], 3.0L);
    EXPECT_EQ(f.Konstanten[5], 2.0L);
    EXPECT_EQ(f.Unbekannt_Anzahl, 0);
}

// Even empty text yields a one-token program.
TEST(Uebersetzen, EmptyTextIsCodeEndeAlone) {
    const Formel f = Uebersetzt("");
    EXPECT_EQ(f.Code_Anzahl, 1);
    EXPECT_EQ(f.Code[1], Code_Ende);
    EXPECT_EQ(f.Unbekannt_Anzahl, 0);
}

struct Normalisierung {
    const char* eingabe;
    const char* normalisiert;
};

class Normalisieren : public testing::TestWithParam<Normalisierung> {};

TEST_P(Normalisieren, GivesText) {
    const Formel f = Uebersetzt(GetParam().eingabe);
    EXPECT_STREQ(f.Text, GetParam().normalisiert);
}

// Digits after a letter ("x2") and a number before or after a parenthesis are left as typed, and
// "1e5" is no exponent notation.
INSTANTIATE_TEST_SUITE_P(
    Regeln, Normalisieren,
    testing::Values(Normalisierung{"sin ( x )", "sin(x)"}, Normalisierung{"s in(x)", "sin(x)"},
                    Normalisierung{"1 2", "12"}, Normalisierung{"2x^2", "2*x^2"},
                    Normalisierung{"3x", "3*x"}, Normalisierung{"2sin(x)", "2*sin(x)"},
                    Normalisierung{"2pi", "2*pi"}, Normalisierung{"2.5x", "2.5*x"},
                    Normalisierung{"1e5", "1*e5"}, Normalisierung{"x2", "x2"},
                    Normalisierung{"2(x+1)", "2(x+1)"}, Normalisierung{"(x+1)2", "(x+1)2"},
                    Normalisierung{"LN(X*100)", "ln(x*100)"},
                    Normalisierung{"X^X+2.0*X^2+1,34*X", "x^x+2.0*x^2+1,34*x"}),
    [](const auto& zeile) { return Testname(zeile.param.eingabe); });

struct Woerter {
    const char* eingabe;
    int unbekannt;
};

class Unbekannte_Woerter : public testing::TestWithParam<Woerter> {};

// The count must equal the number of Code_Unbekannt tokens, and the last token is always
// Code_Ende.
TEST_P(Unbekannte_Woerter, AreCounted) {
    const Formel f = Uebersetzt(GetParam().eingabe);
    EXPECT_EQ(f.Unbekannt_Anzahl, GetParam().unbekannt);
    int im_code = 0;
    for (int i = 1; i <= f.Code_Anzahl; ++i)
        im_code += f.Code[i] == Code_Unbekannt;
    EXPECT_EQ(im_code, f.Unbekannt_Anzahl);
    EXPECT_EQ(f.Code[f.Code_Anzahl], Code_Ende);
}

// The two-byte "ä" before x counts 2, while "y" and the cotangent words are known.
INSTANTIATE_TEST_SUITE_P(Faelle, Unbekannte_Woerter,
                         testing::Values(Woerter{"sinx", 1}, Woerter{"exp", 1}, Woerter{"abc", 1},
                                         Woerter{"xx", 1}, Woerter{"x,5", 1}, Woerter{"x=3", 1},
                                         Woerter{"x!", 1}, Woerter{"\xC3\xA4x", 2}, Woerter{"y", 0},
                                         Woerter{"cot(x)", 0}, Woerter{"acot(x)", 0},
                                         Woerter{"cotd(x)", 0}, Woerter{"acotd(x)", 0},
                                         Woerter{"sin2", 0}, Woerter{"a+b+c", 3}),
                         [](const auto& zeile) { return Testname(zeile.param.eingabe); });

// A comma is read as a decimal point; the value equals the double 1.34 widened, not 1.34L.
TEST(Uebersetzen, CommaAndPointGiveTheSameConstant) {
    EXPECT_EQ(Uebersetzt("1,34").Konstanten[1], Uebersetzt("1.34").Konstanten[1]);
    EXPECT_EQ(Uebersetzt("1.34").Konstanten[1], static_cast<long double>(1.34));
}

// "1.2.3" stops at the second point, giving 1.2, and a lone "." is still a number token with value
// 0.
TEST(Uebersetzen, MalformedNumbersTakeTheLongestPrefix) {
    EXPECT_EQ(Uebersetzt("1.2.3").Konstanten[1], static_cast<long double>(1.2));
    EXPECT_EQ(Uebersetzt("1,5").Konstanten[1], static_cast<long double>(1.5));
    EXPECT_EQ(Uebersetzt(".").Konstanten[1], 0.0L);
    EXPECT_EQ(Uebersetzt(".5").Konstanten[1], 0.5L);
    EXPECT_EQ(Uebersetzt("7.").Konstanten[1], 7.0L);
    EXPECT_EQ(Uebersetzt(".").Code[1], Code_Zahl);
}

// After a shorter text is translated, slots 2 to 255 must all be zero again, so no token of the
// longer text remains.
TEST(Uebersetzen, RetranslatingStartsFromScratch) {
    Formel f{};
    f.Text_Setzen("sin(x)+1+2+3");
    f.Uebersetzen();
    f.Text_Setzen("x");
    f.Uebersetzen();
    EXPECT_EQ(f.Code_Anzahl, 2);
    for (int i = 2; i < 256; ++i)
        EXPECT_EQ(f.Code[i], 0) << i;
}

} // namespace
