#include "engine/sprache/hinweise.h"
#include "solve/suche.h"
#include "solve/text/umwandlung.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"
#include "worker/rechnen_thread.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool Passt_In_Int(long double wert) {
    return wert >= static_cast<long double>(INT_MIN) && wert <= static_cast<long double>(INT_MAX);
}

// The longest start of text that ends on a whole UTF-8 character: a side or the heading cut at
// its byte limit may have cut a character in two.
std::string Ganze_Zeichen(std::string_view text) {
    const std::size_t ende = text.size();
    std::size_t anfang = ende;
    while (anfang > 0 && ende - anfang < 4) {
        --anfang;
        const auto byte = static_cast<unsigned char>(text[anfang]);
        if ((byte & 0xC0) != 0x80) {
            const std::size_t noetig = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return std::string(text.substr(0, ende - anfang < noetig ? anfang : ende));
        }
    }
    return std::string(text);
}

// "Die linke Seite" or "Die rechte Seite": how the lines name a side of the equation.
std::string Seite_Genannt(bool links) {
    return links ? "Die linke Seite" : "Die rechte Seite";
}

// Whole-numbered bounds whose scan the 32-bit step counter can hold.
bool Bereich_Gueltig(long double unten, long double oben, long double schritte_je_einheit) {
    return Passt_In_Int(unten) && Passt_In_Int(oben) &&
           Schritt_Anzahl(unten, oben, schritte_je_einheit) <= INT_MAX;
}

} // namespace

// Loads and translates both sides and lists the heading, the hints on how the sides are read
// and the empty line. Returns false when a side holds an unknown word or was refused: such a
// side would count as the constant 0 and yield made-up solutions.
bool RechnenThread::Seiten_Laden() {
    const std::string links = Ober.Text_Lesen(Oberflaeche::Feld::GleichLinks);
    const std::string rechts = Ober.Text_Lesen(Oberflaeche::Feld::GleichRechts);
    LinkeSeite.Text_Setzen(links.c_str());
    RechteSeite.Text_Setzen(rechts.c_str());
    LinkeSeite.Uebersetzen();
    RechteSeite.Uebersetzen();
    const std::string ueberschrift = Ganze_Zeichen(
        std::string_view(Ganze_Zeichen(LinkeSeite.Text) + " = " + Ganze_Zeichen(RechteSeite.Text))
            .substr(0, sizeof Ueberschrift - 1));
    std::memcpy(Ueberschrift, ueberschrift.c_str(), ueberschrift.size() + 1);
    Ober.Ergebnis_Anhaengen(Ueberschrift);
    // An empty side counts as 0: said, so that " = 5" with no solution is not a riddle.
    for (const bool ist_links : {true, false})
        if ((ist_links ? LinkeSeite : RechteSeite).Text[0] == '\0')
            Ober.Ergebnis_Anhaengen(Seite_Genannt(ist_links) + " ist leer – sie zählt als 0.");
    const std::vector<Hinweis> hinweise_links = Hinweise_Finden(links, LinkeSeite);
    const std::vector<Hinweis> hinweise_rechts = Hinweise_Finden(rechts, RechteSeite);
    const std::string abgelehnt = Hinweise_Auflisten(hinweise_links, hinweise_rechts);
    Ober.Ergebnis_Anhaengen("");
    const bool bekannt = LinkeSeite.Unbekannt_Anzahl == 0 && RechteSeite.Unbekannt_Anzahl == 0;
    if (!bekannt) Ober.Ergebnis_Anhaengen(abgelehnt.empty() ? Meldung_Unbekanntes_Wort : abgelehnt);
    Ober.Ergebnisse_Neu_Zeichnen();
    return bekannt;
}

// Lists the hints of both sides, each text once. A refused side is not listed: its hint is
// the reason why nothing is searched, and it is returned to stand where that reason goes.
std::string RechnenThread::Hinweise_Auflisten(const std::vector<Hinweis>& links,
                                              const std::vector<Hinweis>& rechts) {
    std::string abgelehnt;
    std::vector<std::string> gelistet;
    for (const std::vector<Hinweis>* seite : {&links, &rechts}) {
        if (Abgelehnt(*seite)) {
            // Named by its side, so the learner knows which edit to shorten.
            if (abgelehnt.empty())
                abgelehnt = Ablehnung(seite->front().Art, Seite_Genannt(seite == &links));
            continue;
        }
        for (const Hinweis& hinweis : *seite) {
            if (std::find(gelistet.begin(), gelistet.end(), hinweis.Text) != gelistet.end())
                continue;
            gelistet.push_back(hinweis.Text);
            Ober.Ergebnis_Anhaengen(hinweis.Text);
        }
    }
    return abgelehnt;
}

void RechnenThread::Ohne_Suche_Enden(const std::string& meldung) {
    Ober.Meldung_Zeigen(meldung);
    XWerte_Anzahl = 0;
}

void RechnenThread::Gleichung_Loesen(Auftrag_Ergebnis& ergebnis) {
    if (!Seiten_Laden()) {
        XWerte_Anzahl = 0;
        return;
    }
    // The range as the edits hold it now, in the job's own copy: Um_Wert and Bereich_Wert
    // are the page's, which its edit handlers alone keep equal to these texts.
    long long um = 0;
    long long bereich = 0;
    try {
        um = StrToInt(Ober.Text_Lesen(Oberflaeche::Feld::Um));
        bereich = StrToInt(Ober.Text_Lesen(Oberflaeche::Feld::Bereich));
    } catch (const Umwandlungs_Fehler& fehler) {
        Ohne_Suche_Enden(fehler.what());
        return;
    }
    const long long unten = um - bereich;
    const long long oben = um + bereich;
    if (!Bereich_Gueltig(unten, oben, Schritte_je_Einheit.load())) {
        Ohne_Suche_Enden(Meldung_Bereich_Zu_Gross);
        return;
    }
    MinX = static_cast<int>(unten);
    MaxX = static_cast<int>(oben);
    Ober.Grenzen_Anzeigen(std::to_string(MinX), std::to_string(MaxX));
    ergebnis = Suchen();
}

bool RechnenThread::Schnittpunkte_Suchen(Auftrag_Ergebnis& ergebnis) {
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
    ergebnis = Suchen();
    return true;
}

Such_Signale RechnenThread::Signale() const {
    return {Rechnen_Flag, Fortschritt};
}

Auftrag_Ergebnis RechnenThread::Suchen() {
    const Such_Ergebnis ergebnis =
        Wurzeln_Suchen(LinkeSeite, RechteSeite,
                       {static_cast<long double>(MinX), static_cast<long double>(MaxX),
                        Schritte_je_Einheit.load()},
                       Signale(), Einteilung);
    if (ergebnis.Abtastung.Liste_Voll) Ober.Meldung_Zeigen(Meldung_Liste_Voll);
    letzte_kandidaten_ = ergebnis.Abtastung.Kandidaten;
    Auftrag_Ergebnis wert = Ergebnis_Uebergeben(ergebnis);
    // A cancelled or full search did not see the whole range, and an identity has no roots
    // to look between.
    const Abtast_Ergebnis& a = ergebnis.Abtastung;
    if (!a.Abgebrochen && !a.Identitaet && !a.Liste_Voll && MinX < MaxX)
        wert.Pruefung = Pruef_Schritt::Folgt;
    return wert;
}

Auftrag_Ergebnis RechnenThread::Pruefen(const Auftrag_Ergebnis& gefunden) {
    Fortschritt.store(0);
    Ober.Fortschritt_Vorbereiten(Pruef_Fortschritt_Max);
    Auftrag_Ergebnis wert = gefunden;
    wert.Geprueft = Liste_Pruefen(LinkeSeite, RechteSeite, MinX, MaxX, letzte_kandidaten_,
                                  {Rechnen_Flag, Fortschritt, Pruef_Fortschritt_Max});
    wert.Pruefung = Pruef_Schritt::Fertig;
    XWerte_Uebergeben(wert.Geprueft.Loesungen);
    std::copy_n(XWerte + 1, XWerte_Anzahl, wert.XWerte + 1);
    wert.XWerte_Anzahl = XWerte_Anzahl;
    if (wert.Geprueft.Liste_Voll) {
        wert.Liste_Voll = true;
        Ober.Meldung_Zeigen(Meldung_Liste_Voll);
    }
    if (wert.Ausgang == Such_Ausgang::Keiner || wert.Ausgang == Such_Ausgang::Keine_Loesung)
        wert.Ausgang = XWerte_Anzahl == 0 ? Such_Ausgang::Keine_Loesung : Such_Ausgang::Keiner;
    return wert;
}
