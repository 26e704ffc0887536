#include "solve/abtast_block.h"
#include "solve/abtastung.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A scan is cut into at least this many blocks per thread, so the threads end close together,
// but into blocks of no fewer steps than Block_Min unless Abtast_Block is smaller still.
constexpr long long Bloecke_Je_Thread = 8;
constexpr long long Block_Min = 1024;
// Finished blocks a thread may keep waiting for the merge: it runs ahead this far at most.
constexpr long long Plaetze_Je_Thread = 4;
// While it waits for a block, the merging thread looks at the run flag this often, so a
// cancel need not wait for a slow block.
constexpr auto Flag_Abstand = 5ms;

// The blocks between the evaluating threads and the merging thread. Block b of the scan goes
// to slot b % Plaetze.size(); a thread takes the next block only while its slot is free, that
// is, once the block before it in that slot has been merged.
struct Verteilung {
    Abtast_Raster Raster;
    long long Erster = 0;
    long long Letzter = 0;
    long long Block = 0;
    long long Bloecke = 0;

    std::mutex Sperre;
    std::condition_variable Helfer_Signal;  // a slot was freed, or the scan stops
    std::condition_variable Mischer_Signal; // a block is finished
    long long Naechster = 0;                // the next block to evaluate
    long long Gemischt = 0;                 // the blocks merged so far
    std::vector<char> Fertig;               // per slot: its block is finished
    std::vector<Block_Ergebnis> Plaetze;
    // Also read outside the lock, every few hundred points, by the evaluating threads.
    alignas(64) std::atomic<bool> Halt{false};

    long long Anfang(long long b) const { return Erster + b * Block; }
    long long Ende(long long b) const { return std::min(Letzter, Anfang(b) + Block - 1); }
    std::size_t Platz(long long b) const { return static_cast<std::size_t>(b) % Plaetze.size(); }
};

void Helfer(Verteilung& v, const Formel& links_vorlage, const Formel& rechts_vorlage) {
    // Copies of their own: evaluating writes X, Fehler and the positions into the object.
    Formel links = links_vorlage;
    Formel rechts = rechts_vorlage;
    const auto plaetze = static_cast<long long>(v.Plaetze.size());
    for (;;) {
        long long b;
        {
            std::unique_lock sperre(v.Sperre);
            v.Helfer_Signal.wait(sperre, [&] {
                return v.Halt.load() || v.Naechster >= v.Bloecke ||
                       v.Naechster < v.Gemischt + plaetze;
            });
            if (v.Halt.load() || v.Naechster >= v.Bloecke) return;
            b = v.Naechster++;
        }
        Block_Ergebnis& ergebnis = v.Plaetze[v.Platz(b)];
        if (!Block_Auswerten(v.Raster, v.Anfang(b), v.Ende(b), links, rechts, v.Halt, ergebnis))
            return;
        // Read before the block is handed over: from then on the slot is the merge's, and
        // soon another block's.
        const bool ausnahme = static_cast<bool>(ergebnis.Ausnahme);
        {
            std::lock_guard sperre(v.Sperre);
            v.Fertig[v.Platz(b)] = 1;
        }
        v.Mischer_Signal.notify_one();
        if (ausnahme) return;
    }
}

// The evaluating threads of one scan. Leaving the scan by any path stops and joins them.
class Helfer_Gruppe {
public:
    Helfer_Gruppe(Verteilung& v, int anzahl, const Formel& links, const Formel& rechts) : v_(v) {
        threads_.reserve(static_cast<std::size_t>(anzahl));
        for (int t = 0; t < anzahl; ++t) {
            try {
                threads_.emplace_back(Helfer, std::ref(v), std::cref(links), std::cref(rechts));
            } catch (const std::system_error&) {
                break; // fewer threads, or none: the caller decides
            }
        }
    }
    Helfer_Gruppe(const Helfer_Gruppe&) = delete;
    Helfer_Gruppe& operator=(const Helfer_Gruppe&) = delete;
    ~Helfer_Gruppe() { Beenden(); }

    bool Leer() const { return threads_.empty(); }

    void Anhalten() {
        {
            std::lock_guard sperre(v_.Sperre);
            v_.Halt.store(true);
        }
        v_.Helfer_Signal.notify_all();
    }

    void Beenden() {
        Anhalten();
        for (std::thread& t : threads_)
            if (t.joinable()) t.join();
    }

private:
    Verteilung& v_;
    std::vector<std::thread> threads_;
};

} // namespace

void Abtastung::Parallel(long long bis_schritt, int threads, int block_max) {
    if (beendet_) return;
    const long long schritt_anzahl = ergebnis_.Schritt_Anzahl;
    const long long erster = ergebnis_.Schritt + 1;
    const long long letzter = std::min(bis_schritt, schritt_anzahl);
    const long double k = k_;
    // Counting each block's grid from its own first step gives the bits of counting one by one
    // only while every k on the way is a whole number held exactly.
    if (letzter < erster || !(std::trunc(k) == k) ||
        std::fabs(k) + static_cast<long double>(letzter - ergebnis_.Schritt) > 0x1p63L) {
        Fortsetzen(bis_schritt);
        return;
    }

    threads = std::max(threads, 1);
    const long long schritte = letzter - erster + 1;
    const long long teile = threads * Bloecke_Je_Thread;
    const long long block = std::max<long long>(
        1, std::min<long long>(block_max, std::max(Block_Min, (schritte + teile - 1) / teile)));

    Verteilung v;
    v.Raster = {k, ergebnis_.Schritt, schritte_, sprung_grenze_};
    v.Erster = erster;
    v.Letzter = letzter;
    v.Block = block;
    v.Bloecke = (schritte + block - 1) / block;
    const int helfer = static_cast<int>(std::min<long long>(threads, v.Bloecke));
    v.Plaetze.resize(static_cast<std::size_t>(helfer * Plaetze_Je_Thread));
    v.Fertig.assign(v.Plaetze.size(), 0);

    Helfer_Gruppe gruppe(v, helfer, links_, rechts_);
    if (gruppe.Leer()) {
        Fortsetzen(bis_schritt);
        return;
    }

    const Abtast_Raster& raster = v.Raster;
    long long i = ergebnis_.Schritt; // the last step merged
    long long voll = 0;              // the step where a sign change found the list full
    bool abgebrochen = false;
    std::exception_ptr ausnahme;

    // Returns true when the scan ends at this candidate.
    const auto melden = [&](long double links, long double rechts, bool wechsel,
                            long long schritt) {
        if (Kandidat_Anfuegen(links, rechts) && wechsel) voll = schritt;
        return voll != 0;
    };

    for (long long b = 0; b < v.Bloecke; ++b) {
        const std::size_t platz = v.Platz(b);
        {
            std::unique_lock sperre(v.Sperre);
            while (v.Fertig[platz] == 0 && Laeuft())
                v.Mischer_Signal.wait_for(sperre, Flag_Abstand);
        }
        // The flag test of the block's first step; its other steps are merged at the same
        // moment, so they would have read the same flag.
        if (!Laeuft()) {
            abgebrochen = true;
            break;
        }

        const Block_Ergebnis& e = v.Plaetze[platz];
        // The block's first good point against the last good point before it, wherever that
        // was: this bridges failed runs across block borders.
        const long double d = e.D_Erster;
        bool ende = e.Erster_Guter != 0 && d != 0 && std::fabs(d) < sprung_grenze_ &&
                    d_vorher_ * d < 0 &&
                    melden(x_vorher_, raster.X(e.Erster_Guter), true, e.Erster_Guter);
        for (int j = 0; j < e.Anzahl && !ende; ++j) {
            const Abtast_Ereignis& a = e.Ereignisse[j];
            ende = melden(raster.X(a.Links), raster.X(a.Schritt), a.Links != a.Schritt, a.Schritt);
        }
        if (!ende && e.Wechsel_Danach)
            ende = melden(raster.X(e.Danach.Links), raster.X(e.Danach.Schritt), true,
                          e.Danach.Schritt);
        if (ende) {
            // The last good point is never read again once the scan has ended.
            i = voll;
            gruppe.Anhalten();
            break;
        }
        if (e.Letzter_Guter != 0) {
            d_vorher_ = e.D_Letzter;
            x_vorher_ = raster.X(e.Letzter_Guter);
        }
        i = e.Bis;
        if (e.Ausnahme) {
            // The row that threw was begun: the steps made one by one would have counted its
            // first step.
            Fortschritt_Melden(i + 1);
            ausnahme = e.Ausnahme;
            break;
        }
        Fortschritt_Melden(i);
        {
            std::lock_guard sperre(v.Sperre);
            v.Fertig[platz] = 0;
            v.Gemischt = b + 1;
        }
        v.Helfer_Signal.notify_all();
    }
    gruppe.Beenden();
    if (ausnahme) std::rethrow_exception(ausnahme);

    // The sides as the last step made left them, as after the steps made one by one.
    if (i > ergebnis_.Schritt) {
        long double d;
        Differenz_Bilden(links_, rechts_, raster.X(i), d);
        ergebnis_.Bis_X = raster.X(i);
    }
    k_ = raster.K(i);
    ergebnis_.Schritt = i;
    if (voll != 0) {
        Liste_Voll_Enden(i);
    } else if (abgebrochen) {
        ergebnis_.Abgebrochen = true;
        Enden(i);
    } else {
        beendet_ = i >= schritt_anzahl;
    }
}
