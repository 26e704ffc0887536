#pragma once

#include <cstdint>

// Pseudo-random integers from 0 to 32767: the classic linear congruential generator. The
// page keeps its own so that the same seed gives the same examples on every system.
class Zufallsgenerator {
public:
    void Saat(std::uint32_t saat) noexcept { naechste_ = saat; }

    int Zahl() noexcept {
        naechste_ = naechste_ * 1103515245u + 12345u;
        return static_cast<int>((naechste_ / 65536u) % 32768u);
    }

private:
    std::uint32_t naechste_ = 1;
};
