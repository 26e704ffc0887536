/*
 * Wraps a QTimer that runs only while enabled with a positive interval: both setters change the
 * state on the GUI thread and let Anpassen stop and restart the QTimer, and each timeout calls a
 * copy of OnTimer through Geschuetzt.
 */
#include "platform/ttimer.h"

#include "platform/fehlerbericht.h"
#include "platform/gui_aufruf.h"

TTimer::TTimer(QObject* eltern) : QObject(eltern) {
    timer_.setInterval(interval_);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Abgelaufen(); });
}

bool TTimer::Enabled() const {
    return enabled_;
}

void TTimer::Enabled(bool an) {
    Im_GUI_Thread([this, an] {
        if (enabled_ == an) return;
        enabled_ = an;
        Anpassen();
    });
}

int TTimer::Interval() const {
    return interval_;
}

void TTimer::Interval(int millisekunden) {
    Im_GUI_Thread([this, millisekunden] {
        interval_ = millisekunden < 0 ? 0 : millisekunden;
        Anpassen();
    });
}

// Always stops first, so a new interval restarts the count; an interval of 0 leaves it stopped.
void TTimer::Anpassen() {
    timer_.stop();
    if (enabled_ && interval_ > 0) {
        timer_.setInterval(interval_);
        timer_.start();
    }
}

void TTimer::Abgelaufen() {
    // A copy: the handler may replace OnTimer while it runs.
    const std::function<void()> handler = OnTimer;
    if (handler) Geschuetzt(handler);
}
