#include "platform/gui_aufruf.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <exception>

void Im_GUI_Thread(const std::function<void()>& aufruf) {
    QCoreApplication* anwendung = QCoreApplication::instance();
    if (anwendung == nullptr || QThread::currentThread() == anwendung->thread()) {
        aufruf();
        return;
    }
    // The call is an event for the application object; nothing may escape into the event
    // loop, so the exception travels back to the waiting caller.
    std::exception_ptr fehler;
    QMetaObject::invokeMethod(
        anwendung,
        [&] {
            try {
                aufruf();
            } catch (...) {
                fehler = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (fehler) std::rethrow_exception(fehler);
}
