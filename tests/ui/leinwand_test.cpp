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

// At a scale s: the device edge of a pixel edge, and the device pixel at a pixel's centre (so
// at whole scales and 1.5; Skala_jedes_Pixel_liest_sich_selbst covers the others).
int Kante(int x, qreal s) {
    return static_cast<int>(std::floor(x * s));
}
int Mitte(int x, qreal s) {
    return static_cast<int>(std::floor((x + 0.5) * s));
}

// The device pixels of the picture that are not black.
QSet<QPoint> Gesetzte_Geraetepixel(const Leinwand& leinwand) {
    const QImage& bild = leinwand.Bild();
    QSet<QPoint> pixel;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if ((bild.pixel(x, y) & 0xffffff) != 0) pixel.insert(QPoint(x, y));
    return pixel;
}

// The device pixels between the mapped edges of the pixel rectangle.
QSet<QPoint> Geraete_Rechteck(int links, int oben, int rechts, int unten, qreal s) {
    return Rechteck(Kante(links, s), Kante(oben, s), Kante(rechts, s), Kante(unten, s));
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
    void Skala_data();
    void Skala();
    void Skala_jedes_Pixel_liest_sich_selbst_data();
    void Skala_jedes_Pixel_liest_sich_selbst();
    void Skala_Text_in_Geraeteaufloesung();
    void Skala_Setzen_und_zwischen_Skalen_kopieren();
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

void Leinwand_Test::Skala_data() {
    QTest::addColumn<qreal>("s");
    QTest::newRow("2") << 2.0;
    QTest::newRow("1.5") << 1.5;
}

// Every drawing call at a scale lands on the device pixels that its pixel coordinates map to;
// lines and outlines stay one device pixel thin, and Pixel() reads it all back in pixels.
void Leinwand_Test::Skala() {
    QFETCH(qreal, s);
    Leinwand leinwand(40, 30, s);
    QCOMPARE(leinwand.Breite(), 40);
    QCOMPARE(leinwand.Hoehe(), 30);
    QCOMPARE(leinwand.Skala(), s);
    QCOMPARE(leinwand.Bild().size(), QSize(int(std::ceil(40 * s)), int(std::ceil(30 * s))));
    QCOMPARE(leinwand.Bild().devicePixelRatio(), s);
    leinwand.Stift_Farbe = Gelb;

    // A horizontal line: from the centre of its start to that of its end, one device row.
    leinwand.MoveTo(2, 5);
    leinwand.LineTo(9, 5);
    QCOMPARE(Gesetzte_Geraetepixel(leinwand),
             Rechteck(Mitte(2, s), Mitte(5, s), Mitte(9, s), Mitte(5, s) + 1));
    for (int x = 2; x < 9; ++x)
        QCOMPARE(leinwand.Pixel(x, 5), Gelb.rgb());
    QCOMPARE(leinwand.Pixel(9, 5), Schwarz.rgb());
    QCOMPARE(leinwand.Pixel(5, 4), Schwarz.rgb());
    QCOMPARE(leinwand.Pixel(5, 6), Schwarz.rgb());

    // A steep line: one device pixel per device row between the two centres, start included.
    Leinwand steil(40, 30, s);
    steil.Stift_Farbe = Gelb;
    steil.MoveTo(3, 2);
    steil.LineTo(6, 14);
    const QSet<QPoint> linie = Gesetzte_Geraetepixel(steil);
    QCOMPARE(linie.size(), Mitte(14, s) - Mitte(2, s));
    QVERIFY(linie.contains(QPoint(Mitte(3, s), Mitte(2, s))));
    QVERIFY(!linie.contains(QPoint(Mitte(6, s), Mitte(14, s))));
    QCOMPARE(steil.Pixel(3, 2), Gelb.rgb());

    // A rectangle: the device pixels between its mapped edges.
    Leinwand rechteck(40, 30, s);
    rechteck.Pinsel_Farbe = Rot;
    rechteck.FillRect(3, 2, 7, 6);
    QCOMPARE(Gesetzte_Geraetepixel(rechteck), Geraete_Rechteck(3, 2, 7, 6, s));
    QCOMPARE(Gesetzte_Pixel(rechteck), Rechteck(3, 2, 7, 6));
    // The whole surface, reaching the picture's last device row and column.
    rechteck.FillRect(0, 0, 40, 30);
    QCOMPARE(Gesetzte_Geraetepixel(rechteck).size(),
             rechteck.Bild().width() * rechteck.Bild().height());

    // An ellipse: inside its mapped box, touching its four edges, outlined one device pixel
    // thin with the pen.
    Leinwand ellipse(40, 30, s);
    ellipse.Stift_Farbe = Rot;
    ellipse.Pinsel_Farbe = Blau;
    ellipse.Ellipse(4, 3, 16, 13);
    const QSet<QPoint> flaeche = Gesetzte_Geraetepixel(ellipse);
    const QSet<QPoint> kasten = Geraete_Rechteck(4, 3, 16, 13, s);
    QVERIFY(kasten.contains(flaeche));
    int links = INT_MAX, rechts = INT_MIN, oben = INT_MAX, unten = INT_MIN;
    for (const QPoint& p : flaeche) {
        links = std::min(links, p.x());
        rechts = std::max(rechts, p.x());
        oben = std::min(oben, p.y());
        unten = std::max(unten, p.y());
    }
    QCOMPARE(QRect(QPoint(links, oben), QPoint(rechts, unten)),
             QRect(QPoint(Kante(4, s), Kante(3, s)), QPoint(Kante(16, s) - 1, Kante(13, s) - 1)));
    const int mitte_y = (Kante(3, s) + Kante(13, s)) / 2;
    QCOMPARE(ellipse.Bild().pixel(Kante(4, s), mitte_y), Rot.rgb());
    QCOMPARE(ellipse.Bild().pixel(Kante(4, s) + 1, mitte_y), Blau.rgb());
    QCOMPARE(ellipse.Pixel(10, 8), Blau.rgb());
    QCOMPARE(ellipse.Pixel(3, 8), Schwarz.rgb());

    // A block copied at one scale: the device pixels between the target's mapped edges.
    Leinwand rot(40, 30, s);
    rot.Pinsel_Farbe = Rot;
    rot.FillRect(0, 0, 40, 30);
    Leinwand ziel(40, 30, s);
    ziel.BitBlt(2, 3, 4, 5, rot, 10, 10);
    QCOMPARE(Gesetzte_Geraetepixel(ziel), Geraete_Rechteck(2, 3, 6, 8, s));
    QCOMPARE(Gesetzte_Pixel(ziel), Rechteck(2, 3, 6, 8));
    // ... and its pixels as they are: the line moved down by four rows.
    ziel.BitBlt(0, 9, 40, 1, leinwand, 0, 5);
    for (int x = 0; x < 40; ++x)
        QCOMPARE(ziel.Pixel(x, 9), x >= 2 && x < 9 ? Gelb.rgb() : Schwarz.rgb());

    // Text: its box in pixels, mapped like a rectangle; the glyphs in the font colour, without
    // smoothing; the pen then at the end of the text.
    Leinwand text(120, 60, s);
    text.Pinsel_Farbe = Blau;
    text.Schrift_Farbe = Grau;
    text.Schrift.setPixelSize(11);
    text.TextOut(10, 20, QStringLiteral("-34"));
    const int breite = text.TextWidth(QStringLiteral("-34"));
    const int hoehe = text.TextHeight(QStringLiteral("-34"));
    QCOMPARE(Gesetzte_Geraetepixel(text), Geraete_Rechteck(10, 20, 10 + breite, 20 + hoehe, s));
    int grau = 0;
    for (const QPoint& p : Geraete_Rechteck(10, 20, 10 + breite, 20 + hoehe, s)) {
        const QRgb farbe = text.Bild().pixel(p);
        QVERIFY2(farbe == Grau.rgb() || farbe == Blau.rgb(), "geglättetes Pixel");
        grau += farbe == Grau.rgb() ? 1 : 0;
    }
    QVERIFY(grau > 0);
    // The glyphs where those of scale 1 are, scaled: their bounding box within two device
    // pixels of that of scale 1 times s, each relative to the text's corner.
    Leinwand eins(120, 60);
    eins.Pinsel_Farbe = Blau;
    eins.Schrift_Farbe = Grau;
    eins.Schrift.setPixelSize(11);
    eins.TextOut(10, 20, QStringLiteral("-34"));
    const auto glyphen = [](const QImage& bild, QPoint ecke) {
        QRect umriss;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) == Grau.rgb()) umriss |= QRect(x, y, 1, 1);
        return QRectF(umriss.translated(-ecke));
    };
    const QRectF glyphen_s = glyphen(text.Bild(), QPoint(Kante(10, s), Kante(20, s)));
    const QRectF glyphen_1 = glyphen(eins.Bild(), QPoint(10, 20));
    const QRectF soll(glyphen_1.topLeft() * s, glyphen_1.bottomRight() * s);
    for (const qreal abstand :
         {glyphen_s.left() - soll.left(), glyphen_s.top() - soll.top(),
          glyphen_s.right() - soll.right(), glyphen_s.bottom() - soll.bottom()})
        QVERIFY2(std::abs(abstand) <= 2, qPrintable(QString::number(abstand)));
    text.Stift_Farbe = Rot;
    text.LineTo(10 + breite, 55);
    QCOMPARE(text.Pixel(10 + breite, 20), Rot.rgb());
    // The measures stay in pixels: about those of the same font at scale 1.
    QVERIFY(std::abs(breite - eins.TextWidth(QStringLiteral("-34"))) <= 2);
    QVERIFY(std::abs(hoehe - eins.TextHeight(QStringLiteral("-34"))) <= 2);
}

void Leinwand_Test::Skala_jedes_Pixel_liest_sich_selbst_data() {
    QTest::addColumn<qreal>("s");
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("1.25") << 1.25;
}

// Whatever the scale, a pixel filled alone is read back at that pixel and at no other: its
// centre lies among its own device pixels (at 1.25 floor((x + 0.5) * s) would not, for x = 2).
void Leinwand_Test::Skala_jedes_Pixel_liest_sich_selbst() {
    QFETCH(qreal, s);
    for (int x = 0; x < 13; ++x) {
        Leinwand leinwand(13, 3, s);
        leinwand.Pinsel_Farbe = Rot;
        leinwand.FillRect(x, 1, x + 1, 2);
        QCOMPARE(Gesetzte_Pixel(leinwand), Rechteck(x, 1, x + 1, 2));
        QVERIFY(!Gesetzte_Geraetepixel(leinwand).isEmpty());
        // and a line through it reads back as a line of pixels
        leinwand.Stift_Farbe = Gelb;
        leinwand.MoveTo(0, 0);
        leinwand.LineTo(13, 0);
        leinwand.MoveTo(x, 0);
        leinwand.LineTo(x, 3);
        for (int i = 0; i < 13; ++i)
            QCOMPARE(leinwand.Pixel(i, 0), Gelb.rgb());
        QCOMPARE(leinwand.Pixel(x, 2), Gelb.rgb());
    }
    // The last pixel reaches the picture's edge, also where 13 * s is no whole number.
    Leinwand ganz(13, 3, s);
    ganz.Pinsel_Farbe = Rot;
    ganz.FillRect(12, 0, 13, 3);
    QVERIFY(Gesetzte_Geraetepixel(ganz).contains(QPoint(ganz.Bild().width() - 1, 0)));
    ganz.FillRect(0, 0, 13, 3);
    QCOMPARE(Gesetzte_Geraetepixel(ganz).size(), ganz.Bild().width() * ganz.Bild().height());
}

// At scale 2 the text has the detail of the device pixels: it is not the text of scale 1 with
// its pixels doubled, and many 2 x 2 blocks of its device pixels are not of one colour.
void Leinwand_Test::Skala_Text_in_Geraeteaufloesung() {
    Leinwand zwei(60, 20, 2);
    Leinwand eins(60, 20);
    for (Leinwand* leinwand : {&zwei, &eins}) {
        leinwand->Pinsel_Farbe = Blau;
        leinwand->Schrift_Farbe = Grau;
        leinwand->Schrift.setPixelSize(11);
        leinwand->TextOut(4, 3, QStringLiteral("-34"));
    }
    const QImage verdoppelt =
        eins.Bild().scaled(eins.Bild().size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(verdoppelt.size(), zwei.Bild().size());
    QVERIFY(verdoppelt.convertToFormat(QImage::Format_RGB32) != zwei.Bild());
    int gemischt = 0;
    for (int y = 0; y + 1 < zwei.Bild().height(); y += 2)
        for (int x = 0; x + 1 < zwei.Bild().width(); x += 2) {
            const QRgb a = zwei.Bild().pixel(x, y);
            if (zwei.Bild().pixel(x + 1, y) != a || zwei.Bild().pixel(x, y + 1) != a ||
                zwei.Bild().pixel(x + 1, y + 1) != a)
                ++gemischt;
        }
    QVERIFY2(gemischt >= 10, qPrintable(QString::number(gemischt)));
}

void Leinwand_Test::Skala_Setzen_und_zwischen_Skalen_kopieren() {
    // A new scale: black, the size in pixels kept; scales that are none count as 1, large
    // ones are bounded.
    Leinwand leinwand(30, 20);
    leinwand.Pinsel_Farbe = Rot;
    leinwand.FillRect(0, 0, 30, 20);
    leinwand.Skala_Setzen(2);
    QCOMPARE(leinwand.Skala(), 2.0);
    QCOMPARE(leinwand.Breite(), 30);
    QCOMPARE(leinwand.Bild().size(), QSize(60, 40));
    QVERIFY(Gesetzte_Geraetepixel(leinwand).isEmpty());
    leinwand.Groesse_Setzen(10, 5);
    QCOMPARE(leinwand.Skala(), 2.0);
    QCOMPARE(leinwand.Bild().size(), QSize(20, 10));
    for (const qreal keine : {0.0, -2.0, std::nan("")}) {
        Leinwand ohne(3, 3, keine);
        QCOMPARE(ohne.Skala(), 1.0);
        QCOMPARE(ohne.Bild().size(), QSize(3, 3));
    }
    QCOMPARE(Leinwand(1, 1, 1000).Skala(), Leinwand::Skala_Max);
    // A surface too large for its picture is empty, as at scale 1.
    Leinwand riesig(INT_MAX / 2, 4, 8);
    QCOMPARE(riesig.Breite(), 0);
    QCOMPARE(riesig.Pixel(0, 0), QRgb(0));

    // From scale 1 to scale 2 and back, pixel for pixel.
    Leinwand muster(30, 20);
    muster.Stift_Farbe = Gelb;
    muster.MoveTo(0, 0);
    muster.LineTo(30, 20);
    muster.Pinsel_Farbe = Blau;
    muster.FillRect(20, 2, 25, 7);
    Leinwand gross(30, 20, 2);
    gross.Kopieren(muster);
    QCOMPARE(Gesetzte_Pixel(gross), Gesetzte_Pixel(muster));
    for (const QPoint& p : Gesetzte_Pixel(muster))
        QCOMPARE(gross.Pixel(p.x(), p.y()), muster.Pixel(p.x(), p.y()));
    QCOMPARE(Gesetzte_Geraetepixel(gross).size(), 4 * Gesetzte_Pixel(muster).size());
    Leinwand klein(30, 20);
    klein.BitBlt(0, 0, 30, 20, gross, 0, 0);
    QCOMPARE(klein.Bild(), muster.Bild());
}

VERANTIS_UI_TEST_MAIN(Leinwand_Test)
#include "leinwand_test.moc"
