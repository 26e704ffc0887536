#pragma once

#include "engine/auswertung/formel.h"
#include "platform/leinwand.h"
#include "solve/markierte_punkte.h"
#include "ui/plot_achsen.h"
#include "ui/plot_ansicht.h"
#include "ui/plot_schattierung.h"
#include "ui/punkt_suche.h"
#include "ui/rechteck.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

class Plot_Bild;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;

// The page "Plotter": up to six formulas drawn on a square surface, the cursor read-out in
// plot units, the scale, and the way to the integral dialog.
class Plotter_Seite : public QWidget {
    Q_OBJECT
public:
    explicit Plotter_Seite(QWidget* parent);

    // Window construction: the surface filled black, the scale 30, the scale text "10".
    void Flaeche_Einrichten();
    // The first showing of the main window: the default plot.
    void FormShow();

    void Zeichnen_ButtonClick();
    void Clr_ButtonClick();
    void LinienPunkte_RadioButtonClick();
    // Axes with a tick and a label every a pixels.
    void Achsen_Zeichnen(int a);
    // Moves the pen to the sample (j, k), in pixels from the origin.
    void Startpunkt_Setzen(int j, int k);
    // Draws the sample (j, k) as the next point of a line or as a dot; an undefined sample
    // draws nothing and breaks the line.
    void Kurvenpunkt_Zeichnen(int j, int k, bool definiert);

    void Plot_ImageMouseMove(int X, int Y);
    void Plot_ImageMouseLeave();
    // The wheel at (X, Y): each notch (120 eighths of a degree) magnifies by 1.1 about that
    // point, backwards shrinks.
    void Plot_ImageWheel(int X, int Y, int achtel);
    // A drag with the left button moved the cursor by (dx, dy) pixels: the picture follows.
    void Plot_ImageZiehen(int dx, int dy);
    // Back to the track bar's preset, with the origin in the middle of the view.
    void Ansicht_ButtonClick();
    // The visible picture into a PNG or SVG file the learner chooses, or to the clipboard.
    void Bild_ButtonClick();
    void Bild_Kopieren_Click();
    // The value table of the checked formulas.
    void Wertetabelle_ButtonClick();
    // The points of the checked formulas in view, as the search hands them over.
    void Marken_Erhalten(std::vector<Markierter_Punkt> punkte);
    const std::vector<Markierter_Punkt>& Marken() const { return marken_; }
    // The text of the marked point within reach of surface pixel (X, Y), empty if none.
    QString Marke_Bei(int X, int Y) const;
    // Shades the areas of a report from now on, while y1 (and y2) show its formulas, and
    // draws; Flaechen_Entfernen takes the shading away (and draws when there was one).
    void Flaechen_Zeigen(Schattierung flaechen);
    void Flaechen_Entfernen();
    const Schattierung& Flaechen() const { return flaechen_; }
    void Groesse_TrackBarChange();
    // Gives the surface and Hintergrund_Bitmap the scale of the screen (device pixels per
    // pixel) and draws the plot anew at it; nothing when both have it already.
    void Skala_Anpassen(qreal skala);
    // The surface into Hintergrund_Bitmap, and back.
    void copyClick();
    void InsertClick();
    void Button1Click();

    // Marks the edit of formula nummer with the hints of the last draw: a red frame and the
    // hints as its tooltip; no hints take the mark away.
    void Formel_Markieren(int nummer, const std::vector<std::string>& hinweise);
    // Whether the last draw marked the edit of formula nummer.
    bool Markiert(int nummer) const { return markiert_[nummer]; }
    static constexpr const char* Hinweis_Leer = "Die Formel ist leer – es wird nichts gezeichnet.";

    static constexpr int Formel_Anzahl = 6;
    // The origin of the plot in surface pixels.
    static constexpr int Ursprung = Plot_Ansicht::Mitte_Pixel;

    QGroupBox* Eingabe_GroupBox;
    QGroupBox* Formeln_GroupBox;
    QCheckBox* y1_CheckBox;
    QCheckBox* y2_CheckBox;
    QCheckBox* y3_CheckBox;
    QCheckBox* y4_CheckBox;
    QCheckBox* y5_CheckBox;
    QCheckBox* y6_CheckBox;
    QLineEdit* y1_Edit;
    QLineEdit* y2_Edit;
    QLineEdit* y3_Edit;
    QLineEdit* y4_Edit;
    QLineEdit* y5_Edit;
    QLineEdit* y6_Edit;
    QPushButton* Zeichnen_Button;
    QPushButton* Clr_Button;
    QRadioButton* Linien_RadioButton;
    QRadioButton* Punkte_RadioButton;
    QScrollArea* ScrollBox1;
    Plot_Bild* Plot_Image;
    QGroupBox* Vergroesserung_GroupBox;
    QLabel* Vergroesser_StaticText;
    QSlider* Groesse_TrackBar;
    QGroupBox* GroupBox2;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QPushButton* Button1;
    QPushButton* Ansicht_Button;
    QPushButton* Bild_Button;
    QPushButton* Wertetabelle_Button;
    QCheckBox* Markieren_CheckBox;
    // Searches the marked points off the GUI thread.
    Punkt_Suche* Marken_Suche;

    // y1_CheckBox .. y6_CheckBox and y1_Edit .. y6_Edit by formula number 1..6 (index 0
    // holds nothing).
    QCheckBox* Formel_CheckBox[Formel_Anzahl + 1]{};
    QLineEdit* Formel_Edit[Formel_Anzahl + 1]{};

    // Pixels per plot unit of the track bar's preset: 100, 50 or 30.
    long double Massstab = 0;
    // What the plot shows now: the preset, or where the wheel and the mouse took it.
    Plot_Ansicht Ansicht;
    // The view of the track bar's preset: the origin in the middle at Massstab.
    Plot_Ansicht Voreinstellung() const { return {0, 0, Massstab}; }
    // The part of the surface the learner sees, in surface pixels.
    QRect Sichtbar() const;
    // The whole surface, (0, 0, width, height) once the window is built.
    Rechteck Plot_Rechteck;
    // The finished plot without the cursor cross; a mouse move restores the surface from it.
    // Only the page changes it or the surface: a move restores just what the page knows to
    // differ between the two.
    Leinwand Hintergrund_Bitmap;

private:
    // Where the surface may differ from Hintergrund_Bitmap: nowhere, only under the cursor
    // cross, or anywhere (a draw under way or stopped by a fault, a direct drawing call). A
    // mouse move restores no more than that. The surface and Hintergrund_Bitmap are changed
    // through the page alone.
    enum class Abweichung { Keine, Kreuz, Unbekannt };

    void Anordnen();
    void Formeln_Anordnen();
    void Anzeige_Anordnen();
    void Verbinden_Alle();
    void Kurve_Zeichnen(int nummer, const QString& text);
    // The clearing step alone: the surface black, Hintergrund_Bitmap left as it is.
    void Flaeche_Leeren();
    // Hintergrund_Bitmap black, as a copy of the cleared surface would make it.
    void Hintergrund_Leeren();
    // Achsen_Zeichnen on the surface just cleared, from the pattern of earlier draws.
    void Achsen_Auf_Schwarz(int a);
    // The axes of a view that is no preset: a light grid and labels in steps of 1, 2 or 5
    // times a power of ten that do not overlap.
    void Achsen_Frei_Zeichnen();
    // Puts the origin of the surface in the middle of the view.
    void Mitte_Zeigen();
    // Whether the shading still belongs to the formulas shown; drops it when not.
    bool Flaechen_Gueltig();
    // The shaded areas on the cleared surface, before axes and curves.
    void Flaechen_Schattieren();
    // The checked formulas that have a curve, by number.
    std::vector<Kurven_Formel> Angehakte_Kurven() const;
    // After a draw: the marks known for these formulas on the picture, and a search for the
    // points of the view.
    void Marken_Nach_Zeichnen();
    void Marken_Zeichnen();
    // Makes the surface equal Hintergrund_Bitmap again and repaints what that changed.
    void Kreuz_Entfernen();
    // Repaints the pixel column x and the pixel row y.
    void Kreuz_Auffrischen(QPoint ort);

    // Reused for each curve in turn.
    Formel Plot_Formel{};
    // Line mode: whether the previous sample was defined, so the pen may go on from it. Kept
    // from curve to curve and from draw to draw.
    unsigned char Linie_Aktiv = 1;
    Abweichung abweichung_ = Abweichung::Unbekannt;
    QPoint kreuz_; // the cursor cross while abweichung_ is Kreuz
    Achsen_Muster achsen_muster_;
    bool markiert_[Formel_Anzahl + 1]{};
    Schattierung flaechen_;
    std::vector<Markierter_Punkt> marken_;
    // The formulas the marks belong to.
    std::vector<Kurven_Formel> marken_formeln_;
    bool marke_gezeigt_ = false;
};
