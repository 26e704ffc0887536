#pragma once

#include <gmpxx.h>

#include <string>
#include <vector>

// A linear system solved exactly in fractions, by Gauss-Jordan elimination as it is done in
// class: column by column the first equation with a coefficient there becomes the pivot (moved
// up where it is not in its place), is divided by it, and its column is cleared above and
// below. What is left is the reduced form, from which the solution, the general solution or
// the contradiction is read off.

struct Bruch_System {
    int Anzahl = 0;
    // A[j][k]: the coefficient of unknown k in equation j; b[j] its right-hand side (0-based).
    std::vector<std::vector<mpq_class>> A;
    std::vector<mpq_class> b;
};

enum class Bruch_Art {
    Eindeutig,
    Unendlich_Viele,
    Widerspruch,
    Zu_Gross, // the numbers grew beyond what is quick to compute with: nothing decided
};

struct Bruch_Loesung {
    Bruch_Art Art = Bruch_Art::Zu_Gross;
    int Rang = 0;
    // Eindeutig: the value of each unknown.
    std::vector<mpq_class> Werte;
    // Unendlich_Viele: unknown k = Konstante[k] + sum over p of Richtung[k][p] * parameter p,
    // where parameter p is the free unknown Frei[p], which itself is just its parameter.
    std::vector<mpq_class> Konstante;
    std::vector<std::vector<mpq_class>> Richtung;
    std::vector<int> Frei;
    // Widerspruch: whole factors of the equations (gcd 1, the factor of the contradicting
    // row's own equation positive) whose combination has no unknown left and the right-hand
    // side Widerspruch_Wert, not 0, of the sign row Reihe shows.
    std::vector<mpz_class> Kombination;
    mpq_class Widerspruch_Wert;
    // The row of the reduced form that reads 0 = Reihen_Wert (0-based).
    int Reihe = 0;
    mpq_class Reihen_Wert;
};

// One row operation of the elimination and the table after it: each row the coefficients of
// the unknowns, then the right-hand side.
enum class Umformung { Tausch, Teilen, Abziehen };

struct Rechen_Schritt {
    Umformung Art = Umformung::Abziehen;
    int Zeile = 0;    // the row changed (0-based)
    int Andere = 0;   // Tausch: the other row; Abziehen: the pivot row subtracted
    mpq_class Faktor; // Teilen: the divisor; Abziehen: the multiple subtracted
    std::vector<std::vector<mpq_class>> Tabelle;
};

// Solves the system; with schritte, every row operation is recorded with the table after it.
// A number beyond Bits_Max bits in numerator or denominator stops the solve: Zu_Gross.
constexpr unsigned long Bruch_Bits_Max = 20000;
Bruch_Loesung Bruch_Loesen(const Bruch_System& system,
                           std::vector<Rechen_Schritt>* schritte = nullptr);
