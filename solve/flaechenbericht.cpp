#include "solve/flaechenbericht.h"

#include "solve/genaue_steigung.h"
#include "solve/integral.h"
#include "solve/teilflaeche.h"
#include "solve/text/stelle_text.h"
#include "solve/text/umwandlung.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The differences are rounded to double first; a NaN fails the comparison and counts as too
// close.
bool Fern_Von(long double x, long double grenze) {
    return std::fabs(static_cast<double>(x - grenze)) >= Grenz_Abstand;
}

} // namespace

void Punktliste_Bilden(Punktliste& liste, long double xu, long double xo,
                       const long double xwerte[], int anzahl) {
    const long double unten = std::min(xu, xo);
    const long double oben = std::max(xu, xo);
    liste.Anzahl = 0;
    liste.Punkte[liste.Anzahl++] = xu;
    // The search runs over whole numbers around the bounds; what it finds outside them would
    // make intervals that run backwards over areas already counted.
    const auto innen = [&](long double x) {
        return x > unten && x < oben && Fern_Von(x, xu) && Fern_Von(x, xo);
    };
    for (int j = 1; j <= anzahl && liste.Anzahl < Punktliste::Max - 1; ++j) {
        const long double x = xwerte[xu <= xo ? j : anzahl + 1 - j];
        if (innen(x)) liste.Punkte[liste.Anzahl++] = x;
    }
    liste.Punkte[liste.Anzahl++] = xo;
}

namespace {

// One line of the report per interval; neighbours whose area is exactly 0 (f - g vanishes on
// a whole stretch, a root at every grid point of it) make one interval.
struct Zeile {
    long double Von = 0;
    long double Bis = 0;
    Teilflaeche Flaeche;
};

std::vector<Zeile> Intervalle_Berechnen(const Punktliste& liste, Formel* g) {
    std::vector<Zeile> zeilen;
    for (int m = 0; m + 1 < liste.Anzahl; ++m) {
        const long double a = liste.Punkte[m];
        const long double b = liste.Punkte[m + 1];
        const Teilflaeche flaeche = Flaeche_Von(G1_Formel, g, a, b);
        const auto null = [](const Teilflaeche& t) {
            return t.Definiert && t.Wert == 0 && t.Fehler == 0;
        };
        if (!zeilen.empty() && null(flaeche) && null(zeilen.back().Flaeche)) {
            zeilen.back().Bis = b;
            continue;
        }
        zeilen.push_back({a, b, flaeche});
    }
    return zeilen;
}

std::string Flaeche_Text(const Teilflaeche& t) {
    return t.Definiert ? Sichere_Zahl(t.Wert, t.Fehler, t.Betrag) : Nicht_Definiert;
}

// Why f has no slope at xp, worded like the reasons for the areas.
std::string Steigung_Grund_Text(const Steigungswert& s, long double xp) {
    const std::string an = Bericht_Zahl(xp);
    switch (s.Grund) {
    case Steigung_Grund::Keiner:
        break;
    case Steigung_Grund::Polstelle:
        return "f(x) hat bei x = " + an + " eine Polstelle.";
    case Steigung_Grund::Undefiniert_In_xp:
        return "f(x) ist bei x = " + an + " nicht definiert.";
    case Steigung_Grund::Undefiniert_Daneben: {
        const char* seite = s.Seite == Steigung_Seite::Links    ? "links"
                            : s.Seite == Steigung_Seite::Rechts ? "rechts"
                                                                : "links und rechts";
        return "f(x) ist " + std::string(seite) + " neben x = " + an + " nicht definiert.";
    }
    case Steigung_Grund::Knick:
        return "f(x) hat bei x = " + an + " einen Knick: Steigung links " +
               Sichere_Zahl(s.Links.Wert, s.Links.Fehler, s.Skala) + " und rechts " +
               Sichere_Zahl(s.Rechts.Wert, s.Rechts.Fehler, s.Skala) + ".";
    case Steigung_Grund::Unruhig:
        return "Die Steigung lässt sich bei x = " + an + " nicht bestimmen.";
    }
    return "";
}

// The line for the stretches inside Xu..Xo where a crossing may be missing, empty where there
// are none.
// `betraege`: whether the sum of the absolute values would exist; the line says it is not
// known only then.
std::string Ungeprueft_Zeile(const Bericht_Eingaben& eingaben, long double xu, long double xo,
                             bool betraege) {
    const long double unten = std::min(xu, xo);
    const long double oben = std::max(xu, xo);
    const auto innen = [&](const Offene_Stelle& s) { return s.Bis > unten && s.Von < oben; };
    std::vector<Offene_Stelle> stellen = eingaben.Ungeprueft;
    if (eingaben.Pruefung_Abgebrochen && !stellen.empty()) {
        // The last stretch is the rest of the range that the cancelled check did not reach.
        if (innen(stellen.back()))
            return betraege ? Meldung_Pruefung_Abgebrochen_Bericht
                            : "Die Prüfung der Schnittpunkte wurde abgebrochen.";
        stellen.pop_back();
    }
    std::vector<Offene_Stelle> drinnen;
    for (const Offene_Stelle& s : stellen)
        if (innen(s)) drinnen.push_back({std::max(s.Von, unten), std::min(s.Bis, oben)});
    if (drinnen.empty()) return "";
    std::string text = Stelle_Text(drinnen.front().Von, drinnen.front().Bis);
    if (drinnen.size() > 1) text += " sowie " + Weitere_Stellen(drinnen.size() - 1);
    return "Nicht entschieden: " + text + " kann es weitere Schnittpunkte geben" +
           (betraege ? " – die Summe der Beträge ist nicht bestimmt." : ".");
}

} // namespace

void Flaechenbericht_Schreiben(const Bericht_Eingaben& eingaben, Bericht_Ziel& ziel) {
    const long double xu = StrToFloat(eingaben.Xu_Text);
    const long double xo = StrToFloat(eingaben.Xo_Text);
    Punktliste liste;
    Punktliste_Bilden(liste, xu, xo, eingaben.XWerte, eingaben.XWerte_Anzahl);

    G1_Formel.Text_Setzen(eingaben.F_Text.c_str());
    G1_Formel.Uebersetzen();
    G2_Formel.Text_Setzen(eingaben.G_Text.c_str());
    G2_Formel.Uebersetzen();
    const bool zwei = eingaben.Anzahl_Gleichungen == 2;
    Formel* const g = zwei ? &G2_Formel : nullptr;

    ziel.Leeren();
    // An unknown word evaluates to 0 everywhere: the areas would look valid but be made up.
    if (G1_Formel.Unbekannt_Anzahl > 0) {
        ziel.Zeile_Anfuegen(Meldung_F_Unbekannt);
        return;
    }
    if (zwei && G2_Formel.Unbekannt_Anzahl > 0) {
        ziel.Zeile_Anfuegen(Meldung_G_Unbekannt);
        return;
    }

    const std::vector<Zeile> zeilen = Intervalle_Berechnen(liste, g);
    bool definiert = true;
    long double summe = 0;
    long double summe_betraege = 0;
    long double fehler = 0;
    long double skala = 0;
    std::vector<std::string> gruende;
    for (const Zeile& z : zeilen) {
        ziel.Zeile_Anfuegen("Xu  " + Bericht_Zahl(z.Von) + "  bis  " + "Xo  " +
                            Bericht_Zahl(z.Bis) + " : Fläche= " + Flaeche_Text(z.Flaeche));
        ziel.Intervall_Melden(z.Von, z.Bis, z.Flaeche.Definiert);
        if (!z.Flaeche.Definiert) {
            definiert = false;
            if (std::find(gruende.begin(), gruende.end(), z.Flaeche.Grund) == gruende.end())
                gruende.push_back(z.Flaeche.Grund);
            continue;
        }
        summe += z.Flaeche.Wert;
        summe_betraege += std::fabs(z.Flaeche.Wert);
        fehler += z.Flaeche.Fehler;
        skala += z.Flaeche.Betrag;
    }
    for (const std::string& grund : gruende)
        ziel.Zeile_Anfuegen(grund);

    std::string summe_text = definiert ? Sichere_Zahl(summe, fehler, skala) : Nicht_Definiert;
    std::string betraege_text =
        definiert ? Sichere_Zahl(summe_betraege, fehler, skala) : Nicht_Definiert;
    if (eingaben.Liste_Voll) {
        // The intervals miss crossings, so their absolute values say nothing; the signed sum
        // is the integral over the whole, which needs no splitting.
        ziel.Zeile_Anfuegen(Meldung_Liste_Voll_Bericht);
        const Teilflaeche ganz = Flaeche_Von(G1_Formel, g, xu, xo);
        summe_text = Flaeche_Text(ganz);
        if (!ganz.Definiert) ziel.Zeile_Anfuegen(ganz.Grund);
        betraege_text = ganz.Definiert ? Nicht_Bestimmt : Nicht_Definiert;
    }
    const bool betraege = betraege_text != Nicht_Definiert;
    if (const std::string zeile = Ungeprueft_Zeile(eingaben, xu, xo, betraege); !zeile.empty()) {
        ziel.Zeile_Anfuegen(zeile);
        if (betraege) betraege_text = Nicht_Bestimmt;
    }
    ziel.Zeile_Anfuegen("");
    ziel.Zeile_Anfuegen("Summe der Flächen = " + summe_text);
    ziel.Zeile_Anfuegen("");
    ziel.Zeile_Anfuegen("Summe der Beträge der Flächen = " + betraege_text);

    const long double xp = StrToFloat(eingaben.Xp_Text);
    const Steigungswert steigung = Steigung_Genau(G1_Formel, xp);
    ziel.Zeile_Anfuegen(" ");
    ziel.Zeile_Anfuegen("Steigung von f´(xp) = " +
                        (steigung.Definiert
                             ? Sichere_Zahl(steigung.Wert, steigung.Fehler, steigung.Skala)
                             : std::string(Nicht_Definiert)));
    if (const std::string grund = Steigung_Grund_Text(steigung, xp); !grund.empty())
        ziel.Zeile_Anfuegen(grund);
}
