#pragma once

#include <gmpxx.h>
#include <mpfr.h>

// The extended value nearest q, correctly rounded: what an exact answer reads as in the
// solver's own precision.
inline long double Bruch_Naeherung(const mpq_class& q) {
    mpfr_t m;
    mpfr_init2(m, 64);
    mpfr_set_q(m, q.get_mpq_t(), MPFR_RNDN);
    const long double x = mpfr_get_ld(m, MPFR_RNDN);
    mpfr_clear(m);
    return x;
}
