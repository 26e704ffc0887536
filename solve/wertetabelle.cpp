#include "solve/wertetabelle.h"

#include "engine/auswertung/formel.h"
#include "engine/maschinen_code/kompilat.h"
#include "engine/sprache/hinweise.h"
#include "solve/bericht_zahl.h"
#include "solve/text/umwandlung.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace {

// bis counts as reached when it lies this many steps short of or beyond a grid point: far
// above the rounding of (bis - von) / schritt, far below any step a learner means.
constexpr long double Toleranz_Schritte = 1e-9L;

// How far the rounding of von + i * schritt may take a grid point that should be 0 away from
// it: a few units in the last place of the larger term.
constexpr long double Null_Ulps = 64 * LDBL_EPSILON;

std::string Ohne_Leerzeichen(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

std::vector<long double> X_Werte(long double von, long double schritt, int n, long double bis) {
    std::vector<long double> x(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const long double weg = i * schritt;
        long double wert = von + weg;
        if (wert != 0 && std::fabs(wert) <= Null_Ulps * std::max(std::fabs(von), std::fabs(weg)))
            wert = 0;
        if (i == n && std::fabs(wert - bis) <= Toleranz_Schritte * schritt) wert = bis;
        x[static_cast<std::size_t>(i)] = wert;
    }
    return x;
}

// The column of a translated formula, evaluated in rows as the plotter scans a curve.
std::vector<std::string> Werte_Spalte(Formel& formel, const std::vector<long double>& x) {
    const auto kompilat = Kompilat::Erzeugen(formel);
    Reihen_Speicher speicher;
    std::vector<std::string> zellen(x.size());
    const int anzahl = static_cast<int>(x.size());
    for (int von = 0; von < anzahl; von += Reihe_Laenge) {
        const int n = std::min(Reihe_Laenge, anzahl - von);
        long double wert[Reihe_Laenge];
        unsigned char gescheitert[Reihe_Laenge] = {};
        Reihe_Auswerten(formel, kompilat.get(), x.data() + von, n, wert, gescheitert, speicher);
        for (int i = 0; i < n; ++i)
            zellen[static_cast<std::size_t>(von + i)] =
                gescheitert[i] != 0 ? std::string(Nicht_Definiert) : Bericht_Zahl(wert[i]);
    }
    return zellen;
}

// Translates the formula and lists what the learner should hear of it. Returns the formula
// when it gives a column, nothing when it is empty, holds an unknown word or was refused.
std::unique_ptr<Formel> Formel_Laden(const Tabellen_Eintrag& eintrag,
                                     std::vector<std::string>& meldungen) {
    if (Ohne_Leerzeichen(eintrag.Text).empty()) {
        meldungen.push_back("Die Formel " + eintrag.Name + " ist leer.");
        return nullptr;
    }
    // Large (its recorded program): on the heap, zero-filled.
    auto formel = std::make_unique<Formel>();
    formel->Text_Setzen(eintrag.Text.c_str());
    formel->Uebersetzen();
    const std::vector<Hinweis> hinweise = Hinweise_Finden(eintrag.Text, *formel);
    if (Abgelehnt(hinweise)) {
        meldungen.push_back(Ablehnung(hinweise.front().Art, "Die Formel " + eintrag.Name));
        return nullptr;
    }
    // An unknown word would evaluate to 0 everywhere: a column of made-up values. One line
    // says why the column is missing.
    if (formel->Unbekannt_Anzahl != 0) {
        const auto wort = std::find_if(hinweise.begin(), hinweise.end(), [](const Hinweis& h) {
            return h.Art == Hinweis_Art::Unbekanntes_Wort;
        });
        meldungen.push_back(wort != hinweise.end()
                                ? eintrag.Name + " wird nicht berechnet: " + wort->Text
                                : "Die Formel " + eintrag.Name + " enthält ein unbekanntes Wort.");
        return nullptr;
    }
    for (const Hinweis& hinweis : hinweise)
        meldungen.push_back(eintrag.Name + ": " + hinweis.Text);
    return formel;
}

Wertetabelle Abgelehnt_Mit(std::string fehler) {
    Wertetabelle tabelle;
    tabelle.Fehler = std::move(fehler);
    return tabelle;
}

std::optional<long double> Zahl_Lesen(const std::string& text, const char* feld,
                                      std::string& fehler) {
    if (Ohne_Leerzeichen(text).empty()) {
        fehler = std::string("Bei „") + feld + "“ fehlt die Zahl.";
        return std::nullopt;
    }
    try {
        return StrToFloat(text);
    } catch (const Umwandlungs_Fehler&) {
        fehler = "„" + Ohne_Leerzeichen(text) + "“ bei „" + feld + "“ ist keine gültige Zahl.";
        return std::nullopt;
    }
}

void Csv_Zelle(std::string& csv, const std::string& zelle) {
    if (zelle.find_first_of(";\"\r\n") == std::string::npos) {
        csv += zelle;
        return;
    }
    csv += '"';
    for (const char c : zelle) {
        if (c == '"') csv += '"';
        csv += c;
    }
    csv += '"';
}

} // namespace

std::string Spaltentitel(const Tabellen_Spalte& spalte) {
    return spalte.Formel.empty() ? spalte.Name : spalte.Name + " = " + spalte.Formel;
}

Wertetabelle Wertetabelle_Berechnen(const std::vector<Tabellen_Eintrag>& formeln, long double von,
                                    long double bis, long double schritt) {
    if (!std::isfinite(von) || !std::isfinite(bis) || !std::isfinite(schritt))
        return Abgelehnt_Mit(Meldung_Tabelle_Nicht_Endlich);
    if (schritt <= 0) return Abgelehnt_Mit(Meldung_Tabelle_Schritt_Nicht_Positiv);
    if (von > bis) return Abgelehnt_Mit(Meldung_Tabelle_Von_Groesser_Bis);
    if (formeln.empty()) return Abgelehnt_Mit(Meldung_Tabelle_Keine_Formel);
    // Half the range at most, so that no x on the way overflows, not even the last one a
    // tolerance beyond bis.
    const long double spanne = bis - von;
    if (!(spanne <= LDBL_MAX / 2)) return Abgelehnt_Mit(Meldung_Tabelle_Bereich_Zu_Gross);
    // A tiny step makes the quotient infinite: too many rows as well.
    const long double schritte = spanne / schritt + Toleranz_Schritte;
    if (!(schritte < Wertetabelle_Zeilen_Max))
        return Abgelehnt_Mit(Meldung_Tabelle_Zu_Viele_Zeilen);
    const int n = static_cast<int>(std::floor(schritte));

    Wertetabelle tabelle;
    std::vector<std::pair<const Tabellen_Eintrag*, std::unique_ptr<Formel>>> geladen;
    for (const Tabellen_Eintrag& eintrag : formeln)
        if (auto formel = Formel_Laden(eintrag, tabelle.Meldungen))
            geladen.emplace_back(&eintrag, std::move(formel));
    if (geladen.empty()) return tabelle;

    const std::vector<long double> x = X_Werte(von, schritt, n, bis);
    Tabellen_Spalte x_spalte{"x", "", {}};
    x_spalte.Zellen.reserve(x.size());
    for (const long double wert : x)
        x_spalte.Zellen.push_back(Bericht_Zahl(wert));
    if (std::adjacent_find(x_spalte.Zellen.begin(), x_spalte.Zellen.end()) != x_spalte.Zellen.end())
        tabelle.Meldungen.push_back(Meldung_Tabelle_X_Gleich_Aussehend);
    tabelle.Spalten.push_back(std::move(x_spalte));
    for (auto& [eintrag, formel] : geladen)
        tabelle.Spalten.push_back(
            {eintrag->Name, Ohne_Leerzeichen(eintrag->Text), Werte_Spalte(*formel, x)});
    return tabelle;
}

Wertetabelle Wertetabelle_Berechnen(const std::vector<Tabellen_Eintrag>& formeln,
                                    const std::string& von, const std::string& bis,
                                    const std::string& schritt) {
    std::string fehler;
    const auto a = Zahl_Lesen(von, "von", fehler);
    if (!a) return Abgelehnt_Mit(fehler);
    const auto b = Zahl_Lesen(bis, "bis", fehler);
    if (!b) return Abgelehnt_Mit(fehler);
    const auto s = Zahl_Lesen(schritt, "Schrittweite", fehler);
    if (!s) return Abgelehnt_Mit(fehler);
    return Wertetabelle_Berechnen(formeln, *a, *b, *s);
}

std::string Wertetabelle_CSV(const Wertetabelle& tabelle) {
    std::string csv = "\xEF\xBB\xBF";
    if (tabelle.Spalten.empty()) return csv;
    std::size_t laenge = 0;
    for (const Tabellen_Spalte& spalte : tabelle.Spalten)
        for (const std::string& zelle : spalte.Zellen)
            laenge += zelle.size() + 1;
    csv.reserve(csv.size() + laenge + 2 * tabelle.Zeilen_Anzahl() + 256);
    const auto zeile = [&](auto&& zelle_von) {
        for (std::size_t s = 0; s < tabelle.Spalten.size(); ++s) {
            if (s > 0) csv += ';';
            Csv_Zelle(csv, zelle_von(tabelle.Spalten[s]));
        }
        csv += "\r\n";
    };
    zeile([](const Tabellen_Spalte& spalte) { return Spaltentitel(spalte); });
    for (std::size_t z = 0; z < tabelle.Zeilen_Anzahl(); ++z)
        zeile(
            [z](const Tabellen_Spalte& spalte) -> const std::string& { return spalte.Zellen[z]; });
    return csv;
}
