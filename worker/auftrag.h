#pragma once

#include <atomic>

// Job codes held in Rechen_Auftrag.
constexpr int Auftrag_Keiner = 0;
constexpr int Auftrag_Gleichung = 1;
constexpr int Auftrag_Integral = 2;

// Shared between the GUI thread and the worker without a lock.
extern std::atomic<unsigned char> Rechnen_Flag;
extern std::atomic<int> Rechen_Auftrag;
// The index of the scan step being evaluated; read by the GUI only after the job has ended.
extern std::atomic<int> Fortschritt;
// The search centre and half-width, written by the equation page's edit handlers alone; a job
// converts the edits' texts into a copy of its own.
extern std::atomic<int> Um_Wert;
extern std::atomic<int> Bereich_Wert;
// The progress counter's range while a list is checked.
constexpr int Pruef_Fortschritt_Max = 1000;
// Grid points per unit of x: 10, 100 or 1000.
extern std::atomic<long double> Schritte_je_Einheit;

// A request: writes the code unless a job is pending or running, then raises the flag.
void Auftrag_Anfordern(int code);
// The same request in two steps, for a requester that fills the equation edits in between:
// the code first, the flag last, because the worker reads the edits when it takes the job up.
void Auftrag_Vormerken(int code);
void Auftrag_Freigeben();
// Cancel. Returns true when it took back a request the worker had not yet taken up: then
// nothing runs, no timer follows, and the caller restores its idle look itself.
bool Abbrechen_Anfordern();
