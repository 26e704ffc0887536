#pragma once

#include <QString>
#include <QStringList>

// The command line. It is read before the application object exists, so that --help,
// --version and a mistyped option need neither a display nor a window; Qt's own options
// (-platform, -style, …) are still the application object's, which takes them out of the list.

enum class Aufruf { Fenster, Hilfe, Version };

// What the arguments (the program's name first) ask for; anything else it leaves for later.
Aufruf Aufruf_Lesen(const QStringList& argumente);

// The texts for --help and --version, each ending in a line break.
QString Hilfe_Text();
QString Versions_Text();

// The arguments without the options that Qt's application object takes out of them, each
// with its value, as Qt reads them: those of every platform alike (-display is only X11's),
// so that none of them counts as the program's mistake before the platform is known.
QStringList Ohne_Qt_Optionen(const QStringList& argumente);

// What remains once Qt has taken its own options (and neither --help nor --version was
// given): a German message, ending in a line break, for the first option or argument the
// program does not know; empty when there is none.
QString Befehlszeile_Fehler(const QStringList& argumente);
