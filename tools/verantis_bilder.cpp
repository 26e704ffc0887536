// Makes the README's screenshots from the real windows, as a user would get them: the
// equation page after example 2, the plotter with its six default formulas, the system page
// after a random example with 10 unknowns, and the integral dialog with its default report.
// Usage: verantis_bilder FOLDER (run on the offscreen platform; QT_SCALE_FACTOR=2 gives
// pictures of a high-density screen).
#include "platform/fehlerbericht.h"
#include "platform/meldung.h"
#include "platform/ttimer.h"
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/plotter_seite.h"
#include "ui/start.h"
#include "ui/system_seite.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "worker/auftrag.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

constexpr int Warten_ms = 60000;
// A fixed clock, so that the random example and with it the picture stay the same.
constexpr std::time_t Beispiel_Uhr = 1300000000;

// Runs the event loop until fertig holds; the worker's results arrive through timers.
void Warten_Bis(const char* was, const std::function<bool()>& fertig) {
    const QDeadlineTimer frist(Warten_ms);
    while (!fertig()) {
        if (frist.hasExpired()) throw std::runtime_error(std::string("Zeit abgelaufen: ") + was);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    // Let what the last handler changed be laid out and painted.
    QCoreApplication::processEvents();
}

bool Leerlauf() {
    const Gleichung_Seite& seite = *Form1->Gleichungen_X;
    return seite.IstGleich_Button->isEnabled() && seite.Abbrechen_Button->isHidden() &&
           Rechnen_Flag.load() == 0 && !Form1->Ausgabe_XWerte->Enabled();
}

void Speichern(QWidget* fenster, const QDir& ordner, const QString& name) {
    const QString pfad = ordner.filePath(name);
    if (!fenster->grab().save(pfad))
        throw std::runtime_error("Nicht gespeichert: " + pfad.toStdString());
    std::printf("%s\n", pfad.toLocal8Bit().constData());
}

void Gleichungen_X(const QDir& ordner) {
    Gleichung_Seite& seite = *Form1->Gleichungen_X;
    Form1->TabbedNotebook1->setCurrentIndex(0);
    for (int nr = 1; nr <= 2; ++nr) {
        seite.ListBoxClear_Button->click();
        seite.Beispiel_Button->click();
        Warten_Bis("Beispiel", Leerlauf);
    }
    Speichern(Form1, ordner, "gleichungen_x.png");
}

void Plotter(const QDir& ordner) {
    Plotter_Seite& seite = *Form1->Plotter;
    Form1->TabbedNotebook1->setCurrentIndex(1);
    for (int nummer = 1; nummer <= Plotter_Seite::Formel_Anzahl; ++nummer)
        seite.Formel_CheckBox[nummer]->setChecked(true);
    seite.Zeichnen_Button->click();
    Warten_Bis("Zeichnen", [] { return true; });
    Speichern(Form1, ordner, "plotter.png");
}

void Gleichungen_XYZ(const QDir& ordner) {
    System_Seite& seite = *Form1->Gleichungen_XYZ;
    Form1->TabbedNotebook1->setCurrentIndex(2);
    seite.Uhr = [] { return Beispiel_Uhr; };
    seite.Anzahl_RadioButton_Items[System_Seite::Anzahl_Items - 1]->click();
    seite.Beispiel_XYZ->click();
    Warten_Bis("Beispiel", [] { return true; });
    Speichern(Form1, ordner, "gleichungen_xyz.png");
}

void Integral(const QDir& ordner) {
    Form1->TabbedNotebook1->setCurrentIndex(1);
    Form1->Plotter->Button1->click();
    Form2->Integral_BerechenButton->click();
    Warten_Bis("Integral", [] {
        return Form2->Ausgabe_ListBox->count() > 0 && !Form2->AusgabeIntegral->Enabled() &&
               Leerlauf();
    });
    Speichern(Form2, ordner, "integral.png");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: verantis_bilder ORDNER\n");
        return 2;
    }
    Anwendung anwendung(argc, argv);
    // A box would wait for a click that never comes; it means the pictures would show an error.
    bool meldung = false;
    Meldung_Hook_Setzen([&meldung](const QString& text, const QString& titel) {
        std::fprintf(stderr, "Meldung \"%s\": %s\n", titel.toLocal8Bit().constData(),
                     text.toLocal8Bit().constData());
        meldung = true;
        return Meldung_OK;
    });
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    int ergebnis = 0;
    try {
        if (!ordner.exists() && !QDir().mkpath(ordner.path()))
            throw std::runtime_error("Ordner fehlt: " + ordner.path().toStdString());
        Fenster_Erzeugen();
        // The pictures show the first size, whatever the screen or a remembered place says.
        Form1->resize(Form1->Erste_Groesse());
        Form1->show();
        Warten_Bis("Start", [] { return Form1->isVisible(); });
        Gleichungen_X(ordner);
        Plotter(ordner);
        Gleichungen_XYZ(ordner);
        Integral(ordner);
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "verantis_bilder: %s\n", fehler.what());
        ergebnis = 1;
    }
    if (meldung) ergebnis = 1;
    // As the program does: the worker is never stopped.
    std::fflush(nullptr);
    std::_Exit(ergebnis);
}
