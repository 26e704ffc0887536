// Writes engine/funktionen/schnelle_tafeln.cpp: the constants and tables of the fast functions, each to
// about 106 bits or more as a pair of doubles or long doubles, computed with MPFR. Doubles
// wherever they carry enough: the kernels load them at a quarter of a long double's cost.
// Usage: schnelle_tafeln > engine/funktionen/schnelle_tafeln.cpp && clang-format -i engine/funktionen/schnelle_tafeln.cpp
#include <mpfr.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr mpfr_prec_t Genauigkeit = 400;

// The value rounded to a long double, then what is left of it rounded again.
void Paar_Schreiben(const char* name, mpfr_t wert) {
    mpfr_t rest;
    mpfr_init2(rest, Genauigkeit);
    const long double hoch = mpfr_get_ld(wert, MPFR_RNDN);
    mpfr_sub_d(rest, wert, 0, MPFR_RNDN);
    mpfr_t hoch_genau;
    mpfr_init2(hoch_genau, Genauigkeit);
    mpfr_set_ld(hoch_genau, hoch, MPFR_RNDN);
    mpfr_sub(rest, wert, hoch_genau, MPFR_RNDN);
    const long double tief = mpfr_get_ld(rest, MPFR_RNDN);
    std::printf("const Doppelt %s{%LaL, %LaL};\n", name, hoch, tief);
    mpfr_clear(rest);
    mpfr_clear(hoch_genau);
}

// The value rounded to a double, then what is left of it rounded again: about 106 bits.
void Double_Paar_Schreiben(mpfr_t wert, const char* ende) {
    mpfr_t rest;
    mpfr_init2(rest, Genauigkeit);
    const double hoch = mpfr_get_d(wert, MPFR_RNDN);
    mpfr_sub_d(rest, wert, hoch, MPFR_RNDN);
    std::printf("    {%a, %a}%s", hoch, mpfr_get_d(rest, MPFR_RNDN), ende);
    mpfr_clear(rest);
}

// The value cut to the given number of bits (toward zero); the cut part stays in wert.
long double Abschneiden(mpfr_t wert, int bits) {
    mpfr_t teil;
    mpfr_init2(teil, bits);
    mpfr_set(teil, wert, MPFR_RNDZ);
    const long double ergebnis = mpfr_get_ld(teil, MPFR_RNDN);
    mpfr_sub(wert, wert, teil, MPFR_RNDN);
    mpfr_clear(teil);
    return ergebnis;
}

// A part the kernels multiply exactly, so it must be a double as it stands.
double Exakt_Double(long double teil) {
    const auto d = static_cast<double>(teil);
    if (d != teil) {
        std::fprintf(stderr, "%La is not a double\n", teil);
        std::exit(1);
    }
    return d;
}

} // namespace

int main() {
    mpfr_t pi, ln2, wert, c;
    mpfr_inits2(Genauigkeit, pi, ln2, wert, c, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_const_log2(ln2, MPFR_RNDN);

    std::printf("// Written by tools/schnelle_tafeln.cpp; do not edit by hand.\n"
                "#include \"engine/funktionen/schnelle_tafeln.h\"\n\n"
                "namespace Schnelle_Tafeln {\n\n");

    // pi/2 in parts of 47 bits, so that k times a part is exact for k below 2^17: doubles
    // hold them exactly. The fourth part in a long double.
    mpfr_div_ui(wert, pi, 2, MPFR_RNDN);
    mpfr_t rest;
    mpfr_init2(rest, Genauigkeit);
    mpfr_set(rest, wert, MPFR_RNDN);
    std::printf("const double Pi_Halbe_Teile[3]{");
    for (int i = 0; i < 3; ++i)
        std::printf("%s%a", i ? ", " : "", Exakt_Double(Abschneiden(rest, 47)));
    std::printf("};\nconst long double Pi_Halbe_Viertes = %LaL;\n", Abschneiden(rest, 64));
    mpfr_clear(rest);
    // What the first two parts leave of pi/2, in one long double.
    Abschneiden(wert, 47);
    Abschneiden(wert, 47);
    std::printf("const long double Pi_Halbe_Rest = %LaL;\n", mpfr_get_ld(wert, MPFR_RNDN));
    mpfr_ui_div(wert, 2, pi, MPFR_RNDN);
    std::printf("const long double Zwei_Durch_Pi = %LaL;\n", mpfr_get_ld(wert, MPFR_RNDN));

    // ln2/256 in a part of 42 bits (k below 2^22) and the rest, about 95 bits in all.
    mpfr_div_ui(wert, ln2, 256, MPFR_RNDN);
    const auto ln2_256_hoch = Exakt_Double(Abschneiden(wert, 42));
    std::printf("const double Ln2_256_Teile[2]{%a, %a};\n", ln2_256_hoch,
                mpfr_get_d(wert, MPFR_RNDN));
    // Only for rounding to the nearest multiple of ln2/256.
    mpfr_ui_div(wert, 256, ln2, MPFR_RNDN);
    std::printf("const double Durch_Ln2_256 = %a;\n", mpfr_get_d(wert, MPFR_RNDN));

    // ln2 with a first part of 48 bits, so that e times it is exact for every exponent e.
    mpfr_set(wert, ln2, MPFR_RNDN);
    const auto ln2_hoch = Exakt_Double(Abschneiden(wert, 48));
    std::printf("const Double_Paar Ln2{%a, %a};\n", ln2_hoch, mpfr_get_d(wert, MPFR_RNDN));

    mpfr_set_ui(wert, 10, MPFR_RNDN);
    mpfr_log(wert, wert, MPFR_RNDN);
    Paar_Schreiben("Ln10", wert);
    mpfr_ui_div(wert, 1, wert, MPFR_RNDN);
    Paar_Schreiben("Durch_Ln10", wert);

    std::printf("\nconst Double_Paar Zwei_Hoch[256]{\n");
    for (int j = 0; j < 256; ++j) {
        mpfr_set_si(wert, j, MPFR_RNDN);
        mpfr_div_ui(wert, wert, 256, MPFR_RNDN);
        mpfr_ui_pow(wert, 2, wert, MPFR_RNDN);
        Double_Paar_Schreiben(wert, ",\n");
    }
    std::printf("};\n");

    // For m in [1 + i/256, 1 + (i+1)/256): c near 1/m with 11 bits, and -ln(c), less ln2 from
    // i = 128 on (the caller adds 1 to the exponent there), so that near 1 from below no two
    // large logarithms cancel. The first and last c are exactly 1 and 1/2.
    std::printf("\nconst Ln_Eintrag Ln_Tafel[256]{\n");
    for (int i = 0; i < 256; ++i) {
        mpfr_set_si(c, 2 * i + 1, MPFR_RNDN);
        mpfr_div_ui(c, c, 512, MPFR_RNDN);
        mpfr_add_ui(c, c, 1, MPFR_RNDN);
        mpfr_ui_div(c, 1, c, MPFR_RNDN);
        mpfr_t kurz;
        mpfr_init2(kurz, 11);
        mpfr_set(kurz, c, MPFR_RNDN);
        mpfr_set(c, kurz, MPFR_RNDN);
        mpfr_clear(kurz);
        if (i == 0) mpfr_set_ui(c, 1, MPFR_RNDN);
        if (i == 255) mpfr_set_d(c, 0.5, MPFR_RNDN);
        mpfr_log(wert, c, MPFR_RNDN);
        mpfr_neg(wert, wert, MPFR_RNDN);
        if (i >= 128) mpfr_sub(wert, wert, ln2, MPFR_RNDN);
        mpfr_abs(wert, wert, MPFR_RNDN); // no -0 in the table
        if (i >= 128 && !mpfr_zero_p(wert)) mpfr_neg(wert, wert, MPFR_RNDN);
        // The first part on multiples of 2^-48 like e times the first part of ln2, so that
        // the two add up exactly.
        mpfr_t hoch;
        mpfr_init2(hoch, Genauigkeit);
        mpfr_mul_2si(hoch, wert, 48, MPFR_RNDN);
        mpfr_rint(hoch, hoch, MPFR_RNDN);
        mpfr_mul_2si(hoch, hoch, -48, MPFR_RNDN);
        mpfr_sub(wert, wert, hoch, MPFR_RNDN);
        // c has 11 bits and the first part at most 48: doubles hold both exactly.
        std::printf("    {%a, {%a, %a}},\n", Exakt_Double(mpfr_get_ld(c, MPFR_RNDN)),
                    Exakt_Double(mpfr_get_ld(hoch, MPFR_RNDN)), mpfr_get_d(wert, MPFR_RNDN));
        mpfr_clear(hoch);
    }
    std::printf("};\n\n} // namespace Schnelle_Tafeln\n");
    mpfr_clears(pi, ln2, wert, c, static_cast<mpfr_ptr>(nullptr));
}
