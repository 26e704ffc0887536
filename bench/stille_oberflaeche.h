#pragma once

#include "worker/oberflaeche.h"

#include <map>
#include <string>

// A window for the worker in the benchmarks: serves the edits and ignores everything a job
// shows.
class Stille_Oberflaeche : public Oberflaeche {
public:
    std::map<Feld, std::string> Texte;

    std::string Text_Lesen(Feld feld) override { return Texte[feld]; }
    void Ergebnis_Anhaengen(const std::string&) override {}
    void Ergebnisse_Neu_Zeichnen() override {}
    void Grenzen_Anzeigen(const std::string&, const std::string&) override {}
    void Fortschritt_Vorbereiten(int) override {}
    void Meldung_Zeigen(const std::string&) override {}
    void Ausgabe_XWerte_Aktivieren(const Auftrag_Ergebnis&) override {}
    void Pruefung_Aktivieren(const Auftrag_Ergebnis&) override {}
    void AusgabeIntegral_Aktivieren(const Auftrag_Ergebnis&) override {}
};
