/*
 * Builds the plotter page's widgets and wires their signals. The plot picture sits in a scroll
 * area that keeps its visible centre when resized, with the formula rows, scale slider, position
 * read-out and integral button beside it. The constructor sets the page colours, then Anordnen
 * creates and lays out the widgets, and then Verbinden_Alle connects them, so every widget it
 * connects already exists. Later, Flaeche_Einrichten prepares the surface, the scale and the view,
 * and FormShow draws the first plot through the same handler as the "Zeichnen" button.
 */
#include "ui/plotter_seite.h"

#include "platform/fehlerbericht.h"
#include "ui/bedienelemente.h"
#include "ui/plot_bild.h"
#include "ui/plot_farben.h"
#include "ui/schriften.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStringList>

namespace {

// Side of the square plot surface in pixels, passed to Plot_Bild as both width and height.
constexpr int Flaechen_Groesse = 2050;
// Index 0 is an unused empty entry, so formula number i reads Anfangs_Formeln[i], just as
// Formel_Edit[i] and Formel_CheckBox[i] do.
const char* const Anfangs_Formeln[Plotter_Seite::Formel_Anzahl + 1] = {
    "", "x^3-x^2-6x", "x^2", "5*sin(x)", "x^3", "1/x", "5*cos(x)"};

// Sets both the Window and Base roles, and both text roles, so labels (Window) and line edits
// (Base) get the same colours. Without setAutoFillBackground a QLabel would not paint its Window
// colour.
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
QLabel* Anzeige(QWidget* eltern, const QString& text, int breite) {
    auto* anzeige = new QLabel(text, eltern);
    anzeige->setFont(Schrift::Punkt(Schrift::Sans, 12));
    anzeige->setMinimumWidth(breite);
    anzeige->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    anzeige->setLineWidth(1);
    Farben_Setzen(anzeige, Farbe::Schwarz, Farbe::Lime);
    return anzeige;
}

// Bold 12-point caption, used for the "X :" and "Y:" labels in front of the read-outs.
QLabel* Beschriftung(QWidget* eltern, const QString& text) {
    auto* label = new QLabel(text, eltern);
    label->setFont(Schrift::Punkt(Schrift::Sans, 12, true));
    return label;
}

// Keeps the point in the middle of the visible part where it is when the view's size changes;
// the first size puts the origin there.
class Mittig_Rollend : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    // The old centre is read before the base class resizes, because the base resize changes the
    // scroll bar ranges. Example: an old viewport 400 wide at scroll value 800 gives centre 1000;
    // a new width of 600 then sets the value to 1000 - 300 = 700.
    void resizeEvent(QResizeEvent* ereignis) override {
        const int mitte_x = Mitte(horizontalScrollBar(), bisher_.width());
        const int mitte_y = Mitte(verticalScrollBar(), bisher_.height());
        // Must run before the setValue calls, so the new values are clamped to the scroll ranges
        // of the new size.
        QScrollArea::resizeEvent(ereignis);
        bisher_ = viewport()->size();
        horizontalScrollBar()->setValue(mitte_x - bisher_.width() / 2);
        verticalScrollBar()->setValue(mitte_y - bisher_.height() / 2);
    }

private:
    // Returns the content coordinate at the middle of the visible part. A size that is not
    // positive means there was no earlier size, so the origin is returned instead.
    static int Mitte(const QScrollBar* leiste, int sichtbar) {
        return sichtbar > 0 ? leiste->value() + sichtbar / 2 : Plotter_Seite::Ursprung;
    }

    // Viewport size from the previous resize. A default QSize has width and height -1, so the
    // first resize falls back to Ursprung and centres the origin.
    QSize bisher_;
};

} // namespace

Plotter_Seite::Plotter_Seite(QWidget* parent) : QWidget(parent) {
    Farben_Setzen(this, Farbe::Silber, Qt::black);
    Anordnen();
    Verbinden_Alle();
}

void Plotter_Seite::Anordnen() {
    ScrollBox1 = new Mittig_Rollend(this);
    // Keeps Plot_Image at its own 2050×2050 size, so the area scrolls over it instead of shrinking
    // it to the viewport.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setMinimumSize(200, 200);
    Plot_Image = new Plot_Bild(Flaechen_Groesse, Flaechen_Groesse, ScrollBox1);
    ScrollBox1->setWidget(Plot_Image);

    Eingabe_GroupBox = new QGroupBox("Eingabe", this);
    // Creates Formeln_GroupBox, Vergroesserung_GroupBox, GroupBox2 and Button1 as children of
    // Eingabe_GroupBox. It must therefore follow the creation of Eingabe_GroupBox and precede the
    // addWidget calls that use them.
    Formeln_Anordnen();
    Anzeige_Anordnen();
    auto* eingabe = new QVBoxLayout(Eingabe_GroupBox);
    eingabe->addWidget(Formeln_GroupBox);
    eingabe->addWidget(Vergroesserung_GroupBox);
    eingabe->addWidget(GroupBox2);
    eingabe->addSpacing(12);
    eingabe->addWidget(Button1);
    // The stretch keeps the input groups at the top when the page is taller than they need.
    eingabe->addStretch(1);

    // Below the plot what acts on the picture itself.
    Ansicht_Button = Knopf(this, "Ansicht zurücksetzen", 130);
    Ansicht_Button->setToolTip("Zurück zur Skala des Schiebers, der Ursprung in der Mitte "
                               "(auch: Doppelklick in die Zeichnung)");
    Markieren_CheckBox = new QCheckBox("Punkte markieren", this);
    Markieren_CheckBox->setToolTip("Nullstellen, Schnittpunkte und Extrema der angehakten "
                                   "Formeln im sichtbaren Bereich");
    // Owned by the page, so its destructor, which stops and joins the search thread, runs when the
    // page is destroyed.
    Marken_Suche = new Punkt_Suche(this);
    Wertetabelle_Button = Knopf(this, "Wertetabelle …", 110);
    Bild_Button = Knopf(this, "Bild speichern …", 110);
    auto* werkzeuge = new QHBoxLayout;
    werkzeuge->addWidget(Ansicht_Button);
    werkzeuge->addSpacing(12);
    werkzeuge->addWidget(Markieren_CheckBox);
    werkzeuge->addStretch(1);
    werkzeuge->addWidget(Wertetabelle_Button);
    werkzeuge->addWidget(Bild_Button);
    auto* zeichnung = new QVBoxLayout;
    zeichnung->addWidget(ScrollBox1, 1);
    zeichnung->addLayout(werkzeuge);

    // The plot takes all the room the inputs leave.
    auto* seite = new QHBoxLayout(this);
    seite->setContentsMargins(4, 4, 4, 4);
    // Stretch 1 here and 0 for Eingabe_GroupBox: resizing the window changes only the width of the
    // plot side.
    seite->addLayout(zeichnung, 1);
    seite->addWidget(Eingabe_GroupBox);
}

void Plotter_Seite::Formeln_Anordnen() {
    Formeln_GroupBox = new QGroupBox("Formeln", Eingabe_GroupBox);
    auto* raster = new QGridLayout(Formeln_GroupBox);
    // Formula numbers run from 1 to Formel_Anzahl; row i - 1 of the grid holds formula i.
    for (int i = 1; i <= Formel_Anzahl; ++i) {
        auto* box = new QCheckBox(QString("y%1=").arg(i), Formeln_GroupBox);
        box->setFont(Schrift::Punkt(Schrift::Sans, 12, true));
        // The labels of formulas 3 and 6 are aqua and all others yellow, set through a style
        // sheet.
        const QColor schrift = (i == 3 || i == 6) ? Farbe::Aqua : Farbe::Gelb;
        box->setStyleSheet(QString("QCheckBox { color: %1; }").arg(schrift.name()));
        // Only y1 starts checked, so the first draw shows just "x^3-x^2-6x".
        box->setChecked(i == 1);
        Formel_CheckBox[i] = box;

        auto* edit = new QLineEdit(Anfangs_Formeln[i], Formeln_GroupBox);
        edit->setFont(Schrift::Punkt(Schrift::Sans, 12, true));
        edit->setMinimumWidth(201);
        // Blue background with the text in the curve's colour. Formel_Markieren repeats these two
        // colours when its style sheet replaces this palette.
        Farben_Setzen(edit, Farbe::Blau, Kurven_Farbe(i));
        Formel_Edit[i] = edit;
        raster->addWidget(box, i - 1, 0);
        raster->addWidget(edit, i - 1, 1, 1, 2);
    }
    // The named fields point to the same widgets as Formel_CheckBox and Formel_Edit, so either set
    // of fields can be used.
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
    // Lines are the default mode. Both radio buttons share Formeln_GroupBox as parent, so checking
    // one unchecks the other.
    Linien_RadioButton->setChecked(true);
    Punkte_RadioButton = new QRadioButton("Punkte *", Formeln_GroupBox);
    Zeichnen_Button = Knopf(Formeln_GroupBox, "Zeichnen", 75);
    Clr_Button = Knopf(Formeln_GroupBox, "Löschen", 75);
    // Only as wide as their text: a click beside it would else select nothing.
    raster->addWidget(Linien_RadioButton, Formel_Anzahl, 0, 1, 2, Qt::AlignLeft);
    raster->addWidget(Punkte_RadioButton, Formel_Anzahl, 2, Qt::AlignLeft);
    raster->addLayout(Mittig({Zeichnen_Button, nullptr, Clr_Button}), Formel_Anzahl + 1, 0, 1, 3);
}

void Plotter_Seite::Anzeige_Anordnen() {
    Vergroesserung_GroupBox = new QGroupBox("Sichtbare Skala", Eingabe_GroupBox);
    Vergroesserung_GroupBox->setFont(Schrift::Punkt(Schrift::Sans, 9.75));
    // Starts as "1"; Flaeche_Einrichten later sets it to "10".
    Vergroesser_StaticText = Anzeige(Vergroesserung_GroupBox, "1", 54);
    Vergroesser_StaticText->setAlignment(Qt::AlignCenter);
    Groesse_TrackBar = new QSlider(Qt::Horizontal, Vergroesserung_GroupBox);
    Groesse_TrackBar->setMinimumWidth(120);
    Groesse_TrackBar->setRange(1, 3);
    Groesse_TrackBar->setPageStep(1);
    Groesse_TrackBar->setSingleStep(1);
    Groesse_TrackBar->setTickPosition(QSlider::TicksBelow);
    Groesse_TrackBar->setTickInterval(1);
    // Set before Verbinden_Alle runs, so this initial value calls no Groesse_TrackBarChange.
    Groesse_TrackBar->setValue(3);
    auto* skala = new QHBoxLayout(Vergroesserung_GroupBox);
    skala->addWidget(Vergroesser_StaticText);
    skala->addSpacing(12);
    skala->addWidget(Groesse_TrackBar, 1);

    GroupBox2 = new QGroupBox("Position", Eingabe_GroupBox);
    Label5 = Beschriftung(GroupBox2, "X :");
    // Nothing to read out until the mouse first moves over the plot.
    StaticText1 = Anzeige(GroupBox2, "", 84);
    Label7 = Beschriftung(GroupBox2, "Y:");
    StaticText2 = Anzeige(GroupBox2, "", 86);
    auto* position = new QHBoxLayout(GroupBox2);
    position->addWidget(Label5);
    position->addWidget(StaticText1, 1);
    position->addSpacing(8);
    position->addWidget(Label7);
    position->addWidget(StaticText2, 1);

    Button1 = Knopf(Eingabe_GroupBox, "Integral-. und Differenzialrechnung", 257);
    Button1->setMinimumHeight(41);
    Button1->setFont(Schrift::Punkt(Schrift::Sans, 9.75, true));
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
    // Drawn anew at the screen's pixel ratio when the window first shows or moves screens.
    Verbinden(Plot_Image, &Plot_Bild::Skala_Geaendert, this, &Plotter_Seite::Skala_Anpassen);
    Verbinden(Button1, &QPushButton::clicked, this, &Plotter_Seite::Button1Click);
    Verbinden(Plot_Image, &Plot_Bild::Rad, this, &Plotter_Seite::Plot_ImageWheel);
    Verbinden(Plot_Image, &Plot_Bild::Gezogen, this, &Plotter_Seite::Plot_ImageZiehen);
    // A double-click on the plot and the button both run Ansicht_ButtonClick.
    Verbinden(Plot_Image, &Plot_Bild::Doppelklick, this, &Plotter_Seite::Ansicht_ButtonClick);
    Verbinden(Ansicht_Button, &QPushButton::clicked, this, &Plotter_Seite::Ansicht_ButtonClick);
    Verbinden(Bild_Button, &QPushButton::clicked, this, &Plotter_Seite::Bild_ButtonClick);
    Verbinden(Wertetabelle_Button, &QPushButton::clicked, this,
              &Plotter_Seite::Wertetabelle_ButtonClick);
    // Toggling the marking redraws, so marks appear or vanish through the normal draw path.
    Verbinden(Markieren_CheckBox, &QCheckBox::toggled, this, &Plotter_Seite::Zeichnen_ButtonClick);
    // The request number is dropped here, because Punkt_Suche::Abliefern already emits Fertig only
    // for the latest request.
    Verbinden(Marken_Suche, &Punkt_Suche::Fertig, this,
              [this](std::vector<Markierter_Punkt> punkte, quint64) {
                  Marken_Erhalten(std::move(punkte));
              });
    // The plot's own menu: the picture to take away, and the way back to the preset.
    Plot_Image->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Generic lambda, so any member handler can be passed. Each action is a child of Plot_Image,
    // and ActionsContextMenu lists the actions in the order they were added.
    const auto eintrag = [this](const QString& text, auto handler) {
        auto* aktion = new QAction(text, Plot_Image);
        Verbinden(aktion, &QAction::triggered, this, handler);
        Plot_Image->addAction(aktion);
    };
    eintrag("Bild kopieren", &Plotter_Seite::Bild_Kopieren_Click);
    eintrag("Bild speichern …", &Plotter_Seite::Bild_ButtonClick);
    eintrag("Ansicht zurücksetzen", &Plotter_Seite::Ansicht_ButtonClick);
    // Return in a formula draws, as "Zeichnen" does.
    for (int i = 1; i <= Formel_Anzahl; ++i)
        connect(Formel_Edit[i], &QLineEdit::returnPressed, Zeichnen_Button, &QPushButton::click);
}

// nummer must be 1..Formel_Anzahl. The tooltip is rewritten on every call, but the style sheet is
// set only when the mark state changes.
void Plotter_Seite::Formel_Markieren(int nummer, const std::vector<std::string>& hinweise) {
    QLineEdit* edit = Formel_Edit[nummer];
    QStringList zeilen;
    for (const std::string& hinweis : hinweise)
        zeilen << QString::fromStdString(hinweis);
    // With no hints this joins to an empty string, so the edit shows no tooltip.
    edit->setToolTip(zeilen.join('\n'));
    // A new style sheet restyles the edit, which costs more than the whole curve: only a
    // change of the mark sets it.
    if (markiert_[nummer] == !hinweise.empty()) return;
    // Remembers the state just applied. Two draws in a row that both have hints set the style
    // sheet only once.
    markiert_[nummer] = !hinweise.empty();
    if (hinweise.empty()) {
        // An empty style sheet returns the edit to the palette set by Farben_Setzen.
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
    // Right and bottom are the width and height, edges that lie just outside the surface, as
    // Rechteck defines them.
    Plot_Rechteck = {0, 0, flaeche.Breite(), flaeche.Hoehe()};
    // The colour is set before FillRect so the whole surface is filled black.
    flaeche.Pinsel_Farbe = Farbe::Schwarz;
    flaeche.Schrift = Schrift::Pixel(Schrift::Sans, 11);
    flaeche.FillRect(Plot_Rechteck.Links, Plot_Rechteck.Oben, Plot_Rechteck.Rechts,
                     Plot_Rechteck.Unten);
    // Must come before Voreinstellung, which reads Massstab; in the other order the view would get
    // a scale of 0.
    Massstab = 30;
    Ansicht = Voreinstellung();
    Vergroesser_StaticText->setText("10");
    // Matches the surface size, so a mouse move can restore the surface from this copy.
    Hintergrund_Bitmap.Groesse_Setzen(flaeche.Breite(), flaeche.Hoehe());
}

// The click is performed by calling its handler. The copy into Hintergrund_Bitmap and the
// repaint that would follow it are the draw's own last steps already, and an error that ends
// the draw would skip them here too.
void Plotter_Seite::FormShow() {
    // Draws the default plot: only the formulas checked at this point, at the view set by
    // Flaeche_Einrichten.
    Zeichnen_ButtonClick();
}
