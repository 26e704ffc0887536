#include "solve/flaechenbericht.h"

#include "engine/gleitkomma_fehler.h"
#include "solve/integral.h"
#include "solve/text/umwandlung.h"

#include <cmath>

std::string Bericht_Zahl(long double wert) {
    return FloatToStrF(wert, Zahlformat::Allgemein, 10, 0);
}

namespace {

// The differences are rounded to double first; a NaN fails the comparison and counts as too
// close.
bool Fern_Von(long double x, long double grenze) {
    return std::fabs(static_cast<double>(x - grenze)) >= Grenz_Abstand;
}

} // namespace

void Punktliste_Bilden(Punktliste& liste, long double xu, long double xo,
                       const long double xwerte[], int anzahl) {
    liste.Anzahl = 0;
    liste.Punkte[liste.Anzahl++] = xu;
    for (int j = 1; j <= anzahl && liste.Anzahl < Punktliste::Max - 1; ++j) {
        const long double x = xwerte[j];
        // The search runs over whole numbers around Xu..Xo; what it finds outside the bounds
        // would make intervals that run backwards over areas already counted.
        if (x > xu && x < xo && Fern_Von(x, xu) && Fern_Von(x, xo))
            liste.Punkte[liste.Anzahl++] = x;
    }
    liste.Punkte[liste.Anzahl++] = xo;
}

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

    long double summe = 0;
    long double summe_betraege = 0;
    for (int m = 0; m + 1 < liste.Anzahl; ++m) {
        const long double a = liste.Punkte[m];
        const long double b = liste.Punkte[m + 1];
        long double flaeche = Integral_f(a, b);
        if (zwei) {
            const long double g = Integral_g(a, b);
            flaeche = Gleitkomma_Pruefen(flaeche - g, flaeche, g);
        }
        summe = Gleitkomma_Pruefen(summe + flaeche, summe, flaeche);
        const long double betrag = std::fabs(flaeche);
        summe_betraege = Gleitkomma_Pruefen(summe_betraege + betrag, summe_betraege, betrag);
        ziel.Zeile_Anfuegen("Xu  " + Bericht_Zahl(a) + "  bis  " + "Xo  " + Bericht_Zahl(b) +
                            " : Fläche= " + Bericht_Zahl(flaeche));
    }
    ziel.Zeile_Anfuegen("");
    ziel.Zeile_Anfuegen("Summe der Flächen = " + Bericht_Zahl(summe));
    ziel.Zeile_Anfuegen("");
    ziel.Zeile_Anfuegen("Summe der Beträge der Flächen = " + Bericht_Zahl(summe_betraege));

    const long double xp = StrToFloat(eingaben.Xp_Text);
    const long double steigung = Steigung_f(xp);
    ziel.Zeile_Anfuegen(" ");
    ziel.Zeile_Anfuegen("Steigung von f´(xp) = " + Bericht_Zahl(steigung));
}
