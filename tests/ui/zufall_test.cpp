// The whole program under random use: from a seed, a child process performs actions drawn
// from everything a user can do (zufall/aktionen.h) on the real windows and the real worker,
// and checks after each one what must always hold (zufall/pruefung.h). This process only
// watches the child, so that a crash or a sanitizer report is caught like a broken invariant;
// then it replays the actions with some left out while the same fault remains, and prints the
// shortest list it found with the command that replays it.
//
// VERANTIS_ZUFALL_SEED      the seed (a new one each run when unset; printed)
// VERANTIS_ZUFALL_SEKUNDEN  how long to act (5 when unset)
// VERANTIS_ZUFALL_AKTIONEN  replay exactly these actions of the seed, e.g. "0-40,57,60"
// VERANTIS_ZUFALL_VERKLEINERN_SEKUNDEN  time for shortening a failing list (300; 0: none)
// VERANTIS_ZUFALL_BLOCKADE_MS  the longest the GUI thread may be held at once (2000)
//
// Qt Test's time-out for a test function (QTEST_FUNCTION_TIMEOUT) is raised to fit the time
// given (zufall/zeitlimit.h); a larger one set by the user stays.
#include "support/ui_fixture.h"
#include "zufall/aktionen.h"
#include "zufall/pruefung.h"
#include "zufall/zeitlimit.h"

#include "engine/sprache/hinweise.h"
#include "platform/meldung.h"
#include "platform/ttimer.h"
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/start.h"
#include "ui/tform1.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"

#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;
using namespace std::chrono_literals;

// ---- Settings ---------------------------------------------------------------------------------

long long Zahl_Aus_Umgebung(const char* name, long long vorgabe) {
    bool ok = false;
    const long long wert = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? wert : vorgabe;
}

std::uint64_t Saat() {
    bool ok = false;
    const std::uint64_t saat = qEnvironmentVariable("VERANTIS_ZUFALL_SEED").toULongLong(&ok);
    if (ok) return saat;
    std::random_device quelle;
    return (static_cast<std::uint64_t>(quelle()) << 32) ^ quelle();
}

// "0-3,7" → 0 1 2 3 7, and back.
std::vector<int> Liste_Lesen(const QString& text) {
    std::vector<int> liste;
    for (const QString& teil : text.split(',', Qt::SkipEmptyParts)) {
        const QStringList grenzen = teil.split('-');
        const int von = grenzen.first().toInt();
        const int bis = grenzen.last().toInt();
        for (int i = von; i <= bis; ++i)
            liste.push_back(i);
    }
    return liste;
}

QString Liste_Schreiben(const std::vector<int>& liste) {
    QStringList teile;
    for (std::size_t i = 0; i < liste.size();) {
        std::size_t j = i;
        while (j + 1 < liste.size() && liste[j + 1] == liste[j] + 1)
            ++j;
        teile << (j == i ? QString::number(liste[i])
                         : QString::number(liste[i]) + "-" + QString::number(liste[j]));
        i = j + 1;
    }
    return teile.join(',');
}

// ---- The child: acting and checking -----------------------------------------------------------

std::atomic<long long> herzschlag_ms{0};
std::atomic<int> laufende_aktion{-1};
Uhr::time_point letzter_punkt;
Uhr::duration blockade_grenze = 2s;

long long Jetzt_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now().time_since_epoch())
        .count();
}

[[noreturn]] void Befund(const QString& art, const QString& text) {
    std::fprintf(stdout, "ZUFALL-BEFUND [%s] bei Aktion %d: %s\n", qPrintable(art),
                 laufende_aktion.load(), qPrintable(text));
    std::fflush(nullptr);
    std::_Exit(3);
}

// The stretch since the GUI thread last got round to its events.
void Strecke_Pruefen() {
    const Uhr::duration strecke = Uhr::now() - letzter_punkt;
    if (strecke > blockade_grenze)
        Befund("Blockade",
               "der GUI-Thread war " +
                   QString::number(
                       std::chrono::duration_cast<std::chrono::milliseconds>(strecke).count()) +
                   " ms lang gebunden");
}

// Lets events run for the time given (at least one round), measuring each round.
void Warten(int millisekunden) {
    Strecke_Pruefen();
    const Uhr::time_point ende = Uhr::now() + std::chrono::milliseconds(millisekunden);
    do {
        letzter_punkt = Uhr::now();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Strecke_Pruefen();
        herzschlag_ms = Jetzt_ms();
        if (millisekunden > 0) QThread::msleep(2);
    } while (Uhr::now() < ende);
    letzter_punkt = Uhr::now();
}

// A hang never returns to the event loop, so a thread of its own must notice it.
void Wachhund_Starten() {
    herzschlag_ms = Jetzt_ms();
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(1s);
            if (Jetzt_ms() - herzschlag_ms.load() > 60000) {
                std::fprintf(stdout,
                             "ZUFALL-BEFUND [Haenger] bei Aktion %d: der GUI-Thread steht seit "
                             "60 s\n",
                             laufende_aktion.load());
                std::fflush(nullptr);
                std::_Exit(4);
            }
        }
    }).detach();
}

void Pruefen(Seiten_Waechter& waechter) {
    const QString zeile = waechter.Neue_Zeilen_Pruefen();
    if (!zeile.isEmpty()) Befund("Zeile", zeile);
    const QString zustand = waechter.Zustand_Pruefen(3s, 60s);
    if (!zustand.isEmpty()) Befund("Zustand", zustand);
}

// A search that runs on is cancelled as a user would, on the equation page.
void Lange_Suche_Abbrechen(const Seiten_Waechter& waechter) {
    Gleichung_Seite* seite = Form1->Gleichungen_X;
    if (waechter.Beschaeftigt_Seit() < 5s || seite->Abbrechen_Button->isHidden()) return;
    if (!Form1->isVisible()) Form1->show();
    Form1->TabbedNotebook1->setCurrentIndex(0);
    QTest::mouseClick(seite->Abbrechen_Button, Qt::LeftButton);
}

[[noreturn]] void Kind_Laufen() {
    const std::uint64_t saat = Saat();
    const bool nachspielen = qEnvironmentVariableIsSet("VERANTIS_ZUFALL_AKTIONEN");
    const std::vector<int> liste = Liste_Lesen(qEnvironmentVariable("VERANTIS_ZUFALL_AKTIONEN"));
    const auto dauer = std::chrono::seconds(Zahl_Aus_Umgebung("VERANTIS_ZUFALL_SEKUNDEN", 5));
    blockade_grenze =
        std::chrono::milliseconds(Zahl_Aus_Umgebung("VERANTIS_ZUFALL_BLOCKADE_MS", 2000));
    std::FILE* protokoll =
        std::fopen(qPrintable(qEnvironmentVariable("VERANTIS_ZUFALL_PROTOKOLL")), "w");

    int meldungen = 0;
    Meldung_Hook_Setzen([&meldungen](const QString&, const QString&) {
        ++meldungen;
        return Meldung_OK;
    });
    Fenster_Erzeugen();
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) Befund("Start", "das Hauptfenster erscheint nicht");
    Wachhund_Starten();
    letzter_punkt = Uhr::now();

    Seiten_Waechter waechter;
    // Where the time goes, by kind of action: said at the end.
    Uhr::duration zeit_je_art[16]{};
    int anzahl_je_art[16]{};
    const Uhr::time_point ende = Uhr::now() + dauer;
    int anzahl = 0;
    for (std::size_t k = 0; nachspielen ? k < liste.size() : Uhr::now() < ende; ++k) {
        const int nummer = nachspielen ? liste[k] : static_cast<int>(k);
        if (protokoll != nullptr) {
            std::fprintf(protokoll, "%d\n", nummer);
            std::fflush(protokoll);
        }
        laufende_aktion = nummer;
        const Aktion aktion = Aktion_Ziehen(saat, nummer);
        if (nachspielen) std::printf("Aktion %d: %s\n", nummer, qPrintable(Beschreibung(aktion)));
        letzter_punkt = Uhr::now();
        const Uhr::time_point beginn = Uhr::now();
        Ausfuehren(aktion, Warten);
        Strecke_Pruefen();
        zeit_je_art[static_cast<int>(aktion.Art)] += Uhr::now() - beginn;
        ++anzahl_je_art[static_cast<int>(aktion.Art)];
        Warten(5);
        Pruefen(waechter);
        Lange_Suche_Abbrechen(waechter);
        ++anzahl;
    }

    // The last job ends, and the page shows its idle look again.
    const Uhr::time_point frist = Uhr::now() + 90s;
    while (
        !(Rechnen_Flag.load() == 0 && Seite_Im_Leerlauf() && !Form1->Ausgabe_XWerte->Enabled())) {
        if (Uhr::now() > frist) Befund("Zustand", "der letzte Job endet nicht");
        Warten(50);
        Pruefen(waechter);
        Lange_Suche_Abbrechen(waechter);
    }
    Warten(3500);
    Pruefen(waechter);
    std::printf("ZUFALL: ms (Anzahl) je Art:");
    for (int art = 0; art < 16; ++art)
        if (anzahl_je_art[art] > 0)
            std::printf(" %d:%lld(%d)", art,
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::milliseconds>(zeit_je_art[art])
                                .count()),
                        anzahl_je_art[art]);
    std::printf("\n");
    std::printf("ZUFALL: %d Aktionen, %d Meldungen beantwortet, Saat %llu\n", anzahl, meldungen,
                static_cast<unsigned long long>(saat));
    std::fflush(nullptr);
    std::_Exit(0);
}

// ---- The parent: watching, shortening, reporting ----------------------------------------------

struct Kind_Ergebnis {
    bool gut = false;
    QString art; // what went wrong, the same for the same fault
    QString ausgabe;
    int aktionen = 0;
    std::vector<int> ausgefuehrt; // in order, the last one the action that failed
};

QString Art_Von(const QProcess& kind, const QString& ausgabe) {
    static const QRegularExpression befund(R"(ZUFALL-BEFUND \[([^\]]+)\])");
    const QRegularExpressionMatch treffer = befund.match(ausgabe);
    if (treffer.hasMatch()) return treffer.captured(1);
    if (ausgabe.contains("ERROR: AddressSanitizer")) return "AddressSanitizer";
    if (ausgabe.contains("runtime error:")) return "UndefinedBehaviorSanitizer";
    if (ausgabe.contains("ERROR: LeakSanitizer")) return "LeakSanitizer";
    if (kind.exitStatus() == QProcess::CrashExit) return "Absturz";
    return "Exit " + QString::number(kind.exitCode());
}

Kind_Ergebnis Kind_Starten(std::uint64_t saat, const std::vector<int>* liste, long long sekunden,
                           const QString& protokoll) {
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("VERANTIS_ZUFALL_ROLLE", "kind");
    umgebung.insert("VERANTIS_ZUFALL_SEED", QString::number(saat));
    umgebung.insert("VERANTIS_ZUFALL_SEKUNDEN", QString::number(sekunden));
    umgebung.insert("VERANTIS_ZUFALL_PROTOKOLL", protokoll);
    if (liste != nullptr)
        umgebung.insert("VERANTIS_ZUFALL_AKTIONEN", Liste_Schreiben(*liste));
    else
        umgebung.remove("VERANTIS_ZUFALL_AKTIONEN");
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QCoreApplication::applicationFilePath(), {"zufallsbetrieb"});
    const long long frist_ms =
        1000 * (liste != nullptr ? Nachspiel_Sekunden(liste->size()) : sekunden) + 240000;
    const bool beendet = kind.waitForFinished(static_cast<int>(frist_ms));
    if (!beendet) {
        kind.kill();
        kind.waitForFinished();
    }

    Kind_Ergebnis ergebnis;
    ergebnis.ausgabe = QString::fromUtf8(kind.readAll());
    static const QRegularExpression zusammenfassung(R"(ZUFALL: (\d+) Aktionen)");
    const QRegularExpressionMatch treffer = zusammenfassung.match(ergebnis.ausgabe);
    ergebnis.gut = beendet && kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0 &&
                   treffer.hasMatch();
    if (treffer.hasMatch()) ergebnis.aktionen = treffer.captured(1).toInt();
    ergebnis.art = !beendet ? QString("Zeitueberschreitung") : Art_Von(kind, ergebnis.ausgabe);
    QFile datei(protokoll);
    if (datei.open(QIODevice::ReadOnly))
        for (const QByteArray& zeile : datei.readAll().split('\n'))
            if (!zeile.isEmpty()) ergebnis.ausgefuehrt.push_back(zeile.toInt());
    return ergebnis;
}

// Drops actions while the same fault remains: first all but a short tail (a fault usually
// needs only the last few actions), then halves, quarters, … of what is left, down to single
// actions, within the time given.
std::vector<int> Verkleinern(std::uint64_t saat, std::vector<int> liste, const QString& art,
                             const QString& protokoll, Uhr::duration zeit) {
    const Uhr::time_point ende = Uhr::now() + zeit;
    int versuche = 0;
    const auto scheitert_gleich = [&](const std::vector<int>& kandidat) {
        ++versuche;
        const Kind_Ergebnis e = Kind_Starten(saat, &kandidat, 0, protokoll);
        return !e.gut && e.art == art;
    };
    for (std::size_t schwanz = 1; schwanz < liste.size() && Uhr::now() < ende; schwanz *= 4) {
        const std::vector<int> kandidat(liste.end() - static_cast<std::ptrdiff_t>(schwanz),
                                        liste.end());
        if (scheitert_gleich(kandidat)) {
            liste = kandidat;
            break;
        }
    }
    std::size_t teile = 2;
    while (liste.size() > 1 && Uhr::now() < ende) {
        const std::size_t stueck = (liste.size() + teile - 1) / teile;
        bool kleiner = false;
        for (std::size_t anfang = 0; anfang < liste.size() && Uhr::now() < ende; anfang += stueck) {
            std::vector<int> kandidat(liste.begin(),
                                      liste.begin() + static_cast<std::ptrdiff_t>(anfang));
            kandidat.insert(kandidat.end(),
                            liste.begin() + static_cast<std::ptrdiff_t>(
                                                std::min(anfang + stueck, liste.size())),
                            liste.end());
            if (!kandidat.empty() && scheitert_gleich(kandidat)) {
                liste = kandidat;
                teile = std::max<std::size_t>(teile - 1, 2);
                kleiner = true;
                break;
            }
        }
        if (kleiner) continue;
        if (teile >= liste.size()) break;
        teile = std::min(teile * 2, liste.size());
    }
    std::printf("ZUFALL: %d Läufe zum Verkleinern%s\n", versuche,
                Uhr::now() < ende ? "" : " (Zeit abgelaufen, nicht am kürzesten)");
    return liste;
}

QString Nachspiel_Befehl(std::uint64_t saat, const std::vector<int>& liste) {
    return QString("VERANTIS_ZUFALL_SEED=%1 VERANTIS_ZUFALL_AKTIONEN=%2 %3 zufallsbetrieb")
        .arg(saat)
        .arg(Liste_Schreiben(liste), QCoreApplication::applicationFilePath());
}

} // namespace

class Zufall_Test : public QObject {
    Q_OBJECT

private slots:
    // Qt Test reads its time-out once, when the first test function begins: raised here, it
    // holds for the run, and the child processes inherit it.
    void initTestCase() {
        const bool nachspielen = qEnvironmentVariableIsSet("VERANTIS_ZUFALL_AKTIONEN");
        const long long sekunden =
            nachspielen ? Nachspiel_Sekunden(
                              Liste_Lesen(qEnvironmentVariable("VERANTIS_ZUFALL_AKTIONEN")).size())
                        : Zahl_Aus_Umgebung("VERANTIS_ZUFALL_SEKUNDEN", 5);
        const long long verkleinern =
            nachspielen ? 0 : Zahl_Aus_Umgebung("VERANTIS_ZUFALL_VERKLEINERN_SEKUNDEN", 300);
        bool ok = false;
        const int gesetzt = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(Funktions_Zeitlimit_Ms(
                    sekunden, verkleinern, ok ? std::optional<long long>(gesetzt) : std::nullopt)));
    }

    void funktions_zeitlimit_data() {
        QTest::addColumn<long long>("sekunden");
        QTest::addColumn<long long>("verkleinern");
        QTest::addColumn<long long>("gesetzt"); // 0: unset
        QTest::addColumn<long long>("zeitlimit_ms");
        // Shortening alone may take Qt's whole default, so even the short run needs more.
        QTest::newRow("short run") << 5LL << 300LL << 0LL << 615000LL;
        QTest::newRow("an hour") << 3600LL << 300LL << 0LL << 11400000LL;
        QTest::newRow("an hour, no shortening") << 3600LL << 0LL << 0LL << 11100000LL;
        QTest::newRow("replay of 41 actions") << Nachspiel_Sekunden(41) << 0LL << 0LL << 759000LL;
        QTest::newRow("a larger value of the user stays")
            << 3600LL << 300LL << 20000000LL << 20000000LL;
        QTest::newRow("a smaller value of the user is raised")
            << 3600LL << 300LL << 60000LL << 11400000LL;
        // Qt takes a value beyond its int for its 5 min default.
        QTest::newRow("beyond Qt's int is cut to its largest")
            << 1000000LL << 300LL << 0LL << static_cast<long long>(std::numeric_limits<int>::max());
        QTest::newRow("a length beyond any product")
            << std::numeric_limits<long long>::max() << std::numeric_limits<long long>::max() << 0LL
            << static_cast<long long>(std::numeric_limits<int>::max());
        // The margin alone: Qt's default.
        QTest::newRow("negative lengths count as none") << -5LL << -1LL << 0LL << 300000LL;
    }

    void funktions_zeitlimit() {
        QFETCH(long long, sekunden);
        QFETCH(long long, verkleinern);
        QFETCH(long long, gesetzt);
        QFETCH(long long, zeitlimit_ms);
        QCOMPARE(
            Funktions_Zeitlimit_Ms(sekunden, verkleinern,
                                   gesetzt != 0 ? std::optional<long long>(gesetzt) : std::nullopt),
            zeitlimit_ms);
    }

    // The whole way through Qt Test: with the user's time-out far below what a run takes (an
    // empty replay still shows the windows and waits for the last job), the run ends on its own
    // and is not cut off by Qt Test, neither in this process's child nor in its grandchild.
    void zeitlimit_gilt_fuer_den_lauf() {
        QProcess lauf;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("QTEST_FUNCTION_TIMEOUT", "2000");
        umgebung.insert("VERANTIS_ZUFALL_AKTIONEN", "");
        umgebung.remove("VERANTIS_ZUFALL_ROLLE");
        lauf.setProcessEnvironment(umgebung);
        lauf.setProcessChannelMode(QProcess::MergedChannels);
        const Uhr::time_point beginn = Uhr::now();
        lauf.start(QCoreApplication::applicationFilePath(), {"zufallsbetrieb"});
        QVERIFY(lauf.waitForFinished(180000));
        const QString ausgabe = QString::fromUtf8(lauf.readAll());
        // Otherwise it would prove nothing.
        QVERIFY(Uhr::now() - beginn > 2s);
        QVERIFY2(!ausgabe.contains("timed out"), qPrintable(ausgabe));
        QCOMPARE(lauf.exitStatus(), QProcess::NormalExit);
        QVERIFY2(lauf.exitCode() == 0, qPrintable(ausgabe));
        QVERIFY2(ausgabe.contains("ZUFALL: 0 Aktionen ohne Befund"), qPrintable(ausgabe));
    }

    void ergebnis_zeilen_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("heading") << "x^2 = x+2" << true;
        QTest::newRow("heading cut in its left side") << QString(255, QChar('x')) << true;
        QTest::newRow("empty line") << "" << true;
        QTest::newRow("separator") << QString(161, QChar('-')) << true;
        QTest::newRow("result") << "X1 = -1" << true;
        QTest::newRow("result with exponent") << "X12 =  1.234567891e-07" << true;
        QTest::newRow("no solution") << QString::fromUtf8(Zeile_Keine_Loesung) << true;
        QTest::newRow("cancelled") << QString::fromUtf8(Zeile_Abgebrochen) + "-47563,2" << true;
        QTest::newRow("cancelled far out")
            << QString::fromUtf8(Zeile_Abgebrochen) + "1,5E-5" << true;
        QTest::newRow("hint") << QString::fromUtf8("„wurzel“ ist kein bekanntes Wort.") << true;
        QTest::newRow("reading") << QString::fromUtf8(
                                        "pi2 wird als pi gelesen – für ein Produkt pi*2 schreiben.")
                                 << true;
        QTest::newRow("power of ten")
            << QString::fromStdString(Hinweise_Finden("2e27").front().Text) << true;
        QTest::newRow("too long") << "Die Formel ist zu lang (höchstens 255 Zeichen)." << true;
        QTest::newRow("unknown word") << QString::fromUtf8(Meldung_Unbekanntes_Wort) << true;
        QTest::newRow("left side too long")
            << "Die linke Seite ist zu lang (höchstens 255 Zeichen)." << true;
        QTest::newRow("empty side") << "Die rechte Seite ist leer – sie zählt als 0." << true;
        QTest::newRow("list full") << QString::fromUtf8(Zeile_Liste_Voll) << true;
        QTest::newRow("result not a number") << "X1 = nan" << false;
        QTest::newRow("result infinite") << "X2 =  inf" << false;
        QTest::newRow("cancelled nowhere") << QString::fromUtf8(Zeile_Abgebrochen) + "nan" << false;
        QTest::newRow("stray text") << "abc" << false;
        QTest::newRow("broken character")
            << QString("x^2 = ") + QChar::ReplacementCharacter << false;
    }

    void ergebnis_zeilen() {
        QFETCH(QString, zeile);
        QFETCH(bool, erlaubt);
        QCOMPARE(Ergebnis_Zeile_Erlaubt(zeile), erlaubt);
    }

    void zufallsbetrieb() {
        if (qEnvironmentVariable("VERANTIS_ZUFALL_ROLLE") == "kind") Kind_Laufen();

        const std::uint64_t saat = Saat();
        const long long sekunden = Zahl_Aus_Umgebung("VERANTIS_ZUFALL_SEKUNDEN", 5);
        const bool nachspielen = qEnvironmentVariableIsSet("VERANTIS_ZUFALL_AKTIONEN");
        const std::vector<int> vorgegeben =
            Liste_Lesen(qEnvironmentVariable("VERANTIS_ZUFALL_AKTIONEN"));
        std::printf("ZUFALL: Saat %llu (VERANTIS_ZUFALL_SEED=%llu), %s\n",
                    static_cast<unsigned long long>(saat), static_cast<unsigned long long>(saat),
                    nachspielen ? "Nachspiel einer Liste"
                                : qPrintable(QString::number(sekunden) + " s"));
        std::fflush(stdout);

        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString protokoll = ordner.filePath("aktionen.txt");
        const Kind_Ergebnis lauf =
            Kind_Starten(saat, nachspielen ? &vorgegeben : nullptr, sekunden, protokoll);
        if (lauf.gut) {
            std::printf("ZUFALL: %d Aktionen ohne Befund, Saat %llu\n", lauf.aktionen,
                        static_cast<unsigned long long>(saat));
            return;
        }

        std::printf("%s\n", qPrintable(lauf.ausgabe.right(20000)));
        std::printf("ZUFALL: Fehler [%s] nach %zu Aktionen, Saat %llu\n", qPrintable(lauf.art),
                    lauf.ausgefuehrt.size(), static_cast<unsigned long long>(saat));
        std::vector<int> kuerzeste = lauf.ausgefuehrt;
        const auto zeit =
            std::chrono::seconds(Zahl_Aus_Umgebung("VERANTIS_ZUFALL_VERKLEINERN_SEKUNDEN", 300));
        if (!nachspielen && zeit > 0s && !kuerzeste.empty())
            kuerzeste = Verkleinern(saat, kuerzeste, lauf.art, protokoll, zeit);
        std::printf("ZUFALL: kürzeste Liste (%zu Aktionen): %s\n", kuerzeste.size(),
                    qPrintable(Liste_Schreiben(kuerzeste)));
        // Once more, for the child to say what each action does and what it found.
        const Kind_Ergebnis letzter = Kind_Starten(saat, &kuerzeste, 0, protokoll);
        for (const QString& zeile : letzter.ausgabe.split('\n'))
            if (zeile.startsWith("Aktion ") || zeile.startsWith("ZUFALL-BEFUND"))
                std::printf("  %s\n", qPrintable(zeile));
        std::printf("ZUFALL: nachspielen mit\n  %s\n",
                    qPrintable(Nachspiel_Befehl(saat, kuerzeste)));
        std::fflush(stdout);
        QFAIL(qPrintable("Befund [" + lauf.art + "], Saat " + QString::number(saat)));
    }
};

VERANTIS_UI_TEST_MAIN(Zufall_Test)
#include "zufall_test.moc"
