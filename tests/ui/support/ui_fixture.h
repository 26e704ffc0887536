#pragma once

// Helpers for the window tests (Qt Test, offscreen platform).
//
// Linking this file into a test already makes it safe: QT_QPA_PLATFORM is set to "offscreen"
// (with one 1920 x 1080 screen) when it is unset or plain "offscreen", the windows remember their places in a fresh temporary folder instead of
// the user's settings, and every message box that no Meldungs_Falle expects fails the running
// test (QTest::qFail) and is answered with OK at once, so a test never hangs on a modal box.
//
// VERANTIS_UI_TEST_MAIN(Klasse) replaces QTEST_MAIN: it runs the test object under the
// program's application object (Anwendung), with the same error report safety net and
// LC_NUMERIC "C" as the program.
//
// Meldungs_Falle records the message boxes shown while it exists:
//
//     Meldungs_Falle falle;
//     falle.Erwarten();                       // one box is expected
//     QTest::mouseClick(knopf, Qt::LeftButton);
//     QCOMPARE(falle.Anzahl(), 1);
//     QCOMPARE(falle.Letzte().text, QString("'abc' ist kein gültiger Gleitkommawert"));
//
// A box beyond the expected number fails the test; every box is recorded either way.

#include "platform/fehlerbericht.h"
#include "platform/meldung.h"

#include <QList>
#include <QString>
#include <QTest>

struct Meldung {
    QString text;
    QString titel;
};

class Meldungs_Falle {
public:
    Meldungs_Falle();  // installs its hook (GUI thread)
    ~Meldungs_Falle(); // puts the previous hook back
    Meldungs_Falle(const Meldungs_Falle&) = delete;
    Meldungs_Falle& operator=(const Meldungs_Falle&) = delete;

    // The next `anzahl` boxes are expected (adds to those still expected).
    void Erwarten(int anzahl = 1);
    // Expected boxes that have not been shown yet.
    int Offen() const { return erwartet_; }
    // The button code the boxes answer with (Meldung_OK unless changed).
    void Antwort(int knopf) { antwort_ = knopf; }

    const QList<Meldung>& Meldungen() const { return meldungen_; }
    int Anzahl() const { return static_cast<int>(meldungen_.size()); }
    Meldung Letzte() const { return meldungen_.isEmpty() ? Meldung{} : meldungen_.last(); }

private:
    int Aufnehmen(const QString& text, const QString& titel);

    QList<Meldung> meldungen_;
    int erwartet_ = 0;
    int antwort_ = Meldung_OK;
    Meldung_Hook vorher_;
};

#define VERANTIS_UI_TEST_MAIN(Klasse)                                                              \
    int main(int argc, char** argv) {                                                              \
        Anwendung anwendung(argc, argv);                                                           \
        Klasse test;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
