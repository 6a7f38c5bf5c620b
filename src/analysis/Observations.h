#pragma once

#include "analysis/PolarStereographic.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class WeatherDocument;

// What an observation of the analysis is.
enum class ObservationKind {
    Station,   // main station of the station sheet
    Auxiliary, // auxiliary station of the station sheet
    Ship,      // ship or buoy of the ship sheet
    Centre,    // centre of a pressure system of the fishery sheet, with its central pressure
};

// Where a value comes from: its kind and its entry in the document (0 to 54; the
// sheet shows it in row entry + 1).
struct ObservationSource
{
    ObservationKind kind = ObservationKind::Station;
    int entry = 0;

    bool operator==(const ObservationSource &) const = default;
};

// One sea-level pressure the analysis uses.
struct Observation
{
    ObservationSource source;
    double latitude = 0.0;  // degrees north
    double longitude = 0.0; // degrees east, west negative
    PlanePoint plane;       // km, in the analysis plane
    double hPa = 0.0;
};

// Why a pressure that was entered is not used.
enum class LeftOutReason {
    NotANumber,      // the text does not start with a number
    RejectedByPlot,  // outside 0 to 9999: the plot pass stops at it
    OutsideRange,    // not within 870 to 1085 hPa once read
    NotPlotted,      // a main station the map does not plot
    NoPosition,      // a ship or pressure system without latitude or longitude
    InvalidPosition, // latitude outside 0 to 90 or longitude outside -180 to 180
    NoLocation,      // a station row whose place the station table does not give
};

struct LeftOutValue
{
    ObservationSource source;
    LeftOutReason reason = LeftOutReason::NotANumber;
    QString text; // the pressure as entered
};

// A reported wind with one of the sixteen compass directions, for the wind check.
struct WindReport
{
    ObservationSource source;
    double latitude = 0.0;
    double longitude = 0.0;
    PlanePoint plane;
    int compassPoint = 0; // where the wind comes from: 0 north, 4 east, ... 15 north-north-west
    int force = 0;        // 0 to 12
};

// Everything the analysis takes from a document.
struct ObservationSet
{
    std::vector<Observation> used;     // in sheet order: station sheet row by row (main, auxiliary), ships, centres
    std::vector<LeftOutValue> leftOut; // in the same order
    std::vector<WindReport> winds;     // stations and ships with a compass direction and a valid force
};

struct ObservationOptions
{
    bool centres = true; // pressure systems' centres as observations
};

// The observations of the document, with the same acceptance as the plot pass:
// - main stations of the rows the map plots (not the fourteen unplotted rows, whose
//   pressures are left out with NotPlotted, nor Mt. Fuji, which reports a wind speed in
//   that column), auxiliary stations, at the latitude and longitude of the station table;
// - ships at the latitude and longitude as entered (0 to 90, -180 to 180);
// - with options.centres, every pressure system with a position and a central pressure.
// An empty pressure is no observation and nothing left out. The document is not changed.
ObservationSet CollectObservations(const WeatherDocument &doc, const ObservationOptions &options = {});

// A bulletin pressure in hPa: 100 or more as written, below 100 the last two digits,
// 1000 + the number ("12" is 1012, "05" 1005, "998" 998), as the pressure systems'
// completion reads central pressures. The reason when the text is
// not a number, is rejected by the plot pass (outside 0 to 9999), or is outside
// 870 to 1085 hPa once read. The text must not be empty.
std::optional<LeftOutReason> ReadPressure(QStringView text, double &hPa);

// Names for the command-line tool: "station", "aux", "ship", "centre"; and the reason
// in plain English.
QString ObservationKindName(ObservationKind kind);
QString LeftOutReasonText(LeftOutReason reason);
