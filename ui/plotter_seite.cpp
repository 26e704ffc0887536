#include "ui/plotter_seite.h"

#include "platform/fehlerbericht.h"
#include "ui/bedienelemente.h"
#include "ui/plot_bild.h"
#include "ui/plot_farben.h"
#include "ui/schriften.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStringList>

namespace {

constexpr int Flaechen_Groesse = 2050;
const char* const Anfangs_Formeln[Plotter_Seite::Formel_Anzahl + 1] = {
    "", "x^3-x^2-6x", "x^2", "5*sin(x)", "x^3", "1/x", "5*cos(x)"};
// The rows of the six formulas inside "Formeln".
constexpr int Formel_Zeilen[Plotter_Seite::Formel_Anzahl + 1] = {0, 22, 54, 85, 112, 144, 175};

void Farben_Setzen(QWidget* widget, const QColor& hintergrund, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, hintergrund);
    palette.setColor(QPalette::Base, hintergrund);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A static text with a sunken single border: black background, lime 16-pixel text.
QLabel* Anzeige(QWidget* eltern, const QString& text, int links, int oben, int breite, int hoehe) {
    auto* anzeige = new QLabel(text, eltern);
    anzeige->setGeometry(links, oben, breite, hoehe);
    anzeige->setFont(Schrift::Pixel(Schrift::Sans, 16));
    anzeige->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    anzeige->setLineWidth(1);
    Farben_Setzen(anzeige, Farbe::Schwarz, Farbe::Lime);
    return anzeige;
}

QLabel* Beschriftung(QWidget* eltern, const QString& text, int links, int oben) {
    auto* label = new QLabel(text, eltern);
    label->setFont(Schrift::Pixel(Schrift::Sans, 16, true));
    label->adjustSize();
    label->move(links, oben);
    return label;
}

} // namespace

Plotter_Seite::Plotter_Seite(QWidget* parent) : QWidget(parent) {
    Farben_Setzen(this, Farbe::Silber, Qt::black);
    Anordnen();
    Verbinden_Alle();
}

void Plotter_Seite::Anordnen() {
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setGeometry(4, 4, 669, 652);
    ScrollBox1->setWidgetResizable(false);
    Plot_Image = new Plot_Bild(Flaechen_Groesse, Flaechen_Groesse, ScrollBox1);
    ScrollBox1->setWidget(Plot_Image);
    // Brings the origin near the middle of the visible part.
    ScrollBox1->horizontalScrollBar()->setValue(703);
    ScrollBox1->verticalScrollBar()->setValue(715);

    Eingabe_GroupBox = new QGroupBox("Eingabe", this);
    Eingabe_GroupBox->setGeometry(679, 12, 298, 641);
    Formeln_Anordnen();
    Anzeige_Anordnen();
}

void Plotter_Seite::Formeln_Anordnen() {
    Formeln_GroupBox = new QGroupBox("Formeln", Eingabe_GroupBox);
    Formeln_GroupBox->setGeometry(11, 16, 270, 280);
    for (int i = 1; i <= Formel_Anzahl; ++i) {
        auto* box = new QCheckBox(QString("y%1=").arg(i), Formeln_GroupBox);
        box->setFont(Schrift::Pixel(Schrift::Sans, 16, true));
        const QColor schrift = (i == 3 || i == 6) ? Farbe::Aqua : Farbe::Gelb;
        box->setStyleSheet(QString("QCheckBox { color: %1; }").arg(schrift.name()));
        box->setGeometry(10, Formel_Zeilen[i] + 4, 48, 20);
        box->setChecked(i == 1);
        Formel_CheckBox[i] = box;

        auto* edit = new QLineEdit(Anfangs_Formeln[i], Formeln_GroupBox);
        edit->setGeometry(59, Formel_Zeilen[i], 201, 28);
        edit->setFont(Schrift::Pixel(Schrift::Sans, 16, true));
        Farben_Setzen(edit, Farbe::Blau, Kurven_Farbe(i));
        Formel_Edit[i] = edit;
    }
    y1_CheckBox = Formel_CheckBox[1];
    y2_CheckBox = Formel_CheckBox[2];
    y3_CheckBox = Formel_CheckBox[3];
    y4_CheckBox = Formel_CheckBox[4];
    y5_CheckBox = Formel_CheckBox[5];
    y6_CheckBox = Formel_CheckBox[6];
    y1_Edit = Formel_Edit[1];
    y2_Edit = Formel_Edit[2];
    y3_Edit = Formel_Edit[3];
    y4_Edit = Formel_Edit[4];
    y5_Edit = Formel_Edit[5];
    y6_Edit = Formel_Edit[6];

    Linien_RadioButton = new QRadioButton("Linien -", Formeln_GroupBox);
    Linien_RadioButton->setGeometry(17, 215, 120, 20);
    Linien_RadioButton->setChecked(true);
    Punkte_RadioButton = new QRadioButton("Punkte *", Formeln_GroupBox);
    Punkte_RadioButton->setGeometry(148, 215, 110, 20);
    Zeichnen_Button = Knopf(Formeln_GroupBox, "Zeichnen", 21, 238, 75, 25);
    Clr_Button = Knopf(Formeln_GroupBox, "Löschen", 157, 238, 75, 25);
}

void Plotter_Seite::Anzeige_Anordnen() {
    Vergroesserung_GroupBox = new QGroupBox("Sichtbare Skala", Eingabe_GroupBox);
    Vergroesserung_GroupBox->setGeometry(14, 302, 273, 59);
    Vergroesserung_GroupBox->setFont(Schrift::Pixel(Schrift::Sans, 13));
    Vergroesser_StaticText = Anzeige(Vergroesserung_GroupBox, "1", 25, 20, 54, 24);
    Vergroesser_StaticText->setAlignment(Qt::AlignCenter);
    Groesse_TrackBar = new QSlider(Qt::Horizontal, Vergroesserung_GroupBox);
    Groesse_TrackBar->setGeometry(96, 18, 160, 32);
    Groesse_TrackBar->setRange(1, 3);
    Groesse_TrackBar->setPageStep(1);
    Groesse_TrackBar->setSingleStep(1);
    Groesse_TrackBar->setTickPosition(QSlider::TicksBelow);
    Groesse_TrackBar->setTickInterval(1);
    Groesse_TrackBar->setValue(3);

    GroupBox2 = new QGroupBox("Position", Eingabe_GroupBox);
    GroupBox2->setGeometry(16, 367, 266, 54);
    Label5 = Beschriftung(GroupBox2, "X :", 16, 23);
    // Nothing to read out until the mouse first moves over the plot.
    StaticText1 = Anzeige(GroupBox2, "", 45, 24, 84, 17);
    Label7 = Beschriftung(GroupBox2, "Y:", 144, 24);
    StaticText2 = Anzeige(GroupBox2, "", 168, 24, 86, 17);

    Button1 = Knopf(Eingabe_GroupBox, "Integral-. und Differenzialrechnung", 24, 440, 257, 41);
    Button1->setFont(Schrift::Pixel(Schrift::Sans, 13, true));
}

void Plotter_Seite::Verbinden_Alle() {
    Verbinden(Zeichnen_Button, &QPushButton::clicked, this, &Plotter_Seite::Zeichnen_ButtonClick);
    Verbinden(Clr_Button, &QPushButton::clicked, this, &Plotter_Seite::Clr_ButtonClick);
    Verbinden(Linien_RadioButton, &QRadioButton::clicked, this,
              &Plotter_Seite::LinienPunkte_RadioButtonClick);
    Verbinden(Punkte_RadioButton, &QRadioButton::clicked, this,
              &Plotter_Seite::LinienPunkte_RadioButtonClick);
    Verbinden(Groesse_TrackBar, &QSlider::valueChanged, this,
              &Plotter_Seite::Groesse_TrackBarChange);
    Verbinden(Plot_Image, &Plot_Bild::Maus_Bewegt, this, &Plotter_Seite::Plot_ImageMouseMove);
    Verbinden(Plot_Image, &Plot_Bild::Maus_Verlassen, this, &Plotter_Seite::Plot_ImageMouseLeave);
    Verbinden(Button1, &QPushButton::clicked, this, &Plotter_Seite::Button1Click);
    // Return in a formula draws, as "Zeichnen" does.
    for (int i = 1; i <= Formel_Anzahl; ++i)
        connect(Formel_Edit[i], &QLineEdit::returnPressed, Zeichnen_Button, &QPushButton::click);
}

void Plotter_Seite::Formel_Markieren(int nummer, const std::vector<std::string>& hinweise) {
    QLineEdit* edit = Formel_Edit[nummer];
    QStringList zeilen;
    for (const std::string& hinweis : hinweise)
        zeilen << QString::fromStdString(hinweis);
    edit->setToolTip(zeilen.join('\n'));
    // A new style sheet restyles the edit, which costs more than the whole curve: only a
    // change of the mark sets it.
    if (markiert_[nummer] == !hinweise.empty()) return;
    markiert_[nummer] = !hinweise.empty();
    if (hinweise.empty()) {
        edit->setStyleSheet(QString());
        return;
    }
    // The style sheet replaces the palette, so it names the edit's colours again.
    edit->setStyleSheet(QString("QLineEdit { border: 2px solid rgb(255,0,0); background-color: %1; "
                                "color: %2; }")
                            .arg(Farbe::Blau.name(), Kurven_Farbe(nummer).name()));
}

void Plotter_Seite::Flaeche_Einrichten() {
    Leinwand& flaeche = Plot_Image->Flaeche;
    Plot_Rechteck = {0, 0, flaeche.Breite(), flaeche.Hoehe()};
    flaeche.Pinsel_Farbe = Farbe::Schwarz;
    flaeche.Schrift = Schrift::Pixel(Schrift::Sans, 11);
    flaeche.FillRect(Plot_Rechteck.Links, Plot_Rechteck.Oben, Plot_Rechteck.Rechts,
                     Plot_Rechteck.Unten);
    Massstab = 30;
    Vergroesser_StaticText->setText("10");
    Hintergrund_Bitmap.Groesse_Setzen(flaeche.Breite(), flaeche.Hoehe());
}

// The click is performed by calling its handler. The copy into Hintergrund_Bitmap and the
// repaint that would follow it are the draw's own last steps already, and an error that ends
// the draw would skip them here too.
void Plotter_Seite::FormShow() {
    Zeichnen_ButtonClick();
}
