/*
 * Converts between decimal text and exact GMP rationals. Lesen splits a text into an integer of
 * all its digits and a power of ten, and Mal_Zehn_Hoch applies that power exactly; Dezimal_Bruch
 * (comma, size-limited) and Punkt_Dezimal_Bruch (point, unlimited) both go through it.
 * Bruch_Dezimal goes the other way: it finds the decimal exponent of |q|, rounds ten significant
 * digits half to even with Gerundet, and lays them out in fixed or E form, which
 * Punkt_Dezimal_Bruch can read back.
 */
#include "solve/bruch/bruch_text.h"

#include <cctype>
#include <cstdlib>

namespace {

constexpr std::size_t Ziffern_Max = 30;
constexpr long Exponent_Max = 30;

mpz_class Zehn_Hoch(unsigned long n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
    return p;
}

// q · 10^z.
mpq_class Mal_Zehn_Hoch(mpq_class q, long z) {
    if (z >= 0)
        q *= Zehn_Hoch(static_cast<unsigned long>(z));
    else
        q /= Zehn_Hoch(static_cast<unsigned long>(-z));
    return q;
}

// sign digits [sep digits] [(E|e) [sign] digits], blanks around; sep is ',' or '.'. Begrenzt:
// nothing beyond the sizes of a quick exact solve.
std::optional<mpq_class> Lesen(const std::string& text, char trenner, bool begrenzt) {
    std::size_t i = 0;
    // On an all-blank or empty text find_last_not_of gives npos, so ende wraps to 0 and the check
    // below returns nothing.
    const std::size_t ende = text.find_last_not_of(' ') + 1;
    while (i < ende && text[i] == ' ')
        ++i;
    if (i >= ende) return std::nullopt;
    bool negativ = false;
    if (text[i] == '+' || text[i] == '-') negativ = text[i++] == '-';
    std::string ziffern;
    long nachkomma = 0;
    bool trenner_gesehen = false;
    for (; i < ende; ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            ziffern += c;
            // Counts the digits after the separator: "1,25" gives the digits "125" with nachkomma
            // 2.
            if (trenner_gesehen) ++nachkomma;
        } else if (c == trenner && !trenner_gesehen) {
            trenner_gesehen = true;
        } else {
            break;
        }
    }
    if (ziffern.empty()) return std::nullopt;
    long exponent = 0;
    if (i < ende && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exp_negativ = false;
        if (i < ende && (text[i] == '+' || text[i] == '-')) exp_negativ = text[i++] == '-';
        std::string exp_ziffern;
        for (; i < ende && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i)
            exp_ziffern += text[i];
        // At most four exponent digits keep strtol far from overflow: its value is at most 9999.
        if (exp_ziffern.empty() || exp_ziffern.size() > 4) return std::nullopt;
        exponent = std::strtol(exp_ziffern.c_str(), nullptr, 10);
        if (exp_negativ) exponent = -exponent;
    }
    if (i != ende) return std::nullopt;
    // Leading zeros do not count toward the digit limit; an all-zero digit string gives npos and
    // is accepted.
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (begrenzt && erste != std::string::npos && ziffern.size() - erste > Ziffern_Max)
        return std::nullopt;
    // The number is the digit integer times 10^zehner: "1,5E-3" gives 15 with zehner -3 - 1 = -4,
    // so 15/10^4.
    const long zehner = exponent - nachkomma;
    // The limit applies to the written exponent, not to zehner.
    if (begrenzt && (exponent > Exponent_Max || exponent < -Exponent_Max)) return std::nullopt;
    const mpq_class wert = Mal_Zehn_Hoch(mpq_class(mpz_class(ziffern, 10)), zehner);
    return negativ ? mpq_class(-wert) : wert;
}

// The integer nearest q, ties to even.
mpz_class Gerundet(const mpq_class& q) {
    mpz_class unten;
    // fdiv_q floors, so rest is in [0, 1) even for negative q: -2.5 gives -3 and rest 1/2, and -3
    // is odd, so the result is -2.
    mpz_fdiv_q(unten.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    const mpq_class rest = q - unten;
    const int vergleich = cmp(rest, mpq_class(1, 2));
    if (vergleich > 0 || (vergleich == 0 && mpz_odd_p(unten.get_mpz_t()) != 0)) unten += 1;
    return unten;
}

} // namespace

std::optional<mpq_class> Dezimal_Bruch(const std::string& text) {
    return Lesen(text, ',', true);
}

std::optional<mpq_class> Punkt_Dezimal_Bruch(const std::string& text) {
    return Lesen(text, '.', false);
}

std::string Bruch_Text(const mpq_class& q) {
    return q.get_str();
}

std::string Bruch_Dezimal(const mpq_class& q) {
    if (sgn(q) == 0) return " 0";
    const bool negativ = sgn(q) < 0;
    const mpq_class betrag = abs(q);
    // e with 10^e <= |q| < 10^(e+1), from the digit counts, then corrected.
    long e = static_cast<long>(mpz_sizeinbase(betrag.get_num_mpz_t(), 10)) -
             static_cast<long>(mpz_sizeinbase(betrag.get_den_mpz_t(), 10));
    const auto skaliert = [&](long zehner) { return Mal_Zehn_Hoch(betrag, zehner); };
    while (cmp(skaliert(-e), 1) < 0)
        --e;
    while (cmp(skaliert(-e), 10) >= 0)
        ++e;
    // Ten significant digits; rounding may carry into an eleventh.
    mpz_class ziffern = Gerundet(skaliert(9 - e));
    // 9.99999999996 rounds to 10^10. The exponent then grows by one and the value is rounded again
    // at the new scale.
    if (ziffern >= Zehn_Hoch(10)) {
        ++e;
        ziffern = Gerundet(skaliert(9 - e));
    }
    // Ten digits, the first not 0; printf drops the zeros at the end.
    std::string z = ziffern.get_str();
    // The first digit is never 0, so at least one digit remains.
    z.erase(z.find_last_not_of('0') + 1);
    std::string text;
    // These are the limits %G uses at precision 10. The exponent gets at least two digits, as
    // printf writes it.
    if (e < -4 || e >= 10) {
        text = z.substr(0, 1) + (z.size() > 1 ? "." + z.substr(1) : "");
        const long b = e < 0 ? -e : e;
        text += std::string("E") + (e < 0 ? "-" : "+") + (b < 10 ? "0" : "") + std::to_string(b);
    } else if (e >= 0) {
        const std::size_t ganz = static_cast<std::size_t>(e) + 1;
        // The integer part may need more places than the digits left: e = 9 with z "12" becomes
        // "1200000000".
        if (z.size() < ganz) z.append(ganz - z.size(), '0');
        text = z.substr(0, ganz) + (z.size() > ganz ? "." + z.substr(ganz) : "");
    } else {
        // With e = -1 and z "6666666667" this gives "0.6666666667".
        text = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + z;
    }
    return (negativ ? "-" : " ") + text;
}
