#include "analysis/AnalysisGrid.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// ρ of the plane at a latitude (PolarStereographic.h).
double Rho(double latitude)
{
    const PlanePoint p = ToPlane(latitude, kCentralMeridian);
    return -p.y;
}

} // namespace

bool GridGeometry::Inside(PlanePoint p) const
{
    if (!box)
        return true;
    // The box is a ring sector about the pole: ρ between the two parallels, and the
    // direction (x, −y) = ρ·(sin Δλ, cos Δλ) between the two meridians (tested with
    // sines of differences, so no angle is computed per point).
    const double rho2 = p.x * p.x + p.y * p.y;
    const double inner = Rho(box->north);
    const double outer = Rho(box->south);
    if (rho2 < inner * inner || rho2 > outer * outer)
        return false;
    const double west = (box->west - kCentralMeridian) * kDegree;
    const double east = (box->east - kCentralMeridian) * kDegree;
    const double u = p.x;
    const double v = -p.y;
    // sin(Δλ − west) ≥ 0 and sin(east − Δλ) ≥ 0
    return u * std::cos(west) - v * std::sin(west) >= 0.0 && v * std::sin(east) - u * std::cos(east) >= 0.0;
}

GridGeometry AnalysisBoxGrid()
{
    const LatLonBox box{15.0, 65.0, 100.0, 180.0};
    constexpr double step = 25.0;
    // Corners of the ring sector and its widest points decide the bounds.
    double left = std::numeric_limits<double>::max();
    double right = -left;
    double bottom = left;
    double top = -left;
    for (const double latitude : {box.south, box.north}) {
        for (double longitude = box.west; longitude <= box.east; longitude += 1.0) {
            const PlanePoint p = ToPlane(latitude, longitude);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
    }
    GridGeometry g;
    g.step = step;
    g.x0 = std::floor(left / step) * step;
    g.y0 = std::floor(bottom / step) * step;
    g.nx = static_cast<int>(std::ceil(right / step) - std::floor(left / step)) + 1;
    g.ny = static_cast<int>(std::ceil(top / step) - std::floor(bottom / step)) + 1;
    g.box = box;
    return g;
}

AnalysisGrid::AnalysisGrid(const GridGeometry &geometry)
    : m_geometry(geometry),
      m_values(static_cast<std::size_t>(geometry.Size()), std::numeric_limits<double>::quiet_NaN())
{}

std::optional<double> AnalysisGrid::Sample(PlanePoint p) const
{
    const GridGeometry &g = m_geometry;
    const double u = (p.x - g.x0) / g.step;
    const double v = (p.y - g.y0) / g.step;
    if (!(u >= 0.0 && v >= 0.0 && u <= g.nx - 1 && v <= g.ny - 1))
        return std::nullopt;
    const int i = std::min(static_cast<int>(u), g.nx - 2);
    const int j = std::min(static_cast<int>(v), g.ny - 2);
    if (i < 0 || j < 0)
        return std::nullopt;
    const double fu = u - i;
    const double fv = v - j;
    const double value = (1 - fu) * (1 - fv) * At(i, j) + fu * (1 - fv) * At(i + 1, j) + (1 - fu) * fv * At(i, j + 1) +
                         fu * fv * At(i + 1, j + 1);
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

std::optional<PlanePoint> AnalysisGrid::Gradient(PlanePoint p, double h) const
{
    const auto east = Sample({p.x + h, p.y});
    const auto west = Sample({p.x - h, p.y});
    const auto north = Sample({p.x, p.y + h});
    const auto south = Sample({p.x, p.y - h});
    if (!east || !west || !north || !south)
        return std::nullopt;
    return PlanePoint{(*east - *west) / (2 * h), (*north - *south) / (2 * h)};
}
