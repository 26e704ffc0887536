#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

// A drawing surface over a QImage (Format_RGB32) with the pixel rules of the original
// platform: pen width 1, no antialiasing, exact colours; lines include their start pixel and
// exclude their end pixel; rectangles and ellipse boxes exclude their right and bottom edge.
// Every coordinate may lie anywhere in the int range: what falls outside the image is
// clipped. GUI thread only (the text uses Qt's fonts).
class Leinwand {
public:
    Leinwand() = default;            // empty (0 x 0)
    Leinwand(int breite, int hoehe); // filled black

    // Changes the size; the overlapping part is kept, the rest is black.
    void Groesse_Setzen(int breite, int hoehe);
    int Breite() const { return bild_.width(); }
    int Hoehe() const { return bild_.height(); }

    // The picture, for showing it (QPainter::drawImage) and for tests.
    const QImage& Bild() const { return bild_; }
    // The colour at (x, y) as 0xffRRGGBB (compare with QColor::rgb()); 0 outside the image.
    QRgb Pixel(int x, int y) const;

    QColor Stift_Farbe{Qt::black};   // pen: lines and ellipse outlines
    QColor Pinsel_Farbe{Qt::white};  // brush: FillRect, ellipse inside, text background
    QFont Schrift;                   // text (drawn without antialiasing)
    QColor Schrift_Farbe{Qt::black}; // text colour

    void MoveTo(int x, int y);
    // From the pen position to (x, y), excluding (x, y); the pen then stands at (x, y).
    void LineTo(int x, int y);
    // Fills the pixels left <= x < right, top <= y < bottom with the brush.
    void FillRect(int left, int top, int right, int bottom);
    // The ellipse inscribed in the box x1 <= x < x2, y1 <= y < y2 (the corners in either
    // order): inside with the brush, its outermost pixels with the pen.
    void Ellipse(int x1, int y1, int x2, int y2);
    // The text with its top-left corner at (x, y), in the font colour on the brush colour.
    // The pen then stands at the end of the text, (x + text width, y).
    void TextOut(int x, int y, const QString& text);
    // Width and height of text in pixels, in the current font.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Block copy: the breite x hoehe block of quelle at (quelle_x, quelle_y) to (x, y),
    // clipped to both images. quelle may be this surface itself.
    void BitBlt(int x, int y, int breite, int hoehe, const Leinwand& quelle, int quelle_x,
                int quelle_y);
    // Copies the whole of quelle to (0, 0), clipped to this surface.
    void Kopieren(const Leinwand& quelle);

private:
    QFont Schrift_Ohne_Glaettung() const;

    QImage bild_{0, 0, QImage::Format_RGB32};
    long long stift_x_ = 0;
    long long stift_y_ = 0;
};
