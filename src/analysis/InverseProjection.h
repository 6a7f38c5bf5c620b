#pragma once

// The map's conic projection (LatLonToMap) turned round: the latitude and longitude
// (degrees, west negative) of a point in map units. The radius of LatLonToMap,
// r = (5.46 − 0.005·φ)·(54 − φ) + 250, is a quadratic in φ whose smaller root is the
// latitude; the angle about the pole point (154, −245) gives the longitude. Exact up to
// the single-precision rounding of LatLonToMap. False for a point no latitude reaches
// (beyond the quadratic's turning point, far outside the map).
bool MapToLatLon(double x, double y, double &latitude, double &longitude);
