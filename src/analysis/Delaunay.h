#pragma once

#include "analysis/PolarStereographic.h"

#include <utility>
#include <vector>

// The edges of the Delaunay triangulation of the points, by Qhull (the reentrant
// libqhull_r: "qhull d Qt Qbb Qc Qz"): each edge once, as indices (a, b) with a < b, in
// ascending order. Of points that coincide only one takes part. Fewer than three
// points, or points all on one line, have no triangulation: no edges.
std::vector<std::pair<int, int>> DelaunayEdges(const std::vector<PlanePoint> &points);
