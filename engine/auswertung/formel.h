#pragma once

#include "engine/auswertung/potenz_regeln.h"
#include "engine/auswertung/programm.h"
#include "engine/auswertung/reihe.h"
#include "engine/vertrag.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// One formula in x: its text, the token code that translation makes of it, and the state of
// its evaluation. A plain record: global instances start zero-filled and are reused.

constexpr unsigned char Code_Ende = 0;
constexpr unsigned char Code_E = 'e';
constexpr unsigned char Code_X = 'x';
constexpr unsigned char Code_Y = 'y';
constexpr unsigned char Code_Pi = 153;
constexpr unsigned char Code_Zahl = 154;
constexpr unsigned char Code_Unbekannt = 155;

// Kinds of the evaluator's precedence levels.
constexpr int Stufe_Punkt = 2;
constexpr int Stufe_Potenz = 3;
constexpr int Stufe_Klammer = 4;

// Capacities. A text is at most Formel_Text_Max characters; the code ends with Code_Ende at
// index Formel_Code_Max at the latest, so the evaluator's look-ahead of three tokens past it
// still reads zero-filled entries of the 256-byte array.
constexpr int Formel_Text_Max = 255;
constexpr int Formel_Code_Max = 252;
constexpr int Formel_Stapel_Max = 79;

struct Formel {
    int Lese_Pos;
    char Zeichen;
    unsigned char Code[256];
    long double Konstanten[256];
    char Zahl_Text[256];
    int Code_Anzahl;
    int Unbekannt_Anzahl;
    int Code_Pos;
    int Stapel_Tiefe;
    int Stapel[80];
    char Text[256];
    long double X;
    int Fehler;

    // The walk of the evaluator recorded by Uebersetzen (engine/auswertung/programm.h), with the
    // positions where the walk leaves Code_Pos and Stapel_Tiefe.
    Anweisung Programm[Programm_Max];
    int Programm_Laenge;
    int Programm_Code_Pos;
    int Programm_Stapel_Tiefe;
    int Programm_Register; // the registers the program uses
    // Set by Text_Setzen for a text longer than Formel_Text_Max: translation refuses it
    // rather than evaluate a shortened formula that the user did not type.
    bool Text_Zu_Lang;

    // Copies at most Formel_Text_Max characters of text into Text; a longer text is kept
    // shortened for display and refused by Uebersetzen.
    void Text_Setzen(const char* text) noexcept;

    void Uebersetzen();
    void Naechstes_Zeichen() noexcept;
    void Zahl_Lesen() noexcept;
    void Zerlegen() noexcept;

    // Runs the recorded program. Same results, marks and faults as the walk.
    long double Auswerten();
    // Runs the program for anzahl (at most Reihe_Laenge) values of x at once, one instruction
    // over all of them: the scan's way of spreading the cost of each instruction. Sets
    // gescheitert[i] to the Fehlschlag (engine/auswertung/fehlschlag.h) that Auswerten_Bei gives at x[i],
    // 0 (Fehlschlag::Keiner) where there is none, and then wert[i] has the bits of Auswerten.
    // Points already marked with a Fehlschlag keep it, get no library function or power
    // computed, and their values mean nothing. A formula with unknown words gives 0 and
    // Fehlschlag::Unbekanntes_Wort everywhere.
    void Reihe_Auswerten(const long double* x, int anzahl, long double* wert,
                         unsigned char* gescheitert, Reihen_Speicher& speicher);
    // The walk of the token code itself: the reference the program is checked against.
    long double Auswerten_Referenz();
    long double Teil_Auswerten(long double wert, bool argument);
    static long double Potenz(long double a, long double b) noexcept;
    // Whole powers (engine/auswertung/potenz_regeln.h), inline for the recorded program.
    static long double Potenz_Ganz(long double a, int n) noexcept { return Ganze_Potenz(a, n); }

private:
    void Ablehnen() noexcept;
    // Resets the evaluation state; false (Fehler = 1) when the formula holds unknown words.
    bool Auswertung_Beginnen() noexcept;
    bool Programm_Erzeugen() noexcept;
    long double Programm_Ausfuehren();
};

// Inline: it starts every evaluation, many millions in a scan.
inline bool Formel::Auswertung_Beginnen() noexcept {
    Code_Pos = 0;
    Fehler = 0;
    Stapel_Tiefe = 0;
    if (Unbekannt_Anzahl != 0) {
        Fehler = 1; // nothing is evaluated
        return false;
    }
    return true;
}
