#pragma once

#include <QString>

#include <functional>

class QWidget;

// The "save as" dialog. Every dialog goes through one replaceable hook, so that tests can
// answer it with a path at once instead of leaving a modal dialog open.

// Asks for the file to save to; vorschlag is the suggested path, filter the file type filter
// ("Textdateien (*.txt)"). Returns the chosen path, or an empty text when the user cancelled.
using Speichern_Hook =
    std::function<QString(const QString& titel, const QString& vorschlag, const QString& filter)>;

// Installs hook and returns the previous one; an empty hook restores the default, the modal
// file dialog of the desktop. Call on the GUI thread.
Speichern_Hook Speichern_Hook_Setzen(Speichern_Hook hook);

// The dialog over eltern, answered by the hook when one is set. GUI thread only.
QString Speichern_Dialog(QWidget* eltern, const QString& titel, const QString& vorschlag,
                         const QString& filter);
