#include "engine/auswertung/formel.h"
#include "engine/gleitkomma_fehler.h"
#include "engine/funktionen/konstanten.h"
#include "engine/auswertung/rechenschritte.h"
#include "engine/funktionen/funktionscodes.h"

long double Formel::Auswerten() {
    return Auswertung_Beginnen() ? Programm_Ausfuehren() : 0;
}

namespace {

using namespace Rechenschritte;

} // namespace

long double Formel::Programm_Ausfuehren() {
    // Every register is written before it is read, so none needs initialising. The register
    // an instruction works on is kept in `akku` while the following instructions work on it
    // too: extended values that go through memory after every step stall the processor.
    long double r[Register_Max];
    long double akku = 0;
    unsigned akku_register = 0;
    // The register akku held before, kept too: the next instruction most often reads it,
    // and reading it back from memory right after storing it would stall as well.
    long double vorher = 0;
    unsigned vorher_register = Register_Max;
    const auto wechseln = [&](unsigned ziel) {
        r[akku_register] = akku;
        vorher = akku;
        vorher_register = akku_register;
        akku_register = ziel;
    };
    const auto lesen = [&](unsigned quelle) {
        if (quelle == akku_register) return akku;
        return quelle == vorher_register ? vorher : r[quelle];
    };
    const Anweisung* a = Programm;
    const Anweisung* const ende = Programm + Programm_Laenge;
    for (; a != ende; ++a) {
        if (a->befehl >= Befehl::Funktion) {
            // Its result replaces the register, so the register's old value is not loaded.
            const long double argument = a->befehl == Befehl::Funktion_X ? X : lesen(a->quelle);
            if (a->ziel != akku_register) wechseln(a->ziel);
            akku = Funktion_Berechnen(a->code, argument, Fehler);
            continue;
        }
        if (a->ziel != akku_register) {
            // Back to the register before, most often: then its value is at hand.
            const bool laden = Liest_Ziel(a->befehl);
            const long double wert = laden ? lesen(a->ziel) : 0;
            wechseln(a->ziel);
            akku = wert;
        }
        switch (a->befehl) {
        case Befehl::Zahl:
            akku = Konstanten[a->quelle];
            break;
        case Befehl::X:
            akku = X;
            break;
        case Befehl::E:
            akku = Konstante_E;
            break;
        case Befehl::Pi:
            akku = Konstante_Pi;
            break;
        case Befehl::Minus_Zahl:
            akku = -Konstanten[a->quelle];
            break;
        case Befehl::Minus_X:
            akku = -X;
            break;
        case Befehl::Plus:
            akku = Addieren(akku, lesen(a->quelle));
            break;
        case Befehl::Minus:
            akku = Subtrahieren(akku, lesen(a->quelle));
            break;
        case Befehl::Mal:
            akku = Multiplizieren(akku, lesen(a->quelle));
            break;
        case Befehl::Durch:
            akku = Teilen(akku, lesen(a->quelle), Fehler);
            break;
        case Befehl::Hoch:
            akku = Potenz(akku, lesen(a->quelle));
            break;
        case Befehl::Plus_Zahl:
            akku = Addieren(akku, Konstanten[a->quelle]);
            break;
        case Befehl::Minus_Zahl_Op:
            akku = Subtrahieren(akku, Konstanten[a->quelle]);
            break;
        case Befehl::Mal_Zahl:
            akku = Multiplizieren(akku, Konstanten[a->quelle]);
            break;
        case Befehl::Durch_Zahl:
            akku = Teilen(akku, Konstanten[a->quelle], Fehler);
            break;
        case Befehl::Hoch_Zahl:
            akku = Potenz(akku, Konstanten[a->quelle]);
            break;
        case Befehl::Plus_X:
            akku = Addieren(akku, X);
            break;
        case Befehl::Minus_X_Op:
            akku = Subtrahieren(akku, X);
            break;
        case Befehl::Mal_X:
            akku = Multiplizieren(akku, X);
            break;
        case Befehl::Durch_X:
            akku = Teilen(akku, X, Fehler);
            break;
        case Befehl::Hoch_X:
            akku = Potenz(akku, X);
            break;
        case Befehl::Hoch_Ganz:
            // Squares and cubes with the exponent known to the compiler: unrolled.
            akku = a->ganz == 2   ? Potenz_Ganz(akku, 2)
                   : a->ganz == 3 ? Potenz_Ganz(akku, 3)
                                  : Potenz_Ganz(akku, a->ganz);
            break;
        case Befehl::Funktion:
        case Befehl::Funktion_X:
            break; // above
        }
    }
    Code_Pos = Programm_Code_Pos;
    Stapel_Tiefe = Programm_Stapel_Tiefe;
    return akku_register == 0 ? akku : r[0];
}
