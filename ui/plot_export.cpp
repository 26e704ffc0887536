#include "ui/plot_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

namespace {

// A QImage lays fonts out at 96 dots per inch, and an SVG's pixel is a 96th of an inch: at
// this resolution a pixel of the surface stays one in the picture and in the drawing.
constexpr qreal Punkte_Pro_Zoll = 96;
constexpr qreal Zoll_In_Metern = 0.0254;

const QString Nicht_Gespeichert = QStringLiteral("Das Bild konnte nicht gespeichert werden: ");

QImage Sichtbares_Bild(const Leinwand& flaeche, const QRect& sichtbar) {
    QImage bild = flaeche.Ausschnitt(sichtbar);
    const int punkte_pro_meter = qRound(Punkte_Pro_Zoll * flaeche.Skala() / Zoll_In_Metern);
    bild.setDotsPerMeterX(punkte_pro_meter);
    bild.setDotsPerMeterY(punkte_pro_meter);
    return bild;
}

QString Nativ(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

// Why a file could not be written, from what the path shows and what failed, in German (Qt's
// own texts are English).
QString Grund(const QSaveFile& datei, const QString& pfad) {
    const QFileInfo info(pfad);
    const QFileInfo ordner(info.absolutePath());
    if (info.isDir()) return QStringLiteral("„%1“ ist ein Ordner.").arg(Nativ(pfad));
    if (!ordner.isDir())
        return QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(Nativ(ordner.filePath()));
    if (!ordner.isWritable())
        return QStringLiteral("Im Ordner „%1“ darf nicht geschrieben werden.")
            .arg(Nativ(ordner.filePath()));
    if (info.exists() && !info.isWritable())
        return QStringLiteral("Die Datei „%1“ ist schreibgeschützt.").arg(Nativ(pfad));
    switch (datei.error()) {
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        return QStringLiteral("Beim Schreiben trat ein Fehler auf – ist der Datenträger voll?");
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
        return QStringLiteral("Die fertige Datei ließ sich nicht an ihren Platz „%1“ legen.")
            .arg(Nativ(pfad));
    default:
        return QStringLiteral("Die Datei „%1“ ließ sich nicht anlegen.").arg(Nativ(pfad));
    }
}

// Whole or not at all: a half-written picture never replaces an existing file.
bool Datei_Schreiben(const QString& pfad, const QByteArray& daten, QString& fehler) {
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size() && datei.commit())
        return true;
    fehler = Nicht_Gespeichert + Grund(datei, pfad);
    return false;
}

bool Png_Speichern(const QString& pfad, const Leinwand& flaeche, const QRect& sichtbar,
                   QString& fehler) {
    const QImage bild = Sichtbares_Bild(flaeche, sichtbar);
    if (bild.isNull() || bild.width() == 0 || bild.height() == 0) {
        fehler = Nicht_Gespeichert + QStringLiteral("Der sichtbare Ausschnitt ist leer.");
        return false;
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "png");
    if (!schreiber.write(bild)) {
        fehler = Nicht_Gespeichert + QStringLiteral("Das PNG-Bild ließ sich nicht erzeugen.");
        return false;
    }
    return Datei_Schreiben(pfad, daten, fehler);
}

// The part of the line from a to b inside rahmen (Liang and Barsky), or nothing; an end
// inside stays exactly as it was, so that the next line can go on from it.
std::optional<std::pair<QPointF, QPointF>> Beschneiden(QPointF a, QPointF b, const QRectF& rahmen) {
    const qreal dx = b.x() - a.x();
    const qreal dy = b.y() - a.y();
    qreal von = 0;
    qreal bis = 1;
    // The part where p * t <= q.
    const auto halbebene = [&von, &bis](qreal p, qreal q) {
        if (p == 0) return q >= 0;
        const qreal t = q / p;
        if (p < 0)
            von = std::max(von, t);
        else
            bis = std::min(bis, t);
        return von < bis;
    };
    if (!halbebene(-dx, a.x() - rahmen.left()) || !halbebene(dx, rahmen.right() - a.x()) ||
        !halbebene(-dy, a.y() - rahmen.top()) || !halbebene(dy, rahmen.bottom() - a.y()))
        return std::nullopt;
    const QPointF anfang = von == 0 ? a : QPointF(a.x() + von * dx, a.y() + von * dy);
    const QPointF ende = bis == 1 ? b : QPointF(a.x() + bis * dx, a.y() + bis * dy);
    return std::pair{anfang, ende};
}

// Draws the entries of a protocol onto a painter of an SVG generator, moved so that the
// visible rectangle's corner is at (0, 0). Lines and rectangles are gathered while they come
// one after another in one colour and drawn as one path: a curve becomes one element, not
// two thousand; an entry that draws nothing visible breaks no such run.
class Svg_Zeichner {
public:
    Svg_Zeichner(QPainter& maler, const QRect& sichtbar)
        : maler_(maler), ursprung_(sichtbar.topLeft()),
          rahmen_(0, 0, sichtbar.width(), sichtbar.height()) {}

    void operator()(const Zeichnung::Strecke& strecke) {
        // A line runs between pixel centres and is one pixel wide.
        const QPointF mitte(0.5, 0.5);
        const auto teil =
            Beschneiden(strecke.von - ursprung_ + mitte, strecke.bis - ursprung_ + mitte, rahmen_);
        if (!teil) return;
        Flaechen_Zeichnen();
        if (!linien_.isEmpty() && strecke.farbe != linien_farbe_) Linien_Zeichnen();
        linien_farbe_ = strecke.farbe;
        if (linien_.isEmpty() || teil->first != linien_ende_) linien_.moveTo(teil->first);
        linien_.lineTo(teil->second);
        linien_ende_ = teil->second;
    }

    void operator()(const Zeichnung::Fuellung& fuellung) {
        const QRectF teil = fuellung.rechteck.translated(-ursprung_).intersected(rahmen_);
        if (teil.isEmpty()) return;
        Linien_Zeichnen();
        if (flaechen_anzahl_ > 0 && fuellung.farbe != flaechen_farbe_) Flaechen_Zeichnen();
        flaechen_farbe_ = fuellung.farbe;
        if (flaechen_anzahl_ == 0) erste_flaeche_ = teil;
        flaechen_.addRect(teil);
        ++flaechen_anzahl_;
    }

    void operator()(const Zeichnung::Ellipse& ellipse) {
        const QRectF kasten = ellipse.kasten.translated(-ursprung_);
        if (!kasten.intersects(rahmen_)) return;
        Abschliessen();
        // The outline, one pixel wide, inside the box as on the surface.
        QRectF mitte = kasten.adjusted(0.5, 0.5, -0.5, -0.5);
        mitte.setWidth(std::max<qreal>(mitte.width(), 0));
        mitte.setHeight(std::max<qreal>(mitte.height(), 0));
        maler_.setPen(Stift(ellipse.stift));
        maler_.setBrush(QColor(ellipse.pinsel));
        maler_.drawEllipse(mitte);
    }

    void operator()(const Zeichnung::Text& text) {
        const QRectF kasten = text.kasten.translated(-ursprung_);
        if (!kasten.intersects(rahmen_)) return;
        Abschliessen();
        maler_.fillRect(kasten.intersected(rahmen_), QColor(text.hintergrund));
        maler_.setFont(text.schrift);
        maler_.setPen(QColor(text.farbe));
        maler_.setBrush(Qt::NoBrush);
        maler_.drawText(QPointF(kasten.x(), text.grundlinie - ursprung_.y()), text.text);
    }

    void operator()(const Zeichnung::Block& block) {
        const QRectF ziel = block.ziel.translated(-ursprung_);
        const QRectF teil = ziel.intersected(rahmen_);
        if (teil.isEmpty() || block.pixel.width() == 0 || block.pixel.height() == 0) return;
        Abschliessen();
        // Only the pixels under the visible part, each where the whole block would put it.
        const qreal je_x = block.pixel.width() / ziel.width();
        const qreal je_y = block.pixel.height() / ziel.height();
        const auto pixel = [](qreal wert, int anzahl) {
            return std::clamp(static_cast<int>(wert), 0, anzahl);
        };
        const int links =
            pixel(std::floor((teil.left() - ziel.left()) * je_x), block.pixel.width());
        const int rechts =
            pixel(std::ceil((teil.right() - ziel.left()) * je_x), block.pixel.width());
        const int oben = pixel(std::floor((teil.top() - ziel.top()) * je_y), block.pixel.height());
        const int unten =
            pixel(std::ceil((teil.bottom() - ziel.top()) * je_y), block.pixel.height());
        if (links >= rechts || oben >= unten) return;
        const QImage stueck = block.pixel.copy(links, oben, rechts - links, unten - oben);
        maler_.drawImage(QRectF(ziel.left() + links / je_x, ziel.top() + oben / je_y,
                                (rechts - links) / je_x, (unten - oben) / je_y),
                         stueck);
    }

    // Draws what is still gathered.
    void Abschliessen() {
        Linien_Zeichnen();
        Flaechen_Zeichnen();
    }

private:
    static QPen Stift(QRgb farbe) {
        QPen stift{QColor(farbe)};
        stift.setWidthF(1);
        stift.setCapStyle(Qt::RoundCap);
        stift.setJoinStyle(Qt::RoundJoin);
        return stift;
    }

    void Linien_Zeichnen() {
        if (linien_.isEmpty()) return;
        maler_.setPen(Stift(linien_farbe_));
        maler_.setBrush(Qt::NoBrush);
        maler_.drawPath(linien_);
        linien_.clear();
    }

    void Flaechen_Zeichnen() {
        if (flaechen_anzahl_ == 0) return;
        maler_.setPen(Qt::NoPen);
        maler_.setBrush(QColor(flaechen_farbe_));
        if (flaechen_anzahl_ == 1) {
            maler_.drawRect(erste_flaeche_);
        } else {
            // Overlapping rectangles of one colour are one area, not holes in each other.
            flaechen_.setFillRule(Qt::WindingFill);
            maler_.drawPath(flaechen_);
        }
        flaechen_.clear();
        flaechen_anzahl_ = 0;
    }

    QPainter& maler_;
    QPointF ursprung_;
    QRectF rahmen_;
    QPainterPath linien_;
    QRgb linien_farbe_ = 0;
    QPointF linien_ende_;
    QPainterPath flaechen_;
    QRgb flaechen_farbe_ = 0;
    int flaechen_anzahl_ = 0;
    QRectF erste_flaeche_;
};

// QSvgGenerator gives the size in millimetres and writes title and description as they are,
// without escaping: the size becomes pixels (one per pixel of the surface, like the viewBox),
// title and description are set escaped.
QByteArray Kopf_Setzen(const QByteArray& svg, QSize groesse, const QString& titel,
                       const QString& beschreibung) {
    QString text = QString::fromUtf8(svg);
    const qsizetype anfang = text.indexOf(QStringLiteral("<svg"));
    const qsizetype ende = anfang < 0 ? -1 : text.indexOf(u'>', anfang);
    if (ende < 0) return svg;
    QString kopf = text.mid(anfang, ende - anfang);
    kopf.replace(QRegularExpression(QStringLiteral(R"(\swidth="[^"]*")")),
                 QStringLiteral(" width=\"%1\"").arg(groesse.width()));
    kopf.replace(QRegularExpression(QStringLiteral(R"(\sheight="[^"]*")")),
                 QStringLiteral(" height=\"%1\"").arg(groesse.height()));
    text.replace(anfang, ende - anfang, kopf);
    const auto element_setzen = [&text](const QString& name, const QString& inhalt) {
        const QString auf = QStringLiteral("<%1>").arg(name);
        const QString zu = QStringLiteral("</%1>").arg(name);
        const qsizetype von = text.indexOf(auf);
        const qsizetype bis = von < 0 ? -1 : text.indexOf(zu, von);
        if (bis < 0) return;
        text.replace(von + auf.size(), bis - von - auf.size(), inhalt.toHtmlEscaped());
    };
    element_setzen(QStringLiteral("title"), titel);
    element_setzen(QStringLiteral("desc"), beschreibung);
    return text.toUtf8();
}

bool Svg_Speichern(const QString& pfad, const std::vector<Zeichenbefehl>& protokoll,
                   const QRect& sichtbar, const QString& titel, QString& fehler) {
    if (sichtbar.isEmpty()) {
        fehler = Nicht_Gespeichert + QStringLiteral("Der sichtbare Ausschnitt ist leer.");
        return false;
    }
    QByteArray daten;
    {
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QSvgGenerator erzeuger;
        erzeuger.setOutputDevice(&puffer);
        erzeuger.setResolution(static_cast<int>(Punkte_Pro_Zoll));
        erzeuger.setSize(sichtbar.size());
        erzeuger.setViewBox(QRect(QPoint(0, 0), sichtbar.size()));
        // Placeholders: Kopf_Setzen writes both escaped.
        erzeuger.setTitle(QStringLiteral("-"));
        erzeuger.setDescription(QStringLiteral("-"));
        QPainter maler;
        if (!maler.begin(&erzeuger)) {
            fehler = Nicht_Gespeichert + QStringLiteral("Die SVG-Grafik ließ sich nicht erzeugen.");
            return false;
        }
        Svg_Zeichner zeichner(maler, sichtbar);
        // The surface's ground: whatever the protocol does not cover is black there too.
        zeichner(Zeichnung::Fuellung{QRectF(sichtbar), QColor(Qt::black).rgb()});
        for (const Zeichenbefehl& befehl : protokoll)
            std::visit(zeichner, befehl);
        zeichner.Abschliessen();
        maler.end();
    }
    return Datei_Schreiben(
        pfad, Kopf_Setzen(daten, sichtbar.size(), titel, QStringLiteral("Gezeichnet mit Verantis")),
        fehler);
}

} // namespace

bool Png_Schreiben(const QString& pfad, const Leinwand& flaeche, const QRect& sichtbar) {
    QString fehler;
    return Png_Speichern(pfad, flaeche, sichtbar, fehler);
}

bool Svg_Schreiben(const QString& pfad, const std::vector<Zeichenbefehl>& protokoll,
                   const QRect& sichtbar, const QString& titel) {
    QString fehler;
    return Svg_Speichern(pfad, protokoll, sichtbar, titel, fehler);
}

void Bild_Kopieren(const Leinwand& flaeche, const QRect& sichtbar) {
    const QImage bild = Sichtbares_Bild(flaeche, sichtbar);
    if (bild.width() == 0 || bild.height() == 0) return;
    QGuiApplication::clipboard()->setImage(bild);
}

bool Bild_Speichern(const QString& pfad, const Leinwand& flaeche, const QRect& sichtbar,
                    const std::vector<Zeichenbefehl>* protokoll, QString& fehler,
                    const QString& titel) {
    const QString endung = QFileInfo(pfad).suffix().toLower();
    if (endung == QStringLiteral("png")) return Png_Speichern(pfad, flaeche, sichtbar, fehler);
    if (endung == QStringLiteral("svg")) {
        if (protokoll != nullptr) return Svg_Speichern(pfad, *protokoll, sichtbar, titel, fehler);
        // Without a protocol the drawing holds the surface's pixels.
        const QRect teil = sichtbar.intersected(QRect(0, 0, flaeche.Breite(), flaeche.Hoehe()));
        const std::vector<Zeichenbefehl> pixel{
            Zeichnung::Block{QRectF(teil), flaeche.Ausschnitt(teil)}};
        return Svg_Speichern(pfad, pixel, sichtbar, titel, fehler);
    }
    fehler = QStringLiteral("Unbekanntes Bildformat: nur .png und .svg.");
    return false;
}
