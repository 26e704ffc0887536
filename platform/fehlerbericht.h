#pragma once

#include <QApplication>
#include <QMetaObject>
#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// The default error report: an error that escapes an event handler ends that handler and is
// shown in a message box titled "Verantis" with its text (what(); empty for an exception
// that is no std::exception); the program then goes on.

class QAbstractButton;

// Shows the box for the error (through the message hook of meldung.h).
void Fehler_Zeigen(const std::exception_ptr& fehler);

namespace fehlerbericht_intern {
// How many protected handlers are running on this thread. A handler that another handler
// triggers in code (a click performed on a button) must not let its error unwind through the
// Qt code between the two: it parks the error here, and the outer handler takes it over
// (Klicken rethrows it at once, else the outer handler shows it when it ends). Each event
// that Anwendung::notify delivers starts afresh at 0, also in the nested loop of a modal box.
inline thread_local int Tiefe = 0;
inline thread_local std::exception_ptr Offener_Fehler;

struct Tiefe_Waechter {
    Tiefe_Waechter() { ++Tiefe; }
    ~Tiefe_Waechter() { --Tiefe; }
    Tiefe_Waechter(const Tiefe_Waechter&) = delete;
    Tiefe_Waechter& operator=(const Tiefe_Waechter&) = delete;
};
} // namespace fehlerbericht_intern

// Runs handler under the default error report. Returns false when an error ended it (it has
// then been shown, or parked for the outer handler, see above).
template <class Handler> bool Geschuetzt(Handler&& handler) {
    using namespace fehlerbericht_intern;
    std::exception_ptr fehler;
    try {
        const Tiefe_Waechter waechter;
        std::forward<Handler>(handler)();
    } catch (...) {
        fehler = std::current_exception();
    }
    if (Tiefe > 0) {
        if (fehler && !Offener_Fehler) Offener_Fehler = fehler;
        return !fehler;
    }
    // An error parked by a handler this one triggered and that nobody rethrew.
    std::exception_ptr geparkt = std::exchange(Offener_Fehler, nullptr);
    if (!fehler) fehler = geparkt;
    if (!fehler) return true;
    Fehler_Zeigen(fehler);
    return false;
}

// Performs a click on knopf in code, as one handler triggers another. An error of the
// triggered handler ends the calling handler too, right here, and is shown once. (A plain
// knopf->click() shows it as well, but only when the calling handler has ended.)
void Klicken(QAbstractButton* knopf);

// Connects a signal to a handler that runs under the default error report. The handler is a
// member function of empfaenger (Verbinden(knopf, &QPushButton::clicked, this,
// &TForm1::Zeichnen_ButtonClick)) or any callable (a lambda); it receives the signal's
// arguments if it takes them, else none. empfaenger is also the connection's context.
template <class Sender, class Signal, class Empfaenger, class Handler>
QMetaObject::Connection Verbinden(Sender* sender, Signal signal, Empfaenger* empfaenger,
                                  Handler handler) {
    return QObject::connect(
        sender, signal, empfaenger, [empfaenger, handler](const auto&... argumente) {
            Geschuetzt([&] {
                if constexpr (std::is_member_function_pointer_v<Handler>) {
                    if constexpr (std::is_invocable_v<Handler, Empfaenger*, decltype(argumente)...>)
                        std::invoke(handler, empfaenger, argumente...);
                    else
                        std::invoke(handler, empfaenger);
                } else {
                    if constexpr (std::is_invocable_v<const Handler&, decltype(argumente)...>)
                        std::invoke(handler, argumente...);
                    else
                        std::invoke(handler);
                }
            });
        });
}

// The application object. notify() is the safety net of the error report for whatever
// escapes an event handler; the constructor puts LC_NUMERIC back to "C" (QApplication takes
// the locale from the environment), so that printf-style formatting and strtod elsewhere keep
// the decimal point.
class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
