/*
 * Stores a sign flag and a magnitude as 32-bit limbs. Every arithmetic result passes through
 * Gebaut, which trims leading zero limbs and clears the sign of zero, so each value has exactly
 * one representation and operator== can compare the members directly. The signed operators choose,
 * by sign, among the private magnitude helpers Summe, Differenz and Vergleich. Exakt_Geteilt
 * performs bitwise long division with Verdoppeln and Differenz.
 */
#pragma once

// Signed integers of any size, for exact reference solutions in the tests: addition,
// subtraction, multiplication and exact division, nothing more. Small and slow on purpose.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

class Grosse_Zahl {
public:
    // The magnitude is negated in unsigned arithmetic, so the most negative long long yields 2^63
    // without overflow. For example, 2^40 becomes the limbs {0, 256}, and 0 becomes an empty
    // vector that is not negative.
    Grosse_Zahl(long long wert = 0) { // NOLINT: converting on purpose
        negativ_ = wert < 0;
        unsigned long long betrag = negativ_ ? 0ull - static_cast<unsigned long long>(wert)
                                             : static_cast<unsigned long long>(wert);
        while (betrag != 0) {
            stellen_.push_back(static_cast<std::uint32_t>(betrag));
            betrag >>= 32;
        }
    }

    bool Null() const noexcept { return stellen_.empty(); }

    // The nearest long double, within a few units of its last place.
    long double Naeherung() const noexcept {
        // Horner's scheme runs from the most significant limb. Multiplying by 2^32 is exact;
        // rounding enters only through the additions once the value outgrows the mantissa.
        long double wert = 0.0L;
        for (auto it = stellen_.rbegin(); it != stellen_.rend(); ++it)
            wert = wert * 4294967296.0L + *it;
        return negativ_ ? -wert : wert;
    }

    friend bool operator==(const Grosse_Zahl& a, const Grosse_Zahl& b) {
        // This is correct only because of normalisation: zero is never negative and no limb vector
        // ends in 0.
        return a.negativ_ == b.negativ_ && a.stellen_ == b.stellen_;
    }

    friend Grosse_Zahl operator-(const Grosse_Zahl& a) {
        Grosse_Zahl ergebnis = a;
        // Negating zero leaves it non-negative, keeping the single representation of zero.
        if (!ergebnis.Null()) ergebnis.negativ_ = !ergebnis.negativ_;
        return ergebnis;
    }

    friend Grosse_Zahl operator+(const Grosse_Zahl& a, const Grosse_Zahl& b) {
        // Equal signs add the magnitudes. Otherwise the smaller magnitude is subtracted from the
        // larger and the result takes the larger one's sign. Example: 3 + (-5) gives
        // Vergleich({3},{5}) < 0, so the result is -(5-3) = -2. Equal magnitudes give an empty
        // vector, and Gebaut clears its sign.
        if (a.negativ_ == b.negativ_) return Gebaut(a.negativ_, Summe(a.stellen_, b.stellen_));
        if (Vergleich(a.stellen_, b.stellen_) >= 0)
            return Gebaut(a.negativ_, Differenz(a.stellen_, b.stellen_));
        return Gebaut(b.negativ_, Differenz(b.stellen_, a.stellen_));
    }

    friend Grosse_Zahl operator-(const Grosse_Zahl& a, const Grosse_Zahl& b) { return a + (-b); }

    friend Grosse_Zahl operator*(const Grosse_Zahl& a, const Grosse_Zahl& b) {
        // Schoolbook multiplication: m and n limbs give at most m+n. Here t is at most (2^32-1)^2
        // + 2(2^32-1) = 2^64-1, so the 64-bit sum cannot overflow.
        std::vector<std::uint32_t> produkt(a.stellen_.size() + b.stellen_.size(), 0);
        for (std::size_t i = 0; i < a.stellen_.size(); ++i) {
            std::uint64_t uebertrag = 0;
            for (std::size_t j = 0; j < b.stellen_.size(); ++j) {
                const std::uint64_t t = static_cast<std::uint64_t>(a.stellen_[i]) * b.stellen_[j] +
                                        produkt[i + j] + uebertrag;
                produkt[i + j] = static_cast<std::uint32_t>(t);
                uebertrag = t >> 32;
            }
            // Slot i+n has not been written by any earlier row (row i-1 reaches i-1+n), so the
            // carry is assigned rather than added.
            produkt[i + b.stellen_.size()] = static_cast<std::uint32_t>(uebertrag);
        }
        // A zero factor leaves the vector all zeros, which Gebaut trims to zero with a positive
        // sign.
        return Gebaut(a.negativ_ != b.negativ_, std::move(produkt));
    }

    // a / b when b divides a; throws otherwise.
    friend Grosse_Zahl Exakt_Geteilt(const Grosse_Zahl& a, const Grosse_Zahl& b) {
        if (b.Null()) throw std::domain_error("division by zero");
        std::vector<std::uint32_t> quotient(a.stellen_.size(), 0);
        std::vector<std::uint32_t> rest;
        // Binary long division from a's top bit down, keeping rest below |b| after each step.
        // Example 6/3 with bits 110: rest 1; then rest 3 ≥ 3 gives rest 0 and quotient bit 1; then
        // rest 0, so the quotient is 2. A zero a skips the loop and yields zero.
        for (std::size_t i = a.stellen_.size() * 32; i-- > 0;) {
            Verdoppeln(rest, (a.stellen_[i / 32] >> (i % 32)) & 1u);
            if (Vergleich(rest, b.stellen_) >= 0) {
                rest = Differenz(rest, b.stellen_);
                quotient[i / 32] |= 1u << (i % 32);
            }
        }
        // A non-zero remainder means |b| does not divide |a|.
        if (!rest.empty()) throw std::logic_error("division not exact");
        return Gebaut(a.negativ_ != b.negativ_, std::move(quotient));
    }

private:
    using Stellen = std::vector<std::uint32_t>;

    // Restores the invariants described at stellen_: no leading zero limbs, and no negative zero.
    static Grosse_Zahl Gebaut(bool negativ, Stellen stellen) {
        while (!stellen.empty() && stellen.back() == 0)
            stellen.pop_back();
        Grosse_Zahl z;
        z.stellen_ = std::move(stellen);
        z.negativ_ = negativ && !z.stellen_.empty();
        return z;
    }

    static int Vergleich(const Stellen& a, const Stellen& b) {
        // Comparing lengths first is valid only for trimmed magnitudes, where more limbs means a
        // larger value.
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        for (std::size_t i = a.size(); i-- > 0;)
            if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        return 0;
    }

    static Stellen Summe(const Stellen& a, const Stellen& b) {
        // One extra limb holds the final carry; Gebaut trims it when it stays zero.
        Stellen summe(std::max(a.size(), b.size()) + 1, 0);
        std::uint64_t uebertrag = 0;
        for (std::size_t i = 0; i < summe.size(); ++i) {
            const std::uint64_t t =
                uebertrag + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
            summe[i] = static_cast<std::uint32_t>(t);
            uebertrag = t >> 32;
        }
        return summe;
    }

    // a - b for a >= b.
    static Stellen Differenz(const Stellen& a, const Stellen& b) {
        // The result is trimmed here rather than in Gebaut because Exakt_Geteilt keeps the
        // difference as rest, which Vergleich and the empty() test require to be trimmed.
        Stellen differenz(a.size(), 0);
        std::int64_t borg = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            std::int64_t t = static_cast<std::int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borg;
            borg = t < 0 ? 1 : 0;
            if (t < 0) t += std::int64_t{1} << 32;
            differenz[i] = static_cast<std::uint32_t>(t);
        }
        while (!differenz.empty() && differenz.back() == 0)
            differenz.pop_back();
        return differenz;
    }

    // r := 2 r + bit
    static void Verdoppeln(Stellen& r, std::uint32_t bit) {
        std::uint32_t uebertrag = bit;
        for (std::uint32_t& stelle : r) {
            const std::uint32_t neu = (stelle << 1) | uebertrag;
            uebertrag = stelle >> 31;
            stelle = neu;
        }
        // A carry out of the top bit adds a limb. An empty rest doubled with bit 0 stays empty, so
        // rest remains trimmed.
        if (uebertrag != 0) r.push_back(uebertrag);
    }

    bool negativ_ = false;
    Stellen stellen_; // base 2^32, least significant first, no leading zeros
};
