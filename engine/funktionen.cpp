/*
 * Evaluates the built-in functions by token code: Formel::Funktion evaluates the argument and
 * hands it, with the formula's Fehler, to Funktion_Berechnen, whose switch picks the computation.
 * Degree variants convert through Im_Bogenmass and In_Grad. Arguments outside the domains of sqrt
 * and the logarithms give 0 with errno set to 1.
 */
#include "engine/funktionen.h"
#include "engine/formel.h"
#include "engine/gleitkomma_fehler.h"
#include "engine/konstanten.h"

#include <cerrno>
#include <cmath>

const long double Konstante_E = std::exp(1.0L);
const long double Konstante_Pi = std::acos(-1.0L);

namespace {

// The degree factor is the double nearest to 1/180, widened, not the extended nearest.
constexpr long double Grad_Faktor = static_cast<long double>(1.0 / 180.0);

long double Im_Bogenmass(long double grad) {
    // Multiplies by pi first and by 1/180 second, each product passed with its operands to
    // Gleitkomma_Pruefen; 90 becomes pi * 90, then times the factor, near pi/2.
    const long double produkt = Gleitkomma_Pruefen(Konstante_Pi * grad, Konstante_Pi, grad);
    return Gleitkomma_Pruefen(produkt * Grad_Faktor, produkt, Grad_Faktor);
}

long double In_Grad(long double bogen) {
    const long double produkt = Gleitkomma_Pruefen(bogen * 180, bogen, 180);
    return Gleitkomma_Pruefen(produkt / Konstante_Pi, produkt, Konstante_Pi);
}

// For v = 0 this gives pi/2, and a negative v gives a value between pi/2 and pi.
long double Arkuskotangens(long double v) {
    return Konstante_Pi / 2 - std::atan(v);
}

// Where the sine is exactly 0 the quotient is marked like a division by zero.
long double Kotangens(long double v, int& fehler) {
    const long double sinus = std::sin(v);
    const long double kosinus = std::cos(v);
    // Only an exact zero sine, as at v = 0, sets the mark 255 and returns 0.
    if (sinus == 0) {
        fehler = 255;
        return 0;
    }
    return Gleitkomma_Pruefen(kosinus / sinus, kosinus, sinus);
}

long double Geschuetzt_Fehlt() noexcept {
    errno = 1;
    return 0;
}

} // namespace

long double Formel::Funktion(unsigned char code) {
    // The argument is evaluated first, and a cotangent mark then goes into the same Fehler.
    const long double v = Teil_Auswerten(0, true);
    return Funktion_Berechnen(code, v, Fehler);
}

long double Funktion_Berechnen(unsigned char code, long double v, int& fehler) {
    switch (code) {
    case 128:
        return std::sin(v);
    case 129:
        return std::cos(v);
    case 130:
        return std::tan(v);
    case 131:
        return Kotangens(v, fehler);
    case 132:
        return std::asin(v);
    case 133:
        return std::acos(v);
    case 134:
        return std::atan(v);
    case 135:
        return Arkuskotangens(v);
    case 136:
        return std::sin(Im_Bogenmass(v));
    case 137:
        return std::cos(Im_Bogenmass(v));
    case 138:
        return std::tan(Im_Bogenmass(v));
    case 139:
        return Kotangens(Im_Bogenmass(v), fehler);
    case 140:
        return In_Grad(std::asin(v));
    case 141:
        return In_Grad(std::acos(v));
    case 142:
        return In_Grad(std::atan(v));
    case 143:
        return In_Grad(Arkuskotangens(v));
    case 144:
        return std::sinh(v);
    case 145:
        return std::cosh(v);
    case 146:
        return std::tanh(v);
    case 148:
        return v >= 0 ? std::sqrt(v) : Geschuetzt_Fehlt();
    case 149:
        // Only 0 < v < 1e15 is computed: zero, negatives and 1e15 itself give 0 with errno 1.
        return v > 0 && v < 1e15L ? std::log10(v) : Geschuetzt_Fehlt();
    case 150:
        return v > 0 && v < 1e15L ? std::log(v) : Geschuetzt_Fehlt();
    case 151:
        return std::pow(10.0L, v);
    case 152:
        return std::exp(v);
    // Code 147 and any code outside 128 to 152 give 0.
    default:
        return 0;
    }
}
