// The value table driven as a learner would: opened with two formulas, bounds typed (a point
// becomes a comma), "Berechnen" clicked, cells read, copied by button and by Ctrl+C, saved as
// CSV through the save hook, and refusals shown as one line instead of a table.
#include "support/ui_fixture.h"

#include "platform/dateidialog.h"
#include "solve/bericht_zahl.h"
#include "solve/wertetabelle.h"
#include "ui/plotter_seite.h"
#include "ui/wertetabelle_dialog.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

// Select all and Delete empty the edit by keys, then the text is typed, so a typed point reaches
// the edit as a key press like any other.
void Eingeben(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Answers the save dialog with a path and counts the questions.
class Speichern_Antwort {
public:
    // The hook counts each question and answers with pfad_; an empty path answers as a cancelled
    // dialog. Speichern_Hook_Setzen hands back the hook it replaces, which the destructor puts
    // back, so the answer holds only while the object lives. gefragt and pfad_ are declared before
    // vorher_, so both are initialised before the hook that uses them is set.
    explicit Speichern_Antwort(QString pfad)
        : pfad_(std::move(pfad)),
          vorher_(Speichern_Hook_Setzen([this](const QString&, const QString&, const QString&) {
              ++gefragt;
              return pfad_;
          })) {}
    ~Speichern_Antwort() { Speichern_Hook_Setzen(std::move(vorher_)); }
    // The hook captures this, so a copy would leave a hook pointing at the original; copying is
    // therefore deleted.
    Speichern_Antwort(const Speichern_Antwort&) = delete;
    Speichern_Antwort& operator=(const Speichern_Antwort&) = delete;

    int gefragt = 0;

private:
    QString pfad_;
    Speichern_Hook vorher_;
};

// A file that cannot be opened gives an empty array, so the check of its first bytes fails instead
// of the helper.
QByteArray Dateiinhalt(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return datei.readAll();
}

// The cell text for an undefined value, such as 1/x at x = 0.
const QString Nicht_Def = QString::fromUtf8(Nicht_Definiert);

// The table of x^2 and 1/x from -1 to 1 in steps of 0,5, as the view and the CSV hold it.
const QList<QStringList> Erwartet = {
    {"x", "y1 = x^2", "y2 = 1/x"}, {"-1", "1", "-1"},    {"-0,5", "0,25", "-2"},
    {"0", "0", Nicht_Def},         {"0,5", "0,25", "2"}, {"1", "1", "1"},
};

} // namespace

// init makes a fresh parent window and dialog for each test function and each data row, and
// cleanup drops both, so no table or message carries over.
class Wertetabelle_Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> eltern_;
    // Not owned here; cleanup only forgets it before the parent is destroyed.
    Wertetabelle_Dialog* dialog_ = nullptr;

    QAbstractItemModel* Modell() const { return dialog_->Tabelle_View->model(); }

    // Header texts come first, then each row's display texts, so the result has the shape of
    // Erwartet and compares with it directly.
    QList<QStringList> Gezeigt() const {
        QList<QStringList> zeilen;
        QStringList titel;
        for (int s = 0; s < Modell()->columnCount(); ++s)
            titel << Modell()->headerData(s, Qt::Horizontal).toString();
        zeilen << titel;
        for (int z = 0; z < Modell()->rowCount(); ++z) {
            QStringList zellen;
            for (int s = 0; s < Modell()->columnCount(); ++s)
                zellen << Modell()->index(z, s).data().toString();
            zeilen << zellen;
        }
        return zeilen;
    }

    // Scrolling first keeps the cell inside the viewport, so the centre of its rectangle is a
    // point the click can hit. Ctrl adds a cell, and Shift extends from the last one clicked.
    void Zelle_Klicken(int zeile, int spalte, Qt::KeyboardModifiers tasten = {}) {
        QTableView* view = dialog_->Tabelle_View;
        const QModelIndex index = Modell()->index(zeile, spalte);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, tasten,
                          view->visualRect(index).center());
    }

    void Bereich_Berechnen(const QString& von, const QString& bis, const QString& schritt) {
        Eingeben(dialog_->Von_Edit, von);
        Eingeben(dialog_->Bis_Edit, bis);
        Eingeben(dialog_->Schritt_Edit, schritt);
        QTest::mouseClick(dialog_->Berechnen_Button, Qt::LeftButton);
    }

private slots:
    // The parent is shown before the dialog opens over it with y1 = x^2 and y2 = 1/x; the dialog
    // computes at once with its defaults.
    void init() {
        eltern_ = std::make_unique<QWidget>();
        eltern_->resize(400, 300);
        eltern_->show();
        dialog_ = Wertetabelle_Oeffnen(eltern_.get(), {{"y1", "x^2"}, {"y2", "1/x"}});
        QVERIFY(QTest::qWaitForWindowExposed(dialog_));
    }

    void cleanup() {
        dialog_ = nullptr;
        eltern_.reset();
    }

    // The defaults, -10 to 10 in steps of 1, give 21 rows: row 20 is x = 10, and row 10 is x = 0,
    // where 1/x in column 2 is undefined. Opening again returns the same dialog, now with only the
    // x column and y3.
    void oeffnet_mit_den_vorgaben_und_rechnet_sofort() {
        QCOMPARE(dialog_->windowTitle(), QString("Wertetabelle"));
        QCOMPARE(dialog_->Von_Edit->text(), QString("-10"));
        QCOMPARE(dialog_->Bis_Edit->text(), QString("10"));
        QCOMPARE(dialog_->Schritt_Edit->text(), QString("1"));
        QCOMPARE(Modell()->rowCount(), 21);
        QCOMPARE(Modell()->index(20, 0).data().toString(), QString("10"));
        QCOMPARE(Modell()->index(10, 2).data().toString(), Nicht_Def);
        QVERIFY(!dialog_->Meldung_Label->isVisible());
        // Opened again over the same window: the same dialog with the new formulas.
        QCOMPARE(Wertetabelle_Oeffnen(eltern_.get(), {{"y3", "x+1"}}), dialog_);
        QCOMPARE(Modell()->columnCount(), 2);
        QCOMPARE(Modell()->headerData(1, Qt::Horizontal).toString(), QString("y3 = x+1"));
    }

    // The typed 0.5 shows as 0,5, and the table is the one in Erwartet.
    void berechnet_die_getippten_grenzen() {
        Bereich_Berechnen("-1", "1", "0.5");
        QCOMPARE(dialog_->Schritt_Edit->text(), QString("0,5"));
        QCOMPARE(Gezeigt(), Erwartet);
        QVERIFY(dialog_->Kopieren_Button->isEnabled());
        QVERIFY(dialog_->Speichern_Button->isEnabled());
        // Read-only: a double click opens no editor.
        QTest::mouseDClick(dialog_->Tabelle_View->viewport(), Qt::LeftButton, {},
                           dialog_->Tabelle_View->visualRect(Modell()->index(1, 1)).center());
        // After the double click no editor widget sits in the cell, its text is unchanged, and the
        // model flags it as not editable.
        QVERIFY(!dialog_->Tabelle_View->indexWidget(Modell()->index(1, 1)));
        QCOMPARE(Modell()->index(1, 1).data().toString(), QString("0,25"));
        QVERIFY(!(Modell()->flags(Modell()->index(1, 1)) & Qt::ItemIsEditable));
    }

    void fehler_stehen_als_eine_zeile_im_dialog_data() {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Schritt 0") << "0"
                                   << "1"
                                   << "0" << QString(Meldung_Tabelle_Schritt_Nicht_Positiv);
        QTest::newRow("von > bis") << "2"
                                   << "1"
                                   << "1" << QString(Meldung_Tabelle_Von_Groesser_Bis);
        QTest::newRow("keine Zahl") << "abc"
                                    << "1"
                                    << "1" << QString("„abc“ bei „von“ ist keine gültige Zahl.");
        // From 0 to 10000 in steps of 1 makes 10001 rows, counting both bounds.
        QTest::newRow("10001 Zeilen") << "0"
                                      << "10000"
                                      << "1" << QString(Meldung_Tabelle_Zu_Viele_Zeilen);
    }

    // A refusal shows the line, empties the table and disables copying and saving. The good range
    // after it, -1 to 1 in steps of 0,5, gives the 5 rows of Erwartet.
    void fehler_stehen_als_eine_zeile_im_dialog() {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QString, schritt);
        QFETCH(QString, meldung);
        Bereich_Berechnen(von, bis, schritt);
        QVERIFY(dialog_->Meldung_Label->isVisible());
        QCOMPARE(dialog_->Meldung_Label->text(), meldung);
        QCOMPARE(Modell()->rowCount(), 0);
        QVERIFY(!dialog_->Kopieren_Button->isEnabled());
        QVERIFY(!dialog_->Speichern_Button->isEnabled());
        // The next good range takes the line away again.
        Bereich_Berechnen("-1", "1", "0,5");
        QVERIFY(!dialog_->Meldung_Label->isVisible());
        QCOMPARE(Modell()->rowCount(), 5);
    }

    // The unknown word drops only y2: the table keeps x and y1, two columns, and the line names
    // the formula, the word and its position.
    void eine_unbekannte_formel_wird_genannt() {
        dialog_->Formeln_Setzen({{"y1", "x^2"}, {"y2", "sinx"}});
        Bereich_Berechnen("0", "2", "1");
        QCOMPARE(Modell()->columnCount(), 2);
        QCOMPARE(dialog_->Meldung_Label->text(),
                 QString("y2 wird nicht berechnet: „sinx“ ist kein bekanntes Wort – meinten Sie "
                         "sin(x)? (Zeichen 1)"));
    }

    // The whole table is copied: header and all rows, cells joined by tabs and rows by newlines,
    // with no newline after the last row.
    void kopiert_alles_oder_die_auswahl() {
        Bereich_Berechnen("-1", "1", "0,5");
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(dialog_->Kopieren_Button, Qt::LeftButton);
        QStringList alles;
        for (const QStringList& zeile : Erwartet)
            alles << zeile.join('\t');
        QCOMPARE(QGuiApplication::clipboard()->text(), alles.join('\n'));

        // Two cells apart: the rows and columns between them, the unselected cell empty.
        Zelle_Klicken(1, 0);
        // Model rows 1 and 3 with columns 0 and 2 come out as two lines: -0,5 and an empty cell,
        // then an empty cell and 2. Row 2 is not part of the text.
        Zelle_Klicken(3, 2, Qt::ControlModifier);
        QTest::mouseClick(dialog_->Kopieren_Button, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("-0,5\t\n\t2"));

        // Ctrl+C in the table copies the same way.
        Zelle_Klicken(0, 1);
        // Shift extends the selection from (0, 1) to (2, 2): rows 0 to 2 of the y columns, giving
        // 1 and -1, 0,25 and -2, 0 and the undefined text. A selection copies no header.
        Zelle_Klicken(2, 2, Qt::ShiftModifier);
        QTest::keySequence(dialog_->Tabelle_View, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("1\t-1\n0,25\t-2\n0\t") + Nicht_Def);
    }

    // The file starts with the UTF-8 byte order mark, each line ends in CR LF (the last one too),
    // and cells are split by semicolons; after those three bytes the rows equal Erwartet. The
    // inner block ends the hook's lifetime before the file is read.
    void speichert_csv_ueber_den_dialog() {
        Bereich_Berechnen("-1", "1", "0,5");
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath("tabelle.csv");
        {
            Speichern_Antwort antwort(pfad);
            QTest::mouseClick(dialog_->Speichern_Button, Qt::LeftButton);
            QCOMPARE(antwort.gefragt, 1);
        }
        const QByteArray inhalt = Dateiinhalt(pfad);
        QVERIFY(inhalt.startsWith("\xEF\xBB\xBF"));
        QList<QStringList> gelesen;
        const QString text = QString::fromUtf8(inhalt.mid(3));
        QVERIFY(text.endsWith("\r\n"));
        for (const QString& zeile : text.chopped(2).split("\r\n"))
            gelesen << zeile.split(';');
        QCOMPARE(gelesen, Erwartet);

        // Cancelled: nothing written, no box.
        QFile::remove(pfad);
        {
            // An empty path answers as a cancelled dialog.
            Speichern_Antwort antwort("");
            QTest::mouseClick(dialog_->Speichern_Button, Qt::LeftButton);
        }
        QVERIFY(!QFile::exists(pfad));
    }

    void nicht_schreibbar_wird_gemeldet() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        // The folder fehlt does not exist, so the file cannot be created.
        const QString pfad = ordner.filePath("fehlt/tabelle.csv");
        Meldungs_Falle falle;
        falle.Erwarten();
        Speichern_Antwort antwort(pfad);
        QTest::mouseClick(dialog_->Speichern_Button, Qt::LeftButton);
        // Exactly one message is recorded, it names the file, and no file appears.
        QCOMPARE(falle.Anzahl(), 1);
        QVERIFY2(falle.Letzte().text.startsWith("Die Datei „"), qPrintable(falle.Letzte().text));
        QVERIFY(!QFile::exists(pfad));
    }

    // The page is made without a parent. y3 is checked and given a text, and y1 comes out as well
    // with its own text, before y3, while the unchecked formulas are left out.
    void nimmt_die_angekreuzten_formeln_des_plotters() {
        Plotter_Seite seite(nullptr);
        seite.Formel_CheckBox[3]->setChecked(true);
        seite.Formel_Edit[3]->setText("5*sin(x)");
        const std::vector<Tabellen_Formel> formeln = Angekreuzte_Formeln(seite);
        QCOMPARE(formeln.size(), std::size_t{2});
        QCOMPARE(formeln[0].Name, QString("y1"));
        QCOMPARE(formeln[0].Text, seite.Formel_Edit[1]->text());
        QCOMPARE(formeln[1].Name, QString("y3"));
        QCOMPARE(formeln[1].Text, QString("5*sin(x)"));
    }
};

VERANTIS_UI_TEST_MAIN(Wertetabelle_Test)
#include "wertetabelle_test.moc"
