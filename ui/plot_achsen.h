#pragma once

#include <QColor>
#include <QFont>
#include <QRgb>
#include <QSize>

#include <map>
#include <vector>

class Leinwand;

// What the axes leave on a black surface, per tick spacing: the runs of pixels that are not
// black. Setting them on a black surface with a black brush gives the same pixels as drawing
// the axes there, without laying out the 136 labels again on every draw. A pattern holds
// device pixels and belongs to one size, scale and font of the surface.
class Achsen_Muster {
public:
    // Takes the pattern of spacing a from flaeche, which shows nothing but those axes, drawn
    // on black with a black brush, and the pen and font colours that drawing them left.
    void Aufnehmen(const Leinwand& flaeche, int a);
    // Sets the pixels and colours of the pattern of spacing a on flaeche, which must be black
    // (the pen position is not restored; the brush stays). False, with nothing set, when no
    // pattern for a and flaeche's size and font was taken.
    bool Setzen(Leinwand& flaeche, int a) const;

private:
    struct Lauf {
        int Zeile = 0;
        int Von = 0; // columns Von <= x < Bis, in device pixels like the row
        int Bis = 0;
        QRgb Farbe = 0;
    };
    struct Muster {
        std::vector<Lauf> Laeufe;
        QColor Stift_Farbe;
        QColor Schrift_Farbe;
    };

    QSize groesse_;
    qreal skala_ = 1;
    QFont schrift_;
    std::map<int, Muster> muster_;
};
