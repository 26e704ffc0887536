/*
 * Leinwand is a drawing surface of breite_ by hoehe_ pixels held in a QImage of skala_ device
 * pixels per pixel, with the scale as the picture's device pixel ratio. Each drawing call maps
 * pixel coordinates to device pixels through Kante_X/Kante_Y (edges) and Mitte_X/Mitte_Y (pixel
 * centres), then writes into the picture directly (lines, fills, ellipses) or through an unscaled
 * QPainter (text, blocks between surfaces of different scale). The Geraete_ calls take device
 * pixels and keep a pen of their own. Between Protokoll_Starten and Protokoll_Beenden each call
 * also records a Zeichenbefehl in pixel coordinates, and a command covering the whole surface
 * drops the entries before it.
 */
#include "platform/leinwand.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Products of two device coordinate differences, of up to 2^37 each (Skala_Max 16).
__extension__ typedef __int128 Ganz128;

// Format_RGB32 keeps the alpha byte at 0xff, so every colour written is made opaque here, whatever
// alpha the QColor had.
QRgb Farbwert(const QColor& farbe) {
    return farbe.rgb() | 0xff000000u;
}

// Zero, negative and NaN scales become 1; anything above Skala_Max is capped to it.
qreal Skala_Begrenzen(qreal skala) {
    if (!(skala > 0)) return 1; // also NaN
    return std::min(skala, Leinwand::Skala_Max);
}

// Rounded up and computed in long double, so a large int times the scale cannot overflow: 101
// pixels at 1.5 give ceil(151.5) = 152 device pixels.
long long Geraete_Laenge(int laenge, qreal skala) {
    if (skala == 1) return laenge;
    return static_cast<long long>(std::ceil(static_cast<long double>(laenge) * skala));
}

// A device measure in pixels, rounded up: what the text covers stays inside its box.
long long Logisch(long long geraet, qreal skala) {
    // Example: 151 device pixels at scale 1.5 give ceil(100.67) = 101 pixels.
    if (skala == 1) return geraet;
    return static_cast<long long>(std::ceil(static_cast<long double>(geraet) / skala));
}

// Rounds toward minus infinity also for negative values, where plain / would truncate toward zero:
// -3 gives -2, 3 gives 1.
long long Halbe_Abgerundet(long long wert) {
    return wert >= 0 ? wert / 2 : -((1 - wert) / 2);
}

// QPainter scales its drawing by the picture's device pixel ratio; text and scaled blocks are
// placed in device pixels, so the picture is unscaled while it is painted on.
class Geraete_Maler {
public:
    // The ratio is saved and set to 1 for as long as this object lives; the destructor restores
    // it, so a QPainter opened after it works in device pixels.
    explicit Geraete_Maler(QImage& bild) : bild_(bild), skala_(bild.devicePixelRatio()) {
        bild_.setDevicePixelRatio(1);
    }
    ~Geraete_Maler() { bild_.setDevicePixelRatio(skala_); }
    Geraete_Maler(const Geraete_Maler&) = delete;
    Geraete_Maler& operator=(const Geraete_Maler&) = delete;

private:
    QImage& bild_;
    qreal skala_;
};

// The block of a BitBlt clipped to both surfaces: its corner in the target and in the source,
// and its size, not above 0 when nothing is left.
struct Beschnitt {
    // All six are long long, so that negative corners of int arguments can be shifted and lengths
    // shortened without overflow.
    long long zx;
    long long zy;
    long long qx;
    long long qy;
    long long w;
    long long h;
};

// Works in pixels. Example: x = -3, quelle_x = 2, breite = 10 give zx = 0, qx = 5, w = 7, then w
// is cut to what is left in both surfaces; the result may be zero or negative.
Beschnitt Block_Beschneiden(int x, int y, int breite, int hoehe, int quelle_x, int quelle_y,
                            int quelle_breite, int quelle_hoehe, int ziel_breite, int ziel_hoehe) {
    Beschnitt b{x, y, quelle_x, quelle_y, breite, hoehe};
    // A negative start moves both corners forward by the same amount and shortens the block by it;
    // it is applied with source first and target second, and again the other way round, so a block
    // negative on both sides is cut by the larger amount.
    const auto beschneiden = [](long long& a, long long& c, long long& laenge) {
        if (a < 0) {
            c -= a;
            laenge += a;
            a = 0;
        }
    };
    beschneiden(b.qx, b.zx, b.w);
    beschneiden(b.zx, b.qx, b.w);
    beschneiden(b.qy, b.zy, b.h);
    beschneiden(b.zy, b.qy, b.h);
    b.w = std::min({b.w, quelle_breite - b.qx, ziel_breite - b.zx});
    b.h = std::min({b.h, quelle_hoehe - b.qy, ziel_hoehe - b.zy});
    return b;
}

} // namespace

// Negative sizes count as 0. The device size must fit an int for QImage; a size of zero area also
// yields a null picture.
Leinwand::Leinwand(int breite, int hoehe, qreal skala)
    : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0)), skala_(Skala_Begrenzen(skala)) {
    const long long geraet_breite = Geraete_Laenge(breite_, skala_);
    const long long geraet_hoehe = Geraete_Laenge(hoehe_, skala_);
    if (geraet_breite <= INT_MAX && geraet_hoehe <= INT_MAX)
        bild_ = QImage(static_cast<int>(geraet_breite), static_cast<int>(geraet_hoehe),
                       QImage::Format_RGB32);
    // A picture too large to hold (or without area) leaves an empty surface.
    if (bild_.isNull()) {
        // An empty surface keeps a valid 0x0 picture and a size of 0 by 0, so the drawing calls
        // find nothing to draw on.
        bild_ = QImage(0, 0, QImage::Format_RGB32);
        breite_ = 0;
        hoehe_ = 0;
        return;
    }
    // A new surface is black.
    bild_.fill(Qt::black);
    bild_.setDevicePixelRatio(skala_);
}

// Builds a surface of the new size at the same scale, copies the old content to its top-left
// corner (clipped by BitBlt) and takes over its picture; the area beyond the old size is black
// from the constructor.
void Leinwand::Groesse_Setzen(int breite, int hoehe) {
    const int alt_breite = breite_;
    const int alt_hoehe = hoehe_;
    Leinwand neu(breite, hoehe, skala_);
    neu.Kopieren(*this);
    bild_ = neu.bild_;
    breite_ = neu.breite_;
    hoehe_ = neu.hoehe_;
    if (protokoll_laeuft_) [[unlikely]] {
        // What the protocol holds beyond the old size was clipped away and must stay unseen.
        const QRgb schwarz = Farbwert(Qt::black);
        // Example: 100x50 grown to 120x80 records black over (100,0)-(120,80) and (0,50)-(100,80);
        // on shrinking both rectangles are empty and are not recorded.
        Fuellung_Aufzeichnen(alt_breite, 0, breite_, hoehe_, schwarz);
        Fuellung_Aufzeichnen(0, alt_hoehe, std::min(alt_breite, breite_), hoehe_, schwarz);
    }
}

// The content is lost: the surface is black at the new scale, and a size too large for the new
// scale leaves it at 0 by 0.
void Leinwand::Skala_Setzen(qreal skala) {
    // The old picture goes first: two large pictures need not be held at once.
    bild_ = QImage(0, 0, QImage::Format_RGB32);
    const Leinwand neu(breite_, hoehe_, skala);
    bild_ = neu.bild_;
    breite_ = neu.breite_;
    hoehe_ = neu.hoehe_;
    skala_ = neu.skala_;
    // A black fill over everything, which clears all earlier entries of the protocol.
    if (protokoll_laeuft_) [[unlikely]]
        Fuellung_Aufzeichnen(0, 0, breite_, hoehe_, Farbwert(Qt::black));
}

// Maps the pixel edge k to floor(k * s). At or beyond the surface's edge it returns at least the
// picture's size: width 3 at 1.5 gives a picture 5 wide, floor(4.5) = 4 is raised to 5, so the
// last column is covered.
long long Leinwand::Kante(long long k, int logisch, int geraet) const {
    if (skala_ == 1) return k;
    const auto kante = static_cast<long long>(std::floor(static_cast<long double>(k) * skala_));
    // The last pixel reaches the picture's edge, also where width * s is no whole number.
    return k >= logisch ? std::max(kante, static_cast<long long>(geraet)) : kante;
}

long long Leinwand::Kante_X(long long x) const {
    return Kante(x, breite_, bild_.width());
}

long long Leinwand::Kante_Y(long long y) const {
    return Kante(y, hoehe_, bild_.height());
}

// The device pixel in the middle of pixel x, between its two edges: at 1.5, x = 1 has edges 1 and
// 3 and maps to 2; at 2 it has edges 2 and 4 and maps to 3.
long long Leinwand::Mitte_X(long long x) const {
    if (skala_ == 1) return x;
    return Halbe_Abgerundet(Kante_X(x) + Kante_X(x + 1));
}

long long Leinwand::Mitte_Y(long long y) const {
    if (skala_ == 1) return y;
    return Halbe_Abgerundet(Kante_Y(y) + Kante_Y(y + 1));
}

// Outside the surface, or where the middle lies beyond the picture, the result is 0; otherwise the
// device pixel in the middle of the pixel is read.
QRgb Leinwand::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Breite() || y >= Hoehe()) return 0;
    const long long gx = Mitte_X(x);
    const long long gy = Mitte_Y(y);
    if (gx >= bild_.width() || gy >= bild_.height()) return 0;
    return reinterpret_cast<const QRgb*>(bild_.constScanLine(static_cast<int>(gy)))[gx];
}

// The area is clipped to the surface and mapped to device edges; the copy carries the scale as its
// ratio, and an empty area gives a 0x0 picture.
QImage Leinwand::Ausschnitt(const QRect& bereich) const {
    const QRect teil = bereich.intersected(QRect(0, 0, breite_, hoehe_));
    QImage ausschnitt;
    if (!teil.isEmpty()) {
        const long long links = Kante_X(teil.x());
        const long long oben = Kante_Y(teil.y());
        ausschnitt = bild_.copy(static_cast<int>(links), static_cast<int>(oben),
                                static_cast<int>(Kante_X(teil.x() + teil.width()) - links),
                                static_cast<int>(Kante_Y(teil.y() + teil.height()) - oben));
    }
    if (ausschnitt.isNull()) ausschnitt = QImage(0, 0, QImage::Format_RGB32);
    ausschnitt.setDevicePixelRatio(skala_);
    return ausschnitt;
}

// Moves only the pixel pen; nothing is drawn or recorded.
void Leinwand::MoveTo(int x, int y) {
    stift_x_ = x;
    stift_y_ = y;
}

// Recorded first, because Strecke_Aufzeichnen reads the pen before it moves.
void Leinwand::LineTo(int x, int y) {
    if (protokoll_laeuft_) [[unlikely]]
        Strecke_Aufzeichnen(x, y);
    const long long x0 = Mitte_X(stift_x_);
    const long long y0 = Mitte_Y(stift_y_);
    stift_x_ = x;
    stift_y_ = y;
    // From the middle of the start pixel to the middle of the end pixel; the end pixel itself is
    // not set.
    Geraete_Strecke(x0, y0, Mitte_X(x), Mitte_Y(y));
}

// Narrowed to int.
QPoint Leinwand::Geraete_Punkt(int x, int y) const {
    return {static_cast<int>(Mitte_X(x)), static_cast<int>(Mitte_Y(y))};
}

// The device pen, separate from the pixel pen of MoveTo/LineTo.
void Leinwand::Geraete_MoveTo(long long x, long long y) {
    geraete_x_ = x;
    geraete_y_ = y;
}

// Zero-length moves are not recorded. Device pixel d has its centre at d + 0.5, which is mapped
// back to pixels: at scale 2, d = 3 gives 3.5 / 2 - 0.5 = 1.25.
void Leinwand::Geraete_LineTo(long long x, long long y) {
    if (protokoll_laeuft_ && (x != geraete_x_ || y != geraete_y_)) [[unlikely]] {
        const auto logisch = [this](long long d) { return (d + 0.5) / skala_ - 0.5; };
        Aufzeichnen(Zeichnung::Strecke{QPointF(logisch(geraete_x_), logisch(geraete_y_)),
                                       QPointF(logisch(x), logisch(y)), Farbwert(Stift_Farbe)},
                    false);
    }
    const long long x0 = geraete_x_;
    const long long y0 = geraete_y_;
    geraete_x_ = x;
    geraete_y_ = y;
    Geraete_Strecke(x0, y0, x, y);
}

// Only the steps that land inside the picture are walked, so a long line far outside costs only
// its visible part.
void Leinwand::Geraete_Strecke(long long x0, long long y0, long long x1, long long y1) {
    const long long dx = x1 - x0;
    const long long dy = y1 - y0;
    const bool steil = std::llabs(dy) > std::llabs(dx);
    // Bresenham along the major axis: step i (0 <= i < n) sets the pixel at major coordinate
    // a0 + s_a * i and minor coordinate b0 + s_b * versatz(i), the minor offset rounded to
    // the nearest pixel (ties toward the start). The end pixel (i = n) is not drawn.
    const long long a0 = steil ? y0 : x0;
    const long long b0 = steil ? x0 : y0;
    const long long da = steil ? dy : dx;
    const long long db = steil ? dx : dy;
    const long long n = std::llabs(da);
    if (n == 0 || bild_.isNull()) return;
    const long long d = std::llabs(db);
    const long long s_a = da > 0 ? 1 : -1;
    const long long s_b = db >= 0 ? 1 : -1;
    // round(i * d / n) in integers, ties downward: n = 4, d = 1 gives i = 2 -> (4 + 3) / 8 = 0 and
    // i = 3 -> 9 / 8 = 1. Ganz128 holds 2 * i * d of up to 2^75.
    const auto versatz = [n, d](long long i) {
        return static_cast<long long>((Ganz128{2} * i * d + n - 1) / (Ganz128{2} * n));
    };
    const long long laenge_a = steil ? bild_.height() : bild_.width();
    const long long laenge_b = steil ? bild_.width() : bild_.height();

    // Steps whose major coordinate lies inside the image.
    long long erster = 0;
    long long letzter = n - 1;
    // Forward steps need 0 <= a0 + i <= laenge_a - 1, backward steps 0 <= a0 - i <= laenge_a - 1;
    // both bounds are solved for i.
    if (s_a > 0) {
        erster = std::max(erster, -a0);
        letzter = std::min(letzter, laenge_a - 1 - a0);
    } else {
        erster = std::max(erster, a0 - (laenge_a - 1));
        letzter = std::min(letzter, a0);
    }
    // No step of the line lies inside the picture's extent along the major axis.
    if (erster > letzter) return;
    // The offsets that keep the minor coordinate inside; versatz grows with i, so the steps
    // that meet them form one range, found by bisection.
    const long long versatz_min = s_b > 0 ? -b0 : b0 - (laenge_b - 1);
    const long long versatz_max = s_b > 0 ? laenge_b - 1 - b0 : b0;
    // Bisection for the first step whose offset reaches versatz_min; unten always fails, oben
    // meets it or lies past letzter, which then leaves the range empty.
    if (versatz(erster) < versatz_min) {
        long long unten = erster; // versatz(unten) < versatz_min
        long long oben = letzter + 1;
        while (oben - unten > 1) {
            const long long mitte = unten + (oben - unten) / 2;
            (versatz(mitte) < versatz_min ? unten : oben) = mitte;
        }
        erster = oben;
    }
    // The mirror search for the last step whose offset stays at or below versatz_max; unten ends
    // there.
    if (erster <= letzter && versatz(letzter) > versatz_max) {
        long long unten = erster - 1;
        long long oben = letzter; // versatz(oben) > versatz_max
        while (oben - unten > 1) {
            const long long mitte = unten + (oben - unten) / 2;
            (versatz(mitte) > versatz_max ? oben : unten) = mitte;
        }
        letzter = unten;
    }
    const QRgb farbe = Farbwert(Stift_Farbe);
    // Every step in the range lands inside the picture, so the scan line index and column need no
    // further check.
    for (long long i = erster; i <= letzter; ++i) {
        const long long a = a0 + s_a * i;
        const long long b = b0 + s_b * versatz(i);
        const long long px = steil ? b : a;
        const long long py = steil ? a : b;
        reinterpret_cast<QRgb*>(bild_.scanLine(static_cast<int>(py)))[px] = farbe;
    }
}

// right and bottom are exclusive. The record takes the unclipped pixel values; the device edges
// are clamped to 0..size so they fit an int.
void Leinwand::FillRect(int left, int top, int right, int bottom) {
    if (protokoll_laeuft_) [[unlikely]]
        Fuellung_Aufzeichnen(left, top, right, bottom, Farbwert(Pinsel_Farbe));
    const auto begrenzt = [](long long wert, int laenge) {
        return static_cast<int>(std::clamp(wert, 0LL, static_cast<long long>(laenge)));
    };
    Geraete_Fuellen(begrenzt(Kante_X(left), bild_.width()), begrenzt(Kante_Y(top), bild_.height()),
                    begrenzt(Kante_X(right), bild_.width()),
                    begrenzt(Kante_Y(bottom), bild_.height()));
}

// Device pixels, also exclusive at right and bottom.
void Leinwand::Geraete_FillRect(int left, int top, int right, int bottom) {
    if (protokoll_laeuft_) [[unlikely]]
        Geraete_Fuellung_Aufzeichnen(left, top, right, bottom);
    Geraete_Fuellen(left, top, right, bottom);
}

// Clipped to the picture; an empty or inverted rectangle draws nothing.
void Leinwand::Geraete_Fuellen(int left, int top, int right, int bottom) {
    const int x_von = std::max(left, 0);
    const int x_bis = std::min(right, bild_.width());
    const int y_von = std::max(top, 0);
    const int y_bis = std::min(bottom, bild_.height());
    if (x_von >= x_bis || y_von >= y_bis) return;
    const QRgb farbe = Farbwert(Pinsel_Farbe);
    if (x_von == 0 && y_von == 0 && x_bis == bild_.width() && y_bis == bild_.height()) {
        // The whole picture: a picture shared with another surface is not copied first only
        // to be overwritten, and Qt's fill is vectorised.
        if (!bild_.isDetached()) {
            // A fresh picture of the same size and format, which then needs the scale set again as
            // its ratio.
            bild_ = QImage(bild_.size(), bild_.format());
            bild_.setDevicePixelRatio(skala_);
        }
        bild_.fill(farbe);
        return;
    }
    for (int y = y_von; y < y_bis; ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(y));
        std::fill(zeile + x_von, zeile + x_bis, farbe);
    }
}

// The corners may come in any order; the box runs from the device edge of the smaller to that of
// the larger coordinate, exclusive at the larger, and a box without width or height in device
// pixels draws nothing.
void Leinwand::Ellipse(int x1, int y1, int x2, int y2) {
    if (protokoll_laeuft_) [[unlikely]]
        Ellipse_Aufzeichnen(x1, y1, x2, y2);
    // The box in device pixels; the outline is one device pixel thin.
    const long long links = Kante_X(std::min(x1, x2));
    const long long rechts = Kante_X(std::max(x1, x2));
    const long long oben = Kante_Y(std::min(y1, y2));
    const long long unten = Kante_Y(std::max(y1, y2));
    const long long w = rechts - links;
    const long long h = unten - oben;
    if (w == 0 || h == 0) return;
    // A pixel belongs to the ellipse when its centre lies inside the ellipse inscribed in the
    // box's outer edges. In twice the pixel units, relative to the box's centre:
    // (u / w)^2 + (v / h)^2 <= 1.
    const bool genau = w <= (1LL << 30) && h <= (1LL << 30);
    const auto innen = [&](long long px, long long py) {
        // u and v are twice the distance of the pixel centre from the box's centre: in a box from
        // 0 to 4, px = 0 gives u = 1 - 4 = -3.
        const long long u = 2 * px + 1 - (links + rechts);
        const long long v = 2 * py + 1 - (oben + unten);
        if (genau) {
            const Ganz128 wh = Ganz128{w} * h;
            return Ganz128{u} * u * h * h + Ganz128{v} * v * w * w <= wh * wh;
        }
        const long double ul = static_cast<long double>(u) / w;
        const long double vl = static_cast<long double>(v) / h;
        return ul * ul + vl * vl <= 1.0L;
    };
    const long long x_von = std::max(links, 0LL);
    const long long x_bis = std::min(rechts, static_cast<long long>(bild_.width()));
    const long long y_von = std::max(oben, 0LL);
    const long long y_bis = std::min(unten, static_cast<long long>(bild_.height()));
    const QRgb stift = Farbwert(Stift_Farbe);
    const QRgb pinsel = Farbwert(Pinsel_Farbe);
    for (long long py = y_von; py < y_bis; ++py) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(static_cast<int>(py)));
        for (long long px = x_von; px < x_bis; ++px) {
            if (!innen(px, py)) continue;
            // A pixel inside with a neighbour outside takes the pen colour; neighbours beyond the
            // box are always outside, so the outline also runs along the box's edges.
            const bool rand = !innen(px - 1, py) || !innen(px + 1, py) || !innen(px, py - 1) ||
                              !innen(px, py + 1);
            zeile[px] = rand ? stift : pinsel;
        }
    }
}

// A copy of Schrift with antialiasing off, so the glyphs are plain pen pixels.
QFont Leinwand::Schrift_Ohne_Glaettung() const {
    QFont schrift = Schrift;
    schrift.setStyleStrategy(QFont::NoAntialias);
    return schrift;
}

QFont Leinwand::Geraete_Schrift() const {
    QFont schrift = Schrift_Ohne_Glaettung();
    if (skala_ == 1) return schrift;
    // A pixel size is scaled and rounded, at least 1; a point size is scaled as is; a font with
    // neither keeps its size.
    if (schrift.pixelSize() > 0)
        schrift.setPixelSize(std::max(1, qRound(schrift.pixelSize() * skala_)));
    else if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * skala_);
    return schrift;
}

int Leinwand::TextWidth(const QString& text) const {
    // The advance of the scaled font in device pixels, rounded up to pixels.
    const long long geraet = QFontMetrics(Geraete_Schrift(), &bild_).horizontalAdvance(text);
    return static_cast<int>(Logisch(geraet, skala_));
}

// The text is not used: the height is the font's line height.
int Leinwand::TextHeight(const QString&) const {
    return static_cast<int>(Logisch(QFontMetrics(Geraete_Schrift(), &bild_).height(), skala_));
}

// The pen always moves to the text's end (x + width, y), even when nothing is visible or the
// picture is empty.
void Leinwand::TextOut(int x, int y, const QString& text) {
    const QFont schrift = Geraete_Schrift();
    const QFontMetrics masse(schrift, &bild_);
    const long long breite = Logisch(masse.horizontalAdvance(text), skala_);
    const long long hoehe = Logisch(masse.height(), skala_);
    if (protokoll_laeuft_) [[unlikely]]
        Text_Aufzeichnen(x, y, breite, hoehe, masse.ascent() / skala_, text);
    stift_x_ = x + breite;
    stift_y_ = y;
    if (bild_.isNull() || x >= Breite() || y >= Hoehe() || x + breite <= 0 || y + hoehe <= 0)
        return;
    // The box of the text in pixels, mapped as a rectangle; the glyphs at the scaled size.
    const long long links = Kante_X(x);
    const long long oben = Kante_Y(y);
    const QRect kasten(static_cast<int>(links), static_cast<int>(oben),
                       static_cast<int>(Kante_X(x + breite) - links),
                       static_cast<int>(Kante_Y(y + hoehe) - oben));
    const Geraete_Maler geraet(bild_);
    QPainter maler(&bild_);
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setRenderHint(QPainter::TextAntialiasing, false);
    // The box is filled with the brush colour first; the glyphs are then drawn in Schrift_Farbe
    // with their baseline one ascent below the box's top.
    maler.fillRect(kasten, QColor(Farbwert(Pinsel_Farbe)));
    maler.setFont(schrift);
    maler.setPen(QColor(Farbwert(Schrift_Farbe)));
    maler.drawText(QPoint(kasten.x(), kasten.y() + masse.ascent()), text);
}

// The block is copied before it is recorded, because Block_Aufzeichnen keeps the target's pixels
// as they are after the copy.
void Leinwand::BitBlt(int x, int y, int breite, int hoehe, const Leinwand& quelle, int quelle_x,
                      int quelle_y) {
    Block_Setzen(x, y, breite, hoehe, quelle, quelle_x, quelle_y);
    if (protokoll_laeuft_) [[unlikely]] {
        const Beschnitt block =
            Block_Beschneiden(x, y, breite, hoehe, quelle_x, quelle_y, quelle.Breite(),
                              quelle.Hoehe(), Breite(), Hoehe());
        if (block.w > 0 && block.h > 0)
            Block_Aufzeichnen(QRect(static_cast<int>(block.zx), static_cast<int>(block.zy),
                                    static_cast<int>(block.w), static_cast<int>(block.h)));
    }
}

void Leinwand::Block_Setzen(int x, int y, int breite, int hoehe, const Leinwand& quelle,
                            int quelle_x, int quelle_y) {
    const auto [zx, zy, qx, qy, w, h] =
        Block_Beschneiden(x, y, breite, hoehe, quelle_x, quelle_y, quelle.Breite(), quelle.Hoehe(),
                          Breite(), Hoehe());
    if (w <= 0 || h <= 0) return;

    // The block in device pixels.
    const long long gzx = Kante_X(zx);
    const long long gzy = Kante_Y(zy);
    const long long gqx = quelle.Kante_X(qx);
    const long long gqy = quelle.Kante_Y(qy);
    // Surfaces of different scale: the source's device rectangle is stretched onto the target's
    // with nearest pixels, and Source composition replaces the target pixels.
    if (quelle.skala_ != skala_) {
        const QRect ziel(static_cast<int>(gzx), static_cast<int>(gzy),
                         static_cast<int>(Kante_X(zx + w) - gzx),
                         static_cast<int>(Kante_Y(zy + h) - gzy));
        const QRect von(static_cast<int>(gqx), static_cast<int>(gqy),
                        static_cast<int>(quelle.Kante_X(qx + w) - gqx),
                        static_cast<int>(quelle.Kante_Y(qy + h) - gqy));
        const Geraete_Maler geraet(bild_);
        QPainter maler(&bild_);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
        maler.drawImage(QRectF(ziel), quelle.bild_, QRectF(von));
        return;
    }
    // Clipped again in device pixels, since the stretched last edge of either surface can make the
    // device spans differ.
    const long long gw =
        std::min({Kante_X(zx + w) - gzx, quelle.bild_.width() - gqx, bild_.width() - gzx});
    const long long gh =
        std::min({Kante_Y(zy + h) - gzy, quelle.bild_.height() - gqy, bild_.height() - gzy});
    if (gw <= 0 || gh <= 0) return;
    // A block of the surface itself may overlap its target: copy it out first.
    const QImage teil = &quelle == this ? bild_.copy(static_cast<int>(gqx), static_cast<int>(gqy),
                                                     static_cast<int>(gw), static_cast<int>(gh))
                                        : QImage();
    const QImage& von = &quelle == this ? teil : quelle.bild_;
    const long long von_x = &quelle == this ? 0 : gqx;
    const long long von_y = &quelle == this ? 0 : gqy;
    const auto zeilen_laenge = static_cast<long long>(sizeof(QRgb)) * gw;
    // Both pictures are exactly gw wide and the block starts at column 0, so its rows lie end to
    // end in both.
    if (von_x == 0 && gzx == 0 && von.bytesPerLine() == zeilen_laenge &&
        bild_.bytesPerLine() == zeilen_laenge) {
        // Whole rows of two pictures of one width lie end to end: one copy for the block.
        std::memcpy(bild_.scanLine(static_cast<int>(gzy)),
                    von.constScanLine(static_cast<int>(von_y)),
                    static_cast<std::size_t>(zeilen_laenge * gh));
        return;
    }
    for (long long zeile = 0; zeile < gh; ++zeile) {
        const QRgb* q =
            reinterpret_cast<const QRgb*>(von.constScanLine(static_cast<int>(von_y + zeile))) +
            von_x;
        QRgb* z = reinterpret_cast<QRgb*>(bild_.scanLine(static_cast<int>(gzy + zeile))) + gzx;
        std::memcpy(z, q, static_cast<std::size_t>(gw) * sizeof(QRgb));
    }
}

// Copying a surface onto itself does nothing.
void Leinwand::Kopieren(const Leinwand& quelle) {
    if (&quelle == this) return;
    if (quelle.bild_.size() == bild_.size() && quelle.skala_ == skala_ &&
        quelle.breite_ == breite_ && quelle.hoehe_ == hoehe_) {
        // QImage shares its data, so this copy costs nothing; the recorded block spans the whole
        // surface and clears the protocol.
        bild_ = quelle.bild_; // shared until one of the two is drawn on
        if (protokoll_laeuft_) [[unlikely]]
            Block_Aufzeichnen(QRect(0, 0, breite_, hoehe_));
        return;
    }
    // Otherwise a clipped copy to the top-left corner; the rest of this surface stays as it was.
    BitBlt(0, 0, quelle.Breite(), quelle.Hoehe(), quelle, 0, 0);
}

// Earlier entries are dropped.
void Leinwand::Protokoll_Starten() {
    protokoll_.clear();
    protokoll_laeuft_ = true;
}

// The entries go to the caller; the protocol is left empty.
std::vector<Zeichenbefehl> Leinwand::Protokoll_Beenden() {
    protokoll_laeuft_ = false;
    return std::exchange(protokoll_, {});
}

Q_DECL_COLD_FUNCTION void Leinwand::Aufzeichnen(Zeichenbefehl befehl, bool deckt_alles) {
    // A command that covers the whole surface hides all entries before it.
    if (deckt_alles) protokoll_.clear();
    protokoll_.push_back(std::move(befehl));
}

Q_DECL_COLD_FUNCTION void Leinwand::Strecke_Aufzeichnen(int x, int y) {
    // A segment of zero length is not recorded; the start is the pen as it stands before LineTo
    // moves it.
    if (x == stift_x_ && y == stift_y_) return;
    Aufzeichnen(
        Zeichnung::Strecke{QPointF(static_cast<qreal>(stift_x_), static_cast<qreal>(stift_y_)),
                           QPointF(x, y), Farbwert(Stift_Farbe)},
        false);
}

Q_DECL_COLD_FUNCTION void Leinwand::Fuellung_Aufzeichnen(long long left, long long top,
                                                         long long right, long long bottom,
                                                         QRgb farbe) {
    // An empty rectangle is skipped; one reaching to or beyond every edge counts as covering
    // everything.
    if (left >= right || top >= bottom) return;
    const bool deckt_alles = left <= 0 && top <= 0 && right >= breite_ && bottom >= hoehe_;
    const QRectF rechteck(QPointF(static_cast<qreal>(left), static_cast<qreal>(top)),
                          QPointF(static_cast<qreal>(right), static_cast<qreal>(bottom)));
    Aufzeichnen(Zeichnung::Fuellung{rechteck, farbe}, deckt_alles);
}

// Geraete_FillRect's device rectangle as pixels: a device edge at the picture's end maps to the
// surface size, others are divided by the scale; at 1.5, width 3, edge 5 gives 3 rather than 3.33.
Q_DECL_COLD_FUNCTION void Leinwand::Geraete_Fuellung_Aufzeichnen(int left, int top, int right,
                                                                 int bottom) {
    // What Geraete_FillRect fills, in pixels: the device pixels divided by the scale, the
    // picture's last device pixel ending at the surface's edge.
    const int x_von = std::max(left, 0);
    const int x_bis = std::min(right, bild_.width());
    const int y_von = std::max(top, 0);
    const int y_bis = std::min(bottom, bild_.height());
    if (x_von >= x_bis || y_von >= y_bis) return;
    const auto logisch = [this](int geraet, int ende, int laenge) {
        return geraet == ende ? static_cast<qreal>(laenge) : geraet / skala_;
    };
    const QRectF rechteck(
        QPointF(logisch(x_von, bild_.width(), breite_), logisch(y_von, bild_.height(), hoehe_)),
        QPointF(logisch(x_bis, bild_.width(), breite_), logisch(y_bis, bild_.height(), hoehe_)));
    const bool deckt_alles =
        x_von == 0 && y_von == 0 && x_bis == bild_.width() && y_bis == bild_.height();
    Aufzeichnen(Zeichnung::Fuellung{rechteck, Farbwert(Pinsel_Farbe)}, deckt_alles);
}

Q_DECL_COLD_FUNCTION void Leinwand::Ellipse_Aufzeichnen(int x1, int y1, int x2, int y2) {
    // A box without width or height in pixels is not recorded.
    if (x1 == x2 || y1 == y2) return;
    const QRectF kasten(QPointF(std::min(x1, x2), std::min(y1, y2)),
                        QPointF(std::max(x1, x2), std::max(y1, y2)));
    Aufzeichnen(Zeichnung::Ellipse{kasten, Farbwert(Stift_Farbe), Farbwert(Pinsel_Farbe)}, false);
}

// Recorded in pixels with the unscaled Schrift, the text colour and the brush colour of its box;
// an empty box is skipped.
Q_DECL_COLD_FUNCTION void Leinwand::Text_Aufzeichnen(int x, int y, long long breite,
                                                     long long hoehe, qreal oberlaenge,
                                                     const QString& text) {
    if (breite <= 0 || hoehe <= 0) return;
    Zeichnung::Text eintrag;
    eintrag.kasten = QRectF(x, y, static_cast<qreal>(breite), static_cast<qreal>(hoehe));
    eintrag.grundlinie = y + oberlaenge;
    eintrag.text = text;
    eintrag.schrift = Schrift;
    eintrag.farbe = Farbwert(Schrift_Farbe);
    eintrag.hintergrund = Farbwert(Pinsel_Farbe);
    Aufzeichnen(std::move(eintrag), false);
}

// Keeps the target's pixels as they are when called, through Ausschnitt; a block equal to the
// whole surface clears the protocol.
Q_DECL_COLD_FUNCTION void Leinwand::Block_Aufzeichnen(const QRect& ziel) {
    if (ziel.isEmpty()) return;
    const bool deckt_alles = ziel == QRect(0, 0, breite_, hoehe_);
    Aufzeichnen(Zeichnung::Block{QRectF(ziel), Ausschnitt(ziel)}, deckt_alles);
}
