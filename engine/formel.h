#pragma once

#include "engine/programm.h"
#include "engine/reihe.h"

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

// Formel::Fehler after an evaluation is 0, 1 for a formula with unknown words (nothing was
// evaluated), or this mark: a division by zero happened, or a cotangent where the sine is 0.
constexpr int Fehler_Division_Durch_Null = 255;

// Whole exponents of at most this size are powers by repeated squaring (Formel::Potenz_Ganz).
constexpr int Potenz_Ganz_Max = 64;

// Whether Formel::Potenz takes the exponent b by Formel::Potenz_Ganz: b is whole and at most
// Potenz_Ganz_Max in size. Whole is read from the bits (no fraction bit below the binary
// point), since truncating on the x87 unit switches its rounding mode twice, which costs more
// than a whole power on some processors.
inline bool Ganzer_Exponent(long double b) noexcept {
    if (!(b >= -Potenz_Ganz_Max && b <= Potenz_Ganz_Max)) return false;
    std::uint64_t mantisse;
    std::uint16_t exponent;
    std::memcpy(&mantisse, &b, sizeof mantisse);
    std::memcpy(&exponent, reinterpret_cast<const unsigned char*>(&b) + 8, sizeof exponent);
    const int stellen = (exponent & 0x7FFF) - 0x3FFF; // b = 1.f * 2^stellen where normal
    if (stellen < 0) return mantisse == 0;            // below 1 in size, whole only when 0
    static_assert(Potenz_Ganz_Max < 128);             // so stellen <= 6 and the shift < 64
    return (mantisse << (stellen + 1)) == 0;
}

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

    // The walk of the evaluator recorded by Uebersetzen (engine/programm.h), with the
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
    // gescheitert[i] to the Fehlschlag (engine/fehlschlag.h) that Auswerten_Bei gives at x[i],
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
    static long double Potenz_Ganz(long double a, int n) noexcept;

private:
    void Ablehnen() noexcept;
    // Resets the evaluation state; false (Fehler = 1) when the formula holds unknown words.
    bool Auswertung_Beginnen() noexcept;
    bool Programm_Erzeugen() noexcept;
    long double Programm_Ausfuehren();
    // The library's power for a whole exponent, out of line: where the exponent is a constant
    // the compiler would otherwise turn pow(a, 2) into a * a, which sets no errno on overflow.
    static long double Potenz_Bibliothek(long double a, int n) noexcept;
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

// Whole exponents by repeated squaring in extended precision: x^3 costs two products
// instead of a general power. Squaring a value with relative error d gives 2d plus one
// rounding, so a^n is within (|n| + 7) * 2^-64 of the exact power (two or three units in
// the last place for the usual small exponents, about 70 at 64). Where the product leaves
// the normal range, the library's power decides, with its range error in errno. Inline,
// because the recorded program calls it for every whole power, x^2 above all.
inline long double Formel::Potenz_Ganz(long double a, int n) noexcept {
    if (n == 0) return 1;
    if (a == 0 && n < 0) {
        errno = 1; // a domain error, like sqrt of a negative number
        return 0;
    }
    unsigned rest = static_cast<unsigned>(n < 0 ? -n : n);
    long double basis = a;
    long double ergebnis = 1;
    for (;;) {
        if ((rest & 1U) != 0) ergebnis *= basis;
        rest >>= 1U;
        if (rest == 0) break;
        basis *= basis;
    }
    if (n < 0) ergebnis = 1 / ergebnis;
    const long double betrag = std::fabs(ergebnis);
    if (betrag <= std::numeric_limits<long double>::max() &&
        (betrag >= std::numeric_limits<long double>::min() || a == 0))
        return ergebnis;
    return Potenz_Bibliothek(a, n);
}
