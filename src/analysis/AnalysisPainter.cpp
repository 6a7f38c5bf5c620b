#include "analysis/AnalysisPainter.h"

#include "analysis/MapCheck.h"
#include "analysis/PressureAnalysis.h"
#include "plot/MapGeometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <cmath>

namespace {

// The Mt. Fuji box, map units (the map window's inset).
constexpr double kFujiLeft = 307.496;
constexpr double kFujiTop = 173.924;

// Pen widths in device pixels at any zoom (cosmetic pens). One pixel keeps Qt on its
// fast path for thin lines; wider pens are stroked with joins, several times slower.
constexpr double kThinWidth = 1.0;
constexpr double kThickWidth = 2.0;
constexpr double kLabelPixels = 10.0;
constexpr double kMarkPixels = 16.0;

// The map frame less the Mt. Fuji box, in device pixels: two rectangles (a region of
// rectangles clips far faster than a path).
QRegion MapClip(const QTransform &mapToDevice)
{
    const QRectF above(0.0, 0.0, double(kFrameRight), kFujiTop);
    const QRectF left(0.0, kFujiTop, kFujiLeft, double(kFrameBottom) - kFujiTop);
    return QRegion(mapToDevice.mapRect(above).toAlignedRect()) + QRegion(mapToDevice.mapRect(left).toAlignedRect());
}

QFont PixelFont(double pixels, bool bold)
{
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(int(std::lround(pixels)));
    font.setBold(bold);
    return font;
}

// Text centred at a device point on a black box that breaks the line under it, as on
// printed charts.
void DrawLabel(QPainter &painter, const QString &text, QPointF centre, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text) + 2.0;
    const QRectF box(centre.x() - width / 2.0, centre.y() - metrics.height() / 2.0, width, metrics.height());
    painter.fillRect(box, Qt::black);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

void PaintAnalysis(QPainter &painter, const PressureAnalysis &analysis, const QTransform &mapToDevice,
                   const AnalysisLayers &layers)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRegion(MapClip(mapToDevice), Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    const QColor colour = QColor::fromRgb(kAnalysisColour);
    const QRectF frame(0.0, 0.0, double(kFrameRight), double(kFrameBottom));

    if (layers.isobars) {
        for (const Isobar &isobar : analysis.isobars) {
            if (!isobar.bounds.intersects(frame))
                continue;
            QPen pen(colour, isobar.thick ? kThickWidth : kThinWidth);
            pen.setCosmetic(true);
            if (isobar.dashed)
                pen.setStyle(Qt::DashLine);
            painter.setPen(pen);
            const QPolygonF line = mapToDevice.map(isobar.map);
            if (isobar.closed)
                painter.drawPolygon(line);
            else
                painter.drawPolyline(line);
        }
        const QFont font = PixelFont(kLabelPixels, false);
        painter.setPen(colour);
        for (const Isobar &isobar : analysis.isobars) {
            if (!isobar.labelled)
                continue;
            // Upright, as the figures of official charts: turned text is drawn as paths,
            // several times slower than the cached glyphs.
            DrawLabel(painter, QString::number(std::lround(isobar.hPa)), mapToDevice.map(isobar.label.center()), font);
        }
    }

    if (layers.extrema) {
        const QFont letter = PixelFont(kMarkPixels, true);
        const QFont value = PixelFont(kLabelPixels, false);
        const double letterHeight = QFontMetricsF(letter).height();
        painter.setPen(colour);
        for (const PressureCentreMark &mark : analysis.extrema) {
            const QPointF at = mapToDevice.map(mark.map);
            DrawLabel(painter, mark.high ? QStringLiteral("H") : QStringLiteral("L"), at, letter);
            DrawLabel(painter, QString::number(std::lround(mark.hPa)), at + QPointF(0.0, letterHeight * 0.9), value);
        }
    }
    painter.restore();
}

void PaintMapCheck(QPainter &painter, const MapCheck &check, const QTransform &mapToDevice)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRegion(MapClip(mapToDevice), Qt::IntersectClip);
    QPen pen(QColor::fromRgb(kFindingColour), 2.0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const PairFinding &pair : check.pairs)
        painter.drawLine(mapToDevice.map(pair.segment));
    for (const WindFinding &wind : check.winds)
        painter.drawEllipse(mapToDevice.map(wind.map), 9.0, 9.0);
    painter.restore();
}
