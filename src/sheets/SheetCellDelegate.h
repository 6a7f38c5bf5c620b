#pragma once

#include <QStyledItemDelegate>

// Paints a grid cell as one line of plain text on its background (the selection colour for
// the current cell). Cells hold short fixed texts: no elision, wrapping or icons, which
// keeps a whole-sheet repaint after a fill quick.
class SheetCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
