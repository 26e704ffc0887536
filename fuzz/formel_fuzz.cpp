// libFuzzer target: any text as a formula, evaluated at a few x by the recorded program and
// by the walk of the token code. Both must give the same bits, marks and faults, and
// neither may touch memory outside the formula (AddressSanitizer checks that). The scan's
// row evaluation of the same points must fail exactly the points where Auswerten_Bei
// fails, with a Fehlschlag, and give the same bits elsewhere.
#include "engine/fehlschlag.h"
#include "engine/formel.h"
#include "engine/gleitkomma_fehler.h"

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
Reihen_Speicher speicher;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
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
    return 0;
}
