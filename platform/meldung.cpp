#include "platform/meldung.h"

#include "platform/gui_aufruf.h"

#include <QApplication>
#include <QMessageBox>

namespace {

int Standard_Meldung(const QString& text, const QString& titel) {
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
    return Meldung_OK;
}

// Built on first use, so a hook installed while static objects are constructed stays.
Meldung_Hook& Hook() {
    static Meldung_Hook hook;
    return hook;
}

} // namespace

Meldung_Hook Meldung_Hook_Setzen(Meldung_Hook hook) {
    Meldung_Hook vorher = std::move(Hook());
    Hook() = std::move(hook);
    return vorher;
}

int Meldungsbox(const QString& text, const QString& titel) {
    int knopf = 0;
    Im_GUI_Thread([&] {
        // A copy, so that a hook that replaces itself while it runs stays alive.
        const Meldung_Hook hook = Hook();
        knopf = hook ? hook(text, titel) : Standard_Meldung(text, titel);
    });
    return knopf;
}

int Meldungsbox(const std::string& text, const std::string& titel) {
    return Meldungsbox(QString::fromStdString(text), QString::fromStdString(titel));
}

int Meldungsbox(const char* text, const char* titel) {
    return Meldungsbox(QString::fromUtf8(text), QString::fromUtf8(titel));
}

int ShowMessage(const QString& text) {
    return Meldungsbox(text, QStringLiteral("Verantis"));
}

int ShowMessage(const std::string& text) {
    return ShowMessage(QString::fromStdString(text));
}

int ShowMessage(const char* text) {
    return ShowMessage(QString::fromUtf8(text));
}
