/*
 * Records the axes drawn on a black surface as runs of non-black pixels, per tick spacing, and
 * replays them as one-pixel-high rectangles. Aufnehmen scans the image row by row and skips
 * all-black 64-pixel blocks. Setzen fills each run in its colour on a surface of the same size,
 * scale and font, then sets the pen and font colours that were recorded. The patterns of all
 * spacings are dropped together when the surface's size, scale or font changes.
 */
#include "ui/plot_achsen.h"

#include "platform/leinwand.h"

#include <QImage>

#include <array>
#include <cstring>

namespace {

constexpr QRgb Schwarz = 0xff000000u;
// Black stretches of this many pixels are skipped with one comparison: most of a row is black.
constexpr int Block = 64;

bool Block_Schwarz(const QRgb* pixel) {
    // The black block is built once, on first use.
    static const std::array<QRgb, Block> schwarz = [] {
        std::array<QRgb, Block> block{};
        block.fill(Schwarz);
        return block;
    }();
    return std::memcmp(pixel, schwarz.data(), sizeof(schwarz)) == 0;
}

} // namespace

void Achsen_Muster::Aufnehmen(const Leinwand& flaeche, int a) {
    const QSize groesse(flaeche.Breite(), flaeche.Hoehe());
    // Any change of size, scale or font makes every stored pattern stale, so all are dropped, not
    // only the one for a.
    if (groesse != groesse_ || flaeche.Skala() != skala_ || !(flaeche.Schrift == schrift_)) {
        muster_.clear();
        groesse_ = groesse;
        skala_ = flaeche.Skala();
        schrift_ = flaeche.Schrift;
    }
    Muster& muster = muster_[a];
    muster.Laeufe.clear();
    muster.Stift_Farbe = flaeche.Stift_Farbe;
    muster.Schrift_Farbe = flaeche.Schrift_Farbe;
    const QImage& bild = flaeche.Bild();
    const int breite = bild.width();
    for (int y = 0; y < bild.height(); ++y) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        int x = 0;
        while (x < breite) {
            // Only aligned blocks that fit whole in the row are compared: at width 100, columns 0
            // to 63 form one block and 64 to 99 are checked pixel by pixel.
            if (x % Block == 0 && x + Block <= breite && Block_Schwarz(zeile + x)) {
                x += Block;
                continue;
            }
            // The alpha bits are forced to opaque, so a pixel that differs only in alpha counts as
            // black or joins the same run.
            const QRgb farbe = zeile[x] | Schwarz;
            if (farbe == Schwarz) {
                ++x;
                continue;
            }
            const int von = x;
            while (x < breite && (zeile[x] | Schwarz) == farbe)
                ++x;
            // The run ends at the first pixel of another colour, and the scan goes on from there.
            muster.Laeufe.push_back({y, von, x, farbe});
        }
    }
}

bool Achsen_Muster::Setzen(Leinwand& flaeche, int a) const {
    if (QSize(flaeche.Breite(), flaeche.Hoehe()) != groesse_ || flaeche.Skala() != skala_ ||
        !(flaeche.Schrift == schrift_))
        return false;
    const auto gefunden = muster_.find(a);
    if (gefunden == muster_.end()) return false;
    const Muster& muster = gefunden->second;
    const QColor pinsel = flaeche.Pinsel_Farbe;
    QRgb farbe = Schwarz;
    for (const Lauf& lauf : muster.Laeufe) {
        // The brush changes only where the colour changes, starting from black.
        if (lauf.Farbe != farbe) {
            farbe = lauf.Farbe;
            flaeche.Pinsel_Farbe = QColor::fromRgb(farbe);
        }
        flaeche.Geraete_FillRect(lauf.Von, lauf.Zeile, lauf.Bis, lauf.Zeile + 1);
    }
    // The brush is restored; the pen and font colours become the ones that drawing the axes left.
    flaeche.Pinsel_Farbe = pinsel;
    flaeche.Stift_Farbe = muster.Stift_Farbe;
    flaeche.Schrift_Farbe = muster.Schrift_Farbe;
    return true;
}
