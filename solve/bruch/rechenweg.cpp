/*
 * Writes the whole path of the exact Gauss-Jordan solve as text. Bruch_Loesen records each row
 * operation with its table, and Umformung_Text names the operation in the G-row notation.
 * Tabelle_Text lays out each table in right-aligned columns, and Abgelesen adds what the reduced
 * form shows. A system that could not be taken exactly, or a solve that ends in Zu_Gross, yields
 * the fixed Zu_Lang message instead.
 */
#include "solve/bruch/rechenweg.h"

#include "solve/bruch/bruch_text.h"
#include "solve/bruch/bruch_zeilen.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr const char* Zu_Lang = "Der Rechenweg ist zu lang, um ihn zu zeigen: die Brüche darin "
                                "werden zu groß. Die Liste zeigt die Lösung als Dezimalzahlen.";

std::string G(int zeile) {
    // Rows are 0-based inside and 1-based for the learner: row 0 is "G1".
    return "G" + std::to_string(zeile + 1);
}

// "4·G1", "G1", "2/3·G1".
std::string Vielfaches(const mpq_class& faktor, int zeile) {
    return faktor == 1 ? G(zeile) : Bruch_Text(faktor) + "·" + G(zeile);
}

std::string Umformung_Text(const Rechen_Schritt& s) {
    switch (s.Art) {
    case Umformung::Tausch:
        return G(s.Zeile) + " ↔ " + G(s.Andere);
    case Umformung::Teilen:
        // Division by a whole number as in class; by a fraction its reciprocal times.
        if (s.Faktor.get_den() == 1)
            return G(s.Zeile) + " := " + G(s.Zeile) + " / " + Bruch_Text(s.Faktor);
        return G(s.Zeile) + " := " + Vielfaches(1 / s.Faktor, s.Zeile);
    case Umformung::Abziehen:
        // A negative multiple is shown as adding its size: Faktor -2 with pivot row 0 gives "G2 :=
        // G2 + 2·G1".
        return G(s.Zeile) + " := " + G(s.Zeile) + (sgn(s.Faktor) < 0 ? " + " : " − ") +
               Vielfaches(abs(s.Faktor), s.Andere);
    }
    return "";
}

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so "−" and "↔" each take one
// column.
std::size_t Breite(const std::string& utf8) {
    std::size_t zeichen = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++zeichen;
    return zeichen;
}

std::string Rechts(const std::string& text, std::size_t breite) {
    // The min keeps the padding from wrapping around when the text is already wider than the
    // column.
    return std::string(breite - std::min(breite, Breite(text)), ' ') + text;
}

// The table in columns: a row per equation, the unknowns, a bar, the right-hand side.
std::string Tabelle_Text(const std::vector<std::vector<mpq_class>>& tabelle) {
    const std::size_t n = tabelle.size();
    // Row 0 is the header. There is one X column per table row, and with the label and "Wert" that
    // makes n + 2 columns.
    std::vector<std::vector<std::string>> zellen(n + 1);
    zellen[0].push_back("");
    for (std::size_t k = 0; k < n; ++k)
        zellen[0].push_back("X" + std::to_string(k + 1));
    zellen[0].push_back("Wert");
    for (std::size_t j = 0; j < n; ++j) {
        zellen[j + 1].push_back(G(static_cast<int>(j)));
        for (const mpq_class& e : tabelle[j])
            zellen[j + 1].push_back(Bruch_Text(e));
    }
    std::vector<std::size_t> breiten(n + 2, 0);
    for (const auto& zeile : zellen)
        for (std::size_t c = 0; c < zeile.size(); ++c)
            breiten[c] = std::max(breiten[c], Breite(zeile[c]));
    std::string text;
    for (const auto& zeile : zellen) {
        // The label column is padded on the right; every other column is right-aligned.
        std::string z = zeile[0] + std::string(breiten[0] - Breite(zeile[0]), ' ');
        for (std::size_t c = 1; c < zeile.size(); ++c)
            z += (c == n + 1 ? "  |  " : "  ") + Rechts(zeile[c], breiten[c]);
        text += z + "\n";
    }
    return text;
}

std::string Abgelesen(const Bruch_Loesung& l) {
    std::string text;
    switch (l.Art) {
    case Bruch_Art::Eindeutig:
        text = "Aus der reduzierten Form abgelesen, die Lösung:\n";
        for (std::size_t k = 0; k < l.Werte.size(); ++k)
            text += "X[" + std::to_string(k + 1) + "] = " + Bruch_Text(l.Werte[k]) + "\n";
        break;
    case Bruch_Art::Unendlich_Viele:
        text = "Aus der reduzierten Form abgelesen: nur " + std::to_string(l.Rang) + " von " +
               std::to_string(l.Konstante.size()) +
               " Gleichungen sind unabhängig, die Lösungen sind\n";
        for (const std::string& zeile : Allgemeine_Zeilen(l))
            text += zeile + "\n";
        break;
    case Bruch_Art::Widerspruch:
        text = "Aus der reduzierten Form abgelesen: " + G(l.Reihe) +
               " lautet 0 = " + Bruch_Text(l.Reihen_Wert) +
               ", die Gleichungen widersprechen sich:\n" + Widerspruch_Zeile(l) + ".\n";
        break;
    // This stays empty because Rechenweg_Text has already returned the message for Zu_Gross.
    case Bruch_Art::Zu_Gross:
        break;
    }
    return text;
}

} // namespace

std::string Rechenweg_Text(const std::optional<Bruch_System>& system) {
    if (!system) return Zu_Lang;
    std::vector<Rechen_Schritt> schritte;
    const Bruch_Loesung loesung = Bruch_Loesen(*system, &schritte);
    if (loesung.Art == Bruch_Art::Zu_Gross) return Zu_Lang;
    std::vector<std::vector<mpq_class>> anfang;
    // The starting table gets the same layout as the recorded ones: each equation's coefficients
    // followed by its right-hand side.
    for (int j = 0; j < system->Anzahl; ++j) {
        anfang.push_back(system->A[static_cast<std::size_t>(j)]);
        anfang.back().push_back(system->b[static_cast<std::size_t>(j)]);
    }
    std::string text = "Die Tabelle in Brüchen:\n\n" + Tabelle_Text(anfang);
    for (std::size_t i = 0; i < schritte.size(); ++i)
        text += "\nSchritt " + std::to_string(i + 1) + ": " + Umformung_Text(schritte[i]) + "\n\n" +
                Tabelle_Text(schritte[i].Tabelle);
    // With no steps the starting table is already in reduced form.
    if (schritte.empty()) text += "\nDie Tabelle ist schon in reduzierter Form.\n";
    return text + "\n" + Abgelesen(loesung);
}
