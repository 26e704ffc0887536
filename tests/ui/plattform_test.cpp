/*
 * Tests the platform layer under the windows: message boxes that go through a replaceable hook,
 * error reports from guarded handlers, signal connections with error handling, nested clicks, the
 * application object's catching of errors from events, the numeric locale, calls handed to the GUI
 * thread, and the TTimer. Most tests install a Meldungs_Falle, announce with Erwarten how many
 * messages should come, then read back their count, text and title. Tests that use a std::thread
 * poll with QTRY macros, which keep this thread's events flowing while the worker waits, and join
 * the worker before checking what it wrote.
 */
#include "engine/gleitkomma_fehler.h"
#include "platform/fehlerbericht.h"
#include "platform/gui_aufruf.h"
#include "platform/meldung.h"
#include "platform/ttimer.h"
#include "solve/text/umwandlung.h"
#include "support/ui_fixture.h"

#include <QEvent>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <functional>
#include <locale.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The program runs with the user's locale in the environment; the application object must
// still leave the decimal point to printf. Set before main builds the application object.
const bool deutsches_gebietsschema = [] {
    // newlocale only probes whether the locale is installed and leaves the process locale alone;
    // the environment variable is set only when the probe succeeds.
    const locale_t probe = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    // The false result makes the locale test skip instead of fail on machines without the German
    // locale.
    if (probe == static_cast<locale_t>(nullptr)) return false;
    freelocale(probe);
    qputenv("LC_ALL", "de_DE.UTF-8");
    return true;
}();

// An object whose event handler fails, for the application object's safety net.
class Fehlerhaftes_Objekt : public QObject {
public:
    // Throws only for QEvent::User; every other event goes to the base class as usual.
    bool event(QEvent* ereignis) override {
        if (ereignis->type() == QEvent::User) throw std::runtime_error("Fehler im Ereignis");
        return QObject::event(ereignis);
    }
};

// Handlers as a window has them.
class Fenster : public QObject {
public:
    QPushButton aussen;
    QPushButton innen;
    // Counts handler steps: the outer handler adds one before and one after its nested click, the
    // inner one adds one before it throws, so 3 means everything ran and 2 means the outer handler
    // stopped after the click.
    int schritte = 0;

    // Chooses between the platform's Klicken and QPushButton::click for the nested click.
    bool klicken_ueber_plattform = true;

    void Aussen_Click() {
        ++schritte;
        // one handler triggers another, as the windows do
        if (klicken_ueber_plattform)
            Klicken(&innen);
        else
            innen.click();
        ++schritte;
    }
    void Innen_Click() {
        ++schritte;
        throw Gleitkomma_Fehler(Gleitkomma_Fehler::Art::Ueberlauf);
    }
};

} // namespace

class Plattform_Test : public QObject {
    Q_OBJECT

private slots:
    void Meldungen_gehen_durch_den_Hook();
    void Meldung_aus_einem_anderen_Thread();
    void Fehlerbericht_data();
    void Fehlerbericht();
    void Verbinden_mit_Handler_und_Argument();
    void Verschachtelter_Handler_meldet_einmal_data();
    void Verschachtelter_Handler_meldet_einmal();
    void Anwendung_faengt_Fehler_aus_Ereignissen();
    void Anwendung_setzt_den_Dezimalpunkt();
    void Im_GUI_Thread_der_Reihe_nach_und_wartend();
    void Im_GUI_Thread_gibt_Fehler_zurueck();
    void TTimer_feuert_einmal();
    void TTimer_aus_einem_anderen_Thread();
    void TTimer_Fehler_im_Handler();
};

void Plattform_Test::Meldungen_gehen_durch_den_Hook() {
    Meldungs_Falle falle;
    falle.Erwarten(3);
    // ShowMessage gets no title, and the trap reports the program's name as its title.
    QCOMPARE(ShowMessage("Es können nicht alle Erbenisse Ausgegeben werden!"), Meldung_OK);
    QCOMPARE(Meldungsbox(std::string("Fehler in Zelle(2,1) >>----> x"),
                         std::string("Fehler in der Tabelle ")),
             Meldung_OK);
    // From here the trap answers 7, which shows that the hook's return value reaches the caller.
    falle.Antwort(7);
    QCOMPARE(Meldungsbox(QStringLiteral("Text"), QStringLiteral("Titel")), 7);

    QCOMPARE(falle.Anzahl(), 3);
    QCOMPARE(falle.Meldungen()[0].text,
             QString::fromUtf8("Es können nicht alle Erbenisse Ausgegeben werden!"));
    QCOMPARE(falle.Meldungen()[0].titel, QStringLiteral("Verantis"));
    QCOMPARE(falle.Meldungen()[1].text, QStringLiteral("Fehler in Zelle(2,1) >>----> x"));
    QCOMPARE(falle.Meldungen()[1].titel, QStringLiteral("Fehler in der Tabelle "));
    // All three announced messages arrived, so none is still outstanding.
    QCOMPARE(falle.Offen(), 0);
}

void Plattform_Test::Meldung_aus_einem_anderen_Thread() {
    Meldungs_Falle falle;
    falle.Erwarten();
    QThread* hook_thread = nullptr;
    // Declared before the call so the lambda can capture it by reference; it is filled in by the
    // time the hook first runs, and the wrapper then forwards to the trap.
    Meldung_Hook vorher;
    vorher = Meldung_Hook_Setzen([&](const QString& text, const QString& titel) {
        hook_thread = QThread::currentThread();
        return vorher(text, titel);
    });
    std::atomic<bool> fertig{false};
    int antwort = 0;
    std::thread arbeiter([&] {
        antwort = ShowMessage(std::string("aus dem Rechenthread"));
        fertig = true;
    });
    // Polling runs events on the GUI thread while the worker waits in ShowMessage, so the message
    // can be handled there.
    QTRY_VERIFY_WITH_TIMEOUT(fertig, 5000);
    arbeiter.join();
    // The wrapper captures locals by reference, so it is replaced by the previous hook before this
    // function returns.
    Meldung_Hook_Setzen(vorher);

    QCOMPARE(antwort, Meldung_OK);
    QCOMPARE(hook_thread, qApp->thread());
    QCOMPARE(falle.Letzte().text, QStringLiteral("aus dem Rechenthread"));
}

void Plattform_Test::Fehlerbericht_data() {
    QTest::addColumn<std::function<void()>>("fehler");
    QTest::addColumn<QString>("text");

    QTest::newRow("Gleitkommaueberlauf")
        << std::function<void()>([] { throw Gleitkomma_Fehler(Gleitkomma_Fehler::Art::Ueberlauf); })
        << QString::fromUtf8("Gleitkommaüberlauf");
    QTest::newRow("ungueltige_Operation")
        << std::function<void()>([] { throw Gleitkomma_Fehler(Gleitkomma_Fehler::Art::Ungueltig); })
        << QString::fromUtf8("Ungültige Gleitkommaoperation");
    QTest::newRow("StrToFloat") << std::function<void()>([] { StrToFloat("abc"); })
                                << QString::fromUtf8("'abc' ist kein gültiger Gleitkommawert");
    // Ten billion is larger than 2^31 - 1.
    QTest::newRow("StrToInt") << std::function<void()>([] { StrToInt("10000000000"); })
                              << QString::fromUtf8("'10000000000' ist kein gültiger Integerwert");
    // An exception with empty text and an exception that is not a std::exception both give a
    // message with empty text.
    QTest::newRow("leerer_Text") << std::function<void()>([] { throw std::runtime_error(""); })
                                 << QString();
    QTest::newRow("keine_std_exception") << std::function<void()>([] { throw 42; }) << QString();
}

void Plattform_Test::Fehlerbericht() {
    QFETCH(std::function<void()>, fehler);
    QFETCH(QString, text);
    Meldungs_Falle falle;
    falle.Erwarten();
    int schritte = 0;
    // Geschuetzt returns false when the handler threw; the error is shown once with the title
    // Verantis.
    const bool ohne_fehler = Geschuetzt([&] {
        ++schritte;
        fehler();
        ++schritte; // not reached: the error ends the handler
    });
    QVERIFY(!ohne_fehler);
    QCOMPARE(schritte, 1);
    QCOMPARE(falle.Anzahl(), 1);
    QCOMPARE(falle.Letzte().text, text);
    QCOMPARE(falle.Letzte().titel, QStringLiteral("Verantis"));

    // The program goes on: the next handler runs normally.
    QVERIFY(Geschuetzt([&] { ++schritte; }));
    QCOMPARE(schritte, 2);
    // The second handler ran without error and added no message.
    QCOMPARE(falle.Anzahl(), 1);
}

void Plattform_Test::Verbinden_mit_Handler_und_Argument() {
    Meldungs_Falle falle;
    Fenster fenster;
    Verbinden(&fenster.innen, &QPushButton::clicked, &fenster, &Fenster::Innen_Click);
    bool argument = true;
    // The lambda gets the clicked signal's bool; the button is not checkable, so it is false.
    Verbinden(&fenster.aussen, &QPushButton::clicked, &fenster, [&](bool checked) {
        argument = checked;
        // The test expects "1.5" to be rejected, so this handler reports an error after it has
        // stored the argument.
        StrToFloat("1.5");
    });

    falle.Erwarten(2);
    fenster.innen.click();
    QCOMPARE(fenster.schritte, 1);
    fenster.aussen.click();
    QCOMPARE(argument, false);
    QCOMPARE(falle.Anzahl(), 2);
    // The messages come in click order, inner handler first.
    QCOMPARE(falle.Meldungen()[0].text, QString::fromUtf8("Gleitkommaüberlauf"));
    QCOMPARE(falle.Meldungen()[1].text,
             QString::fromUtf8("'1.5' ist kein gültiger Gleitkommawert"));
}

void Plattform_Test::Verschachtelter_Handler_meldet_einmal_data() {
    QTest::addColumn<bool>("klicken_ueber_plattform");
    QTest::addColumn<int>("schritte");
    // Klicken: the inner handler's error ends the outer handler too, right after the click.
    QTest::newRow("Klicken") << true << 2;
    // A plain click(): the outer handler goes on and shows the error when it ends.
    QTest::newRow("click") << false << 3;
}

void Plattform_Test::Verschachtelter_Handler_meldet_einmal() {
    QFETCH(bool, klicken_ueber_plattform);
    QFETCH(int, schritte);
    Meldungs_Falle falle;
    Fenster fenster;
    fenster.klicken_ueber_plattform = klicken_ueber_plattform;
    Verbinden(&fenster.aussen, &QPushButton::clicked, &fenster, &Fenster::Aussen_Click);
    Verbinden(&fenster.innen, &QPushButton::clicked, &fenster, &Fenster::Innen_Click);
    // The button is shown and exposed so the mouse click arrives as a real input event.
    fenster.aussen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster.aussen));
    falle.Erwarten();
    QTest::mouseClick(&fenster.aussen, Qt::LeftButton);
    QCOMPARE(fenster.schritte, schritte);
    QCOMPARE(falle.Anzahl(), 1);
    QCOMPARE(falle.Letzte().text, QString::fromUtf8("Gleitkommaüberlauf"));

    // Outside any handler, Klicken lets the triggered handler show its own error.
    falle.Erwarten();
    fenster.schritte = 0;
    Klicken(&fenster.innen);
    QCOMPARE(fenster.schritte, 1);
    // The trap counts messages from the whole test, so the second announced message brings the
    // total to 2.
    QCOMPARE(falle.Anzahl(), 2);
}

void Plattform_Test::Anwendung_faengt_Fehler_aus_Ereignissen() {
    Meldungs_Falle falle;
    falle.Erwarten(2);
    Fehlerhaftes_Objekt objekt;
    QEvent ereignis(QEvent::User);
    // sendEvent delivers at once, inside this call.
    QCoreApplication::sendEvent(&objekt, &ereignis);
    // The posted event is delivered later, while QTRY_COMPARE processes events; Qt takes ownership
    // of the heap event.
    QCoreApplication::postEvent(&objekt, new QEvent(QEvent::User));
    QTRY_COMPARE(falle.Anzahl(), 2);
    QCOMPARE(falle.Letzte().text, QStringLiteral("Fehler im Ereignis"));
    QCOMPARE(falle.Letzte().titel, QStringLiteral("Verantis"));
}

void Plattform_Test::Anwendung_setzt_den_Dezimalpunkt() {
    if (!deutsches_gebietsschema) QSKIP("Gebietsschema de_DE.UTF-8 ist nicht installiert");
    // The environment's locale is in effect for everything but the numbers.
    QVERIFY(QByteArray(std::setlocale(LC_CTYPE, nullptr)).startsWith("de_DE"));
    // LC_NUMERIC is "C" even though LC_CTYPE comes from the German environment, so printf writes
    // 1.5 and not the German 1,5.
    QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), QByteArray("C"));
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%.1f", 1.5);
    QCOMPARE(QByteArray(puffer), QByteArray("1.5"));
}

void Plattform_Test::Im_GUI_Thread_der_Reihe_nach_und_wartend() {
    constexpr int anzahl = 50;
    // The worker reads its size only after Im_GUI_Thread has returned, which is what the test
    // checks.
    std::vector<int> reihenfolge; // written on the GUI thread only
    bool alle_im_gui_thread = true;
    bool alle_gewartet = true;
    std::atomic<bool> fertig{false};
    std::thread arbeiter([&] {
        for (int i = 0; i < anzahl; ++i) {
            Im_GUI_Thread([&, i] {
                alle_im_gui_thread =
                    alle_im_gui_thread && QThread::currentThread() == qApp->thread();
                reihenfolge.push_back(i);
            });
            // The call has been carried out when Im_GUI_Thread returns.
            alle_gewartet = alle_gewartet && static_cast<int>(reihenfolge.size()) == i + 1;
        }
        fertig = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(fertig, 10000);
    arbeiter.join();

    QVERIFY(alle_im_gui_thread);
    QVERIFY(alle_gewartet);
    QCOMPARE(static_cast<int>(reihenfolge.size()), anzahl);
    for (int i = 0; i < anzahl; ++i)
        QCOMPARE(reihenfolge[static_cast<std::size_t>(i)], i);

    // On the GUI thread the call runs at once.
    bool gelaufen = false;
    Im_GUI_Thread([&] { gelaufen = true; });
    // No events are processed between the call and this check, so the call ran inline.
    QVERIFY(gelaufen);
}

void Plattform_Test::Im_GUI_Thread_gibt_Fehler_zurueck() {
    std::atomic<bool> fertig{false};
    std::string text;
    std::thread arbeiter([&] {
        try {
            // The conversion error happens on the GUI thread and is rethrown to this thread, where
            // it is caught by its type.
            Im_GUI_Thread([] { StrToFloat("x"); });
        } catch (const Umwandlungs_Fehler& fehler) {
            text = fehler.what();
        }
        fertig = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(fertig, 5000);
    arbeiter.join();
    QCOMPARE(QString::fromStdString(text),
             QString::fromUtf8("'x' ist kein gültiger Gleitkommawert"));
}

void Plattform_Test::TTimer_feuert_einmal() {
    TTimer timer;
    // The timer starts disabled with a 100 ms interval.
    QCOMPARE(timer.Interval(), 100);
    QVERIFY(!timer.Enabled());
    int aufrufe = 0;
    timer.OnTimer = [&] {
        ++aufrufe;
        // The handler disables the timer on its first call, so any further call would show a
        // second timer or a restart.
        timer.Enabled(false);
    };
    timer.Enabled(true);
    timer.Enabled(true); // no restart, no second timer
    QVERIFY(timer.Enabled());
    QTRY_COMPARE(aufrufe, 1);
    // 350 ms is more than three intervals, so a second running timer would have fired in that
    // time.
    QTest::qWait(350);
    QCOMPARE(aufrufe, 1);
    QVERIFY(!timer.Enabled());
}

void Plattform_Test::TTimer_aus_einem_anderen_Thread() {
    TTimer timer;
    int gelesen = 0;
    int ergebnis = 0; // written by the worker before it enables the timer
    timer.OnTimer = [&] {
        gelesen = ergebnis;
        timer.Enabled(false);
    };
    std::atomic<bool> fertig{false};
    std::thread arbeiter([&] {
        ergebnis = 42;
        // Enabled from the worker thread; the handler then runs on the GUI thread and reads the
        // value written before the enable.
        timer.Enabled(true);
        fertig = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(fertig, 5000);
    arbeiter.join();
    QVERIFY(timer.Enabled());
    QTRY_COMPARE(gelesen, 42);
    // The handler has disabled the timer again.
    QVERIFY(!timer.Enabled());
}

void Plattform_Test::TTimer_Fehler_im_Handler() {
    Meldungs_Falle falle;
    falle.Erwarten();
    TTimer timer;
    // A 20 ms interval keeps the test short.
    timer.Interval(20);
    int aufrufe = 0;
    timer.OnTimer = [&] {
        ++aufrufe;
        // The timer is disabled before the error is thrown, so the throw cannot leave it running.
        timer.Enabled(false);
        StrToFloat("1,2.3");
    };
    timer.Enabled(true);
    QTRY_COMPARE(falle.Anzahl(), 1);
    // 100 ms is five intervals; the count stays 1 because the timer was disabled before the error.
    QTest::qWait(100);
    QCOMPARE(aufrufe, 1);
    QCOMPARE(falle.Letzte().text, QString::fromUtf8("'1,2.3' ist kein gültiger Gleitkommawert"));
}

VERANTIS_UI_TEST_MAIN(Plattform_Test)
#include "plattform_test.moc"
