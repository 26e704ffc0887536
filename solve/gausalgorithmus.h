#pragma once

// Gauss-Jordan elimination of a square linear system in extended precision. Equations and
// unknowns are numbered from 1; a matrix is indexed [unknown][equation], so equation j is
// Matrix[1..n][j] with right-hand side Vektor[j].

constexpr int Gauss_Feldgroesse = 20;
constexpr int Gauss_Min_Anzahl = 2;
constexpr int Gauss_Max_Anzahl = Gauss_Feldgroesse - 1;

using Gauss_Matrix = long double[Gauss_Feldgroesse][Gauss_Feldgroesse];
using Gauss_Vektor = long double[Gauss_Feldgroesse];

class Gausalgorithmus {
public:
    Gauss_Matrix Matrix{};
    // The loaded system in the current order of its equations; equation slot 0 is scratch.
    Gauss_Matrix Matrix_Kopie{};
    // After a successful solve, element i holds the value of unknown i.
    Gauss_Vektor Vektor{};
    Gauss_Vektor Vektor_Kopie{};
    int Anzahl = 0;

    // Solves the n equations (2 <= n <= 19) given by elements 1..n of koeffizienten
    // [unknown][equation] and werte [equation]. Returns false when solved and true when no
    // solution was found. Throws Gleitkomma_Fehler when the arithmetic overflows or makes an
    // invalid operation, and std::invalid_argument for an n out of range.
    bool Loesen(const Gauss_Matrix& koeffizienten, const Gauss_Vektor& werte, int n);

    // Value of unknown i after a successful solve; 0 for an i outside 1..Anzahl.
    long double Ergebnis(int i) const noexcept;

    void Normieren(int p);
    void Eliminieren(int p, int r);
    void Zuruecksetzen() noexcept;
    void Rotieren() noexcept;

private:
    bool Null_Auf_Diagonale() const noexcept;
    bool Vorwaerts_Rotierend();
    bool Vorwaerts_Tauschend();
    void Rueckwaerts();
    void Gleichungen_Tauschen(int a, int b) noexcept;
};
