#include "ui/system_seite.h"

#include "platform/fehlerbericht.h"
#include "platform/meldung.h"
#include "solve/bruch/bruch_text.h"
#include "solve/bruch/rechenweg.h"
#include "solve/bruch/system_zeilen.h"
#include "solve/text/umwandlung.h"
#include "ui/bedienelemente.h"
#include "ui/rechenweg_fenster.h"
#include "ui/schriften.h"
#include "ui/system_beispiel.h"
#include "ui/system_tabelle.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

constexpr int Trennlinie_Laenge = 95;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The column's name as the learner reads it above the column: its header without the sign
// that joins it to the next column ("k2* X2    +" gives "k2* X2", "Wert  = " gives "Wert").
QString Spaltenname(const QString& kopf) {
    QString name = kopf.trimmed();
    if (name.endsWith('+') || name.endsWith('=')) name.chop(1);
    return name.trimmed();
}

} // namespace

System_Seite::System_Seite(QWidget* parent)
    : QWidget(parent), Uhr([] { return std::time(nullptr); }) {
    Anordnen();
    Ereignisse_Verbinden();
}

void System_Seite::Anordnen() {
    // The grid's design size; the window's creation event sets the size for 5 unknowns.
    Tabelle_Zellen = new System_Tabelle(4, 11, this);
    Tabelle_XYZ = new QTableView(this);
    Tabelle_XYZ->setModel(Tabelle_Zellen);
    // Row 0 and column 0 are the grid's fixed cells, part of the model like the others.
    Tabelle_XYZ->horizontalHeader()->hide();
    Tabelle_XYZ->verticalHeader()->hide();
    // The columns share a wider table evenly and keep their designed 75 pixels in a narrower
    // one, which then scrolls.
    Tabelle_XYZ->horizontalHeader()->setMinimumSectionSize(75);
    Tabelle_XYZ->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Tabelle_XYZ->verticalHeader()->setMinimumSectionSize(1);
    Tabelle_XYZ->horizontalHeader()->setDefaultSectionSize(75);
    Tabelle_XYZ->verticalHeader()->setDefaultSectionSize(24);
    Tabelle_XYZ->setShowGrid(true);
    Tabelle_XYZ->setWordWrap(false);
    Tabelle_XYZ->setTabKeyNavigation(true);
    Tabelle_XYZ->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Tabelle_XYZ->setSelectionBehavior(QAbstractItemView::SelectItems);
    Tabelle_XYZ->setEditTriggers(
        QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
        QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    Tabelle_XYZ->setCurrentIndex(Tabelle_Zellen->index(1, 1));

    Berechen_XYZ = Knopf(this, "Berechen", 75);
    Rechenweg_XYZ = Knopf(this, "Rechenweg", 75);
    Beispiel_XYZ = Knopf(this, "Beispiele", 75);
    Tabelle_Loeschen = Knopf(this, "Tabelle Löschen", 137);

    ListBox_XYZ = new QListWidget(this);
    ListBox_XYZ->setFont(Schrift::Punkt(Schrift::Mono, 12));
    // Long example lines run on past the edge; the horizontal scroll bar reaches them.
    ListBox_XYZ->setTextElideMode(Qt::ElideNone);
    ListBox_XYZ->setStyleSheet(
        QString("QListWidget { background-color: black; color: rgb(0,255,0); }"
                "QListWidget::item { height: %1px; }")
            .arg(std::max(18, ListBox_XYZ->fontMetrics().height() + 1)));
    Liste_Loeschen = Knopf(this, "Liste Löschen", 97);

    Anzahl_RadioButton = new QGroupBox("Anzahl", this);
    auto* anzahl = new QVBoxLayout(Anzahl_RadioButton);
    anzahl->setContentsMargins(6, 4, 2, 4);
    for (int i = 0; i < Anzahl_Items; ++i) {
        Anzahl_RadioButton_Items[i] = new QRadioButton(QString::number(i + 2), Anzahl_RadioButton);
        anzahl->addWidget(Anzahl_RadioButton_Items[i]);
    }
    Anzahl_RadioButton_Items[3]->setChecked(true);
    Aufteilen();
}

// Above: the table, the number of unknowns and what acts on the table; below: the results.
// The two share the page's height, the learner moves the line between them.
void System_Seite::Aufteilen() {
    auto* oben = new QWidget;
    auto* tabelle = new QHBoxLayout;
    tabelle->addWidget(Tabelle_XYZ, 1);
    tabelle->addWidget(Anzahl_RadioButton);
    auto* oben_spalte = new QVBoxLayout(oben);
    oben_spalte->setContentsMargins(0, 0, 0, 0);
    oben_spalte->addLayout(tabelle, 1);
    QHBoxLayout* knoepfe = Mittig({Berechen_XYZ, Rechenweg_XYZ, Beispiel_XYZ, Tabelle_Loeschen});
    knoepfe->setSpacing(54);
    oben_spalte->addLayout(knoepfe);

    auto* unten = new QWidget;
    auto* unten_spalte = new QVBoxLayout(unten);
    unten_spalte->setContentsMargins(0, 0, 0, 0);
    unten_spalte->addWidget(ListBox_XYZ, 1);
    unten_spalte->addLayout(Mittig({Liste_Loeschen}));
    ListBox_XYZ->setMinimumHeight(80);

    Teiler = new QSplitter(Qt::Vertical, this);
    Teiler->addWidget(oben);
    Teiler->addWidget(unten);
    Teiler->setChildrenCollapsible(false);
    Teiler->setStretchFactor(0, 273);
    Teiler->setStretchFactor(1, 316);
    auto* seite = new QVBoxLayout(this);
    seite->setContentsMargins(4, 0, 4, 4);
    seite->addWidget(Teiler);

    // The two halves would else set the order: the table, what acts on it, the results, and
    // the number of unknowns last, as the page was first laid out.
    QWidget* const folge[] = {Tabelle_XYZ,      Berechen_XYZ, Rechenweg_XYZ, Beispiel_XYZ,
                              Tabelle_Loeschen, ListBox_XYZ,  Liste_Loeschen};
    for (std::size_t i = 1; i < std::size(folge); ++i)
        setTabOrder(folge[i - 1], folge[i]);
    QWidget* vorher = Liste_Loeschen;
    for (QRadioButton* item : Anzahl_RadioButton_Items) {
        setTabOrder(vorher, item);
        vorher = item;
    }
}

void System_Seite::Ereignisse_Verbinden() {
    Verbinden(Berechen_XYZ, &QPushButton::clicked, this, &System_Seite::Berechen_XYZClick);
    Verbinden(Rechenweg_XYZ, &QPushButton::clicked, this, &System_Seite::Rechenweg_XYZClick);
    // The page's menu, on its list: the way there as well.
    auto* rechenweg = new QAction(QStringLiteral("Rechenweg …"), ListBox_XYZ);
    Verbinden(rechenweg, &QAction::triggered, this, &System_Seite::Rechenweg_XYZClick);
    ListBox_XYZ->addAction(rechenweg);
    auto* trenner = new QAction(ListBox_XYZ);
    trenner->setSeparator(true);
    ListBox_XYZ->addAction(trenner);
    Verbinden(Beispiel_XYZ, &QPushButton::clicked, this, &System_Seite::Beispiel_XYZClick);
    Verbinden(Tabelle_Loeschen, &QPushButton::clicked, this, &System_Seite::Tabelle_LoeschenClick);
    Verbinden(Liste_Loeschen, &QPushButton::clicked, this, &System_Seite::Liste_LoeschenClick);
    for (QRadioButton* item : Anzahl_RadioButton_Items)
        Verbinden(item, &QRadioButton::clicked, this, &System_Seite::Anzahl_RadioButtonClick);
}

void System_Seite::Kopfzellen_Schreiben() {
    Zelle_Setzen(0, 0, "Tabelle");
    for (int zeile = 1; zeile < System_Tabelle::Zeilen_Max; ++zeile)
        Zelle_Setzen(0, zeile, QString("Gleichung%1:").arg(zeile));
    Zelle_Setzen(1, 0, "Wert  = ");
    for (int spalte = 2; spalte < System_Tabelle::Spalten_Max; ++spalte)
        Zelle_Setzen(spalte, 0, QString("k%1* X%1    +").arg(spalte - 1));
}

void System_Seite::Tabelle_Einrichten() {
    Tabelle_Bemessen();
}

void System_Seite::Anzahl_RadioButtonClick() {
    Tabelle_Bemessen();
}

void System_Seite::Tabelle_Bemessen() {
    const int index = Anzahl_Index();
    if (index < 0) return;
    Anzahl_Unbekannte = index + 2;
    Tabelle_Zellen->Spalten_Setzen(Anzahl_Unbekannte + 2);
    Tabelle_Zellen->Zeilen_Setzen(Anzahl_Unbekannte + 1);
}

int System_Seite::Anzahl_Index() const {
    for (int i = 0; i < Anzahl_Items; ++i)
        if (Anzahl_RadioButton_Items[i]->isChecked()) return i;
    return -1;
}

QString System_Seite::Zelle(int spalte, int zeile) const {
    return Tabelle_Zellen->Zelle(spalte, zeile);
}

void System_Seite::Zelle_Setzen(int spalte, int zeile, const QString& text) {
    Tabelle_Zellen->Zelle_Setzen(spalte, zeile, text);
}

bool System_Seite::Zelle_Lesen(int spalte, int zeile, long double& wert) {
    QString text = Zelle(spalte, zeile);
    // Only the first point becomes a comma, and the user sees it in the cell.
    const qsizetype punkt = text.indexOf('.');
    if (punkt >= 0) {
        text[punkt] = ',';
        Zelle_Setzen(spalte, zeile, text);
    }
    try {
        wert = StrToFloat(text.toStdString());
        return true;
    } catch (const Umwandlungs_Fehler& fehler) {
        // "Zelle(3,1)" counts the header column and names the column first; a learner finds
        // the cell by its equation and the header above it, so the second line names those.
        const QString ort = QString("Gleichung %1, Spalte „%2“: „%3“ ist keine Zahl.")
                                .arg(zeile)
                                .arg(Spaltenname(Zelle(spalte, 0)), text);
        Meldungsbox(QString("Fehler in Zelle(%1,%2) >>----> ").arg(spalte).arg(zeile) +
                        Text(fehler.what()) + '\n' + ort,
                    "Fehler in der Tabelle ");
        return false;
    }
}

bool System_Seite::Tabelle_Lesen(std::optional<Bruch_System>& exakt) {
    const int n = Anzahl_Unbekannte;
    const auto groesse = static_cast<std::size_t>(n);
    Bruch_System system{n, std::vector(groesse, std::vector<mpq_class>(groesse)),
                        std::vector<mpq_class>(groesse)};
    bool genau = true;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            long double& ziel = j == 1 ? Werte[i] : Koeffizienten[j - 1][i];
            if (!Zelle_Lesen(j, i, ziel)) return false;
            if (!genau) continue;
            // The cell as Zelle_Lesen left it, with its point turned into a comma.
            const std::optional<mpq_class> wert = Dezimal_Bruch(Zelle(j, i).toStdString());
            genau = wert.has_value();
            const auto gleichung = static_cast<std::size_t>(i - 1);
            if (genau)
                (j == 1 ? system.b[gleichung]
                        : system.A[gleichung][static_cast<std::size_t>(j - 2)]) = *wert;
        }
    }
    exakt = genau ? std::optional(std::move(system)) : std::nullopt;
    return true;
}

void System_Seite::Berechen_XYZClick() {
    const int n = Anzahl_Unbekannte;
    std::optional<Bruch_System> system;
    if (!Tabelle_Lesen(system)) return;
    const bool ohne_werte = Gleichungssystem.Loesen(Koeffizienten, Werte, n);
    const Bruch_Loesung exakt = system ? Bruch_Loesen(*system) : Bruch_Loesung{};
    for (const std::string& zeile : System_Zeilen(Gleichungssystem, ohne_werte, n, exakt))
        Zeile_Anfuegen(Text(zeile));
    Zeile_Anfuegen(QString(Trennlinie_Laenge, QChar('-')));
    ListBox_XYZ->setCurrentRow(ListBox_XYZ->count() - 1);
    ListBox_XYZ->scrollToBottom();
}

void System_Seite::Rechenweg_XYZClick() {
    std::optional<Bruch_System> system;
    if (!Tabelle_Lesen(system)) return;
    if (Rechenweg == nullptr) Rechenweg = new Rechenweg_Fenster(this);
    Rechenweg->Zeigen(Text(Rechenweg_Text(system)));
}

void System_Seite::Beispiel_XYZClick() {
    Zufall.Saat(static_cast<std::uint32_t>(Uhr()));
    Zeile_Anfuegen("Beispiel:");
    const int n = Anzahl_Unbekannte;
    const Beispiel_System system = Beispiel_Ziehen(Zufall, n);
    for (int r = 1; r <= n; ++r) {
        Zelle_Setzen(1, r, Text(FloatToStr(system.Wert[r])));
        for (int c = 1; c <= n; ++c)
            Zelle_Setzen(c + 1, r, Text(FloatToStr(system.Koeffizient[r][c])));
        Zeile_Anfuegen(Text(Beispiel_Zeile(system, r)));
    }
    Zeile_Anfuegen("");
    Klicken(Berechen_XYZ);
}

void System_Seite::Tabelle_LoeschenClick() {
    for (int spalte = 1; spalte < System_Tabelle::Spalten_Max; ++spalte)
        for (int zeile = 1; zeile < System_Tabelle::Zeilen_Max; ++zeile)
            Zelle_Setzen(spalte, zeile, QString());
}

void System_Seite::Liste_LoeschenClick() {
    ListBox_XYZ->clear();
}

void System_Seite::Zeile_Anfuegen(const QString& zeile) {
    ListBox_XYZ->addItem(zeile);
}
