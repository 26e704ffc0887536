#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// A point of a scan's grid: its step, its x and, for a good point, the difference of the two
// sides there.
struct Gitterpunkt {
    long long Schritt = 0;
    long double X = 0;
    long double D = 0;
};

// The grid of a scan: step s lies at x = (K_Start + (s - Schritt_Start)) / Schritte. While
// K_Start is whole and every k stays below 2^63 in magnitude, each k is exact, so this gives
// the bits of counting k up one by one from any step.
struct Gitter {
    long double K_Start = 0;
    long long Schritt_Start = 0;
    long double Schritte = 1;

    long double K(long long schritt) const noexcept {
        return K_Start + static_cast<long double>(schritt - Schritt_Start);
    }
    long double X(long long schritt) const noexcept { return K(schritt) / Schritte; }
};

enum class Ereignis_Art : unsigned char {
    Null,    // the difference is exactly 0 on B
    Wechsel, // it changes sign from A to B, the next grid point
    Minimum, // |difference| has a local minimum on B between A and C, close enough to 0 to look
    Luecke,  // between the good points A and B lie failed points, from C to D: the formula is
             // not defined there, or has a pole on a grid point
};

// A place where the scan may have passed a root; what it is, refinement decides.
struct Ereignis {
    Ereignis_Art Art = Ereignis_Art::Null;
    Gitterpunkt A;
    Gitterpunkt B;
    Gitterpunkt C;
    Gitterpunkt D;

    // Its place in grid order.
    long long Schritt() const noexcept { return B.Schritt; }
};

// The events a point completes: a gap before it, and then its own kind.
struct Ereignis_Liste {
    int Anzahl = 0;
    Ereignis E[2];
};

// Finds the events among the points of a scan, given one after the other in grid order. It
// runs at every point of a scan: it keeps only the step and the difference of the last two
// good points, takes x from the grid where an event needs it, and writes an event only where
// there is one.
class Ereignis_Sucher {
public:
    explicit Ereignis_Sucher(const Gitter& gitter) noexcept : gitter_(gitter) {}

    // The events that the good point at step `schritt` with difference d completes, into
    // liste; returns their number. Inline for the common case: a point of the same sign as
    // the one before, with no minimum before it.
    int Punkt(long long schritt, long double d, Ereignis_Liste& liste) noexcept {
        const Punkt_Kurz& letzter = punkte_[neu_];
        if (fluss_ && letzter.D * d > 0 &&
            !(std::fabs(letzter.D) < std::fabs(punkte_[1 - neu_].D) &&
              std::fabs(letzter.D) <= std::fabs(d))) [[likely]] {
            neu_ = 1 - neu_;
            punkte_[neu_] = {schritt, d};
            return 0;
        }
        return Punkt_Pruefen(schritt, d, liste);
    }
    // Takes the points von.. of a row as long as they complete no event and are of the plain
    // kind Punkt passes inline, and returns where it stopped: the index of the first point
    // Punkt must look at (or that failed), or bis. Point j lies at step schritt_0 + j, with the
    // difference differenz[j] and the row's failure mark. The scan's hot loop: it reads the
    // differences' bits as integers, which costs far less than comparing extended values on
    // the x87 unit, and it keeps to differences of a size (2^-8000..2^8000) where the product
    // of two is neither 0 nor infinite, so the same signs mean letzter * d > 0. Stopping
    // early is always right: Punkt then takes the point.
    int Ohne_Ereignis(long long schritt_0, const long double* differenz,
                      const unsigned char* gescheitert, int von, int bis) noexcept {
        if (!fluss_ || von >= bis) return von;
        const Bits letzter_bits = Bits_Von(punkte_[neu_].D);
        if (!Gewoehnlich(letzter_bits)) return von;
        Bits vorletzter = Bits_Von(punkte_[1 - neu_].D);
        Bits letzter = letzter_bits;
        int j = von;
        for (; j < bis; ++j) {
            const Bits d = Bits_Von(differenz[j]);
            if (gescheitert[j] != 0 || !Gewoehnlich(d) || d.Vorzeichen != letzter.Vorzeichen ||
                (Kleiner(letzter, vorletzter) && !Kleiner(d, letzter)))
                break;
            vorletzter = letzter;
            letzter = d;
        }
        if (j == von) return j;
        if (j - von >= 2) {
            neu_ = 0;
            punkte_[1] = {schritt_0 + j - 2, differenz[j - 2]};
        } else {
            neu_ = 1 - neu_;
        }
        punkte_[neu_] = {schritt_0 + j - 1, differenz[j - 1]};
        return j;
    }

    // A failed point: the start or the end of a gap after a good point.
    void Gescheitert(long long schritt) noexcept {
        if (anzahl_ == 0) return;
        if (!luecke_) luecke_anfang_ = schritt;
        luecke_ende_ = schritt;
        luecke_ = true;
        fluss_ = false;
    }
    // Takes the good point at `schritt` as the latest without looking for an event.
    void Setzen(long long schritt, long double d) noexcept {
        neu_ = 1 - neu_;
        punkte_[neu_] = {schritt, d};
        if (anzahl_ < 2) ++anzahl_;
        luecke_ = false;
        fluss_ = anzahl_ == 2;
    }

    // The good points held: 0, 1 or 2.
    int Anzahl() const noexcept { return anzahl_; }
    Gitterpunkt Letzter() const noexcept { return Voll(punkte_[neu_]); }
    Gitterpunkt Vorletzter() const noexcept { return Voll(punkte_[1 - neu_]); }

private:
    // An extended value's bits: |v| orders like (Exponent, Mantisse) for every finite v.
    struct Bits {
        std::uint16_t Exponent;
        bool Vorzeichen;
        std::uint64_t Mantisse;
    };
    static Bits Bits_Von(const long double& v) noexcept {
        std::uint64_t mantisse;
        std::uint16_t oben;
        std::memcpy(&mantisse, &v, sizeof mantisse);
        std::memcpy(&oben, reinterpret_cast<const unsigned char*>(&v) + 8, sizeof oben);
        return {static_cast<std::uint16_t>(oben & 0x7FFFU), (oben & 0x8000U) != 0, mantisse};
    }
    // |a| < |b|.
    static bool Kleiner(const Bits& a, const Bits& b) noexcept {
        return a.Exponent < b.Exponent || (a.Exponent == b.Exponent && a.Mantisse < b.Mantisse);
    }
    static bool Gewoehnlich(const Bits& b) noexcept {
        return b.Exponent >= 0x3FFF - 8000 && b.Exponent <= 0x3FFF + 8000;
    }

    struct Punkt_Kurz {
        long long Schritt = 0;
        long double D = 0;
    };

    int Punkt_Pruefen(long long schritt, long double d, Ereignis_Liste& liste) noexcept;
    Gitterpunkt Voll(const Punkt_Kurz& p) const noexcept {
        return {p.Schritt, gitter_.X(p.Schritt), p.D};
    }

    Gitter gitter_;
    Punkt_Kurz punkte_[2];
    int neu_ = 0;    // the latest of the two
    int anzahl_ = 0; // good points held: 0, 1 or 2
    bool luecke_ = false;
    bool fluss_ = false; // two good points held and no gap after them: the common case
    long long luecke_anfang_ = 0;
    long long luecke_ende_ = 0;
};

// Whether |d| has a local minimum on b between its neighbours a and c (equally spaced, all of
// one sign) that could reach 0: the parabola through the three points comes at least twice
// as close to 0 as b. Noise around a constant (sin(x)^2+cos(x)^2 = 2) makes many small
// minima whose parabola stays far from 0, so they cost nothing more.
bool Minimum_Verdaechtig(long double a, long double b, long double c) noexcept;
