#pragma once

// Gauss-Jordan elimination of a square linear system in extended precision, in the layout of
// gauss_felder.h. It uses the check (gauss_pruefung.h) and the rank (gauss_rang.h); they know
// only the arrays and the recorded factors, never this class.

#include "solve/gauss_faktoren.h"
#include "solve/gauss_felder.h"

struct Gauss_Pruefung;
struct Gauss_Rang;

// What the last solve found out about its system.
enum class Gauss_Befund {
    Eindeutig,      // one solution, right to the ten digits the page shows
    Ungenau,        // one solution, but the system is nearly singular: the values are imprecise
    Widerspruch,    // no solution: the equations contradict each other
    Unendlich_Viele // infinitely many solutions: only Rang() equations are independent
};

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
    // [unknown][equation] and werte [equation]. Returns false when solved and true when the
    // system has no unique solution; Befund() tells more in both cases. The cyclic orders of
    // the equations are tried first; a pivot too small to divide by, a system without a
    // usable order and an answer that fails the check go to row exchanges. Values whose
    // error bound is too large for ten digits, or an exact zero in the row exchanges, call
    // for the rank (Rang_Bestimmen): below n, no values are given. Throws Gleitkomma_Fehler when
    // the arithmetic overflows or makes an invalid operation, and std::invalid_argument for an n
    // out of range.
    bool Loesen(const Gauss_Matrix& koeffizienten, const Gauss_Vektor& werte, int n);

    // Value of unknown i after a successful solve; 0 for an i outside 1..Anzahl.
    long double Ergebnis(int i) const noexcept;
    Gauss_Befund Befund() const noexcept { return befund_; }
    // The number of independent equations: n after a solve, less when there is no unique
    // solution.
    int Rang() const noexcept { return rang_; }

    void Normieren(int p);
    void Eliminieren(int p, int r);
    void Zuruecksetzen() noexcept;
    void Rotieren() noexcept;

    // The divisions and eliminations of the last successful solve, to apply to another
    // right-hand side in the order of the copies.
    const Gauss_Faktoren& Faktoren() const noexcept { return faktoren_; }

private:
    void Laden(const Gauss_Matrix& koeffizienten, const Gauss_Vektor& werte) noexcept;
    bool Null_Auf_Diagonale() const noexcept;
    bool Pivot_Zu_Klein(int p) const noexcept;
    int Pivotzeile(int spalte, int ab) const noexcept;
    bool Vorwaerts_Rotierend();
    bool Vorwaerts_Tauschend();
    void Rueckwaerts();
    void Normieren_In(int zeile, int spalte);
    void Eliminieren_Mit(int zeile, int spalte, int r);
    void Gleichungen_Tauschen(int a, int b) noexcept;
    bool Beurteilen(const Gauss_Pruefung& pruefung, const Gauss_Matrix& koeffizienten,
                    const Gauss_Vektor& werte);
    bool Rang_Uebernehmen(const Gauss_Rang& rang) noexcept;

    // Written by Normieren_In and Eliminieren_Mit, swapped along by Gleichungen_Tauschen.
    Gauss_Faktoren faktoren_;
    Gauss_Befund befund_ = Gauss_Befund::Eindeutig;
    int rang_ = 0;
};
