#include "ui/hilfe_fenster.h"

#include "platform/fehlerbericht.h"
#include "platform/fensterlage.h"
#include "ui/fassung.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

Hilfe_Fenster::Hilfe_Fenster(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Verantis – Hilfe"));
    Hilfe_Browser = new QTextBrowser(this);
    // Links in the text point into the web or the source tree; the program opens neither.
    Hilfe_Browser->setOpenLinks(false);
    Hilfe_Browser->setMarkdown(Text());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Hilfe_Browser);
    // As large as a screen of 600 lines allows, where it stood last time.
    setObjectName(QStringLiteral("Hilfe"));
    Lage_Wiederherstellen(this, QSize(760, 620));
    Verbinden(this, &QDialog::finished, this, [this] { Lage_Merken(this); });
}

// The resource lives in a static library: nothing would pull it into the program unless it
// is registered by name.
static void Hilfe_Registrieren() {
    Q_INIT_RESOURCE(hilfe);
}

QString Hilfe_Fenster::Text() {
    Hilfe_Registrieren();
    QFile datei(QStringLiteral(":/hilfe/hilfe.md"));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(datei.readAll());
}

QString Ueber_Text() {
    return QStringLiteral("Verantis %1\n\n"
                          "Ein Mathematikprogramm für Lernende.\n\n"
                          "Lizenz: GPL-3.0-or-later (GNU General Public License, Version 3 "
                          "oder eine spätere Version).\n\n"
                          "Verantis braucht kein Netzwerk: es sendet und empfängt nichts.")
        .arg(QString::fromUtf8(Verantis_Fassung));
}
