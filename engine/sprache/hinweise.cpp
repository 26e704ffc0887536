#include "engine/sprache/hinweise.h"

#include "engine/auswertung/formel.h"
#include "engine/auswertung/tokenklassen.h"
#include "engine/sprache/lesart.h"
#include "engine/sprache/woerter.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

bool Ist_Ziffer(char c) noexcept {
    return c >= '0' && c <= '9';
}
bool Ist_Buchstabe(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Ist_Zeichen(char c) noexcept {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == ':' || c == '(' || c == ')' ||
           c == '^';
}
// A byte inside a UTF-8 sequence, after its first.
bool Ist_Folgebyte(char c) noexcept {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

bool Ist_Wert_Anfang(unsigned char t) noexcept {
    return t == Code_Zahl || t == Code_X || t == Code_E || t == Code_Pi || t == '(' ||
           Ist_Funktionscode(t);
}
bool Ist_Wert_Ende(unsigned char t) noexcept {
    return t == Code_Zahl || t == Code_X || t == Code_E || t == Code_Pi || t == ')';
}

// Where one token stands in the normalised text: [Anfang, Ende).
struct Stueck {
    int Anfang = 0;
    int Ende = 0;
};

// The token boundaries of the normalised text, cut as the tokenizer cuts them, 1-based like
// Formel::Code. Empty when they do not match the code: then the engine refused the text.
std::vector<Stueck> Stuecke_Finden(const Formel& f) {
    std::vector<Stueck> stuecke(1);
    const char* text = f.Text;
    int i = 0;
    while (text[i] != '\0') {
        const int anfang = i;
        const char c = text[i];
        unsigned char erwartet = Code_Unbekannt;
        if (Ist_Zeichen(c)) {
            ++i;
            erwartet = static_cast<unsigned char>(c);
        } else if (Ist_Ziffer(c) || c == '.') {
            while (Ist_Ziffer(text[i]) || text[i] == ',' || text[i] == '.')
                ++i;
            erwartet = Code_Zahl;
        } else if (Ist_Buchstabe(c)) {
            while (Ist_Buchstabe(text[i]))
                ++i;
            const int laenge = i - anfang;
            if (laenge < 80)
                erwartet =
                    Wort_Code(std::string_view(text + anfang, static_cast<std::size_t>(laenge)));
        } else {
            ++i;
        }
        stuecke.push_back({anfang, i});
        const int index = static_cast<int>(stuecke.size()) - 1;
        if (index >= f.Code_Anzahl || f.Code[index] != erwartet) return {};
    }
    if (static_cast<int>(stuecke.size()) != f.Code_Anzahl) return {};
    return stuecke;
}

// For each character of the normalised text, the character of the typed text it came from,
// counted from 1: translation drops blanks and puts a "*" between a digit and a letter.
std::vector<int> Stellen_Finden(std::string_view eingabe, const char* text) {
    std::string ohne_leer;
    std::vector<int> nummern;
    int nummer = 0;
    for (char c : eingabe) {
        if (!Ist_Folgebyte(c)) ++nummer;
        if (c == ' ') continue;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        ohne_leer += c;
        nummern.push_back(nummer);
    }
    std::string normal;
    std::vector<int> stellen;
    for (std::size_t k = 0; k < ohne_leer.size(); ++k) {
        normal += ohne_leer[k];
        stellen.push_back(nummern[k]);
        if (Ist_Ziffer(ohne_leer[k]) && k + 1 < ohne_leer.size() &&
            Ist_Buchstabe(ohne_leer[k + 1])) {
            normal += '*';
            stellen.push_back(nummern[k]);
        }
    }
    if (normal != text) { // cannot happen for a text the engine took; count plainly then
        stellen.clear();
        for (int k = 0; text[k] != '\0'; ++k)
            stellen.push_back(k + 1);
    }
    return stellen;
}

// A word that school or other programs use, and the word of the formula language for it.
struct Ersatz {
    std::string_view Wort;
    std::string_view Gemeint;
};
constexpr Ersatz Ersatzwoerter[] = {
    {"exp", "expn"}, {"lg", "log"},      {"wurzel", "sqrt"}, {"root", "sqrt"},
    {"tg", "tan"},   {"arcsin", "asin"}, {"arccos", "acos"}, {"arctan", "atan"},
};

struct Teilwort {
    std::string Text;
    bool Funktion;
};

std::optional<Teilwort> Bekanntes_Wort(std::string_view wort) {
    for (const Ersatz& e : Ersatzwoerter)
        if (e.Wort == wort) return Teilwort{std::string(e.Gemeint), true};
    const unsigned char code = Wort_Code(wort);
    if (code == Code_Unbekannt || code == Code_Y) return std::nullopt;
    return Teilwort{std::string(wort), Ist_Funktionscode(code)};
}

// The unknown word cut into known words, the fewest pieces; empty when it cannot be cut.
std::vector<Teilwort> Zerteilen(std::string_view wort) {
    const std::size_t n = wort.size();
    // beste[k]: the fewest pieces for the first k letters, with the start of the last piece.
    std::vector<int> anzahl(n + 1, -1);
    std::vector<std::size_t> start(n + 1, 0);
    anzahl[0] = 0;
    for (std::size_t ende = 1; ende <= n; ++ende)
        for (std::size_t anfang = 0; anfang < ende; ++anfang) {
            if (anzahl[anfang] < 0 || !Bekanntes_Wort(wort.substr(anfang, ende - anfang))) continue;
            if (anzahl[ende] < 0 || anzahl[anfang] + 1 < anzahl[ende]) {
                anzahl[ende] = anzahl[anfang] + 1;
                start[ende] = anfang;
            }
        }
    std::vector<Teilwort> teile;
    if (anzahl[n] < 0) return teile;
    for (std::size_t ende = n; ende > 0; ende = start[ende])
        teile.push_back(*Bekanntes_Wort(wort.substr(start[ende], ende - start[ende])));
    std::reverse(teile.begin(), teile.end());
    return teile;
}

// What the writer of an unknown word probably meant: sinx is sin(x), xx is x*x, exp is expn.
std::string Vorschlag(std::string_view wort) {
    // A long run of letters is no slip of the pen; cutting it up would only repeat it.
    if (wort.size() > 12) return "";
    const std::vector<Teilwort> teile = Zerteilen(wort);
    if (teile.empty()) return "";
    if (teile.size() == 1) return teile[0].Text;
    std::string rest;
    for (std::size_t k = 1; k < teile.size(); ++k) {
        if (teile[k].Funktion) return "";
        rest += (k > 1 ? "*" : "") + teile[k].Text;
    }
    if (teile[0].Funktion) return teile[0].Text + "(" + rest + ")";
    return teile[0].Text + "*" + rest;
}

// The look at one formula: its tokens with their places in the normalised and the typed text,
// the hints found so far, and the formula as it is read.
class Pruefung {
public:
    Pruefung(std::string_view eingabe, const Formel& formel, std::vector<Stueck> stuecke)
        : f(formel), stuecke_(std::move(stuecke)), stellen_(Stellen_Finden(eingabe, formel.Text)),
          n_(formel.Code_Anzahl - 1) {}

    std::vector<Hinweis> Alle() {
        Woerter_Pruefen();
        if (f.Unbekannt_Anzahl == 0) {
            lesart_ = Lesart(f);
            Zehnerpotenzen_Pruefen();
            Nachbarn_Pruefen();
            Klammern_Pruefen();
        }
        std::stable_sort(hinweise_.begin(), hinweise_.end(),
                         [](const Hinweis& a, const Hinweis& b) { return a.Stelle < b.Stelle; });
        std::vector<Hinweis> einmal;
        for (Hinweis& h : hinweise_)
            if (std::none_of(einmal.begin(), einmal.end(),
                             [&](const Hinweis& e) { return e.Text == h.Text; }))
                einmal.push_back(std::move(h));
        return einmal;
    }

private:
    const Formel& f;
    std::vector<Stueck> stuecke_;
    std::vector<int> stellen_;
    int n_; // tokens before Code_Ende
    std::string lesart_;
    std::vector<Hinweis> hinweise_;
    std::vector<int> zehner_e_; // the tokens e of numbers written as powers of ten

    unsigned char Code(int i) const noexcept { return i >= 1 && i <= n_ ? f.Code[i] : Code_Ende; }
    int Stelle(int i) const {
        const auto k = static_cast<std::size_t>(stuecke_[static_cast<std::size_t>(i)].Anfang);
        return k < stellen_.size() ? stellen_[k] : static_cast<int>(k) + 1;
    }
    std::string Text(int von, int bis) const {
        const Stueck& a = stuecke_[static_cast<std::size_t>(von)];
        const Stueck& b = stuecke_[static_cast<std::size_t>(bis)];
        return std::string(f.Text + a.Anfang, f.Text + b.Ende);
    }
    std::string Gelesen() const {
        return std::string(f.Text) + " wird als " + lesart_ + " gelesen – ";
    }
    void Melden(Hinweis_Art art, int token, std::string text) {
        hinweise_.push_back({art, Stelle(token), std::move(text)});
    }

    // The first token of the value that ends at token i: a bracket group with the function
    // written before it, or the token itself.
    int Wert_Anfang(int i) const {
        if (Code(i) != ')') return i;
        int tiefe = 0;
        for (int k = i; k >= 1; --k) {
            if (Code(k) == ')') {
                ++tiefe;
            } else if (Code(k) == '(' && --tiefe == 0) {
                return Ist_Funktionscode(Code(k - 1)) ? k - 1 : k;
            }
        }
        return i;
    }
    // The last token of the value that starts at token i.
    int Wert_Ende(int i) const {
        const unsigned char t = Code(i);
        if (Ist_Funktionscode(t)) return Ist_Wert_Anfang(Code(i + 1)) ? Wert_Ende(i + 1) : i;
        if (t != '(') return i;
        int tiefe = 0;
        for (int k = i; k <= n_; ++k) {
            if (Code(k) == '(') {
                ++tiefe;
            } else if (Code(k) == ')' && --tiefe == 0) {
                return k;
            }
        }
        return n_;
    }
    // The value at token i with the powers (and, mit_punkt, the products) that bind to it.
    int Kette_Ende(int i, bool mit_punkt) const {
        int ende = Wert_Ende(i);
        while ((Code(ende + 1) == '^' || (mit_punkt && Ist_Punkt(Code(ende + 1)))) &&
               Ist_Wert_Anfang(Code(ende + 2)))
            ende = Wert_Ende(ende + 2);
        return ende;
    }

    void Woerter_Pruefen() {
        for (int i = 1; i <= n_; ++i) {
            if (Code(i) == Code_Y) {
                Melden(Hinweis_Art::Wort_Ohne_Bedeutung, i,
                       "„y“ steht für nichts und wird übergangen – die Variable heißt x (Zeichen " +
                           std::to_string(Stelle(i)) + ").");
                continue;
            }
            if (Code(i) != Code_Unbekannt) continue;
            std::string wort = Text(i, i);
            if (Ist_Folgebyte(wort[0])) continue; // part of the character before
            // A character of several bytes is one token per byte: name it whole.
            for (int k = i + 1;
                 k <= n_ && Code(k) == Code_Unbekannt && Ist_Folgebyte(Text(k, k)[0]); ++k)
                wort += Text(k, k);
            const std::string stelle = " (Zeichen " + std::to_string(Stelle(i)) + ")";
            if (!Ist_Buchstabe(wort[0])) {
                Melden(Hinweis_Art::Unbekanntes_Wort, i,
                       "„" + wort + "“ gehört nicht zur Formelsprache" + stelle + ".");
                continue;
            }
            const std::string gemeint = Vorschlag(wort);
            if (gemeint.empty())
                Melden(Hinweis_Art::Unbekanntes_Wort, i,
                       "„" + wort + "“ ist kein bekanntes Wort" + stelle + ".");
            else
                Melden(Hinweis_Art::Unbekanntes_Wort, i,
                       "„" + wort + "“ ist kein bekanntes Wort – meinten Sie " + gemeint + "?" +
                           stelle);
        }
    }

    // A number written as calculators write a power of ten, 1E-20 or 2,5e3: the language
    // reads e as Euler's number, 1*e-20, and a learner would never see it in the result.
    void Zehnerpotenzen_Pruefen() {
        for (int i = 1; i + 2 <= n_; ++i) {
            if (Code(i) != Code_Zahl || Code(i + 1) != '*' || Code(i + 2) != Code_E) continue;
            const Stueck& zahl = stuecke_[static_cast<std::size_t>(i)];
            const Stueck& e = stuecke_[static_cast<std::size_t>(i + 2)];
            // Only the "*" the translation put between the digit and the letter.
            if (e.Anfang != zahl.Ende + 1) continue;
            int exponent = i + 3;
            std::string vorzeichen;
            if (Code(exponent) == '-' || Code(exponent) == '+') {
                if (Code(exponent) == '-') vorzeichen = "-";
                ++exponent;
            }
            if (Code(exponent) != Code_Zahl) continue;
            const std::string mantisse = Text(i, i);
            const std::string hoch = Text(exponent, exponent);
            const std::string potenz =
                vorzeichen.empty() ? "10^" + hoch : "10^(" + vorzeichen + hoch + ")";
            zehner_e_.push_back(i + 2);
            Melden(Hinweis_Art::Zehnerpotenz, i,
                   mantisse + "e" + Text(i + 3, exponent) + " wird als " + mantisse + "*e" +
                       Text(i + 3, exponent) + " gelesen – e ist die Eulersche Zahl 2,718…; für " +
                       mantisse + "·" + potenz + " " + mantisse + "*" + potenz + " schreiben.");
        }
    }

    void Nachbarn_Pruefen() {
        for (int i = 1; i <= n_; ++i) {
            const unsigned char t = Code(i);
            const unsigned char u = Code(i + 1);
            // 1e5 is said once, as a power of ten.
            if (std::find(zehner_e_.begin(), zehner_e_.end(), i) != zehner_e_.end()) continue;
            if (Ist_Wert_Ende(t) && Ist_Wert_Anfang(u)) {
                Melden(Hinweis_Art::Wert_Nach_Wert, i + 1,
                       Gelesen() + "für ein Produkt " + Text(Wert_Anfang(i), i) + "*" +
                           Text(i + 1, Wert_Ende(i + 1)) + " schreiben.");
            }
            if (Ist_Operator(t) && Ist_Operator(u) && !(t == '+' && u == '-')) Zeichenpaar(i);
            if (Ist_Operator(t) && (i == n_ || u == ')')) {
                Melden(Hinweis_Art::Zeichen_Am_Ende, i,
                       Gelesen() + "nach „" + static_cast<char>(t) + "“ fehlt ein Wert.");
            }
        }
    }

    // Two operators in a row at token i: the second replaces the first.
    void Zeichenpaar(int i) {
        const auto t = static_cast<char>(Code(i));
        const auto u = static_cast<char>(Code(i + 1));
        if (u == '-' && Ist_Wert_Anfang(Code(i + 2))) {
            const std::string links =
                Ist_Wert_Ende(Code(i - 1)) ? Text(Wert_Anfang(i - 1), i - 1) : "";
            // What a negative operand after t has to hold: after "^" the value alone, after a
            // product its powers, after "-" its products too.
            const int ende = t == '^' ? Wert_Ende(i + 2) : Kette_Ende(i + 2, t == '-');
            Melden(Hinweis_Art::Zeichen_Nach_Zeichen, i + 1,
                   Gelesen() + links + t + "(-" + Text(i + 2, ende) + ") schreiben.");
            return;
        }
        Melden(Hinweis_Art::Zeichen_Nach_Zeichen, i + 1,
               Gelesen() + "von „" + t + u + "“ zählt nur das zweite Zeichen.");
    }

    void Klammern_Pruefen() {
        std::vector<int> offen;
        bool zu_viel = false;
        for (int i = 1; i <= n_; ++i) {
            if (Code(i) == '(') {
                offen.push_back(i);
            } else if (Code(i) == ')') {
                if (!offen.empty()) {
                    offen.pop_back();
                } else if (!zu_viel) {
                    zu_viel = true;
                    Melden(Hinweis_Art::Klammer_Zu_Viel, i,
                           Gelesen() + "zu dieser „)“ fehlt die „(“ (Zeichen " +
                               std::to_string(Stelle(i)) + ").");
                }
            }
        }
        if (offen.empty()) return;
        const std::string fehlt = offen.size() == 1
                                      ? "es fehlt eine „)“."
                                      : "es fehlen " + std::to_string(offen.size()) + " „)“.";
        Melden(Hinweis_Art::Klammer_Fehlt, offen.front(), Gelesen() + fehlt);
    }
};

} // namespace

std::string Ablehnung(Hinweis_Art art, std::string_view subjekt) {
    const std::string_view aussage = art == Hinweis_Art::Zu_Lang
                                         ? " ist zu lang (höchstens 255 Zeichen)."
                                         : " ist zu lang oder zu tief geschachtelt.";
    return std::string(subjekt) + std::string(aussage);
}

std::vector<Hinweis> Hinweise_Finden(std::string_view eingabe, const Formel& formel) {
    if (eingabe.size() > static_cast<std::size_t>(Formel_Text_Max))
        return {{Hinweis_Art::Zu_Lang, 0, Ablehnung(Hinweis_Art::Zu_Lang, "Die Formel")}};
    std::vector<Stueck> stuecke = Stuecke_Finden(formel);
    if (stuecke.empty())
        return {
            {Hinweis_Art::Zu_Umfangreich, 0, Ablehnung(Hinweis_Art::Zu_Umfangreich, "Die Formel")}};
    return Pruefung(eingabe, formel, std::move(stuecke)).Alle();
}

std::vector<Hinweis> Hinweise_Finden(std::string_view eingabe) {
    // A formula is large (its recorded program); it lives on the heap for this one look.
    auto formel = std::make_unique<Formel>();
    const std::string text(eingabe);
    formel->Text_Setzen(text.c_str());
    formel->Uebersetzen();
    return Hinweise_Finden(eingabe, *formel);
}

bool Abgelehnt(const std::vector<Hinweis>& hinweise) noexcept {
    return std::any_of(hinweise.begin(), hinweise.end(), [](const Hinweis& h) {
        return h.Art == Hinweis_Art::Zu_Lang || h.Art == Hinweis_Art::Zu_Umfangreich;
    });
}
