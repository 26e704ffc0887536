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

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStringList>
#include <QTimer>

#include <algorithm>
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

// The number edits keep their own undo history: their handlers correct the text with setText
// (a leading zero dropped, a limit applied), which clears QLineEdit's own. One step is a run
// of typed characters, a run of deletions, or one paste or cut, as in a plain edit; keys the
// validator refuses change nothing and make no step.
class Zahl_Verlauf : public QObject {
public:
    explicit Zahl_Verlauf(QLineEdit* edit) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
        // A text set by code starts a new history, as setText does in any QLineEdit.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (in_arbeit_) return;
            zurueck_.clear();
            vor_.clear();
        });
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::MouseButtonPress || ereignis->type() == QEvent::FocusOut)
            letzte_ = Art::Andere;
        if (ereignis->type() != QEvent::KeyPress || in_arbeit_)
            return QObject::eventFilter(objekt, ereignis);
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->matches(QKeySequence::Undo)) return Schritt(zurueck_, vor_);
        if (taste->matches(QKeySequence::Redo)) return Schritt(vor_, zurueck_);
        const Art art = Art_Von(*taste);
        if (art == Art::Andere) {
            letzte_ = art;
            return QObject::eventFilter(objekt, ereignis);
        }
        const QString vorher = edit_->text();
        in_arbeit_ = true;
        QCoreApplication::sendEvent(edit_, taste);
        in_arbeit_ = false;
        if (edit_->text() != vorher) {
            if (art == Art::Einfuegen || art != letzte_) zurueck_.push_back(vorher);
            vor_.clear();
            letzte_ = art;
        }
        return true;
    }

private:
    enum class Art { Andere, Tippen, Loeschen, Einfuegen };

    static Art Art_Von(const QKeyEvent& taste) {
        if (taste.matches(QKeySequence::Paste) || taste.matches(QKeySequence::Cut))
            return Art::Einfuegen;
        if (taste.key() == Qt::Key_Backspace || taste.key() == Qt::Key_Delete) return Art::Loeschen;
        if (!taste.text().isEmpty() && taste.text().at(0).isPrint()) return Art::Tippen;
        return Art::Andere;
    }

    // Moves one step from `von` to `nach`; the handler of the edit runs for the restored text.
    bool Schritt(QStringList& von, QStringList& nach) {
        letzte_ = Art::Andere;
        if (von.isEmpty()) return true;
        nach.push_back(edit_->text());
        in_arbeit_ = true;
        edit_->setText(von.takeLast());
        in_arbeit_ = false;
        return true;
    }

    QLineEdit* edit_;
    QStringList zurueck_;
    QStringList vor_;
    Art letzte_ = Art::Andere;
    bool in_arbeit_ = false;
};

// A turn of the wheel over the example list would start a search for each entry it passes.
class Rad_Sperre : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Wheel) return true;
        return QObject::eventFilter(objekt, ereignis);
    }
};

// "28: X+1 = 79+2/(X+3)": the number the button shows, and the two sides it fills in.
QString Beispiel_Eintrag(int nr) {
    const QString beispiel = QString::fromLatin1(Beispiele[nr]);
    const qsizetype gleich = beispiel.indexOf('=');
    return QString("%1: %2 = %3").arg(nr).arg(beispiel.left(gleich), beispiel.mid(gleich + 1));
}

QLabel* Beschriftung(QWidget* eltern, const QString& text) {
    auto* label = new QLabel(text, eltern);
    label->setFont(Schrift::Punkt(Schrift::Sans, 12));
    return label;
}

// Wide enough for the longest bound the two number fields allow, "-1000100000".
QLabel* Grenzanzeige(QWidget* eltern, int breite) {
    auto* label = new QLabel(eltern);
    label->setFont(Schrift::Punkt(Schrift::Sans, 12, true));
    label->setMinimumWidth(
        std::max(breite, label->fontMetrics().horizontalAdvance("-1000100000") + 6));
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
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
    QWidget* const folge[] = {seite->GleichLinks_LineEdit,   seite->GleichRechts_LineEdit,
                              seite->IstGleich_Button,       seite->Abbrechen_Button,
                              seite->Beispiel_Button,        seite->Beispiel_ComboBox,
                              seite->EingabeClear_Button,    seite->Um_Edit,
                              seite->Bereich_Edit,           seite->Schrittweiter_Items[0],
                              seite->Schrittweiter_Items[1], seite->Schrittweiter_Items[2],
                              seite->Ergebnisse_ListBox,     seite->ListBoxClear_Button};
    for (std::size_t i = 1; i < std::size(folge); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

// A line of the results; one too long for a narrow list shows whole as its tooltip.
QListWidgetItem* Ergebnis_Zeile(const std::string& text) {
    auto* zeile = new QListWidgetItem(QString::fromStdString(text));
    if (zeile->text().size() > 60) zeile->setToolTip(zeile->text());
    return zeile;
}

} // namespace

Gleichung_Seite::Gleichung_Seite(QWidget* parent, TTimer& ausgabe_xwerte)
    : QWidget(parent), Ausgabe_XWerte(ausgabe_xwerte) {
    Anordnen();
    Verbinden_Alle();
}

void Gleichung_Seite::Anordnen() {
    Elemente_Anlegen();
    // Left: the equation, the examples, the search range and the results; right: clearing,
    // cancelling and the progress. The results take the room the window gives the page.
    auto* gleichung = new QHBoxLayout;
    gleichung->addWidget(GleichLinks_LineEdit, 419);
    gleichung->addWidget(IstGleich_Button);
    gleichung->addWidget(GleichRechts_LineEdit, 365);
    auto* beispiele = new QHBoxLayout;
    beispiele->addStretch(1);
    beispiele->addWidget(Beispiel_Button);
    beispiele->addWidget(Beispiel_ComboBox, 1);

    auto* links = new QVBoxLayout;
    links->addLayout(gleichung);
    links->addLayout(beispiele);
    links->addSpacing(12);
    links->addWidget(Suchbereich_GroupBox1);
    links->addWidget(Ergebnisse_ListBox, 1);
    links->addLayout(Mittig({ListBoxClear_Button}));

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(EingabeClear_Button);
    rechts->addWidget(Abbrechen_Button);
    rechts->addWidget(ProgressBar1, 1, Qt::AlignHCenter);

    auto* seite = new QHBoxLayout(this);
    seite->setContentsMargins(8, 8, 8, 8);
    seite->addLayout(links, 1);
    seite->addSpacing(12);
    seite->addLayout(rechts);

    auto* bereich = new QHBoxLayout(Suchbereich_GroupBox1);
    bereich->addWidget(Label2);
    bereich->addWidget(Um_Edit);
    bereich->addSpacing(6);
    bereich->addWidget(Label1);
    bereich->addWidget(Bereich_Edit);
    bereich->addSpacing(12);
    bereich->addWidget(Schrittweiter_RadioGroup);
    bereich->addSpacing(12);
    bereich->addWidget(von_Label);
    bereich->addWidget(MinX_Label);
    bereich->addSpacing(6);
    bereich->addWidget(Label4);
    bereich->addWidget(MaxX_Label);
    bereich->addStretch(1);
    auto* schritte = new QVBoxLayout(Schrittweiter_RadioGroup);
    schritte->setSpacing(0);
    for (QRadioButton* item : Schrittweiter_Items)
        schritte->addWidget(item);
}

void Gleichung_Seite::Elemente_Anlegen() {
    GleichLinks_LineEdit = new QLineEdit(this);
    GleichLinks_LineEdit->setFont(Schrift::Punkt(Schrift::Sans, 12, true));
    GleichLinks_LineEdit->setMinimumWidth(200);
    IstGleich_Button = Knopf(this, "=", 38);
    IstGleich_Button->setMaximumWidth(60);
    GleichRechts_LineEdit = new QLineEdit(this);
    GleichRechts_LineEdit->setFont(Schrift::Punkt(Schrift::Sans, 12, true));
    GleichRechts_LineEdit->setMinimumWidth(200);
    EingabeClear_Button = Knopf(this, "Eingabe Löschen", 114);
    Abbrechen_Button = Knopf(this, "Abbrechen", 114);
    Abbrechen_Button->setFont(Schrift::Punkt(Schrift::Sans, 12, true));
    Abbrechen_Button->setStyleSheet("QPushButton { color: red; }");
    Platz_Halten(Abbrechen_Button);
    Abbrechen_Button->hide();
    Beispiel_Button = Knopf(this, "Beispiele", 146);
    Beispiel_ComboBox = new QComboBox(this);
    Beispiel_ComboBox->setMinimumWidth(220);
    Beispiel_ComboBox->addItem("Beispiel wählen …");
    for (int nr = 1; nr <= Beispiel_Anzahl; ++nr)
        Beispiel_ComboBox->addItem(Beispiel_Eintrag(nr));
    Beispiel_ComboBox->setMaxVisibleItems(20);
    // The list is only as wide as the box; its popup shows the longest example whole.
    Beispiel_ComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Beispiel_ComboBox->setMinimumContentsLength(20);
    Beispiel_ComboBox->view()->setMinimumWidth(Beispiel_ComboBox->view()->sizeHintForColumn(0) +
                                               24);

    Suchbereich_GroupBox1 = new QGroupBox("Suchbereich", this);
    Label2 = Beschriftung(Suchbereich_GroupBox1, "Um:");
    Um_Edit = new QLineEdit("0", Suchbereich_GroupBox1);
    Um_Edit->setMinimumWidth(90);
    Um_Edit->setMaximumWidth(121);
    Label1 = Beschriftung(Suchbereich_GroupBox1, "Bereich+- :");
    Bereich_Edit = new QLineEdit("0", Suchbereich_GroupBox1);
    Bereich_Edit->setMinimumWidth(90);
    Bereich_Edit->setMaximumWidth(121);
    Schrittweiter_RadioGroup = new QGroupBox("Schrittweite", Suchbereich_GroupBox1);
    for (int i = 0; i < 3; ++i)
        Schrittweiter_Items[i] = new QRadioButton(Schrittweiten[i], Schrittweiter_RadioGroup);
    Schrittweiter_Items[1]->setChecked(true);
    von_Label = Beschriftung(Suchbereich_GroupBox1, "von:");
    MinX_Label = Grenzanzeige(Suchbereich_GroupBox1, 76);
    Label4 = Beschriftung(Suchbereich_GroupBox1, "bis:");
    MaxX_Label = Grenzanzeige(Suchbereich_GroupBox1, 121);

    Ergebnisse_ListBox = new QListWidget(this);
    Ergebnisse_ListBox->setFont(Schrift::Punkt(Schrift::Sans, 12, true));
    Ergebnisse_ListBox->setUniformItemSizes(true);
    Ergebnisse_ListBox->setMinimumHeight(100);
    Ergebnisse_ListBox->setStyleSheet(
        QString("QListWidget::item { height: %1px; }")
            .arg(std::max(20, Ergebnisse_ListBox->fontMetrics().height() + 2)));
    ListBoxClear_Button = Knopf(this, "ListBox Löschen", 137);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setOrientation(Qt::Vertical);
    ProgressBar1->setFixedWidth(50);
    ProgressBar1->setMinimumHeight(60);
    ProgressBar1->setRange(0, 2000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Fortschritt_Anzeige = new QTimer(this);
    Fortschritt_Anzeige->setInterval(100);
}

void Gleichung_Seite::Verbinden_Alle() {
    // Digits only; the centre may be negative, so it takes one minus sign at its start.
    Um_Edit->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), Um_Edit));
    Bereich_Edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), Bereich_Edit));
    new Zahl_Verlauf(Um_Edit);
    new Zahl_Verlauf(Bereich_Edit);
    // A minus sign left without digits means 0 once the user moves on.
    Verbinden(Um_Edit, &QLineEdit::editingFinished, this, [this] {
        if (Um_Edit->text() == "-") Um_Edit->setText("0");
    });
    Beispiel_ComboBox->installEventFilter(new Rad_Sperre(Beispiel_ComboBox));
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
    Verbinden(Beispiel_ComboBox, &QComboBox::activated, this,
              &Gleichung_Seite::Beispiel_ComboBoxSelect);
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
    // A minus sign waits for its digits and counts as 0 meanwhile; typed before the 0 of an
    // emptied edit it takes that 0's place.
    if (Um_Edit->text() == "-0") Um_Edit->setText("-");
    if (Um_Edit->text() == "-") {
        Um_Wert = 0;
        Grenzen_Beschriften();
        return;
    }
    Um_Wert = StrToInt(Text_Von(Um_Edit));
    QString korrigiert = QString::number(Um_Wert.load());
    if (Um_Wert > Um_Grenze)
        korrigiert = QString::number(Um_Grenze);
    else if (Um_Wert < -Um_Grenze)
        korrigiert = QString::number(-Um_Grenze);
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
    Beispiel_ComboBox->setEnabled(false);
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
    // While the list is checked the job goes on: the bar shows the check, the page stays busy.
    const bool pruefung_laeuft = !Nur_Zuruecksetzen && Ergebnis.Pruefung == Pruef_Schritt::Folgt;
    if (!pruefung_laeuft) {
        Fortschritt_Anzeige->stop();
        ProgressBar1->setValue(Fortschritt);
    }
    Ausgabe_XWerte.Enabled(false);
    if (!Nur_Zuruecksetzen) Ergebnisse_Ausgeben();
    Nur_Zuruecksetzen = false;
    if (!pruefung_laeuft) Ruhe_Zeigen();
}

void Gleichung_Seite::Ruhe_Zeigen() {
    IstGleich_Button->setEnabled(true);
    Beispiel_Button->setEnabled(true);
    Beispiel_ComboBox->setEnabled(true);
    Abbrechen_Button->hide();
}

void Gleichung_Seite::Ergebnisse_Ausgeben() {
    const int anfang = Ergebnisse_ListBox->count();
    for (const std::string& zeile : Ergebnis_Zeilen(Ergebnis)) {
        Ergebnisse_ListBox->addItem(Ergebnis_Zeile(zeile));
        Ergebnisse_ListBox->scrollToBottom();
    }
    Ergebnisse_ListBox->addItem(QString(161, QChar('-')));
    Ergebnisse_ListBox->scrollToBottom();
    const bool wartet = Ergebnis.Pruefung == Pruef_Schritt::Folgt;
    Block_Anfang = wartet ? anfang : -1;
    Block_Laenge = Ergebnisse_ListBox->count() - anfang;
}

bool Gleichung_Seite::Block_Wartet() const {
    if (Block_Anfang < 0 || Ergebnisse_ListBox->count() < Block_Anfang + Block_Laenge) return false;
    const int ende = Block_Anfang + Block_Laenge;
    return Ergebnisse_ListBox->item(ende - 1)->text() == QString(161, QChar('-')) &&
           Ergebnisse_ListBox->item(ende - 2)->text() == QString(Zeile_Pruefung_Laeuft);
}

void Gleichung_Seite::Pruefung_Uebernehmen(const Auftrag_Ergebnis& geprueft) {
    Ergebnis = geprueft;
    // Not listed yet: the result timer lists the checked lines and ends the job itself.
    if (Ausgabe_XWerte.Enabled()) return;
    Fortschritt_Anzeige->stop();
    ProgressBar1->setValue(Fortschritt);
    // A list cleared meanwhile keeps nothing of the job; then nothing is written again.
    if (Block_Wartet()) {
        for (int i = 0; i < Block_Laenge; ++i)
            delete Ergebnisse_ListBox->takeItem(Block_Anfang);
        int zeile = Block_Anfang;
        for (const std::string& text : Ergebnis_Zeilen(Ergebnis))
            Ergebnisse_ListBox->insertItem(zeile++, Ergebnis_Zeile(text));
        Ergebnisse_ListBox->insertItem(zeile, QString(161, QChar('-')));
        Ergebnisse_ListBox->scrollToBottom();
    }
    Block_Anfang = -1;
    Ruhe_Zeigen();
}

void Gleichung_Seite::EingabeClear_ButtonClick() {
    GleichRechts_LineEdit->clear();
    GleichLinks_LineEdit->clear();
}

void Gleichung_Seite::ListBoxClear_ButtonClick() {
    Ergebnisse_ListBox->clear();
}

void Gleichung_Seite::Beispiel_ButtonClick() {
    Beispiel_Zeigen(Beispiel_Nr < Beispiel_Anzahl ? Beispiel_Nr + 1 : 1);
}

void Gleichung_Seite::Beispiel_ComboBoxSelect(int index) {
    if (index >= 1 && index <= Beispiel_Anzahl) Beispiel_Zeigen(index);
}

void Gleichung_Seite::Beispiel_Zeigen(int nr) {
    Beispiel_Nr = nr;
    Beispiel_Button->setText(QString::fromStdString(Format_C("Beipiel-Nr: %d", Beispiel_Nr)));
    Beispiel_ComboBox->setCurrentIndex(Beispiel_Nr);
    const QString beispiel = QString::fromLatin1(Beispiele[Beispiel_Nr]);
    const qsizetype gleich = beispiel.indexOf('=');
    GleichLinks_LineEdit->setText(beispiel.left(gleich));
    GleichRechts_LineEdit->setText(beispiel.mid(gleich + 1));
    IstGleich_ButtonClick();
}
