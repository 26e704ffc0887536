#pragma once

#include "engine/auswertung/formel.h"

#include <memory>

// A formula's recorded program compiled to x86-64 machine code: one function that runs a row
// of points, each point's running values in x87 registers instead of memory. It gives the bits
// and marks of Formel::Reihe_Auswerten. Where a point meets anything out of the ordinary (a
// value that is not finite, a mark of a library function, a power near the edge of the range,
// a quotient of 0), the machine code leaves it to the rows, which evaluate that point alone;
// so the code only has to be exact on the plain path.
class Kompilat {
public:
    // nullptr where the formula is not compiled: it has unknown words or a constant that is
    // not finite, or the platform gives no executable memory. The callers then use the rows.
    static std::shared_ptr<const Kompilat> Erzeugen(const Formel& formel);
    // The difference links - rechts in one function, for the scan: it spares the scan the
    // two sides' values in memory.
    static std::shared_ptr<const Kompilat> Erzeugen_Differenz(const Formel& links,
                                                              const Formel& rechts);

    ~Kompilat();
    Kompilat(const Kompilat&) = delete;
    Kompilat& operator=(const Kompilat&) = delete;

    // Formel::Reihe_Auswerten of formel, which must be the formula this was made from or a
    // copy of it. Safe on several threads at once, each with its own formel and speicher.
    // Returns how many points the machine code left to the rows.
    int Reihe_Auswerten(Formel& formel, const long double* x, int anzahl, long double* wert,
                        unsigned char* gescheitert, Reihen_Speicher& speicher) const;
    // What a failed point of a difference is to carry.
    enum class Gruende {
        Wie_Die_Zeilen, // the rows' Fehlschlag and value
        // Only whether it failed is the rows': a point that a library call failed for certain
        // carries that call's Fehlschlag and a NaN, and the rows spare its evaluation. For
        // the scan, which asks no more.
        Nur_Ob,
    };
    // For a difference: the rows of both sides, the right one after the left one on the same
    // marks, and d = l - r at each point that neither side failed. Returns as above.
    int Differenz_Auswerten(Formel& links, Formel& rechts, const long double* x, int anzahl,
                            long double* d, unsigned char* gescheitert,
                            Reihen_Speicher& speicher_links, Reihen_Speicher& speicher_rechts,
                            Gruende gruende = Gruende::Wie_Die_Zeilen) const;

    using Maschinen_Funktion = int (*)(const long double* x, int anzahl, long double* wert,
                                       unsigned char* gescheitert);

    explicit Kompilat(Maschinen_Funktion funktion) noexcept : funktion_(funktion) {}

private:
    Maschinen_Funktion funktion_;
};

// The compiled rows where there are some, otherwise Formel::Reihe_Auswerten.
inline void Reihe_Auswerten(Formel& formel, const Kompilat* kompilat, const long double* x,
                            int anzahl, long double* wert, unsigned char* gescheitert,
                            Reihen_Speicher& speicher) {
    if (kompilat != nullptr)
        kompilat->Reihe_Auswerten(formel, x, anzahl, wert, gescheitert, speicher);
    else
        formel.Reihe_Auswerten(x, anzahl, wert, gescheitert, speicher);
}
