#include "solve/text/umwandlung.h"

#include "solve/text/c_format.h"

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

bool Ist_Ziffer(char c) {
    return c >= '0' && c <= '9';
}

// The text without the blanks around it.
std::string Ohne_Leerzeichen(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    const auto ende = text.find_last_not_of(' ');
    return text.substr(anfang, ende - anfang + 1);
}

// Keeps errno as it was: the formula engine reports its failures there, and a conversion
// between an evaluation and the test of errno must not change the outcome.
class Errno_Waechter {
public:
    Errno_Waechter() : wert_(errno) {}
    ~Errno_Waechter() { errno = wert_; }
    Errno_Waechter(const Errno_Waechter&) = delete;
    Errno_Waechter& operator=(const Errno_Waechter&) = delete;

private:
    int wert_;
};

// The decimal digits of a finite value: wert = 0.z[0]z[1]... with z[0] the digit at
// 10^exponent, that is wert = z[0],z[1]z[2]... * 10^exponent. No digits: zero.
struct Ziffern {
    bool negativ = false;
    std::string z;
    int exponent = 0;
};

// The first 20 significant digits of the exact binary value, cut off (not rounded), so that
// rounding at any position below sees the true next digit.
Ziffern Zerlegen(long double wert) {
    Ziffern d;
    d.negativ = std::signbit(wert);
    if (wert == 0) return d;
    std::string text;
    {
        const int modus_vorher = std::fegetround();
        std::fesetround(FE_TOWARDZERO);
        text = Format_C("%.19Le", std::fabs(wert));
        std::fesetround(modus_vorher);
    }
    // text is "d.ddd...de[+-]xx"
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (Ist_Ziffer(text[i])) d.z += text[i];
    d.exponent = std::atoi(text.c_str() + e + 1);
    return d;
}

void Nullen_Entfernen(Ziffern& d) {
    const auto letzte = d.z.find_last_not_of('0');
    d.z.erase(letzte == std::string::npos ? 0 : letzte + 1);
}

// Keeps `anzahl` significant digits; a 5 or more in the next digit rounds up in magnitude.
// anzahl may be 0 or negative when the rounding position lies before the first digit.
void Runden(Ziffern& d, int anzahl) {
    if (anzahl >= static_cast<int>(d.z.size())) {
        Nullen_Entfernen(d);
        return;
    }
    if (anzahl < 0) {
        d.z.clear();
        return;
    }
    const bool aufrunden = d.z[static_cast<std::size_t>(anzahl)] >= '5';
    d.z.resize(static_cast<std::size_t>(anzahl));
    if (aufrunden) {
        int i = anzahl - 1;
        while (i >= 0 && d.z[static_cast<std::size_t>(i)] == '9') {
            d.z[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.z[static_cast<std::size_t>(i)];
        } else {
            d.z.insert(d.z.begin(), '1');
            ++d.exponent;
        }
    }
    Nullen_Entfernen(d);
}

// The digit at the decimal place 10^stelle.
char Ziffer_An(const Ziffern& d, int stelle) {
    const long long index = static_cast<long long>(d.exponent) - stelle;
    if (index < 0 || index >= static_cast<long long>(d.z.size())) return '0';
    return d.z[static_cast<std::size_t>(index)];
}

bool Sonderwert(long double wert, std::string& text) {
    if (std::isnan(wert)) {
        text = "NAN";
        return true;
    }
    if (std::isinf(wert)) {
        text = wert < 0 ? "-INF" : "INF";
        return true;
    }
    return false;
}

std::string Allgemein(long double wert, int genauigkeit, int exponent_stellen) {
    std::string text;
    if (Sonderwert(wert, text)) return text;
    genauigkeit = std::clamp(genauigkeit, 1, 18);
    exponent_stellen = std::clamp(exponent_stellen, 0, 4);
    Ziffern d = Zerlegen(wert);
    Runden(d, genauigkeit);
    if (d.z.empty()) return "0";
    if (d.negativ) text += '-';
    if (d.exponent < -4 || d.exponent >= genauigkeit) {
        text += d.z[0];
        if (d.z.size() > 1) {
            text += ',';
            text.append(d.z, 1);
        }
        text += 'E';
        if (d.exponent < 0) text += '-';
        const std::string exponent = std::to_string(std::abs(d.exponent));
        if (static_cast<int>(exponent.size()) < exponent_stellen)
            text.append(static_cast<std::size_t>(exponent_stellen) - exponent.size(), '0');
        text += exponent;
        return text;
    }
    for (int stelle = std::max(d.exponent, 0); stelle >= 0; --stelle)
        text += Ziffer_An(d, stelle);
    const int letzte_stelle = d.exponent - static_cast<int>(d.z.size()) + 1;
    if (letzte_stelle < 0) {
        text += ',';
        for (int stelle = -1; stelle >= letzte_stelle; --stelle)
            text += Ziffer_An(d, stelle);
    }
    return text;
}

std::string Zahl(long double wert, int genauigkeit, int stellen) {
    std::string text;
    if (Sonderwert(wert, text)) return text;
    genauigkeit = std::clamp(genauigkeit, 1, 18);
    stellen = std::clamp(stellen, 0, 18);
    Ziffern d = Zerlegen(wert);
    if (!d.z.empty()) {
        Ziffern probe = d;
        Runden(probe, genauigkeit);
        // More digits before the comma than the precision holds: the general format.
        if (probe.exponent >= genauigkeit) return Allgemein(wert, genauigkeit, 0);
        // One rounding, at whichever comes first: the last significant or the last decimal digit.
        Runden(d, std::min(genauigkeit, d.exponent + 1 + stellen));
    }
    if (d.negativ && !d.z.empty()) text += '-';
    std::string ganz;
    for (int stelle = std::max(d.exponent, 0); stelle >= 0; --stelle)
        ganz += Ziffer_An(d, stelle);
    if (d.z.empty()) ganz = "0";
    for (std::size_t i = 0; i < ganz.size(); ++i) {
        if (i > 0 && (ganz.size() - i) % 3 == 0) text += '.';
        text += ganz[i];
    }
    if (stellen > 0) {
        text += ',';
        for (int stelle = -1; stelle >= -stellen; --stelle)
            text += Ziffer_An(d, stelle);
    }
    return text;
}

} // namespace

int StrToInt(const std::string& text) {
    const std::string t = Ohne_Leerzeichen(text);
    std::size_t i = 0;
    const bool negativ = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) ++i;
    long long betrag = 0;
    const long long grenze = negativ ? -static_cast<long long>(INT_MIN) : INT_MAX;
    bool gueltig = i < t.size();
    for (; gueltig && i < t.size(); ++i) {
        gueltig = Ist_Ziffer(t[i]);
        betrag = betrag * 10 + (t[i] - '0');
        gueltig = gueltig && betrag <= grenze;
    }
    if (!gueltig) throw Umwandlungs_Fehler("'" + text + "' ist kein gültiger Integerwert");
    return static_cast<int>(negativ ? -betrag : betrag);
}

long double StrToFloat(const std::string& text) {
    const Errno_Waechter errno_waechter;
    std::string t = Ohne_Leerzeichen(text);
    // sign, digits with at most one decimal comma (at least one digit), then an optional
    // exponent with its own sign and at least one digit
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantisse_ziffern = 0;
    while (i < t.size() && Ist_Ziffer(t[i])) {
        ++i;
        ++mantisse_ziffern;
    }
    if (i < t.size() && t[i] == ',') {
        t[i] = '.';
        ++i;
        while (i < t.size() && Ist_Ziffer(t[i])) {
            ++i;
            ++mantisse_ziffern;
        }
    }
    bool gueltig = mantisse_ziffern > 0;
    if (gueltig && i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        gueltig = i < t.size() && Ist_Ziffer(t[i]);
        while (i < t.size() && Ist_Ziffer(t[i]))
            ++i;
    }
    gueltig = gueltig && i == t.size();
    long double wert = 0;
    if (gueltig) {
        char* ende = nullptr;
        wert = strtold_l(t.c_str(), &ende, C_Gebietsschema());
        // Beyond the long double range; a value too small for it reads as 0 or a denormal.
        gueltig = ende == t.c_str() + t.size() && std::isfinite(wert);
    }
    if (!gueltig) throw Umwandlungs_Fehler("'" + text + "' ist kein gültiger Gleitkommawert");
    return wert;
}

std::string IntToStr(long long wert) {
    return std::to_string(wert);
}

std::string FloatToStr(long double wert) {
    return Allgemein(wert, 15, 0);
}

std::string FloatToStrF(long double wert, Zahlformat format, int genauigkeit, int stellen) {
    return format == Zahlformat::Zahl ? Zahl(wert, genauigkeit, stellen)
                                      : Allgemein(wert, genauigkeit, stellen);
}
