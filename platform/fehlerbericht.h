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

// Shows the box (through the message hook of meldung.h).
void Fehler_Zeigen(const char* text);

namespace fehlerbericht_intern {
// How many protected handlers are running on this thread. A handler that another handler
// triggers in code (a click performed on a button) lets its error pass to the outer one,
// which ends too and shows it once. Anwendung::notify starts each event afresh at 0.
inline thread_local int Tiefe = 0;

struct Tiefe_Waechter {
    Tiefe_Waechter() { ++Tiefe; }
    ~Tiefe_Waechter() { --Tiefe; }
    Tiefe_Waechter(const Tiefe_Waechter&) = delete;
    Tiefe_Waechter& operator=(const Tiefe_Waechter&) = delete;
};
} // namespace fehlerbericht_intern

// Runs handler under the default error report. Returns false when an error was caught (and
// shown). Inside another protected handler the error is passed on instead (see above).
template <class Handler> bool Geschuetzt(Handler&& handler) {
    using namespace fehlerbericht_intern;
    if (Tiefe > 0) {
        const Tiefe_Waechter waechter;
        std::forward<Handler>(handler)();
        return true;
    }
    try {
        const Tiefe_Waechter waechter;
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& fehler) {
        Fehler_Zeigen(fehler.what());
    } catch (...) {
        Fehler_Zeigen("");
    }
    return false;
}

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
