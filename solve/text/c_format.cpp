/*
 * Formats printf-style text in the "C" locale. A guard switches the calling thread's locale and
 * restores it and errno when it leaves scope. Short text goes through a stack buffer; longer text
 * is formatted a second time into a string of exact length.
 */
#include "solve/text/c_format.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>

locale_t C_Gebietsschema() {
    // Created on the first call only; later calls return the same handle.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

namespace {

// Switches the calling thread to the "C" locale and restores the previous one and errno.
class C_Gebietsschema_Waechter {
public:
    C_Gebietsschema_Waechter() : errno_vorher_(errno), vorher_(uselocale(C_Gebietsschema())) {}
    ~C_Gebietsschema_Waechter() {
        uselocale(vorher_);
        errno = errno_vorher_;
    }
    C_Gebietsschema_Waechter(const C_Gebietsschema_Waechter&) = delete;
    C_Gebietsschema_Waechter& operator=(const C_Gebietsschema_Waechter&) = delete;

private:
    int errno_vorher_;
    locale_t vorher_;
};

} // namespace

std::string Format_C(const char* format, ...) {
    const C_Gebietsschema_Waechter waechter;
    va_list argumente;
    va_start(argumente, format);
    va_list kopie;
    // The first vsnprintf consumes argumente, so the second pass needs this untouched copy.
    va_copy(kopie, argumente);
    char puffer[256];
    const int laenge = std::vsnprintf(puffer, sizeof puffer, format, argumente);
    va_end(argumente);
    std::string ergebnis;
    // A length of 0 or a negative error leaves the result empty; 256 or more means the buffer
    // truncated.
    if (laenge > 0 && static_cast<std::size_t>(laenge) < sizeof puffer) {
        ergebnis.assign(puffer, static_cast<std::size_t>(laenge));
    } else if (laenge > 0) {
        ergebnis.resize(static_cast<std::size_t>(laenge));
        std::vsnprintf(ergebnis.data(), ergebnis.size() + 1, format, kopie);
    }
    va_end(kopie);
    return ergebnis;
}
