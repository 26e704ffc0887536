#pragma once

#include "worker/oberflaeche.h"

// The worker's view of the windows: every call runs on the GUI thread and returns when done.
class Oberflaeche_Qt : public Oberflaeche {
public:
    std::string Text_Lesen(Feld feld) override;
    void Ergebnis_Anhaengen(const std::string& zeile) override;
    void Ergebnisse_Neu_Zeichnen() override;
    void Grenzen_Anzeigen(const std::string& min_x, const std::string& max_x) override;
    void Fortschritt_Vorbereiten(int maximum) override;
    void Meldung_Zeigen(const std::string& text) override;
    void Ausgabe_XWerte_Aktivieren() override;
    void AusgabeIntegral_Aktivieren() override;
};
