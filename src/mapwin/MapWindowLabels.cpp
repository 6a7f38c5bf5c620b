#include "mapwin/MapWindowLabels.h"

#include "document/WeatherDocument.h"
#include "mapwin/GraticuleLabels.h"
#include "mapwin/MapRegions.h"
#include "mapwin/MapWindowTexts.h"
#include "plot/RasterCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {
// Label text height in pixels at magnification 1.
constexpr int kLabelPixels = 11;
constexpr int kLabelHeight = 14;
// The date box: its left top corner and the widths of a value and a caption, pixels at
// magnification 1. Two rows (year and month, day and hour) in the corner between the
// 100 E and 110 E meridians, below 50 N and above 40 N, where no graticule line runs
// and the degree labels keep their lines.
constexpr int kDateLeft = 30;
constexpr int kDateTop = 34;
constexpr int kDateValueWidth = 27;
constexpr int kDateCaptionWidth = 12;
} // namespace

QFont MapWindowLabels::Font(int zoom)
{
    // The program's gothic, whichever of the two is installed.
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kLabelPixels * zoom);
    return font;
}

MapWindowLabels::DateTexts MapWindowLabels::DateOf(const WeatherDocument &doc)
{
    const auto &header = doc.ReportHeader;
    return {header[1], header[2], header[3], header[4]};
}

QRect MapWindowLabels::InsetPixels()
{
    const QPoint topLeft = RasterCanvas::ToPixel(MapRegions::kInsetLeft, MapRegions::kInsetTop);
    const QPoint bottomRight = RasterCanvas::ToPixel(kFrameRight, kFrameBottom);
    return QRect(topLeft, bottomRight);
}

QList<MapLabel> MapWindowLabels::Layout(int zoom, const DateTexts &date)
{
    const int z = zoom;
    const QFontMetrics metrics(Font(zoom));
    QList<MapLabel> labels;

    // A longitude label stands on the top edge, centred on its meridian; a latitude label
    // lies against the left edge, centred on its parallel: each line runs into its label.
    const QList<GraticuleLabel> longitudes = LongitudeLabels();
    for (qsizetype i = 0; i < longitudes.size(); ++i) {
        const QString &text = longitudes.at(i).text;
        const int width = metrics.horizontalAdvance(text) + 2 * z;
        const int centre = int(std::lround(longitudes.at(i).anchor.x() * z));
        labels.append({QStringLiteral("LabelLongitude_%1").arg(i), text,
                       QRect(centre - width / 2, 0, width, kLabelHeight * z), Qt::AlignCenter});
    }
    const QList<GraticuleLabel> latitudes = LatitudeLabels();
    for (qsizetype i = 0; i < latitudes.size(); ++i) {
        const QString &text = latitudes.at(i).text;
        const int width = metrics.horizontalAdvance(text) + 2 * z;
        const int middle = int(std::lround(latitudes.at(i).anchor.y() * z));
        labels.append({QStringLiteral("LabelLatitude_%1").arg(i), text,
                       QRect(0, middle - kLabelHeight * z / 2, width, kLabelHeight * z),
                       Qt::AlignLeft | Qt::AlignVCenter});
    }

    for (int i = 0; i < 4; ++i) {
        const int x = (kDateLeft + (i % 2) * (kDateValueWidth + kDateCaptionWidth)) * z;
        const int y = (kDateTop + (i / 2) * kLabelHeight) * z;
        labels.append({QStringLiteral("LabelDate_%1").arg(i), date[std::size_t(i)],
                       QRect(x, y, kDateValueWidth * z, kLabelHeight * z), Qt::AlignRight | Qt::AlignVCenter});
        labels.append({QStringLiteral("LabelDateCaption_%1").arg(i), MapWindowTexts::kDateCaption[i],
                       QRect(x + kDateValueWidth * z, y, kDateCaptionWidth * z, kLabelHeight * z),
                       Qt::AlignLeft | Qt::AlignVCenter});
    }

    // The caption sits in the top of the inset box, inside its frame, above the divider.
    const QRect inset = InsetPixels();
    labels.append(
        {QStringLiteral("LabelFuji"), MapWindowTexts::kInsetCaption,
         QRect((inset.left() + 1) * z, (inset.top() + 1) * z, (inset.width() - 2) * z, (kLabelHeight - 1) * z),
         Qt::AlignCenter});
    return labels;
}

void MapWindowLabels::PaintInsetFrame(QPainter &painter, int zoom)
{
    const QRect inset = InsetPixels();
    const QRect frame(inset.topLeft() * zoom, inset.size() * zoom);
    painter.save();
    painter.setPen(QPen(TextColour(), zoom, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal half = zoom / 2.0;
    painter.drawRect(QRectF(frame).adjusted(half, half, -half, -half));
    const qreal divider = (inset.top() + kLabelHeight) * zoom + half;
    painter.drawLine(QPointF(frame.left(), divider), QPointF(frame.right() + 1, divider));
    painter.restore();
}

void MapWindowLabels::PaintLabels(QPainter &painter, const QList<MapLabel> &labels, int zoom, const QColor &ground)
{
    painter.save();
    painter.setFont(Font(zoom));
    painter.setPen(TextColour());
    for (const MapLabel &label : labels) {
        painter.fillRect(label.rect, ground);
        painter.drawText(label.rect, int(label.alignment), label.text);
    }
    painter.restore();
}

QImage MapWindowLabels::PaperPicture(const QImage &whitenedMap, const DateTexts &date)
{
    QImage picture = whitenedMap.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    PaintInsetFrame(painter, 1);
    PaintLabels(painter, Layout(1, date), 1, Qt::white);
    painter.end();
    return picture;
}
