#include "solve/teilflaeche.h"

#include "solve/bericht_zahl.h"
#include "solve/genaues_integral.h"
#include "solve/problemstellen.h"
#include "solve/runden.h"
#include "solve/text/umwandlung.h"

#include <cmath>

namespace {

// A place inside the interval, rounded to what the interval's width can tell, so that the
// edge a bisection finds next to 0 reads 0.
std::string Stelle(long double x, long double breite) {
    const long double stellen = 10 - std::ceil(std::log10(breite > 0 ? breite : 1));
    const long double gerundet = Runden(x, static_cast<double>(stellen));
    return Bericht_Zahl(gerundet == 0 ? 0 : gerundet);
}

std::string Problem_Text(const std::string& name, const Problemstelle& p, long double breite) {
    const std::string an = Stelle(p.P, breite);
    switch (p.Art) {
    case Problem_Art::Polstelle:
        return name + " hat bei x = " + an + " eine Polstelle.";
    case Problem_Art::Undefiniert_Unter:
        return name + " ist für x < " + an + " nicht definiert.";
    case Problem_Art::Undefiniert_Ueber:
        return name + " ist für x > " + an + " nicht definiert.";
    case Problem_Art::Undefiniert_Zwischen:
        return name + " ist zwischen x = " + an + " und x = " + Stelle(p.Q, breite) +
               " nicht definiert.";
    case Problem_Art::Undefiniert_Bei:
        return name + " ist bei x = " + an + " nicht definiert.";
    }
    return "";
}

Teilflaeche Nicht_Definiert_Wegen(std::string grund) {
    Teilflaeche t;
    t.Definiert = false;
    t.Grund = std::move(grund);
    return t;
}

Teilflaeche Integral_Von(Formel& formel, const std::string& name, long double a, long double b) {
    const long double breite = std::fabs(b - a);
    if (const std::optional<Problemstelle> problem = Problem_Suchen(formel, a, b))
        return Nicht_Definiert_Wegen(Problem_Text(name, *problem, breite));
    const Integralwert i = Integral_Genau(formel, a, b);
    switch (i.Ergebnis) {
    case Integralwert::Art::Wert:
        break;
    case Integralwert::Art::Divergent:
        return Nicht_Definiert_Wegen("Das Integral von " + name +
                                     " divergiert bei x = " + Stelle(i.Stelle, breite) + ".");
    case Integralwert::Art::Undefiniert:
        return Nicht_Definiert_Wegen(name + " ist bei x = " + Stelle(i.Stelle, breite) +
                                     " nicht definiert.");
    }
    Teilflaeche t;
    t.Wert = i.Wert;
    t.Fehler = i.Fehler;
    t.Betrag = i.Betrag;
    return t;
}

} // namespace

Teilflaeche Flaeche_Von(Formel& f, Formel* g, long double a, long double b) {
    Teilflaeche flaeche = Integral_Von(f, "f(x)", a, b);
    if (!flaeche.Definiert || g == nullptr) return flaeche;
    const Teilflaeche unten = Integral_Von(*g, "g(x)", a, b);
    if (!unten.Definiert) return unten;
    flaeche.Wert -= unten.Wert;
    flaeche.Fehler += unten.Fehler;
    flaeche.Betrag += unten.Betrag;
    return flaeche;
}

std::string Sichere_Zahl(long double wert, long double fehler, long double skala) {
    if (!std::isfinite(fehler)) return Nicht_Bestimmt;
    if (fehler == 0) return Bericht_Zahl(wert);
    // A value within twice its error of 0 cannot be told from 0; it is 0 to ten digits where
    // that error is below the tenth digit of what made it.
    if (std::fabs(wert) <= 2 * fehler) return fehler <= 1e-10L * skala ? "0" : Nicht_Bestimmt;
    // k digits are certain when every value within the error rounds to the same k digits:
    // then they are the true value's, rounded as the report rounds.
    for (int k = 10; k >= 1; --k) {
        const std::string unten = FloatToStrF(wert - fehler, Zahlformat::Allgemein, k, 0);
        if (unten == FloatToStrF(wert + fehler, Zahlformat::Allgemein, k, 0)) return unten;
    }
    return Nicht_Bestimmt;
}
