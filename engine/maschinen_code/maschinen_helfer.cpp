#include "engine/maschinen_code/maschinen_helfer.h"
#include "engine/auswertung/fehlschlag.h"
#include "engine/auswertung/potenz_regeln.h"
#include "engine/auswertung/reihe.h"
#include "engine/funktionen/schnelle_kerne.h"
#include "engine/funktionen/schnelle_winkel_kerne.h"
#include "engine/funktionen/funktionscodes.h"
#include "engine/vertrag.h"

#include <cerrno>
#include <cmath>

namespace {

constexpr unsigned Ungewoehnlich = Marke::Nachrechnen;

constexpr unsigned Sicher(Fehlschlag grund) {
    return Marke::Nachrechnen | static_cast<unsigned>(grund);
}

unsigned Funktion_Rufen(Rechenvorschrift funktion, const long double* argument,
                        long double* ergebnis) noexcept {
    if (!std::isfinite(*argument)) return Ungewoehnlich;
    int fehler = 0;
    try {
        *ergebnis = funktion(*argument, fehler);
    } catch (...) {
        errno = 0;
        return Sicher(Fehlschlag::Gleitkomma);
    }
    // The rows' order: a pole outranks errno.
    if (fehler == Fehler_Division_Durch_Null) {
        errno = 0;
        return Sicher(Fehlschlag::Polstelle);
    }
    if (errno != 0) {
        errno = 0;
        return Sicher(Fehlschlag::Definitionsluecke);
    }
    if (fehler != 0 || !std::isfinite(*ergebnis)) return Ungewoehnlich;
    return 0;
}

// The common functions inline where their argument lies in the range of the kernel, which
// gives a plain value for certain: neither errno nor the result needs a look then, and the
// argument is not passed on through memory. Anything else goes the general way.
template <bool (*Im_Bereich)(long double), long double (*Kern)(long double)>
[[gnu::always_inline]] inline unsigned
Kern_Rufen(Rechenvorschrift funktion, const long double* argument, long double* ergebnis) noexcept {
    if (Im_Bereich(*argument)) {
        *ergebnis = Kern(*argument);
        return 0;
    }
    return Funktion_Rufen(funktion, argument, ergebnis);
}

bool Exp_Im_Bereich(long double x) noexcept {
    return std::fabs(x) <= Schnelle_Kerne::Exp_Grenze;
}
[[gnu::always_inline]] inline long double Exp_Kern(long double x) noexcept {
    return Schnelle_Kerne::Exp_Kern({x, 0});
}
// Funktionen::Logarithmus and Zehnerlogarithmus take these to the library, which marks none.
bool Log_Im_Bereich(long double x) noexcept {
    return x > 0 && x < Logarithmus_Grenze;
}
[[gnu::always_inline]] inline long double Ln(long double x) noexcept {
    return std::log(x);
}
[[gnu::always_inline]] inline long double Log10(long double x) noexcept {
    return std::log10(x);
}

// After a power: errno fails the point for certain, a value that is not finite asks the rows.
unsigned Potenz_Pruefen(long double ergebnis) noexcept {
    if (errno != 0) {
        errno = 0;
        return Sicher(Fehlschlag::Definitionsluecke);
    }
    return std::isfinite(ergebnis) ? 0 : Ungewoehnlich;
}

// A helper over a row: each point not failed yet gets the value and mark the helper gives it,
// the points one after the other in a loop of their own, so that the kernel of one point runs
// while the next one's starts and no x87 register of the point's code waits in memory.
template <unsigned (*Helfer)(Rechenvorschrift, const long double*, long double*)>
void Funktion_Reihe(Rechenvorschrift funktion, const long double* x, int n,
                    const unsigned char* gescheitert, long double* werte,
                    unsigned char* marken) noexcept {
    for (int i = 0; i < n; ++i)
        if (gescheitert[i] == 0)
            marken[i] = static_cast<unsigned char>(Helfer(funktion, &x[i], &werte[i]));
}

// tan over a row in passes: sin and cos of a point together hold more values than the x87
// stack has places, and about a dozen of them went to memory and back per point. The same
// operations on the same values as Tangens_Im_Bereich, so the same bits.
void Tangens_Reihe(Rechenvorschrift funktion, const long double* x, int n,
                   const unsigned char* gescheitert, long double* werte,
                   unsigned char* marken) noexcept {
    using namespace Schnelle_Kerne;
    int stelle[Reihe_Laenge];
    Reduziert red[Reihe_Laenge];
    Doppelt sinus[Reihe_Laenge];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (gescheitert[i] != 0) continue;
        if (!Winkel_Tauglich(x[i])) {
            marken[i] = static_cast<unsigned char>(Funktion_Rufen(funktion, &x[i], &werte[i]));
            continue;
        }
        stelle[m] = i;
        red[m] = Reduzieren(x[i]);
        ++m;
    }
    for (int k = 0; k < m; ++k)
        sinus[k] = Sinus_Kern(red[k].r);
    for (int k = 0; k < m; ++k) {
        werte[stelle[k]] = Tangens_Aus(sinus[k], Kosinus_Kern(red[k].r), red[k].viertel);
        marken[stelle[k]] = 0;
    }
}

template <unsigned (*Helfer)(Rechenvorschrift, const long double*, long double*)>
Funktionshelfer Paar() {
    return {reinterpret_cast<const void*>(Helfer),
            reinterpret_cast<const void*>(&Funktion_Reihe<Helfer>)};
}

} // namespace

Funktionshelfer Funktionshelfer_Fuer(unsigned char code) {
    using namespace Schnelle_Kerne;
    if (code == Funktionscode::Sin) return Paar<Kern_Rufen<Winkel_Tauglich, Sinus_Im_Bereich>>();
    if (code == Funktionscode::Cos) return Paar<Kern_Rufen<Winkel_Tauglich, Kosinus_Im_Bereich>>();
    if (code == Funktionscode::Tan)
        return {reinterpret_cast<const void*>(&Kern_Rufen<Winkel_Tauglich, Tangens_Im_Bereich>),
                reinterpret_cast<const void*>(&Tangens_Reihe)};
    if (code == Funktionscode::Expn) return Paar<Kern_Rufen<Exp_Im_Bereich, Exp_Kern>>();
    if (code == Funktionscode::Ln) return Paar<Kern_Rufen<Log_Im_Bereich, Ln>>();
    if (code == Funktionscode::Log) return Paar<Kern_Rufen<Log_Im_Bereich, Log10>>();
    return Paar<Funktion_Rufen>();
}

namespace {

// Where the kernel does not take the power: the rules and the library's power.
unsigned Potenz_Ohne_Kern(long double* basis, const long double* exponent) noexcept {
    if (!std::isfinite(*basis) || !std::isfinite(*exponent)) return Ungewoehnlich;
    *basis = Formel::Potenz(*basis, *exponent);
    return Potenz_Pruefen(*basis);
}

// Where the base is one whose logarithm the kernel takes and the exponent a general one, the
// kernel inline, as Schnell_Potenz would call it.
[[gnu::always_inline]] inline unsigned Potenz(long double* basis,
                                              const long double* exponent) noexcept {
    if (Schnelle_Kerne::Gewoehnliche_Basis(*basis) && Allgemeiner_Exponent(*exponent) &&
        Schnelle_Kerne::Potenz_Kern(Schnelle_Kerne::Ln_Kern(*basis), *exponent, *basis))
        return 0;
    return Potenz_Ohne_Kern(basis, exponent);
}

[[gnu::always_inline]] inline unsigned Basis_Potenz(const Schnelle_Basis* basis,
                                                    const long double* exponent,
                                                    long double* ergebnis) noexcept {
    if (basis->gewoehnlich && Allgemeiner_Exponent(*exponent) &&
        Schnelle_Kerne::Potenz_Kern(basis->ln_hoch, basis->ln_tief, *exponent, *ergebnis))
        return 0;
    if (!std::isfinite(*exponent)) return Ungewoehnlich;
    *ergebnis = Potenz_Nach_Regeln(basis->a, *exponent, [basis](long double, long double b) {
        return Schnell_Potenz(*basis, b);
    });
    return Potenz_Pruefen(*ergebnis);
}

} // namespace

unsigned Potenz_Rufen(long double* basis, const long double* exponent) noexcept {
    return Potenz(basis, exponent);
}

// In two passes, as tan: first the logarithms of the bases the kernel takes, then the powers;
// Potenz's steps in its order for each point, so the same bits and marks.
void Potenz_Von_X_Reihe(const long double* exponent, const long double* x, int n,
                        const unsigned char* gescheitert, long double* werte,
                        unsigned char* marken) noexcept {
    using namespace Schnelle_Kerne;
    int stelle[Reihe_Laenge];
    Doppelt ln[Reihe_Laenge];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (gescheitert[i] != 0) continue;
        werte[i] = x[i];
        const long double* e = exponent ? exponent : &x[i];
        if (Gewoehnliche_Basis(x[i]) && Allgemeiner_Exponent(*e)) {
            stelle[m] = i;
            ln[m] = Ln_Kern(x[i]);
            ++m;
            continue;
        }
        marken[i] = static_cast<unsigned char>(Potenz_Ohne_Kern(&werte[i], e));
    }
    for (int k = 0; k < m; ++k) {
        const int i = stelle[k];
        const long double* e = exponent ? exponent : &x[i];
        marken[i] = Potenz_Kern(ln[k], *e, werte[i])
                        ? 0
                        : static_cast<unsigned char>(Potenz_Ohne_Kern(&werte[i], e));
    }
}

unsigned Basis_Potenz_Rufen(const Schnelle_Basis* basis, const long double* exponent,
                            long double* ergebnis) noexcept {
    return Basis_Potenz(basis, exponent, ergebnis);
}

void Basis_Potenz_Reihe(const Schnelle_Basis* basis, const long double* x, int n,
                        const unsigned char* gescheitert, long double* werte,
                        unsigned char* marken) noexcept {
    for (int i = 0; i < n; ++i)
        if (gescheitert[i] == 0)
            marken[i] = static_cast<unsigned char>(Basis_Potenz(basis, &x[i], &werte[i]));
}
