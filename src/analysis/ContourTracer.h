#pragma once

#include "analysis/AnalysisGrid.h"

#include <vector>

// One contour line of a grid: a polyline in the grid's plane coordinates (km).
struct ContourLine
{
    double level = 0.0;
    std::vector<PlanePoint> points; // a closed line does not repeat its first point
    bool closed = false;
};

// The contour lines of the grid at the given levels (ascending), by marching squares:
// - each square cell of four non-missing corners is cut by a level where some corners
//   are below it and some at or above it; the crossing on an edge is interpolated
//   linearly between the edge's two corners;
// - a corner equal to the level counts as just above it (the level is nudged by
//   10⁻⁶ hPa), so that no line runs through a grid point and every cell has one reading;
// - a saddle (two opposite corners above, two below) is resolved by the cell's centre
//   value, the mean of its corners: at or above the level, the corners above are joined
//   through the centre;
// - no line passes through a cell with a missing corner: a line that reaches one ends;
// - the segments are joined into polylines through the edges they share.
//
// GDAL's contour generator would do this, but it would bring some 80 MB of packages
// into the program for this one algorithm of a few dozen lines; hence our own.
std::vector<ContourLine> TraceContours(const AnalysisGrid &grid, const std::vector<double> &levels);
