#include "solve/suche.h"
#include "solve/text/umwandlung.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"
#include "worker/rechnen_thread.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

bool Passt_In_Int(long double wert) {
    return wert >= static_cast<long double>(INT_MIN) && wert <= static_cast<long double>(INT_MAX);
}

// Whole-numbered bounds whose scan the 32-bit step counter can hold.
bool Bereich_Gueltig(long double unten, long double oben, long double schritte_je_einheit) {
    return Passt_In_Int(unten) && Passt_In_Int(oben) &&
           Schritt_Anzahl(unten, oben, schritte_je_einheit) <= INT_MAX;
}

} // namespace

// Loads and translates both sides and lists the heading. Returns false when a side holds an
// unknown word: such a side would count as the constant 0 and yield made-up solutions.
bool RechnenThread::Seiten_Laden() {
    LinkeSeite.Text_Setzen(Ober.Text_Lesen(Oberflaeche::Feld::GleichLinks).c_str());
    RechteSeite.Text_Setzen(Ober.Text_Lesen(Oberflaeche::Feld::GleichRechts).c_str());
    LinkeSeite.Uebersetzen();
    RechteSeite.Uebersetzen();
    if (std::snprintf(Ueberschrift, sizeof Ueberschrift, "%s = %s", LinkeSeite.Text,
                      RechteSeite.Text) < 0)
        Ueberschrift[0] = '\0';
    Ober.Ergebnis_Anhaengen(Ueberschrift);
    Ober.Ergebnis_Anhaengen("");
    const bool bekannt = LinkeSeite.Unbekannt_Anzahl == 0 && RechteSeite.Unbekannt_Anzahl == 0;
    if (!bekannt) Ober.Ergebnis_Anhaengen(Meldung_Unbekanntes_Wort);
    Ober.Ergebnisse_Neu_Zeichnen();
    return bekannt;
}

void RechnenThread::Ohne_Suche_Enden(const std::string& meldung) {
    Ober.Meldung_Zeigen(meldung);
    XWerte_Anzahl = 0;
}

void RechnenThread::Gleichung_Loesen() {
    if (!Seiten_Laden()) {
        XWerte_Anzahl = 0;
        return;
    }
    try {
        Um_Wert.store(StrToInt(Ober.Text_Lesen(Oberflaeche::Feld::Um)));
        Bereich_Wert.store(StrToInt(Ober.Text_Lesen(Oberflaeche::Feld::Bereich)));
    } catch (const Umwandlungs_Fehler& fehler) {
        Ohne_Suche_Enden(fehler.what());
        return;
    }
    const long long um = Um_Wert.load();
    const long long bereich = Bereich_Wert.load();
    const long long unten = um - bereich;
    const long long oben = um + bereich;
    if (!Bereich_Gueltig(unten, oben, Schritte_je_Einheit.load())) {
        Ohne_Suche_Enden(Meldung_Bereich_Zu_Gross);
        return;
    }
    MinX = static_cast<int>(unten);
    MaxX = static_cast<int>(oben);
    Ober.Grenzen_Anzeigen(std::to_string(MinX), std::to_string(MaxX));
    Suchen();
}

bool RechnenThread::Schnittpunkte_Suchen() {
    Fortschritt.store(0);
    if (!Seiten_Laden()) {
        XWerte_Anzahl = 0;
        return true;
    }
    std::string xu_text;
    std::string xo_text;
    long double xu = 0;
    long double xo = 0;
    try {
        xu_text = Ober.Text_Lesen(Oberflaeche::Feld::Xu);
        xu = StrToFloat(xu_text);
        xo_text = Ober.Text_Lesen(Oberflaeche::Feld::Xo);
        xo = StrToFloat(xo_text);
    } catch (const Umwandlungs_Fehler& fehler) {
        Ohne_Suche_Enden(fehler.what());
        return false;
    }
    Ober.Grenzen_Anzeigen(xu_text, xo_text);

    // Outward to whole numbers, so the whole of Xu..Xo is searched, in either order: the
    // report splits an area taken from Xu down to Xo as well.
    const long double unten = std::floor(std::min(xu, xo));
    const long double oben = std::ceil(std::max(xu, xo));
    const long double schritte_je_einheit = Schritte_je_Einheit.load();
    if (!Bereich_Gueltig(unten, oben, schritte_je_einheit)) {
        Ohne_Suche_Enden(Meldung_Bereich_Zu_Gross);
        return false;
    }
    MinX = static_cast<int>(unten);
    MaxX = static_cast<int>(oben);
    Ober.Fortschritt_Vorbereiten(static_cast<int>(Schritt_Anzahl(MinX, MaxX, schritte_je_einheit)));
    Suchen();
    return true;
}

Such_Signale RechnenThread::Signale() const {
    return {Rechnen_Flag, Fortschritt};
}

void RechnenThread::Suchen() {
    const Such_Ergebnis ergebnis =
        Wurzeln_Suchen(LinkeSeite, RechteSeite,
                       {static_cast<long double>(MinX), static_cast<long double>(MaxX),
                        Schritte_je_Einheit.load()},
                       Signale(), Einteilung);
    if (ergebnis.Abtastung.Liste_Voll) Ober.Meldung_Zeigen(Meldung_Liste_Voll);
    Ergebnis_Uebergeben(ergebnis);
}
