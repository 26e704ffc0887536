#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The windows were designed with Windows faces that Linux lacks; these are the closest faces
// from Debian's font packages (Liberation is metric-compatible with the Windows sans and mono
// faces). Sizes are in points, so text follows the desktop's font resolution and scale; at
// 96 dots per inch they give the designed pixel sizes (16 px = 12 pt, 13 px = 9.75 pt).
namespace Schrift {

inline const QString Sans = QStringLiteral("Liberation Sans");
inline const QString Mono = QStringLiteral("Liberation Mono");

inline QFont Gesicht(const QString& familie, bool fett) {
    QFont schrift(familie);
    schrift.setBold(fett);
    schrift.setStyleHint(familie == Mono ? QFont::Monospace : QFont::SansSerif);
    return schrift;
}

inline QFont Punkt(const QString& familie, qreal punkt, bool fett = false) {
    QFont schrift = Gesicht(familie, fett);
    schrift.setPointSizeF(punkt);
    return schrift;
}

// "MS Sans Serif" 8 pt and "Tahoma" 8 pt, 11 pixels at 96 dots per inch.
inline QFont Basis() {
    return Punkt(Sans, 8.25);
}

// The plot's surface is a picture, not a widget: its text keeps the pixel size it was drawn
// with and is scaled with the surface.
inline QFont Pixel(const QString& familie, int pixel, bool fett = false) {
    QFont schrift = Gesicht(familie, fett);
    schrift.setPixelSize(pixel);
    return schrift;
}

} // namespace Schrift

// The named colours of the designer's palette.
namespace Farbe {
inline const QColor Gelb{255, 255, 0};
inline const QColor Rot{255, 0, 0};
inline const QColor Aqua{0, 255, 255};
inline const QColor Lime{0, 255, 0};
inline const QColor Fuchsia{255, 0, 255};
inline const QColor Weiss{255, 255, 255};
inline const QColor Schwarz{0, 0, 0};
inline const QColor Grau{128, 128, 128};
inline const QColor Blau{0, 0, 255};
inline const QColor Silber{192, 192, 192};
} // namespace Farbe
