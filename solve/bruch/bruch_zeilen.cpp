/*
 * Builds the text lines that show an exact solution. These are single values as a decimal, with
 * the fraction added where it tells more; the general solution as a constant plus multiples of
 * named parameters; and the combination of equations that shows a contradiction. Fractions come
 * from Bruch_Text, and decimals from Bruch_Dezimal or the C format.
 */
#include "solve/bruch/bruch_zeilen.h"

#include "solve/bruch/bruch_text.h"
#include "solve/text/c_format.h"

#include <algorithm>
#include <cstddef>

namespace {

// Fractions shown beside the decimal have a denominator below this.
const mpz_class Nenner_Grenze = 1000000;

// "a", " + a", " - a" with a the product of the coefficient's size and the name: "2·t",
// "t", "3/4·s".
std::string Summand(const mpq_class& faktor, const std::string& name, bool erster) {
    const bool negativ = sgn(faktor) < 0;
    const mpq_class betrag = abs(faktor);
    // A coefficient of size 1 drops the factor, so -1 gives "- t" rather than "- 1·t".
    std::string teil = betrag == 1 ? name : Bruch_Text(betrag) + "·" + name;
    if (erster) return (negativ ? "-" : "") + teil;
    return (negativ ? " - " : " + ") + teil;
}

} // namespace

std::string Parameter_Name(std::size_t p) {
    static const char* const Namen[] = {"t", "s", "r", "q", "p", "o", "n", "m", "l"};
    if (p < std::size(Namen)) return Namen[p];
    // Past the nine letters the names count on from t: p = 9 gives "t10".
    return "t" + std::to_string(p + 1);
}

std::string Werte_Zeile(int i, long double x) {
    // Mapping a negative zero to 0 prints " 0" rather than "-0".
    return Format_C("X[%d] = % .10LG", i, x == 0 ? 0.0L : x);
}

std::string Werte_Zeile(int i, const mpq_class& exakt) {
    const std::string dezimal = Bruch_Dezimal(exakt);
    std::string zeile = Format_C("X[%d] = ", i) + dezimal;
    const std::optional<mpq_class> gezeigt = Punkt_Dezimal_Bruch(dezimal);
    // The fraction appears only where reading the shown decimal back does not give the exact
    // value. " 0.5" reads back as 1/2 and gets none, while 2/3 gets "(= 2/3)".
    if (exakt.get_den() < Nenner_Grenze && (!gezeigt || *gezeigt != exakt))
        zeile += "   (= " + Bruch_Text(exakt) + ")";
    return zeile;
}

std::vector<std::string> Allgemeine_Zeilen(const Bruch_Loesung& loesung) {
    std::vector<std::string> zeilen;
    const std::size_t n = loesung.Konstante.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::string rechts;
        // A free unknown's line is just its parameter name, with no constant or other parameters.
        for (std::size_t p = 0; p < loesung.Frei.size(); ++p)
            if (static_cast<std::size_t>(loesung.Frei[p]) == k)
                rechts = Parameter_Name(p) + " (frei wählbar)";
        if (rechts.empty()) {
            // A zero constant and zero coefficients are left out, so a line reads "2·t" rather
            // than "0 + 2·t". If all of them are zero, the line is "0".
            if (sgn(loesung.Konstante[k]) != 0) rechts = Bruch_Text(loesung.Konstante[k]);
            for (std::size_t p = 0; p < loesung.Frei.size(); ++p)
                if (sgn(loesung.Richtung[k][p]) != 0)
                    rechts += Summand(loesung.Richtung[k][p], Parameter_Name(p), rechts.empty());
            if (rechts.empty()) rechts = "0";
        }
        zeilen.push_back(Format_C("X[%d] = ", static_cast<int>(k) + 1) + rechts);
    }
    return zeilen;
}

std::string Widerspruch_Zeile(const Bruch_Loesung& loesung) {
    const std::vector<mpz_class>& k = loesung.Kombination;
    // In the equations' order, but begun with the first one that is added: no line starts
    // with a minus.
    const auto erste =
        std::find_if(k.begin(), k.end(), [](const mpz_class& f) { return sgn(f) > 0; });
    std::vector<std::size_t> folge;
    if (erste != k.end()) folge.push_back(static_cast<std::size_t>(erste - k.begin()));
    for (std::size_t j = 0; j < k.size(); ++j)
        if (sgn(k[j]) != 0 && (folge.empty() || j != folge.front())) folge.push_back(j);
    std::string zeile;
    for (const std::size_t j : folge) {
        const std::string gleichung = "Gleichung " + std::to_string(j + 1);
        const mpz_class betrag = abs(k[j]);
        const std::string teil = betrag == 1 ? gleichung : betrag.get_str() + "·" + gleichung;
        if (zeile.empty())
            zeile = (sgn(k[j]) < 0 ? "−" : "") + teil;
        else
            zeile += (sgn(k[j]) < 0 ? " − " : " + ") + teil;
    }
    return zeile + " ergibt 0 = " + Bruch_Text(loesung.Widerspruch_Wert);
}
