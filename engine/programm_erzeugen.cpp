// Records the evaluator's walk (auswerten.cpp) as a straight-line program. This file mirrors
// Formel::Teil_Auswerten step by step without computing anything: the walk depends on the
// tokens alone, so which operation happens next is known here, only the values are not.
#include "engine/formel.h"
#include "engine/woerter.h"
#include "engine/tokenklassen.h"

namespace {

struct Zu_Gross {}; // the program, the registers or the precedence stack are full

// What a register holds that no instruction has written yet: loading a constant or x is
// put off until the value is read, so that an operator can take the constant or x directly.
enum class Offen : unsigned char { Nichts, Zahl, X };

class Erzeuger {
public:
    explicit Erzeuger(Formel& formel) : f(formel) {}

    void Erzeugen() {
        const int ergebnis = Neues_Register();
        Teil(ergebnis, false);
        Lesen(ergebnis);
        f.Programm_Code_Pos = pos;
        f.Programm_Stapel_Tiefe = tiefe;
        f.Programm_Register = register_anzahl;
    }

private:
    Formel& f;
    int pos = 0;
    int tiefe = 0;
    int stapel[Formel_Stapel_Max + 1] = {};
    int register_anzahl = 0;
    Offen offen[Register_Max] = {};
    int offen_index[Register_Max] = {};

    void Ausgeben(Befehl befehl, int ziel, int quelle = 0, unsigned char code = 0, int ganz = 0) {
        if (f.Programm_Laenge >= Programm_Max) throw Zu_Gross{};
        Anweisung& a = f.Programm[f.Programm_Laenge++];
        a.befehl = befehl;
        a.code = code;
        a.ganz = static_cast<std::int16_t>(ganz);
        a.ziel = static_cast<std::uint16_t>(ziel);
        a.quelle = static_cast<std::uint16_t>(quelle);
    }

    // A register starts as 0 (the walk's running value and operand start at 0); index 0 of
    // Konstanten is never used by a token and always 0.
    int Neues_Register() {
        if (register_anzahl >= Register_Max) throw Zu_Gross{};
        Zuweisen_Zahl(register_anzahl, 0);
        return register_anzahl++;
    }

    void Zuweisen_Zahl(int r, int index) {
        offen[r] = Offen::Zahl;
        offen_index[r] = index;
    }
    void Zuweisen_X(int r) { offen[r] = Offen::X; }
    void Geschrieben(int r) { offen[r] = Offen::Nichts; }

    // The register's value is about to be read by an instruction: load it if still put off.
    void Lesen(int r) {
        if (offen[r] == Offen::Zahl)
            Ausgeben(Befehl::Zahl, r, offen_index[r]);
        else if (offen[r] == Offen::X)
            Ausgeben(Befehl::X, r);
        offen[r] = Offen::Nichts;
    }

    bool Stufe_Endet() const {
        return ::Stufe_Endet(tiefe, stapel[tiefe > 0 ? tiefe : 0], f.Code[pos + 1]);
    }

    void Stufe_Oeffnen(int art) {
        ++tiefe;
        if (tiefe > Formel_Stapel_Max) throw Zu_Gross{};
        if (tiefe > 0) stapel[tiefe] = art;
    }

    // A value token (number, x, e, pi, function, bracket) into register r.
    void Wert(unsigned char t, int r) {
        if (t == Code_Zahl) {
            Zuweisen_Zahl(r, pos);
        } else if (t == 'x') {
            Zuweisen_X(r);
        } else if (t == 'e') {
            Ausgeben(Befehl::E, r);
            Geschrieben(r);
        } else if (t == Code_Pi) {
            Ausgeben(Befehl::Pi, r);
            Geschrieben(r);
        } else if (Ist_Funktionscode(t)) {
            const int argument = Neues_Register();
            Teil(argument, true);
            if (offen[argument] == Offen::X) { // sin(x): the function takes x itself
                Ausgeben(Befehl::Funktion_X, r, 0, t);
            } else {
                Lesen(argument);
                Ausgeben(Befehl::Funktion, r, argument, t);
            }
            Geschrieben(r);
        } else { // '('
            Klammer(r);
        }
    }

    void Klammer(int r) {
        if (f.Code[pos + 1] == '-' && f.Code[pos + 3] == ')') {
            if (f.Code[pos + 2] == Code_Zahl) {
                Ausgeben(Befehl::Minus_Zahl, r, pos + 2);
                Geschrieben(r);
                pos += 3;
                return;
            }
            if (f.Code[pos + 2] == 'x') {
                Ausgeben(Befehl::Minus_X, r);
                Geschrieben(r);
                pos += 3;
                return;
            }
        }
        Stufe_Oeffnen(Stufe_Klammer);
        Zuweisen_Zahl(r, 0); // the bracket's running value starts at 0
        Teil(r, false);
    }

    static bool Ist_Wert(unsigned char t) {
        return t == Code_Zahl || t == 'x' || t == 'e' || t == Code_Pi || Ist_Funktionscode(t) ||
               t == '(';
    }

    void Verknuepfen(unsigned char op, int w, int o) {
        Lesen(w);
        if (offen[o] == Offen::Zahl) {
            const int k = offen_index[o];
            const long double exponent = f.Konstanten[k];
            if (op == '^' && exponent != 0 && Ganzer_Exponent(exponent)) {
                Ausgeben(Befehl::Hoch_Ganz, w, 0, 0, static_cast<int>(exponent));
            } else {
                Ausgeben(Mit_Zahl(op), w, k);
            }
        } else if (offen[o] == Offen::X) {
            Ausgeben(Mit_X(op), w);
        } else {
            Ausgeben(Mit_Register(op), w, o);
        }
        Geschrieben(w);
    }

    static Befehl Mit_Register(unsigned char op) {
        switch (op) {
        case '+':
            return Befehl::Plus;
        case '-':
            return Befehl::Minus;
        case '*':
            return Befehl::Mal;
        case '^':
            return Befehl::Hoch;
        default:
            return Befehl::Durch; // '/' and ':'
        }
    }
    static Befehl Mit_Zahl(unsigned char op) {
        switch (op) {
        case '+':
            return Befehl::Plus_Zahl;
        case '-':
            return Befehl::Minus_Zahl_Op;
        case '*':
            return Befehl::Mal_Zahl;
        case '^':
            return Befehl::Hoch_Zahl;
        default:
            return Befehl::Durch_Zahl;
        }
    }
    static Befehl Mit_X(unsigned char op) {
        switch (op) {
        case '+':
            return Befehl::Plus_X;
        case '-':
            return Befehl::Minus_X_Op;
        case '*':
            return Befehl::Mal_X;
        case '^':
            return Befehl::Hoch_X;
        default:
            return Befehl::Durch_X;
        }
    }

    // Formel::Teil_Auswerten with the running value in register w.
    void Teil(int w, bool argument) {
        if (Stufe_Endet()) return;
        unsigned char op = 0;
        unsigned char t = f.Code[++pos];
        if (Ist_Operator(t)) {
            op = t;
        } else if (Ist_Wert(t)) {
            Wert(t, w);
            if (t == '(' && argument) return;
        } else if (t == ')') {
            return;
        }

        const int o = Neues_Register();
        bool vorhanden = false;
        while (pos < f.Code_Anzahl) {
            if (Stufe_Endet()) return;
            t = f.Code[++pos];
            if (Ist_Operator(t)) {
                op = t;
            } else if (Ist_Wert(t)) {
                Wert(t, o);
                vorhanden = true;
            } else if (t == ')') {
                --tiefe;
                return;
            }

            while (const int stufe = Vorgriff_Stufe(op, f.Code[pos + 1])) {
                Stufe_Oeffnen(stufe);
                Teil(o, false);
                --tiefe;
                vorhanden = true;
            }

            if (vorhanden && op != 0) {
                Verknuepfen(op, w, o);
                vorhanden = false;
                op = 0;
            }
        }
    }
};

} // namespace

bool Formel::Programm_Erzeugen() noexcept {
    Programm_Laenge = 0;
    try {
        Erzeuger(*this).Erzeugen();
        return true;
    } catch (const Zu_Gross&) {
        Programm_Laenge = 0;
        return false;
    }
}
