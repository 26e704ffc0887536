// Cost of the integral dialog's report as it opens, with the redraw of the plot that comes
// with it, once job 2 has found the solutions of x^3-x^2-6x = 0 on -2..3.
#include "worker/ergebnisse.h"
#include "support/ui_fixture.h"
#include "ui/formulare.h"
#include "ui/start.h"
#include "ui/tform1.h"
#include "ui/tform2.h"

#include <QListWidget>
#include <QtTest>

class Integral_Bench_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Fenster_Erzeugen();
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        // What job 2 hands over for the default f on the default bounds.
        Form2->Schnittpunkte.XWerte[1] = -2;
        Form2->Schnittpunkte.XWerte[2] = 0;
        Form2->Schnittpunkte.XWerte[3] = 3;
        Form2->Schnittpunkte.XWerte_Anzahl = 3;
    }

    // The timer's handler: the plot redrawn, then the report of two areas, their sums and
    // the slope.
    void bericht_mit_neuzeichnen() {
        QBENCHMARK {
            Form2->AusgabeIntegralTimer();
        }
        QCOMPARE(Form2->Ausgabe_ListBox->count(), 8);
    }
};

VERANTIS_UI_TEST_MAIN(Integral_Bench_Test)
#include "integral_bench_test.moc"
