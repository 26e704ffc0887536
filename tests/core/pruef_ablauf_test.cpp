// How the check of a list runs in a job: after the list is handed over, under the run flag and
// the progress counter, handing the checked list at the end; cancelled by the flag; a request
// meanwhile dropped; more roots than the list holds said as a full list.
#include "oberflaeche_attrappe.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Feld = Oberflaeche::Feld;

int Anzahl(const std::vector<std::string>& aufrufe, const std::string& aufruf) {
    return static_cast<int>(std::count(aufrufe.begin(), aufrufe.end(), aufruf));
}

// The check's own start: the progress bar prepared for it.
const std::string Pruef_Beginn = "Fortschritt_Vorbereiten:" + std::to_string(Pruef_Fortschritt_Max);

TEST_F(Worker_Test, ListIsShownWhileItsCheckRunsThenReplaced) {
    Gleichung("(x-0,5)*(x-0,5001)", "0");
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    // The search's list, with the line that the check runs.
    EXPECT_EQ(ober.Gezeigt.Pruefung, Pruef_Schritt::Folgt);
    EXPECT_EQ(Ergebnis_Zeilen(ober.Gezeigt),
              (std::vector<std::string>{"X1 =  0.5", Zeile_Pruefung_Laeuft}));
    // The checked one, in the list and in XWerte.
    EXPECT_EQ(ober.Ausgabe.Pruefung, Pruef_Schritt::Fertig);
    EXPECT_EQ(Ergebnis_Zeilen(ober.Ausgabe),
              (std::vector<std::string>{"X1 =  0.5", "X2 =  0.5001",
                                        "Geprüft: Im Suchbereich gibt es keine weiteren Lösungen. "
                                        "Die Prüfung hat X2 ergänzt."}));
    EXPECT_EQ(Ergebnisse(), (std::vector<long double>{0.5L, 0.5001L}));
    const std::vector<std::string> aufrufe = ober.Aufrufe_Ohne_Lesen();
    const std::vector<std::string> ende(aufrufe.end() - 3, aufrufe.end());
    EXPECT_EQ(ende, (std::vector<std::string>{"Ausgabe_XWerte", Pruef_Beginn, "Pruefung"}));
    EXPECT_EQ(Rechnen_Flag.load(), 0);
}

// "Abbrechen" during the check: the list keeps what the search found and says where the check
// stopped; the job ends as usual.
TEST_F(Worker_Test, CancelStopsTheCheckAndSaysWhere) {
    Gleichung("sin(1000*x)", "0");
    ober.Texte[Feld::Bereich] = "1";
    ober.Haken = [](const std::string& aufruf) {
        if (aufruf == Pruef_Beginn) Rechnen_Flag.store(0);
    };
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(ober.Ausgabe.Geprueft.Stand, Pruef_Stand::Abgebrochen);
    EXPECT_EQ(XWerte_Anzahl, ober.Gezeigt.XWerte_Anzahl);
    const std::vector<std::string> zeilen = Ergebnis_Zeilen(ober.Ausgabe);
    EXPECT_EQ(zeilen.back(), "Prüfung abgebrochen bei x = -1.");
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Pruefung"), 1);
    EXPECT_EQ(Rechnen_Flag.load(), 0);
    EXPECT_EQ(Rechen_Auftrag.load(), Auftrag_Keiner);
}

// The job holds the flag while its list is checked: a request then is dropped, as one during
// the search is.
TEST_F(Worker_Test, RequestDuringTheCheckIsDropped) {
    Gleichung("X^2", "X+2");
    ober.Haken = [](const std::string& aufruf) {
        if (aufruf == Pruef_Beginn) Auftrag_Anfordern(Auftrag_Integral);
    };
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(Rechnen_Flag.load(), 0);
    EXPECT_EQ(Rechen_Auftrag.load(), Auftrag_Keiner);
    ober.Haken = nullptr;
    EXPECT_FALSE(worker.Durchlauf());
    EXPECT_EQ(Anzahl(ober.Aufrufe, "AusgabeIntegral"), 0);
}

// The scan sees 327 of the 1273 roots of sin(1000x) on -2..2; with the roots the check adds,
// the list is full: the message, the line of the full list and the count of all.
TEST_F(Worker_Test, AddedRootsBeyondTheListMakeItFull) {
    Gleichung("sin(1000*x)", "0");
    ober.Texte[Feld::Bereich] = "2";
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_FALSE(ober.Gezeigt.Liste_Voll);
    EXPECT_EQ(ober.Gezeigt.XWerte_Anzahl, 327);
    EXPECT_EQ(XWerte_Anzahl, XWerte_Max);
    EXPECT_TRUE(ober.Ausgabe.Liste_Voll);
    EXPECT_EQ(Anzahl(ober.Aufrufe, std::string("Meldung:") + Meldung_Liste_Voll), 1);
    const std::vector<std::string> zeilen = Ergebnis_Zeilen(ober.Ausgabe);
    ASSERT_EQ(zeilen.size(), XWerte_Max + 2U);
    EXPECT_EQ(zeilen[XWerte_Max], Zeile_Liste_Voll);
    EXPECT_EQ(zeilen.back(), "Geprüft: Im Suchbereich gibt es 1273 Lösungen. Die Prüfung hat 743 "
                             "Lösungen ergänzt.");
}

// No check where the search did not see the whole range or found the equation to hold
// everywhere.
TEST_F(Worker_Test, NoCheckAfterACancelledSearchOrAnIdentity) {
    Gleichung("x+x", "2*x");
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(ober.Ausgabe.Pruefung, Pruef_Schritt::Keiner);
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Pruefung"), 0);

    Gleichung("x", "0,5");
    ober.Haken = [](const std::string& aufruf) {
        if (aufruf.rfind("Grenzen:", 0) == 0) Rechnen_Flag.store(0);
    };
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    EXPECT_EQ(ober.Ausgabe.Pruefung, Pruef_Schritt::Keiner);
    EXPECT_EQ(Anzahl(ober.Aufrufe, "Pruefung"), 0);
}

} // namespace
