#include "platform/fehlerbericht.h"
#include "ui/befehlszeile.h"
#include "ui/formulare.h"
#include "ui/start.h"
#include "ui/tform1.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList Argumente(int argc, char** argv) {
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    return argumente;
}

int Ausgeben(std::FILE* ziel, const QString& text, int ergebnis) {
    std::fputs(text.toLocal8Bit().constData(), ziel);
    return ergebnis;
}

} // namespace

int main(int argc, char** argv) {
    // Before the application object, which would need a display.
    const QStringList argumente = Argumente(argc, argv);
    switch (Aufruf_Lesen(argumente)) {
    case Aufruf::Hilfe:
        return Ausgeben(stdout, Hilfe_Text(), EXIT_SUCCESS);
    case Aufruf::Version:
        return Ausgeben(stdout, Versions_Text(), EXIT_SUCCESS);
    case Aufruf::Fenster:
        break;
    }

    if (const QString fehler = Befehlszeile_Fehler(Ohne_Qt_Optionen(argumente)); !fehler.isEmpty())
        return Ausgeben(stderr, fehler, EXIT_FAILURE);

    Anwendung anwendung(argc, argv);
    // Qt has taken this platform's options; one that only another takes (-display on
    // Wayland) is still there.
    if (const QString fehler = Befehlszeile_Fehler(Anwendung::arguments()); !fehler.isEmpty())
        return Ausgeben(stderr, fehler, EXIT_FAILURE);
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
