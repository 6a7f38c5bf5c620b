#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Paints a grid cell as one line of plain text on its background (the selection colour for
// the current cell), reddened while the cell flashes. Cells hold short fixed texts: no
// elision, wrapping or icons, which keeps a whole-sheet repaint after a fill quick.
class SheetCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // flash: how strongly (0 to 1) a cell flashes now.
    SheetCellDelegate(std::function<qreal(const QModelIndex &)> flash, QObject *parent = nullptr)
        : QStyledItemDelegate(parent), m_flash(std::move(flash))
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    std::function<qreal(const QModelIndex &)> m_flash;
};
