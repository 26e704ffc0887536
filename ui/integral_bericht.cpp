// The integral dialog's two working handlers: the request of job 2 and the area report that
// follows when the worker enables AusgabeIntegral.
#include "engine/sprache/hinweise.h"
#include "platform/fehlerbericht.h"
#include "platform/ttimer.h"
#include "solve/flaechenbericht.h"
#include "ui/bedienelemente.h"
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/plot_bild.h"
#include "ui/plot_schattierung.h"
#include "ui/plotter_seite.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <string>
#include <utility>
#include <vector>

namespace {

// Sends the area report into a list widget, whose pointer it does not own, and keeps the intervals
// the report names so the handler can pass them to the shading afterwards.
class Listen_Ziel : public Bericht_Ziel {
public:
    Listen_Ziel(QListWidget* liste, std::vector<std::string> vorspann)
        : liste_(liste), vorspann_(std::move(vorspann)) {}
    // The report starts on an empty list, the hints first.
    void Leeren() override {
        liste_->clear();
        for (const std::string& zeile : vorspann_)
            Zeile_Anfuegen(zeile);
    }
    void Zeile_Anfuegen(const std::string& zeile) override {
        liste_->addItem(QString::fromStdString(zeile));
    }
    // This only collects the intervals, in the order reported; they reach the plot after the whole
    // report is written.
    void Intervall_Melden(long double von, long double bis, bool definiert) override {
        Intervalle.push_back({von, bis, definiert});
    }

    std::vector<Schattierung::Intervall> Intervalle;

private:
    QListWidget* liste_;
    std::vector<std::string> vorspann_;
};

// The hints on how f, and with two formulas g, are read.
std::vector<std::string> Formel_Hinweise(const std::string& f, const std::string& g,
                                         int anzahl_gleichungen) {
    std::vector<std::string> zeilen;
    for (const Hinweis& hinweis : Hinweise_Finden(f))
        zeilen.push_back(hinweis.Text);
    // With one formula g is not read, so its edit's text adds no hints.
    if (anzahl_gleichungen == 2)
        for (const Hinweis& hinweis : Hinweise_Finden(g))
            zeilen.push_back(hinweis.Text);
    return zeilen;
}

} // namespace

// Hands job 2 to the worker: copies the formulas into the equation page so that f = 0 or f = g is
// solved, plots them, and releases the request last.
void TForm2::Integral_BerechenButtonClick() {
    Auftrag_Vormerken(Auftrag_Integral);
    Gleichung_Seite& gleichung = *Form1->Gleichungen_X;
    Plotter_Seite& plotter = *Form1->Plotter;
    gleichung.GleichLinks_LineEdit->setText(G1_Edit->text());
    // Any other count sets no formula, but the job is still shown and released with whatever the
    // edits held.
    if (Anzahl_Gleichungen == 1) {
        // With one formula the intersections with the x axis are sought, so the right side is zero
        // and only y1 is drawn.
        gleichung.GleichRechts_LineEdit->setText("0.0");
        plotter.y1_Edit->setText(G1_Edit->text());
        plotter.y1_CheckBox->setChecked(true);
        plotter.y2_CheckBox->setChecked(false);
        Klicken(plotter.Zeichnen_Button);
    } else if (Anzahl_Gleichungen == 2) {
        // With two formulas the points where f equals g are sought, and both curves are drawn.
        gleichung.GleichRechts_LineEdit->setText(G2_Edit->text());
        plotter.y1_Edit->setText(G1_Edit->text());
        plotter.y2_Edit->setText(G2_Edit->text());
        plotter.y1_CheckBox->setChecked(true);
        plotter.y2_CheckBox->setChecked(true);
        Klicken(plotter.Zeichnen_Button);
        // repaint draws the picture at once instead of waiting for the event loop.
        plotter.Plot_Image->repaint();
    }
    Form1->show();
    Form1->TabbedNotebook1->setCurrentIndex(0);
    // Last: the worker reads the equation edits as soon as it sees the flag.
    Auftrag_Freigeben();
}

// Disabling the timer first keeps it from firing again for the same result while the report is
// built.
void TForm2::AusgabeIntegralTimer() {
    AusgabeIntegral->Enabled(false);
    Form1->TabbedNotebook1->setCurrentIndex(1);
    show();
    Klicken(Form1->Plotter->Zeichnen_Button);

    Bericht_Eingaben eingaben;
    eingaben.Anzahl_Gleichungen = Anzahl_Gleichungen;
    eingaben.F_Text = Text_Von(G1_Edit);
    eingaben.G_Text = Text_Von(G2_Edit);
    eingaben.Xu_Text = Text_Von(Xu_Edit);
    eingaben.Xo_Text = Text_Von(Xo_Edit);
    eingaben.Xp_Text = Text_Von(Xp_Edit);
    // These are the intersections of job 2, which AusgabeIntegral_Aktivieren stored in
    // Schnittpunkte before it enabled this timer.
    eingaben.XWerte = Schnittpunkte.XWerte;
    eingaben.XWerte_Anzahl = Schnittpunkte.XWerte_Anzahl;
    eingaben.Liste_Voll = Schnittpunkte.Liste_Voll;
    // The check counts only once it has finished; before that, the unchecked and cancelled fields
    // keep the defaults of Bericht_Eingaben.
    if (Schnittpunkte.Pruefung == Pruef_Schritt::Fertig) {
        eingaben.Ungeprueft = Ungeprueft(Schnittpunkte.Geprueft);
        eingaben.Pruefung_Abgebrochen = Schnittpunkte.Geprueft.Stand == Pruef_Stand::Abgebrochen;
    }
    // The hints become the list's first lines each time the report calls Leeren.
    Listen_Ziel ziel(Ausgabe_ListBox,
                     Formel_Hinweise(eingaben.F_Text, eingaben.G_Text, Anzahl_Gleichungen));
    // A report that ends early leaves no areas to shade.
    Form1->Plotter->Flaechen_Entfernen();
    Flaechenbericht_Schreiben(eingaben, ziel);
    // The shading takes the intervals the target collected while the report ran; they are moved
    // out because ziel ends with this handler.
    Form1->Plotter->Flaechen_Zeigen(
        {std::move(ziel.Intervalle), Anzahl_Gleichungen, eingaben.F_Text, eingaben.G_Text});
}
