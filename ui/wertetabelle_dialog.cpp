/*
 * Builds the value-table dialog: three bound edits and a calculate button above a read-only table
 * view fed by a Wertetabelle_Modell, with a message label and buttons to copy, save as CSV and
 * close. Berechnen turns the formulas given by Formeln_Setzen and the edits' texts into a table
 * and hands it to the model. It enables copy and save only when the table has columns. Copying
 * takes the selected cells, or the whole table, as tab-separated text, from the button or from
 * Ctrl+C in the view. Wertetabelle_Oeffnen reuses one dialog per parent window, and
 * Angekreuzte_Formeln collects the plotter's checked formulas for it.
 */
#include "ui/wertetabelle_dialog.h"

#include "platform/dateidialog.h"
#include "platform/fehlerbericht.h"
#include "platform/meldung.h"
#include "ui/bedienelemente.h"
#include "ui/plotter_seite.h"
#include "ui/schriften.h"
#include "ui/wertetabelle_modell.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStringList>
#include <QTableView>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The numbers are typed with the decimal comma: a typed point becomes one, as in the
// integral dialog.
class Komma_Taste : public QObject {
public:
    // The filter is a child of the edit and is deleted with it.
    explicit Komma_Taste(QLineEdit* edit) : QObject(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return false;
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Only a lone typed point is replaced; every other key passes.
        if (taste->text() != QStringLiteral(".")) return false;
        // The comma event passes this filter again, but its text is not "." so it reaches the
        // edit.
        QKeyEvent komma(QEvent::KeyPress, Qt::Key_Comma, taste->modifiers(), QStringLiteral(","));
        QCoreApplication::sendEvent(objekt, &komma);
        return true;
    }
};

// Takes Ctrl+C from the view, whose own copy would take the current cell only, and copies
// what the "Kopieren" button copies.
class Kopier_Taste : public QObject {
public:
    // The view is the dialog's child, so dialog_ lives at least as long as this filter.
    Kopier_Taste(QTableView* view, Wertetabelle_Dialog* dialog) : QObject(view), dialog_(dialog) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        const auto typ = ereignis->type();
        // ShortcutOverride is accepted so that Ctrl+C arrives as a key press here instead of
        // firing a window shortcut. The copy itself runs only on the key press, so once per
        // stroke.
        if ((typ == QEvent::ShortcutOverride || typ == QEvent::KeyPress) &&
            static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Copy)) {
            ereignis->accept();
            if (typ == QEvent::KeyPress) Geschuetzt([this] { dialog_->Kopieren(); });
            // Returning true keeps the view's own single-cell copy from running.
            return true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    Wertetabelle_Dialog* dialog_;
};

// Every number edit gets the bold font, a 120 px minimum width and the point-to-comma filter.
QLineEdit* Zahl_Eingabe(QWidget* eltern, const QString& text) {
    auto* edit = new QLineEdit(text, eltern);
    edit->setFont(Schrift::Punkt(Schrift::Sans, 9.75, true));
    edit->setMinimumWidth(120);
    new Komma_Taste(edit);
    return edit;
}

// Columns are indexed first, then rows. Nothing is range-checked, so zeile and spalte must lie
// inside the table.
QString Zelle(const Wertetabelle& tabelle, int zeile, int spalte) {
    return QString::fromStdString(
        tabelle.Spalten[static_cast<std::size_t>(spalte)].Zellen[static_cast<std::size_t>(zeile)]);
}

} // namespace

Wertetabelle_Dialog::Wertetabelle_Dialog(QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Wertetabelle"));
    setObjectName(QStringLiteral("Wertetabelle"));
    setModal(false);
    setSizeGripEnabled(true);
    setFont(Schrift::Punkt(Schrift::Sans, 9.75));
    // Made before Anordnen, which hands it to the view.
    modell_ = new Wertetabelle_Modell(this);
    Anordnen();
    Verbinden_Alle();
    resize(620, 520);
}

void Wertetabelle_Dialog::Anordnen() {
    Von_Edit = Zahl_Eingabe(this, QStringLiteral("-10"));
    Bis_Edit = Zahl_Eingabe(this, QStringLiteral("10"));
    Schritt_Edit = Zahl_Eingabe(this, QStringLiteral("1"));
    Berechnen_Button = Knopf(this, QStringLiteral("Berechnen"), 100);
    // Return in any edit clicks Berechnen. The other buttons are made non-auto-default so that a
    // focused button never takes that role.
    Berechnen_Button->setDefault(true);

    auto* grenzen = new QFormLayout;
    grenzen->addRow(QStringLiteral("von:"), Von_Edit);
    grenzen->addRow(QStringLiteral("bis:"), Bis_Edit);
    grenzen->addRow(QStringLiteral("Schrittweite:"), Schritt_Edit);
    auto* oben = new QHBoxLayout;
    oben->addLayout(grenzen);
    oben->addWidget(Berechnen_Button, 0, Qt::AlignBottom);
    oben->addStretch(1);

    Tabelle_View = new QTableView(this);
    Tabelle_View->setModel(modell_);
    // Read-only cells with extended selection of single cells, so rectangles and Ctrl-click sets
    // can be copied.
    Tabelle_View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle_View->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Tabelle_View->setSelectionBehavior(QAbstractItemView::SelectItems);
    Tabelle_View->setAlternatingRowColors(true);
    Tabelle_View->setFont(Schrift::Punkt(Schrift::Sans, 9.75));
    Tabelle_View->horizontalHeader()->setFont(Schrift::Punkt(Schrift::Sans, 9.75, true));
    Tabelle_View->horizontalHeader()->setStretchLastSection(true);
    // Rows as high as their text, so that many fit.
    Tabelle_View->verticalHeader()->setDefaultSectionSize(Tabelle_View->fontMetrics().height() + 6);
    // Ctrl+C in the view copies like the Kopieren button.
    new Kopier_Taste(Tabelle_View, this);

    Meldung_Label = new QLabel(this);
    Meldung_Label->setWordWrap(true);
    // Selectable, so a message can be copied.
    Meldung_Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Meldung_Label->hide();

    Kopieren_Button = Knopf(this, QStringLiteral("Kopieren"), 100);
    Speichern_Button = Knopf(this, QStringLiteral("Als CSV speichern …"), 140);
    Schliessen_Button = Knopf(this, QStringLiteral("Schließen"), 100);
    for (QPushButton* knopf : {Kopieren_Button, Speichern_Button, Schliessen_Button})
        knopf->setAutoDefault(false);
    // Both stay disabled until a Berechnen yields a table with columns.
    Kopieren_Button->setEnabled(false);
    Speichern_Button->setEnabled(false);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    // Stretch 1 gives the table all extra height.
    spalte->addWidget(Tabelle_View, 1);
    spalte->addWidget(Meldung_Label);
    spalte->addLayout(Zeile({Kopieren_Button, Speichern_Button, nullptr, Schliessen_Button}));
}

void Wertetabelle_Dialog::Verbinden_Alle() {
    // Through the error report (platform/fehlerbericht.h), like every handler of a window.
    Verbinden(Berechnen_Button, &QPushButton::clicked, this, &Wertetabelle_Dialog::Berechnen);
    Verbinden(Kopieren_Button, &QPushButton::clicked, this, &Wertetabelle_Dialog::Kopieren);
    Verbinden(Speichern_Button, &QPushButton::clicked, this, [this] { Als_CSV_Speichern(); });
    // close only hides the dialog unless it was made with WA_DeleteOnClose.
    connect(Schliessen_Button, &QPushButton::clicked, this, &QDialog::close);
}

void Wertetabelle_Dialog::Formeln_Setzen(std::vector<Tabellen_Formel> formeln) {
    // Only stored; nothing is recomputed until Berechnen.
    formeln_ = std::move(formeln);
}

const Wertetabelle& Wertetabelle_Dialog::Tabelle() const {
    return modell_->Tabelle();
}

void Wertetabelle_Dialog::Berechnen() {
    std::vector<Tabellen_Eintrag> eintraege;
    eintraege.reserve(formeln_.size());
    for (const Tabellen_Formel& formel : formeln_)
        eintraege.push_back({formel.Name.toStdString(), formel.Text.toStdString()});
    Wertetabelle tabelle = Wertetabelle_Berechnen(eintraege, Text_Von(Von_Edit), Text_Von(Bis_Edit),
                                                  Text_Von(Schritt_Edit));
    // The messages are taken before the table is moved into the model, and gefuellt is read before
    // the move for the same reason.
    Meldung_Zeigen(tabelle);
    const bool gefuellt = !tabelle.Spalten.empty();
    modell_->Setzen(std::move(tabelle));
    Kopieren_Button->setEnabled(gefuellt);
    Speichern_Button->setEnabled(gefuellt);
    if (gefuellt) {
        // Columns fitted and scrolled to the top only for a new, filled table.
        Tabelle_View->resizeColumnsToContents();
        Tabelle_View->scrollToTop();
    }
}

void Wertetabelle_Dialog::Meldung_Zeigen(const Wertetabelle& tabelle) {
    QStringList zeilen;
    // The refusal comes first, then each message on its own line. With none of them the label is
    // hidden.
    if (!tabelle.Fehler.empty()) zeilen << QString::fromStdString(tabelle.Fehler);
    for (const std::string& meldung : tabelle.Meldungen)
        zeilen << QString::fromStdString(meldung);
    Meldung_Label->setText(zeilen.join('\n'));
    // A refusal in red: it is why the table is empty.
    Meldung_Label->setStyleSheet(tabelle.Fehler.empty() ? QString()
                                                        : QStringLiteral("color: #c00000;"));
    Meldung_Label->setVisible(!zeilen.isEmpty());
}

QString Wertetabelle_Dialog::Kopiertext() const {
    const Wertetabelle& tabelle = Tabelle();
    if (tabelle.Spalten.empty()) return {};
    const QModelIndexList auswahl = Tabelle_View->selectionModel()->selectedIndexes();
    QStringList zeilen;
    // With no selection the text is a title row followed by every row. For example, columns x and
    // y1 with 3 rows give 4 lines.
    if (auswahl.isEmpty()) {
        QStringList titel;
        for (const Tabellen_Spalte& spalte : tabelle.Spalten)
            titel << QString::fromStdString(Spaltentitel(spalte));
        zeilen << titel.join('\t');
        for (int z = 0; z < static_cast<int>(tabelle.Zeilen_Anzahl()); ++z) {
            QStringList zellen;
            for (int s = 0; s < static_cast<int>(tabelle.Spalten.size()); ++s)
                zellen << Zelle(tabelle, z, s);
            zeilen << zellen.join('\t');
        }
        return zeilen.join('\n');
    }
    // The selection comes in the order of selecting; the text keeps the table's order.
    QList<int> reihen;
    QList<int> spalten;
    for (const QModelIndex& index : auswahl) {
        reihen << index.row();
        spalten << index.column();
    }
    // Sorted and deduplicated: selecting (2,1) and then (0,0) gives rows {0,2} and columns {0,1}.
    // That yields "(0,0)\t" and "\t(2,1)", the unselected cells left empty.
    for (QList<int>* liste : {&reihen, &spalten}) {
        std::sort(liste->begin(), liste->end());
        liste->erase(std::unique(liste->begin(), liste->end()), liste->end());
    }
    const QItemSelectionModel* markiert = Tabelle_View->selectionModel();
    for (const int z : reihen) {
        QStringList zellen;
        for (const int s : spalten)
            zellen << (markiert->isSelected(modell_->index(z, s)) ? Zelle(tabelle, z, s)
                                                                  : QString());
        zeilen << zellen.join('\t');
    }
    return zeilen.join('\n');
}

void Wertetabelle_Dialog::Kopieren() {
    if (Tabelle().Spalten.empty()) return;
    QGuiApplication::clipboard()->setText(Kopiertext());
}

bool Wertetabelle_Dialog::Als_CSV_Speichern() {
    // Without a table nothing is asked and false is returned.
    if (Tabelle().Spalten.empty()) return false;
    const QString pfad = Speichern_Dialog(this, QStringLiteral("Wertetabelle speichern"),
                                          QDir::home().filePath(QStringLiteral("Wertetabelle.csv")),
                                          QStringLiteral("CSV-Dateien (*.csv)"));
    // A cancelled file dialog returns false with no message.
    if (pfad.isEmpty()) return false;
    const std::string csv = Wertetabelle_CSV(Tabelle());
    const auto laenge = static_cast<qint64>(csv.size());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile datei(pfad);
    // The steps run in order and stop at the first failure; errorString then describes that step.
    if (datei.open(QIODevice::WriteOnly) && datei.write(csv.data(), laenge) == laenge &&
        datei.commit())
        return true;
    Meldungsbox(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: %2")
                    .arg(QDir::toNativeSeparators(pfad), datei.errorString()),
                QStringLiteral("Wertetabelle"));
    return false;
}

Wertetabelle_Dialog* Wertetabelle_Oeffnen(QWidget* eltern, std::vector<Tabellen_Formel> formeln) {
    // Only direct children are searched, and the empty name matches any. The dialog made for
    // eltern is thus found again on each call.
    auto* dialog =
        eltern ? eltern->findChild<Wertetabelle_Dialog*>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
    if (!dialog) {
        dialog = new Wertetabelle_Dialog(eltern);
        // Without a window to belong to, nobody would find it again to reuse or delete it.
        if (!eltern) dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog->Formeln_Setzen(std::move(formeln));
    // Recomputed at once from the bounds the edits still hold.
    dialog->Berechnen();
    dialog->show();
    // raise and activateWindow bring a reused dialog to the front even if it was hidden or behind
    // other windows.
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

std::vector<Tabellen_Formel> Angekreuzte_Formeln(const Plotter_Seite& seite) {
    std::vector<Tabellen_Formel> formeln;
    // Indexes run from 1 to Formel_Anzahl. A missing checkbox is skipped, and a checked formula is
    // named "y" with its index, e.g. "y1".
    for (int i = 1; i <= Plotter_Seite::Formel_Anzahl; ++i)
        if (seite.Formel_CheckBox[i] && seite.Formel_CheckBox[i]->isChecked())
            formeln.push_back({QStringLiteral("y%1").arg(i), seite.Formel_Edit[i]->text()});
    return formeln;
}
