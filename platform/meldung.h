#pragma once

#include <QString>

#include <functional>
#include <string>

// Message boxes. Every box goes through one replaceable hook, so that tests can record the
// text and caption and answer at once instead of leaving a modal box open.

// The button code of a box closed with its OK button.
constexpr int Meldung_OK = 1;

// Shows a box with text and caption and returns the code of the button that closed it.
// Always called on the GUI thread.
using Meldung_Hook = std::function<int(const QString& text, const QString& titel)>;

// Installs hook and returns the previous one; an empty hook restores the default, a modal
// QMessageBox with one OK button. Call on the GUI thread.
Meldung_Hook Meldung_Hook_Setzen(Meldung_Hook hook);

// A modal box with one OK button, titled "Verantis". Returns Meldung_OK when it is closed.
// May be called from any thread: the box is shown on the GUI thread and the caller waits.
int ShowMessage(const QString& text);
int ShowMessage(const std::string& text); // UTF-8
int ShowMessage(const char* text);        // UTF-8

// The application's message box: one OK button, the caption given. Same rules as
// ShowMessage.
int Meldungsbox(const QString& text, const QString& titel);
int Meldungsbox(const std::string& text, const std::string& titel); // UTF-8
int Meldungsbox(const char* text, const char* titel);               // UTF-8
