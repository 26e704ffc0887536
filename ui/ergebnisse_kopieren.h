#pragma once

#include <QString>

class QListWidget;
class QWidget;

// Taking results away from the result lists: several lines selected, copied as plain text
// and saved as a text file.

// The lines of liste as one text, joined by "\n" in list order, without a trailing newline.
// nur_ausgewaehlte: only the selected lines; with none selected, the current line (as the
// list's own Ctrl+C copied it), or nothing.
QString Listentext(const QListWidget* liste, bool nur_ausgewaehlte);

// Puts the selected lines (or all lines) of liste on the clipboard; with no line to copy the
// clipboard stays as it was.
void Auswahl_Kopieren(const QListWidget* liste);
void Alles_Kopieren(const QListWidget* liste);

// Makes liste take several lines (Shift and Ctrl), Ctrl+C copy them and gives it the context
// menu "Kopieren", "Alles kopieren".
void Kopierbar_Machen(QListWidget* liste);

// Asks for a file (vorschlag is the suggested name) and writes all lines of liste into it as
// UTF-8 with a trailing newline. A file that cannot be written is reported in a message box.
// Returns whether a file was written.
bool Ergebnisse_Speichern(QWidget* eltern, const QListWidget* liste, const QString& vorschlag);
