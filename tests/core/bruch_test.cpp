// Linear systems solved exactly in fractions: the numbers as the table holds them, the lines
// the page writes, and a table of random systems checked against an independent test of each
// answer (the solution put back into the equations, the parameters of a general solution, the
// combination that contradicts).
#include "bruch_naeherung.h"
#include "solve/bruch/bruch_gauss.h"
#include "solve/bruch/bruch_text.h"
#include "solve/bruch/bruch_zeilen.h"
#include "solve/bruch/system_zeilen.h"
#include "solve/gausalgorithmus.h"
#include "solve/text/c_format.h"
#include "solve/text/umwandlung.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// ---- the numbers of the table ----

struct Lesefall {
    const char* text;
    const char* wert; // the fraction, or "" where the text is not taken exactly
};

class Dezimal_Bruch_Tabelle : public testing::TestWithParam<Lesefall> {};

TEST_P(Dezimal_Bruch_Tabelle, TakesTheTypedDecimalExactly) {
    const Lesefall& fall = GetParam();
    const std::optional<mpq_class> wert = Dezimal_Bruch(fall.text);
    if (*fall.wert == '\0') {
        EXPECT_FALSE(wert.has_value()) << fall.text;
        return;
    }
    ASSERT_TRUE(wert.has_value()) << fall.text;
    EXPECT_EQ(wert->get_str(), fall.wert);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Dezimal_Bruch_Tabelle,
    testing::Values(Lesefall{"1,5", "3/2"}, Lesefall{"-3", "-3"}, Lesefall{"0,1", "1/10"},
                    Lesefall{" 12,50 ", "25/2"}, Lesefall{"+7", "7"}, Lesefall{"1,5E-3", "3/2000"},
                    Lesefall{"2e3", "2000"}, Lesefall{"-0,000", "0"},
                    Lesefall{"123456789012345678901234567890", "123456789012345678901234567890"},
                    // Longer than a quick exact solve takes: the decimals alone.
                    Lesefall{"1234567890123456789012345678901", ""}, Lesefall{"1E31", ""},
                    Lesefall{"abc", ""}, Lesefall{"1,2,3", ""}, Lesefall{"", ""},
                    Lesefall{"1.5", ""}),
    [](const auto& zeile) { return "fall_" + std::to_string(zeile.index); });

struct Dezimalfall {
    mpq_class wert;
    const char* text;
};

class Bruch_Dezimal_Tabelle : public testing::TestWithParam<Dezimalfall> {};

TEST_P(Bruch_Dezimal_Tabelle, WritesWhatPrintfWrites) {
    EXPECT_EQ(Bruch_Dezimal(GetParam().wert), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bruch_Dezimal_Tabelle,
    testing::Values(Dezimalfall{mpq_class(2, 3), " 0.6666666667"},
                    Dezimalfall{mpq_class(-1, 3), "-0.3333333333"},
                    Dezimalfall{mpq_class(4, 5), " 0.8"}, Dezimalfall{mpq_class(0), " 0"},
                    Dezimalfall{mpq_class(5), " 5"},
                    Dezimalfall{mpq_class("1000000000000"), " 1E+12"},
                    Dezimalfall{mpq_class("9999999999"), " 9999999999"},
                    Dezimalfall{mpq_class("99999999995"), " 1E+11"},
                    Dezimalfall{mpq_class(1, 100000), " 1E-05"},
                    Dezimalfall{mpq_class(1, 10000), " 0.0001"},
                    Dezimalfall{mpq_class(-123456789, 1000), "-123456.789"},
                    // Exactly half-way: to the even digit, as printf rounds a tie.
                    Dezimalfall{mpq_class("12345678905/100000000000"), " 0.123456789"},
                    Dezimalfall{mpq_class("12345678915/100000000000"), " 0.1234567892"}),
    [](const auto& zeile) { return "fall_" + std::to_string(zeile.index); });

// Against printf of the nearest extended value: the same text, except where the exact value
// lies so near the half-way point between two ten-digit decimals that the extended value, a
// unit of 2^-64 away, falls on the other side.
TEST(Bruch_Dezimal, AgreesWithPrintfOfTheNearestExtendedValue) {
    std::mt19937_64 zufall(31);
    std::uniform_int_distribution<long> zaehler(-999999999, 999999999);
    std::uniform_int_distribution<long> nenner(1, 999999);
    std::uniform_int_distribution<int> zehner(-12, 12);
    int gleich = 0;
    for (int i = 0; i < 20000; ++i) {
        mpq_class q(zaehler(zufall), nenner(zufall));
        q.canonicalize();
        const int z = zehner(zufall);
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(z < 0 ? -z : z));
        if (z < 0)
            q /= p;
        else
            q *= p;
        const std::string exakt = Bruch_Dezimal(q);
        const std::string gedruckt = Format_C("% .10LG", Bruch_Naeherung(q));
        if (exakt == gedruckt) {
            ++gleich;
            continue;
        }
        // The two shown values differ by one unit of their last digit, and q is half-way.
        const mpq_class a = *Punkt_Dezimal_Bruch(exakt);
        const mpq_class b = *Punkt_Dezimal_Bruch(gedruckt);
        const mpq_class abstand = abs(q - (a + b) / 2);
        EXPECT_LT(abstand, abs(a - b) * mpq_class(1, 1000000)) << exakt << " " << gedruckt;
    }
    EXPECT_GT(gleich, 19990);
}

} // namespace

namespace {

// ---- the lines of the page ----

// A system as the table holds it: each equation its coefficients, then its value, as typed.
using Texte = std::vector<std::vector<std::string>>;

struct Gelesen {
    Gauss_Matrix koeffizienten{};
    Gauss_Vektor werte{};
    std::optional<Bruch_System> exakt;
};

Gelesen Lesen(const Texte& texte) {
    Gelesen g;
    const int n = static_cast<int>(texte.size());
    Bruch_System s;
    s.Anzahl = n;
    bool genau = true;
    for (int j = 1; j <= n; ++j) {
        std::vector<mpq_class> zeile;
        for (int k = 1; k <= n + 1; ++k) {
            const std::string& text = texte[j - 1][k - 1];
            (k <= n ? g.koeffizienten[k][j] : g.werte[j]) = StrToFloat(text);
            const std::optional<mpq_class> wert = Dezimal_Bruch(text);
            genau = genau && wert.has_value();
            if (wert) zeile.push_back(*wert);
        }
        if (!genau) continue;
        s.b.push_back(zeile.back());
        zeile.pop_back();
        s.A.push_back(zeile);
    }
    if (genau) g.exakt = s;
    return g;
}

// The lines the page lists for the system, before its separator.
std::vector<std::string> Zeilen(const Texte& texte) {
    const Gelesen g = Lesen(texte);
    const int n = static_cast<int>(texte.size());
    Gausalgorithmus gauss;
    const bool ohne_werte = gauss.Loesen(g.koeffizienten, g.werte, n);
    const Bruch_Loesung exakt = g.exakt ? Bruch_Loesen(*g.exakt) : Bruch_Loesung{};
    return System_Zeilen(gauss, ohne_werte, n, exakt);
}

struct Zeilenfall {
    const char* name;
    Texte system;
    std::vector<std::string> zeilen;
};

class System_Zeilen_Tabelle : public testing::TestWithParam<Zeilenfall> {};

TEST_P(System_Zeilen_Tabelle, AreExact) {
    EXPECT_EQ(Zeilen(GetParam().system), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, System_Zeilen_Tabelle,
    testing::Values(
        // The learner's 2/3 and 1/3 beside the decimals.
        Zeilenfall{"thirds",
                   {{"1", "1", "1"}, {"1", "-2", "0"}},
                   {"X[1] =  0.6666666667   (= 2/3)", "X[2] =  0.3333333333   (= 1/3)"}},
        // Decimals that are the exact values need no fraction.
        Zeilenfall{
            "exact_decimals", {{"2", "1", "3"}, {"1", "3", "5"}}, {"X[1] =  0.8", "X[2] =  1.4"}},
        Zeilenfall{"sevenths",
                   {{"7", "0", "1"}, {"0", "7", "-3"}},
                   {"X[1] =  0.1428571429   (= 1/7)", "X[2] = -0.4285714286   (= -3/7)"}},
        // A denominator of seven digits is no fraction a learner writes.
        Zeilenfall{"large_denominator",
                   {{"1234567", "0", "1"}, {"0", "1", "1"}},
                   {"X[1] =  8.100005913E-07", "X[2] =  1"}},
        Zeilenfall{"decimal_coefficients",
                   {{"0,5", "0,25", "1"}, {"1,5", "-0,5", "0,1"}},
                   {"X[1] =  0.84", "X[2] =  2.32"}},
        // The general solution, in fractions, with t for the free unknown.
        Zeilenfall{"infinitely_many",
                   {{"1", "2", "3"}, {"2", "4", "6"}},
                   {"Keine eindeutige Loesung!",
                    "Das System hat unendlich viele Lösungen (nur 1 von 2 Gleichungen sind "
                    "unabhängig).",
                    "X[1] = 3 - 2·t", "X[2] = t (frei wählbar)"}},
        Zeilenfall{"two_parameters",
                   {{"1", "1", "1", "2"}, {"2", "2", "2", "4"}, {"3", "3", "3", "6"}},
                   {"Keine eindeutige Loesung!",
                    "Das System hat unendlich viele Lösungen (nur 1 von 3 Gleichungen sind "
                    "unabhängig).",
                    "X[1] = 2 - t - s", "X[2] = t (frei wählbar)", "X[3] = s (frei wählbar)"}},
        Zeilenfall{"fractional_directions",
                   {{"2", "3", "0", "1"}, {"0", "0", "1", "2"}, {"4", "6", "1", "4"}},
                   {"Keine eindeutige Loesung!",
                    "Das System hat unendlich viele Lösungen (nur 2 von 3 Gleichungen sind "
                    "unabhängig).",
                    "X[1] = 1/2 - 3/2·t", "X[2] = t (frei wählbar)", "X[3] = 2"}},
        // Where the contradiction is, in the learner's numbering.
        Zeilenfall{"contradiction",
                   {{"1", "2", "3"}, {"2", "4", "7"}},
                   {"Keine Loesung!", "Die Gleichungen widersprechen sich.",
                    "Gleichung 2 − 2·Gleichung 1 ergibt 0 = 1"}},
        Zeilenfall{"contradiction_of_three",
                   {{"1", "1", "0", "1"}, {"0", "1", "1", "1"}, {"1", "2", "1", "5"}},
                   {"Keine Loesung!", "Die Gleichungen widersprechen sich.",
                    "Gleichung 3 − Gleichung 1 − Gleichung 2 ergibt 0 = 3"}},
        // A cell too long for the exact solve: the decimals alone, as before.
        Zeilenfall{"too_long_for_fractions",
                   {{"1,0000000000000000000000000000001", "1", "1"}, {"1", "-2", "0"}},
                   {"X[1] =  0.6666666667", "X[2] =  0.3333333333"}},
        // 2x1 + x2 = 1, 2.000000000001x1 + x2 = 1.000000000001 with one cell too long for the
        // exact solve: nothing vouches for the digits, so the warning stays.
        Zeilenfall{"nearly_singular_without_fractions",
                   {{"2", "1", "1"}, {"2,000000000001", "1", "1,0000000000010000000000000000001"}},
                   {"X[1] =  1", "X[2] = -1",
                    "Achtung: das System ist fast singulär; die Werte sind ungenau."}}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// ---- random systems against an independent check ----

struct Zufallssystem {
    Bruch_System system;
    std::vector<mpq_class> x0; // a solution where there is one
};

// Coefficients as decimals with `stellen` places and `ziffern` digits in all.
mpq_class Zufallszahl(std::mt19937_64& zufall, int ziffern, int stellen) {
    long grenze = 1;
    for (int i = 0; i < ziffern; ++i)
        grenze *= 10;
    std::uniform_int_distribution<long> verteilung(-grenze + 1, grenze - 1);
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(stellen));
    mpq_class q(mpz_class(verteilung(zufall)), p);
    q.canonicalize();
    return q;
}

// A x.
std::vector<mpq_class> Mal(const Bruch_System& s, const std::vector<mpq_class>& x) {
    std::vector<mpq_class> ergebnis;
    for (int j = 0; j < s.Anzahl; ++j) {
        mpq_class summe = 0;
        for (int k = 0; k < s.Anzahl; ++k)
            summe += s.A[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] *
                     x[static_cast<std::size_t>(k)];
        ergebnis.push_back(summe);
    }
    return ergebnis;
}

// n equations of rank `rang`: the last n - rang are whole combinations of the first.
Bruch_System Zufaellig(std::mt19937_64& zufall, int n, int rang, int ziffern, int stellen) {
    Bruch_System s;
    s.Anzahl = n;
    std::uniform_int_distribution<int> klein(-3, 3);
    for (int j = 0; j < n; ++j) {
        std::vector<mpq_class> zeile(static_cast<std::size_t>(n));
        if (j < rang) {
            for (mpq_class& e : zeile)
                e = Zufallszahl(zufall, ziffern, stellen);
        } else {
            for (int i = 0; i < rang; ++i) {
                const int f = klein(zufall);
                for (int k = 0; k < n; ++k)
                    zeile[static_cast<std::size_t>(k)] +=
                        f * s.A[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
            }
        }
        s.A.push_back(zeile);
    }
    return s;
}

enum class Art { Regulaer, Unendlich, Widerspruch };

struct Reihe {
    const char* name;
    Art art;
    int ziffern;
    int stellen;
};

class Bruch_Zufall : public testing::TestWithParam<Reihe> {};

TEST_P(Bruch_Zufall, EveryAnswerPassesAnIndependentCheck) {
    const Reihe& reihe = GetParam();
    std::mt19937_64 zufall(4711);
    for (int versuch = 0; versuch < 60; ++versuch) {
        const int n = 2 + versuch % 9;
        const int rang = reihe.art == Art::Regulaer ? n : 1 + versuch % (n - 1);
        Bruch_System s = Zufaellig(zufall, n, rang, reihe.ziffern, reihe.stellen);
        std::vector<mpq_class> x0;
        for (int k = 0; k < n; ++k)
            x0.push_back(Zufallszahl(zufall, 3, 1));
        s.b = Mal(s, x0);
        // Off the column space: one right-hand side of a dependent equation moved.
        if (reihe.art == Art::Widerspruch) s.b.back() += 1;
        const Bruch_Loesung l = Bruch_Loesen(s);
        SCOPED_TRACE("n = " + std::to_string(n) + ", rank " + std::to_string(rang));
        switch (reihe.art) {
        case Art::Regulaer: {
            ASSERT_EQ(l.Art, Bruch_Art::Eindeutig);
            EXPECT_EQ(Mal(s, l.Werte), s.b);
            break;
        }
        case Art::Unendlich: {
            ASSERT_EQ(l.Art, Bruch_Art::Unendlich_Viele);
            EXPECT_EQ(l.Rang, rang);
            ASSERT_EQ(l.Frei.size(), static_cast<std::size_t>(n - rang));
            // Every choice of the parameters is a solution, the free unknowns their own.
            for (int wahl = 0; wahl < 3; ++wahl) {
                std::vector<mpq_class> t;
                for (std::size_t p = 0; p < l.Frei.size(); ++p)
                    t.push_back(Zufallszahl(zufall, 4, 2));
                std::vector<mpq_class> x = l.Konstante;
                for (int k = 0; k < n; ++k)
                    for (std::size_t p = 0; p < t.size(); ++p)
                        x[static_cast<std::size_t>(k)] +=
                            l.Richtung[static_cast<std::size_t>(k)][p] * t[p];
                EXPECT_EQ(Mal(s, x), s.b);
                for (std::size_t p = 0; p < t.size(); ++p)
                    EXPECT_EQ(x[static_cast<std::size_t>(l.Frei[p])], t[p]);
            }
            break;
        }
        case Art::Widerspruch: {
            ASSERT_EQ(l.Art, Bruch_Art::Widerspruch);
            // The combination takes every unknown away and leaves 0 = c with c not 0.
            mpq_class c = 0;
            for (int k = 0; k < n; ++k) {
                mpq_class summe = 0;
                for (int j = 0; j < n; ++j)
                    summe += l.Kombination[static_cast<std::size_t>(j)] *
                             s.A[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
                EXPECT_EQ(summe, 0);
            }
            for (int j = 0; j < n; ++j)
                c += l.Kombination[static_cast<std::size_t>(j)] * s.b[static_cast<std::size_t>(j)];
            EXPECT_NE(c, 0);
            EXPECT_EQ(c, l.Widerspruch_Wert);
            break;
        }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reihen, Bruch_Zufall,
                         testing::Values(Reihe{"regular_integers", Art::Regulaer, 4, 0},
                                         Reihe{"regular_decimals", Art::Regulaer, 6, 3},
                                         Reihe{"singular_consistent", Art::Unendlich, 3, 1},
                                         Reihe{"inconsistent", Art::Widerspruch, 3, 1}),
                         [](const auto& zeile) { return std::string(zeile.param.name); });

// The extended elimination's decimals and the exact values agree in every digit the page shows,
// for random regular systems typed as decimals.
TEST(Bruch_Zufall_Dezimal, ExtendedDecimalsShowTheExactDigits) {
    std::mt19937_64 zufall(99);
    int geprueft = 0;
    for (int versuch = 0; versuch < 200; ++versuch) {
        const int n = 2 + versuch % 9;
        Texte texte(static_cast<std::size_t>(n));
        for (auto& zeile : texte)
            for (int k = 0; k <= n; ++k)
                zeile.push_back(FloatToStr(Zufallszahl(zufall, 4, 2).get_d()));
        const Gelesen g = Lesen(texte);
        ASSERT_TRUE(g.exakt.has_value());
        Gausalgorithmus gauss;
        if (gauss.Loesen(g.koeffizienten, g.werte, n)) continue;
        const Bruch_Loesung exakt = Bruch_Loesen(*g.exakt);
        ASSERT_EQ(exakt.Art, Bruch_Art::Eindeutig);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(Format_C("% .10LG", gauss.Ergebnis(i) == 0 ? 0.0L : gauss.Ergebnis(i)),
                      Bruch_Dezimal(exakt.Werte[static_cast<std::size_t>(i - 1)]))
                << "n = " << n << ", X" << i;
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 1000);
}

} // namespace
