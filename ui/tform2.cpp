/*
 * Builds the integral dialog's widgets inside one group box and wires them up. Buttons go through
 * Verbinden, and each of the five edits gets an event filter that runs its key-press and
 * double-click handlers. Return in any edit clicks the calculate button, and typing in a bound
 * clears the plotter's shaded areas. The constructor also makes AusgabeIntegral, a 100 ms timer
 * whose tick runs AusgabeIntegralTimer. The radio buttons switch between one and two equations,
 * showing or hiding the g(x) edit and setting Anzahl_Gleichungen. Escape and closing only hide the
 * dialog, and the first showing centres it over the main window.
 */
#include "ui/tform2.h"

#include "platform/fehlerbericht.h"
#include "platform/ttimer.h"
#include "ui/bedienelemente.h"
#include "ui/ergebnisse_kopieren.h"
#include "ui/formulare.h"
#include "ui/plotter_seite.h"
#include "ui/schriften.h"
#include "ui/tform1.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>

namespace {

// An edit's key-press and double-click handlers. The key handler sees each typed character
// and may replace it; the replacement is typed instead.
class Eingabe_Filter : public QObject {
public:
    // The filter is a child of the edit, so it is deleted with it. Either handler may be empty;
    // that kind of event then reaches the edit unchanged.
    Eingabe_Filter(QLineEdit* edit, std::function<void(QChar&)> taste,
                   std::function<void()> doppelklick)
        : QObject(edit), taste_(std::move(taste)), doppelklick_(std::move(doppelklick)) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::KeyPress && taste_) {
            auto* taste = static_cast<QKeyEvent*>(ereignis);
            // Keys with no text, such as the arrows, or with several characters go to the edit
            // untouched.
            if (taste->text().size() != 1) return false;
            const QChar getippt = taste->text().at(0);
            QChar zeichen = getippt;
            // A handler that failed has been reported; its key is dropped.
            if (!Geschuetzt([&] { taste_(zeichen); })) return true;
            // A character the handler left alone lets the original event through.
            if (zeichen == getippt) return false;
            // The replacement is a fresh key event carrying the upper-case code of the new
            // character. It passes this filter again, so a handler must leave its own replacement
            // unchanged or the sending would repeat. Punkt_Zu_Komma keeps ',' as it is.
            QKeyEvent ersatz(QEvent::KeyPress, static_cast<int>(zeichen.toUpper().unicode()),
                             taste->modifiers(), QString(zeichen));
            QCoreApplication::sendEvent(objekt, &ersatz);
            // The original key is swallowed, so only the replacement is typed.
            return true;
        }
        if (ereignis->type() == QEvent::MouseButtonDblClick && doppelklick_) {
            // The double click is consumed even when the handler fails, so the edit never also
            // runs its own double-click selection.
            Geschuetzt(doppelklick_);
            return true;
        }
        return false;
    }

private:
    std::function<void(QChar&)> taste_;
    std::function<void()> doppelklick_;
};

// The numbers are typed with the decimal comma.
void Punkt_Zu_Komma(QChar& zeichen) {
    if (zeichen == QChar('.')) zeichen = QChar(',');
}

QLabel* Beschriftung(QWidget* eltern, const QString& text, const QFont& schrift) {
    auto* label = new QLabel(text, eltern);
    label->setFont(schrift);
    return label;
}

// Every edit of the dialog uses the bold 9.75-point sans font. breite is only a minimum, so the
// layout may widen the edit.
QLineEdit* Eingabe(QWidget* eltern, const QString& text, int breite) {
    auto* edit = new QLineEdit(text, eltern);
    edit->setMinimumWidth(breite);
    edit->setFont(Schrift::Punkt(Schrift::Sans, 9.75, true));
    return edit;
}

QGroupBox* Gruppe(QWidget* eltern, const QString& titel, const QFont& schrift) {
    auto* gruppe = new QGroupBox(titel, eltern);
    gruppe->setFont(schrift);
    return gruppe;
}

} // namespace

// CustomizeWindowHint with only these hints gives a title bar with a system menu and a close
// button but no minimize or maximize button. WindowStaysOnTopHint keeps the dialog above other
// windows.
TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setWindowTitle("Integral-. u. Differntialrechnung");
    setModal(false);
    setFont(Schrift::Basis());
    resize(545, 419);
    // Anordnen must run before Verbinden_Alle, which connects and orders the widgets it creates.
    Anordnen();
    // Parented to the dialog, so the timer is deleted with it.
    AusgabeIntegral = new TTimer(this);
    AusgabeIntegral->Interval(100);
    AusgabeIntegral->OnTimer = [this] { AusgabeIntegralTimer(); };
    Verbinden_Alle();
}

void TForm2::Anordnen() {
    const QFont normal = Schrift::Punkt(Schrift::Sans, 9.75);
    const QFont fett = Schrift::Punkt(Schrift::Sans, 9.75, true);

    GroupBox1 =
        Gruppe(this, "Ermittelt die Fläche zwischen dem Graphen  von f(x) und der X-Achse.", fett);
    NrGleichungRadioGroup = Gruppe(GroupBox1, "Anzahl:", normal);
    const char* const items[2] = {"1 Gleichung", "2 Gleichungen"};
    auto* anzahl = new QVBoxLayout(NrGleichungRadioGroup);
    for (int i = 0; i < 2; ++i) {
        NrGleichung_Items[i] = new QRadioButton(items[i], NrGleichungRadioGroup);
        anzahl->addWidget(NrGleichung_Items[i]);
    }
    // The first item checked matches the starting state: Anzahl_Gleichungen is 1, the g(x) label
    // is disabled and its edit hidden.
    NrGleichung_Items[0]->setChecked(true);

    Label1 = Beschriftung(GroupBox1, "f(x)=", fett);
    G1_Edit = Eingabe(GroupBox1, "x^3-x^2-6x", 200);
    G2_Label = Beschriftung(GroupBox1, "g(x)=", fett);
    G2_Label->setEnabled(false);
    G2_Edit = Eingabe(GroupBox1, "x^2", 200);
    Platz_Halten(G2_Edit);
    G2_Edit->hide();

    GroupBox3 = Gruppe(GroupBox1, "Grenzen", normal);
    Label2 = Beschriftung(GroupBox3, "Xu=", fett);
    Xu_Edit = Eingabe(GroupBox3, "-2", 80);
    Label3 = Beschriftung(GroupBox3, "Xo=", fett);
    Xo_Edit = Eingabe(GroupBox3, "3", 80);
    // Stretch 1 and 3 go to the two edits, so they share any extra width while the labels keep
    // theirs.
    auto* grenzen = Zeile({Label2, Xu_Edit, Label3, Xo_Edit});
    grenzen->setStretch(1, 1);
    grenzen->setStretch(3, 1);
    GroupBox3->setLayout(grenzen);

    Ausbage_GroupBox = Gruppe(GroupBox1, "Steigung im Punkt xp von f(x)", fett);
    Label4 = Beschriftung(Ausbage_GroupBox, "Xp=", normal);
    Xp_Edit = Eingabe(Ausbage_GroupBox, "3,141592654", 104);
    Label5 = Beschriftung(Ausbage_GroupBox, "", fett);
    Ausbage_GroupBox->setLayout(Zeile({Label4, Xp_Edit, Label5}));

    Copy_Button = Knopf(GroupBox1, "Copy y1 nach f(x)  u. y2 nach g(x) von der Eingabe", 0);
    // In a dialog Return would otherwise click a button from inside an edit.
    Copy_Button->setAutoDefault(false);
    Copy_Button->setFont(Schrift::Basis());

    Ausgabe_ListBox = new QListWidget(GroupBox1);
    Ausgabe_ListBox->setFont(fett);
    // Uniform sizes let the list lay out long reports from one item's size.
    Ausgabe_ListBox->setUniformItemSizes(true);
    Ausgabe_ListBox->setMinimumHeight(80);
    // The style sheet gives every item the same height: the font's line height, but at least 16
    // px.
    Ausgabe_ListBox->setStyleSheet(QString("QListWidget::item { height: %1px; }")
                                       .arg(std::max(16, Ausgabe_ListBox->fontMetrics().height())));
    Kopierbar_Machen(Ausgabe_ListBox);

    Integral_BerechenButton = Knopf(GroupBox1, "Integral_Berechen", 193);
    // Not auto-default, for the same reason as the copy button.
    Integral_BerechenButton->setAutoDefault(false);
    Anordnen_Im_Raster();
}

// The choice of one or two graphs beside the formulas and bounds it decides; the slope and
// the copy button below them; then the report, which takes the room the dialog is given.
void TForm2::Anordnen_Im_Raster() {
    auto* raster = new QGridLayout(GroupBox1);
    raster->addWidget(NrGleichungRadioGroup, 0, 0, 3, 1);
    raster->addWidget(Label1, 0, 1);
    raster->addWidget(G1_Edit, 0, 2);
    raster->addWidget(G2_Label, 1, 1);
    raster->addWidget(G2_Edit, 1, 2);
    raster->addWidget(GroupBox3, 2, 1, 1, 2);
    raster->addLayout(Zeile({Ausbage_GroupBox, nullptr, Copy_Button}), 3, 0, 1, 3);
    raster->addWidget(Ausgabe_ListBox, 4, 0, 1, 3);
    raster->addLayout(Mittig({Integral_BerechenButton}), 5, 0, 1, 3);
    // Column 2 holds the formula edits and widens with the dialog. Row 4, the report list, takes
    // any extra height.
    raster->setColumnStretch(2, 1);
    raster->setRowStretch(4, 1);

    // The dialog's own layout holds only the group box, with 8 px margins.
    auto* dialog = new QVBoxLayout(this);
    dialog->setContentsMargins(8, 8, 8, 8);
    dialog->addWidget(GroupBox1);
}

void TForm2::Verbinden_Alle() {
    // Both radio buttons run the same handler, which reads which one is now checked.
    for (QRadioButton* item : NrGleichung_Items)
        Verbinden(item, &QRadioButton::clicked, this, &TForm2::NrGleichungRadioGroupClick);
    Verbinden(Copy_Button, &QPushButton::clicked, this, &TForm2::Copy_ButtonClick);
    Verbinden(Integral_BerechenButton, &QPushButton::clicked, this,
              &TForm2::Integral_BerechenButtonClick);

    // Each filter is parented to its edit; the lambdas route its callbacks to this dialog's
    // handlers.
    new Eingabe_Filter(
        G1_Edit, [this](QChar& key) { G1_EditKeyPress(key); }, [this] { G1_EditDblClick(); });
    new Eingabe_Filter(
        G2_Edit, [this](QChar& key) { G2_EditKeyPress(key); }, [this] { G2_EditDblClick(); });
    new Eingabe_Filter(
        Xo_Edit, [this](QChar& key) { Xo_EditKeyPress(key); }, [this] { Xo_EditDblClick(); });
    new Eingabe_Filter(
        Xu_Edit, [this](QChar& key) { Xu_EditKeyPress(key); }, [this] { Xu_EditDblClick(); });
    // Xp_Edit has no double-click handler, so a double click there keeps the edit's own behaviour.
    new Eingabe_Filter(
        Xp_Edit, [this](QChar& key) { Xp_EditKeyPress(key); }, nullptr);

    // The shaded areas belong to the bounds of the report that drew them.
    for (QLineEdit* grenze : {Xu_Edit, Xo_Edit})
        connect(grenze, &QLineEdit::textEdited, this, [] {
            // textEdited fires for typing only, not for setText, so bounds written by code keep
            // the areas. Without a main window there is nothing to clear.
            if (Form1 != nullptr) Form1->Plotter->Flaechen_Entfernen();
        });

    // Return in any edit starts the calculation, as "Integral_Berechen" does.
    for (QLineEdit* edit : {G1_Edit, G2_Edit, Xu_Edit, Xo_Edit, Xp_Edit})
        connect(edit, &QLineEdit::returnPressed, Integral_BerechenButton, &QPushButton::click);

    // Top to bottom, left to right; Tab passes over the g(x) edit while it is hidden.
    QWidget* const folge[] = {NrGleichung_Items[0],
                              NrGleichung_Items[1],
                              G1_Edit,
                              G2_Edit,
                              Xu_Edit,
                              Xo_Edit,
                              Xp_Edit,
                              Copy_Button,
                              Ausgabe_ListBox,
                              Integral_BerechenButton};
    // Each widget is chained to the one before it: 10 widgets give 9 setTabOrder calls.
    for (std::size_t i = 1; i < std::size(folge); ++i)
        setTabOrder(folge[i - 1], folge[i]);
}

// Centred over the main window when first shown; afterwards it stays where the user put it.
void TForm2::setVisible(bool visible) {
    // zentriert_ is set before centring, so every later showing keeps the position the user chose.
    if (visible && !zentriert_) {
        zentriert_ = true;
        Zentrieren();
    }
    QDialog::setVisible(visible);
}

void TForm2::Zentrieren() {
    // The main window is preferred over the parent. With neither, the dialog stays where the
    // window system puts it.
    const QWidget* haupt = Form1 != nullptr ? static_cast<const QWidget*>(Form1) : parentWidget();
    if (haupt == nullptr) return;
    const QRect rahmen = haupt->frameGeometry();
    // Our frame is not known before the first showing; it matches the main window's.
    const QSize aussen = size() + (rahmen.size() - haupt->size());
    // Example: a main frame of 800×600 at (100, 50) with a 780×570 client area has a 20×30 border.
    // Our 545×419 then counts as 565×449, giving x = 100 + 235/2 = 217 and y = 50 + 151/2 = 125.
    move(rahmen.x() + (rahmen.width() - aussen.width()) / 2,
         rahmen.y() + (rahmen.height() - aussen.height()) / 2);
}

// Escape hides the dialog, as closing it does; it keeps its edits, its mode and its report.
void TForm2::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        // Accepted and handled here instead of by QDialog, whose own Escape handling would reject
        // the dialog.
        ereignis->accept();
        hide();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

int TForm2::NrGleichung_Index() const {
    for (int i = 0; i < 2; ++i)
        if (NrGleichung_Items[i]->isChecked()) return i;
    return -1;
}

void TForm2::NrGleichungRadioGroupClick() {
    // With neither item checked nothing changes.
    switch (NrGleichung_Index()) {
    case 0:
        G2_Label->setEnabled(false);
        // Hidden, the edit also drops out of the Tab chain.
        G2_Edit->hide();
        Anzahl_Gleichungen = 1;
        GroupBox1->setTitle("Ermittelt die Fläche zwischen den Graphen f(x) und der xAchse.");
        break;
    case 1:
        G2_Label->setEnabled(true);
        G2_Edit->show();
        Anzahl_Gleichungen = 2;
        GroupBox1->setTitle("Ermittelt die Fläche zwischen den Graphen f(x) und g(x).");
        break;
    default:
        break;
    }
}

// Unlike the bound edits' handler, this one does not check Form1: the main window and its plotter
// must exist.
void TForm2::Copy_ButtonClick() {
    G1_Edit->setText(Form1->Plotter->y1_Edit->text());
    G2_Edit->setText(Form1->Plotter->y2_Edit->text());
}

// A double click empties the edit; the same holds for G2, Xo and Xu.
void TForm2::G1_EditDblClick() {
    G1_Edit->clear();
}

void TForm2::G2_EditDblClick() {
    G2_Edit->clear();
}

void TForm2::Xo_EditDblClick() {
    Xo_Edit->clear();
}

void TForm2::Xu_EditDblClick() {
    Xu_Edit->clear();
}

// All five key handlers only turn a typed point into a comma, which the filter then types instead.
void TForm2::G1_EditKeyPress(QChar& Key) {
    Punkt_Zu_Komma(Key);
}

void TForm2::G2_EditKeyPress(QChar& Key) {
    Punkt_Zu_Komma(Key);
}

void TForm2::Xo_EditKeyPress(QChar& Key) {
    Punkt_Zu_Komma(Key);
}

void TForm2::Xu_EditKeyPress(QChar& Key) {
    Punkt_Zu_Komma(Key);
}

void TForm2::Xp_EditKeyPress(QChar& Key) {
    Punkt_Zu_Komma(Key);
}
