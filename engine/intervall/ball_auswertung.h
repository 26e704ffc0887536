#pragma once

#include "engine/auswertung/formel.h"

#include <arb.h>

#include <memory>

// The recorded program of a formula (engine/auswertung/programm.h) run on an interval of x,
// with intervals of exact ends for its registers and Arb's balls for its functions, and its
// first and second derivatives by forward mode: the ground on which a search can prove a root
// instead of only finding one. The contract: docs/auswerter.md.

// The precision of the balls, in bits: twice the extended mantissa, so that the balls stay
// narrow beside the rounding of the 80-bit evaluator that they have to enclose.
constexpr slong Ball_Genauigkeit = 128;

// One closed interval of reals as an Arb ball, owned as a value.
class Ball {
public:
    Ball() noexcept { arb_init(b_); }
    Ball(const Ball& anderer) {
        arb_init(b_);
        arb_set(b_, anderer.b_);
    }
    Ball(Ball&& anderer) noexcept {
        arb_init(b_);
        arb_swap(b_, anderer.b_);
    }
    Ball& operator=(const Ball& anderer) {
        arb_set(b_, anderer.b_);
        return *this;
    }
    Ball& operator=(Ball&& anderer) noexcept {
        arb_swap(b_, anderer.b_);
        return *this;
    }
    ~Ball() { arb_clear(b_); }

    // [a, b] exactly (a <= b, both finite); a point where a == b.
    static Ball Intervall(long double a, long double b);

    arb_ptr Roh() noexcept { return b_; }
    arb_srcptr Roh() const noexcept { return b_; }

    // The ends rounded outward to long double: -inf and +inf for an unbounded ball.
    long double Untergrenze() const;
    long double Obergrenze() const;
    bool Endlich() const { return arb_is_finite(b_) != 0; }
    bool Enthaelt(long double v) const;
    bool Enthaelt_Null() const { return arb_contains_zero(b_) != 0; }

private:
    arb_t b_;
};

// Whether the 80-bit evaluator (Auswerten_Bei) fails nowhere, everywhere or somewhere in
// between on a ball of x. Only what is proven is claimed: Unentschieden otherwise.
enum class Definiertheit { Ueberall_Definiert, Nirgends_Definiert, Unentschieden };

// The balls keep the end nearer to 0 exact where they exclude 0, so a value of [-4e9, -0.8]
// stays negative: the rounding of the radius to 30 bits falls on the far end.
struct Ball_Ergebnis {
    Definiertheit Definiert = Definiertheit::Unentschieden;
    // Holds, at every x of the ball where the evaluator does not fail, both its 80-bit value
    // and the exact value of the formula (with the formula's numbers as the engine reads
    // them). Meaningless when Nirgends_Definiert.
    Ball Wert;
    // Holds the exact derivative at every x of the ball where the formula is defined and
    // differentiable; unbounded (0 +/- inf) where that could not be bounded.
    Ball Ableitung;
    bool Ableitung_Beschraenkt = false;
    // Holds the exact second derivative at every x of the ball where the formula is defined
    // and twice differentiable; unbounded (0 +/- inf) where that could not be bounded.
    Ball Ableitung2;
    bool Ableitung2_Beschraenkt = false;
};

// One formula on intervals of x, with its program's registers kept from call to call: a call
// allocates nothing (but for the rare result ball whose exact midpoint needs more than 128
// bits). The formula is copied at construction.
class Ball_Auswerter {
public:
    explicit Ball_Auswerter(const Formel& formel);
    ~Ball_Auswerter();
    Ball_Auswerter(Ball_Auswerter&&) noexcept;
    Ball_Auswerter& operator=(Ball_Auswerter&&) noexcept;

    // The formula on [a, b] (a <= b, both finite), whose ends are taken exactly: unlike a ball
    // of x, [1, pi/2 - 1e-11] does not reach the pole of tan.
    Ball_Ergebnis Auf_Intervall(long double a, long double b);
    // The formula on the ball x.
    Ball_Ergebnis Auf_Ball(const Ball& x);

private:
    struct Daten;
    std::unique_ptr<Daten> daten_;
};

// The equation links = rechts on intervals of x, for the many blocks of a root search: the
// enclosure of links - rechts (holding also the rounded difference the compiled difference
// gives) and of its two derivatives. Defined where both sides are; nowhere where one side is
// nowhere or their difference overflows throughout, which the search counts as a failed
// point. Its calls allocate no more than Ball_Auswerter's.
class Ball_Differenz {
public:
    Ball_Differenz(const Formel& links, const Formel& rechts);
    ~Ball_Differenz();
    Ball_Differenz(Ball_Differenz&&) noexcept;
    Ball_Differenz& operator=(Ball_Differenz&&) noexcept;

    // On [a, b] (a <= b, both finite), the ends taken exactly.
    Ball_Ergebnis Auf_Intervall(long double a, long double b);
    // On the ball x.
    Ball_Ergebnis Auf_Ball(const Ball& x);

private:
    Ball_Ergebnis Bilden();

    struct Daten;
    std::unique_ptr<Daten> daten_;
};

// The same for a single call, each through a new evaluator, whose construction costs more than
// a call: a caller with many intervals keeps one.
Ball_Ergebnis Ball_Auswerten(const Formel& formel, const Ball& x);
Ball_Ergebnis Auf_Intervall_Auswerten(const Formel& formel, long double a, long double b);
Ball_Ergebnis Differenz_Auf_Intervall(const Formel& links, const Formel& rechts, long double a,
                                      long double b);
