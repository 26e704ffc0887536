// The integral dialog driven as a user would, through the real worker: typing the formulas
// and bounds, clicking "Integral_Berechen", and reading the report once job 2 has ended and
// the dialog's timer has run.
#include "support/dialogfelder.h"
#include "support/ergebnisliste.h"
#include "support/ui_fixture.h"

#include "platform/ttimer.h"
#include "solve/flaechenbericht.h"
#include "solve/text/umwandlung.h"
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/plot_bild.h"
#include "ui/plotter_seite.h"
#include "ui/start.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int Warten_ms = 30000;
const QString Steigung_Anfang = QString::fromUtf8("Steigung von f´(xp) = ");

// Every helper reaches the dialog through this accessor, so all tests act on the one TForm2 that
// Fenster_Erzeugen left in Form2.
TForm2* Dialog() {
    return Form2;
}

Gleichung_Seite* Gleichungen() {
    return Form1->Gleichungen_X;
}

Plotter_Seite* Plotter() {
    return Form1->Plotter;
}

// Reads the dialog's report list line by line, in display order.
QStringList Bericht() {
    return Zeilen(Dialog()->Ausgabe_ListBox);
}

QString N(long double wert) {
    return QString::fromStdString(Bericht_Zahl(wert));
}

// Builds one interval line. The bounds go in as already formatted text, because the report echoes
// them as the user typed them (for example "-2,5"), while the area goes through N.
QString Intervall(const QString& a, const QString& b, long double flaeche) {
    return QString::fromUtf8("Xu  %1  bis  Xo  %2 : Fläche= %3").arg(a, b, N(flaeche));
}

// The interval lines, then the blank line and the two sums, computed from the exact areas.
QStringList Flaechen_Zeilen(const QStringList& punkte, const std::vector<long double>& flaechen) {
    // punkte must hold one entry more than flaechen: interval m runs from punkte[m] to
    // punkte[m+1]. With {"-2","0","3"} and {16/3, -15.75}, this gives two lines, then a sum of
    // -125/12 and a sum of absolute values of 253/12.
    QStringList zeilen;
    long double summe = 0;
    long double betraege = 0;
    for (std::size_t m = 0; m < flaechen.size(); ++m) {
        zeilen << Intervall(punkte[static_cast<int>(m)], punkte[static_cast<int>(m) + 1],
                            flaechen[m]);
        summe += flaechen[m];
        betraege += std::fabs(flaechen[m]);
    }
    zeilen << "" << QString::fromUtf8("Summe der Flächen = ") + N(summe) << ""
           << QString::fromUtf8("Summe der Beträge der Flächen = ") + N(betraege);
    return zeilen;
}

// Returns NAN when the line lacks the slope prefix. A NAN makes every later "difference < 1e-4"
// check fail, so a missing slope line cannot pass unnoticed.
long double Steigung_In(const QString& zeile) {
    if (!zeile.startsWith(Steigung_Anfang)) return NAN;
    return StrToFloat(zeile.mid(Steigung_Anfang.size()).toStdString());
}

// The text is cleared and then typed key by key, so it passes through the edit's key handling,
// which turns '.' into ','. setText skips that handling, and falsches_xo_im_bericht relies on this
// difference.
void Eingeben(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
}

// anzahl is 1 or 2 and selects the matching radio button, NrGleichung_Items[0] or [1]. The click
// goes through the button, so the dialog's own mode switch runs.
void Modus_Waehlen(int anzahl) {
    QTest::mouseClick(Dialog()->NrGleichung_Items[anzahl - 1], Qt::LeftButton);
}

// The dialog's texts as a user would type them; mode 1 unless g is given.
void Aufgabe_Eingeben(const QString& f, const QString& xu, const QString& xo,
                      const QString& g = QString(), int anzahl = 1) {
    // The mode is chosen before any typing, so in mode 2 the g edit is already shown when it gets
    // its text. In mode 1, g is left untouched.
    Modus_Waehlen(anzahl);
    Eingeben(Dialog()->G1_Edit, f);
    if (anzahl == 2) Eingeben(Dialog()->G2_Edit, g);
    Eingeben(Dialog()->Xu_Edit, xu);
    Eingeben(Dialog()->Xo_Edit, xo);
}

// The application is idle only when no calculation flag is set, no job is queued, and neither the
// main window's result timer nor the dialog's report timer is running. init and cleanupTestCase
// wait for this state, so one test's job cannot leak into the next.
bool Ruhig() {
    return Rechnen_Flag.load() == 0 && Rechen_Auftrag.load() == Auftrag_Keiner &&
           !Form1->Ausgabe_XWerte->Enabled() && !Dialog()->AusgabeIntegral->Enabled();
}

void Berechnen_Klicken() {
    QTest::mouseClick(Dialog()->Integral_BerechenButton, Qt::LeftButton);
}

// Clicks "Integral_Berechen" and waits for the report. The list is emptied first, so any line
// in it comes from this report; a report is written in one go.
QStringList Berechnen() {
    // The list is cleared first, so a count above zero can only come from the report of this
    // click.
    Dialog()->Ausgabe_ListBox->clear();
    Berechnen_Klicken();
    // QTRY_VERIFY returns from the enclosing function on failure, which is only allowed in a void
    // function. The void lambda takes that return, the failure is still recorded, and Berechnen
    // then returns whatever the list holds.
    [] { QTRY_VERIFY_WITH_TIMEOUT(Dialog()->Ausgabe_ListBox->count() > 0, Warten_ms); }();
    return Bericht();
}

// Waits until the worker has read Xu and Xo: job 2 shows them as typed in the bound labels.
void Gelesene_Grenzen_Abwarten(const QString& xu) {
    // The label is cleared first, so the compare cannot pass on a value left from an earlier run
    // with the same Xu.
    Gleichungen()->MinX_Label->clear();
    Berechnen_Klicken();
    // The lambda has the same purpose as in Berechnen. Once the label shows xu, job 2 has read its
    // bounds, and the report has not yet been written.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(Gleichungen()->MinX_Label->text(), xu, Warten_ms); }();
}

// Counts pure yellow pixels on the plot canvas, masking off the top byte and sampling every second
// row. The tests use this count only as evidence that a curve was drawn.
int Gelbe_Punkte() {
    const Leinwand& flaeche = Plotter()->Plot_Image->Flaeche;
    int anzahl = 0;
    for (int y = 0; y < flaeche.Hoehe(); y += 2)
        for (int x = 0; x < flaeche.Breite(); ++x)
            if ((flaeche.Pixel(x, y) & 0xffffff) == 0xffff00) ++anzahl;
    return anzahl;
}

} // namespace

class Integral_Dialog_Test : public QObject {
    Q_OBJECT

private slots:
    // Only the main window is shown; the dialog stays hidden until a test opens it.
    void initTestCase() {
        Fenster_Erzeugen();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void init() {
        // Each test starts only when the application is idle.
        QTRY_VERIFY_WITH_TIMEOUT(Ruhig(), Warten_ms);
        // Xp is reset before every test, because some tests change it. The slope expected for the
        // default f, 3x^2-2x-6 at about pi, is 17.3256.
        Dialog()->Xp_Edit->setText("3,141592654");
    }

    // Runs first: the dialog as start-up leaves it.
    void anfangszustand() {
        // This test reads the state that start-up leaves, so it must run first; QtTest runs the
        // slots in declaration order.
        TForm2* d = Dialog();
        QVERIFY(d->isHidden());
        QCOMPARE(d->windowTitle(), QString("Integral-. u. Differntialrechnung"));
        QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!d->isModal());
        QCOMPARE(d->size(), QSize(545, 419));
        QCOMPARE(d->Anzahl_Gleichungen, 1);

        QCOMPARE(d->GroupBox1->title(),
                 QString::fromUtf8(
                     "Ermittelt die Fläche zwischen dem Graphen  von f(x) und der X-Achse."));
        QCOMPARE(d->NrGleichungRadioGroup->title(), QString("Anzahl:"));
        QCOMPARE(d->NrGleichung_Items[0]->text(), QString("1 Gleichung"));
        QCOMPARE(d->NrGleichung_Items[1]->text(), QString("2 Gleichungen"));
        QVERIFY(d->NrGleichung_Items[0]->isChecked());
        QCOMPARE(d->Label1->text(), QString("f(x)="));
        QCOMPARE(d->G1_Edit->text(), QString("x^3-x^2-6x"));
        QCOMPARE(d->G2_Label->text(), QString("g(x)="));
        QVERIFY(!d->G2_Label->isEnabled());
        QCOMPARE(d->G2_Edit->text(), QString("x^2"));
        QVERIFY(d->G2_Edit->isHidden());
        QCOMPARE(d->GroupBox3->title(), QString("Grenzen"));
        QCOMPARE(d->Label2->text(), QString("Xu="));
        QCOMPARE(d->Xu_Edit->text(), QString("-2"));
        QCOMPARE(d->Label3->text(), QString("Xo="));
        QCOMPARE(d->Xo_Edit->text(), QString("3"));
        QCOMPARE(d->Ausbage_GroupBox->title(), QString("Steigung im Punkt xp von f(x)"));
        QCOMPARE(d->Label4->text(), QString("Xp="));
        QCOMPARE(d->Xp_Edit->text(), QString("3,141592654"));
        QCOMPARE(d->Label5->text(), QString());
        QCOMPARE(d->Copy_Button->text(),
                 QString("Copy y1 nach f(x)  u. y2 nach g(x) von der Eingabe"));
        QCOMPARE(d->Ausgabe_ListBox->count(), 0);
        QCOMPARE(d->Integral_BerechenButton->text(), QString("Integral_Berechen"));
        QVERIFY(!d->AusgabeIntegral->Enabled());
        QCOMPARE(d->AusgabeIntegral->Interval(), 100);

        // The arrangement, as the layout keeps it at any size: the choice left of the
        // formulas, f(x) above g(x) above the bounds, the slope beside the copy button, the
        // report below them all and the button below the report.
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // Maps each widget into GroupBox1's coordinates, so widgets in different nested groups can
        // be compared by position.
        const auto in_gruppe = [d](const QWidget* w) {
            return QRect(w->mapTo(d->GroupBox1, QPoint(0, 0)), w->size());
        };
        QVERIFY(in_gruppe(d->NrGleichungRadioGroup).right() < in_gruppe(d->Label1).left());
        QVERIFY(in_gruppe(d->Label1).right() < in_gruppe(d->G1_Edit).left());
        QVERIFY(in_gruppe(d->G1_Edit).bottom() < in_gruppe(d->G2_Label).top());
        QVERIFY(in_gruppe(d->G2_Label).bottom() < in_gruppe(d->GroupBox3).top());
        QVERIFY(in_gruppe(d->Label2).right() < in_gruppe(d->Xu_Edit).left());
        QVERIFY(in_gruppe(d->Xu_Edit).right() < in_gruppe(d->Label3).left());
        QVERIFY(in_gruppe(d->Label3).right() < in_gruppe(d->Xo_Edit).left());
        QVERIFY(in_gruppe(d->GroupBox3).bottom() < in_gruppe(d->Ausbage_GroupBox).top());
        QVERIFY(in_gruppe(d->Ausbage_GroupBox).right() < in_gruppe(d->Copy_Button).left());
        QVERIFY(in_gruppe(d->Copy_Button).bottom() < in_gruppe(d->Ausgabe_ListBox).top());
        QVERIFY(in_gruppe(d->Ausgabe_ListBox).bottom() <
                in_gruppe(d->Integral_BerechenButton).top());
        d->hide();

        for (const QLineEdit* edit : {d->G1_Edit, d->G2_Edit, d->Xu_Edit, d->Xo_Edit, d->Xp_Edit}) {
            QCOMPARE(edit->font().pointSizeF(), 9.75);
            QVERIFY(edit->font().bold());
        }
        QCOMPARE(d->Ausgabe_ListBox->font().pointSizeF(), 9.75);
        QVERIFY(d->Ausgabe_ListBox->font().bold());
        QVERIFY(d->GroupBox1->font().bold());
        QVERIFY(!d->NrGleichungRadioGroup->font().bold());
        QVERIFY(d->Label1->font().bold());
        QVERIFY(!d->Label4->font().bold());
        QCOMPARE(d->Copy_Button->font().pointSizeF(), 8.25);
    }

    void oeffnen_und_schliessen() {
        // The plotter page, index 1, holds the button that opens the dialog.
        Form1->TabbedNotebook1->setCurrentIndex(1);
        QTest::mouseClick(Plotter()->Button1, Qt::LeftButton);
        QVERIFY(Dialog()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(Dialog()));
        const QPoint mitte_haupt = Form1->frameGeometry().center();
        const QPoint mitte_dialog = Dialog()->frameGeometry().center();
        // The dialog must open centred on the main window, within 4 pixels of Manhattan distance
        // between the two frame centres.
        QVERIFY2((mitte_haupt - mitte_dialog).manhattanLength() <= 4,
                 qPrintable(QString("main window centre %1,%2, dialog centre %3,%4")
                                .arg(mitte_haupt.x())
                                .arg(mitte_haupt.y())
                                .arg(mitte_dialog.x())
                                .arg(mitte_dialog.y())));

        // Closing only hides it, and so does the key Escape: its texts survive.
        Dialog()->Ausgabe_ListBox->addItem("bleibt");
        // close() must return true and leave the dialog hidden, not destroyed; the report line
        // added above must still be there after reopening.
        QVERIFY(Dialog()->close());
        QVERIFY(Dialog()->isHidden());
        QTest::mouseClick(Plotter()->Button1, Qt::LeftButton);
        QVERIFY(Dialog()->isVisible());
        // Escape is sent to an edit inside the dialog, so it reaches the dialog through the normal
        // key path.
        QTest::keyClick(Dialog()->Xp_Edit, Qt::Key_Escape);
        QVERIFY(Dialog()->isHidden());
        QTest::mouseClick(Plotter()->Button1, Qt::LeftButton);
        QVERIFY(Dialog()->isVisible());
        QCOMPARE(Bericht(), QStringList{"bleibt"});
        QCOMPARE(Dialog()->G1_Edit->text(), QString("x^3-x^2-6x"));
        // The marker line is removed, so later tests start with an empty report.
        Dialog()->Ausgabe_ListBox->clear();
    }

    void modus_umschalten() {
        // Mode 2 must show g's edit, enable its label and change the group title; mode 1 must undo
        // all three.
        Modus_Waehlen(2);
        QCOMPARE(Dialog()->Anzahl_Gleichungen, 2);
        QVERIFY(Dialog()->G2_Edit->isVisible());
        QVERIFY(Dialog()->G2_Label->isEnabled());
        QCOMPARE(Dialog()->GroupBox1->title(),
                 QString::fromUtf8("Ermittelt die Fläche zwischen den Graphen f(x) und g(x)."));
        Modus_Waehlen(1);
        QCOMPARE(Dialog()->Anzahl_Gleichungen, 1);
        QVERIFY(Dialog()->G2_Edit->isHidden());
        QVERIFY(!Dialog()->G2_Label->isEnabled());
        QCOMPARE(
            Dialog()->GroupBox1->title(),
            QString::fromUtf8("Ermittelt die Fläche zwischen den Graphen f(x) und der xAchse."));
    }

    void kopieren_aus_dem_plotter() {
        // y1 goes to f and y2 to g, whatever the current mode.
        Plotter()->y1_Edit->setText("sin(x)");
        Plotter()->y2_Edit->setText("cos(x)");
        QTest::mouseClick(Dialog()->Copy_Button, Qt::LeftButton);
        QCOMPARE(Dialog()->G1_Edit->text(), QString("sin(x)"));
        QCOMPARE(Dialog()->G2_Edit->text(), QString("cos(x)"));
        // The mode stays as it was.
        QCOMPARE(Dialog()->Anzahl_Gleichungen, 1);
        QVERIFY(Dialog()->G2_Edit->isHidden());
    }

    void punkt_wird_komma_data() {
        QTest::addColumn<QString>("edit");
        for (const char* name : {"G1", "G2", "Xu", "Xo", "Xp"})
            QTest::newRow(name) << QString(name);
    }

    void punkt_wird_komma() {
        // This runs for each of the five edits, in mode 2 so that G2 is visible. Both the main
        // period key and the keypad period key must turn into a comma.
        QFETCH(QString, edit);
        Modus_Waehlen(2);
        // Dialog_Edit maps the row's short name to one of the dialog's line edits.
        QLineEdit* ziel = Dialog_Edit(edit);
        Eingeben(ziel, "-1.5e3*x");
        QCOMPARE(ziel->text(), QString("-1,5e3*x"));
        QTest::keyClick(ziel, Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(ziel->text(), QString("-1,5e3*x,"));
        Modus_Waehlen(1);
    }

    void doppelklick_leert_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("geleert");
        QTest::newRow("G1") << "G1" << true;
        QTest::newRow("G2") << "G2" << true;
        QTest::newRow("Xu") << "Xu" << true;
        QTest::newRow("Xo") << "Xo" << true;
        // Xp is the control case: its text must survive the double click.
        QTest::newRow("Xp has no handler") << "Xp" << false;
    }

    void doppelklick_leert() {
        QFETCH(QString, edit);
        QFETCH(bool, geleert);
        // Mode 2 is needed so that G2 is visible and can be double-clicked; the test switches back
        // to mode 1 at the end.
        Modus_Waehlen(2);
        QLineEdit* ziel = Dialog_Edit(edit);
        ziel->setText("12,5");
        QTest::mouseDClick(ziel, Qt::LeftButton);
        QCOMPARE(ziel->text(), geleert ? QString() : QString("12,5"));
        Modus_Waehlen(1);
    }

    // The default texts: the request fills the main window, and the report follows.
    void standardbericht() {
        Aufgabe_Eingeben("x^3-x^2-6x", "-2", "3");
        // The states are set to the opposite of what the request should produce, so the checks
        // below show that the click itself set them.
        Plotter()->y2_CheckBox->setChecked(true);
        Plotter()->y1_Edit->setText("");
        // The equations page is selected, so a switch to page 0 can only come from the click.
        Form1->TabbedNotebook1->setCurrentIndex(2);
        Gleichungen()->Ergebnisse_ListBox->clear();
        // These checks run directly after the click. Their values therefore come from the click
        // handler itself, before job 2 has answered.
        Berechnen_Klicken();
        // The request's own steps, before the worker has answered.
        QCOMPARE(Gleichungen()->GleichLinks_LineEdit->text(), QString("x^3-x^2-6x"));
        QCOMPARE(Gleichungen()->GleichRechts_LineEdit->text(), QString("0.0"));
        QCOMPARE(Plotter()->y1_Edit->text(), QString("x^3-x^2-6x"));
        QVERIFY(Plotter()->y1_CheckBox->isChecked());
        QVERIFY(!Plotter()->y2_CheckBox->isChecked());
        QCOMPARE(Form1->TabbedNotebook1->currentIndex(), 0);
        // More than 200 sampled yellow pixels show that the plot was redrawn for the new f.
        QVERIFY(Gelbe_Punkte() > 200);

        QTRY_VERIFY_WITH_TIMEOUT(Dialog()->Ausgabe_ListBox->count() > 0, Warten_ms);
        const QStringList bericht = Bericht();
        QCOMPARE(bericht.size(), 8);
        // -2..0: x^4/4 - x^3/3 - 3x^2 is 0 at 0 and -16/3 at -2, so the area is 16/3. 0..3: the
        // same function at 3 is 81/4 - 9 - 27 = -15.75.
        QCOMPARE(bericht[0], QString::fromUtf8("Xu  -2  bis  Xo  0 : Fläche= ") + N(16.0L / 3));
        QCOMPARE(bericht[0], QString::fromUtf8("Xu  -2  bis  Xo  0 : Fläche= 5,333333333"));
        QCOMPARE(bericht[1], QString::fromUtf8("Xu  0  bis  Xo  3 : Fläche= -15,75"));
        QCOMPARE(bericht[2], QString());
        QCOMPARE(bericht[3], QString::fromUtf8("Summe der Flächen = ") + N(-125.0L / 12));
        QCOMPARE(bericht[4], QString());
        QCOMPARE(bericht[5],
                 QString::fromUtf8("Summe der Beträge der Flächen = ") + N(253.0L / 12));
        // A single space separates the sums from the slope line.
        QCOMPARE(bericht[6], QString(" "));
        QVERIFY2(bericht[7].startsWith(Steigung_Anfang), qPrintable(bericht[7]));
        // f'(x) = 3x^2 - 2x - 6 at 3,141592654 is about 29.6088 - 6.2832 - 6 = 17.3256.
        QVERIFY(std::fabs(Steigung_In(bericht[7]) - 17.3256L) < 1e-4);

        // The report shows the plotter page and the dialog; the main list has job 2's results.
        QCOMPARE(Form1->TabbedNotebook1->currentIndex(), 1);
        QVERIFY(Dialog()->isVisible());
        // The report timer must have stopped itself after one report.
        QVERIFY(!Dialog()->AusgabeIntegral->Enabled());
        const QStringList liste = Liste();
        QVERIFY(!liste.isEmpty());
        // The main list shows the request as job 2 stored it: "6x" with an explicit "*", against a
        // right side of 0.0. The last line is the separator.
        QCOMPARE(liste.first(), QString("x^3-x^2-6*x = 0.0"));
        QCOMPARE(liste.last(), Trenner);
    }

    void bericht_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("g");
        QTest::addColumn<QString>("xu");
        QTest::addColumn<QString>("xo");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<double>("steigung");

        const double standard_steigung = 17.3256;
        // x^2 - x on 0..1 integrates to 1/3 - 1/2 = -1/6. The slope is taken from f alone: 2x at
        // pi.
        QTest::newRow("two formulas meeting at the bounds")
            << 2 << "x^2"
            << "x"
            << "0"
            << "1" << Flaechen_Zeilen({"0", "1"}, {-1.0L / 6}) << 2 * 3.141592654;
        // With equal bounds there is one empty interval of area 0, and the sums are both 0.
        QTest::newRow("equal bounds")
            << 1 << "x^3-x^2-6x"
            << ""
            << "1"
            << "1" << Flaechen_Zeilen({"1", "1"}, {0}) << standard_steigung;
        // From Xu down to Xo, split at the crossing between them.
        QTest::newRow("bounds reversed")
            << 1 << "x^3-x^2-6x"
            << ""
            << "3"
            << "-2" << Flaechen_Zeilen({"3", "0", "-2"}, {15.75L, -16.0L / 3}) << standard_steigung;
        // The search finds 0,000005 (a sign change between 0 and 0,01) and 0,00002.
        QTest::newRow("solution too close to Xu dropped")
            << 1 << "x-0.000005"
            << ""
            << "0"
            << "1" << Flaechen_Zeilen({"0", "1"}, {0.499995L}) << 1.0;
        QTest::newRow("solution far enough from Xu kept")
            << 1 << "x-0.00002"
            << ""
            << "0"
            << "1" << Flaechen_Zeilen({"0", "2E-5", "1"}, {-2e-10L, 0.4999800002L}) << 1.0;
        // With -2,5..3,5 each of the crossings -2, 0 and 3 lies inside, giving four intervals. For
        // example, -2,5..-2 gives 4 + 8/3 - 12 minus the value at -2,5, which is -299/192.
        QTest::newRow("split at every crossing between the bounds")
            << 1 << "x^3-x^2-6x"
            << ""
            << "-2.5"
            << "3.5"
            << Flaechen_Zeilen({"-2,5", "-2", "0", "3", "3,5"},
                               {-299.0L / 192, 1024.0L / 192, -3024.0L / 192, 427.0L / 192})
            << standard_steigung;
        // The search starts at 0 and finds the crossing there, below Xu.
        QTest::newRow("crossing below Xu left out")
            << 1 << "x^3-x^2-6x"
            << ""
            << "0.5"
            << "3" << Flaechen_Zeilen({"0,5", "3"}, {-2875.0L / 192}) << standard_steigung;
        // In mode 2 with an empty g, the areas equal those of f against the x-axis.
        QTest::newRow("empty g counts as zero")
            << 2 << "x^3-x^2-6x"
            << ""
            << "-2"
            << "3" << Flaechen_Zeilen({"-2", "0", "3"}, {16.0L / 3, -15.75L}) << standard_steigung;
    }

    void bericht() {
        QFETCH(int, anzahl);
        QFETCH(QString, f);
        QFETCH(QString, g);
        QFETCH(QString, xu);
        QFETCH(QString, xo);
        QFETCH(QStringList, zeilen);
        QFETCH(double, steigung);
        Aufgabe_Eingeben(f, xu, xo, g, anzahl);
        const QStringList bericht = Berechnen();
        // The mode is reset right after the report, before any check can end the test early.
        Modus_Waehlen(1);
        // The expected area lines are followed by two more lines: the " " separator and the slope
        // line.
        QCOMPARE(bericht.size(), zeilen.size() + 2);
        QCOMPARE(bericht.mid(0, zeilen.size()), zeilen);
        QCOMPARE(bericht[zeilen.size()], QString(" "));
        QVERIFY2(std::fabs(Steigung_In(bericht.last()) - steigung) < 1e-4,
                 qPrintable(bericht.last()));
    }

    void zwei_formeln_fuellen_den_plotter() {
        Aufgabe_Eingeben("x^2", "-1", "1", "x", 2);
        Plotter()->y2_CheckBox->setChecked(false);
        Dialog()->Ausgabe_ListBox->clear();
        Berechnen_Klicken();
        QCOMPARE(Gleichungen()->GleichLinks_LineEdit->text(), QString("x^2"));
        QCOMPARE(Gleichungen()->GleichRechts_LineEdit->text(), QString("x"));
        QCOMPARE(Plotter()->y1_Edit->text(), QString("x^2"));
        QCOMPARE(Plotter()->y2_Edit->text(), QString("x"));
        QVERIFY(Plotter()->y1_CheckBox->isChecked());
        QVERIFY(Plotter()->y2_CheckBox->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(Dialog()->Ausgabe_ListBox->count() > 0, Warten_ms);
        Modus_Waehlen(1);
        // -1..0: the integral of x^2 - x is 1/3 + 1/2; 0..1: 1/3 - 1/2.
        QCOMPARE(Bericht().mid(0, 6), Flaechen_Zeilen({"-1", "0", "1"}, {5.0L / 6, -1.0L / 6}));
    }

    // The hint that names the word comes first, then the report's own line.
    void unbekanntes_wort_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("g");
        QTest::addColumn<QStringList>("zeilen");
        // Each report is exactly two lines: the hint naming the unknown word, with its character
        // position, followed by the dialog's fixed message for f or g. No areas follow.
        QTest::newRow("in f") << 1 << "sinx"
                              << ""
                              << QStringList{"„sinx“ ist kein bekanntes Wort – meinten Sie sin(x)? "
                                             "(Zeichen 1)",
                                             QString::fromUtf8(Meldung_F_Unbekannt)};
        QTest::newRow("in g") << 2 << "x^2"
                              << "x+hallo"
                              << QStringList{"„hallo“ ist kein bekanntes Wort (Zeichen 3).",
                                             QString::fromUtf8(Meldung_G_Unbekannt)};
    }

    void unbekanntes_wort() {
        QFETCH(int, anzahl);
        QFETCH(QString, f);
        QFETCH(QString, g);
        QFETCH(QStringList, zeilen);
        Aufgabe_Eingeben(f, "-2", "3", g, anzahl);
        const QStringList bericht = Berechnen();
        Modus_Waehlen(1);
        QCOMPARE(bericht, zeilen);
    }

    // Hints on how f and g are read stand before the report, which goes on as usual; g only
    // counts with two formulas.
    void hinweise_vor_dem_bericht_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QStringList>("hinweise");
        QTest::newRow("one formula") << 1
                                     << QStringList{"x(x-1) wird als x gelesen – für ein Produkt "
                                                    "x*(x-1) schreiben."};
        QTest::newRow("two formulas")
            << 2
            << QStringList{"x(x-1) wird als x gelesen – für ein Produkt x*(x-1) schreiben.",
                           "x^-1 wird als x-1 gelesen – x^(-1) schreiben."};
    }

    void hinweise_vor_dem_bericht() {
        QFETCH(int, anzahl);
        QFETCH(QStringList, hinweise);
        // g = "x^-1" is typed in both rows, but only mode 2 reads it, so only that row expects its
        // hint.
        Aufgabe_Eingeben("x(x-1)", "-2", "3", "x^-1", anzahl);
        const QStringList bericht = Berechnen();
        Modus_Waehlen(1);
        QCOMPARE(bericht.mid(0, hinweise.size()), hinweise);
        // value() yields an empty string when the report is too short, so the check fails instead
        // of indexing past the end.
        QVERIFY2(bericht.value(hinweise.size()).startsWith("Xu  -2  bis  Xo  "),
                 qPrintable(bericht.join('|')));
        QVERIFY(bericht.last().startsWith("Steigung von f´(xp) = "));
    }

    // The report takes the new bounds with the solutions found for the old ones: a search
    // from -1 does not reach the crossing at -2, which a search from -3 would find.
    void xu_waehrend_der_suche_geaendert() {
        // Job 2 searches from -1 to 3 and finds only 0 and 3. Xu is changed to -3 only after the
        // worker has read -1.
        Aufgabe_Eingeben("x^3-x^2-6x", "-1", "3");
        Dialog()->Ausgabe_ListBox->clear();
        Gelesene_Grenzen_Abwarten("-1");
        Dialog()->Xu_Edit->setText("-3");
        QTRY_VERIFY_WITH_TIMEOUT(Dialog()->Ausgabe_ListBox->count() > 0, Warten_ms);
        const long double f_3 = 81.0L / 4 - 9 - 27;       // x^4/4 - x^3/3 - 3x^2 at 3
        const long double f_minus_3 = 81.0L / 4 + 9 - 27; // and at -3
        // The report uses the new Xu of -3 with the old crossings, with no split at -2. -3..0
        // gives 0 - 9/4 = -2.25, and 0..3 gives -15.75.
        QCOMPARE(Bericht().mid(0, 6), Flaechen_Zeilen({"-3", "0", "3"}, {0 - f_minus_3, f_3 - 0}));
    }

    // Job 1 ends between job 2 and the report and replaces the main window's solutions; the
    // report keeps those of its own job.
    void zweite_suche_vor_dem_bericht() {
        Aufgabe_Eingeben("x^3-x^2-6x", "-2", "3");
        Dialog()->Ausgabe_ListBox->clear();
        Gleichungen()->Ergebnisse_ListBox->clear();
        // A 1500 ms report interval leaves time for job 1 to run and end after job 2 but before
        // the report.
        Dialog()->AusgabeIntegral->Interval(1500);
        Berechnen_Klicken();
        QTRY_VERIFY_WITH_TIMEOUT(Liste().contains(Trenner), Warten_ms);
        Gleichungen()->Bereich_Edit->setText("1");
        Gleichungen()->GleichLinks_LineEdit->setText("x");
        Gleichungen()->GleichRechts_LineEdit->setText("0.5");
        QTest::mouseClick(Gleichungen()->IstGleich_Button, Qt::LeftButton);
        // Job 1, x = 0.5 on range 1, must have put its single solution into the main list.
        QTRY_VERIFY_WITH_TIMEOUT(Liste().contains("X1 =  0.5"), Warten_ms);
        // This records whether the report was still pending when job 1 ended. It is asserted only
        // after the timer and range are restored, so a failure does not leave them changed for
        // later tests.
        const bool bericht_noch_aus = Dialog()->Ausgabe_ListBox->count() == 0;
        QTRY_VERIFY_WITH_TIMEOUT(Dialog()->Ausgabe_ListBox->count() > 0, Warten_ms);
        Dialog()->AusgabeIntegral->Interval(100);
        Gleichungen()->Bereich_Edit->setText("1000");
        QVERIFY2(bericht_noch_aus, "job 1 ended only after the report");
        // The global solution count now holds job 1's single solution, yet the report below still
        // splits at job 2's crossing at 0.
        QCOMPARE(XWerte_Anzahl, 1);
        QCOMPARE(Bericht().mid(0, 6), Flaechen_Zeilen({"-2", "0", "3"}, {16.0L / 3, -15.75L}));
    }

    void falsches_xp() {
        Aufgabe_Eingeben("x^3-x^2-6x", "-2", "3");
        // Xp is set with setText, so no key handling runs on it. The areas and sums must still be
        // written, with no slope line after them.
        Dialog()->Xp_Edit->setText("abc");
        Meldungs_Falle falle;
        falle.Erwarten();
        const QStringList bericht = Berechnen();
        QCOMPARE(bericht, Flaechen_Zeilen({"-2", "0", "3"}, {16.0L / 3, -15.75L}));
        // Exactly one message is shown, with the float-parsing error and the "Verantis" title, and
        // the report timer must still stop afterwards.
        QCOMPARE(falle.Anzahl(), 1);
        QCOMPARE(falle.Letzte().text, QString::fromUtf8("'abc' ist kein gültiger Gleitkommawert"));
        QCOMPARE(falle.Letzte().titel, QString("Verantis"));
        QVERIFY(!Dialog()->AusgabeIntegral->Enabled());
    }

    // Job 2 reads the bounds first: it shows the error once and no report follows.
    void falsches_xu_beim_start() {
        Aufgabe_Eingeben("x^3-x^2-6x", "abc", "3");
        Dialog()->Ausgabe_ListBox->clear();
        // The marker line shows that the report never touched the list.
        Dialog()->Ausgabe_ListBox->addItem("vorher");
        Meldungs_Falle falle;
        falle.Erwarten();
        Berechnen_Klicken();
        QTRY_COMPARE_WITH_TIMEOUT(falle.Anzahl(), 1, Warten_ms);
        QCOMPARE(falle.Letzte().text, QString::fromUtf8("'abc' ist kein gültiger Gleitkommawert"));
        QTRY_VERIFY_WITH_TIMEOUT(Ruhig(), Warten_ms);
        // After the idle state is reached, this wait gives a 100 ms timer many chances to fire if
        // it had wrongly been started; the single message and the marker must both survive.
        QTest::qWait(1000);
        QVERIFY(!Dialog()->AusgabeIntegral->Enabled());
        QCOMPARE(Bericht(), QStringList{"vorher"});
        QCOMPARE(falle.Anzahl(), 1);
    }

    // A bound that went bad after job 2 read it: the report stops before the list is touched.
    void falsches_xo_im_bericht() {
        Aufgabe_Eingeben("x^3-x^2-6x", "-2", "3");
        Dialog()->Ausgabe_ListBox->clear();
        Dialog()->Ausgabe_ListBox->addItem("vorher");
        Meldungs_Falle falle;
        falle.Erwarten();
        Gelesene_Grenzen_Abwarten("-2");
        // "3.5" is set with setText and keeps its period, which the float parser rejects. Job 2
        // has already read the bounds, so only the report sees the bad text.
        Dialog()->Xo_Edit->setText("3.5");
        QTRY_COMPARE_WITH_TIMEOUT(falle.Anzahl(), 1, Warten_ms);
        QCOMPARE(falle.Letzte().text, QString::fromUtf8("'3.5' ist kein gültiger Gleitkommawert"));
        QCOMPARE(Bericht(), QStringList{"vorher"});
        // The report has already switched to the plotter page before it stops at the bad bound.
        QCOMPARE(Form1->TabbedNotebook1->currentIndex(), 1);
        QVERIFY(!Dialog()->AusgabeIntegral->Enabled());
    }

    // Beyond x = 11356 expn overflows: the formula has no value there, so the area does not
    // exist, and the report says where.
    void ueberlauf_heisst_nicht_definiert() {
        // The interval 0..12000 reaches past the point where expn overflows. Wherever it has a
        // value, f is exactly 1.
        Aufgabe_Eingeben("expn(x)-expn(x)+1", "0", "12000");
        QStringList bericht = Berechnen();
        const QString nd = QString::fromUtf8("nicht definiert");
        // expn(x)-expn(x) is far from 0 in interval arithmetic where expn is large: the check
        // cannot rule out a crossing there, and says so, without a word on the sums that do
        // not exist anyway.
        QVERIFY(bericht.size() > 2);
        // The undecided-crossing line sits at index 2, right after the interval line and its
        // reason. It is removed here, so the remaining report can be compared exactly.
        const QString offen = bericht.takeAt(2);
        QVERIFY2(offen.startsWith("Nicht entschieden: zwischen x = ") &&
                     offen.endsWith("kann es weitere Schnittpunkte geben."),
                 qPrintable(offen));
        QCOMPARE(bericht,
                 (QStringList{QString::fromUtf8("Xu  0  bis  Xo  12000 : Fläche= ") + nd,
                              QString::fromUtf8("f(x) ist für x > 11356,52341 nicht definiert."),
                              "", QString::fromUtf8("Summe der Flächen = ") + nd, "",
                              QString::fromUtf8("Summe der Beträge der Flächen = ") + nd, " ",
                              QString::fromUtf8("Steigung von f´(xp) = 0")}));
    }

    // An area across a pole does not exist, nor a slope at it: said in words, never as a
    // number, each with its reason.
    void pol_im_intervall() {
        Aufgabe_Eingeben("1/x", "-1", "1");
        // Xp is set to 0 to put the slope point on the pole, and it is restored right after the
        // report, before any check can end the test.
        Dialog()->Xp_Edit->setText("0");
        const QStringList bericht = Berechnen();
        Dialog()->Xp_Edit->setText("3,141592654");
        const QString nd = QString::fromUtf8("nicht definiert");
        // Both the area and the slope are reported as not defined, and each is followed by the
        // same pole line.
        QCOMPARE(bericht, (QStringList{QString::fromUtf8("Xu  -1  bis  Xo  1 : Fläche= ") + nd,
                                       QString::fromUtf8("f(x) hat bei x = 0 eine Polstelle."), "",
                                       QString::fromUtf8("Summe der Flächen = ") + nd, "",
                                       QString::fromUtf8("Summe der Beträge der Flächen = ") + nd,
                                       " ", QString::fromUtf8("Steigung von f´(xp) = ") + nd,
                                       QString::fromUtf8("f(x) hat bei x = 0 eine Polstelle.")}));
    }

    void cleanupTestCase() {
        // Once idle, the bounds return to their defaults, so a later test case sees them as
        // start-up left them.
        QTRY_VERIFY_WITH_TIMEOUT(Ruhig(), Warten_ms);
        Dialog()->Xu_Edit->setText("-2");
        Dialog()->Xo_Edit->setText("3");
    }
};

VERANTIS_UI_TEST_MAIN(Integral_Dialog_Test)
#include "integral_dialog_test.moc"
