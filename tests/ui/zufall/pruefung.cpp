/*
 * Checks what must hold on the equation page after each action. Ergebnis_Zeile_Erlaubt sorts a
 * result line into results, search-end lines, check lines, hints and headings, rejecting anything
 * else. Seiten_Waechter remembers how many list lines it has already checked, so each line is
 * checked once. It also remembers, for three states (a job flag raised, all quiet, the page
 * looking busy), since when each has held. Zustand_Pruefen must be called after every action so
 * that it sees each state begin and can time it.
 */
#include "pruefung.h"

#include "platform/ttimer.h"
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Hints are recognised by their shape: a quoted word, a " gelesen – " reading note, the "too long"
// openings, or the two empty-side sentences.
bool Ist_Hinweis(const QString& zeile) {
    return (zeile.contains(QString::fromUtf8("„")) && zeile.contains(QString::fromUtf8("“"))) ||
           zeile.contains(QString::fromUtf8(" gelesen – ")) ||
           zeile.startsWith("Die Formel ist zu ") || zeile.startsWith("Die linke Seite ist zu ") ||
           zeile.startsWith("Die rechte Seite ist zu ") ||
           zeile == QString::fromUtf8("Die linke Seite ist leer – sie zählt als 0.") ||
           zeile == QString::fromUtf8("Die rechte Seite ist leer – sie zählt als 0.");
}

} // namespace

bool Ergebnis_Zeile_Erlaubt(const QString& zeile) {
    // A character cut in two on its way through the engine's byte texts.
    if (zeile.contains(QChar::ReplacementCharacter)) return false;
    // A result is X, an index from 1, " = ", a space or minus sign, then digits with an optional
    // fraction and exponent, so "X1 = nan" and "X2 =  inf" fail.
    static const QRegularExpression loesung(
        R"(^X[1-9][0-9]* = [ -][0-9]+(\.[0-9]+)?(e[+-][0-9]+)?$)");
    // Where a search stopped is written by the float-to-text conversion, with the comma.
    static const QRegularExpression abbruch(
        "^" + QRegularExpression::escape(QString::fromUtf8(Zeile_Abgebrochen)) +
        R"(-?[0-9]+(,[0-9]+)?(E[+-]?[0-9]+)?$)");
    // Any line that starts like a result is held to the strict result form and never reaches the
    // looser " = " heading rule at the end; "X1 = nan" would pass that rule.
    static const QRegularExpression wie_loesung(R"(^X[0-9])");
    // The separator is exactly 161 dashes.
    if (zeile.isEmpty() || zeile == QString(161, QChar('-'))) return true;
    if (wie_loesung.match(zeile).hasMatch()) return loesung.match(zeile).hasMatch();
    // What the check of a list says: it runs, what it proved, where it stopped.
    static const QRegularExpression pruefung(QString::fromUtf8(
        R"(^(Geprüft: Im Suchbereich gibt es (keine weiteren Lösungen|sicher keine Lösung|[0-9]+ )"
        R"(Lösungen)\.|Nicht entschieden: .* kann es (weitere )?Lösungen geben\.|)"
        R"(Prüfung abgebrochen bei x = -?[0-9]+(,[0-9]+)?(E[+-]?[0-9]+)?\.)( Die Prüfung .*| X.*)?$)"));
    if (zeile == QString::fromUtf8(Zeile_Pruefung_Laeuft) ||
        zeile == QString::fromUtf8(Zeile_Keine_Gefunden))
        return true;
    if (pruefung.match(zeile).hasMatch()) return true;
    if (zeile == QString::fromUtf8(Zeile_Keine_Loesung) ||
        zeile == QString::fromUtf8(Zeile_Identitaet) ||
        zeile == QString::fromUtf8(Meldung_Unbekanntes_Wort) ||
        zeile == QString::fromUtf8(Zeile_Liste_Voll))
        return true;
    // A search-end line must carry a number, so the prefix followed by "nan" is rejected.
    if (zeile.startsWith(QString::fromUtf8(Zeile_Abgebrochen)))
        return abbruch.match(zeile).hasMatch();
    // A heading whose left side fills the heading's 255 bytes has lost its " = ".
    return Ist_Hinweis(zeile) || zeile.contains(" = ") || zeile.toUtf8().size() >= 252;
}

bool Seite_Im_Leerlauf() {
    const Gleichung_Seite* seite = Form1->Gleichungen_X;
    return seite->IstGleich_Button->isEnabled() && seite->Beispiel_Button->isEnabled() &&
           seite->Abbrechen_Button->isHidden();
}

QString Seiten_Waechter::Neue_Zeilen_Pruefen() {
    const QListWidget* liste = Form1->Gleichungen_X->Ergebnisse_ListBox;
    // A count below what was already checked means the list was cleared, so checking starts again
    // at its first line.
    if (liste->count() < geprueft_) geprueft_ = 0;
    for (; geprueft_ < liste->count(); ++geprueft_) {
        const QString zeile = liste->item(geprueft_)->text();
        // On a bad line the counter is not advanced, so the next call reports the same line again;
        // the report counts lines from 1.
        if (!Ergebnis_Zeile_Erlaubt(zeile))
            return "Zeile " + QString::number(geprueft_ + 1) + " der Ergebnisliste: \"" + zeile +
                   "\"";
    }
    return {};
}

QString Seiten_Waechter::Zustand_Pruefen(Uhr::duration ruhe, Uhr::duration frist) {
    const Uhr::time_point jetzt = Uhr::now();
    const bool flagge = Rechnen_Flag.load() != 0 || Rechen_Auftrag.load() != Auftrag_Keiner;
    // Nothing pending or running, and no result timer still to fire. A cancelled job that
    // still refines shows no flag either; `ruhe` is far longer than that takes.
    const bool ruhig =
        !flagge && !Form1->Ausgabe_XWerte->Enabled() && !Form2->AusgabeIntegral->Enabled();
    const bool beschaeftigt = !Seite_Im_Leerlauf();

    // Each start time is taken only when its state turns from false to true. If a state ends and
    // begins again between two calls, it keeps its older start time.
    if (ruhig && !ruhig_) ruhig_seit_ = jetzt;
    ruhig_ = ruhig;
    if (flagge && !flagge_) flagge_seit_ = jetzt;
    flagge_ = flagge;
    if (beschaeftigt && !beschaeftigt_) beschaeftigt_seit_ = jetzt;
    beschaeftigt_ = beschaeftigt;

    // With ruhe of 3 s, a page still busy 3 s after everything went quiet is a finding, even if it
    // has not yet reached the longer frist.
    if (ruhig && beschaeftigt && jetzt - ruhig_seit_ >= ruhe)
        return "die Gleichungsseite bleibt nach dem Ende des Jobs beschäftigt";
    if (flagge && jetzt - flagge_seit_ >= frist) return "ein Job endet nicht in seiner Zeit";
    if (beschaeftigt && jetzt - beschaeftigt_seit_ >= frist)
        return "die Gleichungsseite ist länger beschäftigt, als ein Job dauern darf";
    return {};
}

Seiten_Waechter::Uhr::duration Seiten_Waechter::Beschaeftigt_Seit() const {
    return beschaeftigt_ ? Uhr::now() - beschaeftigt_seit_ : Uhr::duration::zero();
}
