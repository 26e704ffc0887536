#include "ui/oberflaeche_qt.h"

#include "platform/gui_aufruf.h"
#include "platform/meldung.h"
#include "platform/ttimer.h"
#include "ui/bedienelemente.h"
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "worker/ergebnisse.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

namespace {

Gleichung_Seite& Seite() {
    return *Form1->Gleichungen_X;
}

QLineEdit* Edit(Oberflaeche::Feld feld) {
    switch (feld) {
    case Oberflaeche::Feld::GleichLinks:
        return Seite().GleichLinks_LineEdit;
    case Oberflaeche::Feld::GleichRechts:
        return Seite().GleichRechts_LineEdit;
    case Oberflaeche::Feld::Um:
        return Seite().Um_Edit;
    case Oberflaeche::Feld::Bereich:
        return Seite().Bereich_Edit;
    case Oberflaeche::Feld::Xu:
        return Form2->Xu_Edit;
    case Oberflaeche::Feld::Xo:
        return Form2->Xo_Edit;
    }
    return nullptr;
}

} // namespace

std::string Oberflaeche_Qt::Text_Lesen(Feld feld) {
    std::string text;
    Im_GUI_Thread([&] { text = Text_Von(Edit(feld)); });
    return text;
}

void Oberflaeche_Qt::Ergebnis_Anhaengen(const std::string& zeile) {
    Im_GUI_Thread([&] { Seite().Ergebnisse_ListBox->addItem(QString::fromStdString(zeile)); });
}

void Oberflaeche_Qt::Ergebnisse_Neu_Zeichnen() {
    Im_GUI_Thread([] { Seite().Ergebnisse_ListBox->viewport()->repaint(); });
}

void Oberflaeche_Qt::Grenzen_Anzeigen(const std::string& min_x, const std::string& max_x) {
    Im_GUI_Thread([&] {
        Seite().MinX_Label->setText(QString::fromStdString(min_x));
        Seite().MaxX_Label->setText(QString::fromStdString(max_x));
    });
}

void Oberflaeche_Qt::Fortschritt_Vorbereiten(int maximum) {
    Im_GUI_Thread([maximum] {
        Seite().ProgressBar1->setMinimum(0);
        Seite().ProgressBar1->setMaximum(maximum);
        Seite().ProgressBar1->setValue(0);
    });
}

// ShowMessage itself shows the box on the GUI thread and waits for it.
void Oberflaeche_Qt::Meldung_Zeigen(const std::string& text) {
    ShowMessage(text);
}

void Oberflaeche_Qt::Ausgabe_XWerte_Aktivieren() {
    Im_GUI_Thread([] { Form1->Ausgabe_XWerte->Enabled(true); });
}

void Oberflaeche_Qt::AusgabeIntegral_Aktivieren() {
    Im_GUI_Thread([] {
        Integral_XWerte_Uebernehmen();
        Form2->AusgabeIntegral->Enabled(true);
    });
}
