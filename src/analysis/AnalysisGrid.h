#pragma once

#include "analysis/PolarStereographic.h"

#include <cmath>
#include <optional>
#include <vector>

// A latitude and longitude box (degrees; west < east, both east of -180).
struct LatLonBox
{
    double south = 0.0;
    double north = 0.0;
    double west = 0.0;
    double east = 0.0;
};

// A regular square grid in the analysis plane: point (i, j) lies at
// (x0 + i·step, y0 + j·step) km, i = 0 … nx − 1, j = 0 … ny − 1 (j grows northwards on
// the central meridian). With a box, points outside it are not analysed.
struct GridGeometry
{
    double x0 = 0.0;
    double y0 = 0.0;
    double step = 25.0;
    int nx = 0;
    int ny = 0;
    std::optional<LatLonBox> box;

    PlanePoint Point(int i, int j) const { return {x0 + i * step, y0 + j * step}; }
    int Size() const { return nx * ny; }
    // True when the point lies in the box (always without one).
    bool Inside(PlanePoint p) const { return BoxTest(*this)(p); }

    // The box test with its constants worked out once, for testing many points.
    class BoxTest
    {
    public:
        explicit BoxTest(const GridGeometry &geometry);
        bool operator()(PlanePoint p) const;

    private:
        bool m_all = true;
        double m_inner2 = 0.0; // ρ² of the northern and southern edges
        double m_outer2 = 0.0;
        double m_cosWest = 0.0; // of the edge meridians' angles from the central one
        double m_sinWest = 0.0;
        double m_cosEast = 0.0;
        double m_sinEast = 0.0;
    };
};

// The grid of the analysis: 25 km squares whose corners are multiples of 25 km in the
// plane, covering the box 15–65°N, 100–180°E (the region of the radio bulletin's
// chart), and only the points inside that box analysed.
GridGeometry AnalysisBoxGrid();

// Sea-level pressure on a grid, hPa; NaN where the analysis gives no value.
class AnalysisGrid
{
public:
    AnalysisGrid() = default;
    explicit AnalysisGrid(const GridGeometry &geometry);

    const GridGeometry &Geometry() const { return m_geometry; }
    double At(int i, int j) const { return m_values[static_cast<std::size_t>(j * m_geometry.nx + i)]; }
    void Set(int i, int j, double hPa) { m_values[static_cast<std::size_t>(j * m_geometry.nx + i)] = hPa; }
    bool IsMissing(int i, int j) const { return std::isnan(At(i, j)); }
    const std::vector<double> &Values() const { return m_values; }
    std::vector<double> &Values() { return m_values; }

    // Bilinear interpolation at p; none when p lies outside the grid or a corner of
    // its cell is missing.
    std::optional<double> Sample(PlanePoint p) const;
    // The gradient (hPa per km, in the plane's x and y) at p from central differences
    // of Sample over ±h km; none where a sample is missing.
    std::optional<PlanePoint> Gradient(PlanePoint p, double h) const;

private:
    GridGeometry m_geometry;
    std::vector<double> m_values;
};
