#include "ui/rechenweg_fenster.h"

#include "platform/fehlerbericht.h"
#include "platform/fensterlage.h"
#include "ui/bedienelemente.h"
#include "ui/schriften.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

Rechenweg_Fenster::Rechenweg_Fenster(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Rechenweg"));
    Rechenweg_Text = new QPlainTextEdit(this);
    Rechenweg_Text->setReadOnly(true);
    // The tables are columns of characters: a fixed pitch, and no line broken.
    Rechenweg_Text->setFont(Schrift::Punkt(Schrift::Mono, 11));
    Rechenweg_Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    Kopieren_Button = Knopf(this, QStringLiteral("Kopieren"), 97);
    Schliessen_Button = Knopf(this, QStringLiteral("Schließen"), 97);
    Verbinden(Kopieren_Button, &QPushButton::clicked, this,
              [this] { QGuiApplication::clipboard()->setText(Rechenweg_Text->toPlainText()); });
    Verbinden(Schliessen_Button, &QPushButton::clicked, this, &QDialog::reject);
    // Back to the table the learner came from, also where no window manager does it.
    Verbinden(this, &QDialog::finished, this, [this] {
        Lage_Merken(this);
        if (parentWidget() != nullptr) parentWidget()->window()->activateWindow();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Rechenweg_Text, 1);
    layout->addLayout(Mittig({Kopieren_Button, Schliessen_Button}));
    // On a small screen the buttons below the text must stay on it.
    setObjectName(QStringLiteral("Rechenweg"));
    Lage_Wiederherstellen(this, QSize(760, 620));
}

void Rechenweg_Fenster::Zeigen(const QString& text) {
    Rechenweg_Text->setPlainText(text);
    show();
    raise();
    activateWindow();
}
