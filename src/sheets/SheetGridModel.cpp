/*
 * Keeps a grid's column header texts and its cell texts in one row-major list, and serves them to
 * views for display and accessibility only. Writes go through SetText, which ignores out-of-range
 * cells and unchanged text. Between BeginBatch and EndBatch, changes are only marked, and closing
 * the outermost batch announces the whole table at once.
 */
#include "sheets/SheetGridModel.h"

SheetGridModel::SheetGridModel(int rows, int columns, QObject *parent)
    : QAbstractTableModel(parent), m_rows(rows), m_columns(columns)
{
    m_cells.resize(qsizetype(rows) * columns);
    m_headers.resize(columns);
}

int SheetGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int SheetGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant SheetGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return Text(index.row(), index.column());
}

QVariant SheetGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_headers.value(section);
    // Vertical headers count from 1, so model row 0 shows as 1.
    return section + 1;
}

Qt::ItemFlags SheetGridModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SheetGridModel::SetHeaderTexts(const QStringList &texts)
{
    for (int c = 0; c < m_columns; ++c)
        m_headers[c] = texts.value(c);
    emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

const QString &SheetGridModel::Text(int row, int column) const
{
    // Static, so the reference returned for an out-of-range cell stays valid after the call.
    static const QString empty;
    // Row-major: with 6 columns, row 2, column 3 is entry 2 * 6 + 3 = 15.
    return Contains(row, column) ? m_cells.at(qsizetype(row) * m_columns + column) : empty;
}

void SheetGridModel::SetText(int row, int column, const QString &text)
{
    if (!Contains(row, column))
        return;
    QString &cell = m_cells[qsizetype(row) * m_columns + column];
    if (cell == text)
        return;
    cell = text;
    if (m_batch > 0) {
        m_changedInBatch = true;
        return;
    }
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at, {Qt::DisplayRole});
}

void SheetGridModel::EndBatch()
{
    // Ignores a call with no batch open; with nested batches, only the outermost close announces,
    // and only if some text changed.
    if (m_batch == 0 || --m_batch > 0 || !m_changedInBatch)
        return;
    m_changedInBatch = false;
    emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1), {Qt::DisplayRole});
}
