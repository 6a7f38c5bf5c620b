/*
 * Builds the analysis grid in the polar stereographic plane, tests plane points against a latitude
 * and longitude box, and reads pressure values back from the grid. A box is a ring sector about
 * the pole, so BoxTest works out its squared radii and edge-meridian sines and cosines once and
 * then tests each point with a few multiplications. Sample interpolates bilinearly between the
 * four corners of a cell, and Gradient is built from four Samples.
 */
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

GridGeometry::BoxTest::BoxTest(const GridGeometry &geometry)
{
    if (!geometry.box)
        return;
    const LatLonBox &limits = *geometry.box;
    m_all = false;
    // The northern edge lies nearer the pole, so its ρ² is the inner bound and the southern edge's
    // ρ² the outer one.
    m_inner2 = Rho(limits.north) * Rho(limits.north);
    m_outer2 = Rho(limits.south) * Rho(limits.south);
    // Angles of the edge meridians from the central one, in radians, as the direction test
    // measures Δλ.
    const double west = (limits.west - kCentralMeridian) * kDegree;
    const double east = (limits.east - kCentralMeridian) * kDegree;
    m_cosWest = std::cos(west);
    m_sinWest = std::sin(west);
    m_cosEast = std::cos(east);
    m_sinEast = std::sin(east);
}

bool GridGeometry::BoxTest::operator()(PlanePoint p) const
{
    if (m_all)
        return true;
    // The box is a ring sector about the pole: ρ between the two parallels, and the
    // direction (x, −y) = ρ·(sin Δλ, cos Δλ) between the two meridians, tested with the
    // sines of the differences, sin(Δλ − west) ≥ 0 and sin(east − Δλ) ≥ 0.
    const double rho2 = p.x * p.x + p.y * p.y;
    if (rho2 < m_inner2 || rho2 > m_outer2)
        return false;
    const double u = p.x;
    const double v = -p.y;
    // u·cos W − v·sin W equals ρ·sin(Δλ − W), and likewise for east, so this holds only for
    // sectors narrower than 180°.
    return u * m_cosWest - v * m_sinWest >= 0.0 && v * m_sinEast - u * m_cosEast >= 0.0;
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
    // Example: with left = −1010 km and right = 990 km, floor gives −41 and ceil gives 40, so x0 =
    // −1025 and nx = 82. The last column then lies at 1000 km, past right.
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
    // Written as a negated test so that NaN coordinates are rejected as well.
    if (!(u >= 0.0 && v >= 0.0 && u <= g.nx - 1 && v <= g.ny - 1))
        return std::nullopt;
    // A point on the last row or column uses the last cell with a fraction of 1. For example, u =
    // nx − 1 gives i = nx − 2 and fu = 1.
    const int i = std::min(static_cast<int>(u), g.nx - 2);
    const int j = std::min(static_cast<int>(v), g.ny - 2);
    // Only reached when nx or ny is below 2, where no cell exists.
    if (i < 0 || j < 0)
        return std::nullopt;
    const double fu = u - i;
    const double fv = v - j;
    const double value = (1 - fu) * (1 - fv) * At(i, j) + fu * (1 - fv) * At(i + 1, j) + (1 - fu) * fv * At(i, j + 1) +
                         fu * fv * At(i + 1, j + 1);
    // A NaN corner makes the sum NaN even when its weight is zero, so any missing corner yields
    // none.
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
