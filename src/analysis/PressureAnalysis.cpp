#include "analysis/PressureAnalysis.h"

#include "analysis/ContourTracer.h"
#include "analysis/PressureExtrema.h"
#include "analysis/UpperVectorState.h"
#include "plot/MapGeometry.h"
#include "plot/Projection.h"

#include <algorithm>
#include <cmath>

namespace {

// A label must fit in the map frame (0, 0)-(346, 220) and stay off the Mt. Fuji box
// (x > 307.5, y > 174), with this margin in map units around its centre.
constexpr double kLabelMarginX = kLabelLength / 2.0;
constexpr double kLabelMarginY = 4.0;
constexpr double kFujiLeft = 307.5;
constexpr double kFujiTop = 174.0;
// Label centres are tried this far apart along a line (map units).
constexpr double kLabelStep = 1.0;
// A stretch whose chord is shorter than this share of its length is not straight.
constexpr double kStraightEnough = 0.97;

QPointF ToMap(const GeoPoint &p)
{
    float x = float(p.longitude);
    float y = float(p.latitude);
    LatLonToMap(x, y);
    return {double(x), double(y)};
}

bool LabelFits(QPointF c)
{
    const bool inFrame = c.x() >= kLabelMarginX && c.x() <= double(kFrameRight) - kLabelMarginX &&
                         c.y() >= kLabelMarginY && c.y() <= double(kFrameBottom) - kLabelMarginY;
    const bool nearFuji = c.x() > kFujiLeft - kLabelMarginX && c.y() > kFujiTop - kLabelMarginY;
    return inFrame && !nearFuji;
}

// The levels at every multiple of 4 hPa (and of 2 with half levels) within [lo, hi].
std::vector<double> Levels(double lo, double hi, int interval)
{
    std::vector<double> levels;
    for (double l = std::ceil(lo / interval) * interval; l <= hi; l += interval)
        levels.push_back(l);
    return levels;
}

} // namespace

bool PlaceIsobarLabel(const QPolygonF &line, bool closed, QLineF &label)
{
    const qsizetype n = line.size();
    if (n < 2)
        return false;
    // The polyline walked once (twice round for a closed line, so that a stretch may
    // pass its first point), with the distance from its start at every vertex.
    QPolygonF path = line;
    if (closed) {
        path.append(line);
        path.append(line.first());
    }
    std::vector<double> along(std::size_t(path.size()), 0.0);
    double total = 0.0;
    for (qsizetype k = 1; k < path.size(); ++k) {
        total += QLineF(path[k - 1], path[k]).length();
        along[std::size_t(k)] = total;
    }
    const double half = kLabelLength / 2.0;
    auto pointAt = [&](double s) {
        const auto it = std::lower_bound(along.begin(), along.end(), s);
        const auto k = std::clamp<qsizetype>(it - along.begin(), 1, path.size() - 1);
        const double a = along[std::size_t(k - 1)];
        const double b = along[std::size_t(k)];
        const double t = b > a ? (s - a) / (b - a) : 0.0;
        return path[k - 1] + t * (path[k] - path[k - 1]);
    };

    double best = kStraightEnough;
    bool found = false;
    // Candidate centres every map unit along the line (on a closed line along its second
    // round, so that the stretch has room on both sides of its first point).
    const double first = closed ? along[std::size_t(n)] : half;
    const double last = closed ? 2.0 * along[std::size_t(n)] : total - half;
    for (double centre = first; centre <= last; centre += kLabelStep) {
        if (!LabelFits(pointAt(centre)))
            continue;
        const QLineF chord(pointAt(centre - half), pointAt(centre + half));
        const double straightness = chord.length() / kLabelLength;
        if (straightness > best) {
            best = straightness;
            label = chord;
            found = true;
        }
    }
    return found;
}

PressureAnalysis AnalysePressure(const WeatherDocument &doc, const AnalysisSettings &settings)
{
    ClearUpperVectorState();
    return AnalyseObservations(CollectObservations(doc, {.centres = settings.centres}), settings);
}

PressureAnalysis AnalyseObservations(ObservationSet observations, const AnalysisSettings &settings)
{
    ClearUpperVectorState();
    PressureAnalysis a;
    a.settings = settings;
    a.observations = std::move(observations);
    std::vector<PlanePoint> points;
    std::vector<double> values;
    for (const Observation &o : a.observations.used) {
        points.push_back(o.plane);
        values.push_back(o.hPa);
    }
    a.field = RunBarnes(points, values, settings.gamma, AnalysisBoxGrid());
    if (!a.IsUsable())
        return a;

    double lo = 1e9;
    double hi = -1e9;
    for (const double v : a.field.grid.Values()) {
        if (std::isnan(v))
            continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (lo > hi)
        return a;
    const std::vector<double> levels = Levels(lo, hi, settings.halfLevels ? kHalfInterval : kIsobarInterval);
    for (ContourLine &line : TraceContours(a.field.grid, levels)) {
        Isobar isobar;
        isobar.hPa = line.level;
        const long level = std::lround(line.level);
        isobar.thick = level % kThickInterval == 0;
        isobar.dashed = level % kIsobarInterval != 0;
        isobar.closed = line.closed;
        isobar.points.reserve(line.points.size());
        isobar.map.reserve(qsizetype(line.points.size()));
        for (const PlanePoint &p : line.points) {
            GeoPoint g;
            FromPlane(p, g.latitude, g.longitude);
            isobar.points.push_back(g);
            isobar.map.append(ToMap(g));
        }
        isobar.bounds = isobar.map.boundingRect();
        isobar.labelled = PlaceIsobarLabel(isobar.map, isobar.closed, isobar.label);
        a.isobars.push_back(std::move(isobar));
    }

    for (const GridExtremum &e : FindExtrema(a.field.grid, kCentreRadiusKm, kCentreStandOut)) {
        PressureCentreMark mark;
        mark.high = e.high;
        mark.hPa = e.hPa;
        FromPlane(a.field.grid.Geometry().Point(e.i, e.j), mark.place.latitude, mark.place.longitude);
        mark.map = ToMap(mark.place);
        a.extrema.push_back(mark);
    }
    return a;
}
