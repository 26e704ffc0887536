#include "engine/maschinen_code/schalter.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

bool Aus_Umgebung() noexcept {
    const char* wert = std::getenv("VERANTIS_MASCHINENCODE");
    return wert == nullptr || std::strcmp(wert, "0") != 0;
}

// A setting of the process like a command-line option, read by whichever thread compiles.
std::atomic<bool>& Erlaubt() noexcept {
    static std::atomic<bool> erlaubt{Aus_Umgebung()};
    return erlaubt;
}

} // namespace

bool Maschinen_Code_Erlaubt() noexcept {
    return Erlaubt().load(std::memory_order_relaxed);
}

void Maschinen_Code_Erlauben(bool erlaubt) noexcept {
    Erlaubt().store(erlaubt, std::memory_order_relaxed);
}
