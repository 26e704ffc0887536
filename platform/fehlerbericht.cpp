#include "platform/fehlerbericht.h"

#include "platform/meldung.h"

#include <clocale>

void Fehler_Zeigen(const char* text) {
    Meldungsbox(QString::fromUtf8(text), "Verantis");
}

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
    std::setlocale(LC_NUMERIC, "C");
}

namespace {

// Each event starts outside any handler, also in the nested loop of a modal box, so that
// the handlers it runs report their own errors.
class Neuer_Anfang {
public:
    Neuer_Anfang() : tiefe_(fehlerbericht_intern::Tiefe) { fehlerbericht_intern::Tiefe = 0; }
    ~Neuer_Anfang() { fehlerbericht_intern::Tiefe = tiefe_; }
    Neuer_Anfang(const Neuer_Anfang&) = delete;
    Neuer_Anfang& operator=(const Neuer_Anfang&) = delete;

private:
    int tiefe_;
};

} // namespace

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    const Neuer_Anfang anfang;
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& fehler) {
        Fehler_Zeigen(fehler.what());
    } catch (...) {
        Fehler_Zeigen("");
    }
    return false;
}
