// The recorded program run over a row of x values: each instruction once for all of them, with
// the arithmetic of Programm_Ausfuehren per point. Where a point's evaluation would throw, set
// errno or mark a pole, the point is marked instead and the others go on; at the end each
// point's marks become its Fehlschlag, named as Auswerten_Bei names it.
#include "engine/auswertung/fehlschlag.h"
#include "engine/auswertung/formel.h"
#include "engine/gleitkomma_fehler.h"
#include "engine/funktionen/konstanten.h"
#include "engine/funktionen/funktionscodes.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

// What happened to a point during the row is kept in its mark above the Fehlschlag of a mark
// that was already there, until the end of the row names it (engine/vertrag.h).
using Marke::Fehlernummer;
using Marke::Gleitkomma;
using Marke::Pol;
constexpr unsigned char Schon_Gescheitert = Marke::Grund;

// errno is 0 between the points (Reihe_Auswerten clears it first), and the library only ever
// sets it: a mark after a call is that call's. Taken back at once for the next point.
inline void Fehlernummer_Nehmen(int& fehlernummer, unsigned char& marke) {
    if (fehlernummer != 0) [[unlikely]] {
        marke |= Fehlernummer;
        fehlernummer = 0;
    }
}

// The point's failure as Auswerten_Bei names it: a fault first, since the single evaluation
// stops there, the rest through Fehlschlag_Von. Where the row skipped a function or power of
// a point that had already failed, later steps saw a meaningless value, so the reason may
// then differ from the single evaluation's; whether the point failed never does.
Fehlschlag Grund(unsigned char marke, long double wert) noexcept {
    if ((marke & Gleitkomma) != 0) return Fehlschlag::Gleitkomma;
    return Fehlschlag_Von((marke & Pol) != 0 ? Fehler_Division_Durch_Null : 0,
                          (marke & Fehlernummer) != 0 ? 1 : 0, wert);
}

// One checked operation of + - * on every point; op gives the raw result.
template <class Operand, class Op>
void Pruefend(long double* z, const Operand& b, int n, unsigned char* marken, Op op) {
    for (int i = 0; i < n; ++i) {
        const long double links = z[i];
        const long double rechts = b(i);
        const long double r = op(links, rechts);
        z[i] = r;
        if (Gleitkomma_Fehlerhaft(r, links, rechts)) marken[i] |= Gleitkomma;
    }
}

// z[i] := z[i] op b(i) for every point, b giving a register's row, a constant or x.
template <class Operand>
void Verknuepfen(Rechenart art, long double* z, const Operand& b, int n, unsigned char* marken,
                 int& fehlernummer) {
    switch (art) {
    case Rechenart::Plus:
        Pruefend(z, b, n, marken, [](long double l, long double r) { return l + r; });
        break;
    case Rechenart::Minus:
        Pruefend(z, b, n, marken, [](long double l, long double r) { return l - r; });
        break;
    case Rechenart::Mal:
        Pruefend(z, b, n, marken, [](long double l, long double r) { return l * r; });
        break;
    case Rechenart::Durch:
        for (int i = 0; i < n; ++i) {
            const long double links = z[i];
            const long double rechts = b(i);
            if (rechts == 0) { // the guarded quotient: 0 and the pole mark
                z[i] = 0;
                marken[i] |= Pol;
                continue;
            }
            const long double r = links / rechts;
            z[i] = r;
            if (Gleitkomma_Fehlerhaft(r, links, rechts)) marken[i] |= Gleitkomma;
        }
        break;
    case Rechenart::Hoch:
        for (int i = 0; i < n; ++i) {
            if (marken[i] != 0) {
                z[i] = 0; // not computed, as below
                continue;
            }
            z[i] = Formel::Potenz(z[i], b(i));
            Fehlernummer_Nehmen(fehlernummer, marken[i]);
        }
        break;
    }
}

void Funktion_Verknuepfen(unsigned char code, long double* z, const long double* argument, int n,
                          unsigned char* marken, int& fehlernummer) {
    for (int i = 0; i < n; ++i) {
        if (marken[i] != 0) {
            // Skipped, but with a value of its own: what the point computes from here on
            // must not depend on what the register held for another point, so that a point
            // evaluated alone gives the same marks as in a row (the compiled rows rely on it).
            z[i] = 0;
            continue;
        }
        int fehler = 0;
        try {
            z[i] = Funktion_Berechnen(code, argument[i], fehler);
        } catch (const Gleitkomma_Fehler&) {
            z[i] = 0;
            marken[i] |= Gleitkomma;
        }
        if (fehler == Fehler_Division_Durch_Null) marken[i] |= Pol;
        Fehlernummer_Nehmen(fehlernummer, marken[i]);
    }
}

// A whole power; Fest, where given, is the exponent as a constant.
template <int Fest = 0>
void Ganz_Verknuepfen(long double* z, int n, unsigned char* marken, int& fehlernummer,
                      int exponent = Fest) {
    for (int i = 0; i < n; ++i) {
        if (marken[i] != 0) {
            z[i] = 0; // not computed, as above
            continue;
        }
        z[i] = Formel::Potenz_Ganz(z[i], Fest != 0 ? Fest : exponent);
        Fehlernummer_Nehmen(fehlernummer, marken[i]);
    }
}

// Copies and fills move the bytes rather than load and store each extended value, which the
// x87 unit does slowly.
void Fuellen(long double* z, long double wert, int n) {
    for (int i = 0; i < n; ++i)
        std::memcpy(&z[i], &wert, sizeof wert);
}

void Kopieren(long double* z, const long double* quelle, int n) {
    std::memcpy(z, quelle, static_cast<std::size_t>(n) * sizeof *z);
}

} // namespace

void Formel::Reihe_Auswerten(const long double* x, int anzahl, long double* wert,
                             unsigned char* gescheitert, Reihen_Speicher& speicher) {
    const int n = anzahl < Reihe_Laenge ? anzahl : Reihe_Laenge;
    if (!Auswertung_Beginnen()) {
        Fuellen(wert, 0, n);
        for (int i = 0; i < n; ++i)
            if (gescheitert[i] == 0)
                gescheitert[i] = static_cast<unsigned char>(Fehlschlag_Von(Fehler, 0, 0));
        return;
    }
    // The row's marks go into gescheitert itself, in bits above a Fehlschlag already there.
    unsigned char* const marken = gescheitert;
    long double* const r = speicher.Register(Programm_Register);
    int& fehlernummer = errno;
    fehlernummer = 0;
    const auto zeile = [r](unsigned reg) {
        return r + static_cast<std::size_t>(reg) * Reihe_Laenge;
    };
    for (int p = 0; p < Programm_Laenge; ++p) {
        const Anweisung& a = Programm[p];
        long double* const z = zeile(a.ziel);
        switch (a.befehl) {
        case Befehl::Zahl:
            Fuellen(z, Konstanten[a.quelle], n);
            break;
        case Befehl::X:
            Kopieren(z, x, n);
            break;
        case Befehl::E:
            Fuellen(z, Konstante_E, n);
            break;
        case Befehl::Pi:
            Fuellen(z, Konstante_Pi, n);
            break;
        case Befehl::Minus_Zahl:
            Fuellen(z, -Konstanten[a.quelle], n);
            break;
        case Befehl::Minus_X:
            for (int i = 0; i < n; ++i)
                z[i] = -x[i];
            break;
        case Befehl::Plus:
        case Befehl::Minus:
        case Befehl::Mal:
        case Befehl::Durch:
        case Befehl::Hoch: {
            const long double* const q = zeile(a.quelle);
            Verknuepfen(
                Rechenart_Von(a.befehl), z, [q](int i) { return q[i]; }, n, marken, fehlernummer);
            break;
        }
        case Befehl::Plus_Zahl:
        case Befehl::Minus_Zahl_Op:
        case Befehl::Mal_Zahl:
        case Befehl::Durch_Zahl:
        case Befehl::Hoch_Zahl: {
            const long double k = Konstanten[a.quelle];
            Verknuepfen(
                Rechenart_Von(a.befehl), z, [k](int) { return k; }, n, marken, fehlernummer);
            break;
        }
        case Befehl::Plus_X:
        case Befehl::Minus_X_Op:
        case Befehl::Mal_X:
        case Befehl::Durch_X:
        case Befehl::Hoch_X:
            Verknuepfen(
                Rechenart_Von(a.befehl), z, [x](int i) { return x[i]; }, n, marken, fehlernummer);
            break;
        case Befehl::Hoch_Ganz:
            // Squares and cubes, by far the most common, with the exponent known to the
            // compiler: the same function, unrolled.
            if (a.ganz == 2)
                Ganz_Verknuepfen<2>(z, n, marken, fehlernummer);
            else if (a.ganz == 3)
                Ganz_Verknuepfen<3>(z, n, marken, fehlernummer);
            else
                Ganz_Verknuepfen(z, n, marken, fehlernummer, a.ganz);
            break;
        case Befehl::Funktion:
            Funktion_Verknuepfen(a.code, z, zeile(a.quelle), n, marken, fehlernummer);
            break;
        case Befehl::Funktion_X:
            Funktion_Verknuepfen(a.code, z, x, n, marken, fehlernummer);
            break;
        }
    }
    Kopieren(wert, zeile(0), n);
    for (int i = 0; i < n; ++i) {
        const unsigned char marke = gescheitert[i];
        if (marke == 0) [[likely]] {
            // Unmarked, so only the value can still fail. Its exponent field is all ones
            // exactly for the infinities and NaNs: read as an integer, it spares the common
            // finite value the floating-point test.
            std::uint16_t exponent;
            std::memcpy(&exponent, reinterpret_cast<const unsigned char*>(&wert[i]) + 8,
                        sizeof exponent);
            if ((exponent & 0x7fffU) != 0x7fffU) [[likely]]
                continue;
            gescheitert[i] = static_cast<unsigned char>(Fehlschlag_Von(0, 0, wert[i]));
        } else if ((marke & Schon_Gescheitert) != 0) {
            gescheitert[i] = marke & Schon_Gescheitert; // a mark from before the row stays
        } else {
            gescheitert[i] = static_cast<unsigned char>(Grund(marke, wert[i]));
        }
    }
    Code_Pos = Programm_Code_Pos;
    Stapel_Tiefe = Programm_Stapel_Tiefe;
}
