// Hints for formulas that the language reads differently from school notation: which ones a
// formula gets, in what words, and that ordinary formulas get none.
#include "engine/auswertung/formel.h"
#include "engine/sprache/hinweise.h"
#include "engine/sprache/lesart.h"
#include "formel_hilfe.h"
#include "ui/beispiele.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Keeps only the Text of each hint, in the returned order, so the table compares wording and order
// but not positions or kinds.
std::vector<std::string> Texte(const std::string& eingabe) {
    std::vector<std::string> texte;
    for (const Hinweis& h : Hinweise_Finden(eingabe))
        texte.push_back(h.Text);
    return texte;
}

// One table row; an empty texte means the input must get no hint at all, and name becomes the
// test's suffix.
struct Hinweisfall {
    const char* name;
    std::string eingabe;
    std::vector<std::string> texte;
};

// gtest uses this overload to print a parameter in failure messages, showing the typed input
// instead of raw bytes.
void PrintTo(const Hinweisfall& fall, std::ostream* aus) {
    *aus << fall.eingabe;
}

// Each row maps an input to the complete list of hint texts expected for it. Row 2e, with an empty
// list, shows that a trailing e after a number gets no warning. The rows zu_lang and zu_tief sit
// just beyond the limits: 256 characters against the 255 allowed, and 100 nested brackets.
const Hinweisfall Hinweisfaelle[] = {
    {"zahl_vor_klammer",
     "2(x+1)",
     {"2(x+1) wird als 2 gelesen – für ein Produkt 2*(x+1) schreiben."}},
    {"x_vor_klammer", "x(x-1)", {"x(x-1) wird als x gelesen – für ein Produkt x*(x-1) schreiben."}},
    {"konstante_vor_klammer",
     "pi(x+1)",
     {"pi(x+1) wird als pi gelesen – für ein Produkt pi*(x+1) schreiben."}},
    {"klammer_vor_klammer",
     "(x+1)(x-1)",
     {"(x+1)(x-1) wird als x+1 gelesen – für ein Produkt (x+1)*(x-1) schreiben."}},
    {"funktion_vor_klammer",
     "sin(x)(x+1)",
     {"sin(x)(x+1) wird als sin(x) gelesen – für ein Produkt sin(x)*(x+1) schreiben."}},
    // The bracket waits for the next operator and takes the place of its operand.
    {"klammer_vor_operator",
     "2(x+1)+5",
     {"2(x+1)+5 wird als 2+(x+1) gelesen – für ein Produkt 2*(x+1) schreiben."}},
    {"zahl_nach_x", "x2", {"x2 wird als x gelesen – für ein Produkt x*2 schreiben."}},
    {"zahl_nach_pi", "pi2+1", {"pi2+1 wird als pi+2 gelesen – für ein Produkt pi*2 schreiben."}},
    // Calculators write powers of ten with E; here e is Euler's number.
    {"zehnerpotenz_negativ",
     "1E-20*x",
     {"1e-20 wird als 1*e-20 gelesen – e ist die Eulersche Zahl 2,718…; für 1·10^(-20) "
      "1*10^(-20) schreiben."}},
    {"zehnerpotenz_mit_komma",
     "2,5e3",
     {"2,5e3 wird als 2,5*e3 gelesen – e ist die Eulersche Zahl 2,718…; für 2,5·10^3 "
      "2,5*10^3 schreiben."}},
    {"e_als_faktor", "2e", {}},
    {"minus_nach_hoch", "x^-1", {"x^-1 wird als x-1 gelesen – x^(-1) schreiben."}},
    {"minus_nach_mal", "2*-3", {"2*-3 wird als 2-3 gelesen – 2*(-3) schreiben."}},
    {"minus_nach_mal_mit_potenz",
     "2*-x^2",
     {"2*-x^2 wird als 2-x^2 gelesen – 2*(-x^2) schreiben."}},
    {"minus_nach_minus", "3--2", {"3--2 wird als 3-2 gelesen – 3-(-2) schreiben."}},
    {"minus_nach_hoch_mit_klammer",
     "2^-(x+1)",
     {"2^-(x+1) wird als 2-(x+1) gelesen – 2^(-(x+1)) schreiben."}},
    {"zwei_zeichen",
     "x*/2",
     {"x*/2 wird als x/2 gelesen – von „*/“ zählt nur das zweite Zeichen."}},
    {"zeichen_am_ende", "x^", {"x^ wird als x gelesen – nach „^“ fehlt ein Wert."}},
    {"zeichen_vor_klammer_zu",
     "(x+)*2",
     {"(x+)*2 wird als x*2 gelesen – nach „+“ fehlt ein Wert."}},
    {"klammer_fehlt", "(x+1", {"(x+1 wird als x+1 gelesen – es fehlt eine „)“."}},
    {"zwei_klammern_fehlen",
     "sqrt((x+1",
     {"sqrt((x+1 wird als sqrt(x+1) gelesen – es fehlen 2 „)“."}},
    {"klammer_zu_viel",
     "x)+1",
     {"x)+1 wird als x gelesen – zu dieser „)“ fehlt die „(“ (Zeichen 2)."}},
    {"unbekanntes_wort",
     "sinx",
     {"„sinx“ ist kein bekanntes Wort – meinten Sie sin(x)? (Zeichen 1)"}},
    // Positions count the characters as typed, blanks and capitals included.
    {"unbekanntes_wort_weiter_hinten",
     "2 + Cosx",
     {"„cosx“ ist kein bekanntes Wort – meinten Sie cos(x)? (Zeichen 5)"}},
    {"zwei_bekannte_woerter",
     "xx",
     {"„xx“ ist kein bekanntes Wort – meinten Sie x*x? (Zeichen 1)"}},
    {"anderes_programm",
     "exp(x)",
     {"„exp“ ist kein bekanntes Wort – meinten Sie expn? (Zeichen 1)"}},
    {"ohne_vorschlag", "x+abc", {"„abc“ ist kein bekanntes Wort (Zeichen 3)."}},
    {"fremdes_zeichen", "x=3", {"„=“ gehört nicht zur Formelsprache (Zeichen 2)."}},
    {"umlaut", "2ä", {"„ä“ gehört nicht zur Formelsprache (Zeichen 2)."}},
    {"y_steht_fuer_nichts",
     "y",
     {"„y“ steht für nichts und wird übergangen – die Variable heißt x (Zeichen 1)."}},
    {"zwei_hinweise_in_ordnung",
     "2(x+1)^-1",
     {"2(x+1)^-1 wird als 2^(x+1)-1 gelesen – für ein Produkt 2*(x+1) schreiben.",
      "2(x+1)^-1 wird als 2^(x+1)-1 gelesen – (x+1)^(-1) schreiben."}},
    {"zu_lang", std::string(256, 'x'), {"Die Formel ist zu lang (höchstens 255 Zeichen)."}},
    // 200 characters grow to 300 once a sign stands between each digit and its letter.
    {"zu_lang_nach_normalisieren",
     [] {
         // An immediately invoked lambda builds the string inside the constant table: 100
         // repetitions of "2x" make 200 characters.
         std::string text;
         for (int i = 0; i < 100; ++i)
             text += "2x";
         return text;
     }(),
     {"Die Formel ist zu lang oder zu tief geschachtelt."}},
    {"zu_tief", std::string(100, '(') + "x", {"Die Formel ist zu lang oder zu tief geschachtelt."}},
};

class Hinweise : public testing::TestWithParam<Hinweisfall> {};

// The whole list is compared in order, so an extra, missing or reordered hint fails the row.
TEST_P(Hinweise, Texte) {
    EXPECT_EQ(Texte(GetParam().eingabe), GetParam().texte);
}

// Instance names come from the name field and must be unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(Tabelle, Hinweise, testing::ValuesIn(Hinweisfaelle),
                         [](const auto& fall) { return std::string(fall.param.name); });

// Ordinary formulas, school notation that the language reads as a school reads it, and the
// quirks that need no warning (a "+-" reads as it looks).
const char* const Ohne_Hinweis[] = {
    "",
    "x^3-x^2-6x",
    "x^2",
    "5*sin(x)",
    "x^3",
    "1/x",
    "5*cos(x)",
    "2x",
    "3X^2 - Sin(X)",
    "-x^2",
    "(-x)^2",
    "x+-1",
    "sin2*x+1",
    "2.5x",
    "1,5*x",
    "sqrt(x+18+sqrt(2*x+10))",
    "(x+4)^(1/3)",
    "X^X+2.0*X^2+1,34*X",
    "x^(-1)",
    "2*(-3)",
    "tan(x)",
    "1/(x-0,5)",
    "cotd(x)",
    "ln(x*0.23)",
};

TEST(Hinweise, Keine_Fuer_Gewoehnliche_Formeln) {
    // The empty string is in the list too. Streaming the text after the check names the formula
    // that got an unexpected hint.
    for (const char* text : Ohne_Hinweis)
        EXPECT_EQ(Texte(text), std::vector<std::string>{}) << text;
}

TEST(Hinweise, Keine_Fuer_Die_Beispielgleichungen) {
    // Beispiele is read from index 1 up to and including Beispiel_Anzahl. ASSERT stops at an
    // example without '=' because splitting it into two sides would be meaningless. Each side is
    // then checked on its own.
    for (int i = 1; i <= Beispiel_Anzahl; ++i) {
        const std::string gleichung = Beispiele[i];
        const std::size_t gleich = gleichung.find('=');
        ASSERT_NE(gleich, std::string::npos) << i;
        EXPECT_EQ(Texte(gleichung.substr(0, gleich)), std::vector<std::string>{}) << i;
        EXPECT_EQ(Texte(gleichung.substr(gleich + 1)), std::vector<std::string>{}) << i;
    }
}

TEST(Hinweise, Stelle_Und_Art) {
    // The one hint is for 2(x+1). Its position is 1-based and counts blanks: x, blank, +, blank, 2
    // and ( put the bracket at 6. Ordinary hints do not count as refused, but a 300-character
    // formula does.
    const std::vector<Hinweis> hinweise = Hinweise_Finden("x + 2(x+1)");
    ASSERT_EQ(hinweise.size(), 1U);
    EXPECT_EQ(hinweise[0].Art, Hinweis_Art::Wert_Nach_Wert);
    EXPECT_EQ(hinweise[0].Stelle, 6); // the "(" as typed
    EXPECT_FALSE(Abgelehnt(hinweise));
    EXPECT_TRUE(Abgelehnt(Hinweise_Finden(std::string(300, '1'))));
}

// The hints read a formula that the caller translated; they leave it as it was.
TEST(Hinweise, Uebersetzte_Formel_Bleibt) {
    Formel f = Uebersetzt("2(x+1)");
    // At x = 3, 2(x+1) evaluates to 2 because it is read as 2. The value is the same after
    // Hinweise_Finden ran on f, which shows that the call left the translated formula unchanged.
    const Messung vorher = Messen_Bei(f, 3);
    EXPECT_EQ(Hinweise_Finden("2(x+1)", f).size(), 1U);
    const Messung nachher = Messen_Bei(f, 3);
    EXPECT_EQ(vorher.wert, 2);
    EXPECT_EQ(nachher.wert, vorher.wert);
}

// The reading is the walk of the evaluator: where both can be compared, the reading, typed
// back in, evaluates to the same value as the formula.
TEST(Lesart, Liest_Wie_Der_Auswerter) {
    // The list mixes hint-producing inputs with plain precedence, sign and bracket cases. Every
    // entry is evaluated twice: once as typed and once in the form Lesart returns for its
    // translation.
    const char* const formeln[] = {"2(x+1)+5", "x^-1",       "2^3^2",      "-2^2",         "8:4*2",
                                   "2+3^2*4",  "(x+1)(x-1)", "pi2+1",      "2*-x^2",       "x)+1",
                                   "(x+1",     "sin2*x+1",   "1+3*sin2+5", "-(x)^2",       "3--2",
                                   "2-3*4-5",  "(-2)^2",     "x*(-x)",     "sqrt(2^(x+1))"};
    for (const char* text : formeln) {
        const Formel f = Uebersetzt(text);
        const std::string gelesen = Lesart(f);
        // Three points, one negative and one fractional, separate readings that happen to agree at
        // a single x. EXPECT_EQ demands the exact same value, not merely a close one.
        for (const long double x : {-1.5L, 0.25L, 3.0L}) {
            const Messung original = Formel_Auswerten(text, x);
            const Messung wieder = Formel_Auswerten(gelesen, x);
            EXPECT_EQ(wieder.wert, original.wert) << text << " read as " << gelesen << " at " << x;
        }
    }
}

} // namespace
