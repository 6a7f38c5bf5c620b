#include "plot/PrintPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {
const QString kCannotPrint = QStringLiteral("印刷を開始できません。プリンターの設定を確認してください。");

QFont PrintFont(int pointSize, QPaintDevice &device)
{
    QFont font(PrintPainter::FontFamily(), pointSize);
    font.setStyleHint(QFont::SansSerif);
    // Sizes are points on the device, whatever its resolution.
    return QFont(font, &device);
}
} // namespace

QString PrintPainter::FontFamily()
{
    return QStringLiteral("IPAPGothic");
}

QPageLayout PrintPainter::TextPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QString PrintPainter::PaintLines(QPagedPaintDevice &device, const PrintLines &lines)
{
    QPainter painter;
    if (!painter.begin(&device))
        return kCannotPrint;
    const QRectF page(0, 0, device.width(), device.height()); // the printable area
    qreal y = 0;
    bool pageUsed = false;
    for (const PrintLine &line : lines) {
        if (line.kind == PrintLine::NewPage) {
            if (!device.newPage())
                return kCannotPrint;
            y = 0;
            pageUsed = false;
            continue;
        }
        const QFont font = PrintFont(line.pointSize, device);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &device);
        const qreal height = metrics.lineSpacing();
        if (pageUsed && y + height > page.height()) {
            if (!device.newPage())
                return kCannotPrint;
            y = 0;
        }
        // A column is one average character width of the line's font.
        const qreal columnWidth = metrics.averageCharWidth();
        qreal x = 0;
        for (const PrintItem &item : line.items) {
            if (item.column > 0)
                x = (item.column - 1) * columnWidth;
            painter.drawText(QPointF(x, y + metrics.ascent()), item.text);
            x += metrics.horizontalAdvance(item.text);
        }
        y += height;
        pageUsed = true;
    }
    return painter.end() ? QString() : kCannotPrint;
}

QString PrintPainter::PaintFittedPicture(QPagedPaintDevice &device, const QImage &picture)
{
    QPainter painter;
    if (!painter.begin(&device))
        return kCannotPrint;
    // One-pixel lines in exact colours: kept lossless, not JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QSizeF fitted = QSizeF(picture.size()).scaled(QSizeF(device.width(), device.height()), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, 0), fitted), picture);
    return painter.end() ? QString() : kCannotPrint;
}
