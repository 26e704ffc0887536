#pragma once

// The plotter page's surface as the plot tests read it: its size, the colours they look for,
// and its pixels (logical, read at each pixel's centre).

#include "platform/leinwand.h"
#include "ui/formulare.h"
#include "ui/plot_bild.h"
#include "ui/plotter_seite.h"
#include "ui/tform1.h"

#include <QRgb>

namespace Plotter_Pixel {

constexpr int Ursprung = Plotter_Seite::Ursprung;
constexpr int Groesse = 2 * Ursprung;
constexpr QRgb Schwarz = 0x000000;
constexpr QRgb Grau = 0x808080;
constexpr QRgb Gelb = 0xffff00;
constexpr QRgb Rot = 0xff0000;

inline Plotter_Seite* Seite() {
    return Form1->Plotter;
}
inline const Leinwand& Flaeche() {
    return Seite()->Plot_Image->Flaeche;
}
inline const Leinwand& Hintergrund() {
    return Seite()->Hintergrund_Bitmap;
}
inline QRgb Pixel(int x, int y) {
    return Flaeche().Pixel(x, y) & 0xffffff;
}

} // namespace Plotter_Pixel
