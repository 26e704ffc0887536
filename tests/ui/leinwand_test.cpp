#include "platform/leinwand.h"
#include "support/ui_fixture.h"

#include <QPoint>
#include <QSet>
#include <QtTest>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Grau(128, 128, 128);
const QColor Gelb(255, 255, 0);
const QColor Rot(255, 0, 0);
const QColor Blau(0, 0, 255);

// The pixels of the surface that are not black.
QSet<QPoint> Gesetzte_Pixel(const Leinwand& leinwand) {
    QSet<QPoint> pixel;
    for (int y = 0; y < leinwand.Hoehe(); ++y)
        for (int x = 0; x < leinwand.Breite(); ++x)
            if (leinwand.Pixel(x, y) != Schwarz.rgb()) pixel.insert(QPoint(x, y));
    return pixel;
}

QSet<QPoint> Rechteck(int links, int oben, int rechts, int unten) {
    QSet<QPoint> pixel;
    for (int y = oben; y < unten; ++y)
        for (int x = links; x < rechts; ++x)
            pixel.insert(QPoint(x, y));
    return pixel;
}

Leinwand Schwarze_Leinwand(int breite, int hoehe) {
    Leinwand leinwand(breite, hoehe);
    leinwand.Stift_Farbe = Gelb;
    leinwand.Pinsel_Farbe = Gelb;
    return leinwand;
}

} // namespace

class Leinwand_Test : public QObject {
    Q_OBJECT

private slots:
    void Linie_data();
    void Linie();
    void Linie_Folge_und_Laenge_null();
    void Linie_von_weit_aussen_data();
    void Linie_von_weit_aussen();
    void Fadenkreuz_laesst_Zeile_und_Spalte_null_frei();
    void FillRect_data();
    void FillRect();
    void Ellipse_Punkt_der_Kurve();
    void Ellipse_Rand_und_Inneres();
    void Ellipse_weit_aussen();
    void TextOut_deckend_ohne_Glaettung();
    void BitBlt_ganz_und_Rechteck();
    void BitBlt_beschnitten_und_in_sich();
};

void Leinwand_Test::Linie_data() {
    QTest::addColumn<QPoint>("von");
    QTest::addColumn<QPoint>("bis");
    QTest::newRow("waagerecht") << QPoint(2, 5) << QPoint(9, 5);
    QTest::newRow("waagerecht_nach_links") << QPoint(9, 5) << QPoint(2, 5);
    QTest::newRow("senkrecht") << QPoint(4, 1) << QPoint(4, 12);
    QTest::newRow("senkrecht_nach_oben") << QPoint(4, 12) << QPoint(4, 1);
    QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(6, 6);
    QTest::newRow("diagonal_steigend") << QPoint(1, 10) << QPoint(8, 3);
    QTest::newRow("flach") << QPoint(0, 2) << QPoint(15, 6);
    QTest::newRow("steil") << QPoint(2, 2) << QPoint(4, 14);
    QTest::newRow("steil_rueckwaerts") << QPoint(9, 14) << QPoint(6, 0);
}

// A line: its start pixel and one pixel per step along the longer axis, each within half a
// pixel of the ideal line and touching the previous one; its end pixel is left out.
void Leinwand_Test::Linie() {
    QFETCH(QPoint, von);
    QFETCH(QPoint, bis);
    Leinwand leinwand = Schwarze_Leinwand(16, 16);
    leinwand.MoveTo(von.x(), von.y());
    leinwand.LineTo(bis.x(), bis.y());

    const QSet<QPoint> pixel = Gesetzte_Pixel(leinwand);
    const int dx = bis.x() - von.x();
    const int dy = bis.y() - von.y();
    const int schritte = std::max(std::abs(dx), std::abs(dy));
    QCOMPARE(pixel.size(), schritte);
    QVERIFY(pixel.contains(von));
    QVERIFY(!pixel.contains(bis));
    QCOMPARE(leinwand.Pixel(von.x(), von.y()), Gelb.rgb());
    const bool steil = std::abs(dy) > std::abs(dx);
    for (const QPoint& p : pixel) {
        // distance along the shorter axis from the ideal line
        const double t = steil ? double(p.y() - von.y()) / dy : double(p.x() - von.x()) / dx;
        QVERIFY2(t >= 0 && t < 1, "Pixel ausserhalb der Strecke");
        const double ideal = steil ? von.x() + t * dx : von.y() + t * dy;
        QVERIFY2(std::abs((steil ? p.x() : p.y()) - ideal) <= 0.5, "Pixel zu weit von der Linie");
    }
    QPoint vorher = von;
    for (int i = 1; i < schritte; ++i) {
        // the pixel of step i lies one step further along the longer axis
        QPoint naechster;
        int gefunden = 0;
        for (const QPoint& p : pixel)
            if ((steil ? p.y() : p.x()) ==
                (steil ? von.y() + i * (dy > 0 ? 1 : -1) : von.x() + i * (dx > 0 ? 1 : -1))) {
                naechster = p;
                ++gefunden;
            }
        QCOMPARE(gefunden, 1);
        QVERIFY(std::abs(naechster.x() - vorher.x()) <= 1 &&
                std::abs(naechster.y() - vorher.y()) <= 1);
        vorher = naechster;
    }
}

void Leinwand_Test::Linie_Folge_und_Laenge_null() {
    Leinwand leinwand = Schwarze_Leinwand(10, 10);
    leinwand.MoveTo(3, 3);
    leinwand.LineTo(3, 3);
    QVERIFY(Gesetzte_Pixel(leinwand).isEmpty());

    // The pen stays at each end, so a polyline sets every corner once.
    leinwand.MoveTo(1, 1);
    leinwand.LineTo(5, 1);
    leinwand.LineTo(5, 4);
    QCOMPARE(Gesetzte_Pixel(leinwand), Rechteck(1, 1, 5, 2) + Rechteck(5, 1, 6, 4));
}

void Leinwand_Test::Linie_von_weit_aussen_data() {
    QTest::addColumn<QPoint>("von");
    QTest::addColumn<QPoint>("bis");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("waagerecht_durch") << QPoint(INT_MIN, 7) << QPoint(INT_MAX, 7) << "Zeile 7";
    QTest::newRow("waagerecht_zurueck") << QPoint(INT_MAX, 7) << QPoint(INT_MIN, 7) << "Zeile 7";
    QTest::newRow("senkrecht_durch") << QPoint(3, INT_MAX) << QPoint(3, INT_MIN) << "Spalte 3";
    QTest::newRow("diagonal_durch")
        << QPoint(-1000000000, -1000000000) << QPoint(1000000000, 1000000000) << "Diagonale";
    QTest::newRow("aussen_vorbei") << QPoint(INT_MIN, INT_MIN) << QPoint(-50, INT_MAX) << "nichts";
    QTest::newRow("Ecke_zu_Ecke") << QPoint(INT_MIN, INT_MIN) << QPoint(INT_MAX, INT_MAX)
                                  << "Diagonale";
}

void Leinwand_Test::Linie_von_weit_aussen() {
    QFETCH(QPoint, von);
    QFETCH(QPoint, bis);
    QFETCH(QString, erwartet);
    Leinwand leinwand = Schwarze_Leinwand(20, 20);
    leinwand.MoveTo(von.x(), von.y());
    leinwand.LineTo(bis.x(), bis.y());
    QSet<QPoint> soll;
    for (int i = 0; i < 20; ++i) {
        if (erwartet == "Zeile 7")
            soll.insert(QPoint(i, 7));
        else if (erwartet == "Spalte 3")
            soll.insert(QPoint(3, i));
        else if (erwartet == "Diagonale")
            soll.insert(QPoint(i, i));
    }
    QCOMPARE(Gesetzte_Pixel(leinwand), soll);
}

void Leinwand_Test::Fadenkreuz_laesst_Zeile_und_Spalte_null_frei() {
    // The cursor cross of the plot: lines from (X, 1) to (X, 2050) and (1, Y) to (2050, Y).
    Leinwand leinwand(2050, 2050);
    leinwand.Stift_Farbe = Grau;
    leinwand.MoveTo(1040, 1);
    leinwand.LineTo(1040, 2050);
    leinwand.MoveTo(1, 1000);
    leinwand.LineTo(2050, 1000);
    QCOMPARE(leinwand.Pixel(1040, 0), Schwarz.rgb());
    QCOMPARE(leinwand.Pixel(1040, 1), Grau.rgb());
    QCOMPARE(leinwand.Pixel(1040, 2049), Grau.rgb());
    QCOMPARE(leinwand.Pixel(0, 1000), Schwarz.rgb());
    QCOMPARE(leinwand.Pixel(1, 1000), Grau.rgb());
    QCOMPARE(leinwand.Pixel(2049, 1000), Grau.rgb());
    QCOMPARE(leinwand.Pixel(1041, 500), Schwarz.rgb());
}

void Leinwand_Test::FillRect_data() {
    QTest::addColumn<QRect>("ecken"); // left, top, right, bottom as given to FillRect
    QTest::addColumn<QRect>("soll");  // the pixels filled
    QTest::newRow("innen") << QRect(QPoint(2, 3), QPoint(6, 5)) << QRect(2, 3, 4, 2);
    QTest::newRow("ganzes_Bild") << QRect(QPoint(0, 0), QPoint(12, 10)) << QRect(0, 0, 12, 10);
    QTest::newRow("weit_ueber_den_Rand")
        << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)) << QRect(0, 0, 12, 10);
    QTest::newRow("teilweise_aussen") << QRect(QPoint(-5, 8), QPoint(3, 100)) << QRect(0, 8, 3, 2);
    QTest::newRow("leer") << QRect(QPoint(5, 5), QPoint(5, 9)) << QRect();
    QTest::newRow("verkehrt") << QRect(QPoint(6, 5), QPoint(2, 3)) << QRect();
}

void Leinwand_Test::FillRect() {
    QFETCH(QRect, ecken);
    QFETCH(QRect, soll);
    Leinwand leinwand = Schwarze_Leinwand(12, 10);
    leinwand.Pinsel_Farbe = Rot;
    leinwand.FillRect(ecken.topLeft().x(), ecken.topLeft().y(), ecken.bottomRight().x(),
                      ecken.bottomRight().y());
    const QSet<QPoint> pixel = Gesetzte_Pixel(leinwand);
    QCOMPARE(pixel, soll.isNull() ? QSet<QPoint>()
                                  : Rechteck(soll.left(), soll.top(), soll.left() + soll.width(),
                                             soll.top() + soll.height()));
    for (const QPoint& p : pixel)
        QCOMPARE(leinwand.Pixel(p.x(), p.y()), Rot.rgb());
}

void Leinwand_Test::Ellipse_Punkt_der_Kurve() {
    // A dot of the plot at the origin: the box from (1023, 1023) to (1027, 1027), right and
    // bottom edge excluded, gives a round dot of 4 x 4 pixels without its corners.
    Leinwand leinwand = Schwarze_Leinwand(2050, 2050);
    leinwand.Ellipse(1023, 1023, 1027, 1027);
    const QSet<QPoint> soll = Rechteck(1024, 1023, 1026, 1027) + Rechteck(1023, 1024, 1027, 1026);
    QCOMPARE(Gesetzte_Pixel(leinwand), soll);
    for (const QPoint& p : soll)
        QCOMPARE(leinwand.Pixel(p.x(), p.y()), Gelb.rgb());
}

void Leinwand_Test::Ellipse_Rand_und_Inneres() {
    Leinwand leinwand(30, 30);
    leinwand.Stift_Farbe = Rot;
    leinwand.Pinsel_Farbe = Blau;
    leinwand.Ellipse(17, 13, 3, 1); // corners in either order: the box 3..16 x 1..12
    const QSet<QPoint> pixel = Gesetzte_Pixel(leinwand);
    // inside the box, touching all four edges, symmetric about the box's centre
    for (const QPoint& p : pixel) {
        QVERIFY(p.x() >= 3 && p.x() < 17 && p.y() >= 1 && p.y() < 13);
        QVERIFY(pixel.contains(QPoint(3 + 16 - p.x(), p.y())));
        QVERIFY(pixel.contains(QPoint(p.x(), 1 + 12 - p.y())));
    }
    QVERIFY(pixel.contains(QPoint(3, 6)) && pixel.contains(QPoint(16, 6)));
    QVERIFY(pixel.contains(QPoint(9, 1)) && pixel.contains(QPoint(9, 12)));
    QVERIFY(!pixel.contains(QPoint(3, 1)) && !pixel.contains(QPoint(16, 12)));
    // outlined with the pen, filled with the brush
    QCOMPARE(leinwand.Pixel(3, 6), Rot.rgb());
    QCOMPARE(leinwand.Pixel(9, 1), Rot.rgb());
    QCOMPARE(leinwand.Pixel(9, 6), Blau.rgb());
    QCOMPARE(leinwand.Pixel(4, 6), Blau.rgb());
    // every pen pixel has a neighbour outside the ellipse, every brush pixel has none
    for (const QPoint& p : pixel) {
        const bool am_rand = !pixel.contains(p + QPoint(1, 0)) ||
                             !pixel.contains(p - QPoint(1, 0)) ||
                             !pixel.contains(p + QPoint(0, 1)) || !pixel.contains(p - QPoint(0, 1));
        QCOMPARE(leinwand.Pixel(p.x(), p.y()), am_rand ? Rot.rgb() : Blau.rgb());
    }
}

void Leinwand_Test::Ellipse_weit_aussen() {
    Leinwand leinwand(20, 20);
    leinwand.Stift_Farbe = Rot;
    leinwand.Pinsel_Farbe = Blau;
    // A huge ellipse around the image covers it with its inside.
    leinwand.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    QCOMPARE(Gesetzte_Pixel(leinwand), Rechteck(0, 0, 20, 20));
    QCOMPARE(leinwand.Pixel(0, 0), Blau.rgb());
    QCOMPARE(leinwand.Pixel(19, 19), Blau.rgb());
    // A dot far away draws nothing.
    Leinwand leer(20, 20);
    leer.Pinsel_Farbe = Gelb;
    leer.Ellipse(INT_MAX - 4, INT_MIN, INT_MAX, INT_MIN + 4);
    QVERIFY(Gesetzte_Pixel(leer).isEmpty());
}

void Leinwand_Test::TextOut_deckend_ohne_Glaettung() {
    Leinwand leinwand(120, 60);
    leinwand.Pinsel_Farbe = Blau;
    leinwand.Schrift_Farbe = Grau;
    leinwand.TextOut(10, 20, QStringLiteral("-34"));
    const int breite = leinwand.TextWidth(QStringLiteral("-34"));
    const int hoehe = leinwand.TextHeight(QStringLiteral("-34"));
    QVERIFY(breite > 0 && hoehe > 0);
    const QSet<QPoint> kasten = Rechteck(10, 20, 10 + breite, 20 + hoehe);
    // the text's box and nothing else: glyphs in the font colour, the rest in the brush colour
    QCOMPARE(Gesetzte_Pixel(leinwand), kasten);
    int grau = 0;
    for (const QPoint& p : kasten) {
        const QRgb farbe = leinwand.Pixel(p.x(), p.y());
        QVERIFY2(farbe == Grau.rgb() || farbe == Blau.rgb(), "geglättetes Pixel");
        grau += farbe == Grau.rgb() ? 1 : 0;
    }
    QVERIFY(grau > 0);
    QCOMPARE(leinwand.Pixel(10, 20), Blau.rgb()); // the top-left corner is background

    // The pen then stands at the end of the text.
    leinwand.Stift_Farbe = Rot;
    leinwand.LineTo(10 + breite, 50);
    QCOMPARE(leinwand.Pixel(10 + breite, 20), Rot.rgb());

    // Far outside: nothing drawn, no overflow.
    Leinwand leer(20, 20);
    leer.Pinsel_Farbe = Blau;
    leer.Schrift_Farbe = Grau;
    leer.TextOut(INT_MAX, INT_MIN, QStringLiteral("10"));
    leer.TextOut(INT_MIN, 5, QStringLiteral("10"));
    QVERIFY(Gesetzte_Pixel(leer).isEmpty());
}

void Leinwand_Test::BitBlt_ganz_und_Rechteck() {
    Leinwand bild = Schwarze_Leinwand(50, 40);
    bild.Ellipse(5, 5, 30, 25);
    bild.MoveTo(0, 39);
    bild.LineTo(50, 0);
    Leinwand hintergrund(50, 40);
    hintergrund.Kopieren(bild);
    QCOMPARE(hintergrund.Bild(), bild.Bild());

    // Drawing on one afterwards leaves the other as it was.
    bild.Stift_Farbe = Rot;
    bild.MoveTo(0, 0);
    bild.LineTo(50, 40);
    QVERIFY(hintergrund.Bild() != bild.Bild());
    QCOMPARE(bild.Pixel(45, 36), Rot.rgb());
    QCOMPARE(hintergrund.Pixel(45, 36), Schwarz.rgb());
    bild.Kopieren(hintergrund);
    QCOMPARE(bild.Bild(), hintergrund.Bild());

    // A block: exactly its pixels are copied.
    Leinwand rot(50, 40);
    rot.Pinsel_Farbe = Rot;
    rot.FillRect(0, 0, 50, 40);
    Leinwand ziel(50, 40);
    ziel.BitBlt(2, 3, 4, 5, rot, 10, 10);
    QCOMPARE(Gesetzte_Pixel(ziel), Rechteck(2, 3, 6, 8));
}

void Leinwand_Test::BitBlt_beschnitten_und_in_sich() {
    Leinwand rot(10, 10);
    rot.Pinsel_Farbe = Rot;
    rot.FillRect(0, 0, 10, 10);
    Leinwand ziel(10, 10);
    ziel.BitBlt(-3, 8, 5, 5, rot, 0, 0);
    QCOMPARE(Gesetzte_Pixel(ziel), Rechteck(0, 8, 2, 10));
    Leinwand ziel2(10, 10);
    ziel2.BitBlt(INT_MIN, INT_MIN, INT_MAX, INT_MAX, rot, INT_MIN, 0);
    ziel2.BitBlt(0, 0, INT_MAX, INT_MAX, rot, 0, 0);
    QCOMPARE(Gesetzte_Pixel(ziel2), Rechteck(0, 0, 10, 10));

    // Within one surface, overlapping: a vertical stripe moved right by two columns.
    Leinwand streifen(10, 4);
    streifen.Pinsel_Farbe = Gelb;
    streifen.FillRect(1, 0, 4, 4);
    streifen.BitBlt(3, 0, 5, 4, streifen, 1, 0);
    QCOMPARE(Gesetzte_Pixel(streifen), Rechteck(1, 0, 6, 4));
    QCOMPARE(streifen.Pixel(6, 0), Schwarz.rgb());
}

VERANTIS_UI_TEST_MAIN(Leinwand_Test)
#include "leinwand_test.moc"
