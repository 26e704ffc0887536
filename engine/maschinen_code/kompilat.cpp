#include "engine/maschinen_code/kompilat.h"
#include "engine/maschinen_code/maschinen_code.h"
#include "engine/maschinen_code/schalter.h"

#include <cerrno>
#include <limits>

namespace {

// One runtime for all formulas: its allocator is thread-safe, and a formula's code goes back
// to it with the formula's Kompilat.
asmjit::JitRuntime& Laufzeit() {
    static asmjit::JitRuntime laufzeit;
    return laufzeit;
}

// An assembler reports its errors here instead of in the result of every instruction.
class Fehler_Merker : public asmjit::ErrorHandler {
public:
    void handleError(asmjit::Error, const char*, asmjit::BaseEmitter*) override { fehler = true; }
    bool fehler = false;
};

std::shared_ptr<const Kompilat> Uebersetzt(const Formel& links, const Formel* rechts) {
    if (!Maschinen_Code_Erlaubt()) return nullptr;
    if (links.Unbekannt_Anzahl != 0 || (rechts != nullptr && rechts->Unbekannt_Anzahl != 0))
        return nullptr;
    asmjit::CodeHolder code;
    if (code.init(Laufzeit().environment()) != asmjit::kErrorOk) return nullptr;
    Fehler_Merker merker;
    code.setErrorHandler(&merker);
    asmjit::x86::Assembler a(&code);
    if (!Maschinen_Code_Schreiben(links, rechts, a) || merker.fehler) return nullptr;
    Kompilat::Maschinen_Funktion funktion = nullptr;
    if (Laufzeit().add(&funktion, &code) != asmjit::kErrorOk) return nullptr;
    return std::make_shared<const Kompilat>(funktion);
}

// What the rows leave in the formula after a row.
void Wie_Nach_Den_Zeilen(Formel& formel) {
    formel.Fehler = 0;
    formel.Code_Pos = formel.Programm_Code_Pos;
    formel.Stapel_Tiefe = formel.Programm_Stapel_Tiefe;
}

} // namespace

std::shared_ptr<const Kompilat> Kompilat::Erzeugen(const Formel& formel) {
    return Uebersetzt(formel, nullptr);
}

std::shared_ptr<const Kompilat> Kompilat::Erzeugen_Differenz(const Formel& links,
                                                             const Formel& rechts) {
    return Uebersetzt(links, &rechts);
}

Kompilat::~Kompilat() {
    Laufzeit().release(funktion_);
}

namespace {

// The points the machine code left to the rows, gathered into one row of their own: each
// point of a row is evaluated as if alone, so it gets the bits and marks it gets among the
// others, and the instructions are dispatched once for all of them. A point a library call
// failed for certain goes along, unless only whether it failed is asked.
struct Nachzurechnende {
    int Anzahl = 0;
    int Stelle[Reihe_Laenge];
    long double X[Reihe_Laenge];
    unsigned char Marke[Reihe_Laenge] = {};

    Nachzurechnende(const long double* x, int n, unsigned char* gescheitert, long double* wert,
                    Kompilat::Gruende gruende) {
        for (int i = 0; i < n; ++i) {
            if ((gescheitert[i] & Marke::Nachrechnen) == 0) continue;
            if (gruende == Kompilat::Gruende::Nur_Ob && Marke::Sicher_Gescheitert(gescheitert[i])) {
                gescheitert[i] &= static_cast<unsigned char>(~Marke::Nachrechnen);
                wert[i] = std::numeric_limits<long double>::quiet_NaN();
                continue;
            }
            Stelle[Anzahl] = i;
            X[Anzahl] = x[i];
            ++Anzahl;
        }
    }
};

} // namespace

int Kompilat::Reihe_Auswerten(Formel& formel, const long double* x, int anzahl, long double* wert,
                              unsigned char* gescheitert, Reihen_Speicher& speicher) const {
    const int n = anzahl < Reihe_Laenge ? anzahl : Reihe_Laenge;
    errno = 0; // the helpers of the machine code read it
    const int nachzurechnen = funktion_(x, n, wert, gescheitert);
    if (nachzurechnen != 0) {
        Nachzurechnende punkte(x, n, gescheitert, wert, Gruende::Wie_Die_Zeilen);
        long double w[Reihe_Laenge];
        formel.Reihe_Auswerten(punkte.X, punkte.Anzahl, w, punkte.Marke, speicher);
        for (int k = 0; k < punkte.Anzahl; ++k) {
            wert[punkte.Stelle[k]] = w[k];
            gescheitert[punkte.Stelle[k]] = punkte.Marke[k];
        }
    }
    Wie_Nach_Den_Zeilen(formel);
    return nachzurechnen;
}

int Kompilat::Differenz_Auswerten(Formel& links, Formel& rechts, const long double* x, int anzahl,
                                  long double* d, unsigned char* gescheitert,
                                  Reihen_Speicher& speicher_links, Reihen_Speicher& speicher_rechts,
                                  Gruende gruende) const {
    const int n = anzahl < Reihe_Laenge ? anzahl : Reihe_Laenge;
    errno = 0;
    int nachzurechnen = funktion_(x, n, d, gescheitert);
    if (nachzurechnen != 0) {
        Nachzurechnende punkte(x, n, gescheitert, d, gruende);
        nachzurechnen = punkte.Anzahl;
        if (punkte.Anzahl != 0) {
            long double l[Reihe_Laenge];
            long double r[Reihe_Laenge];
            links.Reihe_Auswerten(punkte.X, punkte.Anzahl, l, punkte.Marke, speicher_links);
            rechts.Reihe_Auswerten(punkte.X, punkte.Anzahl, r, punkte.Marke, speicher_rechts);
            for (int k = 0; k < punkte.Anzahl; ++k) {
                d[punkte.Stelle[k]] = l[k] - r[k];
                gescheitert[punkte.Stelle[k]] = punkte.Marke[k];
            }
        }
    }
    Wie_Nach_Den_Zeilen(links);
    Wie_Nach_Den_Zeilen(rechts);
    return nachzurechnen;
}
