#pragma once

#include "analysis/AnalysisGrid.h"

#include <vector>

// A centre of high or low pressure found in the analysis grid.
struct GridExtremum
{
    bool high = false;
    int i = 0;
    int j = 0;
    double hPa = 0.0;
};

// The highs and lows of the grid that stand out from their surroundings:
// 1. the point has all eight neighbours and is the highest (lowest) non-missing point
//    within radiusKm of it (equal values go to the first in row order, so a flat top
//    gives one point);
// 2. the mean of the non-missing points of the ring between 0.9·radiusKm and radiusKm
//    lies at least standOut hPa below (above) it, and at least half of the ring is there
//    (a centre at the edge of the data, where the analysis only rises or falls out of
//    sight, is not one).
// Two centres of one kind are thus always more than radiusKm apart: one mark per centre.
// Highs first, then lows, each in row order (rows south to north, each west to east).
std::vector<GridExtremum> FindExtrema(const AnalysisGrid &grid, double radiusKm = 500.0, double standOut = 2.0);
