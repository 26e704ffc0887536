#include "engine/formel.h"
#include "engine/funktionen.h"
#include "engine/gleitkomma_fehler.h"
#include "engine/konstanten.h"

long double Formel::Auswerten() {
    Code_Pos = 0;
    Fehler = 0;
    Stapel_Tiefe = 0;
    if (Unbekannt_Anzahl != 0) {
        Fehler = 1;
        return 0;
    }
    return Programm_Ausfuehren();
}

namespace {

// The guarded quotient of "/" and ":".
inline long double Teilen(long double a, long double b, int& fehler) {
    if (b == 0) {
        fehler = 255;
        return 0;
    }
    return Gleitkomma_Pruefen(a / b, a, b);
}

inline long double Addieren(long double a, long double b) {
    return Gleitkomma_Pruefen(a + b, a, b);
}
inline long double Subtrahieren(long double a, long double b) {
    return Gleitkomma_Pruefen(a - b, a, b);
}
inline long double Multiplizieren(long double a, long double b) {
    return Gleitkomma_Pruefen(a * b, a, b);
}

} // namespace

long double Formel::Programm_Ausfuehren() {
    // Every register is written before it is read, so none needs initialising.
    long double r[Register_Max];
    const Anweisung* a = Programm;
    const Anweisung* const ende = Programm + Programm_Laenge;
    for (; a != ende; ++a) {
        long double& z = r[a->ziel];
        switch (a->befehl) {
        case Befehl::Zahl:
            z = Konstanten[a->quelle];
            break;
        case Befehl::X:
            z = X;
            break;
        case Befehl::E:
            z = Konstante_E;
            break;
        case Befehl::Pi:
            z = Konstante_Pi;
            break;
        case Befehl::Minus_Zahl:
            z = -Konstanten[a->quelle];
            break;
        case Befehl::Minus_X:
            z = -X;
            break;
        case Befehl::Plus:
            z = Addieren(z, r[a->quelle]);
            break;
        case Befehl::Minus:
            z = Subtrahieren(z, r[a->quelle]);
            break;
        case Befehl::Mal:
            z = Multiplizieren(z, r[a->quelle]);
            break;
        case Befehl::Durch:
            z = Teilen(z, r[a->quelle], Fehler);
            break;
        case Befehl::Hoch:
            z = Potenz(z, r[a->quelle]);
            break;
        case Befehl::Plus_Zahl:
            z = Addieren(z, Konstanten[a->quelle]);
            break;
        case Befehl::Minus_Zahl_Op:
            z = Subtrahieren(z, Konstanten[a->quelle]);
            break;
        case Befehl::Mal_Zahl:
            z = Multiplizieren(z, Konstanten[a->quelle]);
            break;
        case Befehl::Durch_Zahl:
            z = Teilen(z, Konstanten[a->quelle], Fehler);
            break;
        case Befehl::Hoch_Zahl:
            z = Potenz(z, Konstanten[a->quelle]);
            break;
        case Befehl::Plus_X:
            z = Addieren(z, X);
            break;
        case Befehl::Minus_X_Op:
            z = Subtrahieren(z, X);
            break;
        case Befehl::Mal_X:
            z = Multiplizieren(z, X);
            break;
        case Befehl::Durch_X:
            z = Teilen(z, X, Fehler);
            break;
        case Befehl::Hoch_X:
            z = Potenz(z, X);
            break;
        case Befehl::Hoch_Ganz:
            z = Potenz_Ganz(z, a->ganz);
            break;
        case Befehl::Funktion:
            z = Funktion_Berechnen(a->code, r[a->quelle], Fehler);
            break;
        }
    }
    Code_Pos = Programm_Code_Pos;
    Stapel_Tiefe = Programm_Stapel_Tiefe;
    return r[0];
}
