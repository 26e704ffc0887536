#include "engine/auswertung/formel.h"
#include "support/plotter_pixel.h"
#include "support/ui_fixture.h"
#include "ui/formulare.h"
#include "ui/plot_abtastung.h"
#include "ui/plot_bild.h"
#include "ui/plot_farben.h"
#include "ui/plotter_seite.h"
#include "ui/start.h"
#include "ui/tform1.h"
#include "ui/tform2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include <optional>

namespace {

using namespace Plotter_Pixel;

// Pixels of the colour inside [x0, x1) x [y0, y1) of the surface.
int Zaehlen(QRgb farbe, int x0, int y0, int x1, int y1) {
    int anzahl = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, Groesse); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, Groesse); ++x)
            if (Pixel(x, y) == farbe) ++anzahl;
    return anzahl;
}

int Zaehlen(QRgb farbe) {
    return Zaehlen(farbe, 0, 0, Groesse, Groesse);
}

bool Nur_Schwarz(const Leinwand& leinwand) {
    for (int y = 0; y < leinwand.Hoehe(); ++y)
        for (int x = 0; x < leinwand.Breite(); ++x)
            if ((leinwand.Pixel(x, y) & 0xffffff) != Schwarz) return false;
    return true;
}

// The lowest row of column x that shows the colour, -1 if none.
int Unterste_Zeile(int x, QRgb farbe) {
    for (int y = Groesse - 1; y >= 0; --y)
        if (Pixel(x, y) == farbe) return y;
    return -1;
}

void Formel_Eingeben(int nummer, const QString& text) {
    QLineEdit* edit = Seite()->Formel_Edit[nummer];
    edit->clear();
    QTest::keyClicks(edit, text);
    Seite()->Formel_CheckBox[nummer]->setChecked(true);
}

void Zeichnen() {
    QTest::mouseClick(Seite()->Zeichnen_Button, Qt::LeftButton);
}

// Only y1 checked, with the text given.
void Nur_y1_Zeichnen(const QString& text) {
    Formel_Eingeben(1, text);
    Zeichnen();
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

// The surface as copying the whole backup back would leave it, with the cursor cross through
// kreuz if there is one.
QImage Volle_Kopie(std::optional<QPoint> kreuz) {
    Leinwand bild(Groesse, Groesse);
    bild.Kopieren(Hintergrund());
    if (kreuz) {
        bild.Stift_Farbe = QColor(Grau);
        bild.MoveTo(kreuz->x(), 1);
        bild.LineTo(kreuz->x(), Groesse);
        bild.MoveTo(1, kreuz->y());
        bild.LineTo(Groesse, kreuz->y());
    }
    return bild.Bild();
}

// Records the paint events of a widget: how many, and the area they covered.
class Mal_Protokoll : public QObject {
public:
    explicit Mal_Protokoll(QWidget* ziel) : ziel_(ziel) { ziel_->installEventFilter(this); }
    ~Mal_Protokoll() override { ziel_->removeEventFilter(this); }

    void Leeren() {
        Anzahl = 0;
        Bereich = QRegion();
    }

    int Anzahl = 0;
    QRegion Bereich;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == ziel_ && ereignis->type() == QEvent::Paint) {
            ++Anzahl;
            Bereich += static_cast<QPaintEvent*>(ereignis)->region();
        }
        return false;
    }

private:
    QWidget* ziel_;
};

// The pixel column x and the pixel row y of the surface.
QRegion Linien(QPoint kreuz) {
    return QRegion(kreuz.x(), 0, 1, Groesse) + QRegion(0, kreuz.y(), Groesse, 1);
}

// The part of the surface that the scroll box shows, in surface pixels.
QRegion Sichtbar() {
    return Seite()->Plot_Image->visibleRegion();
}

// Whether the window on the screen shows the surface in the visible part of the scroll box.
bool Bildschirm_Zeigt_Flaeche() {
    const QImage bildschirm = Form1->screen()->grabWindow(Form1->winId()).toImage();
    const QRect sichtbar = Sichtbar().boundingRect();
    const QPoint versatz = Seite()->Plot_Image->mapTo(Form1, QPoint(0, 0));
    for (int y = sichtbar.top(); y <= sichtbar.bottom(); ++y)
        for (int x = sichtbar.left(); x <= sichtbar.right(); ++x)
            if ((bildschirm.pixel(QPoint(x, y) + versatz) & 0xffffff) != Pixel(x, y)) return false;
    return true;
}

} // namespace

class Plotter_Seite_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Fenster_Erzeugen();
        Form1->show();
        Form1->TabbedNotebook1->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    // Runs first: the state after start-up, before any test touched the page.
    void anfangszustand() {
        Plotter_Seite* seite = Seite();
        const QString formeln[7] = {"", "x^3-x^2-6x", "x^2", "5*sin(x)", "x^3", "1/x", "5*cos(x)"};
        const QRgb farben[7] = {0, Gelb, 0xff0000, 0x00ffff, 0x00ff00, 0xff00ff, 0xffffff};
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(seite->Formel_Edit[i]->text(), formeln[i]);
            QCOMPARE(seite->Formel_CheckBox[i]->text(), QString("y%1=").arg(i));
            QCOMPARE(seite->Formel_CheckBox[i]->isChecked(), i == 1);
            const QPalette palette = seite->Formel_Edit[i]->palette();
            QCOMPARE(palette.color(QPalette::Base).rgb() & 0xffffff, QRgb{0x0000ff});
            QCOMPARE(palette.color(QPalette::Text).rgb() & 0xffffff, farben[i]);
            QVERIFY(seite->Formel_Edit[i]->font().bold());
        }
        QCOMPARE(seite->y3_Edit, seite->Formel_Edit[3]);
        QCOMPARE(seite->Zeichnen_Button->text(), QString("Zeichnen"));
        QCOMPARE(seite->Clr_Button->text(), QString("Löschen"));
        QCOMPARE(seite->Linien_RadioButton->text(), QString("Linien -"));
        QVERIFY(seite->Linien_RadioButton->isChecked());
        QCOMPARE(seite->Punkte_RadioButton->text(), QString("Punkte *"));
        QCOMPARE(seite->Vergroesserung_GroupBox->title(), QString("Sichtbare Skala"));
        QCOMPARE(seite->Vergroesser_StaticText->text(), QString("10"));
        QCOMPARE(seite->Groesse_TrackBar->minimum(), 1);
        QCOMPARE(seite->Groesse_TrackBar->maximum(), 3);
        QCOMPARE(seite->Groesse_TrackBar->value(), 3);
        QCOMPARE(seite->Groesse_TrackBar->pageStep(), 1);
        QCOMPARE(seite->GroupBox2->title(), QString("Position"));
        QCOMPARE(seite->Label5->text(), QString("X :"));
        QCOMPARE(seite->Label7->text(), QString("Y:"));
        QCOMPARE(seite->StaticText1->text(), QString(""));
        QCOMPARE(seite->StaticText2->text(), QString(""));
        QCOMPARE(seite->Button1->text(), QString("Integral-. und Differenzialrechnung"));
        // The plot fills the page beside the inputs, with the origin in the middle of the view.
        QVERIFY(seite->ScrollBox1->width() >= 669);
        QVERIFY(seite->ScrollBox1->height() >= 600);
        QVERIFY(seite->ScrollBox1->geometry().right() < seite->Eingabe_GroupBox->x());
        const QWidget* sicht = seite->ScrollBox1->viewport();
        const QPoint mitte = seite->Plot_Image->mapFrom(sicht, sicht->rect().center());
        QVERIFY2((mitte - QPoint(Ursprung, Ursprung)).manhattanLength() <= 2,
                 qPrintable(QString("%1,%2").arg(mitte.x()).arg(mitte.y())));
        QCOMPARE(seite->Plot_Image->size(), QSize(Groesse, Groesse));
        QCOMPARE(seite->Plot_Image->cursor().shape(), Qt::CrossCursor);
        QVERIFY(seite->Plot_Image->hasMouseTracking());
        QVERIFY(Seite()->Massstab == 30);
        QCOMPARE(Seite()->Plot_Rechteck.Rechts, Groesse);
        QCOMPARE(Seite()->Plot_Rechteck.Unten, Groesse);

        // The first showing drew y1 = x^3-x^2-6x: its zero at x = 3 (column 1115) and the axes.
        QCOMPARE(Pixel(Ursprung + 90, Ursprung), Gelb);
        QCOMPARE(Pixel(Ursprung + 500, Ursprung), Grau);
        QCOMPARE(Hintergrund().Bild(), Flaeche().Bild());

        // The first move over the plot fills the empty read-out.
        Maus_Bewegen(1040, 1000);
        QCOMPARE(seite->StaticText1->text(), QString("0,5"));
        QCOMPARE(seite->StaticText2->text(), QString("0,83"));
        Maus_Verlassen();
    }

    void cleanup() {
        Plotter_Seite* seite = Seite();
        seite->Groesse_TrackBar->setValue(3);
        seite->Linien_RadioButton->setChecked(true);
        for (int i = 1; i <= 6; ++i)
            seite->Formel_CheckBox[i]->setChecked(false);
    }

    // k = j at scale 30; at 50 and 100 the extended 1/s lies below 1/s, so 255 samples on
    // each side are truncated one pixel toward the axis. Each line starts at its sample and
    // runs up, so the lowest yellow pixel of a column is that column's sample. The outermost
    // samples (j = -1025 and 1025) fall just outside the surface.
    void diagonale_data() {
        QTest::addColumn<int>("stellung");
        QTest::addColumn<int>("naeher_je_seite");
        QTest::newRow("Massstab 30") << 3 << 0;
        QTest::newRow("Massstab 50") << 2 << 255;
        QTest::newRow("Massstab 100") << 1 << 255;
    }
    void diagonale() {
        QFETCH(int, stellung);
        QFETCH(int, naeher_je_seite);
        Seite()->Groesse_TrackBar->setValue(stellung);
        Nur_y1_Zeichnen("x");
        int naeher_links = 0;
        int naeher_rechts = 0;
        for (int j = -1024; j <= 1024; ++j) {
            const int zeile = Unterste_Zeile(Ursprung + j, Gelb);
            if (zeile == Ursprung - j) continue;
            if (j > 0 && zeile == Ursprung - j + 1) {
                ++naeher_rechts;
            } else if (j < 0 && zeile == Ursprung - j - 1) {
                ++naeher_links;
            } else {
                QFAIL(qPrintable(QString("Abtastung %1 in Zeile %2").arg(j).arg(zeile)));
            }
        }
        QCOMPARE(naeher_links, naeher_je_seite);
        QCOMPARE(naeher_rechts, naeher_je_seite);
    }

    void pol_in_linien() {
        Nur_y1_Zeichnen("1/x");
        QCOMPARE(Zaehlen(Gelb, Ursprung, 0, Ursprung + 1, Groesse), 0);
        // Both branches are there, each on its own side.
        QVERIFY(Zaehlen(Gelb, 0, Ursprung + 1, Ursprung, Groesse) > 1000);
        QVERIFY(Zaehlen(Gelb, Ursprung + 1, 0, Groesse, Ursprung) > 1000);
        QCOMPARE(Zaehlen(Gelb, 0, 0, Ursprung, Ursprung), 0);
    }

    void pol_in_punkten() {
        Formel_Eingeben(1, "1/x");
        QTest::mouseClick(Seite()->Punkte_RadioButton, Qt::LeftButton);
        QVERIFY(Seite()->Punkte_RadioButton->isChecked());
        // The sample at x = 0 would be the dot of the box 1023..1026 around the origin.
        QCOMPARE(Zaehlen(Gelb, Ursprung - 2, Ursprung - 2, Ursprung + 2, Ursprung + 2), 0);
        // The dots of x = +-1/30 (value +-30, rows 125 and 1925) are there.
        QCOMPARE(Pixel(Ursprung + 1, Ursprung - 900), Gelb);
        QCOMPARE(Pixel(Ursprung - 1, Ursprung + 900), Gelb);
        // The right edge of the dot at x = 1/30, where no line passes.
        QVERIFY(Zaehlen(Gelb, Ursprung + 2, 110, Ursprung + 3, 140) > 0);
        QTest::mouseClick(Seite()->Linien_RadioButton, Qt::LeftButton);
        QCOMPARE(Zaehlen(Gelb, Ursprung + 2, 110, Ursprung + 3, 140), 0);
    }

    // The pole at 0.01 falls between the samples 0 and 1/30: the line breaks there, although
    // no sample divides by zero.
    void pol_zwischen_abtastungen() {
        Nur_y1_Zeichnen("1/(x-0.01)");
        QCOMPARE(Zaehlen(Gelb, Ursprung, 200, Ursprung + 2, Ursprung), 0);
        QCOMPARE(Zaehlen(Gelb, Ursprung, Ursprung + 1, Ursprung + 2, 1700), 0);
        // Both branches are there, each on its own side.
        QVERIFY(Zaehlen(Gelb, 0, Ursprung + 1, Ursprung, Groesse) > 500);
        QVERIFY(Zaehlen(Gelb, Ursprung + 1, 0, Groesse, Ursprung) > 500);
    }

    // At scale 30 the poles of tan(x) at -pi/2 and pi/2 lie between the samples -48 and -47
    // and between 47 and 48. The columns of these samples stay black across the middle of the
    // surface, where a join would have drawn a line from top to bottom.
    void tangens_ohne_polstriche() {
        Nur_y1_Zeichnen("tan(x)");
        for (const int spalte : {Ursprung - 48, Ursprung + 47}) {
            for (int y = 300; y < 1000; ++y) {
                QVERIFY2(Pixel(spalte, y) == Schwarz && Pixel(spalte + 1, y) == Schwarz,
                         qPrintable(QString("Spalte %1, Zeile %2").arg(spalte).arg(y)));
            }
        }
        // The branches beside the poles are drawn.
        QVERIFY(Zaehlen(Gelb, Ursprung + 40, 0, Ursprung + 47, Ursprung) > 500);
        QVERIFY(Zaehlen(Gelb, Ursprung + 48, Ursprung, Ursprung + 56, Groesse) > 500);
    }

    // A steep continuous curve stays joined: x^3 at scale 100 crosses every row of the surface.
    void steile_kurve_bleibt_verbunden() {
        Seite()->Groesse_TrackBar->setValue(1);
        Nur_y1_Zeichnen("x^3");
        for (int y = 0; y < Groesse; ++y)
            QVERIFY2(Zaehlen(Gelb, Ursprung - 300, y, Ursprung + 300, y + 1) > 0,
                     qPrintable(QString("Zeile %1").arg(y)));
    }

    // Where no pole lies between two samples, every curve is the line through all its defined
    // samples, as the plain drawing makes it: the six formulas that the page starts with.
    void anfangsformeln_wie_ohne_polpruefung_data() {
        QTest::addColumn<int>("stellung");
        QTest::newRow("Massstab 30") << 3;
        QTest::newRow("Massstab 100") << 1;
    }
    void anfangsformeln_wie_ohne_polpruefung() {
        QFETCH(int, stellung);
        Seite()->Groesse_TrackBar->setValue(stellung);
        const char* const formeln[] = {"x^3-x^2-6x", "x^2", "5*sin(x)", "x^3", "1/x", "5*cos(x)"};
        static Formel formel{};
        for (int nummer = 1; nummer <= 6; ++nummer) {
            for (int i = 1; i <= 6; ++i)
                Seite()->Formel_CheckBox[i]->setChecked(i == nummer);
            Formel_Eingeben(nummer, formeln[nummer - 1]);
            Zeichnen();
            QVERIFY(!Seite()->Markiert(nummer));

            const QRgb farbe = Kurven_Farbe(nummer).rgb() & 0xffffff;
            Leinwand erwartet(Groesse, Groesse);
            erwartet.Stift_Farbe = Kurven_Farbe(nummer);
            formel.Text_Setzen(formeln[nummer - 1]);
            formel.Uebersetzen();
            const long double massstab = Seite()->Massstab;
            bool aktiv = false;
            for (int j = -Ursprung; j <= Ursprung; ++j) {
                const Abtastwert wert = Abtasten(formel, j * (1 / massstab), massstab);
                if (wert.Definiert && aktiv)
                    erwartet.LineTo(Ursprung + j, Ursprung - wert.K);
                else
                    erwartet.MoveTo(Ursprung + j, Ursprung - wert.K);
                aktiv = wert.Definiert;
            }
            int abweichend = 0;
            for (int y = 0; y < Groesse; ++y)
                for (int x = 0; x < Groesse; ++x)
                    if ((Pixel(x, y) == farbe) != ((erwartet.Pixel(x, y) & 0xffffff) == farbe))
                        ++abweichend;
            QVERIFY2(abweichend == 0,
                     qPrintable(QString("y%1: %2 Pixel").arg(nummer).arg(abweichend)));
        }
    }

    // A formula that cannot be drawn, or an empty one that is checked, is marked with a red
    // frame and its hint, and drawn not at all (not as y = 0).
    void unlesbar_und_leer_markiert() {
        Formel_Eingeben(1, "sinx");
        Formel_Eingeben(2, "");
        Zeichnen();
        QVERIFY(Seite()->Markiert(1));
        QVERIFY(Seite()->Markiert(2));
        QCOMPARE(Seite()->y1_Edit->toolTip(),
                 QString("„sinx“ ist kein bekanntes Wort – meinten Sie sin(x)? (Zeichen 1)"));
        QCOMPARE(Seite()->y2_Edit->toolTip(), QString::fromUtf8(Plotter_Seite::Hinweis_Leer));
        QCOMPARE(Zaehlen(Gelb), 0);
        QCOMPARE(Zaehlen(Rot), 0);
        for (QLineEdit* edit : {Seite()->y1_Edit, Seite()->y2_Edit}) {
            const QImage bild = edit->grab().toImage();
            QCOMPARE(bild.pixel(0, bild.height() / 2) & 0xffffff, Rot);
        }

        // Once both read well the marks go, and both are drawn.
        Formel_Eingeben(1, "sin(x)");
        Formel_Eingeben(2, "x");
        Zeichnen();
        QVERIFY(!Seite()->Markiert(1));
        QVERIFY(!Seite()->Markiert(2));
        QVERIFY(Seite()->y1_Edit->toolTip().isEmpty());
        QVERIFY(Zaehlen(Gelb) > 0);
        QVERIFY(Zaehlen(Rot) > 0);
        const QImage bild = Seite()->y1_Edit->grab().toImage();
        QVERIFY((bild.pixel(0, bild.height() / 2) & 0xffffff) != Rot);
    }

    // A formula that reads otherwise than it looks is marked and drawn as it is read.
    void hinweis_und_gezeichnet() {
        Nur_y1_Zeichnen("(x+1");
        QVERIFY(Seite()->Markiert(1));
        QCOMPARE(Seite()->y1_Edit->toolTip(),
                 QString("(x+1 wird als x+1 gelesen – es fehlt eine „)“."));
        QCOMPARE(Unterste_Zeile(Ursprung + 60, Gelb), Ursprung - 90);
        // An unchecked formula keeps no mark from an earlier draw.
        Seite()->y1_CheckBox->setChecked(false);
        Zeichnen();
        QVERIFY(!Seite()->Markiert(1));
    }

    void pol_getroffen_data() {
        QTest::addColumn<int>("stellung");
        QTest::addColumn<int>("j");
        QTest::newRow("Massstab 30") << 3 << 15;
        QTest::newRow("Massstab 50") << 2 << 25;
        QTest::newRow("Massstab 100") << 1 << 50;
    }
    void pol_getroffen() {
        QFETCH(int, stellung);
        QFETCH(int, j);
        Seite()->Groesse_TrackBar->setValue(stellung);
        Nur_y1_Zeichnen("1/(x-0.5)");
        QCOMPARE(Zaehlen(Gelb, Ursprung + j, 0, Ursprung + j + 1, Groesse), 0);
        // Left of the pole the curve goes down, right of it it comes from above.
        QCOMPARE(Zaehlen(Gelb, Ursprung + j - 1, 0, Ursprung + j, Ursprung), 0);
        QVERIFY(Zaehlen(Gelb, Ursprung + j + 1, 0, Groesse, Ursprung) > 0);
    }

    // Where the formula is undefined nothing is drawn, not a line along the x axis.
    void undefiniert_data() {
        QTest::addColumn<QString>("formel");
        QTest::addColumn<int>("erste_spalte");
        QTest::addColumn<int>("letzte_spalte");
        QTest::newRow("unbekanntes Wort") << "x+q" << Groesse << -1;
        QTest::newRow("ln") << "ln(x)" << Ursprung + 1 << Groesse - 1;
        QTest::newRow("sqrt") << "sqrt(x)" << Ursprung << Groesse - 1;
        QTest::newRow("asin") << "asin(x)" << Ursprung - 30 << Ursprung + 30;
        QTest::newRow("Text über 255 Zeichen") << "x" + QString(255, ' ') << Groesse << -1;
    }
    void undefiniert() {
        QFETCH(QString, formel);
        QFETCH(int, erste_spalte);
        QFETCH(int, letzte_spalte);
        Nur_y1_Zeichnen(formel);
        QCOMPARE(Zaehlen(Gelb, 0, 0, erste_spalte, Groesse), 0);
        QCOMPARE(Zaehlen(Gelb, letzte_spalte + 1, 0, Groesse, Groesse), 0);
        if (erste_spalte <= letzte_spalte)
            QVERIFY(Zaehlen(Gelb, erste_spalte, 0, letzte_spalte + 1, Groesse) > 0);
    }

    void text_von_255_zeichen() {
        Nur_y1_Zeichnen("x" + QString(254, ' '));
        QCOMPARE(Unterste_Zeile(Ursprung + 100, Gelb), Ursprung - 100);
    }

    // Rows beyond the 32-bit range leave the surface like at a pole.
    void riesige_werte() {
        Nur_y1_Zeichnen("10^4000");
        QCOMPARE(Zaehlen(Gelb), 0);
        Nur_y1_Zeichnen("10^4000*x");
        for (int y = 0; y < Groesse; ++y)
            QVERIFY2(Pixel(Ursprung, y) == Gelb || Pixel(Ursprung - 1, y) == Gelb,
                     qPrintable(QString("Zeile %1").arg(y)));
        QCOMPARE(Zaehlen(Gelb, 0, 0, Ursprung - 1, Groesse), 0);
        QCOMPARE(Zaehlen(Gelb, Ursprung + 1, 0, Groesse, Groesse), 0);
    }

    // The outermost labels, 1020 pixels from the origin at scale 30 and 1000 at scale 100, in
    // areas free of ticks and axes.
    void beschriftung_data() {
        QTest::addColumn<int>("stellung");
        QTest::addColumn<QRect>("feld");
        QTest::newRow("34 rechts") << 3 << QRect(2035, 995, 15, 14);
        QTest::newRow("-34 links") << 3 << QRect(0, 995, 10, 14);
        QTest::newRow("34 oben") << 3 << QRect(1000, 0, 15, 8);
        QTest::newRow("-34 unten") << 3 << QRect(1000, 2046, 15, 4);
        QTest::newRow("10 rechts") << 1 << QRect(2015, 995, 15, 14);
        QTest::newRow("-10 links") << 1 << QRect(15, 995, 20, 14);
        QTest::newRow("10 oben") << 1 << QRect(1000, 15, 15, 10);
        QTest::newRow("-10 unten") << 1 << QRect(1000, 2025, 15, 14);
    }
    void beschriftung() {
        QFETCH(int, stellung);
        QFETCH(QRect, feld);
        Seite()->Groesse_TrackBar->setValue(stellung);
        Zeichnen();
        QVERIFY(Zaehlen(Grau, feld.left(), feld.top(), feld.right() + 1, feld.bottom() + 1) > 0);
    }

    // The scale text, the scale and the axes that the track bar's three positions give.
    void massstab_regler_data() {
        QTest::addColumn<int>("stellung");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("massstab");
        QTest::newRow("1") << 1 << "3" << 100;
        QTest::newRow("2") << 2 << "6" << 50;
        QTest::newRow("3") << 3 << "10" << 30;
    }
    void massstab_regler() {
        QFETCH(int, stellung);
        QFETCH(QString, text);
        QFETCH(int, massstab);
        Seite()->y1_CheckBox->setChecked(true);
        Seite()->y1_Edit->setText("x");
        Seite()->Groesse_TrackBar->setValue(stellung == 3 ? 1 : 3);
        Seite()->Groesse_TrackBar->setValue(stellung);
        QCOMPARE(Seite()->Vergroesser_StaticText->text(), text);
        QVERIFY(Seite()->Massstab == massstab);
        // The redraw: ticks every `massstab` pixels and the curve at the new scale.
        QCOMPARE(Pixel(Ursprung + 2 * massstab, Ursprung + 9), Grau);
        QCOMPARE(Pixel(Ursprung + 2 * massstab + 1, Ursprung + 9), Schwarz);
        QVERIFY(std::abs(Unterste_Zeile(Ursprung + 2 * massstab, Gelb) -
                         (Ursprung - 2 * massstab)) <= 1);
        QCOMPARE(Hintergrund().Bild(), Flaeche().Bild());
    }

    void loeschen() {
        Nur_y1_Zeichnen("x");
        QTest::mouseClick(Seite()->Clr_Button, Qt::LeftButton);
        QVERIFY(Nur_Schwarz(Flaeche()));
        QVERIFY(Nur_Schwarz(Hintergrund()));
    }

    void nur_achsen() {
        Zeichnen();
        int graue = 0;
        for (int y = 0; y < Groesse; ++y)
            for (int x = 0; x < Groesse; ++x) {
                const QRgb farbe = Pixel(x, y);
                QVERIFY(farbe == Schwarz || farbe == Grau);
                if (farbe == Grau) ++graue;
            }
        // Two axes of 2050 pixels, 4 x 34 ticks, labels.
        QVERIFY(graue > 2 * Groesse + 4 * 34 * 20);
    }

    // y1 .. y6 = 1 .. 6, each in its colour; a later curve covers an earlier one.
    void kurvenfarben() {
        const QRgb farben[7] = {0, Gelb, 0xff0000, 0x00ffff, 0x00ff00, 0xff00ff, 0xffffff};
        for (int i = 1; i <= 6; ++i)
            Formel_Eingeben(i, QString::number(i));
        Zeichnen();
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(Pixel(1500, Ursprung - 30 * i), farben[i]);
            QCOMPARE(Pixel(100, Ursprung - 30 * i), farben[i]);
        }
        Formel_Eingeben(2, "1");
        Zeichnen();
        QCOMPARE(Pixel(1500, Ursprung - 30), farben[2]);
    }

    void anzeige_data() {
        QTest::addColumn<int>("stellung");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("x_text");
        QTest::addColumn<QString>("y_text");
        QTest::newRow("rechts oben") << 3 << 1040 << 1000 << "0,5"
                                     << "0,83";
        QTest::newRow("auf der x-Achse") << 3 << 1010 << 1025 << "-0,5"
                                         << "0";
        QTest::newRow("Massstab 100") << 1 << 1026 << 1024 << "0,01"
                                      << "0,01";
        QTest::newRow("ein Drittel") << 3 << 1015 << 1025 << "-0,33"
                                     << "0";
    }
    void anzeige() {
        QFETCH(int, stellung);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, x_text);
        QFETCH(QString, y_text);
        Seite()->Groesse_TrackBar->setValue(stellung);
        Nur_y1_Zeichnen("x");
        const QImage plot = Hintergrund().Bild();
        Maus_Bewegen(x, y);
        QCOMPARE(Seite()->StaticText1->text(), x_text);
        QCOMPARE(Seite()->StaticText2->text(), y_text);
        // The grey cross through the cursor, leaving row 0 and column 0; the plot kept apart.
        QCOMPARE(Pixel(x, 1), Grau);
        QCOMPARE(Pixel(x, Groesse - 1), Grau);
        QCOMPARE(Pixel(1, y), Grau);
        QCOMPARE(Pixel(Groesse - 1, y), Grau);
        QCOMPARE(Pixel(x, 0), plot.pixel(x, 0) & 0xffffff);
        QCOMPARE(Pixel(0, y), plot.pixel(0, y) & 0xffffff);
        QCOMPARE(Hintergrund().Bild(), plot);
        // The next move removes the previous cross.
        Maus_Bewegen(x + 7, y + 7);
        QCOMPARE(Pixel(x, 500), plot.pixel(x, 500) & 0xffffff);

        Maus_Verlassen();
        QCOMPARE(Seite()->StaticText1->text(), QString());
        QCOMPARE(Seite()->StaticText2->text(), QString());
        QCOMPARE(Flaeche().Bild(), Hintergrund().Bild());
        QCOMPARE(Flaeche().Bild(), plot);
    }

    // A fault of the formula's arithmetic ends the draw with the error report; the backup
    // keeps the cleared surface and the page goes on working.
    void gleitkommafehler() {
        Meldungs_Falle falle;
        falle.Erwarten();
        Nur_y1_Zeichnen("expn(11000)*expn(11000)");
        QCOMPARE(falle.Anzahl(), 1);
        QCOMPARE(falle.Letzte().text, QString("Gleitkommaüberlauf"));
        QCOMPARE(falle.Letzte().titel, QString("Verantis"));
        QVERIFY(Nur_Schwarz(Hintergrund()));
        QCOMPARE(Pixel(Ursprung + 500, Ursprung), Grau);

        Nur_y1_Zeichnen("x");
        QCOMPARE(Unterste_Zeile(Ursprung + 100, Gelb), Ursprung - 100);
        QCOMPARE(Hintergrund().Bild(), Flaeche().Bild());
    }

    // A draw sets the axes from what an earlier draw at the same scale left; the result is
    // the axes drawn anew on the black surface, pixel for pixel, at every scale.
    void achsen_aus_dem_muster_data() {
        QTest::addColumn<int>("stellung");
        QTest::newRow("Massstab 100") << 1;
        QTest::newRow("Massstab 50") << 2;
        QTest::newRow("Massstab 30") << 3;
    }
    void achsen_aus_dem_muster() {
        QFETCH(int, stellung);
        Seite()->Groesse_TrackBar->setValue(stellung);
        Zeichnen();
        Zeichnen();
        const QImage gezeichnet = Flaeche().Bild();
        QVERIFY(Hintergrund().Bild() == gezeichnet);
        Seite()->Clr_ButtonClick();
        Seite()->Achsen_Zeichnen(static_cast<int>(Seite()->Massstab));
        QVERIFY(Flaeche().Bild() == gezeichnet);
    }

    // Steps of the mouse and the buttons, each followed by a comparison of the whole surface
    // with what copying the whole backup back (and drawing the cross) would give: "B x,y" a
    // move, "V" leaving the surface, "Z" and "L" the buttons "Zeichnen" and "Löschen", "S n"
    // the track bar at position n. Only the buttons and the track bar change the backup.
    void kreuz_wie_volle_kopie_data() {
        QTest::addColumn<QString>("schritte");
        QTest::newRow("kleine Schritte") << "B1000,1000 B1001,1000 B1001,1001 B1000,999 V";
        QTest::newRow("derselbe Punkt") << "B900,900 B900,900 V V B900,900";
        QTest::newRow("Ecken") << "B0,0 B2049,2049 B0,2049 B2049,0 B1,1 V";
        QTest::newRow("neben der Fläche") << "B-5,3000 B3000,-5 B1025,1025 B-1,-1 B2050,2050 V";
        QTest::newRow("über Achsen und Kurven") << "B1025,1025 B1125,925 B1025,500 B300,1025";
        QTest::newRow("verlassen und zurück") << "B800,700 V B810,710 V B820,720";
        QTest::newRow("zeichnen unter dem Kreuz") << "B1000,1000 Z B1010,990 Z V Z B1,1";
        QTest::newRow("löschen unter dem Kreuz") << "B1000,1000 L B1200,300 V Z B5,5 L";
        QTest::newRow("Maßstab unter dem Kreuz") << "B1000,1000 S1 B1300,1300 S2 V S3 B1000,1000";
    }
    void kreuz_wie_volle_kopie() {
        QFETCH(QString, schritte);
        Formel_Eingeben(1, "x");
        Formel_Eingeben(3, "5*sin(x)");
        Zeichnen();
        for (const QString& schritt : schritte.split(' ')) {
            const QImage hintergrund = Hintergrund().Bild();
            const QChar art = schritt.at(0);
            std::optional<QPoint> kreuz;
            if (art == 'B') {
                const QStringList ort = schritt.mid(1).split(',');
                kreuz = QPoint(ort.at(0).toInt(), ort.at(1).toInt());
                Maus_Bewegen(kreuz->x(), kreuz->y());
            } else if (art == 'V') {
                Maus_Verlassen();
            } else if (art == 'Z') {
                Zeichnen();
            } else if (art == 'L') {
                QTest::mouseClick(Seite()->Clr_Button, Qt::LeftButton);
            } else {
                Seite()->Groesse_TrackBar->setValue(schritt.mid(1).toInt());
            }
            if (art == 'B' || art == 'V')
                QVERIFY2(Hintergrund().Bild() == hintergrund, qPrintable(schritt));
            QVERIFY2(Flaeche().Bild() == Volle_Kopie(kreuz), qPrintable(schritt));
        }
    }

    // A draw that a fault stops leaves the backup black, also under a cursor cross and after
    // a plot was in the backup; the next move and the leave show that backup, without what the
    // draw got to.
    void gleitkommafehler_unter_dem_kreuz() {
        Nur_y1_Zeichnen("x");
        Maus_Bewegen(1000, 1000);
        Meldungs_Falle falle;
        falle.Erwarten();
        Formel_Eingeben(2, "expn(11000)*expn(11000)");
        Zeichnen();
        QCOMPARE(falle.Anzahl(), 1);
        QCOMPARE(falle.Letzte().text, QString("Gleitkommaüberlauf"));
        QVERIFY(Nur_Schwarz(Hintergrund()));
        // The surface shows what was drawn before the fault, without the cross.
        QCOMPARE(Unterste_Zeile(Ursprung + 100, Gelb), Ursprung - 100);
        QCOMPARE(Pixel(1000, 500), Schwarz);
        QCOMPARE(Pixel(500, 1000), Schwarz);

        Maus_Bewegen(1100, 1100);
        QCOMPARE(Flaeche().Bild(), Volle_Kopie(QPoint(1100, 1100)));
        Maus_Verlassen();
        QVERIFY(Nur_Schwarz(Flaeche()));
    }

    // A mouse move repaints the rows and columns of the old and the new cross and no more; a
    // draw repaints all that is visible. The screen shows the surface after either.
    void auffrischen() {
        Mal_Protokoll protokoll(Seite()->Plot_Image);
        Nur_y1_Zeichnen("x");
        QTRY_VERIFY_WITH_TIMEOUT(Sichtbar().subtracted(protokoll.Bereich).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(Bildschirm_Zeigt_Flaeche(), 20000);

        const QPoint alt(1000, 1000);
        const QPoint neu(1010, 1020);
        protokoll.Leeren();
        Maus_Bewegen(alt.x(), alt.y());
        QTRY_VERIFY_WITH_TIMEOUT(protokoll.Anzahl > 0, 20000);
        protokoll.Leeren();
        Maus_Bewegen(neu.x(), neu.y());
        QTRY_VERIFY_WITH_TIMEOUT(Bildschirm_Zeigt_Flaeche(), 20000);
        QVERIFY(protokoll.Bereich.subtracted(Linien(alt) + Linien(neu)).isEmpty());
        QVERIFY((Linien(alt) + Linien(neu))
                    .intersected(Sichtbar())
                    .subtracted(protokoll.Bereich)
                    .isEmpty());

        protokoll.Leeren();
        Maus_Verlassen();
        QTRY_VERIFY_WITH_TIMEOUT(Bildschirm_Zeigt_Flaeche(), 20000);
        QVERIFY(protokoll.Bereich.subtracted(Linien(neu)).isEmpty());
    }

    void integral_dialog() {
        QVERIFY(!Form2->isVisible());
        QTest::mouseClick(Seite()->Button1, Qt::LeftButton);
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form2->isModal());
        Form2->hide();
    }
};

VERANTIS_UI_TEST_MAIN(Plotter_Seite_Test)
#include "plotter_seite_test.moc"
