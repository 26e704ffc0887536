#pragma once

#include "engine/auswertung/formel.h"

#include <cctype>
#include <cerrno>
#include <string>

// A fresh, zero-filled formula translated from text.
inline Formel Uebersetzt(const std::string& text) {
    Formel f{};
    f.Text_Setzen(text.c_str());
    f.Uebersetzen();
    return f;
}

// One translated formula with the marks of its last evaluation.
struct Messung {
    long double wert;
    int fehler;
    int fehlernummer; // errno after the evaluation, cleared before it
};

inline Messung Messen_Bei(Formel& f, long double x) {
    f.X = x;
    errno = 0;
    const long double wert = f.Auswerten();
    return {wert, f.Fehler, errno};
}

inline Messung Formel_Auswerten(const std::string& text, long double x = 0) {
    static Formel f; // a global-like, zero-filled object, as the program uses them
    f.Text_Setzen(text.c_str());
    f.Uebersetzen();
    return Messen_Bei(f, x);
}

// Test names may hold only letters, digits and underscores.
inline std::string Testname(const std::string& text) {
    std::string name;
    for (const char c : text)
        name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
    return name.empty() ? "leer" : name;
}
