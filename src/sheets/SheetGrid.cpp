/*
 * Wraps a QTableView around SheetGridModel. Sheets address cells with 1-based rows and 0-based
 * columns, while the model stays 0-based, so every call here converts the row by one. Keys become
 * CharacterTyped codes for the sheet rules to act on, except navigation keys, which the view
 * handles itself. One QVariantAnimation flashes one cell at a time: the delegate asks
 * FlashStrength on each paint, and the animation's signals repaint that cell. Filling brackets
 * bulk writes with the model's batch calls, and the selection is kept on the current cell alone.
 */
#include "sheets/SheetGrid.h"

#include "sheets/SheetCellDelegate.h"
#include "sheets/SheetGridModel.h"
#include "sheets/TwipScale.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QVariantAnimation>
#include <cmath>

SheetGrid::SheetGrid(int entryRows, int columns, QWidget *parent)
    : QTableView(parent), m_model(new SheetGridModel(entryRows, columns, this)), m_flash(new QVariantAnimation(this))
{
    setModel(m_model);
    // The delegate is parented to the grid and asks it for the flash strength of every cell it
    // paints.
    setItemDelegate(new SheetCellDelegate([this](const QModelIndex &index) { return FlashStrength(index); }, this));
    // Red at once, then fading faster towards the end, so that even a short glance sees it.
    m_flash->setStartValue(1.0);
    m_flash->setEndValue(0.0);
    m_flash->setDuration(kFlashMs);
    // With InQuad the progress is t², so the strength is 1 − t². Halfway through the flash it is
    // still 0.75, and most of the fade happens near the end.
    m_flash->setEasingCurve(QEasingCurve::InQuad);
    connect(m_flash, &QVariantAnimation::valueChanged, this, [this] {
        // A persistent index becomes invalid if its cell leaves the model, so no stale rectangle
        // is repainted.
        if (m_flashIndex.isValid())
            viewport()->update(visualRect(m_flashIndex));
    });
    connect(m_flash, &QVariantAnimation::finished, this, [this] {
        // The index is kept before it is cleared so that the cell can be repainted one last time,
        // without red.
        const QModelIndex last = m_flashIndex;
        m_flashIndex = QPersistentModelIndex();
        if (last.isValid())
            viewport()->update(visualRect(last));
    });
    // Cells change only through SetText; typed characters leave the grid as CharacterTyped instead
    // of opening an editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next control, as in any form.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Numbers only: no input method composes into the grid.
    setAttribute(Qt::WA_InputMethodEnabled, false);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView *header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    // A minimum of 1 px keeps narrow widths converted from twips from being raised to the header's
    // default minimum.
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A selection change made outside currentChanged, such as a Ctrl-click, is corrected here too.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &SheetGrid::KeepHighlightOnCurrent);
}

int SheetGrid::RowCount() const
{
    return m_model->rowCount();
}

int SheetGrid::ColumnCount() const
{
    return m_model->columnCount();
}

void SheetGrid::SetHeaderTexts(const QStringList &texts)
{
    m_model->SetHeaderTexts(texts);
}

QString SheetGrid::HeaderText(int column) const
{
    return m_model->HeaderText(column);
}

QList<int> SheetGrid::ShareWidths(int gridWidthTwips, double parts, std::span<const double> shares)
{
    QList<int> widths;
    for (double share : shares)
        widths << static_cast<int>(std::lround(gridWidthTwips / parts * share));
    return widths;
}

void SheetGrid::SetColumnWidths(const QList<int> &twips, const TwipScale &scale)
{
    // Widths beyond the column count are ignored; columns without a width keep their current one.
    for (int c = 0; c < twips.size() && c < ColumnCount(); ++c)
        setColumnWidth(c, scale.X(twips[c]));
}

int SheetGrid::Row() const
{
    const QModelIndex current = currentIndex();
    // 0 means there is no current cell; Col also returns 0 then, so only Row can tell that case
    // apart.
    return current.isValid() ? current.row() + 1 : 0;
}

int SheetGrid::Col() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

void SheetGrid::SetCurrentCell(int row, int column)
{
    // Out-of-range cells are clamped, not refused: row 0 becomes row 1, and a column past the end
    // becomes the last column.
    row = qBound(1, row, RowCount());
    column = qBound(0, column, ColumnCount() - 1);
    setCurrentIndex(m_model->index(row - 1, column));
}

void SheetGrid::MoveDown()
{
    // On the last row nothing moves.
    if (Row() < RowCount())
        SetCurrentCell(Row() + 1, Col());
}

void SheetGrid::FlashCell(int row, int column)
{
    // Row 0 or a row past the end gives an invalid index, and nothing flashes.
    const QModelIndex index = m_model->index(row - 1, column);
    if (!index.isValid())
        return;
    // A cell flashed earlier is repainted so its red vanishes at once, instead of staying until
    // its next repaint.
    if (m_flashIndex.isValid() && m_flashIndex != index)
        viewport()->update(visualRect(m_flashIndex));
    // Stopping first restarts the flash at full strength even while the same cell is still fading.
    m_flash->stop();
    m_flashIndex = index;
    m_flash->start();
    viewport()->update(visualRect(index));
}

qreal SheetGrid::FlashStrength(int row, int column) const
{
    return FlashStrength(m_model->index(row - 1, column));
}

qreal SheetGrid::FlashStrength(const QModelIndex &index) const
{
    // Only the flashing cell, and only while the animation runs, gets a strength above 0.
    if (!index.isValid() || index != m_flashIndex || m_flash->state() != QAbstractAnimation::Running)
        return 0.0;
    return m_flash->currentValue().toReal();
}

const QString &SheetGrid::Text(int row, int column) const
{
    return m_model->Text(row - 1, column);
}

void SheetGrid::SetText(int row, int column, const QString &text)
{
    m_model->SetText(row - 1, column, text);
}

SheetGrid::Filling::Filling(SheetGrid &grid) : m_grid(grid)
{
    // Filling is scoped: the constructor opens the model's batch and the destructor closes it,
    // even when an exception leaves the scope early.
    m_grid.m_model->BeginBatch();
}

SheetGrid::Filling::~Filling()
{
    m_grid.m_model->EndBatch();
}

void SheetGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter and Backspace go to the sheet as codes, so the view's own handling of them never
        // runs.
        emit CharacterTyped(kEnter);
        return;
    case Qt::Key_Backspace:
        emit CharacterTyped(kBackspace);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // The view moves the current cell itself, and the move reaches the sheet through
        // currentChanged.
        QTableView::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Shortcuts and menu keys belong to the window.
    const Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    if ((event->modifiers() & commandKeys) || text.isEmpty() || !text.at(0).isPrint()) {
        // An ignored event goes on to the parent widgets, where the window's shortcuts and menus
        // can take it.
        event->ignore();
        return;
    }
    // Every character of the event counts: a fast typist's repeated keys may arrive as one.
    for (const QChar ch : text)
        emit CharacterTyped(ch.unicode());
}

void SheetGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Rows are reported 1-based, with 0 when there is no cell; a missing previous cell also
    // reports column 0.
    emit CurrentCellChanged(current.isValid() ? current.row() + 1 : 0, current.column(),
                            previous.isValid() ? previous.row() + 1 : 0, previous.isValid() ? previous.column() : 0);
    // This runs after the view's own handling, so it overrides whatever the view selected.
    KeepHighlightOnCurrent();
}

void SheetGrid::KeepHighlightOnCurrent()
{
    // The highlight is all the user sees of the current cell. A sheet may move the current
    // cell on while the view is still handling a click or a key (past a name column), and
    // the view then selects the cell it meant; a Ctrl-click would even take the highlight
    // away. Whatever was selected, the highlight follows the current cell alone.
    QItemSelectionModel *selection = selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (!current.isValid())
        return;
    const QModelIndexList selected = selection->selectedIndexes();
    // For example, a Ctrl-click that deselected the current cell leaves nothing selected, and the
    // current cell is selected again alone.
    if (selected.size() != 1 || selected.first() != current)
        selection->select(current, QItemSelectionModel::ClearAndSelect);
}
