#pragma once

#include "solve/wertetabelle.h"

#include <QAbstractTableModel>

// A value table for a table view: read-only, one column per table column, titled "x" or
// "y1 = x^3-x^2-6x", the rows numbered from 1. The cells' texts are made when the view asks for
// them, so 10,000 rows cost no more than their strings.
class Wertetabelle_Modell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Wertetabelle_Modell(QObject* eltern = nullptr) : QAbstractTableModel(eltern) {}

    void Setzen(Wertetabelle tabelle);
    const Wertetabelle& Tabelle() const { return tabelle_; }

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Wertetabelle tabelle_;
};
