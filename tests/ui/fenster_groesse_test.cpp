// The windows at every size a screen gives them: at the main window's minimum, its first
// size and 1920 x 1080 (and the dialog at its minimum, first and a large size), every control
// of every page lies inside its window and overlaps no other; the areas that hold results
// take the room they are given; the place is remembered. Run once more at scale factors 2
// and 1.5 (QT_SCALE_FACTOR), where the same must hold in logical pixels.
#include "support/ui_fixture.h"

#include "platform/fensterlage.h"
#include "ui/formulare.h"
#include "ui/gleichung_seite.h"
#include "ui/plot_bild.h"
#include "ui/plotter_seite.h"
#include "ui/start.h"
#include "ui/system_seite.h"
#include "ui/tform1.h"
#include "ui/tform2.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {

QString Name(const QWidget* widget) {
    const QString text =
        qobject_cast<const QAbstractButton*>(widget)
            ? qobject_cast<const QAbstractButton*>(widget)->text()
        : qobject_cast<const QLabel*>(widget)    ? qobject_cast<const QLabel*>(widget)->text()
        : qobject_cast<const QGroupBox*>(widget) ? qobject_cast<const QGroupBox*>(widget)->title()
                                                 : QString();
    return QString("%1 \"%2\"").arg(widget->metaObject()->className(), text);
}

// A container whose children the layout places; every other widget is one control, whose
// inner parts (a list's scroll bars, a combo box's button) are its own business.
bool Behaelter(const QWidget* widget) {
    return qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QSplitter*>(widget) ||
           QByteArray(widget->metaObject()->className()) == "QWidget";
}

// Checks the visible children of behaelter and, below containers, theirs: each lies inside
// its parent (and so inside the window), is at least as large as it needs to show itself,
// and overlaps none of its visible siblings. Returns the number of controls checked.
int Pruefen(const QWidget* behaelter, const QString& wo) {
    QList<const QWidget*> sichtbar;
    for (const QWidget* kind : behaelter->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (kind->isVisible() && !kind->isWindow()) sichtbar << kind;
    int anzahl = 0;
    for (const QWidget* kind : sichtbar) {
        const QString ort = wo + " / " + Name(kind);
        if (!behaelter->rect().contains(kind->geometry())) {
            QTest::qFail(qPrintable(ort + " ragt aus " + Name(behaelter)), __FILE__, __LINE__);
            return anzahl;
        }
        const QSize noetig = kind->minimumSizeHint();
        if (kind->width() < std::min(noetig.width(), 40) ||
            kind->height() < std::min(noetig.height(), 20) || kind->width() <= 0 ||
            kind->height() <= 0) {
            QTest::qFail(qPrintable(ort + " ist zu klein"), __FILE__, __LINE__);
            return anzahl;
        }
        for (const QWidget* anderes : sichtbar)
            if (anderes != kind && anderes->geometry().intersects(kind->geometry())) {
                QTest::qFail(qPrintable(ort + " überdeckt " + Name(anderes)), __FILE__, __LINE__);
                return anzahl;
            }
        ++anzahl;
        if (Behaelter(kind)) anzahl += Pruefen(kind, ort);
        if (QTest::currentTestFailed()) return anzahl;
    }
    return anzahl;
}

void Groesse_Setzen(QWidget* fenster, QSize groesse) {
    fenster->showNormal();
    fenster->resize(groesse);
    QCoreApplication::processEvents();
    QTRY_COMPARE(fenster->size(), groesse);
}

// The text of a label fits it: nothing of the bounds' text is cut off.
void Ganz_Lesbar(const QLabel* label) {
    QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()),
             qPrintable(label->text()));
}

} // namespace

class Fenster_Groesse_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Fenster_Erzeugen();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        // A scaled run must really be scaled.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(Form1->devicePixelRatioF(),
                     qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }

    void erste_groesse_und_minimum() {
        QCOMPARE(Form1->size(), Form1->Erste_Groesse());
        QVERIFY(Form1->minimumWidth() <= 1000);
        QVERIFY(Form1->minimumHeight() <= 600);
        QVERIFY(Form1->maximumWidth() >= 1920);
        QVERIFY(Form1->maximumHeight() >= 1080);
        QVERIFY(Form2->minimumWidth() <= 545);
        QVERIFY(Form2->minimumHeight() <= 419);
        QVERIFY(Form2->maximumWidth() > 545);
    }

    void hauptfenster_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("seite");
        const QSize minimum(1000, 600);
        const QSize erste = Form1->Erste_Groesse();
        const QSize gross(1920, 1080);
        const char* const seiten[3] = {"Gleichungen_X", "Plotter", "Gleichungen_XYZ"};
        for (int seite = 0; seite < 3; ++seite) {
            QTest::addRow("%s minimum", seiten[seite]) << minimum << seite;
            QTest::addRow("%s erste", seiten[seite]) << erste << seite;
            QTest::addRow("%s 1920x1080", seiten[seite]) << gross << seite;
        }
    }

    void hauptfenster() {
        QFETCH(QSize, groesse);
        QFETCH(int, seite);
        Groesse_Setzen(Form1, groesse.expandedTo(Form1->minimumSize()));
        Form1->TabbedNotebook1->setCurrentIndex(seite);
        QCoreApplication::processEvents();
        QVERIFY(Form1->rect().contains(Form1->TabbedNotebook1->geometry()));
        QVERIFY(Form1->MainMenu1->geometry().bottom() < Form1->TabbedNotebook1->y());
        QWidget* blatt = Form1->TabbedNotebook1->currentWidget();
        const QRect im_fenster(blatt->mapTo(Form1, QPoint(0, 0)), blatt->size());
        QVERIFY(Form1->rect().contains(im_fenster));
        QVERIFY(Pruefen(blatt, blatt->metaObject()->className()) >= 8);
    }

    // With "Um" at its limit the bounds read -1000100000 and 1000100000, whole.
    void grenzen_ganz_lesbar() {
        Groesse_Setzen(Form1, Form1->minimumSize());
        Gleichung_Seite* seite = Form1->Gleichungen_X;
        Form1->TabbedNotebook1->setCurrentWidget(seite);
        seite->Um_Edit->setText("-1000000000");
        seite->Bereich_Edit->setText("100000");
        QCoreApplication::processEvents();
        QCOMPARE(seite->MinX_Label->text(), QString("-1000100000"));
        Ganz_Lesbar(seite->MinX_Label);
        Ganz_Lesbar(seite->MaxX_Label);
        seite->Um_Edit->setText("0");
        seite->Bereich_Edit->setText("1000");
    }

    // The result list, the plot and the table grow with the window; the plot keeps the point
    // in its middle where it was.
    void wachsen_mit_dem_fenster() {
        Groesse_Setzen(Form1, Form1->Erste_Groesse());
        Gleichung_Seite* gleichung = Form1->Gleichungen_X;
        Plotter_Seite* plotter = Form1->Plotter;
        System_Seite* system = Form1->Gleichungen_XYZ;
        for (int i = 0; i < 3; ++i) {
            Form1->TabbedNotebook1->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
        const QSize liste = gleichung->Ergebnisse_ListBox->size();
        const QSize plot = plotter->ScrollBox1->viewport()->size();
        const QSize tabelle = system->Tabelle_XYZ->size();
        const QSize ergebnisse = system->ListBox_XYZ->size();
        const auto mitte = [plotter] {
            const QWidget* sicht = plotter->ScrollBox1->viewport();
            return plotter->Plot_Image->mapFrom(sicht, sicht->rect().center());
        };
        Form1->TabbedNotebook1->setCurrentWidget(plotter);
        QCoreApplication::processEvents();
        // At first the origin is in the middle of the view.
        QVERIFY((mitte() - QPoint(Plotter_Seite::Ursprung, Plotter_Seite::Ursprung))
                    .manhattanLength() <= 2);
        plotter->ScrollBox1->horizontalScrollBar()->setValue(
            plotter->ScrollBox1->horizontalScrollBar()->value() + 100);
        const QPoint vorher = mitte();

        Groesse_Setzen(Form1, QSize(1920, 1080));
        for (int i = 0; i < 3; ++i) {
            Form1->TabbedNotebook1->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
        QVERIFY(gleichung->Ergebnisse_ListBox->width() > liste.width() + 800);
        QVERIFY(gleichung->Ergebnisse_ListBox->height() > liste.height() + 300);
        QVERIFY(plotter->ScrollBox1->viewport()->width() > plot.width() + 800);
        QVERIFY(plotter->ScrollBox1->viewport()->height() > plot.height() + 300);
        QVERIFY(system->Tabelle_XYZ->width() > tabelle.width() + 800);
        QVERIFY(system->Tabelle_XYZ->height() + system->ListBox_XYZ->height() >
                tabelle.height() + ergebnisse.height() + 300);
        Form1->TabbedNotebook1->setCurrentWidget(plotter);
        QVERIFY((mitte() - vorher).manhattanLength() <= 2);
        Groesse_Setzen(Form1, Form1->Erste_Groesse());
    }

    void dialog_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("gleichungen");
        for (int gleichungen : {1, 2}) {
            QTest::addRow("minimum %d", gleichungen) << QSize() << gleichungen;
            QTest::addRow("erste %d", gleichungen) << QSize(545, 419) << gleichungen;
            QTest::addRow("gross %d", gleichungen) << QSize(1200, 900) << gleichungen;
        }
    }

    void dialog() {
        QFETCH(QSize, groesse);
        QFETCH(int, gleichungen);
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QTest::mouseClick(Form2->NrGleichung_Items[gleichungen - 1], Qt::LeftButton);
        QCOMPARE(Form2->Anzahl_Gleichungen, gleichungen);
        Groesse_Setzen(Form2, groesse.isValid() ? groesse : Form2->minimumSize());
        QVERIFY(Pruefen(Form2, "TForm2") >= 10);
        if (groesse == QSize(1200, 900)) QVERIFY(Form2->Ausgabe_ListBox->height() > 500);
        QTest::mouseClick(Form2->NrGleichung_Items[0], Qt::LeftButton);
        Form2->resize(545, 419);
        Form2->hide();
    }

    // Closing remembers the place; the next start puts the window there, and never off
    // every screen.
    void lage_gemerkt() {
        Groesse_Setzen(Form1, QSize(1100, 700));
        Form1->move(40, 30);
        QCoreApplication::processEvents();
        Lage_Merken(Form1);
        QWidget neu;
        neu.setObjectName(Form1->objectName());
        Lage_Wiederherstellen(&neu, QSize(1021, 727));
        neu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&neu));
        QCOMPARE(neu.size(), QSize(1100, 700));
        QCOMPARE(neu.geometry(), Form1->geometry());

        // A place on a screen that is gone comes back onto the screen that exists.
        neu.move(50000, 50000);
        Lage_Merken(&neu);
        QWidget wieder;
        wieder.setObjectName(Form1->objectName());
        Lage_Wiederherstellen(&wieder, QSize(1021, 727));
        const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(schirm.intersects(wieder.geometry()));
        QVERIFY(schirm.contains(wieder.geometry().topLeft()));
        QSettings().remove("Fenster");
        Groesse_Setzen(Form1, Form1->Erste_Groesse());
    }
};

VERANTIS_UI_TEST_MAIN(Fenster_Groesse_Test)
#include "fenster_groesse_test.moc"
