#pragma once

#include "plot/StationPositions.h"

class PlotContext;

// Station models of the station sheet and the ships. Each returns false when the
// pass must stop (an invalid value).
bool PlotMainStations(PlotContext &ctx, const StationPositionTable &positions);
bool PlotAuxiliaryStations(PlotContext &ctx, const StationPositionTable &positions);
bool PlotShips(PlotContext &ctx);
bool PlotMountFuji(PlotContext &ctx, const StationPositionTable &positions);

// True for the main station rows the pass does not plot on the map: the fourteen rows
// left out of the station sheet's map and Mt. Fuji (54), which has its own box.
bool IsUnplottedMainRow(int row);
