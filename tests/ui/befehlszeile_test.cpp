// The program's command line, through the built program beside this test: --help, --version
// and what the program does not know are answered without a display and without a window;
// Qt's own options are left to Qt.
#include "ui/befehlszeile.h"
#include "ui/fassung.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int Warten_ms = 30000;

struct Lauf {
    bool beendet = false; // on its own, not by a signal or the test's timeout
    int ergebnis = -1;
    QString ausgabe;
    QString fehlerausgabe;
};

// Runs the program with no display at all; plattform, if given, is the Qt platform to try
// (xcb then fails as on a machine without X, offscreen needs no display).
Lauf Starten(const QStringList& argumente, const QString& plattform = {}) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        umgebung.remove(name);
    if (!plattform.isEmpty()) umgebung.insert("QT_QPA_PLATFORM", plattform);
    // Else Qt warns about a missing one (as root) on the error output the test reads.
    const QTemporaryDir laufzeit;
    umgebung.insert("XDG_RUNTIME_DIR", laufzeit.path());

    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.start(QCoreApplication::applicationDirPath() + "/verantis", argumente);
    Lauf lauf;
    if (!programm.waitForFinished(Warten_ms)) {
        programm.kill();
        programm.waitForFinished();
    } else {
        lauf.beendet = programm.exitStatus() == QProcess::NormalExit;
    }
    lauf.ergebnis = programm.exitCode();
    lauf.ausgabe = QString::fromUtf8(programm.readAllStandardOutput());
    lauf.fehlerausgabe = QString::fromUtf8(programm.readAllStandardError());
    return lauf;
}

const QString Hinweis = "„verantis --help“ zeigt, was Verantis annimmt.\n";

} // namespace

class Befehlszeile_Test : public QObject {
    Q_OBJECT

private slots:
    void version_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::newRow("--version") << QStringList{"--version"};
        QTest::newRow("-v") << QStringList{"-v"};
        QTest::newRow("-version, one word as Qt's options") << QStringList{"-version"};
        QTest::newRow("after a Qt option") << QStringList{"-platform", "xcb", "--version"};
    }

    void version() {
        QFETCH(QStringList, argumente);
        const Lauf lauf = Starten(argumente);
        QVERIFY2(lauf.beendet, qPrintable(lauf.fehlerausgabe));
        QCOMPARE(lauf.ergebnis, 0);
        QCOMPARE(lauf.fehlerausgabe, QString());
        QCOMPARE(lauf.ausgabe, QString("Verantis %1\n").arg(Verantis_Fassung));
        // A version the configuration failed to write in would still compare equal above.
        QVERIFY(
            QRegularExpression("^Verantis \\d+\\.\\d+\\.\\d+\\n$").match(lauf.ausgabe).hasMatch());
    }

    void hilfe_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
        QTest::newRow("help before version") << QStringList{"--version", "--help"};
        QTest::newRow("beside an unknown option") << QStringList{"--gibtsnicht", "--help"};
    }

    void hilfe() {
        QFETCH(QStringList, argumente);
        const Lauf lauf = Starten(argumente);
        QVERIFY2(lauf.beendet, qPrintable(lauf.fehlerausgabe));
        QCOMPARE(lauf.ergebnis, 0);
        QCOMPARE(lauf.fehlerausgabe, QString());
        const QStringList zeilen = lauf.ausgabe.split('\n');
        QCOMPARE(zeilen.first(), QString("Aufruf: verantis [Option]"));
        QVERIFY(lauf.ausgabe.contains("Mathematikprogramm für Lernende"));
        QVERIFY(zeilen.contains("  -h, --help     Zeigt diese Hilfe an."));
        QVERIFY(zeilen.contains("  -v, --version  Zeigt die Version an."));
        QVERIFY(lauf.ausgabe.endsWith('\n'));
        for (const QString& zeile : zeilen)
            QVERIFY2(zeile.size() <= 80, qPrintable(zeile));
    }

    // Reported before Qt looks for a display: without one (xcb fails then) as with the offscreen
    // platform, where the application object could be built; the window stays shut either way,
    // else the run would end only by the test's timeout.
    void unbekanntes_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("long option") << QStringList{"--bogus"} << "Unbekannte Option „--bogus“.";
        QTest::newRow("short option") << QStringList{"-x"} << "Unbekannte Option „-x“.";
        QTest::newRow("with a value, as typed")
            << QStringList{"--farbe=rot"} << "Unbekannte Option „--farbe=rot“.";
        QTest::newRow("argument") << QStringList{"gleichung.txt"}
                                  << "Unerwartetes Argument „gleichung.txt“.";
        QTest::newRow("version after --")
            << QStringList{"--", "--version"} << "Unerwartetes Argument „--version“.";
        // Qt's own options are Qt's: -reverse is neither unknown nor -r -e -v, and the value of
        // one is no argument of the program's.
        QTest::newRow("after Qt's -reverse")
            << QStringList{"-reverse", "--gibtsnicht"} << "Unbekannte Option „--gibtsnicht“.";
        QTest::newRow("after Qt's -platform")
            << QStringList{"-platform", "offscreen", "-x"} << "Unbekannte Option „-x“.";
        QTest::newRow("after Qt's -style") << QStringList{"-style", "fusion", "gleichung.txt"}
                                           << "Unerwartetes Argument „gleichung.txt“.";
        QTest::newRow("after Qt's --style=")
            << QStringList{"--style=fusion", "-x"} << "Unbekannte Option „-x“.";
        // Only X11's, yet not the program's mistake on another platform either.
        QTest::newRow("after X11's -display")
            << QStringList{"-display", ":0", "--gibtsnicht"} << "Unbekannte Option „--gibtsnicht“.";
    }

    void unbekanntes() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        for (const QString& plattform : {QString("xcb"), QString("offscreen")}) {
            const Lauf lauf = Starten(argumente, plattform);
            QVERIFY2(lauf.beendet, qPrintable(plattform + ": " + lauf.fehlerausgabe));
            QCOMPARE(lauf.ergebnis, 1);
            QCOMPARE(lauf.ausgabe, QString());
            QCOMPARE(lauf.fehlerausgabe, "verantis: " + meldung + "\n" + Hinweis);
        }
    }

    // What Qt's application object takes out of the arguments, here before it exists.
    void ohne_qt_optionen_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("rest");
        QTest::newRow("value as the next argument")
            << QStringList{"verantis", "-platform", "offscreen", "-x"}
            << QStringList{"verantis", "-x"};
        QTest::newRow("two dashes, a value like an option")
            << QStringList{"verantis", "--qwindowtitle", "--version", "datei"}
            << QStringList{"verantis", "datei"};
        QTest::newRow("without a value")
            << QStringList{"verantis", "-reverse", "-widgetcount", "datei"}
            << QStringList{"verantis", "datei"};
        QTest::newRow("= where Qt takes it")
            << QStringList{"verantis", "-style=fusion", "--stylesheet=a.qss"}
            << QStringList{"verantis"};
        QTest::newRow("= where Qt does not")
            << QStringList{"verantis", "-platform=offscreen", "-reverse=ja"}
            << QStringList{"verantis", "-platform=offscreen", "-reverse=ja"};
        QTest::newRow("after --") << QStringList{"verantis", "--", "-reverse", "datei"}
                                  << QStringList{"verantis", "--", "datei"};
        QTest::newRow("names only alike")
            << QStringList{"verantis", "-platforms", "---reverse", "reverse", "-", "-r"}
            << QStringList{"verantis", "-platforms", "---reverse", "reverse", "-", "-r"};
        QTest::newRow("value missing at the end")
            << QStringList{"verantis", "-x", "-display"} << QStringList{"verantis", "-x"};
    }

    void ohne_qt_optionen() {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, rest);
        QCOMPARE(Ohne_Qt_Optionen(argumente), rest);
    }
};

QTEST_GUILESS_MAIN(Befehlszeile_Test)
#include "befehlszeile_test.moc"
