#pragma once

#include "ui/schriften.h"

#include <QColor>

// The colour of formula y1 .. y6 (nummer 1..6): its curve and the text of its edit.
inline QColor Kurven_Farbe(int nummer) {
    switch (nummer) {
    case 1:
        return Farbe::Gelb;
    case 2:
        return Farbe::Rot;
    case 3:
        return Farbe::Aqua;
    case 4:
        return Farbe::Lime;
    case 5:
        return Farbe::Fuchsia;
    default:
        return Farbe::Weiss;
    }
}
