/*
 * Checks how failed evaluations are named. Fehlschlag_Von turns a formula error code, an
 * errno-style number and the computed value into one Fehlschlag. Each formula case runs through
 * both the single-point Auswerten_Bei and the row evaluation Reihe_Auswerten, so the two must
 * agree. The tables fix the ranking: a division by zero outranks a domain or range mark, and an
 * unmarked non-finite result is Nicht_Endlich. Row marks are the Fehlschlag cast to unsigned char,
 * with zero meaning success.
 */
#include "engine/auswertung/fehlschlag.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <string>

namespace {

// These are the non-finite inputs for the tables; with no error mark, either one must give
// Nicht_Endlich rather than Keiner.
constexpr long double Unendlich = std::numeric_limits<long double>::infinity();
constexpr long double Nan = std::numeric_limits<long double>::quiet_NaN();

// Each row for Fehlschlag_Von holds a formula error code, an errno-style number and the computed
// value, beside the reason expected from them.
struct Markenfall {
    const char* name;
    int formel_fehler;
    int fehlernummer;
    long double wert;
    Fehlschlag grund;
};

class Fehlschlag_Von_Marken : public testing::TestWithParam<Markenfall> {};

TEST_P(Fehlschlag_Von_Marken, NamesTheFailure) {
    const Markenfall& fall = GetParam();
    EXPECT_EQ(Fehlschlag_Von(fall.formel_fehler, fall.fehlernummer, fall.wert), fall.grund);
}

// The pole code wins over fehlernummer 1 (pole_outranks_domain_error). EDOM or ERANGE count as
// domain gaps even though the value they leave is NaN or infinite. -0.0 compares equal to zero and
// is a good value.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Fehlschlag_Von_Marken,
    testing::Values(Markenfall{"good_value", 0, 0, 2.5L, Fehlschlag::Keiner},
                    Markenfall{"zero_is_good", 0, 0, -0.0L, Fehlschlag::Keiner},
                    Markenfall{"unknown_word", 1, 0, 0, Fehlschlag::Unbekanntes_Wort},
                    Markenfall{"pole", Fehler_Division_Durch_Null, 0, 0, Fehlschlag::Polstelle},
                    Markenfall{"guarded_domain_error", 0, 1, 0, Fehlschlag::Definitionsluecke},
                    Markenfall{"library_domain_error", 0, EDOM, Nan, Fehlschlag::Definitionsluecke},
                    Markenfall{"library_range_error", 0, ERANGE, Unendlich,
                               Fehlschlag::Definitionsluecke},
                    Markenfall{"pole_outranks_domain_error", Fehler_Division_Durch_Null, 1, 0,
                               Fehlschlag::Polstelle},
                    Markenfall{"unmarked_infinity", 0, 0, -Unendlich, Fehlschlag::Nicht_Endlich},
                    Markenfall{"unmarked_nan", 0, 0, Nan, Fehlschlag::Nicht_Endlich}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// Each case is a formula, one x and the expected reason. wert is compared exactly, so it must come
// out exactly, as 3^2+1 = 10 does.
struct Formelfall {
    const char* name;
    const char* formel;
    long double x;
    Fehlschlag grund;
    long double wert; // read where grund is Keiner
    // Whether a row gives the same reason: not where it skips a function of a point that
    // has already failed, whose value later steps then do not know.
    bool reihe_gleich = true;
};

class Auswerten_Bei_Formeln : public testing::TestWithParam<Formelfall> {};

TEST_P(Auswerten_Bei_Formeln, NamesTheFailure) {
    const Formelfall& fall = GetParam();
    Formel f = Uebersetzt(fall.formel);
    const Auswertung a = Auswerten_Bei(f, fall.x);
    EXPECT_EQ(a.Grund, fall.grund);
    EXPECT_EQ(a.Gescheitert(), fall.grund != Fehlschlag::Keiner);
    if (fall.grund == Fehlschlag::Keiner) {
        EXPECT_EQ(a.Wert, fall.wert);
    }
}

// The row evaluation marks each point with the reason Auswerten_Bei gives there.
TEST_P(Auswerten_Bei_Formeln, RowMarksTheSameFailure) {
    // A one-point row through the same translated formula lets its mark be compared with the
    // reason Auswerten_Bei gives.
    const Formelfall& fall = GetParam();
    Formel f = Uebersetzt(fall.formel);
    const long double x[] = {fall.x};
    long double werte[1];
    // The marks start at zero, so any nonzero mark after the call comes from this evaluation.
    unsigned char gescheitert[1] = {};
    Reihen_Speicher speicher;
    f.Reihe_Auswerten(x, 1, werte, gescheitert, speicher);
    EXPECT_EQ(gescheitert[0] != 0, fall.grund != Fehlschlag::Keiner);
    // Where reihe_gleich is false, only failed-or-not is checked, since the row skips work after
    // an earlier failure and may name a different reason.
    if (fall.reihe_gleich) {
        EXPECT_EQ(gescheitert[0], static_cast<unsigned char>(fall.grund));
    }
    if (fall.grund == Fehlschlag::Keiner) {
        EXPECT_EQ(werte[0], fall.wert);
    }
}

// pole_outranks_domain_error and pole_before_domain_error give Polstelle in both term orders, so
// the ranking does not depend on which term is evaluated first.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Auswerten_Bei_Formeln,
    testing::Values(
        Formelfall{"good_value", "x^2+1", 3, Fehlschlag::Keiner, 10},
        Formelfall{"unknown_word", "sinx", 0, Fehlschlag::Unbekanntes_Wort, 0},
        Formelfall{"pole", "1/x", 0, Fehlschlag::Polstelle, 0},
        Formelfall{"pole_of_cotangent", "cot(x)", 0, Fehlschlag::Polstelle, 0},
        Formelfall{"sqrt_of_negative", "sqrt(x)", -1, Fehlschlag::Definitionsluecke, 0},
        Formelfall{"ln_of_zero", "ln(x)", 0, Fehlschlag::Definitionsluecke, 0},
        Formelfall{"asin_beyond_one", "asin(x)", 2, Fehlschlag::Definitionsluecke, 0},
        Formelfall{"root_of_negative_power", "x^0.5", -4, Fehlschlag::Definitionsluecke, 0},
        Formelfall{"pole_outranks_domain_error", "sqrt(x)+1/(x+1)", -1, Fehlschlag::Polstelle, 0},
        Formelfall{"pole_before_domain_error", "1/(x+1)+sqrt(x)", -1, Fehlschlag::Polstelle, 0},
        Formelfall{"overflow_fault", "expn(11000)*expn(11000)", 0, Fehlschlag::Gleitkomma, 0},
        Formelfall{"fault_inside_a_function", "sind(expn(11356))", 0, Fehlschlag::Gleitkomma, 0},
        // The range error of the first expn fails the point; the row skips the second.
        Formelfall{"fault_after_range_error", "expn(12000)-expn(12000)", 0, Fehlschlag::Gleitkomma,
                   0, false},
        Formelfall{"infinite_x", "x", Unendlich, Fehlschlag::Nicht_Endlich, 0}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// Auswerten_Bei clears errno before evaluating and leaves its own mark there. After ln(-1), errno
// holds 1; a preset 7 reads 0 after the good point ln(1).
TEST(Auswerten_Bei, LeavesTheMarkInErrno) {
    Formel f = Uebersetzt("ln(x)");
    errno = 0;
    EXPECT_EQ(Auswerten_Bei(f, -1).Grund, Fehlschlag::Definitionsluecke);
    EXPECT_EQ(errno, 1);
    errno = 7; // cleared before the evaluation
    EXPECT_EQ(Auswerten_Bei(f, 1).Grund, Fehlschlag::Keiner);
    EXPECT_EQ(errno, 0);
}

// The scan evaluates the left side's row first: its marks stay, whatever the right side gives.
TEST(Reihe_Auswerten, KeepsTheMarksAlreadyThere) {
    // Both marks are preset to Polstelle. x = 2 evaluates well and x = 0 is a domain gap of ln,
    // yet neither result overwrites the preset mark.
    Formel f = Uebersetzt("ln(x)");
    const long double x[] = {2, 0};
    long double werte[2];
    unsigned char gescheitert[2] = {static_cast<unsigned char>(Fehlschlag::Polstelle),
                                    static_cast<unsigned char>(Fehlschlag::Polstelle)};
    Reihen_Speicher speicher;
    f.Reihe_Auswerten(x, 2, werte, gescheitert, speicher);
    EXPECT_EQ(gescheitert[0], static_cast<unsigned char>(Fehlschlag::Polstelle));
    EXPECT_EQ(gescheitert[1], static_cast<unsigned char>(Fehlschlag::Polstelle));
}

} // namespace
