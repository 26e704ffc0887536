/*
 * Solves a square linear system exactly over GMP rationals by Gauss-Jordan elimination, and can
 * record each row operation with a snapshot of the table. Elimination builds rows of coefficients,
 * right-hand side and an identity block that tracks which multiples of the typed equations each
 * row is. Reduzieren must run before Ablesen: it brings the rows to reduced echelon form, and
 * Ablesen then reads a unique solution, a family of solutions or a contradiction. Bruch_Loesen
 * gives a default Bruch_Loesung once any numerator or denominator outgrows Bruch_Bits_Max bits.
 */
#include "solve/bruch/bruch_gauss.h"

#include <algorithm>
#include <utility>

namespace {

using Zeile = std::vector<mpq_class>;

bool Zu_Gross(const mpq_class& q) {
    // mpz_sizeinbase in base 2 counts the bits of the magnitude.
    return mpz_sizeinbase(q.get_num_mpz_t(), 2) > Bruch_Bits_Max ||
           mpz_sizeinbase(q.get_den_mpz_t(), 2) > Bruch_Bits_Max;
}

// The table of the learner: the coefficients of each equation and its right-hand side.
std::vector<Zeile> Tabelle_Von(const std::vector<Zeile>& zeilen, int n) {
    std::vector<Zeile> tabelle;
    for (const Zeile& z : zeilen)
        tabelle.emplace_back(z.begin(), z.begin() + n + 1);
    return tabelle;
}

// The elimination on rows that carry, behind the coefficients and the right-hand side, which
// multiples of the typed equations they are, so that a row 0 = c names its combination.
class Elimination {
public:
    Elimination(const Bruch_System& system, std::vector<Rechen_Schritt>* schritte)
        : n_(system.Anzahl), schritte_(schritte) {
        // For n = 2, row 0 starts as a00 a01 b0 1 0 and row 1 as a10 a11 b1 0 1.
        for (int j = 0; j < n_; ++j) {
            Zeile z(system.A[j].begin(), system.A[j].end());
            z.push_back(system.b[j]);
            for (int i = 0; i < n_; ++i)
                z.emplace_back(i == j ? 1 : 0);
            zeilen_.push_back(std::move(z));
        }
    }

    // Returns false where a number grew too large.
    bool Reduzieren() {
        int reihe = 0;
        // reihe is the next pivot row; a column with no nonzero entry from reihe down is skipped
        // without using up a row.
        for (int spalte = 0; spalte < n_ && reihe < n_; ++spalte) {
            int pivot = reihe;
            while (pivot < n_ && sgn(zeilen_[pivot][spalte]) == 0)
                ++pivot;
            if (pivot == n_) continue;
            if (pivot != reihe) {
                std::swap(zeilen_[pivot], zeilen_[reihe]);
                Merken(Umformung::Tausch, reihe, pivot, 0);
            }
            const mpq_class p = zeilen_[reihe][spalte];
            // The row is scaled so its pivot becomes 1; the size test comes after the step is
            // recorded, so the last recorded step may be the one that overflowed.
            if (p != 1) {
                for (mpq_class& e : zeilen_[reihe])
                    e /= p;
                Merken(Umformung::Teilen, reihe, reihe, p);
                if (!Klein(zeilen_[reihe])) return false;
            }
            // Rows above the pivot are cleared as well as those below, so each pivot column ends
            // as a unit column and Ablesen can read values straight off the right-hand side.
            for (int r = 0; r < n_; ++r) {
                if (r == reihe || sgn(zeilen_[r][spalte]) == 0) continue;
                const mpq_class m = zeilen_[r][spalte];
                // The whole row is updated, tracking columns included, so they stay the exact
                // combination of the equations.
                for (std::size_t k = 0; k < zeilen_[r].size(); ++k)
                    zeilen_[r][k] -= m * zeilen_[reihe][k];
                Merken(Umformung::Abziehen, r, reihe, m);
                if (!Klein(zeilen_[r])) return false;
            }
            pivot_spalten_.push_back(spalte);
            ++reihe;
        }
        return true;
    }

    Bruch_Loesung Ablesen() const {
        Bruch_Loesung l;
        l.Rang = static_cast<int>(pivot_spalten_.size());
        // Rows from Rang on have only zero coefficients, so a nonzero right-hand side there reads
        // 0 = c.
        for (int r = l.Rang; r < n_; ++r)
            if (sgn(zeilen_[r][n_]) != 0) return Widerspruch(r, l.Rang);
        if (l.Rang == n_) {
            l.Art = Bruch_Art::Eindeutig;
            // With full rank, row k holds its pivot in column k, so its right-hand side is x_k.
            for (int k = 0; k < n_; ++k)
                l.Werte.push_back(zeilen_[k][n_]);
            return l;
        }
        l.Art = Bruch_Art::Unendlich_Viele;
        for (int k = 0; k < n_; ++k)
            if (std::find(pivot_spalten_.begin(), pivot_spalten_.end(), k) == pivot_spalten_.end())
                l.Frei.push_back(k);
        const std::size_t parameter = l.Frei.size();
        l.Konstante.assign(static_cast<std::size_t>(n_), 0);
        l.Richtung.assign(static_cast<std::size_t>(n_), Zeile(parameter, 0));
        // The solution is Konstante + Richtung·t: each free variable is its own parameter.
        for (std::size_t p = 0; p < parameter; ++p)
            l.Richtung[static_cast<std::size_t>(l.Frei[p])][p] = 1;
        // Row x0 + 2·x1 = 3 with x1 free gives Konstante[0] = 3, Richtung[0][0] = -2,
        // Richtung[1][0] = 1.
        for (int r = 0; r < l.Rang; ++r) {
            const auto k = static_cast<std::size_t>(pivot_spalten_[static_cast<std::size_t>(r)]);
            l.Konstante[k] = zeilen_[r][n_];
            for (std::size_t p = 0; p < parameter; ++p)
                l.Richtung[k][p] = -zeilen_[r][static_cast<std::size_t>(l.Frei[p])];
        }
        return l;
    }

private:
    bool Klein(const Zeile& z) const { return std::none_of(z.begin(), z.end(), Zu_Gross); }

    void Merken(Umformung art, int zeile, int andere, const mpq_class& faktor) {
        if (schritte_ == nullptr) return;
        schritte_->push_back({art, zeile, andere, faktor, Tabelle_Von(zeilen_, n_)});
    }

    // Row r reads 0 = c: its multiples of the equations, made whole and coprime by a positive
    // factor, so the combination gives 0 = c with the sign the row shows.
    Bruch_Loesung Widerspruch(int r, int rang) const {
        Bruch_Loesung l;
        l.Art = Bruch_Art::Widerspruch;
        l.Rang = rang;
        const Zeile& z = zeilen_[static_cast<std::size_t>(r)];
        mpz_class nenner = 1;
        // Tracking entries 1/2 and -1/3 give nenner 6, faktoren 3 and -2, teiler 1.
        for (int j = 0; j < n_; ++j)
            mpz_lcm(nenner.get_mpz_t(), nenner.get_mpz_t(),
                    z[static_cast<std::size_t>(n_ + 1 + j)].get_den_mpz_t());
        std::vector<mpz_class> faktoren;
        // mpz_gcd yields a nonnegative result, so dividing by teiler keeps every sign.
        mpz_class teiler = 0;
        for (int j = 0; j < n_; ++j) {
            const mpq_class f = z[static_cast<std::size_t>(n_ + 1 + j)] * nenner;
            faktoren.push_back(f.get_num());
            mpz_gcd(teiler.get_mpz_t(), teiler.get_mpz_t(), faktoren.back().get_mpz_t());
        }
        for (mpz_class& f : faktoren)
            f /= teiler;
        l.Kombination = std::move(faktoren);
        // The right-hand side takes the same factor nenner / teiler; Reihen_Wert keeps it
        // unscaled.
        l.Widerspruch_Wert = z[static_cast<std::size_t>(n_)] * nenner / teiler;
        l.Reihe = r;
        l.Reihen_Wert = z[static_cast<std::size_t>(n_)];
        return l;
    }

    int n_;
    std::vector<Rechen_Schritt>* schritte_;
    std::vector<Zeile> zeilen_;
    std::vector<int> pivot_spalten_;
};

} // namespace

Bruch_Loesung Bruch_Loesen(const Bruch_System& system, std::vector<Rechen_Schritt>* schritte) {
    Elimination elimination(system, schritte);
    // A number that grew too large gives a default-constructed Bruch_Loesung.
    if (!elimination.Reduzieren()) return {};
    return elimination.Ablesen();
}
