// The drawing protocol of the surface and taking the plot away: PNG, SVG, the clipboard and
// the errors of saving.
#include "platform/leinwand.h"
#include "support/ui_fixture.h"
#include "ui/plot_export.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <variant>
#include <vector>

namespace {

// The plot's colours, all distinct, so that Mit can pick out an SVG element by the colour name of
// its stroke or fill alone; in Plot_Zeichnen, Gelb and Aqua are drawn only outside Sichtbar.
const QColor Schwarz(0, 0, 0);
const QColor Rot(255, 0, 0);
const QColor Grau(128, 128, 128);
const QColor Gelb(255, 255, 0);
const QColor Blau(0, 0, 255);
const QColor Aqua(0, 255, 255);
const QColor Lime(0, 255, 0);
const QColor Fuchsia(255, 0, 255);

// The part of the 200 x 150 surface the learner sees in the tests.
const QRect Sichtbar(20, 20, 120, 90);

// The points of the red curve, all inside Sichtbar.
const QList<QPoint> Kurve{{30, 60}, {50, 50}, {70, 55}, {90, 40}, {110, 70}};

// A small plot: a red curve inside the visible part, a grey axis across it, a yellow line and
// an aqua rectangle wholly outside it, a blue rectangle, a dot and a label inside it.
void Plot_Zeichnen(Leinwand& flaeche) {
    // The grey axis runs from edge to edge of the 200-wide surface at row 80, so it crosses
    // Sichtbar and must come out clipped: at row 80 - 20 = 60, plus half a pixel for the centre,
    // from x 0 to 120.
    flaeche.Stift_Farbe = Grau;
    flaeche.MoveTo(0, 80);
    flaeche.LineTo(200, 80);
    // MoveTo to the first point and a LineTo to each of the four others; MoveTo records nothing,
    // so the protocol holds four segments and the SVG one connected line through all five points.
    flaeche.Stift_Farbe = Rot;
    flaeche.MoveTo(Kurve[0].x(), Kurve[0].y());
    for (const QPoint& punkt : Kurve.mid(1))
        flaeche.LineTo(punkt.x(), punkt.y());
    // From (150, 5) to (190, 15), right of x 140 and above y 20, so wholly outside Sichtbar and
    // absent from the SVG.
    flaeche.Stift_Farbe = Gelb;
    flaeche.MoveTo(150, 5);
    flaeche.LineTo(190, 15);
    // FillRect takes left, top, right and bottom with right and bottom exclusive: this rectangle
    // becomes x 80, y 70, width 30 and height 15 in the SVG after the shift by Sichtbar's corner
    // (20, 20).
    flaeche.Pinsel_Farbe = Blau;
    flaeche.FillRect(100, 90, 130, 105);
    // Starts at x 150, beyond Sichtbar's right edge at 140, so nothing of it may reach the SVG.
    flaeche.Pinsel_Farbe = Aqua;
    flaeche.FillRect(150, 120, 190, 140);
    flaeche.Stift_Farbe = Lime;
    flaeche.Pinsel_Farbe = Fuchsia;
    // The pen gives the rim and the brush the inside; its centre ((40 + 60) / 2, (85 + 100) / 2) =
    // (50, 92.5) becomes (30, 72.5) in the SVG.
    flaeche.Ellipse(40, 85, 60, 100);
    flaeche.Schrift.setPixelSize(11);
    flaeche.Schrift_Farbe = Grau;
    // The brush colour at the time of TextOut becomes the text's background, which the protocol
    // keeps as hintergrund.
    flaeche.Pinsel_Farbe = Schwarz;
    // The text's top left is (60, 25); in the SVG its x is 60 - 20 = 40, with the baseline below
    // the top at 25 - 20 = 5.
    flaeche.TextOut(60, 25, QStringLiteral("-34"));
}

// Draws the test plot on a fresh 200 x 150 surface at the given scale; with a protocol vector the
// calls of Plot_Zeichnen are recorded into it, with nullptr only the pixels are made.
Leinwand Plot(qreal skala, std::vector<Zeichenbefehl>* protokoll) {
    Leinwand flaeche(200, 150, skala);
    if (protokoll != nullptr) flaeche.Protokoll_Starten();
    Plot_Zeichnen(flaeche);
    // Recording starts only after construction, so the vector holds nothing but the calls of
    // Plot_Zeichnen.
    if (protokoll != nullptr) *protokoll = flaeche.Protokoll_Beenden();
    return flaeche;
}

// Compares by size and by colour after converting both to RGB32, so images of different pixel
// formats, such as a decoded PNG and the surface itself, count as equal when they show the same
// colours.
bool Gleiche_Pixel(const QImage& a, const QImage& b) {
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// An element of an SVG file with the attributes it has and inherits from its groups.
struct Svg_Element {
    // The local name without namespace prefix, e.g. rect, path or text.
    QString name;
    // Keyed by qualified name such as xlink:href; an element's own attribute overrides the value
    // inherited from an enclosing element.
    QMap<QString, QString> attribute;
    // All character data directly inside the element, joined in order.
    QString text;
};

struct Svg_Datei {
    QString fehler; // of the XML parser, empty when it parsed
    // The attributes of the outermost svg element only.
    QMap<QString, QString> wurzel;
    // The character data of title elements, joined.
    QString titel;
    std::vector<Svg_Element> elemente; // in document order, without the root and the groups
};

// Reads an SVG with two stacks that grow and shrink with the nesting: geerbt holds the attribute
// map in force at each depth, offen holds what each open element is, an index into elemente for
// drawn elements, -1 for structural ones and -2 for title. An end tag pops both, so text always
// goes to the innermost open element.
Svg_Datei Svg_Lesen(const QString& pfad) {
    Svg_Datei datei;
    QFile quelle(pfad);
    // An unreadable file gives only the error text and no elements.
    if (!quelle.open(QIODevice::ReadOnly)) {
        datei.fehler = QStringLiteral("nicht lesbar");
        return datei;
    }
    QXmlStreamReader leser(&quelle);
    // One empty map at the bottom, so that the root element has a top to copy from.
    std::vector<QMap<QString, QString>> geerbt{{}};
    std::vector<qsizetype> offen; // index in elemente, or -1
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement()) {
            // Starts from the enclosing element's map, then lays its own attributes over it, which
            // is how fill or stroke set on a group reaches the shapes inside.
            QMap<QString, QString> attribute = geerbt.back();
            for (const QXmlStreamAttribute& attribut : leser.attributes())
                attribute[attribut.qualifiedName().toString()] = attribut.value().toString();
            geerbt.push_back(attribute);
            const QString name = leser.name().toString();
            // Only the svg with nothing open around it sets wurzel; a nested svg does not
            // overwrite it.
            if (name == QStringLiteral("svg") && offen.empty()) datei.wurzel = attribute;
            // These elements are not listed themselves, but elements nested inside them are, with
            // the attributes they inherit.
            if (name == QStringLiteral("svg") || name == QStringLiteral("g") ||
                name == QStringLiteral("title") || name == QStringLiteral("desc") ||
                name == QStringLiteral("defs")) {
                offen.push_back(name == QStringLiteral("title") ? -2 : -1);
            } else {
                datei.elemente.push_back({name, attribute, {}});
                offen.push_back(static_cast<qsizetype>(datei.elemente.size()) - 1);
            }
        } else if (leser.isCharacters() && !offen.empty()) {
            // Text inside title goes to titel; text under a structural element (-1) is dropped.
            if (offen.back() == -2) datei.titel += leser.text().toString();
            if (offen.back() >= 0) datei.elemente[offen.back()].text += leser.text().toString();
        } else if (leser.isEndElement()) {
            // Popping both stacks keeps them at the same depth as the XML tree.
            geerbt.pop_back();
            offen.pop_back();
        }
    }
    // Elements read before a parse error stay in the result; the error text marks it as
    // incomplete.
    if (leser.hasError()) datei.fehler = leser.errorString();
    return datei;
}

// The subpaths of a path's d (only M and L, as the generator writes them) or of a polyline.
QList<QList<QPointF>> Linienzuege(const Svg_Element& element) {
    // Splits the points into subpaths: the first point opens one, and so does each uppercase M;
    // other commands and bare pairs append to the current one. For example, "M0 60.5 L120 60.5"
    // gives one subpath of two points, and a polyline's points, having no letters, always give a
    // single subpath.
    QList<QList<QPointF>> zuege;
    const bool polylinie = element.name == QStringLiteral("polyline");
    const QString daten = element.attribute.value(polylinie ? "points" : "d");
    // One point is an optional command letter and two numbers separated by a space or a comma; a
    // number is an optional minus, digits and dots, and an optional exponent with an optional
    // minus. Being static, it is compiled once for all calls.
    static const QRegularExpression punkt(
        QStringLiteral(R"(([MLml])?\s*(-?[0-9.]+(?:e-?[0-9]+)?)[ ,](-?[0-9.]+(?:e-?[0-9]+)?))"));
    for (auto treffer = punkt.globalMatch(daten); treffer.hasNext();) {
        const auto t = treffer.next();
        if (zuege.isEmpty() || t.captured(1) == QStringLiteral("M")) zuege.append(QList<QPointF>());
        zuege.last().append(QPointF(t.captured(2).toDouble(), t.captured(3).toDouble()));
    }
    return zuege;
}

// The element kinds the line checks look at; their points come from Linienzuege.
bool Linie(const Svg_Element& element) {
    return element.name == QStringLiteral("path") || element.name == QStringLiteral("polyline");
}

// Collects the elements whose attribute, own or inherited, equals the colour's #rrggbb name,
// ignoring case, so "#FF0000" matches Rot; an element without the attribute yields an empty string
// and never matches.
std::vector<Svg_Element> Mit(const Svg_Datei& datei, const QString& attribut, const QColor& farbe) {
    std::vector<Svg_Element> gefunden;
    for (const Svg_Element& element : datei.elemente)
        if (element.attribute.value(attribut).compare(farbe.name(), Qt::CaseInsensitive) == 0)
            gefunden.push_back(element);
    return gefunden;
}

// Decodes only a base64 PNG data URI in xlink:href; any other reference gives a null image, whose
// size then makes Gleiche_Pixel fail.
QImage Eingebettetes_Bild(const Svg_Element& element) {
    const QString verweis = element.attribute.value(QStringLiteral("xlink:href"));
    const QString kopf = QStringLiteral("data:image/png;base64,");
    if (!verweis.startsWith(kopf)) return {};
    return QImage::fromData(QByteArray::fromBase64(verweis.mid(kopf.size()).toLatin1()), "PNG");
}

} // namespace

// Qt Test runs each slot in turn; a slot with a _data partner runs once for every row that partner
// adds.
class Plot_Export_Test : public QObject {
    Q_OBJECT

private slots:
    void Protokoll_aendert_das_Bild_nicht_data();
    void Protokoll_aendert_das_Bild_nicht();
    void Protokoll_haelt_jeden_Aufruf_fest();
    void Protokoll_beginnt_neu_wo_alles_bedeckt_wird();
    void Png_data();
    void Png();
    void Svg_Vektoren_im_sichtbaren_Teil();
    void Svg_Kopierte_Bloecke_als_Pixel();
    void Zwischenablage_data();
    void Zwischenablage();
    void Bild_Speichern_nach_Endung_data();
    void Bild_Speichern_nach_Endung();
    void Bild_Speichern_Fehler_data();
    void Bild_Speichern_Fehler();
};

void Plot_Export_Test::Protokoll_aendert_das_Bild_nicht_data() {
    QTest::addColumn<qreal>("skala");
    // A fractional scale such as 1.25 puts logical lines between device pixels, so recording must
    // also leave such pictures unchanged.
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
    QTest::newRow("1.25") << 1.25;
}

// Every drawing call draws the same pixels and leaves the pen where it did, recording or not;
// off, nothing is recorded.
void Plot_Export_Test::Protokoll_aendert_das_Bild_nicht() {
    QFETCH(qreal, skala);
    // A separate blue surface at scale 1, the source of a copy from another surface at a different
    // scale.
    Leinwand quelle(30, 30, 1);
    quelle.Pinsel_Farbe = Blau;
    quelle.FillRect(0, 0, 30, 30);
    // Plot_Zeichnen plus one call of each remaining kind: a line from the pen position after
    // TextOut, a fill in device pixels, a copy from another surface that runs past the bottom
    // right corner, an overlapping copy of the surface onto itself, and a change of size.
    const auto zeichnen = [&quelle](Leinwand& flaeche) {
        Plot_Zeichnen(flaeche);
        flaeche.Stift_Farbe = Gelb;
        flaeche.LineTo(10, 140); // from the end of the text
        flaeche.Geraete_FillRect(3, 5, 40, 6);
        flaeche.BitBlt(170, 130, 40, 40, quelle, 0, 0);
        flaeche.BitBlt(0, 0, 20, 20, flaeche, 5, 5);
        flaeche.Groesse_Setzen(210, 140);
    };
    // Never started, so ending the protocol gives an empty list.
    Leinwand ohne(200, 150, skala);
    zeichnen(ohne);
    QVERIFY(!ohne.Protokoll_Laeuft());
    QVERIFY(ohne.Protokoll_Beenden().empty());
    Leinwand mit(200, 150, skala);
    mit.Protokoll_Starten();
    QVERIFY(mit.Protokoll_Laeuft());
    zeichnen(mit);
    // Ten from Plot_Zeichnen (axis, four curve segments, yellow line, two rectangles, ellipse,
    // text), then the line, the device fill, the two copies and the strip the wider size adds;
    // MoveTo and the colour settings add none.
    QCOMPARE(mit.Protokoll_Beenden().size(), std::size_t(15)); // each call that drew
    QVERIFY(!mit.Protokoll_Laeuft());
    // Both surfaces got the same calls, so equal pictures show that recording leaves the pixels
    // alone.
    QCOMPARE(mit.Bild(), ohne.Bild());
    // Stopped, it records nothing more.
    mit.LineTo(0, 0);
    QVERIFY(mit.Protokoll_Beenden().empty());
}

void Plot_Export_Test::Protokoll_haelt_jeden_Aufruf_fest() {
    // Scale 2, so logical and device coordinates differ by a factor of two, which the device fill
    // and the copy below rely on.
    Leinwand flaeche(80, 60, 2);
    flaeche.Protokoll_Starten();
    flaeche.Stift_Farbe = Rot;
    flaeche.MoveTo(5, 6);
    flaeche.LineTo(5, 6); // draws nothing
    flaeche.LineTo(15, 9);
    flaeche.Pinsel_Farbe = Blau;
    flaeche.FillRect(10, 10, 5, 20); // draws nothing
    flaeche.FillRect(2, 3, 8, 9);
    flaeche.Stift_Farbe = Lime;
    flaeche.Pinsel_Farbe = Fuchsia;
    flaeche.Ellipse(30, 20, 20, 10);
    flaeche.Schrift.setPixelSize(11);
    flaeche.Schrift_Farbe = Grau;
    flaeche.Pinsel_Farbe = Schwarz;
    flaeche.TextOut(40, 30, QStringLiteral("-34"));
    flaeche.Pinsel_Farbe = Gelb;
    flaeche.Geraete_FillRect(4, 7, 10, 8); // device pixels at scale 2
    Leinwand rot(40, 40, 2);
    rot.Pinsel_Farbe = Rot;
    rot.FillRect(0, 0, 40, 40);
    flaeche.BitBlt(75, 55, 10, 10, rot, 0, 0); // clipped to 5 x 5
    const std::vector<Zeichenbefehl> protokoll = flaeche.Protokoll_Beenden();
    // The line, the filled rectangle, the ellipse, the text, the device fill and the copy; the
    // zero-length line and the empty rectangle leave nothing behind.
    QCOMPARE(protokoll.size(), std::size_t(6));

    const auto* strecke = std::get_if<Zeichnung::Strecke>(&protokoll[0]);
    QVERIFY(strecke != nullptr);
    // The start comes from the pen position that MoveTo set, although MoveTo has no entry of its
    // own.
    QCOMPARE(strecke->von, QPointF(5, 6));
    QCOMPARE(strecke->bis, QPointF(15, 9));
    QCOMPARE(strecke->farbe, Rot.rgb());

    const auto* fuellung = std::get_if<Zeichnung::Fuellung>(&protokoll[1]);
    QVERIFY(fuellung != nullptr);
    QCOMPARE(fuellung->rechteck, QRectF(2, 3, 6, 6));
    QCOMPARE(fuellung->farbe, Blau.rgb());

    const auto* ellipse = std::get_if<Zeichnung::Ellipse>(&protokoll[2]);
    QVERIFY(ellipse != nullptr);
    // Given as (30, 20) to (20, 10), the corners are put in order: box (20, 10), 10 wide and 10
    // high.
    QCOMPARE(ellipse->kasten, QRectF(20, 10, 10, 10));
    QCOMPARE(ellipse->stift, Lime.rgb());
    QCOMPARE(ellipse->pinsel, Fuchsia.rgb());

    const auto* text = std::get_if<Zeichnung::Text>(&protokoll[3]);
    QVERIFY(text != nullptr);
    // The text's box is its position with the surface's own measures of width and height; the
    // baseline lies strictly inside it.
    const int breite = flaeche.TextWidth(QStringLiteral("-34"));
    const int hoehe = flaeche.TextHeight(QStringLiteral("-34"));
    QCOMPARE(text->kasten, QRectF(40, 30, breite, hoehe));
    QVERIFY(text->grundlinie > 30 && text->grundlinie < 30 + hoehe);
    QCOMPARE(text->text, QStringLiteral("-34"));
    QCOMPARE(text->schrift, flaeche.Schrift);
    QCOMPARE(text->farbe, Grau.rgb());
    QCOMPARE(text->hintergrund, Schwarz.rgb());

    const auto* geraet = std::get_if<Zeichnung::Fuellung>(&protokoll[4]);
    QVERIFY(geraet != nullptr);
    // The device rectangle (4, 7) to (10, 8) halved at scale 2: x 2, y 3.5, width (10 - 4) / 2 = 3
    // and height (8 - 7) / 2 = 0.5.
    QCOMPARE(geraet->rechteck, QRectF(2, 3.5, 3, 0.5));
    QCOMPARE(geraet->farbe, Gelb.rgb());

    const auto* block = std::get_if<Zeichnung::Block>(&protokoll[5]);
    QVERIFY(block != nullptr);
    QCOMPARE(block->ziel, QRectF(75, 55, 5, 5));
    // The 5 x 5 logical target at scale 2 is 10 x 10 device pixels, and the block keeps that ratio
    // so it can be placed at logical size.
    QCOMPARE(block->pixel.size(), QSize(10, 10));
    QCOMPARE(block->pixel.devicePixelRatio(), 2.0);
    // The recorded pixels are those the surface shows there after the copy.
    QVERIFY(Gleiche_Pixel(block->pixel, flaeche.Ausschnitt(QRect(75, 55, 5, 5))));
    QCOMPARE(block->pixel.pixel(0, 0), Rot.rgb());
}

// A call that covers the whole surface leaves nothing of what came before visible.
void Plot_Export_Test::Protokoll_beginnt_neu_wo_alles_bedeckt_wird() {
    Leinwand flaeche(50, 40);
    flaeche.Protokoll_Starten();
    Plot_Zeichnen(flaeche);
    flaeche.Pinsel_Farbe = Schwarz;
    // This rectangle covers the whole 50 x 40 surface, so all earlier entries are dropped; the
    // entry keeps the rectangle as called, 60 - (-5) = 65 wide, not clipped to the surface.
    flaeche.FillRect(-5, 0, 60, 40); // the clearing of a new draw
    std::vector<Zeichenbefehl> protokoll = flaeche.Protokoll_Beenden();
    QCOMPARE(protokoll.size(), std::size_t(1));
    QCOMPARE(std::get<Zeichnung::Fuellung>(protokoll[0]).rechteck, QRectF(-5, 0, 65, 40));

    flaeche.Protokoll_Starten();
    Plot_Zeichnen(flaeche);
    // Changing the scale clears the surface; it is recorded as one black fill of the whole 50 x 40
    // surface, which replaces everything before it.
    flaeche.Skala_Setzen(2); // black afterwards
    flaeche.Stift_Farbe = Rot;
    flaeche.MoveTo(1, 1);
    flaeche.LineTo(9, 1);
    // Growing from 50 x 40 to 60 x 50 blackens two strips: the right one, 10 wide at the full new
    // height 50, and the bottom one, 10 high at the old width 50.
    flaeche.Groesse_Setzen(60, 50); // the new part black
    protokoll = flaeche.Protokoll_Beenden();
    // The black fill from the new scale, the red line, and the two strips.
    QCOMPARE(protokoll.size(), std::size_t(4));
    QCOMPARE(std::get<Zeichnung::Fuellung>(protokoll[0]).rechteck, QRectF(0, 0, 50, 40));
    QCOMPARE(std::get<Zeichnung::Fuellung>(protokoll[0]).farbe, Schwarz.rgb());
    QVERIFY(std::holds_alternative<Zeichnung::Strecke>(protokoll[1]));
    QCOMPARE(std::get<Zeichnung::Fuellung>(protokoll[2]).rechteck, QRectF(50, 0, 10, 50));
    QCOMPARE(std::get<Zeichnung::Fuellung>(protokoll[3]).rechteck, QRectF(0, 40, 50, 10));
    QCOMPARE(std::get<Zeichnung::Fuellung>(protokoll[3]).farbe, Schwarz.rgb());

    // A whole surface copied in: its pixels, nothing before them.
    Leinwand andere(60, 50, 2);
    flaeche.Protokoll_Starten();
    Plot_Zeichnen(flaeche);
    // Copying a whole surface covers everything, so only one block of its 60 x 50 pixels remains.
    flaeche.Kopieren(andere);
    protokoll = flaeche.Protokoll_Beenden();
    QCOMPARE(protokoll.size(), std::size_t(1));
    QCOMPARE(std::get<Zeichnung::Block>(protokoll[0]).ziel, QRectF(0, 0, 60, 50));
    QVERIFY(Gleiche_Pixel(std::get<Zeichnung::Block>(protokoll[0]).pixel, andere.Bild()));
}

void Plot_Export_Test::Png_data() {
    QTest::addColumn<qreal>("skala");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

// The visible part at the surface's device resolution, pixel for pixel, with the resolution
// that shows it at its logical size.
void Plot_Export_Test::Png() {
    QFETCH(qreal, skala);
    const Leinwand flaeche = Plot(skala, nullptr);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("plot.png"));
    // Writes only the part inside Sichtbar, at the surface's device resolution.
    QVERIFY(Png_Schreiben(pfad, flaeche, Sichtbar));
    QImage bild;
    QVERIFY(bild.load(pfad, "PNG"));
    // At scale 2, Sichtbar's 120 x 90 becomes 240 x 180 pixels.
    QCOMPARE(bild.size(), Sichtbar.size() * skala);
    // Each picture pixel must equal the surface pixel shifted by Sichtbar's corner in device
    // pixels: (40, 40) at scale 2.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != flaeche.Bild().pixel(qRound(Sichtbar.x() * skala) + x,
                                                         qRound(Sichtbar.y() * skala) + y))
                QFAIL(qPrintable(QStringLiteral("Pixel %1, %2").arg(x).arg(y)));
    // dotsPerMeter is an integer, hence a tolerance of 1: 96 dpi is about 3779.5 dots per metre at
    // scale 1 and twice that at scale 2, so the picture shows at its logical size.
    QVERIFY(std::abs(bild.dotsPerMeterX() / skala - 96 / 0.0254) < 1);
    QCOMPARE(bild.dotsPerMeterY(), bild.dotsPerMeterX());
    // The curve's first pixel, read at its centre, is red.
    const auto mitte = [skala](int pixel) { return static_cast<int>((pixel + 0.5) * skala); };
    QCOMPARE(bild.pixel(mitte(Kurve[0].x() - Sichtbar.x()), mitte(Kurve[0].y() - Sichtbar.y())),
             Rot.rgb());
}

void Plot_Export_Test::Svg_Vektoren_im_sichtbaren_Teil() {
    std::vector<Zeichenbefehl> protokoll;
    // Drawn at scale 2, yet the SVG sizes below are logical: 120 by 90.
    Plot(2, &protokoll);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("plot.svg"));
    // The title holds <, & and typographic quotes, so it reads back unchanged only if the writer
    // escapes it correctly for XML.
    const QString titel = QStringLiteral("y1 < y2 & „Kurven“");
    QVERIFY(Svg_Schreiben(pfad, protokoll, Sichtbar, titel));
    const Svg_Datei svg = Svg_Lesen(pfad);
    QVERIFY2(svg.fehler.isEmpty(), qPrintable(svg.fehler));
    QCOMPARE(svg.wurzel.value("width"), QStringLiteral("120"));
    QCOMPARE(svg.wurzel.value("height"), QStringLiteral("90"));
    QCOMPARE(svg.wurzel.value("viewBox"), QStringLiteral("0 0 120 90"));
    QCOMPARE(svg.titel, titel);

    // The black ground first.
    QVERIFY(!svg.elemente.empty());
    // Plot_Zeichnen draws no black fill, so this rectangle is the ground the writer lays under
    // everything it draws.
    const Svg_Element& grund = svg.elemente.front();
    QCOMPARE(grund.name, QStringLiteral("rect"));
    QCOMPARE(grund.attribute.value("fill"), QStringLiteral("#000000"));
    QCOMPARE(QRectF(grund.attribute.value("x").toDouble(), grund.attribute.value("y").toDouble(),
                    grund.attribute.value("width").toDouble(),
                    grund.attribute.value("height").toDouble()),
             QRectF(0, 0, 120, 90));

    // The curve is one line through the centres of its pixels, moved by the corner.
    const std::vector<Svg_Element> rot = Mit(svg, QStringLiteral("stroke"), Rot);
    QCOMPARE(rot.size(), std::size_t(1));
    QVERIFY(Linie(rot[0]));
    QList<QPointF> soll;
    for (const QPoint& punkt : Kurve)
        soll.append(QPointF(punkt - Sichtbar.topLeft()) + QPointF(0.5, 0.5));
    QCOMPARE(Linienzuege(rot[0]), QList<QList<QPointF>>{soll});

    // The axis clipped to the visible part.
    const std::vector<Svg_Element> grau = Mit(svg, QStringLiteral("stroke"), Grau);
    QCOMPARE(grau.size(), std::size_t(1));
    // Cut at both sides of the picture, so x runs exactly from 0 to 120 while y is the centre of
    // row 60.
    QCOMPARE(Linienzuege(grau[0]), (QList<QList<QPointF>>{{QPointF(0, 60.5), QPointF(120, 60.5)}}));

    // Wholly outside: not there.
    for (const QColor& farbe : {Gelb, Aqua}) {
        QVERIFY(Mit(svg, QStringLiteral("stroke"), farbe).empty());
        QVERIFY(Mit(svg, QStringLiteral("fill"), farbe).empty());
    }

    const std::vector<Svg_Element> blau = Mit(svg, QStringLiteral("fill"), Blau);
    QCOMPARE(blau.size(), std::size_t(1));
    QCOMPARE(blau[0].name, QStringLiteral("rect"));
    // The rectangle (100, 90) to (130, 105) shifted by (20, 20).
    QCOMPARE(blau[0].attribute.value("x"), QStringLiteral("80"));
    QCOMPARE(blau[0].attribute.value("y"), QStringLiteral("70"));
    QCOMPARE(blau[0].attribute.value("width"), QStringLiteral("30"));
    QCOMPARE(blau[0].attribute.value("height"), QStringLiteral("15"));

    const std::vector<Svg_Element> punkt = Mit(svg, QStringLiteral("fill"), Fuchsia);
    QCOMPARE(punkt.size(), std::size_t(1));
    QVERIFY(punkt[0].name == QStringLiteral("ellipse") ||
            punkt[0].name == QStringLiteral("circle"));
    QCOMPARE(punkt[0].attribute.value("stroke"), Lime.name());
    QCOMPARE(punkt[0].attribute.value("cx"), QStringLiteral("30"));
    QCOMPARE(punkt[0].attribute.value("cy"), QStringLiteral("72.5"));

    std::vector<Svg_Element> texte;
    for (const Svg_Element& element : svg.elemente)
        if (element.name == QStringLiteral("text")) texte.push_back(element);
    QCOMPARE(texte.size(), std::size_t(1));
    QCOMPARE(texte[0].text, QStringLiteral("-34"));
    // 60 - 20 = 40; the baseline lies below the box top at 5 and within the 11-pixel font plus a
    // small margin.
    QCOMPARE(texte[0].attribute.value("x"), QStringLiteral("40"));
    QCOMPARE(texte[0].attribute.value("fill"), Grau.name());
    QCOMPARE(texte[0].attribute.value("font-size"), QStringLiteral("11"));
    const double grundlinie = texte[0].attribute.value("y").toDouble();
    QVERIFY(grundlinie > 5 && grundlinie < 5 + 11 + 4);

    // Every line stays inside the picture.
    for (const Svg_Element& element : svg.elemente)
        if (Linie(element))
            for (const QList<QPointF>& zug : Linienzuege(element))
                for (const QPointF& p : zug)
                    QVERIFY(p.x() >= 0 && p.x() <= 120 && p.y() >= 0 && p.y() <= 90);
}

// Pixels copied onto the surface come as pixels, cut to the visible part: from the protocol,
// and for the whole picture when there is no protocol.
void Plot_Export_Test::Svg_Kopierte_Bloecke_als_Pixel() {
    // A 40 x 30 source at scale 2 with a red diagonal, so the copied block has pixels that show
    // where it was cut.
    Leinwand muster(40, 30, 2);
    muster.Stift_Farbe = Rot;
    muster.MoveTo(0, 0);
    muster.LineTo(40, 30);
    Leinwand flaeche(200, 150, 2);
    flaeche.Protokoll_Starten();
    flaeche.BitBlt(10, 10, 40, 30, muster, 0, 0); // sticks out of Sichtbar to the top left
    const std::vector<Zeichenbefehl> protokoll = flaeche.Protokoll_Beenden();
    QTemporaryDir ordner;
    QString fehler;
    // Both passes write to the same path, so the second file replaces the first.
    for (const bool mit_protokoll : {true, false}) {
        const QString pfad = ordner.filePath(QStringLiteral("block.svg"));
        QVERIFY(
            Bild_Speichern(pfad, flaeche, Sichtbar, mit_protokoll ? &protokoll : nullptr, fehler));
        const Svg_Datei svg = Svg_Lesen(pfad);
        QVERIFY2(svg.fehler.isEmpty(), qPrintable(svg.fehler));
        std::vector<Svg_Element> bilder;
        for (const Svg_Element& element : svg.elemente)
            if (element.name == QStringLiteral("image")) bilder.push_back(element);
        QCOMPARE(bilder.size(), std::size_t(1));
        // The copy covers (10, 10) to (50, 40); cut to Sichtbar, which starts at (20, 20), that
        // leaves (20, 20), 30 wide and 20 high. With no protocol there is one picture of the whole
        // of Sichtbar.
        const QRect teil = mit_protokoll ? QRect(20, 20, 30, 20) : Sichtbar;
        const QRectF ort(bilder[0].attribute.value("x").toDouble(),
                         bilder[0].attribute.value("y").toDouble(),
                         bilder[0].attribute.value("width").toDouble(),
                         bilder[0].attribute.value("height").toDouble());
        // In SVG coordinates the part is shifted by Sichtbar's corner, so the cut block sits at
        // (0, 0).
        QCOMPARE(ort, QRectF(teil.translated(-Sichtbar.topLeft())));
        QVERIFY(Gleiche_Pixel(Eingebettetes_Bild(bilder[0]), flaeche.Ausschnitt(teil)));
    }
}

void Plot_Export_Test::Zwischenablage_data() {
    QTest::addColumn<qreal>("skala");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

void Plot_Export_Test::Zwischenablage() {
    QFETCH(qreal, skala);
    const Leinwand flaeche = Plot(skala, nullptr);
    // Emptied first, so the image read afterwards can only come from Bild_Kopieren.
    QGuiApplication::clipboard()->clear();
    Bild_Kopieren(flaeche, Sichtbar);
    const QImage bild = QGuiApplication::clipboard()->image();
    QCOMPARE(bild.size(), Sichtbar.size() * skala);
    QVERIFY(Gleiche_Pixel(bild, flaeche.Ausschnitt(Sichtbar)));
    // The image carries the surface's scale, so it is shown at logical size.
    QCOMPARE(bild.devicePixelRatio(), skala);
    // Nothing visible: the clipboard stays as it was.
    Bild_Kopieren(flaeche, QRect(300, 300, 10, 10));
    QVERIFY(Gleiche_Pixel(QGuiApplication::clipboard()->image(), bild));
}

void Plot_Export_Test::Bild_Speichern_nach_Endung_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("anfang");
    QTest::newRow("png") << "plot.png" << QByteArray("\x89PNG");
    QTest::newRow("PNG") << "Plot.PNG" << QByteArray("\x89PNG");
    QTest::newRow("svg") << "plot.svg" << QByteArray("<?xml");
    // Only the last suffix counts and case is ignored, so "plot.1.Svg" is written as SVG.
    QTest::newRow("Svg") << "plot.1.Svg" << QByteArray("<?xml");
}

// The format by the suffix, in any case; an existing file is replaced.
void Plot_Export_Test::Bild_Speichern_nach_Endung() {
    QFETCH(QString, name);
    QFETCH(QByteArray, anfang);
    std::vector<Zeichenbefehl> protokoll;
    const Leinwand flaeche = Plot(1, &protokoll);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(name);
    {
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        // A file with other content already at the path, so that the checks below show it was
        // replaced.
        alt.write("alt");
    }
    QString fehler;
    QVERIFY(Bild_Speichern(pfad, flaeche, Sichtbar, &protokoll, fehler));
    QCOMPARE(fehler, QString());
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    QVERIFY(inhalt.startsWith(anfang));
    // Only an SVG may contain "<svg"; a PNG must not.
    QCOMPARE(inhalt.contains("<svg"), anfang == "<?xml");
    // Only the target file is left in the folder.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{name});
}

void Plot_Export_Test::Bild_Speichern_Fehler_data() {
    QTest::addColumn<QString>("name"); // in a temporary folder, which is %1 in the text
    QTest::addColumn<QRect>("sichtbar");
    QTest::addColumn<QString>("text");
    const QString format = QStringLiteral("Unbekanntes Bildformat: nur .png und .svg.");
    const QString nicht = QStringLiteral("Das Bild konnte nicht gespeichert werden: ");
    QTest::newRow("jpg") << "plot.jpg" << Sichtbar << format;
    QTest::newRow("ohne_Endung") << "plot" << Sichtbar << format;
    // "png" with no dot has no suffix, so it is rejected for its format, not saved as a PNG.
    QTest::newRow("png_als_Name") << "png" << Sichtbar << format;
    QTest::newRow("Ordner_fehlt_png")
        << "fehlt/plot.png" << Sichtbar << nicht + "Den Ordner „%1/fehlt“ gibt es nicht.";
    QTest::newRow("Ordner_fehlt_svg")
        << "fehlt/plot.svg" << Sichtbar << nicht + "Den Ordner „%1/fehlt“ gibt es nicht.";
    // A folder of that name is made in every run, so saving onto it fails.
    QTest::newRow("ist_ein_Ordner")
        << "ordner.png" << Sichtbar << nicht + "„%1/ordner.png“ ist ein Ordner.";
    // (500, 0) lies beyond the surface's width, and the next row's rectangle has zero width: both
    // leave nothing to save.
    QTest::newRow("nichts_sichtbar_png")
        << "plot.png" << QRect(500, 0, 10, 10) << nicht + "Der sichtbare Ausschnitt ist leer.";
    QTest::newRow("nichts_sichtbar_svg")
        << "plot.svg" << QRect(20, 20, 0, 10) << nicht + "Der sichtbare Ausschnitt ist leer.";
}

// The reason in German, and no file left behind.
void Plot_Export_Test::Bild_Speichern_Fehler() {
    QFETCH(QString, name);
    QFETCH(QRect, sichtbar);
    QFETCH(QString, text);
    std::vector<Zeichenbefehl> protokoll;
    const Leinwand flaeche = Plot(1, &protokoll);
    QTemporaryDir ordner;
    // Made for every row, which is why the listing below always expects it and nothing else.
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner.png")));
    QString fehler;
    QVERIFY(!Bild_Speichern(ordner.filePath(name), flaeche, sichtbar, &protokoll, fehler));
    // %1 stands for the temporary folder, written with the platform's separators as the message
    // shows it.
    QCOMPARE(fehler, text.contains(QStringLiteral("%1"))
                         ? text.arg(QDir::toNativeSeparators(ordner.path()))
                         : text);
    // A failed save creates no file, neither the target nor anything next to it.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("ordner.png")});
    // The lower-level writers also fail on the same input, so Bild_Speichern does not merely catch
    // the case before them.
    if (name.endsWith(QStringLiteral(".png")))
        QVERIFY(!Png_Schreiben(ordner.filePath(name), flaeche, sichtbar));
    if (name.endsWith(QStringLiteral(".svg")))
        QVERIFY(!Svg_Schreiben(ordner.filePath(name), protokoll, sichtbar, QString()));
}

VERANTIS_UI_TEST_MAIN(Plot_Export_Test)
#include "plot_export_test.moc"
