// libFuzzer target: any text as a formula, evaluated at a few x by the recorded program and
// by the walk of the token code. Both must give the same bits, marks and faults, and
// neither may touch memory outside the formula (AddressSanitizer checks that). The scan's
// row evaluation of the same points must fail exactly the points where Auswerten_Bei
// fails, with a Fehlschlag, and give the same bits elsewhere. The compiled rows, and the
// compiled difference of the formula and another, must give the rows' marks and bits.
#include "engine/auswertung/fehlschlag.h"
#include "engine/auswertung/formel.h"
#include "engine/gleitkomma_fehler.h"
#include "engine/maschinen_code/kompilat.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Ergebnis {
    unsigned char bits[10] = {};
    int fehler = 0;
    int fehlernummer = 0;
    int fault = -1;
};

Ergebnis Messen(Formel& f, long double x, bool referenz) {
    Ergebnis e;
    f.X = x;
    errno = 0;
    try {
        const long double wert = referenz ? f.Auswerten_Referenz() : f.Auswerten();
        std::memcpy(e.bits, &wert, sizeof e.bits);
    } catch (const Gleitkomma_Fehler& fehler) {
        e.fault = static_cast<int>(fehler.art());
    }
    e.fehler = f.Fehler;
    e.fehlernummer = errno;
    return e;
}

bool Gleich(const Ergebnis& a, const Ergebnis& b) {
    return std::memcmp(a.bits, b.bits, sizeof a.bits) == 0 && a.fehler == b.fehler &&
           a.fehlernummer == b.fehlernummer && a.fault == b.fault;
}

Formel formel;
Formel andere; // the other side of an equation, for the compiled difference
Reihen_Speicher speicher;
Reihen_Speicher speicher_andere;

// Points off the plain path of the machine code (0, edges of the range of powers, huge and
// tiny values, not finite) among plain ones, some marked beforehand.
constexpr int Zeilen_Anzahl = 16;
const long double Zeilen_X[Zeilen_Anzahl] = {
    0.0L,   -0.0L,    0.5L,     -3.25L,      7.0L,         1e-80L,      0x1p-251L, 0x1p250L,
    1e100L, -1e4000L, 1e-4000L, 1.0L / 0.0L, -1.0L / 0.0L, 0.0L / 0.0L, 2.0L,      100.0L};
constexpr unsigned char Vorher[Zeilen_Anzahl] = {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0};

void Kompilat_Pruefen() {
    const auto kompilat = Kompilat::Erzeugen(formel);
    if ((kompilat == nullptr) != (formel.Unbekannt_Anzahl != 0)) std::abort();
    if (kompilat == nullptr) return;
    long double zeilen[Zeilen_Anzahl];
    long double maschine[Zeilen_Anzahl];
    unsigned char zeilen_marken[Zeilen_Anzahl];
    unsigned char maschine_marken[Zeilen_Anzahl];
    std::memcpy(zeilen_marken, Vorher, sizeof Vorher);
    std::memcpy(maschine_marken, Vorher, sizeof Vorher);
    formel.Reihe_Auswerten(Zeilen_X, Zeilen_Anzahl, zeilen, zeilen_marken, speicher);
    kompilat->Reihe_Auswerten(formel, Zeilen_X, Zeilen_Anzahl, maschine, maschine_marken, speicher);
    for (int i = 0; i < Zeilen_Anzahl; ++i) {
        if (maschine_marken[i] != zeilen_marken[i]) std::abort();
        if (zeilen_marken[i] == 0 && std::memcmp(&maschine[i], &zeilen[i], 10) != 0) std::abort();
    }
    // The difference of this formula and the other side, both ways round.
    for (const bool links_diese : {true, false}) {
        Formel& links = links_diese ? formel : andere;
        Formel& rechts = links_diese ? andere : formel;
        Reihen_Speicher& speicher_links = links_diese ? speicher : speicher_andere;
        Reihen_Speicher& speicher_rechts = links_diese ? speicher_andere : speicher;
        const auto differenz = Kompilat::Erzeugen_Differenz(links, rechts);
        if (differenz == nullptr) std::abort();
        long double l[Zeilen_Anzahl];
        long double r[Zeilen_Anzahl];
        long double d[Zeilen_Anzahl];
        std::memcpy(zeilen_marken, Vorher, sizeof Vorher);
        std::memcpy(maschine_marken, Vorher, sizeof Vorher);
        links.Reihe_Auswerten(Zeilen_X, Zeilen_Anzahl, l, zeilen_marken, speicher_links);
        rechts.Reihe_Auswerten(Zeilen_X, Zeilen_Anzahl, r, zeilen_marken, speicher_rechts);
        differenz->Differenz_Auswerten(links, rechts, Zeilen_X, Zeilen_Anzahl, d, maschine_marken,
                                       speicher_links, speicher_rechts);
        // The scan's way, which asks only whether a point failed.
        long double d_ob[Zeilen_Anzahl];
        unsigned char ob_marken[Zeilen_Anzahl];
        std::memcpy(ob_marken, Vorher, sizeof Vorher);
        differenz->Differenz_Auswerten(links, rechts, Zeilen_X, Zeilen_Anzahl, d_ob, ob_marken,
                                       speicher_links, speicher_rechts, Kompilat::Gruende::Nur_Ob);
        for (int i = 0; i < Zeilen_Anzahl; ++i) {
            if (maschine_marken[i] != zeilen_marken[i]) std::abort();
            if ((ob_marken[i] != 0) != (zeilen_marken[i] != 0)) std::abort();
            if (ob_marken[i] > static_cast<unsigned char>(Fehlschlag::Nicht_Endlich)) std::abort();
            const long double erwartet = l[i] - r[i];
            if (zeilen_marken[i] == 0 && std::memcmp(&d[i], &erwartet, 10) != 0) std::abort();
            if (zeilen_marken[i] == 0 && std::memcmp(&d_ob[i], &erwartet, 10) != 0) std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (andere.Programm_Laenge == 0) {
        andere.Text_Setzen("sqrt(x)*3-x^2/(x-2)");
        andere.Uebersetzen();
    }
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    formel.Text_Setzen(text.c_str());
    formel.Uebersetzen();
    constexpr int anzahl = 6;
    const long double xs[anzahl] = {0.0L, -1.5L, 2.0L, 1e-3L, 12345.678L, -1e300L};
    Auswertung einzeln[anzahl];
    for (int i = 0; i < anzahl; ++i) {
        if (!Gleich(Messen(formel, xs[i], false), Messen(formel, xs[i], true))) std::abort();
        einzeln[i] = Auswerten_Bei(formel, xs[i]);
    }
    long double werte[anzahl];
    unsigned char gescheitert[anzahl] = {};
    formel.Reihe_Auswerten(xs, anzahl, werte, gescheitert, speicher);
    for (int i = 0; i < anzahl; ++i) {
        if ((gescheitert[i] != 0) != einzeln[i].Gescheitert()) std::abort();
        if (gescheitert[i] > static_cast<unsigned char>(Fehlschlag::Nicht_Endlich)) std::abort();
        if (gescheitert[i] == 0 && std::memcmp(&werte[i], &einzeln[i].Wert, 10) != 0) std::abort();
    }
    Kompilat_Pruefen();
    return 0;
}
