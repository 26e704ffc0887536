#include "ui_fixture.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

int Unerwartete_Meldung(const QString& text, const QString& titel) {
    const QByteArray nachricht =
        ("Unerwartete Meldung \"" + titel + "\": \"" + text + "\"").toUtf8();
    QTest::qFail(nachricht.constData(), __FILE__, __LINE__);
    return Meldung_OK;
}

// The windows remember their places in the user's settings; each test run starts without
// any and leaves the user's own alone.
QTemporaryDir& Einstellungen_Ordner() {
    static QTemporaryDir ordner;
    return ordner;
}

// The offscreen platform's own screen is 800 x 800, smaller than the main window: it would
// open shrunk to fit. The tests get a 1920 x 1080 screen instead, in logical pixels also
// when QT_SCALE_FACTOR scales it.
QByteArray Bildschirm_Plattform() {
    const double skala = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    const QJsonObject schirm{{"name", "Test"},
                             {"x", 0},
                             {"y", 0},
                             {"width", qRound(1920 * skala)},
                             {"height", qRound(1080 * skala)},
                             {"logicalDpi", 96},
                             {"logicalBaseDpi", 96},
                             {"dpr", 1.0}};
    const QString pfad = Einstellungen_Ordner().filePath("bildschirm.json");
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return "offscreen";
    datei.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{schirm}}}).toJson());
    return "offscreen:configfile=" + pfad.toLocal8Bit();
}

// Runs before main, so that it holds before the application object is built.
const bool vorbereitet = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", Bildschirm_Plattform());
    qputenv("XDG_CONFIG_HOME", Einstellungen_Ordner().path().toLocal8Bit());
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
