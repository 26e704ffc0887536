/*
 * Holds the system table's texts in a fixed 12 x 11 array and shows a resizable part of it to a Qt
 * view. Zelle_Setzen is the only place that writes the texts; the view's edits reach it through
 * setData. Spalten_Setzen and Zeilen_Setzen change the shown size with the model's insert and
 * remove notifications, and texts outside the shown part are kept.
 */
#include "ui/system_tabelle.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

System_Tabelle::System_Tabelle(int spalten, int zeilen, QObject* parent)
    : QAbstractTableModel(parent), spalten_(std::clamp(spalten, 1, Spalten_Max)),
      zeilen_(std::clamp(zeilen, 1, Zeilen_Max)) {}

QString System_Tabelle::Zelle(int spalte, int zeile) const {
    return Im_Bereich(spalte, zeile) ? texte_[spalte][zeile] : QString();
}

void System_Tabelle::Zelle_Setzen(int spalte, int zeile, const QString& text) {
    // An unchanged text returns early, so repeated writes emit no dataChanged.
    if (!Im_Bereich(spalte, zeile) || texte_[spalte][zeile] == text) return;
    texte_[spalte][zeile] = text;
    // Hidden cells are stored but not signalled; the view reads them once the size grows to
    // include them again.
    if (spalte < spalten_ && zeile < zeilen_) {
        const QModelIndex zelle = index(zeile, spalte);
        emit dataChanged(zelle, zelle);
    }
}

void System_Tabelle::Spalten_Setzen(int anzahl) {
    anzahl = std::clamp(anzahl, 1, Spalten_Max);
    if (anzahl > spalten_) {
        // Growing from 4 to 7 columns, for example, announces columns 4..6, and the count has to
        // change between the begin and end calls.
        beginInsertColumns(QModelIndex(), spalten_, anzahl - 1);
        spalten_ = anzahl;
        endInsertColumns();
    } else if (anzahl < spalten_) {
        beginRemoveColumns(QModelIndex(), anzahl, spalten_ - 1);
        spalten_ = anzahl;
        endRemoveColumns();
    }
}

void System_Tabelle::Zeilen_Setzen(int anzahl) {
    anzahl = std::clamp(anzahl, 1, Zeilen_Max);
    if (anzahl > zeilen_) {
        beginInsertRows(QModelIndex(), zeilen_, anzahl - 1);
        zeilen_ = anzahl;
        endInsertRows();
    } else if (anzahl < zeilen_) {
        beginRemoveRows(QModelIndex(), anzahl, zeilen_ - 1);
        zeilen_ = anzahl;
        endRemoveRows();
    }
}

int System_Tabelle::rowCount(const QModelIndex& eltern) const {
    // A flat table has no children, so any valid parent reports no rows.
    return eltern.isValid() ? 0 : zeilen_;
}

int System_Tabelle::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : spalten_;
}

QVariant System_Tabelle::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    const int spalte = index.column();
    const int zeile = index.row();
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Zelle(spalte, zeile);
    // The header cells take no input, which would grey them out; they keep black text on the
    // button face instead.
    case Qt::BackgroundRole:
        if (Fest(spalte, zeile)) return QBrush(QGuiApplication::palette().color(QPalette::Button));
        return {};
    case Qt::ForegroundRole:
        if (Fest(spalte, zeile)) return QBrush(Qt::black);
        return {};
    default:
        return {};
    }
}

bool System_Tabelle::setData(const QModelIndex& index, const QVariant& wert, int rolle) {
    // Header cells refuse edits, as flags also says, so only the program's own Zelle_Setzen calls
    // write them.
    if (!index.isValid() || rolle != Qt::EditRole || Fest(index.column(), index.row()))
        return false;
    Zelle_Setzen(index.column(), index.row(), wert.toString());
    return true;
}

// Header cells are neither enabled nor selectable, so the tab key and the mouse pass them by.
Qt::ItemFlags System_Tabelle::flags(const QModelIndex& index) const {
    if (!index.isValid() || Fest(index.column(), index.row())) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
