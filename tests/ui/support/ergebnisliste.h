#pragma once

// The windows' lists as the window tests read them, above all the equation page's results.
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/tform1.h"

#include <QListWidget>
#include <QString>
#include <QStringList>

// The separator line that ends every job's block.
inline const QString Trenner(161, QChar('-'));

// The check's line under a list it found complete, with roots and without.
inline const QString Keine_Weiteren =
    QString::fromUtf8("Geprüft: Im Suchbereich gibt es keine weiteren Lösungen.");
inline const QString Sicher_Keine =
    QString::fromUtf8("Geprüft: Im Suchbereich gibt es sicher keine Lösung.");

// The lines of a list, top to bottom.
inline QStringList Zeilen(const QListWidget* liste) {
    QStringList zeilen;
    for (int i = 0; i < liste->count(); ++i)
        zeilen << liste->item(i)->text();
    return zeilen;
}

// The equation page's result list.
inline QStringList Liste() {
    return Zeilen(Form1->Gleichungen_X->Ergebnisse_ListBox);
}
