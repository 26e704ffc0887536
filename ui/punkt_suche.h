#pragma once

#include "solve/markierte_punkte.h"

#include <QObject>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The search for the points a plot marks (solve/markierte_punkte.h), on a thread of its own so
// that the window stays responsive. Only the latest request counts: a new one cancels the one
// running, and the result of a request that is no longer the latest is dropped.
class Punkt_Suche : public QObject {
    Q_OBJECT
public:
    explicit Punkt_Suche(QObject* parent = nullptr);
    // Cancels a running search and waits for its thread, which ends within a few rows of the
    // scan.
    ~Punkt_Suche() override;
    Punkt_Suche(const Punkt_Suche&) = delete;
    Punkt_Suche& operator=(const Punkt_Suche&) = delete;

    // Searches the points of formeln within a..b; Fertig follows with them, on the GUI thread,
    // unless another request or Abbrechen comes first.
    void Anfordern(std::vector<Kurven_Formel> formeln, long double a, long double b);
    // Cancels the running request and drops its result.
    void Abbrechen();
    // The number of the latest request, as Fertig names it (1 for the first).
    quint64 Letzte_Anfrage() const { return letzte_anfrage_; }

signals:
    // The points of request `anfrage`, the latest one at the time it is delivered.
    void Fertig(std::vector<Markierter_Punkt> punkte, quint64 anfrage);

private:
    struct Anfrage {
        std::vector<Kurven_Formel> Formeln;
        long double A = 0;
        long double B = 0;
        quint64 Nummer = 0;
    };

    void Arbeiten();
    // On the GUI thread: hands on the result unless a later request was made meanwhile.
    void Abliefern(std::vector<Markierter_Punkt> punkte, quint64 anfrage);

    quint64 letzte_anfrage_ = 0; // GUI thread only

    std::mutex sperre_;
    std::condition_variable signal_;
    std::optional<Anfrage> wartend_; // the request the thread takes up next
    bool ende_ = false;
    // Set to cancel the search that runs; cleared under the lock when the thread takes up a
    // request, so a cancel made after that moment reaches the request it was meant for.
    std::atomic<bool> abbruch_{false};
    std::thread thread_; // last: started once the rest is in place
};
