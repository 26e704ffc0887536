#include "platform/dateidialog.h"

#include <QFileDialog>

namespace {

// Built on first use, so a hook installed while static objects are constructed stays.
Speichern_Hook& Hook() {
    static Speichern_Hook hook;
    return hook;
}

} // namespace

Speichern_Hook Speichern_Hook_Setzen(Speichern_Hook hook) {
    Speichern_Hook vorher = std::move(Hook());
    Hook() = std::move(hook);
    return vorher;
}

QString Speichern_Dialog(QWidget* eltern, const QString& titel, const QString& vorschlag,
                         const QString& filter) {
    // A copy, so that a hook that replaces itself while it runs stays alive.
    const Speichern_Hook hook = Hook();
    if (hook) return hook(titel, vorschlag, filter);
    return QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter);
}
