#include "analysis/MapCheck.h"

#include "analysis/Delaunay.h"
#include "analysis/PressureAnalysis.h"
#include "analysis/UpperVectorState.h"
#include "plot/MapGeometry.h"
#include "plot/MapPalette.h"
#include "plot/Projection.h"
#include "plot/StationPositions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr QRgb kIsobarColour = MapPaletteColour(PalLightGrey) & 0xffffffu;
// The Mt. Fuji box of the map window, map units.
constexpr double kFujiLeft = 307.496;
constexpr double kFujiTop = 173.924;

bool IsIsobarPixel(const QImage &picture, int x, int y)
{
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
        return false;
    return (reinterpret_cast<const QRgb *>(picture.constScanLine(y))[x] & 0xffffffu) == kIsobarColour;
}

bool InFrame(QPointF p)
{
    return p.x() >= 0.0 && p.y() >= 0.0 && p.x() <= double(kFrameRight) && p.y() <= double(kFrameBottom);
}

// True when the segment touches the closed box [left, right] x [top, bottom] (Liang-Barsky).
bool TouchesBox(QPointF a, QPointF b, double left, double top, double right, double bottom)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const std::array<double, 4> p = {-dx, dx, -dy, dy};
    const std::array<double, 4> q = {a.x() - left, right - a.x(), a.y() - top, bottom - a.y()};
    for (std::size_t k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// The multiples of 4 hPa expected between pA ≤ pB, and the number of unsure ones.
void Expected(double pA, double pB, std::vector<int> &levels, int &unsure)
{
    levels.clear();
    unsure = 0;
    const int interval = kIsobarInterval;
    for (int level = int(std::floor((pA - 1.0) / interval)) * interval; level <= pB + 1.0; level += interval) {
        const double l = level;
        if (l >= pA + 1.0 && l <= pB - 1.0)
            levels.push_back(level);
        else if (std::abs(l - pA) < 1.0 || std::abs(l - pB) < 1.0)
            ++unsure;
    }
}

void CheckWinds(const PressureAnalysis &analysis, const StationPositionTable &positions, MapCheck &check)
{
    const double cosLimit = std::cos((90.0 - kUphillTolerance) * std::numbers::pi / 180.0);
    for (const WindReport &w : analysis.observations.winds) {
        if (w.force < kMinimumCheckedForce)
            continue;
        const auto gradient = analysis.field.grid.Gradient(w.plane, kGradientStepKm);
        if (!gradient)
            continue;
        const double size = std::hypot(gradient->x, gradient->y);
        if (size < kMinimumGradient)
            continue;
        // Where the air goes: the opposite of where it comes from, turned to the plane's
        // local north and east.
        const double from = w.compassPoint * 22.5 * std::numbers::pi / 180.0;
        const PlanePoint north = NorthAt(w.plane);
        const PlanePoint east = EastAt(w.plane);
        const double gx = -(std::sin(from) * east.x + std::cos(from) * north.x);
        const double gy = -(std::sin(from) * east.y + std::cos(from) * north.y);
        const double cosine = (gx * gradient->x + gy * gradient->y) / size;
        if (cosine > cosLimit) {
            check.winds.push_back({w.source, PlottedPosition(w.source, w.latitude, w.longitude, positions),
                                   w.compassPoint,
                                   std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / std::numbers::pi});
        }
    }
}

} // namespace

QPointF PlottedPosition(const ObservationSource &source, double latitude, double longitude,
                        const StationPositionTable &positions)
{
    const auto row = static_cast<std::size_t>(std::clamp(source.entry, 0, StationPositionTable::kSlots - 1));
    switch (source.kind) {
    case ObservationKind::Station:
        return {double(positions.main[row].x), double(positions.main[row].y)};
    case ObservationKind::Auxiliary:
        return {double(positions.auxiliary[row].x), double(positions.auxiliary[row].y)};
    case ObservationKind::Ship:
    case ObservationKind::Centre:
        break;
    }
    float x = float(longitude);
    float y = float(latitude);
    LatLonToMap(x, y);
    return {double(x), double(y)};
}

int CountCrossings(const QImage &picture, QPointF from, QPointF to)
{
    // Pixel (i, j) covers [i, i + 1) x [j, j + 1) in these coordinates: the canvas puts a
    // map point on the pixel whose centre is nearest (RasterCanvas).
    const double ax = from.x() * kPixelsPerUnitX + 0.5;
    const double ay = from.y() * kPixelsPerUnitY + 0.5;
    const double bx = to.x() * kPixelsPerUnitX + 0.5;
    const double by = to.y() * kPixelsPerUnitY + 0.5;
    int x = int(std::floor(ax));
    int y = int(std::floor(ay));
    const int endX = int(std::floor(bx));
    const int endY = int(std::floor(by));
    const double dx = bx - ax;
    const double dy = by - ay;
    const int stepX = dx > 0 ? 1 : -1;
    const int stepY = dy > 0 ? 1 : -1;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // Border crossings closer than this (in t) pass through a corner.
    constexpr double kCorner = 1e-9;
    // Parameter t (0 to 1 along the segment) of the next vertical and horizontal pixel border.
    double nextX = dx != 0.0 ? ((stepX > 0 ? x + 1 : x) - ax) / dx : kNever;
    double nextY = dy != 0.0 ? ((stepY > 0 ? y + 1 : y) - ay) / dy : kNever;
    const double deltaX = dx != 0.0 ? std::abs(1.0 / dx) : kNever;
    const double deltaY = dy != 0.0 ? std::abs(1.0 / dy) : kNever;

    int crossings = 0;
    int gap = 2; // other pixels since the last isobar pixel
    auto visit = [&](bool isobar) {
        if (isobar) {
            if (gap > 1)
                ++crossings;
            gap = 0;
        } else {
            ++gap;
        }
    };
    visit(IsIsobarPixel(picture, x, y));
    // Each move goes to a pixel that shares a side with the last, towards the end pixel;
    // the count of moves bounds the walk against rounding.
    int moves = std::abs(endX - x) + std::abs(endY - y);
    while ((x != endX || y != endY) && moves > 0) {
        if (std::abs(nextX - nextY) < kCorner) {
            // Through a pixel corner: the segment touches both pixels beside it, taken as
            // one step (an isobar pixel if either is).
            visit(IsIsobarPixel(picture, x + stepX, y) || IsIsobarPixel(picture, x, y + stepY));
            x += stepX;
            y += stepY;
            nextX += deltaX;
            nextY += deltaY;
            moves -= 2;
        } else if (nextX < nextY) {
            x += stepX;
            nextX += deltaX;
            --moves;
        } else {
            y += stepY;
            nextY += deltaY;
            --moves;
        }
        visit(IsIsobarPixel(picture, x, y));
    }
    return crossings;
}

MapCheck CheckMap(const PressureAnalysis &analysis, const StationPositionTable &positions, const QImage &picture)
{
    ClearUpperVectorState();
    MapCheck check;
    const QImage image = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                             ? picture
                             : picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            check.isobarPixels += (row[x] & 0xffffffu) == kIsobarColour ? 1 : 0;
    }
    if (!analysis.IsUsable())
        return check;
    CheckWinds(analysis, positions, check);
    if (!check.HasIsobars())
        return check;

    // Stations and ships only: a pressure system's centre is no plotted observation.
    std::vector<const Observation *> plotted;
    std::vector<PlanePoint> points;
    for (const Observation &o : analysis.observations.used) {
        if (o.source.kind == ObservationKind::Centre)
            continue;
        plotted.push_back(&o);
        points.push_back(o.plane);
    }
    const double longest = 2.0 * analysis.field.spacingKm;
    std::vector<int> levels;
    for (const auto &[first, second] : DelaunayEdges(points)) {
        const Observation *a = plotted[std::size_t(first)];
        const Observation *b = plotted[std::size_t(second)];
        if (std::hypot(a->plane.x - b->plane.x, a->plane.y - b->plane.y) > longest)
            continue;
        if (b->hPa < a->hPa)
            std::swap(a, b);
        const QPointF pa = PlottedPosition(a->source, a->latitude, a->longitude, positions);
        const QPointF pb = PlottedPosition(b->source, b->latitude, b->longitude, positions);
        if (!InFrame(pa) || !InFrame(pb) ||
            TouchesBox(pa, pb, kFujiLeft, kFujiTop, double(kFrameRight), double(kFrameBottom)))
            continue;
        ++check.pairsChecked;
        int unsure = 0;
        Expected(a->hPa, b->hPa, levels, unsure);
        const int expected = int(levels.size());
        const int seen = CountCrossings(image, pa, pb);
        if (seen < expected || seen > expected + unsure)
            check.pairs.push_back(
                {a->source, b->source, a->hPa, b->hPa, expected, unsure, seen, levels, QLineF(pa, pb)});
    }
    return check;
}
