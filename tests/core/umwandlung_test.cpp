/*
 * Tests the conversions between numbers and text that use the decimal comma, and Format_C, which
 * writes printf output with a point. Each group is a table of named cases run by a parameterized
 * GoogleTest suite. StrToInt and StrToFloat must accept only plain decimal text, with blanks
 * allowed around it, and otherwise throw Umwandlungs_Fehler quoting the input. FloatToStr and
 * FloatToStrF must write the comma form, either with 15 significant digits or in a requested
 * format. A last group checks that errno is left unchanged and that none of this follows the
 * process locale, which a fixture switches to German for its tests.
 */
#include "solve/text/c_format.h"
#include "solve/text/umwandlung.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Gives GoogleTest the case's name as the test suffix, so names within a suite must be unique and
// use only letters, digits and underscores, as every table here does.
template <class Fall> std::string Fallname(const testing::TestParamInfo<Fall>& info) {
    return info.param.name;
}

// Shows a case by its name in test listings instead of its bytes.
template <class Fall>
requires requires(const Fall& fall) {
    // The constraint limits this overload to types with a name member, so every other type still
    // goes through GoogleTest's default printer.
    fall.name;
}
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// --- StrToInt -------------------------------------------------------------------------------

struct Int_Fall {
    const char* name;
    const char* text;
    int wert;
};

class StrToInt_Gueltig : public testing::TestWithParam<Int_Fall> {};

TEST_P(StrToInt_Gueltig, liest_den_Wert) {
    // Compares exact ints, so any value off by one fails.
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().wert);
}

// The smallest int is written -2147483647 - 1 because the literal 2147483648 does not fit in int,
// so -2147483648 would have a wider type.
INSTANTIATE_TEST_SUITE_P(Umwandlung, StrToInt_Gueltig,
                         testing::Values(Int_Fall{"null", "0", 0}, Int_Fall{"einfach", "42", 42},
                                         Int_Fall{"fuehrende_Nullen", "007", 7},
                                         Int_Fall{"Leerzeichen_aussen", "  1000  ", 1000},
                                         Int_Fall{"plus", "+5", 5}, Int_Fall{"minus", "-5", -5},
                                         Int_Fall{"groesster", "2147483647", 2147483647},
                                         Int_Fall{"kleinster", "-2147483648", -2147483647 - 1}),
                         Fallname<Int_Fall>);

struct Fehler_Fall {
    const char* name;
    const char* text;
};

class StrToInt_Ungueltig : public testing::TestWithParam<Fehler_Fall> {};

// A missing throw hits FAIL(), which ends the test there; an exception of any other type escapes
// the catch and GoogleTest reports it as a failure.
TEST_P(StrToInt_Ungueltig, meldet_den_Text) {
    const std::string text = GetParam().text;
    try {
        StrToInt(text);
        FAIL() << "kein Fehler für '" << text << "'";
    } catch (const Umwandlungs_Fehler& fehler) {
        // The message must quote the input exactly, surrounding blanks included.
        EXPECT_EQ(std::string(fehler.what()), "'" + text + "' ist kein gültiger Integerwert");
    }
}

// Includes inputs such as "12a" and "0x10" that a prefix parse like strtol would partly or wholly
// accept; StrToInt must refuse them, and must refuse anything one past either int limit.
INSTANTIATE_TEST_SUITE_P(
    Umwandlung, StrToInt_Ungueltig,
    testing::Values(Fehler_Fall{"leer", ""}, Fehler_Fall{"nur_Leerzeichen", "   "},
                    Fehler_Fall{"Buchstaben", "abc"}, Fehler_Fall{"elf_Ziffern", "10000000000"},
                    Fehler_Fall{"eins_ueber_Maximum", "2147483648"},
                    Fehler_Fall{"eins_unter_Minimum", "-2147483649"},
                    Fehler_Fall{"zwanzig_Ziffern", "99999999999999999999"},
                    Fehler_Fall{"Komma", "1,5"}, Fehler_Fall{"Punkt", "1.5"},
                    Fehler_Fall{"Ziffer_dann_Buchstabe", "12a"},
                    Fehler_Fall{"Leerzeichen_innen", "1 2"},
                    Fehler_Fall{"Leerzeichen_nach_Vorzeichen", "- 5"},
                    Fehler_Fall{"nur_Vorzeichen", "-"}, Fehler_Fall{"zwei_Vorzeichen", "+-1"},
                    Fehler_Fall{"hexadezimal", "0x10"}),
    Fallname<Fehler_Fall>);

// --- StrToFloat -----------------------------------------------------------------------------

struct Float_Fall {
    const char* name;
    const char* text;
    long double wert;
};

class StrToFloat_Gueltig : public testing::TestWithParam<Float_Fall> {};

TEST_P(StrToFloat_Gueltig, liest_den_naechsten_long_double) {
    // Exact equality means the parse must land on the same long double the literal does; for "0,1"
    // a detour through double would miss 0.1L.
    EXPECT_EQ(StrToFloat(GetParam().text), GetParam().wert);
}

// Either side of the comma may be empty, the exponent takes E or e with an optional sign, 1E3000
// must stay finite though it is far beyond double, and an underflow such as 1E-5000 is accepted as
// 0.
INSTANTIATE_TEST_SUITE_P(Umwandlung, StrToFloat_Gueltig,
                         testing::Values(Float_Fall{"ganz", "3", 3.0L},
                                         Float_Fall{"Komma", "1,5", 1.5L},
                                         Float_Fall{"ein_Zehntel", "0,1", 0.1L},
                                         Float_Fall{"negativ", "-0,25", -0.25L},
                                         Float_Fall{"plus", "+2", 2.0L},
                                         Float_Fall{"Leerzeichen_aussen", "  2,5  ", 2.5L},
                                         Float_Fall{"ohne_Vorkomma", ",5", 0.5L},
                                         Float_Fall{"ohne_Nachkomma", "5,", 5.0L},
                                         Float_Fall{"Exponent", "1E3", 1000.0L},
                                         Float_Fall{"Exponent_klein_negativ", "1e-3", 0.001L},
                                         Float_Fall{"Exponent_mit_Plus", "1,5E+2", 150.0L},
                                         Float_Fall{"Pi", "3,141592654", 3.141592654L},
                                         Float_Fall{"jenseits_von_double", "1E3000", 1E3000L},
                                         Float_Fall{"unter_dem_Bereich", "1E-5000", 0.0L}),
                         Fallname<Float_Fall>);

class StrToFloat_Ungueltig : public testing::TestWithParam<Fehler_Fall> {};

TEST_P(StrToFloat_Ungueltig, meldet_den_Text) {
    const std::string text = GetParam().text;
    try {
        StrToFloat(text);
        FAIL() << "kein Fehler für '" << text << "'";
    } catch (const Umwandlungs_Fehler& fehler) {
        // Same message pattern as StrToInt, naming a floating-point value instead.
        EXPECT_EQ(std::string(fehler.what()), "'" + text + "' ist kein gültiger Gleitkommawert");
    }
}

// Refuses the point, INF, nan and hex floats, which strtold would read, and refuses overflow of
// either sign, unlike the underflow accepted above.
INSTANTIATE_TEST_SUITE_P(
    Umwandlung, StrToFloat_Ungueltig,
    testing::Values(Fehler_Fall{"leer", ""}, Fehler_Fall{"nur_Leerzeichen", "  "},
                    Fehler_Fall{"Buchstaben", "abc"}, Fehler_Fall{"Dezimalpunkt", "1.5"},
                    Fehler_Fall{"Komma_und_Punkt", "1,2.3"},
                    Fehler_Fall{"Tausenderpunkt", "1.234,5"}, Fehler_Fall{"zwei_Kommas", "1,2,3"},
                    Fehler_Fall{"nur_Komma", ","}, Fehler_Fall{"nur_Vorzeichen", "+"},
                    Fehler_Fall{"zwei_Vorzeichen", "--1"}, Fehler_Fall{"nur_Exponent", "E5"},
                    Fehler_Fall{"Exponent_ohne_Ziffern", "1E"},
                    Fehler_Fall{"Exponent_nur_Vorzeichen", "1E+"},
                    Fehler_Fall{"Leerzeichen_innen", "1 5"},
                    Fehler_Fall{"Leerzeichen_vor_Exponent", "1,5 E3"},
                    Fehler_Fall{"unendlich", "INF"}, Fehler_Fall{"keine_Zahl", "nan"},
                    Fehler_Fall{"hexadezimal", "0x1p3"}, Fehler_Fall{"ueber_dem_Bereich", "1E5000"},
                    Fehler_Fall{"ueber_dem_Bereich_negativ", "-1E5000"}),
    Fallname<Fehler_Fall>);

// --- FloatToStr and FloatToStrF -------------------------------------------------------------

struct Text_Fall {
    const char* name;
    long double wert;
    const char* text;
};

class FloatToStr_Tabelle : public testing::TestWithParam<Text_Fall> {};

TEST_P(FloatToStr_Tabelle, schreibt_mit_Komma) {
    EXPECT_EQ(FloatToStr(GetParam().wert), GetParam().text);
}

// The cases pin the rules down. Values are rounded to 15 significant digits and trailing zeros
// dropped, so -0 shows as "0". Fixed notation covers 0,0001 up to below 1E15, otherwise an
// exponent with no plus sign or leading zeros. 9999999999999995 rounds up to 16 digits and so
// becomes 1E16. The double 0.1 prints as "0,1" because 15 digits hide its binary error.
INSTANTIATE_TEST_SUITE_P(
    Umwandlung, FloatToStr_Tabelle,
    testing::Values(
        Text_Fall{"null", 0.0L, "0"}, Text_Fall{"negative_Null", -0.0L, "0"},
        Text_Fall{"ganz", 5.0L, "5"}, Text_Fall{"anderthalb", 1.5L, "1,5"},
        Text_Fall{"negativ", -0.33L, "-0,33"}, Text_Fall{"double_negativ", -0.33, "-0,33"},
        Text_Fall{"double_ein_Zehntel", 0.1, "0,1"}, Text_Fall{"double_12_34", 12.34, "12,34"},
        Text_Fall{"zwei_Drittel_gerundet", 2.0L / 3, "0,666666666666667"},
        Text_Fall{"ein_Drittel_abgeschnitten", 1.0L / 3, "0,333333333333333"},
        Text_Fall{"Million", 1234567.0L, "1234567"},
        Text_Fall{"fuenfzehn_Stellen", 999999999999999.0L, "999999999999999"},
        Text_Fall{"sechzehn_Stellen", 1E15L, "1E15"},
        Text_Fall{"aufgerundet_in_den_Exponent", 9999999999999995.0L, "1E16"},
        Text_Fall{"gross", 123456789012345678.0L, "1,23456789012346E17"},
        Text_Fall{"zehn_hoch_20", 1E20L, "1E20"},
        Text_Fall{"ein_Zehntausendstel", 0.0001L, "0,0001"},
        Text_Fall{"knapp_feste_Schreibweise", 0.00015L, "0,00015"},
        Text_Fall{"klein", 0.000015L, "1,5E-5"}, Text_Fall{"sehr_klein", -1E-300L, "-1E-300"},
        Text_Fall{"jenseits_von_double", 1E3000L, "1E3000"},
        Text_Fall{"unendlich", std::numeric_limits<long double>::infinity(), "INF"},
        Text_Fall{"minus_unendlich", -std::numeric_limits<long double>::infinity(), "-INF"},
        Text_Fall{"keine_Zahl", std::numeric_limits<long double>::quiet_NaN(), "NAN"}),
    Fallname<Text_Fall>);

// genauigkeit counts significant digits. stellen counts digits after the comma for Zahl, and is
// the minimum number of exponent digits for Allgemein, as 1E5 with 2 gives "1E05".
struct Format_Fall {
    const char* name;
    long double wert;
    Zahlformat format;
    int genauigkeit;
    int stellen;
    const char* text;
};

class FloatToStrF_Tabelle : public testing::TestWithParam<Format_Fall> {};

TEST_P(FloatToStrF_Tabelle, schreibt_im_Format) {
    const Format_Fall& f = GetParam();
    EXPECT_EQ(FloatToStrF(f.wert, f.format, f.genauigkeit, f.stellen), f.text);
}

// Shorthands that keep each table row on one line.
constexpr Zahlformat Zahl = Zahlformat::Zahl;
constexpr Zahlformat Allgemein = Zahlformat::Allgemein;

INSTANTIATE_TEST_SUITE_P(
    Umwandlung, FloatToStrF_Tabelle,
    testing::Values(
        Format_Fall{"Beispiel_5_5", 5.5, Zahl, 5, 2, "5,50"},
        Format_Fall{"Beispiel_12_34", 12.34, Zahl, 5, 2, "12,34"},
        Format_Fall{"Beispiel_99_99", 99.99, Zahl, 5, 2, "99,99"},
        Format_Fall{"Tausender", 1234.5L, Zahl, 5, 2, "1.234,50"},
        Format_Fall{"Tausender_negativ", -1234.5L, Zahl, 5, 2, "-1.234,50"},
        Format_Fall{"Millionen", 1234567.0L, Zahl, 15, 2, "1.234.567,00"},
        Format_Fall{"Genauigkeit_vor_Stellen", 1234.567L, Zahl, 5, 2, "1.234,60"},
        Format_Fall{"halb_aufgerundet", 0.125L, Zahl, 15, 2, "0,13"},
        Format_Fall{"Uebertrag", 99.999L, Zahl, 5, 2, "100,00"},
        Format_Fall{"aufgerundet_aus_dem_Nichts", 0.006L, Zahl, 5, 2, "0,01"},
        Format_Fall{"zu_Null_gerundet", -0.001L, Zahl, 5, 2, "0,00"},
        Format_Fall{"null", 0.0L, Zahl, 5, 2, "0,00"},
        Format_Fall{"ohne_Stellen", 999.5L, Zahl, 15, 0, "1.000"},
        Format_Fall{"zu_viele_Vorkommastellen", 123456.0L, Zahl, 5, 2, "1,2346E5"},
        Format_Fall{"unendlich", std::numeric_limits<long double>::infinity(), Zahl, 5, 2, "INF"},
        Format_Fall{"zehn_Stellen_Summe", -125.0L / 12, Allgemein, 10, 0, "-10,41666667"},
        Format_Fall{"zehn_Stellen_Flaeche", 16.0L / 3, Allgemein, 10, 0, "5,333333333"},
        Format_Fall{"zehn_Stellen_exponent", 2.5E12L, Allgemein, 10, 0, "2,5E12"},
        Format_Fall{"zehn_Stellen_klein", 0.000015L, Allgemein, 10, 0, "1,5E-5"},
        Format_Fall{"Exponent_mit_Mindeststellen", 1E5L, Allgemein, 3, 2, "1E05"}),
    Fallname<Format_Fall>);

// --- Format_C -------------------------------------------------------------------------------

struct C_Fall {
    const char* name;
    const char* format;
    long double wert;
    const char* text;
};

class Format_C_Tabelle : public testing::TestWithParam<C_Fall> {};

TEST_P(Format_C_Tabelle, schreibt_mit_Punkt) {
    EXPECT_EQ(Format_C(GetParam().format, GetParam().wert), GetParam().text);
}

// The space flag puts a blank before non-negative results, and the L length requires the long
// double argument that wert always is.
INSTANTIATE_TEST_SUITE_P(
    Umwandlung, Format_C_Tabelle,
    testing::Values(C_Fall{"g_ganz", "% .10Lg", 2.0L, " 2"},
                    C_Fall{"g_negativ", "% .10Lg", -1.0L, "-1"},
                    C_Fall{"g_Bruch", "% .10Lg", 1.4L, " 1.4"},
                    C_Fall{"g_zehn_Stellen", "% .10Lg", 2.0L / 3, " 0.6666666667"},
                    C_Fall{"g_klein", "% .10Lg", 0.00001L, " 1e-05"},
                    C_Fall{"g_gross", "% .10Lg", 1E10L, " 1e+10"},
                    C_Fall{"G_negativ", "% .10LG", -0.25L, "-0.25"},
                    C_Fall{"G_gross", "% .10LG", 1E10L, " 1E+10"},
                    C_Fall{"G_jenseits_von_double", "% .10LG", 1E3000L, " 1E+3000"}),
    Fallname<C_Fall>);

TEST(Format_C, schreibt_lange_Texte_ganz) {
    // "X1 = " plus 1000 characters checks that output longer than a small buffer comes back whole.
    const std::string lang(1000, 'x');
    EXPECT_EQ(Format_C("X%d = %s", 1, lang.c_str()), "X1 = " + lang);
}

// --- errno and the process locale ------------------------------------------------------------

TEST(Umwandlung, laesst_errno_unberuehrt) {
    // 33 is an arbitrary non-zero mark; every call below, including the underflow and overflow
    // paths, must leave it as it was.
    errno = 33;
    EXPECT_EQ(StrToFloat("1E-5000"), 0.0L); // strtold reports ERANGE here
    EXPECT_THROW(StrToFloat("1E5000"), Umwandlungs_Fehler);
    EXPECT_EQ(FloatToStr(1.5L), "1,5");
    EXPECT_EQ(Format_C("%.3Lf", 1.0L), "1.000");
    EXPECT_EQ(errno, 33);
}

// The program's edits use the comma whatever the process locale is, and its printf-style
// lines the point; a Qt program takes LC_NUMERIC from the environment.
class Unter_deutschem_Gebietsschema : public testing::Test {
protected:
    void SetUp() override {
        // setlocale with nullptr returns the current name; it is copied into a string because the
        // next setlocale call may overwrite that buffer.
        vorher_ = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
            GTEST_SKIP() << "Gebietsschema de_DE.UTF-8 ist nicht installiert";
    }
    // Restores the saved locale so later tests in the same process run as before.
    void TearDown() override { std::setlocale(LC_ALL, vorher_.c_str()); }

private:
    std::string vorher_;
};

TEST_F(Unter_deutschem_Gebietsschema, printf_schreibt_hier_ein_Komma) {
    // Proves that the locale is in effect, so the tests below mean something.
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.1f", 1.5);
    EXPECT_STREQ(puffer, "1,5");
}

// Format_C writes the point while printf itself writes a comma under this locale.
TEST_F(Unter_deutschem_Gebietsschema, Format_C_schreibt_den_Punkt) {
    EXPECT_EQ(Format_C("X%d = % .10Lg", 2, 1.4L), "X2 =  1.4");
    EXPECT_EQ(Format_C("X[%d] = % .10LG", 1, -0.25L), "X[1] = -0.25");
    EXPECT_EQ(Format_C("%.2f", 1234.5), "1234.50");
}

// Every comma conversion works as it does in the C locale; a point is still refused.
TEST_F(Unter_deutschem_Gebietsschema, Umwandlungen_bleiben_beim_Komma) {
    EXPECT_EQ(StrToFloat("1,5"), 1.5L);
    EXPECT_THROW(StrToFloat("1.5"), Umwandlungs_Fehler);
    EXPECT_EQ(StrToFloat("-2,5E3"), -2500.0L);
    EXPECT_EQ(FloatToStr(1.5L), "1,5");
    EXPECT_EQ(FloatToStr(0.000015L), "1,5E-5");
    EXPECT_EQ(FloatToStrF(1234.5L, Zahlformat::Zahl, 5, 2), "1.234,50");
    EXPECT_EQ(StrToInt(" 12 "), 12);
}

} // namespace
