#include "solve/gausalgorithmus.h"

#include "engine/gleitkomma_fehler.h"
#include "solve/gauss_pruefung.h"
#include "solve/gauss_rang.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The cyclic order gives way to row exchanges when its pivot is below this share of another
// candidate of its column, since every such step can multiply the rounding errors by the
// inverse share.
constexpr long double Pivot_Anteil = 0x1p-10L;
// The page shows ten significant digits: a solution whose error bound exceeds half a unit of
// the tenth digit of its largest value is imprecise.
constexpr long double Ungenau_Grenze = 5e-11L;

} // namespace

bool Gausalgorithmus::Loesen(const Gauss_Matrix& koeffizienten, const Gauss_Vektor& werte, int n) {
    if (n < Gauss_Min_Anzahl || n > Gauss_Max_Anzahl)
        throw std::invalid_argument("Ungültige Anzahl der Gleichungen: " + std::to_string(n) +
                                    " (erlaubt sind 2 bis 19)");
    Anzahl = n;
    faktoren_.Anzahl = n;
    rang_ = n;
    befund_ = Gauss_Befund::Eindeutig;
    Laden(koeffizienten, werte);
    Zuruecksetzen();
    if (!Vorwaerts_Rotierend()) {
        Rueckwaerts();
        // The cyclic order may lose digits without a single bad pivot; its answer stands when
        // its residual is a rounding remainder of the terms of the equations.
        const Gauss_Pruefung pruefung =
            Loesung_Pruefen(Matrix_Kopie, Vektor_Kopie, Vektor, faktoren_);
        if (pruefung.Rueckwaertsfehler <= Gauss_Nullreserve * n * Gauss_Rundungseinheit)
            return Beurteilen(pruefung, koeffizienten, werte);
    }
    // Every cyclic order met a zero pivot (which also happens to regular systems such as
    // x1 = 1, x3 = 2, x2 = 3), or one met a pivot too small to divide by, or its answer
    // failed the check: row exchanges to the largest pivot, from the loaded order.
    Laden(koeffizienten, werte);
    Zuruecksetzen();
    if (Vorwaerts_Tauschend()) {
        // The echelon form met an exact zero; the rank decided with the rounding in mind has
        // the last word, unless it finds no dependence at all.
        Rang_Uebernehmen(Rang_Bestimmen(koeffizienten, werte, n));
        return true;
    }
    Rueckwaerts();
    const Gauss_Pruefung pruefung = Loesung_Pruefen(Matrix_Kopie, Vektor_Kopie, Vektor, faktoren_);
    return Beurteilen(pruefung, koeffizienten, werte);
}

// A singular system solved in rounded arithmetic gives values with an error bound of about
// 1 / (64 n) or more, far above what ten digits need; only then is the rank worth deciding.
// True when it is below n.
bool Gausalgorithmus::Beurteilen(const Gauss_Pruefung& pruefung, const Gauss_Matrix& koeffizienten,
                                 const Gauss_Vektor& werte) {
    if (pruefung.Fehlerschranke <= Ungenau_Grenze) return false;
    if (Rang_Uebernehmen(Rang_Bestimmen(koeffizienten, werte, Anzahl))) return true;
    befund_ = Gauss_Befund::Ungenau;
    return false;
}

bool Gausalgorithmus::Rang_Uebernehmen(const Gauss_Rang& rang) noexcept {
    if (rang.Rang >= Anzahl) return false;
    rang_ = rang.Rang;
    befund_ = rang.Widerspruch ? Gauss_Befund::Widerspruch : Gauss_Befund::Unendlich_Viele;
    return true;
}

long double Gausalgorithmus::Ergebnis(int i) const noexcept {
    if (i < 1 || i > Anzahl) return 0.0L;
    return Vektor[i];
}

void Gausalgorithmus::Normieren(int p) {
    Normieren_In(p, p);
}

void Gausalgorithmus::Eliminieren(int p, int r) {
    Eliminieren_Mit(p, p, r);
}

// Divides equation zeile by its coefficient of unknown spalte.
void Gausalgorithmus::Normieren_In(int zeile, int spalte) {
    const long double d = Matrix[spalte][zeile];
    faktoren_.Werte[zeile][zeile] = d;
    if (d == 0.0L || d == 1.0L) return;
    for (int k = 1; k <= Anzahl; ++k)
        Matrix[k][zeile] = Gleitkomma_Pruefen(Matrix[k][zeile] / d, Matrix[k][zeile], d);
    Vektor[zeile] = Gleitkomma_Pruefen(Vektor[zeile] / d, Vektor[zeile], d);
}

// Adds a multiple of equation zeile to equation r so that the coefficient of unknown spalte
// in equation r vanishes.
void Gausalgorithmus::Eliminieren_Mit(int zeile, int spalte, int r) {
    const long double d = Matrix[spalte][zeile];
    const long double t = Matrix[spalte][r];
    const long double m = (d > 0.0L && t > 0.0L) ? -std::fabs(t) : std::fabs(t);
    faktoren_.Werte[zeile][r] = m;
    for (int k = 1; k <= Anzahl; ++k) {
        const long double produkt = Gleitkomma_Pruefen(Matrix[k][zeile] * m, Matrix[k][zeile], m);
        Matrix[k][r] = Gleitkomma_Pruefen(produkt + Matrix[k][r], produkt, Matrix[k][r]);
    }
    const long double produkt = Gleitkomma_Pruefen(Vektor[zeile] * m, Vektor[zeile], m);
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

void Gausalgorithmus::Laden(const Gauss_Matrix& koeffizienten, const Gauss_Vektor& werte) noexcept {
    for (int j = 1; j <= Anzahl; ++j) {
        Vektor_Kopie[j] = werte[j];
        for (int k = 1; k <= Anzahl; ++k)
            Matrix_Kopie[k][j] = koeffizienten[k][j];
    }
}

bool Gausalgorithmus::Null_Auf_Diagonale() const noexcept {
    for (int c = 1; c <= Anzahl; ++c)
        if (Matrix[c][c] == 0.0L) return true;
    return false;
}

// A pivot that is not exactly zero (exact zeros restart the cyclic order) but is far below
// another candidate of its column.
bool Gausalgorithmus::Pivot_Zu_Klein(int p) const noexcept {
    const long double d = Matrix[p][p];
    if (d == 0.0L) return false;
    const long double schwelle = std::fabs(d) / Pivot_Anteil;
    for (int r = p + 1; r <= Anzahl; ++r)
        if (std::fabs(Matrix[p][r]) > schwelle) return true;
    return false;
}

// The equation from ab on with the largest coefficient of unknown spalte; 0 when all are zero.
int Gausalgorithmus::Pivotzeile(int spalte, int ab) const noexcept {
    int zeile = 0;
    long double groesste = 0.0L;
    for (int r = ab; r <= Anzahl; ++r) {
        if (std::fabs(Matrix[spalte][r]) > groesste) {
            groesste = std::fabs(Matrix[spalte][r]);
            zeile = r;
        }
    }
    return zeile;
}

// Forward pass without pivot search; a zero anywhere on the diagonal after an elimination
// restarts it on the next cyclic order of the loaded equations. True when all n orders failed
// or a pivot was too small to divide by.
bool Gausalgorithmus::Vorwaerts_Rotierend() {
    int neustarts = 0;
    int p = 1;
    while (p <= Anzahl) {
        if (Pivot_Zu_Klein(p)) return true;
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

// Forward pass with partial pivoting, to row echelon form: the equation with the largest
// coefficient of the next unknown becomes the next pivot equation. True when an unknown has
// only exact zeros left; the echelon form then gives a rank and whether the rest contradict
// the others, which stand should the rank decided with rounding in mind see no dependence.
bool Gausalgorithmus::Vorwaerts_Tauschend() {
    int zeile = 1;
    for (int spalte = 1; spalte <= Anzahl; ++spalte) {
        const int pivot = Pivotzeile(spalte, zeile);
        if (pivot == 0) continue;
        if (pivot != zeile) Gleichungen_Tauschen(zeile, pivot);
        Normieren_In(zeile, spalte);
        for (int r = zeile + 1; r <= Anzahl; ++r)
            Eliminieren_Mit(zeile, spalte, r);
        ++zeile;
    }
    rang_ = zeile - 1;
    if (rang_ == Anzahl) return false;
    // Equations rang+1..n now read 0 = right-hand side.
    befund_ = Gauss_Befund::Unendlich_Viele;
    for (int r = zeile; r <= Anzahl; ++r)
        if (Vektor[r] != 0.0L) befund_ = Gauss_Befund::Widerspruch;
    return true;
}

void Gausalgorithmus::Rueckwaerts() {
    for (int p = Anzahl; p >= 1; --p)
        for (int r = p - 1; r >= 1; --r)
            Eliminieren(p, r);
}

// Swaps the copies too, so that they keep holding the loaded system in the order that is
// being solved, and the multipliers already used on both equations, so that the recorded
// factors apply to a right-hand side put into that order.
void Gausalgorithmus::Gleichungen_Tauschen(int a, int b) noexcept {
    for (int k = 1; k <= Anzahl; ++k) {
        std::swap(Matrix[k][a], Matrix[k][b]);
        std::swap(Matrix_Kopie[k][a], Matrix_Kopie[k][b]);
    }
    for (int p = 1; p < std::min(a, b); ++p)
        std::swap(faktoren_.Werte[p][a], faktoren_.Werte[p][b]);
    std::swap(Vektor[a], Vektor[b]);
    std::swap(Vektor_Kopie[a], Vektor_Kopie[b]);
}
