/*
 * Holds the lock-free job protocol shared by the GUI thread and the worker: requests set a code
 * and raise the flag, and a cancel clears both.
 */
#include "worker/auftrag.h"

std::atomic<unsigned char> Rechnen_Flag{0};
std::atomic<int> Rechen_Auftrag{Auftrag_Keiner};
std::atomic<int> Fortschritt{0};
std::atomic<int> Um_Wert{0};
std::atomic<int> Bereich_Wert{0};
std::atomic<long double> Schritte_je_Einheit{100.0L};

void Auftrag_Vormerken(int code) {
    // A code requested while a job is pending or running is dropped.
    if (Rechnen_Flag.load() == 0) Rechen_Auftrag.store(code);
}

void Auftrag_Freigeben() {
    Rechnen_Flag.store(1);
}

void Auftrag_Anfordern(int code) {
    Auftrag_Vormerken(code);
    Auftrag_Freigeben();
}

bool Abbrechen_Anfordern() {
    Rechnen_Flag.store(0);
    return Rechen_Auftrag.exchange(Auftrag_Keiner) != Auftrag_Keiner;
}
