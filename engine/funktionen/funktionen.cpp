/*
 * Holds the out-of-line pieces behind the function words. Degree and radian conversions check each
 * product with Gleitkomma_Pruefen, the arc cotangent comes from the library's atan, and the
 * cotangent from the fast sine and cosine. A value outside a domain gives 0 with errno set to 1.
 */
#include "engine/funktionen/funktionen.h"
#include "engine/gleitkomma_fehler.h"
#include "engine/vertrag.h"
#include "engine/funktionen/konstanten.h"

#include <cerrno>
#include <cmath>

const long double Konstante_E = std::exp(1.0L);
const long double Konstante_Pi = std::acos(-1.0L);

namespace Funktion_Teile {

// The degree factor is the double nearest to 1/180, widened, not the extended nearest.
constexpr long double Grad_Faktor = static_cast<long double>(1.0 / 180.0);

long double Im_Bogenmass(long double grad) {
    const long double produkt = Gleitkomma_Pruefen(Konstante_Pi * grad, Konstante_Pi, grad);
    return Gleitkomma_Pruefen(produkt * Grad_Faktor, produkt, Grad_Faktor);
}

long double In_Grad(long double bogen) {
    const long double produkt = Gleitkomma_Pruefen(bogen * 180, bogen, 180);
    return Gleitkomma_Pruefen(produkt / Konstante_Pi, produkt, Konstante_Pi);
}

long double Arkuskotangens(long double v) {
    return Konstante_Pi / 2 - std::atan(v);
}

long double Kotangens(long double v, int& fehler) {
    const long double sinus = Schnell_Sinus(v);
    const long double kosinus = Schnell_Kosinus(v);
    // Only an exact zero sine, as at v = 0, gets Fehler_Division_Durch_Null; a tiny nonzero sine
    // still divides.
    if (sinus == 0) {
        fehler = Fehler_Division_Durch_Null;
        return 0;
    }
    return Gleitkomma_Pruefen(kosinus / sinus, kosinus, sinus);
}

long double Geschuetzt_Fehlt() noexcept {
    errno = 1;
    return 0;
}

} // namespace Funktion_Teile
