#pragma once

// What must hold after every action of the random use.

#include <QString>

#include <chrono>

// Whether a line may stand in the equation page's result list: a heading, a hint, a result
// (a finite number), a line that says how the search ended, the empty line or the separator.
bool Ergebnis_Zeile_Erlaubt(const QString& zeile);

// Follows the equation page from action to action. Each check returns a finding, empty when
// all holds.
class Seiten_Waechter {
public:
    using Uhr = std::chrono::steady_clock;

    // The result lines added since the last call; a cleared list starts afresh.
    QString Neue_Zeilen_Pruefen();

    // The page must show its idle look once no job has been pending, running or handing over
    // for `ruhe`; a job (a raised flag or a busy look) must end within `frist`.
    QString Zustand_Pruefen(Uhr::duration ruhe, Uhr::duration frist);

    // How long the page has shown its busy look; zero while it is idle.
    Uhr::duration Beschaeftigt_Seit() const;

private:
    int geprueft_ = 0;
    Uhr::time_point ruhig_seit_{};
    bool ruhig_ = false;
    Uhr::time_point beschaeftigt_seit_{};
    bool beschaeftigt_ = false;
    Uhr::time_point flagge_seit_{};
    bool flagge_ = false;
};

// The page's idle look: "=" and "Beispiele" enabled, "Abbrechen" hidden.
bool Seite_Im_Leerlauf();
