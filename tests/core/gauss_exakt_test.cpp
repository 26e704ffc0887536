// The solver against exact arithmetic. Every system is written in decimal numbers, as the
// page reads them; the reference solves it exactly in integers (each equation multiplied by
// a power of ten) with GMP, so it knows the true solution, the true rank and whether the
// equations contradict each other.
#include "bruch_naeherung.h"
#include "solve/gausalgorithmus.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// zaehler * 10^-stellen
struct Dezimal {
    long long zaehler;
    int stellen;
};

// Equation j: the coefficients of x1..xn, then the right-hand side.
using Aufgabe = std::vector<std::vector<Dezimal>>;

long double Zehn_Hoch(int stellen) {
    long double p = 1.0L;
    for (int i = 0; i < stellen; ++i)
        p *= 10.0L; // exact up to 10^27
    return p;
}

// The nearest extended number, as reading the typed decimal gives it.
long double Lesen(Dezimal d) {
    if (d.stellen < 0) return static_cast<long double>(d.zaehler) * Zehn_Hoch(-d.stellen);
    return static_cast<long double>(d.zaehler) / Zehn_Hoch(d.stellen);
}

using Ganze_Matrix = std::vector<std::vector<mpz_class>>;

// Each equation multiplied by the power of ten that makes it integer.
Ganze_Matrix Ganzzahlig(const Aufgabe& aufgabe) {
    Ganze_Matrix m;
    for (const auto& zeile : aufgabe) {
        int stellen = 0;
        for (const Dezimal& d : zeile)
            stellen = std::max(stellen, d.stellen);
        std::vector<mpz_class> ganz;
        for (const Dezimal& d : zeile) {
            mpz_class wert = static_cast<long>(d.zaehler);
            for (int i = d.stellen; i < stellen; ++i)
                wert *= 10;
            ganz.push_back(wert);
        }
        m.push_back(ganz);
    }
    return m;
}

struct Exakt {
    int rang = 0;
    bool widerspruch = false;
    std::vector<long double> loesung; // when the rank is n
};

// Gauss-Jordan without fractions (every entry stays a minor of the system, so each division
// by the previous pivot is exact), with the first non-zero coefficient as pivot. At the end a
// pivot equation reads det * x_i = d_i; the others read 0 = d.
Exakt Exakt_Loesen(const Aufgabe& aufgabe) {
    const int n = static_cast<int>(aufgabe.size());
    Ganze_Matrix m = Ganzzahlig(aufgabe);
    std::vector<int> pivotspalte;
    mpz_class vorher = 1;
    for (int c = 0; c < n; ++c) {
        const int zeile = static_cast<int>(pivotspalte.size());
        int pivot = zeile;
        while (pivot < n && sgn(m[pivot][c]) == 0)
            ++pivot;
        if (pivot == n) continue;
        std::swap(m[pivot], m[zeile]);
        for (int i = 0; i < n; ++i) {
            if (i == zeile) continue;
            for (int j = 0; j <= n; ++j)
                if (j != c) {
                    const mpz_class zaehler = m[zeile][c] * m[i][j] - m[i][c] * m[zeile][j];
                    // A minor of the system: the division leaves no remainder.
                    mpz_divexact(m[i][j].get_mpz_t(), zaehler.get_mpz_t(), vorher.get_mpz_t());
                }
            m[i][c] = 0;
        }
        vorher = m[zeile][c];
        pivotspalte.push_back(c);
    }
    Exakt exakt;
    exakt.rang = static_cast<int>(pivotspalte.size());
    for (int i = exakt.rang; i < n; ++i)
        exakt.widerspruch = exakt.widerspruch || sgn(m[i][n]) != 0;
    if (exakt.rang < n) return exakt;
    for (int i = 0; i < n; ++i) {
        // The extended value nearest the exact quotient.
        exakt.loesung.push_back(Bruch_Naeherung(mpq_class(m[i][n], m[i][i])));
    }
    return exakt;
}

// Condition number in the infinity norm, from an inverse by Gauss-Jordan with row exchanges.
long double Kondition(const Gauss_Matrix& a, int n) {
    std::vector<std::vector<long double>> m(n, std::vector<long double>(2 * n, 0.0L));
    long double norm_a = 0.0L;
    for (int j = 0; j < n; ++j) {
        long double summe = 0.0L;
        for (int k = 0; k < n; ++k) {
            m[j][k] = a[k + 1][j + 1];
            summe += std::fabs(m[j][k]);
        }
        m[j][n + j] = 1.0L;
        norm_a = std::max(norm_a, summe);
    }
    for (int p = 0; p < n; ++p) {
        int zeile = p;
        for (int r = p + 1; r < n; ++r)
            if (std::fabs(m[r][p]) > std::fabs(m[zeile][p])) zeile = r;
        std::swap(m[p], m[zeile]);
        const long double d = m[p][p];
        for (auto& wert : m[p])
            wert /= d;
        for (int r = 0; r < n; ++r) {
            if (r == p) continue;
            const long double faktor = m[r][p];
            for (int k = 0; k < 2 * n; ++k)
                m[r][k] -= faktor * m[p][k];
        }
    }
    long double norm_inverse = 0.0L;
    for (const auto& zeile : m) {
        long double summe = 0.0L;
        for (int k = n; k < 2 * n; ++k)
            summe += std::fabs(zeile[k]);
        norm_inverse = std::max(norm_inverse, summe);
    }
    return norm_a * norm_inverse;
}

// Half a unit in the tenth significant digit: what the page's ten digits can show.
constexpr long double Zehn_Stellen = 5e-11L;
// Well below the systems whose condition the rounding of the input makes visible in ten
// digits (about 10^8), so the solver must not call them imprecise.
constexpr long double Gut_Konditioniert = 1e6L;

std::string Text(const Aufgabe& aufgabe) {
    std::string text;
    for (const auto& zeile : aufgabe) {
        for (const Dezimal& d : zeile)
            text += std::to_string(Lesen(d)) + " ";
        text += "| ";
    }
    return text;
}

// Solves the system and compares with the exact reference: a regular system is solved, to
// ten digits unless called imprecise, and a well-conditioned one is never called imprecise;
// a singular one is refused with its true rank and the right reason.
void Pruefen(const Aufgabe& aufgabe) {
    SCOPED_TRACE(Text(aufgabe));
    const int n = static_cast<int>(aufgabe.size());
    Gauss_Matrix koeffizienten{};
    Gauss_Vektor werte{};
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= n; ++k)
            koeffizienten[k][j] = Lesen(aufgabe[j - 1][k - 1]);
        werte[j] = Lesen(aufgabe[j - 1][n]);
    }
    const Exakt exakt = Exakt_Loesen(aufgabe);
    Gausalgorithmus g;
    const bool keine_loesung = g.Loesen(koeffizienten, werte, n);
    if (exakt.rang < n) {
        ASSERT_TRUE(keine_loesung) << "a singular system got values, x1 = " << g.Ergebnis(1);
        EXPECT_EQ(g.Rang(), exakt.rang);
        EXPECT_EQ(g.Befund(),
                  exakt.widerspruch ? Gauss_Befund::Widerspruch : Gauss_Befund::Unendlich_Viele);
        return;
    }
    ASSERT_FALSE(keine_loesung) << "a regular system was refused";
    EXPECT_EQ(g.Rang(), n);
    const long double kondition = Kondition(koeffizienten, n);
    if (kondition < Gut_Konditioniert) {
        EXPECT_EQ(g.Befund(), Gauss_Befund::Eindeutig) << "condition " << kondition;
    }
    if (g.Befund() != Gauss_Befund::Eindeutig) return;
    long double groesster = 0.0L;
    for (const long double x : exakt.loesung)
        groesster = std::max(groesster, std::fabs(x));
    for (int i = 1; i <= n; ++i)
        EXPECT_NEAR(g.Ergebnis(i), exakt.loesung[i - 1], Zehn_Stellen * groesster)
            << "x" << i << ", condition " << kondition;
}

long long Zufallszahl(std::mt19937& zufall, long long von, long long bis) {
    return von + static_cast<long long>(zufall() % static_cast<unsigned>(bis - von + 1));
}

// Rows of random integers from -20 to 20 with right-hand sides from -100 to 100.
std::vector<std::vector<long long>> Ganze_Zeilen(std::mt19937& zufall, int n) {
    std::vector<std::vector<long long>> zeilen(n, std::vector<long long>(n + 1));
    for (auto& zeile : zeilen) {
        for (int k = 0; k < n; ++k)
            zeile[k] = Zufallszahl(zufall, -20, 20);
        zeile[n] = Zufallszahl(zufall, -100, 100);
    }
    return zeilen;
}

Aufgabe Mit_Stellen(const std::vector<std::vector<long long>>& zeilen, int stellen) {
    Aufgabe aufgabe;
    for (const auto& zeile : zeilen) {
        std::vector<Dezimal> dezimal;
        for (const long long z : zeile)
            dezimal.push_back({z, stellen});
        aufgabe.push_back(dezimal);
    }
    return aufgabe;
}

Aufgabe Ganzzahlige_Aufgabe(std::mt19937& zufall, int n) {
    return Mit_Stellen(Ganze_Zeilen(zufall, n), 0);
}

// Upper triangular with a non-zero diagonal, about half the other coefficients zero, the
// equations shuffled: every cyclic order may meet a zero pivot, and row exchanges solve it.
Aufgabe Duenne_Aufgabe(std::mt19937& zufall, int n) {
    std::vector<std::vector<long long>> zeilen(n, std::vector<long long>(n + 1, 0));
    for (int j = 0; j < n; ++j) {
        zeilen[j][j] = Zufallszahl(zufall, 1, 20) * (zufall() % 2 ? 1 : -1);
        for (int k = j + 1; k < n; ++k)
            if (zufall() % 2) zeilen[j][k] = Zufallszahl(zufall, -20, 20);
        zeilen[j][n] = Zufallszahl(zufall, -100, 100);
    }
    std::shuffle(zeilen.begin(), zeilen.end(), zufall);
    return Mit_Stellen(zeilen, 0);
}

// Factors a/10 and b/10 that make one equation a combination of two others.
constexpr std::pair<long long, long long> Kombinationen[] = {{20, -30}, {10, 10}, {-10, 20},
                                                             {30, 10},  {5, 15},  {-25, 5}};

// One equation (two when zwei_abhaengige) replaced by a combination of two others, its
// right-hand side combined the same way (consistent) or moved off by a few units
// (contradictory). stellen: 0 for integer input, 2 for decimals such as 0,37.
Aufgabe Singulaere_Aufgabe(std::mt19937& zufall, int n, int stellen, bool widerspruch,
                           bool zwei_abhaengige) {
    auto zeilen = Ganze_Zeilen(zufall, n);
    // The combination carries one more decimal place (the factors are tenths).
    for (auto& zeile : zeilen)
        for (long long& z : zeile)
            z *= 10;
    const int abhaengige = zwei_abhaengige && n >= 4 ? 2 : 1;
    std::vector<int> reihenfolge(n);
    for (int i = 0; i < n; ++i)
        reihenfolge[i] = i;
    std::shuffle(reihenfolge.begin(), reihenfolge.end(), zufall);
    const int i = reihenfolge[0];
    const int j = reihenfolge[1];
    for (int d = 0; d < abhaengige; ++d) {
        const int k = reihenfolge[2 + d];
        // Integer input keeps integer factors.
        const std::size_t wahl = stellen == 0 ? 4 : std::size(Kombinationen);
        const auto [a, b] = Kombinationen[zufall() % wahl];
        for (int c = 0; c <= n; ++c)
            zeilen[k][c] = (a * zeilen[i][c] + b * zeilen[j][c]) / 10;
        if (widerspruch && d == 0)
            zeilen[k][n] += Zufallszahl(zufall, 1, 5) * 10 * (zufall() % 2 ? 1 : -1);
    }
    return Mit_Stellen(zeilen, stellen + 1);
}

// A system that is diagonally dominant after exchanging its first two equations (so well
// conditioned), with the coefficient 10^-winzig where the first pivot stands.
Aufgabe Winziger_Pivot(std::mt19937& zufall, int n, int winzig) {
    std::vector<std::vector<long long>> zeilen(n, std::vector<long long>(n + 1));
    for (int j = 0; j < n; ++j) {
        long long summe = 0;
        for (int k = 0; k < n; ++k) {
            if (k == j) continue;
            zeilen[j][k] = Zufallszahl(zufall, -9, 9);
            summe += std::abs(zeilen[j][k]);
        }
        zeilen[j][j] = (summe + Zufallszahl(zufall, 1, 20)) * (zufall() % 2 ? 1 : -1);
        zeilen[j][n] = Zufallszahl(zufall, -50, 50);
    }
    std::swap(zeilen[0], zeilen[1]);
    Aufgabe aufgabe = Mit_Stellen(zeilen, 0);
    aufgabe[0][0] = {1, winzig};
    return aufgabe;
}

struct Reihe {
    std::string name;
    std::function<Aufgabe(std::mt19937&)> ziehen;
    int anzahl;
};

void PrintTo(const Reihe& reihe, std::ostream* aus) {
    *aus << reihe.name;
}

class Gauss_Exakt : public testing::TestWithParam<Reihe> {};

TEST_P(Gauss_Exakt, AgreesWithTheExactSolution) {
    const Reihe& reihe = GetParam();
    unsigned saat = 0;
    for (const char zeichen : reihe.name)
        saat = saat * 31u + static_cast<unsigned char>(zeichen);
    std::mt19937 zufall(saat);
    for (int versuch = 0; versuch < reihe.anzahl; ++versuch) {
        SCOPED_TRACE("system " + std::to_string(versuch));
        Pruefen(reihe.ziehen(zufall));
        if (HasFatalFailure()) return;
    }
}

std::vector<Reihe> Reihen() {
    std::vector<Reihe> reihen;
    for (int n = 2; n <= 10; ++n) {
        const std::string groesse = "_n" + std::to_string(n);
        reihen.push_back(
            {"integer" + groesse, [n](std::mt19937& z) { return Ganzzahlige_Aufgabe(z, n); }, 50});
        reihen.push_back({"sparse_row_exchanges" + groesse,
                          [n](std::mt19937& z) { return Duenne_Aufgabe(z, n); }, 17});
    }
    for (int n = 3; n <= 10; ++n) {
        const std::string groesse = "_n" + std::to_string(n);
        for (const int stellen : {0, 2}) {
            const std::string art = stellen == 0 ? "integer" : "decimal";
            reihen.push_back({"singular_consistent_" + art + groesse,
                              [n, stellen](std::mt19937& z) {
                                  return Singulaere_Aufgabe(z, n, stellen, false, z() % 3 == 0);
                              },
                              8});
            reihen.push_back({"singular_contradictory_" + art + groesse,
                              [n, stellen](std::mt19937& z) {
                                  return Singulaere_Aufgabe(z, n, stellen, true, z() % 3 == 0);
                              },
                              8});
        }
    }
    for (int n = 2; n <= 6; ++n)
        reihen.push_back({"tiny_pivot_1e20_n" + std::to_string(n),
                          [n](std::mt19937& z) { return Winziger_Pivot(z, n, 20); }, 12});
    for (int n = 2; n <= 5; ++n)
        reihen.push_back({"tiny_pivot_1e25_n" + std::to_string(n),
                          [n](std::mt19937& z) { return Winziger_Pivot(z, n, 25); }, 12});
    return reihen;
}

INSTANTIATE_TEST_SUITE_P(Reihen, Gauss_Exakt, testing::ValuesIn(Reihen()),
                         [](const testing::TestParamInfo<Reihe>& zeile) {
                             return zeile.param.name;
                         });

// Single systems worth a name, written as the user types them.
struct Fall {
    const char* name;
    std::vector<std::vector<const char*>> zeilen;
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// "0,25" or "-3" or "1E-20" as a decimal.
Dezimal Dezimal_Lesen(const std::string& text) {
    const std::size_t e = text.find('E');
    std::string ziffern = text.substr(0, e);
    int stellen = e == std::string::npos ? 0 : -std::stoi(text.substr(e + 1));
    const std::size_t komma = ziffern.find(',');
    if (komma != std::string::npos) {
        stellen += static_cast<int>(ziffern.size() - komma - 1);
        ziffern.erase(komma, 1);
    }
    return {std::stoll(ziffern), stellen};
}

class Gauss_Exakt_Fall : public testing::TestWithParam<Fall> {};

TEST_P(Gauss_Exakt_Fall, AgreesWithTheExactSolution) {
    Aufgabe aufgabe;
    for (const auto& zeile : GetParam().zeilen) {
        std::vector<Dezimal> dezimal;
        for (const char* text : zeile)
            dezimal.push_back(Dezimal_Lesen(text));
        aufgabe.push_back(dezimal);
    }
    Pruefen(aufgabe);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Gauss_Exakt_Fall,
    testing::Values(
        // x1+2x2+3x3 = 1, 4x1+5x2+6x3 = 2, 7x1+8x2+9x3 = 3, and the same divided by ten.
        Fall{"one_to_nine", {{"1", "2", "3", "1"}, {"4", "5", "6", "2"}, {"7", "8", "9", "3"}}},
        Fall{"one_to_nine_in_tenths",
             {{"0,1", "0,2", "0,3", "0,1"},
              {"0,4", "0,5", "0,6", "0,2"},
              {"0,7", "0,8", "0,9", "0,3"}}},
        Fall{"one_to_nine_in_tenths_contradictory",
             {{"0,1", "0,2", "0,3", "0,1"},
              {"0,4", "0,5", "0,6", "0,2"},
              {"0,7", "0,8", "0,9", "0,4"}}},
        Fall{"two_equal_equations",
             {{"1", "2", "-1", "4"}, {"3", "0,5", "2", "1"}, {"1", "2", "-1", "4"}}},
        Fall{"two_equal_equations_contradictory",
             {{"1", "2", "-1", "4"}, {"3", "0,5", "2", "1"}, {"1", "2", "-1", "5"}}},
        Fall{"zero_equation", {{"0", "0", "2", "2"}, {"0", "4", "0", "8"}, {"0", "0", "0", "0"}}},
        Fall{"zero_equation_contradictory",
             {{"0", "0", "2", "2"}, {"0", "4", "0", "8"}, {"0", "0", "0", "1"}}},
        Fall{"all_zero", {{"0", "0", "0"}, {"0", "0", "0"}}},
        // Dividing by the first coefficient swamps the rest of the first column: x1 would come
        // out as 0 instead of 0.6928754814.
        Fall{"tiny_first_pivot",
             {{"1E-20", "-10", "1", "-2"}, {"-28", "6", "9", "-1"}, {"1", "-6", "-22", "-41"}}},
        // One equation 10^20 times the others: the sizes of a column say nothing about zero.
        Fall{"equation_scaled_by_1e20", {{"1E20", "1E20", "2E20"}, {"1", "2", "3"}}},
        // One unknown in units 10^20 times too large: x1 = 10^20.
        Fall{"unknown_scaled_by_1e20", {{"1E-20", "1", "2"}, {"2E-20", "3", "5"}}},
        Fall{"regular_but_every_cyclic_order_fails",
             {{"1", "1", "0", "1"}, {"1", "1", "1", "2"}, {"0", "1", "1", "3"}}}),
    [](const testing::TestParamInfo<Fall>& zeile) { return std::string(zeile.param.name); });

// The Hilbert matrix, 1/(i+j-1), with the row sums on the right: the solution is all ones.
struct Hilbert {
    Gauss_Matrix koeffizienten{};
    Gauss_Vektor werte{};
};

Hilbert Hilbert_System(int n) {
    Hilbert h;
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= n; ++k) {
            h.koeffizienten[k][j] = 1.0L / (j + k - 1);
            h.werte[j] += h.koeffizienten[k][j];
        }
    }
    return h;
}

TEST(Gauss_Hilbert, OrderSixGivesOnesToTenDigitsWithoutWarning) {
    const Hilbert h = Hilbert_System(6);
    Gausalgorithmus g;
    ASSERT_FALSE(g.Loesen(h.koeffizienten, h.werte, 6));
    EXPECT_EQ(g.Befund(), Gauss_Befund::Eindeutig);
    for (int i = 1; i <= 6; ++i)
        EXPECT_NEAR(g.Ergebnis(i), 1.0L, Zehn_Stellen) << "x" << i;
}

TEST(Gauss_Hilbert, OrderTenIsNearlySingularAndSaysSo) {
    const Hilbert h = Hilbert_System(10);
    Gausalgorithmus g;
    ASSERT_FALSE(g.Loesen(h.koeffizienten, h.werte, 10));
    EXPECT_EQ(g.Befund(), Gauss_Befund::Ungenau);
    long double fehler = 0.0L;
    for (int i = 1; i <= 10; ++i)
        fehler = std::max(fehler, std::fabs(g.Ergebnis(i) - 1.0L));
    // The warning is earned: the ten digits shown would be wrong.
    EXPECT_GT(fehler, Zehn_Stellen);
}

// With a condition number near 10^18, rounding the input alone can make order 13 singular:
// extended arithmetic cannot tell, and the solver gives no values.
TEST(Gauss_Hilbert, OrderThirteenIsSingularAtThisPrecision) {
    const Hilbert h = Hilbert_System(13);
    Gausalgorithmus g;
    EXPECT_TRUE(g.Loesen(h.koeffizienten, h.werte, 13));
    EXPECT_LT(g.Rang(), 13);
    EXPECT_EQ(g.Befund(), Gauss_Befund::Unendlich_Viele);
}

} // namespace
