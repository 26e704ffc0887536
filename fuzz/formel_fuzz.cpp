// libFuzzer target: any text as a formula, evaluated at a few x by the recorded program and
// by the walk of the token code. Both must give the same bits, marks and faults, and
// neither may touch memory outside the formula (AddressSanitizer checks that).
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    formel.Text_Setzen(text.c_str());
    formel.Uebersetzen();
    const long double xs[] = {0.0L, -1.5L, 2.0L, 1e-3L, 12345.678L, -1e300L};
    for (const long double x : xs) {
        if (!Gleich(Messen(formel, x, false), Messen(formel, x, true))) std::abort();
    }
    return 0;
}
