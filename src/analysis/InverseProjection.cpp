/*
 * Inverts the map projection: distance from the pole point gives latitude through a quadratic,
 * angle about it gives longitude.
 */
#include "analysis/InverseProjection.h"

#include "plot/Projection.h"

#include <cmath>

bool MapToLatLon(double x, double y, double &latitude, double &longitude)
{
    const double across = x - double(kPoleX);
    const double down = y - double(kPoleY);
    const double r = std::hypot(across, down);
    // r = 0.005·φ² − 5.73·φ + 544.84
    const double c = 544.84 - r;
    const double discriminant = 5.73 * 5.73 - 4.0 * 0.005 * c;
    if (discriminant < 0.0)
        return false;
    // The smaller root; e.g. r = 544.84 makes c zero and the latitude 0.
    latitude = (5.73 - std::sqrt(discriminant)) / (2.0 * 0.005);
    // Measured from straight below the pole point, which maps to longitude 140.
    const double turn = std::atan2(across, down);
    longitude = 140.0 + turn / (6.28 / 360.0 * 0.715);
    // Wraps east longitudes past 180 to negative (west).
    if (longitude > 180.0)
        longitude -= 360.0;
    return true;
}
