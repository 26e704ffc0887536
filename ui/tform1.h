#pragma once

#include <QWidget>

class Gleichung_Seite;
class Hilfe_Fenster;
struct Integral_Anschluss;
class QAction;
class QListWidget;
class QMenu;
class QMenuBar;
class Oberflaeche_Qt;
class Plotter_Seite;
class QTabWidget;
class RechnenThread;
class System_Seite;
class TTimer;

// The main window "Verantis_2011" with its menu, its three pages and the worker's result
// timer.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // The window's creation event: starts the worker and sizes the system table.
    void FormCreate();
    // The first showing: draws the default plot.
    void FormShow();
    // Hands the integral dialog's part to the worker, which started before the dialog was
    // created.
    void Dialog_Anschliessen(const Integral_Anschluss& dialog);

    // The size the window first opens at: the designed size of the pages below the menu bar.
    QSize Erste_Groesse() const;

    // The result list of the page in front; on the plotter the integral dialog's report,
    // which is opened from there (nullptr before the dialog exists).
    QListWidget* Ergebnis_Liste() const;

    void Speichern_MenuItemClick();
    void Kopieren_MenuItemClick();
    void Alles_Kopieren_MenuItemClick();
    void Hilfe_MenuItemClick();
    void Ueber_MenuItemClick();

    QMenuBar* MainMenu1;
    QMenu* Datei_Menu;
    QAction* Speichern_MenuItem;
    QAction* Beenden_MenuItem;
    QMenu* Bearbeiten_Menu;
    QAction* Kopieren_MenuItem;
    QAction* Alles_Kopieren_MenuItem;
    QMenu* Hilfe_Menu;
    QAction* Hilfe_MenuItem;
    QAction* Ueber_MenuItem;
    // Built when it is first asked for.
    Hilfe_Fenster* Hilfe = nullptr;

    QTabWidget* TabbedNotebook1;
    Gleichung_Seite* Gleichungen_X;
    Plotter_Seite* Plotter;
    System_Seite* Gleichungen_XYZ;
    TTimer* Ausgabe_XWerte;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Menue_Anlegen();

    // The worker lives as long as the process and is never stopped or freed; the process
    // ends with it.
    Oberflaeche_Qt* oberflaeche_ = nullptr;
    RechnenThread* rechnen_ = nullptr;
    bool gezeigt_ = false;
};
