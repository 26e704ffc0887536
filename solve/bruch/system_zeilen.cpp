#include "solve/bruch/system_zeilen.h"

#include "solve/bruch/bruch_zeilen.h"

namespace {

// The line below the values or below the line without values that says what the solve found
// out; empty when the values are right to the digits shown.
std::string Befund_Zeile(Gauss_Befund befund, int rang, int n) {
    switch (befund) {
    case Gauss_Befund::Eindeutig:
        return {};
    case Gauss_Befund::Ungenau:
        return "Achtung: das System ist fast singulär; die Werte sind ungenau.";
    case Gauss_Befund::Widerspruch:
        return "Die Gleichungen widersprechen sich.";
    case Gauss_Befund::Unendlich_Viele:
        return "Das System hat unendlich viele Lösungen (nur " + std::to_string(rang) + " von " +
               std::to_string(n) + " Gleichungen sind unabhängig).";
    }
    return {};
}

// The first line of a solve without values. A consistent system with too few independent
// equations has solutions, only not one alone; "Keine Loesung!" would tell the learner wrong.
std::string Ohne_Werte_Zeile(Gauss_Befund befund) {
    return befund == Gauss_Befund::Unendlich_Viele ? "Keine eindeutige Loesung!" : "Keine Loesung!";
}

std::vector<std::string> Ohne_Exakt(const Gausalgorithmus& gauss, bool ohne_werte, int n) {
    std::vector<std::string> zeilen;
    if (ohne_werte)
        zeilen.push_back(Ohne_Werte_Zeile(gauss.Befund()));
    else
        for (int i = 1; i <= n; ++i)
            zeilen.push_back(Werte_Zeile(i, gauss.Ergebnis(i)));
    const std::string befund = Befund_Zeile(gauss.Befund(), gauss.Rang(), n);
    if (!befund.empty()) zeilen.push_back(befund);
    return zeilen;
}

} // namespace

std::vector<std::string> System_Zeilen(const Gausalgorithmus& gauss, bool ohne_werte, int n,
                                       const Bruch_Loesung& exakt) {
    std::vector<std::string> zeilen;
    switch (exakt.Art) {
    case Bruch_Art::Zu_Gross:
        return Ohne_Exakt(gauss, ohne_werte, n);
    case Bruch_Art::Eindeutig:
        // Every digit shown is the exact value's: no warning that the values are imprecise.
        for (int i = 1; i <= n; ++i)
            zeilen.push_back(Werte_Zeile(i, exakt.Werte[static_cast<std::size_t>(i - 1)]));
        return zeilen;
    case Bruch_Art::Unendlich_Viele: {
        zeilen.push_back(Ohne_Werte_Zeile(Gauss_Befund::Unendlich_Viele));
        zeilen.push_back(Befund_Zeile(Gauss_Befund::Unendlich_Viele, exakt.Rang, n));
        const std::vector<std::string> allgemein = Allgemeine_Zeilen(exakt);
        zeilen.insert(zeilen.end(), allgemein.begin(), allgemein.end());
        return zeilen;
    }
    case Bruch_Art::Widerspruch:
        zeilen.push_back(Ohne_Werte_Zeile(Gauss_Befund::Widerspruch));
        zeilen.push_back(Befund_Zeile(Gauss_Befund::Widerspruch, exakt.Rang, n));
        zeilen.push_back(Widerspruch_Zeile(exakt));
        return zeilen;
    }
    return zeilen;
}
