#include "analysis/AnalysisPainter.h"

#include "analysis/MapCheck.h"
#include "analysis/PressureAnalysis.h"
#include "plot/MapGeometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace {

// The Mt. Fuji box, map units (the map window's inset).
constexpr double kFujiLeft = 307.496;
constexpr double kFujiTop = 173.924;

// Pen widths and text sizes in device pixels at the reference scale (cosmetic pens),
// grown with a view's magnification as the map's own pixels are. One pixel keeps Qt on its
// fast path for thin lines; wider pens are stroked with joins, several times slower.
constexpr double kThinWidth = 1.0;
constexpr double kThickWidth = 2.0;
constexpr double kLabelPixels = 10.0;
constexpr double kMarkPixels = 16.0;
constexpr double kFindingWidth = 2.0;
constexpr double kFindingRing = 9.0; // radius round a station

// The magnification of mapToDevice against the reference scale (1 at the map's own size).
double Magnification(const QTransform &mapToDevice)
{
    return std::max(1.0, std::hypot(mapToDevice.m11(), mapToDevice.m12()) / kPixelsPerUnitX);
}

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

// A label's box: text centred at a device point, with a pixel to spare on either side.
QRectF LabelBox(const QString &text, QPointF centre, const QFontMetricsF &metrics)
{
    const double width = metrics.horizontalAdvance(text) + 2.0;
    return {centre.x() - width / 2.0, centre.y() - metrics.height() / 2.0, width, metrics.height()};
}

// The text on a black box that breaks the line under it, as on printed charts.
void DrawLabel(QPainter &painter, const QString &text, const QRectF &box)
{
    painter.fillRect(box, Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

struct PlacedLabel
{
    QString text;
    QRectF box;
    bool letter = false; // the H or L of a centre
};

bool Overlaps(const std::vector<PlacedLabel> &placed, const QRectF &box)
{
    return std::any_of(placed.begin(), placed.end(), [&box](const PlacedLabel &p) { return p.box.intersects(box); });
}

// The labels to draw: the centres' letters and values first, then every isobar label that
// overlaps none placed before it (in crowded places a label over another is unreadable).
std::vector<PlacedLabel> PlaceLabels(const PressureAnalysis &analysis, const QTransform &mapToDevice,
                                     const AnalysisLayers &layers)
{
    std::vector<PlacedLabel> placed;
    const double zoom = Magnification(mapToDevice);
    const QFontMetricsF value(PixelFont(kLabelPixels * zoom, false));
    if (layers.extrema) {
        const QFontMetricsF letter(PixelFont(kMarkPixels * zoom, true));
        for (const PressureCentreMark &mark : analysis.extrema) {
            const QPointF at = mapToDevice.map(mark.map);
            const QString name = mark.high ? QStringLiteral("H") : QStringLiteral("L");
            const QString figure = QString::number(std::lround(mark.hPa));
            placed.push_back({name, LabelBox(name, at, letter), true});
            placed.push_back({figure, LabelBox(figure, at + QPointF(0.0, letter.height() * 0.9), value), false});
        }
    }
    if (layers.isobars) {
        for (const Isobar &isobar : analysis.isobars) {
            if (!isobar.labelled)
                continue;
            const QString figure = QString::number(std::lround(isobar.hPa));
            const QRectF box = LabelBox(figure, mapToDevice.map(isobar.label.center()), value);
            if (!Overlaps(placed, box))
                placed.push_back({figure, box, false});
        }
    }
    return placed;
}

} // namespace

std::vector<QRectF> AnalysisLabelBoxes(const PressureAnalysis &analysis, const QTransform &mapToDevice,
                                       const AnalysisLayers &layers)
{
    std::vector<QRectF> boxes;
    for (const PlacedLabel &label : PlaceLabels(analysis, mapToDevice, layers))
        boxes.push_back(label.box);
    return boxes;
}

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
    const double zoom = Magnification(mapToDevice);

    if (layers.isobars) {
        for (const Isobar &isobar : analysis.isobars) {
            if (!isobar.bounds.intersects(frame))
                continue;
            QPen pen(colour, (isobar.thick ? kThickWidth : kThinWidth) * zoom);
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
    }

    // Upright, as the figures of official charts: turned text is drawn as paths, several
    // times slower than the cached glyphs.
    const QFont value = PixelFont(kLabelPixels * zoom, false);
    const QFont letter = PixelFont(kMarkPixels * zoom, true);
    painter.setPen(colour);
    for (const PlacedLabel &label : PlaceLabels(analysis, mapToDevice, layers)) {
        painter.setFont(label.letter ? letter : value);
        DrawLabel(painter, label.text, label.box);
    }
    painter.restore();
}

void PaintMapCheck(QPainter &painter, const MapCheck &check, const QTransform &mapToDevice)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRegion(MapClip(mapToDevice), Qt::IntersectClip);
    const double zoom = Magnification(mapToDevice);
    QPen pen(QColor::fromRgb(kFindingColour), kFindingWidth * zoom);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const PairFinding &pair : check.pairs)
        painter.drawLine(mapToDevice.map(pair.segment));
    for (const WindFinding &wind : check.winds)
        painter.drawEllipse(mapToDevice.map(wind.map), kFindingRing * zoom, kFindingRing * zoom);
    painter.restore();
}
