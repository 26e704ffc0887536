#pragma once

#include "worker/auftrag.h"
#include "worker/ergebnisse.h"
#include "worker/oberflaeche.h"
#include "worker/rechnen_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// Records every call of a job on the windows, in order, and serves the edits' texts. A hook
// lets a test act at a given moment of a job (request, cancel) without a second thread.
// Thread-safe, so the one test that runs the real thread can wait for the result timer.
class Oberflaeche_Attrappe : public Oberflaeche {
public:
    std::map<Feld, std::string> Texte{{Feld::GleichLinks, ""}, {Feld::GleichRechts, ""},
                                      {Feld::Um, "0"},         {Feld::Bereich, "1000"},
                                      {Feld::Xu, "-2"},        {Feld::Xo, "3"}};
    // Every call as "Name" or "Name:Argument".
    std::vector<std::string> Aufrufe;
    // Called after the call it is named after has been recorded.
    std::function<void(const std::string& aufruf)> Haken;
    // The values handed over with the result timer and with the dialog's report timer, as
    // the two windows keep them.
    Auftrag_Ergebnis Ausgabe;
    Auftrag_Ergebnis Bericht;
    // The value handed with the result timer, before a check replaced it, and the progress
    // counter at that moment: how far the search came.
    Auftrag_Ergebnis Gezeigt;
    int Fortschritt_Der_Suche = -1;

    std::string Text_Lesen(Feld feld) override {
        Merken("Text_Lesen");
        std::lock_guard sperre(mutex_);
        return Texte.at(feld);
    }
    void Ergebnis_Anhaengen(const std::string& zeile) override { Merken("Zeile:" + zeile); }
    void Ergebnisse_Neu_Zeichnen() override { Merken("Neu_Zeichnen"); }
    void Grenzen_Anzeigen(const std::string& min_x, const std::string& max_x) override {
        Merken("Grenzen:" + min_x + " " + max_x);
    }
    void Fortschritt_Vorbereiten(int maximum) override {
        Merken("Fortschritt_Vorbereiten:" + std::to_string(maximum));
    }
    void Meldung_Zeigen(const std::string& text) override { Merken("Meldung:" + text); }
    void Ausgabe_XWerte_Aktivieren(const Auftrag_Ergebnis& ergebnis) override {
        {
            std::lock_guard sperre(mutex_);
            Ausgabe = ergebnis;
            Gezeigt = ergebnis;
            Fortschritt_Der_Suche = Fortschritt.load();
        }
        Merken("Ausgabe_XWerte");
        // A list shown while its check runs: the job ends with the check.
        if (ergebnis.Pruefung != Pruef_Schritt::Folgt) Beendet();
    }
    void Pruefung_Aktivieren(const Auftrag_Ergebnis& ergebnis) override {
        {
            std::lock_guard sperre(mutex_);
            Ausgabe = ergebnis;
        }
        Merken("Pruefung");
        Beendet();
    }
    void AusgabeIntegral_Aktivieren(const Auftrag_Ergebnis& ergebnis) override {
        {
            std::lock_guard sperre(mutex_);
            Bericht = ergebnis;
        }
        Merken("AusgabeIntegral");
    }

    // The recorded calls without the reads of the edits.
    std::vector<std::string> Aufrufe_Ohne_Lesen() {
        std::lock_guard sperre(mutex_);
        std::vector<std::string> ohne;
        for (const std::string& aufruf : Aufrufe)
            if (aufruf != "Text_Lesen") ohne.push_back(aufruf);
        return ohne;
    }

    bool Auf_Ausgabe_Warten(std::chrono::seconds frist) {
        std::unique_lock sperre(mutex_);
        return signal_.wait_for(sperre, frist, [this] { return ausgaben_ > 0; });
    }

    // Records a call (also one of the test's own, such as job 2's pause) and runs the hook.
    void Merken(const std::string& aufruf) {
        {
            std::lock_guard sperre(mutex_);
            Aufrufe.push_back(aufruf);
        }
        if (Haken) Haken(aufruf);
    }

private:
    void Beendet() {
        std::lock_guard sperre(mutex_);
        ++ausgaben_;
        signal_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable signal_;
    int ausgaben_ = 0;
};

// A worker on the recording double, with the protocol globals reset and job 2's pause
// recorded ("Pause:500") instead of slept.
class Worker_Test : public testing::Test {
protected:
    Oberflaeche_Attrappe ober;
    RechnenThread worker{ober};

    void SetUp() override {
        Rechnen_Flag.store(0);
        Rechen_Auftrag.store(Auftrag_Keiner);
        Fortschritt.store(0);
        Um_Wert.store(0);
        Bereich_Wert.store(1000);
        Schritte_je_Einheit.store(100);
        XWerte_Anzahl = 0;
        Kandidat_Anzahl = 0;
        worker.Schlafen = [this](std::chrono::milliseconds dauer) {
            ober.Merken("Pause:" + std::to_string(dauer.count()));
        };
    }

    void Gleichung(const std::string& links, const std::string& rechts) {
        ober.Texte[Oberflaeche::Feld::GleichLinks] = links;
        ober.Texte[Oberflaeche::Feld::GleichRechts] = rechts;
    }

    // Requests a job and lets the worker make one pass.
    void Auftrag_Ausfuehren(int auftrag) {
        Auftrag_Anfordern(auftrag);
        ASSERT_TRUE(worker.Durchlauf());
    }

    // Both sides translated, for the stages run on their own.
    static void Seiten_Setzen(const char* links, const char* rechts) {
        LinkeSeite.Text_Setzen(links);
        LinkeSeite.Uebersetzen();
        RechteSeite.Text_Setzen(rechts);
        RechteSeite.Uebersetzen();
    }

    static std::vector<long double> Ergebnisse() {
        return std::vector<long double>(XWerte + 1, XWerte + 1 + XWerte_Anzahl);
    }

    // The solutions a window was handed.
    static std::vector<long double> Loesungen(const Auftrag_Ergebnis& ergebnis) {
        return std::vector<long double>(ergebnis.XWerte + 1,
                                        ergebnis.XWerte + 1 + ergebnis.XWerte_Anzahl);
    }
};
