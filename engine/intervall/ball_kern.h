#pragma once

#include "engine/intervall/ball_spanne.h"

#include <utility>

// What the ball evaluator knows of the 80-bit evaluator it encloses: how far each step may
// round, where values stay in range, and the registers it runs on. Shared by the steps
// (engine/intervall/ball_schritte.h) and the program (engine/intervall/ball_programm.h).
namespace Ball_Kern {

// Values kept below 2^16300 in size cannot overflow the extended range (2^16384) in any
// rounding or library error, so no step throws or returns infinity.
constexpr slong Schranke_Exponent = 16300;
// Results of powers and exponentials at least 2^-16300 in size stay normal, where the
// library sets no range error.
constexpr slong Normal_Exponent = -16300;
// The absolute error of a result in the subnormal range: a correctly rounded step (+ - * /,
// sqrt) is off by at most half the smallest subnormal (Gerundet_Zugeben keeps to its grid);
// the library's functions and ours, and the powers the library computes, get more room.
constexpr slong Halbes_Raster = -16446;
constexpr slong Winzig_Exponent = -16440;
// The smallest positive extended value, 2^-16445: the finest grid any value lies on.
constexpr slong Feinstes_Raster = -16445;
// Exact results below 2^-16447 in size, under half the smallest subnormal even with the
// library's error, come out of its power and exponential as 0, with a range error in errno.
constexpr slong Null_Exponent = -16447;

// The relative errors of a result against the exact value of its operands: a rounded
// operation half a unit (2^-64), our own functions and the library's a few units (2^-58 is
// generous for both), the degree conversion by the double nearest to 1/180 (2^-52).
constexpr slong Rundung = -64;
constexpr slong Bibliothek = -58;
constexpr slong Grad_Umrechnung = -52;

// The precision at which a function is evaluated at the ends of its argument: far below the
// library's error, which is added afterwards, and cheaper than the ends' 128 bits.
constexpr slong Funktion_Genau = 80;

enum class Schritt { Sicher, Nie, Vielleicht };

// A register: value, first and second derivative, and a grid 2^raster that every value the
// evaluator can hold there is a whole multiple of: a nonzero value is then at least that
// large, which rules out an underflow of its powers.
struct Zweig {
    Spanne w;
    Spanne d;
    Spanne d2;
    slong raster = Feinstes_Raster;

    void Tauschen(Zweig& anderer) noexcept {
        w.Tauschen(anderer.w);
        d.Tauschen(anderer.d);
        d2.Tauschen(anderer.d2);
        std::swap(raster, anderer.raster);
    }
};

// The constants the steps need, computed once for a program. Where the engine uses its own
// extended value of a constant, the interval holds both that value and the exact constant.
struct Ball_Konstanten {
    Ball_Konstanten();

    Spanne pi;          // exact
    Spanne pi_engine;   // Konstante_Pi and pi
    Spanne e_engine;    // Konstante_E and e
    Spanne grad;        // pi / 180, exact: the inner factor of a function in degrees
    Spanne grad_engine; // the engine's conversion, within 2^-52 of it
    Spanne bogen;       // 180 / pi, exact
    Spanne bogen_engine;
    Spanne ln10;
    Spanne ln10_kehrwert;
    Spanne log_grenze; // Logarithmus_Grenze
    Spanne wendepunkt; // 1/sqrt(3), where the second derivatives of atan and tanh turn
};

// Whether s is a single extended value, and which.
bool Punktwert(const Spanne& s, long double& v) noexcept;
// The grid of an extended value: the unit of its last mantissa bit.
slong Raster_Von(long double v) noexcept;
// The grid of every 80-bit value in s, where s excludes 0: a nonzero long double is a whole
// multiple of the unit of its last mantissa bit, and that unit is no finer than the one of
// the smallest size in s. With 0 in s, the finest grid.
slong Raster_Der_Spanne(const Spanne& s) noexcept;

// Widens z by the engine's error of faktor * 2^exponent relative to each end, plus 2^absolut
// for the subnormal range. An exact result that is an extended value is what a correctly
// rounded step gets too; a function within a unit may miss even that.
void Fehler_Zugeben(Spanne& z, ulong faktor, slong exponent, bool korrekt_gerundet,
                    slong absolut) noexcept;
// One end moved outward (down where nach_unten) by faktor * 2^exponent of its size and 2^absolut.
void Ende_Zugeben(arf_ptr ende, ulong faktor, slong exponent, slong absolut,
                  bool nach_unten) noexcept;
// A correctly rounded step: its result for an exact value v is the extended value nearest to
// v, which is monotone in v, so for v in [u, o] it lies between the rounding of u and that of
// o. Each end becomes the hull of itself and its rounding: it stays where the rounding moves
// it into the interval and goes to the grid point beside it otherwise (a tie taken either
// way). So a point stays exact where it is an extended value, an end at 0 stays at 0, and no
// end moves by more than one step of the extended grid there (2^-63 of its binade, or the
// smallest subnormal). Ends from 2^16383 up, next to the overflow, are widened by 2^-64.
void Gerundet_Zugeben(Spanne& z) noexcept;
void Gerundetes_Ende(arf_ptr ende, bool nach_unten) noexcept;
// The library's functions and ours: faktor * 2^exponent, and 2^-16440 in the subnormal range.
inline void Bibliothek_Zugeben(Spanne& z, ulong faktor, slong exponent) noexcept {
    Fehler_Zugeben(z, faktor, exponent, false, Winzig_Exponent);
}
// v * faktor, with the absolute rounding of the subnormal range: the degree conversions.
void Mal_Faktor(Spanne& z, const Spanne& v, const Spanne& faktor) noexcept;

// Whether the engine's step overflows at every value of the exact result s, so that it
// throws its fault or returns infinity with a range error. A correctly rounded step gives
// infinity from LDBL_MAX and half its unit on (2^16384 - 2^16319, where the tie goes to the
// even 2^16384); the library's functions and powers are taken to do so only from
// 2^16384 (1 + 2^-52), far beyond their error. The operands must be finite.
bool Ueberlauf_Gewiss(const Spanne& s, bool korrekt_gerundet) noexcept;

bool Beschraenkt(const Spanne& s) noexcept;  // below 2^16300 in size
bool Normal_Gross(const Spanne& s) noexcept; // at least 2^-16300 in size

// A step that has failed or may fail leaves a value that later steps read only where it did
// not fail; where nothing is known of it, the register says so.
void Unbekannt(Zweig& z) noexcept;
// A number: derivatives 0.
void Operand_Setzen(Zweig& z, long double wert) noexcept;

} // namespace Ball_Kern
