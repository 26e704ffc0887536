#include "engine/auswertung/formel.h"
#include "engine/sprache/woerter.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

bool Ist_Ziffer(char c) noexcept {
    return c >= '0' && c <= '9';
}
// ASCII only: the formula language knows no other letters, and a byte of a UTF-8 sequence
// must not reach the C library's classification (negative char is undefined there).
bool Ist_Buchstabe(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// strtod's reading of the number text: the longest prefix of the form digits[.digits];
// there is no exponent, and a text without digits is 0. from_chars keeps the decimal point
// whatever the process locale is.
long double Zahl_Wert(const char* text) noexcept {
    const char* ende = text;
    while (Ist_Ziffer(*ende))
        ++ende;
    if (*ende == '.') {
        const char* nachkomma = ende + 1;
        while (Ist_Ziffer(*nachkomma))
            ++nachkomma;
        ende = nachkomma;
    }
    double wert = 0.0;
    std::from_chars(text, ende, wert, std::chars_format::fixed);
    return wert;
}

} // namespace

void Formel::Text_Setzen(const char* text) noexcept {
    std::size_t laenge = std::strlen(text);
    Text_Zu_Lang = laenge > static_cast<std::size_t>(Formel_Text_Max);
    if (Text_Zu_Lang) laenge = Formel_Text_Max;
    std::memcpy(Text, text, laenge);
    Text[laenge] = '\0';
}

void Formel::Uebersetzen() {
    Lese_Pos = 0;
    Code_Anzahl = 0;
    Programm_Laenge = 0;
    std::memset(Code, 0, sizeof Code);
    for (long double& k : Konstanten)
        k = 0;
    Text[Formel_Text_Max] = '\0';

    int ziel = 0;
    for (int i = 0; Text[i] != '\0'; ++i) {
        char c = Text[i];
        if (c == ' ') continue;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        Text[ziel++] = c;
    }
    Text[ziel] = '\0';

    char kopie[256];
    std::memcpy(kopie, Text, sizeof kopie);
    int laenge = 0;
    bool zu_lang = false;
    for (int i = 0; kopie[i] != '\0'; ++i) {
        const bool stern = Ist_Ziffer(kopie[i]) && Ist_Buchstabe(kopie[i + 1]);
        if (laenge + (stern ? 2 : 1) > Formel_Text_Max) {
            zu_lang = true;
            break;
        }
        Text[laenge++] = kopie[i];
        if (stern) Text[laenge++] = '*';
    }
    Text[laenge] = '\0';

    if (zu_lang || Text_Zu_Lang) {
        Ablehnen();
        return;
    }
    Zerlegen();
    if (Unbekannt_Anzahl == 0 && !Programm_Erzeugen()) Ablehnen();
}

void Formel::Naechstes_Zeichen() noexcept {
    if (Text[Lese_Pos] != '\0') {
        Zeichen = Text[Lese_Pos];
        ++Lese_Pos;
    } else {
        Zeichen = '\0';
    }
}

void Formel::Zahl_Lesen() noexcept {
    int laenge = 0;
    while (Ist_Ziffer(Zeichen) || Zeichen == ',' || Zeichen == '.') {
        // The text holds at most Formel_Text_Max characters, so the number always fits.
        if (laenge < Formel_Text_Max) Zahl_Text[laenge++] = Zeichen == ',' ? '.' : Zeichen;
        Naechstes_Zeichen();
    }
    Zahl_Text[laenge] = '\0';
    Konstanten[Code_Anzahl] = Zahl_Wert(Zahl_Text);
    Code[Code_Anzahl] = Code_Zahl;
}

void Formel::Zerlegen() noexcept {
    Code_Anzahl = 0;
    Unbekannt_Anzahl = 0;
    Lese_Pos = 0;
    Naechstes_Zeichen();
    while (Zeichen != '\0') {
        // Leave room for Code_Ende; a longer code is refused as a whole.
        if (Code_Anzahl + 1 >= Formel_Code_Max) {
            Ablehnen();
            return;
        }
        switch (Zeichen) {
        case '+':
        case '-':
        case '*':
        case '/':
        case ':':
        case '(':
        case ')':
        case '^':
            ++Code_Anzahl;
            Code[Code_Anzahl] = static_cast<unsigned char>(Zeichen);
            Naechstes_Zeichen();
            continue;
        default:
            break;
        }
        if (Ist_Ziffer(Zeichen) || Zeichen == '.') {
            ++Code_Anzahl;
            Zahl_Lesen();
            continue;
        }
        char wort[80];
        int laenge = 0;
        if (Ist_Buchstabe(Zeichen)) {
            while (Ist_Buchstabe(Zeichen)) {
                if (laenge < 79) wort[laenge] = Zeichen;
                ++laenge;
                Naechstes_Zeichen();
            }
        } else {
            Naechstes_Zeichen(); // a character that starts no token is one unknown word
        }
        ++Code_Anzahl;
        if (laenge == 0 || laenge > 79) {
            Code[Code_Anzahl] = Code_Unbekannt;
        } else {
            Code[Code_Anzahl] = Wort_Code(std::string_view(wort, static_cast<std::size_t>(laenge)));
        }
        if (Code[Code_Anzahl] == Code_Unbekannt) ++Unbekannt_Anzahl;
    }
    ++Code_Anzahl;
    Code[Code_Anzahl] = Code_Ende;
}

// A formula beyond the engine's capacities is refused: it translates like a single unknown
// word, so every caller treats it as a formula it cannot evaluate.
void Formel::Ablehnen() noexcept {
    std::memset(Code, 0, sizeof Code);
    for (long double& k : Konstanten)
        k = 0;
    Code[1] = Code_Unbekannt;
    Code[2] = Code_Ende;
    Code_Anzahl = 2;
    Unbekannt_Anzahl = 1;
    Programm_Laenge = 0;
}
