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

// The sides are the thread's own copies: evaluating writes X, Fehler and the positions into
// the object.
void Helfer(Verteilung& v, Formel links, Formel rechts, const Kompilat* differenz) {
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
        if (!Block_Auswerten(v.Raster, v.Anfang(b), v.Ende(b), links, rechts, v.Halt, ergebnis,
                             differenz))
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
    // The compiled difference is shared: its code is only read.
    Helfer_Gruppe(Verteilung& v, int anzahl, const Formel& links, const Formel& rechts,
                  const Kompilat* differenz)
        : v_(v) {
        threads_.reserve(static_cast<std::size_t>(anzahl));
        for (int t = 0; t < anzahl; ++t) {
            try {
                // The copies are made here, on the merging thread, before it evaluates the
                // sides itself to close a gap before a block.
                threads_.emplace_back(Helfer, std::ref(v), links, rechts, differenz);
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
    // only while every k on the way is a whole number held exactly (the blocks look one step
    // beyond either end).
    if (letzter < erster || !(std::trunc(k) == k) ||
        std::fabs(k) + static_cast<long double>(letzter - ergebnis_.Schritt) + 2 > 0x1p63L) {
        Fortsetzen(bis_schritt);
        return;
    }

    threads = std::max(threads, 1);
    const long long schritte = letzter - erster + 1;
    const long long teile = threads * Bloecke_Je_Thread;
    const long long block = std::max<long long>(
        1, std::min<long long>(block_max, std::max(Block_Min, (schritte + teile - 1) / teile)));

    Verteilung v;
    v.Raster = {{k, ergebnis_.Schritt, schritte_}, schritt_anzahl};
    v.Erster = erster;
    v.Letzter = letzter;
    v.Block = block;
    v.Bloecke = (schritte + block - 1) / block;
    const int helfer = static_cast<int>(std::min<long long>(threads, v.Bloecke));
    v.Plaetze.resize(static_cast<std::size_t>(helfer * Plaetze_Je_Thread));
    v.Fertig.assign(v.Plaetze.size(), 0);

    // Compiled once for all threads; the group, made after, is joined before it goes.
    const auto differenz = Kompilat::Erzeugen_Differenz(links_, rechts_);
    Helfer_Gruppe gruppe(v, helfer, links_, rechts_, differenz.get());
    if (gruppe.Leer()) {
        Fortsetzen(bis_schritt);
        return;
    }

    const Abtast_Raster& raster = v.Raster;
    long long i = ergebnis_.Schritt; // the last step merged
    long long ende = -1;             // the step where the list was found full for good
    bool abgebrochen = false;
    std::exception_ptr ausnahme;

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
        ende = Block_Mischen(e);
        if (ende >= 0) {
            i = ende;
            gruppe.Anhalten();
            break;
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

    if (i > ergebnis_.Schritt) ergebnis_.Bis_X = raster.X(i);
    k_ = raster.K(i);
    ergebnis_.Schritt = i;
    if (ende >= 0) {
        Liste_Voll_Enden(i);
    } else if (abgebrochen) {
        ergebnis_.Abgebrochen = true;
        Enden(i);
    } else if (i >= schritt_anzahl) {
        Abschliessen();
    }
}

long long Abtastung::Block_Mischen(const Block_Ergebnis& e) {
    // The gap from the last good point before the block, wherever that was, to the block's
    // first good point: the block could not see it when the step before it failed.
    std::vector<Block_Fund> davor;
    if (e.Hat_Ersten && !e.Vorgaenger_Gut) {
        sucher_.Gescheitert(e.Erster.Schritt - 1);
        const int anzahl = sucher_.Punkt(e.Erster.Schritt, e.Erster.D, liste_);
        for (int i = 0; i < anzahl; ++i) {
            const Ereignis& luecke = liste_.E[i];
            if (luecke.Art != Ereignis_Art::Luecke) continue; // the block has the rest
            const Klaerung k = Klaeren(links_, rechts_, luecke);
            for (int j = 0; j < k.Anzahl; ++j)
                davor.push_back({luecke.Schritt(), Kandidat_Von(luecke, k.Wurzeln[j])});
        }
    }

    // In grid order, as the steps one by one take them: a point's own difference before the
    // event it completes.
    bool nichtnull_genommen = e.Erster_Nichtnull == 0;
    const auto nichtnull = [&](long long schritt) {
        if (nichtnull_genommen || schritt < e.Erster_Nichtnull) return false;
        nichtnull_genommen = true;
        return Guter_Punkt(1);
    };
    const std::vector<Block_Fund>* const listen[] = {&davor, &e.Funde};
    for (const std::vector<Block_Fund>* liste : listen) {
        for (const Block_Fund& fund : *liste) {
            if (nichtnull(fund.Schritt)) return e.Erster_Nichtnull;
            if (Fund_Nehmen(fund.Fund)) return fund.Schritt;
        }
    }
    if (nichtnull(e.Erster_Nichtnull)) return e.Erster_Nichtnull;
    gut_gesehen_ = gut_gesehen_ || e.Hat_Ersten;

    for (int j = 2 - e.Letzte_Anzahl; j < 2; ++j)
        sucher_.Setzen(e.Letzte[j].Schritt, e.Letzte[j].D);
    // Failed steps at the block's end begin a gap (or go on with one) that the next good
    // point closes, in this block's successor or after this scan is continued step by step.
    const long long danach = e.Letzte_Anzahl > 0 ? e.Letzte[1].Schritt + 1 : e.Von;
    if (danach <= e.Bis) {
        sucher_.Gescheitert(danach);
        sucher_.Gescheitert(e.Bis);
    }
    return -1;
}
