#include "ui/tform1.h"

#include "platform/fehlerbericht.h"
#include "platform/ttimer.h"
#include "ui/gleichung_seite.h"
#include "ui/oberflaeche_qt.h"
#include "ui/plotter_seite.h"
#include "ui/schriften.h"
#include "ui/system_seite.h"
#include "worker/rechnen_thread.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTabBar>
#include <QTabWidget>

TForm1::TForm1() : QWidget(nullptr) {
    setWindowTitle("Verantis_2011");
    setFont(Schrift::Basis());
    move(98, 0);
    setFixedSize(1021, 709);

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setGeometry(0, 8, 1145, 695);
    TabbedNotebook1->tabBar()->setFont(Schrift::Pixel(Schrift::Sans, 16, true));
    Ausgabe_XWerte = new TTimer(this);
    Gleichungen_X = new Gleichung_Seite(TabbedNotebook1, *Ausgabe_XWerte);
    Plotter = new Plotter_Seite(TabbedNotebook1);
    Gleichungen_XYZ = new System_Seite(TabbedNotebook1);
    TabbedNotebook1->addTab(Gleichungen_X, "Gleichungen_X");
    TabbedNotebook1->addTab(Plotter, "Plotter");
    TabbedNotebook1->addTab(Gleichungen_XYZ, "Gleichungen_XYZ");

    Ausgabe_XWerte->OnTimer = [this] { Gleichungen_X->Ausgabe_XWerteTimer(); };

    Gleichungen_X->Anfangswerte_Setzen();
    Gleichungen_XYZ->Kopfzellen_Schreiben();
    Plotter->Flaeche_Einrichten();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    oberflaeche_ = new Oberflaeche_Qt(*Gleichungen_X, *Ausgabe_XWerte);
    rechnen_ = new RechnenThread(*oberflaeche_);
    rechnen_->Starten();
    Gleichungen_XYZ->Tabelle_Einrichten();
}

void TForm1::FormShow() {
    Plotter->FormShow();
}

void TForm1::Dialog_Anschliessen(const Integral_Anschluss& dialog) {
    oberflaeche_->Dialog_Anschliessen(dialog);
}

void TForm1::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    if (!gezeigt_) {
        gezeigt_ = true;
        Geschuetzt([this] { FormShow(); });
    }
}

// Closing the main window ends the program, also while the dialog is open or a search runs.
void TForm1::closeEvent(QCloseEvent* ereignis) {
    ereignis->accept();
    QApplication::quit();
}
