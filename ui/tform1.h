#pragma once

#include <QWidget>

class Gleichung_Seite;
struct Integral_Anschluss;
class Oberflaeche_Qt;
class Plotter_Seite;
class QTabWidget;
class RechnenThread;
class System_Seite;
class TTimer;

// The main window "Verantis_2011" with its three pages and the worker's result timer.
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

    QTabWidget* TabbedNotebook1;
    Gleichung_Seite* Gleichungen_X;
    Plotter_Seite* Plotter;
    System_Seite* Gleichungen_XYZ;
    TTimer* Ausgabe_XWerte;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // The worker lives as long as the process and is never stopped or freed; the process
    // ends with it.
    Oberflaeche_Qt* oberflaeche_ = nullptr;
    RechnenThread* rechnen_ = nullptr;
    bool gezeigt_ = false;
};
