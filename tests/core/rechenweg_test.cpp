// The way to a system's solution as the learner writes it: every row operation named, the
// table after it, what the reduced form says.
#include "solve/bruch/rechenweg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// System builds a Bruch_System from the rows of A and the right side b; Anzahl is taken from the
// row count of a alone.
Bruch_System System(std::vector<std::vector<mpq_class>> a, std::vector<mpq_class> b) {
    Bruch_System s;
    s.Anzahl = static_cast<int>(a.size());
    s.A = std::move(a);
    s.b = std::move(b);
    return s;
}

// A zero in the first place: the second equation moves up, then every column is cleared.
TEST(Rechenweg, ExchangesRowsWhereThePivotIsZero) {
    // G1 starts with 0 under X1, so the first step swaps it with G2; the expected solution 2/3,
    // 4/3, 5/3 checks out: G1 gives 4/3 + 5/3 = 3, G2 gives 2/3 + 4/3 = 2, G3 gives 4/3 + 5/3 = 3.
    const std::string text = Rechenweg_Text(System({{0, 1, 1}, {1, 1, 0}, {2, 0, 1}}, {3, 2, 3}));
    EXPECT_EQ(text, "Die Tabelle in Brüchen:\n\n"
                    "    X1  X2  X3  |  Wert\n"
                    "G1   0   1   1  |     3\n"
                    "G2   1   1   0  |     2\n"
                    "G3   2   0   1  |     3\n\n"
                    "Schritt 1: G1 ↔ G2\n\n"
                    "    X1  X2  X3  |  Wert\n"
                    "G1   1   1   0  |     2\n"
                    "G2   0   1   1  |     3\n"
                    "G3   2   0   1  |     3\n\n"
                    "Schritt 2: G3 := G3 − 2·G1\n\n"
                    "    X1  X2  X3  |  Wert\n"
                    "G1   1   1   0  |     2\n"
                    "G2   0   1   1  |     3\n"
                    "G3   0  -2   1  |    -1\n\n"
                    "Schritt 3: G1 := G1 − G2\n\n"
                    "    X1  X2  X3  |  Wert\n"
                    "G1   1   0  -1  |    -1\n"
                    "G2   0   1   1  |     3\n"
                    "G3   0  -2   1  |    -1\n\n"
                    "Schritt 4: G3 := G3 + 2·G2\n\n"
                    "    X1  X2  X3  |  Wert\n"
                    "G1   1   0  -1  |    -1\n"
                    "G2   0   1   1  |     3\n"
                    "G3   0   0   3  |     5\n\n"
                    "Schritt 5: G3 := G3 / 3\n\n"
                    "    X1  X2  X3  |  Wert\n"
                    "G1   1   0  -1  |    -1\n"
                    "G2   0   1   1  |     3\n"
                    "G3   0   0   1  |   5/3\n\n"
                    "Schritt 6: G1 := G1 + G3\n\n"
                    "    X1  X2  X3  |  Wert\n"
                    "G1   1   0   0  |   2/3\n"
                    "G2   0   1   1  |     3\n"
                    "G3   0   0   1  |   5/3\n\n"
                    "Schritt 7: G2 := G2 − G3\n\n"
                    "    X1  X2  X3  |  Wert\n"
                    "G1   1   0   0  |   2/3\n"
                    "G2   0   1   0  |   4/3\n"
                    "G3   0   0   1  |   5/3\n\n"
                    "Aus der reduzierten Form abgelesen, die Lösung:\n"
                    "X[1] = 2/3\n"
                    "X[2] = 4/3\n"
                    "X[3] = 5/3\n");
}

// One end case: a system, one step line that must appear somewhere in the text, and the exact text
// it must end with.
struct Endefall {
    const char* name;
    Bruch_System system;
    const char* schritt; // one step that must be there
    const char* ende;    // how the text ends
};

class Rechenweg_Ende : public testing::TestWithParam<Endefall> {};

// The ASSERT_GE stops the test before substr could be given a start beyond a text shorter than the
// expected ending.
TEST_P(Rechenweg_Ende, ReadsOffWhatTheReducedFormSays) {
    const std::string text = Rechenweg_Text(GetParam().system);
    EXPECT_NE(text.find(GetParam().schritt), std::string::npos) << text;
    const std::string ende = GetParam().ende;
    ASSERT_GE(text.size(), ende.size()) << text;
    EXPECT_EQ(text.substr(text.size() - ende.size()), ende);
}

// fraction_pivot scales the first row by 3/2 to make the pivot 1, and 2/3·3 − 1 = 1, 3 − 1 = 2; in
// infinitely_many the second row is twice the first, leaving X2 free as t; contradiction has 2·3 =
// 6 against 7, so subtracting twice G1 leaves 0 = 1; already_reduced starts from the unit matrix
// and names no step.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Rechenweg_Ende,
    testing::Values(
        Endefall{"fraction_pivot", System({{mpq_class(2, 3), 1}, {1, 1}}, {1, 2}),
                 "Schritt 1: G1 := 3/2·G1", "die Lösung:\nX[1] = 3\nX[2] = -1\n"},
        Endefall{"infinitely_many", System({{1, 2}, {2, 4}}, {3, 6}), "Schritt 1: G2 := G2 − 2·G1",
                 "nur 1 von 2 Gleichungen sind unabhängig, die Lösungen sind\nX[1] = 3 - 2·t\n"
                 "X[2] = t (frei wählbar)\n"},
        Endefall{"contradiction", System({{1, 2}, {2, 4}}, {3, 7}), "Schritt 1: G2 := G2 − 2·G1",
                 "G2 lautet 0 = 1, die Gleichungen widersprechen sich:\nGleichung 2 − "
                 "2·Gleichung 1 ergibt 0 = 1.\n"},
        Endefall{"already_reduced", System({{1, 0}, {0, 1}}, {4, 5}),
                 "Die Tabelle ist schon in reduzierter Form.",
                 "die Lösung:\nX[1] = 4\nX[2] = 5\n"}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// Cells too long to take exactly: no way to show, and the text says why.
TEST(Rechenweg, TooLongToShowIsSaid) {
    // std::nullopt stands for a system that could not be given in exact fractions, and the text
    // then points to the decimal list instead.
    EXPECT_EQ(Rechenweg_Text(std::nullopt),
              "Der Rechenweg ist zu lang, um ihn zu zeigen: die Brüche darin werden zu groß. Die "
              "Liste zeigt die Lösung als Dezimalzahlen.");
}

} // namespace
