#pragma once

#include "document/DocText.h"

#include <QString>
#include <array>

// Fixed capacities of the document: every table and series has exactly this many
// entries, and every entry exactly its field count. There is no count of used
// entries; an entry whose fields are all empty is simply empty.
inline constexpr int kEntries = 55;
inline constexpr int kHeaderFields = 5;
inline constexpr int kStationFields = 10;
inline constexpr int kShipFields = 7;
inline constexpr int kSystemFields = 12;
inline constexpr int kSeriesCount = 8;
inline constexpr int kPointFields = 2;

// Header field indices.
enum HeaderField { HeaderEntrant = 0, HeaderYear, HeaderMonth, HeaderDay, HeaderHour };

// Station fields: 0-4 main station, 5-9 auxiliary station.
enum StationField {
    StMainDirection = 0,
    StMainForce,
    StMainWeather,
    StMainPressure,
    StMainTemperature,
    StAuxDirection,
    StAuxForce,
    StAuxWeather,
    StAuxPressure,
    StAuxTemperature
};

enum ShipField { ShLatitude = 0, ShLongitude, ShDirection, ShForce, ShWeather, ShPressure, ShSpare };

enum SystemField {
    PsLatitude = 0,
    PsLongitude,
    PsPressure,
    PsState,
    PsKind,
    PsDirection,
    PsSpeed,
    PsBearing1,
    PsDistance1,
    PsBearing2,
    PsDistance2,
    PsWindSpeed
};

// The eight point series, in file order.
enum SeriesKind {
    SeriesWarmFront = 0,
    SeriesColdFront,
    SeriesOccludedFront,
    SeriesStationaryFront,
    SeriesRainArea,
    SeriesFogArea,
    SeriesIsotherm,
    SeriesIsobar
};

enum PointField { PtLatitude = 0, PtLongitude };

struct StationReport
{
    std::array<DocText, kStationFields> fields;
    bool operator==(const StationReport &) const = default;
};
struct ShipReport
{
    std::array<DocText, kShipFields> fields;
    bool operator==(const ShipReport &) const = default;
};
struct PressureSystem
{
    std::array<DocText, kSystemFields> fields;
    bool operator==(const PressureSystem &) const = default;
};
struct SeriesPoint
{
    std::array<DocText, kPointFields> fields;
    bool operator==(const SeriesPoint &) const = default;
};
struct FeatureLine
{
    std::array<SeriesPoint, kEntries> points;
    bool operator==(const FeatureLine &) const = default;
};

// Everything taken down from one bulletin. Every field is a text exactly as
// entered; nothing is converted, trimmed or checked here. At construction the
// header, memo and picture path are empty and every table and series field is unset.
class WeatherDocument
{
public:
    std::array<QString, kHeaderFields> ReportHeader;
    std::array<StationReport, kEntries> stations;
    std::array<ShipReport, kEntries> ships;
    std::array<PressureSystem, kEntries> systems;
    std::array<FeatureLine, kSeriesCount> series;
    QString memo;
    // The companion picture. Set only by the writer (the full path it wrote) and
    // the reader (as the file records it: a full path, or a bare file name found
    // beside the document when the folder's name has no cp932 form).
    QString PicturePath;

    // Sets the header, every table and series field (the spare ship field too)
    // and the memo to the empty text. The picture path is left as it is.
    void ClearFields();

    bool operator==(const WeatherDocument &) const = default;
};
