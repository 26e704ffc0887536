#include "ui/punkt_suche.h"

#include <QMetaObject>

#include <utility>

Punkt_Suche::Punkt_Suche(QObject* parent) : QObject(parent), thread_([this] { Arbeiten(); }) {}

Punkt_Suche::~Punkt_Suche() {
    {
        std::lock_guard lock(sperre_);
        ende_ = true;
        wartend_.reset();
        abbruch_.store(true);
    }
    signal_.notify_one();
    thread_.join();
}

void Punkt_Suche::Anfordern(std::vector<Kurven_Formel> formeln, long double a, long double b) {
    const quint64 nummer = ++letzte_anfrage_;
    {
        std::lock_guard lock(sperre_);
        wartend_ = Anfrage{std::move(formeln), a, b, nummer};
        abbruch_.store(true);
    }
    signal_.notify_one();
}

void Punkt_Suche::Abbrechen() {
    ++letzte_anfrage_; // a result already under way is stale now
    std::lock_guard lock(sperre_);
    wartend_.reset();
    abbruch_.store(true);
}

void Punkt_Suche::Arbeiten() {
    for (;;) {
        Anfrage anfrage;
        {
            std::unique_lock lock(sperre_);
            signal_.wait(lock, [this] { return ende_ || wartend_.has_value(); });
            if (ende_) return;
            anfrage = std::move(*wartend_);
            wartend_.reset();
            abbruch_.store(false);
        }
        Markierte_Punkte punkte;
        try {
            punkte = Punkte_Suchen(anfrage.Formeln, anfrage.A, anfrage.B, abbruch_);
        } catch (...) {
            // Nothing the search does is expected to throw; no marks are better than a
            // thread that ends the program.
            punkte = Markierte_Punkte{};
        }
        if (punkte.Abgebrochen) continue;
        // Queued to the GUI thread; dropped with the object if it goes first (the destructor
        // waits for this thread, so `this` is alive while the call is posted).
        QMetaObject::invokeMethod(
            this,
            [this, gefunden = std::move(punkte.Punkte), nummer = anfrage.Nummer]() mutable {
                Abliefern(std::move(gefunden), nummer);
            },
            Qt::QueuedConnection);
    }
}

void Punkt_Suche::Abliefern(std::vector<Markierter_Punkt> punkte, quint64 anfrage) {
    if (anfrage != letzte_anfrage_) return;
    emit Fertig(std::move(punkte), anfrage);
}
