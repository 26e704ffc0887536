/*
 * Checks three pieces of the area report: the number format of Bericht_Zahl, the split points that
 * Punktliste_Bilden builds from the bounds and the found solutions, and the lines that
 * Flaechenbericht_Schreiben writes into a Bericht_Ziel. The point list and the report both read
 * their solutions from 1-based arrays, so the helpers Bilden and Standard put a dummy 0 in slot 0.
 * Aufzeichnung records every written line and counts the calls to Leeren. That lets the tests see
 * whether an old report was cleared before an error stopped the writing. Each parameter table
 * names its cases through PrintTo and a name generator, so a failure shows the case name.
 */
#include "engine/gleitkomma_fehler.h"
#include "solve/flaechenbericht.h"
#include "solve/text/umwandlung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// ---- the number format ----

struct Zahl_Fall {
    const char* name;
    long double wert;
    const char* text;
};

// gtest prints a failing parameter through this overload; only the name is shown, not the long
// double or the expected text.
void PrintTo(const Zahl_Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class Bericht_Zahl_Tabelle : public testing::TestWithParam<Zahl_Fall> {};

TEST_P(Bericht_Zahl_Tabelle, Formats) {
    EXPECT_EQ(Bericht_Zahl(GetParam().wert), GetParam().text);
}

constexpr long double Unendlich = std::numeric_limits<long double>::infinity();

// The fixed form covers 0.0001 up to 9999999999, and the scientific form with E is used outside
// that range. At most ten significant digits are kept, so 9999999999.5 rounds to 10000000000,
// which no longer fits the fixed form and becomes 1E10. Trailing zeros are dropped, -0 prints as
// 0, and the decimal separator is a comma.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Bericht_Zahl_Tabelle,
    testing::Values(
        Zahl_Fall{"fixed_small", 0.00015L, "0,00015"},
        Zahl_Fall{"smallest_fixed", 0.0001L, "0,0001"},
        Zahl_Fall{"below_fixed_range", 0.000015L, "1,5E-5"}, Zahl_Fall{"large", 2.5e12L, "2,5E12"},
        Zahl_Fall{"whole", 100, "100"}, Zahl_Fall{"largest_fixed", 9999999999.0L, "9999999999"},
        Zahl_Fall{"rounds_up_into_scientific", 9999999999.5L, "1E10"}, Zahl_Fall{"zero", 0, "0"},
        Zahl_Fall{"negative_zero", -0.0L, "0"}, Zahl_Fall{"infinite", Unendlich, "INF"},
        Zahl_Fall{"negative_infinite", -Unendlich, "-INF"},
        Zahl_Fall{"undefined", std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        // Exact binary values, so the eleventh digit is exactly what it reads.
        Zahl_Fall{"eleventh_digit_5_rounds_up", 12345678905.0L, "1,234567891E10"},
        Zahl_Fall{"eleventh_digit_4_rounds_down", 12345678904.0L, "1,23456789E10"},
        Zahl_Fall{"negative_rounds_up_in_magnitude", -12345678905.0L, "-1,234567891E10"},
        Zahl_Fall{"eleventh_digit_of_a_fraction", 2.00000000099L, "2,000000001"},
        Zahl_Fall{"trailing_zeros_dropped", 2.00000000049L, "2"},
        Zahl_Fall{"ten_digits_kept", 5.333333333333L, "5,333333333"},
        Zahl_Fall{"negative_fraction", -15.75L, "-15,75"},
        Zahl_Fall{"third", 1.0L / 3, "0,3333333333"}, Zahl_Fall{"tiny", 1e-300L, "1E-300"},
        Zahl_Fall{"largest_extended", std::numeric_limits<long double>::max(), "1,189731495E4932"}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// ---- the point list ----

struct Punkte_Fall {
    const char* name;
    long double xu;
    long double xo;
    std::vector<long double> xwerte;
    std::vector<long double> punkte;
};

void PrintTo(const Punkte_Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// Builds the split points for xu and xo from solutions given 0-based. The dummy in front makes
// xwerte[0] the element at index 1, and the count passed leaves out that dummy. The result is
// Punkte[0] through Punkte[Anzahl - 1].
std::vector<long double> Bilden(long double xu, long double xo,
                                const std::vector<long double>& xwerte) {
    std::vector<long double> einsbasiert{0};
    einsbasiert.insert(einsbasiert.end(), xwerte.begin(), xwerte.end());
    Punktliste liste;
    Punktliste_Bilden(liste, xu, xo, einsbasiert.data(), static_cast<int>(xwerte.size()));
    return {liste.Punkte, liste.Punkte + liste.Anzahl};
}

class Punktliste_Tabelle : public testing::TestWithParam<Punkte_Fall> {};

TEST_P(Punktliste_Tabelle, Builds) {
    const Punkte_Fall& fall = GetParam();
    // The comparison is exact and element by element, so order and duplicates count.
    EXPECT_EQ(Bilden(fall.xu, fall.xo, fall.xwerte), fall.punkte);
}

constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
// The double 1e-5 widened, one extended step below it: closer than the tolerance in
// extended, but the difference rounded to double is the tolerance itself.
const long double Knapp_Unter_Abstand = std::nextafter(static_cast<long double>(1e-5), 0.0L);

// In every case the result starts with xu and ends with xo. A solution is kept only if it lies
// between them and is not within the tolerance of either bound: next to xu = 0, 0.000005 is
// dropped while 0.00002 is kept. Duplicates and the given order stay as they are, and an undefined
// solution is dropped. With xu = 3 above xo = -2, the solutions 0 and 1 appear as 3, 1, 0, -2.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Punktliste_Tabelle,
    testing::Values(
        Punkte_Fall{"bounds_found_by_the_search_are_dropped", -2, 3, {-2, 0, 3}, {-2, 0, 3}},
        Punkte_Fall{"no_solution", -2, 3, {}, {-2, 3}},
        Punkte_Fall{"close_to_xu_dropped", 0, 1, {0.000005L}, {0, 1}},
        Punkte_Fall{"just_far_enough_from_xu_kept", 0, 1, {0.00002L}, {0, 0.00002L, 1}},
        Punkte_Fall{"close_to_xo_dropped", 0, 1, {1 - 0.000005L}, {0, 1}},
        Punkte_Fall{"tolerance_rounded_to_double",
                    0,
                    1,
                    {Knapp_Unter_Abstand},
                    {0, Knapp_Unter_Abstand, 1}},
        Punkte_Fall{"outside_below_dropped", 0.5L, 3, {0, 0.2L, 2}, {0.5L, 2, 3}},
        Punkte_Fall{"outside_above_dropped", -2, 2.5L, {0, 3}, {-2, 0, 2.5L}},
        Punkte_Fall{"order_and_duplicates_kept", -3, 3, {1, -1, 1}, {-3, 1, -1, 1, 3}},
        Punkte_Fall{"equal_bounds", 1, 1, {1}, {1, 1}},
        // From Xu down to Xo: the solutions, listed ascending, are taken backwards.
        Punkte_Fall{"bounds_reversed_split_backwards", 3, -2, {0, 1}, {3, 1, 0, -2}},
        Punkte_Fall{"undefined_solution_dropped", -1, 1, {NaN, 0}, {-1, 0, 1}}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// Every solution i/100 lies well inside 0..100, so all XWerte_Max of them are kept between the two
// bounds. Index XWerte_Max then holds the last solution, XWerte_Max/100, which must come out as
// 10.
TEST(Punktliste, HoldsEverySolutionTheSearchCanStoreAndXo) {
    std::vector<long double> xwerte;
    for (int i = 1; i <= XWerte_Max; ++i)
        xwerte.push_back(i / 100.0L);
    const std::vector<long double> punkte = Bilden(0, 100, xwerte);
    ASSERT_EQ(punkte.size(), static_cast<std::size_t>(XWerte_Max + 2));
    EXPECT_EQ(punkte.front(), 0);
    EXPECT_EQ(punkte[XWerte_Max], 10);
    EXPECT_EQ(punkte.back(), 100);
}

// ---- the report ----

class Aufzeichnung : public Bericht_Ziel {
public:
    // Counts each clearing, so a test can tell a cleared report from one that was never touched.
    void Leeren() override {
        zeilen.clear();
        ++geleert;
    }
    void Zeile_Anfuegen(const std::string& zeile) override { zeilen.push_back(zeile); }

    std::vector<std::string> zeilen;
    int geleert = 0;
};

// The solutions live in a static vector, so the XWerte pointer stays valid after the return. Each
// call overwrites that vector, so only the inputs from the latest call may be used. f = x^3-x^2-6x
// = x(x+2)(x-3) has its zeros at -2, 0 and 3, where the default Xu and Xo lie.
Bericht_Eingaben Standard(const std::vector<long double>& xwerte) {
    static std::vector<long double> speicher;
    // Slot 0 is the dummy in front of the 1-based solutions.
    speicher = {0};
    speicher.insert(speicher.end(), xwerte.begin(), xwerte.end());
    Bericht_Eingaben e;
    e.F_Text = "x^3-x^2-6x";
    e.G_Text = "x^2";
    e.Xu_Text = "-2";
    e.Xo_Text = "3";
    e.Xp_Text = "3,141592654";
    e.XWerte = speicher.data();
    e.XWerte_Anzahl = static_cast<int>(xwerte.size());
    return e;
}

// Gives the expected text of one interval line, with the area formatted by the same Bericht_Zahl
// that the table above checks.
std::string Intervall(const std::string& a, const std::string& b, long double flaeche) {
    return "Xu  " + a + "  bis  Xo  " + b + " : Fläche= " + Bericht_Zahl(flaeche);
}

constexpr const char* Steigung_Anfang = "Steigung von f´(xp) = ";

// The value after the prefix of a report line, read with the decimal comma.
long double Wert_Nach(const std::string& zeile, const std::string& anfang) {
    // rfind from position 0 can only match at the start, so this checks that the line begins with
    // the prefix.
    EXPECT_EQ(zeile.rfind(anfang, 0), 0u) << zeile;
    return StrToFloat(zeile.substr(anfang.size()));
}

// With one formula only f is integrated, through its antiderivative x^4/4 - x^3/3 - 3x^2. From -2
// to 0 this gives 16/3, and from 0 to 3 it gives -63/4 = -15.75. The sum is 64/12 - 189/12 =
// -125/12, and the sum of the absolute values is 253/12.
TEST(Flaechenbericht, DefaultTexts) {
    Aufzeichnung ziel;
    Flaechenbericht_Schreiben(Standard({-2, 0, 3}), ziel);
    // The eight lines are the two interval lines, an empty line, the sum, an empty line, the sum
    // of the absolute values, a line holding one space, and the slope.
    ASSERT_EQ(ziel.zeilen.size(), 8u);
    EXPECT_EQ(ziel.geleert, 1);
    EXPECT_EQ(ziel.zeilen[0], Intervall("-2", "0", 16.0L / 3));
    EXPECT_EQ(ziel.zeilen[0], "Xu  -2  bis  Xo  0 : Fläche= 5,333333333");
    EXPECT_EQ(ziel.zeilen[1], "Xu  0  bis  Xo  3 : Fläche= -15,75");
    EXPECT_EQ(ziel.zeilen[2], "");
    EXPECT_EQ(ziel.zeilen[3], "Summe der Flächen = " + Bericht_Zahl(-125.0L / 12));
    EXPECT_EQ(ziel.zeilen[4], "");
    EXPECT_EQ(ziel.zeilen[5], "Summe der Beträge der Flächen = " + Bericht_Zahl(253.0L / 12));
    EXPECT_EQ(ziel.zeilen[6], " ");
    // f'(x) = 3x^2 - 2x - 6 at pi.
    const long double pi = 3.141592654L;
    EXPECT_NEAR(Wert_Nach(ziel.zeilen[7], Steigung_Anfang), 3 * pi * pi - 2 * pi - 6, 1e-5);
}

// With two formulas the area is that of f - g = x^2 - x, whose integral from 0 to 1 is 1/3 - 1/2 =
// -1/6. With only one interval the report has one line fewer than the default.
TEST(Flaechenbericht, TwoFormulasSubtractG) {
    Bericht_Eingaben e = Standard({0, 1});
    e.Anzahl_Gleichungen = 2;
    e.F_Text = "x^2";
    e.G_Text = "x";
    e.Xu_Text = "0";
    e.Xo_Text = "1";
    Aufzeichnung ziel;
    Flaechenbericht_Schreiben(e, ziel);
    ASSERT_EQ(ziel.zeilen.size(), 7u);
    EXPECT_EQ(ziel.zeilen[0], Intervall("0", "1", -1.0L / 6));
    EXPECT_EQ(ziel.zeilen[2], "Summe der Flächen = " + Bericht_Zahl(-1.0L / 6));
    EXPECT_EQ(ziel.zeilen[4], "Summe der Beträge der Flächen = " + Bericht_Zahl(1.0L / 6));
    // The slope is of f in both modes: 2x at pi.
    EXPECT_NEAR(Wert_Nach(ziel.zeilen[6], Steigung_Anfang), 2 * 3.141592654L, 1e-5);
}

// An empty g in two-formula mode must give exactly the lines of the one-formula report.
TEST(Flaechenbericht, EmptyGCountsAsZero) {
    Bericht_Eingaben e = Standard({-2, 0, 3});
    e.Anzahl_Gleichungen = 2;
    e.G_Text = "";
    Aufzeichnung zwei;
    Flaechenbericht_Schreiben(e, zwei);
    Aufzeichnung eins;
    Flaechenbericht_Schreiben(Standard({-2, 0, 3}), eins);
    EXPECT_EQ(zwei.zeilen, eins.zeilen);
}

// With no solutions the only interval runs from 3 down to -2, so the integral changes sign to
// 125/12. With one interval, the sum and the sum of the absolute values are equal.
TEST(Flaechenbericht, ReversedBoundsGiveTheNegativeArea) {
    Bericht_Eingaben e = Standard({});
    e.Xu_Text = "3";
    e.Xo_Text = "-2";
    Aufzeichnung ziel;
    Flaechenbericht_Schreiben(e, ziel);
    ASSERT_EQ(ziel.zeilen.size(), 7u);
    EXPECT_EQ(ziel.zeilen[0], Intervall("3", "-2", 125.0L / 12));
    EXPECT_EQ(ziel.zeilen[2], "Summe der Flächen = " + Bericht_Zahl(125.0L / 12));
    EXPECT_EQ(ziel.zeilen[4], "Summe der Beträge der Flächen = " + Bericht_Zahl(125.0L / 12));
}

struct Unbekannt_Fall {
    const char* name;
    int anzahl_gleichungen;
    const char* f;
    const char* g;
    const char* zeile; // nullptr: the full report
};

void PrintTo(const Unbekannt_Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class Unbekannt_Tabelle : public testing::TestWithParam<Unbekannt_Fall> {};

// The old line shows whether the report was cleared. After exactly one Leeren, either only the
// message line stands or the full report of eight lines does.
TEST_P(Unbekannt_Tabelle, ReportsTheWordInsteadOfAreas) {
    const Unbekannt_Fall& fall = GetParam();
    Bericht_Eingaben e = Standard({-2, 0, 3});
    e.Anzahl_Gleichungen = fall.anzahl_gleichungen;
    e.F_Text = fall.f;
    e.G_Text = fall.g;
    Aufzeichnung ziel;
    ziel.zeilen = {"old report"};
    Flaechenbericht_Schreiben(e, ziel);
    EXPECT_EQ(ziel.geleert, 1);
    if (fall.zeile != nullptr)
        EXPECT_EQ(ziel.zeilen, std::vector<std::string>{fall.zeile});
    else
        EXPECT_EQ(ziel.zeilen.size(), 8u);
}

// Each "2x" grows by the "*" the engine inserts, past what a formula holds.
std::string Zu_Lang_Bilden() {
    // 100 pieces of "2x+" and a final "1" make 301 characters before the engine inserts anything.
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "2x+";
    return text + "1";
}
const std::string Zu_Lang = Zu_Lang_Bilden();

// f is checked first, so when both formulas are unknown the message names f. With one formula an
// unknown g does not stop the report, and all eight lines follow.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Unbekannt_Tabelle,
    testing::Values(Unbekannt_Fall{"unknown_f", 1, "sinx", "x", Meldung_F_Unbekannt},
                    Unbekannt_Fall{"unknown_f_before_g", 2, "sinx", "cosx", Meldung_F_Unbekannt},
                    Unbekannt_Fall{"unknown_g", 2, "x^3-x^2-6x", "x+hallo", Meldung_G_Unbekannt},
                    Unbekannt_Fall{"g_unused_with_one_formula", 1, "x^3-x^2-6x", "x+hallo",
                                   nullptr},
                    Unbekannt_Fall{"f_longer_than_the_engine_holds", 1, Zu_Lang.c_str(), "",
                                   Meldung_F_Unbekannt}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// A bound that does not convert throws before Leeren, so the old report stays. The loop tries a
// bad Xu and then a bad Xo.
TEST(Flaechenbericht, BadBoundStopsBeforeTheListIsTouched) {
    for (const bool unten : {true, false}) {
        Bericht_Eingaben e = Standard({-2, 0, 3});
        (unten ? e.Xu_Text : e.Xo_Text) = "abc";
        Aufzeichnung ziel;
        ziel.zeilen = {"old report"};
        try {
            Flaechenbericht_Schreiben(e, ziel);
            ADD_FAILURE() << "no conversion error";
        } catch (const Umwandlungs_Fehler& fehler) {
            EXPECT_STREQ(fehler.what(), "'abc' ist kein gültiger Gleitkommawert");
        }
        EXPECT_EQ(ziel.geleert, 0);
        EXPECT_EQ(ziel.zeilen, std::vector<std::string>{"old report"});
    }
}

// Xp needs the decimal comma, so "3.14" fails to convert. The six lines up to the sum of the
// absolute values are already written at that point, and only the slope line is missing.
TEST(Flaechenbericht, BadXpStopsAfterTheSums) {
    Bericht_Eingaben e = Standard({-2, 0, 3});
    e.Xp_Text = "3.14";
    Aufzeichnung ziel;
    EXPECT_THROW(Flaechenbericht_Schreiben(e, ziel), Umwandlungs_Fehler);
    ASSERT_EQ(ziel.zeilen.size(), 6u);
    EXPECT_EQ(ziel.zeilen[5], "Summe der Beträge der Flächen = " + Bericht_Zahl(253.0L / 12));
}

// Beyond x = 11356 expn overflows: no value, so no area, and the report says where.
TEST(Flaechenbericht, AStretchWithoutValuesIsSaid) {
    Bericht_Eingaben e = Standard({100});
    e.F_Text = "expn(x)-expn(x)";
    e.Xu_Text = "0";
    e.Xo_Text = "20000";
    Aufzeichnung ziel;
    Flaechenbericht_Schreiben(e, ziel);
    ASSERT_GE(ziel.zeilen.size(), 4u);
    EXPECT_EQ(ziel.zeilen[0], Intervall("0", "100", 0));
    EXPECT_EQ(ziel.zeilen[1], "Xu  100  bis  Xo  20000 : Fläche= nicht definiert");
    EXPECT_EQ(ziel.zeilen[2], "f(x) ist für x > 11356,52341 nicht definiert.");
    EXPECT_EQ(ziel.zeilen[4], "Summe der Flächen = nicht definiert");
}

} // namespace

namespace {

// Where the check of the crossings left a stretch open inside Xu..Xo, an area there may lack a
// split: the report says where, and the sum of the absolute values is not known. A stretch
// outside Xu..Xo changes nothing; a cancelled check is said as such.
struct Ungeprueft_Fall {
    const char* name;
    std::vector<Offene_Stelle> stellen;
    bool abgebrochen;
    std::string zeile; // empty: no line
};

class Ungeprueft_Tabelle : public testing::TestWithParam<Ungeprueft_Fall> {};

// A line about an open stretch is inserted at index 2, after the two interval lines. Everything
// from the sum on moves down by one, and the sum itself is unchanged.
TEST_P(Ungeprueft_Tabelle, IsSaidAndTheSumOfAbsoluteValuesNotGiven) {
    const Ungeprueft_Fall& fall = GetParam();
    Bericht_Eingaben e = Standard({-2, 0, 3});
    e.Ungeprueft = fall.stellen;
    e.Pruefung_Abgebrochen = fall.abgebrochen;
    Aufzeichnung ziel;
    Flaechenbericht_Schreiben(e, ziel);
    const bool zeile = !fall.zeile.empty();
    ASSERT_EQ(ziel.zeilen.size(), zeile ? 9u : 8u);
    if (zeile) {
        EXPECT_EQ(ziel.zeilen[2], fall.zeile);
    }
    // This offset accounts for the inserted line.
    const std::size_t i = zeile ? 1 : 0;
    EXPECT_EQ(ziel.zeilen[3 + i], "Summe der Flächen = " + Bericht_Zahl(-125.0L / 12));
    EXPECT_EQ(ziel.zeilen[5 + i],
              "Summe der Beträge der Flächen = " +
                  (zeile ? std::string("nicht bestimmt") : Bericht_Zahl(253.0L / 12)));
}

// In the second case only -1.5..-1.25 and 2.0..2.5 lie inside -2..3, because -2.5..-2.25 lies
// below Xu. The line therefore names the first inside stretch and counts the other as a further
// place. A stretch from 3 to 4 starts at Xo and counts as outside, even when the check was
// cancelled.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Ungeprueft_Tabelle,
    testing::Values(
        Ungeprueft_Fall{"inside",
                        {{1.5L, 1.75L}},
                        false,
                        "Nicht entschieden: zwischen x = 1,5 und x = 1,75 kann es weitere "
                        "Schnittpunkte geben – die Summe der Beträge ist nicht bestimmt."},
        Ungeprueft_Fall{
            "two_inside_one_outside",
            {{-2.5L, -2.25L}, {-1.5L, -1.25L}, {2.0L, 2.5L}},
            false,
            "Nicht entschieden: zwischen x = -1,5 und x = -1,25 sowie an einer "
            "weiteren Stelle kann es weitere Schnittpunkte geben – die Summe der Beträge ist "
            "nicht bestimmt."},
        Ungeprueft_Fall{"outside_only", {{-3.0L, -2.5L}, {3.0L, 4.0L}}, false, ""},
        Ungeprueft_Fall{"cancelled_inside",
                        {{0.5L, 3.0L}},
                        true,
                        "Die Prüfung der Schnittpunkte wurde abgebrochen – die Summe der Beträge "
                        "ist nicht bestimmt."},
        Ungeprueft_Fall{"cancelled_beyond_xo", {{3.0L, 4.0L}}, true, ""}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

} // namespace
