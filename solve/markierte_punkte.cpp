#include "solve/markierte_punkte.h"

#include "engine/auswertung/fehlschlag.h"
#include "engine/maschinen_code/kompilat.h"
#include "solve/extremstellen.h"
#include "solve/runden.h"
#include "solve/text/c_format.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace {

// Steps over the range at least; the grid's factor of 1, 2 or 5 makes it up to 2.5 times as
// many.
constexpr long double Ziel_Schritte = 2000;
// The largest |k| of a grid: neighbouring grid points x = k / S then lie at least 8 long
// doubles apart (x has 64 bits), and k stays far from the 2^63 the scan's blocks count in.
constexpr long double K_Max = 0x1p60L;

// 1, 2 or 5 times a power of ten, the smallest not below wert (aufwaerts) or the largest not
// above it; ten's powers below 1 are the nearest long doubles. A margin of 1e-12 keeps 2000 / 20
// on 100 although its quotient and logarithm may round.
long double Glatt(long double wert, bool aufwaerts) {
    const long double exponent = std::floor(std::log10(wert));
    const long double potenz = std::pow(10.0L, exponent);
    const long double m = wert / potenz;
    constexpr long double Faktoren[] = {1, 2, 5, 10};
    if (aufwaerts) {
        for (const long double f : Faktoren)
            if (f >= m * (1 - 1e-12L)) return f * potenz;
        return 10 * potenz;
    }
    long double gewaehlt = Faktoren[0];
    for (const long double f : Faktoren)
        if (f <= m * (1 + 1e-12L)) gewaehlt = f;
    return gewaehlt * potenz;
}

// The roots of links = rechts on the grid, as the equation page's scan finds and refines them:
// one block of the scan over the whole grid, its steps from 1 on, so that step 0 is only the
// point before the first (the block looks at it for a sign change) and the last step only the
// one after the range.
struct Wurzel_Liste {
    std::vector<long double> X; // ascending, at most Punkte_Je_Liste_Max, within von..bis
    bool Gekuerzt = false;
    bool Abgebrochen = false;
};

Wurzel_Liste Wurzeln_Im_Raster(Formel links, Formel rechts, const Abtast_Raster& raster,
                               long double von, long double bis, const std::atomic<bool>& abbruch) {
    Wurzel_Liste liste;
    const auto differenz = Kompilat::Erzeugen_Differenz(links, rechts);
    Block_Ergebnis ergebnis;
    if (!Block_Auswerten(raster, 1, raster.Schritt_Anzahl, links, rechts, abbruch, ergebnis,
                         differenz.get())) {
        liste.Abgebrochen = true;
        return liste;
    }
    if (ergebnis.Ausnahme) std::rethrow_exception(ergebnis.Ausnahme);
    // 0 at every good grid point: the curves coincide (or the curve is the axis), and every
    // point of them would be a root.
    if (ergebnis.Hat_Ersten && ergebnis.Erster_Nichtnull == 0) return liste;
    for (const Block_Fund& fund : ergebnis.Funde) {
        const long double x = fund.Fund.X;
        if (x < von || x > bis) continue;
        if (static_cast<int>(liste.X.size()) >= Punkte_Je_Liste_Max) {
            liste.Gekuerzt = true;
            break;
        }
        liste.X.push_back(x);
    }
    std::sort(liste.X.begin(), liste.X.end());
    return liste;
}

// A formula of the plot, translated.
struct Kurve {
    int Nummer = 0;
    Formel F{};
};

// The formulas that draw a curve, by number: not empty, no unknown word, not refused.
std::vector<Kurve> Kurven_Uebersetzen(const std::vector<Kurven_Formel>& formeln) {
    std::vector<Kurven_Formel> sortiert = formeln;
    std::stable_sort(
        sortiert.begin(), sortiert.end(),
        [](const Kurven_Formel& p, const Kurven_Formel& q) { return p.Nummer < q.Nummer; });
    std::vector<Kurve> kurven;
    kurven.reserve(sortiert.size());
    for (const Kurven_Formel& formel : sortiert) {
        if (formel.Text.find_first_not_of(' ') == std::string::npos) continue;
        Kurve& kurve = kurven.emplace_back();
        kurve.Nummer = formel.Nummer;
        kurve.F.Text_Setzen(formel.Text.c_str());
        kurve.F.Uebersetzen();
        if (kurve.F.Unbekannt_Anzahl != 0) kurven.pop_back();
    }
    return kurven;
}

// The exponent of "%Lg" as the program writes one: "E", no "+", no leading zeros.
std::string Deutsch(const std::string& c_text) {
    std::string text;
    const std::size_t e = c_text.find('e');
    for (std::size_t i = 0; i < std::min(e, c_text.size()); ++i)
        text += c_text[i] == '.' ? ',' : c_text[i];
    if (e == std::string::npos) return text;
    text += 'E';
    std::size_t i = e + 1;
    if (i < c_text.size() && c_text[i] == '-') text += c_text[i];
    if (i < c_text.size() && (c_text[i] == '-' || c_text[i] == '+')) ++i;
    while (i + 1 < c_text.size() && c_text[i] == '0')
        ++i;
    text.append(c_text, i);
    return text;
}

} // namespace

std::optional<Abtast_Raster> Punkt_Raster(long double a, long double b) {
    if (a > b) std::swap(a, b);
    const long double breite = b - a;
    if (!(std::isfinite(a) && std::isfinite(b) && std::isfinite(breite) && breite > 0)) return {};
    long double schritte = Glatt(Ziel_Schritte / breite, true);
    const long double grenze = K_Max / std::max(std::fabs(a), std::fabs(b));
    if (schritte > grenze) schritte = Glatt(grenze, false);
    if (!(std::isfinite(schritte) && schritte > 0)) return {};
    // The products round: a step more where the grid point missed the bound.
    long double k0 = std::floor(a * schritte);
    long double k1 = std::ceil(b * schritte);
    if (k0 / schritte > a) k0 -= 1;
    if (k1 / schritte < b) k1 += 1;
    if (!(k1 > k0)) return {};
    Abtast_Raster raster;
    raster.K_Start = k0 - 1;
    raster.Schritt_Start = 0;
    raster.Schritte = schritte;
    raster.Schritt_Anzahl = static_cast<long long>(k1 - k0) + 2;
    return raster;
}

Markierte_Punkte Punkte_Suchen(const std::vector<Kurven_Formel>& formeln, long double a,
                               long double b, const std::atomic<bool>& abbruch) {
    Markierte_Punkte ergebnis;
    const auto abgebrochen = [&ergebnis] {
        ergebnis.Punkte.clear();
        ergebnis.Gekuerzt = false;
        ergebnis.Abgebrochen = true;
        return ergebnis;
    };
    if (abbruch.load()) return abgebrochen();
    const std::optional<Abtast_Raster> raster = Punkt_Raster(a, b);
    if (!raster) return ergebnis;
    if (a > b) std::swap(a, b);
    std::vector<Kurve> kurven = Kurven_Uebersetzen(formeln);

    // A zero is a root of y = 0, the right side the equation page would be given.
    Formel null{};
    null.Text_Setzen("0");
    null.Uebersetzen();
    for (Kurve& kurve : kurven) {
        const Wurzel_Liste wurzeln = Wurzeln_Im_Raster(kurve.F, null, *raster, a, b, abbruch);
        if (wurzeln.Abgebrochen) return abgebrochen();
        ergebnis.Gekuerzt = ergebnis.Gekuerzt || wurzeln.Gekuerzt;
        for (const long double x : wurzeln.X)
            ergebnis.Punkte.push_back({Punkt_Art::Nullstelle, kurve.Nummer, 0, x, 0});
    }

    for (std::size_t i = 0; i < kurven.size(); ++i) {
        for (std::size_t j = i + 1; j < kurven.size(); ++j) {
            const Wurzel_Liste wurzeln =
                Wurzeln_Im_Raster(kurven[i].F, kurven[j].F, *raster, a, b, abbruch);
            if (wurzeln.Abgebrochen) return abgebrochen();
            ergebnis.Gekuerzt = ergebnis.Gekuerzt || wurzeln.Gekuerzt;
            for (const long double x : wurzeln.X) {
                // The refinement evaluated both sides at its root, so this one has a value.
                const Auswertung y = Auswerten_Bei(kurven[i].F, x);
                if (y.Gescheitert()) continue;
                ergebnis.Punkte.push_back(
                    {Punkt_Art::Schnittpunkt, kurven[i].Nummer, kurven[j].Nummer, x, y.Wert});
            }
        }
    }

    for (Kurve& kurve : kurven) {
        const Extrem_Liste extrema = Extremstellen_Suchen(
            kurve.F, *raster, a, b, Punkte_Je_Liste_Max,
            [](long double p, long double q) { return Koordinate_Text(p) == Koordinate_Text(q); },
            abbruch);
        if (extrema.Abgebrochen) return abgebrochen();
        ergebnis.Gekuerzt = ergebnis.Gekuerzt || extrema.Gekuerzt;
        for (const Extremstelle& stelle : extrema.Stellen)
            ergebnis.Punkte.push_back({stelle.Maximum ? Punkt_Art::Maximum : Punkt_Art::Minimum,
                                       kurve.Nummer, 0, stelle.X, stelle.Y});
    }
    if (abbruch.load()) return abgebrochen();
    return ergebnis;
}

std::string Koordinate_Text(long double wert) {
    return Deutsch(Format_C("%.10Lg", Runden(wert, 10)));
}

std::string Punkt_Text(const Markierter_Punkt& punkt) {
    std::string name;
    switch (punkt.Art) {
    case Punkt_Art::Nullstelle:
        name = "Nullstelle von y" + std::to_string(punkt.Formel);
        break;
    case Punkt_Art::Schnittpunkt:
        name = "Schnittpunkt y" + std::to_string(punkt.Formel) + " und y" +
               std::to_string(punkt.Andere);
        break;
    case Punkt_Art::Maximum:
        name = "Maximum von y" + std::to_string(punkt.Formel);
        break;
    case Punkt_Art::Minimum:
        name = "Minimum von y" + std::to_string(punkt.Formel);
        break;
    }
    return name + ": (" + Koordinate_Text(punkt.X) + " | " + Koordinate_Text(punkt.Y) + ")";
}
