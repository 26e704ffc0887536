// The fast functions against exact values on hard arguments (within one unit in the last
// place), and against the library on every argument where errno or a special value is at
// stake (the same errno, the same bits).
#include "engine/funktionen/schnelle_funktionen.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Selects which fast function and which library function a case compares. Only Potenz takes the
// second argument.
enum class Art { Sinus, Kosinus, Tangens, Exp, Ln, Potenz, Zehnerpotenz };

// Calls the fast function for a case. Every kind except Potenz ignores b.
long double Schnell(Art art, long double a, long double b) {
    switch (art) {
    case Art::Sinus:
        return Schnell_Sinus(a);
    case Art::Kosinus:
        return Schnell_Kosinus(a);
    case Art::Tangens:
        return Schnell_Tangens(a);
    case Art::Exp:
        return Schnell_Exp(a);
    case Art::Ln:
        return Schnell_Ln(a);
    case Art::Potenz:
        return Schnell_Potenz(a, b);
    case Art::Zehnerpotenz:
        return Schnell_Zehnerpotenz(a);
    }
    // Reached only for a value outside the enumerators, since every case returns. It keeps the
    // function from ending without a return value.
    return 0;
}

// A library function through a volatile pointer, out of sight of the compiler's analysis
// across functions, which otherwise may lose the call's errno (GCC 12 did with a plain
// wrapper around sinl).
template <class F> F Verborgen(F funktion) {
    // Reading the function back through a volatile object forces a real load, so the compiler
    // cannot know which function the caller invokes.
    F volatile zeiger = funktion;
    return zeiger;
}

// Calls the library counterpart of each fast function. It is hidden behind Verborgen, so errno is
// read as the library really set it.
long double Bibliothek(Art art, long double a, long double b) {
    switch (art) {
    case Art::Sinus:
        return Verborgen(sinl)(a);
    case Art::Kosinus:
        return Verborgen(cosl)(a);
    case Art::Tangens:
        return Verborgen(tanl)(a);
    case Art::Exp:
        return Verborgen(expl)(a);
    case Art::Ln:
        return Verborgen(logl)(a);
    case Art::Potenz:
        return Verborgen(powl)(a, b);
    case Art::Zehnerpotenz:
        // The fast Zehnerpotenz is held against powl with base 10, the library's general power.
        return Verborgen(powl)(10, a);
    }
    return 0;
}

// How many long doubles lie from a to b (0: the same value), at most 3.
int Abstand(long double a, long double b) {
    // b never changes, so the copy only names the direction for nextafter.
    const long double ziel = b;
    // Steps a one long double at a time toward b and counts the steps. For example, a one unit
    // below b gives 1, and equal values give 0.
    for (int schritte = 0; schritte < 3; ++schritte) {
        if (a == b) return schritte;
        a = std::nextafter(a, ziel);
    }
    // 4 means more than three steps apart. A NaN never compares equal, so any NaN also lands here.
    return a == b ? 3 : 4;
}

// One accuracy case: the function, its arguments, and the exact result rounded to long double. b
// is read only for Potenz.
struct Genau_Fall {
    const char* name;
    Art art;
    long double a;
    long double b;
    long double exakt; // the exact value rounded to long double (MPFR)
};

class Schnelle_Funktionen_Genau : public testing::TestWithParam<Genau_Fall> {};

TEST_P(Schnelle_Funktionen_Genau, WithinOneUnitOfTheExactValue) {
    const Genau_Fall& fall = GetParam();
    // The fast result may differ from the correctly rounded value by at most one long double step.
    EXPECT_LE(Abstand(Schnell(fall.art, fall.a, fall.b), fall.exakt), 1);
}

// Multiples of pi/2 as long doubles (k = 80358 comes closest below 2^17), arguments near the
// limits where the functions hand over, ln near 1, pow with large exponents.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Schnelle_Funktionen_Genau,
    testing::Values(
        Genau_Fall{"Sinus_minus_pi_halbe", Art::Sinus, -0xc.90fdaa22168c235p-3L, 0, -0x8p-3L},
        Genau_Fall{"Kosinus_minus_pi_halbe", Art::Kosinus, -0xc.90fdaa22168c235p-3L, 0,
                   -0xe.ce675d1fc8f8cbbp-69L},
        Genau_Fall{"Tangens_minus_pi_halbe", Art::Tangens, -0xc.90fdaa22168c235p-3L, 0,
                   0x8.a51e04daabda35fp+62L},
        Genau_Fall{"Sinus_plus_pi_halbe", Art::Sinus, 0xc.90fdaa22168c235p-3L, 0, 0x8p-3L},
        Genau_Fall{"Kosinus_plus_pi_halbe", Art::Kosinus, 0xc.90fdaa22168c235p-3L, 0,
                   -0xe.ce675d1fc8f8cbbp-69L},
        Genau_Fall{"Tangens_plus_pi_halbe", Art::Tangens, 0xc.90fdaa22168c235p-3L, 0,
                   -0x8.a51e04daabda35fp+62L},
        Genau_Fall{"Sinus_minus_pi", Art::Sinus, -0xc.90fdaa22168c235p-2L, 0,
                   0xe.ce675d1fc8f8cbbp-68L},
        Genau_Fall{"Kosinus_minus_pi", Art::Kosinus, -0xc.90fdaa22168c235p-2L, 0, -0x8p-3L},
        Genau_Fall{"Tangens_minus_pi", Art::Tangens, -0xc.90fdaa22168c235p-2L, 0,
                   -0xe.ce675d1fc8f8cbbp-68L},
        Genau_Fall{"Sinus_plus_pi", Art::Sinus, 0xc.90fdaa22168c235p-2L, 0,
                   -0xe.ce675d1fc8f8cbbp-68L},
        Genau_Fall{"Kosinus_plus_pi", Art::Kosinus, 0xc.90fdaa22168c235p-2L, 0, -0x8p-3L},
        Genau_Fall{"Tangens_plus_pi", Art::Tangens, 0xc.90fdaa22168c235p-2L, 0,
                   0xe.ce675d1fc8f8cbbp-68L},
        Genau_Fall{"Sinus_minus_drei_pi_halbe", Art::Sinus, -0x9.6cbe3f9990e91a8p-1L, 0, 0x8p-3L},
        Genau_Fall{"Kosinus_minus_drei_pi_halbe", Art::Kosinus, -0x9.6cbe3f9990e91a8p-1L, 0,
                   0xd.8d66c2ebeb5d4c6p-66L},
        Genau_Fall{"Tangens_minus_drei_pi_halbe", Art::Tangens, -0x9.6cbe3f9990e91a8p-1L, 0,
                   0x9.71e224f6c0521c6p+59L},
        Genau_Fall{"Sinus_plus_drei_pi_halbe", Art::Sinus, 0x9.6cbe3f9990e91a8p-1L, 0, -0x8p-3L},
        Genau_Fall{"Kosinus_plus_drei_pi_halbe", Art::Kosinus, 0x9.6cbe3f9990e91a8p-1L, 0,
                   0xd.8d66c2ebeb5d4c6p-66L},
        Genau_Fall{"Tangens_plus_drei_pi_halbe", Art::Tangens, 0x9.6cbe3f9990e91a8p-1L, 0,
                   -0x9.71e224f6c0521c6p+59L},
        Genau_Fall{"Sinus_minus_zwei_pi", Art::Sinus, -0xc.90fdaa22168c235p-1L, 0,
                   -0xe.ce675d1fc8f8cbbp-67L},
        Genau_Fall{"Kosinus_minus_zwei_pi", Art::Kosinus, -0xc.90fdaa22168c235p-1L, 0, 0x8p-3L},
        Genau_Fall{"Tangens_minus_zwei_pi", Art::Tangens, -0xc.90fdaa22168c235p-1L, 0,
                   -0xe.ce675d1fc8f8cbbp-67L},
        Genau_Fall{"Sinus_plus_zwei_pi", Art::Sinus, 0xc.90fdaa22168c235p-1L, 0,
                   0xe.ce675d1fc8f8cbbp-67L},
        Genau_Fall{"Kosinus_plus_zwei_pi", Art::Kosinus, 0xc.90fdaa22168c235p-1L, 0, 0x8p-3L},
        Genau_Fall{"Tangens_plus_zwei_pi", Art::Tangens, 0xc.90fdaa22168c235p-1L, 0,
                   0xe.ce675d1fc8f8cbbp-67L},
        Genau_Fall{"Sinus_minus_k_1000", Art::Sinus, -0xc.4597b8254a04da8p+7L, 0,
                   -0xe.fac8787885217b7p-58L},
        Genau_Fall{"Kosinus_minus_k_1000", Art::Kosinus, -0xc.4597b8254a04da8p+7L, 0, 0x8p-3L},
        Genau_Fall{"Tangens_minus_k_1000", Art::Tangens, -0xc.4597b8254a04da8p+7L, 0,
                   -0xe.fac8787885217b7p-58L},
        Genau_Fall{"Sinus_plus_k_1000", Art::Sinus, 0xc.4597b8254a04da8p+7L, 0,
                   0xe.fac8787885217b7p-58L},
        Genau_Fall{"Kosinus_plus_k_1000", Art::Kosinus, 0xc.4597b8254a04da8p+7L, 0, 0x8p-3L},
        Genau_Fall{"Tangens_plus_k_1000", Art::Tangens, 0xc.4597b8254a04da8p+7L, 0,
                   0xe.fac8787885217b7p-58L},
        Genau_Fall{"Sinus_minus_k_83443", Art::Sinus, -0xf.ffffa9c5c4fb4fdp+13L, 0, 0x8p-3L},
        Genau_Fall{"Kosinus_minus_k_83443", Art::Kosinus, -0xf.ffffa9c5c4fb4fdp+13L, 0,
                   -0xa.bcd46d54a05830ap-52L},
        Genau_Fall{"Tangens_minus_k_83443", Art::Tangens, -0xf.ffffa9c5c4fb4fdp+13L, 0,
                   -0xb.ebb3956ccee5fcfp+45L},
        Genau_Fall{"Sinus_plus_k_83443", Art::Sinus, 0xf.ffffa9c5c4fb4fdp+13L, 0, -0x8p-3L},
        Genau_Fall{"Kosinus_plus_k_83443", Art::Kosinus, 0xf.ffffa9c5c4fb4fdp+13L, 0,
                   -0xa.bcd46d54a05830ap-52L},
        Genau_Fall{"Tangens_plus_k_83443", Art::Tangens, 0xf.ffffa9c5c4fb4fdp+13L, 0,
                   0xb.ebb3956ccee5fcfp+45L},
        Genau_Fall{"Sinus_minus_k_naechstes", Art::Sinus, -0xf.689068ea8831991p+13L, 0,
                   0xa.746e61d1b0260f1p-67L},
        Genau_Fall{"Kosinus_minus_k_naechstes", Art::Kosinus, -0xf.689068ea8831991p+13L, 0,
                   -0x8p-3L},
        Genau_Fall{"Tangens_minus_k_naechstes", Art::Tangens, -0xf.689068ea8831991p+13L, 0,
                   -0xa.746e61d1b0260f1p-67L},
        Genau_Fall{"Sinus_plus_k_naechstes", Art::Sinus, 0xf.689068ea8831991p+13L, 0,
                   -0xa.746e61d1b0260f1p-67L},
        Genau_Fall{"Kosinus_plus_k_naechstes", Art::Kosinus, 0xf.689068ea8831991p+13L, 0, -0x8p-3L},
        Genau_Fall{"Tangens_plus_k_naechstes", Art::Tangens, 0xf.689068ea8831991p+13L, 0,
                   0xa.746e61d1b0260f1p-67L},
        Genau_Fall{"Sinus_1", Art::Sinus, 0xc.35p+13L, 0, 0x9.26d54e293f4b1c7p-8L},
        Genau_Fall{"Kosinus_1", Art::Kosinus, 0xc.35p+13L, 0, -0xf.fd61c20d9ed39b1p-4L},
        Genau_Fall{"Tangens_1", Art::Tangens, 0xc.35p+13L, 0, -0x9.2854ea81989e47ep-8L},
        Genau_Fall{"Sinus_2", Art::Sinus, 0xf.ffffeb851eb851fp+13L, 0, -0xf.fde3b48e1ba571p-4L},
        Genau_Fall{"Kosinus_2", Art::Kosinus, 0xf.ffffeb851eb851fp+13L, 0, 0x8.378eb4cee9cdde9p-8L},
        Genau_Fall{"Tangens_2", Art::Tangens, 0xf.ffffeb851eb851fp+13L, 0,
                   -0xf.91c3d6f1cf1478fp+1L},
        Genau_Fall{"Sinus_3", Art::Sinus, 0xc.90fdaa22168c234p-4L, 0, 0xb.504f333f9de6484p-4L},
        Genau_Fall{"Kosinus_3", Art::Kosinus, 0xc.90fdaa22168c234p-4L, 0, 0xb.504f333f9de6485p-4L},
        Genau_Fall{"Tangens_3", Art::Tangens, 0xc.90fdaa22168c234p-4L, 0, 0xf.ffffffffffffffep-4L},
        Genau_Fall{"Sinus_4", Art::Sinus, 0x9.6cbe3f9990e91a8p-2L, 0, 0xb.504f333f9de6483p-4L},
        Genau_Fall{"Kosinus_4", Art::Kosinus, 0x9.6cbe3f9990e91a8p-2L, 0, -0xb.504f333f9de6486p-4L},
        Genau_Fall{"Tangens_4", Art::Tangens, 0x9.6cbe3f9990e91a8p-2L, 0, -0xf.ffffffffffffffdp-4L},
        Genau_Fall{"Sinus_5", Art::Sinus, 0x8.9705f4136b4a597p-33L, 0, 0x8.9705f4136b4a595p-33L},
        Genau_Fall{"Kosinus_5", Art::Kosinus, 0x8.9705f4136b4a597p-33L, 0, 0xf.ffffffffffffff7p-4L},
        Genau_Fall{"Tangens_5", Art::Tangens, 0x8.9705f4136b4a597p-33L, 0,
                   0x8.9705f4136b4a59ap-33L},
        Genau_Fall{"Sinus_6", Art::Sinus, 0xcp-2L, 0, 0x9.081c36db6aada79p-6L},
        Genau_Fall{"Kosinus_6", Art::Kosinus, 0xcp-2L, 0, -0xf.d7025f42f2e9308p-4L},
        Genau_Fall{"Tangens_6", Art::Tangens, 0xcp-2L, 0, -0x9.1f7b892a5c37866p-6L},
        Genau_Fall{"Sinus_7", Art::Sinus, 0x8p-3L, 0, 0xd.76aa47848677021p-4L},
        Genau_Fall{"Kosinus_7", Art::Kosinus, 0x8p-3L, 0, 0x8.a51407da8345c92p-4L},
        Genau_Fall{"Tangens_7", Art::Tangens, 0x8p-3L, 0, 0xc.75922e5f71d2dc5p-3L},
        Genau_Fall{"Exp_1", Art::Exp, 0x8p-3L, 0, 0xa.df85458a2bb4a9bp-2L},
        Genau_Fall{"Exp_2", Art::Exp, -0x8p-3L, 0, 0xb.c5ab1b16779be35p-5L},
        Genau_Fall{"Exp_3", Art::Exp, 0xb.16cp+10L, 0, 0xd.f330b6d400a14d9p+16378L},
        Genau_Fall{"Exp_4", Art::Exp, -0xb.16cp+10L, 0, 0x9.2cf78ab801959c5p-16385L},
        Genau_Fall{"Exp_5", Art::Exp, 0xd.be6fecebdedd5bfp-37L, 0, 0x8.000000036f9bfb4p-3L},
        Genau_Fall{"Exp_6", Art::Exp, 0x8p-4L, 0, 0xd.3094c70f034de4cp-3L},
        Genau_Fall{"Exp_7", Art::Exp, 0xa.fp+6L, 0, 0xe.ca2efa7c7647118p+1006L},
        Genau_Fall{"Exp_8", Art::Exp, 0x8p-73L, 0, 0x8p-3L},
        Genau_Fall{"Exp_9", Art::Exp, -0xb.17217f7d1cf79acp-12L, 0, 0xf.f4ecb59511ec8a5p-4L},
        Genau_Fall{"Ln_1", Art::Ln, 0xf.fffffffffffffffp-4L, 0, -0x8p-67L},
        Genau_Fall{"Ln_2", Art::Ln, 0x8.000000000000001p-3L, 0, 0xf.fffffffffffffffp-67L},
        Genau_Fall{"Ln_3", Art::Ln, 0x8p-2L, 0, 0xb.17217f7d1cf79acp-4L},
        Genau_Fall{"Ln_4", Art::Ln, 0xap+0L, 0, 0x9.35d8dddaaa8ac17p-2L},
        Genau_Fall{"Ln_5", Art::Ln, 0xa.b70fe17c79ac6cap-1000L, 0, -0xa.cb1a23fc3fda9abp+6L},
        Genau_Fall{"Ln_6", Art::Ln, 0xe.35fa9319fffcp+46L, 0, 0x8.a27b4ffcffe2035p+2L},
        Genau_Fall{"Ln_7", Art::Ln, 0xc.ccccccccccccccdp-7L, 0, -0x9.35d8dddaaa8ac17p-2L},
        Genau_Fall{"Ln_8", Art::Ln, 0xf.d70a3d70a3d70a4p-4L, 0, -0xa.4aa29f37ea5b495p-10L},
        Genau_Fall{"Ln_9", Art::Ln, 0x8.07fcb923a29c77ap-3L, 0, 0xf.f17e1e7a59f2c21p-12L},
        Genau_Fall{"Ln_10", Art::Ln, 0x8p-16385L, 0, -0xb.16c8c671210eb3p+10L},
        Genau_Fall{"Potenz_1", Art::Potenz, 0x8p-2L, 0x8p-4L, 0xb.504f333f9de6484p-3L},
        Genau_Fall{"Potenz_2", Art::Potenz, 0xap+0L, 0x9.99999999999999ap-5L,
                   0xf.f64c16addc57b2bp-3L},
        Genau_Fall{"Potenz_3", Art::Potenz, 0x8.00000d6bf94d5e5p-3L, 0xf.424p+16L,
                   0x8.d763d8ef21fb778p-3L},
        Genau_Fall{"Potenz_4", Art::Potenz, 0x8p-4L, 0xf.a02p+10L, 0xb.504f333f9de6484p-16004L},
        Genau_Fall{"Potenz_5", Art::Potenz, 0xe.ccccccccccccccdp-2L, -0x9.ap+1L,
                   0xc.af8e3feb8cbdeaap-40L},
        Genau_Fall{"Potenz_6", Art::Potenz, 0xap+0L, -0x8p-3L, 0xc.ccccccccccccccdp-7L},
        Genau_Fall{"Potenz_7", Art::Potenz, 0xap+0L, 0xap-2L, 0x9.e1d276fd4bac411p+5L},
        Genau_Fall{"Potenz_8", Art::Potenz, 0x8.0000000008p-3L, 0xe.8d4a51p+36L,
                   0x9.eea940f40184463p-2L},
        Genau_Fall{"Potenz_9", Art::Potenz, 0xa.b70fe17c79ac6cap-1000L, 0xa.3d70a3d70a3d70ap-10L,
                   0x8.3126e978d4fdf3dp-13L},
        Genau_Fall{"Zehnerpotenz_1", Art::Zehnerpotenz, 0x9.99999999999999ap-5L, 0,
                   0xf.f64c16addc57b2bp-3L},
        Genau_Fall{"Zehnerpotenz_2", Art::Zehnerpotenz, -0x8p-3L, 0, 0xc.ccccccccccccccdp-7L},
        Genau_Fall{"Zehnerpotenz_3", Art::Zehnerpotenz, -0x8p-4L, 0, 0xa.1e89b12424876dap-5L},
        Genau_Fall{"Zehnerpotenz_4", Art::Zehnerpotenz, 0xap-2L, 0, 0x9.e1d276fd4bac411p+5L},
        Genau_Fall{"Zehnerpotenz_5", Art::Zehnerpotenz, 0x9.a1ap+9L, 0,
                   0x9.90e64c503ae9c8bp+16378L},
        Genau_Fall{"Zehnerpotenz_6", Art::Zehnerpotenz, -0x9.a18p+9L, 0,
                   0xb.e5b66ecbce0b7b1p-16384L},
        Genau_Fall{"Zehnerpotenz_7", Art::Zehnerpotenz, 0x8p-63L, 0, 0x8.000000000000012p-3L},
        Genau_Fall{"Zehnerpotenz_8", Art::Zehnerpotenz, 0x8.8fcd6e9b9cb1afap+1L, 0,
                   0xe.c0a6f25719bdaccp+53L},
        Genau_Fall{"Zehnerpotenz_9", Art::Zehnerpotenz, -0x9.65999999999999ap+5L, 0,
                   0x8.8d4056a27fc0ebp-1002L},
        Genau_Fall{"Zehnerpotenz_10", Art::Zehnerpotenz, 0xa.2425ff75e14fc32p-103L, 0, 0x8p-3L}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// Bit for bit, including the sign of a zero and any NaN as NaN.
bool Gleiche_Bits(long double a, long double b) {
    // A NaN matches any other NaN, whatever its sign or payload. A NaN against a number never
    // matches.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // The sign check separates +0 from -0, which == treats as equal.
    return a == b && std::signbit(a) == std::signbit(b);
}

// A special-value case carries no expected value. The library computes it at run time from the
// same arguments.
struct Sonder_Fall {
    const char* name;
    Art art;
    long double a;
    long double b;
};

class Schnelle_Funktionen_Sonderwerte : public testing::TestWithParam<Sonder_Fall> {};

// errno is cleared before each call, so each reading reflects only that call. The library runs
// first, and its errno is saved before the fast function can overwrite it.
TEST_P(Schnelle_Funktionen_Sonderwerte, SetErrnoAndGiveTheValueLikeTheLibrary) {
    const Sonder_Fall& fall = GetParam();
    errno = 0;
    const long double erwartet = Bibliothek(fall.art, fall.a, fall.b);
    const int erwartet_errno = errno;
    errno = 0;
    const long double wert = Schnell(fall.art, fall.a, fall.b);
    EXPECT_EQ(errno, erwartet_errno);
    // Infinities, NaN, zeros and subnormal results must match bit for bit, sign included. Ordinary
    // finite results may lie up to two steps from the library's, one more than the accuracy table
    // allows.
    const bool besonders =
        !std::isfinite(erwartet) || erwartet == 0 || std::fpclassify(erwartet) == FP_SUBNORMAL;
    if (besonders)
        EXPECT_TRUE(Gleiche_Bits(wert, erwartet)) << wert << " statt " << erwartet;
    else
        EXPECT_LE(Abstand(wert, erwartet), 2) << wert << " statt " << erwartet;
}

// Infinity is used positive and negated, for the cases at both ends.
constexpr long double Unendlich = std::numeric_limits<long double>::infinity();
// A quiet NaN, so passing it in raises no invalid-operation signal of its own.
constexpr long double Nan = std::numeric_limits<long double>::quiet_NaN();
// The smallest positive subnormal. The cases negate it where a negative subnormal is wanted.
constexpr long double Kleinste = std::numeric_limits<long double>::denorm_min();
// The largest finite long double, for the sine and logarithm cases at the top of the range.
constexpr long double Groesste = std::numeric_limits<long double>::max();

// The table holds only arguments: NaN, both infinities, both zeros, subnormals, the largest value,
// results that overflow or underflow, and ordinary values. The expected value and errno of each
// come from the library at run time.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Schnelle_Funktionen_Sonderwerte,
    testing::Values(
        Sonder_Fall{"sin_nan", Art::Sinus, Nan, 0},
        Sonder_Fall{"sin_inf", Art::Sinus, Unendlich, 0},
        Sonder_Fall{"sin_minus_inf", Art::Sinus, -Unendlich, 0},
        Sonder_Fall{"sin_null", Art::Sinus, 0.0L, 0},
        Sonder_Fall{"sin_minus_null", Art::Sinus, -0.0L, 0},
        Sonder_Fall{"sin_subnormal", Art::Sinus, -Kleinste, 0},
        Sonder_Fall{"sin_groesste", Art::Sinus, Groesste, 0},
        Sonder_Fall{"sin_an_der_grenze", Art::Sinus, 0x1p17L, 0},
        Sonder_Fall{"sin_unter_der_grenze", Art::Sinus, 131071.9L, 0},
        Sonder_Fall{"sin_winzig", Art::Sinus, 0x1p-33L, 0},
        Sonder_Fall{"cos_nan", Art::Kosinus, Nan, 0},
        Sonder_Fall{"cos_inf", Art::Kosinus, Unendlich, 0},
        Sonder_Fall{"cos_minus_null", Art::Kosinus, -0.0L, 0},
        Sonder_Fall{"cos_subnormal", Art::Kosinus, Kleinste, 0},
        Sonder_Fall{"cos_gross", Art::Kosinus, -1e300L, 0},
        Sonder_Fall{"tan_nan", Art::Tangens, Nan, 0},
        Sonder_Fall{"tan_minus_inf", Art::Tangens, -Unendlich, 0},
        Sonder_Fall{"tan_minus_null", Art::Tangens, -0.0L, 0},
        Sonder_Fall{"tan_subnormal", Art::Tangens, Kleinste, 0},
        Sonder_Fall{"tan_gewoehnlich", Art::Tangens, 1.5L, 0},
        Sonder_Fall{"exp_nan", Art::Exp, Nan, 0}, Sonder_Fall{"exp_inf", Art::Exp, Unendlich, 0},
        Sonder_Fall{"exp_minus_inf", Art::Exp, -Unendlich, 0},
        Sonder_Fall{"exp_null", Art::Exp, 0.0L, 0},
        Sonder_Fall{"exp_minus_null", Art::Exp, -0.0L, 0},
        Sonder_Fall{"exp_subnormal", Art::Exp, -Kleinste, 0},
        Sonder_Fall{"exp_an_der_grenze", Art::Exp, 11355, 0},
        Sonder_Fall{"exp_ueberlauf", Art::Exp, 11357, 0},
        Sonder_Fall{"exp_subnormales_ergebnis", Art::Exp, -11400, 0},
        Sonder_Fall{"exp_unterlauf_auf_null", Art::Exp, -12000, 0},
        Sonder_Fall{"exp_minus_an_der_grenze", Art::Exp, -11355, 0},
        Sonder_Fall{"ln_nan", Art::Ln, Nan, 0}, Sonder_Fall{"ln_inf", Art::Ln, Unendlich, 0},
        Sonder_Fall{"ln_minus_inf", Art::Ln, -Unendlich, 0},
        Sonder_Fall{"ln_null", Art::Ln, 0.0L, 0}, Sonder_Fall{"ln_minus_null", Art::Ln, -0.0L, 0},
        Sonder_Fall{"ln_negativ", Art::Ln, -1, 0}, Sonder_Fall{"ln_eins", Art::Ln, 1, 0},
        Sonder_Fall{"ln_subnormal", Art::Ln, Kleinste, 0},
        Sonder_Fall{"ln_groesste", Art::Ln, Groesste, 0},
        Sonder_Fall{"pow_null_hoch_halb", Art::Potenz, 0.0L, 0.5L},
        Sonder_Fall{"pow_minus_null_hoch_halb", Art::Potenz, -0.0L, 0.5L},
        Sonder_Fall{"pow_null_hoch_minus_halb", Art::Potenz, 0.0L, -0.5L},
        Sonder_Fall{"pow_negativ_hoch_halb", Art::Potenz, -2, 0.5L},
        Sonder_Fall{"pow_negativ_ganz_gross", Art::Potenz, -2, 65},
        Sonder_Fall{"pow_eins_hoch_nan", Art::Potenz, 1, Nan},
        Sonder_Fall{"pow_eins_hoch_inf", Art::Potenz, 1, Unendlich},
        Sonder_Fall{"pow_nan_hoch_null", Art::Potenz, Nan, 0},
        Sonder_Fall{"pow_nan_hoch_halb", Art::Potenz, Nan, 0.5L},
        Sonder_Fall{"pow_zwei_hoch_nan", Art::Potenz, 2, Nan},
        Sonder_Fall{"pow_inf_hoch_halb", Art::Potenz, Unendlich, 0.5L},
        Sonder_Fall{"pow_inf_hoch_minus_halb", Art::Potenz, Unendlich, -0.5L},
        Sonder_Fall{"pow_zwei_hoch_inf", Art::Potenz, 2, Unendlich},
        Sonder_Fall{"pow_halb_hoch_inf", Art::Potenz, 0.5L, Unendlich},
        Sonder_Fall{"pow_zwei_hoch_minus_inf", Art::Potenz, 2, -Unendlich},
        Sonder_Fall{"pow_ueberlauf", Art::Potenz, 2, 16384.5L},
        Sonder_Fall{"pow_unterlauf_subnormal", Art::Potenz, 2, -16400.5L},
        Sonder_Fall{"pow_unterlauf_auf_null", Art::Potenz, 2, -16450.5L},
        Sonder_Fall{"pow_grosse_basis", Art::Potenz, 1e300L, 37.5L},
        Sonder_Fall{"pow_riesiger_exponent", Art::Potenz, 1.5L, 1e30L},
        Sonder_Fall{"pow_subnormale_basis", Art::Potenz, Kleinste, 0.5L},
        Sonder_Fall{"pow_zehn_hoch_zwei", Art::Potenz, 10, 2},
        Sonder_Fall{"pow_zehn_hoch_minus_eins", Art::Potenz, 10, -1},
        Sonder_Fall{"pow_gewoehnlich", Art::Potenz, 3.7L, -19.25L},
        Sonder_Fall{"expz_nan", Art::Zehnerpotenz, Nan, 0},
        Sonder_Fall{"expz_inf", Art::Zehnerpotenz, Unendlich, 0},
        Sonder_Fall{"expz_minus_inf", Art::Zehnerpotenz, -Unendlich, 0},
        Sonder_Fall{"expz_null", Art::Zehnerpotenz, 0.0L, 0},
        Sonder_Fall{"expz_minus_null", Art::Zehnerpotenz, -0.0L, 0},
        Sonder_Fall{"expz_subnormal", Art::Zehnerpotenz, Kleinste, 0},
        Sonder_Fall{"expz_ueberlauf", Art::Zehnerpotenz, 4933, 0},
        Sonder_Fall{"expz_riesig", Art::Zehnerpotenz, 1e30L, 0},
        Sonder_Fall{"expz_subnormales_ergebnis", Art::Zehnerpotenz, -4940.5L, 0},
        Sonder_Fall{"expz_unterlauf_auf_null", Art::Zehnerpotenz, -4960, 0},
        Sonder_Fall{"expz_an_der_grenze", Art::Zehnerpotenz, 4931.5L, 0},
        Sonder_Fall{"expz_gewoehnlich", Art::Zehnerpotenz, -2.75L, 0}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

// Where the exact value is a long double, it comes out exactly: the formulas show 10^2 = 100
// as such, and the general power's logarithm of 1 is 0.
TEST(Schnelle_Funktionen, ExactValuesComeOutExactly) {
    // ln(1) must come out as +0, not -0 or a tiny remainder. Gleiche_Bits checks the sign as well.
    EXPECT_TRUE(Gleiche_Bits(Schnell_Ln(1), 0.0L));
    EXPECT_EQ(Schnell_Exp(0), 1);
    // Powers of ten built by repeated multiplication stay exact here. 10^n = 2^n * 5^n, and 5^27 =
    // 7450580596923828125 still fits the 64-bit significand that the extended literals in this
    // file assume.
    long double zehner = 1;
    for (int n = 0; n <= 27; ++n) {
        // Both the general power with base 10 and Zehnerpotenz must give each whole power exactly,
        // from 10^0 = 1 up to 10^27.
        EXPECT_EQ(Schnell_Potenz(10, n), zehner) << n;
        EXPECT_EQ(Schnell_Zehnerpotenz(n), zehner) << n;
        zehner *= 10;
    }
    // 4^0.5 = 2 and 0.25^1.5 = 0.125 are exact binary values, so any rounding error in the result
    // shows up here.
    EXPECT_EQ(Schnell_Potenz(4, 0.5L), 2);
    EXPECT_EQ(Schnell_Potenz(0.25L, 1.5L), 0.125L);
    // 2^-0.5 and 0.5^0.5 are the same real number. The two calls must agree exactly, whichever
    // path each one takes.
    EXPECT_EQ(Schnell_Potenz(2, -0.5L), Schnell_Potenz(0.5L, 0.5L));
}

} // namespace
