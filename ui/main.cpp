#include "platform/fehlerbericht.h"
#include "ui/formulare.h"
#include "ui/start.h"
#include "ui/tform1.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    Anwendung anwendung(argc, argv);
    // Lets the desktop match the window to its menu entry (needed on Wayland).
    Anwendung::setDesktopFileName(QStringLiteral("de.verantis.verantis"));
    Geschuetzt([] {
        Fenster_Erzeugen();
        Form1->show();
        Anwendung::exec();
    });
    // The worker is never stopped: end the process at once, before any destructor could run
    // while it still works or waits for the GUI thread.
    std::fflush(nullptr);
    std::_Exit(0);
}
