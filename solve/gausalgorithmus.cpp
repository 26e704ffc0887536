#include "solve/gausalgorithmus.h"

#include "engine/gleitkomma_fehler.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

bool Gausalgorithmus::Loesen(const Gauss_Matrix& koeffizienten, const Gauss_Vektor& werte, int n) {
    if (n < Gauss_Min_Anzahl || n > Gauss_Max_Anzahl)
        throw std::invalid_argument("Ungültige Anzahl der Gleichungen: " + std::to_string(n) +
                                    " (erlaubt sind 2 bis 19)");
    Anzahl = n;
    for (int j = 1; j <= n; ++j) {
        Vektor_Kopie[j] = werte[j];
        for (int k = 1; k <= n; ++k)
            Matrix_Kopie[k][j] = koeffizienten[k][j];
    }
    Zuruecksetzen();
    if (Vorwaerts_Rotierend()) {
        // Every cyclic order met a zero pivot, which also happens to regular systems such as
        // x1 = 1, x3 = 2, x2 = 3. The n rotations have brought the copies back to the loaded
        // order; only row exchanges to a non-zero pivot can tell such a system from a
        // singular one.
        Zuruecksetzen();
        if (Vorwaerts_Tauschend()) return true;
    }
    Rueckwaerts();
    return false;
}

long double Gausalgorithmus::Ergebnis(int i) const noexcept {
    if (i < 1 || i > Anzahl) return 0.0L;
    return Vektor[i];
}

void Gausalgorithmus::Normieren(int p) {
    const long double d = Matrix[p][p];
    if (d == 0.0L || d == 1.0L) return;
    for (int k = 1; k <= Anzahl; ++k)
        Matrix[k][p] = Gleitkomma_Pruefen(Matrix[k][p] / d, Matrix[k][p], d);
    Vektor[p] = Gleitkomma_Pruefen(Vektor[p] / d, Vektor[p], d);
}

void Gausalgorithmus::Eliminieren(int p, int r) {
    const long double d = Matrix[p][p];
    const long double t = Matrix[p][r];
    const long double m = (d > 0.0L && t > 0.0L) ? -std::fabs(t) : std::fabs(t);
    for (int k = 1; k <= Anzahl; ++k) {
        const long double produkt = Gleitkomma_Pruefen(Matrix[k][p] * m, Matrix[k][p], m);
        Matrix[k][r] = Gleitkomma_Pruefen(produkt + Matrix[k][r], produkt, Matrix[k][r]);
    }
    const long double produkt = Gleitkomma_Pruefen(Vektor[p] * m, Vektor[p], m);
    Vektor[r] = Gleitkomma_Pruefen(produkt + Vektor[r], produkt, Vektor[r]);
}

void Gausalgorithmus::Zuruecksetzen() noexcept {
    for (int j = 1; j <= Anzahl; ++j) {
        Vektor[j] = Vektor_Kopie[j];
        for (int k = 1; k <= Anzahl; ++k)
            Matrix[k][j] = Matrix_Kopie[k][j];
    }
}

void Gausalgorithmus::Rotieren() noexcept {
    for (int k = 1; k <= Anzahl; ++k)
        Matrix_Kopie[k][0] = Matrix_Kopie[k][1];
    Vektor_Kopie[0] = Vektor_Kopie[1];
    for (int i = 1; i < Anzahl; ++i) {
        for (int k = 1; k <= Anzahl; ++k)
            Matrix_Kopie[k][i] = Matrix_Kopie[k][i + 1];
        Vektor_Kopie[i] = Vektor_Kopie[i + 1];
    }
    for (int k = 1; k <= Anzahl; ++k)
        Matrix_Kopie[k][Anzahl] = Matrix_Kopie[k][0];
    Vektor_Kopie[Anzahl] = Vektor_Kopie[0];
}

bool Gausalgorithmus::Null_Auf_Diagonale() const noexcept {
    for (int c = 1; c <= Anzahl; ++c)
        if (Matrix[c][c] == 0.0L) return true;
    return false;
}

// Forward pass without pivot search; a zero anywhere on the diagonal after an elimination
// restarts it on the next cyclic order of the loaded equations. True when all n orders failed.
bool Gausalgorithmus::Vorwaerts_Rotierend() {
    int neustarts = 0;
    int p = 1;
    while (p <= Anzahl) {
        Normieren(p);
        bool neu_beginnen = false;
        for (int r = p + 1; r <= Anzahl && !neu_beginnen; ++r) {
            Eliminieren(p, r);
            if (Null_Auf_Diagonale()) {
                ++neustarts;
                if (neustarts > Anzahl) return true;
                Rotieren();
                Zuruecksetzen();
                neu_beginnen = true;
            }
        }
        p = neu_beginnen ? 1 : p + 1;
    }
    return false;
}

// Forward pass with partial pivoting: the equation with the largest coefficient of unknown p
// becomes equation p. True when that coefficient is exactly zero (the system is singular).
bool Gausalgorithmus::Vorwaerts_Tauschend() {
    for (int p = 1; p <= Anzahl; ++p) {
        int zeile = p;
        long double groesste = std::fabs(Matrix[p][p]);
        for (int r = p + 1; r <= Anzahl; ++r) {
            if (std::fabs(Matrix[p][r]) > groesste) {
                groesste = std::fabs(Matrix[p][r]);
                zeile = r;
            }
        }
        if (groesste == 0.0L) return true;
        if (zeile != p) Gleichungen_Tauschen(p, zeile);
        Normieren(p);
        for (int r = p + 1; r <= Anzahl; ++r)
            Eliminieren(p, r);
    }
    return false;
}

void Gausalgorithmus::Rueckwaerts() {
    for (int p = Anzahl; p >= 1; --p)
        for (int r = p - 1; r >= 1; --r)
            Eliminieren(p, r);
}

// Swaps the copies too, so that they keep holding the loaded system in the order that is
// being solved.
void Gausalgorithmus::Gleichungen_Tauschen(int a, int b) noexcept {
    for (int k = 1; k <= Anzahl; ++k) {
        std::swap(Matrix[k][a], Matrix[k][b]);
        std::swap(Matrix_Kopie[k][a], Matrix_Kopie[k][b]);
    }
    std::swap(Vektor[a], Vektor[b]);
    std::swap(Vektor_Kopie[a], Vektor_Kopie[b]);
}
