#include "engine/intervall/ball_auswertung.h"

#include "engine/auswertung/fehlschlag.h"
#include "engine/intervall/ball_kern.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Ball_Kern;

bool Gleich(arf_srcptr a, arf_srcptr b) {
    return arf_equal(a, b) != 0;
}

// A long double with a random 64-bit mantissa and a binary exponent in [von, bis].
long double Zufallszahl(std::mt19937_64& zufall, int von, int bis) {
    const std::uint64_t m = zufall() | (std::uint64_t{1} << 63);
    const int e = von + static_cast<int>(zufall() % static_cast<std::uint64_t>(bis - von + 1));
    const long double x = std::ldexp(static_cast<long double>(m), e - 64);
    return (zufall() & 1U) != 0 ? -x : x;
}

// A correctly rounded step's exact result, after Gerundet_Zugeben, against the processor's
// rounding r of it: off a tie it is the hull of the two exactly, and at a tie the two grid
// points beside it, whichever of them the processor took.
void Huelle_Pruefen(const Spanne& exakt, long double r, bool gleichstand) {
    Spanne z = exakt;
    Gerundet_Zugeben(z);
    Spanne erwartet;
    Setzen(erwartet, r);
    if (gleichstand) {
        constexpr long double Unendlich = std::numeric_limits<long double>::infinity();
        const bool oben = arf_cmp(erwartet.U(), exakt.U()) > 0;
        Spanne anderer;
        Setzen(anderer, std::nextafter(r, oben ? -Unendlich : Unendlich));
        Vereinigen(erwartet, erwartet, anderer);
    } else {
        Vereinigen(erwartet, erwartet, exakt);
    }
    EXPECT_TRUE(Gleich(z.U(), erwartet.U()) && Gleich(z.O(), erwartet.O()))
        << static_cast<double>(r) << (gleichstand ? " at a tie" : "");
}

// Sums and products of random long doubles, in the normal range, across the subnormal one and
// below its smallest value, and sums that fall exactly between two long doubles: the ends of
// the exact result are moved to the processor's rounding and no further.
TEST(Ball_Rundung, CorrectlyRoundedStepIsTheHullOfExactAndRounded) {
    std::mt19937_64 zufall(161803);
    int gleichstaende = 0, subnormal = 0;
    for (int i = 0; i < 20000; ++i) {
        const int art = i % 4;
        long double a = 0, b = 0;
        if (art == 0) {
            a = Zufallszahl(zufall, -100, 100);
            b = Zufallszahl(zufall, -100, 100);
        } else if (art == 1) {
            // Products in and below the subnormal range.
            a = Zufallszahl(zufall, -16400, -16300);
            b = Zufallszahl(zufall, -150, -40);
        } else if (art == 2) {
            // a + half its unit: exactly between a and its neighbour.
            a = Zufallszahl(zufall, -16380, 16380);
            int e = 0;
            std::frexp(a, &e);
            b = std::ldexp(a > 0 ? 1.0L : -1.0L, e - 65);
        } else {
            // Subnormal halves: odd multiples of the smallest subnormal times 0.5.
            a = std::ldexp(static_cast<long double>(2 * (zufall() % 1000) + 1), -16445);
            b = 0.5L;
        }
        Spanne x, y, exakt;
        Setzen(x, a);
        Setzen(y, b);
        const bool summe = art == 2;
        if (summe) {
            arf_add(exakt.U(), x.U(), y.U(), ARF_PREC_EXACT, ARF_RND_DOWN);
        } else {
            arf_mul(exakt.U(), x.U(), y.U(), ARF_PREC_EXACT, ARF_RND_DOWN);
        }
        arf_set(exakt.O(), exakt.U());
        const long double r = summe ? a + b : a * b;
        if (std::fabs(r) < 0x1p-16382L) ++subnormal;
        const bool gleichstand = art >= 2;
        if (gleichstand) ++gleichstaende;
        Huelle_Pruefen(exakt, r, gleichstand);
    }
    EXPECT_GT(subnormal, 4000);
    EXPECT_EQ(gleichstaende, 10000);
}

// The roundings of Ganze_Potenz(a, n) whose errors add up (engine/intervall/ball_rechnen.cpp):
// n - 1 products for n > 0, and the reciprocal besides for n < 0.
int Rundungen(int n) {
    return n > 0 ? n - 1 : -n;
}

// The points of one exponent: random mantissas with sizes spread so that x^n covers the whole
// range and beyond, the long doubles beside 1, and results crowded at the edges of the
// squares' range: near 2^-16382 and 2^16384, near 2^-16446 where the library's power rounds
// to 0, and for n < 0 where a^|n| is subnormal.
std::vector<long double> Stellen(int n, std::mt19937_64& zufall) {
    std::vector<long double> stellen;
    std::uniform_real_distribution<double> ziel(-16470, 16400);
    std::uniform_real_distribution<double> rand(0, 2);
    const auto zufaellig = [&](long double groesse) {
        // A random 64-bit mantissa at about that size.
        const std::uint64_t m = zufall() | (std::uint64_t{1} << 63);
        int e = 0;
        std::frexp(groesse, &e);
        const long double x = std::ldexp(static_cast<long double>(m), e - 64);
        return (zufall() & 1U) != 0 ? -x : x;
    };
    for (int i = 0; i < 300; ++i)
        stellen.push_back(zufaellig(std::exp2(static_cast<long double>(ziel(zufall)) / n)));
    for (const long double kante : {-16382.0L, 16383.0L, -16446.0L})
        for (int i = 0; i < 40; ++i) {
            const long double ziel_exponent = kante + static_cast<long double>(rand(zufall)) - 1;
            const long double x = std::exp2(ziel_exponent / n);
            stellen.push_back((i & 1) != 0 ? x : zufaellig(x));
        }
    if (n < -1) {
        // a^|n| just above 2^-16383, where its subnormal grid is 2^-62 of it.
        std::uniform_real_distribution<double> dicht(0x1p-20, 0x1p-14);
        const long double kante = std::exp2(-16383.0L / -n);
        for (int i = 0; i < 40; ++i)
            stellen.push_back(kante * (1 + static_cast<long double>(dicht(zufall))));
    }
    long double oben = 1, unten = 1;
    for (int k = 0; k < 4; ++k) {
        oben = std::nextafter(oben, 2.0L);
        unten = std::nextafter(unten, 0.0L);
        stellen.insert(stellen.end(), {oben, unten, -oben});
    }
    return stellen;
}

// Every whole power by squaring at many points: the 80-bit value lies in the point's value
// ball wherever the evaluator gives one, and no verdict contradicts the point. Where the
// squares give the result, it is within the derived bound of the exact power (MPFR, 192 bits):
// r roundings of 2^-64, three more where a^|n| is subnormal, and e^(r l) - 1 beyond r u by
// less than 2^-56 of it.
TEST(Ball_Rundung, WholePowersStayWithinTheDerivedBound) {
    std::mt19937_64 zufall(2718);
    mpfr_t genau, fehler;
    mpfr_init2(genau, 192);
    mpfr_init2(fehler, 192);
    int geprueft = 0;
    // The largest error found against the bound, of the powers of more than one rounding with
    // positive and with negative exponents.
    long double groesstes[2] = {0, 0};
    // The largest error where a^|n| is subnormal, in units of r roundings.
    long double subnormal_vorher = 0;
    for (int n = -64; n <= 64; ++n) {
        if (n == 0) continue;
        Formel formel = Uebersetzt("x^(" + std::to_string(n) + ")");
        ASSERT_EQ(formel.Unbekannt_Anzahl, 0);
        Ball_Auswerter auswerter(formel);
        for (const long double x : Stellen(n, zufall)) {
            const Auswertung p = Auswerten_Bei(formel, x);
            const Ball_Ergebnis e = auswerter.Auf_Intervall(x, x);
            if (p.Gescheitert()) {
                EXPECT_NE(e.Definiert, Definiertheit::Ueberall_Definiert) << n << " at " << x;
                continue;
            }
            ASSERT_NE(e.Definiert, Definiertheit::Nirgends_Definiert) << n << " at " << x;
            ASSERT_TRUE(e.Wert.Enthaelt(p.Wert))
                << "x^" << n << " at " << x << ": " << p.Wert << " not in [" << e.Wert.Untergrenze()
                << ", " << e.Wert.Obergrenze() << "]";
            mpfr_set_ld(genau, x, MPFR_RNDN);
            mpfr_pow_si(genau, genau, n, MPFR_RNDN);
            const long double betrag = std::fabs(mpfr_get_ld(genau, MPFR_RNDN));
            if (!(betrag >= 0x1p-16380L && betrag < 0x1p16383L)) continue;
            mpfr_set_ld(fehler, p.Wert, MPFR_RNDN);
            mpfr_sub(fehler, fehler, genau, MPFR_RNDN);
            mpfr_div(fehler, fehler, genau, MPFR_RNDN);
            const long double relativ = std::fabs(mpfr_get_ld(fehler, MPFR_RNDN));
            const int r = Rundungen(n) + (n < -1 && betrag >= 0x1p16382L ? 3 : 0);
            const long double schranke = r * 0x1p-64L * (1 + 0x1p-56L);
            EXPECT_LE(relativ, schranke) << "x^" << n << " at " << x;
            if (Rundungen(n) > 1)
                groesstes[n < 0] = std::fmax(groesstes[n < 0], relativ / schranke);
            if (r > Rundungen(n))
                subnormal_vorher = std::fmax(subnormal_vorher, relativ / (Rundungen(n) * 0x1p-64L));
            ++geprueft;
        }
    }
    mpfr_clear(genau);
    mpfr_clear(fehler);
    EXPECT_GT(geprueft, 30000);
    // The points come near the bound, so the bound is not loose by much: 0.89 and 0.78 of it.
    EXPECT_GT(groesstes[0], 0.7L);
    EXPECT_GT(groesstes[1], 0.7L);
    // And the three units more are needed: x^(-2) comes to 2.26 units there.
    EXPECT_GT(subnormal_vorher, 1);
}

} // namespace
