/*
 * Builds the main window: a menu bar, a tab widget holding the equation, plotter and system pages,
 * and the timer the equation page is given. The constructor creates the pages, fills their first
 * contents, restores the saved geometry and then runs FormCreate. FormCreate creates an
 * Oberflaeche_Qt over the equation page and the timer, starts the worker on it and sizes the
 * system table. The save and copy commands act on the result list that Ergebnis_Liste picks from
 * the tab in front. Closing stores the geometry and quits.
 */
#include "ui/tform1.h"

#include "platform/fehlerbericht.h"
#include "platform/fensterlage.h"
#include "platform/meldung.h"
#include "platform/ttimer.h"
#include "ui/ergebnisse_kopieren.h"
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/hilfe_fenster.h"
#include "ui/oberflaeche_qt.h"
#include "ui/plotter_seite.h"
#include "ui/schriften.h"
#include "ui/system_seite.h"
#include "ui/tform2.h"
#include "worker/rechnen_thread.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

TForm1::TForm1() : QWidget(nullptr) {
    setObjectName("Form1");
    setWindowTitle("Verantis_2011");
    setFont(Schrift::Basis());
    Menue_Anlegen();

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->tabBar()->setFont(Schrift::Punkt(Schrift::Sans, 12, true));
    // The timer exists before the equation page, whose constructor takes it by reference.
    Ausgabe_XWerte = new TTimer(this);
    Gleichungen_X = new Gleichung_Seite(TabbedNotebook1, *Ausgabe_XWerte);
    Plotter = new Plotter_Seite(TabbedNotebook1);
    Gleichungen_XYZ = new System_Seite(TabbedNotebook1);
    TabbedNotebook1->addTab(Gleichungen_X, "Gleichungen_X");
    TabbedNotebook1->addTab(Plotter, "Plotter");
    TabbedNotebook1->addTab(Gleichungen_XYZ, "Gleichungen_XYZ");

    Ausgabe_XWerte->OnTimer = [this] { Gleichungen_X->Ausgabe_XWerteTimer(); };

    Kopierbar_Machen(Gleichungen_X->Ergebnisse_ListBox);
    Kopierbar_Machen(Gleichungen_XYZ->ListBox_XYZ);

    Gleichungen_X->Anfangswerte_Setzen();
    Gleichungen_XYZ->Kopfzellen_Schreiben();
    Plotter->Flaeche_Einrichten();

    auto* fenster = new QVBoxLayout(this);
    fenster->setContentsMargins(0, 0, 0, 0);
    fenster->setMenuBar(MainMenu1);
    fenster->addSpacing(8);
    fenster->addWidget(TabbedNotebook1);
    // Afterwards the window opens as the learner left it.
    Lage_Wiederherstellen(this, Erste_Groesse());
    // FormCreate comes last: it needs Gleichungen_X and Ausgabe_XWerte for the worker's interface
    // and the radio group built by the system page.
    FormCreate();
}

TForm1::~TForm1() = default;

QSize TForm1::Erste_Groesse() const {
    // The pages' designed 1021 x 709 plus the height the menu bar asks for; a 25-pixel bar, for
    // example, gives 1021 x 734.
    return {1021, 709 + MainMenu1->sizeHint().height()};
}

void TForm1::Menue_Anlegen() {
    MainMenu1 = new QMenuBar(this);
    // Adds an item, connects its triggered signal to the given member function and returns the
    // action so that a shortcut can be set on it.
    const auto eintrag = [this](QMenu* menue, const QString& text, auto handler) {
        QAction* aktion = menue->addAction(text);
        Verbinden(aktion, &QAction::triggered, this, handler);
        return aktion;
    };

    Datei_Menu = MainMenu1->addMenu(QStringLiteral("&Datei"));
    Speichern_MenuItem = eintrag(Datei_Menu, QStringLiteral("Ergebnisse &speichern …"),
                                 &TForm1::Speichern_MenuItemClick);
    Speichern_MenuItem->setShortcut(QKeySequence::Save);
    Datei_Menu->addSeparator();
    Beenden_MenuItem = Datei_Menu->addAction(QStringLiteral("&Beenden"));
    // Quitting goes through close(), so closeEvent still saves the window's geometry.
    Verbinden(Beenden_MenuItem, &QAction::triggered, this, [this] { close(); });
    // Some desktops have no key for quitting; Ctrl+Q is what the others use.
    Beenden_MenuItem->setShortcuts(QKeySequence::keyBindings(QKeySequence::Quit).isEmpty()
                                       ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)}
                                       : QKeySequence::keyBindings(QKeySequence::Quit));

    Bearbeiten_Menu = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    Kopieren_MenuItem =
        eintrag(Bearbeiten_Menu, QStringLiteral("&Kopieren"), &TForm1::Kopieren_MenuItemClick);
    // Only shown: Ctrl+C stays with the control that has the focus (an edit, the system
    // table); a result list copies its selection itself.
    Kopieren_MenuItem->setShortcut(QKeySequence::Copy);
    Kopieren_MenuItem->setShortcutContext(Qt::WidgetShortcut);
    Alles_Kopieren_MenuItem = eintrag(Bearbeiten_Menu, QStringLiteral("&Alles kopieren"),
                                      &TForm1::Alles_Kopieren_MenuItemClick);

    Hilfe_Menu = MainMenu1->addMenu(QStringLiteral("&Hilfe"));
    Hilfe_MenuItem = eintrag(Hilfe_Menu, QStringLiteral("&Hilfe"), &TForm1::Hilfe_MenuItemClick);
    // F1 is the fallback when the platform defines no help key.
    Hilfe_MenuItem->setShortcuts(QKeySequence::keyBindings(QKeySequence::HelpContents).isEmpty()
                                     ? QList<QKeySequence>{QKeySequence(Qt::Key_F1)}
                                     : QKeySequence::keyBindings(QKeySequence::HelpContents));
    Ueber_MenuItem =
        eintrag(Hilfe_Menu, QStringLiteral("Ü&ber Verantis"), &TForm1::Ueber_MenuItemClick);
}

QListWidget* TForm1::Ergebnis_Liste() const {
    if (TabbedNotebook1->currentWidget() == Gleichungen_X) return Gleichungen_X->Ergebnisse_ListBox;
    if (TabbedNotebook1->currentWidget() == Gleichungen_XYZ) return Gleichungen_XYZ->ListBox_XYZ;
    // Any other tab, which is the plotter, falls back to the integral dialog's report, or to
    // nullptr while Form2 is not yet created.
    return Form2 ? Form2->Ausgabe_ListBox : nullptr;
}

void TForm1::Speichern_MenuItemClick() {
    QListWidget* liste = Ergebnis_Liste();
    if (!liste) return;
    // Named after the page (or the dialog) the results come from.
    const QString name = liste == Gleichungen_X->Ergebnisse_ListBox
                             ? QStringLiteral("Gleichungen_X")
                         : liste == Gleichungen_XYZ->ListBox_XYZ ? QStringLiteral("Gleichungen_XYZ")
                                                                 : QStringLiteral("Integral");
    Ergebnisse_Speichern(this, liste, name + QStringLiteral(".txt"));
}

void TForm1::Kopieren_MenuItemClick() {
    if (QListWidget* liste = Ergebnis_Liste()) Auswahl_Kopieren(liste);
}

void TForm1::Alles_Kopieren_MenuItemClick() {
    if (QListWidget* liste = Ergebnis_Liste()) Alles_Kopieren(liste);
}

void TForm1::Hilfe_MenuItemClick() {
    // Created once and reused; later calls only show it and bring it to the front.
    if (!Hilfe) Hilfe = new Hilfe_Fenster(this);
    Hilfe->show();
    Hilfe->raise();
    Hilfe->activateWindow();
}

void TForm1::Ueber_MenuItemClick() {
    Meldungsbox(Ueber_Text(), QStringLiteral("Über Verantis"));
}

void TForm1::FormCreate() {
    // The interface gets the equation page and timer by reference, and the worker gets the
    // interface; neither object is deleted here.
    oberflaeche_ = new Oberflaeche_Qt(*Gleichungen_X, *Ausgabe_XWerte);
    rechnen_ = new RechnenThread(*oberflaeche_);
    rechnen_->Starten();
    // Anordnen checked item 3, so the table starts with 5 unknowns: 7 columns and 6 rows.
    Gleichungen_XYZ->Tabelle_Einrichten();
}

void TForm1::FormShow() {
    Plotter->FormShow();
}

void TForm1::Dialog_Anschliessen(const Integral_Anschluss& dialog) {
    // Called by Fenster_Erzeugen once the dialog exists; oberflaeche_ is already set because
    // FormCreate ran in the constructor.
    oberflaeche_->Dialog_Anschliessen(dialog);
}

void TForm1::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    // The flag limits FormShow to the first showing, not later ones after hiding or minimising.
    if (!gezeigt_) {
        gezeigt_ = true;
        Geschuetzt([this] { FormShow(); });
    }
}

// Closing the main window ends the program, also while the dialog is open or a search runs.
void TForm1::closeEvent(QCloseEvent* ereignis) {
    Lage_Merken(this);
    ereignis->accept();
    // Quitting directly ends the event loop even while the dialog or the help window is still
    // open.
    QApplication::quit();
}
