/*
 * Tests Wertetabelle_Berechnen, which builds a value table: an x column from von to bis in steps
 * of schritt, and one column of text cells for each formula that can be used. Cells are checked
 * against a single evaluation of the formula at the row's x, formatted by Bericht_Zahl or shown as
 * Nicht_Definiert. Other tests cover how rows are counted, with bis included and a limit of 10000.
 * They also cover which bounds are refused with a message in Fehler, and how broken formulas
 * become entries in Meldungen instead of columns. Bounds can be passed as long double or as texts
 * with a decimal comma, and Wertetabelle_CSV must write a file that reads back as the same cells.
 */
#include "solve/wertetabelle.h"

#include "engine/auswertung/fehlschlag.h"
#include "formel_hilfe.h"
#include "solve/bericht_zahl.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Shows a case by its name in test listings instead of its bytes.
template <class Fall>
requires requires(const Fall& fall) {
    fall.name;
}
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// Used as a bis the table must refuse.
constexpr long double Unendlich = std::numeric_limits<long double>::infinity();

// What one evaluation of the formula at x shows in a cell.
std::string Einzeln(const std::string& text, long double x) {
    // Translates the formula afresh and evaluates it once, giving a path independent of the table
    // to compare each cell with.
    auto formel = std::make_unique<Formel>(Uebersetzt(text));
    const Auswertung a = Auswerten_Bei(*formel, x);
    // A failed evaluation shows Nicht_Definiert; a success goes through the same Bericht_Zahl used
    // for the x column.
    return a.Gescheitert() ? std::string(Nicht_Definiert) : Bericht_Zahl(a.Wert);
}

std::vector<std::string> X_Texte(const Wertetabelle& tabelle) {
    // Gives an empty list for a refused table, so comparisons need no check first.
    return tabelle.Spalten.empty() ? std::vector<std::string>{} : tabelle.Spalten[0].Zellen;
}

// --- every cell is the single evaluation at its x ---------------------------------------------

struct Wertefall {
    const char* name;
    const char* formel;
    long double von, bis, schritt;
    // A cell that must appear in the column (a failure, an exponent form, a tie).
    const char* erwartet_x;
    const char* erwartet_wert;
};

class Werte_Wie_Einzeln : public testing::TestWithParam<Wertefall> {};

TEST_P(Werte_Wie_Einzeln, jede_Zelle_gleicht_der_einzelnen_Auswertung) {
    const Wertefall& fall = GetParam();
    const Wertetabelle tabelle =
        Wertetabelle_Berechnen({{"y1", fall.formel}}, fall.von, fall.bis, fall.schritt);
    ASSERT_EQ(tabelle.Fehler, "");
    ASSERT_EQ(tabelle.Spalten.size(), 2u);
    const Tabellen_Spalte& werte = tabelle.Spalten[1];
    ASSERT_EQ(werte.Zellen.size(), tabelle.Zeilen_Anzahl());
    bool gefunden = false;
    for (std::size_t i = 0; i < tabelle.Zeilen_Anzahl(); ++i) {
        // Each step in the table is whole or a power-of-two fraction, so von + i·schritt is exact
        // here and lands on the row's own x.
        const long double x = fall.von + static_cast<long double>(i) * fall.schritt;
        EXPECT_EQ(tabelle.Spalten[0].Zellen[i], Bericht_Zahl(x)) << "Zeile " << i;
        EXPECT_EQ(werte.Zellen[i], Einzeln(fall.formel, x)) << "x = " << static_cast<double>(x);
        // Negative zero must never show, even where -x or sin(0)·(0-1) gives -0.
        EXPECT_NE(werte.Zellen[i], "-0");
        // The marked row is found by its text; gefunden catches a table that skips it.
        if (tabelle.Spalten[0].Zellen[i] == fall.erwartet_x) {
            EXPECT_EQ(werte.Zellen[i], fall.erwartet_wert);
            gefunden = true;
        }
    }
    EXPECT_TRUE(gefunden) << "keine Zeile x = " << fall.erwartet_x;
    // The last row must be bis itself.
    EXPECT_EQ(tabelle.Spalten[0].Zellen.back(), Bericht_Zahl(fall.bis)) << "bis fehlt";
}

// e^12000 is about 10^5211, beyond the long double range, so that row fails instead of showing
// INF. With the 64-bit significand that long double has here (1E4932 fits), 2^(0-33) is one step
// at 1234567890, which lies between 2^30 and 2^31.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Werte_Wie_Einzeln,
    testing::Values(
        Wertefall{"Polynom", "x^3-x^2-6x", -10, 10, 1, "-2", "0"},
        Wertefall{"Pol_von_1_durch_x", "1/x", -1, 1, 0.125L, "0", Nicht_Definiert},
        Wertefall{"ln_links_von_0", "ln(x)", -2, 2, 0.25L, "-1", Nicht_Definiert},
        Wertefall{"Wurzel_aus_Negativem", "sqrt(x)", -3, 3, 0.5L, "-0,5", Nicht_Definiert},
        Wertefall{"Ueberlauf", "e^x", 0, 20000, 500, "12000", Nicht_Definiert},
        Wertefall{"Sinus_fein", "5*sin(x)", -4, 4, 0.015625L, "0,5", "2,397127693"},
        Wertefall{"Tangens_nahe_Pol", "tan(x)", 1.5L, 1.5625L, 0.0625L, "1,5", "14,10141995"},
        Wertefall{"grosse_Werte", "x^5", 0, 1e6L, 1e5L, "100000", "1E25"},
        Wertefall{"kleine_Werte", "1/x^5", 1000, 2000, 500, "1000", "1E-15"},
        Wertefall{"negative_Null", "-x", -2, 2, 1, "0", "0"},
        Wertefall{"Produkt_negative_Null", "sin(x)*(0-1)", 0, 3, 1, "0", "0"},
        // 1234567890,5 is a tie: up in magnitude; just below it stays down, where a value
        // rounded to double first would already read ...0,5 and go up.
        Wertefall{"Gleichstand_auf", "x+0,5", 1234567890, 1234567890, 1, "1234567890",
                  "1234567891"},
        Wertefall{"Gleichstand_negativ", "0-x-0,5", 1234567890, 1234567890, 1, "1234567890",
                  "-1234567891"},
        Wertefall{"knapp_unter_Gleichstand", "x+0,5-2^(0-33)", 1234567890, 1234567890, 1,
                  "1234567890", "1234567890"}),
    [](const auto& fall) { return std::string(fall.param.name); });

// --- rows: bis included, the limit, refusals -----------------------------------------------------

struct Zeilenfall {
    const char* name;
    long double von, bis, schritt;
    std::size_t zeilen;    // 0: refused
    const char* letztes_x; // with zeilen
    const char* fehler;    // without
};

class Tabellen_Zeilen : public testing::TestWithParam<Zeilenfall> {};

// A refused table carries exactly its message and no columns. For y1 = x, the last value cell
// repeats the last x text.
TEST_P(Tabellen_Zeilen, zaehlt_bis_mit_und_lehnt_ab) {
    const Zeilenfall& fall = GetParam();
    const Wertetabelle tabelle =
        Wertetabelle_Berechnen({{"y1", "x"}}, fall.von, fall.bis, fall.schritt);
    if (fall.zeilen == 0) {
        EXPECT_EQ(tabelle.Fehler, fall.fehler);
        EXPECT_TRUE(tabelle.Spalten.empty());
        return;
    }
    EXPECT_EQ(tabelle.Fehler, "");
    ASSERT_EQ(tabelle.Zeilen_Anzahl(), fall.zeilen);
    EXPECT_EQ(X_Texte(tabelle).back(), fall.letztes_x);
    EXPECT_EQ(tabelle.Spalten[1].Zellen.back(), fall.letztes_x);
}

// Rows run from von in whole steps, and bis is kept when rounding puts it just beside the grid:
// 1,3/0,1 need not come out exactly 13 in binary, yet there are 14 rows. When bis is not on the
// grid, the last step below it ends the table. 10001 rows are refused. 2E4932 as a width overflows
// long double, while 4E4931 fits. A negative step with von over bis reports the step, so the step
// is checked first.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Tabellen_Zeilen,
    testing::Values(
        Zeilenfall{"Zehntel_bis_1", 0, 1, 0.1L, 11, "1", nullptr},
        Zeilenfall{"bis_durch_Rundung_neben_dem_Raster", 0, 1.3L, 0.1L, 14, "1,3", nullptr},
        Zeilenfall{"bis_nicht_auf_dem_Raster", 0, 1, 0.3L, 4, "0,9", nullptr},
        Zeilenfall{"eine_Zeile", 5, 5, 1, 1, "5", nullptr},
        Zeilenfall{"zehntausend_Zeilen", 0, 9999, 1, 10000, "9999", nullptr},
        Zeilenfall{"zehntausend_feine_Zeilen", 0, 0.9999L, 0.0001L, 10000, "0,9999", nullptr},
        Zeilenfall{"zehntausendeins_Zeilen", 0, 10000, 1, 0, nullptr,
                   Meldung_Tabelle_Zu_Viele_Zeilen},
        Zeilenfall{"zehntausendeins_feine_Zeilen", 0, 1, 0.0001L, 0, nullptr,
                   Meldung_Tabelle_Zu_Viele_Zeilen},
        Zeilenfall{"Bereich_ueberlaeuft", -1e4932L, 1e4932L, 1e4931L, 0, nullptr,
                   Meldung_Tabelle_Bereich_Zu_Gross},
        Zeilenfall{"riesiger_Bereich", -2e4931L, 2e4931L, 1e4931L, 5, "2E4931", nullptr},
        Zeilenfall{"winziger_Schritt", 0, 1, 1e-4940L, 0, nullptr, Meldung_Tabelle_Zu_Viele_Zeilen},
        Zeilenfall{"Schritt_null", 0, 1, 0, 0, nullptr, Meldung_Tabelle_Schritt_Nicht_Positiv},
        Zeilenfall{"Schritt_negativ", 1, 0, -0.5L, 0, nullptr,
                   Meldung_Tabelle_Schritt_Nicht_Positiv},
        Zeilenfall{"von_ueber_bis", 1, 0, 0.5L, 0, nullptr, Meldung_Tabelle_Von_Groesser_Bis},
        Zeilenfall{"unendlich", 0, Unendlich, 1, 0, nullptr, Meldung_Tabelle_Nicht_Endlich},
        Zeilenfall{"keine_Zahl", std::numeric_limits<long double>::quiet_NaN(), 1, 1, 0, nullptr,
                   Meldung_Tabelle_Nicht_Endlich}),
    [](const auto& fall) { return std::string(fall.param.name); });

struct Textfall {
    const char* name;
    const char* von;
    const char* bis;
    const char* schritt;
    const char* fehler; // "" where the texts are read
};

class Tabellen_Texte : public testing::TestWithParam<Textfall> {};

TEST_P(Tabellen_Texte, liest_mit_Dezimalkomma) {
    const Textfall& fall = GetParam();
    const Wertetabelle tabelle =
        Wertetabelle_Berechnen({{"y1", "x"}}, fall.von, fall.bis, fall.schritt);
    // Spalten must be empty exactly when a message is expected.
    EXPECT_EQ(tabelle.Fehler, fall.fehler);
    EXPECT_EQ(tabelle.Spalten.empty(), *fall.fehler != '\0');
}

// Each message names the field and quotes its text; a blank text gets the missing-number message
// instead.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Tabellen_Texte,
    testing::Values(Textfall{"Komma", " -0,5 ", "0,5", "0,25", ""},
                    Textfall{"Exponent", "-1E-3", "1e-3", "5E-4", ""},
                    Textfall{"Buchstaben", "abc", "1", "1",
                             "„abc“ bei „von“ ist keine gültige Zahl."},
                    Textfall{"Punkt", "0", "1.5", "1", "„1.5“ bei „bis“ ist keine gültige Zahl."},
                    Textfall{"leer", "0", "1", " ", "Bei „Schrittweite“ fehlt die Zahl."},
                    Textfall{"Schritt_null", "0", "1", "0", Meldung_Tabelle_Schritt_Nicht_Positiv}),
    [](const auto& fall) { return std::string(fall.param.name); });

// --- x reads as typed --------------------------------------------------------------------------

TEST(Wertetabelle_X, Zehntel_lesen_sich_wie_getippt_und_0_ist_genau_0) {
    // -0,9 + 9 * 0,1 is 5,4E-20 in binary; the row is 0, and 1/x fails there.
    const Wertetabelle tabelle = Wertetabelle_Berechnen({{"y1", "1/x"}}, "-0,9", "0,9", "0,1");
    ASSERT_EQ(tabelle.Fehler, "");
    const std::vector<std::string> erwartet = {
        "-0,9", "-0,8", "-0,7", "-0,6", "-0,5", "-0,4", "-0,3", "-0,2", "-0,1", "0",
        "0,1",  "0,2",  "0,3",  "0,4",  "0,5",  "0,6",  "0,7",  "0,8",  "0,9"};
    EXPECT_EQ(X_Texte(tabelle), erwartet);
    // Row 9 must be exactly 0 for 1/x to fail there.
    EXPECT_EQ(tabelle.Spalten[1].Zellen[9], Nicht_Definiert);
    // Row 12 is x = 0,3, and 1/0,3 shows ten significant digits.
    EXPECT_EQ(tabelle.Spalten[1].Zellen[12], "3,333333333");
}

TEST(Wertetabelle_X, die_letzte_Zeile_ist_genau_bis) {
    // 13 * 0,1 is not the number "1,3" reads as; the row is, so the pole at bis shows. (13/10:
    // a constant in a formula is read as a double, a bound in long double.)
    const Wertetabelle tabelle = Wertetabelle_Berechnen({{"y1", "1/(x-13/10)"}}, "0", "1,3", "0,1");
    ASSERT_EQ(tabelle.Zeilen_Anzahl(), 14u);
    EXPECT_EQ(X_Texte(tabelle).back(), "1,3");
    EXPECT_EQ(tabelle.Spalten[1].Zellen.back(), Nicht_Definiert);
    // Row 12 is x = 1,2, and 1/(1,2-1,3) gives -10.
    EXPECT_EQ(tabelle.Spalten[1].Zellen[12], "-10");
}

TEST(Wertetabelle_X, ein_kleines_x_bei_0_bleibt) {
    const Wertetabelle tabelle = Wertetabelle_Berechnen({{"y1", "x"}}, -1e-15L, 1, 1);
    // The first row keeps von though it is this close to 0; 1 - (-1E-15) is a single step, so bis
    // closes a two-row table.
    EXPECT_EQ(X_Texte(tabelle), (std::vector<std::string>{"-1E-15", "1"}));
}

TEST(Wertetabelle_X, zu_feine_Schritte_werden_gemeldet) {
    const Wertetabelle tabelle =
        Wertetabelle_Berechnen({{"y1", "x"}}, "1000000", "1000000,001", "0,0001");
    // 0,001/0,0001 gives 10 steps and 11 rows; shown to ten significant digits, 1000000,0001 reads
    // as "1000000", so rows look alike.
    EXPECT_EQ(tabelle.Zeilen_Anzahl(), 11u);
    // Such rows are only reported in Meldungen; the table is still built.
    EXPECT_EQ(tabelle.Meldungen, std::vector<std::string>{Meldung_Tabelle_X_Gleich_Aussehend});
}

// --- formulas that give no column --------------------------------------------------------------

TEST(Wertetabelle_Formeln, je_eine_Meldung_statt_Zahlen) {
    // y2, y3 and y4 each yield one message, in formula order, and no column, while y1 and y5 keep
    // their columns.
    const Wertetabelle tabelle = Wertetabelle_Berechnen(
        {{"y1", "x^2"}, {"y2", "sinx"}, {"y3", "  "}, {"y4", std::string(300, 'x')}, {"y5", "1/x"}},
        -1, 1, 1);
    ASSERT_EQ(tabelle.Fehler, "");
    ASSERT_EQ(tabelle.Spalten.size(), 3u);
    // The x column's title is just "x"; the others join name and formula with " = ".
    EXPECT_EQ(Spaltentitel(tabelle.Spalten[0]), "x");
    EXPECT_EQ(Spaltentitel(tabelle.Spalten[1]), "y1 = x^2");
    EXPECT_EQ(Spaltentitel(tabelle.Spalten[2]), "y5 = 1/x");
    EXPECT_EQ(tabelle.Spalten[1].Zellen, (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_EQ(tabelle.Spalten[2].Zellen, (std::vector<std::string>{"-1", Nicht_Definiert, "1"}));
    const std::vector<std::string> erwartet = {
        "y2 wird nicht berechnet: „sinx“ ist kein bekanntes Wort – meinten Sie sin(x)? (Zeichen 1)",
        "Die Formel y3 ist leer.",
        "Die Formel y4 ist zu lang (höchstens 255 Zeichen).",
    };
    EXPECT_EQ(tabelle.Meldungen, erwartet);
}

TEST(Wertetabelle_Formeln, ein_Hinweis_laesst_die_Spalte_stehen) {
    // A hint keeps the column: "2(x+1)" is read as 2, so both cells are "2".
    const Wertetabelle tabelle = Wertetabelle_Berechnen({{"y1", "2(x+1)"}}, 0, 1, 1);
    ASSERT_EQ(tabelle.Spalten.size(), 2u);
    EXPECT_EQ(tabelle.Spalten[1].Zellen, (std::vector<std::string>{"2", "2"}));
    ASSERT_EQ(tabelle.Meldungen.size(), 1u);
    // rfind at position 0 checks that the message starts with this text.
    EXPECT_EQ(tabelle.Meldungen[0].rfind("y1: 2(x+1) wird als 2 gelesen", 0), 0u)
        << tabelle.Meldungen[0];
}

TEST(Wertetabelle_Formeln, ohne_gueltige_Formel_keine_Tabelle) {
    // Only an empty formula list is a Fehler.
    EXPECT_EQ(Wertetabelle_Berechnen({}, 0, 1, 1).Fehler, Meldung_Tabelle_Keine_Formel);
    const Wertetabelle tabelle = Wertetabelle_Berechnen({{"y1", "foo"}}, 0, 1, 1);
    // Formulas that all fail give no Fehler, but no columns either.
    EXPECT_EQ(tabelle.Fehler, "");
    EXPECT_TRUE(tabelle.Spalten.empty());
    EXPECT_EQ(tabelle.Meldungen.size(), 1u);
}

// --- CSV ---------------------------------------------------------------------------------------

constexpr const char* Bom = "\xEF\xBB\xBF";

// Reads the file as a spreadsheet would: after the BOM, lines ending in CR LF, cells split at
// ";" outside quotes, "" inside quotes a quote.
std::vector<std::vector<std::string>> Csv_Lesen(const std::string& csv) {
    std::vector<std::vector<std::string>> zeilen;
    // The file must start with the three BOM bytes, which the loop skips by starting at 3.
    EXPECT_EQ(csv.rfind(Bom, 0), 0u);
    // A row starts as one empty cell, so each ";" opens the next cell.
    std::vector<std::string> zeile(1);
    bool zitiert = false;
    for (std::size_t i = 3; i < csv.size(); ++i) {
        const char c = csv[i];
        if (zitiert) {
            // A doubled quote inside quotes is one literal quote; the bounds check keeps the
            // lookahead inside the text.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                zeile.back() += '"';
                ++i;
            } else if (c == '"') {
                zitiert = false;
            } else {
                zeile.back() += c;
            }
        } else if (c == '"') {
            zitiert = true;
        } else if (c == ';') {
            zeile.emplace_back();
        } else if (c == '\r') {
            // CR must be followed by LF, and the pair ends the row.
            EXPECT_EQ(i + 1 < csv.size() ? csv[i + 1] : '\0', '\n') << "CR ohne LF";
            ++i;
            zeilen.push_back(zeile);
            zeile.assign(1, "");
        } else {
            // A bare LF outside quotes is flagged, since rows must end in CR LF.
            EXPECT_NE(c, '\n') << "LF ohne CR";
            zeile.back() += c;
        }
    }
    // After the final CR LF only the fresh empty row may remain, so a missing last line ending
    // fails.
    EXPECT_EQ(zeile, std::vector<std::string>(1)) << "die letzte Zeile endet nicht mit CR LF";
    return zeilen;
}

TEST(Wertetabelle_CSV, liest_sich_zurueck_als_dieselben_Zellen) {
    const Wertetabelle tabelle =
        Wertetabelle_Berechnen({{"y1", "x^2"}, {"y2", "1/x"}}, "-1", "1", "0,5");
    const std::string csv = Wertetabelle_CSV(tabelle);
    // The small table is checked byte for byte: semicolons, decimal commas, the undefined text
    // written plainly, and CR LF after every row including the last.
    EXPECT_EQ(csv, std::string(Bom) + "x;y1 = x^2;y2 = 1/x\r\n"
                                      "-1;1;-1\r\n"
                                      "-0,5;0,25;-2\r\n"
                                      "0;0;nicht definiert\r\n"
                                      "0,5;0,25;2\r\n"
                                      "1;1;1\r\n");

    const Wertetabelle gross = Wertetabelle_Berechnen(
        {{"y1", "x^3-x^2-6x"}, {"y2", "5*sin(x)"}, {"y3", "ln(x)"}}, "-10", "10", "0,01");
    const auto zeilen = Csv_Lesen(Wertetabelle_CSV(gross));
    // One extra line for the titles.
    ASSERT_EQ(zeilen.size(), gross.Zeilen_Anzahl() + 1);
    for (std::size_t s = 0; s < gross.Spalten.size(); ++s) {
        EXPECT_EQ(zeilen[0][s], Spaltentitel(gross.Spalten[s]));
        for (std::size_t z = 0; z < gross.Zeilen_Anzahl(); ++z)
            ASSERT_EQ(zeilen[z + 1][s], gross.Spalten[s].Zellen[z]) << "Zeile " << z;
    }
}

TEST(Wertetabelle_CSV, zitiert_Titel_mit_Trennzeichen) {
    Wertetabelle tabelle;
    // Built by hand without computing, to reach a title that needs quoting.
    tabelle.Spalten = {{"x", "", {"1"}}, {"y1", "a;\"b\"", {"2,5"}}};
    const std::string csv = Wertetabelle_CSV(tabelle);
    // The title holding ";" and quotes is wrapped in quotes with each quote doubled, and reads
    // back unchanged.
    EXPECT_EQ(csv, std::string(Bom) + "x;\"y1 = a;\"\"b\"\"\"\r\n1;2,5\r\n");
    EXPECT_EQ(Csv_Lesen(csv),
              (std::vector<std::vector<std::string>>{{"x", "y1 = a;\"b\""}, {"1", "2,5"}}));
}

} // namespace
