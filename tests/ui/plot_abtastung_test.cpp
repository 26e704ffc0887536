// Which samples of a curve the plotter draws, and at which row.
#include "support/ui_fixture.h"

#include "engine/formel.h"
#include "engine/gleitkomma_fehler.h"
#include "ui/plot_abtastung.h"

#include <QtTest>

#include <cerrno>
#include <string>

namespace {

Abtastwert Abgetastet(const QString& text, long double x, long double massstab) {
    static Formel formel{};
    const std::string zeichen = text.toStdString();
    formel.Text_Setzen(zeichen.c_str());
    formel.Uebersetzen();
    return Abtasten(formel, x, massstab);
}

} // namespace

class Plot_Abtastung_Test : public QObject {
    Q_OBJECT

private slots:
    void abtasten_data() {
        QTest::addColumn<QString>("formel");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("massstab");
        QTest::addColumn<bool>("definiert");
        QTest::addColumn<int>("k");
        QTest::newRow("Diagonale") << "x" << 2.0 << 30 << true << 60;
        QTest::newRow("zur Achse abgeschnitten") << "x" << -0.05 << 30 << true << -1;
        QTest::newRow("unbekanntes Wort") << "x+q" << 1.0 << 30 << false << 0;
        QTest::newRow("Polstelle") << "1/x" << 0.0 << 30 << false << 0;
        QTest::newRow("ln außerhalb") << "ln(x)" << -1.0 << 30 << false << 0;
        QTest::newRow("sqrt außerhalb") << "sqrt(x)" << -1.0 << 50 << false << 0;
        QTest::newRow("expn läuft über") << "expn(x)" << 20000.0 << 30 << false << 0;
        QTest::newRow("über der Grenze") << "10^4000" << 0.0 << 30 << true << Zeilen_Grenze;
        QTest::newRow("unter der Grenze") << "-10^4000" << 0.0 << 30 << true << -Zeilen_Grenze;
        // The value is finite; only the row overflows, and is clamped like any far row.
        QTest::newRow("Zeile läuft über") << "10^4932" << 0.0 << 30 << true << Zeilen_Grenze;
        QTest::newRow("Zeile läuft unter") << "-10^4932" << 0.0 << 100 << true << -Zeilen_Grenze;
    }
    void abtasten() {
        QFETCH(QString, formel);
        QFETCH(double, x);
        QFETCH(int, massstab);
        QFETCH(bool, definiert);
        QFETCH(int, k);
        const Abtastwert wert = Abgetastet(formel, x, massstab);
        QCOMPARE(wert.Definiert, definiert);
        QCOMPARE(wert.K, k);
    }

    // A mark left in errno by an earlier evaluation does not make the sample undefined.
    void errno_von_vorher() {
        errno = EDOM;
        const Abtastwert wert = Abgetastet("x", 1, 30);
        QVERIFY(wert.Definiert);
        QCOMPARE(wert.K, 30);
    }

    // A fault ends the draw with the error report, so it is not a failed sample.
    void gleitkommafehler_geht_weiter() {
        QVERIFY_THROWS_EXCEPTION(Gleitkomma_Fehler, Abgetastet("expn(11000)*expn(11000)", 0, 30));
    }
};

VERANTIS_UI_TEST_MAIN(Plot_Abtastung_Test)
#include "plot_abtastung_test.moc"
