// The plotter page on a screen of scale 2: the plot drawn in device pixels.
#include "engine/auswertung/formel.h"
#include "support/plotter_pixel.h"
#include "support/ui_fixture.h"
#include "ui/formulare.h"
#include "ui/plot_abtastung.h"
#include "ui/plot_bild.h"
#include "ui/plotter_seite.h"
#include "ui/start.h"
#include "ui/tform1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Before the application object is built: every screen has twice the pixels per pixel.
const bool zweifach = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();

using namespace Plotter_Pixel;

QRgb Geraetepixel(int x, int y) {
    return Flaeche().Bild().pixel(x, y) & 0xffffff;
}

// Device pixels of the colour in device row y.
int In_Zeile(QRgb farbe, int y) {
    int anzahl = 0;
    for (int x = 0; x < Flaeche().Bild().width(); ++x)
        if (Geraetepixel(x, y) == farbe) ++anzahl;
    return anzahl;
}

// Device pixels of the colour in device column x.
int In_Spalte(QRgb farbe, int x) {
    int anzahl = 0;
    for (int y = 0; y < Flaeche().Bild().height(); ++y)
        if (Geraetepixel(x, y) == farbe) ++anzahl;
    return anzahl;
}

int Zaehlen(const QImage& bild, QRgb farbe) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if ((bild.pixel(x, y) & 0xffffff) == farbe) ++anzahl;
    return anzahl;
}

void Zeichnen() {
    QTest::mouseClick(Seite()->Zeichnen_Button, Qt::LeftButton);
}

void Maus_Bewegen(int x, int y) {
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Seite()->Plot_Image, &bewegung);
}

void Maus_Verlassen() {
    QEvent verlassen(QEvent::Leave);
    QApplication::sendEvent(Seite()->Plot_Image, &verlassen);
}

void Bildschirm_Gewechselt() {
    QEvent wechsel(QEvent::ScreenChangeInternal);
    QApplication::sendEvent(Seite()->Plot_Image, &wechsel);
}

// The logical pixels of the two axes and of the ticks every 30 pixels, away from the labels:
// the ticks across the x axis whole, those across the y axis right of it.
QList<QPoint> Achsenpixel() {
    QList<QPoint> pixel;
    for (int i = 0; i < Groesse; ++i) {
        pixel.append(QPoint(i, Ursprung));
        pixel.append(QPoint(Ursprung, i));
    }
    for (int b = 30; b <= Ursprung; b += 30)
        for (int seite : {-1, 1}) {
            for (int d = -10; d < 10; ++d)
                pixel.append(QPoint(Ursprung + seite * b, Ursprung + d));
            for (int d = 0; d < 10; ++d)
                pixel.append(QPoint(Ursprung + d, Ursprung + seite * b));
        }
    return pixel;
}

} // namespace

class Plot_Skala_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(zweifach);
        Fenster_Erzeugen();
        meldungen_ = std::make_unique<QSignalSpy>(Seite()->Plot_Image, &Plot_Bild::Skala_Geaendert);
        Form1->show();
        Form1->TabbedNotebook1->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanup() {
        Seite()->y1_CheckBox->setChecked(true);
        Seite()->y1_Edit->setText("x^3-x^2-6x");
    }

    // Shown on a screen of scale 2, the image reports that scale; the page gives it to both
    // surfaces. A screen change that keeps the surface's scale reports nothing; one from a
    // screen of another scale reports it again.
    void bild_meldet_die_skala_des_bildschirms() {
        QCOMPARE(Seite()->Plot_Image->devicePixelRatioF(), 2.0);
        QVERIFY(!meldungen_->isEmpty());
        QCOMPARE(meldungen_->first().at(0).toReal(), 2.0);
        Seite()->Skala_Anpassen(2);
        for (const Leinwand* leinwand : {&Flaeche(), &Hintergrund()}) {
            QCOMPARE(leinwand->Skala(), 2.0);
            QCOMPARE(leinwand->Breite(), Groesse);
            QCOMPARE(leinwand->Bild().size(), QSize(2 * Groesse, 2 * Groesse));
        }
        QCOMPARE(Hintergrund().Bild(), Flaeche().Bild());

        meldungen_->clear();
        Bildschirm_Gewechselt();
        QVERIFY(meldungen_->isEmpty());
        Seite()->Skala_Anpassen(1);
        QCOMPARE(Flaeche().Bild().size(), QSize(Groesse, Groesse));
        Bildschirm_Gewechselt();
        QCOMPARE(meldungen_->size(), 1);
        QCOMPARE(meldungen_->first().at(0).toReal(), 2.0);
        Seite()->Skala_Anpassen(2);
        QCOMPARE(Flaeche().Skala(), 2.0);
    }

    // The default plot at scale 2: the same picture in pixels as at scale 1 where the axes
    // are, each line one device pixel thin through the centres of its pixels, the curve
    // through the device centres of its samples, and the screen showing the device pixels.
    void plot_an_den_geraetepixeln() {
        Seite()->Skala_Anpassen(1);
        const QImage eins = Flaeche().Bild();
        Seite()->Skala_Anpassen(2);
        QCOMPARE(Hintergrund().Bild(), Flaeche().Bild());

        int verglichen = 0;
        for (const QPoint& p : Achsenpixel()) {
            const QRgb vorher = eins.pixel(p) & 0xffffff;
            if (vorher == Gelb || Pixel(p.x(), p.y()) == Gelb) continue; // the curve crosses
            QCOMPARE(vorher, Grau);
            QCOMPARE(Pixel(p.x(), p.y()), Grau);
            ++verglichen;
        }
        QVERIFY(verglichen > 2 * Groesse);

        // The axes: device row and column 2 * 1025 + 1, from the centre of pixel 0 on; beside
        // them only the ticks and the other axis cross.
        const int achse = 2 * Ursprung + 1;
        QCOMPARE(Geraetepixel(0, achse), Schwarz);
        QCOMPARE(Geraetepixel(achse, 0), Schwarz);
        QVERIFY(In_Zeile(Grau, achse) + In_Zeile(Gelb, achse) == 2 * Groesse - 1);
        QVERIFY(In_Spalte(Grau, achse) + In_Spalte(Gelb, achse) == 2 * Groesse - 1);
        for (const int daneben : {achse - 1, achse + 1}) {
            QVERIFY(In_Zeile(Grau, daneben) < 100);
            QVERIFY(In_Spalte(Grau, daneben) < 100);
        }

        // The curve: sampled at every device column, each sample's device pixel drawn.
        Formel formel{};
        formel.Text_Setzen("x^3-x^2-6x");
        formel.Uebersetzen();
        const long double geraete_massstab = 2 * Seite()->Massstab;
        const int mitte = 2 * Ursprung + 1;
        int proben = 0;
        for (int j = -mitte + 1; j < mitte - 1; ++j) {
            const Abtastwert wert = Abtasten(formel, j * (1 / geraete_massstab), geraete_massstab);
            const int zeile = mitte - wert.K;
            if (!wert.Definiert || zeile < 0 || zeile >= 2 * Groesse) continue;
            QCOMPARE(Geraetepixel(mitte + j, zeile), Gelb);
            ++proben;
        }
        QVERIFY(proben > 200);
        // Twice as long in device pixels and as thin: twice the pixels of scale 1, where
        // doubling each pixel would give four times as many.
        const int gelb_eins = Zaehlen(eins, Gelb);
        const int gelb_zwei = Zaehlen(Flaeche().Bild(), Gelb);
        QVERIFY2(gelb_zwei > 1.8 * gelb_eins && gelb_zwei < 2.2 * gelb_eins,
                 qPrintable(QString("%1 : %2").arg(gelb_zwei).arg(gelb_eins)));

        // The image shows the surface device pixel for device pixel: around the origin, with
        // labels, ticks and the curve.
        const QRect ausschnitt(Ursprung - 40, Ursprung - 40, 80, 60);
        const QImage gezeigt = Seite()->Plot_Image->grab(ausschnitt).toImage();
        const QImage soll = Flaeche().Bild().copy(2 * ausschnitt.x(), 2 * ausschnitt.y(),
                                                  2 * ausschnitt.width(), 2 * ausschnitt.height());
        QCOMPARE(gezeigt.size(), soll.size());
        int abweichend = 0;
        for (int y = 0; y < soll.height(); ++y)
            for (int x = 0; x < soll.width(); ++x)
                if ((gezeigt.pixel(x, y) & 0xffffff) != (soll.pixel(x, y) & 0xffffff)) ++abweichend;
        QCOMPARE(abweichend, 0);
        QVERIFY(Zaehlen(soll, Grau) > 0 && Zaehlen(soll, Gelb) > 0);
    }

    // The cursor cross in device pixels, one device pixel thin; moving on and leaving restore
    // the plot from the backup of the same scale.
    void kreuz() {
        Zeichnen();
        const QImage plot = Hintergrund().Bild();
        Maus_Bewegen(1040, 1000);
        QCOMPARE(Seite()->StaticText1->text(), QString("0,5"));
        QCOMPARE(Pixel(1040, 300), Grau);
        QCOMPARE(Pixel(300, 1000), Grau);
        QCOMPARE(Geraetepixel(2 * 1040 + 1, 600), Grau);
        QCOMPARE(Geraetepixel(2 * 1040, 600), Schwarz);
        QCOMPARE(Geraetepixel(2 * 1040 + 2, 600), Schwarz);
        QCOMPARE(Geraetepixel(600, 2 * 1000 + 1), Grau);
        QCOMPARE(Geraetepixel(600, 2 * 1000), Schwarz);
        Maus_Bewegen(1100, 1100);
        QCOMPARE(Geraetepixel(2 * 1040 + 1, 600), Schwarz);
        QCOMPARE(Geraetepixel(2 * 1100 + 1, 600), Grau);
        Maus_Verlassen();
        QCOMPARE(Flaeche().Bild(), plot);
        QCOMPARE(Hintergrund().Bild(), plot);
    }

    // The axes that a draw sets from an earlier draw's pattern are those of the current
    // scale: a pattern taken at scale 1 is not set on the surface of scale 2.
    void achsen_muster_je_skala() {
        Seite()->y1_CheckBox->setChecked(false);
        Seite()->Skala_Anpassen(1);
        Zeichnen();
        Seite()->Skala_Anpassen(2);
        const QImage erste = Flaeche().Bild();
        Zeichnen();
        const QImage zweite = Flaeche().Bild();
        Seite()->Clr_ButtonClick();
        Seite()->Achsen_Zeichnen(static_cast<int>(Seite()->Massstab));
        QVERIFY(Flaeche().Bild() == erste);
        QVERIFY(Flaeche().Bild() == zweite);
        Zeichnen();
    }

private:
    std::unique_ptr<QSignalSpy> meldungen_;
};

VERANTIS_UI_TEST_MAIN(Plot_Skala_Test)
#include "plot_skala_test.moc"
