#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <variant>

// What one drawing call of a Leinwand drew, in its pixels (logical coordinates), for writing
// the picture again as vectors. The pixel (x, y) is the square from (x, y) to (x + 1, y + 1);
// the colours are those drawn, 0xffRRGGBB. Nothing is clipped to the surface.
namespace Zeichnung {

// LineTo: a line one pixel wide between the centres of the pixels von and bis, in the pen
// colour. Never of length 0.
struct Strecke {
    QPointF von;
    QPointF bis;
    QRgb farbe = 0;
};

// FillRect, and Geraete_FillRect with its device pixels divided by the scale (so possibly
// fractional): the rectangle filled with the brush. Never empty.
struct Fuellung {
    QRectF rechteck;
    QRgb farbe = 0;
};

// Ellipse: the box (corners in order), outline in the pen colour, inside in the brush colour.
struct Ellipse {
    QRectF kasten;
    QRgb stift = 0;
    QRgb pinsel = 0;
};

// TextOut: the text's box filled with the background, the text in the font and its colour,
// its baseline at the height grundlinie.
struct Text {
    QRectF kasten;
    qreal grundlinie = 0;
    QString text;
    QFont schrift;
    QRgb farbe = 0;
    QRgb hintergrund = 0;
};

// BitBlt and Kopieren: pixels that came from a picture, not from drawing calls, so they are
// kept as pixels: those the block left in ziel (clipped to the surface), at the surface's
// device resolution (devicePixelRatio its scale). They cover what was drawn there before.
struct Block {
    QRectF ziel;
    QImage pixel;
};

} // namespace Zeichnung

using Zeichenbefehl = std::variant<Zeichnung::Strecke, Zeichnung::Fuellung, Zeichnung::Ellipse,
                                   Zeichnung::Text, Zeichnung::Block>;
