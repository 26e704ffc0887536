#pragma once

#include <QString>
#include <QStringList>

// The command line. It is read before the application object exists, so that --help and
// --version need neither a display nor a window; Qt's own options (-platform, -style, …) are
// left to the application object, which takes them out of the list.

enum class Aufruf { Fenster, Hilfe, Version };

// What the arguments (the program's name first) ask for; anything else it leaves for later.
Aufruf Aufruf_Lesen(const QStringList& argumente);

// The texts for --help and --version, each ending in a line break.
QString Hilfe_Text();
QString Versions_Text();

// What remains once Qt has taken its own options (and neither --help nor --version was
// given): a German message, ending in a line break, for the first option or argument the
// program does not know; empty when there is none.
QString Befehlszeile_Fehler(const QStringList& argumente);
