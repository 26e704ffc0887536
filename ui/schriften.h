#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The windows were designed with Windows faces that Linux lacks; these are the closest faces
// from Debian's font packages (Liberation is metric-compatible with the Windows sans and mono
// faces), at the designed pixel sizes.
namespace Schrift {

inline const QString Sans = QStringLiteral("Liberation Sans");
inline const QString Mono = QStringLiteral("Liberation Mono");

inline QFont Pixel(const QString& familie, int pixel, bool fett = false) {
    QFont schrift(familie);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    schrift.setStyleHint(familie == Mono ? QFont::Monospace : QFont::SansSerif);
    return schrift;
}

// "MS Sans Serif" 8 pt and "Tahoma" 8 pt at 96 dots per inch.
inline QFont Basis() {
    return Pixel(Sans, 11);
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
