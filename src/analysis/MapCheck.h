#pragma once

#include "analysis/Observations.h"

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <vector>

struct PressureAnalysis;
struct StationPositionTable;

// "Check my map": the user's hand-drawn isobars against the observations.
//
// Pair check. The hand isobars are the pixels of the isobar tool's colour (light grey
// 192, 192, 192) in the work picture, which never holds the plotted layer. The stations
// and ships the analysis uses (not the pressure systems' centres) are triangulated in
// the analysis plane (Delaunay, Qhull); every edge at most 2Δn long joins a pair with
// pressures pA ≤ pB:
//   expected = the number of multiples of 4 hPa from pA + 1 to pB − 1 (isobars that must
//              pass between the two);
//   unsure   = the number of other multiples of 4 less than 1 hPa from pA or pB (an
//              isobar there may pass on either side);
//   seen     = the crossings of hand isobars along the straight segment between the two
//              plotted positions, counted over every pixel the segment touches (so that
//              a one-pixel diagonal line cannot slip between samples), where runs of
//              isobar pixels separated by a single other pixel are one crossing.
// A pair whose segment leaves the map frame (0, 0)-(346, 220) or touches the Mt. Fuji
// box (x ≥ 307.496, y ≥ 173.924) is skipped. It is a finding when seen < expected or
// seen > expected + unsure. Without any isobar pixel the pairs are not checked. Figures
// stamped with the value pad while the isobar tool is chosen share the isobars' colour:
// a segment through such a label may count its strokes as crossings.
//
// Wind check. A station or ship whose wind has one of the sixteen directions and force 2
// or more is a finding when it blows towards higher pressure: its direction (where the
// air goes) makes an angle of less than 45° with the analysis gradient, i.e. it crosses
// the isobars uphill by more than 45°, blowing more nearly up the gradient than along
// the isobars. Surface winds cross the isobars downhill, towards low pressure, by some
// 10° to 45°. The tolerance is wide because with stations some 250 km apart the
// analysis smooths features of a few hundred kilometres: on analytic fields its gradient
// turns up to 40° from the true one at some stations, and the reported direction is
// rounded to a compass point (±11.25°). The gradient is taken over ±50 km; where it is
// weaker than 0.5 hPa per 100 km, or the analysis is missing, the wind is not checked.

inline constexpr double kUphillTolerance = 45.0;  // degrees
inline constexpr double kMinimumGradient = 0.005; // hPa per km
inline constexpr double kGradientStepKm = 50.0;
inline constexpr int kMinimumCheckedForce = 2;

// A pair of stations or ships with too few or too many isobars between them.
struct PairFinding
{
    ObservationSource a; // the lower pressure
    ObservationSource b;
    double hPaA = 0.0;
    double hPaB = 0.0;
    int expected = 0;
    int unsure = 0;
    int seen = 0;
    std::vector<int> levels; // the expected levels, hPa
    QLineF segment;          // between the plotted positions, map units
};

// A wind that blows towards higher pressure.
struct WindFinding
{
    ObservationSource source;
    QPointF map;          // the plotted position, map units
    int compassPoint = 0; // where the wind comes from
    double uphill = 0.0;  // degrees between where the air goes and the gradient
};

struct MapCheck
{
    int isobarPixels = 0; // pixels of the isobar colour in the picture
    int pairsChecked = 0;
    std::vector<PairFinding> pairs; // in the order of the observations
    std::vector<WindFinding> winds; // in sheet order

    bool HasIsobars() const { return isobarPixels > 0; }
    bool IsClean() const { return pairs.empty() && winds.empty(); }
};

// Checks the picture (map canvas pixels at the reference scale) against the analysis,
// the stations placed where the station position table plots them and the ships where
// LatLonToMap does. An analysis that is not usable gives no finding.
MapCheck CheckMap(const PressureAnalysis &analysis, const StationPositionTable &positions, const QImage &picture);

// The crossings of isobar pixels along the segment between two points in map units
// (the "seen" count above).
int CountCrossings(const QImage &picture, QPointF from, QPointF to);

// Where the map plots an observation, in map units.
QPointF PlottedPosition(const ObservationSource &source, double latitude, double longitude,
                        const StationPositionTable &positions);
