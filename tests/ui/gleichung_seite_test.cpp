// The equation page driven as a user would: typing, clicking "=", "Abbrechen" and
// "Beispiele", and reading the result list when the worker's timer has run.
#include "support/ergebnisliste.h"
#include "support/ui_fixture.h"

#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/start.h"
#include "ui/system_seite.h"
#include "ui/tform1.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {

// Every wait for the page to come back to idle may take up to a minute. The longest runs below
// scan a half width of 100000. Shorter waits end as soon as their condition holds, so the limit
// only matters when a run hangs.
constexpr int Warten_ms = 60000;

// All helpers act on the first tab's page, which Form1 holds as Gleichungen_X. Fenster_Erzeugen in
// initTestCase must have run before any of them is called.
Gleichung_Seite* Seite() {
    return Form1->Gleichungen_X;
}

// Opens the example list and clicks its entry `eintrag`.
void Waehlen(int eintrag) {
    // Opening the list by a click, rather than setting the index, makes the choice go through the
    // popup the way a user's does.
    QComboBox* liste = Seite()->Beispiel_ComboBox;
    QTest::mouseClick(liste, Qt::LeftButton);
    QAbstractItemView* ansicht = liste->view();
    QTRY_VERIFY(ansicht->isVisible());
    const QModelIndex index = liste->model()->index(eintrag, 0);
    // The popup shows only part of its entries. Scrolling brings the entry into view first, so
    // that visualRect gives a place that can actually be clicked.
    ansicht->scrollTo(index);
    // The popup takes a release this soon after it opened for the end of the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // visualRect is in the viewport's coordinates, so the click goes to the viewport and not to
    // the view. The popup closing is the sign that the choice was taken.
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->visualRect(index).center());
    QTRY_VERIFY(!ansicht->isVisible());
}

// During a run the page disables "=" and shows "Abbrechen" (see abbrechen_gleich_nach_dem_start).
// Only both restored count as idle.
bool Leerlauf() {
    return Seite()->IstGleich_Button->isEnabled() && Seite()->Abbrechen_Button->isHidden();
}

// The edits are cleared first, so the typed text replaces the previous equation instead of being
// appended to it. Typing goes through the same key handling as a user's input.
void Gleichung_Eingeben(const QString& links, const QString& rechts) {
    Seite()->GleichLinks_LineEdit->clear();
    Seite()->GleichRechts_LineEdit->clear();
    QTest::keyClicks(Seite()->GleichLinks_LineEdit, links);
    QTest::keyClicks(Seite()->GleichRechts_LineEdit, rechts);
}

// Clicks "=" and waits until the result timer has restored the idle look.
QStringList Loesen(const QString& links, const QString& rechts) {
    // The list is cleared before the run, so Liste() afterwards holds only this run's lines.
    Seite()->Ergebnisse_ListBox->clear();
    Gleichung_Eingeben(links, rechts);
    QTest::mouseClick(Seite()->IstGleich_Button, Qt::LeftButton);
    // QTRY_VERIFY_WITH_TIMEOUT fails with a bare return, which the QStringList function cannot
    // contain. The lambda gives the macro a void function to leave. A timeout still marks the test
    // failed, and the list is returned as it stands.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms); }();
    return Liste();
}

} // namespace

class Gleichung_Seite_Test : public QObject {
    Q_OBJECT

private slots:
    // Clicks, key input and the example popup need a shown window, so the test waits until the
    // main window is exposed.
    void initTestCase() {
        Fenster_Erzeugen();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    // Test slots run in declared order, so this checks the defaults before any later slot changes
    // them. Centre 0 with half width 1000 gives the labels -1000 and 1000, and the second step
    // radio button stands for 100 steps per unit.
    void startzustand() {
        QCOMPARE(Form1->TabbedNotebook1->currentIndex(), 0);
        QCOMPARE(Form1->TabbedNotebook1->tabText(0), QString("Gleichungen_X"));
        QCOMPARE(Form1->TabbedNotebook1->tabText(1), QString("Plotter"));
        QCOMPARE(Form1->TabbedNotebook1->tabText(2), QString("Gleichungen_XYZ"));
        QCOMPARE(Form1->windowTitle(), QString("Verantis_2011"));
        QCOMPARE(Seite()->Um_Edit->text(), QString("0"));
        QCOMPARE(Seite()->Bereich_Edit->text(), QString("1000"));
        QCOMPARE(Seite()->MinX_Label->text(), QString("-1000"));
        QCOMPARE(Seite()->MaxX_Label->text(), QString("1000"));
        QVERIFY(Seite()->Schrittweiter_Items[1]->isChecked());
        QCOMPARE(Schritte_je_Einheit.load(), 100.0L);
        QVERIFY(Seite()->Abbrechen_Button->isHidden());
        QCOMPARE(Form1->Gleichungen_XYZ->Tabelle_XYZ->model()->columnCount(), 7);
        QCOMPARE(Form1->Gleichungen_XYZ->Tabelle_XYZ->model()->rowCount(), 6);
    }

    // Each row starts from centre 0 and half width 1000 and puts vorher into the chosen edit. With
    // alles_markiert the typing replaces the text; otherwise the cursor goes to the end and the
    // typing appends. The labels read centre minus and plus half width: for example centre 7 with
    // half width 1000 gives -993 and 1007.
    void bereich_tippen_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<bool>("alles_markiert");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<QString>("min_x");
        QTest::addColumn<QString>("max_x");
        // A half width of 0 would make an empty range. It becomes 1, so the labels read -1 and 1.
        QTest::newRow("half width 0 becomes 1") << "Bereich"
                                                << "1000"
                                                << "0" << true << "1"
                                                << "-1"
                                                << "1";
        // Appending 5 to 100000 would make seven digits. The keystroke is refused and the text
        // stays 100000.
        QTest::newRow("seventh digit keeps 100000") << "Bereich"
                                                    << "100000"
                                                    << "5" << false << "100000"
                                                    << "-100000"
                                                    << "100000";
        // Only digits reach the half width edit: "-a,." typed at the end leaves 1000 unchanged.
        QTest::newRow("letters and signs are filtered") << "Bereich"
                                                        << "1000"
                                                        << "-a,." << false << "1000"
                                                        << "-1000"
                                                        << "1000";
        QTest::newRow("leading zeros removed") << "Um"
                                               << "0"
                                               << "007" << true << "7"
                                               << "-993"
                                               << "1007";
        // A centre of 2000000000 is held at 1000000000. With half width 1000 the labels read
        // 999999000 and 1000001000.
        QTest::newRow("centre above the limit") << "Um"
                                                << "0"
                                                << "2000000000" << true << "1000000000"
                                                << "999999000"
                                                << "1000001000";
        QTest::newRow("negative centre") << "Um"
                                         << "0"
                                         << "-50" << true << "-50"
                                         << "-1050"
                                         << "950";
        // The lower limit mirrors the upper one: -1000000000 ± 1000 gives -1000001000 and
        // -999999000.
        QTest::newRow("centre below the limit") << "Um"
                                                << "0"
                                                << "-2000000000" << true << "-1000000000"
                                                << "-1000001000"
                                                << "-999999000";
        // Typed over a selection, the first minus is taken and the second refused, leaving -5. The
        // labels read -5 - 1000 = -1005 and -5 + 1000 = 995.
        QTest::newRow("second minus refused") << "Um"
                                              << "0"
                                              << "--5" << true << "-5"
                                              << "-1005"
                                              << "995";
        // A minus is accepted only at the start: typed after "50" it is dropped, and the labels
        // stay at -950 and 1050.
        QTest::newRow("minus after a digit refused") << "Um"
                                                     << "50"
                                                     << "-" << false << "50"
                                                     << "-950"
                                                     << "1050";
        // The zero after the minus stays until a digit follows; then the leading zero goes,
        // leaving -7 and the labels -1007 and 993.
        QTest::newRow("minus then zero waits for digits") << "Um"
                                                          << "0"
                                                          << "-07" << true << "-7"
                                                          << "-1007"
                                                          << "993";
    }

    // Both edits are reset first, so each row starts from the same state whatever the row before
    // left in them.
    void bereich_tippen() {
        QFETCH(QString, edit);
        QFETCH(QString, vorher);
        QFETCH(QString, getippt);
        QFETCH(bool, alles_markiert);
        QFETCH(QString, nachher);
        QFETCH(QString, min_x);
        QFETCH(QString, max_x);
        Seite()->Um_Edit->setText("0");
        Seite()->Bereich_Edit->setText("1000");
        QLineEdit* ziel = edit == "Um" ? Seite()->Um_Edit : Seite()->Bereich_Edit;
        ziel->setText(vorher);
        if (alles_markiert)
            ziel->selectAll();
        else
            ziel->end(false);
        QTest::keyClicks(ziel, getippt);
        QCOMPARE(ziel->text(), nachher);
        QCOMPARE(Seite()->MinX_Label->text(), min_x);
        QCOMPARE(Seite()->MaxX_Label->text(), max_x);
    }

    // Deleting the whole centre leaves 0 in the edit and in Um_Wert, never an empty field.
    void mittelpunkt_loeschen_gibt_null() {
        Seite()->Um_Edit->setText("123");
        Seite()->Um_Edit->selectAll();
        QTest::keyClick(Seite()->Um_Edit, Qt::Key_Backspace);
        QCOMPARE(Seite()->Um_Edit->text(), QString("0"));
        QCOMPARE(Um_Wert.load(), 0);
    }

    // A minus sign typed before the centre's 0 replaces it; alone it counts as 0 and gives
    // way to 0 when the user moves on, so that no search reads a bare sign.
    void minus_vor_der_null() {
        // home puts the cursor in front of the 0, so the minus is typed before it.
        Seite()->Um_Edit->setText("0");
        Seite()->Um_Edit->setFocus();
        Seite()->Um_Edit->home(false);
        QTest::keyClick(Seite()->Um_Edit, Qt::Key_Minus);
        QCOMPARE(Seite()->Um_Edit->text(), QString("-"));
        // The bare sign counts as 0, so the lower label still reads -1000.
        QCOMPARE(Um_Wert.load(), 0);
        QCOMPARE(Seite()->MinX_Label->text(), QString("-1000"));
        QTest::keyClicks(Seite()->Um_Edit, "12");
        QCOMPARE(Seite()->Um_Edit->text(), QString("-12"));
        QCOMPARE(Um_Wert.load(), -12);
        // The selection is replaced by a lone minus a second time, to test what happens when focus
        // leaves with only the sign typed.
        Seite()->Um_Edit->selectAll();
        QTest::keyClick(Seite()->Um_Edit, Qt::Key_Minus);
        QCOMPARE(Seite()->Um_Edit->text(), QString("-"));
        // Tab moves the focus away. The lone sign becomes 0, and the upper label returns to 1000.
        QTest::keyClick(Seite()->Um_Edit, Qt::Key_Tab);
        QCOMPARE(Seite()->Um_Edit->text(), QString("0"));
        QCOMPARE(Seite()->MaxX_Label->text(), QString("1000"));
    }

    // A search around a negative centre lists the roots there, and none of those outside.
    void suche_um_negativen_mittelpunkt() {
        // Half width 10 around -50 covers -60 to -40. The root -45 lies inside and the root 1
        // outside. Selecting all first makes "-50" replace the 0 instead of joining it.
        Seite()->Bereich_Edit->setText("10");
        Seite()->Um_Edit->selectAll();
        QTest::keyClicks(Seite()->Um_Edit, "-50");
        const QStringList liste = Loesen("(x+45)*(x-1)", "0");
        // The defaults are restored before the comparison. A failing QCOMPARE leaves the slot at
        // once, and later slots must not inherit the narrow range.
        Seite()->Um_Edit->setText("0");
        Seite()->Bereich_Edit->setText("1000");
        QCOMPARE(liste, (QStringList{"(x+45)*(x-1) = 0", "", "X1 = -45", Keine_Weiteren, Trenner}));
    }

    // 1000000000 is the largest centre accepted. An eleventh digit stays in the edit, but Um_Wert
    // keeps its last valid value, and exactly one message with the program's title is caught.
    void elfte_ziffer_meldet_umwandlungsfehler() {
        Seite()->Um_Edit->setText("1000000000");
        QCOMPARE(Um_Wert.load(), 1000000000);
        Meldungs_Falle falle;
        falle.Erwarten();
        Seite()->Um_Edit->end(false);
        QTest::keyClick(Seite()->Um_Edit, Qt::Key_0);
        QCOMPARE(falle.Anzahl(), 1);
        QCOMPARE(falle.Letzte().text, QString("'10000000000' ist kein gültiger Integerwert"));
        QCOMPARE(falle.Letzte().titel, QString("Verantis"));
        QCOMPARE(Seite()->Um_Edit->text(), QString("10000000000"));
        QCOMPARE(Um_Wert.load(), 1000000000);
        Seite()->Um_Edit->setText("0");
        Seite()->Bereich_Edit->setText("1000");
    }

    // The bar's maximum is read straight after the click, before the worker has finished.
    void gleichung_loesen() {
        Seite()->Ergebnisse_ListBox->clear();
        Gleichung_Eingeben("X^2", "X+2");
        QTest::mouseClick(Seite()->IstGleich_Button, Qt::LeftButton);
        // The bar takes the scan's steps, then the check's share of the range.
        QCOMPARE(Seite()->ProgressBar1->maximum(), 200000);
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms);
        QCOMPARE(Liste(),
                 (QStringList{"x^2 = x+2", "", "X1 = -1", "X2 =  2", Keine_Weiteren, Trenner}));
        QCOMPARE(Seite()->ProgressBar1->maximum(), Pruef_Fortschritt_Max);
        QCOMPARE(Seite()->ProgressBar1->value(), Pruef_Fortschritt_Max);
        // Six lines: heading, blank line, two roots, the closing sentence and the separator.
        QCOMPARE(Seite()->Ergebnisse_ListBox->count(), 6);
    }

    // The check of the list adds the root the scan missed in its place, and says so under it.
    void pruefung_ergaenzt_und_sagt_es() {
        // The roots lie 0.0001 apart, well under one scan step of 0.01 at 100 steps per unit. The
        // expected list has X2 supplied by the check, and the check's sentence says so.
        QCOMPARE(Loesen("(x-0,5)*(x-0,5001)", "0"),
                 (QStringList{"(x-0,5)*(x-0,5001) = 0", "", "X1 =  0.5", "X2 =  0.5001",
                              "Geprüft: Im Suchbereich gibt es keine weiteren Lösungen. Die "
                              "Prüfung hat X2 ergänzt.",
                              Trenner}));
        QCOMPARE(Seite()->ProgressBar1->maximum(), Pruef_Fortschritt_Max);
        QCOMPARE(Seite()->ProgressBar1->value(), Pruef_Fortschritt_Max);
        // Wider than the list at its first size: the whole line as its tooltip.
        const QListWidgetItem* zeile = Seite()->Ergebnisse_ListBox->item(4);
        QCOMPARE(zeile->toolTip(), zeile->text());
    }

    // While the list is checked it shows the roots and a line that the check runs, the page
    // stays busy and the bar follows the check; "Abbrechen" stops it, and the line says where.
    // sin(x)^2+cos(x)^2 = 2 over -100000..100000 takes the check more than a second.
    void pruefung_laeuft_und_wird_abgebrochen() {
        // Half width 100000 with the first step button gives a long scan over a function with no
        // root. The check then runs long enough to be caught while busy.
        Seite()->Bereich_Edit->setText("100000");
        Seite()->Schrittweite_Waehlen(0);
        Seite()->Ergebnisse_ListBox->clear();
        Gleichung_Eingeben("sin(x)^2+cos(x)^2", "2");
        QTest::mouseClick(Seite()->IstGleich_Button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Liste().contains(QString::fromUtf8(Zeile_Pruefung_Laeuft)),
                                 Warten_ms);
        // While the check runs, the list already holds the scan's result, the running line and the
        // separator.
        QCOMPARE(Liste(), (QStringList{"sin(x)^2+cos(x)^2 = 2", "", "Keine Lösung im Suchbereich.",
                                       QString::fromUtf8(Zeile_Pruefung_Laeuft), Trenner}));
        QVERIFY(!Seite()->IstGleich_Button->isEnabled());
        QVERIFY(Seite()->Abbrechen_Button->isVisible());
        QCOMPARE(Seite()->ProgressBar1->maximum(), Pruef_Fortschritt_Max);
        QTRY_VERIFY(Seite()->ProgressBar1->value() > 0);
        // Cancelling during the check, not during the scan, is what this slot is meant to test.
        QTest::mouseClick(Seite()->Abbrechen_Button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms);
        const QStringList liste = Liste();
        Seite()->Bereich_Edit->setText("1000");
        Seite()->Schrittweite_Waehlen(1);
        // The values are read before the edits and step width are restored, then compared. After
        // the cancel the result line becomes "Keine Lösung gefunden.", and the running line is
        // replaced by where the check stopped.
        QCOMPARE(liste.size(), 5);
        QCOMPARE(liste[2], QString("Keine Lösung gefunden."));
        QVERIFY2(liste[3].startsWith("Prüfung abgebrochen bei x = "), qPrintable(liste[3]));
        QCOMPARE(liste[4], Trenner);
    }

    // printf formats keep the decimal point whatever locale the environment gives.
    void dezimalpunkt_im_ergebnis() {
        // The comma in "3,25" is read as a decimal separator: 2x = 3.25 gives 1.625, printed with
        // a point.
        QCOMPARE(Loesen("2*x", "3,25"),
                 (QStringList{"2*x = 3,25", "", "X1 =  1.625", Keine_Weiteren, Trenner}));
    }

    void keine_loesung() {
        // x² = -1 has no real root, so the list says none exists in the range.
        QCOMPARE(Loesen("x^2", "-1"), (QStringList{"x^2 = -1", "", "Keine Lösung im Suchbereich.",
                                                   Sicher_Keine, Trenner}));
    }

    void gilt_ueberall() {
        // x+x = 2*x holds at every x, so the list gives one sentence and no roots.
        QCOMPARE(
            Loesen("x+x", "2*x"),
            (QStringList{"x+x = 2*x", "", "Die Gleichung gilt für jedes untersuchte x.", Trenner}));
    }

    // A root where the graph only touches the axis, and one on a grid point between them.
    void beruehrende_nullstellen() {
        // Over -10 to 10, cos(x) = 1 at 0 and at ±2π ≈ ±6.283. 4π ≈ 12.57 lies outside the range.
        Seite()->Bereich_Edit->setText("10");
        const QStringList liste = Loesen("cos(x)", "1");
        Seite()->Bereich_Edit->setText("1000");
        QCOMPARE(liste,
                 (QStringList{"cos(x) = 1", "", "X1 = -6.283185307", "X2 =  0", "X3 =  6.283185307",
                              "Geprüft: Im Suchbereich gibt es keine weiteren Lösungen. X1, X2 "
                              "und X3 sind Berührstellen (doppelte Lösungen).",
                              Trenner}));
    }

    void unbekanntes_wort() {
        // The unknown word's line stands under the heading and names the character where the word
        // starts.
        QCOMPARE(Loesen("sinx", "0.5"),
                 (QStringList{"sinx = 0.5",
                              "„sinx“ ist kein bekanntes Wort – meinten Sie sin(x)? (Zeichen 1)",
                              "", "Unbekanntes Wort in der Gleichung!", Trenner}));
    }

    // How the language reads school notation stands under the heading.
    void hinweis_unter_der_ueberschrift() {
        // "2(x+1)" is read as 2, so 2 = 4 has no solution, and the hint explains the product
        // notation.
        QCOMPARE(Loesen("2(x+1)", "4"),
                 (QStringList{"2(x+1) = 4",
                              "2(x+1) wird als 2 gelesen – für ein Produkt 2*(x+1) schreiben.", "",
                              "Keine Lösung im Suchbereich.", Sicher_Keine, Trenner}));
    }

    // Lines that tell the learner what happened where the list would otherwise be silent or
    // name no place: an empty side, a side too long, a list that filled.
    void saetze_fuer_den_lerner_data() {
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("rechts");
        QTest::addColumn<QString>("bereich");
        QTest::addColumn<QStringList>("anfang"); // the list's first lines
        QTest::addColumn<QStringList>("ende");   // its last lines
        QTest::addColumn<QStringList>("meldungen");
        // 300 characters exceed the limit of 255. For the left side the heading is 255 x's; for
        // the right side it is "1 = " followed by 251 x's, after the second cut to 255.
        const QString lang(300, QLatin1Char('x'));
        // The side is kept to 255 characters, and the heading too.
        const QString gekuerzt = QString(255, QLatin1Char('x'));
        QTest::newRow("left side empty")
            << ""
            << "5"
            << "1000" << QStringList{" = 5", "Die linke Seite ist leer – sie zählt als 0.", ""}
            << QStringList{"Keine Lösung im Suchbereich.", Sicher_Keine, Trenner} << QStringList{};
        // A side of spaces only counts as empty. x - 2 = 0 then gives the root 2.
        QTest::newRow("right side empty")
            << "x-2"
            << "  "
            << "1000" << QStringList{"x-2 = ", "Die rechte Seite ist leer – sie zählt als 0.", ""}
            << QStringList{"X1 =  2", Keine_Weiteren, Trenner} << QStringList{};
        // With both sides empty the equation reads 0 = 0, which holds for every x.
        QTest::newRow("both sides empty")
            << ""
            << ""
            << "1000"
            << QStringList{" = ", "Die linke Seite ist leer – sie zählt als 0.",
                           "Die rechte Seite ist leer – sie zählt als 0.", ""}
            << QStringList{"Die Gleichung gilt für jedes untersuchte x.", Trenner} << QStringList{};
        QTest::newRow("left side too long")
            << lang << "1"
            << "1000" << QStringList{(gekuerzt + " = 1").left(255), ""}
            << QStringList{"Die linke Seite ist zu lang (höchstens 255 Zeichen).", Trenner}
            << QStringList{};
        QTest::newRow("right side too long")
            << "1" << lang << "1000" << QStringList{("1 = " + gekuerzt).left(255), ""}
            << QStringList{"Die rechte Seite ist zu lang (höchstens 255 Zeichen).", Trenner}
            << QStringList{};
        // 6367 roots k pi / 100 in the range: the list stops at 1000 and says why.
        QTest::newRow("list full")
            << "sin(100*x)"
            << "0"
            << "100" << QStringList{"sin(100*x) = 0", "", "X1 = -99.99689416"}
            << QStringList{"X1000 = -68.61238355",
                           "Nur die ersten 1000 Lösungen sind aufgeführt – für die übrigen den "
                           "Suchbereich verkleinern.",
                           Trenner}
            << QStringList{"Es können nicht alle Erbenisse Ausgegeben werden!"};
    }

    // The trap is armed for as many messages as the row lists, none for most rows. Only the first
    // and last lines are compared, so the 1000 roots of the full list need not be written out.
    void saetze_fuer_den_lerner() {
        QFETCH(QString, links);
        QFETCH(QString, rechts);
        QFETCH(QString, bereich);
        QFETCH(QStringList, anfang);
        QFETCH(QStringList, ende);
        QFETCH(QStringList, meldungen);
        Meldungs_Falle falle;
        falle.Erwarten(meldungen.size());
        Seite()->Bereich_Edit->setText(bereich);
        const QStringList liste = Loesen(links, rechts);
        // The half width is restored before the comparisons, for the same reason as in
        // suche_um_negativen_mittelpunkt.
        Seite()->Bereich_Edit->setText("1000");
        QCOMPARE(liste.mid(0, anfang.size()), anfang);
        QCOMPARE(liste.mid(liste.size() - ende.size()), ende);
        QStringList gezeigt;
        for (const Meldung& meldung : falle.Meldungen())
            gezeigt << meldung.text;
        QCOMPARE(gezeigt, meldungen);
    }

    // The bar follows the scan while it runs, and a cancel puts it back to 0.
    void fortschritt_waehrend_der_suche() {
        // Half width 100000 with the third step button gives a maximum of 2 × 100000 × 1000 =
        // 200000000. The run is long enough for the bar to be seen moving more than once.
        Seite()->Bereich_Edit->setText("100000");
        Seite()->Schrittweiter_Items[2]->click();
        Seite()->Ergebnisse_ListBox->clear();
        Gleichung_Eingeben("sin(x)", "2");
        QTest::mouseClick(Seite()->IstGleich_Button, Qt::LeftButton);
        QProgressBar* balken = Seite()->ProgressBar1;
        QCOMPARE(balken->maximum(), 200000000);
        QTRY_VERIFY_WITH_TIMEOUT(balken->value() > 0, Warten_ms);
        // The bar is read twice to show that it moves while the scan runs, not only at its end,
        // and that it is still short of the maximum.
        const int erster = balken->value();
        QVERIFY(!Leerlauf());
        QTRY_VERIFY_WITH_TIMEOUT(balken->value() > erster, Warten_ms);
        QVERIFY(balken->value() < balken->maximum());
        QTest::mouseClick(Seite()->Abbrechen_Button, Qt::LeftButton);
        // The bar is back at 0 as soon as the click returns, before the worker has stopped, and is
        // still 0 once the page is idle.
        QCOMPARE(balken->value(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms);
        QCOMPARE(balken->value(), 0);
        Seite()->Schrittweiter_Items[1]->click();
        Seite()->Bereich_Edit->setText("1000");
    }

    // The busy state (hidden "=", shown "Abbrechen", disabled examples) holds as soon as the click
    // returns. The cancel can therefore follow at once, before the worker may have begun.
    void abbrechen_gleich_nach_dem_start() {
        Seite()->Ergebnisse_ListBox->clear();
        Gleichung_Eingeben("sin(x)", "0");
        QTest::mouseClick(Seite()->IstGleich_Button, Qt::LeftButton);
        QVERIFY(Seite()->Abbrechen_Button->isVisible());
        QVERIFY(!Seite()->IstGleich_Button->isEnabled());
        QVERIFY(!Seite()->Beispiel_Button->isEnabled());
        QTest::mouseClick(Seite()->Abbrechen_Button, Qt::LeftButton);
        QCOMPARE(Seite()->ProgressBar1->value(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms);
        QCOMPARE(Seite()->ProgressBar1->value(), 0);
        // Either the request was taken back before the worker saw it (nothing listed), or the
        // scan stopped at once and lists what it found before the cancel.
        const QStringList liste = Liste();
        if (!liste.isEmpty()) {
            QCOMPARE(liste.first(), QString("sin(x) = 0"));
            QVERIFY(liste.at(liste.size() - 2).startsWith("Suche abgebrochen bei x = -"));
            QCOMPARE(liste.last(), Trenner);
        }
        // Once the page is idle after a cancel, the shared Rechnen_Flag is back at 0.
        QCOMPARE(Rechnen_Flag.load(), 0);
    }

    // The first step button gives 10 steps per unit, so the bar's maximum is 2 × 1000 × 10 =
    // 20000. The second button is clicked again at the end to restore 100 steps.
    void schrittweite_zehntel() {
        Seite()->Schrittweiter_Items[0]->click();
        QCOMPARE(Schritte_je_Einheit.load(), 10.0L);
        Seite()->Ergebnisse_ListBox->clear();
        Gleichung_Eingeben("3*X", "15");
        QTest::mouseClick(Seite()->IstGleich_Button, Qt::LeftButton);
        QCOMPARE(Seite()->ProgressBar1->maximum(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms);
        QCOMPARE(Liste(), (QStringList{"3*x = 15", "", "X1 =  5", Keine_Weiteren, Trenner}));
        Seite()->Schrittweiter_Items[1]->click();
        QCOMPARE(Schritte_je_Einheit.load(), 100.0L);
    }

    // Each clear button empties only its own widgets: the two edits, and the result list.
    void eingabe_und_liste_loeschen() {
        Gleichung_Eingeben("x", "1");
        QTest::mouseClick(Seite()->EingabeClear_Button, Qt::LeftButton);
        QVERIFY(Seite()->GleichLinks_LineEdit->text().isEmpty());
        QVERIFY(Seite()->GleichRechts_LineEdit->text().isEmpty());
        Seite()->Ergebnisse_ListBox->addItem("alt");
        QTest::mouseClick(Seite()->ListBoxClear_Button, Qt::LeftButton);
        QCOMPARE(Seite()->Ergebnisse_ListBox->count(), 0);
    }

    // Runs last: the examples button has not been clicked before.
    void beispiele() {
        // The list is not cleared between examples. There are 67 examples, so the 68th click wraps
        // around to example 1 and must give the same equation and list as the first.
        Seite()->Ergebnisse_ListBox->clear();
        for (int nr = 1; nr <= 68; ++nr) {
            // The button is disabled while a run is going, so each click waits until it is enabled
            // again.
            QTRY_VERIFY_WITH_TIMEOUT(Seite()->Beispiel_Button->isEnabled(), Warten_ms);
            const int zeilen_vorher = Seite()->Ergebnisse_ListBox->count();
            QTest::mouseClick(Seite()->Beispiel_Button, Qt::LeftButton);
            const int erwartet = nr == 68 ? 1 : nr;
            QCOMPARE(Seite()->Beispiel_Button->text(), QString("Beipiel-Nr: %1").arg(erwartet));
            QTRY_VERIFY_WITH_TIMEOUT(Leerlauf(), Warten_ms);
            // Only the lines added by this click are compared, taken from the count before it.
            const QStringList liste = Liste().mid(zeilen_vorher);
            if (nr == 1 || nr == 68) {
                QCOMPARE(Seite()->GleichLinks_LineEdit->text(), QString("3*X"));
                QCOMPARE(Seite()->GleichRechts_LineEdit->text(), QString("15"));
                QCOMPARE(liste, (QStringList{"3*x = 15", "", "X1 =  5", Keine_Weiteren, Trenner}));
            } else if (nr == 10) {
                QCOMPARE(Seite()->GleichLinks_LineEdit->text(), QString("X^X+2.0*X^2+1,34*X"));
            } else if (nr == 38) {
                QCOMPARE(liste.first(), QString("x+21 = x+3/(x+2)"));
                QCOMPARE(liste.at(2), QString("X1 = -1.857142857"));
                QCOMPARE(liste.last(), Trenner);
            }
        }
    }

    // The list beside the button sits in free room of the page.
    void beispiel_liste_ueberdeckt_nichts() {
        // The combo box lies inside the page, and none of the page's direct children overlaps it.
        const QRect liste = Seite()->Beispiel_ComboBox->geometry();
        QVERIFY(Seite()->rect().contains(liste));
        for (const QWidget* nachbar : Seite()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (nachbar != Seite()->Beispiel_ComboBox && !nachbar->isWindow())
                QVERIFY2(!nachbar->geometry().intersects(liste),
                         qPrintable(nachbar->metaObject()->className()));
    }

    // Runs after "beispiele": chosen from the list, an example is solved as the button does,
    // and the button goes on from it.
    void beispiel_aus_der_liste() {
        // 68 entries: the prompt at index 0, then the 67 examples, with example n at index n.
        QComboBox* liste = Seite()->Beispiel_ComboBox;
        QCOMPARE(liste->count(), 68);
        QCOMPARE(liste->itemText(0), QString("Beispiel wählen …"));
        QCOMPARE(liste->itemText(38), QString("38: X+21 = X+3/(X+2)"));
        Seite()->Ergebnisse_ListBox->clear();

        // Choosing entry 28 starts its run at once, so the list and the button are disabled while
        // it runs. The button's number follows the choice.
        Waehlen(28);
        QVERIFY(!liste->isEnabled());
        QVERIFY(!Seite()->Beispiel_Button->isEnabled());
        QCOMPARE(Seite()->GleichLinks_LineEdit->text(), QString("X+1"));
        QCOMPARE(Seite()->GleichRechts_LineEdit->text(), QString("79+2/(X+3)"));
        QCOMPARE(Seite()->Beispiel_Button->text(), QString("Beipiel-Nr: 28"));
        // The combo box is re-enabled separately from the idle look, so the test waits for both.
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf() && liste->isEnabled(), Warten_ms);
        QCOMPARE(Liste(), (QStringList{"x+1 = 79+2/(x+3)", "", "X1 = -3.024683836",
                                       "X2 =  78.02468384", Keine_Weiteren, Trenner}));
        QCOMPARE(liste->currentText(), QString("28: X+1 = 79+2/(X+3)"));

        // The button continues from the example chosen in the list, and the list's current entry
        // follows it to 29.
        QTest::mouseClick(Seite()->Beispiel_Button, Qt::LeftButton);
        QCOMPARE(Seite()->Beispiel_Button->text(), QString("Beipiel-Nr: 29"));
        QCOMPARE(Seite()->GleichLinks_LineEdit->text(), QString("X+44"));
        QCOMPARE(liste->currentIndex(), 29);
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf() && liste->isEnabled(), Warten_ms);

        // From the last example the button starts again at the first.
        Waehlen(67);
        // The run for example 67 must be over before the button can be clicked.
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf() && liste->isEnabled(), Warten_ms);
        QTest::mouseClick(Seite()->Beispiel_Button, Qt::LeftButton);
        QCOMPARE(Seite()->Beispiel_Button->text(), QString("Beipiel-Nr: 1"));
        QCOMPARE(Seite()->GleichLinks_LineEdit->text(), QString("3*X"));
        QTRY_VERIFY_WITH_TIMEOUT(Leerlauf() && liste->isEnabled(), Warten_ms);

        // The prompt is no example: choosing it starts nothing.
        const int zeilen = Seite()->Ergebnisse_ListBox->count();
        // Index 0 is the prompt: the page stays idle and the button keeps its number.
        Waehlen(0);
        QVERIFY(Leerlauf());
        // 300 ms give a wrongly started run time to add lines before the count is compared.
        QTest::qWait(300);
        QCOMPARE(Seite()->Ergebnisse_ListBox->count(), zeilen);
        QCOMPARE(Seite()->Beispiel_Button->text(), QString("Beipiel-Nr: 1"));
    }
};

VERANTIS_UI_TEST_MAIN(Gleichung_Seite_Test)
#include "gleichung_seite_test.moc"
