#pragma once

// Creates the windows in their fixed order (the main window, whose construction starts the
// worker, then the hidden integral dialog, whose part the worker is handed then) and stores
// them in Form1 and Form2.
void Fenster_Erzeugen();
