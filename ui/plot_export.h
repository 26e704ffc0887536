#pragma once

#include "platform/leinwand.h"
#include "platform/zeichenbefehl.h"

#include <QRect>
#include <QString>

#include <vector>

// Taking the plot away: the part of the surface the learner sees, as a PNG picture, as an SVG
// drawing, or as a picture on the clipboard. sichtbar is in the surface's pixels (its logical
// coordinates); what of it lies off the surface is left out.

// The filter for Speichern_Dialog; Bild_Speichern chooses the format by the suffix.
inline constexpr const char* Bild_Filter = "PNG-Bild (*.png);;SVG-Grafik (*.svg)";

// The device pixels of sichtbar (logical size times the scale), with the dots per metre of
// 96 dots per inch times the scale, so that a viewer shows the picture at its logical size.
// Written whole or not at all (QSaveFile). False when it could not be written or sichtbar
// holds no pixel of the surface.
bool Png_Schreiben(const QString& pfad, const Leinwand& flaeche, const QRect& sichtbar);

// The entries of a drawing protocol (Leinwand::Protokoll_Beenden) that fall into sichtbar, as
// vectors: width, height and viewBox the size of sichtbar, its top-left corner at (0, 0), the
// ground black. Lines are one pixel wide, consecutive lines of one colour one path, consecutive
// rectangles of one colour one area; lines and rectangles are clipped to sichtbar, entries
// wholly outside it left out, ellipses and texts across its edge cut by the picture's frame.
// Blocks copied onto the surface stay pixels (embedded PNG). titel becomes the drawing's
// title. Written whole or not at all; false when it could not be written or sichtbar is empty.
bool Svg_Schreiben(const QString& pfad, const std::vector<Zeichenbefehl>& protokoll,
                   const QRect& sichtbar, const QString& titel);

// The picture of Png_Schreiben, devicePixelRatio the scale, onto the clipboard; nothing when
// sichtbar holds no pixel of the surface. GUI thread only.
void Bild_Kopieren(const Leinwand& flaeche, const QRect& sichtbar);

// Saves by the suffix of pfad: ".png" (any case) as Png_Schreiben; ".svg" as Svg_Schreiben of
// protokoll, or without one (nullptr) with the surface's pixels embedded. False with the
// reason in German in fehler ("Unbekanntes Bildformat: …", "Das Bild konnte nicht gespeichert
// werden: …"); an existing file then stays as it was.
bool Bild_Speichern(const QString& pfad, const Leinwand& flaeche, const QRect& sichtbar,
                    const std::vector<Zeichenbefehl>* protokoll, QString& fehler,
                    const QString& titel = QStringLiteral("Verantis – Plot"));
