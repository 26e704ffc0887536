// The search for the plot's marked points off the GUI thread: only the latest request is
// answered, on the GUI thread, and the object goes away in the middle of a search.
#include "support/ui_fixture.h"

#include "ui/punkt_suche.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int Warten_ms = 60000;

// Fast wiggles on a wide range: a search long enough to be under way when the next request
// comes.
std::vector<Kurven_Formel> Lange_Suche() {
    std::vector<Kurven_Formel> formeln;
    for (int i = 1; i <= 6; ++i)
        formeln.push_back({i, "sin(" + std::to_string(1000 + i) + "*x)"});
    return formeln;
}

// What Fertig delivered, and on which thread.
struct Empfang {
    std::vector<std::vector<Markierter_Punkt>> Punkte;
    std::vector<quint64> Anfragen;
    bool Fremder_Thread = false;

    void Verbinden(Punkt_Suche& suche) {
        QObject::connect(&suche, &Punkt_Suche::Fertig,
                         [this](std::vector<Markierter_Punkt> punkte, quint64 anfrage) {
                             Punkte.push_back(std::move(punkte));
                             Anfragen.push_back(anfrage);
                             if (QThread::currentThread() != QCoreApplication::instance()->thread())
                                 Fremder_Thread = true;
                         });
    }
};

std::vector<long double> Stellen(const std::vector<Markierter_Punkt>& punkte, Punkt_Art art) {
    std::vector<long double> x;
    for (const Markierter_Punkt& p : punkte)
        if (p.Art == art) x.push_back(p.X);
    return x;
}

} // namespace

class Punkt_Suche_Test : public QObject {
    Q_OBJECT
private slots:
    void ergebnis_auf_dem_gui_thread() {
        Punkt_Suche suche;
        Empfang empfang;
        empfang.Verbinden(suche);
        suche.Anfordern({{2, "x^2"}, {4, "x+2"}}, -10, 10);
        QTRY_COMPARE_WITH_TIMEOUT(empfang.Punkte.size(), std::size_t{1}, Warten_ms);
        QVERIFY(!empfang.Fremder_Thread);
        QCOMPARE(empfang.Anfragen.front(), suche.Letzte_Anfrage());
        QCOMPARE(Stellen(empfang.Punkte.front(), Punkt_Art::Schnittpunkt),
                 (std::vector<long double>{-1, 2}));
    }

    // The worker posts its results in the order of the requests, so once the second has
    // arrived the first would have been delivered before it.
    void nur_die_letzte_anfrage_kommt_an() {
        Punkt_Suche suche;
        Empfang empfang;
        empfang.Verbinden(suche);
        suche.Anfordern(Lange_Suche(), -1000, 1000);
        suche.Anfordern({{1, "x-2"}}, -10, 10);
        QTRY_COMPARE_WITH_TIMEOUT(empfang.Punkte.size(), std::size_t{1}, Warten_ms);
        QCoreApplication::processEvents();
        QCOMPARE(empfang.Punkte.size(), std::size_t{1});
        QCOMPARE(empfang.Anfragen.front(), quint64{2});
        QCOMPARE(Stellen(empfang.Punkte.front(), Punkt_Art::Nullstelle),
                 (std::vector<long double>{2}));
    }

    // A result that is finished and waiting in the event queue when the next request comes
    // is dropped all the same: the GUI thread sleeps without handling events meanwhile.
    void ein_fertiges_altes_ergebnis_wird_verworfen() {
        Punkt_Suche suche;
        Empfang empfang;
        empfang.Verbinden(suche);
        suche.Anfordern({{1, "x-1"}}, -10, 10);
        QThread::msleep(300);
        suche.Anfordern({{1, "x-4"}}, -10, 10);
        QTRY_COMPARE_WITH_TIMEOUT(empfang.Punkte.size(), std::size_t{1}, Warten_ms);
        QCoreApplication::processEvents();
        QCOMPARE(empfang.Punkte.size(), std::size_t{1});
        QCOMPARE(empfang.Anfragen.front(), quint64{2});
        QCOMPARE(Stellen(empfang.Punkte.front(), Punkt_Art::Nullstelle),
                 (std::vector<long double>{4}));
    }

    void abbrechen_verwirft_das_ergebnis() {
        Punkt_Suche suche;
        Empfang empfang;
        empfang.Verbinden(suche);
        suche.Anfordern({{1, "x-1"}}, -10, 10);
        suche.Abbrechen();
        suche.Anfordern({{1, "x-3"}}, -10, 10);
        QTRY_COMPARE_WITH_TIMEOUT(empfang.Punkte.size(), std::size_t{1}, Warten_ms);
        QCoreApplication::processEvents();
        QCOMPARE(empfang.Punkte.size(), std::size_t{1});
        QCOMPARE(Stellen(empfang.Punkte.front(), Punkt_Art::Nullstelle),
                 (std::vector<long double>{3}));
    }

    // Destroyed in the middle of a search: the thread is stopped and joined, nothing arrives.
    void zerstoert_waehrend_der_suche() {
        Empfang empfang;
        {
            auto suche = std::make_unique<Punkt_Suche>();
            empfang.Verbinden(*suche);
            suche->Anfordern(Lange_Suche(), -1000, 1000);
            QTest::qWait(20);
        }
        QCoreApplication::processEvents();
        QVERIFY(empfang.Punkte.empty());
    }
};

VERANTIS_UI_TEST_MAIN(Punkt_Suche_Test)
#include "punkt_suche_test.moc"
