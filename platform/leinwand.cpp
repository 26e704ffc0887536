#include "platform/leinwand.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

// Products of two coordinate differences of up to 2^33 each.
__extension__ typedef __int128 Ganz128;

QRgb Farbwert(const QColor& farbe) {
    return farbe.rgb() | 0xff000000u;
}

} // namespace

Leinwand::Leinwand(int breite, int hoehe)
    : bild_(std::max(breite, 0), std::max(hoehe, 0), QImage::Format_RGB32) {
    bild_.fill(Qt::black);
}

void Leinwand::Groesse_Setzen(int breite, int hoehe) {
    Leinwand neu(breite, hoehe);
    neu.Kopieren(*this);
    bild_ = neu.bild_;
}

QRgb Leinwand::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Breite() || y >= Hoehe()) return 0;
    return reinterpret_cast<const QRgb*>(bild_.constScanLine(y))[x];
}

void Leinwand::MoveTo(int x, int y) {
    stift_x_ = x;
    stift_y_ = y;
}

void Leinwand::LineTo(int x, int y) {
    const long long x0 = stift_x_;
    const long long y0 = stift_y_;
    stift_x_ = x;
    stift_y_ = y;
    const long long dx = x - x0;
    const long long dy = y - y0;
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
    const auto versatz = [n, d](long long i) {
        return static_cast<long long>((Ganz128{2} * i * d + n - 1) / (Ganz128{2} * n));
    };
    const long long laenge_a = steil ? Hoehe() : Breite();
    const long long laenge_b = steil ? Breite() : Hoehe();

    // Steps whose major coordinate lies inside the image.
    long long erster = 0;
    long long letzter = n - 1;
    if (s_a > 0) {
        erster = std::max(erster, -a0);
        letzter = std::min(letzter, laenge_a - 1 - a0);
    } else {
        erster = std::max(erster, a0 - (laenge_a - 1));
        letzter = std::min(letzter, a0);
    }
    if (erster > letzter) return;
    // The offsets that keep the minor coordinate inside; versatz grows with i, so the steps
    // that meet them form one range, found by bisection.
    const long long versatz_min = s_b > 0 ? -b0 : b0 - (laenge_b - 1);
    const long long versatz_max = s_b > 0 ? laenge_b - 1 - b0 : b0;
    if (versatz(erster) < versatz_min) {
        long long unten = erster; // versatz(unten) < versatz_min
        long long oben = letzter + 1;
        while (oben - unten > 1) {
            const long long mitte = unten + (oben - unten) / 2;
            (versatz(mitte) < versatz_min ? unten : oben) = mitte;
        }
        erster = oben;
    }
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
    for (long long i = erster; i <= letzter; ++i) {
        const long long a = a0 + s_a * i;
        const long long b = b0 + s_b * versatz(i);
        const long long px = steil ? b : a;
        const long long py = steil ? a : b;
        reinterpret_cast<QRgb*>(bild_.scanLine(static_cast<int>(py)))[px] = farbe;
    }
}

void Leinwand::FillRect(int left, int top, int right, int bottom) {
    const int x_von = std::max(left, 0);
    const int x_bis = std::min(right, Breite());
    const int y_von = std::max(top, 0);
    const int y_bis = std::min(bottom, Hoehe());
    if (x_von >= x_bis || y_von >= y_bis) return;
    const QRgb farbe = Farbwert(Pinsel_Farbe);
    if (x_von == 0 && y_von == 0 && x_bis == Breite() && y_bis == Hoehe()) {
        // The whole picture: a picture shared with another surface is not copied first only
        // to be overwritten, and Qt's fill is vectorised.
        if (!bild_.isDetached()) bild_ = QImage(bild_.size(), bild_.format());
        bild_.fill(farbe);
        return;
    }
    for (int y = y_von; y < y_bis; ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(y));
        std::fill(zeile + x_von, zeile + x_bis, farbe);
    }
}

void Leinwand::Ellipse(int x1, int y1, int x2, int y2) {
    const long long links = std::min(x1, x2);
    const long long rechts = std::max(x1, x2);
    const long long oben = std::min(y1, y2);
    const long long unten = std::max(y1, y2);
    const long long w = rechts - links;
    const long long h = unten - oben;
    if (w == 0 || h == 0) return;
    // A pixel belongs to the ellipse when its centre lies inside the ellipse inscribed in the
    // box's outer edges. In twice the pixel units, relative to the box's centre:
    // (u / w)^2 + (v / h)^2 <= 1.
    const bool genau = w <= (1LL << 30) && h <= (1LL << 30);
    const auto innen = [&](long long px, long long py) {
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
    const long long x_bis = std::min(rechts, static_cast<long long>(Breite()));
    const long long y_von = std::max(oben, 0LL);
    const long long y_bis = std::min(unten, static_cast<long long>(Hoehe()));
    const QRgb stift = Farbwert(Stift_Farbe);
    const QRgb pinsel = Farbwert(Pinsel_Farbe);
    for (long long py = y_von; py < y_bis; ++py) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(static_cast<int>(py)));
        for (long long px = x_von; px < x_bis; ++px) {
            if (!innen(px, py)) continue;
            const bool rand = !innen(px - 1, py) || !innen(px + 1, py) || !innen(px, py - 1) ||
                              !innen(px, py + 1);
            zeile[px] = rand ? stift : pinsel;
        }
    }
}

QFont Leinwand::Schrift_Ohne_Glaettung() const {
    QFont schrift = Schrift;
    schrift.setStyleStrategy(QFont::NoAntialias);
    return schrift;
}

int Leinwand::TextWidth(const QString& text) const {
    return QFontMetrics(Schrift_Ohne_Glaettung(), &bild_).horizontalAdvance(text);
}

int Leinwand::TextHeight(const QString&) const {
    return QFontMetrics(Schrift_Ohne_Glaettung(), &bild_).height();
}

void Leinwand::TextOut(int x, int y, const QString& text) {
    const QFont schrift = Schrift_Ohne_Glaettung();
    const QFontMetrics masse(schrift, &bild_);
    const long long breite = masse.horizontalAdvance(text);
    const long long hoehe = masse.height();
    stift_x_ = x + breite;
    stift_y_ = y;
    if (bild_.isNull() || x >= Breite() || y >= Hoehe() || x + breite <= 0 || y + hoehe <= 0)
        return;
    QPainter maler(&bild_);
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setRenderHint(QPainter::TextAntialiasing, false);
    maler.fillRect(QRect(x, y, static_cast<int>(breite), static_cast<int>(hoehe)),
                   QColor(Farbwert(Pinsel_Farbe)));
    maler.setFont(schrift);
    maler.setPen(QColor(Farbwert(Schrift_Farbe)));
    maler.drawText(QPoint(x, y + masse.ascent()), text);
}

void Leinwand::BitBlt(int x, int y, int breite, int hoehe, const Leinwand& quelle, int quelle_x,
                      int quelle_y) {
    long long zx = x;
    long long zy = y;
    long long qx = quelle_x;
    long long qy = quelle_y;
    long long w = breite;
    long long h = hoehe;
    const auto beschneiden = [](long long& a, long long& b, long long& laenge) {
        if (a < 0) {
            b -= a;
            laenge += a;
            a = 0;
        }
    };
    beschneiden(qx, zx, w);
    beschneiden(zx, qx, w);
    beschneiden(qy, zy, h);
    beschneiden(zy, qy, h);
    w = std::min({w, quelle.Breite() - qx, Breite() - zx});
    h = std::min({h, quelle.Hoehe() - qy, Hoehe() - zy});
    if (w <= 0 || h <= 0) return;
    // A block of the surface itself may overlap its target: copy it out first.
    const QImage teil = &quelle == this ? bild_.copy(static_cast<int>(qx), static_cast<int>(qy),
                                                     static_cast<int>(w), static_cast<int>(h))
                                        : QImage();
    const QImage& von = &quelle == this ? teil : quelle.bild_;
    const long long von_x = &quelle == this ? 0 : qx;
    const long long von_y = &quelle == this ? 0 : qy;
    const auto zeilen_laenge = static_cast<long long>(sizeof(QRgb)) * w;
    if (von_x == 0 && zx == 0 && von.bytesPerLine() == zeilen_laenge &&
        bild_.bytesPerLine() == zeilen_laenge) {
        // Whole rows of two pictures of one width lie end to end: one copy for the block.
        std::memcpy(bild_.scanLine(static_cast<int>(zy)),
                    von.constScanLine(static_cast<int>(von_y)),
                    static_cast<std::size_t>(zeilen_laenge * h));
        return;
    }
    for (long long zeile = 0; zeile < h; ++zeile) {
        const QRgb* q =
            reinterpret_cast<const QRgb*>(von.constScanLine(static_cast<int>(von_y + zeile))) +
            von_x;
        QRgb* z = reinterpret_cast<QRgb*>(bild_.scanLine(static_cast<int>(zy + zeile))) + zx;
        std::memcpy(z, q, static_cast<std::size_t>(w) * sizeof(QRgb));
    }
}

void Leinwand::Kopieren(const Leinwand& quelle) {
    if (&quelle == this) return;
    if (quelle.bild_.size() == bild_.size()) {
        bild_ = quelle.bild_; // shared until one of the two is drawn on
        return;
    }
    BitBlt(0, 0, quelle.Breite(), quelle.Hoehe(), quelle, 0, 0);
}
