/*
 * Carries out the worker's calls to the windows. Each call wraps its widget access in
 * Im_GUI_Thread, so it runs on the GUI thread and returns only when done. Edit maps a Feld to an
 * edit: the equation page's edits, or, for the bounds, those of the integral dialog that
 * Dialog_Anschliessen connects later. Results go the same way: each is stored in the page or the
 * dialog, and then the timer whose handler shows it is enabled.
 */
#include "ui/oberflaeche_qt.h"

#include "platform/gui_aufruf.h"
#include "platform/meldung.h"
#include "platform/ttimer.h"
#include "ui/bedienelemente.h"
#include "ui/gleichung_seite.h"
#include "worker/ergebnisse.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

Oberflaeche_Qt::Oberflaeche_Qt(Gleichung_Seite& seite, TTimer& ausgabe_xwerte)
    : seite_(seite), ausgabe_xwerte_(ausgabe_xwerte) {}

void Oberflaeche_Qt::Dialog_Anschliessen(const Integral_Anschluss& dialog) {
    dialog_ = dialog;
}

// The switch returns nullptr for Xu or Xo before Dialog_Anschliessen, and the fall-through after
// it returns nullptr for any value outside the enum.
const QLineEdit* Oberflaeche_Qt::Edit(Feld feld) const {
    switch (feld) {
    case Feld::GleichLinks:
        return seite_.GleichLinks_LineEdit;
    case Feld::GleichRechts:
        return seite_.GleichRechts_LineEdit;
    case Feld::Um:
        return seite_.Um_Edit;
    case Feld::Bereich:
        return seite_.Bereich_Edit;
    case Feld::Xu:
        return dialog_.Xu_Edit;
    case Feld::Xo:
        return dialog_.Xo_Edit;
    }
    return nullptr;
}

std::string Oberflaeche_Qt::Text_Lesen(Feld feld) {
    std::string text;
    // The lambda writes the local text by reference, which works because the call returns only
    // after the lambda has run; a missing edit leaves the text empty.
    Im_GUI_Thread([&] {
        const QLineEdit* edit = Edit(feld);
        if (edit != nullptr) text = Text_Von(edit);
    });
    return text;
}

void Oberflaeche_Qt::Ergebnis_Anhaengen(const std::string& zeile) {
    Im_GUI_Thread([&] { seite_.Ergebnisse_ListBox->addItem(QString::fromStdString(zeile)); });
}

void Oberflaeche_Qt::Ergebnisse_Neu_Zeichnen() {
    Im_GUI_Thread([this] { seite_.Ergebnisse_ListBox->viewport()->repaint(); });
}

void Oberflaeche_Qt::Grenzen_Anzeigen(const std::string& min_x, const std::string& max_x) {
    Im_GUI_Thread([&] {
        seite_.MinX_Label->setText(QString::fromStdString(min_x));
        seite_.MaxX_Label->setText(QString::fromStdString(max_x));
    });
}

// The range and value are set before Fortschritt_Verfolgen starts showing progress, so the bar
// starts at 0 of maximum.
void Oberflaeche_Qt::Fortschritt_Vorbereiten(int maximum) {
    Im_GUI_Thread([this, maximum] {
        seite_.ProgressBar1->setMinimum(0);
        seite_.ProgressBar1->setMaximum(maximum);
        seite_.ProgressBar1->setValue(0);
        seite_.Fortschritt_Verfolgen();
    });
}

// ShowMessage itself shows the box on the GUI thread and waits for it.
void Oberflaeche_Qt::Meldung_Zeigen(const std::string& text) {
    ShowMessage(text);
}

// The worker waits while the GUI thread stores its value: the window's copy is written and
// read on the GUI thread alone.
void Oberflaeche_Qt::Ausgabe_XWerte_Aktivieren(const Auftrag_Ergebnis& ergebnis) {
    Im_GUI_Thread([&] {
        seite_.Ergebnis = ergebnis;
        ausgabe_xwerte_.Enabled(true);
    });
}

// The checked result goes straight to the page, with no timer in between.
void Oberflaeche_Qt::Pruefung_Aktivieren(const Auftrag_Ergebnis& ergebnis) {
    Im_GUI_Thread([&] { seite_.Pruefung_Uebernehmen(ergebnis); });
}

void Oberflaeche_Qt::AusgabeIntegral_Aktivieren(const Auftrag_Ergebnis& ergebnis) {
    Im_GUI_Thread([&] {
        // Each step is skipped while no dialog is connected; the result is stored before the timer
        // is enabled, so the handler, also on the GUI thread, finds it in place.
        if (dialog_.Schnittpunkte != nullptr) *dialog_.Schnittpunkte = ergebnis;
        if (dialog_.AusgabeIntegral != nullptr) dialog_.AusgabeIntegral->Enabled(true);
    });
}
