#include "sheets/SheetCellDelegate.h"

#include <QPainter>

namespace {
constexpr int kFlashInset = 3; // pixels
} // namespace

void SheetCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    // A flash fills the cell inside a ring of its own background: the current cell's
    // highlight stays in sight around the red.
    if (const qreal flash = m_flash ? m_flash(index) : 0.0; flash > 0.0)
        painter->fillRect(option.rect.adjusted(kFlashInset, kFlashInset, -kFlashInset, -kFlashInset),
                          QColor(230, 20, 20, qRound(flash * 255)));
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    // The same small inset as the header texts above the cells.
    const int margin = option.fontMetrics.horizontalAdvance(QLatin1Char(' ')) / 2 + 1;
    painter->drawText(option.rect.adjusted(margin, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
}
