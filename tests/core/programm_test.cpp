// The recorded program against the walk of the token code: the same bits, the same marks in
// Formel::Fehler and errno, and the same faults, on the test tables, the examples and
// generated formulas.
#include "engine/auswertung/formel.h"
#include "engine/gleitkomma_fehler.h"
#include "programm_vergleich.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Covers precedence and associativity, unary minus, implicit products such as "2(x+1)" and "pi2",
// division by zero, overflow, domain errors, degree functions, mixed case, commas and malformed
// brackets or operators. Each text goes through the same comparison as the examples.
const std::vector<std::string> Formeln = {
    "2^3^2",
    "-2^2",
    "3-2-1",
    "8/4/2",
    "8:4:2",
    "8:4*2",
    "2+3*4+5",
    "2-3*4-5",
    "2+3^2*4",
    "-x",
    "(-x)^2",
    "-(x)^2",
    "(-2)^2",
    "(-2^2)",
    "2*-3",
    "2^-1",
    "2*(-3)",
    "2^(-1)",
    "2(x+1)",
    "x(x+1)",
    "pi2+1",
    "1/0+5",
    "2+3/0+1",
    "x^0",
    "0^0",
    "(-8)^(1/3)",
    "100000^2",
    "x^2",
    "2^200",
    "2^199",
    "(10^(x/2))^2", // overflows at x = 5000: the library decides, with its errno
    "(10^(x/3))^3",
    "",
    "()",
    "x)+1",
    "(x+1",
    "sin(2*(x+1))",
    "sin(-x)+1",
    "sqrt(2^(x+1))",
    "sqrt(x+18+sqrt(2*x+10))",
    "y",
    "e",
    "sin(pi)",
    "sind(30)",
    "cosd(60)",
    "tand(45)",
    "cosd(90)",
    "tand(90)",
    "asind(1)",
    "acosd(0.5)",
    "atand(1)",
    "sqrt(-4)+1",
    "sqrt(-x)",
    "log(100)",
    "ln(0)",
    "ln(-1)",
    "log(-1)",
    "ln(1000000000000000)",
    "expz(2)",
    "expz(-1)",
    "expn(0)",
    "expn(1)",
    "sin2*x+1",
    "3*sin2+5",
    "1+3*sin2+5",
    "log10(x)",
    "5*sin(x)",
    "sin(x)*3",
    "sinh(x)",
    "cosh(x)",
    "tanh(x)",
    "cot(x)",
    "2*cot(x)",
    "acot(x)",
    "cotd(x)",
    "acotd(x)",
    "asin(x)",
    "acos(x)",
    "atan(x)",
    "tan(x)",
    "x^3-x^2-6x",
    "x^x",
    "x^(1/3)",
    "x^(-2)",
    "x^-2",
    "1/x",
    "1/(x-0.5)",
    "x+q",
    "ln(x)",
    "expn(11000)*expn(11000)",
    "expn(12000)-expn(12000)",
    "0*expn(12000)",
    "expn(x*3000)*expn(x*3000)",
    "x^64",
    "x^65",
    "x^(-64)",
    "2^x",
    "(x+1)^(x-1)",
    "x^2^x",
    "((x))",
    "(-x)",
    "(-5)",
    "(-x",
    "(-5",
    "-(-x)",
    "x*(-x)^3/(-2)",
    "x:3:x",
    "2^3*4^2/8-1",
    "x+*2",
    "x*+2",
    "x^*2",
    "++x",
    "x--2",
    "*x",
    "/x",
    "^x",
    "x^",
    "x+",
    "sin",
    "sin()",
    "sin(",
    "sin)",
    "((",
    "))",
    "x))((",
    "e^x-x^e",
    "pi*x^2",
    "1.2.3*x",
    ",5",
    "1,5x",
    "3X^2 - Sin(X)",
    "sin x",
    "sinsin(x)",
    "sin(cos(x))",
    "sin cos x",
    "2pi",
    "x2",
    "(x+1)2",
    "1e5",
    "1/sin(x)",
    "x/(x-x)",
    "sqrt(x)*ln(x)",
};

TEST(Programm, MatchesTheWalkOnTheTables) {
    for (const std::string& text : Formeln)
        Programm_Vergleichen(text);
}

TEST(Programm, MatchesTheWalkOnTheExamples) {
    for (const char* beispiel : Beispiel_Seiten())
        Programm_Vergleichen(beispiel);
}

// Random token strings over the whole formula language, brackets and all.
TEST(Programm, MatchesTheWalkOnGeneratedFormulas) {
    // Pieces are joined with no separators, so neighbours run together, as in "sinx", "2pi" or
    // "((-2)": many results are malformed on purpose.
    const char* const teile[] = {"x",    "2",    "0",   "0.5",  "3",    "100",   "+",   "-",
                                 "*",    "/",    ":",   "^",    "(",    ")",     "e",   "pi",
                                 "sin",  "cos",  "tan", "cot",  "sqrt", "ln",    "log", "expn",
                                 "asin", "sind", "y",   "(-x)", "(-2)", "acotd", "expz"};
    // A fixed seed makes the 3000 generated texts the same on every run.
    std::mt19937 zufall(20261215);
    std::uniform_int_distribution<int> laenge(1, 40);
    std::uniform_int_distribution<int> teil(0, std::size(teile) - 1);
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        // Each text has from 1 to 40 pieces.
        const int anzahl = laenge(zufall);
        for (int i = 0; i < anzahl; ++i)
            text += teile[teil(zufall)];
        Programm_Vergleichen(text);
    }
}

// One table row; name becomes the suffix of the test's name, so it holds only letters and
// underscores.
struct Aufzeichnung {
    const char* name;
    const char* formel;
    std::vector<Befehl> befehle;
};

class Programm_Befehle : public testing::TestWithParam<Aufzeichnung> {};

// Constants and x are loaded only where an operator cannot take them directly, whole
// exponents become Hoch_Ganz and a function of x itself Funktion_X: the same values either
// way, so only the instructions show it.
TEST_P(Programm_Befehle, TakeConstantsAndXDirectly) {
    const Aufzeichnung& fall = GetParam();
    // A fresh Formel per case, so nothing recorded for an earlier formula shows up in its program.
    Formel f{};
    f.Text_Setzen(fall.formel);
    f.Uebersetzen();
    std::vector<Befehl> befehle;
    // Only the instruction kinds are collected; their operands are not compared.
    for (int i = 0; i < f.Programm_Laenge; ++i)
        befehle.push_back(f.Programm[i].befehl);
    EXPECT_EQ(befehle, fall.befehle) << fall.formel;
}

// The third argument names each instantiated test after its row's name field.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Programm_Befehle,
    testing::Values(Aufzeichnung{"square", "x^2", {Befehl::X, Befehl::Hoch_Ganz}},
                    Aufzeichnung{"root_as_power", "x^0.5", {Befehl::X, Befehl::Hoch_Zahl}},
                    Aufzeichnung{"sum_with_constant", "x+2", {Befehl::X, Befehl::Plus_Zahl}},
                    Aufzeichnung{"sum_with_x", "2+x", {Befehl::Zahl, Befehl::Plus_X}},
                    Aufzeichnung{"function_of_x", "sin(x)", {Befehl::Funktion_X}},
                    Aufzeichnung{"function_of_sum",
                                 "sqrt(x+1)",
                                 {Befehl::X, Befehl::Plus_Zahl, Befehl::Funktion}},
                    Aufzeichnung{"shortcut_brackets",
                                 "(-x)*(-2)",
                                 {Befehl::Minus_X, Befehl::Minus_Zahl, Befehl::Mal}},
                    Aufzeichnung{"constant_loaded_for_product",
                                 "3*x^2",
                                 {Befehl::X, Befehl::Hoch_Ganz, Befehl::Zahl, Befehl::Mal}}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

TEST(Programm, IsRecordedForTheLongestAcceptedCode) {
    // Grows "x*x*...*x" two characters at a time while the next step stays within 251 characters:
    // from 1 through 3, 5 and so on to 251, ending with 126 factors.
    std::string summe = "x";
    while (summe.size() + 2 <= 251)
        summe += "*x";
    Formel f{};
    f.Text_Setzen(summe.c_str());
    f.Uebersetzen();
    // The text must translate with Unbekannt_Anzahl at zero, or the comparison below would
    // exercise only the refused case.
    ASSERT_EQ(f.Unbekannt_Anzahl, 0);
    // A program must have been recorded even at this length.
    EXPECT_GT(f.Programm_Laenge, 0);
    Programm_Vergleichen(summe);
}

} // namespace
