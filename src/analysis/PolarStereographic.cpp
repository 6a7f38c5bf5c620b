/*
 * Implements the projection formulas stated in the header, forward and back, and the local north
 * and east unit vectors that the wind check measures directions with.
 */
#include "analysis/PolarStereographic.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// R·(1 + sin 60°): ρ at the equator.
double Scale()
{
    return kEarthRadiusKm * (1.0 + std::sin(kTrueLatitude * kDegree));
}

} // namespace

PlanePoint ToPlane(double latitude, double longitude)
{
    const double rho = Scale() * std::tan((45.0 - latitude / 2.0) * kDegree);
    const double turn = (longitude - kCentralMeridian) * kDegree;
    return {rho * std::sin(turn), -rho * std::cos(turn)};
}

void FromPlane(PlanePoint p, double &latitude, double &longitude)
{
    // (x and y are thousands of kilometres: no need for hypot's guard against overflow.)
    const double rho = std::sqrt(p.x * p.x + p.y * p.y);
    latitude = 90.0 - 2.0 * std::atan(rho / Scale()) / kDegree;
    longitude = kCentralMeridian + std::atan2(p.x, -p.y) / kDegree;
    if (longitude > 180.0)
        longitude -= 360.0;
    else if (longitude <= -180.0)
        longitude += 360.0;
}

PlanePoint NorthAt(PlanePoint p)
{
    const double rho = std::hypot(p.x, p.y);
    if (rho == 0.0)
        return {0.0, 1.0};
    // North points towards the pole at the origin: p = (0, −1000) on the central meridian gives
    // (0, 1).
    return {-p.x / rho, -p.y / rho};
}

PlanePoint EastAt(PlanePoint p)
{
    const PlanePoint n = NorthAt(p);
    // East is north turned a quarter clockwise: north (0, 1) gives east (1, 0).
    return {n.y, -n.x};
}
