// The keyboard on the real windows: Return and Escape on the equation page, the editing keys in
// its number edits, Return in the plotter's formulas, Return and Escape in the integral dialog, and
// the order in which Tab walks through each page and the dialog.
#include "support/dialogfelder.h"
#include "support/ergebnisliste.h"
#include "support/ui_fixture.h"

#include "platform/ttimer.h"
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/plot_bild.h"
#include "ui/plot_farben.h"
#include "ui/plotter_seite.h"
#include "ui/start.h"
#include "ui/system_seite.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "worker/auftrag.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {

// Upper bound for every polled wait on a search or report. A wait ends as soon as its condition
// holds, so this bound only decides when a hung search fails the test.
constexpr int Warten_ms = 60000;
// The row of the tab order table that walks the integral dialog instead of a page.
constexpr int Integral_Dialog = -1;

// The equation page is read through Form1 on each call, so the helpers below act on the page of
// the shared main window.
Gleichung_Seite* Gleichungen() {
    return Form1->Gleichungen_X;
}

// Idle needs all three at once: "=" enabled, "Abbrechen" hidden and Rechnen_Flag at 0. A page
// whose button is back but whose flag is still set counts as busy, so polling on this waits for
// the end of the whole search.
bool Leerlauf() {
    return Gleichungen()->IstGleich_Button->isEnabled() &&
           Gleichungen()->Abbrechen_Button->isHidden() && Rechnen_Flag.load() == 0;
}

// The text is cleared and then sent as key presses, so the edit handles it as typed input, with
// its checks and undo steps, rather than as text set from code.
void Eingeben(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The result list is emptied first, so after the next search it holds only that search's lines,
// which the tests compare as a whole.
void Gleichung_Eingeben(const QString& links, const QString& rechts) {
    Gleichungen()->Ergebnisse_ListBox->clear();
    Eingeben(Gleichungen()->GleichLinks_LineEdit, links);
    Eingeben(Gleichungen()->GleichRechts_LineEdit, rechts);
}

// No job pending or running, no result timer waiting.
bool Ruhig() {
    // Stricter than Leerlauf: besides the idle page, the job slot must be back at Auftrag_Keiner
    // and both output timers stopped. A test polling on it therefore does not go on while lines of
    // the integral report may still be added.
    return Leerlauf() && Rechen_Auftrag.load() == Auftrag_Keiner &&
           !Form1->Ausgabe_XWerte->Enabled() && !Form2->AusgabeIntegral->Enabled();
}

// Button1 lives on the plotter, so that tab is made current before the click. The dialog must be
// visible right after the click, but activation is polled, because the tab walk reads the focus
// widget of the active window.
void Dialog_Zeigen() {
    Form1->TabbedNotebook1->setCurrentIndex(1);
    QTest::mouseClick(Form1->Plotter->Button1, Qt::LeftButton);
    QVERIFY(Form2->isVisible());
    Form2->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form2));
}

// The widget that has the keyboard, named for the failure message.
QString Name(const QWidget* widget) {
    // A null widget yields "(keines)", so a step that left no widget with the focus still gives a
    // readable message.
    if (widget == nullptr) return "(keines)";
    // Only buttons and line edits add a text; any other widget shows its class with empty quotes.
    // For example, a QLineEdit holding X^2 gives QLineEdit "X^2", and a QSlider gives QSlider "".
    QString text;
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(widget))
        text = knopf->text();
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        text = edit->text();
    return QString("%1 \"%2\"").arg(widget->metaObject()->className(), text);
}

} // namespace

// All test functions share the windows made in initTestCase. init brings them back to a known
// state before each function and each data row, and the tests themselves put back what they change
// in the edits.
class Tastatur_Test : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests. Tab walks and focus checks need Form1 to be exposed and the
    // active window, so both are awaited.
    void initTestCase() {
        Fenster_Erzeugen();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    // A test may end with the dialog shown or a search still running. This hides the dialog, makes
    // Form1 active again, shows the equation page and waits until the page is idle.
    void init() {
        Form2->hide();
        Form1->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
        Form1->TabbedNotebook1->setCurrentIndex(0);
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms);
    }

    void return_loest_die_gleichung_data() {
        QTest::addColumn<bool>("rechts");
        QTest::newRow("in the left side") << false;
        QTest::newRow("in the right side") << true;
    }

    // Return must start the search from either side: right after the key, "=" is disabled and
    // "Abbrechen" shown, checked before any waiting. x^2 = x+2 has the roots -1 and 2, listed
    // under the lower-cased equation, the positive one with a space where a sign would stand. The
    // edit keeps its text, so Return typed nothing.
    void return_loest_die_gleichung() {
        QFETCH(bool, rechts);
        Gleichung_Eingeben("X^2", "X+2");
        QLineEdit* edit =
            rechts ? Gleichungen()->GleichRechts_LineEdit : Gleichungen()->GleichLinks_LineEdit;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!Gleichungen()->IstGleich_Button->isEnabled());
        QVERIFY(Gleichungen()->Abbrechen_Button->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms);
        QCOMPARE(Liste(),
                 (QStringList{"x^2 = x+2", "", "X1 = -1", "X2 =  2", Keine_Weiteren, Trenner}));
        QCOMPARE(edit->text(), rechts ? QString("X+2") : QString("X^2"));
    }

    // While a search runs "=" is disabled, and Return must not request a second one.
    void return_waehrend_der_suche_tut_nichts() {
        // The click starts the search, so the Return in the left side and the keypad Enter in the
        // right side both arrive while "=" is disabled.
        Gleichung_Eingeben("3*X", "15");
        QTest::mouseClick(Gleichungen()->IstGleich_Button, Qt::LeftButton);
        QVERIFY(!Gleichungen()->IstGleich_Button->isEnabled());
        QTest::keyClick(Gleichungen()->GleichLinks_LineEdit, Qt::Key_Return);
        QTest::keyClick(Gleichungen()->GleichRechts_LineEdit, Qt::Key_Enter);
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms);
        // A pending request stays pending past the result timer; give it time to show.
        QTest::qWait(500);
        // After the extra wait the page is still idle and the list holds one result block, so
        // neither key queued a second search.
        QVERIFY(Leerlauf());
        QCOMPARE(Liste(), (QStringList{"3*x = 15", "", "X1 =  5", Keine_Weiteren, Trenner}));
    }

    // A scan of 200 million points, cancelled at once: it ends long before it could have
    // listed the 63662 zeros of sin(x) in the range.
    void escape_bricht_die_suche_ab() {
        // A half width of 100000 spans 200000 units, which hold about 200000/π ≈ 63662 zeros of
        // sin(x).
        Gleichungen()->Bereich_Edit->setText("100000");
        Gleichungen()->Schrittweite_Waehlen(2);
        Gleichung_Eingeben("sin(x)", "0");
        Gleichungen()->GleichLinks_LineEdit->setFocus();
        QTest::keyClick(Gleichungen()->GleichLinks_LineEdit, Qt::Key_Return);
        // Checked right after Return, so the Escape below reaches a running search.
        QVERIFY(Gleichungen()->Abbrechen_Button->isVisible());
        QTest::keyClick(Gleichungen()->GleichLinks_LineEdit, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms);
        // A cancel resets the bar to 0, which tells a cancelled search apart from one that
        // finished.
        QCOMPARE(Gleichungen()->ProgressBar1->value(), 0);
        // On failure the message gives the number of lines actually listed.
        QVERIFY2(Liste().size() < 1000, qPrintable(QString::number(Liste().size())));
        // The range and step are put back, since the shared page keeps them for the tests that
        // follow.
        Gleichungen()->Bereich_Edit->setText("1000");
        Gleichungen()->Schrittweite_Waehlen(1);
    }

    // With "Abbrechen" hidden Escape does nothing: the full progress bar of the last search
    // stays full (a cancel would reset it).
    void escape_ohne_suche_tut_nichts() {
        // A complete search runs first, so the bar stands at its maximum before Escape.
        Gleichung_Eingeben("3*X", "15");
        QTest::keyClick(Gleichungen()->GleichRechts_LineEdit, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms);
        const int voll = Gleichungen()->ProgressBar1->maximum();
        QCOMPARE(Gleichungen()->ProgressBar1->value(), voll);
        Gleichungen()->GleichRechts_LineEdit->setFocus();
        QTest::keyClick(Gleichungen()->GleichRechts_LineEdit, Qt::Key_Escape);
        // Gives a cancel, had Escape caused one, time to reset the bar before it is read.
        QTest::qWait(300);
        QCOMPARE(Gleichungen()->ProgressBar1->value(), voll);
        QVERIFY(Leerlauf());
        QCOMPARE(Liste(), (QStringList{"3*x = 15", "", "X1 =  5", Keine_Weiteren, Trenner}));
    }

    // The usual editing keys in the number edits: Ctrl+A selects all, so typing replaces the
    // number; Ctrl+Z gives back the number before the typing, also when the page corrected
    // what was typed; Ctrl+Shift+Z brings the typing back.
    void bearbeitungstasten_in_zahlfeldern_data() {
        // edit picks Um_Edit or Bereich_Edit, vorher is set as text, getippt is typed over the
        // selection, and nachher is what the edit then shows and the stored number becomes. The
        // last two rows show corrections: a half width of 0 becomes 1, and a centre of 2000000000
        // becomes 1000000000.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("centre") << "Um"
                                << "1234"
                                << "10"
                                << "10";
        QTest::newRow("half width") << "Bereich"
                                    << "1234"
                                    << "10"
                                    << "10";
        QTest::newRow("negative centre") << "Um"
                                         << "7"
                                         << "-50"
                                         << "-50";
        QTest::newRow("half width corrected to 1") << "Bereich"
                                                   << "1000"
                                                   << "0"
                                                   << "1";
        QTest::newRow("centre above the limit") << "Um"
                                                << "-3"
                                                << "2000000000"
                                                << "1000000000";
    }

    void bearbeitungstasten_in_zahlfeldern() {
        QFETCH(QString, edit);
        QFETCH(QString, vorher);
        QFETCH(QString, getippt);
        QFETCH(QString, nachher);
        // The lambda reads Um_Wert or Bereich_Wert anew on each call, so every check sees the
        // number after the last key.
        QLineEdit* ziel = edit == "Um" ? Gleichungen()->Um_Edit : Gleichungen()->Bereich_Edit;
        const auto zahl = [&] { return edit == "Um" ? Um_Wert.load() : Bereich_Wert.load(); };
        ziel->setText(vorher);
        ziel->setFocus();
        // Moving the cursor to the end without a selection makes the next check prove that Ctrl+A
        // made the selection.
        ziel->end(false);
        QTest::keyClick(ziel, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(ziel->selectedText(), vorher);
        // For example, "0" typed over a selected "1000" in Bereich gives "1", and Bereich_Wert
        // becomes 1.
        QTest::keyClicks(ziel, getippt);
        QCOMPARE(ziel->text(), nachher);
        QCOMPARE(zahl(), nachher.toInt());
        // One Ctrl+Z returns vorher and its number, even in a corrected row, where typing 0 had
        // left 1 in the edit.
        QTest::keyClick(ziel, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ziel->text(), vorher);
        QCOMPARE(zahl(), vorher.toInt());
        QTest::keyClick(ziel, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ziel->text(), nachher);
        QCOMPARE(zahl(), nachher.toInt());
        // Both edits go back to 0 and 1000, whatever the row changed.
        Gleichungen()->Um_Edit->setText("0");
        Gleichungen()->Bereich_Edit->setText("1000");
    }

    // One undo step is a run of typing or a run of deleting, as in any edit.
    void rueckgaengig_in_schritten() {
        // Trace: 1234 is selected and replaced by 567, two Backspaces leave 5, and the minus after
        // a digit is refused. The first Ctrl+Z undoes the run of deleting back to 567, the second
        // undoes the run of typing back to 1234, and the third finds nothing left and keeps 1234.
        // The refused minus adds no step.
        QLineEdit* um = Gleichungen()->Um_Edit;
        um->setText("1234");
        um->setFocus();
        QTest::keyClick(um, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(um, "567");
        QTest::keyClick(um, Qt::Key_Backspace);
        QTest::keyClick(um, Qt::Key_Backspace);
        QCOMPARE(um->text(), QString("5"));
        QTest::keyClicks(um, "-");
        QCOMPARE(um->text(), QString("5"));
        QTest::keyClick(um, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(um->text(), QString("567"));
        QTest::keyClick(um, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(um->text(), QString("1234"));
        QTest::keyClick(um, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(um->text(), QString("1234"));
        um->setText("0");
    }

    // Ctrl+V takes a number the edit could have been typed into it, and nothing else.
    void einfuegen_in_zahlfelder_data() {
        // Without alles_markiert the cursor stays at the end where setText put it, so the pasted
        // text is appended: "10" and "05" give "1005", while "3" and "-4" would give "3-4", which
        // is refused. A refused paste leaves vorher.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<bool>("alles_markiert");
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("negative centre") << "Um"
                                         << "0" << true << "-25"
                                         << "-25";
        QTest::newRow("digits appended") << "Bereich"
                                         << "10" << false << "05"
                                         << "1005";
        QTest::newRow("minus not at the start") << "Um"
                                                << "3" << false << "-4"
                                                << "3";
        QTest::newRow("not a number") << "Um"
                                      << "3" << true << "12a"
                                      << "3";
        QTest::newRow("negative half width") << "Bereich"
                                             << "1000" << true << "-25"
                                             << "1000";
        QTest::newRow("decimal comma") << "Bereich"
                                       << "1000" << true << "2,5"
                                       << "1000";
    }

    void einfuegen_in_zahlfelder() {
        QFETCH(QString, edit);
        QFETCH(QString, vorher);
        QFETCH(bool, alles_markiert);
        QFETCH(QString, ablage);
        QFETCH(QString, nachher);
        QLineEdit* ziel = edit == "Um" ? Gleichungen()->Um_Edit : Gleichungen()->Bereich_Edit;
        ziel->setText(vorher);
        ziel->setFocus();
        if (alles_markiert) ziel->selectAll();
        QApplication::clipboard()->setText(ablage);
        QTest::keyClick(ziel, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ziel->text(), nachher);
        // For a refused paste the text is already vorher, and Ctrl+Z must keep it there.
        QTest::keyClick(ziel, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ziel->text(), vorher);
        Gleichungen()->Um_Edit->setText("0");
        Gleichungen()->Bereich_Edit->setText("1000");
    }

    // Return in a formula of the plotter draws, as "Zeichnen" does.
    void return_im_plotter_zeichnet_data() {
        // One row for each formula, y1 to y6.
        QTest::addColumn<int>("nummer");
        for (int i = 1; i <= 6; ++i)
            QTest::newRow(qPrintable(QString("y%1").arg(i))) << i;
    }

    // Only the tested formula is checked and the picture is cleared first, so the colour read
    // below can come only from this formula's curve.
    void return_im_plotter_zeichnet() {
        QFETCH(int, nummer);
        Plotter_Seite* plotter = Form1->Plotter;
        Form1->TabbedNotebook1->setCurrentIndex(1);
        QStringList texte;
        for (int i = 1; i <= 6; ++i) {
            texte << plotter->Formel_Edit[i]->text();
            plotter->Formel_CheckBox[i]->setChecked(i == nummer);
        }
        plotter->Clr_ButtonClick();
        Eingeben(plotter->Formel_Edit[nummer], "x");
        QTest::keyClick(plotter->Formel_Edit[nummer], Qt::Key_Return);
        // The mask drops the alpha byte, so only red, green and blue are compared.
        const QRgb farbe = Kurven_Farbe(nummer).rgb() & 0xffffff;
        // Pixel (1125, 925) lies 100 right of and 100 above (1025, 1025), on the diagonal that the
        // curve of y = x takes through that point.
        QCOMPARE(plotter->Plot_Image->Flaeche.Pixel(1025 + 100, 1025 - 100) & 0xffffff, farbe);
        // The axes show that the whole plot was drawn.
        QCOMPARE(plotter->Plot_Image->Flaeche.Pixel(10, 1025) & 0xffffff, QRgb{0x808080});
        // Return typed nothing into the formula.
        QCOMPARE(plotter->Formel_Edit[nummer]->text(), QString("x"));
        for (int i = 1; i <= 6; ++i) {
            // The texts are restored, but afterwards only y1 is checked, whatever was checked
            // before.
            plotter->Formel_Edit[i]->setText(texte[i - 1]);
            plotter->Formel_CheckBox[i]->setChecked(i == 1);
        }
    }

    // Escape hides the integral dialog, as closing it does.
    void escape_versteckt_den_dialog() {
        // Xu is changed before Escape and read after it, which shows that hiding keeps the edits'
        // contents.
        Dialog_Zeigen();
        Form2->Xu_Edit->setText("-1");
        QTest::keyClick(Form2->Xp_Edit, Qt::Key_Escape);
        QVERIFY(Form2->isHidden());
        QCOMPARE(Form2->Xu_Edit->text(), QString("-1"));
        // Xu ends at -2.
        Form2->Xu_Edit->setText("-2");
    }

    // Return in each edit of the integral dialog writes the report, as "Integral_Berechen"
    // does, and types nothing into the edit.
    void return_im_dialog_berechnet_data() {
        // anzahl picks the mode through NrGleichung_Items[anzahl - 1]. The g(x) row needs mode 2,
        // since in mode 1 its edit is hidden.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("f(x)") << "G1" << 1;
        QTest::newRow("g(x)") << "G2" << 2;
        QTest::newRow("Xu") << "Xu" << 1;
        QTest::newRow("Xo") << "Xo" << 1;
        QTest::newRow("Xp") << "Xp" << 1;
    }

    void return_im_dialog_berechnet() {
        QFETCH(QString, edit);
        QFETCH(int, anzahl);
        Dialog_Zeigen();
        QTest::mouseClick(Form2->NrGleichung_Items[anzahl - 1], Qt::LeftButton);
        Eingeben(Form2->G1_Edit, "x^2");
        Eingeben(Form2->G2_Edit, "x");
        Eingeben(Form2->Xu_Edit, "0");
        Eingeben(Form2->Xo_Edit, "2");
        // The output list is emptied before the key, so any line in it afterwards belongs to this
        // report.
        Form2->Ausgabe_ListBox->clear();
        QLineEdit* const edits[] = {Form2->G1_Edit, Form2->G2_Edit, Form2->Xu_Edit, Form2->Xo_Edit,
                                    Form2->Xp_Edit};
        QStringList texte;
        for (const QLineEdit* e : edits)
            texte << e->text();
        QLineEdit* ziel = Dialog_Edit(edit);
        QTest::keyClick(ziel, Qt::Key_Return);
        // Right after the key, before any waiting, the dialog has written into the equation page:
        // f(x) to the left side, and to the right side 0.0 in mode 1 or g(x) in mode 2.
        QCOMPARE(Gleichungen()->GleichLinks_LineEdit->text(), QString("x^2"));
        QCOMPARE(Gleichungen()->GleichRechts_LineEdit->text(),
                 anzahl == 1 ? QString("0.0") : QString("x"));
        // The report is read only once lines exist and all jobs and timers have settled. Its first
        // line starts with the lower bound 0 as typed.
        QTRY_VERIFY_WITH_TIMEOUT(Form2->Ausgabe_ListBox->count() > 0 && Ruhig(), Warten_ms);
        const QString erste = Form2->Ausgabe_ListBox->item(0)->text();
        QVERIFY2(erste.startsWith("Xu  0  bis  Xo  "), qPrintable(erste));
        QStringList nachher;
        for (const QLineEdit* e : edits)
            nachher << e->text();
        // All five edits still hold their texts, so Return typed nothing, not even into the edit
        // that had the key.
        QCOMPARE(nachher, texte);
        // Back to mode 1, the mode the other tests expect the dialog in.
        QTest::mouseClick(Form2->NrGleichung_Items[0], Qt::LeftButton);
    }

    // Tab from the first control walks the list, on the pages round to the first again;
    // Shift+Tab walks it back. A group of radio buttons is one stop (Qt's rule): the button
    // that had the focus last, else the first one in the chain ("Linien -" on the plotter).
    void tabulator_reihenfolge_data() {
        // seite is a tab index, or Integral_Dialog for the dialog. folge lists each stop in order,
        // with the tab bar reiter as the stop between a page's last control and its first.
        QTest::addColumn<int>("seite");
        QTest::addColumn<QList<QWidget*>>("folge");
        QTabBar* reiter = Form1->TabbedNotebook1->tabBar();

        const Gleichung_Seite* g = Form1->Gleichungen_X;
        QTest::newRow("Gleichungen_X") << 0
                                       << QList<QWidget*>{g->GleichLinks_LineEdit,
                                                          g->GleichRechts_LineEdit,
                                                          g->IstGleich_Button,
                                                          g->Beispiel_Button,
                                                          g->Beispiel_ComboBox,
                                                          g->EingabeClear_Button,
                                                          g->Um_Edit,
                                                          g->Bereich_Edit,
                                                          g->Schrittweiter_Items[0],
                                                          g->Ergebnisse_ListBox,
                                                          g->ListBoxClear_Button,
                                                          reiter,
                                                          g->GleichLinks_LineEdit};

        const Plotter_Seite* p = Form1->Plotter;
        QTest::newRow("Plotter") << 1
                                 << QList<QWidget*>{p->ScrollBox1,
                                                    p->y1_CheckBox,
                                                    p->y1_Edit,
                                                    p->y2_CheckBox,
                                                    p->y2_Edit,
                                                    p->y3_CheckBox,
                                                    p->y3_Edit,
                                                    p->y4_CheckBox,
                                                    p->y4_Edit,
                                                    p->y5_CheckBox,
                                                    p->y5_Edit,
                                                    p->y6_CheckBox,
                                                    p->y6_Edit,
                                                    p->Linien_RadioButton,
                                                    p->Zeichnen_Button,
                                                    p->Clr_Button,
                                                    p->Groesse_TrackBar,
                                                    p->Button1,
                                                    p->Ansicht_Button,
                                                    p->Markieren_CheckBox,
                                                    p->Wertetabelle_Button,
                                                    p->Bild_Button,
                                                    reiter,
                                                    p->ScrollBox1};

        // Tab inside the table moves from cell to cell: the walk starts after it and ends
        // before it.
        const System_Seite* s = Form1->Gleichungen_XYZ;
        QTest::newRow("Gleichungen_XYZ") << 2
                                         << QList<QWidget*>{s->Berechen_XYZ,
                                                            s->Rechenweg_XYZ,
                                                            s->Beispiel_XYZ,
                                                            s->Tabelle_Loeschen,
                                                            s->ListBox_XYZ,
                                                            s->Liste_Loeschen,
                                                            s->Anzahl_RadioButton_Items[0],
                                                            reiter};

        // In mode 1 the g(x) edit is hidden.
        const TForm2* d = Form2;
        // The dialog row walks round and ends at its first radio button again.
        QTest::newRow("Integral-Dialog") << Integral_Dialog
                                         << QList<QWidget*>{d->NrGleichung_Items[0],
                                                            d->G1_Edit,
                                                            d->Xu_Edit,
                                                            d->Xo_Edit,
                                                            d->Xp_Edit,
                                                            d->Copy_Button,
                                                            d->Ausgabe_ListBox,
                                                            d->Integral_BerechenButton,
                                                            d->NrGleichung_Items[0]};
    }

    // The first widget gets the focus as if reached by Tab, and the walk starts only once it
    // really has it. Each Tab goes to whatever has the focus, so the first wrong stop fails at
    // once, and its message names the step, the widget reached and the one expected.
    void tabulator_reihenfolge() {
        QFETCH(int, seite);
        QFETCH(QList<QWidget*>, folge);
        if (seite == Integral_Dialog)
            Dialog_Zeigen();
        else
            Form1->TabbedNotebook1->setCurrentIndex(seite);
        folge.first()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), folge.first());
        for (qsizetype i = 1; i < folge.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() == folge[i],
                     qPrintable(QString("Schritt %1: %2 statt %3")
                                    .arg(i)
                                    .arg(Name(QApplication::focusWidget()), Name(folge[i]))));
        }
        // The walk back starts at the second to last entry, since the last is where the forward
        // walk ended. On a page that entry is the tab bar, so Shift+Tab from the first control
        // must reach it.
        for (qsizetype i = folge.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(QApplication::focusWidget() == folge[i],
                     qPrintable(QString("Zurück %1: %2 statt %3")
                                    .arg(i)
                                    .arg(Name(QApplication::focusWidget()), Name(folge[i]))));
        }
        // Back to the equation page, which init also sets.
        Form1->TabbedNotebook1->setCurrentIndex(0);
    }
};

VERANTIS_UI_TEST_MAIN(Tastatur_Test)
#include "tastatur_test.moc"
