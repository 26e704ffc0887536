#pragma once

#include "platform/zeichenbefehl.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// A drawing surface over a QImage (Format_RGB32) with the pixel rules of the original
// platform: pen width 1, no antialiasing, exact colours; lines include their start pixel and
// exclude their end pixel; rectangles and ellipse boxes exclude their right and bottom edge.
// Every coordinate may lie anywhere in the int range: what falls outside the image is
// clipped. GUI thread only (the text uses Qt's fonts).
//
// The surface has a scale s, the device pixels per pixel of a screen that shows it scaled
// (1 unless set). Every call takes and gives coordinates and sizes in (logical) pixels; the
// picture holds ceil(width * s) x ceil(height * s) device pixels, so that a scaled screen shows
// it sharp. A pixel edge x lies at device edge e(x) = floor(x * s) (the surface's right and
// bottom edge at the picture's), rectangles, ellipse boxes and blocks span the device pixels
// between their mapped edges; a pixel's centre is the device pixel floor((e(x) + e(x + 1)) / 2),
// which is floor((x + 0.5) * s) at whole scales and at 1.5 and, unlike that, stays inside the
// pixel's own device pixels at scales such as 1.25. Lines run by the same rule between the
// centres of their end points, one device pixel thin; text is laid out at s times the font's
// size. At scale 1 a device pixel is a pixel.
class Leinwand {
public:
    Leinwand() = default; // empty (0 x 0)
    // Filled black. A scale that is not above 0 counts as 1; one above Skala_Max as Skala_Max.
    Leinwand(int breite, int hoehe, qreal skala = 1);

    static constexpr qreal Skala_Max = 16;

    // Changes the size; the overlapping part is kept, the rest is black.
    void Groesse_Setzen(int breite, int hoehe);
    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    // Changes the scale; the surface is black afterwards, even at the scale it had (whoever
    // changes it draws the picture anew, sharper than scaling the old one could).
    void Skala_Setzen(qreal skala);
    qreal Skala() const { return skala_; }

    // The picture in device pixels, its device pixel ratio the scale, for showing it
    // (QPainter::drawImage) and for tests.
    const QImage& Bild() const { return bild_; }
    // The colour at (x, y), read at the pixel's centre, as 0xffRRGGBB (compare with
    // QColor::rgb()); 0 outside the image.
    QRgb Pixel(int x, int y) const;
    // The device pixels of the pixels in bereich that lie on the surface (between their
    // mapped edges), devicePixelRatio the scale; an empty picture when none do.
    QImage Ausschnitt(const QRect& bereich) const;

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
    // Width and height of text in pixels, in the current font (at a scale the device
    // measure of the scaled font, divided by the scale and rounded up).
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Block copy: the breite x hoehe block of quelle at (quelle_x, quelle_y) to (x, y),
    // clipped to both images. quelle may be this surface itself. At one scale the device
    // pixels are copied as they are (the target block's device size from quelle's device
    // pixel at the block's mapped corner); from a surface of another scale the block is scaled
    // to the nearest device pixel.
    void BitBlt(int x, int y, int breite, int hoehe, const Leinwand& quelle, int quelle_x,
                int quelle_y);
    // Copies the whole of quelle to (0, 0), clipped to this surface.
    void Kopieren(const Leinwand& quelle);

    // FillRect in device pixels, left <= x < right, top <= y < bottom of the picture: for
    // setting again what was read from Bild().
    void Geraete_FillRect(int left, int top, int right, int bottom);
    // Lines in device pixels, for a curve sampled at every device column: the device centre
    // of pixel (x, y), and a pen of its own that MoveTo and LineTo leave alone. The same
    // rule as LineTo (start pixel drawn, end pixel not); recorded in pixels like LineTo.
    QPoint Geraete_Punkt(int x, int y) const;
    void Geraete_MoveTo(long long x, long long y);
    void Geraete_LineTo(long long x, long long y);

    // The drawing protocol, for writing the picture again as vectors: while it runs, every
    // drawing call above also appends what it drew (platform/zeichenbefehl.h) in the order
    // drawn; so do Skala_Setzen (the surface black) and Groesse_Setzen (the new part black).
    // Calls that draw nothing (a line of length 0, an empty rectangle, box or text) append
    // nothing. A call that covers the whole surface (FillRect, Geraete_FillRect, BitBlt,
    // Kopieren, Skala_Setzen) starts the protocol anew with itself, since nothing before it
    // shows any more. What stood on the surface when the protocol started is not in it: start
    // it on a black surface or clear the surface first.
    // Off unless started; off, it costs each drawing call one branch.
    void Protokoll_Starten(); // a protocol under way is dropped
    // Stops the protocol and hands it over (empty when none ran).
    std::vector<Zeichenbefehl> Protokoll_Beenden();
    bool Protokoll_Laeuft() const { return protokoll_laeuft_; }

private:
    // Bresenham between two device pixels, the end excluded, clipped to the picture.
    void Geraete_Strecke(long long x0, long long y0, long long x1, long long y1);
    QFont Schrift_Ohne_Glaettung() const;
    // The font of the text in device pixels: the surface's font scaled.
    QFont Geraete_Schrift() const;
    // Device edge and device centre of a column (x) or row (y).
    long long Kante_X(long long x) const;
    long long Kante_Y(long long y) const;
    long long Mitte_X(long long x) const;
    long long Mitte_Y(long long y) const;
    long long Kante(long long k, int logisch, int geraet) const;
    // Geraete_FillRect without the protocol, for FillRect.
    void Geraete_Fuellen(int left, int top, int right, int bottom);
    // BitBlt without the protocol.
    void Block_Setzen(int x, int y, int breite, int hoehe, const Leinwand& quelle, int quelle_x,
                      int quelle_y);

    // The protocol's entries; only called while it runs.
    void Aufzeichnen(Zeichenbefehl befehl, bool deckt_alles);
    void Strecke_Aufzeichnen(int x, int y);
    void Fuellung_Aufzeichnen(long long left, long long top, long long right, long long bottom,
                              QRgb farbe);
    void Geraete_Fuellung_Aufzeichnen(int left, int top, int right, int bottom);
    void Ellipse_Aufzeichnen(int x1, int y1, int x2, int y2);
    void Text_Aufzeichnen(int x, int y, long long breite, long long hoehe, qreal oberlaenge,
                          const QString& text);
    void Block_Aufzeichnen(const QRect& ziel);

    QImage bild_{0, 0, QImage::Format_RGB32};
    int breite_ = 0;
    int hoehe_ = 0;
    qreal skala_ = 1;
    long long stift_x_ = 0;
    long long stift_y_ = 0;
    long long geraete_x_ = 0;
    long long geraete_y_ = 0;
    bool protokoll_laeuft_ = false;
    std::vector<Zeichenbefehl> protokoll_;
};
