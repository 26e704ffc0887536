// Which samples of a curve the plotter draws, and at which row.
#include "support/ui_fixture.h"

#include "engine/auswertung/formel.h"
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

    // Which pairs of neighbouring samples line mode leaves unjoined: those with a pole between
    // them, and no pair of a continuous curve, however steep.
    void pol_zwischen_data() {
        QTest::addColumn<QString>("formel");
        QTest::addColumn<int>("j");
        QTest::addColumn<int>("massstab");
        QTest::addColumn<bool>("pol");
        QTest::newRow("tan bei pi/2") << "tan(x)" << 47 << 30 << true;
        QTest::newRow("tan bei -pi/2") << "tan(x)" << -48 << 30 << true;
        QTest::newRow("tan bei pi/2, Massstab 100") << "tan(x)" << 157 << 100 << true;
        QTest::newRow("1/(x-0.01)") << "1/(x-0.01)" << 0 << 30 << true;
        QTest::newRow("Pol gerade") << "1/(x-0.01)^2" << 0 << 30 << false;
        QTest::newRow("steile Gerade durch 0") << "100000*x-50" << 0 << 30 << false;
        QTest::newRow("steile Gerade, Massstab 100") << "100000*x-50" << 0 << 100 << false;
        QTest::newRow("x^3 am Rand") << "x^3" << 1000 << 100 << false;
        QTest::newRow("kleiner Vorzeichenwechsel") << "5*sin(x)" << 94 << 30 << false;
        QTest::newRow("neben tan") << "tan(x)" << 46 << 30 << false;
    }
    void pol_zwischen() {
        QFETCH(QString, formel);
        QFETCH(int, j);
        QFETCH(int, massstab);
        QFETCH(bool, pol);
        static Formel f{};
        const std::string zeichen = formel.toStdString();
        f.Text_Setzen(zeichen.c_str());
        f.Uebersetzen();
        const long double schritt = 1 / static_cast<long double>(massstab);
        const long double x_a = j * schritt;
        const long double x_b = (j + 1) * schritt;
        const Abtastwert a = Abtasten(f, x_a, massstab);
        const Abtastwert b = Abtasten(f, x_b, massstab);
        QVERIFY(a.Definiert && b.Definiert);
        QCOMPARE(Pol_Zwischen(f, x_a, a, x_b, b), pol);
    }

    // A fault ends the draw with the error report, so it is not a failed sample.
    void gleitkommafehler_geht_weiter() {
        QVERIFY_THROWS_EXCEPTION(Gleitkomma_Fehler, Abgetastet("expn(11000)*expn(11000)", 0, 30));
    }
};

VERANTIS_UI_TEST_MAIN(Plot_Abtastung_Test)
#include "plot_abtastung_test.moc"
