#pragma once

// The plane the pressure analysis measures distances in: the polar stereographic
// projection of a sphere of radius R = 6371 km, true at 60°N, central meridian 140°E.
//
//   ρ = R·(1 + sin 60°)·tan(45° − φ/2)
//   x = ρ·sin(λ − 140°),   y = −ρ·cos(λ − 140°)
//
// φ latitude, λ longitude (east positive), x and y in kilometres. The north pole is the
// origin; on the central meridian y grows northwards and x eastwards. The projection is
// conformal, so directions at a point are true; its scale, 1 at 60°N, is
// (1 + sin 60°)/(1 + sin φ): 1.39 at 20°N, 0.98 at 65°N. Distances of the analysis are
// straight lines in this plane, never degrees or map units.
struct PlanePoint
{
    double x = 0.0; // km
    double y = 0.0; // km
};

inline constexpr double kEarthRadiusKm = 6371.0;
inline constexpr double kCentralMeridian = 140.0; // degrees east
inline constexpr double kTrueLatitude = 60.0;     // degrees north

// Latitude and longitude in degrees (west negative) into the plane.
PlanePoint ToPlane(double latitude, double longitude);

// The plane back into degrees: latitude, and longitude in (-180, 180].
void FromPlane(PlanePoint p, double &latitude, double &longitude);

// Unit vectors (in the plane) of local north and east at p; at the pole, those of
// the central meridian.
PlanePoint NorthAt(PlanePoint p);
PlanePoint EastAt(PlanePoint p);
