#pragma once

#include <QAbstractTableModel>
#include <QString>

// The texts of the system table: 12 columns x 11 rows, addressed (column, row) like the
// grid's cells, kept whatever part of them is shown. Column 0 and row 0 are the fixed
// header cells; the others can be edited.
class System_Tabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int Spalten_Max = 12;
    static constexpr int Zeilen_Max = 11;

    System_Tabelle(int spalten, int zeilen, QObject* parent);

    // Cells outside the 12 x 11 texts read as empty and ignore writes.
    QString Zelle(int spalte, int zeile) const;
    void Zelle_Setzen(int spalte, int zeile, const QString& text);

    // The shown part: columns 0..anzahl-1 and rows 0..anzahl-1 (1..12 and 1..11).
    void Spalten_Setzen(int anzahl);
    void Zeilen_Setzen(int anzahl);

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    static bool Im_Bereich(int spalte, int zeile) noexcept {
        return spalte >= 0 && spalte < Spalten_Max && zeile >= 0 && zeile < Zeilen_Max;
    }
    static bool Fest(int spalte, int zeile) noexcept { return spalte == 0 || zeile == 0; }

    QString texte_[Spalten_Max][Zeilen_Max];
    int spalten_;
    int zeilen_;
};
