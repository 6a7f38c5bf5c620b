#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The texts of an entry grid: a header text per column and rows x columns cell texts.
// Cells are shown, never edited in place; the sheet's own key handling writes them.
// Model rows are the grid's entry rows (model row 0 is grid row 1).
class SheetGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    SheetGridModel(int rows, int columns, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void SetHeaderTexts(const QStringList &texts);
    QString HeaderText(int column) const { return m_headers.value(column); }

    // Cell text by model row and column; out-of-range cells read as empty and ignore writes.
    const QString &Text(int row, int column) const;
    void SetText(int row, int column, const QString &text);

    // While a batch is open, writes announce nothing; closing the last batch announces
    // every cell at once (a whole-sheet fill then costs one repaint).
    void BeginBatch() { ++m_batch; }
    void EndBatch();

private:
    bool Contains(int row, int column) const { return row >= 0 && row < m_rows && column >= 0 && column < m_columns; }

    int m_rows;
    int m_columns;
    QStringList m_headers;
    QList<QString> m_cells; // row-major
    int m_batch = 0;
    bool m_changedInBatch = false;
};
