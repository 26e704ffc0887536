#include "ui_fixture.h"

#include <QByteArray>

namespace {

int Unerwartete_Meldung(const QString& text, const QString& titel) {
    const QByteArray nachricht =
        ("Unerwartete Meldung \"" + titel + "\": \"" + text + "\"").toUtf8();
    QTest::qFail(nachricht.constData(), __FILE__, __LINE__);
    return Meldung_OK;
}

// Runs before main, so that it holds before the application object is built.
const bool vorbereitet = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Meldung_Hook_Setzen(Unerwartete_Meldung);
    return true;
}();

} // namespace

Meldungs_Falle::Meldungs_Falle()
    : vorher_(Meldung_Hook_Setzen(
          [this](const QString& text, const QString& titel) { return Aufnehmen(text, titel); })) {}

Meldungs_Falle::~Meldungs_Falle() {
    Meldung_Hook_Setzen(vorher_);
}

void Meldungs_Falle::Erwarten(int anzahl) {
    erwartet_ += anzahl;
}

int Meldungs_Falle::Aufnehmen(const QString& text, const QString& titel) {
    meldungen_.append({text, titel});
    if (erwartet_ > 0) {
        --erwartet_;
        return antwort_;
    }
    Unerwartete_Meldung(text, titel);
    return antwort_;
}
