/*
 * Tests Einsnorm_Schaetzen, which estimates the 1-norm (largest column sum of absolute values) of
 * a matrix it sees only through two callbacks: product with the matrix and product with its
 * transpose. Matrix_Mit_Produkten holds an explicit matrix, answers both products and computes the
 * exact norm to compare against. Random matrices check that the estimate stays between a third of
 * the norm and the norm. Matrices with one column scaled up check that the estimate hits the norm
 * exactly, and a diagonal case checks an exact value.
 */
#include "solve/normschaetzung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// An explicit matrix, [row][column] from 1, as the estimator sees it through its products.
struct Matrix_Mit_Produkten {
    int n;
    std::vector<std::vector<long double>> a;

    // Builds the product in a separate vector and copies it back at the end, because v is both
    // input and output: writing into v directly would overwrite v[j] while later rows still need
    // it.
    void Mal(Gauss_Vektor& v, bool transponiert) const {
        Gauss_Vektor ergebnis{};
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                ergebnis[i] += (transponiert ? a[j][i] : a[i][j]) * v[j];
        std::memcpy(v, ergebnis, sizeof ergebnis);
    }

    // Takes the largest column sum of absolute values; for the diagonal test below the sums are 1,
    // 7, 2 and 3, so the result is 7.
    long double Einsnorm() const {
        long double norm = 0.0L;
        for (int j = 1; j <= n; ++j) {
            long double summe = 0.0L;
            for (int i = 1; i <= n; ++i)
                summe += std::fabs(a[i][j]);
            norm = std::max(norm, summe);
        }
        return norm;
    }
};

// Entries from -1 to 1; with dominant, one column ten times larger, as in the inverse of a
// nearly singular system.
Matrix_Mit_Produkten Zufallsmatrix(std::mt19937& zufall, int n, bool dominant) {
    // Rows and columns get n + 1 entries so that indices run from 1 to n; row 0 and column 0 stay
    // zero and unused.
    Matrix_Mit_Produkten m{
        n, std::vector<std::vector<long double>>(n + 1, std::vector<long double>(n + 1))};
    std::uniform_real_distribution<double> verteilung(-1.0, 1.0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            m.a[i][j] = verteilung(zufall);
    if (dominant) {
        // zufall() % n lies in 0 to n - 1, so spalte is a valid column from 1 to n.
        const int spalte = 1 + static_cast<int>(zufall() % n);
        for (int i = 1; i <= n; ++i)
            m.a[i][spalte] *= 10;
    }
    return m;
}

// Hands the estimator one callback for the plain product and one for the transposed product, both
// acting on v in place.
long double Schaetzen(const Matrix_Mit_Produkten& m) {
    return Einsnorm_Schaetzen(
        m.n, [&m](Gauss_Vektor& v) { m.Mal(v, false); }, [&m](Gauss_Vektor& v) { m.Mal(v, true); });
}

TEST(Einsnorm_Schaetzen, StaysWithinAFactorThreeBelowTheNorm) {
    std::mt19937 zufall(99);
    for (int versuch = 0; versuch < 300; ++versuch) {
        // Sizes cycle through 2 to 19.
        const Matrix_Mit_Produkten m = Zufallsmatrix(zufall, 2 + versuch % 18, false);
        const long double schaetzung = Schaetzen(m);
        // The relative slack of 1e-15 allows for rounding in the products; beyond that the
        // estimate must not exceed the true norm.
        EXPECT_LE(schaetzung, m.Einsnorm() * (1 + 1e-15L)) << "attempt " << versuch;
        EXPECT_GE(schaetzung, m.Einsnorm() / 3) << "attempt " << versuch;
    }
}

TEST(Einsnorm_Schaetzen, FindsADominantColumn) {
    std::mt19937 zufall(98);
    int getroffen = 0;
    constexpr int Versuche = 300;
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        const Matrix_Mit_Produkten m = Zufallsmatrix(zufall, 2 + versuch % 18, true);
        // A hit is an estimate within a relative 1e-15 of the exact norm.
        if (std::fabs(Schaetzen(m) - m.Einsnorm()) <= 1e-15L * m.Einsnorm()) ++getroffen;
    }
    // At most three of the 300 matrices may miss the dominant column.
    EXPECT_GE(getroffen, Versuche - 3);
}

TEST(Einsnorm_Schaetzen, FindsTheLargestColumnOfADiagonal) {
    const Matrix_Mit_Produkten m{
        4, {{}, {0, 1, 0, 0, 0}, {0, 0, -7, 0, 0}, {0, 0, 0, 2, 0}, {0, 0, 0, 0, 3}}};
    // The -7 in column 2 counts by its absolute value, so the estimate must be exactly 7.
    EXPECT_EQ(Schaetzen(m), 7.0L);
}

} // namespace
