#pragma once

#include "engine/auswertung/formel.h"
#include "platform/leinwand.h"
#include "ui/plot_achsen.h"
#include "ui/rechteck.h"

#include <QPoint>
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
    static constexpr int Ursprung = 1025;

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

    // y1_CheckBox .. y6_CheckBox and y1_Edit .. y6_Edit by formula number 1..6 (index 0
    // holds nothing).
    QCheckBox* Formel_CheckBox[Formel_Anzahl + 1]{};
    QLineEdit* Formel_Edit[Formel_Anzahl + 1]{};

    // Pixels per plot unit: 100, 50 or 30.
    long double Massstab = 0;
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
};
