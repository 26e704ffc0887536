#pragma once

#include <vector>

// Points that Formel::Reihe_Auswerten takes at once: enough to spread each instruction's
// dispatch thin, few enough that the registers of a long formula stay in the cache.
constexpr int Reihe_Laenge = 64;

// The registers of Formel::Reihe_Auswerten, one row of Reihe_Laenge values each. Kept by the
// caller and reused, so a scan allocates once.
class Reihen_Speicher {
public:
    long double* Register(int anzahl) {
        const auto noetig = static_cast<std::size_t>(anzahl > 0 ? anzahl : 1) * Reihe_Laenge;
        if (werte_.size() < noetig) werte_.resize(noetig);
        return werte_.data();
    }

private:
    std::vector<long double> werte_;
};
