// The hints of both sides in the result list: between the heading and the empty line, and a
// refused side named as the reason why nothing was searched.
#include "oberflaeche_attrappe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lines the worker lists up to the empty line after the heading, and the line after it.
std::vector<std::string> Kopfzeilen(const std::vector<std::string>& aufrufe) {
    std::vector<std::string> kopf;
    for (const std::string& aufruf : aufrufe) {
        if (aufruf.rfind("Zeile:", 0) != 0) continue;
        kopf.push_back(aufruf.substr(6));
        if (kopf.size() > 1 && kopf[kopf.size() - 2].empty()) break;
    }
    return kopf;
}

TEST_F(Worker_Test, HintsStandBetweenHeadingAndEmptyLine) {
    Gleichung("2(x+1)", "4");
    ober.Texte[Oberflaeche::Feld::Bereich] = "10";
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    const std::vector<std::string> erwartet{
        "2(x+1) = 4", "2(x+1) wird als 2 gelesen – für ein Produkt 2*(x+1) schreiben.", ""};
    EXPECT_EQ(Kopfzeilen(ober.Aufrufe_Ohne_Lesen()), erwartet);
}

TEST_F(Worker_Test, HintsOfBothSidesInOrder) {
    Gleichung("x^-1", "x(x-1)");
    ober.Texte[Oberflaeche::Feld::Bereich] = "10";
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    const std::vector<std::string> kopf = Kopfzeilen(ober.Aufrufe_Ohne_Lesen());
    ASSERT_GE(kopf.size(), 4U);
    EXPECT_EQ(kopf[1], "x^-1 wird als x-1 gelesen – x^(-1) schreiben.");
    EXPECT_EQ(kopf[2], "x(x-1) wird als x gelesen – für ein Produkt x*(x-1) schreiben.");
    EXPECT_EQ(kopf[3], "");
}

// The same hint on both sides is listed once.
TEST_F(Worker_Test, EqualHintsAreListedOnce) {
    Gleichung("y", "y");
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    const std::vector<std::string> kopf = Kopfzeilen(ober.Aufrufe_Ohne_Lesen());
    ASSERT_EQ(kopf.size(), 3U);
    EXPECT_EQ(kopf[1],
              "„y“ steht für nichts und wird übergangen – die Variable heißt x (Zeichen 1).");
    EXPECT_EQ(kopf[2], "");
}

TEST_F(Worker_Test, TooLongSideSaysSoInsteadOfUnknownWord) {
    Gleichung(std::string(300, '1'), "x");
    XWerte_Anzahl = 2;
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    const std::vector<std::string> aufrufe = ober.Aufrufe_Ohne_Lesen();
    const std::vector<std::string> kopf = Kopfzeilen(aufrufe);
    ASSERT_EQ(kopf.size(), 3U);
    EXPECT_EQ(kopf[1], "");
    EXPECT_EQ(kopf[2], "Die linke Seite ist zu lang (höchstens 255 Zeichen).");
    EXPECT_EQ(XWerte_Anzahl, 0);
    for (const std::string& aufruf : aufrufe)
        EXPECT_EQ(aufruf.find("Unbekanntes Wort"), std::string::npos) << aufruf;
}

TEST_F(Worker_Test, UnknownWordKeepsItsMessageBelowTheHint) {
    Gleichung("sinx", "0.5");
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    const std::vector<std::string> erwartet{
        "sinx = 0.5", "„sinx“ ist kein bekanntes Wort – meinten Sie sin(x)? (Zeichen 1)", "",
        "Unbekanntes Wort in der Gleichung!"};
    EXPECT_EQ(Kopfzeilen(ober.Aufrufe_Ohne_Lesen()), erwartet);
}

} // namespace
