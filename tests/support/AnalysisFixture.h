#pragma once

#include "analysis/PolarStereographic.h"
#include "document/WeatherDocument.h"

#include <QImage>
#include <QPointF>
#include <functional>
#include <vector>

// Analytic sea-level pressure fields for the analysis tests, in hPa at a point of the
// analysis plane.
using PressureField = std::function<double(PlanePoint)>;

// A 968 hPa low over northern Japan (42°N 140°E, e-folding radius 900 km) and a
// 1032 hPa high over eastern China (35°N 117°E, 1200 km) on a 1012 hPa background.
PressureField LowAndHighField();
// A trough: a gentle southward rise of 4 hPa per 1000 km and a 10 hPa dip along the
// meridian 132°E, 350 km wide.
PressureField TroughField();

// A place of the test network.
struct NetworkPoint
{
    double latitude;
    double longitude;
};
// The ships added to the real station network: five in the seas around Japan.
std::vector<NetworkPoint> TestShips();

// A document with the field's pressure, rounded to whole hPa, at every main station the
// map plots, every auxiliary station and the test ships; the winds blow as the field
// makes them (geostrophic, turned 20° towards low pressure), force 3 or more where the
// gradient is not weak.
WeatherDocument DocumentFromField(const PressureField &field);

// Which stretches of the hand isobars to draw: the level and a point in map units.
using IsobarFilter = std::function<bool(int level, QPointF map)>;

// A work picture (800 x 540, black) with the field's isobars at every multiple of 4 hPa
// drawn by hand, as the isobar tool draws them: one-pixel light grey lines between points
// a few pixels apart (the field contoured on the pixel grid). With a filter, only the
// stretches it keeps.
QImage IsobarPicture(const PressureField &field, const IsobarFilter &keep = {});
