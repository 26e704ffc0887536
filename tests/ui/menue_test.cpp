// The main window's menu and taking results away: help and about, copying selected or all
// lines of the three result lists, and saving the page's results as a text file.
#include "support/ergebnisliste.h"
#include "support/ui_fixture.h"

#include "platform/dateidialog.h"
#include "platform/ttimer.h"
#include "ui/fassung.h"
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/hilfe_fenster.h"
#include "ui/plotter_seite.h"
#include "ui/start.h"
#include "ui/system_seite.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "worker/auftrag.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Upper limit for each wait on a calculation in milliseconds; the QTRY macros stop polling as soon
// as the condition holds.
constexpr int Warten_ms = 60000;

// True only when no calculation is running or queued, neither form's output timer is enabled and
// the equation button is usable again; tests wait for this so they never read a half-filled list.
bool Ruhig() {
    return Rechnen_Flag.load() == 0 && Rechen_Auftrag.load() == Auftrag_Keiner &&
           !Form1->Ausgabe_XWerte->Enabled() && !Form2->AusgabeIntegral->Enabled() &&
           Form1->Gleichungen_X->IstGleich_Button->isEnabled();
}

// Types through key events, as a user would, so the handlers that react to typed input run;
// clearing first removes text left by an earlier test.
void Eingeben(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Solves links = rechts on the equation page and returns its result list.
QListWidget* Gleichung_Loesen(const QString& links, const QString& rechts) {
    Gleichung_Seite* seite = Form1->Gleichungen_X;
    Form1->TabbedNotebook1->setCurrentWidget(seite);
    seite->Ergebnisse_ListBox->clear();
    Eingeben(seite->GleichLinks_LineEdit, links);
    Eingeben(seite->GleichRechts_LineEdit, rechts);
    QTest::mouseClick(seite->IstGleich_Button, Qt::LeftButton);
    // QtTest's verify macros return from the enclosing function on failure and so need a void
    // function; the lambda called in place allows them here, and a failed wait is still recorded
    // as a failure.
    [] { QTRY_VERIFY_WITH_TIMEOUT(Ruhig() && Liste().size() > 0, Warten_ms); }();
    return seite->Ergebnisse_ListBox;
}

// A random example system on the system page.
QListWidget* System_Loesen() {
    System_Seite* seite = Form1->Gleichungen_XYZ;
    Form1->TabbedNotebook1->setCurrentWidget(seite);
    seite->ListBox_XYZ->clear();
    QTest::mouseClick(seite->Beispiel_XYZ, Qt::LeftButton);
    return seite->ListBox_XYZ;
}

// The area report of the integral dialog, opened from the plotter as a user does.
QListWidget* Flaeche_Berechnen() {
    Form1->TabbedNotebook1->setCurrentWidget(Form1->Plotter);
    Form2->show();
    [] { QVERIFY(QTest::qWaitForWindowExposed(Form2)); }();
    Eingeben(Form2->G1_Edit, "x^3-x^2-6x");
    Eingeben(Form2->Xu_Edit, "-2");
    Eingeben(Form2->Xo_Edit, "3");
    // Cleared so the wait below can only succeed on lines from this calculation.
    Form2->Ausgabe_ListBox->clear();
    QTest::mouseClick(Form2->Integral_BerechenButton, Qt::LeftButton);
    [] { QTRY_VERIFY_WITH_TIMEOUT(Ruhig() && Form2->Ausgabe_ListBox->count() > 0, Warten_ms); }();
    return Form2->Ausgabe_ListBox;
}

void Zeile_Klicken(QListWidget* liste, int zeile, Qt::KeyboardModifiers tasten = {}) {
    // visualItemRect is in viewport coordinates, so the click goes to the viewport; Shift extends
    // the selection and Ctrl toggles rows.
    const QRect rahmen = liste->visualItemRect(liste->item(zeile));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, rahmen.center());
}

// Matches the action text exactly; returns nullptr when no action added to the list has it.
QAction* Kontext_Aktion(QListWidget* liste, const QString& text) {
    for (QAction* aktion : liste->actions())
        if (aktion->text() == text) return aktion;
    return nullptr;
}

QString Zwischenablage() {
    return QGuiApplication::clipboard()->text();
}

// Answers the save dialog with a path and records what it was asked.
class Speichern_Antwort {
public:
    // Members are initialised in declaration order, so the counters and pfad_ are set before the
    // hook is installed; the lambda holds this, so the object must outlive every save it answers.
    explicit Speichern_Antwort(QString pfad)
        : pfad_(std::move(pfad)),
          vorher_(Speichern_Hook_Setzen(
              [this](const QString&, const QString& vorschlag, const QString&) {
                  ++gefragt;
                  letzter_vorschlag = vorschlag;
                  return pfad_;
              })) {}
    // Puts back the hook that was installed before this object, so later tests get the previous
    // behaviour.
    ~Speichern_Antwort() { Speichern_Hook_Setzen(std::move(vorher_)); }
    // The installed lambda points at this object, so a copy would answer through the original and
    // restore the old hook twice.
    Speichern_Antwort(const Speichern_Antwort&) = delete;
    Speichern_Antwort& operator=(const Speichern_Antwort&) = delete;

    int gefragt = 0;
    QString letzter_vorschlag;

private:
    QString pfad_;
    Speichern_Hook vorher_;
};

QByteArray Dateiinhalt(const QString& pfad) {
    QFile datei(pfad);
    // A marker instead of empty bytes, so a missing file stays distinguishable in a failed
    // comparison.
    if (!datei.open(QIODevice::ReadOnly)) return "(fehlt)";
    return datei.readAll();
}

} // namespace

class Menue_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Fenster_Erzeugen();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    // Runs before each test: waits for work left by the previous test, hides the dialog an earlier
    // test may have opened, and activates the main window so F1 and Ctrl+S reach it.
    void init() {
        QTRY_VERIFY_WITH_TIMEOUT(Ruhig(), Warten_ms);
        Form2->hide();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void menue_ueber_den_seiten() {
        const QStringList titel = {"&Datei", "&Bearbeiten", "&Hilfe"};
        QStringList gefunden;
        for (QAction* menue : Form1->MainMenu1->actions())
            gefunden << menue->text();
        QCOMPARE(gefunden, titel);
        // Nothing of the pages lies under the menu bar or outside the window.
        QVERIFY(Form1->MainMenu1->isVisible());
        // QRect::bottom() is the last pixel row, so "strictly less" means the notebook starts
        // below the menu bar.
        QVERIFY(Form1->MainMenu1->geometry().bottom() < Form1->TabbedNotebook1->y());
        for (QWidget* seite : {static_cast<QWidget*>(Form1->Gleichungen_X),
                               static_cast<QWidget*>(Form1->Gleichungen_XYZ),
                               static_cast<QWidget*>(Form1->Plotter)}) {
            for (QWidget* kind : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // The child's origin mapped into the window, plus its size, gives its rectangle
                // inside the window.
                const QRect im_fenster(kind->mapTo(Form1, QPoint(0, 0)), kind->size());
                QVERIFY2(Form1->rect().contains(im_fenster),
                         qPrintable(kind->objectName() + " " + kind->metaObject()->className()));
            }
        }
    }

    void hilfe_mit_f1() {
        QTest::keyClick(Form1, Qt::Key_F1);
        // Polled because the help window may appear later; the null check comes first, so
        // isVisible is never called on a missing window.
        QTRY_VERIFY(Form1->Hilfe && Form1->Hilfe->isVisible());
        const QString text = Form1->Hilfe->Hilfe_Browser->toPlainText();
        QVERIFY(text.contains("Die Formelsprache"));
        QVERIFY(text.contains("sqrt"));
        QVERIFY(text.contains("Gleichungen_XYZ"));
        QVERIFY(text.contains("Alles kopieren"));
        // Only the learners' part: no build steps, no developers' part, no pictures.
        QVERIFY(!text.contains("For developers"));
        QVERIFY(!text.contains("./start.sh"));
        // Checks the help source rather than the rendered text, because rendering would hide image
        // markup.
        QVERIFY(!Hilfe_Fenster::Text().contains("!["));
        // Whole on the screen, also on one of 600 lines.
        QVERIFY(
            Form1->Hilfe->screen()->availableGeometry().contains(Form1->Hilfe->frameGeometry()));
        Form1->Hilfe->close();
        QVERIFY(!Form1->Hilfe->isVisible());
    }

    void ueber_verantis() {
        Meldungs_Falle falle;
        falle.Erwarten();
        Form1->Ueber_MenuItem->trigger();
        QCOMPARE(falle.Anzahl(), 1);
        QCOMPARE(falle.Letzte().titel, QString("Über Verantis"));
        QVERIFY(falle.Letzte().text.contains(QString("Verantis ") + Verantis_Fassung));
        QVERIFY(falle.Letzte().text.contains("GPL-3.0-or-later"));
        QVERIFY(falle.Letzte().text.contains("braucht kein Netzwerk"));
    }

    void auswahl_kopieren_data() {
        // 0 builds the equation page's list, 1 the system page's and 2 the integral dialog's.
        QTest::addColumn<int>("liste");
        QTest::newRow("Gleichungen_X") << 0;
        QTest::newRow("Gleichungen_XYZ") << 1;
        QTest::newRow("Integral-Dialog") << 2;
    }

    void auswahl_kopieren() {
        QFETCH(int, liste);
        QListWidget* l = liste == 0   ? Gleichung_Loesen("x^3-x", "0")
                         : liste == 1 ? System_Loesen()
                                      : Flaeche_Berechnen();
        const QStringList zeilen = Zeilen(l);
        // Rows 0 to 4 are clicked below, so at least five lines are needed; on failure the lines
        // are printed, separated by bars.
        QVERIFY2(zeilen.size() >= 5, qPrintable(zeilen.join('|')));
        QCOMPARE(l->selectionMode(), QAbstractItemView::ExtendedSelection);
        l->setFocus();

        // A range with Shift.
        Zeile_Klicken(l, 1);
        Zeile_Klicken(l, 3, Qt::ShiftModifier);
        // Cleared so matching text left from an earlier data row cannot pass the check.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(l, Qt::Key_C, Qt::ControlModifier);
        // Rows 1 to 3 inclusive, joined by newlines with none at the end.
        QCOMPARE(Zwischenablage(), zeilen[1] + "\n" + zeilen[2] + "\n" + zeilen[3]);

        // Selected out of order with Ctrl: the text keeps the list's order.
        Zeile_Klicken(l, 4);
        // The plain click on row 4 replaced the earlier range; the two Ctrl clicks add rows 2 and
        // 1, giving three rows.
        Zeile_Klicken(l, 2, Qt::ControlModifier);
        Zeile_Klicken(l, 1, Qt::ControlModifier);
        QCOMPARE(l->selectedItems().size(), 3);
        QTest::keyClick(l, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Zwischenablage(), zeilen[1] + "\n" + zeilen[2] + "\n" + zeilen[4]);

        // One line is copied as it is, without a newline, as before.
        Zeile_Klicken(l, 3);
        QTest::keyClick(l, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Zwischenablage(), zeilen[3]);

        // The context menu and the main window's menu (on the plotter: the dialog's report).
        QAction* alles = Kontext_Aktion(l, "Alles kopieren");
        QVERIFY(alles);
        alles->trigger();
        // "Alles kopieren" ignores the selection.
        QCOMPARE(Zwischenablage(), zeilen.join('\n'));
        Zeile_Klicken(l, 0);
        Kontext_Aktion(l, "Kopieren")->trigger();
        QCOMPARE(Zwischenablage(), zeilen[0]);
        // The main window's menu items act on this list, so the two menu checks below test the
        // same list.
        QCOMPARE(Form1->Ergebnis_Liste(), l);
        Zeile_Klicken(l, 2);
        Form1->Kopieren_MenuItem->trigger();
        QCOMPARE(Zwischenablage(), zeilen[2]);
        Form1->Alles_Kopieren_MenuItem->trigger();
        QCOMPARE(Zwischenablage(), zeilen.join('\n'));
    }

    // Ctrl+C in an edit still copies the edit's selected text, not the results.
    void strg_c_im_eingabefeld() {
        // All result lines are selected, so a copy of the results would differ from the edit's
        // text.
        QListWidget* l = Gleichung_Loesen("x^2", "4");
        l->selectAll();
        QLineEdit* edit = Form1->Gleichungen_X->GleichLinks_LineEdit;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Zwischenablage(), QString("x^2"));
    }

    void speichern() {
        // "Keine Lösung im Suchbereich." is not ASCII: the file must be UTF-8.
        const QStringList zeilen = Zeilen(Gleichung_Loesen("x^2", "-1"));
        QVERIFY(zeilen.join('\n').contains("Lösung"));
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath("ergebnisse.txt");
        {
            // The scope ends the answer before the file is read, which restores the previous hook.
            Speichern_Antwort antwort(pfad);
            QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(antwort.gefragt, 1);
            QVERIFY(antwort.letzter_vorschlag.endsWith("Gleichungen_X.txt"));
        }
        // Every line ends with a newline, including the last, and the bytes are UTF-8, so the ö
        // must be encoded as UTF-8.
        QCOMPARE(Dateiinhalt(pfad), (zeilen.join('\n') + "\n").toUtf8());

        // The system page saves its own list.
        const QStringList system = Zeilen(System_Loesen());
        {
            Speichern_Antwort antwort(pfad);
            // The same path is answered again, so this save overwrites the first file.
            Form1->Speichern_MenuItem->trigger();
            QVERIFY(antwort.letzter_vorschlag.endsWith("Gleichungen_XYZ.txt"));
        }
        QCOMPARE(Dateiinhalt(pfad), (system.join('\n') + "\n").toUtf8());
    }

    void speichern_abgebrochen() {
        QTemporaryDir ordner;
        // Braces, because parentheses would declare a function. The empty path is what a cancelled
        // dialog answers.
        Speichern_Antwort antwort{QString()};
        Form1->Speichern_MenuItem->trigger();
        QCOMPARE(antwort.gefragt, 1);
        QVERIFY(QDir(ordner.path()).isEmpty());
    }

    void speichern_fehler_gemeldet() {
        QTemporaryDir ordner;
        // The subdirectory does not exist, so the file cannot be created and exactly one error
        // message is expected.
        Speichern_Antwort antwort(ordner.filePath("fehlt/ergebnisse.txt"));
        Meldungs_Falle falle;
        falle.Erwarten();
        Form1->Speichern_MenuItem->trigger();
        QCOMPARE(falle.Anzahl(), 1);
        QVERIFY2(falle.Letzte().text.contains("konnte nicht gespeichert werden"),
                 qPrintable(falle.Letzte().text));
    }
};

VERANTIS_UI_TEST_MAIN(Menue_Test)
#include "menue_test.moc"
