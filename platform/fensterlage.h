#pragma once

#include <QSize>

class QWidget;

// Where a top-level window stood and how large it was, kept between runs in the user's
// settings (QSettings of the application) under the window's object name.

// Puts fenster where it stood last time, or at standard size in the middle of the primary
// screen on the first run. Either way the window lies on a screen that exists now and is no
// larger than that screen's free area; a remembered maximised window opens maximised. Call
// before the first show.
void Lage_Wiederherstellen(QWidget* fenster, QSize standard);

// Remembers where fenster stands now (call when it closes).
void Lage_Merken(const QWidget* fenster);
