/*
 * Holds one Wertetabelle and presents it to views as a flat, read-only table of right-aligned
 * texts. Setzen replaces the table inside a model reset, so attached views drop their selections
 * and reread every count and cell.
 */
#include "ui/wertetabelle_modell.h"

#include <utility>

void Wertetabelle_Modell::Setzen(Wertetabelle tabelle) {
    beginResetModel();
    tabelle_ = std::move(tabelle);
    endResetModel();
}

int Wertetabelle_Modell::rowCount(const QModelIndex& eltern) const {
    // Only the invisible root has rows, so no cell has children.
    return eltern.isValid() ? 0 : static_cast<int>(tabelle_.Zeilen_Anzahl());
}

int Wertetabelle_Modell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(tabelle_.Spalten.size());
}

QVariant Wertetabelle_Modell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (rolle != Qt::DisplayRole) return {};
    const Tabellen_Spalte& spalte = tabelle_.Spalten[static_cast<std::size_t>(index.column())];
    // The view asks only for indexes inside the counts above, so the column and row are in range.
    return QString::fromStdString(spalte.Zellen[static_cast<std::size_t>(index.row())]);
}

QVariant Wertetabelle_Modell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle != Qt::DisplayRole)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    // Row headers number the rows from 1.
    if (richtung == Qt::Vertical) return abschnitt + 1;
    if (abschnitt < 0 || abschnitt >= columnCount()) return {};
    return QString::fromStdString(
        Spaltentitel(tabelle_.Spalten[static_cast<std::size_t>(abschnitt)]));
}

Qt::ItemFlags Wertetabelle_Modell::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
