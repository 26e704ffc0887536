// One step of exploring the plot: a notch of the wheel and a step of a drag redraw the six
// default formulas, with the main window at 1920 x 1080 (offscreen).
#include "platform/fehlerbericht.h"
#include "ui/formulare.h"
#include "ui/plot_bild.h"
#include "ui/plotter_seite.h"
#include "ui/start.h"
#include "ui/tform1.h"

#include <QCheckBox>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Checks the boxes of all formulas, numbered from 1 to Formel_Anzahl, then presses the view button
// so each timed step redraws all of them.
Plotter_Seite* Alle_Sechs() {
    Plotter_Seite* seite = Form1->Plotter;
    for (int i = 1; i <= Plotter_Seite::Formel_Anzahl; ++i)
        seite->Formel_CheckBox[i]->setChecked(true);
    seite->Ansicht_ButtonClick();
    return seite;
}

void Zoomschritt(benchmark::State& state) {
    Plotter_Seite* seite = Alle_Sechs();
    // A delta of 120 is one wheel notch; the sign flips each iteration, so the steps alternate in
    // and out instead of zooming ever further.
    int richtung = 120;
    for (auto _ : state) {
        seite->Plot_ImageWheel(Plotter_Seite::Ursprung + 100, Plotter_Seite::Ursprung - 40,
                               richtung);
        richtung = -richtung;
    }
}
BENCHMARK(Zoomschritt)->Unit(benchmark::kMillisecond);

void Verschiebeschritt(benchmark::State& state) {
    Plotter_Seite* seite = Alle_Sechs();
    // Drags 7 pixels one way, then back, so the view swings back and forth instead of wandering
    // off over many iterations.
    int richtung = 7;
    for (auto _ : state) {
        seite->Plot_ImageZiehen(richtung, -richtung);
        richtung = -richtung;
    }
}
BENCHMARK(Verschiebeschritt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen only when no platform was set, so a real display can still be chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Anwendung anwendung(argc, argv);
    Fenster_Erzeugen();
    Form1->resize(1920, 1080);
    Form1->show();
    Form1->TabbedNotebook1->setCurrentWidget(Form1->Plotter);
    // Lets the show, resize and tab change take effect before the first timed step.
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Ends without running static destructors or atexit handlers.
    std::_Exit(0);
}
