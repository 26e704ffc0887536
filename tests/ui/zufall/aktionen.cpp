/*
 * Draws random user actions from a seed and plays them against the program's live windows as
 * synthetic Qt events. Aktion_Ziehen turns a seed and an action number into one Aktion through a
 * Wuerfel, so the same pair always gives the same action. Beschreibung renders an action as a
 * readable line. Ausfuehren dispatches it to a helper that first brings the target into view with
 * Erreichen and then types, pastes, clicks or moves the mouse. Edits and buttons are addressed by
 * index through Edit, Edit_Namen and Knoepfe, so those orders must stay in step with Edit_Anzahl
 * and Knopf_Anzahl, and the caller's warten callback is how helpers let the event loop run between
 * steps.
 */
#include "aktionen.h"

#include "platform/dateidialog.h"

#include "ui/beispiele.h"
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/hilfe_fenster.h"
#include "ui/plot_bild.h"
#include "ui/plotter_seite.h"
#include "ui/system_seite.h"
#include "ui/tform1.h"
#include "ui/tform2.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <random>
#include <vector>

namespace {

// ---- Drawing ------------------------------------------------------------------------------------

class Wuerfel {
public:
    explicit Wuerfel(std::uint64_t saat) : zufall_(Mischen(saat)) {}
    // The result lies in 0..n-1: the raw 64-bit draw modulo n. For example, with n = 6 a draw of
    // 20 gives 2. n must be positive.
    int Bis(int n) { return static_cast<int>(zufall_() % static_cast<std::uint64_t>(n)); }
    // Both ends are included: Zwischen(-9, 9) calls Bis(19) and shifts its 0..18 down by 9, giving
    // -9..9.
    int Zwischen(int von, int bis) { return von + Bis(bis - von + 1); }
    // Bis(100) yields 0..99, so Chance(25) is true for the 25 values 0..24; Chance(0) is never
    // true and Chance(100) always is.
    bool Chance(int prozent) { return Bis(100) < prozent; }
    // The full 64-bit draw, used to give a later sub-stream, such as the mouse path or the menu
    // choice, its own seed.
    std::uint64_t Roh() { return zufall_(); }
    // Picks one element with equal odds by drawing its index. N must fit in an int.
    template <class T, std::size_t N> const T& Einer(const std::array<T, N>& liste) {
        return liste[static_cast<std::size_t>(Bis(static_cast<int>(N)))];
    }

private:
    // SplitMix64: neighbouring seeds and numbers give unrelated streams.
    static std::uint64_t Mischen(std::uint64_t z) {
        z += 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Aktion_Ziehen makes a fresh Wuerfel for each action, so no action's draws depend on how many
    // draws earlier actions used.
    std::mt19937_64 zufall_;
};

// The edits, in a fixed order; the kind of text each takes is drawn by Edit_Art.
enum class Edit_Art { Formel, Ganzzahl, Grenze, Zahl };
// The edits are addressed as 0..14. Edit, Edit_Namen and Art_Von must all cover exactly this range
// in the same order.
constexpr int Edit_Anzahl = 15;

// Maps an edit index to the kind of text Text_Fuer makes for it. Every index without a case of its
// own (the equation sides, y1..y6, G1 and G2) takes formulas.
Edit_Art Art_Von(int edit) {
    if (edit == 2 || edit == 3) return Edit_Art::Ganzzahl; // Um, Bereich
    if (edit == 12 || edit == 13) return Edit_Art::Grenze; // Xu, Xo
    if (edit == 14) return Edit_Art::Zahl;                 // Xp
    return Edit_Art::Formel;
}

// Maps an index to the live line edit. Indices 4..9 fall to default and reach the plotter formula
// edits through nummer - 3; for example, 4 gives Formel_Edit[1].
QLineEdit* Edit(int nummer) {
    Gleichung_Seite* g = Form1->Gleichungen_X;
    switch (nummer) {
    case 0:
        return g->GleichLinks_LineEdit;
    case 1:
        return g->GleichRechts_LineEdit;
    case 2:
        return g->Um_Edit;
    case 3:
        return g->Bereich_Edit;
    case 10:
        return Form2->G1_Edit;
    case 11:
        return Form2->G2_Edit;
    case 12:
        return Form2->Xu_Edit;
    case 13:
        return Form2->Xo_Edit;
    case 14:
        return Form2->Xp_Edit;
    default:
        return Form1->Plotter->Formel_Edit[nummer - 3]; // 4..9: y1..y6
    }
}

// Used only by Beschreibung to name the edit an action targets, in the same order as Edit's
// indices.
const std::array<const char*, Edit_Anzahl> Edit_Namen{
    "GleichLinks", "GleichRechts", "Um", "Bereich", "y1", "y2", "y3", "y4",
    "y5",          "y6",           "G1", "G2",      "Xu", "Xo", "Xp"};

// The buttons, with the ones that start or stop a job listed several times: a job is what
// most of the program's threads and timers take part in.
std::vector<QAbstractButton*> Knoepfe() {
    Gleichung_Seite* g = Form1->Gleichungen_X;
    Plotter_Seite* p = Form1->Plotter;
    System_Seite* s = Form1->Gleichungen_XYZ;
    std::vector<QAbstractButton*> knoepfe;
    // The four job buttons are inserted four times, so a uniform draw over this list hits each of
    // them four times as often as any other button.
    for (int i = 0; i < 4; ++i)
        knoepfe.insert(knoepfe.end(), {g->IstGleich_Button, g->Abbrechen_Button, g->Beispiel_Button,
                                       Form2->Integral_BerechenButton});
    // Klicken stores indices into this vector in Aktion::Ziel, so inserting or reordering entries
    // changes what a given seed clicks.
    knoepfe.insert(knoepfe.end(),
                   {g->EingabeClear_Button, g->ListBoxClear_Button, g->Schrittweiter_Items[0],
                    g->Schrittweiter_Items[1], g->Schrittweiter_Items[2], p->Zeichnen_Button,
                    p->Clr_Button, p->Linien_RadioButton, p->Punkte_RadioButton, p->Button1,
                    s->Berechen_XYZ, s->Beispiel_XYZ, s->Tabelle_Loeschen, s->Liste_Loeschen,
                    Form2->NrGleichung_Items[0], Form2->NrGleichung_Items[1], Form2->Copy_Button,
                    p->Ansicht_Button});
    // The checkboxes are read from index 1 up to Formel_Anzahl inclusive.
    for (int i = 1; i <= Plotter_Seite::Formel_Anzahl; ++i)
        knoepfe.push_back(p->Formel_CheckBox[i]);
    for (QRadioButton* item : s->Anzahl_RadioButton_Items)
        knoepfe.push_back(item);
    return knoepfe;
}

// Must equal the size of Knoepfe(): 16 from the four repeated job buttons, 18 from the single
// list, 6 for the formula checkboxes and the rest from System_Seite::Anzahl_Items. Klicken indexes
// the vector with a value drawn below this count.
constexpr int Knopf_Anzahl = 16 + 18 + 6 + System_Seite::Anzahl_Items;

// ---- Texts --------------------------------------------------------------------------------------

const std::array<const char*, 22> Formel_Stuecke{
    "x", "X", "2", "0", "1",    ",",     ".",   "+",    "-",  "*", "/",
    "^", "(", ")", " ", "sin(", "sqrt(", "ln(", "tan(", "pi", "e", "abs("};
// Non-ASCII and control input: several entries lie outside Latin-1, the emoji needs a surrogate
// pair in UTF-16, and the tab is a control character.
const std::array<const char*, 12> Fremde{"ä", "ß", "€", "°", "²",  "√",
                                         "π", "∞", "—", "😀", "\t", "Ω"};

QString Formel_Text(Wuerfel& w, int laenge) {
    QString text;
    for (int i = 0; i < laenge; ++i) {
        // laenge counts pieces, not characters. About 75 in 100 pieces come from Formel_Stuecke
        // (some several characters long), 10 are a lowercase letter, 8 come from Fremde and 7 are
        // an ASCII sign, so the text can be longer than laenge.
        const int art = w.Bis(100);
        if (art < 75)
            text += QString::fromUtf8(w.Einer(Formel_Stuecke));
        else if (art < 85)
            text += QChar('a' + w.Bis(26));
        else if (art < 93)
            text += QString::fromUtf8(w.Einer(Fremde));
        else
            text += QChar("=;!?\"'#&|~<>[]{}@$%"[w.Bis(19)]);
    }
    return text;
}

QString Ziffern(Wuerfel& w, int laenge) {
    QString text;
    for (int i = 0; i < laenge; ++i)
        text += QChar('0' + w.Bis(10));
    return text;
}

// A bound of the integral: mostly a small number, so that a job ends in a few seconds; the
// dialog offers no cancel of its own.
QString Grenze(Wuerfel& w) {
    // There are six equal cases. Case 0 is a one-decimal value with a dot in -9.9..9.9. Case 1 is
    // a short formula with its digits removed, which may leave it empty. Case 2 is empty. Cases
    // 3..5 give an integer in -30..30, so half the draws are plain integers.
    switch (w.Bis(6)) {
    case 0:
        return QString::number(w.Zwischen(-9, 9)) + "." + Ziffern(w, 1);
    case 1:
        return Formel_Text(w, w.Zwischen(1, 4)).remove(QRegularExpression("[0-9]"));
    case 2:
        return "";
    default:
        return QString::number(w.Zwischen(-30, 30));
    }
}

QString Text_Fuer(Wuerfel& w, Edit_Art art) {
    switch (art) {
    case Edit_Art::Formel:
        // A formula of 1..24 pieces.
        return Formel_Text(w, w.Zwischen(1, 24));
    case Edit_Art::Ganzzahl: {
        // The centre takes a leading minus; in the half-width the edit refuses it.
        const QString vorzeichen = w.Chance(25) ? "-" : "";
        // 85 in 100 draws give 1..4 digits, preceded by a minus one time in four. The rest give a
        // short formula, and the drawn sign is then unused.
        return w.Chance(85) ? vorzeichen + Ziffern(w, w.Zwischen(1, 4))
                            : Formel_Text(w, w.Zwischen(1, 6));
    }
    case Edit_Art::Grenze:
        return Grenze(w);
    case Edit_Art::Zahl:
        // Uses a comma as the decimal mark, as in -12,07, in 70 of 100 draws.
        return w.Chance(70) ? QString::number(w.Zwischen(-50, 50)) + "," + Ziffern(w, 2)
                            : Formel_Text(w, w.Zwischen(1, 8));
    }
    // Reached only for a value outside the four enumerators; it gives an empty text.
    return {};
}

QString Zellen_Text(Wuerfel& w) {
    switch (w.Bis(5)) {
    case 0:
        return Formel_Text(w, w.Zwischen(1, 6));
    case 1:
        return QString::number(w.Zwischen(-99, 99)) + "," + Ziffern(w, w.Zwischen(1, 3));
    case 2:
        // Up to 25 digits with an exponent in -400..400. Values such as 9999e400 lie beyond the
        // range of a double.
        return Ziffern(w, w.Zwischen(1, 25)) + "e" + QString::number(w.Zwischen(-400, 400));
    default:
        // Cases 3 and 4 share this small integer, so it comes up two times in five.
        return QString::number(w.Zwischen(-20, 20));
    }
}

// ---- Performing ---------------------------------------------------------------------------------

// One key with its text, as the platform delivers a typed character.
void Zeichen_Senden(QWidget* ziel, const QString& zeichen) {
    // zeichen must not be empty. A single printable ASCII character gets its upper-case code as
    // the key, since Qt::Key_A equals 'A'. Anything else, including tab and surrogate pairs, is
    // sent as Key_unknown with the text only.
    const QChar erstes = zeichen.at(0);
    int taste = Qt::Key_unknown;
    if (zeichen.size() == 1 && erstes.unicode() < 0x80 && erstes.isPrint())
        taste = static_cast<int>(erstes.toUpper().unicode());
    // sendEvent delivers the event synchronously without the queue, so the widget has handled both
    // press and release before this returns.
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, zeichen);
    QCoreApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, zeichen);
    QCoreApplication::sendEvent(ziel, &los);
}

void Text_Senden(QWidget* ziel, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by another unit is sent together with it as one event, so the
        // emoji arrives as one character. A lone high surrogate at the end goes out alone.
        const qsizetype laenge = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        Zeichen_Senden(ziel, text.mid(i, laenge));
        i += laenge - 1;
    }
}

// Brings the control before the user's eyes: its tab, or the dialog through the plotter's
// button. Returns whether it can be used now (shown and enabled).
bool Erreichen(QWidget* control) {
    // A hidden main window would leave every control invisible, so it is shown first.
    if (!Form1->isVisible()) Form1->show();
    // Controls inside Form2 are reached by switching to the plotter tab and clicking Button1, but
    // only if the dialog is not already open.
    if (Form2->isAncestorOf(control)) {
        if (!Form2->isVisible()) {
            Form1->TabbedNotebook1->setCurrentWidget(Form1->Plotter);
            QTest::mouseClick(Form1->Plotter->Button1, Qt::LeftButton);
        }
    } else {
        for (int k = 0; k < Form1->TabbedNotebook1->count(); ++k)
            if (Form1->TabbedNotebook1->widget(k)->isAncestorOf(control))
                Form1->TabbedNotebook1->setCurrentIndex(k);
    }
    // The switch or click may not make the control usable, for example when Button1 is disabled.
    // The result is therefore checked, and every caller skips its action on false.
    return control->isVisible() && control->isEnabled();
}

void Tippen(const Aktion& a, void (*warten)(int)) {
    QLineEdit* edit = Edit(a.Ziel);
    if (!Erreichen(edit)) return;
    edit->setFocus();
    // With all text selected, the first typed character replaces the whole content.
    if (a.Ersetzen) edit->selectAll();
    // Text goes out in blocks of four UTF-16 units with warten(0) after each, so the program's
    // handlers run while typing is still in progress.
    for (qsizetype i = 0; i < a.Text.size(); i += 4) {
        Text_Senden(edit, a.Text.mid(i, 4));
        warten(0);
    }
}

void Einfuegen(const Aktion& a) {
    QLineEdit* edit = Edit(a.Ziel);
    if (!Erreichen(edit)) return;
    edit->setFocus();
    if (a.Ersetzen) edit->selectAll();
    // Overwrites the system clipboard and pastes the whole text with one Ctrl+V, unlike the
    // per-key typing of Tippen.
    QApplication::clipboard()->setText(a.Text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void Zelle_Tippen(const Aktion& a, void (*warten)(int)) {
    QTableView* tabelle = Form1->Gleichungen_XYZ->Tabelle_XYZ;
    if (!Erreichen(tabelle)) return;
    const int spalten = tabelle->model()->columnCount();
    const int zeilen = tabelle->model()->rowCount();
    // Reached with the arrow keys: any cell but the headers of the shown part.
    const QModelIndex zelle =
        tabelle->model()->index(1 + a.Ziel % (zeilen - 1), 1 + (a.Ziel / 16) % (spalten - 1));
    tabelle->setFocus();
    tabelle->setCurrentIndex(zelle);
    for (const QChar zeichen : a.Text) {
        // Focus is looked up for each character because typing may open a cell editor that takes
        // the focus; later keys then go to that editor.
        QWidget* fokus = QApplication::focusWidget();
        Zeichen_Senden(fokus != nullptr ? fokus : tabelle, QString(zeichen));
        warten(0);
    }
    // Zahl 0..2 picks Return, Tab or Escape to end the cell input.
    const Qt::Key ende[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape};
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus != nullptr ? fokus : tabelle, ende[a.Zahl % 3]);
    warten(0);
}

void Klicken(const Aktion& a) {
    // Knoepfe() is rebuilt on every call, so the index always refers to the current widgets. Ziel
    // must be below Knopf_Anzahl.
    QAbstractButton* knopf = Knoepfe()[static_cast<std::size_t>(a.Ziel)];
    if (!Erreichen(knopf)) return;
    QTest::mouseClick(knopf, Qt::LeftButton);
}

// Entry 0 is the prompt, which chooses nothing.
void Beispiel_Waehlen(const Aktion& a, void (*warten)(int)) {
    QComboBox* liste = Form1->Gleichungen_X->Beispiel_ComboBox;
    if (!Erreichen(liste)) return;
    // The click opens the popup. If no popup appears, nothing is chosen.
    QTest::mouseClick(liste, Qt::LeftButton);
    QAbstractItemView* ansicht = liste->view();
    if (ansicht->isVisible()) {
        // The popup takes a release this soon after it opened for the end of the opening click.
        warten(QApplication::doubleClickInterval() + 50);
        // Zahl is 0..Beispiel_Anzahl as drawn in Aktion_Ziehen, so 0 lands on the prompt.
        const QModelIndex eintrag = liste->model()->index(a.Zahl, 0);
        ansicht->scrollTo(eintrag);
        QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {},
                          ansicht->visualRect(eintrag).center());
    }
    // Closes a popup that the click left open, so the next action does not meet a popup holding
    // the input.
    if (ansicht->isVisible()) liste->hidePopup();
}

void Doppelklicken(const Aktion& a) {
    QLineEdit* edit = Edit(a.Ziel);
    if (!Erreichen(edit)) return;
    QTest::mouseDClick(edit, Qt::LeftButton);
}

void Taste(const Aktion& a) {
    QLineEdit* edit = Edit(a.Ziel);
    if (!Erreichen(edit)) return;
    edit->setFocus();
    const Qt::Key tasten[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace,
                              Qt::Key_Delete};
    // Zahl 0..4 selects the key; for example, 3 is Backspace.
    QTest::keyClick(edit, tasten[a.Zahl % 5]);
}

// Moves over the plot, and now and then a turn of the wheel, a drag or a double-click.
void Maus_Bewegen(const Aktion& a, void (*warten)(int)) {
    Plot_Bild* bild = Form1->Plotter->Plot_Image;
    if (!Erreichen(bild)) return;
    // A private Wuerfel seeded from a.Saat gives the same path for the same action, however many
    // draws came before it.
    Wuerfel w(a.Saat);
    const auto maus = [bild](QEvent::Type art, QPointF ort, Qt::MouseButton knopf,
                             Qt::MouseButtons knoepfe) {
        // Carries both the local position and its global mapping, as a real mouse event does.
        QMouseEvent ereignis(art, ort, bild->mapToGlobal(ort), knopf, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(bild, &ereignis);
    };
    for (int i = 0; i < a.Zahl; ++i) {
        // Every start point lies inside the picture, so its width and height must be positive.
        const QPointF ort(w.Bis(bild->width()), w.Bis(bild->height()));
        const int art = w.Bis(100);
        if (art < 60) {
            maus(QEvent::MouseMove, ort, Qt::NoButton, Qt::NoButton);
        } else if (art < 80) {
            // Mostly whole notches of 120 units from -480 to 480, including zero. One turn in five
            // adds -60..60, which gives partial steps.
            const int achtel = w.Zwischen(-4, 4) * 120 + (w.Chance(20) ? w.Zwischen(-60, 60) : 0);
            QWheelEvent rad(ort, bild->mapToGlobal(ort), QPoint(), QPoint(0, achtel), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(bild, &rad);
        } else if (art < 95) {
            maus(QEvent::MouseButtonPress, ort, Qt::LeftButton, Qt::LeftButton);
            QPointF weiter = ort;
            // A drag of 1..5 steps of up to 80 pixels each way, with the button held. The points
            // may leave the picture.
            for (int schritt = w.Zwischen(1, 5); schritt > 0; --schritt) {
                weiter += QPointF(w.Zwischen(-80, 80), w.Zwischen(-80, 80));
                maus(QEvent::MouseMove, weiter, Qt::NoButton, Qt::LeftButton);
                warten(0);
            }
            maus(QEvent::MouseButtonRelease, weiter, Qt::LeftButton, Qt::NoButton);
        } else {
            maus(QEvent::MouseButtonDblClick, ort, Qt::LeftButton, Qt::LeftButton);
        }
        warten(0);
    }
    // The sequence ends with a Leave event, as when the pointer leaves the widget.
    QEvent verlassen(QEvent::Leave);
    QApplication::sendEvent(bild, &verlassen);
}

// Copying some lines of the page's result list or all of them, saving (the file dialog is
// cancelled), the help window (closed again) and the about box.
void Menue_Waehlen(const Aktion& a) {
    if (!Form1->isVisible()) Form1->show();
    switch (a.Zahl) {
    case 0: {
        // Selects three random items (a repeated index counts once), then Kopieren copies the
        // selection. With an empty list the copy is triggered on nothing selected.
        QListWidget* liste = Form1->Ergebnis_Liste();
        if (liste && liste->count() > 0) {
            Wuerfel w(a.Saat);
            liste->clearSelection();
            for (int i = 0; i < 3; ++i)
                liste->item(w.Bis(liste->count()))->setSelected(true);
        }
        Form1->Kopieren_MenuItem->trigger();
        break;
    }
    case 1:
        Form1->Alles_Kopieren_MenuItem->trigger();
        break;
    case 2: {
        // Saved into a folder of the run's own; one save in ten is cancelled.
        static QTemporaryDir ordner;
        const QString pfad = Wuerfel(a.Saat).Chance(10) ? QString() : ordner.filePath("liste.txt");
        // The hook stands in for the file dialog and returns pfad; the empty pfad drawn one time
        // in ten is the cancelled case. The previous hook is restored right after, so the change
        // lasts for this trigger only.
        Speichern_Hook vorher = Speichern_Hook_Setzen(
            [pfad](const QString&, const QString&, const QString&) { return pfad; });
        Form1->Speichern_MenuItem->trigger();
        Speichern_Hook_Setzen(std::move(vorher));
        break;
    }
    case 3:
        Form1->Hilfe_MenuItem->trigger();
        // The help window is closed at once, so it does not stay open over later actions.
        Form1->Hilfe->close();
        break;
    // Aktion_Ziehen draws 0..6 here. Zahl 4 has no case of its own and falls to the about box in
    // default.
    case 5:
        // The value table of the checked formulas, opened and closed again.
        if (!Erreichen(Form1->Plotter->Wertetabelle_Button)) break;
        QTest::mouseClick(Form1->Plotter->Wertetabelle_Button, Qt::LeftButton);
        // The table dialog is looked up by object name among the plotter's children; if none is
        // found, nothing is closed.
        if (auto* tabelle = Form1->Plotter->findChild<QDialog*>("Wertetabelle")) tabelle->close();
        break;
    case 6: {
        // The picture saved as PNG or SVG into the run's folder, or copied.
        if (!Erreichen(Form1->Plotter->Bild_Button)) break;
        // A folder separate from the one the list save uses.
        static QTemporaryDir ordner;
        Wuerfel w(a.Saat);
        // 0 saves a PNG, 1 saves an SVG, and 2 copies the picture instead.
        const int art = w.Bis(3);
        if (art == 2) {
            Form1->Plotter->Bild_Kopieren_Click();
            break;
        }
        const QString pfad = ordner.filePath(art == 0 ? "plot.png" : "plot.svg");
        Speichern_Hook vorher = Speichern_Hook_Setzen(
            [pfad](const QString&, const QString&, const QString&) { return pfad; });
        QTest::mouseClick(Form1->Plotter->Bild_Button, Qt::LeftButton);
        Speichern_Hook_Setzen(std::move(vorher));
        break;
    }
    default:
        Form1->Ueber_MenuItem->trigger();
        break;
    }
}

// Anywhere between the window's minimum and 1920 x 1080, or maximised, or back to normal.
void Groesse_Aendern(const Aktion& a) {
    // Ziel 1 picks the dialog only when it is already shown; otherwise the main window is resized.
    QWidget* fenster = Form2->isVisible() && a.Ziel == 1 ? static_cast<QWidget*>(Form2)
                                                         : static_cast<QWidget*>(Form1);
    if (!fenster->isVisible()) fenster->show();
    switch (a.Zahl) {
    case 0:
        fenster->showMaximized();
        return;
    case 1:
        fenster->showNormal();
        return;
    default: {
        const QSize klein = fenster->minimumSize();
        // expandedTo keeps the upper bound at or above the minimum, so a window whose minimum
        // exceeds 1920 x 1080 always gets exactly its minimum.
        const QSize gross = QSize(1920, 1080).expandedTo(klein);
        // Leaves any maximised state before the resize.
        fenster->showNormal();
        // Breite and Hoehe are per mille of the span. For example, with a minimum width of 400 and
        // Breite 250, the width is 400 + 1520 * 250 / 1000 = 780.
        fenster->resize(klein.width() + (gross.width() - klein.width()) * a.Breite / 1000,
                        klein.height() + (gross.height() - klein.height()) * a.Hoehe / 1000);
        return;
    }
    }
}

} // namespace

Aktion Aktion_Ziehen(std::uint64_t saat, int nummer) {
    // The action number is folded into the seed, so each number in a run gets its own stream and
    // any single action can be drawn again from saat and nummer alone.
    Wuerfel w(saat ^ (static_cast<std::uint64_t>(nummer) * 0xD1B54A32D192ED03ULL));
    Aktion a;
    // Each kind owns a range of 0..999. Clicks (390..749) take 36 % and typing 30 %, while closing
    // the main window (990..992) takes 0.3 %.
    const int art = w.Bis(1000);
    if (art < 300) {
        a.Art = Aktions_Art::Tippen;
        a.Ziel = w.Bis(Edit_Anzahl);
        a.Text = Text_Fuer(w, Art_Von(a.Ziel));
        // Bounds are always replaced; other edits are replaced half the time.
        a.Ersetzen = Art_Von(a.Ziel) == Edit_Art::Grenze || w.Chance(50);
    } else if (art < 320) {
        a.Art = Aktions_Art::Einfuegen;
        a.Ziel = w.Bis(Edit_Anzahl);
        // A bound that is a word asks nothing of the worker; a long number there would.
        a.Text = (Art_Von(a.Ziel) == Edit_Art::Grenze ? "x" : "") +
                 Formel_Text(w, w.Zwischen(100, 3000));
        a.Ersetzen = w.Chance(50);
    } else if (art < 390) {
        a.Art = Aktions_Art::Zelle_Tippen;
        // Ziel holds both choices for Zelle_Tippen: taken modulo the rows for the row, and divided
        // by 16 for the column.
        a.Ziel = w.Bis(16 * 16);
        a.Text = Zellen_Text(w);
        a.Zahl = w.Bis(3);
    } else if (art < 750) {
        a.Art = Aktions_Art::Klicken;
        a.Ziel = w.Bis(Knopf_Anzahl);
    } else if (art < 770) {
        a.Art = Aktions_Art::Beispiel;
        // The range includes 0, the prompt entry.
        a.Zahl = w.Bis(Beispiel_Anzahl + 1);
    } else if (art < 800) {
        a.Art = Aktions_Art::Doppelklicken;
        a.Ziel = w.Bis(Edit_Anzahl);
    } else if (art < 850) {
        a.Art = Aktions_Art::Taste;
        a.Ziel = w.Bis(Edit_Anzahl);
        a.Zahl = w.Bis(5);
    } else if (art < 890) {
        a.Art = Aktions_Art::Seite_Wechseln;
        a.Zahl = w.Bis(3);
    } else if (art < 910) {
        a.Art = Aktions_Art::Massstab;
        // A slider value of 1..3.
        a.Zahl = w.Zwischen(1, 3);
    } else if (art < 950) {
        a.Art = Aktions_Art::Maus_Bewegen;
        a.Zahl = w.Zwischen(1, 20);
        a.Saat = w.Roh();
    } else if (art < 965) {
        // Rare and short: a few thousand actions in a minute are worth more than idle time,
        // and the events run between all actions anyway.
        a.Art = Aktions_Art::Warten;
        a.Zahl = w.Zwischen(20, 600);
    } else if (art < 982) {
        a.Art = Aktions_Art::Dialog_Schliessen;
        a.Zahl = w.Bis(2);
    } else if (art < 990) {
        a.Art = Aktions_Art::Groesse;
        // Ziel picks the window. Zahl 0 maximises it, 1 restores it, and 2..5 resize it to Breite
        // and Hoehe, so two thirds of these actions set a size.
        a.Ziel = w.Bis(2);
        a.Zahl = w.Bis(6);
        // Half of the sizes at the smallest or the largest edge.
        const auto teil = [&w] { return w.Chance(50) ? w.Bis(2) * 1000 : w.Bis(1001); };
        a.Breite = teil();
        a.Hoehe = teil();
    } else if (art < 993) {
        a.Art = Aktions_Art::Fenster_Schliessen;
        // Milliseconds the main window stays closed before it is shown again.
        a.Zahl = w.Zwischen(0, 300);
    } else {
        a.Art = Aktions_Art::Menue;
        a.Zahl = w.Bis(7);
        a.Saat = w.Roh();
    }
    return a;
}

QString Beschreibung(const Aktion& a) {
    const auto kurz = [](const QString& text) {
        // Texts over 60 units are cut and marked with an ellipsis, but the count still reports the
        // full length.
        const QString sichtbar = text.size() > 60 ? text.left(60) + "…" : text;
        return "\"" + sichtbar + "\" (" + QString::number(text.size()) + " Zeichen)";
    };
    // Cell and button indices at or above Edit_Anzahl give an empty name, which the cases for
    // those kinds do not use.
    const QString edit = a.Ziel < Edit_Anzahl ? Edit_Namen[static_cast<std::size_t>(a.Ziel)] : "";
    switch (a.Art) {
    case Aktions_Art::Tippen:
        return "tippen in " + edit + (a.Ersetzen ? " (ersetzt): " : ": ") + kurz(a.Text);
    case Aktions_Art::Einfuegen:
        return "einfügen in " + edit + (a.Ersetzen ? " (ersetzt): " : ": ") + kurz(a.Text);
    case Aktions_Art::Zelle_Tippen:
        return "Zelle " + QString::number(a.Ziel) + ": " + kurz(a.Text) + ", Taste " +
               QString::number(a.Zahl);
    case Aktions_Art::Klicken: {
        // Without the main form the buttons cannot be listed, so only the index is printed. This
        // lets actions be described before the forms exist.
        if (Form1 == nullptr) return "klicken: Knopf " + QString::number(a.Ziel);
        // Builds the same list as Klicken, so the printed text and class name belong to the button
        // the action would click.
        QAbstractButton* knopf = Knoepfe()[static_cast<std::size_t>(a.Ziel)];
        return "klicken: " + knopf->text() + " (" + knopf->metaObject()->className() + ")";
    }
    case Aktions_Art::Beispiel:
        return "Beispiel wählen: Eintrag " + QString::number(a.Zahl);
    case Aktions_Art::Doppelklicken:
        return "doppelklicken: " + edit;
    case Aktions_Art::Taste:
        return "Taste " + QString::number(a.Zahl) + " in " + edit;
    case Aktions_Art::Seite_Wechseln:
        return "Seite " + QString::number(a.Zahl);
    case Aktions_Art::Massstab:
        return "Maßstab " + QString::number(a.Zahl);
    case Aktions_Art::Maus_Bewegen:
        return "Maus über den Plot, " + QString::number(a.Zahl) + " Bewegungen";
    case Aktions_Art::Warten:
        return "warten " + QString::number(a.Zahl) + " ms";
    case Aktions_Art::Dialog_Schliessen:
        // Mirrors the two ways Ausfuehren closes the dialog.
        return a.Zahl == 0 ? "Dialog schließen" : "Escape im Dialog";
    case Aktions_Art::Fenster_Schliessen:
        return "Hauptfenster schließen und neu zeigen nach " + QString::number(a.Zahl) + " ms";
    case Aktions_Art::Menue:
        return "Menü: Eintrag " + QString::number(a.Zahl);
    case Aktions_Art::Groesse:
        return QString(a.Ziel == 1 ? "Dialog" : "Hauptfenster") +
               (a.Zahl == 0 ? " maximiert"
                : a.Zahl == 1
                    ? " normal"
                    : QString(" auf %1/%2 Promille der Größe").arg(a.Breite).arg(a.Hoehe));
    }
    // Reached only for a value outside the enumerators; it gives an empty text.
    return {};
}

void Ausfuehren(const Aktion& a, void (*warten)(int)) {
    switch (a.Art) {
    case Aktions_Art::Tippen:
        Tippen(a, warten);
        break;
    case Aktions_Art::Einfuegen:
        Einfuegen(a);
        break;
    case Aktions_Art::Zelle_Tippen:
        Zelle_Tippen(a, warten);
        break;
    case Aktions_Art::Klicken:
        Klicken(a);
        break;
    case Aktions_Art::Beispiel:
        Beispiel_Waehlen(a, warten);
        break;
    case Aktions_Art::Doppelklicken:
        Doppelklicken(a);
        break;
    case Aktions_Art::Taste:
        Taste(a);
        break;
    case Aktions_Art::Seite_Wechseln:
        if (!Form1->isVisible()) Form1->show();
        // Zahl 0..2 is used directly as the tab index.
        Form1->TabbedNotebook1->setCurrentIndex(a.Zahl);
        break;
    case Aktions_Art::Massstab:
        if (Erreichen(Form1->Plotter->Groesse_TrackBar))
            Form1->Plotter->Groesse_TrackBar->setValue(a.Zahl);
        break;
    case Aktions_Art::Maus_Bewegen:
        Maus_Bewegen(a, warten);
        break;
    case Aktions_Art::Warten:
        // Zahl is handed straight to the caller's warten.
        warten(a.Zahl);
        break;
    case Aktions_Art::Dialog_Schliessen:
        // Does nothing if the dialog is not open. Zahl 0 closes it directly, and 1 sends Escape as
        // a user would.
        if (!Form2->isVisible()) break;
        if (a.Zahl == 0)
            Form2->close();
        else
            QTest::keyClick(Form2, Qt::Key_Escape);
        break;
    case Aktions_Art::Fenster_Schliessen:
        // The main window is closed, the event loop runs through warten, and the window is then
        // shown again, so later actions still find it.
        Form1->close();
        warten(a.Zahl);
        Form1->show();
        break;
    case Aktions_Art::Menue:
        Menue_Waehlen(a);
        break;
    case Aktions_Art::Groesse:
        Groesse_Aendern(a);
        break;
    }
}
