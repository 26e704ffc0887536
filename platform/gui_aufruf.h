#pragma once

#include <functional>

// Carries aufruf out on the GUI thread and returns when it is done; calls from one thread
// run in the order made. On the GUI thread itself (or when no application object exists) it
// calls aufruf directly. An exception thrown by aufruf is passed on to the caller, as if the
// call had been made directly.
//
// Shutdown: once the event loop has ended, a call from another thread waits for ever. The
// program ends the process right after the event loop, which ends a worker waiting here too.
void Im_GUI_Thread(const std::function<void()>& aufruf);
