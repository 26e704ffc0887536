// Records the evaluator's walk (engine/auswertung/gang.h) as a straight-line program: the same walk as
// Formel::Teil_Auswerten, with work that writes instructions instead of computing.
#include "engine/auswertung/formel.h"
#include "engine/auswertung/gang.h"

namespace {

struct Zu_Gross {}; // the program or the registers are full

// What a register holds that no instruction has written yet: loading a constant or x is
// put off until the value is read, so that an operator can take the constant or x directly.
enum class Offen : unsigned char { Nichts, Zahl, X };

// The walk's work when it records: values are registers.
class Aufzeichnen {
public:
    using Wert = int;

    explicit Aufzeichnen(Formel& formel) : f(formel) {}

    void Erzeugen() {
        int pos = 0;
        int tiefe = 0;
        int stapel[Formel_Stapel_Max + 1] = {};
        int ergebnis = Neu();
        Gang<Aufzeichnen>(f, *this, pos, tiefe, stapel).Teil(ergebnis, false);
        Lesen(ergebnis);
        f.Programm_Code_Pos = pos;
        f.Programm_Stapel_Tiefe = tiefe;
        f.Programm_Register = register_anzahl;
    }

    // A register starts as 0 (the walk's running value and operand start at 0); index 0 of
    // Konstanten is never used by a token and always 0.
    int Neu() {
        if (register_anzahl >= Register_Max) throw Zu_Gross{};
        Null(register_anzahl);
        return register_anzahl++;
    }

    void Null(int r) { Zahl(r, 0); }
    void Zahl(int r, int index) {
        offen[r] = Offen::Zahl;
        offen_index[r] = index;
    }
    void X(int r) { offen[r] = Offen::X; }
    void E(int r) { Schreiben(Befehl::E, r); }
    void Pi(int r) { Schreiben(Befehl::Pi, r); }
    void Minus_Zahl(int r, int index) { Schreiben(Befehl::Minus_Zahl, r, index); }
    void Minus_X(int r) { Schreiben(Befehl::Minus_X, r); }

    void Funktion(unsigned char code, int r, int argument) {
        if (offen[argument] == Offen::X) { // sin(x): the function takes x itself
            Schreiben(Befehl::Funktion_X, r, 0, code);
        } else {
            Lesen(argument);
            Schreiben(Befehl::Funktion, r, argument, code);
        }
    }

    void Verknuepfen(unsigned char op, int w, int o) {
        Lesen(w);
        if (offen[o] == Offen::Zahl) {
            const int k = offen_index[o];
            const long double exponent = f.Konstanten[k];
            if (op == '^' && exponent != 0 && Ganzer_Exponent(exponent)) {
                Schreiben(Befehl::Hoch_Ganz, w, 0, 0, static_cast<int>(exponent));
            } else {
                Schreiben(Mit_Zahl(op), w, k);
            }
        } else if (offen[o] == Offen::X) {
            Schreiben(Mit_X(op), w);
        } else {
            Schreiben(Mit_Register(op), w, o);
        }
    }

private:
    Formel& f;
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

    // An instruction that writes register ziel.
    void Schreiben(Befehl befehl, int ziel, int quelle = 0, unsigned char code = 0, int ganz = 0) {
        Ausgeben(befehl, ziel, quelle, code, ganz);
        offen[ziel] = Offen::Nichts;
    }

    // The register's value is about to be read by an instruction: load it if still put off.
    void Lesen(int r) {
        if (offen[r] == Offen::Zahl)
            Ausgeben(Befehl::Zahl, r, offen_index[r]);
        else if (offen[r] == Offen::X)
            Ausgeben(Befehl::X, r);
        offen[r] = Offen::Nichts;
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
};

} // namespace

bool Formel::Programm_Erzeugen() noexcept {
    Programm_Laenge = 0;
    try {
        Aufzeichnen(*this).Erzeugen();
        return true;
    } catch (const Zu_Gross&) {
    } catch (const Stapel_Ueberlauf&) {
    }
    Programm_Laenge = 0;
    return false;
}
