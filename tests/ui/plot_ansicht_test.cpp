// Exploring the plot: the wheel zooms about the cursor, a drag moves the picture, the reset
// returns to the preset's very picture; curves stay right at every zoom (no line across a
// pole, a peak narrower than a column reaches its top), the axes of a free view and the
// read-out, and the areas of the integral report shaded with their signs.
#include "support/plotter_pixel.h"
#include "support/ui_fixture.h"

#include "platform/dateidialog.h"
#include "platform/ttimer.h"
#include "ui/formulare.h"
#include "ui/plot_ablesen.h"
#include "ui/plot_ansicht.h"
#include "ui/plot_bild.h"
#include "ui/plot_raster.h"
#include "ui/plotter_seite.h"
#include "ui/start.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "ui/wertetabelle_dialog.h"
#include "worker/auftrag.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace Plotter_Pixel;

void Nur_y1(const QString& text) {
    for (int i = 2; i <= Plotter_Seite::Formel_Anzahl; ++i)
        Seite()->Formel_CheckBox[i]->setChecked(false);
    Seite()->Formel_Edit[1]->setText(text);
    Seite()->Formel_CheckBox[1]->setChecked(true);
}

void Rad(QPoint ort, int achtel) {
    QWheelEvent rad(ort, Seite()->Plot_Image->mapToGlobal(ort), QPoint(), QPoint(0, achtel),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Seite()->Plot_Image, &rad);
}

void Maus(QEvent::Type art, QPoint ort, Qt::MouseButton knopf, Qt::MouseButtons knoepfe) {
    QMouseEvent ereignis(art, ort, Seite()->Plot_Image->mapToGlobal(ort), knopf, knoepfe,
                         Qt::NoModifier);
    QApplication::sendEvent(Seite()->Plot_Image, &ereignis);
}

// Whether column x shows the colour far above and far below the middle row: a line across a
// pole does, a branch running off to one edge does not.
bool Quer_Durch(int x) {
    bool oben = false, unten = false;
    for (int y = 0; y < Ursprung - 300; ++y)
        oben = oben || Pixel(x, y) == Gelb;
    for (int y = Ursprung + 300; y < Groesse; ++y)
        unten = unten || Pixel(x, y) == Gelb;
    return oben && unten;
}

bool Ruhig() {
    return Rechnen_Flag.load() == 0 && Rechen_Auftrag.load() == Auftrag_Keiner &&
           !Form2->AusgabeIntegral->Enabled();
}

} // namespace

class Plot_Ansicht_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Fenster_Erzeugen();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->TabbedNotebook1->setCurrentWidget(Seite());
    }

    void init() {
        Seite()->Groesse_TrackBar->setValue(3);
        Seite()->Ansicht_ButtonClick();
    }

    // A zoom and its inverse about one point give the view back; the point stays put.
    void zoom_umkehrbar_data() {
        QTest::addColumn<double>("faktor");
        QTest::addColumn<double>("j");
        QTest::addColumn<double>("k");
        QTest::newRow("eine Raste") << 1.1 << 37.0 << -12.0;
        QTest::newRow("weit hinein") << 1e6 << -400.0 << 250.0;
        QTest::newRow("hinaus") << 1e-3 << 3.0 << 900.0;
    }
    void zoom_umkehrbar() {
        QFETCH(double, faktor);
        QFETCH(double, j);
        QFETCH(double, k);
        const Plot_Ansicht start{0.25L, -3, 50};
        const Plot_Ansicht gezoomt = start.Gezoomt(faktor, j, k);
        QVERIFY(std::fabs(gezoomt.X_Bei(j) - start.X_Bei(j)) <=
                1e-15L * (1 + std::fabs(start.X_Bei(j))));
        QVERIFY(std::fabs(gezoomt.Y_Bei(k) - start.Y_Bei(k)) <=
                1e-15L * (1 + std::fabs(start.Y_Bei(k))));
        const Plot_Ansicht zurueck = gezoomt.Gezoomt(1 / faktor, j, k);
        QVERIFY(std::fabs(zurueck.Massstab - start.Massstab) <= 1e-15L * start.Massstab);
        QVERIFY(std::fabs(zurueck.Mitte_X - start.Mitte_X) <= 1e-12L);
        QVERIFY(std::fabs(zurueck.Mitte_Y - start.Mitte_Y) <= 1e-12L);
        // The scale stays within its bounds.
        QCOMPARE(start.Gezoomt(1e30, 0, 0).Massstab, Plot_Ansicht::Massstab_Max);
        QCOMPARE(start.Gezoomt(1e-30, 0, 0).Massstab, Plot_Ansicht::Massstab_Min);
    }

    // The wheel at a point keeps the plot point under it, to a pixel, for several notches.
    void rad_haelt_den_punkt() {
        Nur_y1("x^3-x^2-6x");
        const QPoint ort(Ursprung + 137, Ursprung - 61);
        const long double x = Seite()->Ansicht.X_Bei(ort.x() - Ursprung);
        const long double y = Seite()->Ansicht.Y_Bei(Ursprung - ort.y());
        for (const int achtel : {120, 120, 360, -120, 240}) {
            Rad(ort, achtel);
            QVERIFY(std::fabs(Seite()->Ansicht.J_Von(x) - (ort.x() - Ursprung)) < 1);
            QVERIFY(std::fabs(Seite()->Ansicht.K_Von(y) - (Ursprung - ort.y())) < 1);
        }
        QVERIFY(Seite()->Ansicht.Massstab > 30 * 1.7);
        // The read-out shows the point under the cursor with the decimals the scale needs.
        QCOMPARE(Seite()->StaticText1->text(), Ablesen(Seite()->Ansicht, ort.x() - Ursprung, true));
        QVERIFY(Seite()->StaticText1->text().contains(','));
    }

    // A drag moves the picture by the drag: what was under the start is under the end.
    void ziehen_verschiebt() {
        Nur_y1("x^2");
        Seite()->Zeichnen_ButtonClick();
        const QImage vorher = Seite()->Plot_Image->Flaeche.Bild().copy();
        const QPoint von(Ursprung, Ursprung), bis(Ursprung + 40, Ursprung - 25);
        Maus(QEvent::MouseButtonPress, von, Qt::LeftButton, Qt::LeftButton);
        Maus(QEvent::MouseMove, QPoint(Ursprung + 15, Ursprung - 5), Qt::NoButton, Qt::LeftButton);
        Maus(QEvent::MouseMove, bis, Qt::NoButton, Qt::LeftButton);
        Maus(QEvent::MouseButtonRelease, bis, Qt::LeftButton, Qt::NoButton);
        QVERIFY(std::fabs(Seite()->Ansicht.Mitte_X - (-40.0L / 30)) < 1e-15L);
        QVERIFY(std::fabs(Seite()->Ansicht.Mitte_Y - (-25.0L / 30)) < 1e-15L);
        // The vertex of the parabola moved from the origin by the drag.
        QCOMPARE(vorher.pixel(Ursprung, Ursprung) & 0xffffff, Gelb);
        // The cursor cross goes with the cursor.
        QEvent verlassen(QEvent::Leave);
        QApplication::sendEvent(Seite()->Plot_Image, &verlassen);
        // Rows are truncated: the vertex lies on the row of the drag's end or the one below.
        QVERIFY(Pixel(bis.x(), bis.y()) == Gelb || Pixel(bis.x(), bis.y() + 1) == Gelb);
    }

    // Reset (the button or a double-click) gives the preset's picture back, pixel for pixel.
    void zuruecksetzen_gibt_das_bild_zurueck() {
        Nur_y1("x^3-x^2-6x");
        Seite()->Zeichnen_ButtonClick();
        const QImage voreinstellung = Seite()->Plot_Image->Flaeche.Bild().copy();
        Rad(QPoint(Ursprung + 20, Ursprung + 20), 480);
        QVERIFY(Seite()->Plot_Image->Flaeche.Bild() != voreinstellung);
        Maus(QEvent::MouseButtonDblClick, QPoint(Ursprung, Ursprung), Qt::LeftButton,
             Qt::LeftButton);
        QVERIFY(Seite()->Ansicht == Seite()->Voreinstellung());
        QCOMPARE(Seite()->Plot_Image->Flaeche.Bild(), voreinstellung);
        Rad(QPoint(Ursprung - 50, Ursprung), -240);
        QTest::mouseClick(Seite()->Ansicht_Button, Qt::LeftButton);
        QCOMPARE(Seite()->Plot_Image->Flaeche.Bild(), voreinstellung);
    }

    // No line across a pole, at five zoom levels; both branches are drawn. The pole lies
    // between two samples, off their grid.
    void pole_bei_jedem_zoom_data() {
        QTest::addColumn<QString>("formel");
        QTest::addColumn<double>("pol");
        QTest::addColumn<double>("massstab");
        const struct {
            const char* formel;
            double pol;
        } faelle[] = {{"tan(x)", std::numbers::pi / 2},
                      {"1/x", 0},
                      {"1/(x-0,01)", 0.01},
                      {"1/(x^2-2)", std::numbers::sqrt2}};
        for (const auto& fall : faelle)
            for (const double massstab : {30.0, 300.0, 3000.0, 3e4, 3e5})
                QTest::addRow("%s bei %g", fall.formel, massstab)
                    << QString(fall.formel) << fall.pol << massstab;
    }
    void pole_bei_jedem_zoom() {
        QFETCH(QString, formel);
        QFETCH(double, pol);
        QFETCH(double, massstab);
        Nur_y1(formel);
        Seite()->Ansicht = {pol + 0.37L / massstab, 0, massstab};
        Seite()->Zeichnen_ButtonClick();
        for (int spalte = Ursprung - 2; spalte <= Ursprung + 2; ++spalte)
            QVERIFY2(!Quer_Durch(spalte), qPrintable(QString("Spalte %1").arg(spalte)));
        // Closer in, the branches beside the pole run above and below the surface.
        if (massstab > 30) return;
        int links = 0, rechts = 0;
        for (int y = 0; y < Groesse; ++y)
            for (int d = 1; d < 40; ++d) {
                links += Pixel(Ursprung - d, y) == Gelb;
                rechts += Pixel(Ursprung + d, y) == Gelb;
            }
        QVERIFY(links > 100);
        QVERIFY(rechts > 100);
    }

    // A peak narrower than a column: the samples at x = 4/30 and its neighbours see almost
    // nothing of it; the curve still reaches its top pixel, row 30 at x = 0,123.
    void schmale_spitze_erreicht_ihre_hoehe() {
        Nur_y1("1/(1+10^8*(x-0,123)^2)");
        Seite()->Zeichnen_ButtonClick();
        bool oben = false;
        for (int spalte = Ursprung + 3; spalte <= Ursprung + 5; ++spalte)
            oben = oben || Pixel(spalte, Ursprung - 30) == Gelb;
        QVERIFY(oben);
        // Nothing above the top.
        for (int spalte = Ursprung; spalte <= Ursprung + 8; ++spalte)
            QVERIFY(Pixel(spalte, Ursprung - 31) != Gelb);
    }

    // A spike between two samples that are far apart on the screen although neither is a
    // turn of the samples: 40x rises 40 rows from x = 1/30 to 2/30, and at x = 0,05 a spike
    // reaches 12 (row 360). Sampling between the two finds it.
    void spitze_zwischen_weit_getrennten_proben() {
        Nur_y1("40*x+10/(1+10^8*(x-0,05)^2)");
        Seite()->Zeichnen_ButtonClick();
        bool oben = false;
        for (int spalte = Ursprung + 1; spalte <= Ursprung + 2; ++spalte)
            oben = oben || Pixel(spalte, Ursprung - 360) == Gelb;
        QVERIFY(oben);
        QVERIFY(Pixel(Ursprung + 1, Ursprung - 362) != Gelb);
        QVERIFY(Pixel(Ursprung + 2, Ursprung - 362) != Gelb);
    }

    // The labels of a free view: steps of 1, 2 or 5 times a power of ten, decimal comma.
    void beschriftung() {
        QCOMPARE(Raster_Anfang(30, 40).Wert, 2.0L);
        QCOMPARE(Raster_Naechster(Raster_Anfang(30, 40)).Wert, 5.0L);
        QCOMPARE(Raster_Naechster({5, 0}).Wert, 10.0L);
        const Raster_Schritt fein = Raster_Anfang(20000, 40);
        QVERIFY(std::fabs(fein.Wert - 0.002L) < 1e-18L);
        QCOMPARE(fein.Stellen, 3);
        QCOMPARE(Raster_Beschriftung(-7, fein), QString("-0,014"));
        QCOMPARE(Raster_Beschriftung(0, fein), QString("0"));
        QCOMPARE(Raster_Beschriftung(500000, {2, 0}), QString("1000000"));
        QCOMPARE(Ablese_Stellen(30), 2);
        QCOMPARE(Ablese_Stellen(100), 2);
        QCOMPARE(Ablese_Stellen(101), 3);
        QCOMPARE(Ablese_Stellen(1e9), 9);
        QCOMPARE(Ablesen({1, 0, 20000}, 200, true), QString("1,01"));
        QCOMPARE(Ablesen({1, 0, 20000}, 201, true), QString("1,01005"));
    }

    // The picture saved as the learner sees it: a PNG of the view's size, an SVG whose curves
    // are paths; the clipboard gets the same picture.
    void bild_speichern() {
        Nur_y1("x^3-x^2-6x");
        Seite()->Zeichnen_ButtonClick();
        QTemporaryDir ordner;
        const QRect sicht = Seite()->Sichtbar();
        QVERIFY(sicht.width() > 300 && sicht.height() > 300);
        for (const QString name : {"plot.png", "plot.svg"}) {
            const QString pfad = ordner.filePath(name);
            Speichern_Hook vorher = Speichern_Hook_Setzen(
                [pfad](const QString&, const QString&, const QString&) { return pfad; });
            QTest::mouseClick(Seite()->Bild_Button, Qt::LeftButton);
            Speichern_Hook_Setzen(std::move(vorher));
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadOnly));
            const QByteArray inhalt = datei.readAll();
            if (name.endsWith("png")) {
                const QImage bild = QImage::fromData(inhalt, "PNG");
                QCOMPARE(bild.size(), sicht.size() * Seite()->Plot_Image->Flaeche.Skala());
                QCOMPARE(bild.copy(), Seite()->Plot_Image->Flaeche.Bild().copy(sicht));
            } else {
                QVERIFY(inhalt.contains("<svg"));
                QVERIFY(inhalt.contains("<path"));
                QVERIFY(inhalt.contains(QString("viewBox=\"0 0 %1 %2\"")
                                            .arg(sicht.width())
                                            .arg(sicht.height())
                                            .toUtf8()));
            }
        }
        Seite()->Bild_Kopieren_Click();
        QCOMPARE(QGuiApplication::clipboard()->image().size(),
                 sicht.size() * Seite()->Plot_Image->Flaeche.Skala());
    }

    // "Punkte markieren": the zeros, the intersections and the extrema in view appear as dots
    // when the search is done; pointing at one names it with the equation page's digits.
    void punkte_markieren() {
        Nur_y1("x^3-x^2-6x");
        QTest::mouseClick(Seite()->Markieren_CheckBox, Qt::LeftButton);
        QVERIFY(Seite()->Markieren_CheckBox->isChecked());
        QTRY_VERIFY(!Seite()->Marken().empty());
        QStringList texte;
        for (const Markierter_Punkt& punkt : Seite()->Marken())
            texte << QString::fromStdString(Punkt_Text(punkt));
        QCOMPARE(texte, QStringList({"Nullstelle von y1: (-2 | 0)", "Nullstelle von y1: (0 | 0)",
                                     "Nullstelle von y1: (3 | 0)",
                                     "Maximum von y1: (-1,119632981 | 4,060672587)",
                                     "Minimum von y1: (1,786299648 | -8,208820735)"}));
        // The dot of the zero at 3 (column 90): white rim, the curve's yellow inside.
        QTRY_COMPARE(Pixel(Ursprung + 90, Ursprung), Gelb);
        QCOMPARE(Pixel(Ursprung + 90 - 3, Ursprung), QRgb(0xffffff));
        QCOMPARE(Seite()->Marke_Bei(Ursprung + 91, Ursprung + 2),
                 QString("Nullstelle von y1: (3 | 0)"));
        QCOMPARE(Seite()->Marke_Bei(Ursprung + 120, Ursprung + 2), QString());
        Maus(QEvent::MouseMove, QPoint(Ursprung + 91, Ursprung + 2), Qt::NoButton, Qt::NoButton);
        QTRY_COMPARE(QToolTip::text(), QString("Nullstelle von y1: (3 | 0)"));

        // A pair: the intersections of x^2 and x+2.
        Seite()->Formel_Edit[1]->setText("x^2");
        Seite()->Formel_Edit[2]->setText("x+2");
        Seite()->Formel_CheckBox[2]->setChecked(true);
        Seite()->Zeichnen_ButtonClick();
        QTRY_VERIFY(std::any_of(
            Seite()->Marken().begin(), Seite()->Marken().end(),
            [](const Markierter_Punkt& p) { return p.Art == Punkt_Art::Schnittpunkt; }));
        QStringList schnitte;
        for (const Markierter_Punkt& punkt : Seite()->Marken())
            if (punkt.Art == Punkt_Art::Schnittpunkt)
                schnitte << QString::fromStdString(Punkt_Text(punkt));
        QCOMPARE(schnitte, QStringList({"Schnittpunkt y1 und y2: (-1 | 1)",
                                        "Schnittpunkt y1 und y2: (2 | 4)"}));
        QTest::mouseClick(Seite()->Markieren_CheckBox, Qt::LeftButton);
        QVERIFY(Seite()->Marken().empty());
        Seite()->Formel_CheckBox[2]->setChecked(false);
        Seite()->Formel_Edit[2]->setText("x^2");
    }

    // "Wertetabelle" opens the table of the checked formulas, made at once from -10 to 10.
    void wertetabelle_der_angekreuzten() {
        Nur_y1("x^2");
        Seite()->Formel_Edit[5]->setText("1/x");
        Seite()->Formel_CheckBox[5]->setChecked(true);
        QTest::mouseClick(Seite()->Wertetabelle_Button, Qt::LeftButton);
        auto* dialog = Seite()->findChild<Wertetabelle_Dialog*>();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Formeln().size(), std::size_t{2});
        const QAbstractItemModel* modell = dialog->Tabelle_View->model();
        QCOMPARE(modell->rowCount(), 21);
        QCOMPARE(modell->columnCount(), 3);
        // x = 0 in the middle row: 0 and "nicht definiert".
        QCOMPARE(modell->index(10, 0).data().toString(), QString("0"));
        QCOMPARE(modell->index(10, 1).data().toString(), QString("0"));
        QCOMPARE(modell->index(10, 2).data().toString(), QString("nicht definiert"));
        QCOMPARE(modell->index(0, 1).data().toString(), QString("100"));
        dialog->close();
        Seite()->Formel_CheckBox[5]->setChecked(false);
    }

    // The report of x^2 and x+2 from -3 to 4 shades its three areas: above x+2 outside the
    // crossings -1 and 2, below between them; a change of the formulas takes it away.
    void flaechen_schattiert() {
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QTest::mouseClick(Form2->NrGleichung_Items[1], Qt::LeftButton);
        Form2->G1_Edit->setText("x^2");
        Form2->G2_Edit->setText("x+2");
        Form2->Xu_Edit->setText("-3");
        Form2->Xo_Edit->setText("4");
        QTest::mouseClick(Form2->Integral_BerechenButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Ruhig() && Form2->Ausgabe_ListBox->count() > 3, 60000);
        QCOMPARE(Seite()->Flaechen().Intervalle.size(), std::size_t{3});
        const QRgb ueber = Pixel(Ursprung - 75, Ursprung - 30); // x = -2,5: between 0,5 and 6,25
        const QRgb unter = Pixel(Ursprung + 15, Ursprung - 45); // x = 0,5: between 0,25 and 2,5
        QVERIFY(ueber != 0 && unter != 0 && ueber != unter);
        QCOMPARE(Pixel(Ursprung - 100, Ursprung - 30), QRgb(0)); // x = -3,33: outside
        QCOMPARE(Pixel(Ursprung + 15, Ursprung - 90), QRgb(0));  // above both curves
        Form2->hide();
        Seite()->Formel_Edit[2]->setText("x+3");
        Seite()->Zeichnen_ButtonClick();
        QVERIFY(Seite()->Flaechen().Leer());
        QCOMPARE(Pixel(Ursprung + 15, Ursprung - 45), QRgb(0));
        QTest::mouseClick(Form2->NrGleichung_Items[0], Qt::LeftButton);
    }
};

VERANTIS_UI_TEST_MAIN(Plot_Ansicht_Test)
#include "plot_ansicht_test.moc"
