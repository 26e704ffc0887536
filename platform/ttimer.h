#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>

// A timer of a window: fires OnTimer every Interval() milliseconds while it is enabled.
// Created disabled with an interval of 100 ms. OnTimer runs on the GUI thread through the
// default error report (Geschuetzt): an exception ends the handler and is shown, the timer
// stays as the handler left it.
class TTimer : public QObject {
public:
    explicit TTimer(QObject* eltern = nullptr);

    // Enabled may be read and set from any thread. Setting it from another thread is carried
    // out on the GUI thread while the caller waits, so every write the caller made before is
    // visible to OnTimer. Enabling an enabled timer does not restart it.
    bool Enabled() const;
    void Enabled(bool an);

    // Setting the interval restarts a running timer. An interval of 0 never fires.
    int Interval() const;
    void Interval(int millisekunden);

    std::function<void()> OnTimer;

private:
    void Anpassen(); // GUI thread
    void Abgelaufen();

    QTimer timer_;
    std::atomic<bool> enabled_{false};
    std::atomic<int> interval_{100};
};
