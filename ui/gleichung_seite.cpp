#include "ui/gleichung_seite.h"

#include "platform/fehlerbericht.h"
#include "platform/ttimer.h"
#include "solve/text/c_format.h"
#include "solve/text/umwandlung.h"
#include "ui/bedienelemente.h"
#include "ui/beispiele.h"
#include "ui/schriften.h"
#include "worker/auftrag.h"
#include "worker/ergebnisse.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

namespace {

constexpr int Um_Grenze = 1000000000;
constexpr int Bereich_Grenze = 100000;
const char* const Schrittweiten[3] = {"0.1", "0.01", "0.001"};
const long double Schritte[3] = {10, 100, 1000};

// The two number edits take digits and backspace only; keys that type nothing (arrows,
// Delete) are not characters and pass, and Tab moves on to the next control.
class Ziffern_Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::KeyPress) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab)
                return QObject::eventFilter(objekt, ereignis);
            for (const QChar zeichen : taste->text())
                if ((zeichen < '0' || zeichen > '9') && zeichen != QChar('\b')) return true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

QLabel* Beschriftung(QWidget* eltern, const QString& text, int links, int oben) {
    auto* label = new QLabel(text, eltern);
    label->setFont(Schrift::Pixel(Schrift::Sans, 16));
    label->adjustSize();
    label->move(links, oben);
    return label;
}

QLabel* Grenzanzeige(QWidget* eltern, int links, int oben, int breite) {
    auto* label = new QLabel(eltern);
    label->setGeometry(links, oben, breite, 17);
    label->setFont(Schrift::Pixel(Schrift::Sans, 16, true));
    label->setAutoFillBackground(true);
    label->setStyleSheet("QLabel { color: rgb(0,255,0); background-color: black; }");
    return label;
}

// Return in either side of the equation clicks "=" while it is enabled; Escape clicks
// "Abbrechen" while it is shown (a shortcut of a hidden button does not fire).
void Tastatur_Verbinden(Gleichung_Seite* seite) {
    for (QLineEdit* edit : {seite->GleichLinks_LineEdit, seite->GleichRechts_LineEdit})
        QObject::connect(edit, &QLineEdit::returnPressed, seite, [seite] {
            if (seite->IstGleich_Button->isEnabled()) seite->IstGleich_Button->click();
        });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), seite->Abbrechen_Button);
    QObject::connect(escape, &QShortcut::activated, seite,
                     [seite] { seite->Abbrechen_Button->click(); });

    // Both sides first, then what acts on them, then the search range, then the results.
    QWidget* const folge[] = {seite->GleichLinks_LineEdit,
                              seite->GleichRechts_LineEdit,
                              seite->IstGleich_Button,
                              seite->Abbrechen_Button,
                              seite->Beispiel_Button,
                              seite->EingabeClear_Button,
                              seite->Um_Edit,
                              seite->Bereich_Edit,
                              seite->Schrittweiter_Items[0],
                              seite->Schrittweiter_Items[1],
                              seite->Schrittweiter_Items[2],
                              seite->Ergebnisse_ListBox,
                              seite->ListBoxClear_Button};
    for (std::size_t i = 1; i < std::size(folge); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

} // namespace

Gleichung_Seite::Gleichung_Seite(QWidget* parent, TTimer& ausgabe_xwerte)
    : QWidget(parent), Ausgabe_XWerte(ausgabe_xwerte) {
    Anordnen();
    Verbinden_Alle();
}

void Gleichung_Seite::Anordnen() {
    GleichLinks_LineEdit = new QLineEdit(this);
    GleichLinks_LineEdit->setGeometry(8, 8, 419, 28);
    GleichLinks_LineEdit->setFont(Schrift::Pixel(Schrift::Sans, 16, true));
    IstGleich_Button = Knopf(this, "=", 440, 11, 38, 25);
    GleichRechts_LineEdit = new QLineEdit(this);
    GleichRechts_LineEdit->setGeometry(492, 12, 365, 28);
    GleichRechts_LineEdit->setFont(Schrift::Pixel(Schrift::Sans, 16, true));
    EingabeClear_Button = Knopf(this, "Eingabe Löschen", 863, 11, 114, 25);
    Abbrechen_Button = Knopf(this, "Abbrechen", 863, 42, 114, 26);
    Abbrechen_Button->setFont(Schrift::Pixel(Schrift::Sans, 16, true));
    Abbrechen_Button->setStyleSheet("QPushButton { color: red; }");
    Abbrechen_Button->hide();
    Beispiel_Button = Knopf(this, "Beispiele", 390, 47, 146, 25);

    Suchbereich_GroupBox1 = new QGroupBox("Suchbereich", this);
    Suchbereich_GroupBox1->setGeometry(22, 95, 802, 113);
    Label2 = Beschriftung(Suchbereich_GroupBox1, "Um:", 16, 29);
    Um_Edit = new QLineEdit("0", Suchbereich_GroupBox1);
    Um_Edit->setGeometry(67, 29, 121, 21);
    Label1 = Beschriftung(Suchbereich_GroupBox1, "Bereich+- :", 194, 29);
    Bereich_Edit = new QLineEdit("0", Suchbereich_GroupBox1);
    Bereich_Edit->setGeometry(288, 29, 121, 21);
    Schrittweiter_RadioGroup = new QGroupBox("Schrittweite", Suchbereich_GroupBox1);
    Schrittweiter_RadioGroup->setGeometry(432, 25, 76, 66);
    for (int i = 0; i < 3; ++i) {
        Schrittweiter_Items[i] = new QRadioButton(Schrittweiten[i], Schrittweiter_RadioGroup);
        Schrittweiter_Items[i]->setGeometry(6, 15 + 16 * i, 66, 16);
    }
    Schrittweiter_Items[1]->setChecked(true);
    von_Label = Beschriftung(Suchbereich_GroupBox1, "von:", 530, 21);
    MinX_Label = Grenzanzeige(Suchbereich_GroupBox1, 580, 21, 76);
    Label4 = Beschriftung(Suchbereich_GroupBox1, "bis:", 694, 23);
    MaxX_Label = Grenzanzeige(Suchbereich_GroupBox1, 738, 22, 121);

    Ergebnisse_ListBox = new QListWidget(this);
    Ergebnisse_ListBox->setGeometry(16, 227, 806, 391);
    Ergebnisse_ListBox->setFont(Schrift::Pixel(Schrift::Sans, 16, true));
    Ergebnisse_ListBox->setUniformItemSizes(true);
    Ergebnisse_ListBox->setStyleSheet("QListWidget::item { height: 20px; }");
    ListBoxClear_Button = Knopf(this, "ListBox Löschen", 355, 624, 137, 25);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setOrientation(Qt::Vertical);
    ProgressBar1->setGeometry(887, 74, 50, 576);
    ProgressBar1->setRange(0, 2000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Fortschritt_Anzeige = new QTimer(this);
    Fortschritt_Anzeige->setInterval(100);
}

void Gleichung_Seite::Verbinden_Alle() {
    auto* filter = new Ziffern_Filter(this);
    Um_Edit->installEventFilter(filter);
    Bereich_Edit->installEventFilter(filter);
    Verbinden(Um_Edit, &QLineEdit::textChanged, this, &Gleichung_Seite::Um_EditChange);
    Verbinden(Bereich_Edit, &QLineEdit::textChanged, this, &Gleichung_Seite::Bereich_EditChange);
    for (QRadioButton* item : Schrittweiter_Items)
        Verbinden(item, &QRadioButton::clicked, this,
                  &Gleichung_Seite::Schrittweiter_RadioGroupClick);
    Verbinden(IstGleich_Button, &QPushButton::clicked, this,
              &Gleichung_Seite::IstGleich_ButtonClick);
    Verbinden(Abbrechen_Button, &QPushButton::clicked, this,
              &Gleichung_Seite::Abbrechen_ButtonClick);
    Verbinden(EingabeClear_Button, &QPushButton::clicked, this,
              &Gleichung_Seite::EingabeClear_ButtonClick);
    Verbinden(ListBoxClear_Button, &QPushButton::clicked, this,
              &Gleichung_Seite::ListBoxClear_ButtonClick);
    Verbinden(Beispiel_Button, &QPushButton::clicked, this, &Gleichung_Seite::Beispiel_ButtonClick);
    Tastatur_Verbinden(this);
    // The scan stores the step it evaluates; reading it costs the search nothing.
    connect(Fortschritt_Anzeige, &QTimer::timeout, this,
            [this] { ProgressBar1->setValue(Fortschritt.load(std::memory_order_relaxed)); });
}

void Gleichung_Seite::Fortschritt_Verfolgen() {
    Fortschritt_Anzeige->start();
}

void Gleichung_Seite::Anfangswerte_Setzen() {
    Um_Edit->setText("0");
    Bereich_Edit->setText("1000");
    Grenzen_Beschriften();
    Schritte_je_Einheit = 100;
}

void Gleichung_Seite::Grenzen_Beschriften() {
    const long long um = Um_Wert;
    const long long bereich = Bereich_Wert;
    MinX_Label->setText(QString::number(um - bereich));
    MaxX_Label->setText(QString::number(um + bereich));
}

void Gleichung_Seite::Um_EditChange() {
    if (Um_Edit->text().isEmpty()) Um_Edit->setText("0");
    Um_Wert = StrToInt(Text_Von(Um_Edit));
    const QString korrigiert =
        Um_Wert > Um_Grenze ? QString::number(Um_Grenze) : QString::number(Um_Wert.load());
    if (korrigiert != Um_Edit->text()) Um_Edit->setText(korrigiert);
    Grenzen_Beschriften();
}

void Gleichung_Seite::Bereich_EditChange() {
    if (Bereich_Edit->text().isEmpty()) Bereich_Edit->setText("1");
    Bereich_Wert = StrToInt(Text_Von(Bereich_Edit));
    QString korrigiert = QString::number(Bereich_Wert.load());
    if (Bereich_Wert > Bereich_Grenze)
        korrigiert = QString::number(Bereich_Grenze);
    else if (Bereich_Wert < 1)
        korrigiert = "1";
    if (korrigiert != Bereich_Edit->text()) Bereich_Edit->setText(korrigiert);
    Grenzen_Beschriften();
}

int Gleichung_Seite::Schrittweite_Index() const {
    for (int i = 0; i < 3; ++i)
        if (Schrittweiter_Items[i]->isChecked()) return i;
    return -1;
}

void Gleichung_Seite::Schrittweite_Waehlen(int index) {
    Schrittweiter_Items[index]->setChecked(true);
    Schrittweiter_RadioGroupClick();
}

void Gleichung_Seite::Schrittweiter_RadioGroupClick() {
    const int index = Schrittweite_Index();
    if (index < 0) return;
    const QString text = Schrittweiter_Items[index]->text();
    for (int i = 0; i < 3; ++i)
        if (text == Schrittweiten[i]) Schritte_je_Einheit = Schritte[i];
}

void Gleichung_Seite::IstGleich_ButtonClick() {
    Abbrechen_Button->show();
    const long double um = Um_Wert;
    const long double bereich = Bereich_Wert;
    const long double schritte = ((um + bereich) - (um - bereich)) * Schritte_je_Einheit.load();
    ProgressBar1->setMinimum(0);
    ProgressBar1->setMaximum(static_cast<int>(std::trunc(schritte)));
    Fortschritt = 0;
    ProgressBar1->setValue(0);
    Auftrag_Anfordern(Auftrag_Gleichung);
    Fortschritt_Verfolgen();
    IstGleich_Button->setEnabled(false);
    Beispiel_Button->setEnabled(false);
}

void Gleichung_Seite::Abbrechen_ButtonClick() {
    if (Abbrechen_Anfordern()) {
        // The worker never saw the request: nothing runs, so nothing will enable the timer.
        Nur_Zuruecksetzen = true;
        Ausgabe_XWerte.Enabled(true);
    }
    // The stopped scan may still store the step it was at; the bar stays at 0.
    Fortschritt_Anzeige->stop();
    Fortschritt = 0;
    ProgressBar1->setValue(0);
}

void Gleichung_Seite::Ausgabe_XWerteTimer() {
    Fortschritt_Anzeige->stop();
    ProgressBar1->setValue(Fortschritt);
    Ausgabe_XWerte.Enabled(false);
    IstGleich_Button->setEnabled(true);
    Beispiel_Button->setEnabled(true);
    if (!Nur_Zuruecksetzen) Ergebnisse_Ausgeben();
    Nur_Zuruecksetzen = false;
    Abbrechen_Button->hide();
}

void Gleichung_Seite::Ergebnisse_Ausgeben() {
    for (const std::string& zeile : Ergebnis_Zeilen(Ergebnis)) {
        Ergebnisse_ListBox->addItem(QString::fromStdString(zeile));
        Ergebnisse_ListBox->scrollToBottom();
    }
    Ergebnisse_ListBox->addItem(QString(161, QChar('-')));
    Ergebnisse_ListBox->scrollToBottom();
}

void Gleichung_Seite::EingabeClear_ButtonClick() {
    GleichRechts_LineEdit->clear();
    GleichLinks_LineEdit->clear();
}

void Gleichung_Seite::ListBoxClear_ButtonClick() {
    Ergebnisse_ListBox->clear();
}

void Gleichung_Seite::Beispiel_ButtonClick() {
    Beispiel_Nr = Beispiel_Nr < Beispiel_Anzahl ? Beispiel_Nr + 1 : 1;
    Beispiel_Button->setText(QString::fromStdString(Format_C("Beipiel-Nr: %d", Beispiel_Nr)));
    const QString beispiel = QString::fromLatin1(Beispiele[Beispiel_Nr]);
    const qsizetype gleich = beispiel.indexOf('=');
    GleichLinks_LineEdit->setText(beispiel.left(gleich));
    GleichRechts_LineEdit->setText(beispiel.mid(gleich + 1));
    IstGleich_ButtonClick();
}
