#pragma once

#include "analysis/BarnesAnalysis.h"
#include "analysis/Observations.h"
#include "analysis/StationLocations.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <vector>

class WeatherDocument;

// The analysis assistant's pressure analysis of a document: the observations, the two
// Barnes passes on the 25 km grid (BarnesAnalysis.h), the suggested isobars and the
// centres of highs and lows, ready for a map view to paint over the map.

struct AnalysisSettings
{
    double gamma = kDefaultGamma; // second-pass weight factor, 0.2 to 1
    bool centres = true;          // pressure systems' centres as observations
    bool halfLevels = false;      // also the 2 hPa lines between the 4 hPa isobars
};

inline constexpr int kMinimumObservations = 3;
inline constexpr int kIsobarInterval = 4; // hPa
inline constexpr int kThickInterval = 20; // hPa, drawn thick as on official charts
inline constexpr int kHalfInterval = 2;   // hPa, dashed in-between lines
// A high or low must stand out by 2 hPa from its surroundings within 500 km.
inline constexpr double kCentreRadiusKm = 500.0;
inline constexpr double kCentreStandOut = 2.0;
// The length of the straight stretch an isobar's label sits on, in map units.
inline constexpr double kLabelLength = 12.0;

// One suggested isobar.
struct Isobar
{
    double hPa = 0.0;
    bool thick = false;  // a multiple of 20 hPa
    bool dashed = false; // an in-between 2 hPa line
    bool closed = false;
    std::vector<GeoPoint> points; // vertices, degrees
    QPolygonF map;                // the same in map units (through LatLonToMap)
    QRectF bounds;                // of map
    // The label's place: the straight stretch (map units) whose middle is the label's
    // centre and whose direction is the line's there; none when no stretch of the line
    // inside the map frame, away from the Mt. Fuji box, is long and straight enough.
    bool labelled = false;
    QLineF label;
};

// A centre of high or low pressure, as H or L with its value.
struct PressureCentreMark
{
    bool high = false;
    double hPa = 0.0;
    GeoPoint place;
    QPointF map; // map units
};

struct PressureAnalysis
{
    AnalysisSettings settings;
    ObservationSet observations;
    BarnesField field; // spacing, κ₀, γ and the grid (all missing when not usable)
    std::vector<Isobar> isobars;
    std::vector<PressureCentreMark> extrema;

    // At least three observations: with fewer, there is no analysis.
    bool IsUsable() const { return int(observations.used.size()) >= kMinimumObservations; }
};

// The whole analysis of the document. The document is only read.
PressureAnalysis AnalysePressure(const WeatherDocument &doc, const AnalysisSettings &settings = {});

// The same from observations already collected.
PressureAnalysis AnalyseObservations(ObservationSet observations, const AnalysisSettings &settings = {});

// The label stretch of a polyline in map units (see Isobar::label); false when none.
bool PlaceIsobarLabel(const QPolygonF &line, bool closed, QLineF &label);
