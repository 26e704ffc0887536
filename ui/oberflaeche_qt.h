#pragma once

#include "worker/oberflaeche.h"

class Gleichung_Seite;
class QLineEdit;
class TTimer;

// The integral dialog's part of the worker's view: the bounds that job 2 reads, and the timer
// of the report that follows it with the place where the report finds job 2's result.
struct Integral_Anschluss {
    const QLineEdit* Xu_Edit = nullptr;
    const QLineEdit* Xo_Edit = nullptr;
    TTimer* AusgabeIntegral = nullptr;
    Auftrag_Ergebnis* Schnittpunkte = nullptr;
};

// The worker's view of the windows: every call runs on the GUI thread and returns when done.
class Oberflaeche_Qt : public Oberflaeche {
public:
    // The equation page and the main window's result timer: the worker starts with them.
    Oberflaeche_Qt(Gleichung_Seite& seite, TTimer& ausgabe_xwerte);

    // The dialog is created after the worker has started. Only the dialog requests job 2, so
    // the worker asks for none of its part before this. GUI thread, like every use of it.
    void Dialog_Anschliessen(const Integral_Anschluss& dialog);

    std::string Text_Lesen(Feld feld) override;
    void Ergebnis_Anhaengen(const std::string& zeile) override;
    void Ergebnisse_Neu_Zeichnen() override;
    void Grenzen_Anzeigen(const std::string& min_x, const std::string& max_x) override;
    void Fortschritt_Vorbereiten(int maximum) override;
    void Meldung_Zeigen(const std::string& text) override;
    void Ausgabe_XWerte_Aktivieren(const Auftrag_Ergebnis& ergebnis) override;
    void Pruefung_Aktivieren(const Auftrag_Ergebnis& ergebnis) override;
    void AusgabeIntegral_Aktivieren(const Auftrag_Ergebnis& ergebnis) override;

private:
    // The edit behind feld; nullptr for a bound while no dialog is connected. GUI thread.
    const QLineEdit* Edit(Feld feld) const;

    Gleichung_Seite& seite_;
    TTimer& ausgabe_xwerte_;
    Integral_Anschluss dialog_;
};
