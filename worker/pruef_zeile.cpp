/*
 * Builds the single line that reports a root-list check. A leading sentence is chosen by the
 * check's state, and optional sentences on added, removed and touching roots follow; each of these
 * is empty when its list is empty. Lists of up to Stellen_Max entries are named, and longer ones
 * are only counted. Aufzaehlen joins the named parts with commas and a final conjunction.
 */
#include "worker/pruef_zeile.h"

#include "solve/text/stelle_text.h"
#include "solve/text/umwandlung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The places named by the line; the rest are counted.
constexpr std::size_t Stellen_Max = 3;

// "a", "a und b", "a, b und c".
std::string Aufzaehlen(const std::vector<std::string>& teile, const char* letztes = " und ") {
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // Only the gap before the last part takes letztes: three parts give "a, b und c", two give
        // "a und b", and one gives "a".
        if (i > 0) text += i + 1 == teile.size() ? letztes : ", ";
        text += teile[i];
    }
    return text;
}

std::vector<std::string> Nummern(const std::vector<int>& nummern) {
    std::vector<std::string> teile;
    for (const int n : nummern)
        teile.push_back("X" + std::to_string(n));
    return teile;
}

std::string Ergaenzt_Satz(const std::vector<int>& ergaenzt) {
    if (ergaenzt.empty()) return "";
    if (ergaenzt.size() > Stellen_Max)
        return " Die Prüfung hat " + std::to_string(ergaenzt.size()) + " Lösungen ergänzt.";
    return " Die Prüfung hat " + Aufzaehlen(Nummern(ergaenzt)) + " ergänzt.";
}

std::string Gestrichen_Satz(const std::vector<long double>& gestrichen) {
    if (gestrichen.empty()) return "";
    if (gestrichen.size() > Stellen_Max)
        return " Die Prüfung hat " + std::to_string(gestrichen.size()) +
               " Werte gestrichen, die keine Lösungen sind.";
    std::vector<std::string> teile;
    for (const long double x : gestrichen)
        teile.push_back("x = " + FloatToStr(x));
    return " Die Prüfung hat " + Aufzaehlen(teile) + " gestrichen: dort ist keine Lösung.";
}

std::string Beruehrung_Satz(const std::vector<int>& beruehrt) {
    if (beruehrt.empty()) return "";
    // A single touching root needs the singular verb, so it is handled before the choice between
    // counting and naming.
    if (beruehrt.size() == 1)
        return " X" + std::to_string(beruehrt[0]) + " ist eine Berührstelle (doppelte Lösung).";
    const std::string wer = beruehrt.size() > Stellen_Max
                                ? std::to_string(beruehrt.size()) + " Lösungen"
                                : Aufzaehlen(Nummern(beruehrt));
    return " " + wer + " sind Berührstellen (doppelte Lösungen).";
}

std::string Offen_Satz(const std::vector<Offene_Stelle>& offen, int anzahl) {
    std::vector<std::string> teile;
    // At most three open ranges are named. With five, the remaining two are summed up by
    // Weitere_Stellen(2).
    for (std::size_t i = 0; i < offen.size() && i < Stellen_Max; ++i)
        teile.push_back(Stelle_Text(offen[i].Von, offen[i].Bis));
    if (offen.size() > Stellen_Max) teile.push_back(Weitere_Stellen(offen.size() - Stellen_Max));
    // "weitere" appears only when the list already shows solutions.
    return "Nicht entschieden: " + Aufzaehlen(teile, " sowie ") + " kann es " +
           (anzahl > 0 ? "weitere " : "") + "Lösungen geben.";
}

} // namespace

std::string Pruef_Zeile(const Gepruefte_Liste& g, int anzahl) {
    std::string zeile;
    switch (g.Stand) {
    case Pruef_Stand::Geprueft:
        // A full list gives g.Gesamt, not anzahl, as the number of solutions.
        if (g.Liste_Voll)
            zeile = "Geprüft: Im Suchbereich gibt es " + std::to_string(g.Gesamt) + " Lösungen.";
        else if (anzahl == 0)
            zeile = "Geprüft: Im Suchbereich gibt es sicher keine Lösung.";
        else
            zeile = "Geprüft: Im Suchbereich gibt es keine weiteren Lösungen.";
        break;
    case Pruef_Stand::Offen:
        zeile = Offen_Satz(g.Offen, anzahl);
        break;
    case Pruef_Stand::Abgebrochen:
        zeile = "Prüfung abgebrochen bei x = " + FloatToStr(g.Abbruch_X) + ".";
        break;
    }
    // Each follow-on sentence starts with a space or is empty, so they are appended directly.
    return zeile + Ergaenzt_Satz(g.Ergaenzt) + Gestrichen_Satz(g.Gestrichen) +
           Beruehrung_Satz(g.Beruehrstellen);
}
