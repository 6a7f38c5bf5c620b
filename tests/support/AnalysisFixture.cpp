/*
 * Builds analytic sea-level pressure fields as functions of a point on the analysis plane, and
 * from a field makes two test inputs: a document of station and ship reports, and a picture of
 * hand-drawn isobars. Each place goes through ToPlane before the field is read, and map pixels go
 * through MapToLatLon first, so both outputs rest on the same projection. Wind direction and force
 * are worked out from finite differences of the field. IsobarPicture contours the field on the
 * pixel grid and draws each contour as a thinned stroke, optionally trimmed by a filter.
 */
#include "support/AnalysisFixture.h"

#include "analysis/ContourTracer.h"
#include "analysis/InverseProjection.h"
#include "analysis/StationLocations.h"
#include "document/CanvasSize.h"
#include "plot/MapGeometry.h"
#include "plot/MapPalette.h"
#include "plot/RasterCanvas.h"
#include "plot/StationLayer.h"

#include <QString>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// A Gaussian: 1 at the centre, exp(-1) ≈ 0.37 at one radius away and exp(-4) ≈ 0.02 at two.
double Bump(PlanePoint p, PlanePoint centre, double radius)
{
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    return std::exp(-(dx * dx + dy * dy) / (radius * radius));
}

// Sixteen points clockwise from north, 22.5° apart. Wind indexes it by the rounded bearing.
const std::array<QString, 16> kDirections = {"  北",   "北北東", "北  東", "東北東", "  東",   "東南東",
                                             "南  東", "南南東", "  南",   "南南西", "南  西", "西南西",
                                             "  西",   "西北西", "北  西", "北北西"};

// Direction text (where the wind comes from) and force of the wind the field makes at a place.
std::pair<QString, QString> Wind(const PressureField &field, double latitude, double longitude)
{
    const PlanePoint p = ToPlane(latitude, longitude);
    const double h = 20.0;
    // Central differences over ±20 plane units give the gradient in hPa per unit.
    const double gx = (field({p.x + h, p.y}) - field({p.x - h, p.y})) / (2 * h);
    const double gy = (field({p.x, p.y + h}) - field({p.x, p.y - h})) / (2 * h);
    // Geostrophic: low pressure on the left, i.e. the gradient turned 90° anticlockwise;
    // then 20° further, towards the low.
    const double angle = 110.0 * std::numbers::pi / 180.0;
    const double tx = gx * std::cos(angle) - gy * std::sin(angle);
    const double ty = gx * std::sin(angle) + gy * std::cos(angle);
    const PlanePoint north = NorthAt(p);
    const PlanePoint east = EastAt(p);
    // Projected onto the local north and east, atan2(east, north) is the heading clockwise from
    // north, in the range -180 to 180.
    const double towards =
        std::atan2(tx * east.x + ty * east.y, tx * north.x + ty * north.y) * 180.0 / std::numbers::pi;
    // Adding 180 turns the heading into where the wind comes from; the extra 360 keeps fmod's
    // argument positive.
    const double from = std::fmod(towards + 180.0 + 360.0, 360.0);
    // Rounds to the nearest of 16 points, with 16 wrapping to 0: a wind from 350° gives 15.56 +
    // 0.5, floor 16, so north.
    const int point = static_cast<int>(std::floor(from / 22.5 + 0.5)) % 16;
    const double per100km = std::hypot(gx, gy) * 100.0;
    // Force 1 below 0.5 hPa per 100 units. Otherwise it is 3 plus the whole hPa, capped at 12: 1.7
    // gives 4 and 0.6 gives 3.
    const int force = per100km < 0.5 ? 1 : std::min(12, 3 + static_cast<int>(per100km));
    return {kDirections[static_cast<std::size_t>(point)], QString::number(force)};
}

} // namespace

PressureField LowAndHighField()
{
    const PlanePoint low = ToPlane(42.0, 140.0);
    const PlanePoint high = ToPlane(35.0, 117.0);
    // At the low's centre its bump is 1, taking 44 off 1012. The high's bump adds up to 20.
    return [low, high](PlanePoint p) { return 1012.0 - 44.0 * Bump(p, low, 900.0) + 20.0 * Bump(p, high, 1200.0); };
}

PressureField TroughField()
{
    return [](PlanePoint p) {
        double latitude = 0.0;
        double longitude = 0.0;
        FromPlane(p, latitude, longitude);
        // The dip is measured across to the point of the 132°E meridian at the same latitude, so
        // it follows the meridian. 0.004 per unit is 4 hPa per 1000 units.
        const PlanePoint axis = ToPlane(latitude, 132.0);
        const double across = std::hypot(p.x - axis.x, p.y - axis.y);
        return 1014.0 - 0.004 * (p.y + 5000.0) - 10.0 * std::exp(-across * across / (350.0 * 350.0));
    };
}

std::vector<NetworkPoint> TestShips()
{
    return {{30.0, 145.0}, {38.0, 147.0}, {33.0, 126.0}, {25.0, 135.0}, {44.0, 155.0}};
}

WeatherDocument DocumentFromField(const PressureField &field)
{
    WeatherDocument doc;
    doc.ClearFields();
    // Writes direction, force and rounded pressure at first, first + 1 and first + 3; the field at
    // first + 2 stays as ClearFields left it. lround turns 1011.6 into "1012".
    auto fill = [&](std::array<DocText, kStationFields> &fields, int first, const GeoPoint &place) {
        const double hPa = field(ToPlane(place.latitude, place.longitude));
        const auto [direction, force] = Wind(field, place.latitude, place.longitude);
        fields[std::size_t(first)] = direction;
        fields[std::size_t(first + 1)] = force;
        fields[std::size_t(first + 3)] = QString::number(std::lround(hPa));
    };
    for (int row = 0; row < kEntries; ++row) {
        auto &fields = doc.stations[std::size_t(row)].fields;
        // Main rows that the map does not plot get no report; every auxiliary row does.
        if (!IsUnplottedMainRow(row))
            fill(fields, StMainDirection, *MainStationLocation(row));
        fill(fields, StAuxDirection, *AuxiliaryStationLocation(row));
    }
    const std::vector<NetworkPoint> ships = TestShips();
    // doc.ships is indexed by test ship number, so it must have room for all five ships.
    for (std::size_t n = 0; n < ships.size(); ++n) {
        auto &f = doc.ships[n].fields;
        f[ShLatitude] = QString::number(ships[n].latitude);
        f[ShLongitude] = QString::number(ships[n].longitude);
        const auto [direction, force] = Wind(field, ships[n].latitude, ships[n].longitude);
        f[ShDirection] = direction;
        f[ShForce] = force;
        f[ShPressure] = QString::number(std::lround(field(ToPlane(ships[n].latitude, ships[n].longitude))));
    }
    return doc;
}

QImage IsobarPicture(const PressureField &field, const IsobarFilter &keep)
{
    // The field at every pixel centre of the map frame.
    GridGeometry pixels;
    pixels.step = 1.0;
    pixels.nx = kCanvasPixels.width();
    pixels.ny = kCanvasPixels.height();
    AnalysisGrid grid(pixels);
    // The frame's right and bottom edges in pixels. The loops include both edges, and pixels whose
    // map point has no latitude and longitude stay unset in the grid.
    const int right = int(double(kFrameRight) * kPixelsPerUnitX);
    const int bottom = int(double(kFrameBottom) * kPixelsPerUnitY);
    for (int j = 0; j <= bottom; ++j) {
        for (int i = 0; i <= right; ++i) {
            double latitude = 0.0;
            double longitude = 0.0;
            if (MapToLatLon(i / kPixelsPerUnitX, j / kPixelsPerUnitY, latitude, longitude))
                grid.Set(i, j, field(ToPlane(latitude, longitude)));
        }
    }
    std::vector<double> levels;
    // 51 levels, from 900 to 1100 hPa in steps of 4.
    for (int level = 900; level <= 1100; level += 4)
        levels.push_back(level);
    RasterCanvas canvas;
    const QRgb grey = MapPaletteColour(PalLightGrey);
    for (const ContourLine &line : TraceContours(grid, levels)) {
        // A hand stroke: a point every few pixels, joined by straight lines.
        std::vector<QPointF> stroke;
        // Takes every third contour point, then the start again for a closed line or the true end
        // for an open one: 8 points give 0, 3, 6 and 7.
        for (std::size_t k = 0; k < line.points.size(); k += 3)
            stroke.emplace_back(line.points[k].x / kPixelsPerUnitX, line.points[k].y / kPixelsPerUnitY);
        if (line.closed)
            stroke.push_back(stroke.front());
        else
            stroke.emplace_back(line.points.back().x / kPixelsPerUnitX, line.points.back().y / kPixelsPerUnitY);
        for (std::size_t k = 0; k + 1 < stroke.size(); ++k) {
            const QPointF a = stroke[k];
            const QPointF b = stroke[k + 1];
            // With a filter, a segment is drawn only when the filter keeps both of its ends at the
            // line's level.
            if (keep && !(keep(int(line.level), a) && keep(int(line.level), b)))
                continue;
            canvas.Line(float(a.x()), float(a.y()), float(b.x()), float(b.y()), grey);
        }
    }
    return canvas.Image();
}
