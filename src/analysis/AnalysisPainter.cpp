#include "analysis/AnalysisPainter.h"

#include "analysis/MapCheck.h"
#include "analysis/PressureAnalysis.h"
#include "analysis/UpperVectorState.h"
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
// Vertices nearer than this to a straight line through their neighbours are not drawn
// (device pixels): a quarter pixel is not to be seen in an antialiased line.
constexpr double kSimplifyPixels = 0.25;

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

// The line without the vertices that lie less than tolerance (device pixels) off the
// chord of the stretch they belong to (Douglas-Peucker): the contours have a vertex in
// every grid cell they cross, two or three pixels apart at the map's own size, and each
// vertex costs the painter a join.
QPolygonF Simplified(const QPolygonF &line, double tolerance)
{
    const qsizetype n = line.size();
    if (n < 3)
        return line;
    std::vector<bool> keep(std::size_t(n), false);
    keep.front() = true;
    keep.back() = true;
    std::vector<std::pair<qsizetype, qsizetype>> stretches{{0, n - 1}};
    const double limit2 = tolerance * tolerance;
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        const QPointF a = line[first];
        const QPointF d = line[last] - a;
        const double length2 = QPointF::dotProduct(d, d);
        double worst = -1.0;
        qsizetype at = -1;
        for (qsizetype k = first + 1; k < last; ++k) {
            const QPointF v = line[k] - a;
            // Squared distance from the chord (or from its start when it has no length).
            const double cross = d.x() * v.y() - d.y() * v.x();
            const double off = length2 > 0.0 ? cross * cross / length2 : QPointF::dotProduct(v, v);
            if (off > worst) {
                worst = off;
                at = k;
            }
        }
        if (at >= 0 && worst > limit2) {
            keep[std::size_t(at)] = true;
            stretches.push_back({first, at});
            stretches.push_back({at, last});
        }
    }
    QPolygonF kept;
    kept.reserve(n);
    for (qsizetype k = 0; k < n; ++k) {
        if (keep[std::size_t(k)])
            kept.append(line[k]);
    }
    return kept;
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
    const double zoom = Magnification(mapToDevice);
    // Lines wholly outside the clip (the map, or the part a view repaints) are not drawn.
    const QRectF visible = painter.clipBoundingRect().adjusted(-kThickWidth * zoom, -kThickWidth * zoom,
                                                               kThickWidth * zoom, kThickWidth * zoom);

    if (layers.isobars) {
        for (const Isobar &isobar : analysis.isobars) {
            if (!mapToDevice.mapRect(isobar.bounds).intersects(visible))
                continue;
            QPen pen(colour, (isobar.thick ? kThickWidth : kThinWidth) * zoom);
            pen.setCosmetic(true);
            if (isobar.dashed)
                pen.setStyle(Qt::DashLine);
            painter.setPen(pen);
            const QPolygonF line = Simplified(mapToDevice.map(isobar.map), kSimplifyPixels);
            // Qt strokes a wide line with a maths-library call at every join, and its
            // filling of the line before leaves the vector registers unclean.
            ClearUpperVectorState();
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
