#include "platform/fehlerbericht.h"

#include "platform/meldung.h"

#include <QAbstractButton>

#include <clocale>

void Fehler_Zeigen(const std::exception_ptr& fehler) {
    QString text; // an error without a message: an empty text
    try {
        std::rethrow_exception(fehler);
    } catch (const std::exception& ausnahme) {
        text = QString::fromUtf8(ausnahme.what());
    } catch (...) {
    }
    Meldungsbox(text, QStringLiteral("Verantis"));
}

void Klicken(QAbstractButton* knopf) {
    knopf->click();
    if (fehlerbericht_intern::Offener_Fehler)
        std::rethrow_exception(std::exchange(fehlerbericht_intern::Offener_Fehler, nullptr));
}

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
    std::setlocale(LC_NUMERIC, "C");
    // Where the windows' places are remembered (~/.config/Verantis/verantis.conf); the name
    // is also the window class the desktop entry names (StartupWMClass).
    setOrganizationName(QStringLiteral("Verantis"));
    setApplicationName(QStringLiteral("verantis"));
}

namespace {

// Each event starts outside any handler, also in the nested loop of a modal box, so that
// the handlers it runs report their own errors at once.
class Neuer_Anfang {
public:
    Neuer_Anfang()
        : tiefe_(std::exchange(fehlerbericht_intern::Tiefe, 0)),
          offener_fehler_(std::exchange(fehlerbericht_intern::Offener_Fehler, nullptr)) {}
    ~Neuer_Anfang() {
        fehlerbericht_intern::Tiefe = tiefe_;
        fehlerbericht_intern::Offener_Fehler = offener_fehler_;
    }
    Neuer_Anfang(const Neuer_Anfang&) = delete;
    Neuer_Anfang& operator=(const Neuer_Anfang&) = delete;

private:
    int tiefe_;
    std::exception_ptr offener_fehler_;
};

} // namespace

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    const Neuer_Anfang anfang;
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        Fehler_Zeigen(std::current_exception());
    }
    return false;
}
