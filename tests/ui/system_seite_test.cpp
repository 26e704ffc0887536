#include "support/ergebnisliste.h"
#include "support/ui_fixture.h"
#include "tests/core/gauss_system.h"

#include "solve/gausalgorithmus.h"
#include "solve/text/c_format.h"
#include "solve/text/umwandlung.h"
#include "ui/formulare.h"
#include "ui/rechenweg_fenster.h"
#include "ui/start.h"
#include "ui/system_beispiel.h"
#include "ui/system_seite.h"
#include "ui/system_tabelle.h"
#include "ui/system_zufall.h"
#include "ui/tform1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>

namespace {

const QString Trennlinie(95, QChar('-'));
const QString Zellfehler_Titel = "Fehler in der Tabelle ";

// The equations of a test, row by row: the value first, then the coefficients.
using Gleichungen = QList<QStringList>;

System_Seite* Seite() {
    return Form1->Gleichungen_XYZ;
}

QStringList Listenzeilen() {
    return Zeilen(Seite()->ListBox_XYZ);
}

void Maus_Klicken(QAbstractButton* knopf) {
    QTest::mouseClick(knopf, Qt::LeftButton);
}

void Anzahl_Waehlen(int n) {
    Maus_Klicken(Seite()->Anzahl_RadioButton_Items[n - 2]);
}

QWidget* Fokus() {
    QWidget* fokus = QApplication::focusWidget();
    return fokus ? fokus : Seite()->Tabelle_XYZ;
}

// Sends the key to the focused widget and lets the event loop run, as it does between a
// user's keys: the cell editor commits on Enter through a queued call.
void Taste(Qt::Key taste) {
    QTest::keyClick(Fokus(), taste);
    QCoreApplication::processEvents();
}

// Key by key, because the first key opens the cell's editor, which takes the others.
void Tippen(const QString& text) {
    for (const QChar zeichen : text) {
        QTest::keyClicks(Fokus(), QString(zeichen));
        QCoreApplication::processEvents();
    }
}

// Clicks the cell. A click on the cell that is already selected opens its editor (text
// selected, so typing replaces it) after the double-click interval; a user waits that long.
void Zelle_Anklicken(int spalte, int zeile) {
    QTableView* tabelle = Seite()->Tabelle_XYZ;
    const QModelIndex zelle = tabelle->model()->index(zeile, spalte);
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, tabelle->visualRect(zelle).center());
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QCOMPARE(tabelle->currentIndex(), zelle);
}

// Clicks the cell and types the text as a user would, ending with Enter.
void Zelle_Tippen(int spalte, int zeile, const QString& text) {
    Zelle_Anklicken(spalte, zeile);
    Tippen(text);
    Taste(Qt::Key_Return);
}

// Chooses n = the number of equations and types the system into the grid from cell (1,1) on,
// moving on with the tab key, which passes from the last column of a row to the value cell of
// the next one. An empty text leaves its cell as it is.
void System_Tippen(const Gleichungen& gleichungen) {
    Anzahl_Waehlen(static_cast<int>(gleichungen.size()));
    Zelle_Anklicken(1, 1);
    for (const QStringList& zeile : gleichungen) {
        for (const QString& text : zeile) {
            Tippen(text);
            Taste(Qt::Key_Tab);
        }
    }
    Taste(Qt::Key_Escape);
}

void Alle_Zellen_Pruefen(const QString& erwartet) {
    for (int spalte = 1; spalte < System_Tabelle::Spalten_Max; ++spalte)
        for (int zeile = 1; zeile < System_Tabelle::Zeilen_Max; ++zeile)
            QVERIFY2(Seite()->Zelle(spalte, zeile) == erwartet,
                     qPrintable(QString("Zelle(%1,%2)").arg(spalte).arg(zeile)));
}

} // namespace

class System_Seite_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Fenster_Erzeugen();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->TabbedNotebook1->setCurrentWidget(Seite());
        QVERIFY(QTest::qWaitForWindowExposed(Seite()->Tabelle_XYZ));
    }

    // Runs first: the state the window's construction and creation event leave.
    void startzustand() {
        System_Seite* seite = Seite();
        QCOMPARE(seite->Anzahl_Unbekannte, 5);
        QVERIFY(seite->Anzahl_RadioButton_Items[3]->isChecked());
        QCOMPARE(seite->Anzahl_RadioButton_Items[3]->text(), QString("5"));
        QCOMPARE(seite->Anzahl_RadioButton->title(), QString("Anzahl"));
        QCOMPARE(seite->Tabelle_XYZ->model()->columnCount(), 7);
        QCOMPARE(seite->Tabelle_XYZ->model()->rowCount(), 6);
        QCOMPARE(seite->Zelle(0, 0), QString("Tabelle"));
        QCOMPARE(seite->Zelle(0, 1), QString("Gleichung1:"));
        QCOMPARE(seite->Zelle(0, 3), QString("Gleichung3:"));
        QCOMPARE(seite->Zelle(0, 10), QString("Gleichung10:"));
        QCOMPARE(seite->Zelle(1, 0), QString("Wert  = "));
        QCOMPARE(seite->Zelle(2, 0), QString("k1* X1    +"));
        QCOMPARE(seite->Zelle(11, 0), QString("k10* X10    +"));
        // Header cells shown, hidden or not, come from the same texts.
        QCOMPARE(seite->Tabelle_XYZ->model()->index(0, 6).data().toString(),
                 QString("k5* X5    +"));
        QCOMPARE(seite->Berechen_XYZ->text(), QString("Berechen"));
        QCOMPARE(seite->Beispiel_XYZ->text(), QString("Beispiele"));
        QCOMPARE(seite->Tabelle_Loeschen->text(), QString("Tabelle Löschen"));
        QCOMPARE(seite->Liste_Loeschen->text(), QString("Liste Löschen"));
        QCOMPARE(seite->ListBox_XYZ->count(), 0);
    }

    // Each test chooses the number of unknowns it needs.
    void init() {
        Maus_Klicken(Seite()->Liste_Loeschen);
        Maus_Klicken(Seite()->Tabelle_Loeschen);
    }

    void kopfzellen_nehmen_keine_eingabe() {
        QTableView* tabelle = Seite()->Tabelle_XYZ;
        Zelle_Tippen(1, 1, "7");
        // A click on a header cell selects nothing, and typing then goes to the current cell.
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {},
                          tabelle->visualRect(tabelle->model()->index(0, 2)).center());
        QCOMPARE(tabelle->currentIndex(), tabelle->model()->index(1, 1));
        QCOMPARE(Seite()->Zelle(2, 0), QString("k1* X1    +"));
    }

    void loesungen_data() {
        QTest::addColumn<Gleichungen>("gleichungen");
        QTest::addColumn<QStringList>("erwartet");
        // 2x1 + x2 = 3, x1 + 3x2 = 5
        QTest::newRow("regulaer") << Gleichungen{{"3", "2", "1"}, {"5", "1", "3"}}
                                  << QStringList{"X[1] =  0.8", "X[2] =  1.4", Trennlinie};
        // x1 + 2x2 = 3, 2x1 + 4x2 = 6
        QTest::newRow("singulaer")
            << Gleichungen{{"3", "1", "2"}, {"6", "2", "4"}}
            << QStringList{"Keine eindeutige Loesung!",
                           "Das System hat unendlich viele Lösungen (nur 1 "
                           "von 2 Gleichungen sind unabhängig).",
                           "X[1] = 3 - 2·t", "X[2] = t (frei wählbar)", Trennlinie};
        // x1 + 2x2 = 3, 2x1 + 4x2 = 7
        QTest::newRow("widerspruch")
            << Gleichungen{{"3", "1", "2"}, {"7", "2", "4"}}
            << QStringList{"Keine Loesung!", "Die Gleichungen widersprechen sich.",
                           "Gleichung 2 − 2·Gleichung 1 ergibt 0 = 1", Trennlinie};
        // x1+2x2+3x3 = 1, 4x1+5x2+6x3 = 2, 7x1+8x2+9x3 = 3, all divided by ten: singular in
        // decimal, though not quite in binary, where 0,1 has no exact value.
        QTest::newRow("singulaer mit dezimalen")
            << Gleichungen{{"0,1", "0,1", "0,2", "0,3"},
                           {"0,2", "0,4", "0,5", "0,6"},
                           {"0,3", "0,7", "0,8", "0,9"}}
            << QStringList{"Keine eindeutige Loesung!",
                           "Das System hat unendlich viele Lösungen (nur 2 von 3 Gleichungen sind "
                           "unabhängig).",
                           "X[1] = -1/3 + t",
                           "X[2] = 2/3 - 2·t",
                           "X[3] = t (frei wählbar)",
                           Trennlinie};
        QTest::newRow("widerspruch mit dezimalen")
            << Gleichungen{{"0,1", "0,1", "0,2", "0,3"},
                           {"0,2", "0,4", "0,5", "0,6"},
                           {"0,4", "0,7", "0,8", "0,9"}}
            << QStringList{"Keine Loesung!", "Die Gleichungen widersprechen sich.",
                           "Gleichung 1 − 2·Gleichung 2 + Gleichung 3 ergibt 0 = 1/10", Trennlinie};
        // A second equation with no unknown in it: 0 = 0 holds for every x, 0 = 1 for none.
        QTest::newRow("nullgleichung ohne widerspruch")
            << Gleichungen{{"2", "1", "1"}, {"0", "0", "0"}}
            << QStringList{"Keine eindeutige Loesung!",
                           "Das System hat unendlich viele Lösungen (nur 1 von 2 Gleichungen sind "
                           "unabhängig).",
                           "X[1] = 2 - t", "X[2] = t (frei wählbar)", Trennlinie};
        QTest::newRow("nullgleichung mit widerspruch")
            << Gleichungen{{"2", "1", "1"}, {"1", "0", "0"}}
            << QStringList{"Keine Loesung!", "Die Gleichungen widersprechen sich.",
                           "Gleichung 2 ergibt 0 = 1", Trennlinie};
        // Three multiples of x1 + x2 + x3 = 1: one equation's worth of information.
        QTest::newRow("drei vielfache")
            << Gleichungen{{"1", "1", "1", "1"}, {"2", "2", "2", "2"}, {"-3", "-3", "-3", "-3"}}
            << QStringList{"Keine eindeutige Loesung!",
                           "Das System hat unendlich viele Lösungen (nur 1 von 3 Gleichungen sind "
                           "unabhängig).",
                           "X[1] = 1 - t - s",
                           "X[2] = t (frei wählbar)",
                           "X[3] = s (frei wählbar)",
                           Trennlinie};
        // A coefficient of 1E-20 in the first place: the cyclic order would divide by it.
        QTest::newRow("winziger erster pivot") << Gleichungen{{"2", "1E-20", "1"}, {"3", "1", "1"}}
                                               << QStringList{"X[1] =  1", "X[2] =  2", Trennlinie};
        // x1 + x2 = 2, x1 + 1.000000000001 x2 = 2.000000000001: the condition number is about
        // 4E12, so rounding the input alone moves the extended answer in its seventh digit; the
        // exact solve knows it is 1 and 1, and no warning is due.
        QTest::newRow("fast singulaer")
            << Gleichungen{{"2", "1", "1"}, {"2,000000000001", "1", "1,000000000001"}}
            << QStringList{"X[1] =  1", "X[2] =  1", Trennlinie};
        // The learner's fractions beside the decimals.
        QTest::newRow("drittel") << Gleichungen{{"1", "1", "1"}, {"0", "1", "-2"}}
                                 << QStringList{"X[1] =  0.6666666667   (= 2/3)",
                                                "X[2] =  0.3333333333   (= 1/3)", Trennlinie};
        QTest::newRow("exponent und minus")
            << Gleichungen{{"0,00001", "1", "0"}, {"-0,25", "0", "1"}}
            << QStringList{"X[1] =  1E-05", "X[2] = -0.25", Trennlinie};
        // x1 + x2 = 0, x1 - x2 = 0: the elimination leaves x2 as -0.
        QTest::newRow("null ohne vorzeichen") << Gleichungen{{"0", "1", "1"}, {"0", "1", "-1"}}
                                              << QStringList{"X[1] =  0", "X[2] =  0", Trennlinie};
        // x2 = 2, x1 = 1: every cyclic order of two equations meets a zero pivot.
        QTest::newRow("null auf der diagonale")
            << Gleichungen{{"2", "0", "1"}, {"1", "1", "0"}}
            << QStringList{"X[1] =  1", "X[2] =  2", Trennlinie};
    }

    void loesungen() {
        QFETCH(Gleichungen, gleichungen);
        QFETCH(QStringList, erwartet);
        System_Tippen(gleichungen);
        Maus_Klicken(Seite()->Berechen_XYZ);
        QCOMPARE(Listenzeilen(), erwartet);
        QCOMPARE(Seite()->ListBox_XYZ->currentRow(), Seite()->ListBox_XYZ->count() - 1);
        QVERIFY(Seite()->ListBox_XYZ->currentItem()->isSelected());
    }

    void punkt_wird_komma_und_gilt_als_dezimaltrenner() {
        // 1.5 x1 + x2 = 2.5, x1 + x2 = 2
        System_Tippen({{"2.5", "1.5", "1"}, {"2", "1", "1"}});
        Maus_Klicken(Seite()->Berechen_XYZ);
        QCOMPARE(Seite()->Zelle(1, 1), QString("2,5"));
        QCOMPARE(Seite()->Zelle(2, 1), QString("1,5"));
        QCOMPARE(Listenzeilen(), (QStringList{"X[1] =  1", "X[2] =  1", Trennlinie}));
    }

    // The first line is the grid's own; the second names the equation and the column by the
    // texts the learner sees.
    void zellfehler_data() {
        QTest::addColumn<Gleichungen>("gleichungen");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("zelltext");
        QTest::newRow("zwei punkte")
            << Gleichungen{{"3", "1.2.3", "1"}, {"5", "1", "3"}}
            << "Fehler in Zelle(2,1) >>----> '1,2.3' ist kein gültiger Gleitkommawert\n"
               "Gleichung 1, Spalte „k1* X1“: „1,2.3“ ist keine Zahl."
            << 2 << 1 << "1,2.3";
        QTest::newRow("buchstaben in spalte drei")
            << Gleichungen{{"3", "2", "abc"}, {"5", "1", "3"}}
            << "Fehler in Zelle(3,1) >>----> 'abc' ist kein gültiger Gleitkommawert\n"
               "Gleichung 1, Spalte „k2* X2“: „abc“ ist keine Zahl."
            << 3 << 1 << "abc";
        QTest::newRow("leerer wert")
            << Gleichungen{{"", "2", "1"}, {"5", "1", "3"}}
            << "Fehler in Zelle(1,1) >>----> '' ist kein gültiger Gleitkommawert\n"
               "Gleichung 1, Spalte „Wert“: „“ ist keine Zahl."
            << 1 << 1 << "";
        // Cells read before the faulty one are not reported; it is the first in reading order.
        QTest::newRow("buchstaben in der zweiten gleichung")
            << Gleichungen{{"3", "2", "1"}, {"5", "x", "3"}}
            << "Fehler in Zelle(2,2) >>----> 'x' ist kein gültiger Gleitkommawert\n"
               "Gleichung 2, Spalte „k1* X1“: „x“ ist keine Zahl."
            << 2 << 2 << "x";
        QTest::newRow("tausenderpunkt")
            << Gleichungen{{"1.000,5", "2", "1"}, {"5", "1", "3"}}
            << "Fehler in Zelle(1,1) >>----> '1,000,5' ist kein gültiger Gleitkommawert\n"
               "Gleichung 1, Spalte „Wert“: „1,000,5“ ist keine Zahl."
            << 1 << 1 << "1,000,5";
        // The last column of the last equation; the cell's own text must not be taken for a
        // placeholder of the message.
        QTest::newRow("prozentzeichen in der letzten zelle")
            << Gleichungen{{"1", "1", "0", "0"}, {"2", "0", "1", "0"}, {"3", "0", "0", "%1"}}
            << "Fehler in Zelle(4,3) >>----> '%1' ist kein gültiger Gleitkommawert\n"
               "Gleichung 3, Spalte „k3* X3“: „%1“ ist keine Zahl."
            << 4 << 3 << "%1";
        QTest::newRow("wert der zweiten gleichung")
            << Gleichungen{{"3", "2", "1"}, {"zwei", "1", "3"}}
            << "Fehler in Zelle(1,2) >>----> 'zwei' ist kein gültiger Gleitkommawert\n"
               "Gleichung 2, Spalte „Wert“: „zwei“ ist keine Zahl."
            << 1 << 2 << "zwei";
    }

    void zellfehler() {
        QFETCH(Gleichungen, gleichungen);
        QFETCH(QString, meldung);
        QFETCH(int, spalte);
        QFETCH(int, zeile);
        QFETCH(QString, zelltext);
        Seite()->ListBox_XYZ->addItem("vorher");
        System_Tippen(gleichungen);
        Meldungs_Falle falle;
        falle.Erwarten();
        Maus_Klicken(Seite()->Berechen_XYZ);
        QCOMPARE(falle.Anzahl(), 1);
        QCOMPARE(falle.Letzte().titel, Zellfehler_Titel);
        QCOMPARE(falle.Letzte().text, meldung);
        QCOMPARE(Seite()->Zelle(spalte, zeile), zelltext);
        QCOMPARE(Listenzeilen(), QStringList{"vorher"});
    }

    void ueberlauf_beim_loesen() {
        Seite()->ListBox_XYZ->addItem("vorher");
        // Subtracting the first equation from the second gives -2E4932, beyond the range.
        System_Tippen({{"1E4932", "1", "1"}, {"-1E4932", "1", "-1"}});
        Meldungs_Falle falle;
        falle.Erwarten();
        Maus_Klicken(Seite()->Berechen_XYZ);
        QCOMPARE(falle.Anzahl(), 1);
        QCOMPARE(falle.Letzte().titel, QString("Verantis"));
        QCOMPARE(falle.Letzte().text, QString("Gleitkommaüberlauf"));
        QCOMPARE(Listenzeilen(), QStringList{"vorher"});
    }

    void anzahl_aendert_nur_die_sichtbare_groesse() {
        Anzahl_Waehlen(5);
        Zelle_Tippen(5, 1, "51");
        Zelle_Tippen(6, 2, "62");
        Zelle_Tippen(1, 4, "14");
        Zelle_Tippen(3, 5, "35");
        Anzahl_Waehlen(3);
        QCOMPARE(Seite()->Anzahl_Unbekannte, 3);
        QCOMPARE(Seite()->Tabelle_XYZ->model()->columnCount(), 5);
        QCOMPARE(Seite()->Tabelle_XYZ->model()->rowCount(), 4);
        Anzahl_Waehlen(5);
        QCOMPARE(Seite()->Anzahl_Unbekannte, 5);
        QAbstractItemModel* modell = Seite()->Tabelle_XYZ->model();
        QCOMPARE(modell->columnCount(), 7);
        QCOMPARE(modell->rowCount(), 6);
        QCOMPARE(modell->index(1, 5).data().toString(), QString("51"));
        QCOMPARE(modell->index(2, 6).data().toString(), QString("62"));
        QCOMPARE(modell->index(4, 1).data().toString(), QString("14"));
        QCOMPARE(modell->index(5, 3).data().toString(), QString("35"));
    }

    void anzahl_zehn_zeigt_die_ganze_tabelle() {
        Anzahl_Waehlen(10);
        QCOMPARE(Seite()->Anzahl_Unbekannte, 10);
        QCOMPARE(Seite()->Tabelle_XYZ->model()->columnCount(), 12);
        QCOMPARE(Seite()->Tabelle_XYZ->model()->rowCount(), 11);
        Zelle_Tippen(11, 10, "1011");
        QCOMPARE(Seite()->Zelle(11, 10), QString("1011"));
    }

    void tabelle_loeschen_leert_auch_verborgene_zellen() {
        Anzahl_Waehlen(10);
        Zelle_Tippen(11, 10, "1");
        Zelle_Tippen(6, 4, "2");
        Zelle_Tippen(1, 1, "3");
        Anzahl_Waehlen(3);
        Maus_Klicken(Seite()->Tabelle_Loeschen);
        Alle_Zellen_Pruefen("");
        QCOMPARE(Seite()->Zelle(0, 10), QString("Gleichung10:"));
        QCOMPARE(Seite()->Zelle(11, 0), QString("k10* X10    +"));
        Anzahl_Waehlen(10);
        QCOMPARE(Seite()->Tabelle_XYZ->model()->index(10, 11).data().toString(), QString());
    }

    void liste_loeschen() {
        System_Tippen({{"3", "2", "1"}, {"5", "1", "3"}});
        Maus_Klicken(Seite()->Berechen_XYZ);
        QCOMPARE(Seite()->ListBox_XYZ->count(), 3);
        Maus_Klicken(Seite()->Liste_Loeschen);
        QCOMPARE(Seite()->ListBox_XYZ->count(), 0);
        QCOMPARE(Seite()->Zelle(1, 1), QString("3"));
    }

    void zufallsgenerator_folgt_der_klassischen_folge() {
        Zufallsgenerator zufall;
        zufall.Saat(1);
        const int erste = zufall.Zahl();
        const int zweite = zufall.Zahl();
        const int dritte = zufall.Zahl();
        QCOMPARE((QList<int>{erste, zweite, dritte}), (QList<int>{16838, 5758, 10113}));
    }

    void beispielzeile_data() {
        QTest::addColumn<QList<double>>("koeffizienten");
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("kurze zahl bekommt ein blank")
            << QList<double>{5.5, 12.34} << 93.17 << " 5,50X[1] + 12,34X[2] = 93,17";
        QTest::newRow("drei unbekannte") << QList<double>{99.99, 1.0, 10.05} << 1234.5678
                                         << "99,99X[1] +  1,00X[2] + 10,05X[3] = 1234,5678";
    }

    void beispielzeile() {
        QFETCH(QList<double>, koeffizienten);
        QFETCH(double, wert);
        QFETCH(QString, zeile);
        Beispiel_System system;
        system.Anzahl = static_cast<int>(koeffizienten.size());
        for (int c = 1; c <= system.Anzahl; ++c)
            system.Koeffizient[2][c] = koeffizienten[c - 1];
        system.Wert[2] = wert;
        QCOMPARE(QString::fromStdString(Beispiel_Zeile(system, 2)), zeile);
    }

    void beispiel_fuellt_tabelle_und_loest() {
        constexpr int n = 4;
        constexpr std::time_t sekunde = 1700000000;
        Seite()->Uhr = [] { return sekunde; };
        Anzahl_Waehlen(10);
        Zelle_Tippen(6, 5, "bleibt");
        Zelle_Tippen(11, 10, "auch");
        Anzahl_Waehlen(n);
        Maus_Klicken(Seite()->Beispiel_XYZ);

        // The same seed drawn again gives the system that the page must have shown.
        Zufallsgenerator zufall;
        zufall.Saat(static_cast<std::uint32_t>(sekunde));
        const Beispiel_System system = Beispiel_Ziehen(zufall, n);
        QStringList erwartet{"Beispiel:"};
        for (int r = 1; r <= n; ++r) {
            QCOMPARE(Seite()->Zelle(1, r), QString::fromStdString(FloatToStr(system.Wert[r])));
            QString zeile;
            for (int c = 1; c <= n; ++c) {
                const double k = system.Koeffizient[r][c];
                QVERIFY(k >= 1.0 && k <= 99.99);
                QCOMPARE(Seite()->Zelle(c + 1, r), QString::fromStdString(FloatToStr(k)));
            }
            erwartet << QString::fromStdString(Beispiel_Zeile(system, r));
        }
        erwartet << "";
        for (int i = 1; i <= n; ++i) {
            const double x = system.Loesung[i];
            QVERIFY(x >= 1.0 && x <= 9.99);
            // The listed solution is the drawn one, at most two decimals.
            erwartet << QString::fromStdString(Format_C("X[%d] = % .10G", i, x));
        }
        erwartet << Trennlinie;
        QCOMPARE(Listenzeilen(), erwartet);
        QVERIFY(Listenzeilen()[n + 2].contains(QRegularExpression(R"(^X\[1\] =  \d\.\d{0,2}$)")));
        QCOMPARE(Seite()->ListBox_XYZ->currentRow(), Seite()->ListBox_XYZ->count() - 1);
        // Only columns 1..n+1 and rows 1..n are written.
        QCOMPARE(Seite()->Zelle(6, 5), QString("bleibt"));
        QCOMPARE(Seite()->Zelle(11, 10), QString("auch"));
    }

    void beispiele_in_einer_sekunde_gleichen_sich() {
        Seite()->Uhr = [] { return std::time_t{1234567}; };
        Anzahl_Waehlen(3);
        const auto tabelle = [] {
            QStringList texte;
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 4; ++c)
                    texte << Seite()->Zelle(c, r);
            return texte;
        };
        Maus_Klicken(Seite()->Beispiel_XYZ);
        const QStringList erste_tabelle = tabelle();
        const QStringList erste_liste = Listenzeilen();
        Maus_Klicken(Seite()->Beispiel_XYZ);
        QCOMPARE(tabelle(), erste_tabelle);
        QCOMPARE(Listenzeilen(), erste_liste + erste_liste);
        // The next second seeds a different system.
        Seite()->Uhr = [] { return std::time_t{1234568}; };
        Maus_Klicken(Seite()->Beispiel_XYZ);
        QVERIFY(tabelle() != erste_tabelle);
    }

    // The examples of the page keep their results bit for bit; the hashes were recorded from
    // the solver before it learned to judge small pivots and the rank of a system. The page's
    // own solve reads the same cells, so its list shows the same values.
    void beispiele_behalten_ihre_bits_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<quint64>>("hashes");
        QTest::newRow("n = 2") << 2
                               << QList<quint64>{0xc487455d545f65fau, 0x6237beb4e8c59d92u,
                                                 0xc9c42a00d2ef085au, 0xc70365db5cb4008du};
        QTest::newRow("n = 3") << 3
                               << QList<quint64>{0x553d6d818c07258cu, 0xf7f85c1a324484f7u,
                                                 0x507cfc657fe040f3u, 0x5ca22d22f8100520u};
        QTest::newRow("n = 4") << 4
                               << QList<quint64>{0x7e70bf164ce2accbu, 0x6014d2ec7bcaaf94u,
                                                 0x7497350bff26a716u, 0xd403eaffae4bc199u};
        QTest::newRow("n = 5") << 5
                               << QList<quint64>{0xc5cd365dfa128ca1u, 0x8feaabc651481efbu,
                                                 0x965aee6b63e5d69eu, 0x077f475f9a891ce0u};
        QTest::newRow("n = 6") << 6
                               << QList<quint64>{0x6dd19e32ff2a2eb1u, 0x8644e6fbaafa52bcu,
                                                 0x457848630ba40d38u, 0xb69307b4a74df170u};
        QTest::newRow("n = 7") << 7
                               << QList<quint64>{0xcedfd7fe8240b531u, 0x37bab56df0e3e4ddu,
                                                 0x479bb31f4645846cu, 0x6a4beaada9d00bc4u};
        QTest::newRow("n = 8") << 8
                               << QList<quint64>{0x8adb132d8f5d7220u, 0x4ae13d63c5d8cf8eu,
                                                 0x26cfb22c29f7aa3au, 0x4c282e7b5c5c5c1eu};
        QTest::newRow("n = 9") << 9
                               << QList<quint64>{0xa3eb6440cfffa3b3u, 0x9954f26d1e194683u,
                                                 0xf355eaaf8c3b2912u, 0x424117401a93899cu};
        QTest::newRow("n = 10") << 10
                                << QList<quint64>{0x322ff838fe9112b0u, 0x59c51a0f3562eccfu,
                                                  0xc20c9187d5964120u, 0x825f44a974ddc6f4u};
    }

    void beispiele_behalten_ihre_bits() {
        QFETCH(int, n);
        QFETCH(QList<quint64>, hashes);
        const std::time_t sekunden[] = {1700000000, 20110101, 1234567, 987654321};
        Anzahl_Waehlen(n);
        QString ist;
        bool gleich = hashes.size() == 4;
        for (int versuch = 0; versuch < 4; ++versuch) {
            const std::time_t sekunde = sekunden[versuch];
            Seite()->Uhr = [sekunde] { return sekunde; };
            Maus_Klicken(Seite()->Liste_Loeschen);
            Maus_Klicken(Seite()->Beispiel_XYZ);
            Gauss_Matrix koeffizienten{};
            Gauss_Vektor werte{};
            for (int r = 1; r <= n; ++r) {
                werte[r] = StrToFloat(Seite()->Zelle(1, r).toStdString());
                for (int c = 1; c <= n; ++c)
                    koeffizienten[c][r] = StrToFloat(Seite()->Zelle(c + 1, r).toStdString());
            }
            Gausalgorithmus g;
            const bool keine_loesung = g.Loesen(koeffizienten, werte, n);
            QVERIFY(!keine_loesung);
            for (int i = 1; i <= n; ++i)
                QCOMPARE(Listenzeilen()[n + 1 + i],
                         QString::fromStdString(Format_C("X[%d] = % .10LG", i, g.Ergebnis(i))));
            const std::uint64_t hash = Fingerabdruck(g, keine_loesung, n);
            ist += QString::fromStdString(
                Format_C("%s0x%016" PRIx64 "u", versuch == 0 ? "" : ", ", hash));
            gleich = gleich && hash == hashes[versuch];
        }
        QVERIFY2(gleich, qPrintable("now {" + ist + "}"));
    }

    // The way there for a 3 x 3 system whose first equation has no x1: a row exchange first,
    // then every column cleared, in fractions; the button and the list's menu open it, and
    // "Kopieren" takes its text.
    void rechenweg_mit_zeilentausch() {
        // x2 + x3 = 3, x1 + x2 = 2, 2x1 + x3 = 3
        System_Tippen({{"3", "0", "1", "1"}, {"2", "1", "1", "0"}, {"3", "2", "0", "1"}});
        Maus_Klicken(Seite()->Rechenweg_XYZ);
        QVERIFY(Seite()->Rechenweg != nullptr);
        Rechenweg_Fenster* fenster = Seite()->Rechenweg;
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        // Its buttons below the text stay on the screen, also on one of 600 lines.
        QVERIFY(fenster->screen()->availableGeometry().contains(fenster->frameGeometry()));
        const QString text = fenster->Rechenweg_Text->toPlainText();
        QVERIFY2(text.contains("Schritt 1: G1 ↔ G2\n"), qPrintable(text));
        QVERIFY(text.contains("Schritt 2: G3 := G3 − 2·G1\n"));
        QVERIFY(text.contains("Schritt 5: G3 := G3 / 3\n"));
        QVERIFY2(text.endsWith("die Lösung:\nX[1] = 2/3\nX[2] = 4/3\nX[3] = 5/3\n"),
                 qPrintable(text));
        Maus_Klicken(fenster->Kopieren_Button);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        Maus_Klicken(fenster->Schliessen_Button);
        QVERIFY(!fenster->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(Form1));

        // The same from the list's menu, for the table as it is then.
        Zelle_Tippen(1, 1, "4");
        QAction* menue = nullptr;
        for (QAction* aktion : Seite()->ListBox_XYZ->actions())
            if (aktion->text() == QString::fromUtf8("Rechenweg …")) menue = aktion;
        QVERIFY(menue != nullptr);
        menue->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QVERIFY(fenster->Rechenweg_Text->toPlainText().endsWith(
            "die Lösung:\nX[1] = 1/3\nX[2] = 5/3\nX[3] = 7/3\n"));
        QTest::keyClick(fenster, Qt::Key_Escape);
        QVERIFY(!fenster->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    // A number typed with more digits than the exact solve takes: the decimals alone, and the
    // window says why it shows no way.
    void rechenweg_zu_lang() {
        System_Tippen({{"1", "1", "1"}, {"0", "1,0000000000000000000000000000001", "-2"}});
        Maus_Klicken(Seite()->Berechen_XYZ);
        QCOMPARE(Listenzeilen().mid(Listenzeilen().size() - 3),
                 (QStringList{"X[1] =  0.6666666667", "X[2] =  0.3333333333", Trennlinie}));
        Maus_Klicken(Seite()->Rechenweg_XYZ);
        QVERIFY(QTest::qWaitForWindowExposed(Seite()->Rechenweg));
        QVERIFY(Seite()->Rechenweg->Rechenweg_Text->toPlainText().startsWith(
            "Der Rechenweg ist zu lang, um ihn zu zeigen"));
        Maus_Klicken(Seite()->Rechenweg->Schliessen_Button);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void beispiel_mit_zehn_unbekannten_bild() {
        Seite()->Uhr = [] { return std::time_t{20110101}; };
        Anzahl_Waehlen(10);
        Maus_Klicken(Seite()->Beispiel_XYZ);
        QCOMPARE(Seite()->ListBox_XYZ->count(), 1 + 10 + 1 + 10 + 1);
        for (int i = 1; i <= 10; ++i) {
            const QString zeile = Listenzeilen()[11 + i];
            QVERIFY2(zeile.startsWith(QString("X[%1] = ").arg(i)), qPrintable(zeile));
            const double x = zeile.mid(zeile.indexOf('=') + 1).toDouble();
            QVERIFY2(x >= 1.0 && x <= 9.99 && std::abs(x * 100 - std::round(x * 100)) < 1e-6,
                     qPrintable(zeile));
        }
        const QByteArray pfad = qgetenv("VERANTIS_BILD");
        if (!pfad.isEmpty()) QVERIFY(Form1->grab().save(QString::fromLocal8Bit(pfad)));
    }
};

VERANTIS_UI_TEST_MAIN(System_Seite_Test)

#include "system_seite_test.moc"
