#pragma once

// The equation page's result list as the window tests read it.
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/tform1.h"

#include <QListWidget>
#include <QString>
#include <QStringList>

// The separator line that ends every job's block.
inline const QString Trenner(161, QChar('-'));

inline QStringList Liste() {
    QListWidget* liste = Form1->Gleichungen_X->Ergebnisse_ListBox;
    QStringList zeilen;
    for (int i = 0; i < liste->count(); ++i)
        zeilen << liste->item(i)->text();
    return zeilen;
}
